// The preset row as data: switch bits, program and control changes, pedal,
// tempo and title, between the row's bytes and the selectors' item indices.
// No widget here; the page feeds these from its controls.
#pragma once

#include <QList>
#include <QString>
#include <array>
#include <cstdint>
#include <string>

#include "image/EditorState.h"
#include "image/RecordLayout.h"
#include "image/Switches.h"

namespace lz9 {

// Item indices of the entries that have them.
inline constexpr int64_t kOffItem = 128;    // "OFF" of the number lists
inline constexpr int64_t kPdlItem = 129;    // "PDL" of the pedal begin value
inline constexpr int64_t kTempoFirst = 40;  // tempo item 0 is "40"
inline constexpr int64_t kTempoOff = 210;   // the tempo value that "OFF" stands for

inline bool IsPresetRow(long long row) { return row >= 0 && row <= kLastPresetRow; }

// Switches, in the order of kSwitchNames.
struct SwitchGroup {
  int first;  // first switch of the byte
  int count;  // switches in the byte, at bits 0..count-1
};
inline constexpr std::array<SwitchGroup, 4> kSwitchGroups{{{0, 7}, {7, 7}, {14, 5}, {19, 7}}};
using SwitchStates = std::array<bool, kSwitchCount>;

// The byte of switch group `byteIndex` (0..3) from the states of its switches;
// bits that hold no switch are 0.
uint8_t EncodeSwitchByte(int byteIndex, const SwitchStates& on);
// The states of the group's switches as the byte shows them; other switches untouched.
void DecodeSwitchByte(int byteIndex, uint8_t byte, SwitchStates& on);
// The byte (0..3) that holds switch `sw`, or -1.
int SwitchByteOf(int sw);

// The preset's selector families and the fields their selectors are named by, in field order.
inline constexpr int kPresetSlots = 8;  // program-change and control-change slots
inline constexpr int kPcFields = 4;
inline constexpr int kCcFields = 3;
inline constexpr int kXpdlFields = 6;
inline constexpr int kBpmFields = 2;
inline constexpr std::array<const char*, kPcFields> kPcFieldNames{"Ch", "Msb", "Lsb", "Num"};
inline constexpr std::array<const char*, kCcFields> kCcFieldNames{"Ch", "Num", "Val"};
// The pedal: select, channel, number, maximum, minimum, begin value.
inline constexpr std::array<const char*, kXpdlFields> kXpdlFieldNames{"Sel", "Ch",  "Num",
                                                                      "Max", "Min", "Beg"};
// The preset tempo: select, tempo.
inline constexpr std::array<const char*, kBpmFields> kBpmFieldNames{"Sel", "Bpm"};

// The selectors' names; "" outside the family.
std::string PcSelectorName(int slot, int field);  // "Pc1Ch_CmbBox" .. "Pc8Num_CmbBox"
std::string CcSelectorName(int slot, int field);  // "Cc1Ch_CmbBox" .. "Cc8Val_CmbBox"
std::string XpdlSelectorName(int field);          // "XpdlPSel_CmbBox" .. "XpdlPBeg_CmbBox"
std::string BpmSelectorName(int field);           // "BpmPSel_CmbBox", "BpmPBpm_CmbBox"
// The check box of switch `sw` (switch order): "L1ChkBox" .. "C7ChkBox"; "" outside 0..25.
std::string SwitchBoxName(int sw);

// One slot's stored bytes and item indices. Each field owns some bits of the
// slot: its own byte and, for a flagged field, its flag in the channel byte;
// the channel owns the channel bits and every bit that no field uses.
using PcBytes = std::array<uint8_t, kPcFields>;      // channel/flags, MSB, LSB, program
using PcItems = std::array<int64_t, kPcFields>;      // channel, MSB, LSB, program ("OFF" 128)
using CcBytes = std::array<uint8_t, kCcFields>;      // channel/flags, number, value
using CcItems = std::array<int64_t, kCcFields>;      // channel, number ("OFF" 128), value
using XpdlBytes = std::array<uint8_t, kXpdlFields>;  // select, ch/flags, number, max, min, begin
using XpdlItems = std::array<int64_t, kXpdlFields>;  // select, channel, number, max, min, begin
using BpmBytes = std::array<uint8_t, kBpmFields>;    // flags (2 GLB, 1 tempo high bit), low bits
using BpmItems = std::array<int64_t, kBpmFields>;    // select item, the tempo value (item + 40)

PcBytes EncodePc(const PcItems& items);
PcItems DecodePc(const PcBytes& bytes);
CcBytes EncodeCc(const CcItems& items);
CcItems DecodeCc(const CcBytes& bytes);
XpdlBytes EncodeXpdl(const XpdlItems& items);
XpdlItems DecodeXpdl(const XpdlBytes& bytes);
BpmBytes EncodeBpm(const BpmItems& items);
BpmItems DecodeBpm(const BpmBytes& bytes);

// The stored slot after the user set `field` to `item`: only the bits that
// field owns change, so a value the editor never writes (from a file) stays
// until its own field is edited. For a slot in the editor's encoding this is
// the same as encoding every field.
PcBytes EditPc(const PcBytes& stored, int field, int64_t item);
CcBytes EditCc(const CcBytes& stored, int field, int64_t item);
XpdlBytes EditXpdl(const XpdlBytes& stored, int field, int64_t item);
BpmBytes EditBpm(const BpmBytes& stored, int field, int64_t value);

// Slot bytes of an image row; out-of-range rows or slots read as zeros and are
// never written.
PcBytes ReadPc(const EditorState& m, long long row, int slot);
void WritePc(EditorState& m, long long row, int slot, const PcBytes& bytes);
CcBytes ReadCc(const EditorState& m, long long row, int slot);
void WriteCc(EditorState& m, long long row, int slot, const CcBytes& bytes);
XpdlBytes ReadXpdl(const EditorState& m, long long row);
void WriteXpdl(EditorState& m, long long row, const XpdlBytes& bytes);
BpmBytes ReadBpm(const EditorState& m, long long row);
void WriteBpm(EditorState& m, long long row, const BpmBytes& bytes);

// Title: characters 32..125 as typed, any other as a space, filled with
// spaces; characters past the sixteenth are dropped.
std::array<uint8_t, kTitleLength> EncodeTitle(const QString& text);
void WriteTitle(EditorState& m, long long row, const QString& text);
// The 16 title characters of a preset row, bytes outside 32..125 as spaces.
QString PresetTitle(const EditorState& m, long long row);

// The preset's line in the preset lists: " BK0"/" BK", bank, " PRST", preset,
// " : ", title; row 360 " GLOB PRST  : " and the title. Empty for other rows.
QString PresetLine(long long row, const QString& title);

}  // namespace lz9
