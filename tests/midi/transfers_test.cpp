// The transfer logic driven tick by tick: assembler, firmware splitter, dump,
// load and firmware update state machines against the fake MIDI system.
#include "midi/Transfers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "midi/PortMidiSystem.h"
#include "support/FakeMidiSystem.h"

namespace lz9 {
namespace {

using Bytes = std::vector<uint8_t>;

// Packs four bytes into one event with b0 in the lowest byte, the order in which the assembler
// takes them: Ev(0xF0, 1, 2, 0xF7) is 0xF70201F0. b3 is widened first because a byte of 0x80 or
// more shifted by 24 would not fit a signed int.
uint32_t Ev(uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3) {
  return b0 | (b1 << 8) | (b2 << 16) | (static_cast<uint32_t>(b3) << 24);
}

// EXPECT and not ASSERT, since ASSERT can only be used in a function that returns void. A failed
// open is reported, but the test goes on with whatever s holds.
std::unique_ptr<MidiStream> OpenOut(FakeMidiSystem& f) {
  std::unique_ptr<MidiStream> s;
  EXPECT_EQ(f.OpenOutput(0, kOutputBufferSize, kOutputLatency, &s), 0);
  return s;
}
// The buffer size is a parameter so that a test can make the input overflow on purpose.
std::unique_ptr<MidiStream> OpenIn(FakeMidiSystem& f, int32_t bufferSize = kInputBufferSize) {
  std::unique_ptr<MidiStream> s;
  EXPECT_EQ(f.OpenInput(0, bufferSize, &s), 0);
  return s;
}

// 512 well-formed frames; row r carries byte value (r + k) % 128 at data byte k.
Bytes Frames() {
  // A frame is 138 bytes: 7 of header, 2 of row number, 128 of data and the closing F7.
  Bytes b(kFileBytes);
  for (int r = 0; r < kRows; ++r) {
    uint8_t* f = b.data() + r * kFrameBytes;
    const uint8_t head[] = {0xF0, 0x00, 0x4E, 0x17, 0x00, 0x05, 0x7F};
    std::copy(std::begin(head), std::end(head), f);
    // The row number is split into two 7-bit halves, because bytes inside a SysEx message must
    // stay below 0x80. Row 300 gives 2 and 44.
    f[7] = static_cast<uint8_t>(r / 128);
    f[8] = static_cast<uint8_t>(r % 128);
    // The pattern moves by one per row, so a lost, shifted or swapped frame compares unequal. Rows
    // 128 apart have the same data and differ only in the row bytes.
    for (int k = 0; k < kRowBytes; ++k) f[9 + k] = static_cast<uint8_t>((r + k) % 128);
    f[137] = 0xF7;
  }
  return b;
}

// ---- assembler

struct AssemblerCase {
  const char* name;
  std::vector<uint32_t> events;
  Bytes stored;
  bool reading;
};

// GoogleTest finds this overload by argument lookup and prints the case name where it would
// otherwise dump the bytes of the struct.
void PrintTo(const AssemblerCase& c, std::ostream* os) { *os << c.name; }

class AssemblerTest : public testing::TestWithParam<AssemblerCase> {};

// The assembler is built without a start pattern here, so a message counts from its F0 whatever
// follows it.
TEST_P(AssemblerTest, StoresWholeMessagesOnly) {
  SysExAssembler a;
  for (uint32_t e : GetParam().events) a.Feed(e);
  // Only the first SysExCnt() bytes are compared; the buffer may be longer than what has been
  // stored.
  const Bytes got(a.Buffer().begin(), a.Buffer().begin() + a.SysExCnt());
  EXPECT_EQ(got, GetParam().stored);
  EXPECT_EQ(a.ReadingSysEx(), GetParam().reading);
}

// Outside a message an event counts only if its first byte is F0; an F0 at byte 1 is dropped with
// the rest of its event. Inside, bytes are stored up to F7, and what follows F7 in the same event
// is lost. So Ev(0xF0, 1, 2, 3) and then Ev(4, 0xF7, 0xF0, 0x11) leave F0 1 2 3 4 F7, and the
// second F0 opens nothing. An F0 inside an open message is stored as data.
INSTANTIATE_TEST_SUITE_P(
    Events, AssemblerTest,
    testing::Values(AssemblerCase{"JunkOutsideDroppedWhole",
                                  {Ev(0x12, 0xF0, 0xF7, 0), Ev(0xF0, 1, 2, 0xF7)},
                                  {0xF0, 1, 2, 0xF7},
                                  false},
                    AssemblerCase{"F0F7KeepsOutside", {Ev(0xF0, 0xF7, 9, 9)}, {0xF0, 0xF7}, false},
                    AssemblerCase{"F7AtByte2", {Ev(0xF0, 1, 0xF7, 9)}, {0xF0, 1, 0xF7}, false},
                    AssemblerCase{"F7AtByte3", {Ev(0xF0, 1, 2, 0xF7)}, {0xF0, 1, 2, 0xF7}, false},
                    AssemblerCase{
                        "OpenMessageStaysInside", {Ev(0xF0, 1, 2, 3)}, {0xF0, 1, 2, 3}, true},
                    AssemblerCase{"InsideF7FirstDropsRest",
                                  {Ev(0xF0, 1, 2, 3), Ev(0xF7, 7, 7, 7), Ev(7, 7, 7, 7)},
                                  {0xF0, 1, 2, 3, 0xF7},
                                  false},
                    AssemblerCase{"InsideF0IsData",
                                  {Ev(0xF0, 1, 2, 3), Ev(0xF0, 4, 0xF7, 5)},
                                  {0xF0, 1, 2, 3, 0xF0, 4, 0xF7},
                                  false},
                    AssemblerCase{"ForeignSysExKeptBackToBack",
                                  {Ev(0xF0, 0x41, 0xF7, 0), Ev(0xF0, 0x00, 0x4E, 0xF7)},
                                  {0xF0, 0x41, 0xF7, 0xF0, 0x00, 0x4E, 0xF7},
                                  false},
                    AssemblerCase{"BytesAfterF7InLastEvent",
                                  {Ev(0xF0, 1, 2, 3), Ev(4, 0xF7, 0xF0, 0x11)},
                                  {0xF0, 1, 2, 3, 4, 0xF7},
                                  false}),
    [](const auto& info) { return std::string(info.param.name); });

// 512 frames as above; frame r of them.
Bytes FrameOf(const Bytes& all, int r) {
  // Both ends come from r: frame 5 is bytes 690 up to, but not including, 828.
  return Bytes(all.begin() + r * kFrameBytes, all.begin() + (r + 1) * kFrameBytes);
}
// Joins the parts in the order given. The parameter type lets a call mix named Bytes with plain
// braced byte lists.
Bytes Cat(std::initializer_list<Bytes> parts) {
  Bytes b;
  for (const auto& p : parts) b.insert(b.end(), p.begin(), p.end());
  return b;
}

struct StartCase {
  const char* name;
  Bytes wire;  // packed as the device sends it
  Bytes stored;
  bool reading;
};

void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

class AssemblerFromRowZeroTest : public testing::TestWithParam<StartCase> {};

// With a start pattern nothing is counted until the first nine bytes of a message match the frame
// of row 0. From then on everything is kept, as without a pattern, including foreign messages.
TEST_P(AssemblerFromRowZeroTest, DropsEverythingBeforeTheFrameOfRowZero) {
  SysExAssembler a(kFileBytes, RowZeroFrameStart());
  for (uint32_t e : FakeMidiSystem::Pack(GetParam().wire)) a.Feed(e);
  const Bytes got(a.Buffer().begin(), a.Buffer().begin() + a.SysExCnt());
  EXPECT_EQ(got, GetParam().stored);
  EXPECT_EQ(a.ReadingSysEx(), GetParam().reading);
}

// These constants are initialised in the order they are written, so kAll must stay above the
// frames cut from it.
const Bytes kAll = Frames();
const Bytes kRow0 = FrameOf(kAll, 0);
const Bytes kRow5 = FrameOf(kAll, 5);
// A complete message that already differs from a frame in its second byte, 0x41 where a frame has
// 0x00.
const Bytes kForeign = {0xF0, 0x41, 0x10, 0xF7};
// Works on a copy, so the shared frame constants stay intact for the other cases.
Bytes WrongByte(const Bytes& frame, size_t at, uint8_t value) {
  Bytes b = frame;
  b[at] = value;
  return b;
}

// The two wrong-byte cases change index 6, the last header byte, and index 7, the high half of the
// row number; with 0x01 there the frame is that of row 128. While the start is being looked for,
// F0 begins the match anew, unlike F0 in a message already being stored. The last two cases stand
// on either side of the ninth byte: after 8 bytes the count is still 0 though a message is open,
// and after 12 all 12 are there, including the nine held back for the match.
INSTANTIATE_TEST_SUITE_P(
    Wire, AssemblerFromRowZeroTest,
    testing::Values(
        StartCase{"RowZeroFirst", kRow0, kRow0, false},
        StartCase{"EarlierRowDropped", Cat({kRow5, kRow0}), kRow0, false},
        StartCase{"TailOfAFrameDropped", Cat({Bytes(kRow5.begin() + 70, kRow5.end()), kRow0}),
                  kRow0, false},
        StartCase{"ShortMessageDropped", Cat({{0xF0, 0x00, 0x4E, 0xF7}, kRow0}), kRow0, false},
        StartCase{"ForeignBeforeDroppedAfterKept", Cat({kForeign, kRow0, kForeign, kRow5}),
                  Cat({kRow0, kForeign, kRow5}), false},
        StartCase{"WrongHeaderByteIsNoStart", Cat({WrongByte(kRow0, 6, 0x7E), kRow0}), kRow0,
                  false},
        StartCase{"RowHighByteIsNoStart", Cat({WrongByte(kRow0, 7, 0x01), kRow0}), kRow0, false},
        // A message cut off before its F7 must not swallow the frame behind it.
        StartCase{"CutOffMessageEndsAtNextF0",
                  Cat({Bytes(kRow5.begin(), kRow5.begin() + 12), kRow0}), kRow0, false},
        StartCase{
            "NothingCountsBeforeNineBytes", Bytes(kRow0.begin(), kRow0.begin() + 8), {}, true},
        StartCase{"CountsFromTheNinthByte", Bytes(kRow0.begin(), kRow0.begin() + 12),
                  Bytes(kRow0.begin(), kRow0.begin() + 12), true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AssemblerFromRowZero, ResetWaitsForRowZeroAgain) {
  SysExAssembler a(kFileBytes, RowZeroFrameStart());
  for (uint32_t e : FakeMidiSystem::Pack(Cat({kRow0, kRow5}))) a.Feed(e);
  // Row 5 is stored here because row 0 came first: 276 bytes. After Reset the same row 5 must
  // count for nothing, which shows that Reset clears the match as well as the count.
  ASSERT_EQ(a.SysExCnt(), 2 * kFrameBytes);
  a.Reset();
  for (uint32_t e : FakeMidiSystem::Pack(kRow5)) a.Feed(e);
  EXPECT_EQ(a.SysExCnt(), 0);
}

TEST(AssemblerLimit, StoresNothingBeyondCapacity) {
  SysExAssembler a;
  a.Feed(Ev(0xF0, 1, 2, 3));
  // Offers about four times the capacity, since the loop runs kFileBytes times with four bytes an
  // event. No F7 comes, so the message stays open and only the capacity can stop the storing.
  for (int i = 0; i < kFileBytes; ++i) a.Feed(Ev(0x55, 0x55, 0x55, 0x55));
  EXPECT_EQ(a.SysExCnt(), kFileBytes);
  EXPECT_EQ(a.Buffer().size(), static_cast<size_t>(kFileBytes));
}

// ---- firmware splitter

Bytes EndRecord() {
  // The record at which the splitter stops: exactly 16 bytes long, with 0x30 0x31 at indexes 13
  // and 14 just before the F7. The same pair one place earlier, or a 15-byte record, does not end
  // the file.
  Bytes r(16, 0x11);
  r[0] = 0xF0;
  r[13] = 0x30;
  r[14] = 0x31;
  r[15] = 0xF7;
  return r;
}
// Needs a length of at least 1, because r[0] and r.back() must exist; with 1 only the F7 is left.
// The filler is never F7, so the result is one single record.
Bytes Record(size_t length) {
  Bytes r(length, 0x22);
  r[0] = 0xF0;
  r.back() = 0xF7;
  return r;
}

struct SplitCase {
  const char* name;
  Bytes file;
  SplitResult result;
  // Index of the last record, not the number of records: two records give 1.
  int64_t line;
  // Index of the last byte of each record, so a record of 5 bytes is listed as 4.
  std::vector<int64_t> rows;
};

void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.name; }

class SplitTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitTest, SplitsIntoRecords) {
  auto m = std::make_unique<EditorState>();
  // Marker values that a successful split overwrites. A refused file must leave them, which shows
  // that the splitter checks the whole file before it touches the tables.
  m->FirmwareLine = 77;
  m->FirmwareRow[0] = 77;
  const auto& c = GetParam();
  ASSERT_EQ(SplitFirmware(c.file, *m), c.result);
  if (c.result != SplitResult::Ok) {
    EXPECT_EQ(m->FirmwareLine, 77) << "a refused file leaves the tables";
    EXPECT_EQ(m->FirmwareRow[0], 77);
    return;
  }
  EXPECT_EQ(m->FirmwareLine, c.line);
  // Runs through the file without being reset between records. Records must therefore adjoin with
  // no byte skipped, and a stray byte between two messages has to turn up in the later one.
  size_t pos = 0;
  for (size_t r = 0; r < c.rows.size(); ++r) {
    EXPECT_EQ(m->FirmwareRow[r], c.rows[r]) << "record " << r;
    // The bound is inclusive because FirmwareRow holds the index of the last byte, not a length.
    for (int64_t j = 0; j <= c.rows[r]; ++j) EXPECT_EQ(m->FirmwareBuffer[r][j], c.file[pos++]);
  }
}

// Only F7 divides the file; F0 is not looked for. In StrayByteStartsNextRecord the second record
// is 55 F0 2 F7, hence last index 3, and a lone F7 is a record with last index 0. Bytes after the
// last F7 are ignored however many there are, so a tail of 500 is not too long. A record may have
// 141 bytes and 142 refuses the file, except behind the end record, where nothing is read any
// more.
INSTANTIATE_TEST_SUITE_P(
    Files, SplitTest,
    testing::Values(
        SplitCase{
            "TwoRecords", {0xF0, 1, 2, 3, 0xF7, 0xF0, 4, 5, 6, 0xF7}, SplitResult::Ok, 1, {4, 4}},
        SplitCase{"StrayByteStartsNextRecord",
                  {0xF0, 1, 0xF7, 0x55, 0xF0, 2, 0xF7},
                  SplitResult::Ok,
                  1,
                  {2, 3}},
        SplitCase{
            "EndRecordFirstStopsReading", Cat({EndRecord(), Record(5)}), SplitResult::Ok, 0, {15}},
        SplitCase{"EndRecordAfterOthers",
                  Cat({Record(5), EndRecord(), Record(300)}),
                  SplitResult::Ok,
                  1,
                  {4, 15}},
        SplitCase{
            "MarkOneByteEarlyIsNoEnd",
            Cat({Bytes{0xF0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0x30, 0x31, 1, 0xF7}, Record(5)}),
            SplitResult::Ok,
            1,
            {15, 4}},
        SplitCase{"FifteenByteRecordIsNoEnd",
                  Cat({Bytes{0xF0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0x30, 0xF7}, Record(5)}),
                  SplitResult::Ok,
                  1,
                  {14, 4}},
        SplitCase{"BytesAfterLastF7FormNoRecord", {0xF0, 1, 0xF7, 2, 3}, SplitResult::Ok, 0, {2}},
        SplitCase{"NoF7IsNoRecord", {0xF0, 1, 2, 3}, SplitResult::NoRecord, 0, {}},
        SplitCase{"EmptyFileIsNoRecord", {}, SplitResult::NoRecord, 0, {}},
        SplitCase{"TextIsNoRecord",
                  {'F', 'W', ' ', '1', '.', '4', '0', '\n'},
                  SplitResult::NoRecord,
                  0,
                  {}},
        SplitCase{"ZerosAreNoRecord", Bytes(4096, 0), SplitResult::NoRecord, 0, {}},
        SplitCase{"OneF7IsARecord", {0xF7}, SplitResult::Ok, 0, {0}},
        SplitCase{"LongTailWithoutF7IsNoRecord",
                  Cat({Record(3), Bytes(500, 0x33)}),
                  SplitResult::Ok,
                  0,
                  {2}},
        SplitCase{"Record141Accepted", Record(141), SplitResult::Ok, 0, {140}},
        SplitCase{
            "Record142Refused", Cat({Record(5), Record(142)}), SplitResult::RecordTooLong, 0, {}},
        SplitCase{"LongRecordAfterEndIgnored",
                  Cat({EndRecord(), Record(400)}),
                  SplitResult::Ok,
                  0,
                  {15}}),
    [](const auto& info) { return std::string(info.param.name); });

// A file of nothing but F7 gives one record per byte, the shortest way to fill the table. Indexes
// run from 0 to kFirmwareLast, so kFirmwareLast + 1 records just fit and one more is refused.
TEST(SplitLimits, RecordCountAtTheTablesBound) {
  auto m = std::make_unique<EditorState>();
  EXPECT_EQ(SplitFirmware(Bytes(kFirmwareLast + 1, 0xF7), *m), SplitResult::Ok);
  EXPECT_EQ(m->FirmwareLine, kFirmwareLast);
  EXPECT_EQ(SplitFirmware(Bytes(kFirmwareLast + 2, 0xF7), *m), SplitResult::TooManyRecords);
  EXPECT_EQ(m->FirmwareLine, kFirmwareLast);
}

// The first split leaves a last index of 2 and a first row of 4. The second must replace both,
// with 0 and 8, and not append to them.
TEST(SplitLimits, SecondSplitStartsFromRowZero) {
  auto m = std::make_unique<EditorState>();
  ASSERT_EQ(SplitFirmware(Cat({Record(5), Record(6), Record(7)}), *m), SplitResult::Ok);
  ASSERT_EQ(SplitFirmware(Record(9), *m), SplitResult::Ok);
  EXPECT_EQ(m->FirmwareLine, 0);
  EXPECT_EQ(m->FirmwareRow[0], 8);
}

// ---- sending

TEST(SendSysEx, OnlyTheMessageLeavesTheBlock) {
  FakeMidiSystem f;
  auto s = OpenOut(f);
  const Bytes all = Frames();
  const Bytes frame(all.begin(), all.begin() + kFrameBytes);
  EXPECT_EQ(SendSysEx(*s, frame.data(), frame.size()), 0);
  ASSERT_EQ(f.sent.size(), 1u);
  // The 138-byte frame goes out in a block of fixed size, and the fake records the block size
  // apart from the message. What reaches the device must end at the F7, without the rest of the
  // block.
  EXPECT_EQ(f.sent[0].blockSize, static_cast<size_t>(kSysExSendBlockBytes));
  EXPECT_EQ(f.sent[0].bytes, frame);
}

// ---- dump

struct DumpFixture : testing::Test {
  FakeMidiSystem f;
  Bytes frames = Frames();
  std::unique_ptr<DumpTransfer> d;
  // Some tests also call this themselves, to get a fresh transfer for each case on the same fake.
  void SetUp() override {
    d = std::make_unique<DumpTransfer>(frames, OpenOut(f));
    d->Event_Open();
  }
  // Counts only the ticks that return Continue. The tick that ends the dump is left out, so the
  // result equals the number of frames sent.
  int RunToEnd() {
    int ticks = 0;
    while (d->TransferTimer_Action() == DumpTransfer::Step::Continue) ++ticks;
    return ticks;
  }
};

TEST_F(DumpFixture, SendsAll512FramesInOrderThenCloses) {
  EXPECT_FALSE(d->transferTimerOn);
  // Stands in for the first timer: it switches itself off and the transfer timer on. The test
  // calls the actions directly, so no real time passes.
  d->StartTimer_Action();
  EXPECT_FALSE(d->startTimerOn);
  EXPECT_TRUE(d->transferTimerOn);
  // Ticks 1 to 512 send one frame each; tick 513 finds nothing left, closes the stream and stops
  // the timer.
  EXPECT_EQ(RunToEnd(), kRows);
  ASSERT_EQ(f.sent.size(), static_cast<size_t>(kRows));
  for (int r = 0; r < kRows; ++r) {
    const Bytes want(frames.begin() + r * kFrameBytes, frames.begin() + (r + 1) * kFrameBytes);
    // ASSERT ends the loop at the first wrong frame, so that one shift does not report hundreds of
    // failures.
    ASSERT_EQ(f.sent[r].bytes, want) << "frame " << r;
  }
  EXPECT_EQ(f.closedStreams, 1);
  EXPECT_FALSE(d->transferTimerOn);
}

// The labels agree with one percent per five frames, rounded down and held at 100: 499 / 5 is 99,
// and 511 / 5 would be 102. The bar takes the frame index itself.
TEST_F(DumpFixture, ProgressPerFrame) {
  struct {
    int frame;
    const char* label;
  } cases[] = {{0, "0 %"}, {4, "0 %"}, {5, "1 %"}, {499, "99 %"}, {500, "100 %"}, {511, "100 %"}};
  d->StartTimer_Action();
  int sent = 0;
  for (const auto& c : cases) {
    // The dump runs on from one case to the next, so the cases must be listed by rising frame
    // number.
    while (sent <= c.frame) {
      d->TransferTimer_Action();
      ++sent;
    }
    EXPECT_EQ(d->label, c.label) << c.frame;
    EXPECT_EQ(d->progressValue, c.frame);
  }
  EXPECT_EQ(d->progressMaximum, 505);
}

TEST_F(DumpFixture, CancelBeforeAndDuring) {
  struct {
    int framesBeforeCancel;
  } cases[] = {{0}, {10}};
  for (const auto& c : cases) {
    SetUp();
    f.sent.clear();
    f.closedStreams = 0;
    d->StartTimer_Action();
    for (int i = 0; i < c.framesBeforeCancel; ++i) d->TransferTimer_Action();
    // Cancel does not end the dump by itself; the next tick does, and it sends no further frame.
    // The count therefore stays at 0 or 10.
    d->Cancel();
    EXPECT_EQ(d->TransferTimer_Action(), DumpTransfer::Step::Ended);
    EXPECT_EQ(f.sent.size(), static_cast<size_t>(c.framesBeforeCancel));
    EXPECT_EQ(f.closedStreams, 1);
  }
}

TEST_F(DumpFixture, RejectedWriteStopsTheDumpAndSaysHowMuchWasSent) {
  struct {
    // Index of the write that the fake refuses, counted from 0. It is also the number of frames
    // that got through: with 3, frames 0 to 2 were sent.
    int failAt;
    std::string stopped;
  } cases[] = {
      // Nothing reached the device.
      {0, kTransferStoppedText},
      {3,
       "The dump was stopped: 3 of 512 frames were sent.\nThe ZOV LZ-9 now holds an incomplete "
       "copy; send the data again.\nThe editor's data is unchanged."},
      {511,
       "The dump was stopped: 511 of 512 frames were sent.\nThe ZOV LZ-9 now holds an "
       "incomplete copy; send the data again.\nThe editor's data is unchanged."}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.failAt);
    SetUp();
    f.sent.clear();
    f.closedStreams = 0;
    f.failWriteAt = c.failAt;
    d->StartTimer_Action();
    // The refused write ends the dump in its own tick, without a retry, so only the earlier ticks
    // are counted.
    EXPECT_EQ(RunToEnd(), c.failAt);
    EXPECT_EQ(d->writeError, f.writeError);
    EXPECT_EQ(f.sent.size(), static_cast<size_t>(c.failAt));
    EXPECT_EQ(f.closedStreams, 1);
    EXPECT_EQ(d->StoppedText(), c.stopped);
  }
}

// ---- load

struct LoadFixture : testing::Test {
  // Plays the device: it answers a dump request with f.answer, unless a test turns answerRequests
  // off and injects the input itself.
  FakeMidiSystem f;
  std::unique_ptr<LoadTransfer> load;
  void SetUp() override {
    f.answer = Frames();
    Restart();
  }
  void Restart(int32_t bufferSize = kInputBufferSize) {
    // The input is opened in a statement of its own. With both opens as arguments of make_unique,
    // the order of the two would be unspecified.
    auto in = OpenIn(f, bufferSize);
    load = std::make_unique<LoadTransfer>(std::move(in), OpenOut(f));
    load->Event_Open();
  }
  Bytes Stored() const {
    const auto& a = load->Assembler();
    return Bytes(a.Buffer().begin(), a.Buffer().begin() + a.SysExCnt());
  }
};

TEST_F(LoadFixture, RequestThenCompleteImage) {
  EXPECT_TRUE(load->startTimerOn);
  load->StartTimer_Action();
  ASSERT_EQ(f.sent.size(), 1u);
  EXPECT_EQ(f.sent[0].bytes, DumpRequest());
  EXPECT_EQ(f.sent[0].blockSize, static_cast<size_t>(kSysExSendBlockBytes));
  EXPECT_TRUE(load->transferTimerOn);
  // The whole image is waiting, and a single tick reads all of it; a tick is not limited to one
  // event or frame.
  EXPECT_EQ(load->ReceiveTick(), LoadTransfer::Step::Complete);
  EXPECT_EQ(Stored(), f.answer);
  // 70656 bytes / 133 is 531 for the bar. The label goes by 690 bytes a percent, which would give
  // 102, and is held at 100.
  EXPECT_EQ(load->progressValue, 531);
  EXPECT_EQ(load->label, "100 %");
  load->Finish();
  EXPECT_EQ(f.closedStreams, 2);
  EXPECT_EQ(f.droppedStreams, 0);
}

TEST_F(LoadFixture, EventStreamsAcrossTicks) {
  const Bytes all = Frames();
  // frame 0 cut mid-way, at an event boundary
  const Bytes first(all.begin(), all.begin() + 68);
  const Bytes rest(all.begin() + 68, all.end());
  struct Case {
    const char* name;
    std::vector<std::vector<uint32_t>> ticks;  // events injected before each tick
    Bytes stored;
    LoadTransfer::Step last;
  };
  // Neither event begins with F0, so both are dropped as whole events.
  const auto junk = std::vector<uint32_t>{Ev(1, 2, 3, 4), Ev(0x90, 60, 100, 0)};
  std::vector<uint32_t> firstEvents = FakeMidiSystem::Pack(first);
  std::vector<uint32_t> restEvents;
  {
    // the rest continues the open message: pack without a leading F0
    restEvents = FakeMidiSystem::Pack(rest);
  }
  std::vector<uint32_t> withJunk = junk;
  for (auto e : FakeMidiSystem::Pack(all)) withJunk.push_back(e);
  Bytes foreignAfterRowZero = all;
  const Bytes foreign = {0xF0, 0x41, 0x10, 0xF7};
  // Put in right behind frame 0, when the start has already been found, so it is stored like the
  // rest. Four foreign bytes push the last four bytes of the image beyond the capacity, and the
  // load still completes, because it goes by the byte count alone.
  foreignAfterRowZero.insert(foreignAfterRowZero.begin() + kFrameBytes, foreign.begin(),
                             foreign.end());
  // Begins 50 bytes into frame 300 and runs to the end of that image, then the whole image
  // follows. No row 0 occurs in the first part, so all of it is dropped.
  const Bytes earlierAnswerThenAll =
      Cat({Bytes(all.begin() + 300 * kFrameBytes + 50, all.end()), all});
  Bytes shortLast = all;
  // Removes the last data byte and keeps the F7. The messages are all closed, yet the count never
  // reaches 70656.
  shortLast.erase(shortLast.end() - 2);  // the last frame lacks one data byte: 70655 bytes
  const Case cases[] = {
      {"FrameSplitAcrossTicks", {firstEvents, restEvents}, all, LoadTransfer::Step::Complete},
      {"JunkBeforeImageDropped", {withJunk}, all, LoadTransfer::Step::Complete},
      {"ForeignSysExBeforeRowZeroDropped",
       {FakeMidiSystem::Pack(Cat({foreign, all}))},
       all,
       LoadTransfer::Step::Complete},
      {"ForeignSysExAfterRowZeroStoredAndShifts",
       {FakeMidiSystem::Pack(foreignAfterRowZero)},
       Bytes(foreignAfterRowZero.begin(), foreignAfterRowZero.begin() + kFileBytes),
       LoadTransfer::Step::Complete},
      {"RestOfAnEarlierAnswerDropped",
       {FakeMidiSystem::Pack(earlierAnswerThenAll)},
       all,
       LoadTransfer::Step::Complete},
      {"ShortFrameNeverCompletes",
       {FakeMidiSystem::Pack(shortLast)},
       shortLast,
       LoadTransfer::Step::Continue},
      {"SilenceWaits", {{}, {}}, {}, LoadTransfer::Step::Continue},
  };
  // Only the injected events may arrive; the fake's own answer would mix with them.
  f.answerRequests = false;
  for (const auto& c : cases) {
    Restart();
    load->StartTimer_Action();
    LoadTransfer::Step step = LoadTransfer::Step::Continue;
    for (const auto& tick : c.ticks) {
      f.Inject(tick);
      step = load->ReceiveTick();
    }
    EXPECT_EQ(step, c.last) << c.name;
    EXPECT_EQ(Stored(), c.stored) << c.name;
    // Input that a finished load left unread must not run into the next case.
    f.input.clear();
  }
}

TEST_F(LoadFixture, CompletesInTheTickOfTheLastByte) {
  f.answerRequests = false;
  load->StartTimer_Action();
  Bytes all = Frames();
  // all but the last event of the last frame, then that event (its last data byte and F7)
  f.InjectBytes(Bytes(all.begin(), all.end() - 2));
  EXPECT_EQ(load->ReceiveTick(), LoadTransfer::Step::Continue);
  // 70654 bytes: the load compares the count with the full size and must not complete early, even
  // two bytes short.
  EXPECT_EQ(load->Assembler().SysExCnt(), kFileBytes - 2);
  // The two zeros only fill up the event; they come after F7 and are dropped.
  f.Inject({Ev(all[kFileBytes - 2], 0xF7, 0, 0)});
  EXPECT_EQ(load->ReceiveTick(), LoadTransfer::Step::Complete);
}

TEST_F(LoadFixture, CancelEndsUnlessTheImageIsAlreadyWaiting) {
  // CANCEL before the request: the request still goes out, the first tick ends the load.
  f.answerRequests = false;
  load->Cancel();
  load->StartTimer_Action();
  EXPECT_EQ(f.CountSent(DumpRequest()), 1);
  EXPECT_EQ(load->ReceiveTick(), LoadTransfer::Step::Ended);
  EXPECT_EQ(f.closedStreams, 2);
  // CANCEL while the whole image waits: that tick completes it.
  f.answerRequests = true;
  Restart();
  load->StartTimer_Action();
  load->Cancel();
  // A full image wins over a pending cancel, so the data that has already arrived is not thrown
  // away.
  EXPECT_EQ(load->ReceiveTick(), LoadTransfer::Step::Complete);
}

TEST_F(LoadFixture, RejectedRequestEndsTheLoadAtOnce) {
  f.failWriteAt = 0;
  f.writeError = -9999;
  EXPECT_EQ(load->StartTimer_Action(), LoadTransfer::Step::Error);
  EXPECT_EQ(load->errorSource, "WriteSysEx");
  EXPECT_EQ(load->errorCode, -9999);
  EXPECT_FALSE(load->startTimerOn);
  // With both timers off no later tick can use the streams, which are closed by now.
  EXPECT_FALSE(load->transferTimerOn);
  EXPECT_EQ(f.closedStreams, 2);
  EXPECT_TRUE(f.sent.empty());
  EXPECT_EQ(f.droppedStreams, 0);
}

TEST_F(LoadFixture, PollOrReadErrorEndsTheLoad) {
  struct {
    int poll, read;
    const char* source;
  } cases[] = {{-3, 0, "Poll"}, {0, -4, "Read"}};
  for (const auto& c : cases) {
    // The errors of the previous case have to be gone before the new streams are opened and the
    // request is written.
    f.pollError = 0;
    f.readError = 0;
    Restart();
    f.closedStreams = 0;
    load->StartTimer_Action();
    // Set only after the request has gone out, so the error strikes in the receive tick.
    f.pollError = c.poll;
    f.readError = c.read;
    EXPECT_EQ(load->ReceiveTick(), LoadTransfer::Step::Error);
    EXPECT_EQ(load->errorSource, c.source);
    // One of the two is 0 in each case, so the sum is the code that was set.
    EXPECT_EQ(load->errorCode, c.poll + c.read);
    EXPECT_EQ(f.closedStreams, 2);
    EXPECT_FALSE(load->transferTimerOn);
  }
}

// The bar is the byte count / 133 and the label the count / 690, both rounded down, with the label
// held at 100. For 505 * 133 = 67165 bytes that gives 505 and 97; for 69000 it gives 518 and 100.
TEST_F(LoadFixture, ProgressTable) {
  struct {
    int count, bar;
    const char* label;
  } cases[] = {{0, 0, "0 %"}, {690, 5, "1 %"}, {505 * 133, 505, "97 %"}, {69000, 518, "100 %"}};
  f.answerRequests = false;
  for (const auto& c : cases) {
    Restart();
    load->StartTimer_Action();
    if (c.count > 0) {
      Bytes b(c.count, 0x01);
      // Without the nine start bytes of row 0 the assembler would count nothing and the progress
      // would stay at 0. The filler holds no F7, so it is all one open message.
      std::copy_n(kRow0.begin(), kFrameStartBytes, b.begin());
      f.InjectBytes(b);
    }
    load->ReceiveTick();
    EXPECT_EQ(load->progressValue, c.bar) << c.count;
    EXPECT_EQ(load->label, c.label) << c.count;
    f.input.clear();
  }
}

// ---- load at the wire rate, with the program busy between ticks

using std::chrono::milliseconds;
// MIDI runs at 31250 bits per second with 10 bits on the wire for a byte. One tick of 100 ms thus
// brings about 312 bytes, and a full image takes about 23 seconds.
constexpr double kWireRate = 3125;  // bytes per second
constexpr milliseconds kTick{100};

// The device answers at the wire rate; the fake's clock moves only by the ticks
// and stalls the test gives it.
struct WireLoadFixture : LoadFixture {
  // Opens no load, unlike the base class: each test calls Restart itself once it has chosen its
  // buffer size.
  void SetUp() override {
    f.answer = Frames();
    f.bytesPerSecond = kWireRate;
    f.StopClock();
  }
  // Runs receive ticks until the load leaves Continue; `stall` adds time before a tick.
  LoadTransfer::Step Tick(int maxTicks, const std::function<milliseconds(int)>& stall = {}) {
    for (int i = 0; i < maxTicks; ++i) {
      // A stall comes on top of the normal tick, so a stall of 400 ms means 500 ms without a read.
      // An empty function counts as no stall.
      f.Advance(kTick + (stall ? stall(i) : milliseconds{0}));
      const LoadTransfer::Step step = load->ReceiveTick();
      if (step != LoadTransfer::Step::Continue) return step;
    }
    // The ticks are used up and the load is still running. With maxTicks 0 this is returned at
    // once, which the cancel test relies on.
    return LoadTransfer::Step::Continue;
  }
};

// The buffer size counts events of up to four bytes. A normal tick brings about 80 events and fits
// into 100; 500 ms brings about 400 and does not. With kInputBufferSize a gap of 2.1 s, about 1660
// events, still fits, while 3.1 s, about 2450, overflows.
TEST_F(WireLoadFixture, BusyProgramBetweenTicks) {
  struct Case {
    const char* name;
    int32_t bufferSize;
    std::vector<int> stallTicks;
    milliseconds stall;
    LoadTransfer::Step step;
  };
  const Case cases[] = {
      {"OldBufferWithoutStall", 100, {}, milliseconds{0}, LoadTransfer::Step::Complete},
      {"OldBufferOverflowsAt400ms", 100, {20, 120}, milliseconds{400}, LoadTransfer::Step::Error},
      {"TwoStallsOf400ms",
       kInputBufferSize,
       {20, 120},
       milliseconds{400},
       LoadTransfer::Step::Complete},
      {"StallOfTwoSeconds",
       kInputBufferSize,
       {50},
       milliseconds{2000},
       LoadTransfer::Step::Complete},
      {"StallLongerThanTheBuffer",
       kInputBufferSize,
       {50},
       milliseconds{3000},
       LoadTransfer::Step::Error},
  };
  for (const auto& c : cases) {
    f.input.clear();
    Restart(c.bufferSize);
    load->StartTimer_Action();
    // 1000 ticks are far more than the roughly 230 an image needs, so a load that hangs shows up
    // as Continue.
    const auto step = Tick(1000, [&](int i) {
      const bool stalls =
          std::find(c.stallTicks.begin(), c.stallTicks.end(), i) != c.stallTicks.end();
      return stalls ? c.stall : milliseconds{0};
    });
    ASSERT_EQ(step, c.step) << c.name;
    if (step == LoadTransfer::Step::Complete) {
      EXPECT_EQ(Stored(), f.answer) << c.name;
    } else {
      EXPECT_EQ(load->errorSource, "Read") << c.name;
      // The overflow is reported by the read after the stall. The load has to stop there, because
      // the lost bytes would leave a gap in the image.
      EXPECT_EQ(load->errorCode, FakeMidiSystem::kBufferOverflow) << c.name;
      EXPECT_FALSE(load->transferTimerOn) << c.name;
    }
  }
  EXPECT_GE(kInputBufferSize, 2048);
}

TEST_F(WireLoadFixture, EachTickEmptiesTheBuffer) {
  // A full buffer read in one tick leaves room for the next 2 s of traffic.
  Restart();
  load->StartTimer_Action();
  for (int round = 0; round < 3; ++round) {
    f.Advance(milliseconds{2000});
    ASSERT_EQ(load->ReceiveTick(), LoadTransfer::Step::Continue) << round;
  }
  // 18750 bytes, all that the wire carried in 6 s. A tick that left input behind would give a
  // smaller count.
  EXPECT_EQ(load->Assembler().SysExCnt(), 6 * 3125);
}

TEST_F(WireLoadFixture, LoadRightAfterCancelGetsTheDeviceImage) {
  struct Case {
    const char* name;
    // 7 ticks are about 2187 bytes, 15 frames and part of the next, so the cancel falls inside a
    // frame.
    int ticksBeforeCancel;
  } cases[] = {{"CancelAfterTwoSeconds", 20}, {"CancelMidFrame", 7}, {"CancelAtOnce", 0}};
  for (const auto& c : cases) {
    f.input.clear();
    f.sent.clear();
    Restart();
    load->StartTimer_Action();
    ASSERT_EQ(Tick(c.ticksBeforeCancel), LoadTransfer::Step::Continue) << c.name;
    load->Cancel();
    // One more tick is needed, since Cancel only takes effect in the tick that follows it.
    ASSERT_EQ(Tick(1), LoadTransfer::Step::Ended) << c.name;
    // The device is still sending its first answer when the second request goes out.
    Restart();
    load->StartTimer_Action();
    EXPECT_EQ(f.CountSent(DumpRequest()), 2) << c.name;
    // The new load first receives the rest of the old answer. That part has no row 0, so the
    // assembler drops it and starts with the second answer.
    ASSERT_EQ(Tick(1000), LoadTransfer::Step::Complete) << c.name;
    EXPECT_EQ(Stored(), f.answer) << c.name;
    load->Finish();
  }
}

// The device sends its answer without a pause: once the frame of row 0 has come, a silence of
// kLoadSilentTicks receive ticks stops the load; before it, the load waits for ever.
TEST_F(WireLoadFixture, SilenceAfterTheAnswerBeganStopsTheLoad) {
  const Bytes all = Frames();
  Bytes oneByteShort = all;
  oneByteShort.erase(oneByteShort.begin() + 200 * kFrameBytes + 40);  // a lost byte in frame 200
  struct Case {
    const char* name;
    Bytes first;  // what arrives before the silence
    // The number of ticks without input. For a Stalled case the load must stop exactly on the last
    // of them.
    int silentTicks;
    Bytes rest;  // what arrives after it, if the load still runs
    LoadTransfer::Step step;
  };
  // The silence counts only once nine bytes of row 0 have been seen. Ten frames, 20 bytes or just
  // those nine bytes all stall after kLoadSilentTicks, while an empty line or a foreign message
  // waits ten times as long and still completes. One tick less than the limit lets the load go on.
  const Case cases[] = {
      {"CableCutAfterTenFrames",
       Bytes(all.begin(), all.begin() + 10 * kFrameBytes),
       kLoadSilentTicks,
       {},
       LoadTransfer::Step::Stalled},
      {"OneByteShortNeverCompletes",
       oneByteShort,
       kLoadSilentTicks,
       {},
       LoadTransfer::Step::Stalled},
      {"CutInsideTheFirstFrame",
       Bytes(all.begin(), all.begin() + 20),
       kLoadSilentTicks,
       {},
       LoadTransfer::Step::Stalled},
      {"ShorterPauseGoesOn", Bytes(all.begin(), all.begin() + 10 * kFrameBytes),
       kLoadSilentTicks - 1, Bytes(all.begin() + 10 * kFrameBytes, all.end()),
       LoadTransfer::Step::Complete},
      {"NothingYetWaits", {}, 10 * kLoadSilentTicks, all, LoadTransfer::Step::Complete},
      // The rest of an earlier answer, or another instrument's SysEx, is not this answer.
      {"ForeignBeforeTheAnswerWaits",
       {0xF0, 0x41, 0x10, 0x42, 0xF7},
       10 * kLoadSilentTicks,
       all,
       LoadTransfer::Step::Complete},
      {"NineBytesOfRowZeroHaveBegun",
       Bytes(all.begin(), all.begin() + kFrameStartBytes),
       kLoadSilentTicks,
       {},
       LoadTransfer::Step::Stalled},
  };
  f.answerRequests = false;
  // With the wire rate of the fixture left on, the injected bytes would trickle in and there would
  // be no clear start of the silence.
  f.bytesPerSecond = 0;  // what is injected is there at once, however much
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    f.input.clear();
    Restart();
    f.closedStreams = 0;
    ASSERT_EQ(load->StartTimer_Action(), LoadTransfer::Step::Continue);
    f.InjectBytes(c.first);
    f.Advance(kTick);
    // This tick reads the first part, so it is not a silent one; the count below starts after it.
    ASSERT_EQ(load->ReceiveTick(), LoadTransfer::Step::Continue);
    LoadTransfer::Step step = LoadTransfer::Step::Continue;
    int ticks = 0;
    while (step == LoadTransfer::Step::Continue && ticks < c.silentTicks) {
      f.Advance(kTick);
      step = load->ReceiveTick();
      ++ticks;
    }
    // Reached only by the cases that outlast the silence. The rest arrives in one piece, and a
    // single tick must complete the image.
    if (step == LoadTransfer::Step::Continue) {
      f.InjectBytes(c.rest);
      f.Advance(kTick);
      step = load->ReceiveTick();
    }
    EXPECT_EQ(step, c.step);
    // Catches a load that ends before its silence is over, which the final step alone would not
    // show.
    EXPECT_EQ(ticks, c.silentTicks) << "ended early";
    if (step == LoadTransfer::Step::Stalled) {
      EXPECT_FALSE(load->transferTimerOn);
      EXPECT_EQ(f.closedStreams, 2);
    }
  }
  // Ties the tick limit to the timer period: 30 ticks of 100 ms are 3 s. Whoever changes one of
  // the two has to think about the other.
  EXPECT_EQ(kLoadSilentTicks * kTick.count(), 3000);
}

