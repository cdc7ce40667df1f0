#include <QApplication>
#include <memory>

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
  lz9::MainWindow window(*state, dialogs, midi);
  dialogs.SetParent(&window);
  // The program ends with its main window, even while another window is open.
  lz9::InstallQuitHandling(app, window);
  lz9::ExitAfterFirstFrame(window);
  window.show();
  return app.exec();
}
