// The MIDI seam: device listing and streams. The real implementation is a thin
// wrapper over the PortMidi C API (PortMidiSystem.h); tests use a fake.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace lz9 {

struct MidiDeviceInfo {
  std::string name;
  bool input = false;
  bool output = false;
};

// One incoming event: its four data bytes, first byte in the lowest bits.
struct MidiEvent {
  uint32_t message = 0;
  int32_t timestamp = 0;
};

class MidiStream {
 public:
  virtual ~MidiStream() = default;
  // Sends a SysEx message up to and including its first F7; time stamp 0.
  // Returns 0 or a PortMidi error number.
  virtual int WriteSysEx(const std::vector<uint8_t>& message) = 0;
  virtual int SetFilter(int32_t mask) = 0;
  // 1 when input is waiting, 0 when none, negative on error.
  virtual int Poll() = 0;
  // Reads one event; returns the number read (0 or 1) or a negative error.
  virtual int Read(MidiEvent* event) = 0;
  virtual int Close() = 0;
};

class MidiSystem {
 public:
  virtual ~MidiSystem() = default;
  virtual int CountDevices() = 0;
  // nullopt when the device has no description.
  virtual std::optional<MidiDeviceInfo> GetDeviceInfo(int device) = 0;
  // Open a stream; returns 0 and sets *stream, or a PortMidi error number.
  virtual int OpenOutput(int device, int32_t bufferSize, int32_t latency,
                         std::unique_ptr<MidiStream>* stream) = 0;
  virtual int OpenInput(int device, int32_t bufferSize, std::unique_ptr<MidiStream>* stream) = 0;
  // The error `code` in words, e.g. "Buffer overflow" for -9996.
  virtual std::string ErrorText(int code) = 0;
};

}  // namespace lz9
