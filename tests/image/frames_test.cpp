/*
 * Follows an image around its full loop: MakeOutputFile serialises SysExBuffer into OutBuffer, the
 * stream is copied to InBuffer, CheckInput validates it and stages it in FileBufferTest, and
 * ArrangeData commits the staged frames to FileBuffer, SysExBuffer and SysExBufferOld. ArrangeData
 * belongs after a CheckInput that left ErrorCheck at 0. The fixture starts each case with a
 * committed default image and its stream in InBuffer, so a case only has to alter bytes. The last
 * cases cover the comparison with the baseline and the test for sendable bytes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ImageTestSupport.h"

namespace lz9 {
namespace {

using testing::Hex;
using testing::Slice;

// A committed default image with its own stream staged in InBuffer.
class Frames : public ::testing::Test {
 public:
  void SetUp() override { testing::StageDefaultStream(*m); }
  // Both accessors count bytes from the start of the frame, so data byte k of a row is at 9 + k.
  uint8_t& In(int frame, int byte) { return m->InBuffer[kFrameBytes * frame + byte]; }
  uint8_t Out(int frame, int byte) const { return m->OutBuffer[kFrameBytes * frame + byte]; }
  void InToOut() {
    std::copy(m->OutBuffer.begin(), m->OutBuffer.begin() + kFileBytes, m->InBuffer.begin());
  }
  std::vector<uint8_t> OutStream() const { return Slice(m->OutBuffer.data(), kFileBytes); }
  // Puts an image of 7-bit data with printable titles through a commit.
  void CommitPattern() {
    // The factors 7 and 13 make neighbouring rows and bytes differ, so a shifted or swapped copy
    // is noticed.
    for (int r = 0; r < kRows; ++r)
      for (int k = 0; k < kRowBytes; ++k)
        m->SysExBuffer[r][k] = static_cast<uint8_t>((r * 7 + k * 13) % 128);
    // Titles are limited to 32..125, the range CheckInput leaves alone; other values would come
    // back as spaces and break the round trip.
    for (int r = 0; r <= kGlobalPresetRow; ++r)
      for (int k = 104; k < 120; ++k)
        m->SysExBuffer[r][k] = static_cast<uint8_t>(32 + (r + k) % 94);
    for (int r = kFirstSongRow; r < kFirstSetRow; ++r)
      for (int k = 48; k < 64; ++k) m->SysExBuffer[r][k] = static_cast<uint8_t>(32 + (r + k) % 94);
    // Going through the stream and back also sets the baseline, which direct writes to SysExBuffer
    // do not touch.
    MakeOutputFile(*m);
    InToOut();
    CheckInput(*m);
    ASSERT_EQ(m->ErrorCheck, 0);
    ArrangeData(*m);
  }

  std::unique_ptr<EditorState> m = testing::NewModule();
};

TEST_F(Frames, SerialisedStreamPlacesEveryFrame) {
  for (int r = 0; r < kRows; ++r) {
    EXPECT_EQ(Slice(m->OutBuffer.data() + kFrameBytes * r, 7), Hex("F0 00 4E 17 00 05 7F")) << r;
    EXPECT_EQ(Out(r, 7), r / 128) << r;
    EXPECT_EQ(Out(r, 8), r % 128) << r;
    EXPECT_EQ(Slice(m->OutBuffer.data() + kFrameBytes * r + 9, kRowBytes),
              Slice(m->SysExBuffer[r].data(), kRowBytes))
        << r;
    EXPECT_EQ(Out(r, 137), 0xF7) << r;
  }
  // Row 200 is written as 1 and 72 (0x48), because 1 * 128 + 72 = 200.
  EXPECT_EQ(Slice(m->OutBuffer.data() + kFrameBytes * 200, 9), Hex("F0 00 4E 17 00 05 7F 01 48"));
  EXPECT_EQ(Out(511, 7), 3);
  EXPECT_EQ(Out(511, 8), 127);
}

TEST_F(Frames, EditedImageRoundTripsUnchanged) {
  CommitPattern();
  SysExChange(*m);
  EXPECT_EQ(m->ChangeCheck, 0);
  MakeOutputFile(*m);
  const auto first = OutStream();
  InToOut();
  CheckInput(*m);
  ASSERT_EQ(m->ErrorCheck, 0);
  ArrangeData(*m);
  MakeOutputFile(*m);
  // Equal streams mean that a second save after loading the first changes no byte, headers
  // included.
  EXPECT_EQ(OutStream(), first);
  for (int f = 0; f < kRows; ++f) {
    EXPECT_EQ(Slice(m->FileBuffer[f].data(), kFrameBytes),
              Slice(first.data() + kFrameBytes * f, kFrameBytes))
        << f;
  }
}

TEST_F(Frames, UninterpretedRowsAndHighBytesAreCarried) {
  // Rows 500..509 and data bytes of 128 or more outside the titles (an F7
  // among them) belong to the device; they must come back as they went in.
  for (int r = 500; r < kGlobalRow; ++r)
    for (int k = 0; k < kRowBytes; ++k) In(r, 9 + k) = static_cast<uint8_t>(128 + (k + r) % 128);
  In(3, 9 + 120) = 0xF7;
  In(470, 9 + 5) = 0x80;
  In(kGlobalRow, 9 + 0) = 0xFF;
  In(kUtilityRow, 9 + 18) = 0xF0;
  In(400, 9 + 100) = 200;
  const auto sent = Slice(m->InBuffer.data(), kFileBytes);
  CheckInput(*m);
  ASSERT_EQ(m->ErrorCheck, 0);
  ArrangeData(*m);
  // 505 % 128 is 121, so the byte expected here is 249.
  EXPECT_EQ(m->SysExBuffer[505][0], 128 + 505 % 128);
  EXPECT_EQ(m->SysExBuffer[3][120], 0xF7);
  EXPECT_EQ(m->SysExBufferOld[3][120], 0xF7);
  MakeOutputFile(*m);
  EXPECT_EQ(OutStream(), sent);
}

TEST_F(Frames, RowNumberIsRecomputedOnSave) {
  // 0 * 128 + 200 is still 200, so the frame is accepted although its low byte is above 127.
  // Saving then writes the usual split, 1 and 72.
  In(200, 7) = 0;
  In(200, 8) = 200;
  CheckInput(*m);
  ASSERT_EQ(m->ErrorCheck, 0);
  ArrangeData(*m);
  MakeOutputFile(*m);
  EXPECT_EQ(Out(200, 7), 1);
  EXPECT_EQ(Out(200, 8), 72);
}

// No InitialLoad or ArrangeData runs here, so the headers and end bytes that CheckInput accepts
// must come from MakeOutputFile itself.
TEST(FramesBeforeCommit, SerialisationStillWritesWholeFrames) {
  auto m = testing::NewModule();
  m->SysExBuffer[42][3] = 9;
  MakeOutputFile(*m);
  std::copy(m->OutBuffer.begin(), m->OutBuffer.begin() + kFileBytes, m->InBuffer.begin());
  CheckInput(*m);
  EXPECT_EQ(m->ErrorCheck, 0);
  // Row byte 3 is frame byte 9 + 3 = 12.
  EXPECT_EQ(m->FileBufferTest[42][12], 9);
}

TEST_F(Frames, ValidationVerdictPerStream) {
  struct Case {
    const char* name;
    std::function<void(Frames&)> change;
    int64_t errorCheck;
  } cases[] = {
      {"unchanged", [](Frames&) {}, 0},
      {"frame 0 start byte", [](Frames& t) { t.In(0, 0) = 0xF1; }, 1},
      {"frame 0 manufacturer", [](Frames& t) { t.In(0, 2) = 0x4F; }, 1},
      {"frame 0 manufacturer last byte", [](Frames& t) { t.In(0, 3) = 0x18; }, 1},
      {"frame 100 byte 4", [](Frames& t) { t.In(100, 4) = 0x01; }, 1},
      {"frame 100 byte 5", [](Frames& t) { t.In(100, 5) = 0x06; }, 1},
      {"frame 100 is a dump request", [](Frames& t) { t.In(100, 6) = 0x10; }, 1},
      {"frame 511 ends in F6", [](Frames& t) { t.In(511, 137) = 0xF6; }, 1},
      {"frame 511 start byte", [](Frames& t) { t.In(511, 0) = 0x00; }, 1},
      {"frame 511 numbered 510", [](Frames& t) { t.In(511, 8) = 126; }, 1},
      {"frame 1 numbered 513", [](Frames& t) { t.In(1, 7) = 4; }, 1},
      {"frame 0 high byte of 128", [](Frames& t) { t.In(0, 7) = 0x80; }, 1},
      {"frames 5 and 6 exchanged",
       [](Frames& t) { std::swap_ranges(&t.In(5, 0), &t.In(5, 0) + kFrameBytes, &t.In(6, 0)); }, 1},
      {"frame 200 numbered 0/200", [](Frames& t) { t.In(200, 7) = 0, t.In(200, 8) = 200; }, 0},
      {"data byte 255", [](Frames& t) { t.In(300, 50) = 0xFF; }, 0},
      {"data byte F7 mid-frame", [](Frames& t) { t.In(505, 60) = 0xF7; }, 0},
      {"title bytes out of range", [](Frames& t) { t.In(0, 113) = 0, t.In(361, 72) = 255; }, 0},
  };
  for (const auto& c : cases) {
    // Restages the default stream, as each change would otherwise add to the ones before it.
    SetUp();
    c.change(*this);
    m->ErrorCheck = 1 - c.errorCheck;  // the verdict must not lean on the flag's old value
    CheckInput(*m);
    EXPECT_EQ(m->ErrorCheck, c.errorCheck) << c.name;
  }
}

TEST_F(Frames, RefusalLeavesTheImageAndAllowsTheNextStream) {
  // This makes image and baseline differ, so the comparisons below would also notice one being
  // copied over the other.
  m->SysExBuffer[10][10] = 99;  // an edit since the commit
  const auto image = m->SysExBuffer;
  const auto baseline = m->SysExBufferOld;
  const auto frames = m->FileBuffer;
  In(0, 1) = 0x01;
  CheckInput(*m);
  ASSERT_EQ(m->ErrorCheck, 1);
  // The staging area FileBufferTest is not compared: only the committed image, its baseline and
  // its frames must survive a refusal.
  EXPECT_EQ(m->SysExBuffer, image);
  EXPECT_EQ(m->SysExBufferOld, baseline);
  EXPECT_EQ(m->FileBuffer, frames);

  In(0, 1) = 0x00;
  CheckInput(*m);
  EXPECT_EQ(m->ErrorCheck, 0);
}

// Cleaning replaces a title byte outside 32..125 with a space (32); 126 is already out. The spots
// are the first and last title bytes of rows at the ends of the preset and song ranges, such as
// frame bytes 57 and 72 for songs.
TEST_F(Frames, TitlesAreCleanedToThePrintableRange) {
  struct Spot {
    int frame, byte;
  } titleEdges[] = {{0, 113},  {0, 128},  {359, 120}, {360, 113}, {360, 128},
                    {361, 57}, {361, 72}, {459, 57},  {459, 72}};
  struct Value {
    uint8_t in, out;
  } values[] = {{0, 32},   {31, 32},  {32, 32},  {33, 33},   {125, 125},
                {126, 32}, {127, 32}, {128, 32}, {0xF7, 32}, {255, 32}};
  for (const auto& v : values) {
    SetUp();
    for (const auto& s : titleEdges) In(s.frame, s.byte) = v.in;
    CheckInput(*m);
    ASSERT_EQ(m->ErrorCheck, 0) << int(v.in);
    ArrangeData(*m);
    for (const auto& s : titleEdges) {
      // SysExBuffer holds no header, hence the 9 taken off the frame offset.
      EXPECT_EQ(m->SysExBuffer[s.frame][s.byte - 9], v.out)
          << int(v.in) << " at frame " << s.frame << " byte " << s.byte;
    }
  }
}

TEST_F(Frames, BytesBesideTheTitlesAreNotCleaned) {
  struct Spot {
    int frame, byte;
  } outside[] = {{0, 112},  {0, 129},   {360, 129}, {361, 56},  {361, 73},  {459, 73},
                 {460, 57}, {460, 113}, {499, 113}, {505, 113}, {510, 113}, {511, 57}};
  // 126 would become 32 inside a title, so its survival shows that cleaning stops at the title's
  // edges and skips the set, carried, global and utility rows.
  for (const auto& s : outside) In(s.frame, s.byte) = 126;
  In(3, 9 + 120) = 0;
  CheckInput(*m);
  ASSERT_EQ(m->ErrorCheck, 0);
  for (const auto& s : outside) {
    // Read from the staged frames, with no commit, because the cleaning is part of CheckInput.
    EXPECT_EQ(m->FileBufferTest[s.frame][s.byte], 126) << s.frame << " byte " << s.byte;
  }
  EXPECT_EQ(m->FileBufferTest[3][9 + 120], 0);
}

// The pattern puts high and unprintable bytes into titles too; ArrangeData must copy them as they
// are, since it does no cleaning of its own.
TEST_F(Frames, CommitTakesTheStagedFramesWhole) {
  for (int f = 0; f < kRows; ++f)
    for (int k = 9; k < 137; ++k) m->FileBufferTest[f][k] = static_cast<uint8_t>(f + k);
  const auto staged = m->FileBufferTest;
  ArrangeData(*m);
  EXPECT_EQ(m->FileBufferTest, staged);
  for (int f = 0; f < kRows; ++f) {
    EXPECT_EQ(Slice(m->FileBuffer[f].data(), kFrameBytes), Slice(staged[f].data(), kFrameBytes));
    EXPECT_EQ(Slice(m->SysExBuffer[f].data(), kRowBytes), Slice(staged[f].data() + 9, kRowBytes));
    EXPECT_EQ(Slice(m->SysExBufferOld[f].data(), kRowBytes),
              Slice(staged[f].data() + 9, kRowBytes));
  }
}

// The buffers are larger than the image: column 128 and row 512 exist but lie outside the 512 rows
// of 128 bytes, and a difference there is no unsaved change.
TEST(UnsavedChange, ComparesExactlyTheUsedBytes) {
  struct Case {
    const char* name;
    int row, byte;
    int64_t changeCheck;
  } cases[] = {
      {"first byte", 0, 0, 1},     {"last byte", 511, 127, 1},     {"carried row", 505, 64, 1},
      {"global row", 510, 120, 1}, {"unused column", 100, 128, 0}, {"unused row", 512, 0, 0},
  };
  for (const auto& c : cases) {
    auto m = testing::NewModule();
    InitialLoad(*m);
    ArrangeData(*m);
    // Starts from the opposite answer, so SysExChange has to write the flag in both directions.
    m->ChangeCheck = 1 - c.changeCheck;
    // Flipping one bit changes the byte whatever its value, and flipping it again restores it
    // exactly.
    m->SysExBuffer[c.row][c.byte] ^= 0x01;
    SysExChange(*m);
    EXPECT_EQ(m->ChangeCheck, c.changeCheck) << c.name;
    m->SysExBuffer[c.row][c.byte] ^= 0x01;  // undone by hand
    SysExChange(*m);
    // The flag follows the contents and does not remember that an edit took place.
    EXPECT_EQ(m->ChangeCheck, 0) << c.name << " undone";
  }
}

// Data bytes in a SysEx message have seven bits, so 127 passes and 128 does not. Loading and
// saving carry high bytes, which is why sending needs this separate test. High values outside the
// used rows and columns do not count.
TEST(Sendable, RefusesAnyByteAbove127) {
  struct Case {
    int row, byte;
    uint8_t value;
    bool sendable;
  } cases[] = {
      {0, 0, 127, true},    {0, 0, 128, false},    {511, 127, 0xF7, false},
      {505, 3, 200, false}, {100, 128, 255, true}, {512, 0, 255, true},
  };
  for (const auto& c : cases) {
    auto m = testing::NewModule();
    InitialLoad(*m);
    ArrangeData(*m);
    ASSERT_TRUE(ImageIsSendable(*m));
    m->SysExBuffer[c.row][c.byte] = c.value;
    EXPECT_EQ(ImageIsSendable(*m), c.sendable) << c.row << "/" << c.byte << " = " << int(c.value);
  }
}

}  // namespace
}  // namespace lz9
