// The main window: it builds the controls from the control table, owns the pages that connect
// to them, and runs the menu commands.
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
#include "ui/Dialogs.h"
#include "ui/EditorHost.h"

class QAction;
class QTabWidget;
class Canvas;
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
  // Builds the window: Layout, CreateControls, the pages, ConnectMenus, Event_Open.
  MainWindow(EditorState& m, Dialogs& dialogs, MidiSystem& midi, QWidget* parent = nullptr);
  ~MainWindow() override;

  // The pages and the MIDI commands.
  PresetPage& Preset() { return *preset_; }
  LoopOrderPage& LoopOrder() { return *loopOrder_; }
  GlobalPage& Global() { return *global_; }
  SongSetPage& SongSet() { return *songSet_; }
  MidiCommands& Midi() { return *midiCommands_; }

  MainMenuBar* MenuBar() const { return menuBar_; }
  // The open INFO window, or nullptr.
  InfoWindow* OpenInfo() const;
  // True while the close asks its questions.
  bool Closing() const { return closing_; }

  // The full redisplay: every page redrawn from the image.
  void InitialDisplay();

  // ControlHost: the built controls, each found by its name once.
  QWidget* ContentArea() override { return content_; }
  QWidget* ControlByName(const std::string& name) const override;

 signals:
  // The window agreed to close: the program is to end.
  void quitAccepted();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private slots:
  // The menu commands. Each takes in the typed text first; nothing escapes one.
  void FileNew_Action();
  void FileOpen_Action();
  void FileSaveAs_Action();
  void FileUpdate_Action();
  void DataDump_Action();
  void DataLoad_Action();
  void HelpInfo_Action();

 private:
  // ControlHost
  void AddControl(const std::string& name, QWidget* control) override;

  // EditorHost
  EditorState& State() override { return state_; }
  TrackedDialogs& Dialog() override { return dialogs_; }
  bool InstallStream(const uint8_t* stream, int sysExType) override;
  void LockTabPanel(const void* owner) override;
  void UnlockTabPanel(const void* owner) override;
  void TakeTypedText() override;

  // Window construction steps.
  void Layout();
  void CreateControls();
  void CreateControlsStep(int step);  // CreateControls0 .. CreateControls15
  void ConnectMenus();
  void Event_Open();

  // Steps of the open sequence, in the order Event_Open runs them.
  void SetShellPictures();
  void CreateListRows();
  void ListMidiDevices();
  void InitialComboBox();

  // A new image in FileBufferTest becomes the image and the baseline, is shown, the copy
  // targets go back to 0 and SysExType takes `sysExType`.
  void InstallImage(int sysExType);
  // The copy selectors back on item 0 and the copy targets 0.
  void CopyTargetReset();

  // File commands.
  void MenuNew();
  void MenuOpen();
  // True when the file was written; false when cancelled or failed (a failure
  // has been reported).
  bool MenuSaveAs();
  // The unsaved-change question before the image is thrown away: true when the
  // caller may go on (nothing to lose, No, or Yes and the save succeeded).
  bool MayDiscardImage();
  // New and Open: the unsaved-change question, then the command that replaces the image.
  void ReplaceImage(void (MainWindow::*command)());
  void OpenInfoWindow();

  // The window's own controls: the pages' panel and the two pictures of the banner.
  struct ShellControls {
    QTabWidget* TabPanel1 = nullptr;
    Canvas* Canvas1 = nullptr;
    Canvas* Canvas2 = nullptr;
  };

  EditorState& state_;
  TrackedDialogs dialogs_;  // around the dialogs given: every dialog of the program
  MidiSystem& midi_;
  QWidget* content_ = nullptr;
  ShellControls shell_;
  std::unordered_map<std::string, QWidget*> controls_;
  std::set<const void*> tabLocks_;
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
