#include "app/QuitHandling.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>

#include "app/MainWindow.h"

namespace lz9 {

namespace {

class QuitRequestFilter : public QObject {
 public:
  QuitRequestFilter(MainWindow& window, QObject* parent) : QObject(parent), window_(&window) {
    // Queued: the dialog's caller goes on first, and may open the next dialog of its command.
    connect(
        &static_cast<EditorHost&>(window).Dialog(), &TrackedDialogs::allClosed, this,
        [this] {
          if (pending_) Request();
        },
        Qt::QueuedConnection);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Quit || watched != QCoreApplication::instance()) {
      return QObject::eventFilter(watched, event);
    }
    // Once the window has closed (the quit Qt sends after the last window), Qt's own handling
    // ends the program.
    if (!window_ || !window_->isVisible()) return QObject::eventFilter(watched, event);
    Request();
    return true;
  }

 private:
  void Request() {
    pending_ = false;
    if (!window_ || !window_->isVisible()) return;
    // The close under way is already answering a quit: it must not ask twice.
    if (window_->Closing()) return;
    // Another question or file dialog is open: its command finishes first, then the quit is
    // handled, once, however often it was asked for meanwhile.
    if (static_cast<EditorHost&>(*window_).Dialog().AnyOpen()) {
      pending_ = true;
      return;
    }
    // The window decides; if it closes, quitAccepted ends the program.
    window_->close();
  }

  QPointer<MainWindow> window_;
  bool pending_ = false;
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
