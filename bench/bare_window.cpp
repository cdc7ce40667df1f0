// The yardstick of the start-up benchmark: a bare Qt program that shows an empty main window of
// the editor's size, 1150 x 770 below a menu bar with the editor's three menus and their items,
// and nothing else. Its LZ9_EXIT_AFTER_FIRST_FRAME hook is the editor's (src/main.cpp).
#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

class FirstFrameExit : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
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

void AddMenus(QMenuBar* bar) {
  bar->setNativeMenuBar(false);
  QMenu* file = bar->addMenu(QStringLiteral("File"));
  file->addAction(QStringLiteral("New"));
  file->addAction(QStringLiteral("Open"));
  file->addSeparator();
  file->addAction(QStringLiteral("Save As"));
  file->addSeparator();
  file->addAction(QStringLiteral("Update Firmware"));
  file->addSeparator();
  file->addAction(QStringLiteral("E&xit"));
  QMenu* data = bar->addMenu(QStringLiteral("Dump/Load"));
  data->addAction(QStringLiteral("DUMP (To LZ-9)"));
  data->addSeparator();
  data->addAction(QStringLiteral("LOAD (From LZ-9)"));
  bar->addMenu(QStringLiteral("Help"))->addAction(QStringLiteral("Info"));
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  AddMenus(window.menuBar());
  auto* content = new QWidget(&window);
  content->setFixedSize(1150, 770);
  content->setAutoFillBackground(true);
  window.setCentralWidget(content);
  window.layout()->setSizeConstraint(QLayout::SetFixedSize);
  window.setWindowTitle(QStringLiteral("Bare window"));
  ExitAfterFirstFrame(window);
  window.show();
  return app.exec();
}
