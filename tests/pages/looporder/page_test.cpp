#include <gtest/gtest.h>

#include <QTest>
#include <random>

#include "LoopOrderWindowTest.h"
#include "ui/Pictures.h"

namespace lz9 {
namespace {

class LoopOrderPageTest : public test::LoopOrderWindowTest {
 protected:
  void SetUp() override {
    LoopOrderWindowTest::SetUp();
    SelectPreset(0);
  }
};

TEST_F(LoopOrderPageTest, EveryCanvasNamesThePictureItShows) {
  SetLines(5, test::kDefaultMain, test::kNoMix);
  SelectPreset(5);
  const char* tiles[] = {"L1", "L2", "L3", "L4", "L5", "L6", "B3", "VL", "L7", "L8", "L9"};
  for (int x = 0; x < 11; ++x) EXPECT_EQ(Shown("Order", x, 0), tiles[x]) << x;
  for (int x = 0; x < 12; ++x) EXPECT_EQ(Shown("Signal", x, 0), "Mono0") << x;
  EXPECT_EQ(Shown("Order", 11, 0), "LpBlank1");
  for (int n = 12; n < kGridCells; ++n) {
    EXPECT_EQ(Shown("Order", n % 12, n / 12), "LpBlank1");
    EXPECT_EQ(Shown("Signal", n % 12, n / 12), "SignalBlank");
  }
  // The wire table holds the plain set, as pictures of those names.
  ASSERT_EQ(Tables().SelectLine_Image.size(), 14u);
  EXPECT_EQ(Tables().SelectLine_Image[13], GetPicture("MIX0D"));
}

TEST_F(LoopOrderPageTest, TheSelectedPresetRowIsShown) {
  SetLines(7, {0, 1, 98, 3, 4, 5, 10, 9, 6, 7, 8}, test::Mix({{2, 11}}));
  SelectPreset(7);
  EXPECT_EQ(Shown("Signal", 2, 0), "MIX00");
  EXPECT_EQ(Shown("Order", 2, 1), "DryM");
  SetLines(kGlobalPresetRow, {}, {});
  SelectPreset(kGlobalPresetRow);  // all zeros: eleven L1 tiles
  EXPECT_EQ(Shown("Order", 10, 0), "L1");
  EXPECT_EQ(Shown("Order", 2, 1), "LpBlank1");
}

TEST_F(LoopOrderPageTest, TheTwentyFourClickHandlersSelectTheirCell) {
  for (int row = 0; row <= 2; ++row) {
    for (int column = 0; column < 12; ++column) {
      char name[40];
      std::snprintf(name, sizeof name, "Order%02d%02d_PB_MouseDown", column, row);
      EXPECT_EQ(tw.w->Handles(name), row < 2) << name;
    }
  }
  SetLines(0, test::kDefaultMain, test::kNoMix);
  SelectPreset(0);
  EXPECT_FALSE(Click(6, 0));
  EXPECT_EQ(Shown("Order", 6, 0), "B3S");
  EXPECT_EQ(Page().Model().SelectBit, 1);
  EXPECT_EQ(Page().Model().SelectAddress[0], 0);
  EXPECT_EQ(Page().Model().SelectAddress[1], 7);
  Click(2, 0);
  EXPECT_EQ(Shown("Order", 6, 0), "B3");
  EXPECT_EQ(Shown("Order", 2, 0), "L3S");
  Click(11, 0);  // column 11 never holds a loop
  Click(3, 1);   // no mixer here
  EXPECT_EQ(Shown("Order", 2, 0), "L3S");
  EXPECT_EQ(Page().Model().SelectAddress[1], 3);
}

TEST_F(LoopOrderPageTest, AMouseClickOnABuiltCanvasReachesItsHandler) {
  Canvas* canvas = tw.w->CanvasControl("Order0400_PB");
  ASSERT_NE(canvas, nullptr);
  ASSERT_TRUE(canvas->isVisibleTo(tw.w.get()));
  ASSERT_EQ(canvas->size(), QSize(32, 46));
  SetLines(0, test::kDefaultMain, test::kNoMix);
  SelectPreset(0);
  QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(30, 40));
  EXPECT_EQ(canvas->pictureName(), "L5S");
}

TEST_F(LoopOrderPageTest, StereoChangesRedrawAndKeepTheSelection) {
  SetLines(0, test::kDefaultMain, test::kNoMix);
  SelectPreset(0);
  Click(8, 0);  // L7
  M().SysExBuffer[kUtilityRow][12] = 1;
  M().SysExBuffer[kUtilityRow][13] = 1;
  Page().StereoChanged();
  EXPECT_EQ(Shown("Signal", 10, 0), "Stereo0");
  EXPECT_EQ(Shown("Signal", 11, 0), "Stereo0");
  EXPECT_EQ(Shown("Order", 8, 0), "L7S");
  EXPECT_EQ(Page().Model().SelectBit, 1);
  // A fresh preset selection drops it.
  SelectPreset(0);
  EXPECT_EQ(Page().Model().SelectBit, 0);
  EXPECT_EQ(Shown("Order", 8, 0), "L7");
}

TEST_F(LoopOrderPageTest, WithoutCanvasTablesNothingIsShownAndNothingBreaks) {
  Tables().SelectLp_PicBox.assign(36, nullptr);
  Tables().SelectSg_PicBox.clear();
  Page().RedisplayFromImage();
  Click(0, 0);
  Page().StereoChanged();
  EXPECT_EQ(Page().Model().SelectBit, 1);
}

// Random bytes in the shown preset's loop-order lines: shown, clicked and
// redrawn without a crash, and the image keeps every byte.
TEST_F(LoopOrderPageTest, RandomStoredLinesChangeNoByteOfTheImage) {
  std::mt19937 rng(511);
  std::uniform_int_distribution<int> byte(0, 127);
  for (int round = 0; round < 200; ++round) {
    const int row = round % (kGlobalPresetRow + 1);
    for (int b = 8; b <= 31; ++b) M().SysExBuffer[row][b] = static_cast<uint8_t>(byte(rng));
    for (int b = 12; b <= 14; ++b) M().SysExBuffer[kUtilityRow][b] = byte(rng) % 3;
    auto before = std::make_unique<ImageRows>(M().SysExBuffer);
    SelectPreset(row);
    for (int k = 0; k < 24; ++k) Click(k % 12, k / 12);
    Page().StereoChanged();
    ASSERT_TRUE(M().SysExBuffer == *before) << round;
    for (int n = 0; n < kGridCells; ++n) {
      const QString shown = Shown("Order", n % 12, n / 12);
      ASSERT_FALSE(shown.isEmpty());
      ASSERT_NE(GetPicture(shown.toStdString()), nullptr);
    }
  }
}

}  // namespace
}  // namespace lz9
