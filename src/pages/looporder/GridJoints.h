// The grid's canvases stand 2 pixels apart, so wires drawn edge to edge would
// show a break at every joint. This layer, placed under the canvases in their
// group box, carries each canvas's left and top edge across the gap before it,
// so the chain reads as one unbroken line.
#pragma once

#include <QWidget>
#include <vector>

class Canvas;

namespace lz9 {

class GridJoints : public QWidget {
 public:
  // `canvases` are the grid's canvases (all children of `group`).
  GridJoints(QWidget* group, std::vector<Canvas*> canvases);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<Canvas*> canvases_;
};

}  // namespace lz9
