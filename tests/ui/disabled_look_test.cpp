// While INFO or a transfer window holds the pages, every control greys out, the plain labels
// with the rest.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QTabWidget>

#include "support/TestWindow.h"
#include "ui/layout/ControlTable.h"

namespace lz9 {
namespace {

// The darkest grey level of the label's text.
int DarkestLevel(QLabel* label) {
  const QImage image = label->grab().toImage();
  int darkest = 255;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) darkest = std::min(darkest, qGray(image.pixel(x, y)));
  return darkest;
}

TEST(DisabledLook, LabelsGreyOutWithThePages) {
  TestWindow t;
  t.w->show();
  QApplication::processEvents();
  QTabWidget* tabs = Find<QTabWidget>(*t.w, "TabPanel1");
  ASSERT_NE(tabs, nullptr);
  // One label that fits its box and one the factory condenses: both paths must grey.
  struct Probe {
    const char* name;
    int page;
  } probes[] = {{"Label1", 0}, {"Label125", 2}};
  for (const Probe& p : probes) {
    SCOPED_TRACE(p.name);
    QLabel* label = Find<QLabel>(*t.w, p.name);
    ASSERT_NE(label, nullptr);
    tabs->setCurrentIndex(p.page);
    tabs->setEnabled(true);
    const int enabled = DarkestLevel(label);
    tabs->setEnabled(false);
    const int disabled = DarkestLevel(label);
    EXPECT_LT(enabled, 80);
    EXPECT_GT(disabled, enabled + 40);
  }
  for (const auto* rows : {&ControlRows1(), &ControlRows2()}) {
    for (const ControlRow& row : *rows) {
      if (row.kind != Kind::Label) continue;
      QLabel* label = Find<QLabel>(*t.w, row.name);
      ASSERT_NE(label, nullptr) << row.name;
      const QPalette& pal = label->palette();
      EXPECT_NE(pal.color(QPalette::Disabled, QPalette::WindowText),
                pal.color(QPalette::Active, QPalette::WindowText))
          << row.name;
    }
  }
}

}  // namespace
}  // namespace lz9
