/*
 * Sets up an editor window from the control table, with four pages and the MIDI commands attached,
 * and offers its controls by name. Controls are kept in controls_, and the typed getters such as
 * ComboBox look there and cast. Events travel by name as well: SetHandler stores a function and
 * Raise calls it. On opening, the default image is built, committed and then drawn by the pages.
 */
#include "app/Window1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <algorithm>

#include "image/DeviceImage.h"
#include "midi/MidiCommands.h"
#include "pages/global/GlobalPage.h"
#include "pages/looporder/LoopOrderPage.h"
#include "pages/preset/PresetPage.h"
#include "pages/songset/SongSetPage.h"
#include "ui/layout/Canvas.h"
#include "ui/layout/ControlTable.h"
#include "ui/layout/WindowFactory.h"

namespace lz9 {

Window1::Window1(Module1& m, Dialogs& d, MidiSystem& midiSystem, QWidget* parent)
    : QMainWindow(parent), M(m), dialogs(d), midi(midiSystem) {
  // The pages are made while controls_ is still empty, so a control can be found by name only
  // after CreateControls. Event_Open comes last, as it draws through the pages.
  preset_ = std::make_unique<PresetPage>(*this);
  loopOrder_ = std::make_unique<LoopOrderPage>(*this);
  global_ = std::make_unique<GlobalPage>(*this);
  songSet_ = std::make_unique<SongSetPage>(*this);
  midiCommands_ = std::make_unique<MidiCommands>(*this);
  Layout();
  CreateControls();
  AddMenuHandlers();
  Event_Open();
}

Window1::~Window1() = default;

void Window1::Layout() {
  setWindowTitle(QStringLiteral("ZOV LZ-9 Editor V1.40"));
  content_ = new QWidget(this);
  content_->setFixedSize(1150, 770);
  content_->setAutoFillBackground(true);
  QPalette pal = content_->palette();
  pal.setColor(QPalette::Window, QColor(0xE1, 0xE1, 0xE1));
  content_->setPalette(pal);
  setCentralWidget(content_);
  setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint & ~Qt::WindowFullscreenButtonHint);
}

void Window1::CreateControls() {
  for (int step = 0; step <= 15; ++step) CreateControlsStep(step);
  ApplyTabOrder(*this, ControlTable());
}

void Window1::CreateControlsStep(int step) {
  // Step 2, for example, covers controls 61 to 90; the last step covers 451 to 475, cut short by
  // the upper limit.
  const int first = 30 * step + 1;
  CreateControlRange(*this, ControlTable(), first, std::min(first + 29, 475));
}

void Window1::AddMenuHandlers() {}

void Window1::Event_Open() {
  // The order is fixed: InitialLoad fills FileBufferTest, ArrangeData copies it into the working
  // image and the baseline, and only then is there something to show.
  InitialLoad(M);
  ArrangeData(M);
  InitialDisplay();
}

void Window1::InitialDisplay() {
  M.PresetNumber = 0;
  M.SongNumber = 0;
  M.SetNumber = 0;
  if (auto* t = TextField("TxtPresetTitle")) t->clear();
  if (auto* t = TextField("TxtSongTitle")) t->clear();
  preset_->DisplayPresetLists();
  preset_->DisplaySwitches();
  preset_->DisplayPresetComboBox();
  loopOrder_->RedisplayFromImage();
  global_->DisplayGlobalComboBox();
  global_->DisplayUtiliity();
  songSet_->DisplaySongSetLists();
  songSet_->DisplayPresetInSong();
  songSet_->DisplaySongInSet();
}

void Window1::_AddControl(const std::string& name, QWidget* control) {
  controls_[name] = control;
}

QWidget* Window1::_ControlByName(const std::string& name) const {
  auto it = controls_.find(name);
  return it == controls_.end() ? nullptr : it->second;
}

bool Window1::Raise(const std::string& handler, const ControlEvent& event) {
  auto it = handlers_.find(handler);
  // False means that nothing ran or that the handler itself returned false; the caller cannot tell
  // the two apart.
  if (it == handlers_.end() || !it->second) return false;
  return it->second(event);
}

void Window1::SetHandler(const std::string& name, Handler handler) {
  handlers_[name] = std::move(handler);
}

QTabWidget* Window1::TabPanel(const std::string& n) const {
  // qobject_cast gives null for an unknown name and for a control of another class, so callers
  // must test the result.
  return qobject_cast<QTabWidget*>(_ControlByName(n));
}
QGroupBox* Window1::GroupBox(const std::string& n) const {
  return qobject_cast<QGroupBox*>(_ControlByName(n));
}
QLabel* Window1::Label(const std::string& n) const {
  return qobject_cast<QLabel*>(_ControlByName(n));
}
QLineEdit* Window1::TextField(const std::string& n) const {
  return qobject_cast<QLineEdit*>(_ControlByName(n));
}
QComboBox* Window1::ComboBox(const std::string& n) const {
  return qobject_cast<QComboBox*>(_ControlByName(n));
}
QCheckBox* Window1::CheckBox(const std::string& n) const {
  return qobject_cast<QCheckBox*>(_ControlByName(n));
}
QListWidget* Window1::ListBox(const std::string& n) const {
  return qobject_cast<QListWidget*>(_ControlByName(n));
}
QPushButton* Window1::PushButton(const std::string& n) const {
  return qobject_cast<QPushButton*>(_ControlByName(n));
}
Canvas* Window1::CanvasControl(const std::string& n) const {
  return qobject_cast<Canvas*>(_ControlByName(n));
}

void Window1::LockTabPanel(const void* owner) {
  tabLocks_.insert(owner);
  if (auto* t = TabPanel("TabPanel1")) t->setEnabled(false);
}

void Window1::UnlockTabPanel(const void* owner) {
  tabLocks_.erase(owner);
  // The panel is enabled again only when no owner is left, so one owner's release cannot cut short
  // another's lock.
  if (tabLocks_.empty()) {
    if (auto* t = TabPanel("TabPanel1")) t->setEnabled(true);
  }
}

}  // namespace lz9
