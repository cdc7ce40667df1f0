// A main window with the "SONG / SET" page shown from an image the test
// writes, and the user's actions on the page's real controls: a list
// selection, a double click, typed title keys, a selector's text, a click.
// Each action runs its handler at least once and leaves the control as the
// user left it.
#pragma once

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTest>
#include <memory>
#include <string>

#include "support/TestWindow.h"

namespace lz9 {

class SongSetFixture : public ::testing::Test {
 protected:
  std::unique_ptr<TestWindow> t = std::make_unique<TestWindow>();
  MainWindow& w = *t->w;
  EditorState& m = *t->m;

  void SetUp() override { ASSERT_NO_FATAL_FAILURE(CheckPageControls()); }

  auto& Row(int row) { return m.SysExBuffer[row]; }
  auto& SongRow(int song) { return m.SysExBuffer[361 + song]; }
  auto& SetRow(int set) { return m.SysExBuffer[460 + set]; }
  void PutTitle(int row, int offset, const QString& text) {
    for (int k = 0; k < 16; ++k) {
      Row(row)[offset + k] = static_cast<uint8_t>(k < text.size() ? text.at(k).unicode() : 32);
    }
  }

  // Song rows as a new image holds them: six steps of preset 0 at "GLB" and
  // "         Song nn"; set rows byte k = k; preset titles "Preset rrr".
  void WriteSongSetImage() {
    for (int s = 0; s < 99; ++s) {
      for (int e = 0; e < 6; ++e) {
        const uint8_t entry[8] = {0, 0, 1, 83, 0, 0, 0, 0};
        for (int b = 0; b < 8; ++b) SongRow(s)[8 * e + b] = entry[b];
      }
      PutTitle(361 + s, 48, QString("         Song %1").arg(s + 1, 2, 10, QChar('0')));
      for (int b = 64; b < 128; ++b) SongRow(s)[b] = 0;
    }
    for (int set = 0; set < 40; ++set)
      for (int k = 0; k < 128; ++k) SetRow(set)[k] = static_cast<uint8_t>(k);
    for (int r = 0; r < 360; ++r) PutTitle(r, 104, QString("Preset %1").arg(r, 3, 10, QChar('0')));
  }

  void Show() { w.InitialDisplay(); }

  QListWidget* List(const char* name) { return Find<QListWidget>(w, name); }
  QComboBox* Combo(const char* name) { return Find<QComboBox>(w, name); }
  QPushButton* Button(const char* name) { return Find<QPushButton>(w, name); }
  QLineEdit* Title() { return Find<QLineEdit>(w, "TxtSongTitle"); }
  QString Counter() { return Find<QLabel>(w, "SongTitleNumber")->text(); }
  QString RowText(const char* list, int row) { return List(list)->item(row)->text(); }
  int Selected(const char* list) { return List(list)->currentRow(); }

  // The user selects `row` of `list`, or clears its selection (-1). The list first leaves the
  // row quietly, so that selecting the row it already shows is a change too and its handler runs
  // once.
  void UserSelect(const char* name, int row) {
    QListWidget* list = List(name);
    {
      const QSignalBlocker block(list);
      if (row >= 0) {
        list->setCurrentRow(-1);
        list->clearSelection();
      } else if (list->selectedItems().isEmpty()) {
        list->setCurrentRow(0);
      }
    }
    if (row >= 0) {
      list->setCurrentRow(row);
    } else {
      list->clearSelection();
    }
  }
  // The user double-clicks `row` of an "available" list; -1: with no row left selected.
  void UserDoubleClick(const char* name, int row) {
    QListWidget* list = List(name);
    list->setCurrentRow(row);
    if (row < 0) list->clearSelection();
    emit list->itemDoubleClicked(row >= 0 ? list->item(row) : nullptr);
  }
  // The user replaces the song title by typing `text`, key by key; a character beyond ASCII
  // comes as a key of no code of its own with that text, as a keyboard layout sends it.
  void UserTypeTitle(const QString& text) {
    Title()->selectAll();
    QTest::keyClick(Title(), Qt::Key_Backspace);
    for (const QChar c : text) {
      if (c.unicode() < 128) {
        QTest::keyClick(Title(), c.toLatin1());
      } else {
        QTest::sendKeyEvent(QTest::Click, Title(), Qt::Key_unknown, QString(c), Qt::NoModifier);
      }
    }
  }
  void UserTypeIn(const char* combo, const QString& text) { EnterSelectorText(w, combo, text); }
  void UserPress(const char* button) { Button(button)->click(); }

 private:
  // The page works on the controls, rows and items the window made at start.
  void CheckPageControls() {
    const struct {
      const char* name;
      int rows;
    } lists[] = {{"List_Song", 99}, {"List_PresetInSong", 6}, {"List_AvPreset", 360},
                 {"List_Set", 40},  {"List_SongInSet", 40},   {"List_AvSong", 99}};
    for (const auto& l : lists) {
      ASSERT_NE(List(l.name), nullptr) << l.name;
      ASSERT_EQ(List(l.name)->count(), l.rows) << l.name;
    }
    ASSERT_NE(Title(), nullptr);
    ASSERT_NE(Find<QLabel>(w, "SongTitleNumber"), nullptr);
    for (const char* name : {"SongCopy_Btn", "SetCopy_Btn"}) {
      ASSERT_NE(Button(name), nullptr) << name;
    }
    const struct {
      const char* name;
      int items;
    } boxes[] = {{"BpmSBpm_CmbBox", 172}, {"SongCopy_CmbBox", 99}, {"SetCopy_CmbBox", 40}};
    for (const auto& b : boxes) {
      ASSERT_NE(Combo(b.name), nullptr) << b.name;
      ASSERT_EQ(Combo(b.name)->count(), b.items) << b.name;
    }
  }
};

}  // namespace lz9
