// An application-level quit (what a desktop session end sends) in the middle of each transfer:
// the user agrees to stop it, the usual question is asked, the transfer ends as after CANCEL,
// and the program ends.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <chrono>
#include <deque>

#include "app/QuitHandling.h"
#include "image/DeviceImage.h"
#include "image/SysExFrame.h"
#include "midi/MidiCommands.h"
#include "midi/TransferWindows.h"
#include "support/RunningProgram.h"
#include "support/TestWindow.h"

namespace lz9 {
namespace {

enum class Transfer { Dump, Load, Firmware };

// A table of cases, each run with a folder of its own for the files it writes.
template <typename Case>
class InTempDir : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }
  QTemporaryDir dir;
};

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
    ChooseFirstPorts(*t.w);
    t.w->show();
    if (c.edited) t.m->SysExBuffer[3][104] ^= 1;
    const ImageRows image = t.m->SysExBuffer;

    t.dialogs.yesNo = {true};
    const char* command = c.transfer == Transfer::Dump   ? "DataDump"
                          : c.transfer == Transfer::Load ? "DataLoad"
                                                         : "FileUpdate";
    if (c.transfer == Transfer::Firmware) t.dialogs.openPaths = {WriteFirmware()};
    Trigger(*t.w, command);
    ASSERT_NE(t.w->Midi().ActiveWindow(), nullptr);
    if (FirmwareWindow* fw = t.w->Midi().RunningFirmwareUpdate())
      fw->UpdateButton_Action();  // UPDATE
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

// ---- a quit while a transfer runs asks first; the transfer goes on meanwhile

using Bytes = std::vector<uint8_t>;
const QString kSaveQuestion = " Do you want to save?";

struct StopCase {
  const char* name;
  Transfer transfer;
  bool yes;              // the answer to the stop question
  bool edited;           // an unsaved edit: the save question follows a Yes
  int records;           // of the firmware file
  int questionMs;        // how long the stop question stays up
  bool endsFirst;        // the transfer ends while the question is up
  int failWriteAt;       // -1: no write fails
  bool byClose = false;  // the main window's close button instead of an application quit
};

void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }

using QuitWhileTransferring = InTempDir<StopCase>;

// How far the transfer has come: messages sent, or bytes of the answer received.
int64_t Progress(RunningProgram& p) {
  if (LoadWindow* l = p.Cmd().RunningLoad()) return l->Transfer().Assembler().SysExCnt();
  return static_cast<int64_t>(p.t.midi.sent.size());
}

// Runs the rest of a transfer the user let go on. The dump's 512 frames take 26 s and the
// load's answer 23 s at their real pace: their ticks are driven directly, the device's clock
// moving 100 ms for each receive tick.
void RunToTheEnd(RunningProgram& p) {
  if (DumpWindow* d = p.Cmd().RunningDump()) {
    for (int i = 0; i < 600 && !d->Ended(); ++i) d->TransferTimer_Action();
  }
  if (LoadWindow* l = p.Cmd().RunningLoad()) {
    p.t.midi.StopClock();
    for (int i = 0; i < 1000 && !l->Ended(); ++i) {
      p.t.midi.Advance(std::chrono::milliseconds(kLoadReceiveMs));
      l->TransferTimer_Action();
    }
  }
}

