// A main window built as the program builds it, with titles of its own in the
// preset rows. User actions go through the page's real widgets: a list
// selection, a selector's typed-text commit, a key in the title field, a click.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTest>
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
  QComboBox* Box(const std::string& name) { return Find<QComboBox>(w, name); }
  QListWidget* List(const char* name) { return Find<QListWidget>(w, name); }
  QCheckBox* Switch(int sw) { return Find<QCheckBox>(w, SwitchBoxName(sw)); }
  QLineEdit* Title() { return Find<QLineEdit>(w, "TxtPresetTitle"); }
  QString Counter() { return Find<QLabel>(w, "PresetTitleNumber")->text(); }

  // The user selects a row of List_Preset; -1 clears the selection, as a click
  // below the last row does.
  void Select(int row) {
    QListWidget* list = List("List_Preset");
    if (row < 0) {
      ASSERT_FALSE(list->selectedItems().isEmpty()) << "no selection to clear";
      list->clearSelection();
      return;
    }
    // The list tells nothing when its row is chosen again: start from no row, so that
    // choosing it is a change.
    if (list->currentRow() == row) {
      const QSignalBlocker block(list);
      list->setCurrentRow(-1);
      list->clearSelection();
    }
    list->setCurrentRow(row);
  }

  // The user leaves `text` in a selector (typed or chosen).
  void Enter(const std::string& box, const QString& text) { EnterSelectorText(w, box, text); }

  // The title field holds `text` as the user typed it; the release of the last
  // key follows.
  void TypeTitle(const QString& text) {
    {
      const QSignalBlocker block(Title());
      Title()->setText(text);
    }
    QTest::keyClick(Title(), Qt::Key_End);
  }

  // The user clicks switch box `sw` ("L1", ...).
  void Click(const std::string& sw) { Find<QCheckBox>(w, sw + "ChkBox")->click(); }

  void PressCopy() { Find<QPushButton>(w, "PresetCopy_Btn")->click(); }
};

}  // namespace lz9
