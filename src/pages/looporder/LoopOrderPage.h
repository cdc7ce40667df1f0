#pragma once

#include <QPointer>
#include <cstdint>
#include <string>

#include "pages/looporder/GridJoints.h"
#include "pages/looporder/LoopOrderDisplay.h"
#include "pages/looporder/LoopOrderModel.h"

namespace lz9 {

class EditorHost;

// The "ORDER / SPILL-OVER / PARALELL MIX " group of the preset page.
class LoopOrderPage {
 public:
  explicit LoopOrderPage(EditorHost& w);
  // A preset was selected, or the whole image was redrawn: the selection is
  // dropped (SelectBit 0) and the selected preset's loop order read and drawn.
  void RedisplayFromImage();
  // Utility setting 12 or 13 (stereo loops 8 and 9) changed: line check and
  // redraw, keeping the selection.
  void StereoChanged();
  // A utility setting changed: the model's copy of the stereo settings (12..14)
  // follows the state; when `linesChanged`, StereoChanged.
  void StereoSettingsChanged(bool linesChanged);

  // The working model; the edit operations change it and write it back.
  LoopOrderModel& Model() { return lo_; }
  const LoopOrderModel& Model() const { return lo_; }

  // The preset row the model belongs to: the selected row of List_Preset
  // (0..360), or -1 when none is selected.
  int64_t SelectedPresetRow() const;

  void LoopOrderRead();
  void LoopOrderLineCheck();  // also rebuilds SelectLine_Image
  void DisplayLoopOrder();
  void SelectCursor();
  void ChangeLpImg(int64_t k);
  // One "<<" (0), ">>" (1), "SP.OV" (2) or "MIX" (3) on the selected loop:
  // the edit or its refusal message, the redraw and the write-back.
  void OrderChange(int64_t op);

  // The names the grid shows since the last display, selection included.
  const GridPictures& Shown() const { return shown_; }

 private:
  void PaintTile(int index, const std::string& name);
  void EnsureGridJoints();

  EditorHost& w_;
  LoopOrderModel lo_;
  GridPictures shown_;
  QPointer<GridJoints> joints_;
};

}  // namespace lz9
