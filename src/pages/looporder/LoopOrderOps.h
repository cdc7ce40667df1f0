// The "<<", ">>", "SP.OV" and "MIX" edits of the working loop order, with the
// shifts they use and the mixer budget they must keep. Plain C++ over the
// model: the page only runs them, shows the refusal and redraws.
#pragma once

#include <cstdint>

#include "image/EditorState.h"
#include "pages/looporder/LoopOrderModel.h"

namespace lz9 {

// The argument of OrderChange.
inline constexpr int64_t kOrderLeft = 0;   // "<<"
inline constexpr int64_t kOrderRight = 1;  // ">>"
inline constexpr int64_t kOrderSpill = 2;  // "SP.OV"
inline constexpr int64_t kOrderMix = 3;    // "MIX"

// ErrorCode values of a refused edit.
inline constexpr int64_t kNoMoreMixers = 1;
inline constexpr int64_t kNoMoreMixerInputs = 2;
inline constexpr int64_t kCantBeMixed = 3;

// Decodes the cells of columns a - 1 .. a + 1 of both lines into entry
// 2k + line of BfType, BfNumber and BfSpill. A column outside 1..11 leaves
// the tables alone and answers false.
bool BfCheck(LoopOrderModel& lo, int64_t a);

// Closes column a of both lines up to one past RowLineEnd(1), which then
// holds the end marker and 15. Answers false, changing nothing, when that
// would address a column outside 0..13.
bool BfFillDec(LoopOrderModel& lo, int64_t a);

// Opens column a of both lines by moving columns a .. one past RowLineEnd(1)
// one to the right; column a keeps its contents for the caller to overwrite.
// Answers false, changing nothing, when that would address a column outside
// 0..13.
bool BfFillInc(LoopOrderModel& lo, int64_t a);

// The count of mixers and spill-overs on the main line plus the stereo extra
// of L8 or L9 at the chain's end, the stereo mode taken from LpStereo2 as the
// last line check left it. With neither loop stereo it also sets LineStatus
// to 0, which the line check after the edit recomputes.
int64_t MixerBudget(LoopOrderModel& lo);

// Sets ErrorCode to 1 when the budget is used up (3 or more); otherwise leaves
// it alone.
void LoopOrderCheck(LoopOrderModel& lo, int64_t& ErrorCode);

// True when the working lines (columns 0..12 of both lines) hold a loop order
// the editor itself could have written: every loop once, main-line loops
// packed from column 1 with end markers after them, one end marker for each
// loop in a mixer input, mixer inputs only above mixers, no flag on L1, L2,
// VL or B3 and no flag pair on one code. The budget is not part of it.
bool LoopOrderWellFormed(const LoopOrderModel& lo);

// What became of one OrderChange.
enum class OrderOutcome {
  Done,         // edited, or nothing to change: redraw and write back
  Refused,      // ErrorCode said no: lines and selection as before; redraw and write back
  NoSelection,  // nothing selected: only the message
  BadChain,     // lines the editor cannot have written: only the message, no byte changes
};

struct OrderResult {
  OrderOutcome outcome = OrderOutcome::Done;
  int64_t errorCode = 0;  // the refusal's ErrorCode when Refused
};

// One edit of the selected loop. ErrorCode is set to 0 at the start, to the
// refusal by the rules and the budget, and back to 0 before returning; a
// refused edit leaves the working lines and SelectAddress as they were.
OrderResult OrderChange(LoopOrderModel& lo, int64_t op, int64_t& ErrorCode);

// The message box text of an outcome; empty for Done.
const char* OrderMessage(const OrderResult& r);

// Writes columns 1..11 of both working lines into bytes 8..18 and 20..30 of
// preset row `row` (0..360); any other row is left alone.
void WriteLoopOrderLines(const LoopOrderModel& lo, ImageRows& image, int64_t row);

}  // namespace lz9
