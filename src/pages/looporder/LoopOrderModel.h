// The loop order of the shown preset: its two stored lines, the working copy
// that the edits change, and the stereo analysis of the chain's end. Plain
// data and functions, no widgets, so the edit operations and the tests can
// work on it directly.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "image/EditorState.h"
#include "image/RecordLayout.h"
#include "image/Switches.h"

namespace lz9 {

// Slot codes: low nibble 0..10 a loop (kLoopElementNames), 11 a free mixer input,
// 12 the end of the main line, 15 no mixer; +16 spill-over, +96 mixer.
inline constexpr int64_t kFreeInput = 11;
inline constexpr int64_t kEndMark = 12;
inline constexpr int64_t kNoMixer = 15;
inline constexpr int64_t kSpillFlag = 16;
inline constexpr int64_t kMixFlag = 96;
inline constexpr int kSentinelColumn = 12;

// Array bounds are inclusive upper bounds (a bound N gives 0..N), as in EditorState.
struct LoopOrderModel {
  int64_t LoopOrderOrigin[3][12]{};  // [line][slot 0..10]: the stored lines
  int64_t LoopOrderWork[3][14]{};    // [line][column 0..13]: column x = slot x - 1
  int64_t LoopOrderUndo[3][14]{};    // undo copy of LoopOrderWork
  int64_t SelectBit = 0;
  int64_t SelectAddress[3]{};  // [0] line, [1] column of LoopOrderWork
  int64_t RowLine[3]{};        // cell found by the last RowLineCheck
  int64_t RowLineEnd[3]{};     // cell of the 11th loop at the start of an edit
  int64_t BfType[7]{};
  int64_t BfNumber[7]{};
  int64_t BfSpill[7]{};
  int64_t SpillOver = 0;  // outputs of LoopOrderConvert
  int64_t RtnBf1 = 0;
  int64_t RtnBf2 = 0;
  int64_t LpStereo1[4]{};  // utility settings 12, 13, 14 as stored
  int64_t LpStereo2[4]{};  // stereo in force: [0] L8, [1] L9, [2] L8 feeds L9
  int64_t LineStatus = 0;  // arrangement of the chain's end, 0..4
};

// Copies bytes 8..18 and 20..30 of image row `row` into LoopOrderOrigin. A row
// outside 0..360 reads as an empty chain.
void LoopOrderRead(LoopOrderModel& lo, const ImageRows& image, int64_t row);

// Splits `code` into SpillOver, RtnBf1 (mixer flag) and RtnBf2 (low nibble).
void LoopOrderConvert(LoopOrderModel& lo, int64_t code);

// Finds the n-th loop of LoopOrderWork in signal order and leaves its cell in
// RowLine. Stored lines need not hold n loops: the walk stops at the sentinel
// column, leaves RowLine at (0, 12) and answers false.
bool RowLineCheck(LoopOrderModel& lo, int64_t n);

// The stereo analysis: LpStereo1 from the utility row, LpStereo2 and
// LineStatus from the end of the working chain. Copies LoopOrderOrigin into
// LoopOrderWork first while SelectBit is 0.
void LoopOrderLineCheck(LoopOrderModel& lo, const ImageRows& image);

// The names of the wire picture set that `lineStatus` chooses (14 or 10).
std::vector<std::string> WirePictureSetNames(int64_t lineStatus);

// The tile picture of loop element e (0..10) in one of its four forms; empty
// for any other element.
enum class TileForm { Plain, Selected, SpillOver, SelectedSpillOver };
std::string TileName(int64_t e, TileForm form);

}  // namespace lz9
