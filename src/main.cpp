#include <QApplication>
#include <memory>

#include "app/Dialogs.h"
#include "app/QuitHandling.h"
#include "app/Window1.h"
#include "image/Module1.h"
#include "midi/PortMidiSystem.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  auto state = std::make_unique<Module1>();
  lz9::QtDialogs dialogs;
  lz9::PortMidiSystem midi;
  lz9::Window1 window(*state, dialogs, midi);
  dialogs.SetParent(&window);
  // The program ends with its main window, even while another window is open.
  lz9::InstallQuitHandling(app, window);
  window.show();
  return app.exec();
}
