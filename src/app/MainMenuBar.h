// The main window's menu bar: "File", "Dump/Load" and "Help". Every menu and
// item carries its item name as its object name, for tests and tools.
#pragma once

#include <QMenuBar>

class QAction;
class QMenu;

namespace lz9 {

class MainMenuBar : public QMenuBar {
  Q_OBJECT

 public:
  explicit MainMenuBar(QWidget* parent = nullptr);

  // The commands, connected by the main window.
  QAction* FileNew = nullptr;
  QAction* FileOpen = nullptr;
  QAction* FileSaveAs = nullptr;
  QAction* FileUpdate = nullptr;
  QAction* FileQuit = nullptr;
  QAction* DataDump = nullptr;
  QAction* DataLoad = nullptr;
  QAction* HelpInfo = nullptr;

 private:
  void AddFileMenu();      // File
  void AddDumpLoadMenu();  // Dump/Load
  void AddHelpMenu();      // Help
  QMenu* AddMenu(const char* name, const char* text);
  QAction* AddItem(QMenu* menu, const char* name, const char* text);
};

}  // namespace lz9
