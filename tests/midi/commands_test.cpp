// The port popups and the three transfer commands through the main window,
// with fake dialogs and the simulated device.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>

#include "app/MainWindow.h"
#include "image/DeviceImage.h"
#include "midi/MidiCommands.h"
#include "midi/TransferWindows.h"
#include "support/FakeDialogs.h"
#include "support/FakeMidiSystem.h"
#include "support/TestWindow.h"

namespace lz9 {
namespace {

using Bytes = std::vector<uint8_t>;

// The flags say whether the device can be an input, an output or both. The port popups filter
// their rows by them.
MidiDeviceInfo Dev(const char* name, bool in, bool out) { return {name, in, out}; }

// The window is built on m, dialogs and midi, so it is declared last: members are destroyed in
// reverse order, and w goes while the three objects it was given still exist. Tests drive the
// commands through w and read the outcome from m, from the texts in dialogs.shown and from the
// streams and messages that midi recorded.
struct MidiWindow : testing::Test {
  std::unique_ptr<EditorState> m = std::make_unique<EditorState>();
  FakeDialogs dialogs;
  FakeMidiSystem midi;
  std::unique_ptr<MainWindow> w;

  // Loops over several cases call this again to get a new window whose popups are unlocked. m,
  // dialogs and midi are kept, so counters, queued answers and fake errors carry over from case to
  // case unless the test resets them.
  void SetUp() override {
    // 0 in, 1 out, 2 both, 3 no description, 4 both
    midi.devices = {Dev("In A", true, false), Dev("Out B", false, true), Dev("Both C", true, true),
                    std::nullopt, Dev("Both E", true, true)};
    // On a repeated call the new window is built before the assignment destroys the old one, so
    // for a moment both exist on the same state.
    w = std::make_unique<MainWindow>(*m, dialogs, midi);
  }
  MidiCommands& Cmd() { return w->Midi(); }
  QComboBox* In() { return Find<QComboBox>(*w, "ChooseMidiIn_PopMenu"); }
  QComboBox* Out() { return Find<QComboBox>(*w, "ChooseMidiOut_PopMenu"); }
  bool TabEnabled() { return Find<QTabWidget>(*w, "TabPanel1")->isEnabled(); }
  // The inputs are devices 0, 2 and 4 and the outputs 1, 2 and 4, so row 1 of the first popup is
  // device 2 and row 2 of the second is device 4. Row and device number differ in both, and the
  // two ports differ too, so a mix-up of any of them shows in midi.opens.
  void ChooseBoth() {
    ChoosePopupRow(In(), 1);   // Both C, device 2
    ChoosePopupRow(Out(), 2);  // Both E, device 4
  }
  // Writes the current image into m->OutBuffer and returns a copy of it. The copy is needed
  // because the next MakeOutputFile overwrites the buffer; a test that checks OutBuffer itself
  // must not call this in between.
  Bytes Serialised() {
    MakeOutputFile(*m);
    return Bytes(m->OutBuffer.begin(), m->OutBuffer.begin() + kFileBytes);
  }
  // A transfer's result is acted on from the event loop, once its window's tick has returned.
  static void Settle() { QCoreApplication::processEvents(); }
  // Plays a whole dump by calling the timer slots directly, so no real time passes. A tick sends
  // one frame and the image has 512, so 600 ticks are enough, and the limit keeps a dump that does
  // not end from hanging the test.
  void RunDump() {
    DumpWindow* d = Cmd().RunningDump();
    ASSERT_NE(d, nullptr);
    d->StartTimer_Action();
    for (int i = 0; i < 600 && !d->Ended(); ++i) d->TransferTimer_Action();
    EXPECT_TRUE(d->Ended());
    Settle();
  }
  // The start tick sends the request and the receive ticks read the answer. One receive tick is
  // enough while the simulated device delivers its whole answer at once; the tests at the wire
  // rate use their own loop.
  void RunLoad(int ticks = 1) {
    LoadWindow* l = Cmd().RunningLoad();
    ASSERT_NE(l, nullptr);
    l->StartTimer_Action();
    for (int i = 0; i < ticks && !l->Ended(); ++i) l->TransferTimer_Action();
    Settle();
  }
};

// The fourth device has no description: it gets no row but still uses up number 3. Hence three
// rows in each popup, with input row 2 meaning device 4 and output row 1 meaning device 2.
TEST_F(MidiWindow, PopupsMapRowsToDeviceNumbersAndLock) {
  ASSERT_EQ(In()->count(), 3);
  ASSERT_EQ(Out()->count(), 3);
  // No selection: nothing changes and the popup stays enabled.
  Cmd().ChooseMidiIn_PopMenu_Change();
  EXPECT_EQ(m->MidiInID, 0);
  EXPECT_TRUE(In()->isEnabled());
  struct {
    bool input;
    int row;
    int64_t device;
  } cases[] = {{true, 2, 4}, {false, 1, 2}};
  // The input case runs first and must leave the output popup unlocked, since each popup locks on
  // its own choice.
  for (const auto& c : cases) {
    ChoosePopupRow(c.input ? In() : Out(), c.row);
    EXPECT_EQ(c.input ? m->MidiInID : m->MidiOutID, c.device);
    EXPECT_FALSE((c.input ? In() : Out())->isEnabled());
  }
}

// Each case lacks a port or has an open call fail, and must end with its message, no window,
// enabled pages and nothing sent. The in and out flags choose row 0 of a popup; openIn and openOut
// are the results the fake returns, with 0 for success.
TEST_F(MidiWindow, RefusalsStartNothing) {
  struct Case {
    const char* name;
    bool in, out;
    int openIn, openOut;
    const char* command;
    QString text;
  };
  const Case cases[] = {
      {"DumpNoOut", true, false, 0, 0, "DataDump", "Select a MIDI OUT device !!!"},
      {"FirmwareNoOut", true, false, 0, 0, "FileUpdate", "Select a MIDI OUT device !!!"},
      {"LoadNoIn", false, true, 0, 0, "DataLoad", "Select a MIDI IN / OUT device !!!"},
      {"LoadNoOut", true, false, 0, 0, "DataLoad", "Select a MIDI IN / OUT device !!!"},
      {"DumpOpenFails", true, true, 0, -10000, "DataDump",
       "OpenOutput returns -10000 (Host error).\n"
       "The transfer was not started; the editor's data is unchanged."},
      {"LoadInputFails", true, true, -7, 0, "DataLoad",
       "OpenInput returns -7 (Illegal error number).\n"
       "The transfer was not started; the editor's data is unchanged."},
      {"LoadOutputFails", true, true, 0, 3, "DataLoad",
       "OpenOutput returns 3 (Illegal error number).\n"
       "The transfer was not started; the editor's data is unchanged."},
  };
  for (const auto& c : cases) {
    // A chosen popup stays locked, so each case needs a new window. The image must start unedited
    // too: the flip below is an XOR, and two flips of the same byte without a reload would cancel
    // out and leave the second LOAD case with no edit to find.
    SetUp();
    m->SysExBuffer[1][1] ^= 1;  // an edit: a LOAD recomputes ChangeCheck before any refusal
    m->ChangeCheck = 0;
    if (c.in) ChoosePopupRow(In(), 0);
    if (c.out) ChoosePopupRow(Out(), 0);
    midi.openInputResult = c.openIn;
    midi.openOutputResult = c.openOut;
    dialogs.shown.clear();
    dialogs.yesNo = {true};
    Trigger(*w, c.command);
    // Checked first because last() needs a list that is not empty. The last text is compared, not
    // the whole list, since a command may ask its question before the open fails.
    ASSERT_FALSE(dialogs.shown.isEmpty()) << c.name;
    EXPECT_EQ(dialogs.shown.last(), c.text) << c.name;
    EXPECT_EQ(Cmd().ActiveWindow(), nullptr) << c.name;
    EXPECT_TRUE(TabEnabled()) << c.name;
    EXPECT_TRUE(midi.sent.empty()) << c.name;
    EXPECT_EQ(midi.liveOutputs, 0) << c.name;
    // ChangeCheck was set to 0 by hand above, so a 1 here shows that the command compared the
    // images again. The name is turned into a std::string to compare characters; == on two const
    // char* would compare addresses.
    EXPECT_EQ(m->ChangeCheck, std::string(c.command) == "DataLoad" ? 1 : 0) << c.name;
  }
  // The input opened before a failed output open was closed, not left open.
  EXPECT_EQ(midi.droppedStreams, 0);
}

// The dump must work from a copy taken at the confirmation. Byte 20 of row 7 is 99 when the user
// says yes and 11 afterwards, when OutBuffer is also rewritten, yet frame 7 has to go out with 99.
TEST_F(MidiWindow, DumpSendsTheImageAsItWasWhenConfirmed) {
  ChooseBoth();
  m->SysExBuffer[7][20] = 99;
  const Bytes expected = Serialised();
  dialogs.yesNo = {true};
  Trigger(*w, "DataDump");
  EXPECT_EQ(dialogs.shown.last(),
            "The ZOV LZ-9 must be in\n        SETUP->UTILITY->MIDI SYX.\nThe ZOV LZ-9 data will be "
            "changed.\nDo you want to continue?");
  ASSERT_EQ(midi.opens.size(), 1u);
  EXPECT_EQ(midi.opens[0].device, 4);  // the table's device, not the row
  EXPECT_EQ(midi.opens[0].bufferSize, 10000);
  EXPECT_EQ(midi.opens[0].latency, 0);
  EXPECT_FALSE(TabEnabled());
  // A Save As during the dump rewrites OutBuffer; the device still gets the confirmed image.
  m->SysExBuffer[7][20] = 11;
  MakeOutputFile(*m);
  RunDump();
  ASSERT_EQ(midi.sent.size(), static_cast<size_t>(kRows));
  // Frame r is bytes r * 138 up to (r + 1) * 138 of the serialised image; row 7, for example, is
  // bytes 966 to 1103. Comparing frame by frame also checks the order and that each frame goes out
  // as a message of its own.
  for (int r = 0; r < kRows; ++r)
    ASSERT_EQ(midi.sent[r].bytes,
              Bytes(expected.begin() + r * kFrameBytes, expected.begin() + (r + 1) * kFrameBytes));
  EXPECT_EQ(Cmd().ActiveWindow(), nullptr);
  EXPECT_TRUE(TabEnabled());
  EXPECT_EQ(midi.closedStreams, 1);
  // Sending does not change where the image came from, so the mark that a LOAD sets stays 0.
  EXPECT_EQ(m->SysExType, 0);
}

TEST_F(MidiWindow, DumpRefusals) {
  ChooseBoth();
  // No: nothing opened, OutBuffer untouched.
  m->OutBuffer[0] = 0x12;
  // No answer is queued, which the fake takes as a No. The 0x12 put into OutBuffer acts as a
  // marker: serialising the image would have overwritten it, so its survival shows that the image
  // is serialised only after a yes.
  EXPECT_TRUE(Cmd().DataDump_Action());
  EXPECT_EQ(m->OutBuffer[0], 0x12);
  EXPECT_TRUE(midi.opens.empty());
  // A byte above 127 would break the frame on the wire: refused before the question.
  m->SysExBuffer[3][50] = 0xF7;
  // With the list emptied and a yes ready, the exact comparison below proves that the refusal was
  // the one text shown and that no question came before it.
  dialogs.shown.clear();
  dialogs.yesNo = {true};
  EXPECT_TRUE(Cmd().DataDump_Action());
  EXPECT_EQ(dialogs.shown, QStringList{"Invalid Data !!!"});
  EXPECT_TRUE(midi.opens.empty());
}

// A dump can be cancelled before its first tick, cancelled midway, or stopped by a failed write.
// In all three the window must go, the pages come back and the output be closed, but only the
// failed write gives a message.
TEST_F(MidiWindow, DumpCancelAndWriteFailure) {
  ChooseBoth();
  struct {
    const char* name;
    int framesBeforeCancel;  // -1: the write of frame 5 fails instead
    size_t sent;
    QString message;
  } cases[] = {{"CancelInFirstSecond", 0, 0, ""},
               {"CancelDuring", 20, 20, ""},
               {"WriteFails", -1, 5,
                "WriteSysEx returns -9999 (Invalid device ID).\n"
                "The dump was stopped: 5 of 512 frames were sent.\n"
                "The ZOV LZ-9 now holds an incomplete copy; send the data again.\nThe editor's "
                "data is unchanged."}};
  for (const auto& c : cases) {
    // failWriteAt is the index of the write that fails, counted in messages already sent, so the
    // list has to start empty. With 5, frames 0 to 4 go out and the sixth write fails, which gives
    // the \"5 of 512\" in the text.
    midi.sent.clear();
    midi.failWriteAt = c.framesBeforeCancel < 0 ? 5 : -1;
    dialogs.shown.clear();
    dialogs.yesNo = {true};
    Cmd().DataDump_Action();
    DumpWindow* d = Cmd().RunningDump();
    ASSERT_NE(d, nullptr) << c.name;
    // CANCEL in a dump only leaves a request, which a later tick acts on. That is why the start
    // tick still runs after it and why the loop below goes on ticking until the window has ended.
    if (c.framesBeforeCancel == 0) d->CancelButton_Action();
    d->StartTimer_Action();
    for (int i = 0; i < c.framesBeforeCancel; ++i) d->TransferTimer_Action();
    if (c.framesBeforeCancel > 0) d->close();  // the window manager's close is CANCEL
    for (int i = 0; i < 600 && !d->Ended(); ++i) d->TransferTimer_Action();
    Settle();
    EXPECT_EQ(midi.sent.size(), c.sent) << c.name;
    EXPECT_EQ(Cmd().ActiveWindow(), nullptr) << c.name;
    EXPECT_TRUE(TabEnabled()) << c.name;
    EXPECT_EQ(midi.liveOutputs, 0) << c.name;
    // Where no message is expected, the last text must still be the first one, the question asked
    // before the dump.
    EXPECT_EQ(dialogs.shown.last(), c.message.isEmpty() ? dialogs.shown.first() : c.message)
        << c.name;
  }
}

TEST_F(MidiWindow, LoadCommitsRedisplaysAndMarksTheImage) {
  ChooseBoth();
  // The device's answer is made by editing the image, serialising it and then putting the old
  // bytes back. The editor is then free of edits and differs from the answer in two bytes, so the
  // 77 and the Z can only come from the load.
  m->SysExBuffer[5][40] = 77;
  m->SysExBuffer[0][104] = 'Z';  // first title character of preset row 0
  midi.answer = Serialised();
  m->SysExBuffer[5][40] = m->SysExBufferOld[5][40];
  m->SysExBuffer[0][104] = m->SysExBufferOld[0][104];
  const QString lineBefore = Find<QListWidget>(*w, "List_Preset")->item(0)->text();
  {
    // Signals are blocked so that setting the index does not run the box's handler; m->PresetCopy
    // is therefore set by hand below. Both start at 9 so that the return to 0 after the load can
    // be seen.
    QSignalBlocker b(Find<QComboBox>(*w, "PresetCopy_CmbBox"));
    Find<QComboBox>(*w, "PresetCopy_CmbBox")->setCurrentIndex(9);
  }
  m->PresetCopy = 9;
  dialogs.yesNo = {true};
  Trigger(*w, "DataLoad");
  EXPECT_EQ(dialogs.shown.last(),
            "The ZOV LZ-9 must be in\n        SETUP->UTILITY->MIDI SYX.\nDo you want to continue?");
  EXPECT_EQ(midi.filters, std::vector<int32_t>{0x7FFFFFFE});
  // The input is opened before the output, so opens[0] is the receiving side. The failure cases
  // rely on the same order when they expect an already open input to be closed.
  ASSERT_EQ(midi.opens.size(), 2u);
  EXPECT_TRUE(midi.opens[0].input);
  EXPECT_EQ(midi.opens[0].device, 2);         // MidiInCnt of the chosen row
  EXPECT_GE(midi.opens[0].bufferSize, 2048);  // more than 2 s of wire traffic
  EXPECT_FALSE(midi.opens[1].input);
  EXPECT_EQ(midi.opens[1].device, 4);
  EXPECT_TRUE(Cmd().LoadRunning());
  EXPECT_FALSE(TabEnabled());
  RunLoad();
  EXPECT_EQ(midi.CountSent({0xF0, 0x00, 0x4E, 0x17, 0x00, 0x05, 0x10, 0xF7}), 1);
  EXPECT_EQ(m->SysExBuffer[5][40], 77);
  // The commit also fills the reference copy, so the loaded data does not count as an edit. File
  // New still asks at the end of this test because SysExType is 1.
  EXPECT_EQ(m->SysExBufferOld[5][40], 77);
  EXPECT_EQ(m->SysExType, 1);
  EXPECT_NE(Find<QListWidget>(*w, "List_Preset")->item(0)->text(), lineBefore) << "redisplayed";
  EXPECT_TRUE(Find<QListWidget>(*w, "List_Preset")->item(0)->text().contains('Z'));
  EXPECT_EQ(m->PresetCopy, 0);
  EXPECT_EQ(Find<QComboBox>(*w, "PresetCopy_CmbBox")->currentIndex(), 0);
  EXPECT_EQ(Cmd().ActiveWindow(), nullptr);
  EXPECT_TRUE(TabEnabled());
  EXPECT_EQ(midi.closedStreams, 2);
  EXPECT_EQ(midi.droppedStreams, 0);
  // The image came from the device: File New asks to save even without an edit.
  dialogs.shown.clear();
  Trigger(*w, "FileNew");
  EXPECT_TRUE(dialogs.shown.contains(" Do you want to save?"));
}

TEST_F(MidiWindow, LoadFailuresLeaveTheImage) {
  ChooseBoth();
  Bytes good = Serialised();
  // Frames 1 and 2 swapped; a foreign message after frame 0 shifts every later frame.
  Bytes swapped = good;
  // With 138-byte frames this exchanges bytes 138 to 275 with bytes 276 to 413. Each frame stays
  // whole in itself, so the load can refuse the stream only by noticing the order.
  std::swap_ranges(swapped.begin() + kFrameBytes, swapped.begin() + 2 * kFrameBytes,
                   swapped.begin() + 2 * kFrameBytes);
  Bytes foreign = good;
  const Bytes roland = {0xF0, 0x41, 0xF7};
  // The three extra bytes move frame 1 from offset 138 to 141, and all later frames by the same
  // amount.
  foreign.insert(foreign.begin() + kFrameBytes, roland.begin(), roland.end());
  struct {
    const char* name;
    Bytes answer;
    int pollError, readError;
    bool requestFails;
    QString message;
  } cases[] = {{"SwappedFrames", swapped, 0, 0, false, "Invalid Data !!!"},
               {"ForeignSysExShifts", foreign, 0, 0, false, "Invalid Data !!!"},
               {"PollError", good, -3, 0, false,
                "Poll returns -3 (Illegal error number).\n"
                "The load was stopped; the editor's data is unchanged."},
               {"ReadError", good, 0, -5, false,
                "Read returns -5 (Illegal error number).\n"
                "The load was stopped; the editor's data is unchanged."},
               {"RequestNotSent", good, 0, 0, true,
                "WriteSysEx returns -9999 (Invalid device ID).\n"
                "The load was stopped; the editor's data is unchanged."}};
  for (auto& c : cases) {
    const auto before = m->SysExBuffer;
    midi.answer = c.answer;
    // The errors of the previous case are cleared before the command and this case's are set after
    // it. The load thus starts normally and meets its error in a tick, not while the ports are
    // being opened.
    midi.pollError = midi.readError = 0;
    // The list of sent messages is not cleared between the cases, so its current size is the index
    // of the next write, which is the load's request.
    midi.failWriteAt = c.requestFails ? static_cast<int>(midi.sent.size()) : -1;
    dialogs.shown.clear();
    dialogs.yesNo = {true};
    Cmd().DataLoad_Action();
    midi.pollError = c.pollError;
    midi.readError = c.readError;
    // Whatever the user is told comes once the window has ended.
    dialogs.during = [&](const QString& text) {
      if (text == c.message) {
        EXPECT_EQ(Cmd().ActiveWindow(), nullptr) << c.name;
      }
    };
    RunLoad();
    // The handler holds a reference to c, which is gone once this pass of the loop ends.
    dialogs.during = nullptr;
    EXPECT_EQ(dialogs.shown.last(), c.message) << c.name;
    EXPECT_TRUE(m->SysExBuffer == before) << c.name;
    EXPECT_EQ(m->SysExType, 0) << c.name;
    EXPECT_EQ(Cmd().ActiveWindow(), nullptr) << c.name;
    EXPECT_TRUE(TabEnabled()) << c.name;
    // A load that fails early can leave part of its answer unread. Without this, the next case
    // would read those bytes ahead of its own answer.
    midi.input.clear();
  }
  EXPECT_EQ(midi.droppedStreams, 0);
  EXPECT_EQ(midi.closedStreams, static_cast<int>(midi.opens.size()));
  // A failed validation does not stick: the next load with good frames commits.
  midi.answer = good;
  midi.pollError = midi.readError = 0;
  midi.failWriteAt = -1;
  dialogs.yesNo = {true};
  Cmd().DataLoad_Action();
  RunLoad();
  EXPECT_EQ(m->SysExType, 1);
  EXPECT_EQ(m->ErrorCheck, 0);
}

// No yes is queued, so the load stops at its question. By then the edit has been found, as the
// extra sentence and ChangeCheck show, while no port has been opened.
TEST_F(MidiWindow, LoadQuestionNamesAnEdit) {
  ChooseBoth();
  m->SysExBuffer[1][1] ^= 1;
  Cmd().DataLoad_Action();
  EXPECT_EQ(m->ChangeCheck, 1);
  EXPECT_EQ(dialogs.shown.last(),
            "The ZOV LZ-9 must be in\n        SETUP->UTILITY->MIDI SYX.\nThe current edit will be "
            "changed.\nDo you want to continue?");
  EXPECT_TRUE(midi.opens.empty());
}

TEST_F(MidiWindow, OneTransferAtATime) {
  ChooseBoth();
  // A silent device keeps the load waiting, so its window stays open while the other commands are
  // tried.
  midi.answerRequests = false;
  dialogs.yesNo = {true};
  Cmd().DataLoad_Action();
  TransferWindow* load = Cmd().ActiveWindow();
  ASSERT_NE(load, nullptr);
  const size_t opens = midi.opens.size();
  const auto image = m->SysExBuffer;
  dialogs.shown.clear();
  // Answers are queued so that a command which wrongly got as far as its question would carry on
  // and be caught by the checks on the streams and the image. The refusal itself is silent: no
  // text at all may appear.
  dialogs.yesNo = {true, true, true};
  dialogs.yesNoCancel = {Answer::No, Answer::No};
  for (const char* c : {"DataDump", "DataLoad", "FileUpdate", "FileNew", "FileOpen"})
    Trigger(*w, c);
  EXPECT_TRUE(dialogs.shown.isEmpty());
  EXPECT_EQ(midi.opens.size(), opens);
  EXPECT_EQ(Cmd().ActiveWindow(), load);
  EXPECT_TRUE(m->SysExBuffer == image);
  EXPECT_LE(midi.maxLiveOutputs, 1);
}

// The pages can be held by the INFO window and by a transfer at the same time. Ending the transfer
// must not enable them while INFO is still open. CloseAll ends a running dump at once, without
// another tick, and closes its stream.
TEST_F(MidiWindow, TabPanelWaitsForInfoAndQuitClosesStreams) {
  ChooseBoth();
  Trigger(*w, "HelpInfo");
  dialogs.yesNo = {true};
  Cmd().DataDump_Action();
  ASSERT_NE(Cmd().RunningDump(), nullptr);
  Cmd().RunningDump()->StartTimer_Action();
  Cmd().RunningDump()->TransferTimer_Action();
  Cmd().CloseAll();
  EXPECT_EQ(Cmd().ActiveWindow(), nullptr);
  EXPECT_EQ(midi.liveOutputs, 0);
  EXPECT_EQ(midi.droppedStreams, 0);
  EXPECT_FALSE(TabEnabled()) << "INFO still holds the pages";
}

// ---- firmware

struct FirmwareCommand : MidiWindow {
  QTemporaryDir dir;
  // The counter gives each file a new name (f0.syx, f1.syx and so on), so several files can exist
  // side by side in one table of cases. The files go away with dir.
  QString Write(const Bytes& bytes) {
    const QString path = dir.filePath(QString("f%1.syx").arg(files++));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    return path;
  }
  // Opens the window of a transfer command ("DataDump", "DataLoad", "FileUpdate") with a silent
  // device and a one-record firmware file; nullptr when none opened.
  TransferWindow* OpenTransferWindow(const char* command) {
    // The ports must have been chosen and no other transfer may be running, or no window opens.
    // The silent device keeps a load from finishing by itself; the file path is used by FileUpdate
    // alone.
    midi.answerRequests = false;
    dialogs.yesNo = {true};
    dialogs.openPaths = {Write({0xF0, 1, 0xF7})};
    Trigger(*w, command);
    return Cmd().ActiveWindow();
  }
  int files = 0;
};

TEST_F(FirmwareCommand, UpdateSendsTheRecords) {
  ChooseBoth();
  // A record runs up to and including its F7 and need not begin with F0. These 11 bytes give one
  // record of 5 and one of 4; the two 9s at the end have no F7 and are not sent.
  const Bytes file = {0xF0, 1, 2, 3, 0xF7, 0x42, 4, 5, 0xF7, 9, 9};
  dialogs.openPaths = {Write(file)};
  ASSERT_TRUE(Cmd().FileUpdate_Action());
  EXPECT_EQ(dialogs.filters.last(), "Syx File (*.syx)");
  FirmwareWindow* fw = Cmd().RunningFirmwareUpdate();
  ASSERT_NE(fw, nullptr);
  EXPECT_FALSE(TabEnabled());
  EXPECT_EQ(fw->StatusLabel()->text(), "");
  // The opening animation takes 132 ticks, which at its 7 ms period is 924 ms. The loaded text is
  // there once they have run.
  for (int i = 0; i < 132; ++i) fw->StartTimer_Action();
  EXPECT_EQ(fw->StatusLabel()->text(), " The firmware file has been successfully loaded.");
  fw->UpdateButton_Action();
  for (int i = 0; i < 5 && !fw->Ended(); ++i) fw->TransferTimer_Action();
  ASSERT_EQ(midi.sent.size(), 2u);
  EXPECT_EQ(midi.sent[0].bytes, (Bytes{0xF0, 1, 2, 3, 0xF7}));
  EXPECT_EQ(midi.sent[1].bytes, (Bytes{0x42, 4, 5, 0xF7}));
  EXPECT_EQ(Cmd().ActiveWindow(), nullptr);
  EXPECT_TRUE(TabEnabled());
  EXPECT_EQ(midi.closedStreams, 1);
}

// This test runs the real timers in an event loop, because the fault it guards against, the
// animation and the sending both writing to the bar and the label, shows only when both timers
// could fire.
TEST_F(FirmwareCommand, UpdateDuringTheAnimationShowsOnlyTheSending) {
  ChooseBoth();
  // 30 records take 1.5 s, past where the animation (under a second) would have ended.
  constexpr size_t kRecords = 30;
  Bytes file;
  for (size_t r = 0; r < kRecords; ++r) file.insert(file.end(), {0xF0, 1, 2, 0xF7});
  dialogs.openPaths = {Write(file)};
  Cmd().FileUpdate_Action();
  // The window can be deleted while the loop runs. QPointer then becomes null, which the handlers
  // below test before they use it.
  QPointer<FirmwareWindow> fw = Cmd().RunningFirmwareUpdate();
  ASSERT_NE(fw, nullptr);
  fw->UpdateButton()->click();  // at once, with the animation just begun
  const QString loaded = " The firmware file has been successfully loaded.";
  std::vector<int> bar;  // the bar's values once records go out
  int animationTicks = 0;
  QStringList labels;
  QObject::connect(fw->ProgressBar1(), &QProgressBar::valueChanged, [&](int v) {
    if (!midi.sent.empty()) bar.push_back(v);
  });
  QObject::connect(fw->StartTimer(), &QTimer::timeout, [&] { ++animationTicks; });
  QTimer sample;  // what the user sees, every millisecond
  sample.setTimerType(Qt::PreciseTimer);
  QObject::connect(&sample, &QTimer::timeout, [&] {
    if (fw && !midi.sent.empty()) labels << fw->StatusLabel()->text();
  });
  sample.start(1);
  // The loop ends when the window has ended or is gone. The 5 s limit, well above the 1.5 s the
  // records need, turns a stuck update into a failed check and not a hanging test.
  QEventLoop loop;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (!fw || fw->Ended()) loop.quit();
  });
  poll.start(10);
  QTimer::singleShot(5000, &loop, &QEventLoop::quit);
  loop.exec();

