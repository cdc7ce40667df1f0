// A main window with the "SONG / SET" page shown from an image the test
// writes, and the user's actions on the page's controls. A user action sets the
// control without signals and then raises the handler the window binds to it,
// so each action runs its handler exactly once.
#pragma once

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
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

  QListWidget* List(const char* name) { return w.ListBox(name); }
  QComboBox* Combo(const char* name) { return w.ComboBox(name); }
  QLineEdit* Title() { return w.TextField("TxtSongTitle"); }
  QString Counter() { return w.Label("SongTitleNumber")->text(); }
  QString RowText(const char* list, int row) { return List(list)->item(row)->text(); }
  int Selected(const char* list) { return List(list)->currentRow(); }

  void UserSelect(const char* list, int row) {
    {
      const QSignalBlocker block(List(list));
      List(list)->setCurrentRow(row);
      if (row < 0) List(list)->clearSelection();
    }
    w.Raise(std::string(list) + "_Change", Event(List(list)));
  }
  void UserDoubleClick(const char* list, int row) {
    {
      const QSignalBlocker block(List(list));
      List(list)->setCurrentRow(row);
      if (row < 0) List(list)->clearSelection();
    }
    w.Raise(std::string(list) + "_DoubleClick", Event(List(list)));
  }
  void UserTypeTitle(const QString& text) {
    {
      const QSignalBlocker block(Title());
      Title()->setText(text);
    }
    ControlEvent e = Event(Title());
    e.key = QStringLiteral("A");
    w.Raise("TxtSongTitle_KeyUp", e);
  }
  void UserTypeIn(const char* combo, const QString& text) {
    {
      const QSignalBlocker block(Combo(combo));
      Combo(combo)->setEditText(text);
    }
    w.Raise(std::string(combo) + "_TextChanged", Event(Combo(combo)));
  }
  void UserPress(const char* button) { w.Raise(std::string(button) + "_Action", ControlEvent{}); }

 private:
  static ControlEvent Event(QWidget* control) {
    ControlEvent e;
    e.control = control;
    return e;
  }

  // The page works on the controls, rows and items the window made at start.
  void CheckPageControls() {
    const struct {
      const char* name;
      int rows;
    } lists[] = {{"List_Song", 99}, {"List_PresetInSong", 6}, {"List_AvPreset", 360},
                 {"List_Set", 40},  {"List_SongInSet", 40},   {"List_AvSong", 99}};
    for (const auto& l : lists) {
      ASSERT_NE(w.ListBox(l.name), nullptr) << l.name;
      ASSERT_EQ(w.ListBox(l.name)->count(), l.rows) << l.name;
    }
    ASSERT_NE(w.TextField("TxtSongTitle"), nullptr);
    ASSERT_NE(w.Label("SongTitleNumber"), nullptr);
    const struct {
      const char* name;
      int items;
    } boxes[] = {{"BpmSBpm_CmbBox", 172}, {"SongCopy_CmbBox", 99}, {"SetCopy_CmbBox", 40}};
    for (const auto& b : boxes) {
      ASSERT_NE(w.ComboBox(b.name), nullptr) << b.name;
      ASSERT_EQ(w.ComboBox(b.name)->count(), b.items) << b.name;
    }
  }
};

}  // namespace lz9
