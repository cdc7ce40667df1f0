// A load from the device fed with any event stream: the reassembly against a
// model of its rules, the progress, the end of the load on completion, error,
// CANCEL and silence once the answer has begun, and the validation and commit
// of what came in.
//
// Input: [events per tick - 1] [failure kind] [failure event, 2 bytes, x4]
// then the events, four bytes each, first byte lowest.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "FuzzImage.h"
#include "FuzzMidi.h"
#include "midi/Transfers.h"

namespace {

using lz9fuzz::Failure;

lz9fuzz::ImageFixture& Fixture() {
  static auto* f = new lz9fuzz::ImageFixture();
  return *f;
}

// The reassembly rules written out on their own: a message is kept from an
// event that begins with F0 up to its first F7; outside a message an event is
// dropped whole. A load keeps nothing before the frame of row 0: until then a
// message is decided by its first nine bytes (F0 00 4E 17 00 05 7F 00 00 or
// dropped), and an event that begins with F0 begins a new message.
class Reassembly {
 public:
  void Feed(uint32_t e) {
    uint8_t b[4];
    for (int i = 0; i < 4; ++i) b[i] = static_cast<uint8_t>(e >> (8 * i));
    if (!inside_ || (!started_ && b[0] == 0xF0)) {
      if (b[0] != 0xF0) return;
      inside_ = true;
      head_.clear();
    }
    for (int i = 0; i < 4 && inside_; ++i) Take(b[i]);
  }
  const std::vector<uint8_t>& Kept() const { return kept_; }

 private:
  void Take(uint8_t x) {
    static const std::vector<uint8_t> kRowZero = {0xF0, 0x00, 0x4E, 0x17, 0x00,
                                                  0x05, 0x7F, 0x00, 0x00};
    if (started_) {
      kept_.push_back(x);
    } else if (head_.size() < kRowZero.size()) {
      head_.push_back(x);
      if (head_ == kRowZero) {
        started_ = true;
        kept_ = head_;
      }
    }
    if (x == 0xF7) inside_ = false;
  }
  std::vector<uint8_t> kept_;
  std::vector<uint8_t> head_;
  bool inside_ = false;
  bool started_ = false;
};

void RequireClosed(const lz9fuzz::Script& in, const lz9fuzz::Script& out, const char* when) {
  LZ9_REQUIRE(in.openStreams == 0 && out.openStreams == 0, "streams still held %s", when);
  LZ9_REQUIRE(in.closes == 1 && out.closes == 1, "streams closed %d/%d times %s", in.closes,
              out.closes, when);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 4) return 0;
  auto& fx = Fixture();
  fx.Reset();
  EditorState& m = fx.M();

  auto in = std::make_shared<lz9fuzz::Script>();
  auto out = std::make_shared<lz9fuzz::Script>();
  in->perTick = size_t{data[0]} + 1;
  in->failure = static_cast<Failure>(data[1] % 5);
  in->failAt = ((size_t{data[2]} << 8) | data[3]) * 4;
  for (size_t i = 4; i + 4 <= size; i += 4) {
    in->events.push_back(uint32_t{data[i]} | uint32_t{data[i + 1]} << 8 |
                         uint32_t{data[i + 2]} << 16 | uint32_t{data[i + 3]} << 24);
  }

  lz9::LoadTransfer t(std::make_unique<lz9fuzz::ScriptedStream>(in),
                      std::make_unique<lz9fuzz::ScriptedStream>(out));
  t.Event_Open();
  LZ9_REQUIRE(t.StartTimer_Action() == lz9::LoadTransfer::Step::Continue,
              "the request was written and the load did not go on");
  const auto& request = lz9::DumpRequest();
  LZ9_REQUIRE(out->written.size() == 1, "%zu writes for the request", out->written.size());
  LZ9_REQUIRE(std::equal(request.begin(), request.end(), out->written[0].begin()),
              "the request is not F0 00 4E 17 00 05 10 F7");
  LZ9_REQUIRE(t.Assembler().SysExCnt() == 0 && !t.Assembler().ReadingSysEx(),
              "the request did not reset the assembler");