// ---- error messages

TEST(MidiErrorMessage, NumberWordsAndWhatHappened) {
  // The message is built from the call, the code, the words in brackets and, on a second line, the
  // outcome. Empty words are replaced by "unknown error", as the third case shows.
  struct {
    const char* call;
    int code;
    const char* words;
    const char* outcome;
    const char* text;
  } cases[] = {
      {"Read", -9996, "Buffer overflow", kLoadStoppedText,
       "Read returns -9996 (Buffer overflow).\n"
       "The load was stopped; the editor's data is unchanged."},
      {"Poll", -10000, "Host error", kLoadStoppedText,
       "Poll returns -10000 (Host error).\n"
       "The load was stopped; the editor's data is unchanged."},
      {"WriteSysEx", -9999, "", kTransferStoppedText,
       "WriteSysEx returns -9999 (unknown error).\n"
       "The transfer was stopped; the editor's data is unchanged."},
      {"OpenInput", 3, "Illegal error number", kTransferNotStartedText,
       "OpenInput returns 3 (Illegal error number).\n"
       "The transfer was not started; the editor's data is unchanged."},
  };
  for (const auto& c : cases)
    EXPECT_EQ(MidiErrorMessage(c.call, c.code, c.words, c.outcome), c.text) << c.call;
}

