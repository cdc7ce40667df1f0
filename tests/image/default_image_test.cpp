/*
 * Checks the image that InitialLoad builds in FileBufferTest, as whole frames of 138 bytes: nine
 * header bytes, 128 data bytes and a closing F7. The fixture builds it afresh for each case, which
 * then reads it by frame or by row. The last two cases work on states of their own: one shows
 * which buffers InitialLoad leaves alone, the other sends the image through commit, serialising
 * and input checking and expects it back unchanged.
 */
#include <gtest/gtest.h>

#include <QString>
#include <string>

#include "ImageTestSupport.h"

namespace lz9 {
namespace {

using testing::Hex;
using testing::Slice;
using testing::Text;

class DefaultImage : public ::testing::Test {
 protected:
  void SetUp() override { InitialLoad(*m); }
  const uint8_t* Frame(int f) const { return m->FileBufferTest[f].data(); }
  // Row offsets are frame offsets less nine, so a preset title at row byte 104 is frame byte 113.
  const uint8_t* Row(int f) const { return Frame(f) + 9; }

  std::unique_ptr<EditorState> m = testing::NewModule();
};

TEST_F(DefaultImage, FirstFrameByteForByte) {
  const std::string expected =
      "F0 00 4E 17 00 05 7F 00 00 "
      // switches, loop order, mix line
      "00 00 0F 00 00 00 00 00 00 01 02 03 04 05 0A 09 06 07 08 00 "
      "0F 0F 0F 0F 0F 0F 0F 0F 0F 0F 0F 00 00 00 00 00 00 00 00 00 "
      // pedal, tempo
      "01 30 00 7F 00 00 02 78 "
      // program changes: flags, MSB, LSB, program
      "30 71 72 73 74 75 76 77 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
      "00 00 00 00 00 00 00 00 "
      // control changes: flags, numbers, values
      "10 10 10 10 10 10 10 10 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
      // title "  Bank01 Preset1", then the unused tail
      "20 20 42 61 6E 6B 30 31 20 50 72 65 73 65 74 31 00 00 00 00 00 00 00 00 F7";
  EXPECT_EQ(Slice(Frame(0), kFrameBytes), Hex(expected));
}

// Offsets here count from the start of the frame. Frame 360 carries its number as 02 68, since 2 *
// 128 + 104 = 360.
TEST_F(DefaultImage, MarkedBytesOfChosenFrames) {
  struct Case {
    int frame, at;
    std::string bytes;
  } cases[] = {
      {127, 57, "30"},
      {127, 81, "7F"},
      {128, 7, "01 00"},
      {128, 57, "70"},
      {128, 81, "00"},
      {360, 7, "02 68"},
      {360, 113, "20 20 20 47 6C 6F 62 61 6C 20 50 72 65 73 65 74"},
      {459, 57, "20 20 20 20 20 20 20 20 20 53 6F 6E 67 20 39 39"},
      {361, 9, "00 00 01 53 00 00 00 00"},
      {511, 7, "03 7F 00 01 00 3B 01 01 00 09 00"},
      {511, 136, "00 F7"},
      {510, 9, "10 00 7F 00 10 00 7F 00"},
      {510, 9 + 108, "10 00 7F 00 00"},
  };
  for (const auto& c : cases) {
    const auto want = Hex(c.bytes);
    EXPECT_EQ(Slice(Frame(c.frame) + c.at, want.size()), want)
        << "frame " << c.frame << " byte " << c.at;
  }
}

TEST_F(DefaultImage, EveryFrameIsWellFormedAndSevenBit) {
  for (int f = 0; f < kRows; ++f) {
    EXPECT_EQ(Slice(Frame(f), 7), Hex("F0 00 4E 17 00 05 7F")) << f;
    EXPECT_EQ(Frame(f)[7], f / 128) << f;
    EXPECT_EQ(Frame(f)[8], f % 128) << f;
    EXPECT_EQ(Frame(f)[137], 0xF7) << f;
    // ASSERT stops at the first bad byte, so a broken image does not report up to 128 failures for
    // each row.
    for (int k = 0; k < kRowBytes; ++k) ASSERT_LE(Row(f)[k], 127) << f << " byte " << k;
  }
}

TEST_F(DefaultImage, PresetRowsFollowTheFirstExceptProgramAndTitle) {
  for (int r = 0; r <= kGlobalPresetRow; ++r) {
    auto want = Slice(Row(0), 104);
    // 112 is 48 with bit 6 added. Rows from 128 up get it together with program 0, as a row number
    // above 127 does not fit a seven-bit byte.
    want[48] = r < 128 ? 48 : 112;
    want[72] = static_cast<uint8_t>(r < 128 ? r : 0);
    EXPECT_EQ(Slice(Row(r), 104), want) << "row " << r;
    // Formatted whole, never cut to a buffer: a title of the wrong length fails the compare.
    const QString title = r == kGlobalPresetRow
                              ? QString("   Global Preset")
                              : QString::asprintf("  Bank%02d Preset%d", r / 6 + 1, r % 6 + 1);
    // Six presets make a bank: row 359 gives 359 / 6 + 1 = 60 and 359 % 6 + 1 = 6, so "  Bank60
    // Preset6", which is exactly 16 characters.
    EXPECT_EQ(Slice(Row(r) + 104, 16), Text(title.toStdString())) << "row " << r;
    EXPECT_EQ(Slice(Row(r) + 120, 8), std::vector<uint8_t>(8, 0)) << "row " << r;
  }
}

TEST_F(DefaultImage, SongSetAndRemainingRows) {
  // Six steps of 8 bytes, a 16-byte title and 64 zeros account for all 128 bytes of a song row.
  for (int r = kFirstSongRow; r < kFirstSetRow; ++r) {
    for (int e = 0; e < 6; ++e) {
      EXPECT_EQ(Slice(Row(r) + 8 * e, 8), Hex("00 00 01 53 00 00 00 00")) << r << " step " << e;
    }
    const QString title = QString::asprintf("         Song %02d", r - 360);
    EXPECT_EQ(Slice(Row(r) + 48, 16), Text(title.toStdString())) << r;
    EXPECT_EQ(Slice(Row(r) + 64, 64), std::vector<uint8_t>(64, 0)) << r;
  }
  std::vector<uint8_t> counting(kRowBytes);
  for (int k = 0; k < kRowBytes; ++k) counting[k] = static_cast<uint8_t>(k);
  // Set rows start out holding each byte's own index, 0 to 127, and not zeros.
  for (int r = kFirstSetRow; r < 500; ++r) EXPECT_EQ(Slice(Row(r), kRowBytes), counting) << r;
  for (int r = 500; r < kGlobalRow; ++r) {
    EXPECT_EQ(Slice(Row(r), kRowBytes), std::vector<uint8_t>(kRowBytes, 0)) << r;
  }
  for (int g = 0; g < 28; ++g)
    EXPECT_EQ(Slice(Row(kGlobalRow) + 4 * g, 4), Hex("10 00 7F 00")) << g;
  EXPECT_EQ(Slice(Row(kGlobalRow) + 112, 16), std::vector<uint8_t>(16, 0));
  // The first eight bytes of this row are not zero; MarkedBytesOfChosenFrames pins them.
  EXPECT_EQ(Slice(Row(kUtilityRow) + 8, 120), std::vector<uint8_t>(120, 0));
}

TEST(DefaultImageBuild, OverwritesStagingAndTouchesNothingElse) {
  auto clean = testing::NewModule();
  InitialLoad(*clean);

  auto m = testing::NewModule();
  // With 0xAA everywhere, a byte that InitialLoad fails to write shows up in the comparison with
  // the clean state.
  for (auto& frame : m->FileBufferTest) frame.fill(0xAA);
  m->SysExBuffer[7][7] = 200;
  m->SysExBufferOld[8][8] = 201;
  m->FileBuffer[9][9] = 202;
  m->OutBuffer[10] = 203;
  m->InBuffer[11] = 204;
  // The second call shows that building over an already built image gives the same result.
  InitialLoad(*m);
  InitialLoad(*m);
  for (int f = 0; f < kRows; ++f) {
    EXPECT_EQ(Slice(m->FileBufferTest[f].data(), kFrameBytes),
              Slice(clean->FileBufferTest[f].data(), kFrameBytes))
        << f;
  }
  EXPECT_EQ(m->SysExBuffer[7][7], 200);
  EXPECT_EQ(m->SysExBufferOld[8][8], 201);
  EXPECT_EQ(m->FileBuffer[9][9], 202);
  EXPECT_EQ(m->OutBuffer[10], 203);
  EXPECT_EQ(m->InBuffer[11], 204);
}

TEST(DefaultImageBuild, CommittedDefaultSurvivesItsOwnFileRoundTrip) {
  auto m = testing::NewModule();
  testing::StageDefaultStream(*m);
  SysExChange(*m);
  // The commit set the image and its baseline alike, so nothing counts as unsaved.
  EXPECT_EQ(m->ChangeCheck, 0);

  auto staged = testing::NewModule();
  InitialLoad(*staged);
  for (int f = 0; f < kRows; ++f) {
    EXPECT_EQ(Slice(m->InBuffer.data() + kFrameBytes * f, kFrameBytes),
              Slice(staged->FileBufferTest[f].data(), kFrameBytes))
        << f;
  }
  // Set to failure first, so the 0 below has to come from CheckInput.
  m->ErrorCheck = 1;
  CheckInput(*m);
  ASSERT_EQ(m->ErrorCheck, 0);
  // No title character of the default image needs cleaning.
  for (int f = 0; f < kRows; ++f) {
    EXPECT_EQ(Slice(m->FileBufferTest[f].data(), kFrameBytes),
              Slice(staged->FileBufferTest[f].data(), kFrameBytes))
        << f;
  }
}

}  // namespace
}  // namespace lz9
