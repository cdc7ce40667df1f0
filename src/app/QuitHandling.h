// How the program ends: through the main window's close, whatever asks for it.
#pragma once

class QApplication;

namespace lz9 {

class MainWindow;

// An application-level quit (a desktop session ending, QCoreApplication::quit) closes the main
// window, which ends any transfer and asks about unsaved edits; once the window agrees to close
// the program exits. Without it Qt closes the windows one by one in no set order, and a
// progress window that answers its close with CANCEL makes Qt drop the quit.
void InstallQuitHandling(QApplication& app, MainWindow& window);

}  // namespace lz9