TEST_P(QuitWhileTransferring, AsksAndStopsOnlyOnYes) {
  const StopCase& c = GetParam();
  RunningProgram p;
  FakeDialogs& dialogs = p.t.dialogs;
  // The device's image differs from the editor's in one byte.
  p.t.m->SysExBuffer[12][30] = 66;
  MakeOutputFile(*p.t.m);
  const Bytes device(p.t.m->OutBuffer.begin(), p.t.m->OutBuffer.begin() + kFileBytes);
  p.t.m->SysExBuffer[12][30] = p.t.m->SysExBufferOld[12][30];
  p.t.midi.answer = device;
  MakeOutputFile(*p.t.m);
  const Bytes frames(p.t.m->OutBuffer.begin(), p.t.m->OutBuffer.begin() + kFileBytes);
  if (c.edited) p.t.m->SysExBuffer[5][104] = 'Q';
  const ImageRows image = p.t.m->SysExBuffer;
  const QString firmware = dir.filePath("fw.syx");
  ASSERT_TRUE(RunningProgram::WriteFirmware(firmware, c.records));
  const char* command = c.transfer == Transfer::Dump   ? "DataDump"
                        : c.transfer == Transfer::Load ? "DataLoad"
                                                       : "FileUpdate";
  const int quitAtMs = c.transfer == Transfer::Firmware ? 120 : kLoadStartMs + 400;
  const QString failure =
      "WriteSysEx returns -9999 (Invalid device ID).\n"
      "The update was stopped: " +
      QString::number(c.failWriteAt) + " of " + QString::number(c.records) +
      " records were sent.\nThe ZOV LZ-9 now holds an incomplete firmware; run the update "
      "again.\nThe editor's data is unchanged.";

  bool finished = false;  // the transfer the user kept came to its end
  QTimer watch;           // then the user quits again
  dialogs.during = [&](const QString& text) {
    if (text == failure) {
      EXPECT_EQ(dialogs.open, 1) << "the failure came over the question";
      QTimer::singleShot(0, [] { QCoreApplication::quit(); });
      return;
    }
    if (text != StopTransferQuestion()) return;
    ASSERT_NE(p.Cmd().ActiveWindow(), nullptr);
    const int64_t before = Progress(p);
    FakeDialogs::RunNestedLoop(c.questionMs);
    if (c.endsFirst) {
      EXPECT_EQ(p.Cmd().ActiveWindow(), nullptr) << "still running after the question";
    } else {
      EXPECT_NE(p.Cmd().ActiveWindow(), nullptr) << "stopped before the answer";
      EXPECT_GT(Progress(p), before) << "held up by the question";
    }
    // A failure meanwhile waits for the question to close.
    EXPECT_FALSE(dialogs.shown.contains(failure));
    if (!c.yes && c.failWriteAt < 0) {
      QTimer::singleShot(0, p.t.w.get(), [&] { RunToTheEnd(p); });
      QObject::connect(&watch, &QTimer::timeout, [&] {
        if (p.Cmd().ActiveWindow() != nullptr || p.Cmd().LoadRunning()) return;
        watch.stop();
        finished = true;
        QCoreApplication::quit();
      });
      watch.start(20);
    }
  };
  p.t.midi.failWriteAt = c.failWriteAt;
  dialogs.yesNo = {c.yes};
  dialogs.yesNoCancel = {Answer::No};
  const int rc = p.Exec([&] {
    p.StartTransfer(command, c.transfer == Transfer::Firmware ? firmware : QString());
    ASSERT_NE(p.Cmd().ActiveWindow(), nullptr);
    dialogs.shown.clear();
    QTimer::singleShot(quitAtMs, [&] {
      if (c.byClose) {
        p.W().close();
      } else {
        QCoreApplication::quit();
      }
    });
  });

  EXPECT_EQ(rc, 0) << "the program did not end";
  EXPECT_FALSE(p.W().isVisible());
  EXPECT_EQ(p.Cmd().ActiveWindow(), nullptr);
  EXPECT_EQ(p.t.midi.liveOutputs, 0);
  EXPECT_EQ(p.t.midi.closedStreams, static_cast<int>(p.t.midi.opens.size()));
  EXPECT_EQ(dialogs.mostOpen, 1);
  const bool completes = !c.yes || c.endsFirst;
  const int sentMessages = static_cast<int>(p.t.midi.sent.size());
  switch (c.transfer) {
    case Transfer::Dump:
      if (completes) {
        ASSERT_EQ(sentMessages, kRows);
        for (int r = 0; r < kRows; ++r) {
          ASSERT_EQ(p.t.midi.sent[r].bytes,
                    Bytes(frames.begin() + r * kFrameBytes, frames.begin() + (r + 1) * kFrameBytes))
              << "frame " << r;
        }
      } else {
        EXPECT_LT(sentMessages, kRows);
      }
      break;
    case Transfer::Load:
      if (completes) {
        EXPECT_EQ(p.t.m->SysExBuffer[12][30], 66) << "the load was not installed";
        EXPECT_EQ(p.t.m->SysExType, 1);
      } else {
        EXPECT_TRUE(p.t.m->SysExBuffer == image) << "a stopped load installed something";
      }
      break;
    case Transfer::Firmware:
      if (c.failWriteAt >= 0) {
        EXPECT_EQ(sentMessages, c.failWriteAt);
      } else if (completes) {
        EXPECT_EQ(sentMessages, c.records);
      } else {
        EXPECT_LT(sentMessages, c.records);
      }
      break;
  }
  EXPECT_EQ(finished, !c.yes && c.failWriteAt < 0);
  // The save question comes once the quit goes on, for an edit or for a loaded image.
  QStringList asked{StopTransferQuestion()};
  if (c.failWriteAt >= 0) asked << failure;
  if (c.edited || (c.transfer == Transfer::Load && completes)) asked << kSaveQuestion;
  EXPECT_EQ(dialogs.shown, asked);
}

