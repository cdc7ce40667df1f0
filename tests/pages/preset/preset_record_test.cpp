/*
 * Checks how the fields of a preset row are packed into bytes and turned back into the items a
 * page shows. Tables pair items with stored bytes, and the codec tests run them through both
 * encoder and decoder. The edit tests then change one field of stored bytes, partly taking the
 * encoders as their reference, so a codec failure should be looked at first. The last tests cover
 * titles, list lines, row and slot limits, and control names.
 */
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "pages/preset/PresetRecord.h"

namespace lz9 {
namespace {

// ---- switches -------------------------------------------------------------

struct SwitchCase {
  std::vector<int> on;  // switches ticked, in switch order
  std::array<uint8_t, 4> bytes;
};

// A switch's bit is its index minus its group's first index: switch 18, in the group starting at
// 14, is bit 4, so byte 2 holds 16. In the last row, 0 and 6 give 1 + 64 = 65.
const SwitchCase kSwitchCases[] = {
    {{}, {0, 0, 0, 0}},
    {{18}, {0, 0, 16, 0}},              // B3 only
    {{25}, {0, 0, 0, 64}},              // C7 only
    {{9}, {0, 4, 0, 0}},                // VL sits in byte 1, bit 2
    {{10}, {0, 8, 0, 0}},               // F1 after VL
    {{14, 15, 16, 17}, {0, 0, 15, 0}},  // OL, OR, B1, B2
    {{0, 6, 7, 13, 19}, {65, 65, 0, 1}},
};

TEST(PresetSwitches, EncodeAndDecodeEveryByte) {
  for (const auto& c : kSwitchCases) {
    SwitchStates on{};
    for (int s : c.on) on[s] = true;
    for (int b = 0; b < 4; ++b) {
      EXPECT_EQ(EncodeSwitchByte(b, on), c.bytes[b]) << "byte " << b;
      // Starting from all off for each byte means a switch found on can only have come from that
      // byte.
      SwitchStates back{};
      DecodeSwitchByte(b, c.bytes[b], back);
      const SwitchGroup g = kSwitchGroups[b];
      for (int i = g.first; i < g.first + g.count; ++i) EXPECT_EQ(back[i], on[i]) << "switch " << i;
    }
  }
}

TEST(PresetSwitches, AllOnAndBitsThatHoldNoSwitch) {
  SwitchStates all;
  all.fill(true);
  // Seven switches fill bits 0 to 6, giving 127; byte 2 has only five, giving 31.
  const uint8_t expected[4] = {127, 127, 31, 127};
  for (int b = 0; b < 4; ++b) EXPECT_EQ(EncodeSwitchByte(b, all), expected[b]);
  // Bit 7 and byte 2's bits 5 and 6 show nothing.
  SwitchStates on{};
  DecodeSwitchByte(0, 0x80, on);
  DecodeSwitchByte(2, 96, on);
  for (bool s : on) EXPECT_FALSE(s);
}

TEST(PresetSwitches, ByteOfEachSwitch) {
  // Groups of 7, 7, 5 and 7 switches start at 0, 7, 14 and 19.
  const int expected[kSwitchCount] = {0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1,
                                      1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3};
  for (int s = 0; s < kSwitchCount; ++s) EXPECT_EQ(SwitchByteOf(s), expected[s]) << s;
  EXPECT_EQ(SwitchByteOf(-1), -1);
  EXPECT_EQ(SwitchByteOf(26), -1);
}

// ---- slots: both directions ------------------------------------------------

struct PcCase {
  PcItems items;
  // The low four bits of the first byte hold the channel; 16, 32 and 64 flag the other fields as
  // OFF. Item 128 means OFF, and that field's own byte is then 0.
  PcBytes bytes;
};
// Traced: {2, 1, 128, 128} gives 2 + 32 + 64 = 98 and keeps the 1. Item 127 is still a number, so
// it sets no flag.
const PcCase kPcCases[] = {
    {{0, 0, 0, 0}, {0, 0, 0, 0}},
    {{9, 128, 5, 127}, {25, 0, 5, 127}},    // "10", OFF, "5", "128"
    {{15, 128, 128, 128}, {127, 0, 0, 0}},  // "16" with everything OFF
    {{2, 1, 128, 128}, {98, 1, 0, 0}},
    {{0, 0, 0, 128}, {64, 0, 0, 0}},  // program OFF on channel "1"
    {{4, 0, 128, 128}, {100, 0, 0, 0}},
    {{0, 127, 127, 0}, {0, 127, 127, 0}},
};

TEST(PresetPcCodec, EncodesAndDecodes) {
  for (const auto& c : kPcCases) {
    EXPECT_EQ(EncodePc(c.items), c.bytes);
    EXPECT_EQ(DecodePc(c.bytes), c.items);
  }
}

TEST(PresetPcCodec, DecodesValuesTheEditorNeverWrites) {
  struct Case {
    PcBytes bytes;
    PcItems items;
  } cases[] = {
      {{16, 0, 0, 0}, {0, 128, 0, 0}},     // flag: MSB OFF
      {{0, 128, 0, 0}, {0, 128, 0, 0}},    // 128 without flag shows OFF too
      {{16, 5, 0, 0}, {0, 133, 0, 0}},     // flag with a value: no item
      {{16, 128, 0, 0}, {16, 128, 0, 0}},  // flag stays in the channel
      {{0x80, 0, 0, 0}, {128, 0, 0, 0}},   // bit 7: no channel item
  };
  for (const auto& c : cases) EXPECT_EQ(DecodePc(c.bytes), c.items);
}

struct CcCase {
  CcItems items;
  CcBytes bytes;
};
// Only the number can be OFF: {2, 128, 64} becomes 2 + 16 = 18 with a zero number byte. The value
// has no flag.
const CcCase kCcCases[] = {
    {{0, 7, 127}, {0, 7, 127}},   {{2, 128, 64}, {18, 0, 64}}, {{15, 128, 0}, {31, 0, 0}},
    {{15, 127, 1}, {15, 127, 1}}, {{9, 128, 33}, {25, 0, 33}},  // "10" with number OFF
};

TEST(PresetCcCodec, EncodesAndDecodes) {
  for (const auto& c : kCcCases) {
    EXPECT_EQ(EncodeCc(c.items), c.bytes);
    EXPECT_EQ(DecodeCc(c.bytes), c.items);
  }
}

struct XpdlCase {
  XpdlItems items;
  XpdlBytes bytes;
};
// Byte 1 adds two flags to the channel: 16 for OFF in item 2, and 32 for a begin item of 128 or
// more, whose byte holds the item minus 128. So channel 15 with begin 129 gives 47 and a last byte
// of 1.
const XpdlCase kXpdlCases[] = {
    {{1, 0, 128, 127, 0, 129}, {1, 48, 0, 127, 0, 1}},  // GLB, OFF, PDL
    {{1, 0, 128, 127, 0, 128}, {1, 48, 0, 127, 0, 0}},  // begin OFF
    {{0, 15, 11, 100, 5, 129}, {0, 47, 11, 100, 5, 1}},
    {{0, 2, 128, 0, 0, 64}, {0, 18, 0, 0, 0, 64}},
    {{0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}},
};

TEST(PresetXpdlCodec, EncodesAndDecodes) {
  for (const auto& c : kXpdlCases) {
    EXPECT_EQ(EncodeXpdl(c.items), c.bytes);
    EXPECT_EQ(DecodeXpdl(c.bytes), c.items);
  }
}

TEST(PresetXpdlCodec, UnknownSelectShowsGlb) {
  // The items no longer show the stored 5, and encoding them again would store 1. This is why an
  // edit has to start from the bytes.
  EXPECT_EQ(DecodeXpdl({5, 0, 0, 0, 0, 0})[0], 1);
  EXPECT_EQ(DecodeXpdl({0, 32, 0, 0, 0, 2})[5], 130);  // no such begin item
}

struct BpmCase {
  BpmItems items;  // select, tempo value
  BpmBytes bytes;
};
// Bit 0 of the first byte is the tempo's high bit and bit 1 is the select; the second byte holds
// the tempo's low seven bits. Tempo 209 is 128 + 81, so with select 1 the bytes are 3 and 81.
const BpmCase kBpmCases[] = {
    {{1, 120}, {2, 120}}, {{0, 128}, {1, 0}},   {{1, 209}, {3, 81}}, {{0, 210}, {1, 82}},
    {{0, 40}, {0, 40}},   {{0, 127}, {0, 127}}, {{1, 210}, {3, 82}},
};

TEST(PresetBpmCodec, EncodesAndDecodes) {
  for (const auto& c : kBpmCases) {
    EXPECT_EQ(EncodeBpm(c.items), c.bytes);
    EXPECT_EQ(DecodeBpm(c.bytes), c.items);
  }
}

// ---- edits: only the edited field's bits change ----------------------------

TEST(PresetSlotEdit, MatchesEncodingForRowsTheEditorWrote) {
  // The fixed seed repeats the same draws on each run with the same standard library, so a failure
  // can be reproduced.
  std::mt19937 rng(7);
  // Both ends are included, so pick(128) can return OFF.
  auto pick = [&](int64_t last) { return std::uniform_int_distribution<int64_t>(0, last)(rng); };
  // These are the highest items per field. The comparison holds only for rows built from such
  // items: an edit keeps stray bits of other fields, which a fresh encoding would not have.
  const int64_t pcLast[4] = {15, 128, 128, 128};
  const int64_t ccLast[3] = {15, 128, 127};
  const int64_t xpLast[6] = {1, 15, 128, 127, 127, 129};
  for (int n = 0; n < 2000; ++n) {
    PcItems pc;
    for (int f = 0; f < 4; ++f) pc[f] = pick(pcLast[f]);
    const int pf = static_cast<int>(pick(3));
    PcItems pcNew = pc;
    // The new item may equal the old one, so edits that change nothing are covered too.
    pcNew[pf] = pick(pcLast[pf]);
    ASSERT_EQ(EditPc(EncodePc(pc), pf, pcNew[pf]), EncodePc(pcNew));

    CcItems cc;
    for (int f = 0; f < 3; ++f) cc[f] = pick(ccLast[f]);
    const int cf = static_cast<int>(pick(2));
    CcItems ccNew = cc;
    ccNew[cf] = pick(ccLast[cf]);
    ASSERT_EQ(EditCc(EncodeCc(cc), cf, ccNew[cf]), EncodeCc(ccNew));

    XpdlItems xp;
    for (int f = 0; f < 6; ++f) xp[f] = pick(xpLast[f]);
    const int xf = static_cast<int>(pick(5));
    XpdlItems xpNew = xp;
    xpNew[xf] = pick(xpLast[xf]);
    ASSERT_EQ(EditXpdl(EncodeXpdl(xp), xf, xpNew[xf]), EncodeXpdl(xpNew));

    // Initialisers in braces are evaluated left to right, which fixes the order of the two draws.
    BpmItems bpm{pick(1), kTempoFirst + pick(170)};
    const int bf = static_cast<int>(pick(1));
    BpmItems bpmNew = bpm;
    bpmNew[bf] = bf == 0 ? pick(1) : kTempoFirst + pick(170);
    ASSERT_EQ(EditBpm(EncodeBpm(bpm), bf, bpmNew[bf]), EncodeBpm(bpmNew));
  }
}

TEST(PresetSlotEdit, FlagsFollowTheEditedField) {
  // The MSB byte is 0 for both OFF and item 0, so only the flag in the channel byte tells these
  // two edits apart.
  EXPECT_EQ(EditPc({0, 0, 0, 0}, 1, 128), (PcBytes{16, 0, 0, 0}));
  EXPECT_EQ(EditPc({16, 0, 0, 0}, 1, 0), (PcBytes{0, 0, 0, 0}));
  EXPECT_EQ(EditPc({96, 0, 0, 0}, 0, 4), (PcBytes{100, 0, 0, 0}));  // LSB, program OFF kept
  EXPECT_EQ(EditCc({2, 0, 64}, 1, 128), (CcBytes{18, 0, 64}));
  EXPECT_EQ(EditCc({18, 0, 64}, 1, 7), (CcBytes{2, 7, 64}));
  EXPECT_EQ(EditCc({18, 0, 64}, 2, 9), (CcBytes{18, 0, 9}));
  // "PDL" after "OFF" keeps the begin flag; a number clears it.
  EXPECT_EQ(EditXpdl({0, 32, 0, 0, 0, 0}, 5, 129), (XpdlBytes{0, 32, 0, 0, 0, 1}));
  EXPECT_EQ(EditXpdl({0, 32, 0, 0, 0, 1}, 5, 64), (XpdlBytes{0, 0, 0, 0, 0, 64}));
  // "GLB" to "PST" clears bit 1 and keeps the tempo's high bit.
  EXPECT_EQ(EditBpm({3, 81}, 0, 0), (BpmBytes{1, 81}));
  // Tempo 128 is a high bit of 1 and a low part of 0, so 2 becomes 3 and the select stays.
  EXPECT_EQ(EditBpm({2, 120}, 1, 128), (BpmBytes{3, 0}));
}

TEST(PresetSlotEdit, KeepsValuesFromFilesThatOtherFieldsHold) {
  EXPECT_EQ(EditPc({0, 200, 0, 0}, 0, 4), (PcBytes{4, 200, 0, 0}));
  EXPECT_EQ(EditPc({0x90, 128, 0, 0}, 2, 3), (PcBytes{0x90, 128, 3, 0}));
  EXPECT_EQ(EditPc({0x80, 1, 2, 3}, 1, 9), (PcBytes{0x80, 9, 2, 3}));
  EXPECT_EQ(EditCc({0x60, 5, 200}, 1, 6), (CcBytes{0x60, 6, 200}));
  // Bits 5 and 6 are not flags in a CC slot, so a channel edit drops them. In a PC slot the same
  // bits mark OFF and must survive.
  EXPECT_EQ(EditCc({0x60, 5, 200}, 0, 1), (CcBytes{1, 5, 200}));
  EXPECT_EQ(EditXpdl({5, 0, 0, 0, 0, 0}, 3, 100), (XpdlBytes{5, 0, 0, 100, 0, 0}));
  EXPECT_EQ(EditXpdl({5, 0, 0, 0, 0, 0}, 0, 0), (XpdlBytes{0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(EditBpm({6, 20}, 1, 120), (BpmBytes{6, 120}));  // bit 2 is no tempo's
  // A select edit clears bit 2 along with bit 1, but keeps bit 0 for the tempo.
  EXPECT_EQ(EditBpm({6, 20}, 0, 0), (BpmBytes{0, 20}));
}

// ---- titles and lines --------------------------------------------------------

TEST(PresetTitleCodec, StoresPrintableCharactersOnly) {
  struct Case {
    QString text;
    std::vector<uint8_t> leading;  // the rest of the 16 bytes are spaces
  } cases[] = {
      {QStringLiteral("AB"), {65, 66}},
      {QString(), {}},
      {QStringLiteral("~"), {32}},
      {QStringLiteral("}|"), {125, 124}},
      {QStringLiteral("a\tb"), {97, 32, 98}},
      {QString::fromUtf8("\xC3\xA9x"), {32, 120}},         // accented letter
      {QString::fromUtf8("\xF0\x9F\x98\x80Z"), {32, 90}},  // one character, two UTF-16 units
      {QStringLiteral("0123456789ABCDEFGH"),
       {48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 65, 66, 67, 68, 69, 70}},
  };
  for (const auto& c : cases) {
    const auto bytes = EncodeTitle(c.text);
    for (int i = 0; i < kTitleLength; ++i) {
      // Short text must be padded with spaces, and the 18-character text cut to 16. Character 125
      // is the highest one stored; 126 becomes a space.
      const uint8_t want = i < static_cast<int>(c.leading.size()) ? c.leading[i] : 32;
      EXPECT_EQ(bytes[i], want) << c.text.toStdString() << " at " << i;
    }
  }
}

TEST(PresetTitleCodec, ShowsOtherBytesAsSpaces) {
  auto m = std::make_unique<EditorState>();
  // The values sit on both sides of the limits: 31 and 126 show as spaces, 125 as itself.
  const uint8_t raw[16] = {0, 31, 32, 65, 125, 126, 127, 200, 255, 66, 67, 68, 69, 70, 71, 72};
  for (int i = 0; i < 16; ++i) m->SysExBuffer[12][kPresetTitleByte + i] = raw[i];
  EXPECT_EQ(PresetTitle(*m, 12), QStringLiteral("   A}    BCDEFGH"));
  WriteTitle(*m, 360, QStringLiteral("Global"));
  EXPECT_EQ(PresetTitle(*m, 360), QStringLiteral("Global          "));
  EXPECT_EQ(PresetTitle(*m, 361), QString());
}

TEST(PresetLines, PrefixByRow) {
  struct Case {
    // Bank is row / 6 + 1 and preset is row % 6 + 1: row 53 gives 9 and 6, and row 54 starts bank
    // 10.
    long long row;
    const char* line;
  } cases[] = {
      {0, " BK01 PRST1 : T"},
      {53, " BK09 PRST6 : T"},
      {54, " BK10 PRST1 : T"},
      {200, " BK34 PRST3 : T"},
      {359, " BK60 PRST6 : T"},
      {360, " GLOB PRST  : T"},
      {-1, ""},
      {361, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PresetLine(c.row, QStringLiteral("T")), QString::fromLatin1(c.line)) << c.row;
  }
}

TEST(PresetRows, OutOfRangeRowsAndSlotsAreNeitherReadNorWritten) {
  auto m = std::make_unique<EditorState>();
  // A nonzero fill makes stray writes visible and tells the zeros of a refused read from stored
  // bytes.
  for (auto& row : m->SysExBuffer) row.fill(7);
  const auto before = m->SysExBuffer;
  // Row 361 exists and holds the first song, so a missing limit would overwrite other data without
  // a crash.
  WritePc(*m, 361, 0, {1, 1, 1, 1});
  // Slot 8 would land on slot 0 of the next field, still inside the row.
  WritePc(*m, 0, 8, {1, 1, 1, 1});
  WriteCc(*m, -1, 0, {1, 1, 1});
  WriteXpdl(*m, 500, {1, 1, 1, 1, 1, 1});
  WriteBpm(*m, 361, {1, 1});
  WriteTitle(*m, 361, QStringLiteral("x"));
  EXPECT_EQ(m->SysExBuffer, before);
  EXPECT_EQ(ReadPc(*m, 0, -1), (PcBytes{}));
  EXPECT_EQ(ReadCc(*m, 400, 0), (CcBytes{}));
  // A slot's bytes are field-major: slot 7 of row 360.
  WritePc(*m, 360, 7, {1, 2, 3, 4});
  // The index is 48 + 8 * field + slot, so slot 7 gives 55, 63, 71 and 79.
  EXPECT_EQ(m->SysExBuffer[360][55], 1);
  EXPECT_EQ(m->SysExBuffer[360][63], 2);
  EXPECT_EQ(m->SysExBuffer[360][71], 3);
  EXPECT_EQ(m->SysExBuffer[360][79], 4);
  WriteCc(*m, 360, 7, {5, 6, 9});
  // CC fields follow from 80 in the same layout, ending at 103, just before the title.
  EXPECT_EQ(m->SysExBuffer[360][87], 5);
  EXPECT_EQ(m->SysExBuffer[360][95], 6);
  EXPECT_EQ(m->SysExBuffer[360][103], 9);
}

// ---- control names ---------------------------------------------------------

// The page resolves its controls by these names at start; out of its family a builder names
// nothing, so no index past a field list is read.
TEST(PresetNames, SelectorsAndSwitchBoxes) {
  // Slots count from 0 but names from 1, so slot 7 is "Pc8". The empty names lie just outside each
  // range.
  const std::pair<std::string, const char*> cases[] = {
      {PcSelectorName(0, 0), "Pc1Ch_CmbBox"},
      {PcSelectorName(1, 1), "Pc2Msb_CmbBox"},
      {PcSelectorName(7, 3), "Pc8Num_CmbBox"},
      {PcSelectorName(8, 0), ""},
      {PcSelectorName(0, 4), ""},
      {PcSelectorName(-1, 0), ""},
      {CcSelectorName(0, 0), "Cc1Ch_CmbBox"},
      {CcSelectorName(5, 1), "Cc6Num_CmbBox"},
      {CcSelectorName(7, 2), "Cc8Val_CmbBox"},
      {CcSelectorName(0, 3), ""},
      {XpdlSelectorName(0), "XpdlPSel_CmbBox"},
      {XpdlSelectorName(5), "XpdlPBeg_CmbBox"},
      {XpdlSelectorName(6), ""},
      {BpmSelectorName(0), "BpmPSel_CmbBox"},
      {BpmSelectorName(1), "BpmPBpm_CmbBox"},
      {BpmSelectorName(2), ""},
      {SwitchBoxName(0), "L1ChkBox"},
      {SwitchBoxName(9), "VLChkBox"},
      {SwitchBoxName(25), "C7ChkBox"},
      {SwitchBoxName(26), ""},
  };
  // The std::string on the left makes this compare characters, not pointers.
  for (const auto& [name, want] : cases) EXPECT_EQ(name, want);
}

}  // namespace
}  // namespace lz9
