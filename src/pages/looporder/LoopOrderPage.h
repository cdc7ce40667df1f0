#pragma once

#include <QPointer>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "pages/looporder/GridJoints.h"
#include "pages/looporder/LoopOrderDisplay.h"
#include "pages/looporder/LoopOrderModel.h"

class QGroupBox;
class QListWidget;
class QPushButton;
class Canvas;
struct Picture;

namespace lz9 {

class EditorHost;

// The page's controls, resolved once from the built window.
struct LoopOrderControls {
  // The grid's tile and wire canvases by cell number (grid column + 12 x grid row).
  std::array<Canvas*, kGridCells> SelectLp_PicBox{};
  std::array<Canvas*, kGridCells> SelectSg_PicBox{};
  QGroupBox* GroupBox5 = nullptr;
  // Read for the selected preset; the preset page hears the user's selection.
  QListWidget* List_Preset = nullptr;
  QPushButton* LeftShiftBtn = nullptr;
  QPushButton* RightShiftBtn = nullptr;
  QPushButton* SpillOverBtn = nullptr;
  QPushButton* MixBtn = nullptr;
};

// The grid's picture tables. The four tile tables (LoopElement order) are filled once when the
// window opens; the wire set is replaced by every line check.
struct LoopOrderImages {
  std::vector<const Picture*> SelectLp_Image;    // plain tiles
  std::vector<const Picture*> SelectLpS_Image;   // selected
  std::vector<const Picture*> SelectLpD_Image;   // spill-over
  std::vector<const Picture*> SelectLpSD_Image;  // selected spill-over
  std::vector<const Picture*> SelectLine_Image;  // the wire set the latest line check chose
};

// The "ORDER / SPILL-OVER / PARALELL MIX " group of the preset page.
class LoopOrderPage {
 public:
  explicit LoopOrderPage(EditorHost& w);
  const LoopOrderControls& Controls() const { return c_; }
  const LoopOrderImages& Images() const { return images_; }
  // Fills the four tile tables from the pictures, once when the window opens.
  void LoadTileImages();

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
  // A press on tile canvas `k` (Order<cc><rr>_PB_MouseDown of the two lower rows).
  void ChangeLpImg(int64_t k);
  // One "<<" (0), ">>" (1), "SP.OV" (2) or "MIX" (3) on the selected loop, the
  // LeftShiftBtn, RightShiftBtn, SpillOverBtn and MixBtn actions: the edit or its
  // refusal message, the redraw and the write-back.
  void OrderChange(int64_t op);

  // The names the grid shows since the last display, selection included.
  const GridPictures& Shown() const { return shown_; }

 private:
  void Connect();
  void PaintTile(int index, const std::string& name);
  void EnsureGridJoints();

  EditorHost& w_;
  LoopOrderControls c_;
  LoopOrderImages images_;
  LoopOrderModel lo_;
  GridPictures shown_;
  QPointer<GridJoints> joints_;
};

}  // namespace lz9
