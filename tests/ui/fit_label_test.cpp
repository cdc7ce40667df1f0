// The condensing of captions that do not fit: the stretch found from the measured width is the
// one a step-by-step search from 98 down to 60 finds, for every label font of the window.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <set>

#include "support/TestWindow.h"
#include "ui/layout/ControlTable.h"
#include "ui/layout/Widgets.h"

namespace lz9 {
namespace {

QFont StepByStep(QFont f, const QString& text, int available) {
  for (int stretch = 98; stretch >= 60; stretch -= 2) {
    f.setStretch(stretch);
    if (QFontMetrics(f).horizontalAdvance(text) <= available) break;
  }
  return f;
}

TEST(FitLabel, CondensesAsTheStepByStepSearchDoes) {
  TestWindow t;
  std::set<QString> texts;
  std::vector<QFont> fonts;
  std::set<QString> seenFonts;
  for (const ControlRow& row : ControlTable()) {
    if (row.kind != Kind::Label) continue;
    QLabel* label = Find<QLabel>(*t.w, row.name);
    ASSERT_NE(label, nullptr) << row.name;
    texts.insert(label->text());
    if (seenFonts.insert(label->font().toString()).second) fonts.push_back(label->font());
  }
  for (int n = 0; n <= 16; ++n) texts.insert(QStringLiteral("%1 / 16 ").arg(n));
  for (const QFont& font : fonts) {
    for (const QString& text : texts) {
      if (text.isEmpty()) continue;
      const int full = QFontMetrics(font).horizontalAdvance(text);
      for (int available = full / 2; available < full; ++available) {
        ASSERT_EQ(FitLabel::CondensedToFit(font, text, available).stretch(),
                  StepByStep(font, text, available).stretch())
            << text.toStdString() << " in " << available << " px, "
            << font.toString().toStdString();
      }
    }
  }
}

}  // namespace
}  // namespace lz9
