// What the control factory needs of a window: a content area to build in and the registry of
// controls by name, through which the built controls are resolved once.
#pragma once

#include <string>

class QWidget;

namespace lz9 {

class ControlHost {
 public:
  virtual ~ControlHost() = default;
  // The widget whose top-left corner is window coordinate (0, 0).
  virtual QWidget* ContentArea() = 0;
  virtual void AddControl(const std::string& name, QWidget* control) = 0;
  virtual QWidget* ControlByName(const std::string& name) const = 0;
};

}  // namespace lz9
