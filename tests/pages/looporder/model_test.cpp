/*
 * Checks the steps that the line check and display build on: splitting a code, reading the two
 * stored lines of a preset row, and finding the n-th loop in signal order. The functions return
 * their results through fields of LoopOrderModel, so the tests look at the model after each call.
 * RowLineCheck walks the working lines, which its test fills by hand from the stored slots,
 * shifted by one column.
 */
#include <gtest/gtest.h>

#include "LoopOrderTestUtil.h"

namespace lz9 {
namespace {

// The low four bits are the element: 23 is 16 + 7, spill-over on element 7. A mixer code wins over
// the spill-over bit, so 119 (96 + 16 + 7) reports a mixer and no spill-over.
TEST(LoopOrderConvert, SplitsEveryKindOfCode) {
  struct Case {
    int64_t code, spill, mixer, element;
  } cases[] = {
      {0, 0, 0, 0},   {7, 0, 0, 7},   {23, 1, 0, 7},   {103, 0, 1, 7}, {119, 0, 1, 7},
      {11, 0, 0, 11}, {12, 0, 0, 12}, {15, 0, 0, 15},  {16, 1, 0, 0},  {31, 1, 0, 15},
      {32, 0, 1, 0},  {28, 1, 0, 12}, {127, 0, 1, 15},
  };
  for (const Case& c : cases) {
    LoopOrderModel lo;
    lo.SpillOver = 9;  // stale outputs must not survive
    LoopOrderConvert(lo, c.code);
    EXPECT_EQ(lo.SpillOver, c.spill) << c.code;
    EXPECT_EQ(lo.RtnBf1, c.mixer) << c.code;
    EXPECT_EQ(lo.RtnBf2, c.element) << c.code;
  }
}

TEST(LoopOrderRead, CopiesBothLinesOfTheSelectedRowUnchecked) {
  auto image = std::make_unique<ImageRows>();
  // Gives each byte its own value, so a wrong offset shows: the main line starts at byte 8 (108)
  // and the mix line at byte 20 (120). Most of these are not valid codes, yet they must come
  // through unchanged.
  for (int b = 0; b < 32; ++b) (*image)[123][b] = static_cast<uint8_t>(100 + b);
  (*image)[360][8] = 77;
  LoopOrderModel lo;
  LoopOrderRead(lo, *image, 123);
  for (int s = 0; s <= 10; ++s) {
    EXPECT_EQ(lo.LoopOrderOrigin[0][s], 108 + s);
    EXPECT_EQ(lo.LoopOrderOrigin[1][s], 120 + s);
  }
  LoopOrderRead(lo, *image, 360);  // the global preset is a preset row too
  EXPECT_EQ(lo.LoopOrderOrigin[0][0], 77);
}

TEST(LoopOrderRead, NoSelectedRowReadsAsAnEmptyChain) {
  auto image = std::make_unique<ImageRows>();
  // Tries the row before the first and 361, the first one past the last preset row.
  for (int64_t row : {-1, 361, 511}) {
    LoopOrderModel lo;
    LoopOrderRead(lo, *image, row);
    for (int s = 0; s <= 10; ++s) {
      EXPECT_EQ(lo.LoopOrderOrigin[0][s], kEndMark);
      EXPECT_EQ(lo.LoopOrderOrigin[1][s], kNoMixer);
    }
  }
}

struct Found {
  int64_t line, column;
};

struct RowLineCase {
  const char* name;
  Line main, mix;
  std::vector<Found> order;  // loops 1, 2, .. in signal order
};

void PrintTo(const RowLineCase& c, std::ostream* os) { *os << c.name; }

class RowLineCheckTest : public ::testing::TestWithParam<RowLineCase> {};

TEST_P(RowLineCheckTest, FindsEachLoopInSignalOrder) {
  const RowLineCase& c = GetParam();
  LoopOrderModel lo;
  for (int s = 0; s < 11; ++s) {
    lo.LoopOrderWork[0][s + 1] = c.main[s];
    lo.LoopOrderWork[1][s + 1] = c.mix[s];
  }
  for (size_t n = 1; n <= c.order.size(); ++n) {
    ASSERT_TRUE(RowLineCheck(lo, static_cast<int64_t>(n))) << n;
    EXPECT_EQ(lo.RowLine[0], c.order[n - 1].line) << n;
    EXPECT_EQ(lo.RowLine[1], c.order[n - 1].column) << n;
  }
  // One loop more than the chain holds is not found, and the walk stays
  // inside the working lines.
  EXPECT_FALSE(RowLineCheck(lo, static_cast<int64_t>(c.order.size()) + 1));
  EXPECT_EQ(lo.RowLine[0], 0);
  EXPECT_EQ(lo.RowLine[1], kSentinelColumn);
}

// Consecutive columns on one line, with both ends included.
std::vector<Found> Columns(int64_t line, int first, int last) {
  std::vector<Found> v;
  for (int x = first; x <= last; ++x) v.push_back({line, x});
  return v;
}

// Strings the parts together in the given order, which is the signal order expected.
std::vector<Found> Join(std::vector<std::vector<Found>> parts) {
  std::vector<Found> v;
  for (auto& p : parts) v.insert(v.end(), p.begin(), p.end());
  return v;
}

// A mixer's own loop comes before its input: in MixerHoldingL4, loop 3 is main column 3, loop 4 is
// mix column 3 and loop 5 is main column 4. A free input (11) does not count, and neither does a
// mix code beside a loop that is no mixer. MixerInLastColumn lists L6 twice and both count, giving
// twelve loops.
INSTANTIATE_TEST_SUITE_P(
    Chains, RowLineCheckTest,
    ::testing::Values(RowLineCase{"Default", kDefaultMain, kNoMix, Columns(0, 1, 11)},
                      RowLineCase{"MixerHoldingL4",
                                  {0, 1, 98, 4, 5, 10, 9, 6, 7, 8, 12},
                                  Mix({{2, 3}}),
                                  Join({Columns(0, 1, 3), {{1, 3}}, Columns(0, 4, 10)})},
                      RowLineCase{"MixerWithFreeInput",
                                  {0, 1, 98, 3, 4, 5, 10, 9, 6, 7, 8},
                                  Mix({{2, 11}}),
                                  Columns(0, 1, 11)},
                      RowLineCase{"FlaggedInputCounts",
                                  {0, 1, 98, 4, 5, 10, 9, 6, 7, 8, 12},
                                  Mix({{2, 99}}),
                                  Join({Columns(0, 1, 3), {{1, 3}}, Columns(0, 4, 10)})},
                      RowLineCase{"MixLineBesideNoMixerIsSkipped", kDefaultMain, Mix({{4, 3}}),
                                  Columns(0, 1, 11)},
                      // Stored lines from a file need not hold eleven loops.
                      RowLineCase{"ShortChain",
                                  {0, 1, 12, 12, 12, 12, 12, 12, 12, 12, 12},
                                  kNoMix,
                                  Columns(0, 1, 2)},
                      RowLineCase{"MixerInLastColumn",
                                  {0, 1, 2, 3, 4, 5, 10, 9, 6, 7, 104},
                                  Mix({{10, 5}}),
                                  Join({Columns(0, 1, 11), {{1, 11}}})}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lz9
