/*
 * Checks the texts offered by the window's selectors in two steps. ItemListTexts is first compared
 * with literal texts, for each list and for the 19 utility settings; then every combo box in the
 * window is compared with ItemListTexts. A wrong text therefore fails in the first step and a
 * selector wired to the wrong list in the second. The window tests share one window, so they must
 * leave its lists as they found them.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QSet>
#include <QTest>

#include "image/ItemLists.h"
#include "pages/global/GlobalRecord.h"
#include "support/TestWindow.h"

namespace lz9 {
namespace {

// One list: its count and the items at chosen indexes.
struct ListCase {
  // `items` samples a list at its ends and where the pattern of its texts changes, such as the
  // step from one digit to two or from numbers to words. The count and the duplicate check cover
  // what lies between.
  const char* what;
  ItemList list;
  int count;
  std::vector<std::pair<int, const char*>> items;
};

// The index is what a selector stores, so these pairs fix how a number maps to a text. PresetCopy
// runs through six presets per bank: index 53 is 8 * 6 + 5, so bank 9, preset 6, and 54 starts
// bank 10; 360 = 60 * 6 is the first index after the last bank. The tempo lists start at 40, so
// index 169 is 209 and the words follow from 170.
const ListCase kLists[] = {
    {"PstGlb", ItemList::PstGlb, 2, {{0, "PST"}, {1, "GLB"}}},
    {"Channel", ItemList::Channel, 16, {{0, "1"}, {15, "16"}}},
    {"Value", ItemList::Value, 128, {{0, "0"}, {127, "127"}}},
    {"ValueOff", ItemList::ValueOff, 129, {{0, "0"}, {127, "127"}, {128, "OFF"}}},
    {"ProgramOff", ItemList::ProgramOff, 129, {{0, "1"}, {127, "128"}, {128, "OFF"}}},
    {"PedalBegin", ItemList::PedalBegin, 130, {{0, "0"}, {127, "127"}, {128, "OFF"}, {129, "PDL"}}},
    {"PresetTempo", ItemList::PresetTempo, 171, {{0, "40"}, {169, "209"}, {170, "OFF"}}},
    {"MidiInChannel", ItemList::MidiInChannel, 17, {{0, "1"}, {15, "16"}, {16, "--"}}},
    {"OutThru", ItemList::OutThru, 2, {{0, "OUT"}, {1, "THRU"}}},
    {"OpMode",
     ItemList::OpMode,
     42,
     {{0, "PRESET"}, {1, "SONG"}, {2, "SET 01"}, {10, "SET 09"}, {11, "SET 10"}, {41, "SET 40"}}},
    {"Clickless", ItemList::Clickless, 3, {{0, "OFF"}, {1, "I/O BF CHANGE"}, {2, "ALWAYS ON"}}},
    {"MutePosition", ItemList::MutePosition, 3, {{0, "VOL.LOOP"}, {1, "OUTPUT"}, {2, "NO ASSIGN"}}},
    {"MaxBank", ItemList::MaxBank, 60, {{0, "1"}, {59, "60"}}},
    {"OffOn", ItemList::OffOn, 2, {{0, "OFF"}, {1, "ON"}}},
    {"TempoSyncWith", ItemList::TempoSyncWith, 4, {{0, "OFF"}, {2, "F3"}, {3, "MTC+F3"}}},
    {"TempoSyncTime", ItemList::TempoSyncTime, 3, {{0, "1 BAR"}, {1, "2 BARS"}, {2, "CONTINUE"}}},
    {"XpdlRate", ItemList::XpdlRate, 50, {{0, "1 ms"}, {9, "10 ms"}, {49, "50 ms"}}},
    {"FuncSwitch", ItemList::FuncSwitch, 3, {{0, "LATCHED"}, {1, "MOMENTARY"}, {2, "REV LATCH"}}},
    {"MonoStereo", ItemList::MonoStereo, 2, {{0, "MONO"}, {1, "STEREO"}}},
    {"HoldIa2Mute", ItemList::HoldIa2Mute, 2, {{0, "MUTE"}, {1, "IA2"}}},
    {"EnableDisable", ItemList::EnableDisable, 2, {{0, "ENABLE"}, {1, "DISABLE"}}},
    {"LoopOnMute", ItemList::LoopOnMute, 10, {{0, "NO ASSIGN"}, {1, "LOOP1"}, {9, "LOOP9"}}},
    {"GroupSelect", ItemList::GroupSelect, 7, {{0, "NO ASSIGN"}, {1, "C1 TO C2"}, {6, "C1 TO C7"}}},
    {"PresetCopy",
     ItemList::PresetCopy,
     361,
     {{0, " BK01 PRST1"},
      {9, " BK02 PRST4"},
      {53, " BK09 PRST6"},
      {54, " BK10 PRST1"},
      {359, " BK60 PRST6"},
      {360, " GLOB PRST"}}},
    {"SongCopy",
     ItemList::SongCopy,
     99,
     {{0, " SONG 01"}, {8, " SONG 09"}, {9, " SONG 10"}, {98, " SONG 99"}}},
    {"SetCopy",
     ItemList::SetCopy,
     40,
     {{0, " SET 01"}, {8, " SET 09"}, {9, " SET 10"}, {39, " SET 40"}}},
    {"SongTempo",
     ItemList::SongTempo,
     172,
     {{0, "40"}, {87, "127"}, {88, "128"}, {169, "209"}, {170, "PST"}, {171, "GLB"}}},
};

// Runs over the texts alone and needs no window.
TEST(ItemLists, EveryListHasItsCountItemsAndNoDuplicates) {
  for (const ListCase& c : kLists) {
    SCOPED_TRACE(c.what);
    const QStringList texts = ItemListTexts(c.list);
    // Stops the test on a wrong count, because the indexes below would otherwise reach past the
    // end of the list.
    ASSERT_EQ(texts.size(), c.count);
    for (const auto& [index, text] : c.items) EXPECT_EQ(texts[index], QString(text)) << index;
    // A set keeps one copy of equal texts, so a smaller set means that two indexes show the same
    // text and the user couldn't tell them apart.
    EXPECT_EQ(QSet<QString>(texts.begin(), texts.end()).size(), texts.size());
    // Numbers never carry a leading zero or blank of their own.
    for (const QString& t : texts)
      EXPECT_FALSE(t.startsWith("0") && t.size() > 1) << t.toStdString();
  }
}

// Each utility setting, in the byte order of the utility row: its selector and
// the count, first and last item of its list.
struct UtilityCase {
  // Count, first and last item are enough to tell which list a setting uses; the full texts are
  // covered by the list test.
  const char* selector;
  int count;
  const char* first;
  const char* last;
};

// The position in this table matters: entry k is compared with entry k of kUtilitySelectors, so
// moving a row in only one of the two fails.
const UtilityCase kUtilities[19] = {
    {"UtilOpMode_CmbBox", 42, "PRESET", "SET 40"},
    {"UtilClickless_CmbBox", 3, "OFF", "ALWAYS ON"},
    {"UtilMutePosition_CmbBox", 3, "VOL.LOOP", "NO ASSIGN"},
    {"UtilMaxBankNum_CmbBox", 60, "1", "60"},
    {"UtilDupPcSend_CmbBox", 2, "OFF", "ON"},
    {"UtilTempoSyncWith_CmbBox", 4, "OFF", "MTC+F3"},
    {"UtilTempoSyncTime_CmbBox", 3, "1 BAR", "CONTINUE"},
    {"UtilXpdlRate_CmbBox", 50, "1 ms", "50 ms"},
    {"UtilFs1_CmbBox", 3, "LATCHED", "REV LATCH"},
    {"UtilFs2_CmbBox", 3, "LATCHED", "REV LATCH"},
    {"UtilFs3_CmbBox", 3, "LATCHED", "REV LATCH"},
    {"UtilFs4_CmbBox", 3, "LATCHED", "REV LATCH"},
    {"UtilLp8Return_CmbBox", 2, "MONO", "STEREO"},
    {"UtilLp9Return_CmbBox", 2, "MONO", "STEREO"},
    {"UtilLp9SendSprit_CmbBox", 2, "OFF", "ON"},
    {"UtilHoldIa2Mute_CmbBox", 2, "MUTE", "IA2"},
    {"UtilGlobalPreset_CmbBox", 2, "ENABLE", "DISABLE"},
    {"UtilLpOnMute_CmbBox", 10, "NO ASSIGN", "LOOP9"},
    {"UtilGroupSelect_CmbBox", 7, "NO ASSIGN", "C1 TO C7"},
};

TEST(ItemLists, UtilitySettingsUseTheirLists) {
  for (int k = 0; k < 19; ++k) {
    const UtilityCase& c = kUtilities[k];
    SCOPED_TRACE(k);
    // Compares the characters; EXPECT_EQ on two C strings would compare the pointers.
    EXPECT_STREQ(kUtilitySelectors[k].name, c.selector);
    const QStringList texts = ItemListTexts(kUtilitySelectors[k].items);
    // Also guards first() and last(), which need a list that isn't empty.
    ASSERT_EQ(texts.size(), c.count);
    EXPECT_EQ(texts.first(), c.first);
    EXPECT_EQ(texts.last(), c.last);
  }
}

// Which list each selector of the window shows.
struct SelectorCase {
  // An owned string, because most of the names are put together at run time.
  std::string name;
  ItemList list;
};

// Builds the expected selector-to-list table: 14 single selectors, 7 for each of 8 numbers, 4 for
// each of 28 sources, and the utility settings. Names follow fixed patterns, such as Pc1Msb_CmbBox
// or CcL1VOn_CmbBox.
std::vector<SelectorCase> AllSelectors() {
  std::vector<SelectorCase> out = {
      {"BpmPSel_CmbBox", ItemList::PstGlb},         {"BpmPBpm_CmbBox", ItemList::PresetTempo},
      {"XpdlPSel_CmbBox", ItemList::PstGlb},        {"XpdlPCh_CmbBox", ItemList::Channel},
      {"XpdlPNum_CmbBox", ItemList::ValueOff},      {"XpdlPMax_CmbBox", ItemList::Value},
      {"XpdlPMin_CmbBox", ItemList::Value},         {"XpdlPBeg_CmbBox", ItemList::PedalBegin},
      {"MidiInCh_CmbBox", ItemList::MidiInChannel}, {"MidiOutThru_CmbBox", ItemList::OutThru},
      {"PresetCopy_CmbBox", ItemList::PresetCopy},  {"SongCopy_CmbBox", ItemList::SongCopy},
      {"SetCopy_CmbBox", ItemList::SetCopy},        {"BpmSBpm_CmbBox", ItemList::SongTempo},
  };
  for (int n = 1; n <= 8; ++n) {
    const std::string s = std::to_string(n);
    out.push_back({"Pc" + s + "Ch_CmbBox", ItemList::Channel});
    out.push_back({"Pc" + s + "Msb_CmbBox", ItemList::ValueOff});
    out.push_back({"Pc" + s + "Lsb_CmbBox", ItemList::ValueOff});
    out.push_back({"Pc" + s + "Num_CmbBox", ItemList::ProgramOff});
    out.push_back({"Cc" + s + "Ch_CmbBox", ItemList::Channel});
    out.push_back({"Cc" + s + "Num_CmbBox", ItemList::ValueOff});
    out.push_back({"Cc" + s + "Val_CmbBox", ItemList::Value});
  }
  const char* sources[28] = {"L1", "L2", "L3", "L4", "L5", "L6", "L7",   "L8", "L9", "VL",
                             "F1", "F2", "F3", "F4", "OL", "OR", "B1",   "B2", "B3", "C1",
                             "C2", "C3", "C4", "C5", "C6", "C7", "Xpdl", "MT"};
  for (const char* src : sources) {
    const std::string cc = std::string("Cc") + src;
    // Xpdl is the exception among the sources: its two value selectors use the list without OFF,
    // so they have 128 items where the others have 129.
    const bool pedal = std::string(src) == "Xpdl";
    out.push_back({cc + "Ch_CmbBox", ItemList::Channel});
    out.push_back({cc + "Num_CmbBox", ItemList::ValueOff});
    out.push_back({cc + "VOn_CmbBox", pedal ? ItemList::Value : ItemList::ValueOff});
    out.push_back({cc + "VOff_CmbBox", pedal ? ItemList::Value : ItemList::ValueOff});
  }
  // Taken from the program's own table, so this part only shows that the window follows that
  // table. The table itself is checked against literals in UtilitySettingsUseTheirLists.
  for (const UtilitySetting& u : kUtilitySelectors) out.push_back({u.name, u.items});
  return out;
}

// The window is built once for the suite, not once per test, since the tests only look at its
// selectors or try to change them in vain.
class WindowItemLists : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { t_ = new TestWindow; }
  static void TearDownTestSuite() {
    delete t_;
    t_ = nullptr;
  }
  static TestWindow* t_;
};
// Starts as null and is filled in SetUpTestSuite, because Qt widgets can't be created before the
// QApplication exists, as they would be during static initialisation.
TestWindow* WindowItemLists::t_ = nullptr;

TEST_F(WindowItemLists, EverySelectorShowsItsListExactly) {
  const auto selectors = AllSelectors();
  // 14 + 56 + 112 + 19 = 201. A group lost from AllSelectors would otherwise just mean fewer
  // checks and no failure.
  EXPECT_EQ(selectors.size(), 14u + 56u + 112u + 19u);
  for (const SelectorCase& c : selectors) {
    SCOPED_TRACE(c.name);
    QComboBox* box = Find<QComboBox>(*t_->w, c.name);
    ASSERT_NE(box, nullptr);
    const QStringList expected = ItemListTexts(c.list);
    ASSERT_EQ(box->count(), expected.size());
    // ASSERT stops at the first wrong item, so a selector with the wrong list gives one message
    // and not one for each item.
    for (int i = 0; i < box->count(); ++i) ASSERT_EQ(box->itemText(i), expected[i]) << i;
    // With another policy, Return in an editable box would add the typed text to the model, and so
    // to every selector that shares it.
    EXPECT_EQ(box->insertPolicy(), QComboBox::NoInsert);
    // Qt gives an editable combo box a completer by default, which would turn partly typed text
    // into an item.
    if (box->isEditable()) {
      EXPECT_EQ(box->completer(), nullptr);
    }
  }
}

// The first two boxes both show ValueOff and must hold the same model object; the third shows
// Value and must not. As one model serves many boxes, a write through any of them would change
// them all, so the model has to refuse edits: setData returns false and the text stays "0".
TEST_F(WindowItemLists, SelectorsWithOneListShareOneReadOnlyModel) {
  QComboBox* a = Find<QComboBox>(*t_->w, "Pc1Msb_CmbBox");
  QComboBox* b = Find<QComboBox>(*t_->w, "CcMTVOff_CmbBox");
  QComboBox* c = Find<QComboBox>(*t_->w, "CcXpdlVOff_CmbBox");
  ASSERT_TRUE(a && b && c);
  EXPECT_EQ(a->model(), b->model());
  EXPECT_NE(a->model(), c->model());
  EXPECT_FALSE(a->model()->flags(a->model()->index(0, 0)) & Qt::ItemIsEditable);
  EXPECT_FALSE(a->model()->setData(a->model()->index(0, 0), "X"));
  EXPECT_EQ(a->itemText(0), "0");
}

// The items here read "7 ms", so a bare "7" matches none of them. Return is the key on which a
// combo box would insert new text. The last check looks at a box with a different list, which must
// still have its 3 items.
TEST_F(WindowItemLists, TypedTextThatIsNoItemAddsNothing) {
  QComboBox* box = Find<QComboBox>(*t_->w, "UtilXpdlRate_CmbBox");
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(box->isEditable());
  const int before = box->count();
  box->lineEdit()->setText("7");
  QTest::keyClick(box->lineEdit(), Qt::Key_Return);
  EXPECT_EQ(box->count(), before);
  EXPECT_EQ(Find<QComboBox>(*t_->w, "UtilFs1_CmbBox")->count(), 3);
}

}  // namespace
}  // namespace lz9
