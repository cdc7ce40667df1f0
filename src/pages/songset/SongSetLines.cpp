/*
 * Reads and writes song and set-list records directly in the rows of `SysExBuffer` and builds the
 * list lines that show them. The decoders return stored values without judging them, while the
 * step and position encoders leave the bytes alone when an index or value is out of range. Step
 * and position lines read the working copies `PresetInSong` and `SongInSet`, not the image, so a
 * caller must refresh those first. Indexes count from 0 and gain 1 only in the displayed text.
 */
#include "pages/songset/SongSetLines.h"

#include <QList>
#include <algorithm>

namespace lz9 {

namespace {

bool IsSong(long long song) { return song >= 0 && song < kSongCount; }
bool IsSet(long long set) { return set >= 0 && set < kSetCount; }
bool IsStep(long long step) { return step >= 0 && step < kSongSteps; }
bool IsPosition(long long p) { return p >= 0 && p < kSetPositions; }

// Does no range check: a caller must pass `IsSong` and `IsStep` first, or the address falls
// outside the song's steps.
uint8_t* StepBytes(EditorState& m, long long song, long long step) {
  return &m.SysExBuffer[kFirstSongRow + song][kSongStepBytes * step];
}
const uint8_t* StepBytes(const EditorState& m, long long song, long long step) {
  return &m.SysExBuffer[kFirstSongRow + song][kSongStepBytes * step];
}

// 128 x byte `b` + byte `b + 1` of a step's entry: the step's preset (b = 0) or tempo (b = 2).
long long StepPair(const EditorState& m, long long song, long long step, int b) {
  if (!IsSong(song) || !IsStep(step)) return -1;
  const uint8_t* bytes = StepBytes(m, song, step);
  return 128LL * bytes[b] + bytes[b + 1];
}

// Copies image row `from` onto row `to`, all 128 bytes.
void CopyRow(EditorState& m, int from, int to) {
  for (int j = 0; j < kRowBytes; ++j) m.SysExBuffer[to][j] = m.SysExBuffer[from][j];
}

// The caller supplies both prefixes, the second ending in the padding zero: 7 gives " SONG 07" and
// 12 gives " SONG 12".
QString Numbered(const char* prefix, const char* prefixZero, long long number) {
  return QString::fromLatin1(number < 10 ? prefixZero : prefix) + QString::number(number);
}

}  // namespace

QString SongTitleChars(const EditorState& m, long long song) {
  return IsSong(song) ? TitleChars(m, kFirstSongRow + song, kSongTitleByte) : QString();
}

long long StepPreset(const EditorState& m, long long song, long long step) {
  return StepPair(m, song, step, 0);
}

long long StepTempo(const EditorState& m, long long song, long long step) {
  return StepPair(m, song, step, 2);
}

void SetStepPreset(EditorState& m, long long song, long long step, long long presetRow) {
  if (!IsSong(song) || !IsStep(step) || presetRow < 0 || presetRow >= kStepPresets) return;
  uint8_t* b = StepBytes(m, song, step);
  // The inverse of `StepPair`: row 300 is stored as 2 and 44, and 128 x 2 + 44 gives 300 again.
  b[0] = static_cast<uint8_t>(presetRow / 128);
  b[1] = static_cast<uint8_t>(presetRow % 128);
}

void SetStepTempo(EditorState& m, long long song, long long step, long long tempo) {
  // `TempoItem` doubles as the range check, so only values the selector can show are stored.
  if (!IsSong(song) || !IsStep(step) || TempoItem(tempo) < 0) return;
  uint8_t* b = StepBytes(m, song, step);
  // The accepted tempos end at 211, below 256, so the high byte is only ever 0 or 1: 211 is stored
  // as 1 and 83.
  b[2] = tempo >= 128 ? 1 : 0;
  b[3] = static_cast<uint8_t>(tempo % 128);
}

int TempoItem(long long tempo) {
  if (tempo < kStepTempoFirst || tempo > kStepTempoLast) return -1;
  return static_cast<int>(tempo - kStepTempoFirst);
}

long long ItemTempo(int item) { return item + kStepTempoFirst; }

void SetSongTitle(EditorState& m, long long song, const QString& title) {
  if (!IsSong(song)) return;
  auto& row = m.SysExBuffer[kFirstSongRow + song];
  const auto bytes = TitleBytes(title);
  for (int k = 0; k < kTitleLength; ++k) row[kSongTitleByte + k] = bytes[k];
}

long long SetPositionSong(const EditorState& m, long long set, long long position) {
  if (!IsSet(set) || !IsPosition(position)) return -1;
  // The byte is returned even when it is 99 or more; `SongTitleChars` then turns such an index
  // into an empty title.
  return m.SysExBuffer[kFirstSetRow + set][position];
}

void SetSetPositionSong(EditorState& m, long long set, long long position, long long song) {
  if (!IsSet(set) || !IsPosition(position) || !IsSong(song)) return;
  m.SysExBuffer[kFirstSetRow + set][position] = static_cast<uint8_t>(song);
}

// Title and steps share the song's row, so both are copied together.
void CopySongRow(EditorState& m, long long from, long long to) {
  if (IsSong(from) && IsSong(to))
    CopyRow(m, kFirstSongRow + static_cast<int>(from), kFirstSongRow + static_cast<int>(to));
}

void CopySetRow(EditorState& m, long long from, long long to) {
  if (IsSet(from) && IsSet(to))
    CopyRow(m, kFirstSetRow + static_cast<int>(from), kFirstSetRow + static_cast<int>(to));
}

QString SongNumberText(long long number) { return Numbered(" SONG ", " SONG 0", number); }

QString SetNumberText(long long number) { return Numbered(" SET ", " SET 0", number); }

QString SongLine(const EditorState& m, long long song) {
  return SongLine(song, SongTitleChars(m, song));
}

QString SongLine(long long song, const QString& title) {
  return SongNumberText(song + 1) + QStringLiteral(" : ") + title;
}

QString SetLine(long long set) { return SetNumberText(set + 1); }

QString SongEntryLine(const EditorState& m, int step) {
  if (!IsStep(step)) return QString();
  // The stored pair can decode to as much as 128 x 255 + 255 = 32895, so the row is checked before
  // a title is read from it.
  const long long row = m.PresetInSong[step];
  return SongEntryLine(
      step, (row >= 0 && row < kStepPresets) ? TitleChars(m, row, kPresetTitleByte) : QString());
}

QString SetPositionLine(const EditorState& m, int position) {
  if (!IsPosition(position)) return QString();
  return SetPositionLine(position, SongTitleChars(m, m.SongInSet[position]));
}

QString SetPositionLine(long long position, const QString& title) {
  return SongNumberText(position + 1) + QStringLiteral(" : ") + title;
}

}  // namespace lz9
