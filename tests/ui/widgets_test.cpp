#include "ui/layout/Widgets.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <algorithm>
#include <string>

#include "support/TestWindow.h"

namespace lz9 {
namespace {

// The list cells as the style alone draws them: the cell hook, then the style's item.
class StyleDrawnCells : public QStyledItemDelegate {
 public:
  StyleDrawnCells(CellPaintDelegate::CellHook hook, QObject* parent)
      : QStyledItemDelegate(parent), hook_(std::move(hook)) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    if (hook_) {
      painter->save();
      hook_(painter, index.row(), index.column(), option.rect);
      painter->restore();
    }
    QStyledItemDelegate::paint(painter, option, index);
  }

 private:
  CellPaintDelegate::CellHook hook_;
};

// The rows the delegate draws itself must look exactly as the style draws them: every row of
// every list, scrolled through, with a row selected, with the focus, inactive and disabled.
TEST(CellPaintDelegate, DrawsEveryRowAsTheStyleDoes) {
  TestWindow t;
  t.w->show();
  QApplication::setActiveWindow(t.w.get());
  QTabWidget* tabs = Find<QTabWidget>(*t.w, "TabPanel1");
  ASSERT_NE(tabs, nullptr);
  for (const char* name : {"List_Preset", "List_AvPreset", "List_PresetInSong", "List_Song",
                           "List_AvSong", "List_Set", "List_SongInSet"}) {
    SCOPED_TRACE(name);
    QListWidget* list = Find<QListWidget>(*t.w, name);
    ASSERT_NE(list, nullptr);
    auto* delegate = dynamic_cast<CellPaintDelegate*>(list->itemDelegate());
    ASSERT_NE(delegate, nullptr);
    for (QWidget* p = list; p != nullptr; p = p->parentWidget()) {
      if (tabs->indexOf(p) >= 0) tabs->setCurrentIndex(tabs->indexOf(p));
    }
    // Colours of their own for each state, so that a text drawn in another state's shows.
    const QPalette shipped = list->palette();
    QPalette colours = shipped;
    colours.setColor(QPalette::Inactive, QPalette::Text, Qt::darkGreen);
    colours.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::yellow);
    colours.setColor(QPalette::Disabled, QPalette::Text, Qt::darkRed);
    colours.setColor(QPalette::Disabled, QPalette::HighlightedText, Qt::cyan);
    list->setPalette(colours);
    StyleDrawnCells byStyle(delegate->Hook(), nullptr);
    const auto compare = [&](const std::string& state) {
      QApplication::processEvents();
      const QImage drawn = list->viewport()->grab().toImage();
      list->setItemDelegate(&byStyle);
      const QImage expected = list->viewport()->grab().toImage();
      list->setItemDelegate(delegate);
      EXPECT_TRUE(drawn == expected) << state;
    };
    const int rows = list->count();
    ASSERT_GT(rows, 0);
    const int page = std::max(1, list->viewport()->height() / list->sizeHintForRow(0) - 1);
    for (int top = 0; top < rows; top += page) {
      list->scrollToItem(list->item(top), QAbstractItemView::PositionAtTop);
      list->setCurrentRow(top);
      list->clearFocus();
      compare("selected row " + std::to_string(top));
      list->setFocus();
      ASSERT_TRUE(list->hasFocus());
      compare("focused row " + std::to_string(top));
      QApplication::setActiveWindow(nullptr);
      compare("inactive, row " + std::to_string(top));
      QApplication::setActiveWindow(t.w.get());
    }
    list->clearSelection();
    compare("no selection");
    list->setEnabled(false);
    compare("disabled");
    list->setCurrentRow(0);
    compare("disabled, row 0 selected");
    list->setEnabled(true);
    list->setPalette(shipped);
  }
}

}  // namespace
}  // namespace lz9
