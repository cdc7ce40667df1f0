// A scripted MIDI system for tests: a device list, streams that record what is
// written, and a simulated device that answers the dump request with its image
// packed four bytes to an event. Faults can be injected: failed opens, writes,
// polls and reads, junk or silence on the input.
//
// Input streams behave as PortMidi's do: a stream receives only what arrives on
// the wire after it was opened, holds at most its bufferSize unread events, and
// an event arriving at a full buffer is lost and makes the next Read return
// pmBufferOverflow. The device goes on sending an answer whoever listens, and
// answers a request that comes in meanwhile once that answer has ended.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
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

  static constexpr int kBufferOverflow = -9996;  // pmBufferOverflow

  // The simulated device: its answer to the dump request (bytes on the wire),
  // and the wire rate. 0 is an ideal wire: the whole answer waits at once and
  // no stream buffer bounds it (no real wire is that fast, so the bound would
  // only hide what the test is about).
  bool answerRequests = true;
  std::vector<uint8_t> answer;
  double bytesPerSecond = 0;
  // The wire: events in order of arrival, taken by the open input stream.
  std::deque<Pending> input;

  // Words for error numbers, as PortMidi names its own; others are "Illegal error number".
  std::map<int, std::string> errorTexts = {{-10000, "Host error"},
                                           {-9999, "Invalid device ID"},
                                           {-9998, "Insufficient memory"},
                                           {-9997, "Buffer too small"},
                                           {kBufferOverflow, "Buffer overflow"},
                                           {-9995, "Bad pointer"},
                                           {-9994, "Invalid MIDI message Data"},
                                           {-9993, "Internal PortMidi Error"},
                                           {-9992, "Buffer cannot be made larger"}};

  // The fake's clock: real time plus what Advance added. After StopClock only
  // Advance moves it, so that a test decides how long the program was busy.
  Clock::time_point Now() const { return (clockStopped_ ? stoppedAt_ : Clock::now()) + advanced_; }
  void StopClock() {
    stoppedAt_ = Clock::now();
    clockStopped_ = true;
  }
  void Advance(Clock::duration d) { advanced_ += d; }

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
    for (uint32_t e : events) input.push_back({e, Now()});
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
    *stream = std::make_unique<Stream>(*this, true, bufferSize);
    return 0;
  }
  std::string ErrorText(int code) override {
    const auto it = errorTexts.find(code);
    return it != errorTexts.end() ? it->second : "Illegal error number";
  }

 private:
  static bool IsDumpRequest(const std::vector<uint8_t>& m) {
    return m == std::vector<uint8_t>{0xF0, 0x00, 0x4E, 0x17, 0x00, 0x05, 0x10, 0xF7};
  }
  void Answer(Clock::time_point requested) {
    // The device is busy until the last event already on the wire has arrived.
    const Clock::time_point start =
        input.empty() ? requested : std::max(requested, input.back().availableAt);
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
    Stream(FakeMidiSystem& sys, bool isInput, int32_t bufferSize = 0)
        : sys_(sys), input_(isInput), bufferSize_(bufferSize), openedAt_(sys.Now()) {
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
      s.time = sys_.Now();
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
      Receive();
      return buffer_.empty() && !overflow_ ? 0 : 1;
    }
    int Read(MidiEvent* event) override {
      if (sys_.readError != 0) return sys_.readError;
      Receive();
      if (overflow_) {
        overflow_ = false;
        return kBufferOverflow;
      }
      if (buffer_.empty()) return 0;
      event->message = buffer_.front();
      buffer_.pop_front();
      return 1;
    }
    int Close() override {
      if (closed_) return 0;
      ++sys_.closedStreams;
      End();
      return 0;
    }

   private:
    // Takes from the wire what has arrived by now.
    void Receive() {
      if (!input_ || closed_) return;
      const Clock::time_point now = sys_.Now();
      const bool bounded = sys_.bytesPerSecond > 0;
      while (!sys_.input.empty() && sys_.input.front().availableAt <= now) {
        const Pending p = sys_.input.front();
        sys_.input.pop_front();
        if (p.availableAt < openedAt_) continue;  // came before the stream was open
        if (bounded && buffer_.size() >= static_cast<size_t>(std::max(bufferSize_, 0))) {
          overflow_ = true;
          continue;
        }
        buffer_.push_back(p.message);
      }
    }
    void End() {
      closed_ = true;
      if (!input_) --sys_.liveOutputs;
    }
    FakeMidiSystem& sys_;
    bool input_;
    int32_t bufferSize_;
    Clock::time_point openedAt_;
    std::deque<uint32_t> buffer_;
    bool overflow_ = false;
    bool closed_ = false;
  };

  bool clockStopped_ = false;
  Clock::time_point stoppedAt_{};
  Clock::duration advanced_{};
};

}  // namespace lz9
