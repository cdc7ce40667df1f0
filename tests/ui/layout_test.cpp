// The main window as the factory builds it from the control table: every control's kind,
// parent, page, place, caption and font; the counts per page; page switching; focus order.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "support/TestWindow.h"
#include "ui/layout/Canvas.h"
#include "ui/layout/ControlTable.h"

namespace lz9 {
namespace {

// Compares the built main window with the rows of ControlTable(), which serve as the list of
// expected values. RowOf, OtherOf and TablePage read the answer from the table, while ShownPage
// and RegisteredAncestor climb the widget parents, so both answers are found apart and then
// compared. The tests of one suite share a window held in a static pointer, so a test that shows
// it or turns a page has to put it back. Checks of visibility and focus need the window shown and
// the right pages selected first.
const ControlRow* RowOf(const std::string& name) {
  for (const auto& r : ControlTable())
    if (name == r.name) return &r;
  return nullptr;
}

// Turns a text such as "TextSize 12; Bold 1" into the pairs TextSize=12 and Bold=1. The trim
// removes the blank after the semicolon, which would otherwise count as an empty first word. A
// part that is not exactly two words is dropped without a failure, and a repeated key keeps its
// last value.
std::map<std::string, std::string> OtherOf(const ControlRow& row) {
  std::map<std::string, std::string> out;
  QString other = QString::fromUtf8(row.other);
  for (const QString& part : other.split(';', Qt::SkipEmptyParts)) {
    const QStringList kv = part.trimmed().split(' ');
    if (kv.size() == 2) out[kv[0].toStdString()] = kv[1].toStdString();
  }
  return out;
}

// The page of TabPanel1 on which a row stands, from the table alone (0: on the window).
int TablePage(const ControlRow& row) {
  const std::string parent = row.parent;
  if (parent == "window") return 0;
  if (parent == "TabPanel1") return row.page;
  // A group box or an inner tab panel is on no page by itself, so the answer is that of its own
  // parent. A row on page 2 of an inner panel that stands on page 1 of TabPanel1 therefore gives
  // 1. A parent that is not in the table gives -1, which no shown page can equal.
  const ControlRow* p = RowOf(parent);
  return p ? TablePage(*p) : -1;
}

// The page of TabPanel1 on which a widget is shown (0: outside TabPanel1).
int ShownPage(QWidget* w, QTabWidget* tabs) {
  for (QWidget* c = w; c; c = c->parentWidget()) {
    // indexOf() is -1 for a widget that is not itself a page of this panel, so the climb goes on
    // until it meets one. Qt counts pages from 0 and the table from 1, hence the added 1.
    const int i = tabs->indexOf(c);
    if (i >= 0) return i + 1;
  }
  return 0;
}

// Building the window is done once per suite, not once per test. Classes derived from this one use
// the same static pointer, which works because googletest tears one suite down before it sets up
// the next.
class BuiltWindow : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { t_ = new TestWindow; }
  static void TearDownTestSuite() {
    delete t_;
    t_ = nullptr;
  }
  MainWindow& W() { return *t_->w; }
  static TestWindow* t_;
};
TestWindow* BuiltWindow::t_ = nullptr;

// Checks every row of the table against its widget. Run before and after the window is shown:
// a tab page only gets its final place from Qt once shown, and both must agree.
void WalkTable(MainWindow& w) {
  QWidget* content = w.ContentArea();
  QTabWidget* tabs = Find<QTabWidget>(w, "TabPanel1");
  // A failed ASSERT in this helper returns from the helper alone and ends the walk at that row. A
  // failed EXPECT lets the walk go on to the remaining checks and rows.
  ASSERT_NE(tabs, nullptr);
  const QFont system = QApplication::font();
  for (const ControlRow& row : ControlTable()) {
    SCOPED_TRACE(row.name);
    QWidget* c = w.ControlByName(row.name);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->objectName().toStdString(), row.name);

    // Kind.
    QString text;
    bool hasText = true;
    switch (row.kind) {
      case Kind::TabPanel: {
        auto* t = qobject_cast<QTabWidget*>(c);
        ASSERT_NE(t, nullptr);
        QStringList pages;
        for (int i = 0; i < t->count(); ++i) pages << t->tabText(i);
        // The caption of a tab panel's row holds its page titles joined by bars, as in "P1|P2", so
        // the tabs are joined the same way for the comparison below.
        text = pages.join('|');
        // Every tab panel has to be on its first page here, so a caller that turns pages must turn
        // them back before the walk.
        EXPECT_EQ(t->currentIndex(), 0);
        break;
      }
      case Kind::GroupBox:
        // The checked cast proves the kind first. That makes the static casts on the following
        // lines valid, here and in the other cases.
        ASSERT_NE(qobject_cast<QGroupBox*>(c), nullptr);
        text = static_cast<QGroupBox*>(c)->title();
        break;
      case Kind::Label:
        ASSERT_NE(qobject_cast<QLabel*>(c), nullptr);
        text = static_cast<QLabel*>(c)->text();
        break;
      case Kind::TextField: {
        auto* f = qobject_cast<QLineEdit*>(c);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->maxLength(), 16);
        // The mask leaves out the vertical bits, which would make a plain comparison fail.
        EXPECT_EQ(f->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        hasText = false;
        break;
      }
      case Kind::ComboBox: {
        auto* b = qobject_cast<QComboBox*>(c);
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(b->isEditable());
        // By default Qt adds unknown text to the list on Return and gives an editable box a
        // completer that fills in the rest of a typed text. Both must be off, or typing would
        // change the list or the value.
        EXPECT_EQ(b->insertPolicy(), QComboBox::NoInsert);
        EXPECT_EQ(b->completer(), nullptr);
        hasText = false;
        break;
      }
      case Kind::PopupMenu: {
        auto* b = qobject_cast<QComboBox*>(c);
        ASSERT_NE(b, nullptr);
        EXPECT_FALSE(b->isEditable());
        hasText = false;
        break;
      }
      case Kind::CheckBox:
        ASSERT_NE(qobject_cast<QCheckBox*>(c), nullptr);
        text = static_cast<QCheckBox*>(c)->text();
        break;
      case Kind::ListBox:
        ASSERT_NE(qobject_cast<QListWidget*>(c), nullptr);
        EXPECT_EQ(static_cast<QListWidget*>(c)->horizontalScrollBarPolicy(),
                  Qt::ScrollBarAlwaysOff);
        hasText = false;
        break;
      case Kind::PushButton:
        ASSERT_NE(qobject_cast<QPushButton*>(c), nullptr);
        text = static_cast<QPushButton*>(c)->text();
        EXPECT_TRUE(static_cast<QPushButton*>(c)->isDefault());
        break;
      case Kind::Canvas:
        ASSERT_NE(qobject_cast<Canvas*>(c), nullptr);
        hasText = false;
        break;
    }
    // The open display rewrites the two title counters; their row text is checked on a
    // bare build (routing tests).
    const std::string name = row.name;
    if (hasText && name != "PresetTitleNumber" && name != "SongTitleNumber") {
      EXPECT_EQ(text.toStdString(), row.caption);
    }

    // Parent and page.
    const std::string parent = row.parent;
    QWidget* expectedParent = nullptr;
    if (parent == "window") {
      // The expected parent is one of three widgets: the content area, a page of a tab panel, or a
      // group box. Find is tried for a tab panel first and its null result leads on to the group
      // box. Page 1 in the table is widget(0) in Qt.
      expectedParent = content;
    } else if (auto* t = Find<QTabWidget>(w, parent)) {
      expectedParent = t->widget(row.page - 1);
    } else {
      expectedParent = Find<QGroupBox>(w, parent);
    }
    ASSERT_NE(expectedParent, nullptr);
    EXPECT_EQ(c->parentWidget(), expectedParent);
    EXPECT_EQ(ShownPage(c, tabs), TablePage(row));

    // Geometry in window coordinates, whatever the parent.
    EXPECT_EQ(c->mapTo(content, QPoint(0, 0)), QPoint(row.left, row.top));
    EXPECT_EQ(c->size(), QSize(row.width, row.height));

    // Fonts: captions of tab panels and group boxes as given, everything else the system font
    // unless the row says otherwise.
    if (row.kind != Kind::Canvas) {
      const auto other = OtherOf(row);
      const bool container = row.kind == Kind::TabPanel || row.kind == Kind::GroupBox;
      // Size 0 stands for "no size given" and leads to the system font check below. A group box
      // without TextSize is expected at 15 pixels instead.
      int size = other.count("TextSize") ? std::stoi(other.at("TextSize")) : 0;
      if (row.kind == Kind::GroupBox && !other.count("TextSize")) size = 15;
      // Without a Bold entry, containers are bold and the rest is not. "Bold 0" on a group box
      // therefore overrides the default, and an empty text on a label means regular weight.
      const bool bold = other.count("Bold") ? other.at("Bold") == "1" : container;
      QFont f =
          row.kind == Kind::TabPanel ? static_cast<QTabWidget*>(c)->tabBar()->font() : c->font();
      // QFontInfo tells the size of the font that is really used, in pixels, even where the font
      // was set in points.
      if (size > 0) {
        EXPECT_EQ(QFontInfo(f).pixelSize(), size);
      } else {
        EXPECT_EQ(QFontInfo(f).pixelSize(), QFontInfo(system).pixelSize());
      }
      EXPECT_EQ(f.bold(), bold);
      EXPECT_FALSE(f.italic());
    }

    // Labels: alignment, wrapping and colour.
    if (auto* l = qobject_cast<QLabel*>(c)) {
      const auto other = OtherOf(row);
      // Only the value "2" means centred; a missing entry or another value is expected at the
      // left.
      const bool centred = other.count("TextAlign") && other.at("TextAlign") == "2";
      EXPECT_EQ(l->alignment() & Qt::AlignHorizontal_Mask,
                centred ? Qt::AlignHCenter : Qt::AlignLeft);
      EXPECT_EQ(l->wordWrap(), other.count("Multiline") && other.at("Multiline") == "1");
      // The colour is read as a hexadecimal number, so "FF0000" becomes red 255, green 0, blue 0.
      // Without an entry the text has to be black, whatever the palette of the desktop says.
      const QColor colour =
          other.count("TextColor")
              ? QColor::fromRgb(QString::fromStdString(other.at("TextColor")).toUInt(nullptr, 16))
              : QColor(0, 0, 0);
      EXPECT_EQ(l->palette().color(QPalette::WindowText), colour);
    }

    // Canvases and labels take no focus; everything else takes it by Tab.
    if (row.kind == Kind::Canvas || row.kind == Kind::Label) {
      EXPECT_EQ(c->focusPolicy(), Qt::NoFocus);
    } else if (row.kind != Kind::GroupBox && row.kind != Kind::TabPanel) {
      // This tests one bit, because a policy such as Qt::StrongFocus includes Tab together with
      // other ways to gain focus. Group boxes and tab panels are held to neither rule.
      EXPECT_TRUE(c->focusPolicy() & Qt::TabFocus);
    }
    EXPECT_TRUE(c->isEnabled());
  }
}

