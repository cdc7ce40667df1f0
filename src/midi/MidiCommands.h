#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QComboBox;

namespace lz9 {

class EditorHost;
class TransferWindow;
struct TransferOutcome;
class DumpWindow;
class LoadWindow;
class FirmwareWindow;
class MidiStream;
class MidiSystem;

// The MIDI port popups, resolved once from the built window.
struct MidiPortControls {
  QComboBox* ChooseMidiIn_PopMenu = nullptr;
  QComboBox* ChooseMidiOut_PopMenu = nullptr;
};

// The MIDI port popups and the three transfers: dump, load, firmware update.
// One transfer runs at a time: while its window is open the transfer commands
// bring it to the front and start nothing.
class MidiCommands {
 public:
  MidiCommands(EditorHost& w, MidiSystem& midi);
  ~MidiCommands();
  const MidiPortControls& Controls() const { return c_; }
  // Menu actions; each returns true when it ran to its end.
  bool DataDump_Action();
  bool DataLoad_Action();
  bool FileUpdate_Action();
  // True while a load from the device is running, or its image waits to be installed (File
  // New and Open wait for it).
  bool LoadRunning() const;
  // True while any transfer window is open.
  bool TransferRunning() const;
  // True while a transfer is under way with the device (a firmware window waiting for UPDATE
  // is open but sends nothing).
  bool Transferring() const;
  // Brings the open transfer window to the front.
  void RaiseTransferWindow();
  // Ends any transfer and closes its streams (the program is quitting), then shows what an
  // ended transfer still has to say and installs a loaded image that waits.
  void CloseAll();
  // The first question of a quit: while a transfer is under way with the device, asks whether
  // to stop it. It goes on meanwhile and after: only CloseAll, once every question of the quit
  // has been answered for quitting, ends it. True when the quit may go on: no transfer under
  // way (a firmware window still waiting for UPDATE is none), it ended during the question, or
  // Yes. What ended meanwhile is said first, and a loaded image installed, so that the save
  // question that follows is about the image the user sees.
  bool MayStopForQuit();

  // The port popups' change events.
  void ChooseMidiIn_PopMenu_Change();
  void ChooseMidiOut_PopMenu_Change();

  // The open transfer window, or nullptr.
  TransferWindow* ActiveWindow() const { return active_; }
  DumpWindow* RunningDump() const;
  LoadWindow* RunningLoad() const;
  FirmwareWindow* RunningFirmwareUpdate() const;

 private:
  // Runs a menu command's body unless a transfer is open.
  bool Command(const std::function<void()>& body);
  // The output stream of a transfer, or nullptr after telling the user why.
  std::unique_ptr<MidiStream> OpenOutputStream();
  // The message after a failed open: the call, its error and that nothing was sent.
  QString Returns(const char* what, int code) const;
  void Start(TransferWindow* window);
  // Acts on the ended transfers' outcomes, in order, unless a dialog is open: then once the
  // last one has closed.
  void ShowOutcomes();
  bool OutputChosen() const;
  // Tells the user to choose an output when none is chosen.
  bool RefusedWithoutOutput();
  bool InputChosen() const;

  EditorHost& w_;
  MidiSystem& midi_;
  MidiPortControls c_;
  TransferWindow* active_ = nullptr;
  std::vector<TransferOutcome> outcomes_;  // ended transfers' results not yet acted on
  QObject context_;                        // calls posted to the event loop end with it
};

// The confirmation before a transfer that overwrites the device's data.
QString DumpQuestion();
// The confirmation before a load; `changed` adds the line about the current edit.
QString LoadQuestion(bool changed);
// The question before a quit while a transfer runs.
QString StopTransferQuestion();

}  // namespace lz9
