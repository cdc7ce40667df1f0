// What the loop-order grid shows: for each of its 72 canvases the name of its
// picture, decided from the model alone so it can be checked without widgets.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "pages/looporder/LoopOrderModel.h"

namespace lz9 {

inline constexpr int kGridColumns = 12;
inline constexpr int kGridCells = 36;  // index = grid column + 12 x grid row

// The name of a cell's canvas: `family` "Order" (its tile) or "Signal" (the wire in front of
// it), the grid column and row in two digits each, and "_PB" (cell 19: "Order0701_PB").
std::string GridCanvasName(const char* family, int cell);

struct GridPictures {
  std::array<std::string, kGridCells> order;   // tile canvases OrderRRCC_PB
  std::array<std::string, kGridCells> signal;  // wire canvases SignalRRCC_PB
};

// The walk of the chain along the main line. Copies LoopOrderOrigin into
// LoopOrderWork while SelectBit is 0 and rewrites the sentinels; `wireSet` is
// the set the latest line check chose. Cells that cannot be drawn (codes the
// editor never writes) stay blank.
GridPictures DisplayLoopOrder(LoopOrderModel& lo, const std::vector<std::string>& wireSet);

// One canvas repaint: tile canvas index and picture name.
using TilePaint = std::pair<int, std::string>;

// A click on tile canvas `k`: when its cell holds a loop, every loop tile of
// both lines is repainted plain, the clicked one highlighted, and the cell
// becomes the selection. Otherwise nothing happens (empty result).
std::vector<TilePaint> ChangeLpImg(LoopOrderModel& lo, int64_t k);

// The highlight of the selected cell, or nothing when it holds no loop.
std::optional<TilePaint> SelectCursor(const LoopOrderModel& lo);

}  // namespace lz9
