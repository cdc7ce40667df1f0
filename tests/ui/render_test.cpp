// Renders the window's three pages to PNG files (kept in LZ9_RENDER_DIR when it is set, for a
// look by eye), and checks what a look would catch: blank pages, captions cut off, controls
// outside their group.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <algorithm>
#include <string>
#include <vector>

#include "support/TestWindow.h"
#include "ui/layout/ControlTable.h"
#include "ui/layout/Widgets.h"

namespace lz9 {
namespace {

class ShownWindow : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    t_ = new TestWindow;
    t_->w->show();
  }
  static void TearDownTestSuite() {
    delete t_;
    t_ = nullptr;
  }
  static TestWindow* t_;
};
TestWindow* ShownWindow::t_ = nullptr;

// How many distinct colours a picture holds, up to `enough`.
int Colours(const QImage& image, int enough) {
  QSet<QRgb> seen;
  for (int y = 0; y < image.height() && seen.size() < enough; ++y)
    for (int x = 0; x < image.width() && seen.size() < enough; ++x) seen.insert(image.pixel(x, y));
  return static_cast<int>(seen.size());
}

// Saves a grab as `file` in `dir` and checks that it shows something and reads back unchanged.
QImage SaveChecked(const QPixmap& shot, const QSize& size, const QString& dir,
                   const QString& file) {
  SCOPED_TRACE(file.toStdString());
  const QImage image = shot.toImage().convertToFormat(QImage::Format_ARGB32);
  EXPECT_EQ(image.size(), size);
  // Captions and frames on a page give many shades; a blank or one-colour grab has one or two.
  EXPECT_GE(Colours(image, 16), 16);
  const QString path = dir + "/" + file;
  EXPECT_TRUE(shot.save(path));
  EXPECT_EQ(QImage(path).convertToFormat(QImage::Format_ARGB32), image);
  return image;
}

// The pictures go to LZ9_RENDER_DIR when it is set, to be looked at by eye; otherwise to a
// temporary folder that is removed afterwards. Either way every picture is checked.
TEST_F(ShownWindow, RendersEachPage) {
  QTemporaryDir scratch;
  QString dir = qEnvironmentVariable("LZ9_RENDER_DIR");
  if (dir.isEmpty()) {
    ASSERT_TRUE(scratch.isValid());
    dir = scratch.path();
  }
  ASSERT_TRUE(QDir().mkpath(dir));
  QTabWidget* tabs = Find<QTabWidget>(*t_->w, "TabPanel1");
  QTabWidget* inner = Find<QTabWidget>(*t_->w, "TabPanel2");
  ASSERT_TRUE(tabs && inner);
  ASSERT_EQ(tabs->count(), 3);
  std::vector<QImage> pages;
  for (int page = 0; page < tabs->count(); ++page) {
    tabs->setCurrentIndex(page);
    pages.push_back(
        SaveChecked(t_->w->grab(), t_->w->size(), dir, QStringLiteral("page%1.png").arg(page + 1)));
  }
  tabs->setCurrentIndex(0);
  inner->setCurrentIndex(1);
  pages.push_back(SaveChecked(t_->w->grab(), t_->w->size(), dir, QStringLiteral("page1-cc.png")));
  inner->setCurrentIndex(0);
  // A page switch that redraws nothing shows the same picture twice.
  for (size_t i = 0; i < pages.size(); ++i)
    for (size_t j = i + 1; j < pages.size(); ++j)
      EXPECT_NE(pages[i], pages[j]) << "picture " << i + 1 << " and " << j + 1;
  // Close-ups, twice the size, of the places where controls stand close together.
  struct Crop {
    int page;
    QRect area;
    const char* file;
  };
  const Crop crops[] = {{0, QRect(300, 100, 370, 430), "zoom-preset"},
                        {2, QRect(40, 120, 840, 60), "zoom-song-headings"},
                        {2, QRect(40, 470, 840, 60), "zoom-set-headings"},
                        {1, QRect(400, 560, 380, 150), "zoom-midi-band"}};
  for (const Crop& c : crops) {
    tabs->setCurrentIndex(c.page);
    const QPixmap shot = t_->w->ContentArea()->grab(c.area);
    SaveChecked(shot.scaled(shot.size() * 2), c.area.size() * 2, dir,
                QString::fromLatin1(c.file) + ".png");
  }
  tabs->setCurrentIndex(0);
}

