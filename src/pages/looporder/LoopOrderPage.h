#pragma once

namespace lz9 {

class Window1;

// The "ORDER / SPILL-OVER / PARALELL MIX " group of the preset page.
class LoopOrderPage {
 public:
  explicit LoopOrderPage(Window1& w);
  // A preset was selected, or the whole image was redrawn: the selection is
  // dropped (SelectBit 0) and the selected preset's loop order read and drawn.
  void RedisplayFromImage();
  // Utility setting 12 or 13 (stereo loops 8 and 9) changed: line check and
  // redraw, keeping the selection.
  void StereoChanged();

 private:
  Window1& w_;
};

}  // namespace lz9
