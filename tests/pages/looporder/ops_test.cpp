/*
 * Exercises the editing of an eleven-slot loop chain, from a click and a key press down to single
 * column shifts and the count of mixer units. Editor keeps a model and a preset image in step: a
 * click sets the selection, a press runs OrderChange, and a done or refused edit is redrawn and
 * written back to row 0. On it rest the tables of single edits, the damaged chains that must stay
 * untouched, and the seeded random runs that check the invariants step by step. BfCheck, the line
 * shifts and MixerBudget are called directly on a model built by Working.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <optional>
#include <random>

#include "LoopOrderTestUtil.h"
#include "pages/looporder/LoopOrderOps.h"

namespace lz9 {
namespace {

struct Cell {
  int64_t line;
  int64_t column;
  bool operator==(const Cell&) const = default;
};

// gtest prints the operands of a failed EXPECT_EQ through this operator; without it a wrong
// selection would show as raw bytes.
std::ostream& operator<<(std::ostream& os, const Cell& c) {
  return os << "(" << c.line << ", " << c.column << ")";
}

// Copies columns 1 to 11 into slots 0 to 10 and leaves out the sentinel columns 0 and 12. A
// damaged sentinel is therefore not visible in the result.
Line MainOf(const LoopOrderModel& lo) {
  Line l{};
  for (int s = 0; s < 11; ++s) l[s] = lo.LoopOrderWork[0][s + 1];
  return l;
}
// Slot s here and slot s of MainOf describe the same column, so a mixer in slot 2 of the main line
// has its input in slot 2 of this one.
Line MixOf(const LoopOrderModel& lo) {
  Line l{};
  for (int s = 0; s < 11; ++s) l[s] = lo.LoopOrderWork[1][s + 1];
  return l;
}

// The model as the page holds it: a preset shown, a cell clicked, an edit
// pressed and then checked, redrawn and written back into preset row 0.
class Editor {
 public:
  // The lines go to two places, the model through SetOrigin and row 0 of the image, main from byte
  // 8 and inputs from byte 20. Both must agree from the start, because tests compare row 0 with
  // the working lines even after presses that write nothing.
  Editor(const Line& main, const Line& mix, int l8 = 0, int l9 = 0)
      : image(test::ImageWithStereo(l8, l9)) {
    test::SetOrigin(lo, main, mix);
    for (int s = 0; s < 11; ++s) {
      (*image)[0][8 + s] = static_cast<uint8_t>(main[s]);
      (*image)[0][20 + s] = static_cast<uint8_t>(mix[s]);
    }
    test::Show(lo, *image);
  }
  // ChangeLpImg takes one running index: main columns 1 to 11 become 0 to 10 and input columns 1
  // to 11 become 12 to 22, so (1, 3) gives 14. An empty result counts as a click that was not
  // accepted.
  bool Click(Cell c) {
    return !ChangeLpImg(lo, c.line == 0 ? c.column - 1 : c.column + 11).empty();
  }
  // After NoSelection or BadChain nothing follows OrderChange, neither redraw nor write-back, so a
  // test can compare the model and the image byte for byte with copies taken before the press.
  OrderResult Press(int64_t op) {
    int64_t errorCode = 0;
    const OrderResult r = OrderChange(lo, op, errorCode);
    // This has to be EXPECT and not ASSERT, because ASSERT returns without a value and does not
    // compile in a function that returns one. The code must be 0 after a refusal too; the reason
    // for it travels in the result.
    EXPECT_EQ(errorCode, 0) << "ErrorCode is cleared when the edit ends";
    if (r.outcome == OrderOutcome::Done || r.outcome == OrderOutcome::Refused) {
      test::Show(lo, *image);
      WriteLoopOrderLines(lo, *image, 0);
    }
    return r;
  }
  // Reads the address alone and not SelectBit, so the cell means something only while a loop is
  // selected.
  Cell Selected() const { return {lo.SelectAddress[0], lo.SelectAddress[1]}; }

  std::unique_ptr<ImageRows> image;
  LoopOrderModel lo;
};

// ---------------------------------------------------------------------------
// One edit: chain, stereo settings, selected cell and operation to the lines,
// the selection and the message.

struct EditCase {
  // Becomes the test name through the generator lambdas, so it must be unique within its table and
  // hold only letters, digits and underscores. The struct does not own the text; the tables pass
  // string literals.
  const char* name;
  // A main-line code has the loop number in its low four bits, plus 16 for spill-over or 96 for a
  // mixer: 18 = 16 + 2 is L3 with spill-over, 98 = 96 + 2 is L3 as a mixer. The value 12 fills the
  // columns after the last loop.
  Line main;
  // An input holds 11 when free, the loop number when a loop is in it, and that number plus 96
  // when the dry path is set too: 99 = 96 + 3 is L4 with its dry path. Columns without a mixer
  // hold 15.
  Line mix;
  int l8, l9;
  Cell select;
  int64_t op;
  std::optional<Line> wantMain;  // nullopt: as before
  std::optional<Line> wantMix;
  Cell wantSelect;
  // Decides the expected outcome as well: an empty text means Done, any other text means Refused.
  const char* message;
};

std::ostream& operator<<(std::ostream& os, const EditCase& c) { return os << c.name; }

// One row of the edit tables, kept to a few lines per case.
EditCase Edit(const char* name, const Line& main, const Line& mix, int l8, int l9, Cell select,
              int64_t op, std::optional<Line> wantMain, std::optional<Line> wantMix,
              Cell wantSelect, const char* message) {
  // Filled by position. The main and mix arguments share a type, and so do the two wanted lines,
  // so arguments in the wrong order would still compile.
  return {name, main, mix, l8, l9, select, op, wantMain, wantMix, wantSelect, message};
}

// One fixture serves three tables, which is why each INSTANTIATE below needs a prefix of its own.
class EditTest : public ::testing::TestWithParam<EditCase> {};

TEST_P(EditTest, LinesSelectionAndMessage) {
  const EditCase& c = GetParam();
  Editor ed(c.main, c.mix, c.l8, c.l9);
  // Stops the case here if the click fails, since the press would then end as NoSelection and the
  // later checks would say nothing about the edit.
  ASSERT_TRUE(ed.Click(c.select));
  const OrderResult r = ed.Press(c.op);
  EXPECT_STREQ(OrderMessage(r), c.message);
  EXPECT_EQ(r.outcome, *c.message ? OrderOutcome::Refused : OrderOutcome::Done);
  EXPECT_EQ(MainOf(ed.lo), c.wantMain.value_or(c.main));
  EXPECT_EQ(MixOf(ed.lo), c.wantMix.value_or(c.mix));
  EXPECT_EQ(ed.Selected(), c.wantSelect);
  // Written back whether done or refused.
  for (int s = 0; s < 11; ++s) {
    EXPECT_EQ((*ed.image)[0][8 + s], ed.lo.LoopOrderWork[0][s + 1]) << "slot " << s;
    EXPECT_EQ((*ed.image)[0][20 + s], ed.lo.LoopOrderWork[1][s + 1]) << "slot " << s;
  }
  // This judges the layout of the lines and not the budget: the chain with three spill-overs in
  // OverBudgetRefusesANoOp has to pass it as well.
  EXPECT_TRUE(LoopOrderWellFormed(ed.lo));
}

constexpr auto kSame = std::nullopt;
constexpr const char* kCantMix = "This Loop can't be mixed !!!";
// Shown only for a loop that could be mixed at all. L2 beside a full input gets kCantMix instead,
// so the check of the loop comes before the check of the input.
constexpr const char* kNoInputs = "No more mixer inputs !!!";
constexpr const char* kNoMixers = "No more mixers !!!";

// L3 a mixer with a free input; with L4 in it; with L4 flagged in it.
const Line kL3Mixer = {0, 1, 98, 3, 4, 5, 10, 9, 6, 7, 8};
// L4 has left the main line for the input, so ten codes remain and a 12 fills column 11. The L4
// itself is given in the mix line, as 3 or 99 in slot 2.
const Line kL3MixerHolding = {0, 1, 98, 4, 5, 10, 9, 6, 7, 8, 12};
const Line kL4Mixer = {0, 1, 2, 99, 4, 5, 10, 9, 6, 7, 8};

// A move swaps plain neighbours, enters a free input or leaves an input, and the selection follows
// the loop. In LeftIntoAFreeInput, L4 goes from column 4 into the mixer in column 3: the input
// turns from 11 to 3, the main line closes up with 12 at its end, and the selection becomes (1,
// 3). Leaving turns 98 back into 2, unless the dry path was set; then the mixer stays with a free
// input. A move past either end, or of a mixer itself, counts as Done with nothing changed.
INSTANTIATE_TEST_SUITE_P(
    Moves, EditTest,
    ::testing::Values(
        Edit("LeftSwapsWithAPlainNeighbour", kDefaultMain, kNoMix, 0, 0, {0, 4}, kOrderLeft,
             Line{0, 1, 3, 2, 4, 5, 10, 9, 6, 7, 8}, kSame, {0, 3}, ""),
        Edit("RightSwapsWithAPlainNeighbour", kDefaultMain, kNoMix, 0, 0, {0, 1}, kOrderRight,
             Line{1, 0, 2, 3, 4, 5, 10, 9, 6, 7, 8}, kSame, {0, 2}, ""),
        Edit("LeftOnTheFirstLoopChangesNothing", kDefaultMain, kNoMix, 0, 0, {0, 1}, kOrderLeft,
             kSame, kSame, {0, 1}, ""),
        Edit("RightOnTheLastLoopChangesNothing", kDefaultMain, kNoMix, 0, 0, {0, 11},
             kOrderRight, kSame, kSame, {0, 11}, ""),
        Edit("RightOnTheLastLoopBeforeTheEndMarks", kL3MixerHolding, Mix({{2, 3}}), 0, 0, {0, 10},
             kOrderRight, kSame, kSame, {0, 10}, ""),
        Edit("RightOnTheLastLoopInAnInputChangesNothing", Line{0, 1, 2, 4, 5, 10, 9, 6, 7, 104, 12},
             Mix({{9, 3}}), 0, 0, {1, 10}, kOrderRight, kSame, kSame, {1, 10}, ""),
        Edit("LeftIntoAFreeInput", kL3Mixer, Mix({{2, 11}}), 0, 0, {0, 4}, kOrderLeft,
             kL3MixerHolding, Mix({{2, 3}}), {1, 3}, ""),
        Edit("RightIntoAFreeInput", kL4Mixer, Mix({{3, 11}}), 0, 0, {0, 3}, kOrderRight,
             Line{0, 1, 99, 4, 5, 10, 9, 6, 7, 8, 12}, Mix({{2, 2}}), {1, 3}, ""),
        Edit("LeftOutOfAnInputDissolvesTheMixer", kL3MixerHolding, Mix({{2, 3}}), 0, 0, {1, 3},
             kOrderLeft, Line{0, 1, 3, 2, 4, 5, 10, 9, 6, 7, 8}, kNoMix, {0, 3}, ""),
        Edit("LeftOutOfAnInputWithItsDryPathKeepsAFreeInput", kL3MixerHolding, Mix({{2, 99}}), 0, 0,
             {1, 3}, kOrderLeft, Line{0, 1, 3, 98, 4, 5, 10, 9, 6, 7, 8}, Mix({{3, 11}}), {0, 3},
             ""),
        Edit("RightOutOfAnInputDissolvesTheMixer", kL3MixerHolding, Mix({{2, 3}}), 0, 0, {1, 3},
             kOrderRight, kDefaultMain, kNoMix, {0, 4}, ""),
        Edit("RightOutOfAnInputWithItsDryPathKeepsAFreeInput", kL3MixerHolding, Mix({{2, 99}}), 0,
             0, {1, 3}, kOrderRight, kL3Mixer, Mix({{2, 11}}), {0, 4}, ""),
        Edit("LeftOutOfAnInputInTheFirstColumn", Line{98, 0, 1, 4, 5, 10, 9, 6, 7, 8, 12},
             Mix({{0, 3}}), 0, 0, {1, 1}, kOrderLeft, Line{3, 2, 0, 1, 4, 5, 10, 9, 6, 7, 8},
             kNoMix, {0, 1}, ""),
        Edit("LeftOutOfTheLastLoopsInput", Line{0, 1, 2, 4, 5, 10, 9, 6, 7, 104, 12}, Mix({{9, 3}}),
             0, 0, {1, 10}, kOrderLeft, Line{0, 1, 2, 4, 5, 10, 9, 6, 7, 3, 8}, kNoMix, {0, 10},
             ""),
        Edit("AMixerIsNeverMovedLeft", kL3Mixer, Mix({{2, 11}}), 0, 0, {0, 3}, kOrderLeft, kSame,
             kSame, {0, 3}, ""),
        Edit("AMixerIsNeverMovedRight", kL3Mixer, Mix({{2, 11}}), 0, 0, {0, 3}, kOrderRight, kSame,
             kSame, {0, 3}, ""),
        Edit("LeftIntoAFullInput", kL3MixerHolding, Mix({{2, 3}}), 0, 0, {0, 4}, kOrderLeft, kSame,
             kSame, {0, 4}, kNoInputs),
        Edit("RightIntoAFullInput", Line{0, 1, 2, 99, 5, 10, 9, 6, 7, 8, 12}, Mix({{3, 4}}), 0, 0,
             {0, 3}, kOrderRight, kSame, kSame, {0, 3}, kNoInputs),
        Edit("B3CannotEnterAnInput", Line{0, 1, 2, 3, 4, 101, 10, 9, 6, 7, 8}, Mix({{5, 11}}), 0, 0,
             {0, 7}, kOrderLeft, kSame, kSame, {0, 7}, kCantMix),
        Edit("ASpillOverLoopCannotEnterAnInput", Line{0, 1, 18, 99, 4, 5, 10, 9, 6, 7, 8},
             Mix({{3, 11}}), 0, 0, {0, 3}, kOrderRight, kSame, kSame, {0, 3}, kCantMix),
        Edit("AnUnmixableLoopNextToAFullInputIsCantBeMixed", kL3MixerHolding, Mix({{2, 3}}), 0, 0,
             {0, 2}, kOrderRight, kSame, kSame, {0, 2}, kCantMix)),
    [](const auto& info) { return std::string(info.param.name); });

// Mix on a plain loop adds 96 and opens an input, 2 to 98 with 11 beside it, and a second press
// undoes both. Once the input holds a loop, Mix on the mixer does nothing, so the held loop is not
// lost; Mix on the held loop toggles its dry path, 3 to 99 and back. Spill toggles 16, 2 to 18 and
// back. One code cannot carry both, so a mixer refuses spill and a spill-over loop refuses mix. No
// column shifts, so the selection stays put.
INSTANTIATE_TEST_SUITE_P(
    SpillAndMix, EditTest,
    ::testing::Values(Edit("MixMakesAMixerWithAFreeInput", kDefaultMain, kNoMix, 0, 0, {0, 3},
                           kOrderMix, kL3Mixer, Mix({{2, 11}}), {0, 3}, ""),
                      Edit("MixOnAMixerWithAFreeInputRemovesIt", kL3Mixer, Mix({{2, 11}}), 0, 0,
                           {0, 3}, kOrderMix, kDefaultMain, kNoMix, {0, 3}, ""),
                      Edit("MixOnAMixerHoldingALoopChangesNothing", kL3MixerHolding, Mix({{2, 3}}),
                           0, 0, {0, 3}, kOrderMix, kSame, kSame, {0, 3}, ""),
                      Edit("MixInAnInputSetsTheDryPath", kL3MixerHolding, Mix({{2, 3}}), 0, 0,
                           {1, 3}, kOrderMix, kSame, Mix({{2, 99}}), {1, 3}, ""),
                      Edit("MixInAnInputClearsTheDryPath", kL3MixerHolding, Mix({{2, 99}}), 0, 0,
                           {1, 3}, kOrderMix, kSame, Mix({{2, 3}}), {1, 3}, ""),
                      Edit("MixOnL1", kDefaultMain, kNoMix, 0, 0, {0, 1}, kOrderMix, kSame, kSame,
                           {0, 1}, kCantMix),
                      Edit("MixOnVL", kDefaultMain, kNoMix, 0, 0, {0, 8}, kOrderMix, kSame, kSame,
                           {0, 8}, kCantMix),
                      Edit("MixOnASpillOverLoop", Line{0, 1, 18, 3, 4, 5, 10, 9, 6, 7, 8}, kNoMix,
                           0, 0, {0, 3}, kOrderMix, kSame, kSame, {0, 3}, kCantMix),
                      Edit("SpillOn", kDefaultMain, kNoMix, 0, 0, {0, 3}, kOrderSpill,
                           Line{0, 1, 18, 3, 4, 5, 10, 9, 6, 7, 8}, kSame, {0, 3}, ""),
                      Edit("SpillOff", Line{0, 1, 18, 3, 4, 5, 10, 9, 6, 7, 8}, kNoMix, 0, 0,
                           {0, 3}, kOrderSpill, kDefaultMain, kSame, {0, 3}, ""),
                      Edit("SpillOnL2", kDefaultMain, kNoMix, 0, 0, {0, 2}, kOrderSpill, kSame,
                           kSame, {0, 2}, kCantMix),
                      Edit("SpillOnB3", kDefaultMain, kNoMix, 0, 0, {0, 7}, kOrderSpill, kSame,
                           kSame, {0, 7}, kCantMix),
                      Edit("SpillOnAMixer", kL3Mixer, Mix({{2, 11}}), 0, 0, {0, 3}, kOrderSpill,
                           kSame, kSame, {0, 3}, kCantMix),
                      Edit("SpillInAnInput", kL3MixerHolding, Mix({{2, 3}}), 0, 0, {1, 3},
                           kOrderSpill, kSame, kSame, {1, 3}, kCantMix)),
    [](const auto& info) { return std::string(info.param.name); });

// Two mixers or spill-overs already: the budget of two units is full.
const Line kTwoMixers = {0, 1, 98, 99, 4, 5, 10, 9, 6, 7, 8};
// L7 a mixer with a free input, L8 plain at the end, L3 with spill-over.
const Line kL8AfterMixer = {0, 1, 18, 3, 4, 5, 10, 9, 8, 102, 7};

// Each main-line code of 16 or more costs a unit, stereo can add units at the chain's end, and a
// total of three refuses the edit. kL8AfterMixer holds 18 and 102, two units. With L8 stereo,
// moving L8 into the input adds a third and is refused; without stereo the total stays two and the
// move goes through. In BothSpillL8ThenL9Mixer the result would hold 23 and 104 and count four.
INSTANTIATE_TEST_SUITE_P(
    Budget, EditTest,
    ::testing::Values(
        Edit("AThirdMixer", kTwoMixers, Mix({{2, 11}, {3, 11}}), 0, 0, {0, 5}, kOrderMix, kSame,
             kSame, {0, 5}, kNoMixers),
        Edit("AThirdSpillOver", kTwoMixers, Mix({{2, 11}, {3, 11}}), 0, 0, {0, 5}, kOrderSpill,
             kSame, kSame, {0, 5}, kNoMixers),
        Edit("TwoFullUnitsStillMove", kTwoMixers, Mix({{2, 11}, {3, 11}}), 0, 0, {0, 6},
             kOrderRight, Line{0, 1, 98, 99, 4, 10, 5, 9, 6, 7, 8}, kSame, {0, 7}, ""),
        // Moving L8 into the L7 mixer's input makes the 11th loop a stereo
        // input: a third unit. The selection stays on L8 where it was.
        Edit("AMoveIntoAnInputRefusedByTheStereoEnd", kL8AfterMixer, Mix({{9, 11}}), 1, 0, {0, 11},
             kOrderLeft, kSame, kSame, {0, 11}, kNoMixers),
        Edit("TheSameMoveWithoutStereo", kL8AfterMixer, Mix({{9, 11}}), 0, 0, {0, 11}, kOrderLeft,
             Line{0, 1, 18, 3, 4, 5, 10, 9, 8, 102, 12}, Mix({{9, 7}}), {1, 10}, ""),
        Edit("L8OnlyL8MixerAtTheEnd", Line{0, 1, 98, 3, 4, 5, 10, 9, 6, 8, 7}, Mix({{2, 11}}), 1, 0,
             {0, 11}, kOrderMix, kSame, kSame, {0, 11}, kNoMixers),
        Edit("NoStereoL8MixerAtTheEnd", Line{0, 1, 98, 3, 4, 5, 10, 9, 6, 8, 7}, Mix({{2, 11}}), 0,
             0, {0, 11}, kOrderMix, Line{0, 1, 98, 3, 4, 5, 10, 9, 6, 8, 103},
             Mix({{2, 11}, {10, 11}}), {0, 11}, ""),
        Edit("L9OnlyL9InTheLastInputPlusASpill", Line{0, 1, 2, 3, 4, 5, 10, 9, 6, 103, 12},
             Mix({{9, 8}}), 0, 1, {0, 3}, kOrderSpill, kSame, kSame, {0, 3}, kNoMixers),
        Edit("NoStereoL9InTheLastInputPlusASpill", Line{0, 1, 2, 3, 4, 5, 10, 9, 6, 103, 12},
             Mix({{9, 8}}), 0, 0, {0, 3}, kOrderSpill, Line{0, 1, 18, 3, 4, 5, 10, 9, 6, 103, 12},
             kSame, {0, 3}, ""),
        Edit("BothSpillL8ThenL9Mixer", Line{0, 1, 2, 3, 4, 5, 10, 9, 6, 23, 8}, kNoMix, 1, 1,
             {0, 11}, kOrderMix, kSame, kSame, {0, 11}, kNoMixers),
        Edit("L8OnlySpillL8ThenL9Mixer", Line{0, 1, 2, 3, 4, 5, 10, 9, 6, 23, 8}, kNoMix, 1, 0,
             {0, 11}, kOrderMix, Line{0, 1, 2, 3, 4, 5, 10, 9, 6, 23, 104}, Mix({{10, 11}}),
             {0, 11}, ""),
        Edit("BothL9InAnL7InputThenL8Mixer", Line{0, 1, 2, 3, 4, 5, 10, 9, 102, 7, 12},
             Mix({{8, 8}}), 1, 1, {0, 10}, kOrderMix, Line{0, 1, 2, 3, 4, 5, 10, 9, 102, 103, 12},
             Mix({{8, 8}, {9, 11}}), {0, 10}, ""),
        Edit("L8OnlyL9InAnL7InputThenL8Mixer", Line{0, 1, 2, 3, 4, 5, 10, 9, 102, 7, 12},
             Mix({{8, 8}}), 1, 0, {0, 10}, kOrderMix, kSame, kSame, {0, 10}, kNoMixers),
        // L8 is stereo but not at the end before the move, so the flags in
        // force add nothing when it gets there.
        Edit("ASpillL8MovedToTheEnd", Line{0, 1, 98, 3, 4, 5, 10, 9, 6, 23, 8}, Mix({{2, 11}}), 1,
             0, {0, 10}, kOrderRight, Line{0, 1, 98, 3, 4, 5, 10, 9, 6, 8, 23}, Mix({{2, 11}}),
             {0, 11}, ""),
        // A chain already over budget (three spill-overs from a file) refuses
        // even the edits that change nothing.
        Edit("OverBudgetRefusesANoOp", Line{0, 1, 18, 19, 20, 5, 10, 9, 6, 7, 8}, kNoMix, 0, 0,
             {0, 1}, kOrderLeft, kSame, kSame, {0, 1}, kNoMixers),
        Edit("OverBudgetRefusesAMove", Line{0, 1, 18, 19, 20, 5, 10, 9, 6, 7, 8}, kNoMix, 0, 0,
             {0, 6}, kOrderRight, kSame, kSame, {0, 6}, kNoMixers)),
    [](const auto& info) { return std::string(info.param.name); });

// The worked sequence from the default chain, one press after another.
TEST(OrderChange, MixMoveFlagAndMoveBackOut) {
  // All steps share this Editor, so each starts from the lines the step before left behind. L3
  // becomes 98, L4 enters its input as 3, the dry path makes that 99, and moving L4 out to the
  // left puts it in column 3 and the mixer, kept by the dry path, in column 4 with a free input.
  Editor ed(kDefaultMain, kNoMix);
  struct Step {
    Cell click;
    int64_t op;
    Line main;
    Line mix;
    Cell select;
  } steps[] = {
      {{0, 3}, kOrderMix, kL3Mixer, Mix({{2, 11}}), {0, 3}},
      {{0, 4}, kOrderLeft, kL3MixerHolding, Mix({{2, 3}}), {1, 3}},
      {{1, 3}, kOrderMix, kL3MixerHolding, Mix({{2, 99}}), {1, 3}},
      {{1, 3}, kOrderLeft, Line{0, 1, 3, 98, 4, 5, 10, 9, 6, 7, 8}, Mix({{3, 11}}), {0, 3}},
  };
  // The trace names the step in a failure message, which the shared checks in the loop could not
  // do.
  for (const Step& s : steps) {
    SCOPED_TRACE(testing::Message() << "op " << s.op << " on " << s.click);
    ASSERT_TRUE(ed.Click(s.click));
    EXPECT_EQ(ed.Press(s.op).outcome, OrderOutcome::Done);
    EXPECT_EQ(MainOf(ed.lo), s.main);
    EXPECT_EQ(MixOf(ed.lo), s.mix);
    EXPECT_EQ(ed.Selected(), s.select);
  }
}

// Were the selection left where the refused move aimed, the next "<<" would
// put the free-input marker on the main line and lose L8.
TEST(OrderChange, ARefusedMoveLeavesTheSelectionOnTheLoop) {
  Editor ed(kL8AfterMixer, Mix({{9, 11}}), 1, 0);
  ASSERT_TRUE(ed.Click({0, 11}));
  // A misplaced selection would do its harm only on the following press, so the same refusal is
  // asked for three times.
  for (int press = 0; press < 3; ++press) {
    EXPECT_STREQ(OrderMessage(ed.Press(kOrderLeft)), kNoMixers);
    EXPECT_EQ(ed.Selected(), (Cell{0, 11}));
    EXPECT_EQ(MainOf(ed.lo), kL8AfterMixer);
    EXPECT_TRUE(LoopOrderWellFormed(ed.lo));
  }
  // The refused edit's ErrorCode does not linger into the next, allowed one.
  EXPECT_EQ(ed.Press(kOrderMix).outcome, OrderOutcome::Refused);
  // L9 in column 9 swaps with the plain 9 in column 8. The units stay at two and L8 stays plain at
  // the end, so this edit has to be allowed.
  ASSERT_TRUE(ed.Click({0, 9}));
  EXPECT_EQ(ed.Press(kOrderLeft).outcome, OrderOutcome::Done);
}

// No click is made, and OrderChange is called without Press so that the model is compared just as
// the call leaves it. The missing selection decides the outcome for all four operations alike.
TEST(OrderChange, WithoutASelectionOnlyTheMessage) {
  for (int64_t op = 0; op <= 3; ++op) {
    Editor ed(kDefaultMain, kNoMix);
    const LoopOrderModel model = ed.lo;
    int64_t errorCode = 0;
    const OrderResult r = OrderChange(ed.lo, op, errorCode);
    EXPECT_EQ(r.outcome, OrderOutcome::NoSelection);
    EXPECT_STREQ(OrderMessage(r), "Select a loop !!!");
    EXPECT_EQ(MainOf(ed.lo), MainOf(model));
    EXPECT_EQ(std::memcmp(&ed.lo, &model, sizeof model), 0);
  }
}

// An unknown operation ends as Done and not as an error. The clicked L4 stands right beside a free
// input, so an operation mistaken for a left move would show at once in the main line.
TEST(OrderChange, AnOperationOutsideTheFourChangesNothing) {
  for (int64_t op : {-1, 4, 99}) {
    Editor ed(kL3Mixer, Mix({{2, 11}}));
    ASSERT_TRUE(ed.Click({0, 4}));
    EXPECT_EQ(ed.Press(op).outcome, OrderOutcome::Done);
    EXPECT_EQ(MainOf(ed.lo), kL3Mixer);
    EXPECT_EQ(ed.Selected(), (Cell{0, 4}));
  }
}

// ---------------------------------------------------------------------------
// Lines the editor cannot have written (a damaged or foreign file): no edit
// touches them, and nothing reaches outside the working lines.

struct BadCase {
  const char* name;
  Line main;
  Line mix;
  // Has to be a cell that a click accepts even in the damaged lines; otherwise the press would end
  // as NoSelection and never reach the check of the chain.
  Cell select;
};

std::ostream& operator<<(std::ostream& os, const BadCase& c) { return os << c.name; }

class BadChainTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadChainTest, EveryEditIsRefusedAndChangesNothing) {
  const BadCase& c = GetParam();
  for (int64_t op = 0; op <= 3; ++op) {
    Editor ed(c.main, c.mix);
    ASSERT_TRUE(ed.Click(c.select));
    EXPECT_FALSE(LoopOrderWellFormed(ed.lo));
    // Copied after the click, which changes the model itself. The byte comparison below then also
    // covers the selection and the other fields that MainOf and MixOf do not show.
    const LoopOrderModel model = ed.lo;
    const auto before = *ed.image;
    const OrderResult r = ed.Press(op);
    EXPECT_EQ(r.outcome, OrderOutcome::BadChain) << "op " << op;
    EXPECT_STREQ(OrderMessage(r), "Invalid Data !!!");
    EXPECT_EQ(std::memcmp(&ed.lo, &model, sizeof model), 0) << "op " << op;
    EXPECT_TRUE(*ed.image == before);
  }
}

// The rows break the rules of a sound chain: loops 0 to 10 once each over both lines, 12 only
// after the last loop, an input value exactly where the main code is a mixer, and no spill-over on
// a mixer or in an input. For example 114 = 96 + 16 + 2 is mixer and spill-over at once, 19 = 16 +
// 3 is a spill-over in an input, and 72 = 64 + 8 carries a flag that is neither 16 nor 96.
INSTANTIATE_TEST_SUITE_P(
    Damaged, BadChainTest,
    ::testing::Values(
        BadCase{"ALoopTwice", Line{0, 0, 2, 3, 4, 5, 10, 9, 6, 7, 8}, kNoMix, {0, 3}},
        BadCase{"ALoopMissing", Line{0, 1, 2, 3, 4, 5, 10, 9, 6, 7, 12}, kNoMix, {0, 10}},
        // Nine loops and two end marks: a shift would run past the last column.
        BadCase{"TooFewLoopsInAMixer",
                Line{0, 1, 98, 4, 5, 10, 9, 6, 7, 12, 12},
                Mix({{2, 3}}),
                {1, 3}},
        BadCase{
            "AnInputAboveNoMixer", Line{0, 1, 2, 4, 5, 10, 9, 6, 7, 8, 12}, Mix({{2, 3}}), {0, 4}},
        BadCase{"NoMarkAboveAPlainLoop", kDefaultMain, Mix({{2, 11}}), {0, 3}},
        BadCase{
            "ALoopAfterTheEnd", Line{0, 1, 98, 4, 5, 10, 9, 6, 7, 12, 8}, Mix({{2, 3}}), {0, 11}},
        BadCase{"SpillAndMixerOnOneCode",
                Line{0, 1, 114, 3, 4, 5, 10, 9, 6, 7, 8},
                Mix({{2, 11}}),
                {0, 3}},
        BadCase{"AFlagOnL1", Line{16, 1, 2, 3, 4, 5, 10, 9, 6, 7, 8}, kNoMix, {0, 1}},
        BadCase{"VLInAnInput", Line{0, 1, 98, 3, 4, 5, 10, 6, 7, 8, 12}, Mix({{2, 9}}), {1, 3}},
        BadCase{"SpillInAnInput", Line{0, 1, 98, 4, 5, 10, 9, 6, 7, 8, 12}, Mix({{2, 19}}), {1, 3}},
        BadCase{"ACodeNeverWritten", Line{0, 1, 2, 3, 4, 5, 10, 9, 6, 7, 72}, kNoMix, {0, 3}},
        BadCase{
            "AMarkNeverWritten", Line{0, 1, 2, 3, 4, 5, 10, 9, 6, 7, 8}, Mix({{4, 13}}), {0, 3}},
        // Every column a mixer holding another loop: RowLineCheck would find
        // the 11th loop nowhere near column 11.
        BadCase{"ElevenMixersEachHoldingALoop",
                Line{98, 99, 100, 101, 102, 103, 104, 98, 99, 100, 101},
                Line{2, 3, 4, 5, 6, 7, 8, 2, 3, 4, 5},
                {0, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OrderChange, BrokenSentinelsAreRefused) {
  Editor ed(kDefaultMain, kNoMix);
  ASSERT_TRUE(ed.Click({0, 4}));
  // Column 12 must hold 12. The eleven loops stay sound, so only the sentinel can cause the
  // refusal.
  ed.lo.LoopOrderWork[0][12] = 3;
  EXPECT_EQ(ed.Press(kOrderRight).outcome, OrderOutcome::BadChain);
  EXPECT_EQ(MainOf(ed.lo), kDefaultMain);
}

TEST(OrderChange, ASelectionOutsideTheLoopsIsNoSelection) {
  const Cell cells[] = {{0, 0}, {0, 12}, {2, 3}, {-1, 3}, {1, 3}, {0, 99}};
  for (const Cell c : cells) {
    Editor ed(kDefaultMain, kNoMix);
    // A real click comes first so that a selection is in force and only its address is wrong.
    ASSERT_TRUE(ed.Click({0, 4}));
    ed.lo.SelectAddress[0] = c.line;
    ed.lo.SelectAddress[1] = c.column;
    EXPECT_EQ(ed.Press(kOrderLeft).outcome, OrderOutcome::NoSelection) << c;
    EXPECT_EQ(MainOf(ed.lo), kDefaultMain);
  }
}

// ---------------------------------------------------------------------------
// The neighbourhood and the shifts on their own.

LoopOrderModel Working(const Line& main, const Line& mix, int64_t lastColumn) {
  LoopOrderModel lo;
  test::SetOrigin(lo, main, mix);
  // The image is a temporary that lives until the end of this statement, so nothing may keep a
  // reference to it.
  test::Show(lo, *test::ImageWithStereo(0, 0));
  // Set after Show, so the shift tests choose the end column themselves, even one the lines do not
  // bear out, such as 8 for a chain whose last code stands in column 10.
  lo.RowLineEnd[1] = lastColumn;
  return lo;
}

// The six entries are main and input of column a - 1, then of a, then of a + 1. In the third case
// column 4 holds 99 above 100, which decode to type 1 with numbers 3 and 4, while the 18 to its
// left gives number 2 with spill 1. At columns 1 and 11 the outer entries are the sentinels, 12
// and 15.
TEST(BfCheck, DecodesTheSixCellsAroundAColumn) {
  struct Case {
    Line main;
    Line mix;
    int64_t a;
    int64_t type[6], number[6], spill[6];
  } cases[] = {
      {kDefaultMain, kNoMix, 1, {0, 0, 0, 0, 0, 0}, {12, 15, 0, 15, 1, 15}, {0, 0, 0, 0, 0, 0}},
      {kDefaultMain, kNoMix, 11, {0, 0, 0, 0, 0, 0}, {7, 15, 8, 15, 12, 15}, {0, 0, 0, 0, 0, 0}},
      {Line{0, 1, 18, 99, 5, 10, 9, 6, 7, 8, 12},
       Mix({{3, 100}}),
       4,
       {0, 0, 1, 1, 0, 0},
       {2, 15, 3, 4, 5, 15},
       {1, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    LoopOrderModel lo = Working(c.main, c.mix, 11);
    ASSERT_TRUE(BfCheck(lo, c.a));
    for (int i = 0; i < 6; ++i) {
      EXPECT_EQ(lo.BfType[i], c.type[i]) << "a " << c.a << " entry " << i;
      EXPECT_EQ(lo.BfNumber[i], c.number[i]) << "a " << c.a << " entry " << i;
      EXPECT_EQ(lo.BfSpill[i], c.spill[i]) << "a " << c.a << " entry " << i;
    }
  }
  LoopOrderModel lo = Working(kDefaultMain, kNoMix, 11);
  // Columns 1 to 11 are the ones with a neighbour on both sides, sentinels included; anything else
  // is turned down.
  for (int64_t a : {0, 12, -5}) EXPECT_FALSE(BfCheck(lo, a)) << a;
}

// BfFillDec drops column a and pulls the rest left: closing column 4 of kL3Mixer removes the 3 and
// brings a 12 into column 11. BfFillInc pushes the columns from a to the right and leaves the old
// content in a, so opening column 3 gives 98 twice, with its input doubled too; the caller has to
// overwrite one of the two. Closing beyond the end column shifts nothing but still writes 12 in
// the column after it, here column 9.
TEST(LineShifts, CloseAndOpenColumns) {
  struct Case {
    const char* name;
    Line main, mix;
    int64_t lastColumn;
    bool dec;  // BfFillDec, else BfFillInc
    int64_t a;
    Line wantMain, wantMix;
    int64_t col12Main, col12Mix;
  } cases[] = {
      {"CloseAfterAMoveIntoAnInput", kL3Mixer, Mix({{2, 3}}), 11, true, 4, kL3MixerHolding,
       Mix({{2, 3}}), 12, 15},
      {"OpenLeavesADuplicate", kL3MixerHolding, Mix({{2, 3}}), 10, false, 3,
       Line{0, 1, 98, 98, 4, 5, 10, 9, 6, 7, 8}, Mix({{2, 3}, {3, 3}}), 12, 15},
      {"ClosePastTheEndOnlyWritesTheMarks", kL3MixerHolding, Mix({{2, 3}}), 8, true, 11,
       Line{0, 1, 98, 4, 5, 10, 9, 6, 12, 8, 12}, Mix({{2, 3}}), 12, 15},
      {"OpenAtTheEndMovesTheEndColumn", kL3MixerHolding, Mix({{2, 3}}), 10, false, 11,
       kL3MixerHolding, Mix({{2, 3}}), 12, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoopOrderModel lo = Working(c.main, c.mix, c.lastColumn);
    ASSERT_TRUE(c.dec ? BfFillDec(lo, c.a) : BfFillInc(lo, c.a));
    EXPECT_EQ(MainOf(lo), c.wantMain);
    EXPECT_EQ(MixOf(lo), c.wantMix);
    EXPECT_EQ(lo.LoopOrderWork[0][12], c.col12Main);
    EXPECT_EQ(lo.LoopOrderWork[1][12], c.col12Mix);
    // Column 13 is the last one a shift may address; it starts at 0 and must still be 0
    // afterwards.
    EXPECT_EQ(lo.LoopOrderWork[0][13], 0);
    EXPECT_EQ(lo.LoopOrderWork[1][13], 0);
  }
}

TEST(LineShifts, NeverAddressAColumnOutside0To13) {
  // RowLineEnd as a walk over bad lines can leave it: the sentinel column,
  // or nonsense.
  for (int64_t last : {10, 11, 12, 13, 40, -3}) {
    for (int64_t a : {-1, 1, 5, 11}) {
      LoopOrderModel lo = Working(kDefaultMain, kNoMix, last);
      const LoopOrderModel before = lo;
      // A shift may need column last + 2, and 13 is the highest there is: an end column of 11
      // gives 13 and runs, 12 gives 14 and is turned down. A negative start column is turned down
      // for every end column, and a refused shift leaves the whole model as it was.
      const bool fits = last >= -1 && last + 2 <= 13 && a >= 0;
      EXPECT_EQ(BfFillDec(lo, a), fits) << last << " " << a;
      EXPECT_EQ(BfFillInc(lo, a), fits) << last << " " << a;
      if (!fits) {
        EXPECT_EQ(std::memcmp(&lo, &before, sizeof lo), 0);
      }
    }
  }
}

// ---------------------------------------------------------------------------
// The mixer budget: chain and stereo flags in force to the count.

struct BudgetCase {
  const char* name;
  Line main;
  Line mix;
  // A first value above 1 stands for both settings on, whatever the second holds: 2 and 0 give the
  // same count of 4 as 1 and 1 on the same lines.
  int64_t st8, st9;  // LpStereo2(0), (1)
  int64_t count;
};

std::ostream& operator<<(std::ostream& os, const BudgetCase& c) { return os << c.name; }

class BudgetTest : public ::testing::TestWithParam<BudgetCase> {};

TEST_P(BudgetTest, CountAndRefusal) {
  const BudgetCase& c = GetParam();
  LoopOrderModel lo = Working(c.main, c.mix, 11);
  // Written straight into the model, so the settings in force are the ones of the case and not
  // those of the image Working showed.
  lo.LpStereo2[0] = c.st8;
  lo.LpStereo2[1] = c.st9;
  // Counting must not alter the main line, so it is kept here and compared at the end.
  const auto bf1 = std::to_array(lo.LoopOrderWork[0]);
  EXPECT_EQ(MixerBudget(lo), c.count);
  int64_t errorCode = 0;
  LoopOrderCheck(lo, errorCode);
  EXPECT_EQ(errorCode, c.count >= 3 ? 1 : 0);
  errorCode = 2;  // a refusal already made stays
  LoopOrderCheck(lo, errorCode);
  // A count of three or more replaces the earlier code 2 with 1; below three the 2 is left
  // standing.
  EXPECT_EQ(errorCode, c.count >= 3 ? 1 : 2);
  EXPECT_EQ(std::to_array(lo.LoopOrderWork[0]), bf1);
}

// Chain ends used below: the 9th, 10th and 11th loops.
const Line kDefaultEnd = kDefaultMain;  // L7, L8, L9 plain
// The count is the number of main-line codes of 16 or more plus what stereo adds at the end.
// L8SpillAtTheEnd has one such code, 23, and L8 stereo makes it 2; a plain L8 there adds nothing.
// With both settings on, 23 followed by 104 is two codes and counts 4, with L8 alone only 2. More
// stereo does not always cost more: L9 in the L7 input before an L8 mixer counts 3 with L8 alone
// and 2 with both.
INSTANTIATE_TEST_SUITE_P(
    MixerBudget, BudgetTest,
    ::testing::Values(
        BudgetCase{"DefaultNone", kDefaultEnd, kNoMix, 0, 0, 0},
        BudgetCase{"DefaultL8", kDefaultEnd, kNoMix, 1, 0, 0},
        BudgetCase{"DefaultL9", kDefaultEnd, kNoMix, 0, 1, 0},
        BudgetCase{"DefaultBoth", kDefaultEnd, kNoMix, 1, 1, 0},
        BudgetCase{"NoneTwoMixers", kTwoMixers, Mix({{2, 11}, {3, 11}}), 0, 0, 2},
        BudgetCase{"NoneMixerAndSpill", Line{0, 1, 98, 19, 4, 5, 10, 9, 6, 7, 8}, Mix({{2, 11}}), 0,
                   0, 2},
        BudgetCase{"NoneThreeWhateverTheEnd", Line{0, 1, 98, 19, 4, 5, 10, 9, 6, 7, 104},
                   Mix({{2, 11}, {10, 11}}), 0, 0, 3},
        BudgetCase{"L8MixerAtTheEndAndAnother", Line{0, 1, 98, 3, 4, 5, 10, 9, 6, 8, 103},
                   Mix({{2, 11}, {10, 11}}), 1, 0, 3},
        BudgetCase{"L8PlainAtTheEndAndAMixer", Line{0, 1, 98, 3, 4, 5, 10, 9, 6, 8, 7},
                   Mix({{2, 11}}), 1, 0, 1},
        BudgetCase{"L8SpillAtTheEnd", Line{0, 1, 2, 3, 4, 5, 10, 9, 6, 8, 23}, kNoMix, 1, 0, 2},
        BudgetCase{"L9InTheLastInput", Line{0, 1, 2, 3, 4, 5, 10, 9, 6, 103, 12}, Mix({{9, 8}}), 0,
                   1, 2},
        BudgetCase{"L9MixerHoldingThe11th", Line{0, 1, 2, 3, 4, 5, 10, 9, 6, 104, 12},
                   Mix({{9, 7}}), 0, 1, 2},
        BudgetCase{"L9MixerFreeThen11th", Line{0, 1, 2, 3, 4, 5, 10, 9, 6, 104, 7}, Mix({{9, 11}}),
                   0, 1, 1},
        BudgetCase{"L8OnlyIgnoresAnL9End", Line{0, 1, 2, 3, 4, 5, 10, 9, 6, 7, 104},
                   Mix({{10, 11}}), 1, 0, 1},
        BudgetCase{"BothSpillL8ThenL9Mixer", Line{0, 1, 2, 3, 4, 5, 10, 9, 6, 23, 104},
                   Mix({{10, 11}}), 1, 1, 4},
        BudgetCase{"L8OnlySpillL8ThenL9Mixer", Line{0, 1, 2, 3, 4, 5, 10, 9, 6, 23, 104},
                   Mix({{10, 11}}), 1, 0, 2},
        BudgetCase{"BothL8MixerHoldingL9", Line{0, 1, 2, 3, 4, 5, 10, 9, 6, 103, 12}, Mix({{9, 8}}),
                   1, 1, 2},
        BudgetCase{"BothPlainL8ThenSpillL9", Line{0, 1, 2, 3, 4, 5, 10, 9, 6, 7, 24}, kNoMix, 1, 1,
                   2},
        BudgetCase{"BothL8MixerThenPlainL9", Line{0, 1, 2, 3, 4, 5, 10, 9, 6, 103, 8},
                   Mix({{9, 11}}), 1, 1, 2},
        BudgetCase{"BothL8InAnInputThenL9", Line{0, 1, 2, 3, 4, 5, 10, 9, 102, 8, 12},
                   Mix({{8, 7}}), 1, 1, 2},
        BudgetCase{"BothL8InAnInputThenL9Mixer", Line{0, 1, 2, 3, 4, 5, 10, 9, 102, 104, 12},
                   Mix({{8, 7}, {9, 11}}), 1, 1, 4},
        BudgetCase{"BothL9SpillAfterL7", Line{0, 1, 2, 3, 4, 5, 10, 9, 7, 6, 24}, kNoMix, 1, 1, 2},
        BudgetCase{"BothL9PlainAfterL7", Line{0, 1, 2, 3, 4, 5, 10, 9, 7, 6, 8}, kNoMix, 1, 1, 0},
        BudgetCase{"BothL9InAnL7Input", Line{0, 1, 2, 3, 4, 5, 10, 9, 7, 102, 12}, Mix({{9, 8}}), 1,
                   1, 2},
        BudgetCase{"BothL8MixerHoldingTheTenthThenL9", Line{0, 1, 2, 3, 4, 5, 10, 9, 103, 8, 12},
                   Mix({{8, 6}}), 1, 1, 2},
        BudgetCase{"BothL8MixerHoldingTheTenthThenL9Mixer",
                   Line{0, 1, 2, 3, 4, 5, 10, 9, 103, 104, 12}, Mix({{8, 6}, {9, 11}}), 1, 1, 4},
        BudgetCase{"BothL9MixerAfterAnL6Input", Line{0, 1, 2, 3, 4, 10, 9, 7, 101, 104, 12},
                   Mix({{8, 6}, {9, 11}}), 1, 1, 2},
        BudgetCase{"BothL9InAnL7InputThenL8Mixer", Line{0, 1, 2, 3, 4, 5, 10, 9, 102, 103, 12},
                   Mix({{8, 8}, {9, 11}}), 1, 1, 2},
        BudgetCase{"L8OnlyL9InAnL7InputThenL8Mixer", Line{0, 1, 2, 3, 4, 5, 10, 9, 102, 103, 12},
                   Mix({{8, 8}, {9, 11}}), 1, 0, 3},
        BudgetCase{"BothL9MixerHoldingL8", Line{0, 1, 2, 3, 4, 5, 10, 9, 6, 104, 12}, Mix({{9, 7}}),
                   1, 1, 2},
        BudgetCase{"BothL8SpillAfterL9", Line{0, 1, 2, 3, 4, 5, 10, 9, 6, 8, 23}, kNoMix, 1, 1, 2},
        BudgetCase{"BothL7LastPlain", Line{0, 1, 2, 3, 4, 5, 10, 9, 7, 8, 6}, kNoMix, 1, 1, 0},
        BudgetCase{"BothL8MixerHoldingL7", Line{0, 1, 2, 3, 4, 5, 10, 9, 8, 103, 12}, Mix({{9, 6}}),
                   1, 1, 2},
        BudgetCase{"AValueAbove1IsBoth", Line{0, 1, 2, 3, 4, 5, 10, 9, 6, 23, 104}, Mix({{10, 11}}),
                   2, 0, 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MixerBudget, LinesShortOfElevenLoopsGetNoExtra) {
  // Ten loops and a free input: 103 is the one unit. With no eleventh loop there is no chain end
  // for stereo to act on, so the count stays 1.
  LoopOrderModel lo = Working(Line{0, 1, 2, 3, 4, 5, 10, 9, 6, 103, 12}, Mix({{9, 11}}), 11);
  for (int64_t st : {1, 2}) {
    lo.LpStereo2[0] = st;
    lo.LpStereo2[1] = 1;
    EXPECT_EQ(MixerBudget(lo), 1);
  }
}

// ---------------------------------------------------------------------------
// From the default chain, random clicks, presses and stereo changes: every
// chain stays one the editor could have written, every refusal leaves the
// lines, the selection and the written bytes as they were.

TEST(OrderChange, RandomEditingKeepsEveryChainWellFormed) {
  // A fixed seed makes a failing run repeatable.
  std::mt19937 rng(20261219);
  int done = 0, refused = 0;
  for (int run = 0; run < 300; ++run) {
    Editor ed(kDefaultMain, kNoMix, static_cast<int>(rng() % 2), static_cast<int>(rng() % 2));
    for (int step = 0; step < 60; ++step) {
      // Of ten steps about three click, one changes the stereo settings and six press a key.
      const unsigned pick = rng() % 10;
      if (pick < 3) {
        // Column 12 and empty inputs are included on purpose, so the click may fail and its result
        // is ignored.
        ed.Click({static_cast<int64_t>(rng() % 2), static_cast<int64_t>(1 + rng() % 12)});
        continue;
      }
      if (pick == 3) {
        // Utility settings 12 and 13 change under a selection.
        (*ed.image)[kUtilityRow][12] = static_cast<uint8_t>(rng() % 3);
        (*ed.image)[kUtilityRow][13] = static_cast<uint8_t>(rng() % 2);
        test::Show(ed.lo, *ed.image);
        continue;
      }
      const LoopOrderModel before = ed.lo;
      const auto rowBefore = (*ed.image)[0];
      const OrderResult r = ed.Press(static_cast<int64_t>(rng() % 4));
      SCOPED_TRACE(testing::Message() << "run " << run << " step " << step);
      ASSERT_TRUE(LoopOrderWellFormed(ed.lo));
      // The run starts from the default chain, so BadChain here would mean that an earlier edit
      // had produced lines the editor itself rejects.
      ASSERT_NE(r.outcome, OrderOutcome::BadChain);
      if (ed.lo.SelectBit == 1) {
        // The low four bits are 0 to 10 for a loop; 11 is a free input, 12 an end mark and 15 no
        // input, and the selection must rest on none of them.
        const int64_t code = ed.lo.LoopOrderWork[ed.Selected().line][ed.Selected().column];
        ASSERT_LE(code & 15, 10) << "the selection follows a loop";
      }
      int64_t flags = 0;
      for (int x = 1; x <= 11; ++x) flags += ed.lo.LoopOrderWork[0][x] >= 16 ? 1 : 0;
      if (r.outcome == OrderOutcome::Done) {
        ++done;
        // Each flagged code costs at least one unit and three units refuse the edit, so no done
        // edit can leave more than two.
        ASSERT_LE(flags, 2);
      }
      if (r.outcome == OrderOutcome::Refused) {
        ++refused;
        ASSERT_EQ(MainOf(ed.lo), MainOf(before));
        ASSERT_EQ(MixOf(ed.lo), MixOf(before));
        ASSERT_EQ(ed.Selected(), (Cell{before.SelectAddress[0], before.SelectAddress[1]}));
        ASSERT_TRUE((*ed.image)[0] == rowBefore);
      }
      // Holds after NoSelection as well, where nothing is written, because the image and the model
      // agreed before the press.
      for (int s = 0; s < 11; ++s) {
        ASSERT_EQ((*ed.image)[0][8 + s], ed.lo.LoopOrderWork[0][s + 1]);
        ASSERT_EQ((*ed.image)[0][20 + s], ed.lo.LoopOrderWork[1][s + 1]);
      }
    }
  }
  // The walk reaches both kinds of outcome, not just one.
  EXPECT_GT(done, 1000);
  // Of 18000 steps roughly 10800 are presses, so these floors fail only if the walk hardly edits
  // or is hardly ever refused.
  EXPECT_GT(refused, 100);
}

// Random bytes in the stored lines: no edit may crash or read outside the
// model, and a chain the editor did not write is never changed.
TEST(OrderChange, RandomStoredLinesAreNeverEdited) {
  std::mt19937 rng(511);
  for (int run = 0; run < 3000; ++run) {
    Line main{}, mix{};
    for (auto& b : main) b = rng() % 128;
    for (auto& b : mix) b = rng() % 128;
    // Fully random lines are almost never sound, so every second run starts from a sound chain and
    // changes one byte, in the main line for runs 0, 4, 8 and in the inputs for runs 2, 6, 10.
    // This reaches the chains that are only just wrong.
    if (run % 2 == 0) {
      // Mostly sound lines with one byte disturbed.
      main = kL3MixerHolding;
      mix = Mix({{2, 3}});
      (run % 4 == 0 ? main : mix)[rng() % 11] = rng() % 128;
    }
    Editor ed(main, mix);
    ed.Click({static_cast<int64_t>(rng() % 2), static_cast<int64_t>(1 + rng() % 11)});
    // Measured and not assumed, because the disturbed byte can still be legal: 99 in place of 3 in
    // the input only sets the dry path.
    const bool sound = LoopOrderWellFormed(ed.lo);
    const auto rowBefore = (*ed.image)[0];
    const OrderResult r = ed.Press(static_cast<int64_t>(rng() % 4));
    // Without a selection the outcome is NoSelection even for a damaged chain, so BadChain is
    // demanded only when a loop was selected.
    if (!sound && ed.lo.SelectBit == 1) {
      ASSERT_EQ(r.outcome, OrderOutcome::BadChain);
      ASSERT_TRUE((*ed.image)[0] == rowBefore);
    }
    if (sound && r.outcome != OrderOutcome::NoSelection) {
      ASSERT_TRUE(LoopOrderWellFormed(ed.lo));
    }
  }
}

}  // namespace
}  // namespace lz9
