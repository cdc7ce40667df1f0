/*
 * Looks pictures up by name with GetPicture and checks their identity, size and painted pixels.
 * Sizes are compared in device-independent units, while the pixel checks run on the QImage, which
 * is in device pixels.
 */
#include "ui/Pictures.h"

#include <gtest/gtest.h>

#include <QImage>

namespace lz9 {
namespace {

struct PictureCase {
  const char* name;
  QSize size;
};

const PictureCase kPictures[] = {
    {"Editor", {250, 45}}, {"Lz9Logo", {80, 80}}, {"Guitar", {47, 138}}};

TEST(ShellPictures, DrawnOnceAtTheirLayoutSize) {
  for (const PictureCase& c : kPictures) {
    SCOPED_TRACE(c.name);
    const Picture* p = GetPicture(c.name);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->name, c.name);
    EXPECT_EQ(p->pixmap.deviceIndependentSize().toSize(), c.size);
    // A second lookup has to give the same address, not just an equal picture.
    EXPECT_EQ(GetPicture(c.name), p);
    // Something is drawn, and the corners stay see-through on the rounded ones.
    const QImage image = p->pixmap.toImage();
    int opaque = 0;
    // Samples every second pixel both ways: an 80 by 80 image gives 40 * 40 = 1600 samples.
    for (int y = 0; y < image.height(); y += 2) {
      for (int x = 0; x < image.width(); x += 2) opaque += qAlpha(image.pixel(x, y)) > 0;
    }
    EXPECT_GT(opaque, 50);
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
  }
  EXPECT_EQ(GetPicture("NoSuchPicture"), nullptr);
}

TEST(ShellPictures, GuitarCableMeetsTheBottomRowWire) {
  const Picture* guitar = GetPicture("Guitar");
  ASSERT_NE(guitar, nullptr);
  const QImage image = guitar->pixmap.toImage();
  // Converts layout rows to image rows: at a ratio of 2, row 110 is image row 220.
  const qreal scale = guitar->pixmap.devicePixelRatio();
  const int x = image.width() - 1;
  // The grid's bottom row is 87..133 within this canvas; its middle is 110.
  EXPECT_GT(qAlpha(image.pixel(x, static_cast<int>(110 * scale))), 128);
  EXPECT_EQ(qAlpha(image.pixel(x, static_cast<int>(60 * scale))), 0);
}

}  // namespace
}  // namespace lz9
