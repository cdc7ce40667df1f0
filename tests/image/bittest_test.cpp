/*
 * Runs BitTest on a table of value and bit pairs and reads each answer from BitTestReturn in the
 * state object.
 */
#include <gtest/gtest.h>

#include "image/DeviceImage.h"

namespace lz9 {
namespace {

TEST(BitTest, AnswersPerBit) {
  // Above 255 the low bits still count: 256 has bit 0 clear, 257 has it set.
  struct Case {
    int64_t value, bit, expected;
  } cases[] = {{48, 4, 1},  {48, 5, 1},      {48, 6, 0},  {48, 0, 0},
               {255, 7, 1}, {256 + 1, 0, 1}, {256, 0, 0}, {0x1FF, 7, 1}};
  auto m = std::make_unique<EditorState>();
  for (const auto& c : cases) {
    lz9::BitTest(*m, c.value, c.bit);
    EXPECT_EQ(m->BitTestReturn, c.expected) << c.value << " bit " << c.bit;
  }
}

}  // namespace
}  // namespace lz9
