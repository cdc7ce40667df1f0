// The song and set-list records and the texts of the page's list lines.
#include <gtest/gtest.h>

#include <memory>

#include "pages/songset/SongSetLines.h"

namespace lz9 {
namespace {

// These tests write song and set records into SysExBuffer, call the free functions that read,
// label or edit them, and compare the resulting text or bytes. A song row holds six steps of eight
// bytes from byte 0 and its title in bytes 48..63; a set row holds one song index per position
// byte. SetPositionLine and SongEntryLine take their index from SongInSet and PresetInSong, so
// tests of those lines fill these arrays as well as the titles. Setters ignore values and indexes
// outside their range, while readers return stored values unmasked.
class SongSetRecords : public ::testing::Test {
 protected:
  // Declared before m, because members are initialised in declaration order and m binds to the
  // object owned here.
  std::unique_ptr<EditorState> owner = std::make_unique<EditorState>();
  EditorState& m = *owner;

  auto& Row(int row) { return m.SysExBuffer[row]; }
  // Copies exactly 16 characters without looking for a terminator, so the text must be at least
  // that long and bring its own padding blanks.
  void PutTitle(int row, int offset, const char* text) {
    for (int k = 0; k < 16; ++k) Row(row)[offset + k] = static_cast<uint8_t>(text[k]);
  }
};

// ---- Line texts

TEST_F(SongSetRecords, SongLinesNumberSongsWithTwoDigits) {
  struct Case {
    int song;
    const char* prefix;
  } cases[] = {{0, " SONG 01 : "}, {8, " SONG 09 : "}, {9, " SONG 10 : "}, {98, " SONG 99 : "}};
  // Indexes 8 and 9 straddle the point where the leading zero ends: 8 + 1 gives "09", 9 + 1 gives
  // "10". Index 98 is the last song.
  for (const Case& c : cases) {
    PutTitle(kFirstSongRow + c.song, 48, "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(SongLine(m, c.song), QString(c.prefix) + "ABCDEFGHIJKLMNOP") << c.song;
    // This overload takes the title from the caller and neither reads the image nor pads the text
    // to 16 characters.
    EXPECT_EQ(SongLine(c.song, "typed"), QString(c.prefix) + "typed") << c.song;
  }
}

TEST(SongSetLines, SetLinesAndPositionNumbers) {
  struct Case {
    int index;
    const char* setLine;
    const char* positionPrefix;
  } cases[] = {{0, " SET 01", " SONG 01 : "},
               {8, " SET 09", " SONG 09 : "},
               {9, " SET 10", " SONG 10 : "},
               {39, " SET 40", " SONG 40 : "}};
  for (const Case& c : cases) {
    EXPECT_EQ(SetLine(c.index), QString(c.setLine)) << c.index;
    EXPECT_EQ(SetPositionLine(c.index, "x"), QString(c.positionPrefix) + "x") << c.index;
  }
}

TEST_F(SongSetRecords, PositionLineShowsThePositionAndTheTitleOfItsSong) {
  PutTitle(kFirstSongRow + 41, 48, "Song fortytwo   ");
  // Index 41 is the 42nd song, yet the line says 01: the number comes from the position and only
  // the title from the song.
  m.SongInSet[0] = 41;
  EXPECT_EQ(SetPositionLine(m, 0), QString(" SONG 01 : Song fortytwo   "));
  m.SongInSet[11] = 41;
  EXPECT_EQ(SetPositionLine(m, 11), QString(" SONG 12 : Song fortytwo   "));
}

TEST_F(SongSetRecords, StoredIndexesThatStandForNothingShowAnEmptyTitle) {
  // Fill every other row with a title so a wrong read shows up as text.
  for (int r = 0; r < kRows; ++r) PutTitle(r, 48, "WRONG ROW TITLE!");
  // Titles sit at byte 48 in song rows and at byte 104 in preset rows, so both places are filled.
  for (int r = 0; r < kRows; ++r) PutTitle(r, 104, "WRONG ROW TITLE!");
  // 99 is the first index past the songs. Without a range check it would reach row 361 + 99 = 460,
  // a set row that now carries the wrong title.
  for (long long song : {99LL, 127LL, 255LL, -1LL}) {
    m.SongInSet[3] = song;
    EXPECT_EQ(SetPositionLine(m, 3), QString(" SONG 04 : ")) << song;
    EXPECT_EQ(SongTitleChars(m, song), QString()) << song;
  }
  // Presets a step can name end at 359. 16383 is the largest value two 7-bit bytes can give, 127 *
  // 128 + 127.
  for (long long preset : {360LL, 361LL, 16383LL, -1LL}) {
    m.PresetInSong[5] = preset;
    EXPECT_EQ(SongEntryLine(m, 5), QString(" PRST6 : ")) << preset;
  }
}

TEST_F(SongSetRecords, StepLineShowsTheStepNumberAndItsPresetTitle) {
  struct Case {
    int step;
    long long preset;
  } cases[] = {{0, 0}, {2, 200}, {5, 359}};
  for (const Case& c : cases) {
    // A preset's index is also its image row, so no base row is added here.
    PutTitle(static_cast<int>(c.preset), 104, "Preset title 123");
    m.PresetInSong[c.step] = c.preset;
    EXPECT_EQ(SongEntryLine(m, c.step), QString(" PRST%1 : Preset title 123").arg(c.step + 1));
    EXPECT_EQ(SongEntryLine(c.step, "as typed~"), QString(" PRST%1 : as typed~").arg(c.step + 1));
  }
}

TEST_F(SongSetRecords, TitleBytesOutsidePrintableRangeShowAsBlanks) {
  struct Case {
    uint8_t byte;
    // Bytes 33 to 125 show as themselves. 126 becomes a blank although it is a printable ASCII
    // character.
    QChar shown;
  } cases[] = {{0, ' '},   {31, ' '},  {32, ' '},  {33, '!'}, {125, '}'},
               {126, ' '}, {127, ' '}, {200, ' '}, {255, ' '}};
  for (const Case& c : cases) {
    PutTitle(kFirstSongRow + 4, 48, "AAAAAAAAAAAAAAAA");
    Row(kFirstSongRow + 4)[48 + 7] = c.byte;
    const QString title = SongTitleChars(m, 4);
    // Stops the test here on a short title, since at(7) needs at least eight characters.
    ASSERT_EQ(title.size(), 16);
    EXPECT_EQ(title.at(7), c.shown) << int(c.byte);
    EXPECT_EQ(SongLine(m, 4).right(16), title);
  }
}

// The third text fills the field exactly. In the last one QString holds three code units, a
// surrogate pair and the Z, but the counter gives 2, so size() alone would count wrongly.
TEST(SongSetLines, TitleCounter) {
  EXPECT_EQ(TitleCounter(QString()), QString("0 / 16 "));
  EXPECT_EQ(TitleCounter(QStringLiteral("Intro")), QString("5 / 16 "));
  EXPECT_EQ(TitleCounter(QStringLiteral("0123456789abcdef")), QString("16 / 16 "));
  // A character outside the 16-bit range is one character, as it is stored.
  EXPECT_EQ(TitleCounter(QString::fromUtf8("\xF0\x9F\x98\x80Z")), QString("2 / 16 "));
}

// ---- Step preset and tempo bytes

TEST_F(SongSetRecords, StepPresetIsStoredAsHighAndLowPart) {
  // The value is split by 128: 200 = 1 * 128 + 72 and 359 = 2 * 128 + 103. The pair 127 and 128
  // checks the carry into the high byte.
  struct Case {
    long long row;
    uint8_t high, low;
  } cases[] = {{0, 0, 0},     {127, 0, 127}, {128, 1, 0},  {200, 1, 72},
               {255, 1, 127}, {256, 2, 0},   {359, 2, 103}};
  for (const Case& c : cases) {
    // Step 2 starts at byte 2 * 8 = 16. The distinct values 90..97 reveal a write to a
    // neighbouring byte.
    for (int b = 0; b < 8; ++b) Row(kFirstSongRow + 11)[16 + b] = static_cast<uint8_t>(90 + b);
    SetStepPreset(m, 11, 2, c.row);
    const auto& r = Row(kFirstSongRow + 11);
    EXPECT_EQ(r[16], c.high) << c.row;
    EXPECT_EQ(r[17], c.low) << c.row;
    for (int b = 2; b < 8; ++b) EXPECT_EQ(r[16 + b], 90 + b) << "tempo and spare bytes kept";
    EXPECT_EQ(StepPreset(m, 11, 2), c.row);
  }
}

TEST_F(SongSetRecords, StepTempoIsStoredAsHighBitAndSevenLowBits) {
  // A selector item is the tempo minus 40, so item 88 stands for 128, which is stored as 1, 0.
  // Items run from 0 to 171.
  struct Case {
    int item;
    long long tempo;
    uint8_t high, low;
  } cases[] = {{0, 40, 0, 40},    {87, 127, 0, 127}, {88, 128, 1, 0},
               {169, 209, 1, 81}, {170, 210, 1, 82}, {171, 211, 1, 83}};
  for (const Case& c : cases) {
    // Step 5 starts at byte 40 and its tempo follows the two preset bytes, at 42 and 43.
    for (int b = 0; b < 8; ++b) Row(kFirstSongRow + 98)[40 + b] = static_cast<uint8_t>(90 + b);
    EXPECT_EQ(ItemTempo(c.item), c.tempo);
    EXPECT_EQ(TempoItem(c.tempo), c.item);
    SetStepTempo(m, 98, 5, c.tempo);
    const auto& r = Row(kFirstSongRow + 98);
    EXPECT_EQ(r[42], c.high) << c.tempo;
    EXPECT_EQ(r[43], c.low) << c.tempo;
    EXPECT_EQ(r[40], 90);
    EXPECT_EQ(r[41], 91);
    for (int b = 4; b < 8; ++b) EXPECT_EQ(r[40 + b], 90 + b);
    EXPECT_EQ(StepTempo(m, 98, 5), c.tempo);
  }
}

TEST_F(SongSetRecords, ValuesWithoutRowOrItemAreNeverWritten) {
  const auto before = m.SysExBuffer;
  // 39 and 212 lie just outside the accepted tempos 40..211.
  for (long long tempo : {-1LL, 0LL, 39LL, 212LL, 255LL}) {
    EXPECT_EQ(TempoItem(tempo), -1) << tempo;
    SetStepTempo(m, 0, 0, tempo);
  }
  for (long long preset : {-1LL, 360LL, 511LL}) SetStepPreset(m, 0, 0, preset);
  // From here each call has one argument out of range and the others valid, so a single missing
  // check would change the image.
  SetStepPreset(m, 99, 0, 1);
  SetStepPreset(m, 0, 6, 1);
  SetStepTempo(m, -1, 0, 100);
  SetSetPositionSong(m, 0, 0, 99);
  SetSetPositionSong(m, 40, 0, 1);
  SetSetPositionSong(m, 0, 40, 1);
  SetSongTitle(m, 99, "x");
  CopySongRow(m, 0, 99);
  CopySetRow(m, 40, 0);
  EXPECT_EQ(m.SysExBuffer, before);
}

TEST_F(SongSetRecords, DecodingTakesStoredBytesAsTheyAre) {
  auto& r = Row(kFirstSongRow + 7);
  r[8] = 127;
  r[9] = 127;
  r[10] = 255;
  r[11] = 0;
  // 127 * 128 + 127 = 16383. The tempo below uses 255 * 128 + 0, so the high byte is not cut to
  // seven bits on reading.
  EXPECT_EQ(StepPreset(m, 7, 1), 16383);
  EXPECT_EQ(StepTempo(m, 7, 1), 255 * 128);
  // -1 marks a song or step that does not exist, which keeps it apart from stored values.
  EXPECT_EQ(StepPreset(m, 99, 0), -1);
  EXPECT_EQ(StepTempo(m, 0, 6), -1);
  Row(kFirstSetRow + 39)[39] = 200;
  EXPECT_EQ(SetPositionSong(m, 39, 39), 200);
  EXPECT_EQ(SetPositionSong(m, 40, 0), -1);
}

// ---- Titles

TEST_F(SongSetRecords, TitleIsStoredFilteredAndPadded) {
  // A character that cannot be stored becomes one blank and keeps its place, so "a~b}c" is stored
  // as "a b}c" with padding after it.
  struct Case {
    QString typed;
    const char* stored;  // the 16 bytes 48..63
  } cases[] = {
      {"Intro", "Intro           "},
      {"", "                "},
      {"  lead blanks", "  lead blanks   "},
      {"ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOP"},
      {"ABCDEFGHIJKLMNOPQRS", "ABCDEFGHIJKLMNOP"},  // never past byte 63
      {"a~b}c", "a b}c           "},
      {QString::fromUtf8("caf\u00e9"), "caf             "},
      {QString("x") + QChar(9) + "y", "x y             "},
  };
  for (const Case& c : cases) {
    auto& r = Row(kFirstSongRow + 4);
    // Fills the row with a value no title here contains, so any byte written outside 48..63 stands
    // out.
    for (int b = 0; b < 128; ++b) r[b] = 7;
    SetSongTitle(m, 4, c.typed);
    for (int k = 0; k < 16; ++k) EXPECT_EQ(r[48 + k], uint8_t(c.stored[k])) << c.stored << k;
    for (int b = 0; b < 48; ++b) EXPECT_EQ(r[b], 7);
    for (int b = 64; b < 128; ++b) EXPECT_EQ(r[b], 7);
  }
}

TEST_F(SongSetRecords, TypingIntroStoresItsCodes) {
  SetSongTitle(m, 4, "Intro");
  const uint8_t expected[] = {73, 110, 116, 114, 111};
  // Row 365 is 361 + 4, written as a plain number so that a wrong kFirstSongRow would not go
  // unnoticed.
  for (int k = 0; k < 5; ++k) EXPECT_EQ(Row(365)[48 + k], expected[k]);
  for (int k = 5; k < 16; ++k) EXPECT_EQ(Row(365)[48 + k], 32);
}

// ---- Set positions and copies

TEST_F(SongSetRecords, SetPositionIsOneByteOfTheSetRow) {
  // Every byte holds its own index, so only byte 11 may differ afterwards.
  for (int b = 0; b < 128; ++b) Row(kFirstSetRow + 9)[b] = static_cast<uint8_t>(b);
  SetSetPositionSong(m, 9, 11, 98);
  for (int b = 0; b < 128; ++b) EXPECT_EQ(Row(kFirstSetRow + 9)[b], b == 11 ? 98 : b) << b;
  EXPECT_EQ(SetPositionSong(m, 9, 11), 98);
}

TEST_F(SongSetRecords, CopiesMoveWholeRowsOnly) {
  // Multiplying the row by 7 gives different contents to any two rows less than 256 apart, which
  // covers all source and target pairs below.
  for (int r = 0; r < kRows; ++r)
    for (int b = 0; b < 128; ++b) Row(r)[b] = static_cast<uint8_t>((r * 7 + b) & 0xFF);
  struct Case {
    bool song;
    int from, to;
  } cases[] = {{true, 11, 4}, {true, 0, 98}, {true, 30, 30}, {false, 0, 39}, {false, 5, 5}};
  for (const Case& c : cases) {
    auto expected = m.SysExBuffer;
    const int base = c.song ? kFirstSongRow : kFirstSetRow;
    // The expected image differs in one whole row. A record copied onto itself, such as 30 to 30,
    // must leave everything as it was.
    expected[base + c.to] = expected[base + c.from];
    if (c.song)
      CopySongRow(m, c.from, c.to);
    else
      CopySetRow(m, c.from, c.to);
    EXPECT_EQ(m.SysExBuffer, expected) << c.from << "->" << c.to;
  }
}

}  // namespace
}  // namespace lz9
