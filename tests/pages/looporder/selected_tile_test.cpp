// The selected and spill-over tiles' frames, pixel by pixel: the frame closes at every corner
// and no fill colour shows outside it.
#include <gtest/gtest.h>

#include <QImage>

#include "pages/looporder/LoopOrderModel.h"
#include "ui/Pictures.h"

namespace lz9 {
namespace {

TEST(SelectedTile, FrameClosesAtEveryCornerWithNoFillOutside) {
  // The tile's box, as drawn: x 3..28, y 8..37; the selected frame is 2 pixels thick.
  const QRect box(3, 8, 26, 30);
  for (int e = 0; e <= 10; ++e) {
    for (TileForm f : {TileForm::Selected, TileForm::SelectedSpillOver}) {
      const std::string name = TileName(e, f);
      SCOPED_TRACE(name);
      const Picture* p = GetPicture(name);
      ASSERT_NE(p, nullptr);
      const QImage image = p->pixmap.toImage();
      const QRgb wire = image.pixel(box.left(), box.center().y());
      for (const QPoint corner :
           {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()}) {
        for (int dx = 0; dx < 2; ++dx) {
          for (int dy = 0; dy < 2; ++dy) {
            const QPoint at(corner.x() + (corner.x() == box.left() ? dx : -dx),
                            corner.y() + (corner.y() == box.top() ? dy : -dy));
            EXPECT_EQ(image.pixel(at), wire) << at.x() << "," << at.y();
          }
        }
      }
      // The fill colour stays inside the frame.
      const QRgb fill = image.pixel(box.left() + 3, box.bottom() - 3);
      for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
          if (box.adjusted(2, 2, -2, -2).contains(x, y)) continue;
          ASSERT_NE(image.pixel(x, y), fill) << x << "," << y;
        }
      }
    }
  }
}

}  // namespace
}  // namespace lz9
