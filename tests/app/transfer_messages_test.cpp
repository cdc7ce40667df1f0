// Every message a transfer has to give comes after its window has gone: the window has ended
// (timers stopped, streams closed, pages unlocked, hidden and deleted) before the message's own
// event loop runs, so what happens while the message is up (a quit, a close of the main window)
// finds no window and no code of one still to run. The program runs its own event loop with
// real timers; the simulated device sends at the cable's pace where the pace matters.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <chrono>

#include "image/DeviceImage.h"
#include "image/SysExFrame.h"
#include "midi/Transfers.h"
#include "support/RunningProgram.h"

namespace lz9 {
namespace {

using Bytes = std::vector<uint8_t>;
using Clock = std::chrono::steady_clock;

const QString kSaveQuestion = " Do you want to save?";
constexpr int kTitleRow = 5, kTitleByte = 104;  // a preset title letter: the first edit
constexpr int kMidiInChByte = 120;              // of row 510: the edit after the message

enum class Fault {
  LoadInvalid,
  LoadReadError,
  LoadRequestNotSent,
  LoadStalled,
  DumpWrite,
  FirmwareWrite
};

struct FaultCase {
  const char* name;
  Fault fault;
  const char* message;
};

// What happens while the message is up.
enum class Under {
  Quit,              // a quit: it waits for the message, then ends the program
  QuitCancelled,     // with an edit: a quit, OK, Cancel to the quit's question, then more work
  MainWindowClosed,  // with an edit: the main window closed at once, Cancel, OK, more work
};

struct UnderCase {
  const char* name;
  Under under;
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }
void PrintTo(const UnderCase& c, std::ostream* os) { *os << c.name; }

const FaultCase kFaults[] = {
    {"SwappedFrames", Fault::LoadInvalid, "Invalid Data !!!"},
    {"LoadReadError", Fault::LoadReadError,
     "Read returns -10000 (Host error).\nThe load was stopped; the editor's data is unchanged."},
    {"LoadRequestNotSent", Fault::LoadRequestNotSent,
     "WriteSysEx returns -9999 (Invalid device ID).\n"
     "The load was stopped; the editor's data is unchanged."},
    {"LoadAnswerStops", Fault::LoadStalled, kLoadStalledText},
    {"DumpWriteError", Fault::DumpWrite,
     "WriteSysEx returns -9999 (Invalid device ID).\n"
     "The dump was stopped: 5 of 512 frames were sent.\n"
     "The ZOV LZ-9 now holds an incomplete copy; send the data again.\nThe editor's data is "
     "unchanged."},
    {"FirmwareWriteError", Fault::FirmwareWrite,
     "WriteSysEx returns -9999 (Invalid device ID).\n"
     "The update was stopped: 3 of 40 records were sent.\n"
     "The ZOV LZ-9 now holds an incomplete firmware; run the update again.\nThe editor's data is "
     "unchanged."},
};

const UnderCase kUnders[] = {{"Quit", Under::Quit},
                             {"QuitCancelled", Under::QuitCancelled},
                             {"MainWindowClosed", Under::MainWindowClosed}};

class TransferMessage : public ::testing::TestWithParam<std::tuple<FaultCase, UnderCase>> {
 protected:
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }

  // Makes the device and the fake fail as the case says; returns the command to run.
  const char* Arrange(RunningProgram& p, Fault fault) {
    FakeMidiSystem& midi = p.t.midi;
    MakeOutputFile(*p.t.m);
    const Bytes image(p.t.m->OutBuffer.begin(), p.t.m->OutBuffer.begin() + kFileBytes);
    midi.answer = image;
    switch (fault) {
      case Fault::LoadInvalid:
        // Frames 1 and 2 swapped: every frame is well formed, the order is not.
        std::swap_ranges(midi.answer.begin() + kFrameBytes, midi.answer.begin() + 2 * kFrameBytes,
                         midi.answer.begin() + 2 * kFrameBytes);
        midi.bytesPerSecond = 0;  // the whole answer at once: the pace plays no part here
        return "DataLoad";
      case Fault::LoadReadError:
        midi.bytesPerSecond = 0;
        midi.readError = -10000;
        return "DataLoad";
      case Fault::LoadRequestNotSent:
        midi.failWriteAt = 0;
        return "DataLoad";
      case Fault::LoadStalled:
        // The cable is pulled after 20 frames.
        midi.answer.resize(20 * kFrameBytes);
        return "DataLoad";
      case Fault::DumpWrite:
        midi.failWriteAt = 5;
        return "DataDump";
      case Fault::FirmwareWrite:
        midi.failWriteAt = 3;
        return "FileUpdate";
    }
    return "";
  }

  // The edit made after the message: a MIDI-in channel of 9, then Save As. Both edits are in
  // the file.
  void EditAndSaveAs(RunningProgram& p) {
    EnterSelectorText(p.W(), "MidiInCh_CmbBox", "9");
    const QString path = dir.filePath("after.syx");
    p.t.dialogs.savePaths = {path};
    Trigger(p.W(), "FileSaveAs");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    ASSERT_EQ(bytes.size(), kFileBytes);
    EXPECT_EQ(bytes[kGlobalRow * kFrameBytes + kFrameData + kMidiInChByte], 8);
    EXPECT_EQ(bytes[kTitleRow * kFrameBytes + kFrameData + kTitleByte], 'Q');
    savedAfter = true;
  }

