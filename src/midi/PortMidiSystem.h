// MidiSystem over the PortMidi C API (the system's shared library).
#pragma once

#include "midi/MidiSystem.h"

namespace lz9 {

class PortMidiSystem : public MidiSystem {
 public:
  PortMidiSystem();
  ~PortMidiSystem() override;
  int CountDevices() override;
  std::optional<MidiDeviceInfo> GetDeviceInfo(int device) override;
  int OpenOutput(int device, int32_t bufferSize, int32_t latency,
                 std::unique_ptr<MidiStream>* stream) override;
  int OpenInput(int device, int32_t bufferSize, std::unique_ptr<MidiStream>* stream) override;
  std::string ErrorText(int code) override;
};

}  // namespace lz9
