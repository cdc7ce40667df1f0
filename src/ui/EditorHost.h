// What the pages and the transfer windows ask of the window that hosts them: the program's
// state, the dialogs, its controls to resolve once after the window is built, and the few
// whole-window requests. The main window implements it.
#pragma once

#include <cstdint>

#include "image/EditorState.h"
#include "ui/Dialogs.h"
#include "ui/layout/ControlHost.h"

namespace lz9 {

class EditorHost : public ControlHost {
 public:
  virtual EditorState& State() = 0;
  // Every dialog of the program goes through these, so that what must wait for an open one can.
  virtual TrackedDialogs& Dialog() = 0;

  // A whole 70656-byte stream from a file or the device: checked, and installed when its
  // frames are valid (true); otherwise "Invalid Data !!!" is shown and nothing changes.
  virtual bool InstallStream(const uint8_t* stream, int sysExType) = 0;

  // TabPanel1 is disabled while any owner (INFO, a transfer window) holds it.
  virtual void LockTabPanel(const void* owner) = 0;
  virtual void UnlockTabPanel(const void* owner) = 0;

  // Takes in what the user typed into the focused selector without Return yet, as Return
  // would: every command that reads, sends or replaces the image runs this first.
  virtual void TakeTypedText() = 0;
};

}  // namespace lz9
