// Song and set-list records in the image, and the texts of the list lines
// that show them. No widgets here: the page reads and writes through these.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

#include "image/EditorState.h"
#include "image/RecordLayout.h"
#include "image/TitleText.h"

namespace lz9 {

inline constexpr int kSongCount = 99;        // songs 0..98, image rows 361..459
inline constexpr int kSetCount = 40;         // set lists 0..39, image rows 460..499
inline constexpr int kSongSteps = 6;         // steps 0..5 of a song
inline constexpr int kSetPositions = 40;     // positions 0..39 of a set list
inline constexpr int kStepPresets = 360;     // a step's preset is one of rows 0..359
inline constexpr int kStepTempoFirst = 40;   // tempo value of item 0 ("40")
inline constexpr int kStepTempoLast = 211;   // tempo value of the last item ("GLB")
inline constexpr int kStepTempoItems = 172;  // "40".."209", "PST", "GLB"

// The title of song `song` (16 characters), or an empty text for a song index
// that stands for no song (a set byte of 99 or more from a loaded image).
QString SongTitleChars(const EditorState& m, long long song);

// Song steps. A step's preset is 128 x byte 0 + byte 1 of its entry; its tempo
// value 128 x byte 2 + byte 3. Decoding takes the stored bytes as they are, so a
// loaded image may give values no row or item stands for. Out-of-range song or
// step indexes decode as -1 and encode nothing.
long long StepPreset(const EditorState& m, long long song, long long step);
long long StepTempo(const EditorState& m, long long song, long long step);
// Writes bytes 0 and 1 of the step; `presetRow` must be 0..359.
void SetStepPreset(EditorState& m, long long song, long long step, long long presetRow);
// Writes bytes 2 and 3 of the step; `tempo` must be 40..211.
void SetStepTempo(EditorState& m, long long song, long long step, long long tempo);

// The item of the step-tempo selector for a tempo value, and back. A value
// outside 40..211 has no item (-1).
int TempoItem(long long tempo);
long long ItemTempo(int item);

// Stores `title` as the song's 16 title bytes: characters 32..125 as typed,
// any other as 32, padded with 32. Only the first 16 characters are taken.
void SetSongTitle(EditorState& m, long long song, const QString& title);

// Set positions: byte p of the set row, the song index at position p.
long long SetPositionSong(const EditorState& m, long long set, long long position);
void SetSetPositionSong(EditorState& m, long long set, long long position, long long song);

// Copies the whole 128-byte row of one song (or set list) onto another; an
// index outside the songs (or set lists) copies nothing.
void CopySongRow(EditorState& m, long long from, long long to);
void CopySetRow(EditorState& m, long long from, long long to);

// " SONG 0" + n for n < 10, else " SONG " + n: songs and set positions.
QString SongNumberText(long long number);
// " SET 0" + n for n < 10, else " SET " + n.
QString SetNumberText(long long number);

// The line of song s in the song lists, with its 16 title characters, or with
// a given title text (the title field's text after an edit or a copy).
QString SongLine(const EditorState& m, long long song);
QString SongLine(long long song, const QString& title);

// The line of set list t: its number only.
QString SetLine(long long set);

// " PRST" + (e + 1) + " : " + the title of preset PresetInSong(e); a step
// whose stored preset lies outside rows 0..359 shows an empty title.
QString SongEntryLine(const EditorState& m, int step);

// The line of position p of the selected set list: the position's number and
// the title of song SongInSet(p), or a given title text.
QString SetPositionLine(const EditorState& m, int position);
QString SetPositionLine(long long position, const QString& title);

}  // namespace lz9
