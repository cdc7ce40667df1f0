// Preset and song titles as text: the 16 title bytes of the image and the lines and counter
// that show them. Both the preset and the song pages write them.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

#include "image/EditorState.h"
#include "image/RecordLayout.h"

namespace lz9 {

// The 16 title characters of a title starting at `offset` in image row `row`:
// each byte 32..125 as its character, any other as a space. An out-of-range
// row gives an empty text.
QString TitleChars(const EditorState& m, long long row, int offset);

// A title field's text as the 16 title bytes: each character 32..125 as typed,
// any other character as a space, padded with spaces, at most 16 characters
// (a character outside the 16-bit range counts once, as for the counter).
std::array<uint8_t, kTitleLength> TitleBytes(const QString& text);

// The title counter: the number of characters of the field's text (at most the
// 16 that are stored) followed by " / 16 ".
QString TitleCounter(const QString& text);

// " PRST" + (e + 1) + " : " + a preset title: the line of song step e. The preset page rewrites
// it when a title shown there changes.
QString SongEntryLine(int step, const QString& title);

}  // namespace lz9
