/*
 * Builds and runs the editor's main window around one shared editor state. Construction makes the
 * controls first, then the pages and MIDI commands that work with them, then the menus, and ends
 * by installing a fresh image so that the window opens filled. Menu commands take in typed text
 * before they act. A new image goes through InstallImage, which arranges the data, redraws the
 * pages and resets the copy targets. Closing asks the MIDI side first and the unsaved-change
 * question second. Whatever must block the pages for a while does so through a shared set of
 * locks.
 */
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
#include "ui/Wiring.h"
#include "ui/layout/Canvas.h"
#include "ui/layout/ControlTable.h"
#include "ui/layout/Widgets.h"
#include "ui/layout/WindowFactory.h"

namespace lz9 {

// The order of the steps matters. The pages look up controls by name, so these must exist first,
// and Event_Open comes last because it reaches through the page pointers and Midi(), which are
// null until their make_unique has run.
MainWindow::MainWindow(EditorState& m, Dialogs& d, MidiSystem& midiSystem, QWidget* parent)
    : QMainWindow(parent), state_(m), dialogs_(d), midi_(midiSystem) {
  Layout();
  CreateControls();
  shell_ = {Require<QTabWidget>(*this, "TabPanel1"), Require<Canvas>(*this, "Canvas1"),
            Require<Canvas>(*this, "Canvas2")};
  // The pages find their controls in the built window and connect to them.
  preset_ = std::make_unique<PresetPage>(*this);
  loopOrder_ = std::make_unique<LoopOrderPage>(*this);
  global_ = std::make_unique<GlobalPage>(*this);
  songSet_ = std::make_unique<SongSetPage>(*this);
  midiCommands_ = std::make_unique<MidiCommands>(*this, midi_);
  // The window carries news from one page to another: a stereo change on the global page and a
  // preset selection both reach the loop order page through it.
  connect(global_.get(), &GlobalPage::StereoSettingsChanged, this,
          [this](bool linesChanged) { loopOrder_->StereoSettingsChanged(linesChanged); });
  connect(preset_.get(), &PresetPage::PresetSelected, this,
          [this] { loopOrder_->RedisplayFromImage(); });
  ConnectMenus();
  Event_Open();
}

MainWindow::~MainWindow() {
  // The INFO window is a child; it must go while the lock set still exists.
  if (info_) {
    // Cutting the connection first keeps the deletion from running the handler that calls
    // UnlockTabPanel. Left to the base class destructor, the child would be deleted only after
    // tabLocks_ and the pages are gone.
    info_->disconnect(this);
    delete info_.data();
  }
}

void MainWindow::Layout() {
  setObjectName(QStringLiteral("Window1"));
  menuBar_ = new MainMenuBar(this);
  setMenuBar(menuBar_);
  setWindowTitle(QStringLiteral("ZOV LZ-9 Editor V" LZ9_VERSION));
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
  // Tab order and caption spacing are worked out over the whole table, so they wait until the last
  // step has made its controls.
  ApplyTabOrder(*this, ControlTable());
  SeparateNeighbourCaptions(*this, ControlTable());
}

// Makes one run of up to 30 controls, numbered from 1. Step 0 covers 1 to 30; step 15 starts at
// 451 and would end at 480, so the minimum cuts it to 475, the last control.
void MainWindow::CreateControlsStep(int step) {
  const int first = 30 * step + 1;
  CreateControlRange(*this, ControlTable(), first, std::min(first + 29, 475));
}

void MainWindow::ConnectMenus() {
  connect(menuBar_->FileNew, &QAction::triggered, this, &MainWindow::FileNew_Action);
  connect(menuBar_->FileOpen, &QAction::triggered, this, &MainWindow::FileOpen_Action);
  connect(menuBar_->FileSaveAs, &QAction::triggered, this, &MainWindow::FileSaveAs_Action);
  connect(menuBar_->FileUpdate, &QAction::triggered, this, &MainWindow::FileUpdate_Action);
  // Quitting goes through the window's close, which asks about unsaved edits.
  connect(menuBar_->FileQuit, &QAction::triggered, this, &MainWindow::close);
  connect(menuBar_->DataDump, &QAction::triggered, this, &MainWindow::DataDump_Action);
  connect(menuBar_->DataLoad, &QAction::triggered, this, &MainWindow::DataLoad_Action);
  connect(menuBar_->HelpInfo, &QAction::triggered, this, &MainWindow::HelpInfo_Action);
}

namespace {

// A menu command: what the user typed is taken in first, and nothing escapes the command.
template <typename F>
void RunCommand(MainWindow& w, const char* item, F&& command) {
  // The cast reaches TakeTypedText through the EditorHost interface, as the override is private in
  // MainWindow. It runs inside Deliver too, so a failure while taking in the text is handled like
  // one in the command.
  Deliver(QStringLiteral("command %1").arg(QLatin1String(item)), [&] {
    static_cast<EditorHost&>(w).TakeTypedText();
    command();
  });
}

}  // namespace

void MainWindow::FileNew_Action() {
  RunCommand(*this, "FileNew", [this] { ReplaceImage(&MainWindow::MenuNew); });
}

void MainWindow::FileOpen_Action() {
  RunCommand(*this, "FileOpen", [this] { ReplaceImage(&MainWindow::MenuOpen); });
}

void MainWindow::FileSaveAs_Action() {
  RunCommand(*this, "FileSaveAs", [this] { MenuSaveAs(); });
}

void MainWindow::FileUpdate_Action() {
  RunCommand(*this, "FileUpdate", [this] { Midi().FileUpdate_Action(); });
}

void MainWindow::DataDump_Action() {
  RunCommand(*this, "DataDump", [this] { Midi().DataDump_Action(); });
}

void MainWindow::DataLoad_Action() {
  RunCommand(*this, "DataLoad", [this] { Midi().DataLoad_Action(); });
}

void MainWindow::HelpInfo_Action() {
  RunCommand(*this, "HelpInfo", [this] { OpenInfoWindow(); });
}

// Rows and item lists are put in before InstallImage, because its redisplay and its reset to item
// 0 work on those same lists and selectors.
void MainWindow::Event_Open() {
  loopOrder_->LoadTileImages();
  SetShellPictures();
  CreateListRows();
  ListMidiDevices();
  InitialComboBox();
  InitialLoad(state_);
  InstallImage(0);
}

void MainWindow::InstallImage(int sysExType) {
  // Must come before the redisplay, which draws from the arranged image.
  ArrangeData(state_);
  InitialDisplay();
  CopyTargetReset();
  // A value other than 0 makes MayDiscardImage ask even when ChangeCheck is 0, so New and Open
  // pass 0.
  state_.SysExType = sysExType;
}

void MainWindow::SetShellPictures() {
  shell_.Canvas2->SetBackdrop(GetPicture("Editor"));
  shell_.Canvas1->SetBackdrop(GetPicture("Guitar"));
}

void MainWindow::CreateListRows() {
  auto addRows = [](QListWidget* list, int rows) {
    // The pages are already connected to their lists, so signals are held back while the empty
    // rows go in.
    const QSignalBlocker block(list);
    for (int r = 0; r < rows; ++r) list->addItem(QString());
  };
  const PresetControls& preset = preset_->Controls();
  const SongSetControls& songSet = songSet_->Controls();
  addRows(preset.List_Preset, 361);
  addRows(preset.List_AvPreset, 360);
  addRows(preset.List_PresetInSong, 6);
  addRows(songSet.List_Song, 99);
  addRows(songSet.List_AvSong, 99);
  addRows(songSet.List_Set, 40);
  addRows(songSet.List_SongInSet, 40);
}

void MainWindow::ListMidiDevices() {
  const MidiDeviceRows rows = ListMidiDeviceRows(midi_, state_);
  auto fill = [](QComboBox* popup, const std::vector<std::string>& names) {
    // QComboBox selects the first item added to an empty box by itself; with signals blocked, no
    // handler takes that for a choice before the index goes back to -1.
    const QSignalBlocker block(popup);
    for (const auto& name : names) popup->addItem(QString::fromStdString(name));
    popup->setCurrentIndex(-1);  // no device is chosen until the user picks one
  };
  fill(Midi().Controls().ChooseMidiIn_PopMenu, rows.inputs);
  fill(Midi().Controls().ChooseMidiOut_PopMenu, rows.outputs);
}

void MainWindow::CopyTargetReset() {
  SelectItem(preset_->Controls().PresetCopy_CmbBox, 0);
  SelectItem(songSet_->Controls().SongCopy_CmbBox, 0);
  SelectItem(songSet_->Controls().SetCopy_CmbBox, 0);
  state_.PresetCopy = 0;
  state_.SongCopy = 0;
  state_.SetCopy = 0;
}

InfoWindow* MainWindow::OpenInfo() const { return info_.data(); }

void MainWindow::OpenInfoWindow() {
  if (!info_) {
    info_ = new InfoWindow(this);
    // Kept only as an identity, to compare and to use as the lock's key. It is not dereferenced,
    // so it stays usable when info_ has been cleared or points to a newer window.
    const void* owner = info_.data();
    connect(info_.data(), &InfoWindow::closed, this, [this, owner] {
      // A closing INFO window is deleted later; the next "Info" makes a new one.
      if (info_.data() == owner) info_ = nullptr;
      UnlockTabPanel(owner);
    });
  }
  // Choosing the command again while the window is open inserts the same key into the set, so one
  // unlock still releases it.
  LockTabPanel(info_.data());
  info_->show();
  info_->raise();
  info_->activateWindow();
}

void MainWindow::TakeTypedText() { TypedTextCommit::CommitFocused(this); }

void MainWindow::closeEvent(QCloseEvent* event) {
  // The questions run while this call is still active, so a second close can arrive in the
  // meantime; it is refused and the first one decides.
  if (closing_) {
    event->ignore();
    return;
  }
  closing_ = true;
  bool mayQuit = true;
  try {
    TakeTypedText();
    // A running transfer goes on through the questions and their Save As: a quit cancelled at
    // any step leaves it to finish.
    mayQuit = Midi().MayStopForQuit() && MayDiscardImage();
  } catch (...) {
    mayQuit = false;  // keep the window: nothing was confirmed
  }
  // Agreed: only now does the transfer end, as after CANCEL, so that its window cannot hold up
  // the quit. What it still has to say is shown; nothing of it can stop the quit any more.
  if (mayQuit) Deliver(QStringLiteral("quit"), [this] { Midi().CloseAll(); });
  // Cleared only after CloseAll, so a close arriving while its messages are shown is still
  // refused.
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
  preset_->Controls().TxtPresetTitle->clear();
  songSet_->Controls().TxtSongTitle->clear();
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
  // The map does not own the control, and a second one with the same name replaces the first in
  // lookups.
  controls_[name] = control;
}

QWidget* MainWindow::ControlByName(const std::string& name) const {
  auto it = controls_.find(name);
  return it == controls_.end() ? nullptr : it->second;
}

// Locks are counted by owner, not by call. If A and B both lock, unlocking A leaves the panel
// disabled, and unlocking B enables it.
void MainWindow::LockTabPanel(const void* owner) {
  tabLocks_.insert(owner);
  shell_.TabPanel1->setEnabled(false);
}

void MainWindow::UnlockTabPanel(const void* owner) {
  tabLocks_.erase(owner);
  if (tabLocks_.empty()) {
    shell_.TabPanel1->setEnabled(true);
  }
}

}  // namespace lz9
