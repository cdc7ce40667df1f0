// The main window's menu bar: "File", "Dump/Load" and "Help". Every menu and
// item carries its item name as its object name, so commands are bound and
// found by name.
#pragma once

#include <QMenuBar>
#include <string>

class QAction;
class QMenu;

namespace lz9 {

class MainMenuBar : public QMenuBar {
  Q_OBJECT

 public:
  explicit MainMenuBar(QWidget* parent = nullptr);

  // The menu or item of that name, nullptr when none.
  QAction* Child(const std::string& name) const;

 private:
  void AddFileMenu();  // File
  void AddDumpLoadMenu();  // Dump/Load
  void AddHelpMenu();  // Help
  QMenu* AddMenu(const char* name, const char* text);
  void AddItem(QMenu* menu, const char* name, const char* text);
};

}  // namespace lz9
