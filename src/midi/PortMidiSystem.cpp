/*
 * Lists MIDI devices and opens streams by calling the PortMidi C library. The library is
 * initialized when the system object is built and terminated when it is destroyed, so streams must
 * be closed before that object goes. Opening a device yields a raw PortMidi handle, which a
 * private wrapper then owns until it is closed or deleted. Results pass through as PortMidi
 * numbers, and ErrorText turns them into words.
 */
#include "midi/PortMidiSystem.h"

#include <portmidi.h>

#include <algorithm>
#include <chrono>
#include <string>

namespace lz9 {

namespace {

// Time stamps are ignored (latency 0); PortMidi still wants a clock.
PmTimestamp Now(void*) {
  using namespace std::chrono;
  // The steady clock never steps back when the system time is changed. The cast keeps 32 bits, so
  // the value wraps about every 49.7 days.
  return static_cast<PmTimestamp>(
      duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

class PmStreamWrapper : public MidiStream {
 public:
  explicit PmStreamWrapper(PortMidiStream* s) : s_(s) {}
  ~PmStreamWrapper() override { Close(); }
  int WriteSysEx(const std::vector<uint8_t>& message) override {
    // A closed stream and an empty message give the same error.
    if (s_ == nullptr || message.empty()) return pmBadPtr;
    // PortMidi reads up to and including the first F7, whatever the block's
    // length: without one it would read past the block.
    if (std::find(message.begin(), message.end(), 0xF7) == message.end()) return pmBadData;
    // The cast only satisfies PortMidi's non-const parameter.
    return Pm_WriteSysEx(s_, 0, const_cast<unsigned char*>(message.data()));
  }
  int SetFilter(int32_t mask) override { return s_ ? Pm_SetFilter(s_, mask) : pmBadPtr; }
  int Poll() override { return s_ ? Pm_Poll(s_) : pmBadPtr; }
  int Read(MidiEvent* event) override {
    if (s_ == nullptr || event == nullptr) return pmBadPtr;
    PmEvent e{};
    const int n = Pm_Read(s_, &e, 1);
    // On zero or an error the caller's event stays as it was.
    if (n == 1) {
      event->message = static_cast<uint32_t>(e.message);
      event->timestamp = e.timestamp;
    }
    return n;
  }
  int Close() override {
    if (s_ == nullptr) return 0;
    const int r = Pm_Close(s_);
    // Clearing the handle makes a second Close return 0, so the destructor may follow an explicit
    // Close.
    s_ = nullptr;
    return r;
  }

 private:
  PortMidiStream* s_;
};

}  // namespace

std::string PortMidiSystem::ErrorText(int code) {
  const char* text = Pm_GetErrorText(static_cast<PmError>(code));
  std::string words = text != nullptr ? text : "";
  // PortMidi answers "PortMidi: `Buffer overflow'"; the message wants the words alone.
  const std::string prefix = "PortMidi: ";
  if (words.compare(0, prefix.size(), prefix) == 0) words.erase(0, prefix.size());
  // The size test comes first because front and back are undefined on an empty string.
  if (words.size() >= 2 && words.front() == '`' && words.back() == '\'') {
    words = words.substr(1, words.size() - 2);
  }
  return words;
}

PortMidiSystem::PortMidiSystem() { Pm_Initialize(); }
PortMidiSystem::~PortMidiSystem() { Pm_Terminate(); }

int PortMidiSystem::CountDevices() { return Pm_CountDevices(); }

std::optional<MidiDeviceInfo> PortMidiSystem::GetDeviceInfo(int device) {
  const PmDeviceInfo* info = Pm_GetDeviceInfo(device);
  if (info == nullptr) return std::nullopt;
  MidiDeviceInfo d;
  d.name = info->name ? info->name : "";
  d.input = info->input != 0;
  d.output = info->output != 0;
  return d;
}

int PortMidiSystem::OpenOutput(int device, int32_t bufferSize, int32_t latency,
                               std::unique_ptr<MidiStream>* stream) {
  PortMidiStream* s = nullptr;
  const PmError e = Pm_OpenOutput(&s, device, nullptr, bufferSize, Now, nullptr, latency);
  // On failure *stream is left untouched.
  if (e != pmNoError) return e;
  if (s == nullptr) return pmInternalError;
  *stream = std::make_unique<PmStreamWrapper>(s);
  return 0;
}

int PortMidiSystem::OpenInput(int device, int32_t bufferSize, std::unique_ptr<MidiStream>* stream) {
  PortMidiStream* s = nullptr;
  const PmError e = Pm_OpenInput(&s, device, nullptr, bufferSize, Now, nullptr);
  if (e != pmNoError) return e;
  if (s == nullptr) return pmInternalError;
  *stream = std::make_unique<PmStreamWrapper>(s);
  return 0;
}

}  // namespace lz9
