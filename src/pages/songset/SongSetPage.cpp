#include "pages/songset/SongSetPage.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <algorithm>
#include <string>

#include "pages/songset/SongSetLines.h"
#include "ui/Common.h"
#include "ui/EditorHost.h"

namespace lz9 {

namespace {

int CurrentRow(QListWidget* list) { return list ? list->currentRow() : -1; }

// The selected row when it is one of the first `rows` rows, else -1.
int SelectedRow(QListWidget* list, int rows) {
  const int row = CurrentRow(list);
  return row < rows ? row : -1;
}

// A double click in an "available" list: after that list's clamp, reads the selected record
// (song or set list), its selected entry (step or position) and the chosen row, in this order;
// `store(record, entry, chosen)` writes the assignment and gives the entry's new line, which is
// then selected again. Does nothing when any of the three has no row.
template <typename Store>
void Assign(QListWidget* records, int recordCount, QListWidget* entries, int entryCount,
            QListWidget* available, int availableCount, Store store) {
  const int chosen = ListSelectionClamp(available, availableCount - 1);
  const int record = SelectedRow(records, recordCount);
  const int entry = SelectedRow(entries, entryCount);
  if (record < 0 || entry < 0 || chosen < 0 || chosen >= availableCount) return;
  SetRowText(entries, entry, store(record, entry, chosen));
  SelectRow(entries, entry);
}

// Shows the entries (steps or positions) of the record selected in `records`: `entry(record, e)`
// decodes entry e and gives its line; then the first entry is selected. Returns the record, or
// -1 (showing nothing) when none is selected.
template <typename Entry>
int ShowEntries(QListWidget* records, int recordCount, QListWidget* entries, int entryCount,
                Entry entry) {
  const int record = SelectedRow(records, recordCount);
  if (record < 0) return -1;
  for (int e = 0; e < entryCount; ++e) SetRowText(entries, e, entry(record, e));
  SelectRow(entries, 0);
  return record;
}

}  // namespace

SongSetPage::SongSetPage(EditorHost& w) : w_(w) {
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
  const EditorState& m = w_.State();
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
  QString title = SongTitleChars(w_.State(), song);
  while (title.endsWith(QLatin1Char(' '))) title.chop(1);
  {
    const QSignalBlocker block(field);
    field->setText(title);
  }
  if (QLabel* counter = w_.Label("SongTitleNumber")) {
    counter->setText(TitleCounter(field->text()));
  }
}

void SongSetPage::DisplayPresetInSong() {
  EditorState& m = w_.State();
  QListWidget* steps = w_.ListBox("List_PresetInSong");
  const int s =
      ShowEntries(w_.ListBox("List_Song"), kSongCount, steps, kSongSteps, [&m](int song, int e) {
        m.PresetInSong[e] = StepPreset(m, song, e);
        return SongEntryLine(m, e);
      });
  if (s < 0) return;
  // A stored preset or tempo that no row or item stands for shows no selection.
  SelectRow(w_.ListBox("List_AvPreset"), m.PresetInSong[0]);
  const int e = std::max(0, CurrentRow(steps));
  m.SongBpm = StepTempo(m, s, e);
  SelectItem(w_.ComboBox("BpmSBpm_CmbBox"), TempoItem(m.SongBpm));
}

void SongSetPage::DisplaySongInSet() {
  EditorState& m = w_.State();
  const int t = ShowEntries(w_.ListBox("List_Set"), kSetCount, w_.ListBox("List_SongInSet"),
                            kSetPositions, [&m](int set, int p) {
                              m.SongInSet[p] = SetPositionSong(m, set, p);
                              return SetPositionLine(m, p);
                            });
  if (t < 0) return;
  SelectRow(w_.ListBox("List_AvSong"), m.SongInSet[0]);
}

// ---- Songs

void SongSetPage::List_Song_Change() {
  const int s = ListSelectionClamp(w_.ListBox("List_Song"), kSongCount - 1);
  if (s < 0) return;
  if (QLineEdit* field = w_.TextField("TxtSongTitle")) {
    const QSignalBlocker block(field);
    field->clear();
  }
  DisplaySongTitle(s);
  DisplayPresetInSong();
}

void SongSetPage::List_PresetInSong_Change() {
  EditorState& m = w_.State();
  ListSelectionClamp(w_.ListBox("List_PresetInSong"), kSongSteps - 1);
  const int s = SelectedRow(w_.ListBox("List_Song"), kSongCount);
  const int e = SelectedRow(w_.ListBox("List_PresetInSong"), kSongSteps);
  if (s < 0 || e < 0) return;
  SelectRow(w_.ListBox("List_AvPreset"), m.PresetInSong[e]);
  m.SongBpm = StepTempo(m, s, e);
  SelectItem(w_.ComboBox("BpmSBpm_CmbBox"), TempoItem(m.SongBpm));
}

void SongSetPage::List_AvPreset_DoubleClick() {
  EditorState& m = w_.State();
  Assign(w_.ListBox("List_Song"), kSongCount, w_.ListBox("List_PresetInSong"), kSongSteps,
         w_.ListBox("List_AvPreset"), kStepPresets, [&m](int s, int e, int d) {
           SetStepPreset(m, s, e, d);
           m.PresetInSong[e] = d;
           return SongEntryLine(m, e);
         });
}

void SongSetPage::TxtSongTitle_KeyUp() {
  EditorState& m = w_.State();
  QLineEdit* field = w_.TextField("TxtSongTitle");
  const int s = SelectedRow(w_.ListBox("List_Song"), kSongCount);
  if (!field || s < 0) return;
  const QString text = field->text();
  SetSongTitle(m, s, text);
  RelabelSong(s, text);
  if (QLabel* counter = w_.Label("SongTitleNumber")) {
    counter->setText(TitleCounter(text));
  }
}

void SongSetPage::BpmSBpm_CmbBox_TextChanged() {
  EditorState& m = w_.State();
  QComboBox* box = w_.ComboBox("BpmSBpm_CmbBox");
  if (!box) return;
  ComboTextCheck(box);
  const int s = SelectedRow(w_.ListBox("List_Song"), kSongCount);
  const int e = SelectedRow(w_.ListBox("List_PresetInSong"), kSongSteps);
  const int i = box->currentIndex();
  if (s < 0 || e < 0 || i < 0 || i >= kStepTempoItems) return;
  SetStepTempo(m, s, e, ItemTempo(i));
}

void SongSetPage::RelabelSong(long long song, const QString& title) {
  const QString line = SongLine(song, title);
  SetRowText(w_.ListBox("List_Song"), static_cast<int>(song), line);
  SetRowText(w_.ListBox("List_AvSong"), static_cast<int>(song), line);
  QListWidget* positions = w_.ListBox("List_SongInSet");
  for (int p = 0; p < kSetPositions; ++p) {
    if (w_.State().SongInSet[p] == song) SetRowText(positions, p, SetPositionLine(p, title));
  }
}

// ---- Set lists

void SongSetPage::List_Set_Change() {
  const int t = ListSelectionClamp(w_.ListBox("List_Set"), kSetCount - 1);
  if (t < 0) return;
  DisplaySongInSet();
}

void SongSetPage::List_SongInSet_Change() {
  ListSelectionClamp(w_.ListBox("List_SongInSet"), kSetPositions - 1);
  const int p = SelectedRow(w_.ListBox("List_SongInSet"), kSetPositions);
  if (p < 0) return;
  SelectRow(w_.ListBox("List_AvSong"), w_.State().SongInSet[p]);
}

void SongSetPage::List_AvSong_DoubleClick() {
  EditorState& m = w_.State();
  Assign(w_.ListBox("List_Set"), kSetCount, w_.ListBox("List_SongInSet"), kSetPositions,
         w_.ListBox("List_AvSong"), kSongCount, [&m](int t, int p, int s) {
           SetSetPositionSong(m, t, p, s);
           m.SongInSet[p] = s;
           return SetPositionLine(m, p);
         });
}

// ---- Copies

void SongSetPage::SongCopy_CmbBox_TextChanged() {
  ChooseCopyTarget("SongCopy_CmbBox", w_.State().SongCopy);
}

void SongSetPage::SetCopy_CmbBox_TextChanged() {
  ChooseCopyTarget("SetCopy_CmbBox", w_.State().SetCopy);
}

void SongSetPage::ChooseCopyTarget(const char* box, int64_t& target) {
  QComboBox* selector = w_.ComboBox(box);
  if (!selector) return;
  ComboTextCheck(selector);
  target = std::max(0, selector->currentIndex());
}

int SongSetPage::ConfirmedCopySource(const char* list, int rows, long long target) {
  const int source = SelectedRow(w_.ListBox(list), rows);
  if (source < 0 || target < 0 || target >= rows) return -1;
  return w_.Dialog().YesNo(QStringLiteral("Do you really want to copy?")) ? source : -1;
}

void SongSetPage::SongCopy_Btn_Action() {
  w_.TakeTypedText();  // the copy reads the image as the screen shows it
  EditorState& m = w_.State();
  const long long target = m.SongCopy;
  const int a = ConfirmedCopySource("List_Song", kSongCount, target);
  if (a < 0) return;
  CopySongRow(m, a, target);
  QLineEdit* field = w_.TextField("TxtSongTitle");
  RelabelSong(target, field ? field->text() : SongTitleChars(m, a));
}

void SongSetPage::SetCopy_Btn_Action() {
  w_.TakeTypedText();  // the copy reads the image as the screen shows it
  const long long target = w_.State().SetCopy;
  const int t = ConfirmedCopySource("List_Set", kSetCount, target);
  if (t >= 0) CopySetRow(w_.State(), t, target);
}

}  // namespace lz9
