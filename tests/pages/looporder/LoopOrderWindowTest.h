// The window as the program builds it, for the loop-order page tests. Where
// the grid or the preset list is not built (yet), stand-ins with the same
// names take their place, so that the page is checked on its own.
#pragma once

#include <gtest/gtest.h>

#include <QListWidget>
#include <QSignalBlocker>
#include <cstdio>
#include <string>

#include "LoopOrderTestUtil.h"
#include "pages/looporder/LoopOrderPage.h"
#include "support/TestWindow.h"
#include "ui/layout/Canvas.h"

namespace lz9::test {

inline std::string CellName(const char* prefix, int n) {
  char name[24];
  std::snprintf(name, sizeof name, "%s%02d%02d_PB", prefix, n % 12, n / 12);
  return name;
}

class LoopOrderWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MainWindow& w = *tw.w;
    for (const char* prefix : {"Order", "Signal"}) {
      for (int n = 0; n < kGridCells; ++n) {
        if (!w.CanvasControl(CellName(prefix, n)))
          w.AddControl(CellName(prefix, n), new Canvas(w.ContentArea()));
      }
    }
    if (!w.ListBox("List_Preset")) {
      auto* list = new QListWidget(w.ContentArea());
      for (int r = 0; r <= kGlobalPresetRow; ++r) list->addItem(QString::number(r));
      w.AddControl("List_Preset", list);
    }
    if (Tables().SelectLp_PicBox.size() != kGridCells || !Tables().SelectLp_PicBox[0]) {
      Tables().SelectLp_PicBox.clear();
      Tables().SelectSg_PicBox.clear();
      for (int n = 0; n < kGridCells; ++n) {
        Tables().SelectLp_PicBox.push_back(w.CanvasControl(CellName("Order", n)));
        Tables().SelectSg_PicBox.push_back(w.CanvasControl(CellName("Signal", n)));
      }
    }
    tw.dialogs.shown.clear();
  }

  EditorState& M() { return *tw.m; }
  ControlTables& Tables() { return tw.w->Tables(); }
  LoopOrderPage& Page() { return tw.w->LoopOrder(); }
  QString Shown(const char* prefix, int x, int r) {
    return tw.w->CanvasControl(CellName(prefix, x + 12 * r))->pictureName();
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
    QListWidget* list = tw.w->ListBox("List_Preset");
    const QSignalBlocker block(list);
    list->setCurrentRow(row);
    Page().RedisplayFromImage();
  }
  bool Click(int column, int row) {
    char name[40];
    std::snprintf(name, sizeof name, "Order%02d%02d_PB_MouseDown", column, row);
    return tw.w->Raise(name, ControlEvent{});
  }

  TestWindow tw;
};

}  // namespace lz9::test
