// The image side of the fuzz targets: a EditorState holding the committed default
// image, its snapshot, and the checks that a refused load left it alone and
// that an accepted one installed exactly the cleaned frames.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>

#include "FuzzSupport.h"
#include "image/DeviceImage.h"
#include "image/SysExFrame.h"

namespace lz9fuzz {

inline constexpr uint8_t kHeader[7] = {0xF0, 0x00, 0x4E, 0x17, 0x00, 0x05, 0x7F};

// The byte a load keeps at frame byte k of frame f: title bytes outside
// 32..125 read as spaces, every other byte as received.
inline uint8_t CleanedByte(int f, int k, uint8_t b) {
  const bool presetTitle = f <= lz9::kGlobalPresetRow && k >= 113 && k < 129;
  const bool songTitle = f >= lz9::kFirstSongRow && f < lz9::kFirstSetRow && k >= 57 && k < 73;
  if ((presetTitle || songTitle) && (b < 32 || b > 125)) return 32;
  return b;
}

// The byte a save writes at frame byte k of frame f, for a frame read as `b`:
// the row number in its one MIDI spelling (a frame read as 00 C0 for row 192
// is accepted, and saved as 01 40), every other byte as the load kept it.
inline uint8_t SavedByte(int f, int k, uint8_t b) {
  if (k == lz9::kFrameRowHigh) return static_cast<uint8_t>(f / 128);
  if (k == lz9::kFrameRowLow) return static_cast<uint8_t>(f % 128);
  return CleanedByte(f, k, b);
}

// Whether 70656 bytes are 512 well-formed frames in row order.
inline bool StreamIsValid(const uint8_t* s) {
  for (int f = 0; f < lz9::kRows; ++f) {
    const uint8_t* fr = s + lz9::kFrameBytes * f;
    if (std::memcmp(fr, kHeader, sizeof kHeader) != 0) return false;
    if (fr[7] * 128 + fr[8] != f) return false;
    if (fr[137] != 0xF7) return false;
  }
  return true;
}

struct Snapshot {
  lz9::ImageRows image{};
  lz9::ImageRows baseline{};
  lz9::FrameRows frames{};
};

// One EditorState for the whole run (its firmware tables are 14 MB), reset to the
// committed default image before every input.
class ImageFixture {
 public:
  ImageFixture() : m_(std::make_unique<EditorState>()) {
    lz9::InitialLoad(*m_);
    lz9::ArrangeData(*m_);
    Take(start_);
  }
  EditorState& M() { return *m_; }
  void Reset() {
    m_->SysExBuffer = start_.image;
    m_->SysExBufferOld = start_.baseline;
    m_->FileBuffer = start_.frames;
    m_->ErrorCheck = 0;
    m_->ChangeCheck = 0;
  }
  void RequireUntouched(const char* why) const {
    LZ9_REQUIRE(SameBytes(m_->SysExBuffer, start_.image), "%s changed the image", why);
    LZ9_REQUIRE(SameBytes(m_->SysExBufferOld, start_.baseline), "%s changed the baseline", why);
    LZ9_REQUIRE(SameBytes(m_->FileBuffer, start_.frames), "%s changed the committed frames", why);
  }
  // After a commit of `stream`: image, baseline and frames hold its cleaned
  // bytes, nothing was written outside rows 0..511 and bytes 0..127, and the
  // image saves back to the cleaned stream with each row number as a save writes it.
  void RequireCommitted(const uint8_t* stream) {
    const EditorState& m = *m_;
    for (int f = 0; f < lz9::kRows; ++f) {
      for (int k = 0; k < lz9::kFrameBytes; ++k) {
        const uint8_t want = CleanedByte(f, k, stream[lz9::kFrameBytes * f + k]);
        LZ9_REQUIRE(m.FileBuffer[f][k] == want, "frame %d byte %d", f, k);
        if (k >= lz9::kFrameData && k < lz9::kFrameData + lz9::kRowBytes) {
          LZ9_REQUIRE(m.SysExBuffer[f][k - lz9::kFrameData] == want, "row %d byte %d", f,
                      k - lz9::kFrameData);
        }
      }
      LZ9_REQUIRE(m.SysExBuffer[f][lz9::kRowBytes] == 0, "row %d written past byte 127", f);
    }
    for (int k = 0; k <= lz9::kRowBytes; ++k) {
      LZ9_REQUIRE(m.SysExBuffer[lz9::kRows][k] == 0, "image written past row 511");
    }
    LZ9_REQUIRE(SameBytes(m.SysExBufferOld, m.SysExBuffer), "baseline differs from the image");
    lz9::SysExChange(*m_);
    LZ9_REQUIRE(m_->ChangeCheck == 0, "a fresh commit reads as changed");
    lz9::MakeOutputFile(*m_);
    for (int i = 0; i < lz9::kFileBytes; ++i) {
      const uint8_t want = SavedByte(i / lz9::kFrameBytes, i % lz9::kFrameBytes, stream[i]);
      LZ9_REQUIRE(m_->OutBuffer[i] == want, "saved stream differs at byte %d", i);
    }
  }

 private:
  void Take(Snapshot& s) const {
    s.image = m_->SysExBuffer;
    s.baseline = m_->SysExBufferOld;
    s.frames = m_->FileBuffer;
  }
  std::unique_ptr<EditorState> m_;
  Snapshot start_;
};

}  // namespace lz9fuzz
