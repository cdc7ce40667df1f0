// An application-level quit (what a desktop session end sends) in the middle of each transfer:
// the user agrees to stop it, the transfer ends as after CANCEL, the usual question is asked,
// and the program ends.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include "app/QuitHandling.h"
#include "midi/MidiCommands.h"
#include "midi/TransferWindows.h"
#include "support/TestWindow.h"

namespace lz9 {
namespace {

enum class Transfer { Dump, Load, Firmware };

struct QuitCase {
  const char* name;
  Transfer transfer;
  bool edited;        // an unsaved edit: the question is asked (and answered No)
  bool byMainWindow;  // the main window's close button instead of an application quit
};

void PrintTo(const QuitCase& c, std::ostream* os) { *os << c.name; }

class QuitDuringTransfer : public ::testing::TestWithParam<QuitCase> {
 protected:
  // A firmware file of 200 short records and no end record.
  QString WriteFirmware() {
    QByteArray bytes;
    for (int r = 0; r < 200; ++r) bytes += QByteArray::fromHex("F000200A0102030405F7");
    const QString path = dir.filePath("fw.syx");
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
  }

  QTemporaryDir dir;
};

TEST_P(QuitDuringTransfer, CancelsAsksAndQuits) {
  const QuitCase& c = GetParam();
  const bool quitOnLast = QApplication::quitOnLastWindowClosed();
  QApplication::setQuitOnLastWindowClosed(true);  // as in the program
  // The fault this guards against came and went with the order Qt closed the windows in.
  for (int attempt = 0; attempt < 4; ++attempt) {
    SCOPED_TRACE(attempt);
    TestWindow t;
    t.midi.devices = {MidiDeviceInfo{"Both", true, true}};
    t.midi.bytesPerSecond = 3125;  // the device answers a load at the cable's pace
    t.w = std::make_unique<MainWindow>(*t.m, t.dialogs, t.midi);
    InstallQuitHandling(*qApp, *t.w);
    for (const char* popup : {"ChooseMidiIn_PopMenu", "ChooseMidiOut_PopMenu"}) {
      t.w->ComboBox(popup)->setCurrentIndex(0);
    }
    t.w->Midi().ChooseMidiIn_PopMenu_Change();
    t.w->Midi().ChooseMidiOut_PopMenu_Change();
    t.w->show();
    if (c.edited) t.m->SysExBuffer[3][104] ^= 1;
    const ImageRows image = t.m->SysExBuffer;

    t.dialogs.yesNo = {true};
    const char* command = c.transfer == Transfer::Dump   ? "DataDump"
                          : c.transfer == Transfer::Load ? "DataLoad"
                                                         : "FileUpdate";
    if (c.transfer == Transfer::Firmware) t.dialogs.openPaths = {WriteFirmware()};
    ASSERT_TRUE(t.w->RunMenuCommand(command));
    ASSERT_NE(t.w->Midi().ActiveWindow(), nullptr);
    if (FirmwareWindow* fw = t.w->Midi().RunningFirmwareUpdate())
      fw->PushButton1_Action();  // UPDATE
    t.dialogs.shown.clear();
    t.dialogs.yesNo = {true};  // stop the transfer and quit
    t.dialogs.yesNoCancel = {Answer::No};

    // Somewhere in the middle of the transfer, varied from run to run.
    QTimer::singleShot(150 + 40 * attempt, t.w.get(), [&] {
      ASSERT_NE(t.w->Midi().ActiveWindow(), nullptr) << "ended before the quit";
      if (c.byMainWindow) {
        t.w->close();
      } else {
        QCoreApplication::quit();
      }
    });
    bool timedOut = false;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
      timedOut = true;
      QCoreApplication::exit(1);
    });
    guard.start(10000);
    const int rc = QApplication::exec();

    EXPECT_FALSE(timedOut) << "the program kept running";
    EXPECT_EQ(rc, 0);
    EXPECT_FALSE(t.w->isVisible());
    EXPECT_EQ(t.w->Midi().ActiveWindow(), nullptr);
    const QStringList asked = c.edited
                                  ? QStringList{StopTransferQuestion(), " Do you want to save?"}
                                  : QStringList{StopTransferQuestion()};
    EXPECT_EQ(t.dialogs.shown, asked);
    EXPECT_EQ(t.midi.liveOutputs, 0);
    EXPECT_EQ(t.midi.closedStreams, static_cast<int>(t.midi.opens.size()));
    EXPECT_TRUE(t.m->SysExBuffer == image);  // a cancelled load installs nothing
    QApplication::processEvents();           // the transfer window's deferred delete
  }
  QApplication::setQuitOnLastWindowClosed(quitOnLast);
}

INSTANTIATE_TEST_SUITE_P(
    All, QuitDuringTransfer,
    ::testing::Values(QuitCase{"DumpQuit", Transfer::Dump, false, false},
                      QuitCase{"DumpQuitEdited", Transfer::Dump, true, false},
                      QuitCase{"LoadQuit", Transfer::Load, false, false},
                      QuitCase{"LoadQuitEdited", Transfer::Load, true, false},
                      QuitCase{"FirmwareQuit", Transfer::Firmware, false, false},
                      QuitCase{"FirmwareQuitEdited", Transfer::Firmware, true, false},
                      QuitCase{"DumpMainWindowClosed", Transfer::Dump, true, true},
                      QuitCase{"LoadMainWindowClosed", Transfer::Load, true, true},
                      QuitCase{"FirmwareMainWindowClosed", Transfer::Firmware, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lz9
