// What the pages and the transfer windows may ask of the window that hosts
// them: the program's state, the dialogs, the controls by name, handler
// installation and the few whole-window requests. The main window implements it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "image/EditorState.h"
#include "ui/ControlTables.h"
#include "ui/Dialogs.h"
#include "ui/layout/ControlHost.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class Canvas;

namespace lz9 {

class EditorHost : public ControlHost {
 public:
  using Handler = std::function<bool(const ControlEvent&)>;

  virtual EditorState& State() = 0;
  virtual ControlTables& Tables() = 0;
  // Every dialog of the program goes through these, so that what must wait for an open one can.
  virtual TrackedDialogs& Dialog() = 0;

  // Handlers by name (control name + "_" + event). Installing a handler
  // replaces the previous one of that name.
  virtual void SetHandler(const std::string& name, Handler handler) = 0;

  // Typed accessors; nullptr when no control of that name and kind exists.
  QTabWidget* TabPanel(const std::string& name) const;
  QGroupBox* GroupBox(const std::string& name) const;
  QLabel* Label(const std::string& name) const;
  QLineEdit* TextField(const std::string& name) const;
  QComboBox* ComboBox(const std::string& name) const;  // also popup menus
  QCheckBox* CheckBox(const std::string& name) const;
  QListWidget* ListBox(const std::string& name) const;
  QPushButton* PushButton(const std::string& name) const;
  Canvas* CanvasControl(const std::string& name) const;

  // The full redisplay: every page redrawn from the image.
  virtual void InitialDisplay() = 0;
  // A new image in FileBufferTest becomes the image and the baseline, is shown,
  // the copy targets go back to 0 and SysExType takes `sysExType`.
  virtual void InstallImage(int sysExType) = 0;
  // A whole 70656-byte stream from a file or the device: checked, and installed when its
  // frames are valid (true); otherwise "Invalid Data !!!" is shown and nothing changes.
  virtual bool InstallStream(const uint8_t* stream, int sysExType) = 0;

  // TabPanel1 is disabled while any owner (INFO, a transfer window) holds it.
  virtual void LockTabPanel(const void* owner) = 0;
  virtual void UnlockTabPanel(const void* owner) = 0;

  // Takes in what the user typed into the focused selector without Return yet, as Return
  // would: every command that reads, sends or replaces the image runs this first.
  virtual void TakeTypedText() = 0;

  // Raised by the global page after a utility setting changed: the loop-order
  // editor keeps its own copy of the stereo settings; `linesChanged` when the
  // change can alter its lines (the stereo returns of loops 8 and 9).
  virtual void StereoSettingsChanged(bool linesChanged) = 0;
  // Raised by the preset page when another preset was selected.
  virtual void PresetSelected() = 0;
};

// A page's handler: the event's default handling always goes on (false).
template <typename F>
EditorHost::Handler PageHandler(F f) {
  return [f](const ControlEvent& e) {
    f(e);
    return false;
  };
}

}  // namespace lz9
