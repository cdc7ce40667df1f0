// What the control factory needs of a window: a content area to build in, the
// registry of controls by name, and a way to raise a named handler.
#pragma once

#include <QRect>
#include <QString>
#include <string>

class QPainter;
class QWidget;

namespace lz9 {

// The arguments of one control event. Only the fields of the event's kind are set.
struct ControlEvent {
  QWidget* control = nullptr;
  QString key;            // KeyUp: the released key as text
  int x = 0, y = 0;       // MouseDown: position in the canvas
  QPainter* g = nullptr;  // CellBackgroundPaint: painter, row, column, cell area
  int row = 0, column = 0;
  QRect cell;
};

class ControlHost {
 public:
  virtual ~ControlHost() = default;
  // The widget whose top-left corner is window coordinate (0, 0).
  virtual QWidget* ContentArea() = 0;
  virtual void AddControl(const std::string& name, QWidget* control) = 0;
  virtual QWidget* ControlByName(const std::string& name) const = 0;
  // Runs the handler named `handler` (control name + "_" + event); returns its
  // Boolean result (false when no handler is installed).
  virtual bool Raise(const std::string& handler, const ControlEvent& event) = 0;
  // Whether a handler of that name is installed.
  virtual bool Handles(const std::string& handler) const = 0;
};

}  // namespace lz9
