// The wiring helpers: each kind of control hears only the user's own actions, by its kind's
// rule, with the event's arguments; a handler's failure stays inside its event; a control the
// program resolves by name is there and of its kind, or the start stops with its name.
#include "ui/Wiring.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTest>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ui/Common.h"
#include "ui/layout/Canvas.h"
#include "ui/layout/Widgets.h"

namespace lz9 {
namespace {

// A window with one control of each kind, every one of them wired to a recorder.
class Wired : public ::testing::Test {
 public:
  void SetUp() override {
    window_.setFixedSize(400, 400);
    combo_ = new LazyComboBox(&window_);
    combo_->setObjectName("Tempo_CmbBox");
    combo_->MakeEditable();
    combo_->setInsertPolicy(QComboBox::NoInsert);
    combo_->setCompleter(nullptr);
    combo_->setGeometry(10, 10, 80, 22);
    QStringList tempos;
    for (int t = 40; t <= 209; ++t) tempos << QString::number(t);
    combo_->addItems(tempos);
    other_ = new LazyComboBox(&window_);
    other_->MakeEditable();
    other_->setGeometry(100, 10, 80, 22);
    popup_ = new QComboBox(&window_);
    popup_->setObjectName("Port_PopMenu");
    popup_->addItems({"In A", "In B"});
    popup_->setCurrentIndex(-1);
    popup_->setGeometry(200, 10, 80, 22);
    check_ = new QCheckBox(&window_);
    check_->setGeometry(10, 40, 20, 20);
    button_ = new QPushButton("GO", &window_);
    button_->setGeometry(40, 40, 60, 22);
    list_ = new QListWidget(&window_);
    list_->setObjectName("Rows");
    list_->setGeometry(10, 70, 150, 200);
    for (int r = 0; r < 40; ++r) list_->addItem(QStringLiteral("row %1").arg(r));
    canvas_ = new Canvas(&window_);
    canvas_->setGeometry(200, 70, 32, 46);
    field_ = new QLineEdit(&window_);
    field_->setGeometry(10, 300, 160, 22);

    OnTypedText(combo_, [this] { Record("combo"); });
    OnTypedText(other_, [this] { Record("other"); });
    OnActivated(popup_, [this] { Record("popup"); });
    OnClicked(check_, [this] { Record("check"); });
    OnClicked(button_, [this] { Record("button"); });
    OnSelectionChanged(list_, [this] { Record("select " + std::to_string(list_->currentRow())); });
    OnDoubleClick(list_, [this] { Record("double"); });
    OnCellPaint(list_, [this](QPainter* g, int row, int column, const QRect& cell) {
      cells.push_back({g != nullptr, row, column, cell});
    });
    OnPress(canvas_, [this](int x, int y) {
      Record("press " + std::to_string(x) + "," + std::to_string(y));
    });
    OnTextEdit(field_, [this] { Record("title " + field_->text().toStdString()); });

    window_.show();
    window_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    QApplication::processEvents();
    calls.clear();
    cells.clear();
  }

  void Record(const std::string& call) { calls.push_back(call); }

  struct Cell {
    bool painter;
    int row, column;
    QRect area;
  };

