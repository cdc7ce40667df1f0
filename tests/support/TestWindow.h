// A main window built the way the program builds it, with fake dialogs and MIDI.
#pragma once

#include <QComboBox>
#include <QSignalBlocker>
#include <memory>
#include <string>

#include "app/MainWindow.h"
#include "support/FakeDialogs.h"
#include "support/FakeMidiSystem.h"

namespace lz9 {

// The user leaves `text` in the selector `box` (typed or chosen) and its
// text-changed handler runs, as the factory's bindings run it.
inline void EnterSelectorText(MainWindow& w, const std::string& box, const QString& text) {
  QComboBox* b = w.ComboBox(box);
  if (b) {
    const QSignalBlocker block(b);
    b->setEditText(text);
  }
  ControlEvent e;
  e.control = b;
  w.Raise(box + "_TextChanged", e);
}

struct TestWindow {
  std::unique_ptr<EditorState> m = std::make_unique<EditorState>();
  FakeDialogs dialogs;
  FakeMidiSystem midi;
  std::unique_ptr<MainWindow> w;

  TestWindow() { w = std::make_unique<MainWindow>(*m, dialogs, midi); }
};

}  // namespace lz9
