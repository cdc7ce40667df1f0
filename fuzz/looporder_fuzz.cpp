// The loop-order editor over any stored lines and any sequence of clicks,
// edits, stereo changes and redisplays, run the way the page runs them. It
// checks that a display writes nothing, that an edit writes only the preset's
// two lines, that a refused edit changes nothing, and that the edits keep a
// well-formed chain well-formed and within its mixer budget.
//
// Input: [mode] [22 line bytes] [utility 12, 13, 14] [row, 2 bytes] then
// pairs [action] [argument]. Mode bit 0 takes the lines as stored bytes;
// otherwise the bytes shuffle the eleven loops into a plain chain.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "image/DeviceImage.h"
#include "pages/looporder/LoopOrderDisplay.h"
#include "pages/looporder/LoopOrderModel.h"
#include "pages/looporder/LoopOrderOps.h"

namespace {

using Lines = std::array<std::array<int64_t, 11>, 2>;

Lines Working(const lz9::LoopOrderModel& lo) {
  Lines l{};
  for (int line = 0; line < 2; ++line)
    for (int s = 0; s < 11; ++s) l[line][s] = lo.LoopOrderWork[line][s + 1];
  return l;
}

// The rules of a chain the editor writes, on their own: every loop once;
// main-line codes e, e + 16, e + 96 (flags only on L3..L9) or 12; loops packed
// from the first slot, one end marker per loop in a mixer input; a mixer line
// slot 15 unless a mixer stands below it, then 11 or an L3..L9 code, + 96 allowed.
bool ChainIsWellFormed(const Lines& l) {
  int seen[11] = {};
  int inputs = 0;
  int mainLoops = 0;
  bool ended = false;
  for (int s = 0; s < 11; ++s) {
    const int64_t m = l[0][s];
    const int64_t x = l[1][s];
    bool mixer = false;
    if (m == 12) {
      ended = true;
    } else {
      if (ended) return false;
      const int64_t e = m & 15;
      const int64_t flags = m - e;
      if (e > 10) return false;
      const bool flaggable = e >= 2 && e <= 8;
      if (flags != 0 && !(flaggable && (flags == 16 || flags == 96))) return false;
      mixer = flags == 96;
      ++seen[e];
      ++mainLoops;
    }
    if (!mixer) {
      if (x != 15) return false;
      continue;
    }
    if (x == 11) continue;
    const int64_t e = x & 15;
    if (e < 2 || e > 8 || (x - e != 0 && x - e != 96)) return false;
    ++seen[e];
    ++inputs;
  }
  for (const int n : seen)
    if (n != 1) return false;
  return mainLoops == 11 - inputs;
}

lz9::ImageRows& Pristine() {
  static auto* image = [] {
    auto m = std::make_unique<EditorState>();
    lz9::InitialLoad(*m);
    lz9::ArrangeData(*m);
    return new lz9::ImageRows(m->SysExBuffer);
  }();
  return *image;
}

struct Page {
  lz9::LoopOrderModel lo;
  lz9::ImageRows* image = nullptr;
  int64_t row = -1;
  int64_t errorCode = 0;
  std::vector<std::string> wires;
  lz9::GridPictures shown;

