/*
 * One look at a freshly built main window through the test fixture: its title and content size.
 */
#include <gtest/gtest.h>

#include "support/TestWindow.h"

namespace lz9 {
namespace {

TEST(MainWindow, HasTitleAndFixedContentArea) {
  TestWindow t;
  EXPECT_EQ(t.w->windowTitle(), QStringLiteral("ZOV LZ-9 Editor V1.40"));
  EXPECT_EQ(t.w->ContentArea()->size(), QSize(1150, 770));
}

}  // namespace
}  // namespace lz9
