// Labels whose rectangles overlap side by side ("AVAILABLE PRESETS" and "(DOUBLE CLICK)"):
// both rectangles stay as laid out, and the texts do not touch.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTabWidget>

#include "support/TestWindow.h"
#include "ui/layout/ControlTable.h"
#include "ui/layout/Widgets.h"

namespace lz9 {
namespace {

TEST(NeighbourCaptions, OverlappingLabelsKeepTheirRectanglesAndTextsApart) {
  TestWindow t;
  t.w->show();
  Find<QTabWidget>(*t.w, "TabPanel1")->setCurrentIndex(2);
  QApplication::processEvents();
  QWidget* content = t.w->ContentArea();
  struct Pair {
    const char* left;
    const char* right;
  } pairs[] = {{"Label125", "Label136"}, {"Label128", "Label137"}};
  for (const Pair& p : pairs) {
    SCOPED_TRACE(p.left);
    auto* left = dynamic_cast<FitLabel*>(Find<QLabel>(*t.w, p.left));
    auto* right = dynamic_cast<FitLabel*>(Find<QLabel>(*t.w, p.right));
    ASSERT_TRUE(left && right);
    const QRect lr(left->mapTo(content, QPoint(0, 0)), left->size());
    const QRect rr(right->mapTo(content, QPoint(0, 0)), right->size());
    EXPECT_TRUE(lr.intersects(rr)) << "the layout's rectangles overlap";
    const int leftEnd = lr.left() + left->TextRight();
    const int rightStart = rr.left() + right->TextLeft();
    EXPECT_LE(leftEnd + 3, rightStart);

    // On the screen: a column of background between the last ink of one and the first of the
    // other.
    const QImage image = content->grab(lr.united(rr)).toImage();
    auto inkAt = [&](int x) {
      for (int y = 0; y < image.height(); ++y)
        if (qGray(image.pixel(x, y)) < 160) return true;
      return false;
    };
    int lastInk = -1;
    for (int x = 0; x < rightStart - lr.left(); ++x)
      if (inkAt(x)) lastInk = x;
    int firstInk = image.width();
    for (int x = image.width() - 1; x > lastInk && x >= rightStart - lr.left(); --x)
      if (inkAt(x)) firstInk = x;
    EXPECT_GE(firstInk - lastInk, 3) << lastInk << " " << firstInk;
  }
  // Condensed, not cut: the whole caption is still painted.
  auto* available = dynamic_cast<FitLabel*>(Find<QLabel>(*t.w, "Label125"));
  EXPECT_EQ(available->text(), QStringLiteral("AVAILABLE PRESETS"));
  EXPECT_LT(available->PaintFont().stretch(), 100);
}

}  // namespace
}  // namespace lz9
