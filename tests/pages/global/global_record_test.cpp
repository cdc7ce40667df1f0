// The global entry codec and the utility list sizes, without widgets.
#include <gtest/gtest.h>

#include <random>

#include "image/ItemLists.h"
#include "pages/global/GlobalRecord.h"

namespace lz9 {
namespace {

constexpr int64_t N = kNoItem;
constexpr int64_t OFF = kGlobalOffItem;

// One stored entry and the items its selectors show.
struct EntryCase {
  const char* what;
  int source;
  GlobalCcBytes bytes;
  GlobalCcItems items;
};

// Entries as the editor writes them, read both ways.
const EntryCase kCodecCases[] = {
    {"default entry: ch 1, number OFF, 127, 0", 0, {16, 0, 127, 0}, {0, OFF, 127, 0}},
    {"CC.L2 ch 3, number OFF, 100, 0", 1, {18, 0, 100, 0}, {2, OFF, 100, 0}},
    {"all plain zeros show number 0", 4, {0, 0, 0, 0}, {0, 0, 0, 0}},
    {"value on OFF sets 32", 5, {35, 0, 0, 7}, {3, 0, OFF, 7}},
    {"value off OFF sets 64", 9, {72, 127, 5, 0}, {8, 127, 5, OFF}},
    {"CC.MT ch 16, all three OFF", kMtSource, {127, 0, 0, 0}, {15, OFF, OFF, OFF}},
    {"CC.MT plain values", kMtSource, {15, 127, 127, 127}, {15, 127, 127, 127}},
    {"XPDL number OFF, max 127, min 0", kXpdlSource, {16, 0, 127, 0}, {0, OFF, 127, 0}},
    {"XPDL plain values", kXpdlSource, {15, 5, 0, 127}, {15, 5, 0, 127}},
    {"C7 ch 16, number 64, value off OFF", 25, {79, 64, 1, 0}, {15, 64, 1, OFF}},
};

TEST(GlobalCcCodec, EncodesAndDecodesEditorEntries) {
  for (const EntryCase& c : kCodecCases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(EncodeGlobalCc(c.items), c.bytes);
    EXPECT_EQ(DecodeGlobalCc(c.source, c.bytes), c.items);
  }
}

// Stored entries the editor never writes: each field whose own bits name no
// item shows nothing; the others still show.
const EntryCase kForeignEntries[] = {
    {"bit 7 of the channel byte", 0, {0x83, 5, 6, 7}, {N, 5, 6, 7}},
    {"number byte 128 without flag", 0, {0, 128, 0, 0}, {0, N, 0, 0}},
    {"number byte 200 without flag", 3, {4, 200, 9, 9}, {4, N, 9, 9}},
    {"number flag with nonzero number", 0, {16, 5, 0, 0}, {0, N, 0, 0}},
    {"number flag with number 200", 0, {17, 200, 0, 0}, {1, N, 0, 0}},
    {"value on byte 255", 7, {0, 1, 255, 2}, {0, 1, N, 2}},
    {"value off flag with value 1", 27, {64, 1, 2, 1}, {0, 1, 2, N}},
    {"XPDL value on flag has no OFF item", kXpdlSource, {32, 0, 0, 0}, {0, 0, N, 0}},
    {"XPDL value off flag has no OFF item", kXpdlSource, {64, 0, 9, 0}, {0, 0, 9, N}},
    {"XPDL value byte 128", kXpdlSource, {0, 0, 128, 127}, {0, 0, N, 127}},
    {"every byte 255", 0, {255, 255, 255, 255}, {N, N, N, N}},
};

TEST(GlobalCcCodec, ForeignEntriesShowNoItemForTheirBadFields) {
  for (const EntryCase& c : kForeignEntries) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(DecodeGlobalCc(c.source, c.bytes), c.items);
  }
}

// Every entry the editor can write decodes into items of its lists and back
// into the same bytes, so a redisplay writes nothing new.
TEST(GlobalCcCodec, EveryWritableEntryRoundTrips) {
  const uint8_t values[] = {0, 1, 64, 126, 127};
  for (int s = 0; s < kGlobalSources; ++s) {
    for (int b0 = 0; b0 < 128; ++b0) {
      if (s == kXpdlSource && (b0 & 0x60) != 0) continue;
      for (uint8_t v : values) {
        GlobalCcBytes bytes{static_cast<uint8_t>(b0), v, v, v};
        for (int f = 1; f < 4; ++f) {
          if (b0 & (16 << (f - 1))) bytes[f] = 0;
        }
        const GlobalCcItems items = DecodeGlobalCc(s, bytes);
        for (int f = 0; f < 4; ++f) {
          ASSERT_TRUE(IsGlobalCcItem(s, f, items[f])) << "source " << s << " byte0 " << b0;
        }
        ASSERT_EQ(EncodeGlobalCc(items), bytes) << "source " << s << " byte0 " << b0;
      }
    }
  }
}

// On an entry in the editor's encoding, editing one field is the same as
// encoding the whole entry with that field changed.
TEST(GlobalCcCodec, EditOfAnEditorEntryEqualsFullEncoding) {
  std::mt19937 rng(510);
  for (int s : {0, 13, kXpdlSource, kMtSource}) {
    for (int round = 0; round < 20; ++round) {
      GlobalCcItems items{};
      for (int f = 0; f < 4; ++f) {
        items[f] = std::uniform_int_distribution<int>(0, GlobalCcItemCount(s, f) - 1)(rng);
      }
      const GlobalCcBytes stored = EncodeGlobalCc(items);
      for (int f = 0; f < 4; ++f) {
        for (int64_t x = 0; x < GlobalCcItemCount(s, f); ++x) {
          GlobalCcItems want = items;
          want[f] = x;
          ASSERT_EQ(EditGlobalCc(stored, f, x), EncodeGlobalCc(want))
              << "source " << s << " field " << f << " item " << x;
        }
      }
    }
  }
}

struct EditCase {
  const char* what;
  GlobalCcBytes stored;
  int field;
  int64_t item;
  GlobalCcBytes expected;
};

// A foreign entry (bit 7, number flag with number 5, value on 200): an edit
// replaces only the bits of the field the user changed.
const EditCase kForeignEdits[] = {
    {"channel clears bit 7, keeps flags", {0x92, 5, 200, 7}, 0, 4, {0x14, 5, 200, 7}},
    {"number replaces byte and flag", {0x92, 5, 200, 7}, 1, 9, {0x82, 9, 200, 7}},
    {"number OFF", {0x92, 5, 200, 7}, 1, OFF, {0x92, 0, 200, 7}},
    {"value on OFF replaces the 200", {0x92, 5, 200, 7}, 2, OFF, {0xB2, 5, 0, 7}},
    {"value off OFF", {0x92, 5, 200, 7}, 3, OFF, {0xD2, 5, 200, 0}},
    {"XPDL value on clears a stray flag", {0x20, 0, 0, 0}, 2, 3, {0x00, 0, 3, 0}},
};

TEST(GlobalCcCodec, EditKeepsTheOtherFieldsBits) {
  for (const EditCase& c : kForeignEdits) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(EditGlobalCc(c.stored, c.field, c.item), c.expected);
  }
}

