/*
 * Turns the system's device list into popup rows for inputs and outputs, and records in MidiInCnt
 * and MidiOutCnt which device number each row stands for.
 */
#include "app/MidiDeviceList.h"

#include <algorithm>
#include <iterator>

namespace lz9 {

MidiDeviceRows ListMidiDeviceRows(MidiSystem& midi, EditorState& m) {
  const size_t kMaxRows = std::size(m.MidiInCnt);
  MidiDeviceRows rows;
  std::fill(std::begin(m.MidiInCnt), std::end(m.MidiInCnt), 0);
  std::fill(std::begin(m.MidiOutCnt), std::end(m.MidiOutCnt), 0);
  try {
    const int count = midi.CountDevices();
    for (int n = 0; n < count; ++n) {
      const auto info = midi.GetDeviceInfo(n);
      if (!info) continue;
      // The next free row takes the device number. With device 0 output only and device 1 both
      // ways, input row 0 holds 1, output row 0 holds 0 and output row 1 holds 1.
      if (info->input && rows.inputs.size() < kMaxRows) {
        m.MidiInCnt[rows.inputs.size()] = n;
        rows.inputs.push_back(info->name);
      }
      if (info->output && rows.outputs.size() < kMaxRows) {
        m.MidiOutCnt[rows.outputs.size()] = n;
        rows.outputs.push_back(info->name);
      }
    }
  } catch (...) {
    // A broken MIDI layer must not stop the editor: no device is listed.
    rows = MidiDeviceRows{};
    std::fill(std::begin(m.MidiInCnt), std::end(m.MidiInCnt), 0);
    std::fill(std::begin(m.MidiOutCnt), std::end(m.MidiOutCnt), 0);
  }
  return rows;
}

}  // namespace lz9