TEST(PortMidiErrorText, TheWordsWithoutPortMidisDecoration) {
  // Uses the real PortMidi wrapper and not the fake, as the words come from the library. -3 has no
  // text of its own there and gets the general one.
  PortMidiSystem pm;
  struct {
    int code;
    const char* words;
  } cases[] = {{-9996, "Buffer overflow"},
               {-10000, "Host error"},
               {-9999, "Invalid device ID"},
               {-3, "Illegal error number"}};
  for (const auto& c : cases) EXPECT_EQ(pm.ErrorText(c.code), c.words) << c.code;
}

// ---- firmware update

struct FirmwareFixture : testing::Test {
  FakeMidiSystem f;
  std::unique_ptr<EditorState> m = std::make_unique<EditorState>();
  // Declared after m, so it is destroyed before the state it was built from.
  std::unique_ptr<FirmwareTransfer> t;
  void Start(const Bytes& file) {
    // A failed ASSERT leaves only Start and not the test that called it, so the file passed in has
    // to be one that splits.
    ASSERT_EQ(SplitFirmware(file, *m), SplitResult::Ok);
    t = std::make_unique<FirmwareTransfer>(*m, OpenOut(f));
    t->Event_Open();
  }
};

TEST_F(FirmwareFixture, AnimationFillsHoldsAndEmpties) {
  Start(Record(5));
  EXPECT_EQ(t->label, "");
  EXPECT_TRUE(t->startTimerOn);
  // The start timer only drives an animation here: 101 ticks bring the bar to 100, 30 more hold it
  // there, and the 132nd empties it, sets the text and stops the timer. No record is sent until
  // StartUpdate.
  for (int i = 0; i < 101; ++i) t->StartTimer_Action();
  EXPECT_EQ(t->progressValue, 100);
  for (int i = 0; i < 30; ++i) t->StartTimer_Action();
  EXPECT_TRUE(t->startTimerOn);
  EXPECT_EQ(t->progressValue, 100);
  t->StartTimer_Action();
  EXPECT_FALSE(t->startTimerOn);
  EXPECT_EQ(t->progressValue, 0);
  EXPECT_EQ(t->label, " The firmware file has been successfully loaded.");
}

