#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "image/EditorState.h"

namespace {

// The firmware tables are not written at start; they must still read as zeros, also when
// their memory was held and written by an earlier state.
TEST(EditorStateFirmwareTables, StartAsZerosAfterAnEarlierStateWroteThem) {
  for (int round = 0; round < 3; ++round) {
    auto m = std::make_unique<EditorState>();
    ASSERT_EQ(m->FirmwareBuffer.size(), static_cast<size_t>(lz9::kFirmwareLast + 1));
    ASSERT_EQ(m->FirmwareRow.size(), static_cast<size_t>(lz9::kFirmwareLast + 1));
    EXPECT_EQ(m->FirmwareLine, 0);
    EXPECT_TRUE(std::all_of(m->FirmwareBuffer.begin(), m->FirmwareBuffer.end(),
                            [](const auto& record) {
                              return std::all_of(record.begin(), record.end(),
                                                 [](uint8_t b) { return b == 0; });
                            }))
        << "round " << round;
    EXPECT_TRUE(std::all_of(m->FirmwareRow.begin(), m->FirmwareRow.end(),
                            [](int64_t end) { return end == 0; }))
        << "round " << round;
    std::memset(m->FirmwareBuffer.data(), 0x55,
                m->FirmwareBuffer.size() * lz9::kFirmwareRecordBytes);
    std::fill(m->FirmwareRow.begin(), m->FirmwareRow.end(), 0x5555);
  }
}

}  // namespace
