// Any preset, song, set-list or global MIDI row shown and then edited field by field: the
// display side (decoders, titles, list lines) must write nothing, and every
// edit must change only the bytes and bits of its own field, read back as the
// value chosen, and leave every other field reading as before.
//
// Input: [kind] [row, 2 bytes] [128 row bytes] then edits of four bytes
// [field] [a] [b] [c], their meaning by kind.
#include <QString>
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "FuzzSupport.h"
#include "image/DeviceImage.h"
#include "pages/global/GlobalRecord.h"
#include "pages/preset/PresetRecord.h"
#include "pages/songset/SongSetLines.h"

namespace {

using lz9::kRowBytes;

// Item counts of the preset selectors: part of the file format.
constexpr int64_t kChannels = 16;     // "1".."16"
constexpr int64_t kValues = 128;      // "0".."127"
constexpr int64_t kValuesOff = 129;   // .., "OFF"
constexpr int64_t kPedalBegin = 130;  // .., "OFF", "PDL"
constexpr int64_t kPstGlb = 2;
constexpr int64_t kTempos = 171;  // "40".."209", "OFF"

// Number of items in each field's list, indexed by field number. An edit draws its item as a byte
// modulo this count, so it stays inside the list: a byte of 200 picks item 200 % 16 = 8 for field
// 0, and 200 % 129 = 71 for the others.
constexpr std::array<int64_t, 4> kPcItems = {kChannels, kValuesOff, kValuesOff, kValuesOff};
constexpr std::array<int64_t, 3> kCcItems = {kChannels, kValuesOff, kValues};
constexpr std::array<int64_t, 6> kXpdlItems = {kPstGlb, kChannels, kValuesOff,
                                               kValues, kValues,   kPedalBegin};
// Byte offsets of each slot's fields in the preset row.
constexpr std::array<int, 4> kPcBytes = {48, 56, 64, 72};
// Each field is a column of eight bytes, one per slot, so field 1 of slot 3 sits at 88 + 3 = 91. A
// slot's bytes are therefore not adjacent, and an edit has to open them one at a time with Permit.
constexpr std::array<int, 3> kCcBytes = {80, 88, 96};

// The editor model under test with two reference images. `start` is the image as loaded, copied
// back before each run; `expected` is what the image should hold now, and it moves forward only
// through Permit once a run has begun. Building the state also checks the defaults, so a bad table
// stops the fuzzer before the first input.
struct State {
  std::unique_ptr<EditorState> m = std::make_unique<EditorState>();
  lz9::ImageRows start{};
  lz9::ImageRows expected{};
  State() {
    lz9::InitialLoad(*m);
    lz9::ArrangeData(*m);
    start = m->SysExBuffer;
    // The default image and the utility lists come from different tables;
    // every default setting must be an item of its list.
    for (int k = 0; k < lz9::kUtilitySettings; ++k) {
      const uint8_t b = start[lz9::kUtilityRow][k];
      LZ9_REQUIRE(b == lz9::UtilityDefault(k) && b < lz9::UtilityItemCount(k),
                  "default utility setting %d is %d", k, b);
    }
  }
};

// Built on the first call and kept for the whole process, since loading for each input would be
// slow. Only the image is put back between runs; PresetInSong and SongInSet in the model keep what
// the previous input left there.
State& S() {
  static auto* s = new State();
  return *s;
}

// Compares the whole image with `expected`, not just the row in use, so a write that lands in
// another row is caught as well. The quick comparison settles the normal case; the loops run only
// on a difference, to name the first byte that is off.
void RequireImage(const char* what) {
  const auto& got = S().m->SysExBuffer;
  const auto& want = S().expected;
  if (lz9fuzz::SameBytes(got, want)) return;
  // Both bounds are inclusive, so row kRows and byte kRowBytes are compared too. Permit refuses to
  // open either of them, which makes any change there a failure.
  for (int r = 0; r <= lz9::kRows; ++r)
    for (int k = 0; k <= kRowBytes; ++k)
      LZ9_REQUIRE(got[r][k] == want[r][k], "%s changed row %d byte %d (%d, expected %d)", what, r,
                  k, got[r][k], want[r][k]);
}

// Lets the edit under way write `n` bytes of `row` from `first`.
void Permit(long long row, int first, int n) {
  // A row outside the image leaves `expected` alone, so nothing is excused for it.
  if (row < 0 || row >= lz9::kRows) return;
  // Takes over whatever the model holds now, so it must run after the write, and it accepts any
  // value. Whether the value is right has to be checked separately, by reading the field back.
  for (int k = first; k < first + n && k < kRowBytes; ++k)
    S().expected[row][k] = S().m->SysExBuffer[row][k];
}

// For an edit whose bytes are adjacent: opens them and compares everything else at once. An edit
// with scattered bytes must call Permit for each of them before a single RequireImage, or the
// bytes not yet opened would be reported as stray writes.
void Allow(long long row, int first, int n, const char* what) {
  Permit(row, first, n);
  RequireImage(what);
}

// True when each byte is a 7-bit value as MIDI data bytes are: 127 passes, 128 does not. The
// stricter checks on an edit depend on it, because a row from the input can hold any byte.
template <size_t N>
bool Plain(const std::array<uint8_t, N>& b) {
  return std::all_of(b.begin(), b.end(), [](uint8_t x) { return x < 128; });
}

// One field edit of a slot codec: on 7-bit bytes the field reads back as set,
// the others as before and no byte leaves 0..127; on any bytes the edit is
// idempotent (the caller checks that nothing outside the slot changed).
template <typename Bytes, typename Items>
void CheckSlotEdit(const Bytes& stored, const Bytes& edited, Items (*decode)(const Bytes&),
                   Bytes (*edit)(const Bytes&, int, int64_t), int field, int64_t item,
                   const char* what) {
  // Both readings come from the byte arrays handed in, not from the model, so the caller must
  // store `edited` itself and check the image on its own.
  const Items before = decode(stored);
  const Items after = decode(edited);
  // Bytes of 128 or more (only a file holds them) leave a flag bit whose field
  // byte cannot take it; such a slot has no reading to keep.
  if (Plain(stored)) {
    LZ9_REQUIRE(after[field] == item, "%s field %d set to %lld reads %lld", what, field,
                static_cast<long long>(item), static_cast<long long>(after[field]));
    LZ9_REQUIRE(Plain(edited), "%s field %d wrote a byte of 128 or more", what, field);
    for (size_t g = 0; g < before.size(); ++g) {
      if (static_cast<int>(g) == field) continue;
      LZ9_REQUIRE(after[g] == before[g], "%s edit of field %d moved field %zu: %lld -> %lld", what,
                  field, g, static_cast<long long>(before[g]), static_cast<long long>(after[g]));
    }
  }
  // Outside the 7-bit condition on purpose: setting the same item twice must give the same bytes
  // even where the slot has no sound reading.
  LZ9_REQUIRE(edit(edited, field, item) == edited, "%s field %d edit is not idempotent", what,
              field);
}

// The display side of a preset row: everything the page reads to show it.
void ShowPreset(long long row) {
  // `row` indexes the image directly here, so it must be an existing preset row. Most results are
  // dropped: the point is that decoding arbitrary bytes neither fails nor writes.
  EditorState& m = *S().m;
  for (int slot = 0; slot < 8; ++slot) {
    (void)lz9::DecodePc(lz9::ReadPc(m, row, slot));
    (void)lz9::DecodeCc(lz9::ReadCc(m, row, slot));
  }
  (void)lz9::DecodeXpdl(lz9::ReadXpdl(m, row));
  (void)lz9::DecodeBpm(lz9::ReadBpm(m, row));
  lz9::SwitchStates on{};
  // Each of the four bytes fills in its own share of `on`, so the states are complete only after
  // the loop.
  for (int b = 0; b < 4; ++b) lz9::DecodeSwitchByte(b, m.SysExBuffer[row][b], on);
  const QString title = lz9::PresetTitle(m, row);
  LZ9_REQUIRE(title.size() == lz9::kTitleLength, "title of %lld characters",
              static_cast<long long>(title.size()));
  // The row's title bytes may be anything from 0 to 255, yet what is shown must lie in 32..125.
  for (const QChar c : title)
    LZ9_REQUIRE(c.unicode() >= 32 && c.unicode() <= 125, "title shows character %d", c.unicode());
  (void)lz9::PresetLine(row, title);
  RequireImage("showing a preset");
}

QString TitleText(const uint8_t* p, size_t n, bool wide) {
  // Latin-1 maps each byte to the character of the same number, so control codes and characters
  // above 125 reach the title writer too.
  QString t = QString::fromLatin1(reinterpret_cast<const char*>(p), static_cast<qsizetype>(n));
  // This character lies outside the 16-bit range and takes two QChars, a surrogate pair, so the
  // text grows by two units and neither unit is a storable character.
  if (wide) t.prepend(QString::fromUcs4(U"\U0001F3B8"));
  return t;
}

// Shared by preset and song titles, and called after the title was written. All 16 bytes must be
// in 32..125 whatever was typed; for text without the wide character each byte is also compared
// with the character typed.
void CheckTitleBytes(long long row, int first, const QString& text, bool wide) {
  const auto& r = S().m->SysExBuffer[row];
  for (int k = 0; k < 16; ++k) {
    LZ9_REQUIRE(r[first + k] >= 32 && r[first + k] <= 125, "title byte %d is %d", k, r[first + k]);
  }
  if (wide) return;
  for (int k = 0; k < 16; ++k) {
    // Short text is padded with spaces, a character outside 32..125 becomes a space, and text past
    // 16 characters is ignored. Typing "A~" must store 65, then 32 for the tilde (126), then
    // fourteen more spaces.
    const int c = k < text.size() ? text.at(k).unicode() : 32;
    const int want = c >= 32 && c <= 125 ? c : 32;
    LZ9_REQUIRE(r[first + k] == want, "title byte %d is %d, typed %d", k, r[first + k], c);
  }
}

// Applies one four-byte edit: e[0] picks the kind of field and a, b, c pick slot, field and value.
// Each case writes through the page's own functions, reads the result back, then opens exactly the
// bytes that field owns.
void EditPreset(long long row, const uint8_t* e, const uint8_t* rest, size_t restSize) {
  EditorState& m = *S().m;
  const uint8_t a = e[1], b = e[2], c = e[3];
  switch (e[0] % 7) {
    case 0: {  // a switch is clicked
      const int sw = a % lz9::kSwitchCount;
      const int byte = lz9::SwitchByteOf(sw);
      LZ9_REQUIRE(byte >= 0 && byte <= 3, "switch %d in no byte", sw);
      lz9::SwitchStates before{};
      // All four bytes are decoded, not just the one about to change, so that a click that
      // disturbs a switch of another byte is seen.
      for (int k = 0; k < 4; ++k) lz9::DecodeSwitchByte(k, m.SysExBuffer[row][k], before);
      lz9::SwitchStates on = before;
      on[sw] = !on[sw];
      // The byte is rebuilt from the switch states alone. A stored value of 128 or more must
      // therefore come out below 128, which is checked further down.
      m.SysExBuffer[row][byte] = lz9::EncodeSwitchByte(byte, on);
      lz9::SwitchStates after{};
      for (int k = 0; k < 4; ++k) lz9::DecodeSwitchByte(k, m.SysExBuffer[row][k], after);
      for (int k = 0; k < lz9::kSwitchCount; ++k)
        LZ9_REQUIRE(after[k] == (k == sw ? !before[k] : before[k]), "switch %d after %d", k, sw);
      LZ9_REQUIRE(m.SysExBuffer[row][byte] < 128, "switch byte %d is %d", byte,
                  m.SysExBuffer[row][byte]);
      Allow(row, byte, 1, "a switch");
      break;
    }
    case 1: {
      const int slot = a % 8, field = b % 4;
      const int64_t item = c % kPcItems[field];
      const auto stored = lz9::ReadPc(m, row, slot);
      const auto edited = lz9::EditPc(stored, field, item);
      lz9::WritePc(m, row, slot, edited);
      LZ9_REQUIRE(lz9::ReadPc(m, row, slot) == edited, "program change slot not stored");
      CheckSlotEdit(stored, edited, &lz9::DecodePc, &lz9::EditPc, field, item, "program change");
      // All four columns are opened before the one comparison, because an edit of one field may
      // rewrite other bytes of the slot. That the other fields still read the same is
      // CheckSlotEdit's part.
      for (int f = 0; f < 4; ++f) Permit(row, kPcBytes[f] + slot, 1);
      RequireImage("a program change");
      break;
    }
    case 2: {
      const int slot = a % 8, field = b % 3;
      const int64_t item = c % kCcItems[field];
      const auto stored = lz9::ReadCc(m, row, slot);
      const auto edited = lz9::EditCc(stored, field, item);
      lz9::WriteCc(m, row, slot, edited);
      CheckSlotEdit(stored, edited, &lz9::DecodeCc, &lz9::EditCc, field, item, "control change");
      for (int f = 0; f < 3; ++f) Permit(row, kCcBytes[f] + slot, 1);
      RequireImage("a control change");
      break;
    }
    case 3: {
      const int field = a % 6;
      const int64_t item = (b * 256 + c) % kXpdlItems[field];
      const auto stored = lz9::ReadXpdl(m, row);
      const auto edited = lz9::EditXpdl(stored, field, item);
      lz9::WriteXpdl(m, row, edited);
      CheckSlotEdit(stored, edited, &lz9::DecodeXpdl, &lz9::EditXpdl, field, item, "pedal");
      Allow(row, 40, 6, "a pedal edit");
      break;
    }
    case 4: {
      const int field = a % 2;
      // Field 1 is set by a tempo value counted from kTempoFirst, not by an index into the list;
      // the 171 choices are the 170 tempos from 40 to 209 and "OFF".
      const int64_t value = field == 0 ? c % kPstGlb : lz9::kTempoFirst + (b * 256 + c) % kTempos;
      const auto stored = lz9::ReadBpm(m, row);
      const auto edited = lz9::EditBpm(stored, field, value);
      lz9::WriteBpm(m, row, edited);
      CheckSlotEdit(stored, edited, &lz9::DecodeBpm, &lz9::EditBpm, field, value, "tempo");
      Allow(row, 46, 2, "a tempo edit");
      break;
    }
    case 5: {
      // Lengths run from 0 to 20, so some texts are longer than the 16 stored characters. The cap
      // at restSize keeps the read inside the input.
      const size_t n = std::min<size_t>(a % 21, restSize);
      const bool wide = (b & 1) != 0;
      const QString text = TitleText(rest, n, wide);
      lz9::WriteTitle(m, row, text);
      CheckTitleBytes(row, lz9::kPresetTitleByte, text, wide);
      Allow(row, lz9::kPresetTitleByte, 16, "a title edit");
      break;
    }
    default: {  // slots and rows that do not exist read as nothing and take nothing
      // The low bit of `a` picks the side: rows -1 down to -256, or the rows from just past the
      // last preset. The slot works alike: c = 3 gives -4 and c = 4 gives 12.
      const long long badRow = (a & 1) ? -1 - b : lz9::kLastPresetRow + 1 + b;
      const int badSlot = (c & 1) ? -1 - c : 8 + c;
      LZ9_REQUIRE(lz9::ReadPc(m, row, badSlot) == lz9::PcBytes{}, "slot %d read", badSlot);
      lz9::WritePc(m, row, badSlot, {1, 2, 3, 4});
      lz9::WriteCc(m, badRow, 0, {1, 2, 3});
      lz9::WriteCc(m, row, badSlot, {1, 2, 3});
      lz9::WriteXpdl(m, badRow, {1, 2, 3, 4, 5, 6});
      lz9::WriteBpm(m, badRow, {1, 2});
      lz9::WriteTitle(m, badRow, QStringLiteral("x"));
      (void)lz9::PresetTitle(m, badRow);
      (void)lz9::PresetLine(badRow, QString());
      // Nothing was permitted in this case, so the image must be exactly as before the calls.
      RequireImage("an edit of no slot");
    }
  }
}

void ShowSong(long long song) {
  EditorState& m = *S().m;
  (void)lz9::SongLine(m, song);
  for (int step = 0; step < lz9::kSongSteps; ++step) {
    const long long preset = lz9::StepPreset(m, song, step);
    const long long tempo = lz9::StepTempo(m, song, step);
    // The ceiling, 32895, is what two bytes of 255 give when the high one weighs 128. Stored bytes
    // are not limited to 7 bits, so values beyond the real presets and tempos have to be tolerated
    // on display.
    LZ9_REQUIRE(preset >= 0 && preset <= 128 * 255 + 255 && tempo >= 0 && tempo <= 128 * 255 + 255,
                "step %d decodes as %lld, %lld", step, preset, tempo);
    // SongEntryLine is given no song number, so the step's preset is placed in the model before
    // the call. This field is not part of the image, so the comparison below does not see it.
    m.PresetInSong[step] = preset;
    (void)lz9::TempoItem(tempo);
    (void)lz9::SongEntryLine(m, step);
  }
  RequireImage("showing a song");
}

// `song` must be a valid index. A step takes eight bytes of the row, with the preset in the first
// two and the tempo in the next two: step 3 has its preset at 24 and 25 and its tempo at 26 and
// 27.
void EditSong(long long song, const uint8_t* e, const uint8_t* rest, size_t restSize) {
  EditorState& m = *S().m;
  const long long row = lz9::kFirstSongRow + song;
  const uint8_t a = e[1], b = e[2], c = e[3];
  const int step = a % lz9::kSongSteps;
  switch (e[0] % 5) {
    case 0: {
      const long long preset = (b * 256 + c) % lz9::kStepPresets;
      // Read before the write, to prove afterwards that the neighbouring two bytes kept their
      // meaning.
      const long long tempo = lz9::StepTempo(m, song, step);
      lz9::SetStepPreset(m, song, step, preset);
      LZ9_REQUIRE(lz9::StepPreset(m, song, step) == preset, "step preset reads back wrong");
      LZ9_REQUIRE(lz9::StepTempo(m, song, step) == tempo, "a step preset moved its tempo");
      Allow(row, 8 * step, 2, "a step preset");
      break;
    }
    case 1: {
      // The list item is turned into a tempo, stored, read and turned back, so ItemTempo and
      // TempoItem are tested as inverses along with the storage.
      const int item = (b * 256 + c) % lz9::kStepTempoItems;
      const long long preset = lz9::StepPreset(m, song, step);
      lz9::SetStepTempo(m, song, step, lz9::ItemTempo(item));
      LZ9_REQUIRE(lz9::TempoItem(lz9::StepTempo(m, song, step)) == item,
                  "step tempo item %d reads back wrong", item);
      LZ9_REQUIRE(lz9::StepPreset(m, song, step) == preset, "a step tempo moved its preset");
      Allow(row, 8 * step + 2, 2, "a step tempo");
      break;
    }
    case 2: {
      const size_t n = std::min<size_t>(a % 21, restSize);
      const bool wide = (b & 1) != 0;
      const QString text = TitleText(rest, n, wide);
      lz9::SetSongTitle(m, song, text);
      CheckTitleBytes(row, lz9::kSongTitleByte, text, wide);
      Allow(row, lz9::kSongTitleByte, 16, "a song title");
      break;
    }
    case 3: {
      const long long to = b % lz9::kSongCount;
      lz9::CopySongRow(m, song, to);
      // Opening the whole target row accepts any content, so the comparison with the source row
      // that follows is what proves the copy. `to` may equal `song`; the row then has to stay as
      // it is.
      Allow(lz9::kFirstSongRow + to, 0, kRowBytes, "a song copy");
      LZ9_REQUIRE(lz9fuzz::SameBytes(m.SysExBuffer[lz9::kFirstSongRow + to], m.SysExBuffer[row]),
                  "copy differs");
      break;
    }
    default: {
      const long long bad = (a & 1) ? -1 - b : lz9::kSongCount + b;
      const long long badStep = (c & 1) ? -1 - c : lz9::kSongSteps + c;
      LZ9_REQUIRE(lz9::StepPreset(m, bad, 0) == -1 && lz9::StepTempo(m, song, badStep) == -1,
                  "a step that does not exist decoded");
      lz9::SetStepPreset(m, bad, 0, 1);
      lz9::SetStepPreset(m, song, badStep, 1);
      // The step exists here but the value does not: -1 or a number from kStepPresets up, which
      // must be turned away without touching the step. The tempo below is likewise taken from just
      // outside either end of its range.
      lz9::SetStepPreset(m, song, step, (c & 2) ? -1 : lz9::kStepPresets + c);
      lz9::SetStepTempo(m, song, step,
                        (c & 2) ? lz9::kStepTempoFirst - 1 - c : lz9::kStepTempoLast + 1 + c);
      lz9::SetSongTitle(m, bad, QStringLiteral("x"));
      // The missing song is tried as target and then as source; neither may write a row.
      lz9::CopySongRow(m, song, bad);
      lz9::CopySongRow(m, bad, song);
      (void)lz9::SongTitleChars(m, bad);
      RequireImage("an edit of no song");
    }
  }
}

void ShowSet(long long set) {
  EditorState& m = *S().m;
  (void)lz9::SetLine(set);
  for (int p = 0; p < lz9::kSetPositions; ++p) {
    const long long song = lz9::SetPositionSong(m, set, p);
    LZ9_REQUIRE(song >= 0 && song <= 255, "position %d decodes as %lld", p, song);
    // As with songs, SetPositionLine gets only the position, so the song number is put in the
    // model first.
    m.SongInSet[p] = song;
    (void)lz9::SetPositionLine(m, p);
  }
  RequireImage("showing a set list");
}

void EditSet(long long set, const uint8_t* e) {
  EditorState& m = *S().m;
  const long long row = lz9::kFirstSetRow + set;
  const uint8_t a = e[1], b = e[2], c = e[3];
  switch (e[0] % 3) {
    case 0: {
      const int p = a % lz9::kSetPositions;
      const long long song = b % lz9::kSongCount;
      lz9::SetSetPositionSong(m, set, p, song);
      LZ9_REQUIRE(lz9::SetPositionSong(m, set, p) == song, "position %d reads back wrong", p);
      // A position is a single byte at offset p of the set's row, so one byte is all this edit may
      // change.
      Allow(row, p, 1, "a set position");
      break;
    }
    case 1: {
      const long long to = b % lz9::kSetCount;
      lz9::CopySetRow(m, set, to);
      Allow(lz9::kFirstSetRow + to, 0, kRowBytes, "a set copy");
      break;
    }
    default: {
      const long long bad = (a & 1) ? -1 - b : lz9::kSetCount + b;
      const long long badPos = (c & 1) ? -1 - c : lz9::kSetPositions + c;
      lz9::SetSetPositionSong(m, bad, 0, 1);
      lz9::SetSetPositionSong(m, set, badPos, 1);
      // A valid position with a song number below 0 or past the last song; the position must keep
      // its old byte.
      lz9::SetSetPositionSong(m, set, 0, (c & 2) ? -1 - b : lz9::kSongCount + b);
      lz9::CopySetRow(m, set, bad);
      lz9::CopySetRow(m, bad, set);
      LZ9_REQUIRE(lz9::SetPositionSong(m, bad, 0) == -1, "a set that does not exist decoded");
      RequireImage("an edit of no set list");
    }
  }
}

// The display side of row 510: every field shows an item of its list or none.
void ShowGlobal() {
  EditorState& m = *S().m;
  for (int source = 0; source < lz9::kGlobalSources; ++source) {
    // Stored bytes may match no entry of a field's list, and kNoItem is the accepted answer then.
    // Anything else has to be a real item for that source and field.
    const auto items = lz9::DecodeGlobalCc(source, lz9::ReadGlobalCc(m, source));
    for (int f = 0; f < lz9::kGlobalFields; ++f) {
      LZ9_REQUIRE(items[f] == lz9::kNoItem || lz9::IsGlobalCcItem(source, f, items[f]),
                  "%s %s shows item %lld", lz9::GlobalSourceName(source), lz9::GlobalFieldName(f),
                  static_cast<long long>(items[f]));
    }
  }
  RequireImage("showing the global table");
}

void EditGlobal(const uint8_t* e) {
  EditorState& m = *S().m;
  const uint8_t a = e[1], b = e[2], c = e[3];
  // One edit in four goes to sources and fields that do not exist.
  if (e[0] % 4 == 3) {  // sources and fields that do not exist take nothing
    const int bad = (a & 1) ? -1 - b : lz9::kGlobalSources + b;
    LZ9_REQUIRE(lz9::ReadGlobalCc(m, bad) == lz9::GlobalCcBytes{}, "source %d read", bad);
    lz9::WriteGlobalCc(m, bad, {1, 2, 3, 4});
    const int source = c % lz9::kGlobalSources;
    const auto stored = lz9::ReadGlobalCc(m, source);
    // Field numbers are tried up to eight past either end, and the entry must come back byte for
    // byte the same.
    LZ9_REQUIRE(lz9::EditGlobalCc(stored, lz9::kGlobalFields + (b % 8), 1) == stored &&
                    lz9::EditGlobalCc(stored, -1 - (b % 8), 1) == stored,
                "an edit of no field changed the entry");
    RequireImage("an edit of no source");
    return;
  }
  const int source = a % lz9::kGlobalSources;
  const int field = b % lz9::kGlobalFields;
  // The list length depends on both source and field, so those two must be chosen first.
  const int64_t item = c % lz9::GlobalCcItemCount(source, field);
  const auto stored = lz9::ReadGlobalCc(m, source);
  const auto before = lz9::DecodeGlobalCc(source, stored);
  const auto edited = lz9::EditGlobalCc(stored, field, item);
  lz9::WriteGlobalCc(m, source, edited);
  const auto after = lz9::DecodeGlobalCc(source, edited);
  LZ9_REQUIRE(after[field] == item, "%s %s set to %lld reads %lld", lz9::GlobalSourceName(source),
              lz9::GlobalFieldName(field), static_cast<long long>(item),
              static_cast<long long>(after[field]));
  // Unlike the slot check, this one holds for any stored bytes: a field that showed no item before
  // must still show none.
  for (int g = 0; g < lz9::kGlobalFields; ++g) {
    if (g == field) continue;
    LZ9_REQUIRE(after[g] == before[g], "%s: an edit of %s moved %s", lz9::GlobalSourceName(source),
                lz9::GlobalFieldName(field), lz9::GlobalFieldName(g));
  }
  if (Plain(stored)) LZ9_REQUIRE(Plain(edited), "a global edit wrote a byte of 128 or more");
  // An entry the editor wrote stays in the editor's encoding.
  const bool encoded =
      std::none_of(before.begin(), before.end(), [](int64_t i) { return i == lz9::kNoItem; }) &&
      lz9::EncodeGlobalCc(before) == stored;
  // Applies only if each field had an item and encoding those items gives back the stored bytes.
  // Other entries, such as those read from arbitrary input, may decode properly and still differ
  // from what the encoder would write.
  if (encoded) {
    LZ9_REQUIRE(lz9::EncodeGlobalCc(after) == edited, "%s left the editor's encoding",
                lz9::GlobalSourceName(source));
  }
  LZ9_REQUIRE(lz9::EditGlobalCc(edited, field, item) == edited, "a global edit is not idempotent");
  // Each source owns four adjacent bytes, so source 2 has bytes 8 to 11 of the global row.
  Permit(lz9::kGlobalRow, 4 * source, 4);
  RequireImage("a global edit");
}

}  // namespace

