// The yardstick of the start-up benchmark: a bare Qt program that shows an empty main window of
// the editor's size, 1150 x 770 below a menu bar with the editor's three menus and their items,
// and nothing else. Its LZ9_EXIT_AFTER_FIRST_FRAME hook is the editor's (src/app/FirstFrameExit.h).
#include <QApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "app/FirstFrameExit.h"

namespace {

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
  lz9::ExitAfterFirstFrame(window);
  window.show();
  return app.exec();
}