TEST_F(FirmwareFixture, UpdateEndsTheAnimation) {
  Start(Cat({Record(5), Record(5), Record(5)}));
  for (int i = 0; i < 43; ++i) t->StartTimer_Action();
  ASSERT_EQ(t->progressValue, 42);
  EXPECT_FALSE(t->UpdateStarted());
  t->StartUpdate();
  EXPECT_TRUE(t->UpdateStarted());
  EXPECT_FALSE(t->startTimerOn);
  EXPECT_EQ(t->progressValue, 0) << "the animation's bar was left standing";
  t->StartTimer_Action();  // a tick already under way changes nothing
  EXPECT_EQ(t->progressValue, 0);
  EXPECT_EQ(t->label, "");
  ASSERT_EQ(t->TransferTimer_Action(), FirmwareTransfer::Step::Continue);
  ASSERT_EQ(t->TransferTimer_Action(), FirmwareTransfer::Step::Continue);
  EXPECT_EQ(t->progressValue, 51);
  // A second press while the records go out changes nothing.
  t->StartUpdate();
  EXPECT_EQ(t->progressValue, 51);
  EXPECT_EQ(t->label, "51 %");
  EXPECT_FALSE(t->startTimerOn);
  ASSERT_EQ(t->TransferTimer_Action(), FirmwareTransfer::Step::Continue);
  EXPECT_EQ(t->TransferTimer_Action(), FirmwareTransfer::Step::Ended);
  EXPECT_EQ(f.sent.size(), 3u);
}

