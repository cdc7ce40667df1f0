// The main window: it holds every control by name, routes each control event
// to the handler of that name, and owns the pages that install those handlers.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "image/EditorState.h"
#include "midi/MidiSystem.h"
#include "ui/ControlTables.h"
#include "ui/Dialogs.h"
#include "ui/EditorHost.h"

class QAction;
class QCloseEvent;

namespace lz9 {

class PresetPage;
class LoopOrderPage;
class GlobalPage;
class SongSetPage;
class MidiCommands;
class MainMenuBar;
class InfoWindow;

class MainWindow : public QMainWindow, public EditorHost {
  Q_OBJECT

 public:
  // Builds the window: Layout, CreateControls, AddMenuHandlers, Event_Open.
  MainWindow(EditorState& m, Dialogs& dialogs, MidiSystem& midi, QWidget* parent = nullptr);
  ~MainWindow() override;

 private:
  TrackedDialogs trackedDialogs_;  // around the given dialogs; before `dialogs`, which is it

 public:
  EditorState& state;
  Dialogs& dialogs;
  MidiSystem& midi;
  // ControlHost
  QWidget* ContentArea() override { return content_; }
  void AddControl(const std::string& name, QWidget* control) override;
  QWidget* ControlByName(const std::string& name) const override;
  bool Raise(const std::string& handler, const ControlEvent& event) override;

  // EditorHost
  EditorState& State() override { return state; }
  ControlTables& Tables() override { return tables_; }
  TrackedDialogs& Dialog() override { return trackedDialogs_; }
  void SetHandler(const std::string& name, Handler handler) override;
  void InitialDisplay() override;
  void InstallImage(int sysExType) override;
  bool InstallStream(const uint8_t* stream, int sysExType) override;
  void LockTabPanel(const void* owner) override;
  void UnlockTabPanel(const void* owner) override;
  void TakeTypedText() override;
  void StereoSettingsChanged(bool linesChanged) override;
  void PresetSelected() override;

  bool HasHandler(const std::string& name) const { return handlers_.count(name) != 0; }
  // The names of every installed handler, sorted.
  std::vector<std::string> HandlerNames() const;

  // The pages.
  PresetPage& Preset() { return *preset_; }
  LoopOrderPage& LoopOrder() { return *loopOrder_; }
  GlobalPage& Global() { return *global_; }
  SongSetPage& SongSet() { return *songSet_; }
  MidiCommands& Midi() { return *midiCommands_; }

  // Window construction steps.
  void Layout();
  void CreateControls();
  void AddMenuHandlers();
  void Event_Open();

  // Steps of the open sequence, in the order Event_Open runs them.
  void BuildControlTables();
  void SetShellPictures();
  void CreateListRows();
  void ListMidiDevices();
  void InitialComboBox();
  // The copy selectors back on item 0 and the copy targets 0.
  void CopyTargetReset();

  // Menu commands by item name ("FileNew", ...). RunMenuCommand returns the
  // command's result, false for an unknown name; no exception leaves it.
  void AddMenuHandler(const std::string& item, std::function<bool()> handler);
  bool RunMenuCommand(const std::string& item);
  MainMenuBar* MenuBar() const { return menuBar_; }
  QAction* MenuItem(const std::string& item) const;

  // File commands. Each action returns true whenever it ran to its end.
  bool FileNew_Action();
  bool FileOpen_Action();
  bool FileSaveAs_Action();
  bool HelpInfo_Action();
  void MenuNew();
  void MenuOpen();
  // True when the file was written; false when cancelled or failed (a failure
  // has been reported).
  bool MenuSaveAs();
  // The unsaved-change question before the image is thrown away: true when the
  // caller may go on (nothing to lose, No, or Yes and the save succeeded).
  bool MayDiscardImage();

  // The open INFO window, or nullptr.
  InfoWindow* OpenInfo() const;
  // True while the close asks its questions.
  bool Closing() const { return closing_; }

 signals:
  // The window agreed to close: the program is to end.
  void quitAccepted();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  // The tables of widget pointers, filled by BuildControlTables when the window opens.
  ControlTables tables_;
  void CreateControlsStep(int step);  // CreateControls0 .. CreateControls15

  QWidget* content_ = nullptr;
  std::unordered_map<std::string, QWidget*> controls_;
  std::unordered_map<std::string, Handler> handlers_;
  std::set<const void*> tabLocks_;
  std::unordered_map<std::string, std::function<bool()>> menuHandlers_;
  MainMenuBar* menuBar_ = nullptr;
  QPointer<InfoWindow> info_;
  bool closing_ = false;  // inside closeEvent: a quit during its question must not ask again

  std::unique_ptr<PresetPage> preset_;
  std::unique_ptr<LoopOrderPage> loopOrder_;
  std::unique_ptr<GlobalPage> global_;
  std::unique_ptr<SongSetPage> songSet_;
  std::unique_ptr<MidiCommands> midiCommands_;
};

}  // namespace lz9
