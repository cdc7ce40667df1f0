#include <QApplication>
#include <cstdio>
#include <memory>
#include <stdexcept>

#include "app/FirstFrameExit.h"
#include "app/MainWindow.h"
#include "app/QuitHandling.h"
#include "image/EditorState.h"
#include "midi/PortMidiSystem.h"
#include "ui/Dialogs.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  auto state = std::make_unique<EditorState>();
  lz9::QtDialogs dialogs;
  lz9::PortMidiSystem midi;
  std::unique_ptr<lz9::MainWindow> window;
  try {
    window = std::make_unique<lz9::MainWindow>(*state, dialogs, midi);
  } catch (const std::exception& e) {
    // A control the pages need is missing or of the wrong kind: a fault of the build itself.
    std::fprintf(stderr, "lz9: the editor cannot start: %s\n", e.what());
    return 1;
  }
  dialogs.SetParent(window.get());
  // The program ends with its main window, even while another window is open.
  lz9::InstallQuitHandling(app, *window);
  lz9::ExitAfterFirstFrame(*window);
  window->show();
  return app.exec();
}