TEST_F(FirmwareFixture, SendsEveryRecordByteForByteWithProgress) {
  Bytes file;
  for (int i = 0; i < 1001; ++i) {
    // Lengths run from 3 to 102, below the limit of 141. The 16-byte records hold 0x22 where the
    // end mark would be, so none of them stops the split.
    Bytes r = Record(3 + i % 100);
    r[0] = static_cast<uint8_t>(i % 2 ? 0xF0 : 0x42);  // the first byte is sent as read
    file.insert(file.end(), r.begin(), r.end());
  }
  Start(file);
  t->StartUpdate();
  EXPECT_TRUE(t->transferTimerOn);
  // The expected bar values agree with index * 100 / 980 for this file of 1001 records: 10 gives
  // 1, 981 gives 100 and 1000 gives 102. The label shows the same number but stops at 100.
  struct {
    int record;
    const char* label;
    int bar;
  } cases[] = {
      {0, "0 %", 0}, {9, "0 %", 0}, {10, "1 %", 1}, {981, "100 %", 100}, {1000, "100 %", 102}};
  int next = 0;
  for (const auto& c : cases) {
    // The update runs on between the cases, so they must be in rising order of record.
    while (next <= c.record) {
      ASSERT_EQ(t->TransferTimer_Action(), FirmwareTransfer::Step::Continue);
      ++next;
    }
    EXPECT_EQ(t->label, c.label) << c.record;
    EXPECT_EQ(t->progressValue, c.bar) << c.record;
  }
  // As with the dump, the end takes a tick of its own after the last record.
  EXPECT_EQ(t->TransferTimer_Action(), FirmwareTransfer::Step::Ended);
  ASSERT_EQ(f.sent.size(), 1001u);
  size_t pos = 0;
  for (const auto& s : f.sent) {
    const Bytes want(file.begin() + pos, file.begin() + pos + s.bytes.size());
    ASSERT_EQ(s.bytes, want);
    pos += s.bytes.size();
  }
  // The loop compares only what was sent; this catches records missing at the end.
  EXPECT_EQ(pos, file.size());
  EXPECT_EQ(f.closedStreams, 1);
}