INSTANTIATE_TEST_SUITE_P(
    All, QuitWhileTransferring,
    ::testing::Values(
        StopCase{"DumpNo", Transfer::Dump, false, false, 40, 400, false, -1},
        StopCase{"DumpYes", Transfer::Dump, true, true, 40, 400, false, -1},
        StopCase{"DumpMainWindowClosedNo", Transfer::Dump, false, false, 40, 400, false, -1, true},
        StopCase{"LoadMainWindowClosedYes", Transfer::Load, true, true, 40, 400, false, -1, true},
        StopCase{"LoadNo", Transfer::Load, false, false, 40, 400, false, -1},
        StopCase{"LoadYes", Transfer::Load, true, true, 40, 400, false, -1},
        StopCase{"FirmwareNo", Transfer::Firmware, false, false, 40, 400, false, -1},
        StopCase{"FirmwareYes", Transfer::Firmware, true, true, 40, 400, false, -1},
        StopCase{"FirmwareEndsUnderTheQuestionYes", Transfer::Firmware, true, false, 6, 1000, true,
                 -1},
        StopCase{"FirmwareEndsUnderTheQuestionYesEdited", Transfer::Firmware, true, true, 6, 1000,
                 true, -1},
        StopCase{"FirmwareFailsUnderTheQuestionNo", Transfer::Firmware, false, false, 40, 1000,
                 true, 10}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- a quit agreed to stop the transfer, then cancelled at the save question, stops nothing

enum class SaveStep { Cancel, SaveAsCancelled, SaveFails };

struct NotQuitCase {
  const char* name;
  Transfer transfer;
  SaveStep step;         // how the save question ends without quitting
  bool endsUnderDialog;  // the transfer comes to its end while that dialog is up
};

void PrintTo(const NotQuitCase& c, std::ostream* os) { *os << c.name; }

using QuitCancelledAfterTheStopQuestion = InTempDir<NotQuitCase>;

TEST_P(QuitCancelledAfterTheStopQuestion, TheTransferRunsToItsEnd) {
  const NotQuitCase& c = GetParam();
  constexpr int kRecords = 40;
  RunningProgram p;
  FakeDialogs& dialogs = p.t.dialogs;
  // The device's image differs from the editor's in one byte.
  p.t.m->SysExBuffer[12][30] = 66;
  MakeOutputFile(*p.t.m);
  p.t.midi.answer = Bytes(p.t.m->OutBuffer.begin(), p.t.m->OutBuffer.begin() + kFileBytes);
  p.t.m->SysExBuffer[12][30] = p.t.m->SysExBufferOld[12][30];
  p.t.m->SysExBuffer[5][104] = 'Q';  // the unsaved edit the save question is about
  MakeOutputFile(*p.t.m);
  const Bytes frames(p.t.m->OutBuffer.begin(), p.t.m->OutBuffer.begin() + kFileBytes);
  const QString firmware = dir.filePath("fw.syx");
  ASSERT_TRUE(RunningProgram::WriteFirmware(firmware, kRecords));
  const char* command = c.transfer == Transfer::Dump   ? "DataDump"
                        : c.transfer == Transfer::Load ? "DataLoad"
                                                       : "FileUpdate";
  const int quitAtMs = c.transfer == Transfer::Firmware ? 120 : kLoadStartMs + 400;
  const QString cannotWrite = "The file could not be written.";
  // The dialog under which the quit is given up: the save question, or the Save As dialog.
  const QString deciding = c.step == SaveStep::Cancel ? kSaveQuestion : "Syx File (*.syx)";

  bool decided = false;
  bool finished = false;  // the transfer came to its end with the editor still open
  bool installedUnderDialog = false;
  QTimer watch;
  dialogs.during = [&](const QString& text) {
    // The firmware file's dialog has the Save As dialog's filter.
    if (decided || text != deciding || !dialogs.shown.contains(kSaveQuestion)) return;
    decided = true;
    EXPECT_EQ(dialogs.shown.value(0), StopTransferQuestion());
    ASSERT_NE(p.Cmd().ActiveWindow(), nullptr) << "stopped before the quit was agreed";
    const int64_t before = Progress(p);
    if (c.endsUnderDialog) {
      FakeDialogs::RunNestedLoop(300, [&] { RunToTheEnd(p); });
      EXPECT_EQ(p.Cmd().ActiveWindow(), nullptr) << "still running after the dialog";
      // A loaded image waits for the dialog to close.
      installedUnderDialog = p.t.m->SysExBuffer[12][30] == 66;
    } else {
      FakeDialogs::RunNestedLoop(300);
      ASSERT_NE(p.Cmd().ActiveWindow(), nullptr) << "stopped under the dialog";
      EXPECT_GT(Progress(p), before) << "held up by the dialog";
    }
    // The quit is given up: the rest of the transfer, then the user quits again.
    QTimer::singleShot(0, p.t.w.get(), [&] {
      EXPECT_TRUE(p.W().isVisible()) << "the editor closed";
      RunToTheEnd(p);
      QObject::connect(&watch, &QTimer::timeout, [&] {
        if (p.Cmd().ActiveWindow() != nullptr || p.Cmd().LoadRunning()) return;
        watch.stop();
        finished = p.W().isVisible();
        QCoreApplication::quit();
      });
      watch.start(20);
    });
  };
  dialogs.yesNo = {true};  // stop the transfer and quit
  switch (c.step) {
    case SaveStep::Cancel:
      dialogs.yesNoCancel = {Answer::Cancel, Answer::No};
      break;
    case SaveStep::SaveAsCancelled:
      dialogs.yesNoCancel = {Answer::Yes, Answer::No};
      dialogs.savePaths = {QString()};
      break;
    case SaveStep::SaveFails:
      dialogs.yesNoCancel = {Answer::Yes, Answer::No};
      dialogs.savePaths = {dir.filePath("no-such-folder/saved.syx")};
      break;
  }
  const int rc = p.Exec([&] {
    p.StartTransfer(command, c.transfer == Transfer::Firmware ? firmware : QString());
    ASSERT_NE(p.Cmd().ActiveWindow(), nullptr);
    dialogs.shown.clear();
    QTimer::singleShot(quitAtMs, [] { QCoreApplication::quit(); });
  });

  EXPECT_EQ(rc, 0) << "the program did not end";
  EXPECT_TRUE(decided);
  EXPECT_TRUE(finished) << "the transfer did not finish with the editor open";
  EXPECT_FALSE(installedUnderDialog) << "the load installed over the dialog";
  EXPECT_EQ(dialogs.mostOpen, 1);
  EXPECT_EQ(p.t.midi.liveOutputs, 0);
  const int sentMessages = static_cast<int>(p.t.midi.sent.size());
  switch (c.transfer) {
    case Transfer::Dump:
      ASSERT_EQ(sentMessages, kRows);
      for (int r = 0; r < kRows; ++r) {
        ASSERT_EQ(p.t.midi.sent[r].bytes,
                  Bytes(frames.begin() + r * kFrameBytes, frames.begin() + (r + 1) * kFrameBytes))
            << "frame " << r;
      }
      EXPECT_EQ(p.t.m->SysExBuffer[5][104], 'Q') << "the edit was lost";
      break;
    case Transfer::Load:
      EXPECT_EQ(p.t.m->SysExBuffer[12][30], 66) << "the load was not installed";
      EXPECT_EQ(p.t.m->SysExType, 1);
      break;
    case Transfer::Firmware:
      EXPECT_EQ(sentMessages, kRecords);
      EXPECT_EQ(p.t.m->SysExBuffer[5][104], 'Q') << "the edit was lost";
      break;
  }
  // The first quit's two questions (and the failed save's message); the second quit asks about
  // the edit, or the loaded image, again.
  QStringList asked{StopTransferQuestion(), kSaveQuestion};
  if (c.step == SaveStep::SaveFails) asked << cannotWrite;
  asked << kSaveQuestion;
  EXPECT_EQ(dialogs.shown, asked);
}

INSTANTIATE_TEST_SUITE_P(
    All, QuitCancelledAfterTheStopQuestion,
    ::testing::Values(
        NotQuitCase{"DumpSaveQuestionCancelled", Transfer::Dump, SaveStep::Cancel, false},
        NotQuitCase{"LoadSaveQuestionCancelled", Transfer::Load, SaveStep::Cancel, false},
        NotQuitCase{"FirmwareSaveQuestionCancelled", Transfer::Firmware, SaveStep::Cancel, false},
        NotQuitCase{"DumpSaveAsCancelled", Transfer::Dump, SaveStep::SaveAsCancelled, false},
        NotQuitCase{"FirmwareSaveFails", Transfer::Firmware, SaveStep::SaveFails, false},
        NotQuitCase{"LoadEndsUnderTheSaveQuestion", Transfer::Load, SaveStep::Cancel, true},
        NotQuitCase{"LoadEndsUnderTheSaveAsDialog", Transfer::Load, SaveStep::SaveAsCancelled,
                    true},
        NotQuitCase{"DumpEndsUnderTheSaveQuestion", Transfer::Dump, SaveStep::Cancel, true}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- a firmware window still waiting for UPDATE has sent nothing: a quit closes it unasked

struct WaitingCase {
  const char* name;
  bool edited;
  int quitAtMs;  // under the loading animation (it takes under a second), or after it
};

void PrintTo(const WaitingCase& c, std::ostream* os) { *os << c.name; }

using QuitWhileTheFirmwareWindowWaits = InTempDir<WaitingCase>;

TEST_P(QuitWhileTheFirmwareWindowWaits, EndsWithoutTheStopQuestion) {
  const WaitingCase& c = GetParam();
  RunningProgram p;
  FakeDialogs& dialogs = p.t.dialogs;
  if (c.edited) p.t.m->SysExBuffer[5][104] = 'Q';
  const QString firmware = dir.filePath("fw.syx");
  ASSERT_TRUE(RunningProgram::WriteFirmware(firmware, 10));
  dialogs.openPaths = {firmware};
  dialogs.yesNo = {true};  // were the stop question asked, it would be agreed to
  dialogs.yesNoCancel = {Answer::No};
  const int rc = p.Exec([&] {
    Trigger(p.W(), "FileUpdate");  // the window opens; UPDATE is not pressed
    ASSERT_NE(p.Cmd().RunningFirmwareUpdate(), nullptr);
    QTimer::singleShot(c.quitAtMs, [] { QCoreApplication::quit(); });
  });

  EXPECT_EQ(rc, 0) << "the program did not end";
  EXPECT_FALSE(p.W().isVisible());
  EXPECT_EQ(p.Cmd().ActiveWindow(), nullptr);
  EXPECT_EQ(dialogs.shown, c.edited ? QStringList{kSaveQuestion} : QStringList{});
  EXPECT_TRUE(p.t.midi.sent.empty());
  EXPECT_EQ(p.t.midi.liveOutputs, 0);
}

INSTANTIATE_TEST_SUITE_P(All, QuitWhileTheFirmwareWindowWaits,
                         ::testing::Values(WaitingCase{"Animating", false, 100},
                                           WaitingCase{"Ready", false, 1300},
                                           WaitingCase{"ReadyEdited", true, 1300}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- one question at a time: a quit that comes while another dialog is open waits for it

struct WaitCase {
  const char* name;
  const char* command;
  bool edited;
  std::deque<Answer> saveAnswers;  // to every " Do you want to save?", in order
  bool pathGiven;                  // the file dialog is answered with a path
  QStringList asked;               // every question and message, in order
  int fileDialogs;
  bool newImage;  // File New ran
};

void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.name; }

using QuitWhileADialogIsOpen = InTempDir<WaitCase>;

TEST_P(QuitWhileADialogIsOpen, WaitsAndIsHandledOnce) {
  const WaitCase& c = GetParam();
  RunningProgram p;
  FakeDialogs& dialogs = p.t.dialogs;
  if (c.edited) p.t.m->SysExBuffer[5][104] = 'Q';
  const QString path = dir.filePath("saved.syx");
  dialogs.yesNoCancel = c.saveAnswers;
  if (c.pathGiven) dialogs.savePaths = {path};
  dialogs.openPaths = {QString()};  // a file dialog to open a file is cancelled
  bool quitsSent = false;
  dialogs.during = [&](const QString&) {
    if (quitsSent) return;
    quitsSent = true;
    // Twice: a desktop may repeat its request.
    FakeDialogs::RunNestedLoop(200, [] {
      QCoreApplication::quit();
      QCoreApplication::quit();
    });
    EXPECT_EQ(dialogs.open, 1) << "another dialog came over the first";
    EXPECT_EQ(dialogs.shown.size() + dialogs.filters.size(), 1);
    EXPECT_TRUE(p.W().isVisible());
  };
  const int rc = p.Exec([&] { Trigger(p.W(), c.command); });

  EXPECT_TRUE(quitsSent);
  EXPECT_EQ(rc, 0) << "the program did not end";
  EXPECT_FALSE(p.W().isVisible());
  EXPECT_EQ(dialogs.mostOpen, 1);
  EXPECT_EQ(dialogs.shown, c.asked);
  EXPECT_EQ(dialogs.filters.size(), c.fileDialogs);
  if (c.pathGiven) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().at(5 * kFrameBytes + kFrameData + 104), 'Q');
  }
  EXPECT_EQ(p.t.m->SysExBuffer[5][104] == 'Q', c.edited && !c.newImage);
}

INSTANTIATE_TEST_SUITE_P(
    All, QuitWhileADialogIsOpen,
    ::testing::Values(
        // New's question, Cancel; then the quit's own, Yes: one Save As.
        WaitCase{"FileNewCancelledQuitSaves",
                 "FileNew",
                 true,
                 {Answer::Cancel, Answer::Yes},
                 true,
                 {kSaveQuestion, kSaveQuestion},
                 1,
                 false},
        // New's question, Yes: its Save As and the new image come first; nothing is left to ask.
        WaitCase{
            "FileNewSavesQuitEnds", "FileNew", true, {Answer::Yes}, true, {kSaveQuestion}, 1, true},
        WaitCase{
            "FileNewNoQuitEnds", "FileNew", true, {Answer::No}, false, {kSaveQuestion}, 0, true},
        // The Save As dialog open: the file is written, then the quit asks, as the image still
        // differs from the one loaded.
        WaitCase{"SaveAsDialogThenQuitAsks",
                 "FileSaveAs",
                 true,
                 {Answer::No},
                 true,
                 {kSaveQuestion},
                 1,
                 false},
        WaitCase{"FileOpenDialogThenQuitAsks",
                 "FileOpen",
                 true,
                 {Answer::No, Answer::No},
                 false,
                 {kSaveQuestion, kSaveQuestion},
                 1,
                 false},
        WaitCase{"FirmwareFileDialogThenQuit", "FileUpdate", false, {}, false, {}, 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lz9
