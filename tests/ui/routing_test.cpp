// Event routing of the built controls: each user action reaches the handler named after its
// control and event and no other; program-made changes reach none; a bad row stops creation.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTest>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/TestWindow.h"
#include "ui/Common.h"
#include "ui/layout/Canvas.h"
#include "ui/layout/ControlTable.h"
#include "ui/layout/WindowFactory.h"

namespace lz9 {
namespace {

// Builds the table's controls on a small recording host, plays user actions with QTest and
// compares the handler names that come back; the port popup test opens a real MainWindow instead.
// CreateControlRange makes and registers the widgets, BindRowEvents and ApplyTabOrder then work on
// them, and a bound event ends in RecordingHost::Raise, which keeps it as a Call. The Routing
// tests share one host, so old calls have to be cleared before an action is judged. Cell paints
// arrive whenever Qt repaints and are filtered out where they are not the subject.
struct Call {
  std::string handler;
  ControlEvent ev;
};

// A host with nothing but the registry and a recorder: every raise is kept.
class RecordingHost : public ControlHost {
 public:
  RecordingHost() { content_.setFixedSize(1150, 770); }
  QWidget* ContentArea() override { return &content_; }
  // The map keeps plain pointers and deletes nothing. A second control of the same name would
  // replace the first here.
  void AddControl(const std::string& name, QWidget* control) override { controls_[name] = control; }
  QWidget* ControlByName(const std::string& name) const override {
    // find() leaves the map as it is for an unknown name, where operator[] would add an empty
    // entry and falsify Count().
    auto it = controls_.find(name);
    return it == controls_.end() ? nullptr : it->second;
  }
  bool Raise(const std::string& handler, const ControlEvent& event) override {
    // The event is copied, so a test can read its values after the action is over.
    calls.push_back({handler, event});
    return false;
  }
  // Every handler name is accepted, so no event is passed over for want of a real handler.
  bool Handles(const std::string&) const override { return true; }
  size_t Count() const { return controls_.size(); }
  // The handlers raised, leaving out cell paints (Qt repaints whenever it likes) unless asked.
  std::set<std::string> Handlers(bool withPaints = false) const {
    // A set drops repeats: an action that raises the same handler twice still gives one name.
    // Tests that care about the number look at calls.
    std::set<std::string> out;
    for (const auto& c : calls)
      if (withPaints || !IsPaint(c)) out.insert(c.handler);
    return out;
  }
  static bool IsPaint(const Call& c) {
    // The suffix is 20 characters long. Asking for more than 20 demands a control name before it
    // and keeps size() - 20 from wrapping around on short names.
    return c.handler.size() > 20 &&
           c.handler.compare(c.handler.size() - 20, 20, "_CellBackgroundPaint") == 0;
  }
  void DropPaints() { std::erase_if(calls, IsPaint); }

  std::vector<Call> calls;

 private:
  QWidget content_;
  std::map<std::string, QWidget*> controls_;
};

class Routing : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    host_ = new RecordingHost;
    // The sixteen steps cover the orders 1 to 30, 31 to 60 and so on up to 451 to 480. The table
    // ends at 475, so the last range reaches past its end and has to cope with that.
    for (int step = 0; step <= 15; ++step) {
      CreateControlRange(*host_, ControlTable(), 30 * step + 1, 30 * step + 30);
    }
    // Binding and tab order come after creation, since both deal with controls that must already
    // be registered.
    BindRowEvents(*host_, ControlTable());
    ApplyTabOrder(*host_, ControlTable());
    host_->ContentArea()->show();
    host_->ContentArea()->activateWindow();
    // Focus changes are delivered properly only in an active window, and the typing tests depend
    // on them.
    ASSERT_TRUE(QTest::qWaitForWindowActive(host_->ContentArea()));
  }
  static void TearDownTestSuite() {
    delete host_;
    host_ = nullptr;
  }
  void SetUp() override {
    // Events still waiting from the test before are delivered first, so that clearing the list
    // removes their calls too.
    QApplication::processEvents();
    host_->calls.clear();
  }