TEST_F(FirmwareFixture, EndsAndCancels) {
  struct Case {
    const char* name;
    Bytes file;
    // Ticks of the transfer timer that run before Cancel, each sending one record.
    int ticksBeforeCancel;  // -1: no cancel
    bool pressUpdate;
    size_t sent;
  };
  const Case cases[] = {
      {"OneRecord", Record(5), -1, true, 1},
      {"CancelBeforeUpdate", Record(5), 0, false, 0},
      {"CancelAfterUpdateBeforeTick", Record(5), 0, true, 0},
      {"CancelWhileSending", Cat({Record(5), Record(5), Record(5), Record(5)}), 2, true, 2},
  };
  for (const auto& c : cases) {
    f.sent.clear();
    f.closedStreams = 0;
    Start(c.file);
    if (c.pressUpdate) t->StartUpdate();
    bool ended = false;
    if (c.ticksBeforeCancel >= 0) {
      for (int i = 0; i < c.ticksBeforeCancel; ++i) t->TransferTimer_Action();
      // Cancel ends the update at once while no record has gone out, even if StartUpdate was
      // already called. After two records it does not return Ended; the next tick ends the update,
      // and the count stays at 2.
      ended = t->Cancel() == FirmwareTransfer::Step::Ended;
      EXPECT_EQ(ended, c.ticksBeforeCancel == 0) << c.name;
    }
    while (!ended) ended = t->TransferTimer_Action() == FirmwareTransfer::Step::Ended;
    EXPECT_EQ(f.sent.size(), c.sent) << c.name;
    EXPECT_EQ(f.closedStreams, 1) << c.name;
  }
}

