// The "SONG / SET" page: displays, song and set-list editing, copies.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <array>
#include <random>
#include <vector>

#include "pages/songset/SongSetFixture.h"
#include "pages/songset/SongSetLines.h"

namespace lz9 {
namespace {

// These tests work the page through its controls and compare the whole image, the PresetInSong and
// SongInSet arrays and the visible texts with what each action should give. Choosing a song loads
// its title and six steps and goes to step 1, which in turn moves the preset list and the tempo
// selector; choosing a set list does the same for its 40 positions and the song list.
// Double-clicks, tempo choices, title edits and confirmed copies write to SysExBuffer, while
// displays and selections must not. Answers to dialogs are queued in t->dialogs before the action
// that asks. Tests on SongSetFixture itself skip the image and display that this class adds.
class SongSetPageTest : public SongSetFixture {
 protected:
  void SetUp() override {
    SongSetFixture::SetUp();
    // A fatal failure in the base SetUp only returns from that function, so without this check the
    // next lines would work on an incomplete fixture.
    if (HasFatalFailure()) return;
    // The image has to be in place before Show, which draws the lists from it.
    WriteSongSetImage();
    Show();
  }
  QString Tempo() { return Combo("BpmSBpm_CmbBox")->currentText(); }
  // The song must come first: choosing a song moves the step selection back to step 1, so the
  // other order would lose the requested step.
  void SelectStep(int song, int step) {
    UserSelect("List_Song", song);
    UserSelect("List_PresetInSong", step);
  }
  // The image as it is now, with bytes `b` and `b + 1` of image row `row` set to `high`, `low`.
  ImageRows ImageWith(int row, int b, uint8_t high, uint8_t low) {
    // Works on a copy, so call it after the test has prepared the bytes and before the edit under
    // test.
    ImageRows image = m.SysExBuffer;
    image[row][b] = high;
    image[row][b + 1] = low;
    return image;
  }
};

// ---- Displays

TEST_F(SongSetFixture, StartShowsTheNewImage) {
  // This test runs on the base fixture, so it checks the page as it stands at start, with no call
  // to Show from the test.
  EXPECT_EQ(RowText("List_Song", 0), QString(" SONG 01 :          Song 01"));
  EXPECT_EQ(RowText("List_AvSong", 98), QString(" SONG 99 :          Song 99"));
  EXPECT_EQ(Title()->text(), QString("         Song 01"));
  // The title is nine leading blanks plus "Song 01", and leading blanks count, which makes 16.
  EXPECT_EQ(Counter(), QString("16 / 16 "));
  // The preset's title is read from the image rather than written out here, so only the link from
  // step 6 to preset row 0 is checked.
  EXPECT_EQ(RowText("List_PresetInSong", 5), " PRST6 : " + TitleChars(m, 0, 104));
  EXPECT_EQ(Selected("List_AvPreset"), 0);
  EXPECT_EQ(Combo("BpmSBpm_CmbBox")->currentText(), QString("GLB"));
  EXPECT_EQ(RowText("List_SongInSet", 39), QString(" SONG 40 :          Song 40"));
  EXPECT_EQ(Selected("List_AvSong"), 0);
  EXPECT_EQ(Combo("SongCopy_CmbBox")->currentIndex(), 0);
  EXPECT_EQ(Combo("SetCopy_CmbBox")->currentIndex(), 0);
}

TEST_F(SongSetPageTest, FullRedisplayShowsFirstSongAndSetList) {
  const auto before = m.SysExBuffer;
  Show();
  EXPECT_EQ(m.SysExBuffer, before) << "a display writes nothing";
  EXPECT_EQ(RowText("List_Song", 0), QString(" SONG 01 :          Song 01"));
  EXPECT_EQ(RowText("List_AvSong", 0), QString(" SONG 01 :          Song 01"));
  EXPECT_EQ(RowText("List_Song", 8), QString(" SONG 09 :          Song 09"));
  EXPECT_EQ(RowText("List_Song", 9), QString(" SONG 10 :          Song 10"));
  EXPECT_EQ(RowText("List_AvSong", 98), QString(" SONG 99 :          Song 99"));
  EXPECT_EQ(RowText("List_Set", 0), QString(" SET 01"));
  EXPECT_EQ(RowText("List_Set", 8), QString(" SET 09"));
  EXPECT_EQ(RowText("List_Set", 9), QString(" SET 10"));
  EXPECT_EQ(RowText("List_Set", 39), QString(" SET 40"));
  EXPECT_EQ(Title()->text(), QString("         Song 01"));
  EXPECT_EQ(Counter(), QString("16 / 16 "));
  // All six steps hold preset 0 in the written image, so the lines differ only in their step
  // number.
  for (int e = 0; e < 6; ++e) {
    EXPECT_EQ(RowText("List_PresetInSong", e), QString(" PRST%1 : Preset 000      ").arg(e + 1));
    EXPECT_EQ(m.PresetInSong[e], 0);
  }
  EXPECT_EQ(Selected("List_Song"), 0);
  EXPECT_EQ(Selected("List_PresetInSong"), 0);
  EXPECT_EQ(Selected("List_AvPreset"), 0);
  EXPECT_EQ(Tempo(), QString("GLB"));
  EXPECT_EQ(Selected("List_Set"), 0);
  EXPECT_EQ(Selected("List_SongInSet"), 0);
  EXPECT_EQ(Selected("List_AvSong"), 0);
  // Each position holds the song of its own index. The format adds a zero by hand for positions 1
  // to 9.
  for (int p = 0; p < 40; ++p) {
    EXPECT_EQ(m.SongInSet[p], p);
    EXPECT_EQ(RowText("List_SongInSet", p),
              QString(p < 9 ? " SONG 0%1 :          Song %2" : " SONG %1 :          Song %2")
                  .arg(p + 1)
                  .arg(p + 1, 2, 10, QChar('0')));
  }
}

TEST_F(SongSetPageTest, TitleFieldDropsTrailingBlanksOnly) {
  // The counter follows the text shown in the field, not the 16 stored bytes: "  a b" counts 5
  // because its leading blanks stay.
  struct Case {
    const char* stored;
    const char* shown;
    const char* counter;
  } cases[] = {{"Intro           ", "Intro", "5 / 16 "},
               {"                ", "", "0 / 16 "},
               {"  a b           ", "  a b", "5 / 16 "},
               {"ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOP", "16 / 16 "}};
  for (const Case& c : cases) {
    PutTitle(361 + 20, 48, c.stored);
    // Later cases pick song 20 again while it is already selected, so the pick must read the title
    // afresh even though the row does not change.
    UserSelect("List_Song", 20);
    EXPECT_EQ(Title()->text(), QString(c.shown));
    EXPECT_EQ(Counter(), QString(c.counter));
  }
}

TEST_F(SongSetPageTest, UnprintableTitleBytesShowAsBlanksEverywhere) {
  for (int k = 0; k < 16; ++k) SongRow(0)[48 + k] = 'a';
  SongRow(0)[48 + 1] = 126;
  SongRow(0)[48 + 2] = 31;
  // The last byte turns into a trailing blank. The list lines keep it, whereas the title field
  // drops it and shows 15 characters.
  SongRow(0)[48 + 15] = 200;
  const auto before = m.SysExBuffer;
  Show();
  EXPECT_EQ(RowText("List_Song", 0), QString(" SONG 01 : a  aaaaaaaaaaaa "));
  EXPECT_EQ(RowText("List_AvSong", 0), QString(" SONG 01 : a  aaaaaaaaaaaa "));
  EXPECT_EQ(RowText("List_SongInSet", 0), QString(" SONG 01 : a  aaaaaaaaaaaa "));
  EXPECT_EQ(Title()->text(), QString("a  aaaaaaaaaaaa"));
  // The blanks exist on the display only; the odd bytes stay in the image as they were.
  EXPECT_EQ(m.SysExBuffer, before);
}

// The controls' own signals reach the page's handlers.
TEST_F(SongSetPageTest, ControlSignalsReachThePage) {
  List("List_Song")->setCurrentRow(12);
  EXPECT_EQ(Title()->text(), QString("         Song 13"));
  List("List_PresetInSong")->setCurrentRow(1);
  List("List_AvPreset")->setCurrentRow(300);
  // Moving the current row is no double-click, so the signal is emitted by hand. Preset 300 = 2 *
  // 128 + 44 goes to bytes 8 and 9, the start of step 2.
  emit List("List_AvPreset")->itemDoubleClicked(List("List_AvPreset")->item(300));
  EXPECT_EQ(SongRow(12)[8], 2);
  EXPECT_EQ(SongRow(12)[9], 44);
  QComboBox* bpm = Combo("BpmSBpm_CmbBox");
  bpm->setCurrentIndex(170);
  // Qt sends activated only for a user's choice, not for setCurrentIndex, hence the explicit emit.
  // Item 170 is tempo 210 = 1 * 128 + 82.
  emit bpm->activated(170);
  EXPECT_EQ(SongRow(12)[10], 1);
  EXPECT_EQ(SongRow(12)[11], 82);
  List("List_Set")->setCurrentRow(7);
  List("List_SongInSet")->setCurrentRow(5);
  // Position 6 still holds song index 5, so choosing it moves the song list to row 5.
  EXPECT_EQ(Selected("List_AvSong"), 5);
  List("List_AvSong")->setCurrentRow(60);
  emit List("List_AvSong")->itemDoubleClicked(List("List_AvSong")->item(60));
  EXPECT_EQ(SetRow(7)[5], 60);
  QComboBox* target = Combo("SongCopy_CmbBox");
  target->setCurrentIndex(3);
  emit target->activated(3);
  EXPECT_EQ(m.SongCopy, 3);
  // The answer must be queued before the click, since the copy asks its question while the click
  // is handled.
  t->dialogs.yesNo = {true};
  Button("SongCopy_Btn")->click();
  // Row 364 is song 4, the chosen target (361 + 3), and row 373 is the selected song 13 (361 +
  // 12).
  EXPECT_EQ(m.SysExBuffer[364], m.SysExBuffer[373]);
}

// ---- Song and step selection

TEST_F(SongSetPageTest, SelectingASongShowsItsTitleAndSteps) {
  struct Case {
    // Clearing the selection ends on the last song, row 98.
    int pick;  // -1: selection cleared
    int song;
  } cases[] = {{11, 11}, {0, 0}, {-1, 98}, {98, 98}};
  for (const Case& c : cases) {
    const int s = c.song;
    for (int e = 0; e < 6; ++e) {
      // Spreads the steps over presets on both sides of 128. Song index 11 at e = 2 gives 66 + 122
      // = 188, stored as 1 and 60.
      const int preset = (s * 6 + e * 61) % 360;
      SongRow(s)[8 * e] = static_cast<uint8_t>(preset / 128);
      SongRow(s)[8 * e + 1] = static_cast<uint8_t>(preset % 128);
    }
    SongRow(s)[2] = 0;
    // Step 1 gets tempo 0 * 128 + 100, which the selector must show because a new song starts at
    // step 1.
    SongRow(s)[3] = 100;
    // The record is changed directly in the image, so the texts can be right only if the selection
    // reads it again.
    PutTitle(361 + s, 48, QString("Title %1").arg(s));
    const auto before = m.SysExBuffer;
    UserSelect("List_Song", c.pick);
    EXPECT_EQ(m.SysExBuffer, before);
    EXPECT_EQ(Selected("List_Song"), s);
    EXPECT_EQ(Title()->text(), QString("Title %1").arg(s));
    for (int e = 0; e < 6; ++e) {
      const int preset = (s * 6 + e * 61) % 360;
      EXPECT_EQ(m.PresetInSong[e], preset);
      EXPECT_EQ(RowText("List_PresetInSong", e),
                QString(" PRST%1 : Preset %2      ").arg(e + 1).arg(preset, 3, 10, QChar('0')));
    }
    EXPECT_EQ(Selected("List_PresetInSong"), 0);
    // The preset list follows step 1, so its row equals the first entry just loaded.
    EXPECT_EQ(Selected("List_AvPreset"), m.PresetInSong[0]);
    EXPECT_EQ(Tempo(), QString("100"));
  }
}

TEST_F(SongSetPageTest, SelectingAStepShowsItsPresetAndTempo) {
  struct Case {
    // Bytes of one step in stored order: preset high and low, then tempo high and low. 1, 81 is
    // 209, the last tempo shown as a number; 210 reads PST and 211 reads GLB.
    uint8_t b0, b1, b2, b3;
    int presetRow;
    const char* tempo;
  } cases[] = {{0, 127, 0, 40, 127, "40"}, {1, 0, 0, 127, 128, "127"}, {2, 103, 1, 0, 359, "128"},
               {1, 72, 1, 81, 200, "209"}, {0, 0, 1, 82, 0, "PST"},    {0, 5, 1, 83, 5, "GLB"}};
  for (int pick : {3, -1}) {  // a cleared selection goes to step 6
    const int e = pick < 0 ? 5 : pick;
    for (const Case& c : cases) {
      SongRow(7)[8 * e] = c.b0;
      SongRow(7)[8 * e + 1] = c.b1;
      SongRow(7)[8 * e + 2] = c.b2;
      SongRow(7)[8 * e + 3] = c.b3;
      // Choosing the song loads PresetInSong, so the step's bytes have to be written before this
      // line.
      UserSelect("List_Song", 7);
      const auto before = m.SysExBuffer;
      // With the selection cleared the page goes to step 6, whose bytes start at 40.
      UserSelect("List_PresetInSong", pick);
      EXPECT_EQ(m.SysExBuffer, before);
      EXPECT_EQ(Selected("List_PresetInSong"), e);
      EXPECT_EQ(Selected("List_AvPreset"), c.presetRow);
      EXPECT_EQ(Tempo(), QString(c.tempo));
    }
  }
}

// Values no row or item stands for, as a loaded file may hold them.
TEST_F(SongSetPageTest, StoredValuesOutsideTheirListsShowNothingAndStay) {
  SongRow(0)[0] = 2;  // step 1: preset row 360, the global preset
  SongRow(0)[1] = 104;
  SongRow(0)[2] = 0;  // tempo 39
  // One below the lowest tempo, so no selector item matches it.
  SongRow(0)[3] = 39;
  SongRow(0)[8] = 127;  // step 2: preset row 16383, tempo 212
  SongRow(0)[9] = 127;
  SongRow(0)[10] = 1;
  // 1 * 128 + 84 = 212, one above the last item.
  SongRow(0)[11] = 84;
  SongRow(0)[16] = 255;  // step 3: bytes beyond 7 bits
  SongRow(0)[17] = 255;
  SongRow(0)[18] = 255;
  SongRow(0)[19] = 255;
  // 99 is the first index past the songs; taken as a song it would lead to row 460, a set row.
  SetRow(0)[0] = 99;
  SetRow(0)[1] = 255;
  // A valid entry beside the two bad ones, showing that they do not disturb the lines after them.
  SetRow(0)[2] = 41;
  for (int r = 0; r < 512; ++r) {  // titles everywhere, so a stray read shows
    // Song rows are left out so that the valid position can still show its real title.
    if (r < 361 || r > 459) PutTitle(r, 104, "STRAY READ      ");
    if (r > 459) PutTitle(r, 48, "STRAY READ      ");
  }
  const auto before = m.SysExBuffer;
  Show();
  EXPECT_EQ(RowText("List_PresetInSong", 0), QString(" PRST1 : "));
  EXPECT_EQ(RowText("List_PresetInSong", 1), QString(" PRST2 : "));
  EXPECT_EQ(RowText("List_PresetInSong", 2), QString(" PRST3 : "));
  // Step 1 is selected after Show and holds 360, so the preset list ends with no row selected.
  EXPECT_EQ(Selected("List_AvPreset"), -1);
  EXPECT_EQ(Combo("BpmSBpm_CmbBox")->currentIndex(), -1);
  EXPECT_EQ(Tempo(), QString());
  EXPECT_EQ(RowText("List_SongInSet", 0), QString(" SONG 01 : "));
  EXPECT_EQ(RowText("List_SongInSet", 1), QString(" SONG 02 : "));
  EXPECT_EQ(RowText("List_SongInSet", 2), QString(" SONG 03 :          Song 42"));
  EXPECT_EQ(Selected("List_AvSong"), -1);
  // Starts away from the selected step 1 and comes back to it last, so each pick really changes
  // the row.
  for (int e : {1, 2, 0}) {
    UserSelect("List_PresetInSong", e);
    EXPECT_EQ(Selected("List_AvPreset"), -1) << e;
    EXPECT_EQ(Combo("BpmSBpm_CmbBox")->currentIndex(), -1) << e;
  }
  for (int p : {1, 0}) {
    UserSelect("List_SongInSet", p);
    EXPECT_EQ(Selected("List_AvSong"), -1) << p;
  }
  UserSelect("List_SongInSet", 2);
  EXPECT_EQ(Selected("List_AvSong"), 41);
  // Choosing the same song and set list again redraws them, which must not turn the odd values
  // into valid ones.
  UserSelect("List_Song", 0);
  UserSelect("List_Set", 0);
  EXPECT_EQ(m.SysExBuffer, before);
  // Until the user changes that very field: a tempo for step 1 leaves its preset.
  UserSelect("List_PresetInSong", 0);
  UserTypeIn("BpmSBpm_CmbBox", "PST");
  // The tempo becomes 210, stored as 1, 82, while the preset bytes keep 2 * 128 + 104 = 360. An
  // edit touches its own two bytes and does not correct the other field.
  EXPECT_EQ(SongRow(0)[0], 2);
  EXPECT_EQ(SongRow(0)[1], 104);
  EXPECT_EQ(SongRow(0)[2], 1);
  EXPECT_EQ(SongRow(0)[3], 82);
}

// ---- Editing a song

TEST_F(SongSetPageTest, DoubleClickPutsThePresetIntoTheSelectedStep) {
  struct Case {
    // With no preset selected, the double-click takes the last one, 359.
    int pick;  // -1: no preset left selected
    int presetRow;
    uint8_t high, low;
  } cases[] = {{200, 200, 1, 72},  {127, 127, 0, 127}, {128, 128, 1, 0},
               {359, 359, 2, 103}, {-1, 359, 2, 103},  {0, 0, 0, 0}};
  for (const Case& c : cases) {
    // The step is chosen before its bytes are set directly, so the double-click has to write both
    // preset bytes instead of relying on what was loaded.
    SelectStep(11, 2);
    SongRow(11)[16] = 0;  // preset row 1, which no case picks
    SongRow(11)[17] = 1;
    SongRow(11)[18] = 1;  // the step's tempo stays
    SongRow(11)[19] = 10;
    // Row 372 is 361 + 11 and byte 16 starts step 3. Taken after the tempo bytes are set, the copy
    // also proves that they stay.
    const auto expected = ImageWith(372, 16, c.high, c.low);
    UserDoubleClick("List_AvPreset", c.pick);
    EXPECT_EQ(m.SysExBuffer, expected) << c.presetRow;
    EXPECT_EQ(m.PresetInSong[2], c.presetRow);
    EXPECT_EQ(RowText("List_PresetInSong", 2),
              QString(" PRST3 : Preset %1      ").arg(c.presetRow, 3, 10, QChar('0')));
    // Relabelling the step's line must not move the selections, or the next double-click would go
    // to another step.
    EXPECT_EQ(Selected("List_PresetInSong"), 2);
    EXPECT_EQ(Selected("List_Song"), 11);
  }
  // The same preset again rewrites the same bytes.
  const auto before = m.SysExBuffer;
  // The last case left preset 0 in this step, so nothing may differ now.
  UserDoubleClick("List_AvPreset", 0);
  EXPECT_EQ(m.SysExBuffer, before);
}

TEST_F(SongSetPageTest, ChoosingATempoWritesTheStepTempoBytes) {
  struct Case {
    // The text must match an item exactly, including case and blanks. "pst", " 60", "999" and an
    // empty text match none and fall back to the first item, tempo 40.
    const char* typed;
    uint8_t high, low;
  } cases[] = {{"40", 0, 40},  {"127", 0, 127}, {"128", 1, 0},  {"209", 1, 81}, {"PST", 1, 82},
               {"GLB", 1, 83}, {"999", 0, 40},  {"pst", 0, 40}, {" 60", 0, 40}, {"", 0, 40}};
  for (const Case& c : cases) {
    SelectStep(30, 4);
    SongRow(30)[34] = 0;  // tempo 99, so that every case starts away from its answer
    SongRow(30)[35] = 99;
    // Row 391 is 361 + 30, and byte 34 is the tempo of step 5: 4 * 8 + 2.
    const auto expected = ImageWith(391, 34, c.high, c.low);
    UserTypeIn("BpmSBpm_CmbBox", c.typed);
    EXPECT_EQ(m.SysExBuffer, expected) << c.typed;
    // After a fallback the selector shows "40" in place of the rejected text, so display and image
    // agree.
    EXPECT_EQ(Tempo(), QString(c.high == 0 && c.low == 40 ? "40" : c.typed)) << c.typed;
  }
}

TEST_F(SongSetPageTest, RetitlingStoresTheTitleAndRelabelsItsLines) {
  // The shown set list holds song 5 (index 4) at positions 2 and 12.
  SetRow(3)[1] = 4;
  SetRow(3)[11] = 4;
  // Choosing the set list loads the two changed positions into SongInSet; before that the shown
  // lines would not belong to song 5.
  UserSelect("List_Set", 3);
  struct Case {
    // The stored and the shown text may differ: typing "a~b" stores "a b" with padding, while the
    // lines repeat the typed text until they are drawn again.
    int song;
    QString typed;
    const char* stored;
    const char* songLine;
    const char* counter;
  } cases[] = {
      {4, "Intro", "Intro           ", " SONG 05 : Intro", "5 / 16 "},
      {9, "Ten", "Ten             ", " SONG 10 : Ten", "3 / 16 "},
      {4, "", "                ", " SONG 05 : ", "0 / 16 "},
      {4, "a~b", "a b             ", " SONG 05 : a~b", "3 / 16 "},
      {4, QString::fromUtf8("\u00e9t\u00e9"), " t              ", " SONG 05 : \u00e9t\u00e9",
       "3 / 16 "},
  };
  for (const Case& c : cases) {
    UserSelect("List_Song", c.song);
    auto expected = m.SysExBuffer;
    // Only the 16 title bytes change in the expected image, so steps and the bytes after the title
    // are checked as well.
    for (int k = 0; k < 16; ++k) expected[361 + c.song][48 + k] = uint8_t(c.stored[k]);
    UserTypeTitle(c.typed);
    EXPECT_EQ(m.SysExBuffer, expected) << c.songLine;
    EXPECT_EQ(RowText("List_Song", c.song), QString::fromUtf8(c.songLine));
    EXPECT_EQ(RowText("List_AvSong", c.song), QString::fromUtf8(c.songLine));
    EXPECT_EQ(Counter(), QString(c.counter));
    // The prefix " SONG 05 : " is 11 characters long; what follows is the title as the line shows
    // it.
    const QString shownTitle = QString::fromUtf8(c.songLine).mid(11);
    if (c.song == 4) {
      EXPECT_EQ(RowText("List_SongInSet", 1), " SONG 02 : " + shownTitle);
      EXPECT_EQ(RowText("List_SongInSet", 11), " SONG 12 : " + shownTitle);
    }
    // Position 1 holds another song, so its line must stay as it was through every case.
    EXPECT_EQ(RowText("List_SongInSet", 0), QString(" SONG 01 :          Song 01"));
    // This set list still has song 10 at position 10, which gives one relabelled line where number
    // and index agree.
    if (c.song == 9) {
      EXPECT_EQ(RowText("List_SongInSet", 9), " SONG 10 : " + shownTitle);
    }
  }
  // Drawn again from the image, the lines show the stored title.
  UserSelect("List_Set", 3);
  // Both accented letters were stored as blanks, so the redrawn title is a blank, the t and 14
  // more blanks.
  EXPECT_EQ(RowText("List_SongInSet", 1), QString(" SONG 02 :  t") + QString(14, ' '));
}

TEST_F(SongSetPageTest, EveryUserEditOfTheTitleIsStored) {
  UserSelect("List_Song", 6);
  Title()->clear();
  QTest::keyClicks(Title(), "Verse");
  EXPECT_EQ(TitleChars(m, 367, 48), QString("Verse           "));
  QApplication::clipboard()->setText(QStringLiteral(" two"));
  // Pasting brings text in without typing it, so storing on key events alone would miss this
  // change.
  Title()->paste();
  EXPECT_EQ(TitleChars(m, 367, 48), QString("Verse two       "));
  EXPECT_EQ(RowText("List_Song", 6), QString(" SONG 07 : Verse two"));
  EXPECT_EQ(Counter(), QString("9 / 16 "));
  // Code setting the field stores nothing.
  Title()->setText(QStringLiteral("not typed"));
  // Only edits by the user are stored. Otherwise showing a title could write its cut or filtered
  // form back to the image.
  EXPECT_EQ(TitleChars(m, 367, 48), QString("Verse two       "));
}

TEST_F(SongSetPageTest, ALongTitleNeverReachesPastTheTitleBytes) {
  // Each byte after the title holds its own index, so a title running past byte 63 would overwrite
  // a known value.
  for (int b = 64; b < 128; ++b) SongRow(2)[b] = static_cast<uint8_t>(b);
  UserSelect("List_Song", 2);
  Title()->setMaxLength(40);  // even a field that takes more than 16 characters
  const auto before = m.SysExBuffer;
  UserTypeTitle(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
  EXPECT_EQ(TitleChars(m, 363, 48), QString("ABCDEFGHIJKLMNOP"));
  for (int b = 0; b < 48; ++b) EXPECT_EQ(SongRow(2)[b], before[363][b]);
  for (int b = 64; b < 128; ++b) EXPECT_EQ(SongRow(2)[b], b);
  // 26 characters were typed, but the counter stops at 16, the number that is stored.
  EXPECT_EQ(Counter(), QString("16 / 16 "));
}

// ---- Set lists

TEST_F(SongSetPageTest, SelectingASetListShowsItsSongs) {
  struct Case {
    // A cleared selection goes to the last set list, index 39.
    int pick;
    int set;
  } cases[] = {{5, 5}, {-1, 39}, {0, 0}};
  for (const Case& c : cases) {
    // 7 and 99 share no factor, so the 40 positions hold 40 different songs and a mixed-up
    // position would show.
    for (int p = 0; p < 40; ++p) SetRow(c.set)[p] = static_cast<uint8_t>((p * 7 + c.set) % 99);
    const auto before = m.SysExBuffer;
    UserSelect("List_Set", c.pick);
    EXPECT_EQ(m.SysExBuffer, before);
    EXPECT_EQ(Selected("List_Set"), c.set);
    for (int p = 0; p < 40; ++p) {
      const int song = (p * 7 + c.set) % 99;
      EXPECT_EQ(m.SongInSet[p], song);
      EXPECT_EQ(RowText("List_SongInSet", p), SongNumberText(p + 1) + " :          Song " +
                                                  QString("%1").arg(song + 1, 2, 10, QChar('0')));
    }
    EXPECT_EQ(Selected("List_SongInSet"), 0);
    // Position 1 is selected after the change, and its song is (0 * 7 + set) % 99.
    EXPECT_EQ(Selected("List_AvSong"), c.set % 99);
  }
}

TEST_F(SongSetPageTest, SelectingAPositionMovesTheSongList) {
  // These bytes are set before Show, which loads them into SongInSet together with the lines.
  SetRow(0)[0] = 41;
  SetRow(0)[17] = 98;
  SetRow(0)[39] = 3;
  Show();
  EXPECT_EQ(RowText("List_SongInSet", 0), QString(" SONG 01 :          Song 42"));
  EXPECT_EQ(Selected("List_AvSong"), 41);
  struct Case {
    // Clearing the selection goes to position 40, which holds song index 3. Position 2 was left
    // alone and still holds index 1.
    int pick, position, song;
  } cases[] = {{17, 17, 98}, {-1, 39, 3}, {1, 1, 1}};
  for (const Case& c : cases) {
    const auto before = m.SysExBuffer;
    UserSelect("List_SongInSet", c.pick);
    EXPECT_EQ(Selected("List_SongInSet"), c.position);
    EXPECT_EQ(Selected("List_AvSong"), c.song);
    EXPECT_EQ(m.SysExBuffer, before);
  }
}

TEST_F(SongSetPageTest, DoubleClickPutsTheSongAtTheSelectedPosition) {
  struct Case {
    // The second case has no song selected and takes the last one, 98. The last case stores the
    // value that is already there.
    int set, position, pick, song;
  } cases[] = {{2, 11, 4, 4}, {2, 8, -1, 98}, {39, 39, 0, 0}, {0, 9, 9, 9}};
  for (const Case& c : cases) {
    UserSelect("List_Set", c.set);
    UserSelect("List_SongInSet", c.position);
    auto expected = m.SysExBuffer;
    // A position is one byte, and song indexes up to 98 fit it without splitting.
    expected[460 + c.set][c.position] = static_cast<uint8_t>(c.song);
    UserDoubleClick("List_AvSong", c.pick);
    EXPECT_EQ(m.SysExBuffer, expected);
    EXPECT_EQ(m.SongInSet[c.position], c.song);
    EXPECT_EQ(RowText("List_SongInSet", c.position),
              SongNumberText(c.position + 1) + " : " + TitleChars(m, 361 + c.song, 48));
    // The position stays selected after its line is rewritten, so a further double-click replaces
    // the same entry.
    EXPECT_EQ(Selected("List_SongInSet"), c.position);
    EXPECT_EQ(Selected("List_Set"), c.set);
  }
  // Read back from the image after another set list was shown.
  UserSelect("List_Set", 0);
  UserSelect("List_Set", 2);
  EXPECT_EQ(m.SongInSet[11], 4);
  EXPECT_EQ(m.SongInSet[8], 98);
  EXPECT_EQ(RowText("List_SongInSet", 11), QString(" SONG 12 :          Song 05"));
}

// ---- Copies

TEST_F(SongSetPageTest, CopyTargetsFollowTheirSelectors) {
  struct Case {
    const char* box;
    const char* typed;
    // A pointer to member lets one table cover both copy targets.
    int64_t EditorState::*target;
    int64_t expected;
  } cases[] = {{"SongCopy_CmbBox", " SONG 05", &EditorState::SongCopy, 4},
               {"SongCopy_CmbBox", " SONG 99", &EditorState::SongCopy, 98},
               {"SongCopy_CmbBox", "SONG 05", &EditorState::SongCopy, 0},
               {"SetCopy_CmbBox", " SET 40", &EditorState::SetCopy, 39},
               {"SetCopy_CmbBox", " SET 10", &EditorState::SetCopy, 9},
               {"SetCopy_CmbBox", "x", &EditorState::SetCopy, 0}};
  for (const Case& c : cases) {
    // No case expects 17, so even a target of 0 has to be written to pass.
    m.*c.target = 17;
    UserTypeIn(c.box, c.typed);
    EXPECT_EQ(m.*c.target, c.expected) << c.typed;
    EXPECT_EQ(Combo(c.box)->currentIndex(), c.expected);
  }
}

TEST_F(SongSetPageTest, SongCopyReplacesTheTargetRowAndRelabelsIt) {
  // Each song gets its own pattern after the title, so a copy that moved only steps and title
  // would fail. The 99 songs stay distinct because the pattern repeats only after 128.
  for (int s = 0; s < 99; ++s)
    for (int b = 64; b < 128; ++b) SongRow(s)[b] = static_cast<uint8_t>((s + b) % 128);
  SetRow(0)[0] = 19;
  SetRow(0)[2] = 4;
  SetRow(0)[4] = 50;
  SetRow(0)[16] = 4;
  SetRow(0)[19] = 50;
  Show();
  struct Case {
    int source, target;
    // Song index 4 is held by positions 2 and 16, and 19 by position 0, since the lines above
    // replaced the entries at 4 and 19. No shown position holds 60.
    std::vector<int> relabelled;  // positions of the shown set list that hold the target
  } cases[] = {{11, 4, {2, 16}}, {0, 19, {0}}, {30, 30, {30}}, {50, 60, {}}};
  for (const Case& c : cases) {
    UserSelect("List_Song", c.source);
    UserTypeIn("SongCopy_CmbBox", SongNumberText(c.target + 1));
    // Read before the copy, because the target's lines must afterwards show the title of the
    // source.
    const QString title = Title()->text();
    QStringList positionsBefore;
    for (int p = 0; p < 40; ++p) positionsBefore << RowText("List_SongInSet", p);
    auto expected = m.SysExBuffer;
    expected[361 + c.target] = expected[361 + c.source];
    // Copies the built-in arrays into std::array, which can be compared by value after the copy.
    const auto presetInSong = std::to_array(m.PresetInSong);
    const auto songInSet = std::to_array(m.SongInSet);
    t->dialogs.yesNo = {true};
    // The list of shown dialogs grows over the cases, so it is emptied to check that this copy
    // asks exactly once.
    t->dialogs.shown.clear();
    UserPress("SongCopy_Btn");
    EXPECT_EQ(t->dialogs.shown, QStringList{"Do you really want to copy?"});
    EXPECT_EQ(m.SysExBuffer, expected);
    EXPECT_EQ(RowText("List_Song", c.target), SongNumberText(c.target + 1) + " : " + title);
    EXPECT_EQ(RowText("List_AvSong", c.target), SongNumberText(c.target + 1) + " : " + title);
    for (int p = 0; p < 40; ++p) {
      const bool relabelled =
          std::find(c.relabelled.begin(), c.relabelled.end(), p) != c.relabelled.end();
      EXPECT_EQ(RowText("List_SongInSet", p),
                relabelled ? SongNumberText(p + 1) + " : " + title : positionsBefore[p])
          << p;
    }
    // The source stays selected and the title field keeps its text; the page does not move to the
    // target.
    EXPECT_EQ(Selected("List_Song"), c.source);
    EXPECT_EQ(Title()->text(), title);
    // The loaded steps and positions belong to the source song and the shown set list, neither of
    // which a song copy changes.
    EXPECT_EQ(std::to_array(m.PresetInSong), presetInSong);
    EXPECT_EQ(std::to_array(m.SongInSet), songInSet);
  }
}

TEST_F(SongSetPageTest, SetCopyReplacesTheTargetRowOnly) {
  // Counts down from 98, so the source differs from the set lists whose positions hold their own
  // index.
  for (int p = 0; p < 40; ++p) SetRow(6)[p] = static_cast<uint8_t>(98 - p);
  UserSelect("List_Set", 6);
  UserSelect("List_SongInSet", 3);
  struct Case {
    const char* target;
    int row;
  } cases[] = {{" SET 01", 0}, {" SET 07", 6}, {" SET 40", 39}};
  for (const Case& c : cases) {
    UserTypeIn("SetCopy_CmbBox", c.target);
    QStringList linesBefore;
    for (int p = 0; p < 40; ++p) linesBefore << RowText("List_SongInSet", p);
    auto expected = m.SysExBuffer;
    // Row 466 is set list 7, the source. The case " SET 07" copies it onto itself and must change
    // nothing.
    expected[460 + c.row] = expected[466];
    t->dialogs.yesNo = {true};
    UserPress("SetCopy_Btn");
    EXPECT_EQ(m.SysExBuffer, expected);
    // The shown set list is the source, so no line may change whichever target is chosen.
    for (int p = 0; p < 40; ++p) EXPECT_EQ(RowText("List_SongInSet", p), linesBefore[p]);
    EXPECT_EQ(Selected("List_Set"), 6);
    EXPECT_EQ(Selected("List_SongInSet"), 3);
  }
  // The last case copied to set list 40. Choosing it loads the row from the image and proves that
  // the copy can be shown.
  UserSelect("List_Set", 39);
  EXPECT_EQ(m.SongInSet[0], 98);
  EXPECT_EQ(RowText("List_SongInSet", 0), QString(" SONG 01 :          Song 99"));
}

// No target is chosen after the display, so both selectors still stand on their first item, index
// 0.
TEST_F(SongSetPageTest, CopyWithoutAChosenTargetGoesToTheFirstRecord) {
  struct Case {
    const char* button;
    const char* sources;
    int firstRow;
  } cases[] = {{"SongCopy_Btn", "List_Song", 361}, {"SetCopy_Btn", "List_Set", 460}};
  for (const Case& c : cases) {
    // Byte 100 lies beyond the song title and the 40 set positions, so equal rows also prove that
    // the unused bytes were copied.
    Row(c.firstRow + 7)[100] = 77;  // tells the source row from the target row
    UserSelect(c.sources, 7);
    t->dialogs.yesNo = {true};
    UserPress(c.button);
    EXPECT_EQ(Row(c.firstRow), Row(c.firstRow + 7)) << c.button;
  }
}

TEST_F(SongSetPageTest, CopyWithNoSourceSelectedAsksNothingAndCopiesNothing) {
  for (const char* button : {"SongCopy_Btn", "SetCopy_Btn"}) {
    for (const char* list : {"List_Song", "List_Set"}) {
      // With signals on, clearing the selection would reach the page, which then selects the last
      // row, and the copy would have a source again.
      const QSignalBlocker block(List(list));
      List(list)->setCurrentRow(-1);
      // Qt keeps the current row and the selection apart, so both are cleared.
      List(list)->clearSelection();
    }
    const auto before = m.SysExBuffer;
    // A yes is queued so that a copy wrongly started would go through and show up in the image.
    t->dialogs.yesNo = {true};
    t->dialogs.shown.clear();
    UserPress(button);
    EXPECT_EQ(m.SysExBuffer, before) << button;
    // The source is checked before the question, so the user is not asked to confirm a copy that
    // cannot happen.
    EXPECT_TRUE(t->dialogs.shown.isEmpty()) << button;
  }
}

TEST_F(SongSetPageTest, AnsweringNoToACopyChangesNothing) {
  UserSelect("List_Song", 3);
  UserSelect("List_Set", 3);
  UserTypeIn("SongCopy_CmbBox", " SONG 09");
  UserTypeIn("SetCopy_CmbBox", " SET 09");
  for (const char* button : {"SongCopy_Btn", "SetCopy_Btn"}) {
    const auto before = m.SysExBuffer;
    const QString line = RowText("List_Song", 8);
    // The answer is queued anew for each button, as both copies ask.
    t->dialogs.yesNo = {false};
    UserPress(button);
    EXPECT_EQ(m.SysExBuffer, before) << button;
    EXPECT_EQ(RowText("List_Song", 8), line);
    // A refusal keeps the chosen targets, so the user can press the button again without choosing
    // anew.
    EXPECT_EQ(m.SongCopy, 8);
    EXPECT_EQ(m.SetCopy, 8);
  }
}

// ---- Cells and the whole page

constexpr const char* kLists[] = {"List_Song", "List_PresetInSong", "List_AvPreset",
                                  "List_Set",  "List_SongInSet",    "List_AvSong"};

// Each list paints its cells through its own delegate: the shade first, the row's line on top.
TEST_F(SongSetPageTest, CellsAreShadedAndTheItemDrawnOnTop) {
  for (const char* name : kLists) {
    SCOPED_TRACE(name);
    QListWidget* list = List(name);
    auto* delegate = dynamic_cast<CellPaintDelegate*>(list->itemDelegate());
    // Fatal, because the delegate is used through this pointer further down.
    ASSERT_NE(delegate, nullptr);
    // The row needs visible text, or the search for dark pixels below would have nothing to find.
    ASSERT_FALSE(RowText(name, 1).trimmed().isEmpty());
    QImage image(200, 20, QImage::Format_RGB32);
    // Magenta occurs neither in the shade nor in the text, so any pixel left in it was not
    // painted.
    image.fill(Qt::magenta);
    QStyleOptionViewItem option;
    // Takes palette, font and state from the list, as the delegate would get them in a real paint.
    option.initFrom(list);
    option.widget = list;
    option.rect = image.rect();
    option.font = list->font();
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    {
      // The inner block ends the painter before the image is read.
      QPainter painter(&image);
      delegate->paint(&painter, option, list->model()->index(1, 0));
    }
    // Opposite corners lie outside the left-aligned text, so they show the plain shade.
    EXPECT_EQ(image.pixelColor(0, 0), QColor(235, 235, 235));
    EXPECT_EQ(image.pixelColor(199, 19), QColor(235, 235, 235));
    int unpainted = 0;
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, y);
        if (c == QColor(Qt::magenta)) ++unpainted;
        // The shade has a grey value of 235, so anything below 128 must come from the text.
        if (qGray(c.rgb()) < 128) ++dark;
      }
    }
    EXPECT_EQ(unpainted, 0) << "the whole cell is shaded";
    EXPECT_GT(dark, 0) << "the line's text is drawn over the shade";
  }
}

