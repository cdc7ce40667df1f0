#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <memory>

#include "LoopOrderTestUtil.h"
#include "pages/looporder/LoopOrderPage.h"
#include "support/TestWindow.h"
#include "ui/layout/Canvas.h"

namespace lz9 {
namespace {

std::string CellName(const char* prefix, int n) {
  char name[24];
  std::snprintf(name, sizeof name, "%s%02d%02d_PB", prefix, n % 12, n / 12);
  return name;
}

// The window as the program builds it; the four buttons are pressed through
// their handlers. Where the grid or the preset list is not built, stand-ins
// with the same names take their place.
class LoopOrderButtonsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Window1& w = *tw.w;
    for (const char* prefix : {"Order", "Signal"}) {
      for (int n = 0; n < kGridCells; ++n) {
        if (!w.CanvasControl(CellName(prefix, n)))
          w._AddControl(CellName(prefix, n), new Canvas(w.ContentArea()));
      }
    }
    if (!w.ListBox("List_Preset")) {
      auto* list = new QListWidget(w.ContentArea());
      for (int r = 0; r <= kGlobalPresetRow; ++r) list->addItem(QString::number(r));
      w._AddControl("List_Preset", list);
    }
    if (M().SelectLp_PicBox.size() != kGridCells || !M().SelectLp_PicBox[0]) {
      M().SelectLp_PicBox.clear();
      M().SelectSg_PicBox.clear();
      for (int n = 0; n < kGridCells; ++n) {
        M().SelectLp_PicBox.push_back(w.CanvasControl(CellName("Order", n)));
        M().SelectSg_PicBox.push_back(w.CanvasControl(CellName("Signal", n)));
      }
    }
    tw.dialogs.shown.clear();
  }

  Module1& M() { return *tw.m; }
  void ShowPreset(int row, const test::Line& main, const test::Line& mix) {
    for (int s = 0; s < 11; ++s) {
      M().SysExBuffer[row][8 + s] = static_cast<uint8_t>(main[s]);
      M().SysExBuffer[row][20 + s] = static_cast<uint8_t>(mix[s]);
    }
    QListWidget* list = tw.w->ListBox("List_Preset");
    const QSignalBlocker block(list);
    list->setCurrentRow(row);
    tw.w->LoopOrder().RedisplayFromImage();
  }
  void Click(int column, int row) {
    char name[40];
    std::snprintf(name, sizeof name, "Order%02d%02d_PB_MouseDown", column, row);
    tw.w->Raise(name, ControlEvent{});
  }
  bool Press(const char* handler) { return tw.w->Raise(handler, ControlEvent{}); }
  QString Shown(int x, int r) {
    return tw.w->CanvasControl(CellName("Order", x + 12 * r))->pictureName();
  }
  test::Line Stored(int row, int first) {
    test::Line l{};
    for (int s = 0; s < 11; ++s) l[s] = M().SysExBuffer[row][first + s];
    return l;
  }

  TestWindow tw;
};

TEST_F(LoopOrderButtonsTest, EachButtonEditsWritesAndHighlightsTheMovedLoop) {
  struct Case {
    const char* handler;
    test::Line main;
    test::Line mix;
    int tileColumn;  // where L4's highlight is drawn
    const char* tile;
  } cases[] = {
      {"LeftShiftBtn_Action", {0, 1, 3, 2, 4, 5, 10, 9, 6, 7, 8}, test::kNoMix, 2, "L4S"},
      {"RightShiftBtn_Action", {0, 1, 2, 4, 3, 5, 10, 9, 6, 7, 8}, test::kNoMix, 4, "L4S"},
      {"SpillOverBtn_Action", {0, 1, 2, 19, 4, 5, 10, 9, 6, 7, 8}, test::kNoMix, 3, "L4SD"},
      {"MixBtn_Action", {0, 1, 2, 99, 4, 5, 10, 9, 6, 7, 8}, test::Mix({{3, 11}}), 3, "L4S"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.handler);
    ShowPreset(5, test::kDefaultMain, test::kNoMix);
    const auto before = std::make_unique<ImageRows>(M().SysExBuffer);
    Click(3, 0);  // L4
    EXPECT_FALSE(Press(c.handler));
    EXPECT_TRUE(tw.dialogs.shown.isEmpty()) << tw.dialogs.shown.join("|").toStdString();
    EXPECT_EQ(Stored(5, 8), c.main);
    EXPECT_EQ(Stored(5, 20), c.mix);
    EXPECT_EQ(Shown(c.tileColumn, 0), c.tile);
    EXPECT_EQ(M().ErrorCode, 0);
    // Nothing but the loop-order bytes of the shown preset changes.
    for (int r = 0; r <= kRows; ++r) {
      for (int b = 0; b <= kRowBytes; ++b) {
        if (r == 5 && ((b >= 8 && b <= 18) || (b >= 20 && b <= 30))) continue;
        ASSERT_EQ(M().SysExBuffer[r][b], (*before)[r][b]) << r << " " << b;
      }
    }
  }
  // The new mixer's free input is drawn.
  EXPECT_EQ(Shown(3, 1), "DryM");
}

