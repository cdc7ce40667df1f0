// A main window built the way the program builds it, with fake dialogs and MIDI.
#pragma once

#include <memory>

#include "app/Window1.h"
#include "support/FakeDialogs.h"
#include "support/FakeMidiSystem.h"

namespace lz9 {

struct TestWindow {
  std::unique_ptr<Module1> m = std::make_unique<Module1>();
  FakeDialogs dialogs;
  FakeMidiSystem midi;
  std::unique_ptr<Window1> w;

  TestWindow() { w = std::make_unique<Window1>(*m, dialogs, midi); }
};

}  // namespace lz9