  void LineCheck() {
    lz9::LoopOrderLineCheck(lo, *image);
    wires = lz9::WirePictureSetNames(lo.LineStatus);
  }
  void Display() { shown = lz9::DisplayLoopOrder(lo, wires); }
  void Redisplay() {
    lo.SelectBit = 0;
    lz9::LoopOrderRead(lo, *image, row);
    LineCheck();
    Display();
  }
};

// The budget as the next edit would see it, on a copy: the count itself moves
// state of the model.
int64_t BudgetOf(const lz9::LoopOrderModel& lo) {
  lz9::LoopOrderModel copy = lo;
  return lz9::MixerBudget(copy);
}

void RequireImage(const lz9::ImageRows& got, const lz9::ImageRows& want, const char* what) {
  if (lz9fuzz::SameBytes(got, want)) return;
  for (int r = 0; r <= lz9::kRows; ++r)
    for (int k = 0; k <= lz9::kRowBytes; ++k)
      LZ9_REQUIRE(got[r][k] == want[r][k], "%s changed row %d byte %d", what, r, k);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  constexpr size_t kHead = 28;
  if (size < kHead) return 0;
  static auto* image = new lz9::ImageRows();
  *image = Pristine();
  // Every byte the run may legitimately write, kept up to date as it writes.
  static auto* expected = new lz9::ImageRows();

  const uint16_t rowField = static_cast<uint16_t>(data[26] << 8 | data[27]);
  const int64_t row = rowField == 0xFFFF ? -1 : rowField % (lz9::kGlobalPresetRow + 1);
  const int64_t storedRow = row < 0 ? 0 : row;
  if (data[0] & 1) {
    for (int s = 0; s < 11; ++s) {
      (*image)[storedRow][lz9::kMainLineByte + s] = data[1 + s];
      (*image)[storedRow][lz9::kMixLineByte + s] = data[12 + s];
    }
  } else {
    std::array<uint8_t, 11> order = {0, 1, 2, 3, 4, 5, 10, 9, 6, 7, 8};
    for (int s = 10; s > 0; --s) std::swap(order[s], order[data[1 + s] % (s + 1)]);
    for (int s = 0; s < 11; ++s) {
      (*image)[storedRow][lz9::kMainLineByte + s] = order[s];
      (*image)[storedRow][lz9::kMixLineByte + s] = 15;
    }
  }
  for (int k = 0; k < 3; ++k) (*image)[lz9::kUtilityRow][12 + k] = data[23 + k];
  *expected = *image;

  Page page;
  page.image = image;
  page.row = row;
  page.Redisplay();
  RequireImage(*image, *expected, "the first display");

  for (size_t i = kHead; i + 1 < size; i += 2) {
    const uint8_t action = data[i] % 4;
    const uint8_t arg = data[i + 1];
    lz9::LoopOrderModel& lo = page.lo;
    if (action == 0) {
      // A click anywhere on the grid, or off it.
      const int64_t k = static_cast<int64_t>(arg) - 20;
      const auto paints = lz9::ChangeLpImg(lo, k);
      if (!paints.empty()) {
        LZ9_REQUIRE(lo.SelectBit == 1, "a click that painted selected nothing");
        const int64_t y = lo.SelectAddress[0];
        const int64_t a = lo.SelectAddress[1];
        LZ9_REQUIRE(y >= 0 && y <= 1 && a >= 1 && a <= 11, "selection (%lld, %lld)",
                    static_cast<long long>(y), static_cast<long long>(a));
        LZ9_REQUIRE((lo.LoopOrderWork[y][a] & 15) <= 10, "a cell with no loop was selected");
      }
    } else if (action == 1) {
      const int64_t op = arg % 5;  // 4 is no button at all
      const Lines before = Working(lo);
      const bool formed = ChainIsWellFormed(before);
      const bool theirs = lz9::LoopOrderWellFormed(lo);
      LZ9_REQUIRE(formed == theirs, "the editor calls a %s chain %s",
                  formed ? "well-formed" : "broken", theirs ? "well-formed" : "broken");
      const int64_t selBefore[2] = {lo.SelectAddress[0], lo.SelectAddress[1]};
      const lz9::OrderResult r = lz9::OrderChange(lo, op, page.errorCode);
      LZ9_REQUIRE(page.errorCode == 0, "ErrorCode %lld left after an edit",
                  static_cast<long long>(page.errorCode));
      const Lines after = Working(lo);
      using lz9::OrderOutcome;
      if (r.outcome == OrderOutcome::NoSelection || r.outcome == OrderOutcome::BadChain) {
        LZ9_REQUIRE(after == before, "an edit that did not run changed the lines");
        LZ9_REQUIRE(r.outcome == OrderOutcome::NoSelection || !formed,
                    "a well-formed chain was refused as broken");
        continue;  // the page shows the message only
      }
      LZ9_REQUIRE(formed, "an edit ran on a broken chain");
      if (r.outcome == OrderOutcome::Refused) {
        LZ9_REQUIRE(after == before, "a refused edit changed the lines");
        LZ9_REQUIRE(lo.SelectAddress[0] == selBefore[0] && lo.SelectAddress[1] == selBefore[1],
                    "a refused edit moved the selection");
        LZ9_REQUIRE(r.errorCode >= 1 && r.errorCode <= 3, "refusal %lld",
                    static_cast<long long>(r.errorCode));
      } else {
        LZ9_REQUIRE(ChainIsWellFormed(after), "op %lld broke a well-formed chain",
                    static_cast<long long>(op));
        LZ9_REQUIRE(lz9::LoopOrderWellFormed(lo), "op %lld left a chain the editor refuses",
                    static_cast<long long>(op));
        LZ9_REQUIRE(BudgetOf(lo) < 3, "op %lld spent a mixer past the budget",
                    static_cast<long long>(op));
        const int64_t y = lo.SelectAddress[0];
        const int64_t a = lo.SelectAddress[1];
        LZ9_REQUIRE(y >= 0 && y <= 1 && a >= 1 && a <= 11 && (lo.LoopOrderWork[y][a] & 15) <= 10,
                    "the selection left the loop");
        if (op == lz9::kOrderSpill || op == lz9::kOrderMix || op == 4) {
          LZ9_REQUIRE(y == selBefore[0] && a == selBefore[1], "op %lld moved the selection",
                      static_cast<long long>(op));
        }
      }
      page.LineCheck();
      page.Display();
      (void)lz9::SelectCursor(lo);
      lz9::WriteLoopOrderLines(lo, *image, row);
      if (row >= 0) {
        for (int s = 0; s < 11; ++s) {
          (*expected)[row][lz9::kMainLineByte + s] = static_cast<uint8_t>(after[0][s]);
          (*expected)[row][lz9::kMixLineByte + s] = static_cast<uint8_t>(after[1][s]);
        }
      }
      RequireImage(*image, *expected, "an edit");
    } else if (action == 2) {
      // The user picks another stereo setting of L8, L9 or their link.
      const int k = arg % 3;
      const uint8_t value = static_cast<uint8_t>((arg / 3) % 3);
      (*image)[lz9::kUtilityRow][12 + k] = value;
      (*expected)[lz9::kUtilityRow][12 + k] = value;
      page.LineCheck();
      page.Display();
      if (lo.SelectBit == 1) (void)lz9::SelectCursor(lo);
      RequireImage(*image, *expected, "a stereo change");
    } else {
      page.Redisplay();
      RequireImage(*image, *expected, "a redisplay");
    }
  }
  return 0;
}
