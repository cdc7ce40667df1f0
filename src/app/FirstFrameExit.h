// The start-up benchmark's hook, shared by the editor and the bare window it is measured
// against, so that both programs are timed alike.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace lz9 {

// LZ9_EXIT_AFTER_FIRST_FRAME=1: once the window's first frame has been painted, print the
// steady clock in nanoseconds and end.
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

inline void ExitAfterFirstFrame(QWidget& window) {
  const char* hook = std::getenv("LZ9_EXIT_AFTER_FIRST_FRAME");
  if (hook != nullptr && std::strcmp(hook, "1") == 0) {
    window.installEventFilter(new FirstFrameExit(&window));
  }
}

}  // namespace lz9
