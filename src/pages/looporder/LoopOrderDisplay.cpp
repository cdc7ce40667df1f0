/*
 * Turns the two lines of a loop order into picture names for the grid and handles the selection of
 * a tile. DisplayLoopOrder loads the work lines from the stored ones unless a selection is active,
 * then walks the columns and names a wire and a tile for each cell. ChangeLpImg maps a clicked
 * cell to a line and column, records it in the model and returns the tiles to repaint, with the
 * cursor from SelectCursor last. It reads the work lines, so they must have been filled before.
 */
#include "pages/looporder/LoopOrderDisplay.h"

#include <cstdio>

namespace lz9 {

// The name holds the column first and then the row, two digits each: column 2 of row 1 ends in
// 0201_PB.
std::string GridCanvasName(const char* family, int cell) {
  char name[32];
  std::snprintf(name, sizeof name, "%s%02d%02d_PB", family, cell % kGridColumns,
                cell / kGridColumns);
  return name;
}

namespace {

constexpr int Index(int x, int r) { return x + kGridColumns * r; }

struct Decoded {
  int64_t mixer = 0;
  int64_t element = 0;
  int64_t spill = 0;
};

// LoopOrderConvert leaves its results in the model, where the next call replaces them. Copying
// them out lets the walk compare several cells at once.
Decoded Decode(LoopOrderModel& lo, int line, int column) {
  LoopOrderConvert(lo, lo.LoopOrderWork[line][column]);
  return {lo.RtnBf1, lo.RtnBf2, lo.SpillOver};
}

class Painter {
 public:
  // Only references are kept, so the pictures and the wire set must outlive the painter.
  Painter(GridPictures& g, const std::vector<std::string>& wires) : g_(g), wires_(wires) {}

  void Wire(int x, int r, int k) {
    // A piece the current set lacks is left blank.
    if (k >= 0 && static_cast<size_t>(k) < wires_.size() && !wires_[k].empty())
      g_.signal[Index(x, r)] = wires_[k];
  }
  void Signal(int x, int r, const char* name) { g_.signal[Index(x, r)] = name; }
  void Tile(int x, int r, int64_t e, TileForm form) {
    const std::string name = TileName(e, form);  // empty past the loop elements
    if (!name.empty()) g_.order[Index(x, r)] = name;
  }
  void Order(int x, int r, const char* name) { g_.order[Index(x, r)] = name; }
  // A mixer input whose loop carries the input flag: the loop in the middle
  // row, its dry path above it.
  void FlaggedInput(int x, int64_t e, int inputWire, int dryWire) {
    Wire(x, 1, inputWire);
    Tile(x, 1, e, TileForm::Plain);
    Wire(x, 2, dryWire);
    Order(x, 2, "DryM");
  }

