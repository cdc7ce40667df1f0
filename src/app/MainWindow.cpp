#include "app/MainWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <algorithm>
#include <cstdio>

#include "app/InfoWindow.h"
#include "app/MainMenuBar.h"
#include "app/MidiDeviceList.h"
#include "image/DeviceImage.h"
#include "midi/MidiCommands.h"
#include "pages/global/GlobalPage.h"
#include "pages/looporder/LoopOrderPage.h"
#include "pages/preset/PresetPage.h"
#include "pages/songset/SongSetPage.h"
#include "ui/Common.h"
#include "ui/Pictures.h"
#include "ui/layout/Canvas.h"
#include "ui/layout/ControlTable.h"
#include "ui/layout/Widgets.h"
#include "ui/layout/WindowFactory.h"

namespace lz9 {

MainWindow::MainWindow(EditorState& m, Dialogs& d, MidiSystem& midiSystem, QWidget* parent)
    : QMainWindow(parent),
      trackedDialogs_(d),
      state(m),
      dialogs(trackedDialogs_),
      midi(midiSystem) {
  preset_ = std::make_unique<PresetPage>(*this);
  loopOrder_ = std::make_unique<LoopOrderPage>(*this);
  global_ = std::make_unique<GlobalPage>(*this);
  songSet_ = std::make_unique<SongSetPage>(*this);
  midiCommands_ = std::make_unique<MidiCommands>(*this, midi);
  Layout();
  CreateControls();
  AddMenuHandlers();
  Event_Open();
}

MainWindow::~MainWindow() {
  // The INFO window is a child; it must go while the lock set still exists.
  if (info_) {
    info_->disconnect(this);
    delete info_.data();
  }
}

void MainWindow::Layout() {
  setObjectName(QStringLiteral("Window1"));
  menuBar_ = new MainMenuBar(this);
  setMenuBar(menuBar_);
  setWindowTitle(QStringLiteral("ZOV LZ-9 Editor V1.40"));
  content_ = new QWidget(this);
  content_->setFixedSize(1150, 770);
  content_->setAutoFillBackground(true);
  QPalette pal = content_->palette();
  pal.setColor(QPalette::Window, QColor(0xE1, 0xE1, 0xE1));
  content_->setPalette(pal);
  setCentralWidget(content_);
  layout()->setSizeConstraint(QLayout::SetFixedSize);  // not resizable: 1150 x 770 below the menus
  setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint & ~Qt::WindowFullscreenButtonHint);
}

void MainWindow::CreateControls() {
  for (int step = 0; step <= 15; ++step) CreateControlsStep(step);
  ApplyTabOrder(*this, ControlTable());
  SeparateNeighbourCaptions(*this, ControlTable());
}

void MainWindow::CreateControlsStep(int step) {
  const int first = 30 * step + 1;
  CreateControlRange(*this, ControlTable(), first, std::min(first + 29, 475));
}

void MainWindow::AddMenuHandlers() {
  AddMenuHandler("FileOpen", [this] { return FileOpen_Action(); });
  AddMenuHandler("FileSaveAs", [this] { return FileSaveAs_Action(); });
  AddMenuHandler("DataDump", [this] { return Midi().DataDump_Action(); });
  AddMenuHandler("DataLoad", [this] { return Midi().DataLoad_Action(); });
  AddMenuHandler("FileNew", [this] { return FileNew_Action(); });
  AddMenuHandler("FileUpdate", [this] { return Midi().FileUpdate_Action(); });
  AddMenuHandler("HelpInfo", [this] { return HelpInfo_Action(); });
  // Quitting goes through the window's close, which asks about unsaved edits.
  if (QAction* quit = MenuItem("FileQuit")) {
    connect(quit, &QAction::triggered, this, [this] { close(); });
  }
}

void MainWindow::AddMenuHandler(const std::string& item, std::function<bool()> handler) {
  const bool known = menuHandlers_.count(item) != 0;
  menuHandlers_[item] = std::move(handler);
  if (known) return;
  if (QAction* action = MenuItem(item)) {
    connect(action, &QAction::triggered, this, [this, item] { RunMenuCommand(item); });
  }
}

bool MainWindow::RunMenuCommand(const std::string& item) {
  auto it = menuHandlers_.find(item);
  if (it == menuHandlers_.end() || !it->second) return false;
  try {
    TakeTypedText();
    return it->second();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "lz9: command %s failed: %s\n", item.c_str(), e.what());
  } catch (...) {
    std::fprintf(stderr, "lz9: command %s failed\n", item.c_str());
  }
  return false;
}

QAction* MainWindow::MenuItem(const std::string& item) const {
  return menuBar_ ? menuBar_->Child(item) : nullptr;
}

void MainWindow::Event_Open() {
  BuildControlTables();
  SetShellPictures();
  CreateListRows();
  ListMidiDevices();
  InitialComboBox();
  InitialLoad(state);
  InstallImage(0);
}

void MainWindow::InstallImage(int sysExType) {
  ArrangeData(state);
  InitialDisplay();
  CopyTargetReset();
  state.SysExType = sysExType;
}

void MainWindow::SetShellPictures() {
  if (auto* c = CanvasControl("Canvas2")) c->SetBackdrop(GetPicture("Editor"));
  if (auto* c = CanvasControl("Canvas1")) c->SetBackdrop(GetPicture("Guitar"));
}