  RecordingHost& H() { return *host_; }
  template <class T>
  T* Get(const std::string& name) {
    // The result is null both for an unknown name and for a control of another class.
    return qobject_cast<T*>(host_->ControlByName(name));
  }
  // Brings the control's tab pages to the front so that it can be clicked.
  void Reveal(QWidget* w) {
    std::vector<std::pair<QTabWidget*, QWidget*>> pages;
    for (QWidget* c = w; c; c = c->parentWidget()) {
      // Qt puts a stacked widget between a tab panel and its pages, so the panel is the
      // grandparent of a page. The parent is tested first because the topmost widget has none.
      if (auto* tabs = qobject_cast<QTabWidget*>(
              c->parentWidget() ? c->parentWidget()->parentWidget() : nullptr)) {
        if (tabs->indexOf(c) >= 0) pages.push_back({tabs, c});
      }
    }
    // The pages were collected from the inside out. Going backwards turns the outer panel first,
    // so the inner page is already on screen when its turn comes.
    for (auto it = pages.rbegin(); it != pages.rend(); ++it)
      it->first->setCurrentWidget(it->second);
    QApplication::processEvents();
  }
  static void FillList(QListWidget* list, int rows) {
    // The blocker keeps the filling from being taken for a user's choice. Rows that are already
    // there stay, so a longer list is not shortened.
    const QSignalBlocker block(list);
    while (list->count() < rows) list->addItem(QStringLiteral("row %1").arg(list->count()));
  }
  static void FillCombo(QComboBox* box, const QStringList& items) {
    // Clearing and filling both move the current index, which would raise handlers without the
    // blocker.
    const QSignalBlocker block(box);
    box->clear();
    box->addItems(items);
    box->setCurrentIndex(0);
  }

  static RecordingHost* host_;
};
RecordingHost* Routing::host_ = nullptr;

// Fires one bound event the way a user would and returns nothing; the caller checks the calls.
void Fire(Routing& t, QWidget* w, Kind kind, const std::string& event);

TEST_F(Routing, CreatesEveryRowWithItsRowText) {
  EXPECT_EQ(H().Count(), ControlTable().size());
  EXPECT_TRUE(H().calls.empty()) << "building the window raised " << H().calls.front().handler;
  ASSERT_NE(Get<QLabel>("PresetTitleNumber"), nullptr);
  // No display code runs on this bare host, so the counters still carry the text of their rows.
  EXPECT_EQ(Get<QLabel>("PresetTitleNumber")->text(), QStringLiteral("  / 16"));
  EXPECT_EQ(Get<QLabel>("SongTitleNumber")->text(), QStringLiteral("  / 16"));
  EXPECT_EQ(Get<QGroupBox>("GroupBox5")->title().size(), 34);
  for (const char* name : {"ChooseMidiIn_PopMenu", "ChooseMidiOut_PopMenu"}) {
    EXPECT_EQ(Get<QComboBox>(name)->currentIndex(), -1) << name;
  }
}

TEST_F(Routing, EachUserActionReachesOnlyTheHandlerOfItsName) {
  int fired = 0;
  for (const ControlRow& row : ControlTable()) {
    QWidget* w = H().ControlByName(row.name);
    ASSERT_NE(w, nullptr) << row.name;
    for (const QString& e : QString::fromUtf8(row.events).split(';', Qt::SkipEmptyParts)) {
      const std::string event = e.toStdString();
      // The handler's name is made of both parts: the event "Change" of List_Song is expected as
      // List_Song_Change.
      const std::string handler = std::string(row.name) + "_" + event;
      SCOPED_TRACE(handler);
      Reveal(w);
      QApplication::processEvents();
      // Turning pages can raise calls of its own, so the list is emptied after the control is
      // revealed and right before the action.
      H().calls.clear();
      Fire(*this, w, row.kind, event);
      const bool paint = event == "CellBackgroundPaint";
      // Paints are dropped before the check for an empty list, or a chance repaint would pass for
      // the expected call.
      if (!paint) H().DropPaints();
      ASSERT_FALSE(H().calls.empty()) << "nothing raised";
      EXPECT_EQ(H().Handlers(paint), std::set<std::string>{handler});
      for (const Call& c : H().calls) EXPECT_EQ(c.ev.control, w);
      ++fired;
    }
  }
  // The fixed total catches events that vanish from the table; without it, rows with an empty
  // event list would simply be skipped.
  EXPECT_EQ(fired, 276);
}