  EXPECT_EQ(Cmd().ActiveWindow(), nullptr) << "still sending after 5 s";
  EXPECT_EQ(midi.sent.size(), kRecords);
  EXPECT_EQ(animationTicks, 0) << "the animation went on after UPDATE";
  EXPECT_FALSE(labels.contains(loaded)) << "the loaded text over the sending";
  // Without at least one sample, the check that the loaded text is absent would pass without
  // having looked at anything.
  EXPECT_FALSE(labels.isEmpty());
  EXPECT_TRUE(std::is_sorted(bar.begin(), bar.end())) << "the bar went back";
  Settle();
  EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(FirmwareCommand, RefusedFilesOpenNoWindow) {
  ChooseBoth();
  // The record is closed by its F7, so length is the one reason to refuse it. In the table below,
  // a file of kFirmwareLast + 2 F7 bytes is that many one-byte records, one more than the numbers
  // 0 to kFirmwareLast can hold.
  Bytes longRecord(200, 0x11);
  longRecord.back() = 0xF7;
  struct {
    const char* name;
    QString path;
    QString message;  // empty: no message
  } cases[] = {
      {"Cancelled", QString(), ""},
      {"Missing", dir.filePath("none.syx"), ""},
      {"OverlongRecord", Write(longRecord), "Invalid Firmware File !!!"},
      {"TooManyRecords", Write(Bytes(kFirmwareLast + 2, 0xF7)), "Invalid Firmware File !!!"},
      // Nothing in them ends a record: there would be nothing to send.
      {"Empty", Write({}), "Invalid Firmware File !!!"},
      {"Text", Write(Bytes{'L', 'Z', '-', '9', ' ', 'f', 'w', '\n'}), "Invalid Firmware File !!!"},
      {"Zeros", Write(Bytes(5000, 0)), "Invalid Firmware File !!!"},
      {"RecordWithoutItsF7", Write(Bytes{0xF0, 0x00, 0x20, 0x0A, 0x01}),
       "Invalid Firmware File !!!"}};
  for (const auto& c : cases) {
    dialogs.shown.clear();
    dialogs.openPaths = {c.path};
    EXPECT_TRUE(Cmd().FileUpdate_Action());
    if (c.message.isEmpty())
      EXPECT_TRUE(dialogs.shown.isEmpty()) << c.name;
    else
      EXPECT_EQ(dialogs.shown, QStringList{c.message}) << c.name;
    EXPECT_EQ(Cmd().ActiveWindow(), nullptr) << c.name;
    // The file is read and checked before the output is opened, so a refused file leaves no stream
    // to close.
    EXPECT_TRUE(midi.opens.empty()) << c.name;
    EXPECT_TRUE(TabEnabled()) << c.name;
  }
}

TEST_F(FirmwareCommand, EscapeCancelsAndReturnPressesTheDefaultButton) {
  ChooseBoth();
  // The values index the commands array in the loop, so both must keep the same order.
  enum Kind { Dump, Load, Firmware };
  struct {
    const char* name;
    Kind kind;
    Qt::Key key;
    bool stopped;   // CANCEL was pressed (a firmware window before UPDATE ends at once)
    bool updating;  // UPDATE was pressed
  } cases[] = {{"DumpEscape", Dump, Qt::Key_Escape, true, false},
               {"DumpReturnHasNoDefault", Dump, Qt::Key_Return, false, false},
               {"LoadEscape", Load, Qt::Key_Escape, true, false},
               {"FirmwareEnter", Firmware, Qt::Key_Enter, false, true},
               {"FirmwareEscape", Firmware, Qt::Key_Escape, true, false}};
  for (const auto& c : cases) {
    const char* commands[] = {"DataDump", "DataLoad", "FileUpdate"};
    TransferWindow* t = OpenTransferWindow(commands[c.kind]);
    ASSERT_NE(t, nullptr) << c.name;
    QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier);
    // The event goes straight to the window, so the test does not depend on the window having the
    // focus.
    QCoreApplication::sendEvent(t, &press);
    bool stopped = false, updating = false;
    // A dump or load stays open after CANCEL until its next tick, so the request flag is read. A
    // firmware window that is not yet sending has already ended by now, so RunningFirmwareUpdate()
    // may be used only when it is still there.
    if (c.kind == Dump) stopped = Cmd().RunningDump()->Transfer().stopRequested == 1;
    if (c.kind == Load) stopped = Cmd().RunningLoad()->Transfer().stopRequested == 1;
    if (c.kind == Firmware) {
      stopped = Cmd().ActiveWindow() == nullptr;
      if (!stopped) updating = Cmd().RunningFirmwareUpdate()->TransferTimer()->isActive();
    }
    EXPECT_EQ(stopped, c.stopped) << c.name;
    EXPECT_EQ(updating, c.updating) << c.name;
    Cmd().CloseAll();
    ASSERT_EQ(Cmd().ActiveWindow(), nullptr) << c.name;
  }
}

