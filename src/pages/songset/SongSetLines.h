// Texts of the list lines that show songs, set lists and song steps. The
// preset page rewrites song-step lines too, so they live here for both pages.
#pragma once

#include <QString>

#include "image/Module1.h"

namespace lz9 {

// The 16 title characters of a title starting at `offset` in image row `row`:
// each byte 32..125 as its character, any other as a space. An out-of-range
// row gives an empty text.
QString TitleChars(const Module1& m, long long row, int offset);

// " PRST" + (e + 1) + " : " + the title of preset PresetInSong(e); a step
// whose stored preset lies outside rows 0..359 shows an empty title.
QString SongEntryLine(const Module1& m, int step);

}  // namespace lz9