TEST(GlobalCcCodec, ItemCountsAndNames) {
  for (int s = 0; s < kGlobalSources; ++s) {
    SCOPED_TRACE(s);
    EXPECT_EQ(GlobalCcItemCount(s, 0), 16);
    EXPECT_EQ(GlobalCcItemCount(s, 1), 129);
    EXPECT_EQ(GlobalCcItemCount(s, 2), s == kXpdlSource ? 128 : 129);
    EXPECT_EQ(GlobalCcItemCount(s, 3), s == kXpdlSource ? 128 : 129);
  }
  EXPECT_EQ(GlobalCcItemCount(-1, 0), 0);
  EXPECT_EQ(GlobalCcItemCount(28, 1), 0);
  EXPECT_EQ(GlobalCcItemCount(0, 4), 0);
  EXPECT_STREQ(GlobalSourceName(26), "Xpdl");
  EXPECT_STREQ(GlobalSourceName(27), "MT");
  EXPECT_STREQ(GlobalSourceName(28), "");
  EXPECT_STREQ(GlobalFieldName(3), "VOff");
}

// The lists the shell fills must agree with the sizes the page relies on.
TEST(UtilityCodec, ItemCountsMatchTheSelectorLists) {
  for (int k = 0; k < kUtilitySettings; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(UtilityItemCount(k), ItemListTexts(kUtilitySelectors[k].items).size());
    EXPECT_LT(UtilityDefault(k), UtilityItemCount(k));
  }
  EXPECT_EQ(UtilityItemCount(19), 0);
  EXPECT_EQ(ItemListTexts(ItemList::MidiInChannel).size(), kMidiInChItems);
  EXPECT_EQ(ItemListTexts(ItemList::OutThru).size(), kMidiOutThruItems);
}

}  // namespace
}  // namespace lz9
