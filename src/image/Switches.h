// The orders in which the device lists its switches and its loops. Every row
// layout, control name and picture name that walks switches or loops takes its
// order from here.
#pragma once

#include <array>
#include <cstdint>

namespace lz9 {

// Switch order of the preset's switch bytes and of the global table's rows.
inline constexpr int kSwitchCount = 26;
inline constexpr std::array<const char*, kSwitchCount> kSwitchNames{
    "L1", "L2", "L3", "L4", "L5", "L6", "L7", "L8", "L9", "VL", "F1", "F2", "F3",
    "F4", "OL", "OR", "B1", "B2", "B3", "C1", "C2", "C3", "C4", "C5", "C6", "C7"};

// Sources of the global table, in the byte order of its row: the switches, then
// the pedal and MT (the pedal comes first although MT stands above it on screen).
inline constexpr int kGlobalSources = 28;
inline constexpr int kXpdlSource = 26;
inline constexpr int kMtSource = 27;
inline constexpr std::array<const char*, kGlobalSources> kGlobalSourceNames = [] {
  std::array<const char*, kGlobalSources> names{};
  for (int s = 0; s < kSwitchCount; ++s) names[s] = kSwitchNames[s];
  names[kXpdlSource] = "Xpdl";
  names[kMtSource] = "MT";
  return names;
}();
static_assert(kXpdlSource == kSwitchCount);

// Loop elements of the loop order, by the low nibble of a slot code; their tile
// pictures are named after them.
inline constexpr int64_t kLoopCount = 11;
inline constexpr std::array<const char*, kLoopCount> kLoopElementNames{
    "L1", "L2", "L3", "L4", "L5", "L6", "L7", "L8", "L9", "VL", "B3"};

}  // namespace lz9
