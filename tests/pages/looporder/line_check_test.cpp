/*
 * Checks how the arrangement of a chain decides which stereo flags of L8 and L9 survive and which
 * wire set is used. A table case puts stored lines and settings into a fresh model, runs
 * LoopOrderLineCheck and compares LineStatus and LpStereo2 with the expected values. Other tests
 * run the check twice on one model, to show that an edit in progress is analysed and that settings
 * are read again. The last one covers WirePictureSetNames, which turns the status into the picture
 * names for the display.
 */
#include <gtest/gtest.h>

#include "LoopOrderTestUtil.h"

namespace lz9 {
namespace {

struct LineCheckCase {
  const char* name;
  int l8, l9;  // utility settings 12 and 13
  Line main, mix;
  // Number of the wire set, later passed to WirePictureSetNames.
  int64_t lineStatus;
  // Element 0 follows L8 and element 1 follows L9. Element 2 depends on the arrangement too: with
  // both stereo, the default chain gives {1, 1, 1}, but an L8 mixer holding L9 gives {1, 1, 0}.
  std::array<int64_t, 3> stereo;  // LpStereo2 0..2
};

// Lets GoogleTest show the case name in failure messages rather than the bytes of the struct.
void PrintTo(const LineCheckCase& c, std::ostream* os) { *os << c.name; }

class LineCheckTest : public ::testing::TestWithParam<LineCheckCase> {};

TEST_P(LineCheckTest, ArrangementStereoFlagsAndWireSet) {
  const LineCheckCase& c = GetParam();
  // Both values must give the same status and flags; only LpStereo1[2] may differ.
  for (int split : {0, 1}) {  // setting 14 takes part in nothing
    auto image = test::ImageWithStereo(c.l8, c.l9, split);
    LoopOrderModel lo;
    test::SetOrigin(lo, c.main, c.mix);
    LoopOrderLineCheck(lo, *image);
    EXPECT_EQ(lo.LineStatus, c.lineStatus) << "split " << split;
    EXPECT_EQ(lo.LpStereo2[0], c.stereo[0]) << "split " << split;
    EXPECT_EQ(lo.LpStereo2[1], c.stereo[1]) << "split " << split;
    EXPECT_EQ(lo.LpStereo2[2], c.stereo[2]) << "split " << split;
    // LpStereo1 keeps the settings as read, even where the arrangement clears the flag: in
    // L8_S5_PlainTenth, LpStereo1[0] is 1 while LpStereo2[0] is 0.
    EXPECT_EQ(lo.LpStereo1[0], c.l8);
    EXPECT_EQ(lo.LpStereo1[1], c.l9);
    EXPECT_EQ(lo.LpStereo1[2], split);
    for (int s = 0; s < 11; ++s) {  // the working copy is the stored lines
      EXPECT_EQ(lo.LoopOrderWork[0][s + 1], c.main[s]);
      EXPECT_EQ(lo.LoopOrderWork[1][s + 1], c.mix[s]);
    }
  }
}

// Loops: 0..5 L1..L6, 6 L7, 7 L8, 8 L9, 9 VL, 10 B3; +16 spill-over, +96 mixer.
constexpr Line kTail(int64_t a, int64_t b, int64_t c) { return {0, 1, 2, 3, 4, 5, 10, 9, a, b, c}; }

// Small changes in a code decide the result. With L8 stereo alone, an L8 mixer in the last slot
// (103 = 96 + 7) gives status 2, L8 as the input of an L9 mixer gives 3, and a plain L8 in the
// tenth slot loses its flag. In Both_A6, 40 (32 + 8) is not treated like 104 in Both_A3, so the
// status is 0 instead of 4. The override rows put two codes above 15 on the main line: 16 and 104
// turn the status 3 of L8_S3 into 0 and clear the flag.
INSTANTIATE_TEST_SUITE_P(
    Rows, LineCheckTest,
    ::testing::Values(
        // No stereo loop.
        LineCheckCase{"NoneDefault", 0, 0, kDefaultMain, kNoMix, 0, {0, 0, 0}},
        LineCheckCase{"NoneMixerAtEnd", 0, 0, kTail(6, 8, 103), Mix({{10, 11}}), 0, {0, 0, 0}},
        // L8 only.
        LineCheckCase{
            "L8_S1_MixerFreeInput", 1, 0, kTail(6, 8, 103), Mix({{10, 11}}), 2, {1, 0, 0}},
        LineCheckCase{"L8_S2_PlainLast", 1, 0, kTail(6, 8, 7), kNoMix, 0, {1, 0, 0}},
        LineCheckCase{"L8_S2_SpillLast", 1, 0, kTail(6, 8, 23), kNoMix, 0, {1, 0, 0}},
        LineCheckCase{
            "L8_S3_InputOfLastMixer", 1, 0, kTail(6, 104, 12), Mix({{9, 7}}), 3, {1, 0, 0}},
        LineCheckCase{"L8_S4_MixerHoldsLast", 1, 0, kTail(6, 103, 12), Mix({{9, 8}}), 2, {1, 0, 0}},
        LineCheckCase{"L8_S5_PlainTenth", 1, 0, kDefaultMain, kNoMix, 0, {0, 0, 0}},
        LineCheckCase{"L8_S6_Elsewhere", 1, 0, kTail(7, 6, 8), kNoMix, 0, {0, 0, 0}},
        // L9 only.
        LineCheckCase{
            "L9_S1_MixerFreeInput", 0, 1, kTail(6, 7, 104), Mix({{10, 11}}), 2, {0, 1, 0}},
        LineCheckCase{"L9_S2_DefaultPlainLast", 0, 1, kDefaultMain, kNoMix, 0, {0, 1, 0}},
        LineCheckCase{
            "L9_S3_InputOfLastMixer", 0, 1, kTail(6, 103, 12), Mix({{9, 8}}), 3, {0, 1, 0}},
        LineCheckCase{"L9_S4_MixerHoldsLast", 0, 1, kTail(6, 104, 12), Mix({{9, 7}}), 2, {0, 1, 0}},
        LineCheckCase{"L9_S5_PlainTenth", 0, 1, kTail(6, 8, 7), kNoMix, 0, {0, 0, 0}},
        LineCheckCase{"L9_S6_Elsewhere", 0, 1, kTail(8, 6, 7), kNoMix, 0, {0, 0, 0}},
        // Both stereo, group A: L8 10th, L9 11th.
        LineCheckCase{
            "Both_A1_L8MixerHoldsL9", 1, 1, kTail(6, 103, 12), Mix({{9, 8}}), 1, {1, 1, 0}},
        LineCheckCase{"Both_A2_Default", 1, 1, kDefaultMain, kNoMix, 0, {1, 1, 1}},
        LineCheckCase{"Both_A2_SpillL8", 1, 1, kTail(6, 23, 8), kNoMix, 0, {1, 1, 1}},
        LineCheckCase{
            "Both_A3_L9MixerFreeInput", 1, 1, kTail(6, 7, 104), Mix({{10, 11}}), 4, {1, 1, 1}},
        LineCheckCase{
            "Both_A4_L8MixerThenL9", 1, 1, kTail(6, 103, 8), Mix({{9, 11}}), 2, {1, 1, 1}},
        LineCheckCase{"Both_A5_L8InputThenL9",
                      1,
                      1,
                      {0, 1, 2, 3, 4, 5, 10, 9, 102, 8, 12},
                      Mix({{8, 7}}),
                      3,
                      {1, 1, 1}},
        LineCheckCase{"Both_A6_Otherwise", 1, 1, kTail(6, 7, 40), Mix({{10, 11}}), 0, {0, 0, 0}},
        // Group B: L9 last, L8 not 10th.
        LineCheckCase{"Both_B1_L9MixerLast", 1, 1, kTail(7, 6, 104), Mix({{10, 11}}), 2, {0, 1, 0}},
        LineCheckCase{"Both_B2_L9PlainAfterL7", 1, 1, kTail(7, 6, 8), kNoMix, 0, {0, 1, 0}},
        LineCheckCase{
            "Both_B3_L8MixerHoldsTenth", 1, 1, kTail(103, 8, 12), Mix({{8, 6}}), 2, {1, 1, 1}},
        LineCheckCase{"Both_B4_L9SpillAfterL7", 1, 1, kTail(7, 6, 24), kNoMix, 0, {0, 0, 0}},
        LineCheckCase{
            "Both_B5_L9InputOfLastMixer", 1, 1, kTail(7, 102, 12), Mix({{9, 8}}), 3, {0, 1, 0}},
        // Group C: L8 last.
        LineCheckCase{
            "Both_C1_L9MixerHoldsL8", 1, 1, kTail(6, 104, 12), Mix({{9, 7}}), 1, {1, 1, 0}},
        LineCheckCase{
            "Both_C2_L8InputOfOtherMixer", 1, 1, kTail(8, 102, 12), Mix({{9, 7}}), 3, {1, 0, 0}},
        LineCheckCase{"Both_C3_L8SpillLast", 1, 1, kTail(8, 6, 23), kNoMix, 0, {1, 0, 0}},
        LineCheckCase{"Both_C4_L8MixerLast", 1, 1, kTail(8, 6, 103), Mix({{10, 11}}), 2, {1, 0, 0}},
        LineCheckCase{"Both_C5_TenthInMixerInput",
                      1,
                      1,
                      {0, 1, 9, 10, 2, 3, 4, 5, 102, 7, 12},
                      Mix({{8, 8}}),
                      0,
                      {0, 0, 0}},
        // Group D: neither last.
        LineCheckCase{
            "Both_D1_L8MixerHoldsLast", 1, 1, kTail(8, 103, 12), Mix({{9, 6}}), 2, {1, 0, 0}},
        LineCheckCase{
            "Both_D2_L9MixerHoldsLast", 1, 1, kTail(7, 104, 12), Mix({{9, 6}}), 2, {0, 1, 0}},
        LineCheckCase{
            "Both_D3_Otherwise", 1, 1, {7, 8, 0, 1, 2, 3, 4, 5, 10, 9, 6}, kNoMix, 0, {0, 0, 0}},
        // Two codes above 15 on the main line: the plain set, and the flags of a
        // flagged or mixed-in L8 / L9 cleared.
        LineCheckCase{"Override_TwoSpillsKeepPlainL8",
                      1,
                      0,
                      {16, 17, 2, 3, 4, 5, 10, 9, 6, 8, 7},
                      kNoMix,
                      0,
                      {1, 0, 0}},
        LineCheckCase{
            "Override_SpillL8ThenL9Mixer", 1, 1, kTail(6, 23, 104), Mix({{10, 11}}), 0, {0, 0, 0}},
        LineCheckCase{"Override_L8InInputClears",
                      1,
                      0,
                      {16, 1, 2, 3, 4, 5, 10, 9, 6, 104, 12},
                      Mix({{9, 7}}),
                      0,
                      {0, 0, 0}},
        // Bytes above 1 from a loaded image count as "both".
        LineCheckCase{"LoadedByteTwoIsBoth", 2, 0, kDefaultMain, kNoMix, 0, {2, 0, 1}},
        // Fewer than eleven loops: nothing stereo, still a complete wire set.
        LineCheckCase{
            "ShortChain", 1, 1, {0, 7, 8, 12, 12, 12, 12, 12, 12, 12, 12}, kNoMix, 0, {0, 0, 0}},
        LineCheckCase{"NoLoopsAtAll",
                      0,
                      1,
                      {12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12},
                      kNoMix,
                      0,
                      {0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// The first run fills the working lines from the stored ones; the second must analyse those
// working lines as edited, without copying again.
TEST(LineCheck, WithASelectionTheEditedWorkingOrderIsAnalysed) {
  auto image = test::ImageWithStereo(1, 0);
  LoopOrderModel lo;
  test::SetOrigin(lo, kDefaultMain, kNoMix);  // L8 10th: flag cleared
  LoopOrderLineCheck(lo, *image);
  EXPECT_EQ(lo.LpStereo2[0], 0);
  // Has to be set before the second run, otherwise the stored order would replace the edit.
  lo.SelectBit = 1;
  // Working columns 10 and 11 are stored slots 9 and 10. L8 is now last, where a stereo L8 keeps
  // its flag.
  lo.LoopOrderWork[0][10] = 8;  // the edit swapped L8 and L9
  lo.LoopOrderWork[0][11] = 7;
  LoopOrderLineCheck(lo, *image);
  EXPECT_EQ(lo.LpStereo2[0], 1);
  EXPECT_EQ(lo.LoopOrderWork[0][11], 7);
  // Stored slot 10 still holds L9 (8), so the edit stayed in the working lines.
  EXPECT_EQ(lo.LoopOrderOrigin[0][10], 8);
}

// Uses one model for both runs, so a flag left over from the first run would show up in the
// second.
TEST(LineCheck, StereoSettingsAreReadFreshOnEveryRun) {
  auto image = test::ImageWithStereo(0, 1);
  LoopOrderModel lo;
  test::SetOrigin(lo, kDefaultMain, kNoMix);
  LoopOrderLineCheck(lo, *image);
  EXPECT_EQ(lo.LpStereo2[1], 1);
  (*image)[kUtilityRow][13] = 0;
  // Only the image byte for L9 has changed; the stored chain is the same, so the cleared flag can
  // come only from reading the setting again.
  LoopOrderLineCheck(lo, *image);
  EXPECT_EQ(lo.LpStereo2[1], 0);
}

// Set 0 has fourteen pieces, including the joins between neighbouring mixers, and the others have
// ten. Statuses without a set of their own, tried here with 5 and -1, get the names of set 4.
TEST(WirePictureSetNames, OneSetPerLineStatus) {
  struct Case {
    int64_t status;
    size_t size;
    const char *first, *last;
  } cases[] = {{0, 14, "MIX00", "MIX0D"}, {1, 10, "MIX10", "MIX19"}, {2, 10, "MIX20", "MIX29"},
               {3, 10, "MIX30", "MIX39"}, {4, 10, "MIX40", "MIX49"}, {5, 10, "MIX40", "MIX49"},
               {-1, 10, "MIX40", "MIX49"}};
  for (const Case& c : cases) {
    const auto names = WirePictureSetNames(c.status);
    // Stops the test on a wrong size, because front() and back() must not be called on an empty
    // vector.
    ASSERT_EQ(names.size(), c.size) << c.status;
    EXPECT_EQ(names.front(), c.first);
    EXPECT_EQ(names.back(), c.last);
  }
  // The piece number is a hexadecimal digit, so index 10 ends in A.
  EXPECT_EQ(WirePictureSetNames(0)[10], "MIX0A");
  EXPECT_EQ(WirePictureSetNames(2)[5], "MIX25");
}

}  // namespace
}  // namespace lz9
