// The window as the program builds it, for the loop-order page tests. The user's presses and
// clicks reach the page through the real widgets.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <string>

#include "LoopOrderTestUtil.h"
#include "pages/looporder/LoopOrderPage.h"
#include "support/TestWindow.h"
#include "ui/layout/Canvas.h"

namespace lz9::test {

// A left-button press and release inside `canvas`, as the user's click delivers them.
inline void PressCanvas(Canvas* canvas, QPoint at = QPoint(5, 5)) {
  const QPointF local(at);
  const QPointF global = canvas->mapToGlobal(local);
  QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(canvas, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QCoreApplication::sendEvent(canvas, &release);
}

class LoopOrderWindowTest : public ::testing::Test {
 protected:
  void SetUp() override { tw.dialogs.shown.clear(); }

  EditorState& M() { return *tw.m; }
  LoopOrderPage& Page() { return tw.w->LoopOrder(); }
  // The canvas of that family ("Order" or "Signal") in grid column x, row r, found by its name.
  Canvas* CanvasAt(const char* family, int x, int r) {
    return Find<Canvas>(*tw.w, GridCanvasName(family, x + kGridColumns * r));
  }
  QString Shown(const char* family, int x, int r) {
    Canvas* canvas = CanvasAt(family, x, r);
    if (canvas == nullptr) {
      ADD_FAILURE() << "no canvas " << GridCanvasName(family, x + kGridColumns * r);
      return QString();
    }
    return canvas->pictureName();
  }
  void SetLines(int row, const Line& main, const Line& mix) {
    for (int s = 0; s < 11; ++s) {
      M().SysExBuffer[row][8 + s] = static_cast<uint8_t>(main[s]);
      M().SysExBuffer[row][20 + s] = static_cast<uint8_t>(mix[s]);
    }
  }
  // Selects the row without raising List_Preset_Change, then shows its loop
  // order as that handler does.
  void SelectPreset(int row) {
    QListWidget* list = Find<QListWidget>(*tw.w, "List_Preset");
    ASSERT_NE(list, nullptr);
    const QSignalBlocker block(list);
    list->setCurrentRow(row);
    Page().RedisplayFromImage();
  }
  // The user clicks the tile canvas of grid column `column`, row `row`.
  void Click(int column, int row) {
    Canvas* canvas = CanvasAt("Order", column, row);
    ASSERT_NE(canvas, nullptr);
    PressCanvas(canvas);
  }

  TestWindow tw;
};

}  // namespace lz9::test
