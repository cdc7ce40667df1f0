// Data checks of the first half of the control table: the rows that stand out of their groups
// (late in the creation order, a pixel off their neighbours, captions with blanks) keep exactly
// their values, so that tidying one of them up is caught.
#include <gtest/gtest.h>

#include <string>

#include "ui/layout/ControlTable.h"

namespace lz9 {
namespace {

const ControlRow* Find(const std::string& name) {
  for (const auto& r : ControlRows1())
    if (name == r.name) return &r;
  return nullptr;
}

// Every field of a row, as the layout has it.
const ControlRow kIrregularRows[] = {
    {1, "TabPanel1", Kind::TabPanel, "window", 0, 20, 55, 1110, 695, 7,
     "PRESET SETTING|GLOBAL SETTING|SONG / SET", "TextSize 15", ""},
    // The counters start with two blanks.
    {3, "PresetTitleNumber", Kind::Label, "GroupBox1", 0, 386, 175, 42, 20, 1, "  / 16", "", ""},
    {222, "SongTitleNumber", Kind::Label, "GroupBox12", 0, 966, 196, 82, 20, 1, "  / 16", "", ""},
    // Row IA3 ends one place early: VL stands where C8 would.
    {36, "VLChkBox", Kind::CheckBox, "GroupBox3", 0, 591, 321, 20, 20, 25, "", "", "Action"},
    {80, "List_Preset", Kind::ListBox, "TabPanel1", 1, 40, 117, 246, 435, 8, "", "",
     "Change;CellBackgroundPaint"},
    {81, "TabPanel2", Kind::TabPanel, "TabPanel1", 1, 680, 93, 430, 421, 6,
     "PROGRAM CHANGE|CONTROL CHANGE", "TextSize 14", ""},
    // The last control of CONTROL CHANGE, and right after it one of PROGRAM CHANGE's row PC2.
    {159, "Cc8Ch_CmbBox", Kind::ComboBox, "TabPanel2", 2, 762, 456, 62, 23, 37, "", "",
     "TextChanged"},
    {160, "Pc2Msb_CmbBox", Kind::ComboBox, "TabPanel2", 1, 844, 195, 62, 23, 5, "", "",
     "TextChanged"},
    {165, "GroupBox8", Kind::GroupBox, "TabPanel1", 2, 797, 110, 313, 605, 1, "UTILITY", "", ""},
    // Created after the last utility caption, one pixel left of its column.
    {201, "UtilClickless_CmbBox", Kind::ComboBox, "GroupBox8", 0, 959, 167, 130, 23, 36, "", "",
     "TextChanged"},
    // The set-list group is created before the song group that stands above it.
    {204, "GroupBox11", Kind::GroupBox, "TabPanel1", 3, 40, 462, 1070, 268, 1,
     "CREATE/EDIT SETLIST", "", ""},
    {208, "GroupBox15", Kind::GroupBox, "GroupBox11", 0, 874, 498, 216, 83, 3, "SET COPY",
     "TextSize 13", ""},
    {211, "SetCopy_Btn", Kind::PushButton, "GroupBox15", 0, 1016, 538, 60, 22, 2, "COPY", "",
     "Action"},
    {214, "Label128", Kind::Label, "GroupBox11", 0, 620, 491, 150, 20, 6, "AVAILABLE SONGS",
     "TextSize 13; Bold 1; Multiline 1", ""},
    {215, "Label137", Kind::Label, "GroupBox11", 0, 760, 490, 100, 20, 7, "(DOUBLE CLICK)",
     "TextSize 11; Bold 1; TextColor 4C4C4C", ""},
    {216, "GroupBox10", Kind::GroupBox, "TabPanel1", 3, 40, 110, 1070, 332, 0, "CREATE/EDIT SONG",
     "", ""},
    {219, "List_AvPreset", Kind::ListBox, "GroupBox10", 0, 609, 158, 246, 263, 2, "", "",
     "DoubleClick;CellBackgroundPaint"},
    {229, "SongCopy_Btn", Kind::PushButton, "GroupBox14", 0, 1017, 379, 60, 22, 2, "COPY", "",
     "Action"},
    // The song hint shares tab index 0 with List_Song.
    {233, "Label136", Kind::Label, "GroupBox10", 0, 762, 138, 100, 20, 0, "(DOUBLE CLICK)",
     "TextSize 11; Bold 1; TextColor 4C4C4C", ""},
    // The caption ends with a blank.
    {234, "GroupBox5", Kind::GroupBox, "TabPanel1", 1, 310, 539, 800, 188, 11,
     "ORDER / SPILL-OVER / PARALELL MIX ", "", ""},
    {235, "MixBtn", Kind::PushButton, "GroupBox5", 0, 1030, 575, 60, 20, 0, "MIX", "", "Action"},
    {237, "Order1102_PB", Kind::Canvas, "GroupBox5", 0, 1008, 564, 18, 46, 2, "", "", ""},
    {240, "Signal1002_PB", Kind::Canvas, "GroupBox5", 0, 934, 564, 18, 46, 5, "", "", ""},
};

TEST(ControlTable1Rows, IrregularRowsKeepTheirValues) {
  for (const ControlRow& want : kIrregularRows) {
    SCOPED_TRACE(want.name);
    const ControlRow* r = Find(want.name);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->order, want.order);
    EXPECT_EQ(r->kind, want.kind);
    EXPECT_STREQ(r->parent, want.parent);
    EXPECT_EQ(r->page, want.page);
    EXPECT_EQ(r->left, want.left);
    EXPECT_EQ(r->top, want.top);
    EXPECT_EQ(r->width, want.width);
    EXPECT_EQ(r->height, want.height);
    EXPECT_EQ(r->tab, want.tab);
    EXPECT_STREQ(r->caption, want.caption);
    EXPECT_STREQ(r->other, want.other);
    EXPECT_STREQ(r->events, want.events);
  }
}

}  // namespace
}  // namespace lz9
