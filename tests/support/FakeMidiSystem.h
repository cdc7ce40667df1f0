// A scripted MIDI system for tests: a device list, streams that record what is
// written, and a simulated device that answers the dump request with its image
// packed four bytes to an event. Faults can be injected: failed opens, writes,
// polls and reads, junk or silence on the input.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "midi/MidiSystem.h"

namespace lz9 {

class FakeMidiSystem : public MidiSystem {
 public:
  using Clock = std::chrono::steady_clock;

  // Devices by number; nullopt: a device without a description.
  std::vector<std::optional<MidiDeviceInfo>> devices;
  int countOverride = -1;  // when >= 0, CountDevices answers this instead

  struct OpenCall {
    bool input = false;
    int device = 0;
    int32_t bufferSize = 0;
    int32_t latency = 0;
  };
  struct Sent {
    std::vector<uint8_t> bytes;  // as they leave: up to and including the first F7
    size_t blockSize = 0;        // size of the block handed to the stream
    Clock::time_point time;
  };
  struct Pending {
    uint32_t message = 0;
    Clock::time_point availableAt;
  };

  int openOutputResult = 0;  // non-zero: OpenOutput fails with it
  int openInputResult = 0;
  std::vector<OpenCall> opens;
  std::vector<Sent> sent;
  std::vector<int32_t> filters;
  int failWriteAt = -1;  // the write of this index (0-based) returns writeError
  int writeError = -9999;
  int pollError = 0;  // non-zero: every Poll returns it
  int readError = 0;  // non-zero: every Read returns it
  int liveOutputs = 0, maxLiveOutputs = 0;
  int closedStreams = 0;   // streams closed with Close
  int droppedStreams = 0;  // streams destroyed without Close

  // The simulated device: its answer to the dump request (bytes on the wire),
  // and the wire rate (0: the whole answer is waiting at once).
  bool answerRequests = true;
  std::vector<uint8_t> answer;
  double bytesPerSecond = 0;
  std::deque<Pending> input;

  // Packs a byte stream into events of four bytes as PortMidi delivers SysEx:
  // an event ends after an F7, and the last one of a message is padded with 0.
  static std::vector<uint32_t> Pack(const std::vector<uint8_t>& bytes,
                                    std::vector<int>* sizes = nullptr) {
    std::vector<uint32_t> events;
    uint32_t e = 0;
    int n = 0;
    for (uint8_t b : bytes) {
      e |= static_cast<uint32_t>(b) << (8 * n);
      ++n;
      if (n == 4 || b == 0xF7) {
        events.push_back(e);
        if (sizes) sizes->push_back(n);
        e = 0;
        n = 0;
      }
    }
    if (n > 0) {
      events.push_back(e);
      if (sizes) sizes->push_back(n);
    }
    return events;
  }
  void Inject(const std::vector<uint32_t>& events) {
    for (uint32_t e : events) input.push_back({e, Clock::now()});
  }
  void InjectBytes(const std::vector<uint8_t>& bytes) { Inject(Pack(bytes)); }

  // Messages written that equal `bytes`.
  int CountSent(const std::vector<uint8_t>& bytes) const {
    int n = 0;
    for (const auto& s : sent) n += s.bytes == bytes ? 1 : 0;
    return n;
  }

  int CountDevices() override {
    return countOverride >= 0 ? countOverride : static_cast<int>(devices.size());
  }
  std::optional<MidiDeviceInfo> GetDeviceInfo(int device) override {
    if (device < 0 || device >= static_cast<int>(devices.size())) return std::nullopt;
    return devices[device];
  }
  int OpenOutput(int device, int32_t bufferSize, int32_t latency,
                 std::unique_ptr<MidiStream>* stream) override {
    opens.push_back({false, device, bufferSize, latency});
    if (openOutputResult != 0) return openOutputResult;
    *stream = std::make_unique<Stream>(*this, false);
    return 0;
  }
  int OpenInput(int device, int32_t bufferSize, std::unique_ptr<MidiStream>* stream) override {
    opens.push_back({true, device, bufferSize, 0});
    if (openInputResult != 0) return openInputResult;
    *stream = std::make_unique<Stream>(*this, true);
    return 0;
  }

 private:
  static bool IsDumpRequest(const std::vector<uint8_t>& m) {
    return m == std::vector<uint8_t>{0xF0, 0x00, 0x4E, 0x17, 0x00, 0x05, 0x10, 0xF7};
  }
  void Answer(Clock::time_point start) {
    // An event is there once its last byte has come over the wire.
    std::vector<int> sizes;
    const std::vector<uint32_t> events = Pack(answer, &sizes);
    size_t bytesSoFar = 0;
    for (size_t i = 0; i < events.size(); ++i) {
      const uint32_t e = events[i];
      bytesSoFar += sizes[i];
      auto at = start;
      if (bytesPerSecond > 0) {
        at += std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(static_cast<double>(bytesSoFar) / bytesPerSecond));
      }
      input.push_back({e, at});
    }
  }

  class Stream : public MidiStream {
   public:
    Stream(FakeMidiSystem& sys, bool isInput) : sys_(sys), input_(isInput) {
      if (!input_) {
        ++sys_.liveOutputs;
        if (sys_.liveOutputs > sys_.maxLiveOutputs) sys_.maxLiveOutputs = sys_.liveOutputs;
      }
    }
    ~Stream() override {
      if (!closed_) {
        ++sys_.droppedStreams;
        End();
      }
    }
    int WriteSysEx(const std::vector<uint8_t>& block) override {
      if (closed_) return -1;
      const int index = static_cast<int>(sys_.sent.size());
      Sent s;
      s.blockSize = block.size();
      s.time = Clock::now();
      for (uint8_t b : block) {
        s.bytes.push_back(b);
        if (b == 0xF7) break;
      }
      if (index == sys_.failWriteAt) return sys_.writeError;
      sys_.sent.push_back(s);
      if (sys_.answerRequests && IsDumpRequest(s.bytes)) sys_.Answer(s.time);
      return 0;
    }
    int SetFilter(int32_t mask) override {
      sys_.filters.push_back(mask);
      return 0;
    }
    int Poll() override {
      if (sys_.pollError != 0) return sys_.pollError;
      return !sys_.input.empty() && sys_.input.front().availableAt <= Clock::now() ? 1 : 0;
    }
    int Read(MidiEvent* event) override {
      if (sys_.readError != 0) return sys_.readError;
      if (sys_.input.empty() || sys_.input.front().availableAt > Clock::now()) return 0;
      event->message = sys_.input.front().message;
      sys_.input.pop_front();
      return 1;
    }
    int Close() override {
      if (closed_) return 0;
      ++sys_.closedStreams;
      End();
      return 0;
    }

   private:
    void End() {
      closed_ = true;
      if (!input_) --sys_.liveOutputs;
    }
    FakeMidiSystem& sys_;
    bool input_;
    bool closed_ = false;
  };
};

}  // namespace lz9