  Reassembly model;
  size_t fed = 0;
  size_t checked = 0;
  bool cancelled = false;
  int idleTicks = 0;
  int silentTicks = 0;  // receive ticks in a row that delivered nothing, once kept bytes began
  for (;;) {
    in->NextTick();
    if (in->failure == Failure::Cancel && !cancelled && in->next >= in->failAt) {
      t.Cancel();
      cancelled = true;
    }
    const lz9::LoadTransfer::Step step = t.ReceiveTick();
    LZ9_REQUIRE(!in->failed, "a receive tick kept polling without end");

    const bool arrived = fed < in->delivered.size();
    for (; fed < in->delivered.size(); ++fed) model.Feed(in->delivered[fed]);
    const std::vector<uint8_t>& want = model.Kept();
    const int64_t count = t.Assembler().SysExCnt();
    const auto kept = std::min<size_t>(want.size(), lz9::kFileBytes);
    LZ9_REQUIRE(count == static_cast<int64_t>(kept), "count %lld, rules give %zu",
                static_cast<long long>(count), want.size());
    // Bytes once stored never change, so each tick checks what it added.
    LZ9_REQUIRE(std::equal(want.begin() + checked, want.begin() + kept,
                           t.Assembler().Buffer().begin() + checked),
                "reassembled bytes differ from the rules");
    checked = kept;
    // Completion and CANCEL come first; before the first kept byte the load waits for ever.
    if (kept > 0 && count < lz9::kFileBytes && !cancelled)
      silentTicks = arrived ? 0 : silentTicks + 1;
    const bool silent = kept > 0 && silentTicks >= lz9::kLoadSilentTicks;
    using Step = lz9::LoadTransfer::Step;
    if (step == Step::Error) {
      LZ9_REQUIRE(in->failure == Failure::Poll || in->failure == Failure::Read,
                  "an error with no failing call");
      RequireClosed(*in, *out, "after an error");
      fx.RequireUntouched("a failed load");
      return 0;
    }
    LZ9_REQUIRE(t.progressValue == count / 133, "bar %d at %lld bytes", t.progressValue,
                static_cast<long long>(count));
    const std::string label = std::to_string(std::min<int64_t>(count / 690, 100)) + " %";
    LZ9_REQUIRE(t.label == label, "label '%s' at %lld bytes", t.label.c_str(),
                static_cast<long long>(count));
    if (count >= lz9::kFileBytes) {
      LZ9_REQUIRE(step == Step::Complete, "70656 bytes in and no completion");
      LZ9_REQUIRE(
          std::equal(want.begin(), want.begin() + lz9::kFileBytes, t.Assembler().Buffer().begin()),
          "an earlier byte changed in the reception buffer");
      std::copy_n(t.Assembler().Buffer().begin(), lz9::kFileBytes, m.InBuffer.begin());
      m.ErrorCheck = 0;
      lz9::CheckInput(m);
      const bool valid = lz9fuzz::StreamIsValid(want.data());
      LZ9_REQUIRE(m.ErrorCheck == (valid ? 0 : 1), "wrong verdict on the received frames");
      if (valid) {
        lz9::ArrangeData(m);
        fx.RequireCommitted(want.data());
      } else {
        fx.RequireUntouched("an invalid load");
      }
      t.Finish();
      RequireClosed(*in, *out, "after completion");
      return 0;
    }
    if (step == Step::Ended) {
      LZ9_REQUIRE(cancelled, "the load ended with no CANCEL");
      RequireClosed(*in, *out, "after CANCEL");
      fx.RequireUntouched("a cancelled load");
      return 0;
    }
    if (step == Step::Stalled) {
      LZ9_REQUIRE(silent, "stopped as silent after %d quiet ticks", silentTicks);
      RequireClosed(*in, *out, "after the answer fell silent");
      fx.RequireUntouched("a load that fell silent");
      return 0;
    }
    LZ9_REQUIRE(step == Step::Continue, "unexpected step");
    LZ9_REQUIRE(!cancelled, "CANCEL did not end the load");
    LZ9_REQUIRE(!silent, "silent for %d ticks after the answer began and still waiting",
                silentTicks);
    // Empty reads may stall a tick; once everything is in, quiet ticks end the run: enough of
    // them that an answer which had begun is stopped as silent first.
    if (in->Drained() && ++idleTicks > lz9::kLoadSilentTicks + 2) {
      LZ9_REQUIRE(kept == 0, "an answer fell silent and the load still waits");
      LZ9_REQUIRE(in->openStreams == 1 && out->openStreams == 1, "streams closed mid-load");
      t.Abort();
      RequireClosed(*in, *out, "after quitting");
      fx.RequireUntouched("an unfinished load");
      return 0;
    }
  }
}
