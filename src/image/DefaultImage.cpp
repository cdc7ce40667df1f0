// The image that start-up and File New install: fixed, built from the row
// number alone.
#include <array>
#include <cstdint>

#include "image/DeviceImage.h"
#include "image/RecordLayout.h"
#include "image/Switches.h"
#include "image/SysExFrame.h"

namespace lz9 {
namespace {

using RowBytes = std::array<uint8_t, kRowBytes>;

// Preset bytes 0..47: switches (OL, OR, B1, B2 on), the factory loop order
// with no mixer, the pedal on "GLB" with number and begin "OFF", tempo "GLB" 120.
constexpr std::array<uint8_t, 48> kPresetHead = {
    0,  0,  15, 0,   0,  0,  0,  0,               // 0..7
    0,  1,  2,  3,   4,  5,  10, 9,  6,  7,  8,   // 8..18 main line
    0,                                            // 19
    15, 15, 15, 15,  15, 15, 15, 15, 15, 15, 15,  // 20..30 mix line
    0,  0,  0,  0,   0,  0,  0,  0,  0,           // 31..39
    1,  48, 0,  127, 0,  0,                       // 40..45 pedal
    2,  120};                                     // 46..47 tempo

constexpr std::array<uint8_t, kSongStepBytes> kSongStep = {0, 0, 1, 83, 0, 0, 0, 0};
constexpr std::array<uint8_t, 8> kUtilityHead = {0, 1, 0, 59, 1, 1, 0, 9};

constexpr int kPcFlags = kPcBase[0];
constexpr int kPcProgram = kPcBase[3];
constexpr int kCcFlags = kCcBase[0];

void CopyText(RowBytes& row, int at, const char* text) {
  for (int k = 0; k < kTitleLength; ++k) row[at + k] = static_cast<uint8_t>(text[k]);
}

RowBytes PresetRow(int r) {
  RowBytes row{};
  for (size_t k = 0; k < kPresetHead.size(); ++k) row[k] = kPresetHead[k];
  // Presets 1..128 send program r on channel 1; every other slot is off.
  for (int slot = 0; slot < 8; ++slot) row[kPcFlags + slot] = static_cast<uint8_t>(112 + slot);
  if (r < 128) {
    row[kPcFlags] = 48;
    row[kPcProgram] = static_cast<uint8_t>(r);
  }
  for (int slot = 0; slot < 8; ++slot) row[kCcFlags + slot] = 16;
  if (r == kGlobalPresetRow) {
    CopyText(row, kPresetTitleByte, "   Global Preset");
  } else {
    const int bank = r / 6 + 1;
    const int preset = r % 6 + 1;
    char title[kTitleLength + 1] = "  Bank00 Preset0";
    title[6] = static_cast<char>('0' + bank / 10);
    title[7] = static_cast<char>('0' + bank % 10);
    title[15] = static_cast<char>('0' + preset);
    CopyText(row, kPresetTitleByte, title);
  }
  return row;
}

RowBytes SongRow(int r) {
  RowBytes row{};
  for (int step = 0; step < 6; ++step)
    for (int k = 0; k < kSongStepBytes; ++k) row[step * kSongStepBytes + k] = kSongStep[k];
  const int song = r - kGlobalPresetRow;
  char title[kTitleLength + 1] = "         Song 00";
  title[14] = static_cast<char>('0' + song / 10);
  title[15] = static_cast<char>('0' + song % 10);
  CopyText(row, kSongTitleByte, title);
  return row;
}

RowBytes SetRow() {
  // Position p holds song p; the bytes past the 40 positions follow the same count.
  RowBytes row{};
  for (int k = 0; k < kRowBytes; ++k) row[k] = static_cast<uint8_t>(k);
  return row;
}

RowBytes GlobalRow() {
  RowBytes row{};
  for (int g = 0; g < kGlobalSources; ++g) {
    row[kGlobalSourceBytes * g] = 16;
    row[kGlobalSourceBytes * g + 2] = 127;
  }
  return row;
}

RowBytes UtilityRow() {
  RowBytes row{};
  for (size_t k = 0; k < kUtilityHead.size(); ++k) row[k] = kUtilityHead[k];
  return row;
}

RowBytes DefaultRow(int r) {
  if (r <= kGlobalPresetRow) return PresetRow(r);
  if (r <= kLastSongRow) return SongRow(r);
  if (r < 500) return SetRow();
  if (r == kGlobalRow) return GlobalRow();
  if (r == kUtilityRow) return UtilityRow();
  return RowBytes{};
}

}  // namespace

void InitialLoad(EditorState& m) {
  for (int r = 0; r < kRows; ++r) {
    const RowBytes row = DefaultRow(r);
    WriteFrame(m.FileBufferTest[r].data(), r, row.data());
  }
}

}  // namespace lz9
