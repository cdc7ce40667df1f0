// The transfer logic without widgets: the SysEx send block, the assembler of
// incoming SysEx events, the firmware splitter and the three transfer state
// machines (dump, load, firmware update). The progress windows own the timers
// and call these one tick at a time; tests drive them the same way.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "image/EditorState.h"
#include "midi/MidiSystem.h"

namespace lz9 {

inline constexpr int32_t kOutputBufferSize = 10000;
inline constexpr int32_t kOutputLatency = 0;
// More than 2 s of wire traffic (3125 bytes/s, up to 4 bytes an event): the
// program may be busy that long between two drains without losing an event.
inline constexpr int32_t kInputBufferSize = 2048;
inline constexpr int32_t kSysExOnlyFilter = 0x7FFFFFFE;  // every filter bit but SysEx
inline constexpr int kSysExSendBlockBytes = 200;

// The transfers' pacing (ms). MIDI carries 3125 bytes/s, so a 138-byte frame takes 44 ms on the
// cable and a 141-byte firmware record 45 ms: one message every 50 ms never outruns the cable or
// the device. A second's pause before the first message gives the user time to read the window
// and the device time to listen; the load's first tick sends its request.
inline constexpr int kDumpStartMs = 1000;
inline constexpr int kDumpSendMs = 50;  // one frame a tick
inline constexpr int kLoadStartMs = 1000;
// One drain of the input a tick: at the wire rate 100 ms bring about 300 bytes, far inside the
// input buffer.
inline constexpr int kLoadReceiveMs = 100;
inline constexpr int kFirmwareAnimationMs = 7;  // the loading animation's step
inline constexpr int kFirmwareSendMs = 50;      // one record a tick
// The device sends its answer without a pause at the wire rate: once the answer has begun, this
// long a silence means the rest will never come (a pulled cable, a lost byte).
inline constexpr int kLoadSilenceMs = 3000;
inline constexpr int kLoadSilentTicks = kLoadSilenceMs / kLoadReceiveMs;

// F0 00 4E 17 00 05 10 F7: asks the device for its image.
const std::vector<uint8_t>& DumpRequest();

// What the user is told after a failed MIDI call, on the second line of the message.
inline constexpr char kLoadStoppedText[] = "The load was stopped; the editor's data is unchanged.";
inline constexpr char kTransferStoppedText[] =
    "The transfer was stopped; the editor's data is unchanged.";
inline constexpr char kTransferNotStartedText[] =
    "The transfer was not started; the editor's data is unchanged.";
inline constexpr char kLoadStalledText[] =
    "The ZOV LZ-9 stopped sending before the whole memory arrived.\n"
    "The load was stopped; the editor's data is unchanged.";

// "<call> returns <code> (<words>)." then a new line and `outcome`, e.g.
// "Read returns -9996 (Buffer overflow)." The number stays first so that the
// message is recognisable whatever the words.
std::string MidiErrorMessage(const std::string& call, int code, const std::string& words,
                             const char* outcome);

// Copies `message` (up to and including its first F7) into a fresh 200-byte
// block, zero after the F7, and writes it at time 0. Returns the stream's result.
int SendSysEx(MidiStream& stream, const uint8_t* message, size_t length);

// The first nine bytes of the frame of row 0: the frame header, then the row number 00 00.
inline constexpr size_t kFrameStartBytes = 9;
using FrameStart = std::array<uint8_t, kFrameStartBytes>;
FrameStart RowZeroFrameStart();

// Reassembles SysEx messages from events of four bytes. Every message is kept
// from its F0 to its first F7; anything outside a message is dropped. At most
// `capacity` bytes are kept; the count stops there.
// With a `start`, messages are dropped until one begins with those nine bytes;
// from that one on, every message is kept. Until a message's first nine bytes
// are in, none of it is counted.
class SysExAssembler {
 public:
  explicit SysExAssembler(size_t capacity = kFileBytes) : buffer_(capacity) {}
  SysExAssembler(size_t capacity, const FrameStart& start)
      : buffer_(capacity), start_(start), hasStart_(true), waiting_(true) {}
  void Reset() {
    count_ = 0;
    state_ = State::Outside;
    headCount_ = 0;
    waiting_ = hasStart_;
  }
  void Feed(uint32_t message);
  int64_t SysExCnt() const { return static_cast<int64_t>(count_); }
  bool ReadingSysEx() const { return state_ != State::Outside; }
  const std::vector<uint8_t>& Buffer() const { return buffer_; }