TEST_F(FirmwareCommand, WriteErrorSaysHowManyRecordsWent) {
  ChooseBoth();
  Bytes file;
  for (int r = 0; r < 10; ++r) file.insert(file.end(), {0xF0, 1, 2, 0xF7});
  dialogs.openPaths = {Write(file)};
  Cmd().FileUpdate_Action();
  FirmwareWindow* fw = Cmd().RunningFirmwareUpdate();
  ASSERT_NE(fw, nullptr);
  // Records 0 to 3 go out and the fifth write fails, hence \"4 of 10\" in the message.
  midi.failWriteAt = 4;
  fw->UpdateButton_Action();
  for (int i = 0; i < 20 && !fw->Ended(); ++i) fw->TransferTimer_Action();
  // The failing tick must not show the message itself. The text comes from the event loop, after
  // the window has gone, which is what Settle runs.
  EXPECT_TRUE(dialogs.shown.isEmpty()) << "a message before the window has gone";
  Settle();
  EXPECT_EQ(dialogs.shown,
            QStringList{"WriteSysEx returns -9999 (Invalid device ID).\n"
                        "The update was stopped: 4 of 10 records were sent.\n"
                        "The ZOV LZ-9 now holds an incomplete firmware; run the update again.\n"
                        "The editor's data is unchanged."});
  EXPECT_EQ(midi.sent.size(), 4u);
  EXPECT_EQ(Cmd().ActiveWindow(), nullptr);
  EXPECT_TRUE(TabEnabled());
  EXPECT_EQ(midi.liveOutputs, 0);
}

