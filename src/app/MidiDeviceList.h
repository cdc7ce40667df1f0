// The rows of the two MIDI port popups, from the system's device list.
#pragma once

#include <string>
#include <vector>

#include "image/EditorState.h"
#include "midi/MidiSystem.h"

namespace lz9 {

struct MidiDeviceRows {
  std::vector<std::string> inputs;   // row r stands for device m.MidiInCnt[r]
  std::vector<std::string> outputs;  // row r stands for device m.MidiOutCnt[r]
};

// Lists the devices in device order, at most 101 per direction (the size of
// the row tables); later devices of a full direction are not listed. Fills
// MidiInCnt and MidiOutCnt and leaves their other entries 0. A device list
// that cannot be read gives no rows at all.
MidiDeviceRows ListMidiDeviceRows(MidiSystem& midi, EditorState& m);

}  // namespace lz9
