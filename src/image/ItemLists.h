// The fixed item lists of every selector. The image stores the chosen item's
// index, so the texts, their order and their count are part of the file format.
#pragma once

#include <QStringList>

namespace lz9 {

enum class ItemList {
  PstGlb,         // "PST", "GLB"
  Channel,        // "1".."16"
  Value,          // "0".."127"
  ValueOff,       // "0".."127", "OFF"
  ProgramOff,     // "1".."128", "OFF"
  PedalBegin,     // "0".."127", "OFF", "PDL"
  PresetTempo,    // "40".."209", "OFF"
  MidiInChannel,  // "1".."16", "--"
  OutThru,        // "OUT", "THRU"
  OpMode,         // utility 0
  Clickless,      // utility 1
  MutePosition,   // utility 2
  MaxBank,        // utility 3
  OffOn,          // utility 4 and 14
  TempoSyncWith,  // utility 5
  TempoSyncTime,  // utility 6
  XpdlRate,       // utility 7
  FuncSwitch,     // utilities 8..11
  MonoStereo,     // utilities 12 and 13
  HoldIa2Mute,    // utility 15
  EnableDisable,  // utility 16
  LoopOnMute,     // utility 17
  GroupSelect,    // utility 18
  PresetCopy,     // " BK01 PRST1" .. " BK60 PRST6", " GLOB PRST"
  SongCopy,       // " SONG 01" .. " SONG 99"
  SetCopy,        // " SET 01" .. " SET 40"
  SongTempo,      // "40".."209", "PST", "GLB"
};

// The texts of one list, index 0 first.
QStringList ItemListTexts(ItemList list);

}  // namespace lz9
