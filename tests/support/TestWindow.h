// A main window built the way the program builds it, with fake dialogs and MIDI.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QSignalBlocker>
#include <memory>
#include <string>
#include <vector>

#include "app/MainMenuBar.h"
#include "app/MainWindow.h"
#include "midi/MidiCommands.h"
#include "support/FakeDialogs.h"
#include "support/FakeMidiSystem.h"
#include "ui/layout/Widgets.h"

namespace lz9 {

// The control of that name and kind in `window`, found as the user sees it; nullptr when
// there is none.
template <typename T>
T* Find(const QWidget& window, const QString& name) {
  return window.findChild<T*>(name);
}
template <typename T>
T* Find(const QWidget& window, const std::string& name) {
  return Find<T>(window, QString::fromStdString(name));
}
template <typename T>
T* Find(const QWidget& window, const char* name) {
  return Find<T>(window, QString::fromUtf8(name));
}

// The user leaves `text` in the selector `box` (typed or chosen) and its text-changed handler
// runs once, as a pick or a finished edit runs it.
inline void EnterSelectorText(const QWidget& window, const std::string& box, const QString& text) {
  QComboBox* b = Find<QComboBox>(window, box);
  if (b == nullptr) {
    ADD_FAILURE() << "no selector " << box;
    return;
  }
  {
    const QSignalBlocker block(b);
    b->setEditText(text);
  }
  auto* commit = b->findChild<TypedTextCommit*>(QString(), Qt::FindDirectChildrenOnly);
  if (commit == nullptr) {
    ADD_FAILURE() << box << " takes no typed text";
    return;
  }
  commit->Raise();
}

// Each of the named selectors takes typed text once (one commit, one handler), and its handler
// lets nothing escape even with nothing selected.
inline void ExpectEachTakesTypedTextOnce(const QWidget& window,
                                         const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    QComboBox* box = Find<QComboBox>(window, name);
    ASSERT_NE(box, nullptr) << name;
    const auto commits = box->findChildren<TypedTextCommit*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(commits.size(), 1) << name;
    {
      const QSignalBlocker block(box);
      box->setCurrentIndex(-1);
    }
    EXPECT_NO_THROW(commits.front()->Raise()) << name;
  }
}

// The user picks row `row` of a popup menu.
inline void ChoosePopupRow(QComboBox* popup, int row) {
  {
    const QSignalBlocker block(popup);
    popup->setCurrentIndex(row);
  }
  emit popup->activated(row);
}

// The menu item of that name in the window's menu bar; nullptr when none.
inline QAction* MenuItem(const MainWindow& w, const char* item) {
  return w.MenuBar() ? w.MenuBar()->findChild<QAction*>(QString::fromUtf8(item)) : nullptr;
}

// The user chooses the menu item `item` ("FileNew", "DataLoad", ...).
inline void Trigger(const MainWindow& w, const char* item) {
  QAction* action = MenuItem(w, item);
  if (action == nullptr) {
    ADD_FAILURE() << "no menu item " << item;
    return;
  }
  action->trigger();
}

// The first port of each popup chosen, as at the start of every transfer test.
inline void ChooseFirstPorts(MainWindow& w) {
  for (const char* popup : {"ChooseMidiIn_PopMenu", "ChooseMidiOut_PopMenu"}) {
    Find<QComboBox>(w, popup)->setCurrentIndex(0);
  }
  w.Midi().ChooseMidiIn_PopMenu_Change();
  w.Midi().ChooseMidiOut_PopMenu_Change();
}

struct TestWindow {
  std::unique_ptr<EditorState> m = std::make_unique<EditorState>();
  FakeDialogs dialogs;
  FakeMidiSystem midi;
  std::unique_ptr<MainWindow> w;

  TestWindow() { w = std::make_unique<MainWindow>(*m, dialogs, midi); }

  // File New, the unsaved-change question (when asked) answered No.
  void NewImage() { AnsweringNo("FileNew"); }
  // File Open of `path`, the unsaved-change question (when asked) answered No.
  void OpenImage(const QString& path) {
    dialogs.openPaths = {path};
    AnsweringNo("FileOpen");
    dialogs.openPaths.clear();
  }
  // File Save As to `path`; true when the file was written.
  bool SaveImageAs(const QString& path) {
    QFile::remove(path);
    dialogs.savePaths = {path};
    Trigger(*w, "FileSaveAs");
    dialogs.savePaths.clear();
    return QFile::exists(path);
  }

 private:
  void AnsweringNo(const char* item) {
    dialogs.yesNoCancel = {Answer::No};
    Trigger(*w, item);
    dialogs.yesNoCancel.clear();
  }
};

}  // namespace lz9