TEST_F(BuiltWindow, EveryRowIsBuiltAsItsRowSays) { WalkTable(W()); }

TEST_F(BuiltWindow, EveryRowStaysInPlaceOnceShown) {
  W().show();
  QApplication::processEvents();
  // Each page has to come to the front once for Qt to lay it out. The order ends with 0 because
  // WalkTable expects the first page to be selected.
  for (int page : {2, 1, 0}) {
    Find<QTabWidget>(W(), "TabPanel1")->setCurrentIndex(page);
    QApplication::processEvents();
  }
  WalkTable(W());
  // The window is shared, so it is handed on hidden, as it was found.
  W().hide();
}

TEST_F(BuiltWindow, ContentAreaIsFixedBelowTheMenuBar) {
  EXPECT_EQ(W().ContentArea()->size(), QSize(1150, 770));
  EXPECT_EQ(W().ContentArea()->palette().color(QPalette::Window), QColor(0xE1, 0xE1, 0xE1));
  // The result is the single flag bit or nothing, so it is false just when the maximize button is
  // absent.
  EXPECT_FALSE(W().windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(W().windowTitle(), QStringLiteral("ZOV LZ-9 Editor V1.40"));
  W().show();
  QApplication::processEvents();
  // The content area starts right below the menu bar, and the window cannot grow or shrink.
  EXPECT_EQ(W().ContentArea()->mapTo(&W(), QPoint(0, 0)), QPoint(0, W().menuBar()->height()));
  EXPECT_EQ(W().minimumSize(), W().maximumSize());
  // The menu bar comes on top of the 770 pixels of content: with a bar 22 pixels high the window
  // would be 792 high. The bar's height depends on the platform and is settled once the window is
  // shown, so it is read here and not written as a number.
  EXPECT_EQ(W().size(), QSize(1150, 770 + W().menuBar()->height()));
  W().hide();
}

// Counts per page of the complete table (both halves).
TEST_F(BuiltWindow, HoldsAll475ControlsOnTheirPages) {
  const auto& rows = ControlTable();
  ASSERT_EQ(rows.size(), 475u);
  std::map<int, int> perPage;
  QTabWidget* tabs = Find<QTabWidget>(W(), "TabPanel1");
  for (const auto& row : rows) {
    QWidget* c = W().ControlByName(row.name);
    ASSERT_NE(c, nullptr) << row.name;
    // A page seen for the first time starts at 0 in the map. ShownPage goes by parents and not by
    // visibility, so the hidden pages are counted too.
    ++perPage[ShownPage(c, tabs)];
  }
  // The four counts add up to the table: 241 + 198 + 30 + 6 = 475. Index 0 takes the rows outside
  // TabPanel1, and TabPanel1 itself is one of them.
  EXPECT_EQ(perPage[1], 241);
  EXPECT_EQ(perPage[2], 198);
  EXPECT_EQ(perPage[3], 30);
  EXPECT_EQ(perPage[0], 6);
}

// Integrity of whatever rows exist: orders without gaps, unique names, parents made before
// their children, handler names unique.
TEST(ControlTableRows, FormOneCreationSequence) {
  std::set<std::string> names;
  int expected = 1;
  for (const auto& row : ControlTable()) {
    SCOPED_TRACE(row.name);
    // The number expected grows by one per row, so orders 1, 2, 4 fail at the third row, where 3
    // is due, and the rows after the gap fail as well.
    EXPECT_EQ(row.order, expected++);
    EXPECT_TRUE(names.insert(row.name).second);
    const std::string parent = row.parent;
    if (parent != "window") {
      // The set holds just the names met so far, so a parent that is listed further down is not
      // found yet.
      EXPECT_TRUE(names.count(parent)) << "parent after child";
      const ControlRow* p = RowOf(parent);
      ASSERT_NE(p, nullptr);
      EXPECT_TRUE(p->kind == Kind::TabPanel || p->kind == Kind::GroupBox);
      // Both sides are yes or no and must agree: a child of a tab panel names a page from 1 up,
      // and a child of a group box must not name one.
      EXPECT_EQ(p->kind == Kind::TabPanel, row.page > 0);
    } else {
      EXPECT_EQ(row.page, 0);
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Page switching

class ShownBuiltWindow : public BuiltWindow {
 protected:
  // isVisible() is false for every child of a hidden window, and hidden widgets cannot take the
  // focus, so the tests below need the window on screen.
  void SetUp() override {
    W().show();
    QApplication::processEvents();
  }
  void TearDown() override {
    // The next test gets the same window and may count on both panels being at their first page.
    Find<QTabWidget>(W(), "TabPanel1")->setCurrentIndex(0);
    Find<QTabWidget>(W(), "TabPanel2")->setCurrentIndex(0);
    W().hide();
  }
};

TEST_F(ShownBuiltWindow, ATabPanelShowsOnlyItsSelectedPage) {
  QTabWidget* outer = Find<QTabWidget>(W(), "TabPanel1");
  QTabWidget* inner = Find<QTabWidget>(W(), "TabPanel2");
  // The inner panel's page of a control (0 when it is not on TabPanel2).
  auto innerPage = [&](QWidget* c) { return ShownPage(c, inner); };
  for (int page = 1; page <= 3; ++page) {
    // Three outer pages times two inner ones give six states, and all rows are checked in each of
    // them.
    for (int innerSel = 1; innerSel <= 2; ++innerSel) {
      outer->setCurrentIndex(page - 1);
      inner->setCurrentIndex(innerSel - 1);
      QApplication::processEvents();
      for (const auto& row : ControlTable()) {
        QWidget* c = W().ControlByName(row.name);
        const int p = TablePage(row);
        const int ip = innerPage(c);
        // Both panels must agree before a control shows. One with p 1 and ip 2 is visible in one
        // of the six states, and one with p 0 and ip 0 in all six.
        const bool shown = (p == 0 || p == page) && (ip == 0 || ip == innerSel);
        EXPECT_EQ(c->isVisible(), shown)
            << row.name << " page " << page << " inner page " << innerSel;
      }
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Focus order: Tab from the first control of a group visits the given controls in order.

struct FocusCase {
  const char* label;
  // Both pages count from 1, as in the table.
  int page, innerPage;
  std::vector<const char*> order;
};

// googletest finds this overload by the type's namespace and prints the label where it would
// otherwise print raw bytes.
void PrintTo(const FocusCase& c, std::ostream* os) { *os << c.label; }

// The focus may sit on a part inside a control, so the climb stops at the first widget that the
// window knows by its own name. Comparing the pointer as well passes over inner Qt widgets that
// merely carry an object name. A null widget gives an empty string.
std::string RegisteredAncestor(MainWindow& w, QWidget* f) {
  for (QWidget* c = f; c; c = c->parentWidget()) {
    const std::string n = c->objectName().toStdString();
    if (!n.empty() && w.ControlByName(n) == c) return n;
  }
  return {};
}

class FocusOrder : public ShownBuiltWindow, public ::testing::WithParamInterface<FocusCase> {};

TEST_P(FocusOrder, TabVisitsTheGroupInTabIndexOrder) {
  const FocusCase& fc = GetParam();
  Find<QTabWidget>(W(), "TabPanel1")->setCurrentIndex(fc.page - 1);
  Find<QTabWidget>(W(), "TabPanel2")->setCurrentIndex(fc.innerPage - 1);
  QApplication::processEvents();
  QWidget* first = W().ControlByName(fc.order.front());
  ASSERT_NE(first, nullptr);
  // This has to follow the page switches, because a control on a hidden page does not receive the
  // focus. The list must hold at least one name, as front() is read above.
  first->setFocus(Qt::TabFocusReason);
  std::vector<std::string> seen{RegisteredAncestor(W(), W().focusWidget())};
  // The first name is already noted, so n names take n - 1 presses; the 26 switches take 25. Each
  // press goes to the widget that has the focus at that moment, so one wrong step also shifts the
  // later ones.
  for (size_t i = 1; i < fc.order.size(); ++i) {
    QWidget* f = W().focusWidget();
    ASSERT_NE(f, nullptr);
    QTest::keyClick(f, Qt::Key_Tab);
    seen.push_back(RegisteredAncestor(W(), W().focusWidget()));
  }
  // Comparing the whole lists shows the complete path in one failure message.
  std::vector<std::string> expected(fc.order.begin(), fc.order.end());
  EXPECT_EQ(seen, expected);
}

// The lists give the order of the Tab key, which need not follow the names. In "control change",
// Cc3Val_CmbBox comes right after Cc3Ch_CmbBox, while Cc3Num_CmbBox comes only after
// Cc8Val_CmbBox.
INSTANTIATE_TEST_SUITE_P(
    Groups, FocusOrder,
    ::testing::Values(
        FocusCase{"switches", 1, 1, {"L1ChkBox", "L2ChkBox", "L3ChkBox", "L4ChkBox", "L5ChkBox",
                                     "L6ChkBox", "L7ChkBox", "L8ChkBox", "L9ChkBox", "F1ChkBox",
                                     "F2ChkBox", "F3ChkBox", "F4ChkBox", "OLChkBox", "ORChkBox",
                                     "B1ChkBox", "B2ChkBox", "B3ChkBox", "C1ChkBox", "C2ChkBox",
                                     "C3ChkBox", "C4ChkBox", "C5ChkBox", "C6ChkBox", "C7ChkBox",
                                     "VLChkBox"}},
        FocusCase{"pedal",
                  1,
                  1,
                  {"XpdlPSel_CmbBox", "XpdlPMax_CmbBox", "XpdlPCh_CmbBox", "XpdlPMin_CmbBox",
                   "XpdlPNum_CmbBox", "XpdlPBeg_CmbBox"}},
        FocusCase{"late Pc2Msb", 1, 1, {"Pc2Ch_CmbBox", "Pc2Msb_CmbBox", "Pc2Lsb_CmbBox"}},
        FocusCase{"control change", 1, 2, {"Cc1Ch_CmbBox",  "Cc1Num_CmbBox", "Cc1Val_CmbBox",
                                           "Cc2Ch_CmbBox",  "Cc2Num_CmbBox", "Cc2Val_CmbBox",
                                           "Cc3Ch_CmbBox",  "Cc3Val_CmbBox", "Cc4Ch_CmbBox",
                                           "Cc4Num_CmbBox", "Cc4Val_CmbBox", "Cc5Ch_CmbBox",
                                           "Cc5Num_CmbBox", "Cc5Val_CmbBox", "Cc6Ch_CmbBox",
                                           "Cc6Num_CmbBox", "Cc6Val_CmbBox", "Cc7Ch_CmbBox",
                                           "Cc7Num_CmbBox", "Cc8Num_CmbBox", "Cc8Val_CmbBox",
                                           "Cc3Num_CmbBox", "Cc7Val_CmbBox", "Cc8Ch_CmbBox"}},
        FocusCase{"utility",
                  2,
                  1,
                  {"UtilOpMode_CmbBox", "UtilMutePosition_CmbBox", "UtilMaxBankNum_CmbBox",
                   "UtilDupPcSend_CmbBox", "UtilTempoSyncWith_CmbBox", "UtilTempoSyncTime_CmbBox",
                   "UtilXpdlRate_CmbBox", "UtilFs1_CmbBox", "UtilFs2_CmbBox", "UtilFs3_CmbBox",
                   "UtilFs4_CmbBox", "UtilLp8Return_CmbBox", "UtilLp9Return_CmbBox",
                   "UtilLp9SendSprit_CmbBox", "UtilHoldIa2Mute_CmbBox", "UtilGlobalPreset_CmbBox",
                   "UtilLpOnMute_CmbBox", "UtilClickless_CmbBox", "UtilGroupSelect_CmbBox"}},
        FocusCase{"global midi late selectors", 2, 1, {"CcB1Ch_CmbBox", "CcB1VOn_CmbBox"}},
        FocusCase{"global midi after the pedal row",
                  2,
                  1,
                  {"CcOLVOff_CmbBox", "CcF2VOff_CmbBox", "CcVLCh_CmbBox", "CcB1Num_CmbBox",
                   "CcF1VOff_CmbBox", "MidiOutThru_CmbBox", "MidiInCh_CmbBox", "CcMTCh_CmbBox"}},
        FocusCase{"song group",
                  3,
                  1,
                  {"List_Song", "List_PresetInSong", "List_AvPreset", "TxtSongTitle",
                   "BpmSBpm_CmbBox", "SongCopy_CmbBox", "SongCopy_Btn", "List_Set"}},
        FocusCase{"window level", 1, 1, {"ChooseMidiIn_PopMenu", "ChooseMidiOut_PopMenu"}}),
    [](const auto& info) {
      // Test names may hold only letters, digits and underscores, so "late Pc2Msb" becomes
      // "late_Pc2Msb". Two labels must not become equal this way, because googletest refuses
      // duplicate names.
      std::string n = info.param.label;
      for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

}  // namespace
}  // namespace lz9