// Before UPDATE there is no transfer to stop, so CANCEL ends the window inside the call: no tick
// and no Settle are needed before the checks.
TEST_F(FirmwareCommand, CancelBeforeUpdateClosesAtOnce) {
  ChooseBoth();
  dialogs.openPaths = {Write({0xF0, 1, 0xF7})};
  Cmd().FileUpdate_Action();
  ASSERT_NE(Cmd().RunningFirmwareUpdate(), nullptr);
  Cmd().RunningFirmwareUpdate()->CancelButton_Action();
  EXPECT_EQ(Cmd().ActiveWindow(), nullptr);
  EXPECT_TRUE(midi.sent.empty());
  EXPECT_EQ(midi.closedStreams, 1);
  EXPECT_TRUE(TabEnabled());
}

// ---- the load at the wire rate, with the program busy and a retry after CANCEL

// The periods are the transfers' only pacing: a 138-byte frame takes 44 ms on the cable at
// 3125 bytes/s, so a dump tick under 50 ms runs ahead of what the device can take in.
TEST_F(FirmwareCommand, EachWindowRunsItsTimersAtTheirPeriods) {
  ChooseBoth();
  struct {
    const char* command;
    const char* window;
    int startMs, transferMs;
  } cases[] = {{"DataDump", "Window2", 1000, 50},
               {"DataLoad", "Window3", 1000, 100},
               {"FileUpdate", "Window4", 7, 50}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.window);
    TransferWindow* t = OpenTransferWindow(c.command);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->objectName(), c.window);
    const struct {
      QTimer* timer;
      const char* name;
      int ms;
    } timers[] = {{t->StartTimer(), "Timer1", c.startMs},
                  {t->TransferTimer(), "Timer2", c.transferMs}};
    for (const auto& timer : timers) {
      ASSERT_NE(timer.timer, nullptr) << timer.name;
      // The timer must also be found by its object name, and be the same object that the accessor
      // returns.
      EXPECT_EQ(t->findChild<QTimer*>(timer.name), timer.timer) << timer.name;
      EXPECT_EQ(timer.timer->interval(), timer.ms) << timer.name;
      EXPECT_EQ(timer.timer->timerType(), Qt::PreciseTimer) << timer.name;
      EXPECT_FALSE(timer.timer->isSingleShot()) << timer.name;
    }
    Cmd().CloseAll();
    ASSERT_EQ(Cmd().ActiveWindow(), nullptr);
  }
}

