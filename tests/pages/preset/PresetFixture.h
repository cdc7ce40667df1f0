// A main window built as the program builds it, with titles of its own in the
// preset rows. User actions are played by setting a control with its signals
// blocked and then raising the named handler once; UserActionsReachTheEditors
// goes through the window's own event bindings instead.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <ostream>
#include <string>
#include <vector>

#include "pages/preset/PresetPage.h"
#include "pages/preset/PresetRecord.h"
#include "support/TestWindow.h"

// Readable failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace lz9 {

class PresetFixture {
 public:
  TestWindow t;
  MainWindow& w = *t.w;
  EditorState& m = *t.m;

  PresetFixture() {
    // Titles of our own, so the tests do not lean on the default image.
    for (int r = 0; r < 360; ++r) {
      WriteTitle(m, r, QString::asprintf("  Bank%02d Preset%d", r / 6 + 1, r % 6 + 1));
    }
    WriteTitle(m, 360, QStringLiteral("   Global Preset"));
    w.InitialDisplay();
  }

  PresetPage& page() { return w.Preset(); }
  QComboBox* Box(const std::string& name) { return w.ComboBox(name); }
  QListWidget* List(const char* name) { return w.ListBox(name); }
  QLineEdit* Title() { return w.TextField("TxtPresetTitle"); }
  QString Counter() { return w.Label("PresetTitleNumber")->text(); }

  // The user selects a row of List_Preset (-1 clears the selection).
  void Select(int row) {
    QListWidget* list = List("List_Preset");
    {
      const QSignalBlocker block(list);
      list->setCurrentRow(row);
      if (row < 0) list->clearSelection();
    }
    ControlEvent e;
    e.control = list;
    w.Raise("List_Preset_Change", e);
  }

  // The user leaves `text` in a selector (typed or chosen).
  void Enter(const std::string& box, const QString& text) { EnterSelectorText(w, box, text); }

  // The user types into the title field (the key-up follows).
  void TypeTitle(const QString& text) {
    {
      const QSignalBlocker block(Title());
      Title()->setText(text);
    }
    ControlEvent e;
    e.control = Title();
    w.Raise("TxtPresetTitle_KeyUp", e);
  }

  void Click(const std::string& sw) {
    QCheckBox* box = w.CheckBox(sw + "ChkBox");
    {
      const QSignalBlocker block(box);
      box->setChecked(!box->isChecked());
    }
    ControlEvent e;
    e.control = box;
    w.Raise(sw + "ChkBox_Action", e);
  }

  void PressCopy() {
    ControlEvent e;
    e.control = w.PushButton("PresetCopy_Btn");
    w.Raise("PresetCopy_Btn_Action", e);
  }
};

}  // namespace lz9
