/*
 * Moves the device image between its forms: raw stream, framed rows and working rows. CheckInput
 * splits InBuffer into FileBufferTest and judges it, ArrangeData makes that the working image and
 * the baseline, and MakeOutputFile frames the working rows into OutBuffer. ArrangeData checks
 * nothing itself, so a loaded stream must pass CheckInput first. Several results come back in
 * fields of EditorState, such as ErrorCheck and ChangeCheck.
 */
#include "image/DeviceImage.h"

#include <cstring>

#include "image/SysExFrame.h"

namespace lz9 {
namespace {

// Values that cannot be shown or typed in a title read as spaces.
void CleanTitle(uint8_t* title) {
  for (int k = 0; k < kTitleLength; ++k) title[k] = TitleByte(title[k]);
}

bool FrameIsValid(const uint8_t* frame, int f) {
  if (std::memcmp(frame, kFrameHeader.data(), kFrameHeader.size()) != 0) return false;
  if (frame[kFrameLast] != kFrameEnd) return false;
  // The row number is stored as two base-128 digits: row 300 has high 2 and low 44, as 2 * 128 +
  // 44 = 300.
  return frame[kFrameRowHigh] * 128 + frame[kFrameRowLow] == f;
}

}  // namespace

void BitTest(EditorState& m, int64_t value, int64_t bit) {
  static constexpr int64_t kMask[8] = {1, 2, 4, 8, 16, 32, 64, 128};
  if (bit < 0 || bit > 7) {
    m.BitTestReturn = 0;
    return;
  }
  // For value 5, bit 2 gives 1 (5 & 4 = 4) and bit 1 gives 0 (5 & 2 = 0).
  m.BitTestReturn = (value & kMask[bit]) == kMask[bit] ? 1 : 0;
}

void MakeOutputFile(EditorState& m) {
  // The fixed bytes are written as constants: every committed frame holds
  // exactly these, and a serialisation can then never emit a broken frame.
  for (int r = 0; r < kRows; ++r) {
    WriteFrame(m.OutBuffer.data() + kFrameBytes * r, r, m.SysExBuffer[r].data());
  }
}

void CheckInput(EditorState& m) {
  m.ErrorCheck = 0;
  for (int f = 0; f < kRows; ++f) {
    std::memcpy(m.FileBufferTest[f].data(), m.InBuffer.data() + kFrameBytes * f, kFrameBytes);
  }
  for (int f = 0; f <= kGlobalPresetRow; ++f) {
    CleanTitle(m.FileBufferTest[f].data() + kPresetTitleFirst);
  }
  for (int f = kFirstSongRow; f <= kLastSongRow; ++f) {
    CleanTitle(m.FileBufferTest[f].data() + kSongTitleFirst);
  }
  for (int f = 0; f < kRows; ++f) {
    if (!FrameIsValid(m.FileBufferTest[f].data(), f)) {
      // FileBufferTest already holds the rejected frames here, while the working image and the
      // baseline are untouched.
      m.ErrorCheck = 1;
      return;
    }
  }
}

void ArrangeData(EditorState& m) {
  for (int f = 0; f < kRows; ++f) {
    const uint8_t* frame = m.FileBufferTest[f].data();
    std::memcpy(m.FileBuffer[f].data(), frame, kFrameBytes);
    std::memcpy(m.SysExBuffer[f].data(), frame + kFrameData, kRowBytes);
    std::memcpy(m.SysExBufferOld[f].data(), frame + kFrameData, kRowBytes);
  }
}

void SysExChange(EditorState& m) {
  m.ChangeCheck = 0;
  for (int r = 0; r < kRows; ++r) {
    // Compares contents, not edits: a change that is typed back no longer counts.
    if (std::memcmp(m.SysExBuffer[r].data(), m.SysExBufferOld[r].data(), kRowBytes) != 0) {
      m.ChangeCheck = 1;
      return;
    }
  }
}

bool ImageIsSendable(const EditorState& m) {
  for (int r = 0; r < kRows; ++r) {
    for (int k = 0; k < kRowBytes; ++k) {
      if (m.SysExBuffer[r][k] > 127) return false;
    }
  }
  return true;
}

}  // namespace lz9
