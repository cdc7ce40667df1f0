// A scripted MIDI stream for the fuzz targets: it records what is written and
// hands out input events in ticks, with an optional failure at a chosen event.
// The script outlives the stream, which the transfer owns and destroys.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "midi/MidiSystem.h"

namespace lz9fuzz {

enum class Failure : uint8_t { None, Poll, Read, EmptyReads, Cancel };

struct Script {
  std::vector<uint32_t> events;
  size_t perTick = 100;
  Failure failure = Failure::None;
  size_t failAt = 0;

  std::vector<std::vector<uint8_t>> written;
  std::vector<uint32_t> delivered;  // events handed out by a Read that returned 1
  int closes = 0;
  int openStreams = 0;

  size_t next = 0;
  size_t inTick = 0;
  size_t polls = 0;
  int emptyLeft = 1500;
  bool failed = false;

  void NextTick() {
    inTick = 0;
    polls = 0;
  }
  bool Drained() const { return next >= events.size(); }
  // A tick never needs more polls than this; more is a drain that does not end.
  size_t PollLimit() const { return 4 * (perTick + 2000); }
};

class ScriptedStream : public lz9::MidiStream {
 public:
  explicit ScriptedStream(std::shared_ptr<Script> s) : s_(std::move(s)) { ++s_->openStreams; }
  ~ScriptedStream() override { --s_->openStreams; }

  int WriteSysEx(const std::vector<uint8_t>& message) override {
    s_->written.push_back(message);
    return 0;
  }
  int SetFilter(int32_t) override { return 0; }
  int Poll() override {
    Script& s = *s_;
    ++s.polls;
    if (s.polls > s.PollLimit()) {
      s.failed = true;  // checked by the target
      return 0;
    }
    if (s.Drained() || s.inTick >= s.perTick) return 0;
    if (s.failure == Failure::Poll && s.next == s.failAt) return -10000;
    return 1;
  }
  int Read(lz9::MidiEvent* event) override {
    Script& s = *s_;
    if (s.Drained()) return 0;
    if (s.failure == Failure::Read && s.next == s.failAt) return -9999;
    if (s.failure == Failure::EmptyReads && s.next == s.failAt && s.emptyLeft > 0) {
      --s.emptyLeft;
      return 0;
    }
    event->message = s.events[s.next++];
    s.delivered.push_back(event->message);
    ++s.inTick;
    return 1;
  }
  int Close() override {
    ++s_->closes;
    return 0;
  }

 private:
  std::shared_ptr<Script> s_;
};

}  // namespace lz9fuzz
