#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <random>
#include <stdexcept>

#include "LoopOrderWindowTest.h"
#include "ui/EditorHost.h"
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
  ASSERT_EQ(Page().Images().SelectLine_Image.size(), 14u);
  EXPECT_EQ(Page().Images().SelectLine_Image[13], GetPicture("MIX0D"));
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

// How many slots hear a canvas's press. QObject::receivers is protected: a member pointer
// formed through a derived class may call it on any canvas.
struct PressReceivers : Canvas {
  static int Of(const Canvas* canvas) {
    const auto receivers = &PressReceivers::receivers;
    return (canvas->*receivers)(SIGNAL(mouseDown(int, int)));
  }
};

// The tiles of the two lower rows answer a press, once each; the top row's tiles and the wire
// canvases hear nothing (their cells never hold a loop).
TEST_F(LoopOrderPageTest, ExactlyTheTilesOfTheTwoLowerRowsAnswerAPress) {
  for (int r = 0; r < 3; ++r) {
    for (int x = 0; x < kGridColumns; ++x) {
      SCOPED_TRACE(GridCanvasName("Order", x + kGridColumns * r));
      ASSERT_TRUE(CanvasAt("Order", x, r) && CanvasAt("Signal", x, r));
      EXPECT_EQ(PressReceivers::Of(CanvasAt("Order", x, r)), r < 2 ? 1 : 0);
      EXPECT_EQ(PressReceivers::Of(CanvasAt("Signal", x, r)), 0);
    }
  }
}

TEST_F(LoopOrderPageTest, APressSelectsTheCellOfItsTile) {
  SetLines(0, test::kDefaultMain, test::kNoMix);
  SelectPreset(0);
  Click(6, 0);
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
  Canvas* canvas = Find<Canvas>(*tw.w, "Order0400_PB");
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

// The page resolves every control it uses when it is made: a window that lacks one, or holds
// it as another kind, stops there with the control's name, before anything is connected.
TEST_F(LoopOrderPageTest, AMissingOrMistypedControlStopsThePageWithItsName) {
  QLabel stranger;
  const struct {
    const char* name;
    bool missing;  // otherwise the name holds a label
    const char* error;
  } cases[] = {
      {"Order0501_PB", true, "no control named Order0501_PB"},
      {"Order1102_PB", false, "Order1102_PB is a QLabel, not a Canvas"},
      {"Signal0000_PB", true, "no control named Signal0000_PB"},
      {"GroupBox5", false, "GroupBox5 is a QLabel, not a QGroupBox"},
      {"List_Preset", false, "List_Preset is a QLabel, not a QListWidget"},
      {"SpillOverBtn", true, "no control named SpillOverBtn"},
      {"MixBtn", false, "MixBtn is a QLabel, not a QPushButton"},
  };
  EditorHost& host = *tw.w;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QWidget* control = host.ControlByName(c.name);
    ASSERT_NE(control, nullptr);
    host.AddControl(c.name, c.missing ? nullptr : &stranger);
    try {
      LoopOrderPage page(host);
      ADD_FAILURE() << "the page was made";
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), c.error);
    }
    host.AddControl(c.name, control);
  }
  // The window's own page still answers the user.
  SetLines(0, test::kDefaultMain, test::kNoMix);
  SelectPreset(0);
  Click(0, 0);
  EXPECT_EQ(Shown("Order", 0, 0), "L1S");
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
