// The 138-byte frame that carries one image row, shared by the image files,
// the dump and the load from the device.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>

#include "image/EditorState.h"
#include "image/RecordLayout.h"

namespace lz9 {

// F0, manufacturer 00 4E 17, then 00 05 7F.
inline constexpr std::array<uint8_t, 7> kFrameHeader = {0xF0, 0x00, 0x4E, 0x17, 0x00, 0x05, 0x7F};
inline constexpr uint8_t kFrameEnd = 0xF7;
inline constexpr int kFrameRowHigh = 7;  // row div 128
inline constexpr int kFrameRowLow = 8;   // row mod 128
inline constexpr int kFrameData = 9;     // row byte k sits at frame byte 9 + k
inline constexpr int kFrameLast = kFrameBytes - 1;

// Title areas, in frame bytes, that a loaded stream has cleaned.
inline constexpr int kPresetTitleFirst = kFrameData + kPresetTitleByte;  // preset rows 0..360
inline constexpr int kSongTitleFirst = kFrameData + kSongTitleByte;      // song rows 361..459

// Writes a frame of row `row` carrying the 128 bytes of `rowBytes`.
// `frame` must have room for kFrameBytes bytes; `row` lies in 0..511.
inline void WriteFrame(uint8_t* frame, int row, const uint8_t* rowBytes) {
  std::memcpy(frame, kFrameHeader.data(), kFrameHeader.size());
  frame[kFrameRowHigh] = static_cast<uint8_t>(row / 128);
  frame[kFrameRowLow] = static_cast<uint8_t>(row % 128);
  std::memcpy(frame + kFrameData, rowBytes, kRowBytes);
  frame[kFrameLast] = kFrameEnd;
}

}  // namespace lz9