// Picks one row, fills it with input bytes, then alternates between showing it and editing it.
// `expected` carries the result of each accepted edit into the next, so a stray write is pinned to
// the step that made it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  constexpr size_t kHead = 3 + kRowBytes;
  if (size < kHead) return 0;
  State& s = S();
  EditorState& m = *s.m;
  // Without this the edits of earlier inputs would remain in the image and a failing input could
  // not be replayed alone.
  m.SysExBuffer = s.start;
  const int kind = data[0] % 4;
  // The two bytes form a number from 0 to 65535, reduced below to the rows of the chosen kind: 1
  // and 144 give 400 before the modulo.
  const int select = data[1] << 8 | data[2];
  long long index = 0;
  long long row = 0;
  if (kind == 0) {
    index = select % (lz9::kLastPresetRow + 1);
    row = index;
  } else if (kind == 1) {
    index = select % lz9::kSongCount;
    row = lz9::kFirstSongRow + index;
  } else if (kind == 2) {
    index = select % lz9::kSetCount;
    row = lz9::kFirstSetRow + index;
  } else {
    row = lz9::kGlobalRow;
  }
  // The bytes go in raw, bypassing the editor, so the row can hold values the editor would not
  // write itself.
  std::memcpy(m.SysExBuffer[row].data(), data + 3, kRowBytes);
  // Taken after the row is filled, so the input's own bytes count as the starting point and not as
  // a change.
  s.expected = m.SysExBuffer;

  // An incomplete edit of one to three bytes at the end is ignored.
  for (size_t i = kHead; i + 4 <= size; i += 4) {
    const uint8_t* e = data + i;
    // Title text is read from the bytes after the edit without consuming them, so the same bytes
    // serve again as the next edits.
    const uint8_t* rest = data + i + 4;
    const size_t restSize = size - i - 4;
    if (kind == 0) {
      ShowPreset(row);
      EditPreset(row, e, rest, restSize);
    } else if (kind == 1) {
      ShowSong(index);
      EditSong(index, e, rest, restSize);
    } else if (kind == 2) {
      ShowSet(index);
      EditSet(index, e);
    } else {
      ShowGlobal();
      EditGlobal(e);
    }
  }
  // Shows the row once more, since the loop displays before each edit and would leave the last one
  // unseen. It also covers an input that has no edits at all.
  if (kind == 0) ShowPreset(row);
  if (kind == 1) ShowSong(index);
  if (kind == 2) ShowSet(index);
  if (kind == 3) ShowGlobal();
  return 0;
}