// Each control of the page is wired once: one typed-text commit a selector, one paint delegate
// a list, one key filter on the title field.
TEST_F(SongSetFixture, EveryControlIsWiredOnce) {
  for (const char* name : {"BpmSBpm_CmbBox", "SongCopy_CmbBox", "SetCopy_CmbBox"}) {
    const auto commits =
        Combo(name)->findChildren<TypedTextCommit*>(QString(), Qt::FindDirectChildrenOnly);
    EXPECT_EQ(commits.size(), 1) << name;
  }
  // Counts direct children by dynamic_cast, which also works for types without the Q_OBJECT macro
  // that findChildren needs.
  auto count = [](const QObject* control, auto isKind) {
    int n = 0;
    for (const QObject* child : control->children()) n += isKind(child) ? 1 : 0;
    return n;
  };
  for (const char* name : kLists) {
    EXPECT_EQ(count(List(name),
                    [](const QObject* o) { return dynamic_cast<const CellPaintDelegate*>(o); }),
              1)
        << name;
  }
  EXPECT_EQ(
      count(Title(), [](const QObject* o) { return dynamic_cast<const KeyReleaseFilter*>(o); }), 1);
}

TEST_F(SongSetPageTest, BrowsingARandomImageLeavesItAsItWas) {
  // A fixed seed gives the same file on each run, so a failure can be repeated.
  std::mt19937 random(20261219);
  // Data bytes stay within 7 bits. Many still name no row or item, such as song indexes 99 to 127
  // and presets above 359, so browsing meets those too.
  std::uniform_int_distribution<int> byte(0, 127);
  QByteArray file;
  for (int r = 0; r < 512; ++r) {
    // The length is given because the header contains zero bytes, at which a plain C string would
    // end.
    file.append("\xF0\x00\x4E\x17\x00\x05\x7F", 7);
    // The row number is split by 128 like the presets: row 400 gives 3 and 16.
    file.append(char(r / 128)).append(char(r % 128));
    for (int b = 0; b < 128; ++b) file.append(char(byte(random)));
    file.append('\xF7');
  }
  // Each record has 7 + 2 + 128 + 1 = 138 bytes, and 512 * 138 = 70656.
  ASSERT_EQ(file.size(), 70656);
  QTemporaryDir dir;
  const QString path = dir.filePath("random.syx");
  QFile out(path);
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  out.write(file);
  // Closing writes out buffered data, so the page opens a complete file.
  out.close();
  // Path and answer are queued first, since opening the file asks for both while it runs.
  t->dialogs.openPaths = {path};
  t->dialogs.yesNoCancel = {Answer::No};  // the fixture's edits need no saving
  Trigger(w, "FileOpen");
  // Record 400 starts at 400 * 138 and its data nine bytes later. The check is fatal, because
  // otherwise the rest would browse the earlier image and prove nothing about this file.
  ASSERT_EQ(m.SysExBuffer[400][100], uint8_t(file[400 * 138 + 9 + 100])) << "the file was opened";
  const auto opened = m.SysExBuffer;
  for (int s = 0; s < 99; ++s) {
    // Each song is chosen before its six steps, so every step of all 99 songs is displayed once.
    UserSelect("List_Song", s);
    for (int e = 0; e < 6; ++e) UserSelect("List_PresetInSong", e);
  }
  for (int set = 0; set < 40; ++set) {
    UserSelect("List_Set", set);
    for (int p = 0; p < 40; ++p) UserSelect("List_SongInSet", p);
  }
  // Cleared selections take their own path to the last row, which must not write either.
  UserSelect("List_Song", -1);
  UserSelect("List_PresetInSong", -1);
  UserSelect("List_Set", -1);
  UserSelect("List_SongInSet", -1);
  w.InitialDisplay();
  // One comparison at the end is enough, since a write by any earlier step would still be seen
  // unless a later one undid it.
  EXPECT_EQ(m.SysExBuffer, opened);
}

}  // namespace
}  // namespace lz9
