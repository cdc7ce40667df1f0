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
  menu->menuAction()->setObjectName(QString::fromUtf8(name));
  return menu;
}

void MainMenuBar::AddItem(QMenu* menu, const char* name, const char* text) {
  QAction* item = QStringLiteral("-") == QString::fromUtf8(text)
                      ? menu->addSeparator()
                      : menu->addAction(QString::fromUtf8(text));
  item->setObjectName(QString::fromUtf8(name));
}

void MainMenuBar::AddFileMenu() {
  QMenu* file = AddMenu("FileMenu", "File");
  AddItem(file, "FileNew", "New");
  AddItem(file, "FileOpen", "Open");
  AddItem(file, "UntitledSeparator0", "-");
  AddItem(file, "FileSaveAs", "Save As");
  AddItem(file, "UntitledSeparator1", "-");
  AddItem(file, "FileUpdate", "Update Firmware");
  AddItem(file, "UntitledSeparator2", "-");
  AddItem(file, "FileQuit", "E&xit");
  Child("FileQuit")->setMenuRole(QAction::QuitRole);
}

void MainMenuBar::AddDumpLoadMenu() {
  QMenu* data = AddMenu("DataMenu", "Dump/Load");
  AddItem(data, "DataDump", "DUMP (To LZ-9)");
  AddItem(data, "UntitledSeparator", "-");
  AddItem(data, "DataLoad", "LOAD (From LZ-9)");
}

void MainMenuBar::AddHelpMenu() {
  QMenu* help = AddMenu("HelpMenu", "Help");
  AddItem(help, "HelpInfo", "Info");
}

QAction* MainMenuBar::Child(const std::string& name) const {
  const QString n = QString::fromStdString(name);
  for (QAction* menu : actions()) {
    if (menu->objectName() == n) return menu;
    if (!menu->menu()) continue;
    for (QAction* item : menu->menu()->actions()) {
      if (item->objectName() == n) return item;
    }
  }
  return nullptr;
}

}  // namespace lz9
