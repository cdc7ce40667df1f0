// Where each field sits in the 128-byte rows of the image, and how a title
// byte reads. Records, the default image and the frame checks all take their
// offsets from here.
#pragma once

#include <array>
#include <cstdint>

#include "image/EditorState.h"

namespace lz9 {

// Rows 0..359 are presets, 360 the global preset.
inline constexpr int kLastPresetRow = kGlobalPresetRow;
inline constexpr int kLastSongRow = kFirstSetRow - 1;

// Titles: 16 characters 32..125; any other value reads, and is stored, as a space.
inline constexpr int kTitleLength = 16;
inline constexpr uint8_t kTitleSpace = 32;
inline constexpr bool IsTitleChar(uint32_t c) { return c >= 32 && c <= 125; }
inline constexpr uint8_t TitleByte(uint32_t c) {
  return IsTitleChar(c) ? static_cast<uint8_t>(c) : kTitleSpace;
}

// Preset rows 0..360. Switch group g (0..3) is byte g.
inline constexpr int kMainLineByte = 8;  // bytes 8..18, loop order main line
inline constexpr int kMixLineByte = 20;  // bytes 20..30, loop order mix line
inline constexpr int kXpdlByte =
    40;                              // bytes 40..45: select, channel/flags, number, max, min, begin
inline constexpr int kBpmByte = 46;  // bytes 46..47: flags, tempo low bits
// Field f of program-change slot s (0..7) at kPcBase[f] + s: channel/flags, MSB, LSB, program.
inline constexpr std::array<int, 4> kPcBase{48, 56, 64, 72};
// Field f of control-change slot s (0..7) at kCcBase[f] + s: channel/flags, number, value.
inline constexpr std::array<int, 3> kCcBase{80, 88, 96};
inline constexpr int kPresetTitleByte = 104;  // bytes 104..119

// Song rows 361..459: step k (0..5) at bytes 8k..8k+7 (preset high, low, tempo high, low).
inline constexpr int kSongStepBytes = 8;
inline constexpr int kSongTitleByte = 48;  // bytes 48..63

// Set rows 460..499: the song of position p (0..39) at byte p.

// Global row 510: field f (0..3) of source s (0..27) at byte 4s + f.
inline constexpr int kGlobalSourceBytes = 4;
inline constexpr int kMidiInChByte = 120;
inline constexpr int kMidiOutThruByte = 121;

// Utility row 511: setting k (0..18) at byte k; settings 12 and 13 are the stereo returns of
// loops 8 and 9.
inline constexpr int kUtilitySettings = 19;
inline constexpr int kLp8ReturnSetting = 12;
inline constexpr int kLp9ReturnSetting = 13;

}  // namespace lz9
