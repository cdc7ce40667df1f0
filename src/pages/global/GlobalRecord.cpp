/*
 * Translates between the four stored bytes of a global MIDI entry and the item indices of its
 * selectors, and answers for the sizes and defaults of the utility settings. A number or value
 * byte can hold 0 to 127, so "OFF" is kept as a flag in the upper bits of the channel byte.
 * Decoding serves the display, editing changes one field of a stored entry, and encoding builds a
 * whole entry from four items. The functions keep no state; the image is passed in by the caller.
 */
#include "pages/global/GlobalRecord.h"

namespace lz9 {

namespace {

constexpr std::array<const char*, kGlobalFields> kFieldNames{"Ch", "Num", "VOn", "VOff"};

constexpr uint8_t kChannelBits = 0x0F;
constexpr uint8_t kUnusedBit = 0x80;
// Flag bit of fields 1..3 in the channel byte.
constexpr uint8_t FlagOf(int field) { return static_cast<uint8_t>(16 << (field - 1)); }

// Both tables are indexed by the byte position in row 511, like kUtilitySelectors, so a new
// setting needs its entry at the same place in all three. A forgotten last entry would silently
// become 0.
constexpr std::array<int, kUtilitySettings> kUtilityCounts{42, 3, 3, 60, 2, 4, 3, 50, 3, 3,
                                                           3,  3, 2, 2,  2, 2, 2, 10, 7};
constexpr std::array<uint8_t, kUtilitySettings> kUtilityDefaults{0, 1, 0, 59, 1, 1, 0, 9, 0, 0,
                                                                 0, 0, 0, 0,  0, 0, 0, 0, 0};

bool InGlobalRow(int source) { return source >= 0 && source < kGlobalSources; }

}  // namespace

const char* GlobalSourceName(int source) {
  return InGlobalRow(source) ? kGlobalSourceNames[source] : "";
}

const char* GlobalFieldName(int field) {
  return field >= 0 && field < kGlobalFields ? kFieldNames[field] : "";
}

std::string GlobalCcSelectorName(int source, int field) {
  return std::string("Cc") + GlobalSourceName(source) + GlobalFieldName(field) + "_CmbBox";
}

int GlobalCcItemCount(int source, int field) {
  if (!InGlobalRow(source)) return 0;
  switch (field) {
    case 0:
      return 16;
    case 1:
      return 129;
    case 2:
    case 3:
      // The pedal's values stop at item 127; this count is what makes DecodeGlobalCc refuse "OFF"
      // for them.
      return source == kXpdlSource ? 128 : 129;
    default:
      return 0;
  }
}

// Items are not checked here. For example, {2, 128, 64, 128} gives {82, 0, 64, 0}, as 82 = 2 + 16
// + 64.
GlobalCcBytes EncodeGlobalCc(const GlobalCcItems& items) {
  GlobalCcBytes b{static_cast<uint8_t>(items[0]), 0, 0, 0};
  for (int f = 1; f < kGlobalFields; ++f) {
    if (items[f] >= kGlobalOffItem) {
      b[0] = static_cast<uint8_t>(b[0] + FlagOf(f));
      b[f] = static_cast<uint8_t>(items[f] - kGlobalOffItem);
    } else {
      b[f] = static_cast<uint8_t>(items[f]);
    }
  }
  return b;
}

GlobalCcItems DecodeGlobalCc(int source, const GlobalCcBytes& bytes) {
  GlobalCcItems items{};
  // 0x75 shows channel item 5 whatever its flags, but 0x85 has bit 7 set and shows none.
  items[0] = (bytes[0] & kUnusedBit) ? kNoItem : (bytes[0] & kChannelBits);
  for (int f = 1; f < kGlobalFields; ++f) {
    const bool flagged = (bytes[0] & FlagOf(f)) != 0;
    int64_t item = kNoItem;
    if (!flagged) {
      // Without this bound an unflagged byte of 128 would pass for the "OFF" item.
      if (bytes[f] < kGlobalOffItem) item = bytes[f];
    } else if (bytes[f] == 0) {
      item = kGlobalOffItem;
    }
    items[f] = IsGlobalCcItem(source, f, item) ? item : kNoItem;
  }
  return items;
}

GlobalCcBytes EditGlobalCc(const GlobalCcBytes& stored, int field, int64_t item) {
  GlobalCcBytes b = stored;
  if (field == 0) {
    // The mask is 0x70, which keeps the three flags: 0x95 edited to item 3 becomes 0x13.
    const uint8_t keep = static_cast<uint8_t>(~(kChannelBits | kUnusedBit));
    b[0] = static_cast<uint8_t>((b[0] & keep) | (item & kChannelBits));
  } else if (field > 0 && field < kGlobalFields) {
    const uint8_t flag = FlagOf(field);
    if (item >= kGlobalOffItem) {
      b[0] = static_cast<uint8_t>(b[0] | flag);
      b[field] = static_cast<uint8_t>(item - kGlobalOffItem);
    } else {
      // A flag left over from "OFF" would make the new nonzero value decode as kNoItem.
      b[0] = static_cast<uint8_t>(b[0] & ~flag);
      b[field] = static_cast<uint8_t>(item);
    }
  }
  return b;
}

GlobalCcBytes ReadGlobalCc(const EditorState& m, int source) {
  GlobalCcBytes b{};
  // The source is checked before it becomes an offset into the row; a bad one yields four zero
  // bytes.
  if (!InGlobalRow(source)) return b;
  for (int f = 0; f < kGlobalFields; ++f)
    b[f] = m.SysExBuffer[kGlobalRow][kGlobalSourceBytes * source + f];
  return b;
}

void WriteGlobalCc(EditorState& m, int source, const GlobalCcBytes& bytes) {
  if (!InGlobalRow(source)) return;
  for (int f = 0; f < kGlobalFields; ++f)
    m.SysExBuffer[kGlobalRow][kGlobalSourceBytes * source + f] = bytes[f];
}

int UtilityItemCount(int setting) {
  return setting >= 0 && setting < kUtilitySettings ? kUtilityCounts[setting] : 0;
}

uint8_t UtilityDefault(int setting) {
  return setting >= 0 && setting < kUtilitySettings ? kUtilityDefaults[setting] : 0;
}

}  // namespace lz9
