#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "app/MainWindow.h"
#include "app/QuitHandling.h"
#include "image/EditorState.h"
#include "midi/PortMidiSystem.h"
#include "ui/Dialogs.h"

namespace {

// LZ9_EXIT_AFTER_FIRST_FRAME=1, for the start-up benchmark: once the main window's first frame
// has been painted, print the steady clock in nanoseconds and end. bench/bare_window.cpp does
// the same, so that both programs are timed alike.
class FirstFrameExit : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      // The window's children are painted and the frame flushed before queued calls run.
      QTimer::singleShot(0, [] {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::printf("%lld\n",
                    static_cast<long long>(
                        std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
        std::fflush(stdout);
        QCoreApplication::exit(0);
      });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool seen_ = false;
};

void ExitAfterFirstFrame(QWidget& window) {
  const char* hook = std::getenv("LZ9_EXIT_AFTER_FIRST_FRAME");
  if (hook != nullptr && std::strcmp(hook, "1") == 0) {
    window.installEventFilter(new FirstFrameExit(&window));
  }
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  auto state = std::make_unique<EditorState>();
  lz9::QtDialogs dialogs;
  lz9::PortMidiSystem midi;
  lz9::MainWindow window(*state, dialogs, midi);
  dialogs.SetParent(&window);
  // The program ends with its main window, even while another window is open.
  lz9::InstallQuitHandling(app, window);
  ExitAfterFirstFrame(window);
  window.show();
  return app.exec();
}
