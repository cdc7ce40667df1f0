#include "app/QuitHandling.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>

#include "app/MainWindow.h"

namespace lz9 {

namespace {

class QuitRequestFilter : public QObject {
 public:
  QuitRequestFilter(MainWindow& window, QObject* parent) : QObject(parent), window_(&window) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Quit || watched != QCoreApplication::instance()) {
      return QObject::eventFilter(watched, event);
    }
    // Once the window has closed (the quit Qt sends after the last window), Qt's own handling
    // ends the program.
    if (!window_ || !window_->isVisible()) return QObject::eventFilter(watched, event);
    // The window decides; if it closes, quitAccepted ends the program.
    window_->close();
    return true;
  }

 private:
  QPointer<MainWindow> window_;
};

}  // namespace

void InstallQuitHandling(QApplication& app, MainWindow& window) {
  app.installEventFilter(new QuitRequestFilter(window, &window));
  // exit, not quit: the close has been agreed, nothing may hold it up again.
  QObject::connect(
      &window, &MainWindow::quitAccepted, &app, [] { QCoreApplication::exit(0); },
      Qt::QueuedConnection);
}

}  // namespace lz9
