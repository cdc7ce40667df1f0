// The tables through which the pages reach their controls and pictures by field
// index, filled when the main window opens. They hold widget pointers, so they
// live beside the widgets, not in the program's state.
#pragma once

#include <vector>

class Canvas;
struct Picture;

struct ControlTables {
  std::vector<Canvas*> SelectLp_PicBox;
  std::vector<Canvas*> SelectSg_PicBox;
  std::vector<const Picture*> SelectLp_Image;
  std::vector<const Picture*> SelectLpS_Image;
  std::vector<const Picture*> SelectLpD_Image;
  std::vector<const Picture*> SelectLpSD_Image;
  std::vector<const Picture*> SelectLine_Image;
};
