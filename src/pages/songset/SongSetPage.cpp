#include "pages/songset/SongSetPage.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <algorithm>
#include <string>

#include "app/Common.h"
#include "app/Window1.h"
#include "pages/songset/SongSetLines.h"

namespace lz9 {

namespace {

int CurrentRow(QListWidget* list) { return list ? list->currentRow() : -1; }

}  // namespace

SongSetPage::SongSetPage(Window1& w) : w_(w) {
  auto on = [this](const char* name, void (SongSetPage::*op)()) {
    w_.SetHandler(name, [this, op](const ControlEvent&) {
      (this->*op)();
      return false;
    });
  };
  on("List_Song_Change", &SongSetPage::List_Song_Change);
  on("List_PresetInSong_Change", &SongSetPage::List_PresetInSong_Change);
  on("List_AvPreset_DoubleClick", &SongSetPage::List_AvPreset_DoubleClick);
  on("TxtSongTitle_KeyUp", &SongSetPage::TxtSongTitle_KeyUp);
  on("BpmSBpm_CmbBox_TextChanged", &SongSetPage::BpmSBpm_CmbBox_TextChanged);
  on("List_Set_Change", &SongSetPage::List_Set_Change);
  on("List_SongInSet_Change", &SongSetPage::List_SongInSet_Change);
  on("List_AvSong_DoubleClick", &SongSetPage::List_AvSong_DoubleClick);
  on("SongCopy_CmbBox_TextChanged", &SongSetPage::SongCopy_CmbBox_TextChanged);
  on("SetCopy_CmbBox_TextChanged", &SongSetPage::SetCopy_CmbBox_TextChanged);
  on("SongCopy_Btn_Action", &SongSetPage::SongCopy_Btn_Action);
  on("SetCopy_Btn_Action", &SongSetPage::SetCopy_Btn_Action);
  for (const char* list : {"List_Song", "List_PresetInSong", "List_AvPreset", "List_Set",
                           "List_SongInSet", "List_AvSong"}) {
    w_.SetHandler(std::string(list) + "_CellBackgroundPaint",
                  [](const ControlEvent& e) { return ListCellShade(e.g, e.cell); });
  }
}

// ---- Displays: they set controls without raising handlers and write nothing.

void SongSetPage::DisplaySongSetLists() {
  const Module1& m = w_.M;
  QListWidget* songs = w_.ListBox("List_Song");
  QListWidget* avSongs = w_.ListBox("List_AvSong");
  for (int s = 0; s < kSongCount; ++s) {
    const QString line = SongLine(m, s);
    SetRowText(songs, s, line);
    SetRowText(avSongs, s, line);
  }
  SelectRow(songs, 0);
  DisplaySongTitle(0);
  QListWidget* sets = w_.ListBox("List_Set");
  for (int t = 0; t < kSetCount; ++t) SetRowText(sets, t, SetLine(t));
  SelectRow(sets, 0);
}

void SongSetPage::DisplaySongTitle(long long song) {
  QLineEdit* field = w_.TextField("TxtSongTitle");
  if (!field) return;
  QString title = SongTitleChars(w_.M, song);
  while (title.endsWith(QLatin1Char(' '))) title.chop(1);
  {
    const QSignalBlocker block(field);
    field->setText(title);
  }
  if (QLabel* counter = w_.Label("SongTitleNumber")) {
    counter->setText(SongTitleCounter(field->text().size()));
  }
}

void SongSetPage::DisplayPresetInSong() {
  Module1& m = w_.M;
  const int s = CurrentRow(w_.ListBox("List_Song"));
  if (s < 0 || s >= kSongCount) return;
  QListWidget* steps = w_.ListBox("List_PresetInSong");
  for (int e = 0; e < kSongSteps; ++e) {
    m.PresetInSong[e] = StepPreset(m, s, e);
    SetRowText(steps, e, SongEntryLine(m, e));
  }
  SelectRow(steps, 0);
  // A stored preset or tempo that no row or item stands for shows no selection.
  SelectRow(w_.ListBox("List_AvPreset"), m.PresetInSong[0]);
  const int e = std::max(0, CurrentRow(steps));
  m.SongBpm = StepTempo(m, s, e);
  SelectItem(w_.ComboBox("BpmSBpm_CmbBox"), TempoItem(m.SongBpm));
}

void SongSetPage::DisplaySongInSet() {
  Module1& m = w_.M;
  const int t = CurrentRow(w_.ListBox("List_Set"));
  if (t < 0 || t >= kSetCount) return;
  QListWidget* positions = w_.ListBox("List_SongInSet");
  for (int p = 0; p < kSetPositions; ++p) {
    m.SongInSet[p] = SetPositionSong(m, t, p);
    SetRowText(positions, p, SetPositionLine(m, p));
  }
  SelectRow(positions, 0);
  SelectRow(w_.ListBox("List_AvSong"), m.SongInSet[0]);
}

// ---- Songs

void SongSetPage::List_Song_Change() {
  const int s = ListSelectionClamp(w_.ListBox("List_Song"), kSongCount - 1);
  if (s < 0) return;
  w_.M.SongNumber = s;
  if (QLineEdit* field = w_.TextField("TxtSongTitle")) {
    const QSignalBlocker block(field);
    field->clear();
  }
  DisplaySongTitle(s);
  DisplayPresetInSong();
}

void SongSetPage::List_PresetInSong_Change() {
  Module1& m = w_.M;
  const int e = ListSelectionClamp(w_.ListBox("List_PresetInSong"), kSongSteps - 1);
  const int s = CurrentRow(w_.ListBox("List_Song"));
  if (e < 0 || e >= kSongSteps || s < 0 || s >= kSongCount) return;
  SelectRow(w_.ListBox("List_AvPreset"), m.PresetInSong[e]);
  m.SongBpm = StepTempo(m, s, e);
  SelectItem(w_.ComboBox("BpmSBpm_CmbBox"), TempoItem(m.SongBpm));
}

void SongSetPage::List_AvPreset_DoubleClick() {
  Module1& m = w_.M;
  const int d = ListSelectionClamp(w_.ListBox("List_AvPreset"), kStepPresets - 1);
  QListWidget* steps = w_.ListBox("List_PresetInSong");
  const int s = CurrentRow(w_.ListBox("List_Song"));
  const int e = CurrentRow(steps);
  if (s < 0 || s >= kSongCount || e < 0 || e >= kSongSteps || d < 0 || d >= kStepPresets) return;
  SetStepPreset(m, s, e, d);
  m.PresetInSong[e] = d;
  SetRowText(steps, e, SongEntryLine(m, e));
  SelectRow(steps, e);
}

void SongSetPage::TxtSongTitle_KeyUp() {
  Module1& m = w_.M;
  QLineEdit* field = w_.TextField("TxtSongTitle");
  const int s = CurrentRow(w_.ListBox("List_Song"));
  if (!field || s < 0 || s >= kSongCount) return;
  const QString text = field->text();
  m.SongNumber = s;
  SetSongTitle(m, s, text);
  RelabelSong(s, text);
  if (QLabel* counter = w_.Label("SongTitleNumber")) {
    counter->setText(SongTitleCounter(std::min<long long>(text.size(), kSongTitleChars)));
  }
}

void SongSetPage::BpmSBpm_CmbBox_TextChanged() {
  Module1& m = w_.M;
  QComboBox* box = w_.ComboBox("BpmSBpm_CmbBox");
  if (!box) return;
  ComboTextCheck(box);
  const int s = CurrentRow(w_.ListBox("List_Song"));
  const int e = CurrentRow(w_.ListBox("List_PresetInSong"));
  const int i = box->currentIndex();
  if (s < 0 || s >= kSongCount || e < 0 || e >= kSongSteps || i < 0 || i >= kStepTempoItems) return;
  SetStepTempo(m, s, e, ItemTempo(i));
}

void SongSetPage::RelabelSong(long long song, const QString& title) {
  const QString line = SongLine(song, title);
  SetRowText(w_.ListBox("List_Song"), static_cast<int>(song), line);
  SetRowText(w_.ListBox("List_AvSong"), static_cast<int>(song), line);
  QListWidget* positions = w_.ListBox("List_SongInSet");
  for (int p = 0; p < kSetPositions; ++p) {
    if (w_.M.SongInSet[p] == song) SetRowText(positions, p, SetPositionLine(p, title));
  }
}

// ---- Set lists

void SongSetPage::List_Set_Change() {
  const int t = ListSelectionClamp(w_.ListBox("List_Set"), kSetCount - 1);
  if (t < 0) return;
  w_.M.SetNumber = t;
  DisplaySongInSet();
}

void SongSetPage::List_SongInSet_Change() {
  const int p = ListSelectionClamp(w_.ListBox("List_SongInSet"), kSetPositions - 1);
  if (p < 0 || p >= kSetPositions) return;
  SelectRow(w_.ListBox("List_AvSong"), w_.M.SongInSet[p]);
}

void SongSetPage::List_AvSong_DoubleClick() {
  Module1& m = w_.M;
  const int s = ListSelectionClamp(w_.ListBox("List_AvSong"), kSongCount - 1);
  QListWidget* positions = w_.ListBox("List_SongInSet");
  const int t = CurrentRow(w_.ListBox("List_Set"));
  const int p = CurrentRow(positions);
  if (t < 0 || t >= kSetCount || p < 0 || p >= kSetPositions || s < 0 || s >= kSongCount) return;
  SetSetPositionSong(m, t, p, s);
  m.SongInSet[p] = s;
  SetRowText(positions, p, SetPositionLine(m, p));
  SelectRow(positions, p);
}

// ---- Copies

void SongSetPage::SongCopy_CmbBox_TextChanged() {
  QComboBox* box = w_.ComboBox("SongCopy_CmbBox");
  if (!box) return;
  ComboTextCheck(box);
  w_.M.SongCopy = std::max(0, box->currentIndex());
}

void SongSetPage::SetCopy_CmbBox_TextChanged() {
  QComboBox* box = w_.ComboBox("SetCopy_CmbBox");
  if (!box) return;
  ComboTextCheck(box);
  w_.M.SetCopy = std::max(0, box->currentIndex());
}

void SongSetPage::SongCopy_Btn_Action() {
  Module1& m = w_.M;
  const int a = CurrentRow(w_.ListBox("List_Song"));
  const long long target = m.SongCopy;
  if (a < 0 || a >= kSongCount || target < 0 || target >= kSongCount) return;
  if (!w_.dialogs.YesNo(QStringLiteral("Do you really want to copy?"))) return;
  CopySongRow(m, a, target);
  QLineEdit* field = w_.TextField("TxtSongTitle");
  RelabelSong(target, field ? field->text() : SongTitleChars(m, a));
}

void SongSetPage::SetCopy_Btn_Action() {
  Module1& m = w_.M;
  const int t = CurrentRow(w_.ListBox("List_Set"));
  const long long target = m.SetCopy;
  if (t < 0 || t >= kSetCount || target < 0 || target >= kSetCount) return;
  if (!w_.dialogs.YesNo(QStringLiteral("Do you really want to copy?"))) return;
  CopySetRow(m, t, target);
}

}  // namespace lz9
