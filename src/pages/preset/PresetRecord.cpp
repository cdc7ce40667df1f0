/*
 * Translates between the bytes of a preset row and the item indices of the selectors, without
 * keeping state of its own. Number items of 128 and above do not fit the seven low bits of their
 * byte, so their excess is kept as a flag in a shared byte; the encoders set such flags and the
 * decoders fold them back. An edit takes the stored slot, encodes one field alone and merges in
 * only the bits that field owns. The read and write functions check the row, and the slot where
 * there is one, before touching the buffer.
 */
#include "pages/preset/PresetRecord.h"

#include "image/TitleText.h"

namespace lz9 {

namespace {

// Bits of each slot byte owned by each field (see EditPc).
constexpr std::array<PcBytes, 4> kPcOwned{
    {{0x8F, 0, 0, 0}, {0x10, 0xFF, 0, 0}, {0x20, 0, 0xFF, 0}, {0x40, 0, 0, 0xFF}}};
// The channel's mask 0xEF leaves out only 0x10, the flag that belongs to the number. The value has
// a whole byte and no flag.
constexpr std::array<CcBytes, 3> kCcOwned{{{0xEF, 0, 0}, {0x10, 0xFF, 0}, {0, 0, 0xFF}}};
// Byte 1 is shared by three fields: the channel owns 0xCF, the number 0x10 and the begin value
// 0x20. Together these masks cover the byte without overlap, which keeps one field's edit from
// disturbing another.
constexpr std::array<XpdlBytes, 6> kXpdlOwned{{{0xFF, 0, 0, 0, 0, 0},
                                               {0, 0xCF, 0, 0, 0, 0},
                                               {0, 0x10, 0xFF, 0, 0, 0},
                                               {0, 0, 0, 0xFF, 0, 0},
                                               {0, 0, 0, 0, 0xFF, 0},
                                               {0, 0x20, 0, 0, 0, 0xFF}}};
// The select item owns the first byte except bit 0, which is the tempo's high bit.
constexpr std::array<BpmBytes, 2> kBpmOwned{{{0xFE, 0}, {0x01, 0xFF}}};

// Drops everything above bit 7, so 256 would be stored as 0.
uint8_t Low8(int64_t v) { return static_cast<uint8_t>(v & 0xFF); }

// Moves an "OFF"/"PDL" item into the channel byte as `flag`.
void FlagItem(int64_t& channel, int64_t& item, int64_t flag) {
  // The flag is added, not ORed, so the channel must arrive with that bit clear. Item 128 becomes
  // the flag and 0, item 129 the flag and 1.
  if (item >= 128) {
    channel += flag;
    item -= 128;
  }
}

// The decoder's inverse: a set flag with a field byte below 128 gives item + 128.
void UnflagItem(int64_t& channel, int64_t& item, int bit) {
  const int64_t flag = int64_t{1} << bit;
  // A byte that is already 128 or more is left alone together with its flag, as adding 128 would
  // give an item beyond 255.
  if ((channel & flag) == flag && item < 128) {
    channel -= flag;
    item += 128;
  }
}

// Combines two slots bit by bit: owned bits come from the encoded one, the rest from the stored
// one. With stored 0x15, encoded 0x03 and mask 0x8F the result is 0x13: the channel changes from 5
// to 3 and the flag 0x10 survives.
template <size_t N>
std::array<uint8_t, N> Merge(const std::array<uint8_t, N>& stored,
                             const std::array<uint8_t, N>& encoded,
                             const std::array<uint8_t, N>& owned) {
  std::array<uint8_t, N> out{};
  for (size_t i = 0; i < N; ++i) {
    out[i] = static_cast<uint8_t>((stored[i] & ~owned[i]) | (encoded[i] & owned[i]));
  }
  return out;
}

// Encodes the edited field alone and takes from it only the bits that field
// owns; every other bit keeps its stored value. Each slot has one item per byte.
template <size_t N>
std::array<uint8_t, N> EditSlot(const std::array<uint8_t, N>& stored, int field, int64_t item,
                                std::array<uint8_t, N> (*encode)(const std::array<int64_t, N>&),
                                const std::array<std::array<uint8_t, N>, N>& owned) {
  // An unknown field leaves the slot as stored.
  if (field < 0 || field >= static_cast<int>(N)) return stored;
  // The other items can stay 0 because the mask discards whatever they encode to.
  std::array<int64_t, N> items{};
  items[field] = item;
  return Merge(stored, encode(items), owned[field]);
}

bool SlotOk(long long row, int slot) {
  return IsPresetRow(row) && slot >= 0 && slot < kPresetSlots;
}

// The program and control changes are stored field-major: field f of slot k
// at base[f] + k.
template <size_t N>
std::array<uint8_t, N> ReadFieldMajor(const EditorState& m, long long row, int slot,
                                      const std::array<int, N>& base) {
  // Starts as zeros, which is also the answer for a row or slot out of range.
  std::array<uint8_t, N> b{};
  if (!SlotOk(row, slot)) return b;
  for (size_t f = 0; f < N; ++f) b[f] = m.SysExBuffer[row][base[f] + slot];
  return b;
}

template <size_t N>
void WriteFieldMajor(EditorState& m, long long row, int slot, const std::array<int, N>& base,
                     const std::array<uint8_t, N>& bytes) {
  if (!SlotOk(row, slot)) return;
  for (size_t f = 0; f < N; ++f) m.SysExBuffer[row][base[f] + slot] = bytes[f];
}

bool InRange(int k, int count) { return k >= 0 && k < count; }

// "<family><slot + 1><field>_CmbBox".
std::string SlotSelectorName(const char* family, int slot, const char* field) {
  return family + std::to_string(slot + 1) + field + "_CmbBox";
}

}  // namespace

std::string PcSelectorName(int slot, int field) {
  if (!InRange(slot, kPresetSlots) || !InRange(field, kPcFields)) return {};
  return SlotSelectorName("Pc", slot, kPcFieldNames[field]);
}

std::string CcSelectorName(int slot, int field) {
  if (!InRange(slot, kPresetSlots) || !InRange(field, kCcFields)) return {};
  return SlotSelectorName("Cc", slot, kCcFieldNames[field]);
}

std::string XpdlSelectorName(int field) {
  if (!InRange(field, kXpdlFields)) return {};
  return std::string("XpdlP") + kXpdlFieldNames[field] + "_CmbBox";
}

std::string BpmSelectorName(int field) {
  if (!InRange(field, kBpmFields)) return {};
  return std::string("BpmP") + kBpmFieldNames[field] + "_CmbBox";
}

std::string SwitchBoxName(int sw) {
  if (!InRange(sw, kSwitchCount)) return {};
  return std::string(kSwitchNames[sw]) + "ChkBox";
}

// Switch number i of the group goes to bit i. In group 2, which starts at switch 14, switches 14
// and 18 give 1 + 16 = 17.
uint8_t EncodeSwitchByte(int byteIndex, const SwitchStates& on) {
  if (byteIndex < 0 || byteIndex > 3) return 0;
  const SwitchGroup g = kSwitchGroups[byteIndex];
  int byte = 0;
  for (int i = 0; i < g.count; ++i) {
    if (on[g.first + i]) byte |= 1 << i;
  }
  return static_cast<uint8_t>(byte);
}

void DecodeSwitchByte(int byteIndex, uint8_t byte, SwitchStates& on) {
  if (byteIndex < 0 || byteIndex > 3) return;
  const SwitchGroup g = kSwitchGroups[byteIndex];
  for (int i = 0; i < g.count; ++i) on[g.first + i] = (byte & (1 << i)) != 0;
}

// The groups adjoin and cover switches 0..25, so at most one matches: switch 7 is the first of
// byte 1.
int SwitchByteOf(int sw) {
  for (int b = 0; b < 4; ++b) {
    const SwitchGroup g = kSwitchGroups[b];
    if (sw >= g.first && sw < g.first + g.count) return b;
  }
  return -1;
}

// The flags must be gathered in the channel before it is narrowed to a byte. Items {2, 128, 5, 10}
// give the bytes {18, 0, 5, 10}, since the MSB's flag adds 16.
PcBytes EncodePc(const PcItems& items) {
  int64_t f = items[0], m = items[1], l = items[2], p = items[3];
  FlagItem(f, m, 16);
  FlagItem(f, l, 32);
  FlagItem(f, p, 64);
  return {Low8(f), Low8(m), Low8(l), Low8(p)};
}

// Turns {18, 0, 5, 10} back into {2, 128, 5, 10}. Bit 7 belongs to no flag and stays in the
// channel item, so a first byte of 0x82 decodes to 130.
PcItems DecodePc(const PcBytes& bytes) {
  PcItems it{bytes[0], bytes[1], bytes[2], bytes[3]};
  UnflagItem(it[0], it[1], 4);
  UnflagItem(it[0], it[2], 5);
  UnflagItem(it[0], it[3], 6);
  return it;
}

CcBytes EncodeCc(const CcItems& items) {
  int64_t f = items[0], n = items[1];
  FlagItem(f, n, 16);
  return {Low8(f), Low8(n), Low8(items[2])};
}

CcItems DecodeCc(const CcBytes& bytes) {
  CcItems it{bytes[0], bytes[1], bytes[2]};
  UnflagItem(it[0], it[1], 4);
  return it;
}

// The shared flag byte is the second one here. A begin item of 129 is stored as 1 with flag 32
// set; maximum and minimum have no flag.
XpdlBytes EncodeXpdl(const XpdlItems& items) {
  int64_t f = items[1], n = items[2], b = items[5];
  FlagItem(f, n, 16);
  FlagItem(f, b, 32);
  return {Low8(items[0]), Low8(f), Low8(n), Low8(items[3]), Low8(items[4]), Low8(b)};
}

// Limiting the select item affects the display alone: EditXpdl works on the stored bytes, so an
// unknown select stays in the row until that field is edited.
XpdlItems DecodeXpdl(const XpdlBytes& bytes) {
  XpdlItems it{bytes[0], bytes[1], bytes[2], bytes[3], bytes[4], bytes[5]};
  if (it[0] > 1) it[0] = 1;  // an unknown select shows as "GLB"
  UnflagItem(it[1], it[2], 4);
  UnflagItem(it[1], it[5], 5);
  return it;
}

// Takes the tempo value, not its list item. Items {1, 210} become {3, 82}: 2 for the select, 1 for
// the high bit, and 210 - 128 = 82.
BpmBytes EncodeBpm(const BpmItems& items) {
  int64_t b = items[0] == 1 ? 2 : 0;
  int64_t v = items[1];
  if (v >= 128) {
    b += 1;
    v -= 128;
  }
  return {Low8(b), Low8(v)};
}

// Undoes the split: {3, 82} gives select 1 and tempo 210. Other bits of the first byte are
// ignored.
BpmItems DecodeBpm(const BpmBytes& bytes) {
  int64_t s = bytes[0], v = bytes[1];
  if ((s & 1) == 1 && v < 128) {
    s -= 1;
    v += 128;
  }
  return {(s & 2) == 2 ? 1 : 0, v};
}

// Going from "OFF" back to a number also clears the flag, as the field owns it: {0x15, 0, 0, 0}
// with MSB item 20 becomes {0x05, 20, 0, 0}.
PcBytes EditPc(const PcBytes& stored, int field, int64_t item) {
  return EditSlot(stored, field, item, EncodePc, kPcOwned);
}

CcBytes EditCc(const CcBytes& stored, int field, int64_t item) {
  return EditSlot(stored, field, item, EncodeCc, kCcOwned);
}

XpdlBytes EditXpdl(const XpdlBytes& stored, int field, int64_t item) {
  return EditSlot(stored, field, item, EncodeXpdl, kXpdlOwned);
}

// Setting tempo 120 on {3, 82} gives {2, 120}: the high bit goes and the select bit stays.
BpmBytes EditBpm(const BpmBytes& stored, int field, int64_t value) {
  return EditSlot(stored, field, value, EncodeBpm, kBpmOwned);
}

PcBytes ReadPc(const EditorState& m, long long row, int slot) {
  return ReadFieldMajor(m, row, slot, kPcBase);
}

void WritePc(EditorState& m, long long row, int slot, const PcBytes& bytes) {
  WriteFieldMajor(m, row, slot, kPcBase, bytes);
}

CcBytes ReadCc(const EditorState& m, long long row, int slot) {
  return ReadFieldMajor(m, row, slot, kCcBase);
}

void WriteCc(EditorState& m, long long row, int slot, const CcBytes& bytes) {
  WriteFieldMajor(m, row, slot, kCcBase, bytes);
}

XpdlBytes ReadXpdl(const EditorState& m, long long row) {
  XpdlBytes b{};
  if (!IsPresetRow(row)) return b;
  for (int f = 0; f < kXpdlFields; ++f) b[f] = m.SysExBuffer[row][kXpdlByte + f];
  return b;
}

void WriteXpdl(EditorState& m, long long row, const XpdlBytes& bytes) {
  if (!IsPresetRow(row)) return;
  for (int f = 0; f < kXpdlFields; ++f) m.SysExBuffer[row][kXpdlByte + f] = bytes[f];
}

BpmBytes ReadBpm(const EditorState& m, long long row) {
  if (!IsPresetRow(row)) return {};
  return {m.SysExBuffer[row][kBpmByte], m.SysExBuffer[row][kBpmByte + 1]};
}

// Both bytes are written together because the tempo is split across them.
void WriteBpm(EditorState& m, long long row, const BpmBytes& bytes) {
  if (!IsPresetRow(row)) return;
  m.SysExBuffer[row][kBpmByte] = bytes[0];
  m.SysExBuffer[row][kBpmByte + 1] = bytes[1];
}

std::array<uint8_t, kTitleLength> EncodeTitle(const QString& text) { return TitleBytes(text); }

// Writes the full title length each time, so the padding overwrites the end of a longer old title.
void WriteTitle(EditorState& m, long long row, const QString& text) {
  if (!IsPresetRow(row)) return;
  const auto bytes = EncodeTitle(text);
  for (int i = 0; i < kTitleLength; ++i) m.SysExBuffer[row][kPresetTitleByte + i] = bytes[i];
}

QString PresetTitle(const EditorState& m, long long row) {
  if (!IsPresetRow(row)) return QString();
  return TitleChars(m, row, kPresetTitleByte);
}

QString PresetLine(long long row, const QString& title) {
  // Tested first because this row also passes IsPresetRow and would otherwise be numbered as bank
  // 61.
  if (row == kLastPresetRow) return QStringLiteral(" GLOB PRST  : ") + title;
  if (!IsPresetRow(row)) return QString();
  // Six presets form a bank and both numbers start at 1: row 8 is bank 2, preset 3, and row 359 is
  // bank 60, preset 6.
  const long long bank = row / 6 + 1;
  const long long preset = row % 6 + 1;
  return (bank < 10 ? QStringLiteral(" BK0") : QStringLiteral(" BK")) + QString::number(bank) +
         QStringLiteral(" PRST") + QString::number(preset) + QStringLiteral(" : ") + title;
}

}  // namespace lz9