void Fire(Routing& t, QWidget* w, Kind kind, const std::string& event) {
  (void)t;
  switch (kind) {
    case Kind::TextField: {
      auto* field = static_cast<QLineEdit*>(w);
      field->setFocus();
      // A real key press is needed, since text set by the program must stay silent. The field is
      // then cleared under a blocker, which leaves it empty for later tests without a further
      // call.
      QTest::keyClick(field, Qt::Key_A);
      const QSignalBlocker block(field);
      field->clear();
      return;
    }
    case Kind::ComboBox:
    case Kind::PopupMenu: {
      auto* box = static_cast<QComboBox*>(w);
      // The Down key needs a next row to go to. Boxes that already have three items or more keep
      // them.
      if (box->count() < 3) {
        const QSignalBlocker block(box);
        box->addItems({"a", "b", "c"});
      }
      {
        const QSignalBlocker block(box);
        // Starting at row 0 makes Down a change to row 1. A box left on its last row would not
        // move and would raise nothing.
        box->setCurrentIndex(0);
      }
      QTest::keyClick(box, Qt::Key_Down);
      return;
    }
    case Kind::CheckBox:
    case Kind::PushButton:
      QTest::mouseClick(w, Qt::LeftButton);
      return;
    case Kind::ListBox: {
      auto* list = static_cast<QListWidget*>(w);
      {
        const QSignalBlocker block(list);
        while (list->count() < 3) list->addItem(QStringLiteral("row"));
        // Row 0 is made current without a signal, so the click on row 1 below is a true change of
        // selection.
        list->setCurrentRow(0);
      }
      // The position of a row is known only after the list has been laid out, and the click needs
      // that position.
      QApplication::processEvents();
      const QPoint at = list->visualItemRect(list->item(1)).center();
      // A double click is played with a single click before it, as a user's hand would do it. An
      // event of another name reaches the last branch, where grabbing the viewport paints the
      // cells at once instead of waiting for the screen.
      if (event == "Change") {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
      } else if (event == "DoubleClick") {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
      } else {
        (void)list->viewport()->grab();
      }
      return;
    }
    case Kind::Canvas:
      QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, 7));
      return;
    default:
      // Labels, group boxes and tab panels have no action here, so an event listed for one of them
      // is reported as a failure.
      ADD_FAILURE() << "no event to fire for this kind";
  }
}

TEST_F(Routing, EventsCarryTheirArguments) {
  auto* field = Get<QLineEdit>("TxtPresetTitle");
  Reveal(field);
  field->setFocus();
  QTest::keyClick(field, Qt::Key_B);
  bool sawKey = false;
  // One key may raise several calls, so it is enough that one of them carries the character.
  // Without Shift, Key_B gives a small "b".
  for (const Call& c : H().calls) sawKey = sawKey || c.ev.key == QStringLiteral("b");
  EXPECT_TRUE(sawKey);
  {
    const QSignalBlocker block(field);
    field->clear();
  }

  H().calls.clear();
  auto* canvas = Get<Canvas>("Order0701_PB");
  Reveal(canvas);
  QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(5, 7));
  H().DropPaints();
  // The count is asserted because the next lines read the first element, which must exist.
  ASSERT_EQ(H().calls.size(), 1u);
  EXPECT_EQ(H().calls[0].ev.x, 5);
  EXPECT_EQ(H().calls[0].ev.y, 7);

  H().calls.clear();
  auto* list = Get<QListWidget>("List_Set");
  Reveal(list);
  FillList(list, 40);
  QApplication::processEvents();  // rows are laid out after the event loop runs
  (void)list->viewport()->grab();
  int painted = 0;
  for (const Call& c : H().calls) {
    if (c.handler != "List_Set_CellBackgroundPaint") continue;  // other lists' pending paints
    ++painted;
    EXPECT_NE(c.ev.g, nullptr);
    EXPECT_EQ(c.ev.column, 0);
    // These two must hold before the row is used, since item() returns null for a row outside the
    // list.
    ASSERT_GE(c.ev.row, 0);
    ASSERT_LT(c.ev.row, 40);
    const QRect item = list->visualItemRect(list->item(c.ev.row));
    // The cell is compared in its top and height, which tie it to the right row; its width is left
    // open.
    EXPECT_EQ(c.ev.cell.top(), item.top());
    EXPECT_EQ(c.ev.cell.height(), item.height());
  }
  // Without a single paint the loop above would have checked nothing and still passed.
  EXPECT_GT(painted, 0);
}