// A caption that does not fit its control is cut on screen.
TEST_F(ShownWindow, CaptionsFitTheirControls) {
  for (const ControlRow& row : ControlTable()) {
    SCOPED_TRACE(row.name);
    QWidget* c = t_->w->ControlByName(row.name);
    ASSERT_NE(c, nullptr);
    const QString caption = QString::fromUtf8(row.caption);
    const QFontMetrics fm(c->font());
    if (auto* label = qobject_cast<QLabel*>(c)) {
      if (label->wordWrap()) {
        EXPECT_LE(label->heightForWidth(row.width), row.height + 2);
      } else {
        // Labels condense a text that is too wide when they paint it.
        auto* fit = dynamic_cast<FitLabel*>(label);
        ASSERT_NE(fit, nullptr);
        EXPECT_LE(QFontMetrics(fit->PaintFont()).horizontalAdvance(label->text()), row.width);
      }
      EXPECT_LE(fm.ascent() + fm.descent(), row.height);
    } else if (qobject_cast<QGroupBox*>(c)) {
      EXPECT_LE(fm.horizontalAdvance(caption), row.width - 12);
    } else if (qobject_cast<QPushButton*>(c)) {
      EXPECT_LE(fm.horizontalAdvance(caption), row.width - 6);
      EXPECT_LE(fm.height(), row.height);
    } else if (auto* tabs = qobject_cast<QTabWidget*>(c)) {
      const QFontMetrics tm(tabs->tabBar()->font());
      for (int i = 0; i < tabs->count(); ++i) {
        EXPECT_GE(tabs->tabBar()->tabRect(i).width(), tm.horizontalAdvance(tabs->tabText(i)))
            << tabs->tabText(i).toStdString();
      }
    }
  }
}

// A group's frame runs through the middle of its caption, above every control of the group:
// a frame drawn below the caption would cut through the first row of many groups.
TEST_F(ShownWindow, GroupFramesStartAtTheirCaptionAboveTheirControls) {
  QTabWidget* tabs = Find<QTabWidget>(*t_->w, "TabPanel1");
  int checked = 0;
  for (const ControlRow& row : ControlTable()) {
    if (row.kind != Kind::GroupBox) continue;
    SCOPED_TRACE(row.name);
    auto* box = dynamic_cast<CaptionGroupBox*>(t_->w->ControlByName(row.name));
    ASSERT_NE(box, nullptr);
    for (QWidget* c = box; c; c = c->parentWidget()) {
      if (tabs->indexOf(c) >= 0) tabs->setCurrentIndex(tabs->indexOf(c));
    }
    QApplication::processEvents();
    const int frameTop = box->CaptionRect().center().y();
    EXPECT_LE(box->CaptionRect().right(), box->width() - CaptionGroupBox::kCaptionIndent);
    for (const ControlRow& child : ControlTable()) {
      if (std::string(child.parent) != row.name) continue;
      EXPECT_GT(child.top, row.top + frameTop) << child.name;
    }
    // The first drawn pixel down the right end of the box is the frame's top line.
    const QImage shot = box->grab().toImage();
    const int x = box->width() - 3;
    const int background = qGray(shot.pixel(x, 1));
    int line = -1;
    for (int y = 0; y < shot.height() && line < 0; ++y) {
      if (qGray(shot.pixel(x, y)) < background - 20) line = y;
    }
    EXPECT_EQ(line, frameTop);
    ++checked;
  }
  EXPECT_EQ(checked, 14);
  tabs->setCurrentIndex(0);
}

// Nothing sticks out of its group box or tab page, where it would be clipped.
TEST_F(ShownWindow, ControlsLieInsideTheirParent) {
  QTabWidget* tabs = Find<QTabWidget>(*t_->w, "TabPanel1");
  for (int page = 0; page < tabs->count(); ++page) {
    tabs->setCurrentIndex(page);
    QApplication::processEvents();
    for (const ControlRow& row : ControlTable()) {
      QWidget* c = t_->w->ControlByName(row.name);
      ASSERT_NE(c, nullptr) << row.name;
      if (!c->isVisible()) continue;
      QRect used = c->geometry();
      // A left-aligned label's box may reach past its group as long as its text does not.
      if (auto* label = dynamic_cast<FitLabel*>(c)) {
        if (label->alignment() & Qt::AlignLeft) {
          const int text = QFontMetrics(label->PaintFont()).horizontalAdvance(label->text());
          used.setWidth(std::min(used.width(), text));
        }
      }
      EXPECT_TRUE(c->parentWidget()->rect().contains(used))
          << row.name << " sticks out of " << row.parent;
    }
  }
  tabs->setCurrentIndex(0);
}

}  // namespace
}  // namespace lz9
