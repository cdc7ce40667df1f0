/*
 * Drives the preset page through its real widgets and compares the widgets and the whole stored
 * image with what each action should leave. A test writes bytes into a preset row, selects the row
 * so that the page shows it, edits through a selector, switch box or title field, and checks that
 * only the bytes of that field moved. Rows 0 to 359 are the banked presets, six to a bank, and row
 * 360 is the global one. Bytes written after a row is selected are not on screen until it is
 * selected again.
 */
#include <gtest/gtest.h>

#include <QAbstractItemDelegate>
#include <QImage>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QTest>
#include <random>

#include "image/TitleText.h"
#include "pages/looporder/LoopOrderPage.h"
#include "pages/preset/PresetFixture.h"
#include "pages/preset/PresetRecord.h"

namespace lz9 {
namespace {

class PresetPageTest : public ::testing::Test, public PresetFixture {
 protected:
  // A fatal failure here keeps the test body from running, so the tests may use the page's widgets
  // without checking them again.
  void SetUp() override {
    QComboBox* probe = Box("Pc1Ch_CmbBox");
    ASSERT_TRUE(probe && probe->count() == 16) << "the preset page's selectors are not built";
    ASSERT_EQ(List("List_Preset")->count(), 361);
  }
};

// ---- lists, title, selection -----------------------------------------------

TEST_F(PresetPageTest, ListLinesCarryTheWholeStoredTitle) {
  // Row 53 is bank 53 / 6 + 1 = 9, preset 53 % 6 + 1 = 6, and row 54 opens bank 10. The two spaces
  // that begin each stored title stay in the line.
  struct Case {
    int row;
    const char* line;
  } cases[] = {
      {0, " BK01 PRST1 :   Bank01 Preset1"},   {53, " BK09 PRST6 :   Bank09 Preset6"},
      {54, " BK10 PRST1 :   Bank10 Preset1"},  {359, " BK60 PRST6 :   Bank60 Preset6"},
      {360, " GLOB PRST  :    Global Preset"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(List("List_Preset")->item(c.row)->text(), QString::fromLatin1(c.line)) << c.row;
    if (c.row < 360) {
      EXPECT_EQ(List("List_AvPreset")->item(c.row)->text(), QString::fromLatin1(c.line));
    }
  }
  // One line fewer than List_Preset, because the global preset is not offered there.
  EXPECT_EQ(List("List_AvPreset")->count(), 360);
  EXPECT_EQ(List("List_Preset")->currentRow(), 0);
  EXPECT_EQ(Title()->text(), QStringLiteral("  Bank01 Preset1"));
  EXPECT_EQ(Counter(), QStringLiteral("16 / 16 "));
}

TEST_F(PresetPageTest, TitleFieldDropsTrailingSpacesOnly) {
  struct Case {
    QString stored;
    QString field;
    const char* counter;
  } cases[] = {
      {QStringLiteral("AB"), QStringLiteral("AB"), "2 / 16 "},
      {QString(), QString(), "0 / 16 "},
      {QStringLiteral("  a b  "), QStringLiteral("  a b"), "5 / 16 "},
  };
  for (const auto& c : cases) {
    WriteTitle(m, 7, c.stored);
    // Byte 119 is the last of the sixteen title bytes. As it is shown as a space at the end, the
    // field drops it with the other trailing spaces.
    m.SysExBuffer[7][119] = 200;  // shown as a space
    Select(7);
    EXPECT_EQ(Title()->text(), c.field);
    EXPECT_EQ(Counter(), QString::fromLatin1(c.counter));
  }
}

TEST_F(PresetPageTest, LostSelectionSelectsTheGlobalPreset) {
  // Set in row 360 alone, so the checked box below proves that the switches were shown again and
  // not just the list row moved.
  m.SysExBuffer[360][0] = 1;  // L1 on in the global preset only
  Select(5);
  Select(-1);
  EXPECT_EQ(List("List_Preset")->currentRow(), 360);
  EXPECT_EQ(Title()->text(), QStringLiteral("   Global Preset"));
  EXPECT_TRUE(Switch(0)->isChecked());
}

// The list's own cell painting: the shade first, the row's text on top.
TEST_F(PresetPageTest, EveryCellIsShadedLightGrey) {
  QListWidget* list = List("List_Preset");
  QImage img(40, 20, QImage::Format_RGB32);
  // Starts black, so a cell that is not shaded fails at the corner pixels, which lie away from the
  // text.
  img.fill(Qt::black);
  QPainter p(&img);
  QStyleOptionViewItem option;
  option.rect = QRect(0, 0, 40, 20);
  option.widget = list;
  list->itemDelegate()->paint(&p, option, list->model()->index(123, 0));
  // Painting has to be finished before the image's pixels are read.
  p.end();
  EXPECT_EQ(img.pixelColor(0, 0), QColor(235, 235, 235));
  EXPECT_EQ(img.pixelColor(39, 19), QColor(235, 235, 235));
}

// ---- display -----------------------------------------------------------------

struct ShownCase {
  const char* what;
  // Laid over a row whose bytes 40 to 103 are 0, apart from byte 47, which is 40.
  std::vector<std::pair<int, uint8_t>> bytes;  // row 3
  std::vector<std::pair<const char*, const char*>> shown;
};

// Slot k of a program change uses bytes 48, 56, 64 and 72 plus k, and the first of them holds the
// channel in its low four bits with the OFF flags 16 (MSB), 32 (LSB) and 64 (program) above. So
// 127 is channel 16 with all three off. Control changes use bytes 80, 88 and 96 plus k, with 16 as
// the number's OFF flag. A tempo from 128 up sets bit 0 of byte 46 and stores the rest in byte 47:
// 209 is 128 + 81, and OFF is 128 + 82.
const ShownCase kShown[] = {
    {"pc all off",
     {{48, 127}},
     {{"Pc1Ch_CmbBox", "16"},
      {"Pc1Msb_CmbBox", "OFF"},
      {"Pc1Lsb_CmbBox", "OFF"},
      {"Pc1Num_CmbBox", "OFF"}}},
    {"msb flag", {{49, 16}}, {{"Pc2Ch_CmbBox", "1"}, {"Pc2Msb_CmbBox", "OFF"}}},
    {"msb 128 unflagged", {{58, 128}}, {{"Pc3Msb_CmbBox", "OFF"}}},
    {"program numbers", {{72, 0}, {79, 127}}, {{"Pc1Num_CmbBox", "1"}, {"Pc8Num_CmbBox", "128"}}},
    {"cc",
     {{87, 25}, {95, 0}, {103, 33}},
     {{"Cc8Ch_CmbBox", "10"}, {"Cc8Num_CmbBox", "OFF"}, {"Cc8Val_CmbBox", "33"}}},
    {"pedal pdl",
     {{40, 1}, {41, 48}, {42, 0}, {43, 127}, {44, 0}, {45, 1}},
     {{"XpdlPSel_CmbBox", "GLB"},
      {"XpdlPCh_CmbBox", "1"},
      {"XpdlPNum_CmbBox", "OFF"},
      {"XpdlPMax_CmbBox", "127"},
      {"XpdlPMin_CmbBox", "0"},
      {"XpdlPBeg_CmbBox", "PDL"}}},
    {"pedal select 5", {{40, 5}}, {{"XpdlPSel_CmbBox", "GLB"}}},
    {"tempo off", {{46, 1}, {47, 82}}, {{"BpmPSel_CmbBox", "PST"}, {"BpmPBpm_CmbBox", "OFF"}}},
    {"tempo 40", {{46, 0}, {47, 40}}, {{"BpmPSel_CmbBox", "PST"}, {"BpmPBpm_CmbBox", "40"}}},
    {"tempo 209", {{46, 3}, {47, 81}}, {{"BpmPSel_CmbBox", "GLB"}, {"BpmPBpm_CmbBox", "209"}}},
    // Values no item stands for show nothing.
    {"no such items",
     {{50, 16}, {58, 5}, {81, 0x80}, {43, 128}, {47, 20}},
     {{"Pc3Msb_CmbBox", ""},
      {"Cc2Ch_CmbBox", ""},
      {"XpdlPMax_CmbBox", ""},
      {"BpmPBpm_CmbBox", ""}}},
};

TEST_F(PresetPageTest, SelectorsShowTheRowAndTheRowStaysAsItWas) {
  for (const auto& c : kShown) {
    for (int b = 40; b < 104; ++b) m.SysExBuffer[3][b] = 0;
    // The lowest tempo in the selector; a 0 would leave it blank.
    m.SysExBuffer[3][47] = 40;
    for (auto [b, v] : c.bytes) m.SysExBuffer[3][b] = v;
    // Taken before the row is selected, because showing a preset must not tidy up odd bytes.
    const auto before = m.SysExBuffer;
    Select(3);
    for (auto [box, text] : c.shown) {
      EXPECT_EQ(Box(box)->currentText(), QString::fromLatin1(text)) << c.what << " " << box;
      if (*text == '\0') {
        // Index -1 tells an unselected box from one that has an item with empty text.
        EXPECT_EQ(Box(box)->currentIndex(), -1) << c.what << " " << box;
      }
    }
    EXPECT_EQ(m.SysExBuffer, before) << c.what;
  }
}

// A run of edits on flagged slots: after each, the row holds the shown preset's items with the
// one field changed (the tempo as its value), and the selectors show them.
TEST_F(PresetPageTest, RowItemsFollowTheShownPresetAndEachEdit) {
  for (int b = 40; b < 104; ++b) m.SysExBuffer[3][b] = 0;
  // Program change slot 2 (byte 50) and control change slot 5 (byte 85) carry flags, and pedal and
  // tempo hold values from the top of their ranges, so each edit below meets a flag it has to keep
  // or clear.
  const std::pair<int, uint8_t> bytes[] = {{50, 127}, {85, 25}, {101, 33}, {40, 5}, {41, 48},
                                           {43, 127}, {45, 1},  {46, 3},   {47, 81}};
  for (auto [b, v] : bytes) m.SysExBuffer[3][b] = v;
  Select(3);
  auto shown = [&](const std::string& box) -> int64_t { return Box(box)->currentIndex(); };
  // Reads the row back through the decoder and compares it with the selectors, so that stored
  // bytes and screen cannot drift apart unnoticed.
  auto pc = [&](int k) {
    const PcItems row = DecodePc(ReadPc(m, 3, k));
    for (int f = 0; f < kPcFields; ++f) EXPECT_EQ(shown(PcSelectorName(k, f)), row[f]) << k << f;
    return row;
  };
  auto cc = [&](int k) {
    const CcItems row = DecodeCc(ReadCc(m, 3, k));
    for (int f = 0; f < kCcFields; ++f) EXPECT_EQ(shown(CcSelectorName(k, f)), row[f]) << k << f;
    return row;
  };
  auto pedal = [&] {
    const XpdlItems row = DecodeXpdl(ReadXpdl(m, 3));
    for (int f = 0; f < kXpdlFields; ++f) EXPECT_EQ(shown(XpdlSelectorName(f)), row[f]) << f;
    return row;
  };
  auto tempo = [&] {
    const BpmItems row = DecodeBpm(ReadBpm(m, 3));
    EXPECT_EQ(shown(BpmSelectorName(0)), row[0]);
    // The row gives the tempo itself while the selector gives a position that starts at
    // kTempoFirst: tempo 209 is position 169.
    EXPECT_EQ(shown(BpmSelectorName(1)), row[1] - kTempoFirst);
    return row;
  };
  // Item 128 stands for OFF in the fields that have it; the channel item counts from 0, so 15 is
  // channel 16.
  EXPECT_EQ(pc(2), (PcItems{15, 128, 128, 128}));
  EXPECT_EQ(pc(0), (PcItems{0, 0, 0, 0}));
  EXPECT_EQ(cc(5), (CcItems{9, 128, 33}));
  // The begin field's 129 is PDL, one past the 128 that stands for OFF elsewhere.
  EXPECT_EQ(pedal(), (XpdlItems{1, 0, 128, 127, 0, 129}));
  EXPECT_EQ(tempo(), (BpmItems{1, 209}));
  // Selector names count slots from 1, so Pc3 is slot 2. The MSB flag is cleared here while the
  // LSB and program flags stay.
  Enter("Pc3Msb_CmbBox", QStringLiteral("7"));
  EXPECT_EQ(pc(2), (PcItems{15, 7, 128, 128}));
  Enter("Cc6Val_CmbBox", QStringLiteral("1"));
  EXPECT_EQ(cc(5), (CcItems{9, 128, 1}));
  Enter("XpdlPBeg_CmbBox", QStringLiteral("5"));
  EXPECT_EQ(pedal(), (XpdlItems{1, 0, 128, 127, 0, 5}));
  Enter("BpmPBpm_CmbBox", QStringLiteral("OFF"));
  EXPECT_EQ(tempo(), (BpmItems{1, 210}));
  // The source changes alone: the tempo stays at 210, its OFF value.
  Enter("BpmPSel_CmbBox", QStringLiteral("PST"));
  EXPECT_EQ(tempo(), (BpmItems{0, 210}));
}

TEST_F(PresetPageTest, SwitchBoxesShowTheirBits) {
  m.SysExBuffer[9][0] = 0x80;
  m.SysExBuffer[9][1] = 4;
  m.SysExBuffer[9][2] = 15 | 96;
  m.SysExBuffer[9][3] = 64;
  Select(9);
  for (int s = 0; s < 26; ++s) {
    // Bytes 0 to 3 hold 7, 7, 5 and 7 switches from bit 0 up, so they begin at switches 0, 7, 14
    // and 19. Byte 1 = 4 is bit 2, switch 9; byte 3 = 64 is bit 6, switch 25. Bit 7 of byte 0 and
    // bits 5 and 6 of byte 2 belong to no switch.
    const bool on = s == 9 || (s >= 14 && s <= 17) || s == 25;
    EXPECT_EQ(Switch(s)->isChecked(), on) << s;
  }
  // Bits that belong to no switch survive being shown; only a click clears them.
  EXPECT_EQ(m.SysExBuffer[9][0], 0x80);
  EXPECT_EQ(m.SysExBuffer[9][2], 15 | 96);
}

// ---- editors -----------------------------------------------------------------

struct EditCase {
  const char* box;
  const char* text;                            // what the user leaves in it
  const char* shown;                           // what the selector shows afterwards
  // Bytes left out of the list must keep their values, and some are listed just to point out a
  // neighbour that stays 0.
  std::vector<std::pair<int, uint8_t>> bytes;  // row 3 afterwards
};

// Each case starts from row 3 with every slot at item 0 and tempo "PST" "40".
const EditCase kEdits[] = {
    {"Pc1Msb_CmbBox", "OFF", "OFF", {{48, 16}, {56, 0}, {64, 0}, {72, 0}}},
    {"Pc1Msb_CmbBox", "12", "12", {{48, 0}, {56, 12}}},
    {"Pc1Msb_CmbBox", "128", "0", {{48, 0}, {56, 0}}},  // no item "128": first item
    {"Pc1Num_CmbBox", "128", "128", {{72, 127}}},
    {"Pc1Num_CmbBox", "O", "1", {{48, 0}, {72, 0}}},
    {"Pc1Num_CmbBox", "OFF", "OFF", {{48, 64}, {72, 0}}},
    {"Pc1Ch_CmbBox", "", "1", {{48, 0}}},
    {"Pc8Lsb_CmbBox", "OFF", "OFF", {{55, 32}, {71, 0}}},
    {"Pc8Ch_CmbBox", "16", "16", {{55, 15}, {48, 0}}},
    {"Cc1Num_CmbBox", "OFF", "OFF", {{80, 16}, {88, 0}}},
    {"Cc1Val_CmbBox", "OFF", "0", {{96, 0}}},  // the value list has no "OFF"
    {"Cc8Ch_CmbBox", "10", "10", {{87, 9}}},
    {"Cc8Val_CmbBox", "127", "127", {{103, 127}}},
    {"XpdlPBeg_CmbBox", "PDL", "PDL", {{41, 32}, {45, 1}}},
    {"XpdlPNum_CmbBox", "OFF", "OFF", {{41, 16}, {42, 0}}},
    {"XpdlPCh_CmbBox", "16", "16", {{41, 15}}},
    {"XpdlPSel_CmbBox", "GLB", "GLB", {{40, 1}}},
    {"XpdlPMax_CmbBox", "x", "0", {{43, 0}}},
    {"BpmPBpm_CmbBox", "128", "128", {{46, 1}, {47, 0}}},
    {"BpmPBpm_CmbBox", "OFF", "OFF", {{46, 1}, {47, 82}}},
    {"BpmPBpm_CmbBox", "120", "120", {{46, 0}, {47, 120}}},
    {"BpmPSel_CmbBox", "GLB", "GLB", {{46, 2}, {47, 40}}},
    {"BpmPBpm_CmbBox", "39", "40", {{46, 0}, {47, 40}}},
};

// Text that matches no item falls back to the first one: "39" becomes tempo 40, and "O" becomes
// program 1 and not OFF. Program numbers are stored one lower than shown, so "128" is byte 127,
// while an MSB is stored as shown.
TEST_F(PresetPageTest, EditsWriteTheirSlotIntoTheSelectedRow) {
  for (const auto& c : kEdits) {
    for (int b = 40; b < 104; ++b) m.SysExBuffer[3][b] = 0;
    m.SysExBuffer[3][47] = 40;
    Select(3);
    // Copied after the selection and then changed only in the listed bytes, so a stray write
    // anywhere in the image fails the comparison.
    auto expected = m.SysExBuffer;
    for (auto [b, v] : c.bytes) expected[3][b] = v;
    Enter(c.box, QString::fromLatin1(c.text));
    EXPECT_EQ(Box(c.box)->currentText(), QString::fromLatin1(c.shown)) << c.box << " " << c.text;
    EXPECT_EQ(m.SysExBuffer, expected) << c.box << " " << c.text;
  }
}

TEST_F(PresetPageTest, AnEditKeepsTheSlotsOtherFields) {
  for (int b = 40; b < 104; ++b) m.SysExBuffer[360][b] = 0;
  m.SysExBuffer[360][47] = 40;
  Select(360);
  Enter("Pc2Lsb_CmbBox", QStringLiteral("OFF"));
  Enter("Pc2Num_CmbBox", QStringLiteral("OFF"));
  Enter("Pc2Ch_CmbBox", QStringLiteral("5"));
  // 100 is 4 for channel 5, plus 32 for the LSB and 64 for the program being OFF: three edits
  // share one byte.
  EXPECT_EQ(m.SysExBuffer[360][49], 100);
  Enter("BpmPBpm_CmbBox", QStringLiteral("209"));
  Enter("BpmPSel_CmbBox", QStringLiteral("GLB"));
  // Bit 0 belongs to the tempo, which is above 127, and bit 1 to GLB. Going back to PST clears bit
  // 1 only, which leaves 1.
  EXPECT_EQ(m.SysExBuffer[360][46], 3);
  EXPECT_EQ(m.SysExBuffer[360][47], 81);
  Enter("BpmPSel_CmbBox", QStringLiteral("PST"));
  EXPECT_EQ(m.SysExBuffer[360][46], 1);
  // Another preset and back: the edits are shown and nothing moved.
  const auto before = m.SysExBuffer;
  Select(0);
  Select(360);
  EXPECT_EQ(m.SysExBuffer, before);
  EXPECT_EQ(Box("Pc2Ch_CmbBox")->currentText(), QStringLiteral("5"));
  EXPECT_EQ(Box("BpmPBpm_CmbBox")->currentText(), QStringLiteral("209"));
}

TEST_F(PresetPageTest, FileValuesStayUntilTheirOwnFieldIsEdited) {
  // The row is given values that no item stands for. An edit of a neighbouring field has to carry
  // them along as they are and not turn them into the nearest item.
  m.SysExBuffer[4][56] = 90;
  m.SysExBuffer[4][48] = 16;  // MSB flag with a value: no item
  m.SysExBuffer[4][40] = 5;   // pedal select no item holds
  m.SysExBuffer[4][46] = 4;   // a tempo flag bit no field uses
  Select(4);
  Enter("Pc1Ch_CmbBox", QStringLiteral("3"));
  EXPECT_EQ(m.SysExBuffer[4][48], 2 + 16);
  EXPECT_EQ(m.SysExBuffer[4][56], 90);
  Enter("XpdlPMin_CmbBox", QStringLiteral("9"));
  EXPECT_EQ(m.SysExBuffer[4][40], 5);
  EXPECT_EQ(m.SysExBuffer[4][44], 9);
  Enter("BpmPBpm_CmbBox", QStringLiteral("41"));
  // 41 is below 128 and needs no bit 0, so just the unused bit 4 is left.
  EXPECT_EQ(m.SysExBuffer[4][46], 4);
  // Editing the field itself brings it into the editor's encoding.
  Enter("Pc1Msb_CmbBox", QStringLiteral("7"));
  // The MSB edit drops its flag 16 and keeps the 2 of channel 3.
  EXPECT_EQ(m.SysExBuffer[4][48], 2);
  EXPECT_EQ(m.SysExBuffer[4][56], 7);
  Enter("XpdlPSel_CmbBox", QStringLiteral("GLB"));
  EXPECT_EQ(m.SysExBuffer[4][40], 1);
}

// A channel byte from a file with bit 7 set beside the channel and the program's "OFF" flag: the
// channel owns bit 7 and clears it, the flags and bytes of the other fields stay as stored.
TEST_F(PresetPageTest, AChannelByteWithBit7KeepsTheOtherFieldsBits) {
  struct {
    const char* box;
    const char* text;
    // The first byte starts as 0xC5. Channel 9 is stored as 8 and keeps the program flag, which
    // gives 0x48; the MSB edit has no flag to clear and leaves 0xC5; program 12 clears 0x40, which
    // gives 0x85, and stores 11.
    uint8_t after[4];  // bytes 48, 56, 64, 72 of the row
  } cases[] = {{"Pc1Ch_CmbBox", "9", {0x48, 90, 3, 0}},
               {"Pc1Msb_CmbBox", "7", {0xC5, 7, 3, 0}},
               {"Pc1Num_CmbBox", "12", {0x85, 90, 3, 11}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.box);
    m.SysExBuffer[5][48] = 0x80 | 0x40 | 5;
    m.SysExBuffer[5][56] = 90;
    m.SysExBuffer[5][64] = 3;
    m.SysExBuffer[5][72] = 0;
    Select(5);
    EXPECT_EQ(Box("Pc1Ch_CmbBox")->currentIndex(), -1);  // no channel item for bit 7
    EXPECT_EQ(Box("Pc1Num_CmbBox")->currentText(), QStringLiteral("OFF"));
    auto expected = m.SysExBuffer;
    expected[5][48] = c.after[0];
    expected[5][56] = c.after[1];
    expected[5][64] = c.after[2];
    expected[5][72] = c.after[3];
    Enter(c.box, QString::fromLatin1(c.text));
    EXPECT_EQ(m.SysExBuffer, expected);
  }
}

// The clicked byte is built from its switch boxes, so bits without a box fall away: 0x81 with L3
// clicked becomes 1 + 4 = 0x05. The other three bytes stay as they were.
TEST_F(PresetPageTest, SwitchClickRebuildsOnlyItsByte) {
  struct Case {
    const char* sw;
    uint8_t before[4];
    uint8_t after[4];
  } cases[] = {
      {"L1", {0, 0, 15, 0}, {1, 0, 15, 0}},
      {"VL", {0, 0, 0, 0}, {0, 4, 0, 0}},
      {"F1", {0, 0, 0, 0}, {0, 8, 0, 0}},
      {"OL", {0, 0, 96, 0}, {0, 0, 1, 0}},       // bits of no switch cleared
      {"L3", {0x81, 0, 0, 0}, {0x05, 0, 0, 0}},  // bit 7 cleared
      {"C7", {0, 0, 0, 0}, {0, 0, 0, 64}},
  };
  for (const auto& c : cases) {
    for (int b = 0; b < 4; ++b) m.SysExBuffer[360][b] = c.before[b];
    Select(360);
    Click(c.sw);
    for (int b = 0; b < 4; ++b) EXPECT_EQ(m.SysExBuffer[360][b], c.after[b]) << c.sw << b;
    // Two more clicks switch it off and on again and must end at the same byte.
    Click(c.sw);
    Click(c.sw);
    for (int b = 0; b < 4; ++b) EXPECT_EQ(m.SysExBuffer[360][b], c.after[b]) << c.sw << b;
  }
}

// ---- title -----------------------------------------------------------------

TEST_F(PresetPageTest, TitleIsStoredAndLinesRewritten) {
  struct Case {
    int row;
    QString text;
    // The title's remaining bytes up to sixteen must be spaces (32). Characters the title cannot
    // store, such as the accented letter and the tilde, become a space as well but still count on
    // the counter.
    std::vector<uint8_t> leading;
    const char* counter;
  } cases[] = {
      {0, QStringLiteral("A"), {65}, "1 / 16 "},
      {359, QString(), {}, "0 / 16 "},
      {100, QString::fromUtf8("\xC3\xA9t~"), {32, 116, 32}, "3 / 16 "},
      {360, QStringLiteral("Glob"), {71, 108, 111, 98}, "4 / 16 "},
      // One character beyond the 16-bit range: one byte, one on the counter.
      {101, QString::fromUtf8("\xF0\x9F\x98\x80Z"), {32, 90}, "2 / 16 "},
  };
  for (const auto& c : cases) {
    // The last line of List_AvPreset, which the global row 360 must not touch by running over the
    // end.
    const QString avBefore = List("List_AvPreset")->item(359)->text();
    Select(c.row);
    TypeTitle(c.text);
    for (int i = 0; i < 16; ++i) {
      const uint8_t want = i < static_cast<int>(c.leading.size()) ? c.leading[i] : 32;
      EXPECT_EQ(m.SysExBuffer[c.row][104 + i], want) << c.row << " " << i;
    }
    const QString line = PresetLine(c.row, c.text);  // as typed, unfiltered
    EXPECT_EQ(List("List_Preset")->item(c.row)->text(), line);
    if (c.row < 360) {
      EXPECT_EQ(List("List_AvPreset")->item(c.row)->text(), line);
    } else {
      EXPECT_EQ(List("List_AvPreset")->item(359)->text(), avBefore);
    }
    EXPECT_EQ(Counter(), QString::fromLatin1(c.counter));
  }
}

TEST_F(PresetPageTest, TitleRewritesTheSongStepsThatHoldThePreset) {
  // The first and last preset a song step can name here, each held by steps 0 and 2.
  for (int row : {0, 359}) {
    const int64_t steps[6] = {row, 5, row, 6, 7, 8};
    for (int e = 0; e < 6; ++e) m.PresetInSong[e] = steps[e];
    QListWidget* lines = List("List_PresetInSong");
    // A marker text, so a line rewritten without need is noticed.
    for (int e = 0; e < 6; ++e) lines->item(e)->setText(QStringLiteral("keep"));
    Select(row);
    TypeTitle(QStringLiteral("Lead"));
    EXPECT_EQ(lines->item(0)->text(), QStringLiteral(" PRST1 : Lead"));
    // The number in the line is the step's place in the song, here step 2 plus 1, not the preset's
    // place in its bank.
    EXPECT_EQ(lines->item(2)->text(), QStringLiteral(" PRST3 : Lead"));
    for (int e : {1, 3, 4, 5}) EXPECT_EQ(lines->item(e)->text(), QStringLiteral("keep"));
  }
}

TEST_F(PresetPageTest, PastedTitleIsStoredWithoutAKeyRelease) {
  Select(2);
  Title()->selectAll();
  // Changes the text with no key event, so storing the title cannot depend on a key release.
  Title()->insert(QStringLiteral("Pasted"));  // what a paste or a drop does
  EXPECT_EQ(PresetTitle(m, 2), QStringLiteral("Pasted          "));
  EXPECT_EQ(Counter(), QStringLiteral("6 / 16 "));
  // A key that changes nothing writes the same bytes.
  const auto before = m.SysExBuffer;
  TypeTitle(Title()->text());
  EXPECT_EQ(m.SysExBuffer, before);
}

// ---- copy -------------------------------------------------------------------

TEST_F(PresetPageTest, CopyReplacesTheWholeTargetRow) {
  struct Case {
    int source, target;
    bool yes;
    const char* line;  // the target's line afterwards ("" : untouched)
  } cases[] = {
      {10, 200, true, " BK34 PRST3 : Src"}, {10, 200, false, ""},
      {360, 0, true, " BK01 PRST1 : Src"},  {5, 360, true, " GLOB PRST  : Src"},
      {54, 54, true, " BK10 PRST1 : Src"},
  };
  for (const auto& c : cases) {
    // Seeded from the case, so a failing row holds the same bytes on each run.
    std::mt19937 rng(c.source * 1000 + c.target);
    for (int j = 0; j < 128; ++j) m.SysExBuffer[c.source][j] = rng() & 0x7F;
    Select(c.source);
    {
      const QSignalBlocker block(Title());
      // With signals blocked the row keeps its random title bytes. The target's line is then seen
      // to take its title from the field, while the copied bytes come from the row.
      Title()->setText(QStringLiteral("Src"));
    }
    Enter("PresetCopy_CmbBox", Box("PresetCopy_CmbBox")->itemText(c.target));
    EXPECT_EQ(m.PresetCopy, c.target);
    const auto before = m.SysExBuffer;
    const QString oldLine = List("List_Preset")->item(c.target)->text();
    // The answer the question box will give; after a no, the image and the line must stay as they
    // are.
    t.dialogs.yesNo = {c.yes};
    t.dialogs.shown.clear();
    PressCopy();
    EXPECT_EQ(t.dialogs.shown, QStringList{QStringLiteral("Do you really want to copy?")});
    auto expected = before;
    // The whole row moves, title and loop order included. Copying 54 onto itself changes no byte
    // but still rewrites its line.
    if (c.yes) expected[c.target] = before[c.source];
    EXPECT_EQ(m.SysExBuffer, expected) << c.source << "->" << c.target;
    EXPECT_EQ(List("List_Preset")->item(c.target)->text(),
              c.yes ? QString::fromLatin1(c.line) : oldLine);
    if (c.target < 360 && c.yes) {
      EXPECT_EQ(List("List_AvPreset")->item(c.target)->text(), QString::fromLatin1(c.line));
    }
    // The copy leaves the source selected and does not jump to the target.
    EXPECT_EQ(List("List_Preset")->currentRow(), c.source);
  }
}

TEST_F(PresetPageTest, CopyTargetAndSongSteps) {
  // Text that names no preset falls back to the first line, row 0.
  Enter("PresetCopy_CmbBox", QStringLiteral("nothing"));
  EXPECT_EQ(m.PresetCopy, 0);
  EXPECT_EQ(Box("PresetCopy_CmbBox")->currentText(), QStringLiteral(" BK01 PRST1"));
  Enter("PresetCopy_CmbBox", QStringLiteral(" GLOB PRST"));
  EXPECT_EQ(m.PresetCopy, 360);
  Enter("PresetCopy_CmbBox", QStringLiteral(" BK60 PRST6"));
  // Steps 0, 2 and 3 hold the target 359, so their lines must take the copied title of row 1.
  const int64_t steps[6] = {359, 1, 359, 359, 2, 3};
  for (int e = 0; e < 6; ++e) m.PresetInSong[e] = steps[e];
  Select(1);
  t.dialogs.yesNo = {true};
  PressCopy();
  QListWidget* lines = List("List_PresetInSong");
  for (int e : {0, 2, 3}) {
    EXPECT_EQ(lines->item(e)->text(), SongEntryLine(e, QStringLiteral("  Bank01 Preset2")));
  }
  EXPECT_EQ(m.SysExBuffer[359], m.SysExBuffer[1]);
}

// The user's own actions, through the window's event bindings.
TEST_F(PresetPageTest, UserActionsReachTheEditors) {
  for (int b = 0; b < 128; ++b) m.SysExBuffer[8][b] = 0;
  m.SysExBuffer[8][47] = 40;
  w.show();
  List("List_Preset")->setCurrentRow(8);
  Find<QCheckBox>(w, "C1ChkBox")->click();
  EXPECT_EQ(m.SysExBuffer[8][3], 1);
  QComboBox* msb = Box("Pc1Msb_CmbBox");
  msb->lineEdit()->selectAll();
  QTest::keyClicks(msb->lineEdit(), QStringLiteral("OFF"));
  // Return commits the typed text; the byte is checked only after it.
  QTest::keyClick(msb->lineEdit(), Qt::Key_Return);
  EXPECT_EQ(m.SysExBuffer[8][48], 16);
  QComboBox* bpm = Box("BpmPBpm_CmbBox");
  bpm->setCurrentIndex(80);  // the user's pick from the list
  // Setting the index from code does not send activated, which Qt keeps for the user's choice, so
  // the test sends it. Item 80 is tempo 40 + 80 = 120.
  emit bpm->activated(80);
  EXPECT_EQ(m.SysExBuffer[8][47], 120);
  QLineEdit* title = Title();
  title->clear();
  QTest::keyClicks(title, QStringLiteral("Hi"));
  // Two keys typed into an emptied field; the stored title is filled up to sixteen with spaces.
  EXPECT_EQ(PresetTitle(m, 8), QStringLiteral("Hi              "));
  EXPECT_EQ(List("List_Preset")->item(8)->text(), QStringLiteral(" BK02 PRST3 : Hi"));
}

// Every selector of the page takes typed text once (one commit, one handler), and its handler
// lets nothing escape even with nothing selected.
TEST_F(PresetPageTest, EverySelectorTakesTypedTextOnce) {
  // Built from the same name functions and field counts that the page's slots use, so no selector
  // name has to be typed out here.
  std::vector<std::string> names = {"PresetCopy_CmbBox"};
  for (int k = 0; k < kPresetSlots; ++k) {
    for (int f = 0; f < kPcFields; ++f) names.push_back(PcSelectorName(k, f));
    for (int f = 0; f < kCcFields; ++f) names.push_back(CcSelectorName(k, f));
  }
  for (int f = 0; f < kXpdlFields; ++f) names.push_back(XpdlSelectorName(f));
  for (int f = 0; f < kBpmFields; ++f) names.push_back(BpmSelectorName(f));
  ExpectEachTakesTypedTextOnce(w, names);
}

// A selection tells the loop-order group once, after the title, the switches and the
// selectors show the new preset; the group then shows that preset's loop order.
TEST_F(PresetPageTest, SelectingAPresetIsAnnouncedOnceAfterItIsShown) {
  m.SysExBuffer[6][0] = 1;              // L1 on
  m.SysExBuffer[6][kPcBase[0]] = 4;     // program change 1 on channel 5
  m.SysExBuffer[6][kMainLineByte] = 2;  // the main line starts with another loop than row 0's
  // If both rows began alike, a group still showing row 0 would pass the comparison at the end.
  ASSERT_NE(m.SysExBuffer[6][kMainLineByte], m.SysExBuffer[0][kMainLineByte]);
  struct Seen {
    QString title, channel;
    bool l1;
  };
  std::vector<Seen> seen;
  // Reads the widgets at the moment of the signal. A signal sent too early would record the old
  // title, channel or switch, and a second one would make the list longer than 1.
  QObject::connect(&page(), &PresetPage::PresetSelected, [&] {
    seen.push_back({Title()->text(), Box("Pc1Ch_CmbBox")->currentText(), Switch(0)->isChecked()});
  });
  Select(6);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].title, QStringLiteral("  Bank02 Preset1"));
  EXPECT_EQ(seen[0].channel, QStringLiteral("5"));
  EXPECT_TRUE(seen[0].l1);
  for (int s = 0; s <= 10; ++s) {
    // Compares the eleven main line bytes with what the loop-order group has loaded, which shows
    // that the signal reached it.
    EXPECT_EQ(w.LoopOrder().Model().LoopOrderOrigin[0][s], m.SysExBuffer[6][kMainLineByte + s])
        << s;
  }
}

// ---- showing never writes --------------------------------------------------

TEST_F(PresetPageTest, SelectingEveryPresetOfARandomImageChangesNoByte) {
  std::mt19937 rng(20261219);
  for (auto& row : m.SysExBuffer) {
    // Full bytes from 0 to 255 in each row, so flags without a field and values without an item
    // turn up in large numbers.
    for (auto& b : row) b = static_cast<uint8_t>(rng());
  }
  // Refills the lists from the random image; the copy is taken after it, so the loop below tests
  // selecting alone.
  w.InitialDisplay();
  const auto before = m.SysExBuffer;
  for (int r = 0; r <= 360; ++r) {
    Select(r);
    ASSERT_EQ(m.SysExBuffer, before) << "row " << r;
  }
  // Clearing the selection moves to the global preset, one more display that must write nothing.
  Select(-1);
  EXPECT_EQ(m.SysExBuffer, before);
}

}  // namespace
}  // namespace lz9