TEST_F(LoopOrderButtonsTest, RefusalsShowTheirMessageAndKeepLinesAndHighlight) {
  struct Case {
    const char* handler;
    test::Line main;
    test::Line mix;
    int clickColumn, clickRow;
    const char* message;
    const char* tile;  // the highlight, still on the clicked cell
  } cases[] = {
      {"LeftShiftBtn_Action", test::kDefaultMain, test::kNoMix, 1, 0, "Select a loop !!!", ""},
      {"SpillOverBtn_Action", test::kDefaultMain, test::kNoMix, 0, 0,
       "This Loop can't be mixed !!!", "L1S"},
      {"LeftShiftBtn_Action",
       {0, 1, 98, 4, 5, 10, 9, 6, 7, 8, 12},
       test::Mix({{2, 3}}),
       3,
       0,
       "No more mixer inputs !!!",
       "L5S"},
      {"MixBtn_Action",
       {0, 1, 98, 99, 4, 5, 10, 9, 6, 7, 8},
       test::Mix({{2, 11}, {3, 11}}),
       4,
       0,
       "No more mixers !!!",
       "L5S"},
      // Stored lines the editor never writes: L2 twice, L3 missing.
      {"RightShiftBtn_Action",
       {0, 1, 1, 3, 4, 5, 10, 9, 6, 7, 8},
       test::kNoMix,
       4,
       0,
       "Invalid Data !!!",
       "L5S"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    ShowPreset(9, c.main, c.mix);
    tw.dialogs.shown.clear();
    const auto before = std::make_unique<ImageRows>(M().SysExBuffer);
    if (*c.tile) Click(c.clickColumn, c.clickRow);
    EXPECT_FALSE(Press(c.handler));
    EXPECT_EQ(tw.dialogs.shown, QStringList{c.message});
    EXPECT_TRUE(M().SysExBuffer == *before);
    if (*c.tile) {
      EXPECT_EQ(Shown(c.clickColumn, c.clickRow), c.tile);
    }
    EXPECT_EQ(M().ErrorCode, 0);
  }
}

TEST_F(LoopOrderButtonsTest, EditsCarryOnFromTheWorkingLinesAcrossPresses) {
  ShowPreset(0, test::kDefaultMain, test::kNoMix);
  Click(2, 0);  // L3
  Press("MixBtn_Action");
  Click(3, 0);  // L4
  Press("LeftShiftBtn_Action");
  EXPECT_EQ(Shown(2, 1), "L4S");  // into the mixer's input, still selected
  Press("MixBtn_Action");
  Press("LeftShiftBtn_Action");
  EXPECT_TRUE(tw.dialogs.shown.isEmpty());
  EXPECT_EQ(Stored(0, 8), (test::Line{0, 1, 3, 98, 4, 5, 10, 9, 6, 7, 8}));
  EXPECT_EQ(Stored(0, 20), test::Mix({{3, 11}}));
  EXPECT_EQ(Shown(2, 0), "L4S");
  EXPECT_EQ(Shown(3, 1), "DryM");
}

TEST_F(LoopOrderButtonsTest, AClickOnEachBuiltButtonReachesOrderChange) {
  const char* buttons[] = {"LeftShiftBtn", "RightShiftBtn", "SpillOverBtn", "MixBtn"};
  ShowPreset(0, test::kDefaultMain, test::kNoMix);
  for (const char* name : buttons) {
    QPushButton* button = tw.w->PushButton(name);
    if (button == nullptr) GTEST_SKIP() << name << " is not built in this build";
    tw.dialogs.shown.clear();
    button->click();
    EXPECT_EQ(tw.dialogs.shown, QStringList{"Select a loop !!!"}) << name;
  }
}

}  // namespace
}  // namespace lz9
