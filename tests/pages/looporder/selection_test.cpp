/*
 * Checks how a click on the loop grid moves the highlight, on the model alone and without a
 * window. ShowChain loads two lines into the model and draws the grid as a list of picture names;
 * Click asks the model for the repaints of one canvas and applies them to that list. The model
 * keeps the selection in SelectBit and SelectAddress, and it outlives a redraw until SelectBit is
 * cleared. Canvases are numbered row by row, twelve to a row, so 14 is column 2 of the middle row.
 */
#include <gtest/gtest.h>

#include "LoopOrderTestUtil.h"

namespace lz9 {
namespace {

// A grid shown and then clicked, as the page does it.
class SelectionTest : public ::testing::Test {
 protected:
  // Leaves the model's selection alone, so a test that shows a second chain sets SelectBit to 0
  // first.
  void ShowChain(const Line& main, const Line& mix) {
    test::SetOrigin(lo, main, mix);
    grid = test::Show(lo, *image);
  }
  // Applies the repaints of a click; answers whether anything was repainted.
  bool Click(int64_t k) {
    const auto paints = ChangeLpImg(lo, k);
    for (const auto& [canvas, name] : paints) grid.order[canvas] = name;
    return !paints.empty();
  }
  // The drawing carries no highlight; the tile at the model's cursor is painted over it
  // afterwards.
  void Redraw() {
    grid = test::Show(lo, *image);
    if (auto c = SelectCursor(lo)) grid.order[c->first] = c->second;
  }
  // A name ending in S also fits the stereo dry path DryS, so the count holds for mono grids only.
  // The length test comes first because size() - 2 would wrap round on a shorter name.
  int Highlighted() const {
    int count = 0;
    for (const auto& name : grid.order)
      if (name.size() >= 2 && (name.back() == 'S' || name.substr(name.size() - 2) == "SD")) ++count;
    return count;
  }

  std::unique_ptr<ImageRows> image = test::ImageWithStereo(0, 0);
  LoopOrderModel lo;
  GridPictures grid;
};

TEST_F(SelectionTest, ClickOnALoopHighlightsItAndRecordsTheCell) {
  struct Case {
    int64_t k;
    const char* highlight;
    // The recorded column counts from 1: canvas 6 gives column 7.
    int64_t line, column;
  } cases[] = {{6, "B3S", 0, 7}, {0, "L1S", 0, 1}, {10, "L9S", 0, 11}};
  for (const Case& c : cases) {
    lo.SelectBit = 0;
    ShowChain(kDefaultMain, kNoMix);
    ASSERT_TRUE(Click(c.k));
    EXPECT_EQ(grid.order[c.k], c.highlight);
    EXPECT_EQ(lo.SelectBit, 1);
    EXPECT_EQ(lo.SelectAddress[0], c.line);
    EXPECT_EQ(lo.SelectAddress[1], c.column);
    EXPECT_EQ(Highlighted(), 1);
  }
}

TEST_F(SelectionTest, ClicksThatSelectNothingChangeNothing) {
  // Mixer at L3 with a free input: its middle cell shows a dry path.
  ShowChain({0, 1, 98, 3, 4, 5, 10, 9, 6, 7, 8}, Mix({{2, 11}}));
  // Makes a selection first, so that the clicks below have something they could wrongly move.
  ASSERT_TRUE(Click(4));
  const GridPictures before = grid;
  const int64_t address[] = {lo.SelectAddress[0], lo.SelectAddress[1]};
  for (int64_t k : {11, 23, 24, 30, 35, -1, 36, 1000, 14 /* free input */, 13 /* no mixer */}) {
    EXPECT_FALSE(Click(k)) << k;
    EXPECT_EQ(grid.order, before.order) << k;
    EXPECT_EQ(lo.SelectAddress[0], address[0]);
    EXPECT_EQ(lo.SelectAddress[1], address[1]);
  }
  EXPECT_EQ(grid.order[4], "L5S");
}

TEST_F(SelectionTest, OnlyTheLastClickedLoopStaysHighlighted) {
  ShowChain({0, 1, 98, 20, 4, 5, 10, 9, 6, 7, 8}, Mix({{2, 19}}));  // L5 spill, L3 mixer
  struct Step {
    int64_t k;
    std::map<int, std::string> expect;
  } steps[] = {
      {3, {{3, "L5SD"}, {2, "L3"}, {14, "L4"}}},
      {2, {{3, "L5D"}, {2, "L3S"}, {14, "L4"}}},
      // The mixer input's spill-over bit is not shown.
      {14, {{3, "L5D"}, {2, "L3"}, {14, "L4S"}}},
      {14, {{14, "L4S"}}},
  };
  for (const Step& s : steps) {
    ASSERT_TRUE(Click(s.k));
    for (const auto& [canvas, name] : s.expect) EXPECT_EQ(grid.order[canvas], name) << s.k;
    EXPECT_EQ(Highlighted(), 1);
  }
}

// Bit 16 alone picks the D tile: 50 is 32 + 16 + 2 and shows L3D, while 98 is 96 + 2 and shows
// plain L3.
TEST_F(SelectionTest, TheSpillOverBitDecidesTheTileEvenOnCodesTheEditorNeverWrites) {
  struct Case {
    int64_t code;
    const char *plain, *selected;
  } cases[] = {{18, "L3D", "L3SD"},
               {50, "L3D", "L3SD"},
               {98, "L3", "L3S"},
               {114, "L3D", "L3SD"},
               {2, "L3", "L3S"}};
  for (const Case& c : cases) {
    Line main = kDefaultMain;
    main[2] = c.code;
    lo.SelectBit = 0;  // a fresh preset
    ShowChain(main, Mix({{2, 11}}));
    ASSERT_TRUE(Click(2));
    EXPECT_EQ(grid.order[2], c.selected) << c.code;
    // Selecting L1 takes the highlight off L3, which shows L3's unselected tile.
    ASSERT_TRUE(Click(0));
    EXPECT_EQ(grid.order[2], c.plain) << c.code;
  }
}

TEST_F(SelectionTest, ARedrawDropsTheHighlightAndTheCursorRestoresIt) {
  ShowChain({0, 1, 98, 4, 5, 10, 9, 6, 7, 8, 12}, Mix({{2, 99}}));
  ASSERT_TRUE(Click(14));  // L4 in the mixer input, dry path above
  EXPECT_EQ(grid.order[26], "DryM");
  grid = test::Show(lo, *image);
  EXPECT_EQ(Highlighted(), 0);
  Redraw();
  EXPECT_EQ(grid.order[14], "L4S");
  EXPECT_EQ(grid.order[26], "DryM");
  EXPECT_EQ(Highlighted(), 1);
}

TEST_F(SelectionTest, CursorOnACellWithoutALoopDrawsNothing) {
  ShowChain(kDefaultMain, kNoMix);
  // Set by hand, so that only the address can make the cursor answer with nothing.
  lo.SelectBit = 1;
  struct Case {
    int64_t line, column;
  } cases[] = {{1, 3}, {0, 12}, {0, 0}, {2, 3}, {-1, 1}, {0, 13}, {1, 99}};
  for (const Case& c : cases) {
    lo.SelectAddress[0] = c.line;
    lo.SelectAddress[1] = c.column;
    EXPECT_FALSE(SelectCursor(lo).has_value()) << c.line << "," << c.column;
  }
}

}  // namespace
}  // namespace lz9
