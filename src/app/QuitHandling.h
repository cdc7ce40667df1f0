// How the program ends: through the main window's close, whatever asks for it.
#pragma once

class QApplication;

namespace lz9 {

class MainWindow;

// An application-level quit (a desktop session ending, QCoreApplication::quit) closes the main
// window, which asks whether to stop a running transfer and about unsaved edits; once the
// window agrees to close the program exits. Without it Qt closes the windows one by one in no
// set order, and a progress window that answers its close with CANCEL makes Qt drop the quit.
// A quit that comes while a dialog of the program is open waits until none is.
void InstallQuitHandling(QApplication& app, MainWindow& window);

}  // namespace lz9