// Controls and events without a binding stay silent.
TEST_F(Routing, UnboundActionsRaiseNothing) {
  struct Case {
    const char* name;
    const char* action;
  };
  const Case cases[] = {
      {"Label1", "click"},          {"Label47", "click"},    {"GroupBox3", "click"},
      {"PresetListLabel", "click"}, {"Canvas1", "click"},    {"Order1102_PB", "click"},
      {"Signal1002_PB", "click"},   {"Canvas2", "click"},    {"List_AvPreset", "click"},
      {"List_AvSong", "click"},     {"List_Song", "double"}, {"Label136", "click"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QWidget* w = H().ControlByName(c.name);
    ASSERT_NE(w, nullptr);
    // Revealing comes before the clear, so that calls caused by a page switch are not blamed on
    // the click.
    Reveal(w);
    H().calls.clear();
    if (auto* list = qobject_cast<QListWidget*>(w)) {
      FillList(list, 3);
      QApplication::processEvents();
      const QPoint at = list->visualItemRect(list->item(2)).center();
      if (std::string(c.action) == "double") {
        // Only the selection change of the first click may be raised, never a double click.
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        H().DropPaints();
        for (const Call& call : H().calls) EXPECT_EQ(call.handler, std::string(c.name) + "_Change");
        continue;
      }
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    } else {
      QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(3, 3));
    }
    H().DropPaints();
    // The text after the check is evaluated only on failure, when the list has a first element to
    // name.
    EXPECT_TRUE(H().calls.empty()) << H().calls.front().handler;
  }
}

// What the program does to controls (displays, fills) raises no handler.
TEST_F(Routing, ProgramChangesRaiseNothing) {
  auto* combo = Get<QComboBox>("Pc1Ch_CmbBox");
  auto* popup = Get<QComboBox>("ChooseMidiIn_PopMenu");
  auto* check = Get<QCheckBox>("VLChkBox");
  auto* list = Get<QListWidget>("List_Preset");
  auto* field = Get<QLineEdit>("TxtSongTitle");
  auto* canvas = Get<Canvas>("Order0000_PB");
  // The filling is done before the calls are cleared, so only the changes below are judged.
  FillCombo(combo, {"1", "2", "3"});
  FillList(list, 10);
  {
    const QSignalBlocker block(popup);
    popup->addItems({"In A", "In B"});
    popup->setCurrentIndex(-1);
  }
  H().calls.clear();
  SelectItem(combo, 2);
  // The box has three items and the list further down ten rows, so 99 and 400 lie outside. An
  // index out of range has to stay just as silent as a valid one.
  SelectItem(combo, 99);
  combo->setEditText("2");
  ComboTextCheck(combo);
  SelectItem(popup, 1);
  SelectItem(popup, -1);
  // Whatever the starting state, at least one of these two calls really flips the box. Qt then
  // emits toggled but not clicked, so a binding to toggled would show up here.
  check->setChecked(true);
  check->setChecked(false);
  SelectRow(list, 4);
  SelectRow(list, 400);
  SetRowText(list, 3, QStringLiteral("x"));
  // setText() emits textChanged but not textEdited, which is how typing by a user can be told from
  // a change by the program.
  field->setText(QStringLiteral("A title"));
  field->clear();
  canvas->SetBackdrop(nullptr);
  // Calls that were put off to the event loop arrive here, before the final check.
  QApplication::processEvents();
  H().DropPaints();
  EXPECT_TRUE(H().calls.empty()) << H().calls.front().handler;
}

