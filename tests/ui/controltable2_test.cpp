// Data checks of the second half of the control table: the loop-order grid, the GLOBAL MIDI
// group, the MIDI band and the window-level port choosers.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "ui/layout/ControlTable.h"

namespace lz9 {
namespace {

// The tests below reach the second half through this one reference. It refers to the table itself
// and not a copy, so pointers and references to its rows stay usable after a helper returns.
const std::vector<ControlRow>& Rows() { return ControlRows2(); }

// Searches linearly for an exact name among the second-half rows only. A name that belongs to the
// first half gives nullptr, and the grid test relies on that to show that two cells live
// elsewhere. The other callers check the pointer before they read through it.
const ControlRow* Find(const std::string& name) {
  for (const auto& r : Rows())
    if (name == r.name) return &r;
  return nullptr;
}

// Pads to two digits so that grid names can be built from numbers: column 3 and row 0 give "03"
// and "00", hence "Order0300_PB". Values of 10 and more keep their own digits.
std::string TwoDigits(int n) {
  // Formatted in one step: g++ 12 at -O3 reports a false -Wrestrict for "0" + to_string(n).
  char text[16];
  std::snprintf(text, sizeof text, "%02d", n);
  return text;
}

// A pixel rectangle whose left and top belong to it, while right() and bottom() are one past its
// last pixel. A wire at left 394 with width 18 covers 394 to 411 and has right() 412.
struct Rect {
  int left, top, width, height;
  int right() const { return left + width; }
  int bottom() const { return top + height; }
};

Rect RectOf(const ControlRow& r) { return {r.left, r.top, r.width, r.height}; }

// Shared edges count as inside, so a control may stand flush against its group's frame and still
// pass.
bool Inside(const Rect& inner, const Rect& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right() <= outer.right() &&
         inner.bottom() <= outer.bottom();
}

// The comparisons are strict, so rectangles that merely share an edge do not overlap. With left 0
// and width 10 beside left 10, the test 10 < 10 fails and the pair passes as separate.
bool Overlap(const Rect& a, const Rect& b) {
  return a.left < b.right() && b.left < a.right() && a.top < b.bottom() && b.top < a.bottom();
}

// ---------------------------------------------------------------------------------------------
// Order, names and creation steps

TEST(ControlTable2Order, OrdersRunFrom241To475WithUniqueNames) {
  // 475 - 241 + 1 gives the 235 rows. With a wrong count the positions checked below would mean
  // nothing, so the test stops here.
  ASSERT_EQ(Rows().size(), 235u);
  std::set<std::string> names;
  for (size_t i = 0; i < Rows().size(); ++i) {
    // Ties a row's place in the vector to its creation order: index 0 is 241, index 234 is 475.
    // StepHoldsItsControls depends on this when it turns an order into an index.
    EXPECT_EQ(Rows()[i].order, 241 + static_cast<int>(i));
    // insert() reports false in its second member when the name is already in the set, so the
    // message names the later of two equal rows.
    EXPECT_TRUE(names.insert(Rows()[i].name).second) << "duplicate " << Rows()[i].name;
  }
  // The first half must not reuse a name either.
  for (const auto& r : ControlRows1()) EXPECT_EQ(names.count(r.name), 0u) << r.name;
}

// One creation step. first and last are creation orders, not vector indices, and both ends are
// included.
struct StepCase {
  int step;
  int first, last;
  const char* firstName;
  const char* lastName;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the step's name for a
// parameter. Without it the struct would appear as raw bytes.
void PrintTo(const StepCase& c, std::ostream* os) { *os << "CreateControls" << c.step; }

class ControlTable2Steps : public ::testing::TestWithParam<StepCase> {};

TEST_P(ControlTable2Steps, StepHoldsItsControls) {
  const StepCase& c = GetParam();
  // Guards the unchecked operator[] below: the highest order used, 475, becomes index 234, the
  // last valid one in 235 rows.
  ASSERT_EQ(Rows().size(), 235u);
  // Orders start at 241 in this half, so step 8, from 241 to 270, reads indices 0 and 29. Only the
  // two ends are compared; the rows between them are held in sequence by the order test.
  const ControlRow& first = Rows()[c.first - 241];
  const ControlRow& last = Rows()[c.last - 241];
  EXPECT_STREQ(first.name, c.firstName);
  EXPECT_STREQ(last.name, c.lastName);
}

// The steps join without a gap, each starting one past the end of the one before. Steps 8 to 14
// hold 30 controls and step 15 the remaining 25, from 451 to 475. A control moved across a border
// changes the end names of both neighbours.
INSTANTIATE_TEST_SUITE_P(Steps, ControlTable2Steps,
                         ::testing::Values(StepCase{8, 241, 270, "Order0902_PB", "Signal0701_PB"},
                                           StepCase{9, 271, 300, "Order0601_PB", "Order0300_PB"},
                                           StepCase{10, 301, 330, "Signal0300_PB", "Label64"},
                                           StepCase{11, 331, 360, "Label65", "Label70"},
                                           StepCase{12, 361, 390, "Label71", "Label76"},
                                           StepCase{13, 391, 420, "Label77", "CcF2Ch_CmbBox"},
                                           StepCase{14, 421, 450, "CcF2Num_CmbBox", "Label116"},
                                           StepCase{15, 451, 475, "Label115",
                                                    "ChooseMidiOut_PopMenu"}),
                         [](const ::testing::TestParamInfo<StepCase>& info) {
                           // The suffix becomes part of the test's name, which GoogleTest requires
                           // to be unique and made of letters, digits or underscores. The step
                           // number is different in each case, so it is enough.
                           return "CreateControls" + std::to_string(info.param.step);
                         });

// Creation positions the layout states outright, including every control that comes late.
TEST(ControlTable2Order, StatedCreationPositions) {
  // Keyed by name, so the sequence of the entries here has no effect on the test. A name entered
  // twice would leave only one entry, and the other position would go unchecked.
  const std::map<std::string, int> expected = {
      {"Order0902_PB", 241},
      {"Signal0002_PB", 260},
      {"Order1101_PB", 261},
      {"Signal0701_PB", 270},
      {"Order0601_PB", 271},
      {"Order1100_PB", 285},
      {"Signal1100_PB", 286},
      {"Signal1000_PB", 287},
      {"Order0900_PB", 288},
      {"Order0300_PB", 300},
      {"Signal0300_PB", 301},
      {"Signal0000_PB", 307},
      {"SpillOverBtn", 308},
      {"RightShiftBtn", 309},
      {"LeftShiftBtn", 310},
      {"Order1000_PB", 311},
      {"GroupBox7", 312},
      {"CcL1Ch_CmbBox", 313},
      {"CcF2VOff_CmbBox", 456},
      {"CcVLCh_CmbBox", 457},
      {"CcB1Num_CmbBox", 458},
      {"CcF1VOff_CmbBox", 459},
      {"MidiOutThru_CmbBox", 460},
      {"Label87", 461},
      {"MidiInCh_CmbBox", 462},
      {"Label90", 463},
      {"Label92", 464},
      {"Label91", 465},
      {"CcMTCh_CmbBox", 466},
      {"CcMTNum_CmbBox", 467},
      {"CcMTVOn_CmbBox", 468},
      {"CcMTVOff_CmbBox", 469},
      {"Label134", 470},
      {"Label132", 471},
      {"Label133", 472},
      {"Canvas2", 473},
      {"ChooseMidiIn_PopMenu", 474},
      {"ChooseMidiOut_PopMenu", 475},
      {"Label111", 444},
      {"Label112", 445},
      {"Label113", 446},
      {"Label114", 447},
      {"Label118", 448},
      {"Label117", 449},
      {"Label116", 450},
      {"Label115", 451},
      {"Label122", 452},
      {"Label121", 453},
      {"Label120", 454},
      {"Label119", 455},
  };
  for (const auto& [name, order] : expected) {
    const ControlRow* r = Find(name);
    // Find returns nullptr for a name that is gone or renamed, so the test ends here before the
    // order is read.
    ASSERT_NE(r, nullptr) << name;
    EXPECT_EQ(r->order, order) << name;
  }
}

// ---------------------------------------------------------------------------------------------
// Kinds, parents, pages and bindings

Kind KindFromName(const std::string& n) {
  // Suffix test. The length comparison must come first: for a name shorter than the suffix the
  // unsigned subtraction would wrap around, and compare() would throw for a start beyond the end.
  auto ends = [&](const std::string& s) {
    return n.size() >= s.size() && n.compare(n.size() - s.size(), s.size(), s) == 0;
  };
  if (ends("_CmbBox")) return Kind::ComboBox;
  if (ends("_PopMenu")) return Kind::PopupMenu;
  // rfind with position 0 can match only at the start, so it acts as a prefix test. Canvas2 needs
  // it, since it is a canvas without the "_PB" ending.
  if (ends("_PB") || n.rfind("Canvas", 0) == 0) return Kind::Canvas;
  if (ends("Btn")) return Kind::PushButton;
  if (n.rfind("GroupBox", 0) == 0) return Kind::GroupBox;
  // Any name that fits no earlier pattern is taken for a label. A control of another kind with an
  // unfamiliar name therefore fails KindMatchesName until a pattern is added here.
  return Kind::Label;
}

TEST(ControlTable2Kinds, KindMatchesName) {
  for (const auto& r : Rows()) EXPECT_EQ(r.kind, KindFromName(r.name)) << r.name;
}

TEST(ControlTable2Kinds, ParentsAndPages) {
  std::map<std::string, int> perParent;
  for (const auto& r : Rows()) {
    // operator[] creates the count at zero the first time a parent is seen.
    ++perParent[r.parent];
    // Only a direct child of a tab panel carries a page.
    EXPECT_EQ(r.page > 0, std::string(r.parent) == "TabPanel1") << r.name;
  }
  EXPECT_EQ(perParent["GroupBox5"], 71);   // the rest of the grid and its buttons, page 1
  EXPECT_EQ(perParent["GroupBox7"], 158);  // the whole GLOBAL MIDI group, page 2
  EXPECT_EQ(perParent["TabPanel1"], 1);    // GroupBox7 itself
  EXPECT_EQ(perParent["window"], 5);
  // The counts 71, 158, 1 and 5 add up to the 235 rows. Reading a missing parent with operator[]
  // would add it to the map, but that parent's own count above would already have failed; a size
  // of 4 shows there is no fifth parent.
  EXPECT_EQ(perParent.size(), 4u);
  const ControlRow* g7 = Find("GroupBox7");
  ASSERT_NE(g7, nullptr);
  EXPECT_EQ(g7->page, 2);
  // Every parent exists before its children: GroupBox7 comes first among its own.
  for (const auto& r : Rows()) {
    if (std::string(r.parent) == "GroupBox7") {
      EXPECT_GT(r.order, g7->order) << r.name;
    }
  }
}

const char* const kLeftSources[] = {"L1", "L2", "L3", "L4", "L5", "L6", "L7", "L8",
                                    "L9", "VL", "F1", "F2", "F3", "F4", "OL"};
const char* const kRightSources[] = {"OR", "B1", "B2", "B3", "C1",   "C2", "C3",
                                     "C4", "C5", "C6", "C7", "Xpdl", "MT"};
// The order matters: CheckGlobalRow uses one index for this array, for the left edges and for the
// first four entries of a row's tabs and orders.
const char* const kFields[] = {"Ch", "Num", "VOn", "VOff"};

TEST(ControlTable2Kinds, DesignPropertiesDifferOnlyWhereStated) {
  for (const auto& r : Rows()) {
    std::string other = r.other;
    if (r.kind == Kind::Label) {
      // Bold goes by parent, not by name: it applies to Label132 and Label133, which stand
      // directly on the window, and not to the labels inside GroupBox7.
      const bool bold = std::string(r.parent) == "window";
      EXPECT_EQ(other, bold ? "TextAlign 2; Bold 1" : "TextAlign 2") << r.name;
    } else {
      // Canvases, selectors, buttons, popups and GroupBox7 keep their kinds' defaults.
      EXPECT_EQ(other, "") << r.name;
    }
    // Push buttons and GroupBox7 are left out because they do carry captions, which ButtonColumn
    // and GroupFrameAndContents compare.
    if (r.kind == Kind::Canvas || r.kind == Kind::ComboBox || r.kind == Kind::PopupMenu) {
      EXPECT_STREQ(r.caption, "") << r.name;
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Loop-order grid

const Rect kGroupBox5{310, 539, 800, 188};
// MixBtn and Canvas1 share GroupBox5 with the grid but are not among Rows(), so their rectangles
// are written out for the overlap and gap checks. A change to either control's place has to be
// repeated here.
const Rect kMixBtn{1030, 575, 60, 20};
const Rect kCanvas1{345, 573, 47, 138};

// A column is a wire followed by a tile, and columns repeat every 54 pixels: wire 18, gap 2, tile
// 32, gap 2. Column 0 starts at 394, so column 1 starts at 448. The last column keeps the pitch
// but has a tile only 18 wide.
struct GridColumn {
  int rr, wireLeft, tileLeft, tileWidth;
};
const GridColumn kGridColumns[] = {
    {0, 394, 414, 32}, {1, 448, 468, 32}, {2, 502, 522, 32},  {3, 556, 576, 32},
    {4, 610, 630, 32}, {5, 664, 684, 32}, {6, 718, 738, 32},  {7, 772, 792, 32},
    {8, 826, 846, 32}, {9, 880, 900, 32}, {10, 934, 954, 32}, {11, 988, 1008, 18},
};

TEST(ControlTable2Grid, EveryCellHasItsTileAndWireInPlace) {
  // Indexed by cc, which counts upwards on screen while top counts downwards. Rows are 48 pixels
  // apart, which is the height of 46 and a gap of 2.
  const int topOfRow[] = {660, 612, 564};  // row 00 bottom .. row 02 top
  int found = 0;
  for (const auto& col : kGridColumns) {
    for (int cc = 0; cc <= 2; ++cc) {
      const std::string cell = TwoDigits(col.rr) + TwoDigits(cc);
      // Keyboard order runs from the top row down and, within a row, from column 11 back to column
      // 0. A cell takes two values, tile then wire, and a row takes 24. Cell 1000 gives 2 + 2 * 1
      // + 24 * 2 = 52 for its tile and 53 for its wire.
      const int tileTab = 2 + 2 * (11 - col.rr) + 24 * (2 - cc);
      // Columns 10 and 11 of the top row belong to the first half.
      const bool firstHalf = cc == 2 && col.rr >= 10;
      const ControlRow* tile = Find("Order" + cell + "_PB");
      const ControlRow* wire = Find("Signal" + cell + "_PB");
      // Both names must be absent here, which keeps the border between the halves exact; a plain
      // skip would not notice a cell moved into this half.
      if (firstHalf) {
        EXPECT_EQ(tile, nullptr) << cell;
        EXPECT_EQ(wire, nullptr) << cell;
        continue;
      }
      ASSERT_NE(tile, nullptr) << cell;
      ASSERT_NE(wire, nullptr) << cell;
      // Counts the tile and the wire, so the total checked after the loops shows how many cells
      // were really examined.
      found += 2;
      EXPECT_EQ(tile->left, col.tileLeft) << cell;
      EXPECT_EQ(tile->width, col.tileWidth) << cell;
      EXPECT_EQ(wire->left, col.wireLeft) << cell;
      EXPECT_EQ(wire->width, 18) << cell;
      EXPECT_EQ(wire->left + wire->width + 2, tile->left) << cell;
      for (const ControlRow* c : {tile, wire}) {
        EXPECT_EQ(c->top, topOfRow[cc]) << c->name;
        EXPECT_EQ(c->height, 46) << c->name;
        EXPECT_STREQ(c->parent, "GroupBox5") << c->name;
      }
      EXPECT_EQ(tile->tab, tileTab) << cell;
      EXPECT_EQ(wire->tab, tileTab + 1) << cell;
      // Only the tiles of the two lower rows take clicks; wires never do.
    }
  }
  // 12 columns by 3 rows make 36 cells. Without the two of the first half, 34 remain, with two
  // controls in each.
  EXPECT_EQ(found, 68);
}

TEST(ControlTable2Grid, ButtonColumn) {
  struct Case {
    const char* name;
    const char* caption;
    int top, tab;
  };
  // Listed from top to bottom on screen, which is not the keyboard order: ">>" is the lowest
  // button, yet it has tab 75 and comes before "<<" with 76.
  const Case cases[] = {{"SpillOverBtn", "SP.OV", 607, 74},
                        {"LeftShiftBtn", "<<", 654, 76},
                        {"RightShiftBtn", ">>", 686, 75}};
  for (const auto& c : cases) {
    const ControlRow* r = Find(c.name);
    ASSERT_NE(r, nullptr) << c.name;
    EXPECT_EQ(r->kind, Kind::PushButton);
    EXPECT_STREQ(r->caption, c.caption);
    EXPECT_EQ(r->left, 1030) << c.name;
    EXPECT_EQ(r->top, c.top) << c.name;
    EXPECT_EQ(r->width, 60) << c.name;
    EXPECT_EQ(r->height, 20) << c.name;
    EXPECT_EQ(r->tab, c.tab) << c.name;
  }
}

TEST(ControlTable2Grid, InsideGroupBox5WithoutOverlap) {
  // Starts with the two controls that Rows() does not hold, so the grid and the buttons are
  // compared with them as well.
  std::vector<std::pair<std::string, Rect>> all = {{"MixBtn", kMixBtn}, {"Canvas1", kCanvas1}};
  for (const auto& r : Rows())
    if (std::string(r.parent) == "GroupBox5") all.push_back({r.name, RectOf(r)});
  for (size_t i = 0; i < all.size(); ++i) {
    EXPECT_TRUE(Inside(all[i].second, kGroupBox5)) << all[i].first;
    // Starting at i + 1 compares each pair once and never a control with itself, which would
    // always overlap. Overlap gives the same answer either way round, so one direction is enough.
    for (size_t j = i + 1; j < all.size(); ++j)
      EXPECT_FALSE(Overlap(all[i].second, all[j].second)) << all[i].first << " / " << all[j].first;
  }
  // The narrow last column ends 4 pixels short of the button column.
  const ControlRow* last = Find("Order1101_PB");
  // 1008 + 18 + 4 = 1030, the left edge that the buttons share with MixBtn.
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->left + last->width + 4, kMixBtn.left);
}

// Inside GroupBox5 creation follows the keyboard order, except Order1000_PB, which comes last.
TEST(ControlTable2Grid, CreatedInKeyboardOrderButOrder1000Last) {
  int previousTab = 5;  // Signal1002_PB, the last grid canvas of the first half
  for (const auto& r : Rows()) {
    if (std::string(r.parent) != "GroupBox5") continue;
    // Its tab of 52 belongs in the middle of the run, so it is checked alone and skipped before
    // previousTab is updated. Otherwise the comparison would break at this row.
    if (std::string(r.name) == "Order1000_PB") {
      EXPECT_EQ(r.order, 311);
      EXPECT_EQ(r.tab, 52);
      continue;
    }
    // Each tab is one above the last, except after Signal1100_PB at 51: the next row is
    // Signal1000_PB at 53, because 52 belongs to the tile created last.
    EXPECT_EQ(r.tab, previousTab + (previousTab == 51 ? 2 : 1)) << r.name;
    previousTab = r.tab;
  }
  // Ends on LeftShiftBtn. A run from 6 to 76 has 71 values, 52 included, which matches the 71
  // children of GroupBox5.
  EXPECT_EQ(previousTab, 76);
}

// ---------------------------------------------------------------------------------------------
// GLOBAL MIDI

const Rect kGroupBox7{40, 110, 738, 605};

// One line of the GLOBAL MIDI group: four selectors and a label. source is the middle part of the
// selector names, while label is a complete control name, since label numbers follow no rule that
// source could give. labelTop is 3 pixels below top in both tables.
struct GlobalRow {
  const char* source;
  const char* label;
  const char* text;
  int top;       // selectors
  int labelTop;  // row label
  // Entries 0 to 3 follow kFields and entry 4 is the label, in both arrays. Usually they run on
  // together, but four selectors were placed late: CcVLCh_CmbBox has tab 154 and order 457, while
  // the rest of its row has 91 to 93 and 402 to 404.
  int tabs[5];   // channel, number, value on, value off, label
  int orders[5];
};

// Left column, rows 0..14.
const GlobalRow kLeftRows[] = {
    {"L1", "Label62", "CC.L1", 167, 170, {0, 1, 2, 3, 8}, {313, 314, 315, 316, 321}},
    {"L2", "Label64", "CC.L2", 202, 205, {10, 11, 12, 13, 18}, {323, 324, 325, 326, 330}},
    {"L3", "Label66", "CC.L3", 237, 240, {20, 21, 22, 23, 28}, {332, 333, 334, 335, 340}},
    {"L4", "Label68", "CC.L4", 272, 275, {30, 31, 32, 33, 38}, {342, 343, 344, 345, 350}},
    {"L5", "Label70", "CC.L5", 307, 310, {40, 41, 42, 43, 48}, {352, 353, 354, 355, 360}},
    {"L6", "Label72", "CC.L6", 342, 345, {50, 51, 52, 53, 58}, {362, 363, 364, 365, 370}},
    {"L7", "Label74", "CC.L7", 377, 380, {60, 61, 62, 63, 68}, {372, 373, 374, 375, 380}},
    {"L8", "Label76", "CC.L8", 412, 415, {70, 71, 72, 73, 78}, {382, 383, 384, 385, 390}},
    {"L9", "Label78", "CC.L9", 447, 450, {80, 81, 82, 83, 88}, {392, 393, 394, 395, 400}},
    {"VL", "Label80", "CC.VL", 482, 485, {154, 91, 92, 93, 98}, {457, 402, 403, 404, 409}},
    {"F1", "Label82", "CC.F1", 517, 520, {100, 101, 102, 156, 108}, {411, 412, 413, 459, 418}},
    {"F2", "Label84", "CC.F2", 552, 555, {110, 111, 112, 153, 118}, {420, 421, 422, 456, 427}},
    {"F3", "Label86", "CC.F3", 587, 590, {120, 121, 122, 123, 128}, {429, 430, 431, 432, 433}},
    {"F4", "Label88", "CC.F4", 622, 625, {130, 131, 132, 133, 134}, {434, 435, 436, 437, 438}},
    {"OL", "Label89", "CC.OL", 657, 660, {135, 136, 137, 138, 139}, {439, 440, 441, 442, 443}},
};

// Right column, top to bottom on screen.
const GlobalRow kRightRows[] = {
    {"OR", "Label63", "CC.OR", 167, 170, {4, 5, 6, 7, 9}, {317, 318, 319, 320, 322}},
    {"B1", "Label65", "CC.B1", 202, 205, {14, 155, 16, 17, 19}, {327, 458, 328, 329, 331}},
    {"B2", "Label67", "CC.B2", 237, 240, {24, 25, 26, 27, 29}, {336, 337, 338, 339, 341}},
    {"B3", "Label69", "CC.B3", 272, 275, {34, 35, 36, 37, 39}, {346, 347, 348, 349, 351}},
    {"C1", "Label71", "CC.C1", 307, 310, {44, 45, 46, 47, 49}, {356, 357, 358, 359, 361}},
    {"C2", "Label73", "CC.C2", 342, 345, {54, 55, 56, 57, 59}, {366, 367, 368, 369, 371}},
    {"C3", "Label75", "CC.C3", 377, 380, {64, 65, 66, 67, 69}, {376, 377, 378, 379, 381}},
    {"C4", "Label77", "CC.C4", 412, 415, {74, 75, 76, 77, 79}, {386, 387, 388, 389, 391}},
    {"C5", "Label79", "CC.C5", 447, 450, {84, 85, 86, 87, 89}, {396, 397, 398, 399, 401}},
    {"C6", "Label81", "CC.C6", 482, 485, {94, 95, 96, 97, 99}, {405, 406, 407, 408, 410}},
    {"C7", "Label83", "CC.C7", 517, 520, {104, 105, 106, 107, 109}, {414, 415, 416, 417, 419}},
    {"MT", "Label134", "CC.MT", 552, 555, {163, 164, 165, 166, 167}, {466, 467, 468, 469, 470}},
    {"Xpdl", "Label85", "XPDL", 609, 612, {114, 115, 116, 117, 119}, {423, 424, 425, 426, 428}},
};

// lefts is a reference to an array of exactly four, so a shorter array does not compile and the
// loop cannot run past it. The function must return void for ASSERT_NE; a failed one leaves only
// this helper, so the remaining rows are still checked by the caller.
void CheckGlobalRow(const GlobalRow& row, const int (&lefts)[4], int labelLeft) {
  for (int f = 0; f < 4; ++f) {
    // Source "L1" with field "Ch" gives "CcL1Ch_CmbBox".
    const std::string name = std::string("Cc") + row.source + kFields[f] + "_CmbBox";
    const ControlRow* r = Find(name);
    ASSERT_NE(r, nullptr) << name;
    EXPECT_EQ(r->kind, Kind::ComboBox) << name;
    EXPECT_STREQ(r->parent, "GroupBox7") << name;
    EXPECT_EQ(r->left, lefts[f]) << name;
    // The one selector that stands out of its row on screen.
    EXPECT_EQ(r->top, name == "CcC2Num_CmbBox" ? 344 : row.top) << name;
    // With selectors 74 pixels apart, a width of 62 leaves 12 between neighbours: 104 + 62 = 166,
    // and the next one starts at 178.
    EXPECT_EQ(r->width, 62) << name;
    EXPECT_EQ(r->height, 23) << name;
    EXPECT_EQ(r->tab, row.tabs[f]) << name;
    EXPECT_EQ(r->order, row.orders[f]) << name;
  }
  const ControlRow* l = Find(row.label);
  ASSERT_NE(l, nullptr) << row.label;
  EXPECT_EQ(l->kind, Kind::Label) << row.label;
  EXPECT_STREQ(l->caption, row.text) << row.label;
  EXPECT_EQ(l->left, labelLeft) << row.label;
  EXPECT_EQ(l->top, row.labelTop) << row.label;
  EXPECT_EQ(l->width, 45) << row.label;
  EXPECT_EQ(l->height, 20) << row.label;
  // Index 4 is the label's place, after the four fields.
  EXPECT_EQ(l->tab, row.tabs[4]) << row.label;
  EXPECT_EQ(l->order, row.orders[4]) << row.label;
}

TEST(ControlTable2GlobalMidi, LeftColumnRows) {
  // The label at 47 is 45 wide and ends at 92, 12 pixels before the first selector.
  const int lefts[4] = {104, 178, 252, 326};
  for (const auto& row : kLeftRows) CheckGlobalRow(row, lefts, 47);
}

TEST(ControlTable2GlobalMidi, RightColumnRows) {
  // The right column is the left one moved by 370 pixels, label included: 104 becomes 474 and 47
  // becomes 417.
  const int lefts[4] = {474, 548, 622, 696};
  for (const auto& row : kRightRows) CheckGlobalRow(row, lefts, 417);
}

TEST(ControlTable2GlobalMidi, ColumnHeadings) {
  struct Heading {
    const char* name;
    const char* text;
    int left, top, width, tab;
  };
  // Three sets of four: above the left column, above the right column and above the separate XPDL
  // row. Tabs rise from left to right in the first and third sets but fall from 148 to 145 in the
  // second. The lefts are written out because headings do not line up exactly with their
  // selectors: "#NUM" is at 175 over selectors at 178.
  const Heading cases[] = {
      {"Label111", "CH", 104, 149, 30, 141},    {"Label112", "#NUM", 175, 149, 45, 142},
      {"Label113", "V.ON", 245, 149, 45, 143},  {"Label114", "V.OFF", 320, 149, 45, 144},
      {"Label115", "CH", 474, 149, 30, 148},    {"Label116", "#NUM", 545, 149, 45, 147},
      {"Label117", "V.ON", 615, 149, 45, 146},  {"Label118", "V.OFF", 690, 149, 45, 145},
      {"Label122", "CH", 474, 591, 30, 149},    {"Label121", "#NUM", 548, 591, 45, 150},
      {"Label120", "V.MAX", 620, 591, 45, 151}, {"Label119", "V.MIN", 690, 591, 45, 152},
  };
  for (const auto& c : cases) {
    const ControlRow* r = Find(c.name);
    ASSERT_NE(r, nullptr) << c.name;
    EXPECT_EQ(r->kind, Kind::Label) << c.name;
    EXPECT_STREQ(r->parent, "GroupBox7") << c.name;
    EXPECT_STREQ(r->caption, c.text) << c.name;
    EXPECT_EQ(r->left, c.left) << c.name;
    EXPECT_EQ(r->top, c.top) << c.name;
    EXPECT_EQ(r->width, c.width) << c.name;
    EXPECT_EQ(r->height, 20) << c.name;
    EXPECT_EQ(r->tab, c.tab) << c.name;
  }
}

TEST(ControlTable2GlobalMidi, MidiBand) {
  struct Case {
    const char* name;
    Kind kind;
    int left, top, width, height, tab;
    const char* caption;
  };
  // The band mixes selectors and labels of different sizes, so kind and size are part of the case.
  // Its selectors share top 657 with the CC.OL row.
  const Case cases[] = {
      {"MidiOutThru_CmbBox", Kind::ComboBox, 685, 657, 74, 23, 157, ""},
      {"Label87", Kind::Label, 610, 650, 45, 20, 158, "MIDI"},
      {"MidiInCh_CmbBox", Kind::ComboBox, 490, 657, 71, 23, 159, ""},
      {"Label90", Kind::Label, 417, 650, 60, 20, 160, "MIDI IN"},
      {"Label92", Kind::Label, 417, 665, 50, 20, 161, "CH"},
      {"Label91", Kind::Label, 605, 665, 67, 20, 162, "OUT/THRU"},
  };
  for (const auto& c : cases) {
    const ControlRow* r = Find(c.name);
    ASSERT_NE(r, nullptr) << c.name;
    EXPECT_EQ(r->kind, c.kind) << c.name;
    EXPECT_STREQ(r->parent, "GroupBox7") << c.name;
    EXPECT_EQ(r->left, c.left) << c.name;
    EXPECT_EQ(r->top, c.top) << c.name;
    EXPECT_EQ(r->width, c.width) << c.name;
    EXPECT_EQ(r->height, c.height) << c.name;
    EXPECT_EQ(r->tab, c.tab) << c.name;
    EXPECT_STREQ(r->caption, c.caption) << c.name;
  }
}

TEST(ControlTable2GlobalMidi, GroupFrameAndContents) {
  const ControlRow* g = Find("GroupBox7");
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->kind, Kind::GroupBox);
  EXPECT_STREQ(g->parent, "TabPanel1");
  EXPECT_EQ(g->page, 2);
  EXPECT_EQ(g->left, kGroupBox7.left);
  EXPECT_EQ(g->top, kGroupBox7.top);
  EXPECT_EQ(g->width, kGroupBox7.width);
  EXPECT_EQ(g->height, kGroupBox7.height);
  // Tab values count within a parent, so GroupBox7 and its child CcL1Ch_CmbBox can both have 0.
  EXPECT_EQ(g->tab, 0);
  EXPECT_STREQ(g->caption, "GLOBAL MIDI");

  int selectors = 0, labels = 0;
  // Holds selectors only. Labels would fail the overlap check below: a heading at top 149 with
  // height 20 reaches 169, two pixels into the selectors at 167.
  std::vector<const ControlRow*> boxes;
  for (const auto& r : Rows()) {
    if (std::string(r.parent) != "GroupBox7") continue;
    EXPECT_TRUE(Inside(RectOf(r), kGroupBox7)) << r.name;
    if (r.kind == Kind::ComboBox) {
      ++selectors;
      // r refers to the row in the table, so its address remains good after the loop.
      boxes.push_back(&r);
    } else {
      // GroupBox7 may hold only these two kinds; a control of another kind fails here and is still
      // counted as a label.
      EXPECT_EQ(r.kind, Kind::Label) << r.name;
      ++labels;
    }
  }
  EXPECT_EQ(selectors, 114);  // 112 control-change selectors, MIDI IN channel, out/thru
  EXPECT_EQ(labels, 44);      // 28 row labels, 12 headings, 4 band captions
  // Selectors never overlap one another (headings may just touch their top rows).
  for (size_t i = 0; i < boxes.size(); ++i)
    for (size_t j = i + 1; j < boxes.size(); ++j)
      EXPECT_FALSE(Overlap(RectOf(*boxes[i]), RectOf(*boxes[j])))
          << boxes[i]->name << " / " << boxes[j]->name;
}

// Within GroupBox7 the controls are created in ascending keyboard order, 0..167 without gaps
// apart from the values no control takes.
TEST(ControlTable2GlobalMidi, CreatedInAscendingKeyboardOrder) {
  // Starts below zero so that the first tab, 0, passes the strict comparison.
  int previous = -1;
  std::set<int> tabs;
  for (const auto& r : Rows()) {
    if (std::string(r.parent) != "GroupBox7") continue;
    // Strictly greater also rules out two controls with the same tab.
    EXPECT_GT(r.tab, previous) << r.name;
    previous = r.tab;
    tabs.insert(r.tab);
  }
  EXPECT_EQ(tabs.size(), 158u);
  EXPECT_EQ(*tabs.begin(), 0);
  EXPECT_EQ(*tabs.rbegin(), 167);
  // The places left by the four late selectors and the values no row reaches are empty.
  const std::set<int> unusedTabs = {15, 90, 103, 113, 124, 125, 126, 127, 129, 140};
  // Checks both directions: a listed value must be free and any other must be taken, so 158 used
  // and 10 free values fill the 168 places. For example, 15 is free between CcB1Ch_CmbBox at 14
  // and CcB1VOn_CmbBox at 16, because CcB1Num_CmbBox has 155.
  for (int t = 0; t <= 167; ++t) {
    const bool unused = unusedTabs.count(t) > 0;
    EXPECT_EQ(tabs.count(t), unused ? 0u : 1u) << t;
  }
}

// ---------------------------------------------------------------------------------------------
// Window level

TEST(ControlTable2Window, PortChoosersAndBanner) {
  struct Case {
    const char* name;
    Kind kind;
    int left, top, width, height, tab;
    const char* caption;
    const char* other;
  };
  // Listed in creation order, 471 to 475, which is also the order of their tabs, 10 to 14.
  const Case cases[] = {
      {"Label132", Kind::Label, 830, 13, 80, 20, 10, "MIDI IN", "TextAlign 2; Bold 1"},
      {"Label133", Kind::Label, 830, 40, 80, 20, 11, "MIDI OUT", "TextAlign 2; Bold 1"},
      {"Canvas2", Kind::Canvas, 38, 22, 250, 45, 12, "", ""},
      {"ChooseMidiIn_PopMenu", Kind::PopupMenu, 920, 10, 186, 22, 13, "", ""},
      {"ChooseMidiOut_PopMenu", Kind::PopupMenu, 920, 39, 186, 22, 14, "", ""},
  };
  for (const auto& c : cases) {
    const ControlRow* r = Find(c.name);
    ASSERT_NE(r, nullptr) << c.name;
    EXPECT_EQ(r->kind, c.kind) << c.name;
    EXPECT_STREQ(r->parent, "window") << c.name;
    // Page 0 means that the control is on no tab page, so it does not depend on which page is
    // showing.
    EXPECT_EQ(r->page, 0) << c.name;
    EXPECT_EQ(r->left, c.left) << c.name;
    EXPECT_EQ(r->top, c.top) << c.name;
    EXPECT_EQ(r->width, c.width) << c.name;
    EXPECT_EQ(r->height, c.height) << c.name;
    EXPECT_EQ(r->tab, c.tab) << c.name;
    EXPECT_STREQ(r->caption, c.caption) << c.name;
    EXPECT_STREQ(r->other, c.other) << c.name;
    // Everything sits inside the 1150 x 770 client area.
    EXPECT_TRUE(Inside(RectOf(*r), Rect{0, 0, 1150, 770})) << c.name;
  }
  // Each caption stands 10 pixels left of its popup.
  EXPECT_EQ(Find("Label132")->left + Find("Label132")->width + 10,
            Find("ChooseMidiIn_PopMenu")->left);
}

// ---------------------------------------------------------------------------------------------
// Both halves together

TEST(ControlTableWhole, HoldsAll475RowsOnTheirPages) {
  ASSERT_EQ(ControlRows1().size(), 240u);
  const auto& all = ControlTable();
  ASSERT_EQ(all.size(), 475u);
  std::set<std::string> names;
  std::map<int, int> perPage;
  std::map<std::string, int> pageOf;
  for (size_t i = 0; i < all.size(); ++i) {
    const ControlRow& r = all[i];
    // Orders count from 1 over the joined table, so index 240 is order 241, the first row of the
    // second half.
    EXPECT_EQ(r.order, static_cast<int>(i) + 1);
    EXPECT_TRUE(names.insert(r.name).second) << r.name;
    // A page counts on TabPanel1; children of inner tab panels and group boxes stand on their
    // parent's page.
    int page = 0;
    // A direct child of TabPanel1 states its own page. Deeper controls have no page of their own
    // and take the one recorded for their parent: CcL1Ch_CmbBox counts on page 2 through
    // GroupBox7.
    if (std::string(r.parent) == "TabPanel1") {
      page = r.page;
    } else if (std::string(r.parent) != "window") {
      auto it = pageOf.find(r.parent);
      // One pass is enough only because parents are created before their children. A child that
      // came first would find no entry, and the test stops before the iterator is read.
      ASSERT_NE(it, pageOf.end()) << r.name << " before its parent " << r.parent;
      page = it->second;
    }
    // Recorded for every control, not just containers, so nesting of any depth resolves one parent
    // at a time.
    pageOf[r.name] = page;
    ++perPage[page];
  }
  // The four counts add up to 475. Of the 198 on page 2, GroupBox7 and its children account for
  // 159; of the 6 on page 0, five are the window-level rows of the second half.
  EXPECT_EQ(perPage[1], 241);
  EXPECT_EQ(perPage[2], 198);
  EXPECT_EQ(perPage[3], 30);
  EXPECT_EQ(perPage[0], 6);
}

}  // namespace
}  // namespace lz9