  QTemporaryDir dir;
  bool savedAfter = false;
};

TEST_P(TransferMessage, ComesAfterTheWindowHasGone) {
  const FaultCase& c = std::get<0>(GetParam());
  const Under under = std::get<1>(GetParam()).under;
  RunningProgram p;
  FakeDialogs& dialogs = p.t.dialogs;
  const char* command = Arrange(p, c.fault);
  QString firmware;
  if (c.fault == Fault::FirmwareWrite) {
    firmware = dir.filePath("fw.syx");
    ASSERT_TRUE(RunningProgram::WriteFirmware(firmware, 40));
  }
  if (under != Under::Quit) p.t.m->SysExBuffer[kTitleRow][kTitleByte] = 'Q';
  const ImageRows before = p.t.m->SysExBuffer;
  dialogs.yesNoCancel = {Answer::Cancel};

  QPointer<TransferWindow> window;
  bool sawMessage = false;
  dialogs.during = [&](const QString& text) {
    if (text == kSaveQuestion && under == Under::QuitCancelled) {
      // Answered Cancel: the program goes on, and so does the user.
      QTimer::singleShot(0, p.t.w.get(), [&] {
        EditAndSaveAs(p);
        QCoreApplication::exit(0);
      });
    }
    if (text != QString::fromLatin1(c.message)) return;
    sawMessage = true;
    EXPECT_TRUE(window.isNull()) << "the transfer window still exists under its message";
    EXPECT_EQ(p.Cmd().ActiveWindow(), nullptr);
    EXPECT_TRUE(Find<QTabWidget>(p.W(), "TabPanel1")->isEnabled());
    EXPECT_EQ(p.t.midi.liveOutputs, 0);
    EXPECT_EQ(p.t.midi.closedStreams, static_cast<int>(p.t.midi.opens.size()));
    EXPECT_TRUE(p.t.m->SysExBuffer == before);
    EXPECT_EQ(p.t.m->SysExType, 0);
    if (c.fault == Fault::LoadStalled) {
      // The device's last byte came this long after the request went out.
      const auto lastByte =
          p.t.midi.sent.front().time +
          std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(
              static_cast<double>(p.t.midi.answer.size()) / p.t.midi.bytesPerSecond));
      const auto silent = Clock::now() - lastByte;
      EXPECT_GE(silent, std::chrono::milliseconds(kLoadSilenceMs - 100));
      EXPECT_LE(silent, std::chrono::milliseconds(kLoadSilenceMs + 3000)) << "not within seconds";
    }
    switch (under) {
      case Under::Quit:
      case Under::QuitCancelled:
        FakeDialogs::RunNestedLoop(300, [] { QCoreApplication::quit(); });
        EXPECT_EQ(dialogs.shown.count(kSaveQuestion), 0) << "a question over the message";
        EXPECT_TRUE(p.W().isVisible());
        break;
      case Under::MainWindowClosed:
        // A close the message does not hold back: its question comes over the message.
        FakeDialogs::RunNestedLoop(300, [&] { p.W().close(); });
        EXPECT_EQ(dialogs.shown.count(kSaveQuestion), 1);
        EXPECT_TRUE(p.W().isVisible());
        QTimer::singleShot(0, p.t.w.get(), [&] {
          EditAndSaveAs(p);
          QCoreApplication::exit(0);
        });
        break;
    }
  };

  const int rc = p.Exec([&] {
    p.StartTransfer(command, firmware);
    window = p.Cmd().ActiveWindow();
    EXPECT_FALSE(window.isNull());
    dialogs.shown.clear();
  });

  EXPECT_EQ(rc, 0);
  EXPECT_TRUE(sawMessage);
  switch (under) {
    case Under::Quit:
      EXPECT_EQ(dialogs.shown, QStringList{c.message});
      EXPECT_EQ(dialogs.mostOpen, 1);
      EXPECT_FALSE(p.W().isVisible());
      break;
    case Under::QuitCancelled:
      EXPECT_EQ(dialogs.shown, (QStringList{c.message, kSaveQuestion}));
      EXPECT_EQ(dialogs.mostOpen, 1);
      EXPECT_TRUE(savedAfter);
      break;
    case Under::MainWindowClosed:
      EXPECT_EQ(dialogs.shown, (QStringList{c.message, kSaveQuestion}));
      EXPECT_TRUE(savedAfter);
      break;
  }
  EXPECT_EQ(p.t.midi.liveOutputs, 0);
  EXPECT_EQ(p.t.midi.droppedStreams, 0);
}

INSTANTIATE_TEST_SUITE_P(All, TransferMessage,
                         ::testing::Combine(::testing::ValuesIn(kFaults),
                                            ::testing::ValuesIn(kUnders)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" +
                                  std::get<1>(info.param).name;
                         });

}  // namespace
}  // namespace lz9