// A tempo typed digit by digit is checked once the user is done, not at each keystroke.
TEST_F(Routing, TypedComboTextCountsOnReturnOrLeavingTheBox) {
  QStringList tempos;
  // The list runs from 40 to 209, which makes 170 tempos.
  for (int t = 40; t <= 209; ++t) tempos << QString::number(t);
  auto* box = Get<QComboBox>("BpmPBpm_CmbBox");
  auto* other = Get<QComboBox>("BpmPSel_CmbBox");
  FillCombo(box, tempos);
  Reveal(box);

  struct Case {
    const char* label;
    bool byReturn;
  };
  for (const Case c : {Case{"Return", true}, Case{"focus leaves", false}}) {
    SCOPED_TRACE(c.label);
    box->setFocus();
    // With everything selected, the typed digits replace the old text instead of being added to
    // it.
    box->lineEdit()->selectAll();
    H().calls.clear();
    // On the way to 120 the box holds "1" and then "12", and neither is in the list. A check at
    // each key would judge these unfinished texts.
    QTest::keyClicks(box->lineEdit(), "120");
    H().DropPaints();
    EXPECT_TRUE(H().calls.empty()) << "raised while typing";
    EXPECT_EQ(box->currentText(), QStringLiteral("120"));
    if (c.byReturn) QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    other->setFocus();  // leaving the box after Return must not raise a second time
    QApplication::processEvents();
    H().DropPaints();
    // In the second round the typed text equals the one already there, and one call is still
    // expected, so what counts is the typing and not a different value.
    ASSERT_EQ(H().calls.size(), 1u);
    EXPECT_EQ(H().calls[0].handler, "BpmPBpm_CmbBox_TextChanged");
    EXPECT_EQ(box->currentText(), QStringLiteral("120"));
  }

  // Entering and leaving the box without typing changes nothing.
  H().calls.clear();
  box->setFocus();
  other->setFocus();
  QApplication::processEvents();
  H().DropPaints();
  EXPECT_TRUE(H().calls.empty());
}

// ---------------------------------------------------------------------------------------------
// Creation failures: the first bad row stops the range; earlier rows stay registered.

struct BadRowCase {
  // The label names the test; the fields from name to events go into the third row, and message is
  // a part of the expected error text.
  const char* label;
  const char* name;
  Kind kind;
  const char* parent;
  int page;
  const char* other;
  const char* events;
  const char* message;
};

void PrintTo(const BadRowCase& c, std::ostream* os) { *os << c.label; }

class CreationFailure : public ::testing::TestWithParam<BadRowCase> {};

TEST_P(CreationFailure, StopsAtTheBadRow) {
  const BadRowCase& c = GetParam();
  // Rows 1 and 2 are good and give the bad third row something to clash with: a panel with two
  // pages, so that page 3 is missing, and a button that cannot be a parent. Row 4 is good too and
  // shows whether creation went on after the failure.
  std::vector<ControlRow> rows = {
      {1, "TabsA", Kind::TabPanel, "window", 0, 10, 10, 300, 100, 0, "P1|P2", "", ""},
      {2, "ButtonA", Kind::PushButton, "TabsA", 1, 20, 60, 60, 20, 0, "OK", "", "Action"},
      {3, c.name, c.kind, c.parent, c.page, 0, 0, 10, 10, 0, "x", c.other, c.events},
      {4, "ButtonB", Kind::PushButton, "window", 0, 20, 140, 60, 20, 1, "B", "", "Action"},
  };
  RecordingHost host;
  try {
    CreateControlRange(host, rows, 1, 4);
    // This line is reached only if no error was thrown. An exception that is not a
    // std::runtime_error passes the handler below and fails the test as well.
    FAIL() << "no failure";
  } catch (const std::runtime_error& e) {
    // The message only has to contain the given part, so its other words may change.
    EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
  }
  EXPECT_NE(host.ControlByName("TabsA"), nullptr);
  EXPECT_NE(host.ControlByName("ButtonA"), nullptr);
  // The fourth row is valid, so its absence shows that the range ended at the third.
  EXPECT_EQ(host.ControlByName("ButtonB"), nullptr);
  EXPECT_TRUE(host.calls.empty());
}

