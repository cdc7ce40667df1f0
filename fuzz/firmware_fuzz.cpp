// Any file as a firmware file: the split against a model of its rules, the
// tables' bounds, a refused file leaving the tables as they were, and the
// update sending exactly the records, in order, up to the end record.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "FuzzMidi.h"
#include "FuzzSupport.h"
#include "image/EditorState.h"
#include "midi/Transfers.h"

namespace {

struct Split {
  std::vector<std::vector<uint8_t>> records;
  lz9::SplitResult result = lz9::SplitResult::Ok;
};

// The split written out on its own: F7-terminated records up to the one with
// "0" "1" at bytes 13 and 14; a record over 141 bytes or a 100002nd record
// refuses the file, and so does a file without one whole record.
Split Model(const std::vector<uint8_t>& file) {
  Split s;
  std::vector<uint8_t> rec;
  for (const uint8_t b : file) {
    rec.push_back(b);
    if (b != 0xF7) continue;
    if (rec.size() > lz9::kFirmwareRecordBytes) {
      s.result = lz9::SplitResult::RecordTooLong;
      return s;
    }
    if (s.records.size() > static_cast<size_t>(lz9::kFirmwareLast)) {
      s.result = lz9::SplitResult::TooManyRecords;
      return s;
    }
    const bool end = rec.size() >= 16 && rec[13] == 0x30 && rec[14] == 0x31;
    s.records.push_back(rec);
    rec.clear();
    if (end) break;
  }
  if (s.records.empty()) s.result = lz9::SplitResult::NoRecord;
  return s;
}

EditorState& M() {
  static auto* m = new EditorState();
  return *m;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  EditorState& m = M();
  const std::vector<uint8_t> file(data, data + size);
  const Split want = Model(file);

  // A file this size reaches at most size + 1 rows; keep them to see that a
  // refused file leaves them alone.
  const size_t rows = std::min<size_t>(size + 1, lz9::kFirmwareLast + 1);
  const std::vector<std::array<uint8_t, lz9::kFirmwareRecordBytes>> bufferBefore(
      m.FirmwareBuffer.begin(), m.FirmwareBuffer.begin() + rows);
  const std::vector<int64_t> rowBefore(m.FirmwareRow.begin(), m.FirmwareRow.begin() + rows);
  const int64_t lineBefore = m.FirmwareLine;

  const lz9::SplitResult got = lz9::SplitFirmware(file, m);
  LZ9_REQUIRE(got == want.result, "split result %d, rules give %d", static_cast<int>(got),
              static_cast<int>(want.result));
  if (got != lz9::SplitResult::Ok) {
    LZ9_REQUIRE(m.FirmwareLine == lineBefore, "a refused file changed the record count");
    LZ9_REQUIRE(std::equal(bufferBefore.begin(), bufferBefore.end(), m.FirmwareBuffer.begin()),
                "a refused file changed the records");
    LZ9_REQUIRE(std::equal(rowBefore.begin(), rowBefore.end(), m.FirmwareRow.begin()),
                "a refused file changed the record ends");
    return 0;
  }
  LZ9_REQUIRE(m.FirmwareLine == static_cast<int64_t>(want.records.size()) - 1,
              "FirmwareLine %lld for %zu records", static_cast<long long>(m.FirmwareLine),
              want.records.size());
  for (size_t r = 0; r < want.records.size(); ++r) {
    const auto& rec = want.records[r];
    LZ9_REQUIRE(m.FirmwareRow[r] == static_cast<int64_t>(rec.size()) - 1, "record %zu end", r);
    LZ9_REQUIRE(std::equal(rec.begin(), rec.end(), m.FirmwareBuffer[r].begin()), "record %zu bytes",
                r);
  }

  // The update: the animation, "UPDATE", then one record per tick.
  auto script = std::make_shared<lz9fuzz::Script>();
  {
    lz9::FirmwareTransfer t(m, std::make_unique<lz9fuzz::ScriptedStream>(script));
    t.Event_Open();
    for (int tick = 0; t.startTimerOn; ++tick) {
      LZ9_REQUIRE(tick < 1000, "the loading animation does not end");
      t.StartTimer_Action();
    }
    t.StartUpdate();
    size_t ticks = 0;
    while (t.transferTimerOn) {
      LZ9_REQUIRE(++ticks <= want.records.size() + 1, "more send ticks than records");
      const auto step = t.TransferTimer_Action();
      LZ9_REQUIRE(t.progressValue >= 0 && t.progressValue <= 102, "bar at %d", t.progressValue);
      if (step == lz9::FirmwareTransfer::Step::Ended) break;
    }
    LZ9_REQUIRE(script->openStreams == 0 && script->closes == 1, "output not closed at the end");
  }
  LZ9_REQUIRE(script->written.size() == want.records.size(), "%zu records sent of %zu",
              script->written.size(), want.records.size());
  for (size_t r = 0; r < want.records.size(); ++r) {
    const auto& rec = want.records[r];
    const auto& sent = script->written[r];
    LZ9_REQUIRE(sent.size() > rec.size() && std::equal(rec.begin(), rec.end(), sent.begin()),
                "record %zu sent changed", r);
    LZ9_REQUIRE(
        std::all_of(sent.begin() + rec.size(), sent.end(), [](uint8_t b) { return b == 0; }),
        "record %zu sent with bytes after its F7", r);
  }
  return 0;
}
