// Chains for the loop-order tests, and a readable form of the grid.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "pages/looporder/LoopOrderDisplay.h"
#include "pages/looporder/LoopOrderModel.h"

namespace lz9::test {

using Line = std::array<int64_t, 11>;

inline constexpr Line kDefaultMain = {0, 1, 2, 3, 4, 5, 10, 9, 6, 7, 8};
inline constexpr Line kNoMix = {15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15};

// A mix line of 15 with the given slots set.
inline Line Mix(std::map<int, int64_t> codes) {
  Line l = kNoMix;
  for (auto [s, code] : codes) l[s] = code;
  return l;
}

inline void SetOrigin(LoopOrderModel& lo, const Line& main, const Line& mix) {
  for (int s = 0; s < 11; ++s) {
    lo.LoopOrderOrigin[0][s] = main[s];
    lo.LoopOrderOrigin[1][s] = mix[s];
  }
}

inline std::unique_ptr<ImageRows> ImageWithStereo(int l8, int l9, int split = 0) {
  auto image = std::make_unique<ImageRows>();
  (*image)[kUtilityRow][12] = static_cast<uint8_t>(l8);
  (*image)[kUtilityRow][13] = static_cast<uint8_t>(l9);
  (*image)[kUtilityRow][14] = static_cast<uint8_t>(split);
  return image;
}

// The canvases that show something other than a blank, as "o<x>.<r>" (tile)
// and "s<x>.<r>" (wire) mapped to the picture name.
inline std::map<std::string, std::string> NonBlank(const GridPictures& g) {
  std::map<std::string, std::string> out;
  for (int n = 0; n < kGridCells; ++n) {
    const std::string cell = std::to_string(n % 12) + "." + std::to_string(n / 12);
    if (g.order[n] != "LpBlank1") out["o" + cell] = g.order[n];
    if (g.signal[n] != "SignalBlank") out["s" + cell] = g.signal[n];
  }
  return out;
}

// The default chain's bottom row, for expectations built from it.
inline std::map<std::string, std::string> DefaultBottomRow() {
  static const char* const tiles[] = {"L1", "L2", "L3", "L4", "L5", "L6",
                                      "B3", "VL", "L7", "L8", "L9"};
  std::map<std::string, std::string> out;
  for (int x = 0; x < 11; ++x) {
    out["o" + std::to_string(x) + ".0"] = tiles[x];
    out["s" + std::to_string(x) + ".0"] = "Mono0";
  }
  out["s11.0"] = "Mono0";
  return out;
}

// Line check and display, as the page runs them.
inline GridPictures Show(LoopOrderModel& lo, const ImageRows& image) {
  LoopOrderLineCheck(lo, image);
  return DisplayLoopOrder(lo, WirePictureSetNames(lo.LineStatus));
}

}  // namespace lz9::test

namespace lz9 {

// The chains and lines every loop-order test speaks of.
using test::kDefaultMain;
using test::kNoMix;
using test::Line;
using test::Mix;

}  // namespace lz9