// Each case's third row differs from a plain 10 x 10 label on the window only in these fields.
const BadRowCase kBadRows[] = {
    {"UnknownParent", "LabelX", Kind::Label, "NoSuchBox", 0, "", "", "parent NoSuchBox"},
    {"ParentNotAContainer", "LabelX", Kind::Label, "ButtonA", 0, "", "", "cannot hold"},
    {"DuplicateName", "ButtonA", Kind::PushButton, "window", 0, "", "", "already taken"},
    {"UnknownProperty", "LabelX", Kind::Label, "window", 0, "Colour 1", "",
     "unknown property Colour"},
    {"BadNumber", "LabelX", Kind::Label, "window", 0, "TextSize big", "", "bad value for TextSize"},
    {"PageOutsideThePanel", "LabelX", Kind::Label, "TabsA", 3, "", "", "no page 3"},
};

// The labels consist of letters alone and can serve as test names without any change.
INSTANTIATE_TEST_SUITE_P(Rows, CreationFailure, ::testing::ValuesIn(kBadRows),
                         [](const auto& info) { return std::string(info.param.label); });

// With MIDI devices listed, neither port popup has a choice after the window opens.
TEST(PortPopups, StartWithNoRowChosen) {
  auto m = std::make_unique<EditorState>();
  FakeDialogs dialogs;
  FakeMidiSystem midi;
  // Each device has one of its two flags set, so each popup must list one port. A popup that
  // ignored the flags would hold two.
  midi.devices.push_back(MidiDeviceInfo{"Port 1", true, false});
  midi.devices.push_back(MidiDeviceInfo{"Port 2", false, true});
  // The window is declared last and so is destroyed first, while the state, dialogs and MIDI
  // system passed to it still exist.
  MainWindow w(*m, dialogs, midi);
  for (const char* name : {"ChooseMidiIn_PopMenu", "ChooseMidiOut_PopMenu"}) {
    QComboBox* popup = w.ComboBox(name);
    ASSERT_NE(popup, nullptr) << name;
    EXPECT_EQ(popup->count(), 1) << name;
    // Qt selects the first item by itself when an empty box is filled, so -1 shows that the choice
    // was taken back or prevented.
    EXPECT_EQ(popup->currentIndex(), -1) << name;
    EXPECT_TRUE(popup->isEnabled()) << name;
  }
}

// A handler that fails ends its own event; nothing escapes into Qt's signal delivery.
TEST(HandlerFailure, StaysInsideTheEvent) {
  class ThrowingHost : public RecordingHost {
   public:
    bool Raise(const std::string& handler, const ControlEvent& event) override {
      // The call is recorded before the throw, which proves later that the event did arrive.
      RecordingHost::Raise(handler, event);
      throw std::out_of_range("index outside the list");
    }
  };
  const std::vector<ControlRow> rows = {
      {1, "Button", Kind::PushButton, "window", 0, 10, 10, 60, 20, 0, "GO", "", "Action"},
      {2, "Box", Kind::CheckBox, "window", 0, 10, 40, 20, 20, 1, "", "", "Action"},
      {3, "Tile", Kind::Canvas, "window", 0, 10, 70, 32, 46, 2, "", "", "MouseDown"},
  };
  ThrowingHost host;
  CreateControlRange(host, rows, 1, 3);
  BindRowEvents(host, rows);
  host.ContentArea()->show();
  for (const char* name : {"Button", "Box", "Tile"}) {
    // QTest delivers the click directly, so an exception that left the slot would come out of this
    // call. The point (5, 5) lies inside even the smallest control, which is 20 x 20.
    EXPECT_NO_THROW(QTest::mouseClick(host.ControlByName(name), Qt::LeftButton, {}, QPoint(5, 5)))
        << name;
  }
  // One call per click shows that the first failure did not stop the later controls. The list is
  // not cleared beforehand, so a call made while building or showing would also break the count.
  ASSERT_EQ(host.calls.size(), 3u);
  EXPECT_EQ(host.calls[0].handler, "Button_Action");
  EXPECT_EQ(host.calls[1].handler, "Box_Action");
  EXPECT_EQ(host.calls[2].handler, "Tile_MouseDown");
}

}  // namespace
}  // namespace lz9
