/*
 * Sends SysEx to the device and reassembles what it answers, one timer tick at a time. The caller
 * runs the timers by the two flags of TransferDisplay: a sending tick clears transferTimerOn, and
 * only an accepted write sets it again, so a rejected write, a cancel or the end of the data stops
 * the chain and closes the stream. A load goes the other way: one request, then ticks that drain
 * the input into the assembler until a whole image is counted. Firmware must have passed through
 * SplitFirmware first, because its transfer reads the tables filled there.
 */
#include "midi/Transfers.h"

#include <algorithm>
#include <array>

#include "image/SysExFrame.h"

namespace lz9 {

namespace {

constexpr uint8_t kF0 = 0xF0;
constexpr uint8_t kF7 = 0xF7;
constexpr int kDumpFrames = kRows;
constexpr int kDumpBarMaximum = 505;
// A Poll that keeps reporting data while Read delivers nothing must not hold
// the user-interface thread for ever.
constexpr int kMaxEmptyReads = 1000;
// Nor one that never runs dry. No drain needs more: a whole image in events of
// one byte, far more than the input buffer holds.
constexpr int kMaxReadsPerTick = kFileBytes;

// The cap is needed because the callers' divisions run past 100: the last dump frame gives 511 / 5
// = 102, and a full load gives 70656 / 690 = 102.
std::string Percent(int64_t value) { return std::to_string(std::min<int64_t>(value, 100)) + " %"; }

}  // namespace

const std::vector<uint8_t>& DumpRequest() {
  static const std::vector<uint8_t> request = {0xF0, 0x00, 0x4E, 0x17, 0x00, 0x05, 0x10, 0xF7};
  return request;
}

std::string MidiErrorMessage(const std::string& call, int code, const std::string& words,
                             const char* outcome) {
  return call + " returns " + std::to_string(code) + " (" +
         (words.empty() ? std::string("unknown error") : words) + ").\n" + outcome;
}

FrameStart RowZeroFrameStart() {
  FrameStart s{};
  std::copy(kFrameHeader.begin(), kFrameHeader.end(), s.begin());
  s[kFrameRowHigh] = 0;
  s[kFrameRowLow] = 0;
  return s;
}

// WriteSysEx gets no length and stops at the first F7, so the message must carry its own F7 within
// the first 199 bytes. Bytes after that F7 are not copied.
int SendSysEx(MidiStream& stream, const uint8_t* message, size_t length) {
  std::vector<uint8_t> block(kSysExSendBlockBytes, 0);
  // The block always keeps a 0 after the message.
  const size_t n = std::min<size_t>(length, kSysExSendBlockBytes - 1);
  for (size_t i = 0; i < n; ++i) {
    block[i] = message[i];
    if (message[i] == kF7) break;
  }
  return stream.WriteSysEx(block);
}

void SysExAssembler::Feed(uint32_t message) {
  const std::array<uint8_t, 4> b = {
      static_cast<uint8_t>(message & 0xFF), static_cast<uint8_t>((message >> 8) & 0xFF),
      static_cast<uint8_t>((message >> 16) & 0xFF), static_cast<uint8_t>((message >> 24) & 0xFF)};
  // Outside a message only an event that opens one counts. While the start is
  // awaited, such an event also ends a message that is being dropped, so that a
  // cut-off message cannot swallow the frame that follows it.
  const bool opens = b[0] == kF0;
  if (state_ == State::Outside || (waiting_ && opens)) {
    if (!opens) return;
    state_ = waiting_ ? State::Heading : State::Keeping;
    headCount_ = 0;
  }
  // A message rarely fills its last event: 138 bytes make 34 full events and one with two bytes.
  // Leaving at the F7 keeps the two unused bytes out of the image.
  for (const uint8_t x : b) {
    Take(x);
    if (state_ == State::Outside) return;
  }
}

void SysExAssembler::Take(uint8_t b) {
  switch (state_) {
    case State::Outside:
      return;
    case State::Keeping:
      Store(b);
      break;
    case State::Heading:
      // The opening bytes are held back here and stored together on a match, so the count goes
      // from 0 straight to 9. An F7 before the ninth byte closes the message with nothing stored
      // and the start still awaited.
      head_[headCount_++] = b;
      if (headCount_ == head_.size()) {
        if (head_ == start_) {
          waiting_ = false;
          for (const uint8_t h : head_) Store(h);
          state_ = State::Keeping;
        } else {
          state_ = State::Dropping;
        }
      }
      break;
    case State::Dropping:
      break;
  }
  // This comes after the switch so that the F7 itself is stored when the message is being kept. It
  // also ends a dropped message.
  if (b == kF7) state_ = State::Outside;
}

namespace {

// One pass of the split; without a module it only checks the bounds.
SplitResult SplitPass(const std::vector<uint8_t>& file, EditorState* m, int64_t* line) {
  int64_t r = 0;
  int64_t j = 0;
  std::array<uint8_t, 15> head{};
  for (const uint8_t b : file) {
    if (j < static_cast<int64_t>(head.size())) head[j] = b;
    // The index checks matter even after a successful first pass: bytes behind the last F7 belong
    // to no record, so that pass never measured them, and they could run past the row or the
    // table.
    if (m != nullptr && r <= kFirmwareLast && j < kFirmwareRecordBytes) m->FirmwareBuffer[r][j] = b;
    if (b != kF7) {
      ++j;
      continue;
    }
    // j is the index of the F7, so a record of exactly kFirmwareRecordBytes bytes still passes.
    if (j >= kFirmwareRecordBytes) return SplitResult::RecordTooLong;
    if (r > kFirmwareLast) return SplitResult::TooManyRecords;
    // The row holds the index of the F7, not the length: a 141-byte record stores 140, and the
    // sender adds the 1 back.
    if (m != nullptr) m->FirmwareRow[r] = j;
    // head is not cleared between records; j >= 15 ensures that offsets 13 and 14 were written by
    // this record and are not left from a longer one before it.
    const bool endRecord = j >= 15 && head[13] == 0x30 && head[14] == 0x31;
    j = 0;
    ++r;
    if (endRecord) break;
  }
  *line = r - 1;
  return SplitResult::Ok;
}

}  // namespace

SplitResult SplitFirmware(const std::vector<uint8_t>& file, EditorState& m) {
  int64_t line = -1;
  const SplitResult check = SplitPass(file, nullptr, &line);
  if (check != SplitResult::Ok) return check;
  // The line is the index of the last whole record, so -1 means that no F7 was found, while 0
  // means one record.
  if (line < 0) return SplitResult::NoRecord;
  SplitPass(file, &m, &line);
  m.FirmwareLine = line;
  return SplitResult::Ok;
}

// ---- sending transfers

SendingTransfer::SendingTransfer(std::unique_ptr<MidiStream> output) : output_(std::move(output)) {}

SendingTransfer::~SendingTransfer() { CloseStream(); }

// Needs an open output, so the ticks check HasOutput first. The caller advances its counter only
// on Continue, which keeps SendCnt equal to the number of accepted messages.
SendingTransfer::Step SendingTransfer::Send(const uint8_t* message, size_t length) {
  const int result = SendSysEx(*output_, message, length);
  if (result != 0) {
    writeError = result;
    return Stop();
  }
  transferTimerOn = true;
  return Step::Continue;
}

SendingTransfer::Step SendingTransfer::Stop() {
  transferTimerOn = false;
  CloseStream();
  return Step::Ended;
}

void SendingTransfer::Abort() {
  startTimerOn = false;
  Stop();
}

// Resetting the pointer makes a second call harmless: Stop, Abort and the destructor may all come
// here for the same stream.
void SendingTransfer::CloseStream() {
  if (output_) output_->Close();
  output_.reset();
}

// ---- dump

DumpTransfer::DumpTransfer(std::vector<uint8_t> frames, std::unique_ptr<MidiStream> output)
    : SendingTransfer(std::move(output)), frames_(std::move(frames)) {
  // Gives the buffer exactly 512 frames of 138 bytes, 70656 in all, so that the offset computed at
  // each tick stays inside it whatever size was passed in.
  frames_.resize(kFileBytes, 0);
}

void DumpTransfer::Event_Open() {
  stopRequested = 0;
  progressMaximum = kDumpBarMaximum;
  progressValue = 0;
  SendCnt = 0;
  transferTimerOn = false;
}

void DumpTransfer::StartTimer_Action() {
  startTimerOn = false;
  transferTimerOn = true;
}

DumpTransfer::Step DumpTransfer::TransferTimer_Action() {
  transferTimerOn = false;
  // The tick after the last frame ends the dump, so the stream closes one timer period after frame
  // 511 was written, not right behind it.
  if (SendCnt >= kDumpFrames || stopRequested != 0 || !HasOutput()) return Stop();
  progressValue = static_cast<int>(SendCnt);
  label = Percent(SendCnt / 5);
  const Step step = Send(frames_.data() + SendCnt * kFrameBytes, kFrameBytes);
  if (step == Step::Continue) ++SendCnt;
  return step;
}

std::string DumpTransfer::StoppedText() const {
  // Nothing reached the device: it still holds what it had.
  if (SendCnt == 0) return kTransferStoppedText;
  return "The dump was stopped: " + std::to_string(SendCnt) + " of " + std::to_string(kDumpFrames) +
         " frames were sent.\nThe ZOV LZ-9 now holds an incomplete copy; send the data again.\n"
         "The editor's data is unchanged.";
}

// ---- load

// Frames before the one of row 0 are the rest of an answer to an earlier,
// cancelled request that the device is still sending.
LoadTransfer::LoadTransfer(std::unique_ptr<MidiStream> input, std::unique_ptr<MidiStream> output)
    : input_(std::move(input)),
      output_(std::move(output)),
      assembler_(kFileBytes, RowZeroFrameStart()) {}

LoadTransfer::~LoadTransfer() { CloseStreams(); }

void LoadTransfer::Event_Open() {
  stopRequested = 0;
  progressMaximum = kDumpBarMaximum;
  progressValue = 0;
  startTimerOn = true;
  transferTimerOn = false;
}

LoadTransfer::Step LoadTransfer::StartTimer_Action() {
  startTimerOn = false;
  return SendRequest();
}

LoadTransfer::Step LoadTransfer::SendRequest() {
  const auto& request = DumpRequest();
  // Clears the assembler before the request leaves, so that it again waits for the frame of row 0
  // and counts from zero.
  assembler_.Reset();
  silentTicks_ = 0;
  // A request that never left would leave the window waiting for an answer that cannot come.
  const int result = output_ ? SendSysEx(*output_, request.data(), request.size()) : 0;
  if (result != 0) {
    errorCode = result;
    errorSource = "WriteSysEx";
    return Fail(Step::Error);
  }
  transferTimerOn = true;
  return Step::Continue;
}

LoadTransfer::Step LoadTransfer::Fail(Step step) {
  transferTimerOn = false;
  stopRequested = 1;
  CloseStreams();
  return step;
}

LoadTransfer::Step LoadTransfer::ReceiveTick() {
  if (!input_) {
    transferTimerOn = false;
    return Step::Ended;
  }
  MidiEvent event;
  int emptyReads = 0;
  bool arrived = false;
  // Everything waiting is read: a buffer left half full overflows sooner when
  // the program is next busy.
  for (int reads = 0; reads < kMaxReadsPerTick; ++reads) {
    const int waiting = input_->Poll();
    if (waiting == 0) break;
    if (waiting < 0) {
      errorCode = waiting;
      errorSource = "Poll";
      break;
    }
    const int read = input_->Read(&event);
    if (read < 0) {
      errorCode = read;
      errorSource = "Read";
      break;
    }
    if (read == 1) {
      emptyReads = 0;
      arrived = true;
      assembler_.Feed(event.message);
    } else if (++emptyReads >= kMaxEmptyReads) {
      break;
    }
  }
  // The order of these checks decides ties: a failed call wins over a full image, and a full image
  // wins over a CANCEL pressed since the last tick.
  if (errorCode != 0) return Fail(Step::Error);
  const int64_t count = assembler_.SysExCnt();
  // Halfway, 35328 bytes put the bar at 265 and the label at 51 %.
  progressValue = static_cast<int>(count / 133);
  label = Percent(count / 690);
  if (count >= kFileBytes) {
    transferTimerOn = false;
    // The streams stay open here; Finish closes them.
    return Step::Complete;
  }
  if (stopRequested == 1) {
    transferTimerOn = false;
    CloseStreams();
    return Step::Ended;
  }
  // Before the first frame the user may still be setting the device up: only CANCEL ends that.
  if (count > 0) {
    // Any event read restarts the silence, even one whose bytes the assembler drops. With 3000 ms
    // of silence and 100 ms ticks, the 30th empty tick in a row stalls the load.
    silentTicks_ = arrived ? 0 : silentTicks_ + 1;
    if (silentTicks_ >= kLoadSilentTicks) return Fail(Step::Stalled);
  }
  return Step::Continue;
}

void LoadTransfer::Finish() {
  stopRequested = 1;
  transferTimerOn = false;
  CloseStreams();
}

void LoadTransfer::Abort() {
  startTimerOn = transferTimerOn = false;
  CloseStreams();
}

void LoadTransfer::CloseStreams() {
  if (input_) input_->Close();
  if (output_) output_->Close();
  input_.reset();
  output_.reset();
}

// ---- firmware

FirmwareTransfer::FirmwareTransfer(const EditorState& m, std::unique_ptr<MidiStream> output)
    : SendingTransfer(std::move(output)), m_(m) {
  label = "Untitled";
  startTimerOn = false;
}

void FirmwareTransfer::Event_Open() {
  stopRequested = 0;
  SendCnt = 0;
  label.clear();
  Processing = 0;
  progressMaximum = 100;
  progressValue = 0;
  percent = 0;
  startTimerOn = true;
  transferTimerOn = false;
}

void FirmwareTransfer::StartTimer_Action() {
  if (!startTimerOn) return;  // ended, by UPDATE or by itself
  // The animation takes 132 ticks: 101 fill the bar from 0 to 100, 30 hold it there, and the last
  // empties it, sets the label and stops the timer.
  if (percent <= 100) {
    progressValue = static_cast<int>(percent);
    ++percent;
  } else if (percent <= 130) {
    ++percent;
  } else {
    startTimerOn = false;
    progressValue = 0;
    label = " The firmware file has been successfully loaded.";
  }
}

void FirmwareTransfer::StartUpdate() {
  if (startTimerOn) {
    startTimerOn = false;
    progressValue = 0;
  }
  // Nothing is sent yet: the first record leaves at the next tick of the send timer. Until then
  // this flag alone makes UpdateStarted true.
  transferTimerOn = true;
}

FirmwareTransfer::Step FirmwareTransfer::Cancel() {
  // Processing is set by the first send tick. From then on the cancel waits for the next tick,
  // which stops before another record; earlier, even just after UPDATE, the transfer can end at
  // once.
  if (Processing == 1) {
    stopRequested = 1;
    return Step::Continue;
  }
  Abort();
  return Step::Ended;
}

FirmwareTransfer::Step FirmwareTransfer::TransferTimer_Action() {
  transferTimerOn = false;
  // The tables are read from the caller's EditorState at each tick, so that object must outlive
  // the transfer. The limit keeps SendCnt inside them, and a negative line stops at once with
  // nothing sent.
  const int64_t line = std::min<int64_t>(m_.FirmwareLine, kFirmwareLast);
  if (SendCnt > line || SendCnt < 0 || stopRequested != 0 || !HasOutput()) return Stop();
  Processing = 1;
  const int64_t p = line == 0 ? 0 : SendCnt * 102 / line;
  progressValue = static_cast<int>(p);
  label = Percent(p);
  const int64_t last = std::clamp<int64_t>(m_.FirmwareRow[SendCnt], 0, kFirmwareRecordBytes - 1);
  const Step step = Send(m_.FirmwareBuffer[SendCnt].data(), last + 1);
  if (step == Step::Continue) ++SendCnt;
  return step;
}

std::string FirmwareTransfer::StoppedText() const {
  if (SendCnt == 0) return kTransferStoppedText;
  const int64_t records = std::clamp<int64_t>(m_.FirmwareLine, 0, kFirmwareLast) + 1;
  return "The update was stopped: " + std::to_string(SendCnt) + " of " + std::to_string(records) +
         " records were sent.\nThe ZOV LZ-9 now holds an incomplete firmware; run the update "
         "again.\nThe editor's data is unchanged.";
}

}  // namespace lz9