  QWidget window_;
  LazyComboBox* combo_ = nullptr;
  LazyComboBox* other_ = nullptr;
  QComboBox* popup_ = nullptr;
  QCheckBox* check_ = nullptr;
  QPushButton* button_ = nullptr;
  QListWidget* list_ = nullptr;
  Canvas* canvas_ = nullptr;
  QLineEdit* field_ = nullptr;
  std::vector<std::string> calls;
  std::vector<Cell> cells;
};

TEST_F(Wired, EachUserActionReachesItsOwnHandlerOnce) {
  struct Case {
    const char* action;
    std::function<void(Wired&)> act;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {"pick in a selector",
       [](Wired& t) {
         {
           const QSignalBlocker block(t.combo_);
           t.combo_->setCurrentIndex(0);
         }
         QTest::keyClick(t.combo_, Qt::Key_Down);
       },
       {"combo"}},
      {"pick in a popup",
       [](Wired& t) {
         t.popup_->setFocus();
         QTest::keyClick(t.popup_, Qt::Key_Down);
       },
       {"popup"}},
      {"click a check box",
       [](Wired& t) { QTest::mouseClick(t.check_, Qt::LeftButton); },
       {"check"}},
      {"click a button",
       [](Wired& t) { QTest::mouseClick(t.button_, Qt::LeftButton); },
       {"button"}},
      {"click a list row",
       [](Wired& t) {
         QTest::mouseClick(t.list_->viewport(), Qt::LeftButton, {},
                           t.list_->visualItemRect(t.list_->item(2)).center());
       },
       {"select 2"}},
      {"double click a list row",
       [](Wired& t) {
         const QPoint at = t.list_->visualItemRect(t.list_->item(3)).center();
         QTest::mouseClick(t.list_->viewport(), Qt::LeftButton, {}, at);
         QTest::mouseDClick(t.list_->viewport(), Qt::LeftButton, {}, at);
       },
       {"select 3", "double"}},
      {"press a canvas",
       [](Wired& t) { QTest::mouseClick(t.canvas_, Qt::LeftButton, {}, QPoint(5, 7)); },
       {"press 5,7"}},
      {"type a key in a text field",
       [](Wired& t) {
         t.field_->setFocus();
         QTest::keyClick(t.field_, Qt::Key_B);
       },
       // The edit, then the key's release.
       {"title b", "title b"}},
      {"paste into a text field",
       [](Wired& t) {
         t.field_->setFocus();
         t.field_->selectAll();
         t.field_->insert("AB");  // what a paste or a drop does: an edit without a key
       },
       {"title AB"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    calls.clear();
    c.act(*this);
    QApplication::processEvents();
    EXPECT_EQ(calls, c.expected);
  }
}

// A tempo typed digit by digit is taken in once the user is done, not at each keystroke.
TEST_F(Wired, TypedSelectorTextCountsOnReturnOrLeavingTheBox) {
  for (const bool byReturn : {true, false}) {
    SCOPED_TRACE(byReturn ? "Return" : "focus leaves");
    combo_->setFocus();
    combo_->lineEdit()->selectAll();
    calls.clear();
    QTest::keyClicks(combo_->lineEdit(), "120");
    EXPECT_TRUE(calls.empty()) << "raised while typing";
    EXPECT_EQ(combo_->currentText(), QStringLiteral("120"));
    if (byReturn) QTest::keyClick(combo_->lineEdit(), Qt::Key_Return);
    other_->setFocus();  // leaving the box after Return must not raise a second time
    QApplication::processEvents();
    EXPECT_EQ(calls, std::vector<std::string>{"combo"});
  }
  // Entering and leaving the box without typing changes nothing.
  calls.clear();
  combo_->setFocus();
  other_->setFocus();
  QApplication::processEvents();
  EXPECT_TRUE(calls.empty());
  // A command takes in what was typed while the focus stays in the box.
  combo_->setFocus();
  QTest::keyClicks(combo_->lineEdit(), "9");
  TypedTextCommit::CommitFocused(&window_);
  TypedTextCommit::CommitFocused(&window_);
  EXPECT_EQ(calls, std::vector<std::string>{"combo"});
}

// A selection the user cleared reads as no row, so the handler can clamp it.
TEST_F(Wired, AClearedSelectionReadsAsNoRow) {
  list_->setCurrentRow(5);
  calls.clear();
  list_->clearSelection();
  EXPECT_EQ(calls, std::vector<std::string>{"select -1"});
  EXPECT_EQ(list_->currentRow(), -1);
}

TEST_F(Wired, CellPaintsCarryPainterRowAndCell) {
  (void)list_->viewport()->grab();
  ASSERT_FALSE(cells.empty());
  for (const Cell& c : cells) {
    EXPECT_TRUE(c.painter);
    EXPECT_EQ(c.column, 0);
    ASSERT_GE(c.row, 0);
    ASSERT_LT(c.row, 40);
    const QRect item = list_->visualItemRect(list_->item(c.row));
    EXPECT_EQ(c.area.top(), item.top());
    EXPECT_EQ(c.area.height(), item.height());
  }
}

// What the program does to controls (displays, fills) raises no handler.
TEST_F(Wired, ProgramChangesRaiseNothing) {
  SelectItem(combo_, 2);
  SelectItem(combo_, 999);
  combo_->setEditText("50");
  ComboTextCheck(combo_);
  SelectItem(popup_, 1);
  SelectItem(popup_, -1);
  check_->setChecked(true);
  check_->setChecked(false);
  SelectRow(list_, 4);
  SelectRow(list_, 400);
  SetRowText(list_, 3, QStringLiteral("x"));
  field_->setText(QStringLiteral("A title"));
  field_->clear();
  canvas_->SetBackdrop(nullptr);
  QApplication::processEvents();
  EXPECT_TRUE(calls.empty()) << calls.front();
}

// A handler that fails ends its own event; nothing escapes into Qt's signal delivery.
TEST(WiredFailure, StaysInsideTheEvent) {
  QWidget window;
  auto* button = new QPushButton("GO", &window);
  button->setGeometry(10, 10, 60, 20);
  auto* box = new QCheckBox(&window);
  box->setGeometry(10, 40, 20, 20);
  auto* canvas = new Canvas(&window);
  canvas->setGeometry(10, 70, 32, 46);
  int calls = 0;
  OnClicked(button, [&] {
    ++calls;
    throw std::out_of_range("index outside the list");
  });
  OnClicked(box, [&] {
    ++calls;
    throw 7;
  });
  OnPress(canvas, [&](int, int) {
    ++calls;
    throw std::runtime_error("no picture");
  });
  window.show();
  for (QWidget* w : std::vector<QWidget*>{button, box, canvas}) {
    EXPECT_NO_THROW(QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, 5)));
  }
  EXPECT_EQ(calls, 3);
}

// A control looked for by the program is there and of its kind, or the start stops with its
// name.
TEST(Require, FindsTheControlOrStopsWithItsName) {
  class Registry : public ControlHost {
   public:
    QWidget* ContentArea() override { return &content; }
    void AddControl(const std::string& name, QWidget* c) override { controls[name] = c; }
    QWidget* ControlByName(const std::string& name) const override {
      auto it = controls.find(name);
      return it == controls.end() ? nullptr : it->second;
    }
    QWidget content;
    std::map<std::string, QWidget*> controls;
  } host;
  auto* box = new QComboBox(&host.content);
  host.AddControl("Pc1Ch_CmbBox", box);
  host.AddControl("L1ChkBox", new QCheckBox(&host.content));
  EXPECT_EQ(Require<QComboBox>(host, "Pc1Ch_CmbBox"), box);
  const struct {
    const char* name;
    std::function<void()> find;
    const char* message;
  } cases[] = {
      {"missing", [&] { Require<QComboBox>(host, "Pc9Ch_CmbBox"); },
       "no control named Pc9Ch_CmbBox"},
      {"wrong kind", [&] { Require<QComboBox>(host, "L1ChkBox"); },
       "L1ChkBox is a QCheckBox, not a QComboBox"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      c.find();
      ADD_FAILURE() << "found";
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

}  // namespace
}  // namespace lz9
