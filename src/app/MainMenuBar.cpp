/*
 * Builds the menu bar with its three menus and hands out their commands as public QAction
 * pointers, which stay unconnected here. The constructor adds the menus in the order they appear,
 * through AddMenu and AddItem, which create the Qt object and give it a fixed object name.
 * Separators are named too but not kept in a field.
 */
#include "app/MainMenuBar.h"

#include <QAction>
#include <QMenu>

namespace lz9 {

MainMenuBar::MainMenuBar(QWidget* parent) : QMenuBar(parent) {
  setObjectName(QStringLiteral("MenuBar1"));
  // The menus live in the window on every platform, as the layout expects.
  setNativeMenuBar(false);
  AddFileMenu();
  AddDumpLoadMenu();
  AddHelpMenu();
}

QMenu* MainMenuBar::AddMenu(const char* name, const char* text) {
  auto* menu = addMenu(QString::fromUtf8(text));
  menu->setObjectName(QString::fromUtf8(name));
  // The action that shows the menu in the bar is a separate object, so it gets the name too.
  menu->menuAction()->setObjectName(QString::fromUtf8(name));
  return menu;
}

QAction* MainMenuBar::AddItem(QMenu* menu, const char* name, const char* text) {
  // A text of "-" asks for a separator; other texts become the item's label.
  QAction* item = QStringLiteral("-") == QString::fromUtf8(text)
                      ? menu->addSeparator()
                      : menu->addAction(QString::fromUtf8(text));
  item->setObjectName(QString::fromUtf8(name));
  return item;
}

void MainMenuBar::AddFileMenu() {
  QMenu* file = AddMenu("FileMenu", "File");
  FileNew = AddItem(file, "FileNew", "New");
  FileOpen = AddItem(file, "FileOpen", "Open");
  AddItem(file, "UntitledSeparator0", "-");
  FileSaveAs = AddItem(file, "FileSaveAs", "Save As");
  AddItem(file, "UntitledSeparator1", "-");
  FileUpdate = AddItem(file, "FileUpdate", "Update Firmware");
  AddItem(file, "UntitledSeparator2", "-");
  FileQuit = AddItem(file, "FileQuit", "E&xit");
  FileQuit->setMenuRole(QAction::QuitRole);
}

void MainMenuBar::AddDumpLoadMenu() {
  QMenu* data = AddMenu("DataMenu", "Dump/Load");
  DataDump = AddItem(data, "DataDump", "DUMP (To LZ-9)");
  AddItem(data, "UntitledSeparator", "-");
  DataLoad = AddItem(data, "DataLoad", "LOAD (From LZ-9)");
}

void MainMenuBar::AddHelpMenu() {
  QMenu* help = AddMenu("HelpMenu", "Help");
  HelpInfo = AddItem(help, "HelpInfo", "Info");
}

}  // namespace lz9
