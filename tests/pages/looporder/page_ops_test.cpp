/*
 * Presses the four loop-order buttons on a built window and checks the stored lines, the grid's
 * highlight and the messages that follow. A test puts a main line and a mixer line into a preset
 * row, selects the row, clicks a tile to select its loop and then presses a button. An edit may
 * change only bytes 8 to 18 and 20 to 30 of that row; a refusal changes nothing and shows one
 * message. The order matters, because choosing a preset drops the selection a click has made.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <memory>

#include "LoopOrderWindowTest.h"

namespace lz9 {
namespace {

// The four buttons, clicked as the user clicks them.
class LoopOrderButtonsTest : public test::LoopOrderWindowTest {
 protected:
  void ShowPreset(int row, const test::Line& main, const test::Line& mix) {
    // The lines go into the row first, since selecting the row is what brings them onto the grid.
    SetLines(row, main, mix);
    SelectPreset(row);
  }
  void Press(const char* button) {
    QPushButton* b = Find<QPushButton>(*tw.w, button);
    // A missing button fails the test, but the assertion returns only from Press and the test body
    // runs on.
    ASSERT_NE(b, nullptr) << button;
    b->click();
  }
  QString Shown(int x, int r) { return LoopOrderWindowTest::Shown("Order", x, r); }
  test::Line Stored(int row, int first) {
    test::Line l{};
    for (int s = 0; s < 11; ++s) l[s] = M().SysExBuffer[row][first + s];
    return l;
  }
};

TEST_F(LoopOrderButtonsTest, EachButtonEditsWritesAndHighlightsTheMovedLoop) {
  struct Case {
    const char* button;
    // A main line code is the loop's number, plus 16 for spill-over or 96 for a mixer. L4 is 3, so
    // 19 is L4 with spill-over and 99 is a mixer at L4, whose free input is the 11 in the same
    // column of the mixer line.
    test::Line main;
    test::Line mix;
    int tileColumn;  // where L4's highlight is drawn
    const char* tile;
  } cases[] = {
      {"LeftShiftBtn", {0, 1, 3, 2, 4, 5, 10, 9, 6, 7, 8}, test::kNoMix, 2, "L4S"},
      {"RightShiftBtn", {0, 1, 2, 4, 3, 5, 10, 9, 6, 7, 8}, test::kNoMix, 4, "L4S"},
      {"SpillOverBtn", {0, 1, 2, 19, 4, 5, 10, 9, 6, 7, 8}, test::kNoMix, 3, "L4SD"},
      {"MixBtn", {0, 1, 2, 99, 4, 5, 10, 9, 6, 7, 8}, test::Mix({{3, 11}}), 3, "L4S"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    ShowPreset(5, test::kDefaultMain, test::kNoMix);
    const auto before = std::make_unique<ImageRows>(M().SysExBuffer);
    Click(3, 0);  // L4
    Press(c.button);
    EXPECT_TRUE(tw.dialogs.shown.isEmpty()) << tw.dialogs.shown.join("|").toStdString();
    EXPECT_EQ(Stored(5, 8), c.main);
    EXPECT_EQ(Stored(5, 20), c.mix);
    EXPECT_EQ(Shown(c.tileColumn, 0), c.tile);
    // Nothing but the loop-order bytes of the shown preset changes.
    for (int r = 0; r <= kRows; ++r) {
      for (int b = 0; b <= kRowBytes; ++b) {
        // Bytes 19 and 31, right behind the two lines, are still compared.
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
    const char* button;
    test::Line main;
    test::Line mix;
    int clickColumn, clickRow;
    const char* message;
    const char* tile;  // the highlight, still on the clicked cell
  } cases[] = {
      {"LeftShiftBtn", test::kDefaultMain, test::kNoMix, 1, 0, "Select a loop !!!", ""},
      {"SpillOverBtn", test::kDefaultMain, test::kNoMix, 0, 0, "This Loop can't be mixed !!!",
       "L1S"},
      {"LeftShiftBtn",
       {0, 1, 98, 4, 5, 10, 9, 6, 7, 8, 12},
       test::Mix({{2, 3}}),
       3,
       0,
       "No more mixer inputs !!!",
       "L5S"},
      {"MixBtn",
       {0, 1, 98, 99, 4, 5, 10, 9, 6, 7, 8},
       test::Mix({{2, 11}, {3, 11}}),
       4,
       0,
       "No more mixers !!!",
       "L5S"},
      // Stored lines the editor never writes: L2 twice, L3 missing.
      {"RightShiftBtn",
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
    // An empty tile name means no click, so that button is pressed with nothing selected.
    if (*c.tile) Click(c.clickColumn, c.clickRow);
    Press(c.button);
    EXPECT_EQ(tw.dialogs.shown, QStringList{c.message});
    EXPECT_TRUE(M().SysExBuffer == *before);
    if (*c.tile) {
      EXPECT_EQ(Shown(c.clickColumn, c.clickRow), c.tile);
    }
  }
}

// L3 becomes a mixer (98 = 96 + 2) in column 2 and L4 moves into its input. The last two presses
// follow without a new click, so the selection has to travel with L4. At the end L4 stands in
// column 2 and the mixer in column 3, its input free again (11).
TEST_F(LoopOrderButtonsTest, EditsCarryOnFromTheWorkingLinesAcrossPresses) {
  ShowPreset(0, test::kDefaultMain, test::kNoMix);
  Click(2, 0);  // L3
  Press("MixBtn");
  Click(3, 0);  // L4
  Press("LeftShiftBtn");
  EXPECT_EQ(Shown(2, 1), "L4S");  // into the mixer's input, still selected
  Press("MixBtn");
  Press("LeftShiftBtn");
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
    QPushButton* button = Find<QPushButton>(*tw.w, name);
    ASSERT_NE(button, nullptr) << name << " is not built";
    // Emptied for each button, so the comparison below also fails if one click shows the message
    // twice.
    tw.dialogs.shown.clear();
    button->click();
    EXPECT_EQ(tw.dialogs.shown, QStringList{"Select a loop !!!"}) << name;
  }
}

}  // namespace
}  // namespace lz9
