/*
 * Checks how a stored chain of loops becomes picture names on the grid, tiles on the order
 * canvases and wires on the signal canvases. A table case sets the stored lines and the L8 and L9
 * stereo settings, runs the line check and then the display through test::Show, and compares the
 * non-blank canvases with an expected map. The order matters because the display is handed the
 * wire set that the line check's LineStatus selects. Separate tests cover a chain being edited, a
 * wire set that is too short, and random bytes in the stored lines.
 */
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "LoopOrderTestUtil.h"

namespace lz9 {
namespace {

using Cells = std::map<std::string, std::string>;

// Derives an expectation from a base map, taken by value so that the shared map stays unchanged.
// Removal runs before the changes, so a key named in both ends up present with its new value. A
// removed key means that its canvas must be blank, because NonBlank leaves blanks out of its
// result.
Cells With(Cells base, const Cells& changes, std::initializer_list<const char*> removed = {}) {
  for (const char* r : removed) base.erase(r);
  for (const auto& [k, v] : changes) base[k] = v;
  return base;
}

struct DisplayCase {
  const char* name;
  // Stereo settings of L8 and L9, written to utility bytes 12 and 13; the split byte stays at its
  // default of 0.
  int l8, l9;
  // Codes for slots 0 to 10: an element number, plus 16 for spill-over or 96 for a mixer, so 18 is
  // L3 with spill-over and 98 an L3 mixer. The mix slot of a mixer holds its input, where 11 means
  // a free input.
  Line main, mix;
  Cells shown;  // every canvas not listed shows its blank
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const DisplayCase& c, std::ostream* os) { *os << c.name; }

class DisplayTest : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(DisplayTest, ChainToPictureNames) {
  const DisplayCase& c = GetParam();
  auto image = test::ImageWithStereo(c.l8, c.l9);
  LoopOrderModel lo;
  test::SetOrigin(lo, c.main, c.mix);
  const GridPictures g = test::Show(lo, *image);
  // Comparing whole maps also catches a picture drawn on a canvas that the case does not list.
  EXPECT_EQ(test::NonBlank(g), c.shown);
  // Working columns 0 and 12 frame the eleven slots. They hold 12, the end mark, on the main line
  // and 15, no mixer, on the mix line, whatever codes the chain itself contains.
  EXPECT_EQ(lo.LoopOrderWork[0][0], 12);
  EXPECT_EQ(lo.LoopOrderWork[0][12], 12);
  EXPECT_EQ(lo.LoopOrderWork[1][0], 15);
  EXPECT_EQ(lo.LoopOrderWork[1][12], 15);
}

// Filled at run time in order of definition, so it must stay above kFreeInput, which copies it.
const Cells kDefault = test::DefaultBottomRow();

// L1, L2, L3 mixer (free input), L4 .. L9 in slots 3..10.
const Cells kFreeInput = With(
    kDefault,
    {{"s2.0", "MIX00"}, {"s2.1", "MIX01"}, {"o2.1", "DryM"}, {"s3.0", "MIX05"}, {"s3.1", "MIX04"}});

// L1, L2, L3 mixer holding L4, L5 .. L9; the end mark in slot 10.
const Cells kHoldingL4 = {
    {"o0.0", "L1"},    {"o1.0", "L2"},    {"o2.0", "L3"},    {"o2.1", "L4"},    {"o3.0", "L5"},
    {"o4.0", "L6"},    {"o5.0", "B3"},    {"o6.0", "VL"},    {"o7.0", "L7"},    {"o8.0", "L8"},
    {"o9.0", "L9"},    {"s0.0", "Mono0"}, {"s1.0", "Mono0"}, {"s2.0", "MIX00"}, {"s2.1", "MIX01"},
    {"s3.0", "MIX05"}, {"s3.1", "MIX04"}, {"s4.0", "Mono0"}, {"s5.0", "Mono0"}, {"s6.0", "Mono0"},
    {"s7.0", "Mono0"}, {"s8.0", "Mono0"}, {"s9.0", "Mono0"}, {"s10.0", "Mono0"}};

// L4 (code 3) is absent here because it sits on the mix line under the L3 mixer, 98. The loops
// after it move one slot to the left, and the end mark 12 fills slot 10.
const Line kHoldingL4Main = {0, 1, 98, 4, 5, 10, 9, 6, 7, 8, 12};
// The last code is 96 + 8, an L9 mixer in slot 10, so its outgoing wires land in grid column 11,
// the one column that has no loop tile.
const Line kL9MixerLast = {0, 1, 2, 3, 4, 5, 10, 9, 6, 7, 104};

// Expected grid for kL9MixerLast with a free input. `set` is the name prefix of the wire set, so
// "MIX4" gives MIX40 and MIX41 at the mixer and MIX45 and MIX44 behind it; `dry` is the tile shown
// in row 1 for the free input.
Cells L9MixerLast(const char* set, const char* dry) {
  const std::string s = set;
  return With(kDefault, {{"s10.0", s + "0"},
                         {"s10.1", s + "1"},
                         {"o10.1", dry},
                         {"s11.0", s + "5"},
                         {"s11.1", s + "4"}});
}

// In MixerHoldingL4, 98 draws L3 in row 0 and mix code 3 draws L4 in row 1. With 99 (96 + 3) the
// same input also gets a dry tile in row 2 and wires 2, 8, 3 and 9. The second of two neighbouring
// mixers has MIX0A in row 0 instead of MIX00. Among the lines that break the rules, 28 (16 + 12)
// ends the chain just as a plain 12 does, but 44 (32 + 12) is a mixer without a tile and the chain
// goes on behind it.
INSTANTIATE_TEST_SUITE_P(
    Chains, DisplayTest,
    ::testing::Values(
        DisplayCase{"DefaultMono", 0, 0, kDefaultMain, kNoMix, kDefault},
        DisplayCase{"DefaultL9Stereo", 0, 1, kDefaultMain, kNoMix,
                    With(kDefault, {{"s11.0", "Stereo0"}})},
        DisplayCase{"DefaultBothStereo", 1, 1, kDefaultMain, kNoMix,
                    With(kDefault, {{"s10.0", "Stereo0"}, {"s11.0", "Stereo0"}})},
        DisplayCase{"DefaultL8StereoIsCleared", 1, 0, kDefaultMain, kNoMix, kDefault},
        DisplayCase{"L8LastStereo",
                    1,
                    0,
                    {0, 1, 2, 3, 4, 5, 10, 9, 6, 8, 7},
                    kNoMix,
                    With(kDefault, {{"o9.0", "L9"}, {"o10.0", "L8"}, {"s11.0", "Stereo0"}})},
        DisplayCase{"SpillOverTile",
                    0,
                    0,
                    {0, 1, 18, 3, 4, 5, 10, 9, 6, 7, 8},
                    kNoMix,
                    With(kDefault, {{"o2.0", "L3D"}})},
        DisplayCase{"SpillOverL9StereoEnd",
                    0,
                    1,
                    {0, 1, 2, 3, 4, 5, 10, 9, 6, 7, 24},
                    kNoMix,
                    With(kDefault, {{"o10.0", "L9D"}, {"s11.0", "Stereo0"}})},
        DisplayCase{"MixerFreeInput",
                    0,
                    0,
                    {0, 1, 98, 3, 4, 5, 10, 9, 6, 7, 8},
                    Mix({{2, 11}}),
                    kFreeInput},
        DisplayCase{"MixerHoldingL4", 0, 0, kHoldingL4Main, Mix({{2, 3}}), kHoldingL4},
        DisplayCase{"MixerInputWithDryFlag", 0, 0, kHoldingL4Main, Mix({{2, 99}}),
                    With(kHoldingL4, {{"s2.1", "MIX02"},
                                      {"s2.2", "MIX08"},
                                      {"o2.2", "DryM"},
                                      {"s3.1", "MIX03"},
                                      {"s3.2", "MIX09"}})},
        DisplayCase{"TwoMixersSideBySide",
                    0,
                    0,
                    {0, 1, 98, 100, 5, 10, 9, 6, 7, 8, 12},
                    Mix({{2, 3}, {3, 11}}),
                    With(kHoldingL4, {{"s3.0", "MIX0A"},
                                      {"s3.1", "MIX06"},
                                      {"o3.1", "DryM"},
                                      {"s4.0", "MIX05"},
                                      {"o4.0", "L6"},
                                      {"s4.1", "MIX04"},
                                      {"o5.0", "B3"},
                                      {"o6.0", "VL"},
                                      {"o7.0", "L7"},
                                      {"o8.0", "L8"},
                                      {"o9.0", "L9"}})},
        DisplayCase{"TwoMixersBothInputsFlagged",
                    0,
                    0,
                    {0, 1, 98, 101, 10, 9, 6, 7, 8, 12, 12},
                    Mix({{2, 99}, {3, 100}}),
                    {{"o0.0", "L1"},    {"o1.0", "L2"},    {"o2.0", "L3"},    {"o2.1", "L4"},
                     {"o2.2", "DryM"},  {"o3.0", "L6"},    {"o3.1", "L5"},    {"o3.2", "DryM"},
                     {"o4.0", "B3"},    {"o5.0", "VL"},    {"o6.0", "L7"},    {"o7.0", "L8"},
                     {"o8.0", "L9"},    {"s0.0", "Mono0"}, {"s1.0", "Mono0"}, {"s2.0", "MIX00"},
                     {"s2.1", "MIX02"}, {"s2.2", "MIX08"}, {"s3.0", "MIX0A"}, {"s3.1", "MIX07"},
                     {"s3.2", "MIX06"}, {"s4.0", "MIX05"}, {"s4.1", "MIX03"}, {"s4.2", "MIX09"},
                     {"s5.0", "Mono0"}, {"s6.0", "Mono0"}, {"s7.0", "Mono0"}, {"s8.0", "Mono0"},
                     {"s9.0", "Mono0"}}},
        DisplayCase{"L8ThenL9MixerBothStereo", 1, 1, kL9MixerLast, Mix({{10, 11}}),
                    L9MixerLast("MIX4", "DryS")},
        DisplayCase{"L9MixerLastL9Stereo", 0, 1, kL9MixerLast, Mix({{10, 11}}),
                    L9MixerLast("MIX2", "DryM")},
        DisplayCase{"L9MixerLastMono", 0, 0, kL9MixerLast, Mix({{10, 11}}),
                    L9MixerLast("MIX0", "DryM")},
        DisplayCase{"L8MixerHoldsL9BothStereo",
                    1,
                    1,
                    {0, 1, 2, 3, 4, 5, 10, 9, 6, 103, 12},
                    Mix({{9, 8}}),
                    With(kDefault,
                         {{"s9.0", "MIX10"},
                          {"o9.0", "L8"},
                          {"s9.1", "MIX11"},
                          {"o9.1", "L9"},
                          {"s10.0", "MIX15"},
                          {"s10.1", "MIX14"}},
                         {"o10.0", "s11.0"})},
        DisplayCase{"MixLineBesideNoMixerNeverDrawn", 0, 0, kDefaultMain, Mix({{4, 3}, {7, 99}}),
                    kDefault},
        // Stored lines that break the rules: what cannot be drawn stays blank.
        DisplayCase{"NoLoopsAtAll",
                    0,
                    0,
                    {12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12},
                    kNoMix,
                    {{"s0.0", "Mono0"}}},
        DisplayCase{"SpillOverEndMarkEndsTheChain",
                    0,
                    0,
                    {0, 1, 28, 3, 4, 5, 10, 9, 6, 7, 8},
                    kNoMix,
                    {{"o0.0", "L1"},
                     {"o1.0", "L2"},
                     {"s0.0", "Mono0"},
                     {"s1.0", "Mono0"},
                     {"s2.0", "Mono0"}}},
        DisplayCase{"UnknownElementsLeaveBlankTiles",
                    0,
                    0,
                    {0, 27, 13, 3, 4, 5, 10, 9, 6, 7, 15},
                    kNoMix,
                    With(kDefault, {}, {"o1.0", "o2.0", "o10.0"})},
        DisplayCase{"MixerOnEndMarkAndBadInput",
                    0,
                    0,
                    {0, 44, 98, 3, 4, 5, 10, 9, 6, 7, 8},
                    Mix({{1, 14}, {2, 107}}),
                    With(kDefault,
                         {{"s1.0", "MIX00"},
                          {"s1.1", "MIX01"},
                          {"s2.0", "MIX0A"},
                          {"o2.0", "L3"},
                          {"s2.1", "MIX0D"},
                          {"s2.2", "MIX08"},
                          {"o2.2", "DryM"},
                          {"s3.0", "MIX05"},
                          {"s3.1", "MIX03"},
                          {"s3.2", "MIX09"}},
                         {"o1.0"})}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Display, WithASelectionTheWorkingOrderIsDrawnAndTheSentinelsRewritten) {
  auto image = test::ImageWithStereo(0, 0);
  LoopOrderModel lo;
  test::SetOrigin(lo, kDefaultMain, kNoMix);
  test::Show(lo, *image);
  // Set only after the first Show, which has to copy the stored lines into the working order. From
  // here on that copy must stop, or the edit below would be overwritten.
  lo.SelectBit = 1;
  lo.LoopOrderWork[0][1] = 1;  // an edit in progress: L2 before L1
  lo.LoopOrderWork[0][2] = 0;
  // Both sentinels are spoiled on purpose, one on each line, to show that they are restored even
  // while the edited slots are kept.
  lo.LoopOrderWork[0][0] = 99;
  lo.LoopOrderWork[1][12] = 0;
  const GridPictures g = test::Show(lo, *image);
  // Working column 1 is grid column 0, because the sentinel takes working column 0.
  EXPECT_EQ(g.order[0], "L2");
  EXPECT_EQ(g.order[1], "L1");
  EXPECT_EQ(lo.LoopOrderWork[0][0], 12);
  EXPECT_EQ(lo.LoopOrderWork[1][12], 15);
  // The stored line still begins with L1: drawing an edit must not save it.
  EXPECT_EQ(lo.LoopOrderOrigin[0][0], 0);
}

// Calls the display without a line check, so the display itself has to take the stored lines over
// into the working order.
TEST(Display, WirePiecesMissingFromTheSetAreLeftBlank) {
  // Two mixers side by side with a ten-piece set (never chosen by the line
  // check for such a chain, but the display must not reach past it).
  LoopOrderModel lo;
  test::SetOrigin(lo, {0, 1, 98, 100, 5, 10, 9, 6, 7, 8, 12}, Mix({{2, 3}, {3, 11}}));
  GridPictures g = DisplayLoopOrder(lo, WirePictureSetNames(1));
  // Piece 10 is the join between two neighbouring mixers. A ten-piece set ends at index 9, so the
  // canvas has to fall back to the blank.
  EXPECT_EQ(g.signal[3], "SignalBlank");  // wire 10
  // Piece 0 is within the short set, so the first mixer is still drawn from it.
  EXPECT_EQ(g.signal[2], "MIX10");
  g = DisplayLoopOrder(lo, {});  // no set at all
  EXPECT_EQ(g.signal[2], "SignalBlank");
  // The plain wire and the tiles do not come from the set, so an empty one leaves them as they
  // were.
  EXPECT_EQ(g.signal[0], "Mono0");
  EXPECT_EQ(g.order[2], "L3");
}

// Any bytes in the stored lines and the stereo settings: the check and the
// display stay in their tables, name only pictures that exist, and leave the
// stored lines as they were.
TEST(Display, RandomStoredLinesNeverReachOutsideTheGrid) {
  // The fixed seed repeats the same generator sequence on every run, so a failure can be
  // reproduced.
  std::mt19937 rng(20261219);
  std::uniform_int_distribution<int> byte(0, 127);
  // Settings go up to 3, so stereo bytes above 1 are tried as well.
  std::uniform_int_distribution<int> setting(0, 3);
  // Collects the acceptable names: the fixed pictures, the wire sets of statuses 0 to 4, and
  // elements 0 to 10 in four tile forms. An index outside a table would most likely show up as a
  // name not in here.
  std::set<std::string> known = {"LpBlank1", "SignalBlank", "Mono0", "Stereo0", "DryM", "DryS"};
  for (int s = 0; s <= 4; ++s)
    for (const auto& n : WirePictureSetNames(s)) known.insert(n);
  for (int e = 0; e <= 10; ++e)
    for (TileForm f :
         {TileForm::Plain, TileForm::Selected, TileForm::SpillOver, TileForm::SelectedSpillOver})
      known.insert(TileName(e, f));
  // Odd rounds use arbitrary main codes from 0 to 127. Even rounds use 0 to 10, with 96 added
  // about one time in four.
  for (int round = 0; round < 3000; ++round) {
    auto image = test::ImageWithStereo(setting(rng), setting(rng));
    LoopOrderModel lo;
    Line main, mix;
    for (int s = 0; s < 11; ++s) {
      // Mostly plausible codes, so that deep chains are walked too.
      main[s] = round % 2 ? byte(rng) : (byte(rng) % 11) + (byte(rng) % 4 == 0 ? 96 : 0);
      // Every third round limits the mix line to 11 to 15, which includes a free input (11) and no
      // mixer (15).
      mix[s] = round % 3 ? byte(rng) : 11 + byte(rng) % 5;
    }
    test::SetOrigin(lo, main, mix);
    const GridPictures g = test::Show(lo, *image);
    EXPECT_GE(lo.LineStatus, 0);
    EXPECT_LE(lo.LineStatus, 4);
    for (int n = 0; n < kGridCells; ++n) {
      ASSERT_TRUE(known.count(g.order[n])) << g.order[n];
      ASSERT_TRUE(known.count(g.signal[n])) << g.signal[n];
    }
    // Runs k up to 23, one past the highest canvas number accepted below, which is 22.
    for (int k = 0; k < 24; ++k) {
      for (const auto& [canvas, name] : ChangeLpImg(lo, k)) {
        ASSERT_GE(canvas, 0);
        ASSERT_LT(canvas, 23);
        ASSERT_TRUE(known.count(name)) << name;
      }
      // The result may be empty, so the name is looked up only when there is one.
      if (auto cursor = SelectCursor(lo)) {
        ASSERT_TRUE(known.count(cursor->second));
      }
    }
    // Checked last, so that the picture and cursor lookups are also shown to leave both the stored
    // and the working lines alone. Stored slot s is working column s + 1.
    for (int s = 0; s < 11; ++s) {
      ASSERT_EQ(lo.LoopOrderOrigin[0][s], main[s]);
      ASSERT_EQ(lo.LoopOrderOrigin[1][s], mix[s]);
      ASSERT_EQ(lo.LoopOrderWork[0][s + 1], main[s]);
      ASSERT_EQ(lo.LoopOrderWork[1][s + 1], mix[s]);
    }
  }
}

}  // namespace
}  // namespace lz9
