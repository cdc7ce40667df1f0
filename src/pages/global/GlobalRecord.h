// The global MIDI row (510) and the utility row (511) as data: the stored
// bytes against the item indices of the "GLOBAL SETTING" selectors. No widget
// here; the page feeds these from its controls.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "image/EditorState.h"
#include "image/ItemLists.h"
#include "image/RecordLayout.h"
#include "image/Switches.h"

namespace lz9 {

// Fields of a global source, one byte each: 0 channel, 1 number, 2 value on, 3 value off.
inline constexpr int kGlobalFields = kGlobalSourceBytes;

// A utility setting: its selector and the list it offers.
struct UtilitySetting {
  const char* name;
  ItemList items;
};
// The utility settings in byte order of row 511.
inline constexpr std::array<UtilitySetting, kUtilitySettings> kUtilitySelectors{{
    {"UtilOpMode_CmbBox", ItemList::OpMode},
    {"UtilClickless_CmbBox", ItemList::Clickless},
    {"UtilMutePosition_CmbBox", ItemList::MutePosition},
    {"UtilMaxBankNum_CmbBox", ItemList::MaxBank},
    {"UtilDupPcSend_CmbBox", ItemList::OffOn},
    {"UtilTempoSyncWith_CmbBox", ItemList::TempoSyncWith},
    {"UtilTempoSyncTime_CmbBox", ItemList::TempoSyncTime},
    {"UtilXpdlRate_CmbBox", ItemList::XpdlRate},
    {"UtilFs1_CmbBox", ItemList::FuncSwitch},
    {"UtilFs2_CmbBox", ItemList::FuncSwitch},
    {"UtilFs3_CmbBox", ItemList::FuncSwitch},
    {"UtilFs4_CmbBox", ItemList::FuncSwitch},
    {"UtilLp8Return_CmbBox", ItemList::MonoStereo},
    {"UtilLp9Return_CmbBox", ItemList::MonoStereo},
    {"UtilLp9SendSprit_CmbBox", ItemList::OffOn},
    {"UtilHoldIa2Mute_CmbBox", ItemList::HoldIa2Mute},
    {"UtilGlobalPreset_CmbBox", ItemList::EnableDisable},
    {"UtilLpOnMute_CmbBox", ItemList::LoopOnMute},
    {"UtilGroupSelect_CmbBox", ItemList::GroupSelect},
}};

// The item index of a field that the stored bytes give no item for; shown as
// no selection.
inline constexpr int64_t kNoItem = -1;
inline constexpr int64_t kGlobalOffItem = 128;  // "OFF" of the number and value lists

using GlobalCcBytes = std::array<uint8_t, kGlobalFields>;
using GlobalCcItems = std::array<int64_t, kGlobalFields>;

// Short name of source s ("L1" .. "C7", "Xpdl", "MT"); "" outside 0..27.
const char* GlobalSourceName(int source);
// Short name of field f ("Ch", "Num", "VOn", "VOff"); "" outside 0..3.
const char* GlobalFieldName(int field);
// The selector of (source, field): "Cc" + source + field + "_CmbBox", e.g. "CcL1Ch_CmbBox".
std::string GlobalCcSelectorName(int source, int field);

// Items of the selector of (source, field): 16 channels; "0".."127" and "OFF"
// for numbers and values, except the pedal's two values, which have no "OFF".
int GlobalCcItemCount(int source, int field);
inline bool IsGlobalCcItem(int source, int field, int64_t item) {
  return item >= 0 && item < GlobalCcItemCount(source, field);
}

// The bytes of an entry whose four fields hold items of their lists: channel
// index with +16, +32, +64 for a number, value on, value off of "OFF", each
// flagged field holding 0.
GlobalCcBytes EncodeGlobalCc(const GlobalCcItems& items);

// The items the stored bytes show, field by field; a field whose own bits
// name no item of its list (a value byte of 128 or more, a flag with a nonzero
// value, a flag where the list has no "OFF", bit 7 of the channel byte) gives
// kNoItem. For the bytes the editor writes, EncodeGlobalCc(Decode(b)) == b.
GlobalCcItems DecodeGlobalCc(int source, const GlobalCcBytes& bytes);

// The stored entry after the user set `field` to `item`: only the bits that
// field owns change (the channel owns bits 0..3 and 7 of byte 0, each other
// field its own byte and its flag bit), so a value the editor never writes
// stays until its own field is edited. On an entry in the editor's encoding
// this is the same as encoding all four fields.
GlobalCcBytes EditGlobalCc(const GlobalCcBytes& stored, int field, int64_t item);

// Entry bytes of row 510; a source outside 0..27 reads as zeros and is never written.
GlobalCcBytes ReadGlobalCc(const EditorState& m, int source);
void WriteGlobalCc(EditorState& m, int source, const GlobalCcBytes& bytes);

// "1".."16" and "--"; "OUT" and "THRU".
inline constexpr int kMidiInChItems = 17;
inline constexpr int kMidiOutThruItems = 2;

// Items of utility setting k (0..18); 0 outside.
int UtilityItemCount(int setting);
// Row 511 bytes 0..18 of the default image.
uint8_t UtilityDefault(int setting);

}  // namespace lz9