void MainWindow::CreateListRows() {
  auto addRows = [](QListWidget* list, int rows) {
    if (!list) return;
    const QSignalBlocker block(list);
    for (int r = 0; r < rows; ++r) list->addItem(QString());
  };
  addRows(ListBox("List_Preset"), 361);
  addRows(ListBox("List_AvPreset"), 360);
  addRows(ListBox("List_PresetInSong"), 6);
  addRows(ListBox("List_Song"), 99);
  addRows(ListBox("List_AvSong"), 99);
  addRows(ListBox("List_Set"), 40);
  addRows(ListBox("List_SongInSet"), 40);
}

void MainWindow::ListMidiDevices() {
  const MidiDeviceRows rows = ListMidiDeviceRows(midi, state);
  auto fill = [](QComboBox* popup, const std::vector<std::string>& names) {
    if (!popup) return;
    const QSignalBlocker block(popup);
    for (const auto& name : names) popup->addItem(QString::fromStdString(name));
    popup->setCurrentIndex(-1);  // no device is chosen until the user picks one
  };
  fill(ComboBox("ChooseMidiIn_PopMenu"), rows.inputs);
  fill(ComboBox("ChooseMidiOut_PopMenu"), rows.outputs);
}

void MainWindow::CopyTargetReset() {
  SelectItem(ComboBox("PresetCopy_CmbBox"), 0);
  SelectItem(ComboBox("SongCopy_CmbBox"), 0);
  SelectItem(ComboBox("SetCopy_CmbBox"), 0);
  state.PresetCopy = 0;
  state.SongCopy = 0;
  state.SetCopy = 0;
}

InfoWindow* MainWindow::OpenInfo() const { return info_.data(); }

bool MainWindow::HelpInfo_Action() {
  if (!info_) {
    info_ = new InfoWindow(this);
    const void* owner = info_.data();
    connect(info_.data(), &InfoWindow::closed, this, [this, owner] {
      // A closing INFO window is deleted later; the next "Info" makes a new one.
      if (info_.data() == owner) info_ = nullptr;
      UnlockTabPanel(owner);
    });
  }
  LockTabPanel(info_.data());
  info_->show();
  info_->raise();
  info_->activateWindow();
  return true;
}

void MainWindow::TakeTypedText() { TypedTextCommit::CommitFocused(this); }

void MainWindow::StereoSettingsChanged(bool linesChanged) {
  loopOrder_->StereoSettingsChanged(linesChanged);
}

void MainWindow::PresetSelected() { loopOrder_->RedisplayFromImage(); }

void MainWindow::closeEvent(QCloseEvent* event) {
  if (closing_) {
    event->ignore();
    return;
  }
  closing_ = true;
  bool mayQuit = true;
  try {
    TakeTypedText();
    // A running transfer is stopped only if the user agrees; it then ends as after CANCEL, so
    // its window cannot hold up the quit and a load cannot replace the image behind the
    // question.
    mayQuit = Midi().StopForQuit() && MayDiscardImage();
  } catch (...) {
    mayQuit = false;  // keep the window: nothing was confirmed
  }
  closing_ = false;
  if (!mayQuit) {
    event->ignore();
    return;
  }
  if (info_) info_->close();
  event->accept();
  emit quitAccepted();
}

void MainWindow::InitialDisplay() {
  if (auto* t = TextField("TxtPresetTitle")) t->clear();
  if (auto* t = TextField("TxtSongTitle")) t->clear();
  preset_->DisplayPresetLists();
  preset_->DisplaySwitches();
  preset_->DisplayPresetComboBox();
  loopOrder_->RedisplayFromImage();
  global_->DisplayGlobalComboBox();
  global_->DisplayUtility();
  songSet_->DisplaySongSetLists();
  songSet_->DisplayPresetInSong();
  songSet_->DisplaySongInSet();
}

void MainWindow::AddControl(const std::string& name, QWidget* control) {
  controls_[name] = control;
}

QWidget* MainWindow::ControlByName(const std::string& name) const {
  auto it = controls_.find(name);
  return it == controls_.end() ? nullptr : it->second;
}

bool MainWindow::Raise(const std::string& handler, const ControlEvent& event) {
  auto it = handlers_.find(handler);
  if (it == handlers_.end() || !it->second) return false;
  // A failure goes on to the event's delivery (the factory's binding), which reports it.
  return it->second(event);
}

std::vector<std::string> MainWindow::HandlerNames() const {
  std::vector<std::string> names;
  names.reserve(handlers_.size());
  for (const auto& [name, handler] : handlers_) names.push_back(name);
  std::sort(names.begin(), names.end());
  return names;
}

void MainWindow::SetHandler(const std::string& name, Handler handler) {
  handlers_[name] = std::move(handler);
}

void MainWindow::LockTabPanel(const void* owner) {
  tabLocks_.insert(owner);
  if (auto* t = TabPanel("TabPanel1")) t->setEnabled(false);
}

void MainWindow::UnlockTabPanel(const void* owner) {
  tabLocks_.erase(owner);
  if (tabLocks_.empty()) {
    if (auto* t = TabPanel("TabPanel1")) t->setEnabled(true);
  }
}

}  // namespace lz9
