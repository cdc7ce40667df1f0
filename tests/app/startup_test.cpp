/*
 * Opens the main window through TestWindow and checks it by its named controls: the state right
 * after start, a start with no MIDI device, what a whole new image resets, a redisplay that must
 * leave the bytes alone, and the order of the control tables. Each test builds its own TestWindow,
 * so the tests share constants and helpers but no window state. Where a lookup is asserted first,
 * a missing control ends the test with a message instead of a null dereference.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>

#include "pages/global/GlobalPage.h"
#include "pages/looporder/LoopOrderPage.h"
#include "pages/preset/PresetPage.h"
#include "support/TestWindow.h"
#include "ui/Pictures.h"
#include "ui/layout/Canvas.h"

namespace lz9 {
namespace {

struct RowCount {
  const char* list;
  int rows;
};
// These counts must hold both after start and after each whole-image change; the two tests read
// the same table through ExpectRowCounts.
const RowCount kRows[] = {{"List_Preset", 361},  {"List_AvPreset", 360}, {"List_PresetInSong", 6},
                          {"List_Song", 99},     {"List_AvSong", 99},    {"List_Set", 40},
                          {"List_SongInSet", 40}};

// A missing list is a fatal failure, but ASSERT_NE returns from this helper only, so a caller has
// to check HasFatalFailure() before it goes on.
void ExpectRowCounts(MainWindow& w) {
  for (const RowCount& c : kRows) {
    QListWidget* list = Find<QListWidget>(w, c.list);
    ASSERT_NE(list, nullptr) << c.list;
    EXPECT_EQ(list->count(), c.rows) << c.list;
  }
}

TEST(Startup, WorkingStateAfterOpen) {
  TestWindow t;
  MainWindow& w = *t.w;
  ExpectRowCounts(w);
  if (HasFatalFailure()) return;
  for (const char* list :
       {"List_Preset", "List_Song", "List_Set", "List_PresetInSong", "List_SongInSet"}) {
    // No null check is needed here: all five lists are in kRows, and the return above ends the
    // test if one was missing.
    EXPECT_EQ(Find<QListWidget>(w, list)->currentRow(), 0) << list;
  }
  ASSERT_NE(Find<QTabWidget>(w, "TabPanel1"), nullptr);
  ASSERT_NE(Find<QTabWidget>(w, "TabPanel2"), nullptr);
  EXPECT_EQ(Find<QTabWidget>(w, "TabPanel1")->currentIndex(), 0);
  EXPECT_EQ(Find<QTabWidget>(w, "TabPanel2")->currentIndex(), 0);
  EXPECT_TRUE(Find<QTabWidget>(w, "TabPanel1")->isEnabled());
  for (const char* copy : {"PresetCopy_CmbBox", "SongCopy_CmbBox", "SetCopy_CmbBox"}) {
    ASSERT_NE(Find<QComboBox>(w, copy), nullptr) << copy;
    EXPECT_EQ(Find<QComboBox>(w, copy)->currentIndex(), 0) << copy;
  }
  EXPECT_EQ(Find<QComboBox>(w, "PresetCopy_CmbBox")->currentText(), " BK01 PRST1");
  EXPECT_EQ(Find<QComboBox>(w, "SongCopy_CmbBox")->currentText(), " SONG 01");
  EXPECT_EQ(t.m->PresetCopy, 0);
  EXPECT_EQ(t.m->SongCopy, 0);
  EXPECT_EQ(t.m->SetCopy, 0);
  EXPECT_EQ(t.m->SysExType, 0);
  // Equal buffers mean that no edit is pending, which the silent FileNew at the end of this test
  // relies on.
  EXPECT_TRUE(t.m->SysExBuffer == t.m->SysExBufferOld);
  EXPECT_FALSE(t.m->SysExBuffer == ImageRows{});  // the default image was committed
  ASSERT_NE(Find<Canvas>(w, "Canvas2"), nullptr);
  ASSERT_NE(Find<Canvas>(w, "Canvas1"), nullptr);
  EXPECT_EQ(Find<Canvas>(w, "Canvas2")->pictureName(), "Editor");
  EXPECT_EQ(Find<Canvas>(w, "Canvas1")->pictureName(), "Guitar");
  // The title fields show the first preset's and the first song's titles.
  auto title = [&](int row, int first) {
    // Joins the 16 bytes from `first` on into text, so the preset title is bytes 104 to 119 of its
    // row and the song title bytes 48 to 63. Both sides are trimmed before they are compared, so
    // padding blanks do not matter.
    QString text;
    for (int b = first; b < first + 16; ++b) text += QChar(t.m->SysExBuffer[row][b]);
    return text.trimmed();
  };
  ASSERT_NE(Find<QLineEdit>(w, "TxtPresetTitle"), nullptr);
  ASSERT_NE(Find<QLineEdit>(w, "TxtSongTitle"), nullptr);
  // Without this, an empty field and an empty title would compare equal and the next check would
  // prove nothing.
  EXPECT_FALSE(title(0, 104).isEmpty());
  EXPECT_EQ(Find<QLineEdit>(w, "TxtPresetTitle")->text().trimmed(), title(0, 104));
  EXPECT_EQ(Find<QLineEdit>(w, "TxtSongTitle")->text().trimmed(), title(kFirstSongRow, 48));
  // Nothing to lose right after start: New asks nothing.
  Trigger(w, "FileNew");
  EXPECT_TRUE(t.dialogs.shown.isEmpty());
}

TEST(Startup, NoMidiDeviceStillStarts) {
  TestWindow t;
  ASSERT_NE(Find<QComboBox>(*t.w, "ChooseMidiIn_PopMenu"), nullptr);
  // The test gives the fake MIDI system no devices, so both port menus must be empty while the
  // image is still in place.
  EXPECT_EQ(Find<QComboBox>(*t.w, "ChooseMidiIn_PopMenu")->count(), 0);
  EXPECT_EQ(Find<QComboBox>(*t.w, "ChooseMidiOut_PopMenu")->count(), 0);
  EXPECT_TRUE(t.m->SysExBuffer == t.m->SysExBufferOld);
}

TEST(Startup, WholeImageChangeResetsSelectionsNotPagesOrRows) {
  TestWindow t;
  MainWindow& w = *t.w;
  ASSERT_NE(Find<QListWidget>(w, "List_Preset"), nullptr);
  ASSERT_NE(Find<QTabWidget>(w, "TabPanel1"), nullptr);
  ASSERT_NE(Find<QComboBox>(w, "PresetCopy_CmbBox"), nullptr);
  // Every value is first moved off its starting value, as a zero found later proves a reset only
  // if it was not zero before. The tab page is moved too, but it has to stay at 2.
  Find<QTabWidget>(w, "TabPanel1")->setCurrentIndex(2);
  Find<QListWidget>(w, "List_Preset")->setCurrentRow(5);
  Find<QListWidget>(w, "List_Song")->setCurrentRow(7);
  Find<QComboBox>(w, "PresetCopy_CmbBox")->setCurrentIndex(9);
  // Set directly on the model, so the later zeros do not depend on the menu's change having
  // reached it.
  t.m->PresetCopy = 9;
  t.m->SongCopy = 3;
  w.LoopOrder().ChangeLpImg(0);  // the first loop of the main line
  // A selection must exist before the image changes, or the final check for 0 would pass without
  // any reset.
  ASSERT_EQ(w.LoopOrder().Model().SelectBit, 1);
  // Repeated because rows that were appended instead of replaced would show up as growth, such as
  // 722 presets instead of 361 after one refill.
  for (int run = 0; run < 3; ++run) {
    t.NewImage();
    ExpectRowCounts(w);
    if (HasFatalFailure()) return;
  }
  EXPECT_EQ(Find<QTabWidget>(w, "TabPanel1")->currentIndex(), 2);
  EXPECT_EQ(Find<QListWidget>(w, "List_Preset")->currentRow(), 0);
  EXPECT_EQ(Find<QListWidget>(w, "List_Song")->currentRow(), 0);
  EXPECT_EQ(Find<QComboBox>(w, "PresetCopy_CmbBox")->currentIndex(), 0);
  EXPECT_EQ(t.m->PresetCopy, 0);
  EXPECT_EQ(t.m->SongCopy, 0);
  EXPECT_EQ(w.LoopOrder().Model().SelectBit, 0);
}

TEST(Startup, RedisplayChangesNoByte) {
  TestWindow t;
  // A full copy taken before the redisplay: filling controls can fire their change handlers, and
  // none of those may write a different value back into the image.
  const ImageRows before = t.m->SysExBuffer;
  t.w->InitialDisplay();
  EXPECT_TRUE(t.m->SysExBuffer == before);
}

// Element k of a table is the control of that name.
struct TableCase {
  // `length` is the exact size of the table; `elements` holds samples of index and control name,
  // not the full list.
  const char* table;
  size_t length;
  std::vector<std::pair<size_t, const char*>> elements;
};

// Converts a table of some control type to plain QWidget pointers, so that tables of different
// types fit in one list of cases. The overload below does the same for fixed-size arrays.
template <typename T>
std::vector<QWidget*> Widgets(const std::vector<T*>& t) {
  return std::vector<QWidget*>(t.begin(), t.end());
}

// Column `field` of a [slot][field] table: one control a slot (or a source).
template <typename T, size_t Fields, size_t Slots>
std::vector<QWidget*> Column(const std::array<std::array<T*, Fields>, Slots>& t, size_t field) {
  // Keeps slot order: Column(preset.SelectPc_CmbBox, 3) takes field 3 of each of the 8 slots, and
  // its element 7 must be Pc8Num_CmbBox. `field` has to be below Fields, as the index is not
  // checked.
  std::vector<QWidget*> out;
  for (const auto& slot : t) out.push_back(slot[field]);
  return out;
}

template <typename T, size_t N>
std::vector<QWidget*> Widgets(const std::array<T*, N>& t) {
  return std::vector<QWidget*>(t.begin(), t.end());
}

TEST(Startup, ControlTablesHoldTheirControlsInFieldOrder) {
  TestWindow t;
  const PresetControls& preset = t.w->Preset().Controls();
  const GlobalControls& global = t.w->Global().Controls();
  const LoopOrderPage& loopOrder = t.w->LoopOrder();
  // For the 36-element tile tables the digits in a name give the index, the last two counting
  // groups of 12: Order0701_PB is 1 * 12 + 7 = 19 and Order1102_PB is 2 * 12 + 11 = 35.
  const std::vector<std::pair<TableCase, std::vector<QWidget*>>> cases = {
      {{"SelectLp_PicBox",
        36,
        {{0, "Order0000_PB"},
         {10, "Order1000_PB"},
         {11, "Order1100_PB"},
         {12, "Order0001_PB"},
         {19, "Order0701_PB"},
         {35, "Order1102_PB"}}},
       Widgets(loopOrder.Controls().SelectLp_PicBox)},
      {{"SelectSg_PicBox",
        36,
        {{0, "Signal0000_PB"}, {12, "Signal0001_PB"}, {35, "Signal1102_PB"}}},
       Widgets(loopOrder.Controls().SelectSg_PicBox)},
      {{"SelectIa_ChkBox",
        26,
        {{0, "L1ChkBox"},
         {8, "L9ChkBox"},
         {9, "VLChkBox"},
         {10, "F1ChkBox"},
         {14, "OLChkBox"},
         {18, "B3ChkBox"},
         {25, "C7ChkBox"}}},
       Widgets(preset.SelectIa_ChkBox)},
      {{"SelectPcCh_CmbBox", 8, {{0, "Pc1Ch_CmbBox"}, {7, "Pc8Ch_CmbBox"}}},
       Column(preset.SelectPc_CmbBox, 0)},
      {{"SelectPcMsb_CmbBox", 8, {{0, "Pc1Msb_CmbBox"}, {7, "Pc8Msb_CmbBox"}}},
       Column(preset.SelectPc_CmbBox, 1)},
      {{"SelectPcLsb_CmbBox", 8, {{3, "Pc4Lsb_CmbBox"}}}, Column(preset.SelectPc_CmbBox, 2)},
      {{"SelectPcNum_CmbBox", 8, {{7, "Pc8Num_CmbBox"}}}, Column(preset.SelectPc_CmbBox, 3)},
      {{"SelectCcCh_CmbBox", 8, {{0, "Cc1Ch_CmbBox"}}}, Column(preset.SelectCc_CmbBox, 0)},
      {{"SelectCcNum_CmbBox", 8, {{5, "Cc6Num_CmbBox"}}}, Column(preset.SelectCc_CmbBox, 1)},
      {{"SelectCcVal_CmbBox", 8, {{7, "Cc8Val_CmbBox"}}}, Column(preset.SelectCc_CmbBox, 2)},
      {{"SelectXpdlP_CmbBox",
        6,
        {{0, "XpdlPSel_CmbBox"},
         {1, "XpdlPCh_CmbBox"},
         {3, "XpdlPMax_CmbBox"},
         {5, "XpdlPBeg_CmbBox"}}},
       Widgets(preset.SelectXpdlP_CmbBox)},
      {{"SelectBpmP_CmbBox", 2, {{0, "BpmPSel_CmbBox"}, {1, "BpmPBpm_CmbBox"}}},
       Widgets(preset.SelectBpmP_CmbBox)},
      {{"SelectGCcCh_CmbBox",
        28,
        {{0, "CcL1Ch_CmbBox"},
         {9, "CcVLCh_CmbBox"},
         {26, "CcXpdlCh_CmbBox"},
         {27, "CcMTCh_CmbBox"}}},
       Column(global.SelectGCc_CmbBox, 0)},
      {{"SelectGCcNum_CmbBox", 28, {{26, "CcXpdlNum_CmbBox"}, {27, "CcMTNum_CmbBox"}}},
       Column(global.SelectGCc_CmbBox, 1)},
      {{"SelectGCcVOn_CmbBox", 28, {{15, "CcORVOn_CmbBox"}, {26, "CcXpdlVOn_CmbBox"}}},
       Column(global.SelectGCc_CmbBox, 2)},
      {{"SelectGCcVOff_CmbBox", 28, {{27, "CcMTVOff_CmbBox"}}}, Column(global.SelectGCc_CmbBox, 3)},
      {{"SelectUtilMenu_CmbBox",
        19,
        {{0, "UtilOpMode_CmbBox"},
         {6, "UtilTempoSyncTime_CmbBox"},
         {14, "UtilLp9SendSprit_CmbBox"},
         {18, "UtilGroupSelect_CmbBox"}}},
       Widgets(global.SelectUtilMenu_CmbBox)},
  };
  for (const auto& [c, table] : cases) {
    SCOPED_TRACE(c.table);
    // Fatal, because the sampled indexes below would read past the end of a table that is too
    // short.
    ASSERT_EQ(table.size(), c.length);
    for (const auto& [k, name] : c.elements) EXPECT_EQ(table[k], t.w->ControlByName(name)) << k;
    for (size_t k = 0; k < table.size(); ++k) {
      // The name check alone would accept a null element if the lookup by name gave null as well.
      EXPECT_NE(table[k], nullptr) << k;
      // Only some elements are checked by name, so comparing all pairs catches a control entered
      // twice at the others; 36 elements make 630 pairs.
      for (size_t j = k + 1; j < table.size(); ++j) EXPECT_NE(table[k], table[j]) << k << " " << j;
    }
  }
  // The tile pictures are the named pictures themselves (null until drawn).
  const std::vector<std::pair<const char*, const std::vector<const Picture*>*>> pictures = {
      {"", &loopOrder.Images().SelectLp_Image},
      {"S", &loopOrder.Images().SelectLpS_Image},
      {"D", &loopOrder.Images().SelectLpD_Image},
      {"SD", &loopOrder.Images().SelectLpSD_Image}};
  // The order is the index order of the tables, with B3 last at index 10, straight after VL.
  const char* loops[11] = {"L1", "L2", "L3", "L4", "L5", "L6", "L7", "L8", "L9", "VL", "B3"};
  for (const auto& [suffix, table] : pictures) {
    ASSERT_EQ(table->size(), 11u) << suffix;
    // The picture name is the loop name plus the table's suffix: e = 9 in the "SD" table is
    // "VLSD". Pointers are compared, so an equal copy of the picture would not pass.
    for (int e = 0; e < 11; ++e)
      EXPECT_EQ((*table)[e], GetPicture(std::string(loops[e]) + suffix)) << e;
  }
}

}  // namespace
}  // namespace lz9
