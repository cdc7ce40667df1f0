// The editor as main() runs it, on fake dialogs and the simulated device: the quit handling
// installed, both MIDI ports chosen, the window shown, and the application's own event loop
// running with real timers until the program ends.
#pragma once

#include <QApplication>
#include <QByteArray>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>

#include "app/QuitHandling.h"
#include "midi/MidiCommands.h"
#include "midi/TransferWindows.h"
#include "support/TestWindow.h"

namespace lz9 {

struct RunningProgram {
  static constexpr double kWireRate = 3125;  // bytes per second on a MIDI cable

  explicit RunningProgram(double bytesPerSecond = kWireRate)
      : quitOnLast_(QApplication::quitOnLastWindowClosed()) {
    QApplication::setQuitOnLastWindowClosed(true);  // as in the program
    t.midi.devices = {MidiDeviceInfo{"Both", true, true}};
    t.midi.bytesPerSecond = bytesPerSecond;
    t.w = std::make_unique<MainWindow>(*t.m, t.dialogs, t.midi);
    InstallQuitHandling(*qApp, *t.w);
    ChooseFirstPorts(*t.w);
    t.w->show();
  }
  ~RunningProgram() {
    QApplication::processEvents();  // the transfer windows' deferred deletes
    QApplication::setQuitOnLastWindowClosed(quitOnLast_);
  }

  MainWindow& W() { return *t.w; }
  MidiCommands& Cmd() { return t.w->Midi(); }

  // Runs `first` from the event loop, then the loop until the program ends: the program's exit
  // code, or -1 when it was still running after `limitMs`.
  int Exec(const std::function<void()>& first, int limitMs = 15000) {
    bool timedOut = false;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
      timedOut = true;
      QCoreApplication::exit(-1);
    });
    guard.start(limitMs);
    QTimer::singleShot(0, t.w.get(), first);
    const int rc = QApplication::exec();
    return timedOut ? -1 : rc;
  }

  // Starts a transfer as the user does: the menu command, Yes to the question of a dump or a
  // load, the file chosen and UPDATE pressed for a firmware update.
  void StartTransfer(const char* command, const QString& firmwarePath = QString()) {
    if (firmwarePath.isNull()) {
      t.dialogs.yesNo.push_front(true);
    } else {
      t.dialogs.openPaths = {firmwarePath};
    }
    Trigger(*t.w, command);
    if (FirmwareWindow* fw = Cmd().RunningFirmwareUpdate()) fw->UpdateButton()->click();
  }

  // A firmware file of `records` short records and no end record.
  static bool WriteFirmware(const QString& path, int records) {
    QByteArray bytes;
    for (int r = 0; r < records; ++r) bytes += QByteArray::fromHex("F000200A0102030405F7");
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
  }

  TestWindow t;

 private:
  bool quitOnLast_;
};

}  // namespace lz9