 private:
  enum class State { Outside, Keeping, Heading, Dropping };
  void Store(uint8_t b) {
    if (count_ < buffer_.size()) buffer_[count_++] = b;
  }
  void Take(uint8_t b);
  std::vector<uint8_t> buffer_;
  size_t count_ = 0;
  State state_ = State::Outside;
  FrameStart start_{};
  FrameStart head_{};  // the beginning of a message while the start is awaited
  size_t headCount_ = 0;
  bool hasStart_ = false;
  bool waiting_ = false;
};

// The firmware file split into F7-terminated records, up to the end record. A file without
// one whole record (no F7 at all) has nothing to send.
enum class SplitResult { Ok, RecordTooLong, TooManyRecords, NoRecord };
// Checks the file against the tables' bounds first, so a refused file leaves
// the tables as they were; on Ok fills FirmwareBuffer, FirmwareRow, FirmwareLine.
SplitResult SplitFirmware(const std::vector<uint8_t>& file, EditorState& m);

// What a progress window shows of its transfer, and which of its timers run.
struct TransferDisplay {
  int progressMaximum = 100;
  int progressValue = 50;
  std::string label = "0 %";
  bool startTimerOn = true;
  bool transferTimerOn = false;
};

// The dump and the firmware update: one output stream, one message per tick of
// the send timer, which runs again only after a message has gone out.
class SendingTransfer : public TransferDisplay {
 public:
  enum class Step { Continue, Ended };
  // Closes the stream now (the program is quitting).
  void Abort();
  int writeError = 0;  // the first rejected write, 0 when none

 protected:
  explicit SendingTransfer(std::unique_ptr<MidiStream> output);
  ~SendingTransfer();
  bool HasOutput() const { return output_ != nullptr; }
  // Sends one message; a rejected write ends the transfer.
  Step Send(const uint8_t* message, size_t length);
  Step Stop();

 private:
  void CloseStream();
  std::unique_ptr<MidiStream> output_;
};

// The dump: 512 frames, one per tick of the send timer.
class DumpTransfer : public SendingTransfer {
 public:
  DumpTransfer(std::vector<uint8_t> frames, std::unique_ptr<MidiStream> output);
  void Event_Open();
  void StartTimer_Action();
  Step TransferTimer_Action();
  // CANCEL: the dump stops before its next frame.
  void Cancel() { stopRequested = 1; }
  // The outcome line of the message after a rejected write: how much of the image went out.
  std::string StoppedText() const;

  int64_t stopRequested = 0;
  int64_t SendCnt = 0;

 private:
  std::vector<uint8_t> frames_;
};

// The load: one request, then a drain of the input at every receive tick.
class LoadTransfer : public TransferDisplay {
 public:
  enum class Step { Continue, Complete, Ended, Error, Stalled };
  LoadTransfer(std::unique_ptr<MidiStream> input, std::unique_ptr<MidiStream> output);
  ~LoadTransfer();
  void Event_Open();
  // Sends the request (SendRequest) and starts the receive timer; Error when the request's write
  // is rejected (streams closed).
  Step StartTimer_Action();
  // One receive tick, which reads everything waiting: Complete when 70656
  // bytes are in from the frame of row 0 on (the caller validates and commits,
  // then calls Finish), Ended after CANCEL, Error on a failed poll or read,
  // Stalled when the answer has begun and then nothing came for kLoadSilentTicks
  // ticks (streams closed, nothing stored in both).
  Step ReceiveTick();
  // CANCEL: the load ends at its next receive tick.
  void Cancel() { stopRequested = 1; }
  void Finish();  // ends the load after its completion
  void Abort();

  const SysExAssembler& Assembler() const { return assembler_; }
  int64_t stopRequested = 0;
  int errorCode = 0;
  std::string errorSource;  // "WriteSysEx", "Poll" or "Read"

 private:
  Step SendRequest();
  // Ends the load after a failure: timers off, streams closed.
  Step Fail(Step step);
  void CloseStreams();
  std::unique_ptr<MidiStream> input_;
  std::unique_ptr<MidiStream> output_;
  SysExAssembler assembler_;
  int silentTicks_ = 0;  // receive ticks in a row that read nothing, once the answer has begun
};

// The firmware update: the loading animation, then one record per tick.
class FirmwareTransfer : public SendingTransfer {
 public:
  FirmwareTransfer(const EditorState& m, std::unique_ptr<MidiStream> output);
  void Event_Open();
  void StartTimer_Action();
  // UPDATE: the records start going out. A loading animation still running ends here, emptying
  // the bar as its own end does: it would otherwise write the bar and the label between the
  // records.
  void StartUpdate();
  // True once UPDATE was pressed: the records are going out, or the first one is due.
  bool UpdateStarted() const { return Processing != 0 || transferTimerOn; }
  // CANCEL: Ended when the update ends at once (nothing sent yet).
  Step Cancel();
  Step TransferTimer_Action();
  // The outcome line of the message after a rejected write: how many records went out.
  std::string StoppedText() const;

  int64_t percent = 0;
  int64_t stopRequested = 0;
  int64_t Processing = 0;
  int64_t SendCnt = 0;

 private:
  const EditorState& m_;
};

}  // namespace lz9