TEST_F(FirmwareFixture, RejectedWriteStops) {
  Start(Cat({Record(5), Record(5), Record(5)}));
  // Counted from 0: the first record goes through and the second is refused, hence "1 of 3" in the
  // text.
  f.failWriteAt = 1;
  t->StartUpdate();
  EXPECT_EQ(t->TransferTimer_Action(), FirmwareTransfer::Step::Continue);
  EXPECT_EQ(t->TransferTimer_Action(), FirmwareTransfer::Step::Ended);
  EXPECT_EQ(t->writeError, f.writeError);
  EXPECT_EQ(f.sent.size(), 1u);
  EXPECT_EQ(t->StoppedText(),
            "The update was stopped: 1 of 3 records were sent.\nThe ZOV LZ-9 now holds an "
            "incomplete firmware; run the update again.\nThe editor's data is unchanged.");
}

TEST_F(FirmwareFixture, RejectedFirstWriteSentNothing) {
  Start(Cat({Record(5), Record(5)}));
  f.failWriteAt = 0;
  t->StartUpdate();
  EXPECT_EQ(t->TransferTimer_Action(), FirmwareTransfer::Step::Ended);
  EXPECT_TRUE(f.sent.empty());
  // With no record sent the device still has what it had, so the general text is used and not the
  // one about an incomplete firmware.
  EXPECT_EQ(t->StoppedText(), kTransferStoppedText);
}

}  // namespace
}  // namespace lz9