// Every control of the progress windows can be found by its control name, as the main
// window's can.
TEST_F(FirmwareCommand, EachWindowsControlsCarryTheirNames) {
  ChooseBoth();
  struct Control {
    const char* name;
    const char* text;  // nullptr: a progress bar
  };
  // The same name can belong to different controls in different windows: PushButton1 is CANCEL in
  // the dump window but UPDATE in the firmware window. The lookup therefore starts from the open
  // window and the text is checked as well.
  struct {
    const char* command;
    std::vector<Control> controls;
  } cases[] = {
      {"DataDump",
       {{"PushButton1", "CANCEL"},
        {"Label1", "Please, Wait !!!"},
        {"ProgressBar1", nullptr},
        {"Label2", "Data is being transmitted."},
        {"Label3", "0 %"}}},
      {"DataLoad",
       {{"PushButton2", "CANCEL"},
        {"ProgressBar1", nullptr},
        {"Label3", "0 %"},
        {"Label1", "Please, Wait !!!"},
        {"Label2", "Data is being Received."}}},
      {"FileUpdate",
       {{"Label1", "Update Firmware !!!"},
        {"Label2", "1. Connect the output of your MIDI interface to MIDI IN on the ZOV LZ-9."},
        {"Label3", "2. Plug in power while holding the BANK DOWN and BANK UP switches down."},
        {"Label4", ""},
        {"ProgressBar1", nullptr},
        {"PushButton1", "UPDATE"},
        {"PushButton2", "CANCEL"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    TransferWindow* t = OpenTransferWindow(c.command);
    ASSERT_NE(t, nullptr);
    for (const Control& control : c.controls) {
      SCOPED_TRACE(control.name);
      QWidget* found = t->findChild<QWidget*>(control.name);
      ASSERT_NE(found, nullptr);
      // A null text asks for a progress bar, while an empty one, as for Label4, asks for a label
      // that shows nothing yet.
      if (control.text == nullptr) {
        EXPECT_NE(qobject_cast<QProgressBar*>(found), nullptr);
      } else if (auto* label = qobject_cast<QLabel*>(found)) {
        EXPECT_EQ(label->text(), QString::fromUtf8(control.text));
      } else {
        auto* button = qobject_cast<QPushButton*>(found);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), QString::fromUtf8(control.text));
      }
    }
    Cmd().CloseAll();
    ASSERT_EQ(Cmd().ActiveWindow(), nullptr);
  }
}

// Here the answer arrives at the speed of the cable, on a clock that the test moves by hand. The
// whole image is 512 * 138 = 70656 bytes, about 22.6 s at 3125 bytes/s, or some 227 ticks of 100
// ms, yet the test need not wait for it.
struct WireLoadWindow : MidiWindow {
  static constexpr std::chrono::milliseconds kTick{100};
  Bytes device;  // the device's image, one byte off the editor's
  void SetUp() override {
    MidiWindow::SetUp();
    ChooseBoth();
    // The device differs from the editor in this one byte. It is put back after serialising, so a
    // 66 found later proves that the load committed the device's data.
    m->SysExBuffer[12][30] = 66;
    device = Serialised();
    m->SysExBuffer[12][30] = m->SysExBufferOld[12][30];
    midi.answer = device;
    midi.bytesPerSecond = 3125;
    midi.StopClock();
  }
  // Receive ticks of the open load window; `stallMs` of the program's busy time before tick i.
  void Ticks(int count, const std::function<int(int)>& stallMs = {}) {
    LoadWindow* l = Cmd().RunningLoad();
    ASSERT_NE(l, nullptr);
    for (int i = 0; i < count && !l->Ended(); ++i) {
      // Time moves before the tick, so the tick finds the bytes that arrived during its period. A
      // stall of 400 ms makes that 500 ms, about 1560 bytes to read at once.
      midi.Advance(kTick + std::chrono::milliseconds(stallMs ? stallMs(i) : 0));
      l->TransferTimer_Action();
    }
    Settle();
  }
  void StartLoad() {
    dialogs.yesNo = {true};
    Trigger(*w, "DataLoad");
    ASSERT_NE(Cmd().RunningLoad(), nullptr);
    // This sends the request, and the device's answer is timed from it.
    Cmd().RunningLoad()->StartTimer_Action();
  }
};

TEST_F(WireLoadWindow, BusyProgramOrRetryStillCommitsTheDeviceImage) {
  struct Case {
    const char* name;
    int ticksBeforeCancel;  // -1: no CANCEL
    std::vector<int> stallTicks;
    int stallMs;
  };
  // A stall must not lose bytes, and a load begun right after a CANCEL must still succeed. Twenty
  // ticks are 2 s, long before the 22.6 s that a whole answer takes, so the first load is cut off
  // in the middle of its data.
  const Case cases[] = {{"TwoStallsOf400ms", -1, {30, 90}, 400},
                        {"LoadAtOnceAfterCancelAt2s", 20, {}, 0},
                        {"RetryWithStalls", 20, {40, 100}, 400}};
  for (const auto& c : cases) {
    SetUp();
    StartLoad();
    if (c.ticksBeforeCancel >= 0) {
      Ticks(c.ticksBeforeCancel);
      Cmd().RunningLoad()->close();  // the window manager's close is CANCEL
      // The close only asks for the stop; this one tick carries it out, and the retry can start
      // after it.
      Ticks(1);
      ASSERT_EQ(Cmd().ActiveWindow(), nullptr) << c.name;
      EXPECT_EQ(m->SysExType, 0) << c.name;
      StartLoad();
    }
    // Drops the questions, so an empty list at the end means that no error was reported.
    dialogs.shown.clear();
    Ticks(1000, [&](int i) {
      return std::find(c.stallTicks.begin(), c.stallTicks.end(), i) != c.stallTicks.end()
                 ? c.stallMs
                 : 0;
    });
    EXPECT_EQ(Cmd().ActiveWindow(), nullptr) << c.name;
    EXPECT_TRUE(dialogs.shown.isEmpty()) << c.name << ": " << dialogs.shown.join('|').toStdString();
    EXPECT_EQ(m->SysExBuffer[12][30], 66) << c.name;
    EXPECT_EQ(m->SysExType, 1) << c.name;
    EXPECT_EQ(midi.droppedStreams, 0) << c.name;
  }
}

// A byte lost on the cable: the stream is one byte short and can never complete. The device
// has stopped; three seconds later the load says so.
TEST_F(WireLoadWindow, AnswerOneByteShortStopsSoonAfterItsLastByte) {
  const auto before = m->SysExBuffer;
  // The lost byte is number 77 of frame 300, which leaves 70655 bytes. The load can tell that the
  // rest is missing only by the silence that follows.
  midi.answer.erase(midi.answer.begin() + 300 * kFrameBytes + 77);
  FakeMidiSystem::Clock::time_point shownAt{};
  // The handler also runs for the question, but the later message overwrites that time, so shownAt
  // ends as the time of the last text.
  dialogs.during = [&](const QString&) { shownAt = midi.Now(); };
  StartLoad();
  ASSERT_EQ(midi.sent.size(), 1u);
  const auto lastByte =
      midi.sent[0].time + std::chrono::duration_cast<FakeMidiSystem::Clock::duration>(
                              std::chrono::duration<double>(midi.answer.size() / 3125.0));
  dialogs.shown.clear();
  Ticks(1000);
  EXPECT_EQ(Cmd().ActiveWindow(), nullptr);
  EXPECT_EQ(dialogs.shown,
            QStringList{"The ZOV LZ-9 stopped sending before the whole memory arrived.\n"
                        "The load was stopped; the editor's data is unchanged."});
  // The message may not come before the full silence has passed. The silence is noticed only on a
  // tick, so up to two receive periods more are allowed.
  EXPECT_GE(shownAt - lastByte, std::chrono::milliseconds(kLoadSilenceMs));
  EXPECT_LE(shownAt - lastByte, std::chrono::milliseconds(kLoadSilenceMs + 2 * kLoadReceiveMs));
  EXPECT_TRUE(m->SysExBuffer == before);
  EXPECT_EQ(m->SysExType, 0);
  EXPECT_TRUE(TabEnabled());
  EXPECT_EQ(midi.liveOutputs, 0);
  EXPECT_EQ(midi.closedStreams, 2);
}

TEST_F(WireLoadWindow, OverflowIsReportedInWordsAndLeavesTheImage) {
  const auto before = m->SysExBuffer;
  // The stall comes at tick 40, about 4 s into the answer, so the load has already taken in good
  // data when the overflow hits. None of that data may reach the image.
  StartLoad();
  // Busy for longer than the input buffer holds.
  Ticks(1000, [](int i) { return i == 40 ? 3000 : 0; });
  EXPECT_EQ(Cmd().ActiveWindow(), nullptr);
  ASSERT_FALSE(dialogs.shown.isEmpty());
  EXPECT_EQ(dialogs.shown.last(),
            "Read returns -9996 (Buffer overflow).\n"
            "The load was stopped; the editor's data is unchanged.");
  EXPECT_TRUE(m->SysExBuffer == before);
  EXPECT_EQ(m->SysExType, 0);
  EXPECT_TRUE(TabEnabled());
}

}  // namespace
}  // namespace lz9