 private:
  GridPictures& g_;
  const std::vector<std::string>& wires_;
};

}  // namespace

GridPictures DisplayLoopOrder(LoopOrderModel& lo, const std::vector<std::string>& wireSet) {
  GridPictures g;
  g.order.fill("LpBlank1");
  g.signal.fill("SignalBlank");
  // With a selection active the work lines are kept as they are. Otherwise stored slots 0 to 10
  // move to columns 1 to 11, leaving columns 0 and 12 for the end marks.
  if (lo.SelectBit == 0) {
    for (int line = 0; line <= 1; ++line)
      for (int s = 0; s <= 10; ++s) lo.LoopOrderWork[line][s + 1] = lo.LoopOrderOrigin[line][s];
  }
  // Column 0 gives the first real column a neutral left neighbour, since each step looks at j - 1.
  lo.LoopOrderWork[0][0] = kEndMark;
  lo.LoopOrderWork[0][kSentinelColumn] = kEndMark;
  lo.LoopOrderWork[1][0] = kNoMixer;
  lo.LoopOrderWork[1][kSentinelColumn] = kNoMixer;

  Painter p(g, wireSet);
  const bool dryFlag = lo.LpStereo2[2] == 1;
  // The sentinel at column 12 is a plain end mark, so the walk ends there at
  // the latest, whatever the stored lines hold.
  int j = 1;
  bool secondPass = false;
  while (j <= kSentinelColumn) {
    const int x = j - 1;
    if (!secondPass) {
      const Decoded prevMix = Decode(lo, 1, j - 1);
      const Decoded prevMain = Decode(lo, 0, j - 1);
      const Decoded cur = Decode(lo, 0, j);
      const TileForm form = cur.spill == 1 ? TileForm::SpillOver : TileForm::Plain;
      // A mixer column is visited twice. This pass draws row 0 and leaves j alone; the second pass
      // draws the upper rows and moves on.
      if (cur.mixer == 1) {
        p.Wire(x, 0, prevMain.mixer == 1 ? 10 : 0);
        p.Tile(x, 0, cur.element, TileForm::Plain);
        secondPass = true;
        continue;
      }
      // The column after a mixer closes its branches: pieces on rows 0 and 1, and on row 2 too
      // when the mixer's input was flagged and so had a dry path there.
      if (prevMain.mixer == 1) {
        p.Wire(x, 0, 5);
        if (prevMix.mixer == 1) {
          p.Wire(x, 1, 3);
          p.Wire(x, 2, 9);
        } else {
          p.Wire(x, 1, 4);
        }
        // The test comes after the wires so that a mixer at the end of the chain still gets its
        // branches joined.
        if (cur.element == kEndMark) break;
        p.Tile(x, 0, cur.element, form);
      } else if (cur.element == 8 && dryFlag) {
        p.Signal(x, 0, "Stereo0");
        p.Tile(x, 0, cur.element, form);
      } else if (cur.element == kEndMark) {
        // The raw code is compared, so both forms are listed: 23 is 7 and 24 is 8 with the
        // spill-over bit 16 set.
        const int64_t last = lo.LoopOrderWork[0][j - 1];
        const bool stereo = ((last == 7 || last == 23) && lo.LpStereo2[0] == 1) ||
                            ((last == 8 || last == 24) && lo.LpStereo2[1] == 1);
        p.Signal(x, 0, stereo ? "Stereo0" : "Mono0");
        break;
      } else {
        p.Signal(x, 0, "Mono0");
        p.Tile(x, 0, cur.element, form);
      }
      ++j;
      continue;
    }

    // Second pass of a mixer column: its second input and the dry path above it.
    const Decoded prevMain = Decode(lo, 0, j - 1);
    const Decoded prevMix = Decode(lo, 1, j - 1);
    const Decoded input = Decode(lo, 1, j);
    const Decoded main = Decode(lo, 0, j);
    // The wire pieces depend on what the previous column left open: a mixer with a flagged input
    // has lines on three rows, a plain mixer on two, and anything else on row 0 alone.
    if (prevMain.mixer == 1 && prevMix.mixer == 1) {
      if (input.mixer == 1) {
        p.FlaggedInput(x, input.element, 7, 6);
      } else if (input.element == kFreeInput) {
        p.Wire(x, 1, 12);
        p.Order(x, 1, "DryM");
        p.Wire(x, 2, 9);
      } else {
        p.Wire(x, 1, 12);
        p.Tile(x, 1, input.element, TileForm::Plain);
        p.Wire(x, 2, 9);
      }
    } else if (prevMain.mixer == 1) {
      if (input.mixer == 1) {
        p.FlaggedInput(x, input.element, 13, 8);
      } else if (input.element == kFreeInput) {
        p.Wire(x, 1, 6);
        p.Order(x, 1, "DryM");
      } else {
        p.Wire(x, 1, 6);
        p.Tile(x, 1, input.element, TileForm::Plain);
      }
    } else if (input.element == kFreeInput) {
      p.Wire(x, 1, 1);
      p.Order(x, 1, main.element == 8 && dryFlag ? "DryS" : "DryM");
    } else if (input.mixer == 1) {
      p.FlaggedInput(x, input.element, 2, 8);
    } else {
      p.Wire(x, 1, 1);
      p.Tile(x, 1, input.element, TileForm::Plain);
    }
    secondPass = false;
    ++j;
  }
  return g;
}

std::vector<TilePaint> ChangeLpImg(LoopOrderModel& lo, int64_t k) {
  int64_t line = 0;
  int64_t column = 0;
  if (k >= 0 && k <= 10) {
    line = 0, column = k + 1;
  } else if (k >= 12 && k <= 22) {
    line = 1, column = k - 11;
  } else {
    return {};
  }
  // Low bits of 11 to 15 name no loop tile. Returning here leaves the earlier selection untouched.
  if ((lo.LoopOrderWork[line][column] & 15) > 10) return {};

  std::vector<TilePaint> paints;
  // Every loop tile is repainted unselected, which removes the old cursor wherever it was.
  for (int j = 1; j <= 11; ++j) {
    const int64_t code = lo.LoopOrderWork[0][j];
    const int64_t e = code & 15;
    if (e <= 10)
      paints.emplace_back(j - 1, TileName(e, (code & 16) ? TileForm::SpillOver : TileForm::Plain));
  }
  // Cell j + 11 is column j - 1 of row 1, which holds only for a grid twelve columns wide.
  for (int j = 1; j <= 11; ++j) {
    const int64_t e = lo.LoopOrderWork[1][j] & 15;
    if (e <= 10) paints.emplace_back(j + 11, TileName(e, TileForm::Plain));
  }
  // From now on DisplayLoopOrder keeps the work lines instead of reloading them.
  lo.SelectBit = 1;
  lo.SelectAddress[0] = line;
  lo.SelectAddress[1] = column;
  // The cursor's cell is already in the list in its plain form, so this entry must be applied
  // after it.
  if (auto cursor = SelectCursor(lo)) paints.push_back(*cursor);
  return paints;
}

std::optional<TilePaint> SelectCursor(const LoopOrderModel& lo) {
  const int64_t line = lo.SelectAddress[0];
  const int64_t column = lo.SelectAddress[1];
  if (line < 0 || line > 1 || column < 1 || column > 11) return std::nullopt;
  const int64_t code = lo.LoopOrderWork[line][column];
  const int64_t e = code & 15;
  if (e > 10) return std::nullopt;
  if (line == 0) {
    const TileForm form = (code & 16) ? TileForm::SelectedSpillOver : TileForm::Selected;
    return TilePaint{static_cast<int>(column - 1), TileName(e, form)};
  }
  return TilePaint{static_cast<int>(column + 11), TileName(e, TileForm::Selected)};
}

}  // namespace lz9
