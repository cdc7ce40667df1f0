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

#include "app/Dialogs.h"
#include "image/EditorState.h"
#include "midi/MidiSystem.h"
#include "ui/layout/ControlHost.h"

class QAction;
class QCheckBox;
class QCloseEvent;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class Canvas;

namespace lz9 {

class PresetPage;
class LoopOrderPage;
class GlobalPage;
class SongSetPage;
class MidiCommands;
class MainMenuBar;
class InfoWindow;

// Wraps a page's handler so that no exception leaves the event; the handler's
// own result is always false (the event's default handling goes on).
template <typename F>
std::function<bool(const ControlEvent&)> NoThrowHandler(F f) {
  return [f](const ControlEvent& e) {
    try {
      f(e);
    } catch (...) {
    }
    return false;
  };
}

class MainWindow : public QMainWindow, public ControlHost {
  Q_OBJECT

 public:
  using Handler = std::function<bool(const ControlEvent&)>;

  // Builds the window: Layout, CreateControls, AddMenuHandlers, Event_Open.
  MainWindow(EditorState& m, Dialogs& dialogs, MidiSystem& midi, QWidget* parent = nullptr);
  ~MainWindow() override;

  EditorState& M;
  Dialogs& dialogs;
  MidiSystem& midi;

  // ControlHost
  QWidget* ContentArea() override { return content_; }
  void AddControl(const std::string& name, QWidget* control) override;
  QWidget* ControlByName(const std::string& name) const override;
  bool Raise(const std::string& handler, const ControlEvent& event) override;

  // Handlers by name (control name + "_" + event). Installing a handler
  // replaces the previous one of that name.
  void SetHandler(const std::string& name, Handler handler);
  bool HasHandler(const std::string& name) const { return handlers_.count(name) != 0; }

  // Typed accessors; nullptr when no control of that name and kind exists.
  QTabWidget* TabPanel(const std::string& name) const;
  QGroupBox* GroupBox(const std::string& name) const;
  QLabel* Label(const std::string& name) const;
  QLineEdit* TextField(const std::string& name) const;
  QComboBox* ComboBox(const std::string& name) const;  // also popup menus
  QCheckBox* CheckBox(const std::string& name) const;
  QListWidget* ListBox(const std::string& name) const;
  QPushButton* PushButton(const std::string& name) const;
  Canvas* CanvasControl(const std::string& name) const;

  // The pages.
  PresetPage& Preset() { return *preset_; }
  LoopOrderPage& LoopOrder() { return *loopOrder_; }
  GlobalPage& Global() { return *global_; }
  SongSetPage& SongSet() { return *songSet_; }
  MidiCommands& Midi() { return *midiCommands_; }

  // The full redisplay: every page redrawn from the image.
  void InitialDisplay();

  // TabPanel1 is disabled while any owner (INFO, a transfer window) holds it.
  void LockTabPanel(const void* owner);
  void UnlockTabPanel(const void* owner);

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

  // Takes in what the user typed into the focused selector without Return yet, as Return
  // would: every command that reads, sends or replaces the image runs this first.
  void TakeTypedText();

  // The open INFO window, or nullptr.
  InfoWindow* OpenInfo() const;

 signals:
  // The window agreed to close: the program is to end.
  void quitAccepted();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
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
