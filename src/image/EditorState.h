// The program's shared state: the device image and its baseline, the frame
// buffers, the firmware buffers, the item arrays of the selected records, the
// MIDI device tables and the flags. The pointers to the widgets live with the
// pages that own them.
//
// One instance is created by the application and handed to every part of the
// program by reference; a test makes its own. Array bounds are inclusive upper
// bounds, so a bound N gives indices 0..N; every element starts at 0.
#pragma once

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace lz9 {

inline constexpr int kRows = 512;         // image rows
inline constexpr int kRowBytes = 128;     // bytes per row
inline constexpr int kFrameBytes = 138;   // one SysEx frame
inline constexpr int kFileBytes = 70656;  // 512 frames
inline constexpr int kInBufferLast = 72000;
inline constexpr int kFirmwareLast = 100000;  // last firmware record index
inline constexpr int kFirmwareRecordBytes = 141;

inline constexpr int kGlobalPresetRow = 360;
inline constexpr int kFirstSongRow = 361;
inline constexpr int kFirstSetRow = 460;
inline constexpr int kGlobalRow = 510;
inline constexpr int kUtilityRow = 511;

// An allocator for tables that start as zeros and are mostly never written: calloc hands out
// fresh pages, which are zero without being touched, and an element made without a value keeps
// those zeros, so a table costs no time and no resident memory until it is used.
template <class T>
struct ZeroedAllocator {
  using value_type = T;
  ZeroedAllocator() = default;
  template <class U>
  ZeroedAllocator(const ZeroedAllocator<U>&) noexcept {}
  T* allocate(std::size_t n) {
    void* p = std::calloc(n, sizeof(T));
    if (p == nullptr) throw std::bad_alloc();
    return static_cast<T*>(p);
  }
  void deallocate(T* p, std::size_t) noexcept { std::free(p); }
  template <class U>
  void construct(U*) noexcept {
    static_assert(std::is_trivially_default_constructible_v<U>);
  }
  template <class U, class... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
  friend bool operator==(const ZeroedAllocator&, const ZeroedAllocator&) { return true; }
};

using FirmwareRecords = std::vector<std::array<uint8_t, kFirmwareRecordBytes>,
                                    ZeroedAllocator<std::array<uint8_t, kFirmwareRecordBytes>>>;
using FirmwareEnds = std::vector<int64_t, ZeroedAllocator<int64_t>>;

using ImageRows = std::array<std::array<uint8_t, kRowBytes + 1>, kRows + 1>;
using FrameRows = std::array<std::array<uint8_t, kFrameBytes + 1>, kRows + 1>;

}  // namespace lz9

struct EditorState {
  // Device image and baseline (rows 0..511, bytes 0..127 used).
  lz9::ImageRows SysExBuffer{};
  lz9::ImageRows SysExBufferOld{};

  // Frame buffers (frames 0..511, bytes 0..137 used).
  lz9::FrameRows FileBufferTest{};
  lz9::FrameRows FileBuffer{};
  std::array<uint8_t, lz9::kInBufferLast + 1> InBuffer{};
  std::array<uint8_t, lz9::kFileBytes + 1> OutBuffer{};

  // Firmware buffers: record r in FirmwareBuffer[r], its closing F7 at
  // FirmwareRow[r]; FirmwareLine is the last record read. Held on the heap,
  // they are 14 MB, resident only once a firmware file has been read.
  lz9::FirmwareRecords FirmwareBuffer = lz9::FirmwareRecords(lz9::kFirmwareLast + 1);
  lz9::FirmwareEnds FirmwareRow = lz9::FirmwareEnds(lz9::kFirmwareLast + 1);
  int64_t FirmwareLine = 0;

  // Item arrays of the selected records.
  int64_t Utility[20]{};      // settings 0..18
  int64_t PresetInSong[7]{};  // image row of the preset at steps 0..5
  int64_t SongInSet[41]{};    // song 0..98 at positions 0..39

  // MIDI device tables: popup row -> PortMidi device number, and the choice.
  int64_t MidiInCnt[101]{};
  int64_t MidiOutCnt[101]{};
  int64_t MidiInID = 0;
  int64_t MidiOutID = 0;

  // Flags and scalars.
  int64_t ChangeCheck = 0;
  int64_t SysExType = 0;
  int64_t ErrorCheck = 0;
  int64_t BitTestReturn = 0;
  int64_t PresetCopy = 0;
  int64_t SongCopy = 0;
  int64_t SetCopy = 0;
};
