#include <gtest/gtest.h>

#include <QGroupBox>
#include <QImage>

#include "pages/looporder/LoopOrderPage.h"
#include "support/TestWindow.h"
#include "ui/layout/Canvas.h"

namespace lz9 {
namespace {

// The default chain's main line runs through every gap of the bottom row: the
// pixels between neighbouring canvases must carry the wire, not the group's background.
TEST(GridJoints, BottomRowWireIsUnbrokenAcrossTheGaps) {
  TestWindow t;
  QWidget* content = t.w->ContentArea();
  const QImage shot = content->grab().toImage();
  const Canvas* first = Find<Canvas>(*t.w, "Signal0000_PB");
  const Canvas* tile = Find<Canvas>(*t.w, "Order0000_PB");
  ASSERT_TRUE(first && tile);
  ASSERT_FALSE(tile->pictureName().isEmpty());

  // Find the wire's row: the darkest pixel of the first wire canvas's middle column.
  const QPoint origin = first->mapTo(content, QPoint(0, 0));
  const int x = origin.x() + first->width() / 2;
  int wireY = -1, darkest = 256;
  for (int y = origin.y(); y < origin.y() + first->height(); ++y) {
    const int v = qGray(shot.pixel(x, y));
    if (v < darkest) darkest = v, wireY = y;
  }
  ASSERT_LT(darkest, 128) << "no wire drawn in Signal0000_PB";

  const LoopOrderControls& grid = t.w->LoopOrder().Controls();
  // Every gap along the bottom row, from the first wire to the last tile, is as dark.
  int gaps = 0;
  for (int gx = origin.x(); gx < tile->mapTo(content, QPoint(0, 0)).x() + 54 * 10; ++gx) {
    bool inCanvas = false;
    for (const Canvas* c : grid.SelectLp_PicBox) {
      const QRect r(c->mapTo(content, QPoint(0, 0)), c->size());
      inCanvas = inCanvas || r.contains(gx, wireY);
    }
    for (const Canvas* c : grid.SelectSg_PicBox) {
      const QRect r(c->mapTo(content, QPoint(0, 0)), c->size());
      inCanvas = inCanvas || r.contains(gx, wireY);
    }
    if (inCanvas) continue;
    ++gaps;
    EXPECT_LT(qGray(shot.pixel(gx, wireY)), 128) << "break in the wire at x " << gx;
  }
  EXPECT_GT(gaps, 0);
}

}  // namespace
}  // namespace lz9
