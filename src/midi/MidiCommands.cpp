/*
 * Carries out the dump, load and firmware update commands for the device, one transfer at a time.
 * A command checks the chosen ports, puts its questions, prepares its data, opens the streams and
 * hands a new transfer window to Start, which keeps it in active_. When that window reports its
 * end, its outcome joins outcomes_, and ShowOutcomes later installs a received stream and shows
 * the message, but only while no dialog is open. Quitting and closing use the same queue, so
 * results still waiting are handled there too.
 */
#include "midi/MidiCommands.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <cstdio>
#include <exception>

#include "image/DeviceImage.h"
#include "image/RegularFile.h"
#include "image/SyxFile.h"
#include "midi/MidiSystem.h"
#include "midi/TransferWindows.h"
#include "ui/EditorHost.h"
#include "ui/Wiring.h"

namespace lz9 {

namespace {

const QString kSelectOut = QStringLiteral("Select a MIDI OUT device !!!");
const QString kSelectInOut = QStringLiteral("Select a MIDI IN / OUT device !!!");
const QString kInvalidData = QString::fromLatin1(kInvalidDataText);
const QString kInvalidFirmware = QStringLiteral("Invalid Firmware File !!!");
const QString kUnreadableFirmware = QStringLiteral("The firmware file cannot be read.");
const QString kSyxFilter = QString::fromLatin1(kSyxFileType);

}  // namespace

QString MidiCommands::Returns(const char* what, int code) const {
  return QString::fromStdString(
      MidiErrorMessage(what, code, midi_.ErrorText(code), kTransferNotStartedText));
}

namespace {

// Maps the popup's selected row to the device number listed there at start.
void ChoosePort(QComboBox* popup, const int64_t (&table)[101], int64_t& id) {
  // currentIndex is -1 while nothing is selected, and the table has entries 0..100; a row outside
  // that range leaves the id and the popup as they were.
  const int row = popup->currentIndex();
  if (row < 0 || row > 100) return;
  id = table[row];
  // One valid choice disables the popup, so the user cannot switch ports through it while it stays
  // disabled.
  popup->setEnabled(false);
}

}  // namespace

QString DumpQuestion() {
  return QStringList{QStringLiteral("The ZOV LZ-9 must be in"),
                     QStringLiteral("        SETUP->UTILITY->MIDI SYX."),
                     QStringLiteral("The ZOV LZ-9 data will be changed."),
                     QStringLiteral("Do you want to continue?")}
      .join(QLatin1Char('\n'));
}

QString LoadQuestion(bool changed) {
  QStringList lines{QStringLiteral("The ZOV LZ-9 must be in"),
                    QStringLiteral("        SETUP->UTILITY->MIDI SYX.")};
  if (changed) lines << QStringLiteral("The current edit will be changed.");
  lines << QStringLiteral("Do you want to continue?");
  return lines.join(QLatin1Char('\n'));
}

QString StopTransferQuestion() {
  return QStringLiteral(
      "A transfer with the ZOV LZ-9 is running.\nDo you want to stop it and quit?");
}

MidiCommands::MidiCommands(EditorHost& w, MidiSystem& midi)
    : w_(w),
      midi_(midi),
      c_{Require<QComboBox>(w, "ChooseMidiIn_PopMenu"),
         Require<QComboBox>(w, "ChooseMidiOut_PopMenu")} {
  OnActivated(c_.ChooseMidiIn_PopMenu, [this] { ChooseMidiIn_PopMenu_Change(); });
  OnActivated(c_.ChooseMidiOut_PopMenu, [this] { ChooseMidiOut_PopMenu_Change(); });
  // Outcomes that arrive while a dialog is open stay in outcomes_; this connection picks them up
  // once the dialogs have closed.
  QObject::connect(
      &w_.Dialog(), &TrackedDialogs::allClosed, &context_, [this] { ShowOutcomes(); },
      Qt::QueuedConnection);
}

MidiCommands::~MidiCommands() {
  // The callback is cleared before Abort, because an end reported from there would run Start's
  // lambda and use the host and the outcome queue in the middle of destruction.
  if (active_ != nullptr) {
    TransferWindow* t = active_;
    active_ = nullptr;
    t->ended = nullptr;
    t->Abort();
    delete t;
  }
}

void MidiCommands::ChooseMidiIn_PopMenu_Change() {
  ChoosePort(c_.ChooseMidiIn_PopMenu, w_.State().MidiInCnt, w_.State().MidiInID);
}

void MidiCommands::ChooseMidiOut_PopMenu_Change() {
  ChoosePort(c_.ChooseMidiOut_PopMenu, w_.State().MidiOutCnt, w_.State().MidiOutID);
}

// Asks the popup, not MidiOutID: that id starts at 0, which is also a possible device number, so
// it cannot tell "none chosen" from "device 0".
bool MidiCommands::OutputChosen() const { return c_.ChooseMidiOut_PopMenu->currentIndex() >= 0; }

bool MidiCommands::RefusedWithoutOutput() {
  if (OutputChosen()) return false;
  w_.Dialog().Message(kSelectOut);
  return true;
}

bool MidiCommands::InputChosen() const { return c_.ChooseMidiIn_PopMenu->currentIndex() >= 0; }

void MidiCommands::Start(TransferWindow* window) {
  active_ = window;
  window->ended = [this](TransferWindow* t, TransferOutcome outcome) {
    // Compares first, so that a late report from an earlier window cannot clear the entry of a
    // newer one.
    if (active_ == t) active_ = nullptr;
    w_.UnlockTabPanel(t);
    // An outcome with neither message nor stream leaves nothing to do and is not queued.
    if (outcome.message.isEmpty() && outcome.stream.empty()) return;
    outcomes_.push_back(std::move(outcome));
    // Acted on once the window's call has returned to the event loop: a message's event loop
    // may then delete anything, and nothing of the window is left to run after it.
    QMetaObject::invokeMethod(
        &context_, [this] { ShowOutcomes(); }, Qt::QueuedConnection);
  };
  w_.LockTabPanel(window);
  window->show();
  window->raise();
}

void MidiCommands::ShowOutcomes() {
  // An event of its own: nothing may escape it.
  try {
    // AnyOpen is tested again for each outcome, so the rest stay queued if a dialog is open by
    // then.
    while (!outcomes_.empty() && !w_.Dialog().AnyOpen()) {
      // Taken off the queue before it is acted on: a message runs an event loop in which
      // ShowOutcomes can be entered again, and the same outcome would otherwise be handled twice.
      const TransferOutcome outcome = std::move(outcomes_.front());
      outcomes_.erase(outcomes_.begin());
      if (!outcome.stream.empty()) w_.InstallStream(outcome.stream.data(), 1);
      if (!outcome.message.isEmpty()) w_.Dialog().Message(outcome.message);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "lz9: transfer result failed: %s\n", e.what());
  } catch (...) {
    std::fprintf(stderr, "lz9: transfer result failed\n");
  }
}

// Returns true on both paths, so the result does not tell whether the body ran, was refused or
// only raised the running transfer's window.
bool MidiCommands::Command(const std::function<void()>& body) {
  if (TransferRunning()) {
    RaiseTransferWindow();
    return true;
  }
  body();
  return true;
}

std::unique_ptr<MidiStream> MidiCommands::OpenOutputStream() {
  std::unique_ptr<MidiStream> output;
  const int result = midi_.OpenOutput(static_cast<int>(w_.State().MidiOutID), kOutputBufferSize,
                                      kOutputLatency, &output);
  // A zero code without a stream counts as a failure too. The message has been shown when null is
  // returned, so callers just leave.
  if (result != 0 || !output) {
    w_.Dialog().Message(Returns("OpenOutput", result));
    return nullptr;
  }
  return output;
}

bool MidiCommands::DataDump_Action() {
  return Command([this] {
    EditorState& m = w_.State();
    if (RefusedWithoutOutput()) return;
    // A data byte above 127 would end the frame on the wire.
    if (!ImageIsSendable(m)) {
      w_.Dialog().Message(kInvalidData);
      return;
    }
    if (!w_.Dialog().YesNo(DumpQuestion())) return;
    // Packed only after the user agrees, so a declined dump leaves OutBuffer untouched.
    MakeOutputFile(m);
    // The dump sends this copy: a later Save As or Open rewrites OutBuffer.
    std::vector<uint8_t> frames(m.OutBuffer.begin(), m.OutBuffer.begin() + kFileBytes);
    std::unique_ptr<MidiStream> output = OpenOutputStream();
    if (!output) return;
    Start(new DumpWindow(w_, midi_, std::move(frames), std::move(output)));
  });
}

bool MidiCommands::DataLoad_Action() {
  return Command([this] {
    EditorState& m = w_.State();
    // Sets ChangeCheck, which LoadQuestion's argument reads below; without this call the warning
    // about the current edit would rest on an old comparison.
    SysExChange(m);
    if (!OutputChosen() || !InputChosen()) {
      w_.Dialog().Message(kSelectInOut);
      return;
    }
    if (!w_.Dialog().YesNo(LoadQuestion(m.ChangeCheck == 1))) return;
    std::unique_ptr<MidiStream> input;
    const int result = midi_.OpenInput(static_cast<int>(m.MidiInID), kInputBufferSize, &input);
    if (result != 0 || !input) {
      w_.Dialog().Message(Returns("OpenInput", result));
      return;
    }
    input->SetFilter(kSysExOnlyFilter);
    std::unique_ptr<MidiStream> output = OpenOutputStream();
    if (!output) {
      // The input is already open here, so a failed output must not leave it behind.
      input->Close();
      return;
    }
    Start(new LoadWindow(w_, midi_, std::move(input), std::move(output)));
  });
}

bool MidiCommands::FileUpdate_Action() {
  return Command([this] {
    EditorState& m = w_.State();
    if (RefusedWithoutOutput()) return;
    const auto path = w_.Dialog().OpenFile(kSyxFilter);
    if (!path || path->isEmpty()) return;
    if (!QFileInfo::exists(*path)) return;
    // Nothing larger than the most records the update can send is read.
    constexpr size_t kMaxFirmwareBytes =
        static_cast<size_t>(kFirmwareLast + 1) * static_cast<size_t>(kFirmwareRecordBytes);
    // The limit is 100001 * 141 = 14100141 bytes; a file one byte longer is reported as invalid
    // firmware and never reaches SplitFirmware.
    std::vector<uint8_t> bytes;
    switch (ReadRegularFile(QFile::encodeName(*path).toStdString(), kMaxFirmwareBytes, &bytes)) {
      case FileReadResult::Unreadable:
        w_.Dialog().Message(kUnreadableFirmware);
        return;
      case FileReadResult::TooLarge:
        w_.Dialog().Message(kInvalidFirmware);
        return;
      case FileReadResult::Ok:
        break;
    }
    // Splitting comes before the port is opened, so a refused file never opens the output.
    if (SplitFirmware(bytes, m) != SplitResult::Ok) {
      w_.Dialog().Message(kInvalidFirmware);
      return;
    }
    std::unique_ptr<MidiStream> output = OpenOutputStream();
    if (!output) return;
    Start(new FirmwareWindow(w_, midi_, std::move(output)));
  });
}

bool MidiCommands::LoadRunning() const {
  // A load also counts as running after its window has ended, as long as its stream waits in
  // outcomes_ to be installed.
  if (RunningLoad() != nullptr) return true;
  for (const auto& o : outcomes_) {
    if (!o.stream.empty()) return true;
  }
  return false;
}
bool MidiCommands::TransferRunning() const { return active_ != nullptr; }
bool MidiCommands::Transferring() const { return active_ != nullptr && active_->Transferring(); }

// The cast gives null both when no transfer is active and when the active one is of another kind.
DumpWindow* MidiCommands::RunningDump() const { return dynamic_cast<DumpWindow*>(active_); }
LoadWindow* MidiCommands::RunningLoad() const { return dynamic_cast<LoadWindow*>(active_); }
FirmwareWindow* MidiCommands::RunningFirmwareUpdate() const {
  return dynamic_cast<FirmwareWindow*>(active_);
}

void MidiCommands::RaiseTransferWindow() {
  if (active_ == nullptr) return;
  active_->show();
  active_->raise();
  active_->activateWindow();
}

void MidiCommands::CloseAll() {
  if (active_ != nullptr) active_->Abort();
  // Called directly instead of waiting for the queued call; with a dialog open it does nothing and
  // the outcomes stay queued.
  ShowOutcomes();
}

bool MidiCommands::MayStopForQuit() {
  // Only a refusal returns false. Agreeing does not stop the transfer here; that is left to
  // CloseAll's Abort. A transfer that ends while the question is open has its outcome held back,
  // and the next call delivers it.
  if (Transferring() && !w_.Dialog().YesNo(StopTransferQuestion())) return false;
  ShowOutcomes();
  return true;
}

}  // namespace lz9
