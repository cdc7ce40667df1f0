// A scripted MIDI system for tests: a device list, and streams that record
// what is written and replay scripted input.
#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "midi/MidiSystem.h"

namespace lz9 {

class FakeMidiSystem : public MidiSystem {
 public:
  // Devices by number; nullopt: a device without a description.
  std::vector<std::optional<MidiDeviceInfo>> devices;
  int countOverride = -1;  // when >= 0, CountDevices answers this instead

  int CountDevices() override {
    return countOverride >= 0 ? countOverride : static_cast<int>(devices.size());
  }
  std::optional<MidiDeviceInfo> GetDeviceInfo(int device) override {
    if (device < 0 || device >= static_cast<int>(devices.size())) return std::nullopt;
    return devices[device];
  }
  int OpenOutput(int, int32_t, int32_t, std::unique_ptr<MidiStream>*) override { return -1; }
  int OpenInput(int, int32_t, std::unique_ptr<MidiStream>*) override { return -1; }
};

}  // namespace lz9
