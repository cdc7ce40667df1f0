// Writes the seed corpora of the fuzz targets, each made by our own code:
// usage: lz9_fuzz_seeds DIR (writes DIR/<target>/<name>).
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "image/DeviceImage.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// Set once in main, before the first Write, which builds the path of each seed from it.
fs::path gRoot;

// Makes the target's directory on demand and truncates, so a second run replaces a seed of the
// same name instead of appending to it.
void Write(const std::string& target, const std::string& name, const Bytes& bytes) {
  const fs::path dir = gRoot / target;
  fs::create_directories(dir);
  std::ofstream out(dir / name, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

// The default image as the 70656 bytes of its file.
Bytes DefaultStream() {
  auto m = std::make_unique<EditorState>();
  lz9::InitialLoad(*m);
  lz9::ArrangeData(*m);
  lz9::MakeOutputFile(*m);
  // Copied only after MakeOutputFile, which fills OutBuffer from the loaded state; the copy
  // outlives m, which is freed on return.
  return Bytes(m->OutBuffer.begin(), m->OutBuffer.begin() + lz9::kFileBytes);
}

// The stream as the MIDI layer delivers it: four bytes to an event, a new
// event at every F0, the rest of an event after F7 zero.
Bytes Events(const Bytes& stream) {
  // F0 7E 00 06 01 F7 comes out as F0 7E 00 06, then 01 F7 00 00.
  Bytes out;
  Bytes ev;
  auto flush = [&] {
    // An F0 right after a full event or an F7 finds ev empty; without this test it would add four
    // zero bytes.
    if (ev.empty()) return;
    ev.resize(4, 0);
    out.insert(out.end(), ev.begin(), ev.end());
    ev.clear();
  };
  for (const uint8_t b : stream) {
    // Flushed before b is stored, so that F0 is the first byte of its event even when the one
    // before it is incomplete.
    if (b == 0xF0) flush();
    ev.push_back(b);
    if (ev.size() == 4 || b == 0xF7) flush();
  }
  // A stream that stops without F7 still has its last bytes here, and they are padded like the
  // others.
  flush();
  return out;
}

Bytes LoadInput(uint8_t perTickMinus1, uint8_t failure, uint16_t failAt, const Bytes& events) {
  // A header of four bytes goes before the events, with failAt high byte first: 2000 is stored as
  // 07 D0.
  Bytes in = {perTickMinus1, failure, static_cast<uint8_t>(failAt >> 8),
              static_cast<uint8_t>(failAt & 0xFF)};
  in.insert(in.end(), events.begin(), events.end());
  return in;
}

// A firmware-like file: `count` records of F0, an address, data and F7,
// the last one carrying the end mark "01" at bytes 13 and 14.
Bytes Firmware(int count, int length, bool endRecord) {
  // length must be at least 16: bytes 13 and 14 are written in each record, and F7 at length - 1
  // has to come after them.
  Bytes f;
  for (int r = 0; r < count; ++r) {
    Bytes rec(static_cast<size_t>(length), 0);
    rec[0] = 0xF0;
    // The mask keeps the filler below 0x80, so it can't be taken for F0 or F7. Record 2 has 2 * 7
    // + 5 = 19 at byte 5, which differs from its neighbours.
    for (int k = 1; k < length - 1; ++k) rec[k] = static_cast<uint8_t>((r * 7 + k) & 0x7F);
    // Written over the filler, so that records other than the marked one hold "00" here and not a
    // chance "01".
    rec[13] = 0x30;
    rec[14] = 0x30;
    if (endRecord && r == count - 1) rec[14] = 0x31;
    rec[length - 1] = 0xF7;
    f.insert(f.end(), rec.begin(), rec.end());
  }
  return f;
}

// A loop-order run: the default chain (mode 0 with the identity shuffle) or
// stored lines (mode 1), stereo settings, preset row 0, then the actions.
Bytes LoopOrder(bool stored, const Bytes& main, const Bytes& mix, const Bytes& stereo,
                const Bytes& actions) {
  // Byte 0 is the mode, 1 to 11 the order, 12 to 22 the mixer values and 23 to 25 the stereo
  // settings; 26 and 27 stay zero for the preset row. The actions start at byte 28.
  Bytes in(28, 0);
  in[0] = stored ? 1 : 0;
  for (int s = 0; s < 11; ++s) {
    // main and mix are read only for a stored run and then need 11 entries each; a default run may
    // pass them empty. stereo needs three entries in both cases.
    in[1 + s] = stored ? main[s] : static_cast<uint8_t>(s);
    in[12 + s] = stored ? mix[s] : 15;
  }
  for (int k = 0; k < 3; ++k) in[23 + k] = stereo[k];
  in.insert(in.end(), actions.begin(), actions.end());
  return in;
}

// Actions: 0 click (cell + 20), 1 button (0 "<<", 1 ">>", 2 "SP.OV", 3 "MIX"),
// 2 stereo change, 3 redisplay.
Bytes Click(int cell) { return {0, static_cast<uint8_t>(cell + 20)}; }
Bytes Button(int op) { return {1, static_cast<uint8_t>(op)}; }
Bytes Cat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
    return 2;
  }
  gRoot = argv[1];

  const Bytes image = DefaultStream();
  Write("file_fuzz", "default", image);
  Bytes broken = image;
  // Overwrites the last byte of frame 300, counted from 0. The length stays right, so a size check
  // alone doesn't reject the file.
  broken[lz9::kFrameBytes * 300 + lz9::kFrameBytes - 1] = 0x00;
  Write("file_fuzz", "broken-end", broken);
  Bytes titles = image;
  // Sixteen bytes from offset 113 become 00, 10, 20 up to F0; those from k = 8 on have the top bit
  // set.
  for (int k = 0; k < 16; ++k) titles[9 + 104 + k] = static_cast<uint8_t>(k * 16);
  Write("file_fuzz", "raw-title", titles);
  Write("file_fuzz", "short", Bytes(image.begin(), image.begin() + 1000));

  const Bytes events = Events(image);
  Write("load_fuzz", "default", LoadInput(99, 0, 0, events));
  Write("load_fuzz", "small-ticks", LoadInput(6, 0, 0, events));
  // Six bytes become two events, put in front of the complete default dump.
  Bytes foreign = Events({0xF0, 0x7E, 0x00, 0x06, 0x01, 0xF7});
  foreign.insert(foreign.end(), events.begin(), events.end());
  Write("load_fuzz", "foreign-first", LoadInput(99, 0, 0, foreign));
  Write("load_fuzz", "cancel", LoadInput(99, 4, 2000, events));
  Write("load_fuzz", "read-error", LoadInput(99, 2, 3000, events));
  Write("load_fuzz", "poll-error", LoadInput(99, 1, 10, events));
  Write("load_fuzz", "stall", LoadInput(99, 3, 500, events));
  // Cut at a multiple of four: exactly 100 whole events.
  Write("load_fuzz", "partial", LoadInput(20, 0, 0, Bytes(events.begin(), events.begin() + 400)));

  Write("firmware_fuzz", "records", Firmware(60, 141, true));
  Write("firmware_fuzz", "no-end", Firmware(8, 40, false));
  // Five bytes to a record, so neither record reaches the positions of the end mark.
  Write("firmware_fuzz", "short-records",
        {0xF0, 0x01, 0x02, 0x03, 0xF7, 0xF0, 0x04, 0x05, 0x06, 0xF7});
  // Three more bytes follow the record that carries the end mark.
  Bytes tail = Firmware(3, 20, true);
  tail.insert(tail.end(), {0xF0, 0x01, 0xF7});
  Write("firmware_fuzz", "after-end", tail);

  // Records: kind, row, the default row's bytes, then edits of every field.
  auto m = std::make_unique<EditorState>();
  lz9::InitialLoad(*m);
  lz9::ArrangeData(*m);
  // index counts within the kind, while row is the absolute row in SysExBuffer: song 3 is row
  // kFirstSongRow + 3. The index is stored high byte first, so 360 becomes 01 68.
  auto record = [&](uint8_t kind, int index, int row, const Bytes& edits) {
    Bytes in = {kind, static_cast<uint8_t>(index >> 8), static_cast<uint8_t>(index & 0xFF)};
    in.insert(in.end(), m->SysExBuffer[row].begin(), m->SysExBuffer[row].begin() + lz9::kRowBytes);
    in.insert(in.end(), edits.begin(), edits.end());
    return in;
  };
  // Each edit is four bytes beginning with the field; the last byte takes 127, 167, 207 and 247,
  // from the top of the 7-bit range to beyond it.
  Bytes presetEdits;
  for (uint8_t f = 0; f < 7; ++f) {
    for (uint8_t k = 0; k < 4; ++k) {
      presetEdits.insert(presetEdits.end(),
                         {f, static_cast<uint8_t>(k * 3), k, static_cast<uint8_t>(k * 40 + 127)});
    }
  }
  // Fifteen bytes, not a multiple of four, so it goes after the regular edits and leaves their
  // grouping intact.
  const Bytes title = {5, 20, 0, 0, 'N', 'e', 'w', ' ', 't', 'i', 't', 'l', 'e', '~', 0x7F};
  presetEdits.insert(presetEdits.end(), title.begin(), title.end());
  Write("records_fuzz", "preset", record(0, 7, 7, presetEdits));
  Write("records_fuzz", "global-preset", record(0, 360, 360, presetEdits));
  Bytes songEdits;
  for (uint8_t f = 0; f < 5; ++f) {
    for (uint8_t k = 0; k < 6; ++k) {
      songEdits.insert(songEdits.end(),
                       {f, k, static_cast<uint8_t>(k), static_cast<uint8_t>(k * 37)});
    }
  }
  Write("records_fuzz", "song", record(1, 3, lz9::kFirstSongRow + 3, songEdits));
  Bytes setEdits;
  for (uint8_t f = 0; f < 3; ++f) {
    for (uint8_t k = 0; k < 8; ++k) {
      setEdits.insert(setEdits.end(),
                      {f, static_cast<uint8_t>(k * 5), static_cast<uint8_t>(k * 13), k});
    }
  }
  Write("records_fuzz", "set", record(2, 5, lz9::kFirstSetRow + 5, setEdits));
  Bytes globalEdits;
  // The last byte wraps on purpose of the cast: k = 15 gives 255, k = 16 gives 264, stored as 8.
  for (uint8_t k = 0; k < 28; ++k) {
    globalEdits.insert(globalEdits.end(),
                       {static_cast<uint8_t>(k % 4), k, static_cast<uint8_t>(k % 4),
                        static_cast<uint8_t>(k * 9 + 120)});
  }
  Write("records_fuzz", "global", record(3, 0, lz9::kGlobalRow, globalEdits));

  const Bytes none = {0, 0, 0};
  // Eleven entries of 15, the value LoopOrder gives each position of a default chain. Braces would
  // make a vector of two elements.
  const Bytes noMix(11, 15);
  // L3 into a mixer, L4 into its input, flagged, then out again.
  Write("looporder_fuzz", "mixer-walk",
        LoopOrder(false, {}, {}, none,
                  Cat({Click(2), Button(3), Click(3), Button(0), Button(3), Button(0), Button(1),
                       Click(8), Button(2), Button(2), Button(0)})));
  Write("looporder_fuzz", "spill-and-budget",
        LoopOrder(false, {}, {}, none,
                  Cat({Click(2), Button(2), Click(3), Button(2), Click(4), Button(3), Click(5),
                       Button(1), Click(0), Button(0), Click(10), Button(1)})));
  Write("looporder_fuzz", "stereo-end",
        LoopOrder(false, {}, {}, {1, 1, 1},
                  Cat({Click(9), Button(3), Click(10), Button(0), Bytes{2, 0}, Bytes{2, 4},
                       Click(8), Button(3), Bytes{3, 0}, Click(9), Button(1)})));
  Write("looporder_fuzz", "stored-mixer",
        LoopOrder(true, {0, 1, 98, 4, 5, 10, 9, 6, 7, 8, 12},
                  {15, 15, 3, 15, 15, 15, 15, 15, 15, 15, 15}, none,
                  Cat({Click(14), Button(3), Button(1), Click(2), Button(3), Button(3)})));
  // Repeated entries, values up to 255 and stereo settings of 7 and 255, none of which the default
  // chain contains.
  Write("looporder_fuzz", "stored-broken",
        LoopOrder(true, {0, 0, 200, 13, 14, 127, 128, 255, 12, 12, 12}, noMix, {2, 7, 255},
                  Cat({Click(0), Button(0), Click(2), Button(3), Bytes{3, 0}})));
  return 0;
}
