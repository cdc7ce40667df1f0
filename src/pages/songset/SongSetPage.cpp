/*
 * Connects the song and set-list controls to the image. Selecting a song or set list decodes its
 * entries into `PresetInSong` or `SongInSet` and fills the lists that depend on it; a double click
 * in an available list writes the choice to both the image and that working copy. The display
 * helpers block signals, so selecting a row in code does not start the matching handler, and each
 * method must refresh the dependent controls itself. For a full redisplay the song and set lists
 * come first, because the other two displays start from the rows selected there.
 */
#include "pages/songset/SongSetPage.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>

#include "pages/songset/SongSetLines.h"
#include "ui/Common.h"
#include "ui/EditorHost.h"
#include "ui/Wiring.h"

namespace lz9 {

namespace {

// The selected row when it is one of the first `rows` rows, else -1.
int SelectedRow(QListWidget* list, int rows) {
  const int row = list->currentRow();
  return row < rows ? row : -1;
}

// A double click in an "available" list: after that list's clamp, reads the selected record
// (song or set list), its selected entry (step or position) and the chosen row, in this order;
// `store(record, entry, chosen)` writes the assignment and gives the entry's new line, which is
// then selected again. Does nothing when any of the three has no row.
template <typename Store>
void Assign(QListWidget* records, int recordCount, QListWidget* entries, int entryCount,
            QListWidget* available, int availableCount, Store store) {
  // The clamp may move the selection to the last available row, so its result is the row assigned,
  // not whatever was current before.
  const int chosen = ListSelectionClamp(available, availableCount - 1);
  const int record = SelectedRow(records, recordCount);
  const int entry = SelectedRow(entries, entryCount);
  if (record < 0 || entry < 0 || chosen < 0 || chosen >= availableCount) return;
  // `store` runs before the row is rewritten, so the new line already reflects the assignment.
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
  // Leaves early with the working copy and the entry lines still holding the previous record's
  // values.
  if (record < 0) return -1;
  // `entry` also fills the working copy as it goes, so the loop must run to the end before a
  // caller uses those values.
  for (int e = 0; e < entryCount; ++e) SetRowText(entries, e, entry(record, e));
  // This selection is silent, so the entry list's own handler does not run; the callers update the
  // available list and, for songs, the tempo themselves.
  SelectRow(entries, 0);
  return record;
}

SongSetControls Resolve(const EditorHost& w) {
  SongSetControls c;
  c.List_Song = Require<QListWidget>(w, "List_Song");
  c.List_PresetInSong = Require<QListWidget>(w, "List_PresetInSong");
  c.List_AvPreset = Require<QListWidget>(w, "List_AvPreset");
  c.TxtSongTitle = Require<QLineEdit>(w, "TxtSongTitle");
  c.SongTitleNumber = Require<QLabel>(w, "SongTitleNumber");
  c.BpmSBpm_CmbBox = Require<QComboBox>(w, "BpmSBpm_CmbBox");
  c.SongCopy_CmbBox = Require<QComboBox>(w, "SongCopy_CmbBox");
  c.SongCopy_Btn = Require<QPushButton>(w, "SongCopy_Btn");
  c.List_Set = Require<QListWidget>(w, "List_Set");
  c.List_SongInSet = Require<QListWidget>(w, "List_SongInSet");
  c.List_AvSong = Require<QListWidget>(w, "List_AvSong");
  c.SetCopy_CmbBox = Require<QComboBox>(w, "SetCopy_CmbBox");
  c.SetCopy_Btn = Require<QPushButton>(w, "SetCopy_Btn");
  return c;
}

}  // namespace

// `c_` is filled in the initializer list, so the pointers are in place before `Connect` uses them.
SongSetPage::SongSetPage(EditorHost& w) : w_(w), c_(Resolve(w)) { Connect(); }

// The handlers capture `this`, so the page must stay alive at the same address for as long as its
// controls can call them.
void SongSetPage::Connect() {
  OnSelectionChanged(c_.List_Song, [this] { List_Song_Change(); });
  OnSelectionChanged(c_.List_PresetInSong, [this] { List_PresetInSong_Change(); });
  OnDoubleClick(c_.List_AvPreset, [this] { List_AvPreset_DoubleClick(); });
  OnTextEdit(c_.TxtSongTitle, [this] { TxtSongTitle_KeyUp(); });
  OnTypedText(c_.BpmSBpm_CmbBox, [this] { BpmSBpm_CmbBox_TextChanged(); });
  OnTypedText(c_.SongCopy_CmbBox, [this] { SongCopy_CmbBox_TextChanged(); });
  OnClicked(c_.SongCopy_Btn, [this] { SongCopy_Btn_Action(); });
  OnSelectionChanged(c_.List_Set, [this] { List_Set_Change(); });
  OnSelectionChanged(c_.List_SongInSet, [this] { List_SongInSet_Change(); });
  OnDoubleClick(c_.List_AvSong, [this] { List_AvSong_DoubleClick(); });
  OnTypedText(c_.SetCopy_CmbBox, [this] { SetCopy_CmbBox_TextChanged(); });
  OnClicked(c_.SetCopy_Btn, [this] { SetCopy_Btn_Action(); });
  for (QListWidget* list : {c_.List_Song, c_.List_PresetInSong, c_.List_AvPreset, c_.List_Set,
                            c_.List_SongInSet, c_.List_AvSong}) {
    OnCellPaint(list, &SongSetPage::List_CellBackgroundPaint);
  }
}

void SongSetPage::List_CellBackgroundPaint(QPainter* g, int, int, const QRect& cell) {
  ListCellShade(g, cell);
}

// ---- Displays: they set controls without raising handlers and write nothing.

void SongSetPage::DisplaySongSetLists() {
  const EditorState& m = w_.State();
  for (int s = 0; s < kSongCount; ++s) {
    const QString line = SongLine(m, s);
    SetRowText(c_.List_Song, s, line);
    SetRowText(c_.List_AvSong, s, line);
  }
  // Selecting silently means `List_Song_Change` does not follow, hence the explicit title display.
  // The steps and set positions are left to the two display calls that come after this one.
  SelectRow(c_.List_Song, 0);
  DisplaySongTitle(0);
  for (int t = 0; t < kSetCount; ++t) SetRowText(c_.List_Set, t, SetLine(t));
  SelectRow(c_.List_Set, 0);
}

void SongSetPage::DisplaySongTitle(long long song) {
  QLineEdit* field = c_.TxtSongTitle;
  // The stored title is padded to 16 characters. The padding is cut off for editing, so a title of
  // 5 letters and 11 spaces shows as 5 letters; spaces typed at the end disappear here too.
  QString title = SongTitleChars(w_.State(), song);
  while (title.endsWith(QLatin1Char(' '))) title.chop(1);
  {
    // Keeps a redisplay from being taken for a user's edit and written back to the image.
    const QSignalBlocker block(field);
    field->setText(title);
  }
  c_.SongTitleNumber->setText(TitleCounter(field->text()));
}

void SongSetPage::DisplayPresetInSong() {
  EditorState& m = w_.State();
  QListWidget* steps = c_.List_PresetInSong;
  const int s = ShowEntries(c_.List_Song, kSongCount, steps, kSongSteps, [&m](int song, int e) {
    // Must come before `SongEntryLine`, which looks up the title through `PresetInSong[e]`.
    m.PresetInSong[e] = StepPreset(m, song, e);
    return SongEntryLine(m, e);
  });
  if (s < 0) return;
  // A stored preset or tempo that no row or item stands for shows no selection.
  SelectRow(c_.List_AvPreset, m.PresetInSong[0]);
  // The current row is still -1 if the list has no rows; step 0 is used then, which keeps the step
  // index valid.
  const int e = std::max(0, steps->currentRow());
  // Items count from tempo 40, so a stored 120 selects item 80. A tempo outside 40..211 gives -1,
  // which empties the selector.
  SelectItem(c_.BpmSBpm_CmbBox, TempoItem(StepTempo(m, s, e)));
}

void SongSetPage::DisplaySongInSet() {
  EditorState& m = w_.State();
  const int t =
      ShowEntries(c_.List_Set, kSetCount, c_.List_SongInSet, kSetPositions, [&m](int set, int p) {
        // Must come before `SetPositionLine`, which reads the song from `SongInSet[p]`.
        m.SongInSet[p] = SetPositionSong(m, set, p);
        return SetPositionLine(m, p);
      });
  if (t < 0) return;
  SelectRow(c_.List_AvSong, m.SongInSet[0]);
}

// ---- Songs

void SongSetPage::List_Song_Change() {
  // A lost selection falls back to the last song, not the first. The clamp is silent, so this
  // handler is not entered again.
  const int s = ListSelectionClamp(c_.List_Song, kSongCount - 1);
  if (s < 0) return;
  {
    const QSignalBlocker block(c_.TxtSongTitle);
    c_.TxtSongTitle->clear();
  }
  DisplaySongTitle(s);
  // Reads the selected song from the list again, so it relies on the clamp above. It also moves
  // the step selection back to the first step.
  DisplayPresetInSong();
}

void SongSetPage::List_PresetInSong_Change() {
  EditorState& m = w_.State();
  ListSelectionClamp(c_.List_PresetInSong, kSongSteps - 1);
  const int s = SelectedRow(c_.List_Song, kSongCount);
  const int e = SelectedRow(c_.List_PresetInSong, kSongSteps);
  if (s < 0 || e < 0) return;
  // The preset comes from the working copy, which holds the shown song's steps, but the tempo has
  // no such copy and is decoded from the image.
  SelectRow(c_.List_AvPreset, m.PresetInSong[e]);
  SelectItem(c_.BpmSBpm_CmbBox, TempoItem(StepTempo(m, s, e)));
}

void SongSetPage::List_AvPreset_DoubleClick() {
  EditorState& m = w_.State();
  Assign(c_.List_Song, kSongCount, c_.List_PresetInSong, kSongSteps, c_.List_AvPreset, kStepPresets,
         [&m](int s, int e, int d) {
           SetStepPreset(m, s, e, d);
           // The image alone is not enough: the new line and later step selections read the preset
           // from here.
           m.PresetInSong[e] = d;
           return SongEntryLine(m, e);
         });
}

void SongSetPage::TxtSongTitle_KeyUp() {
  EditorState& m = w_.State();
  const int s = SelectedRow(c_.List_Song, kSongCount);
  if (s < 0) return;
  const QString text = c_.TxtSongTitle->text();
  // The image is updated on each edit, so no separate save step is needed. The labels then take
  // the field's text, which lacks the padding of the stored title.
  SetSongTitle(m, s, text);
  RelabelSong(s, text);
  c_.SongTitleNumber->setText(TitleCounter(text));
}

void SongSetPage::BpmSBpm_CmbBox_TextChanged() {
  EditorState& m = w_.State();
  QComboBox* box = c_.BpmSBpm_CmbBox;
  // Settles the index before it is read below. Text that matches no item becomes item 0, and with
  // a song and step selected tempo 40 is then stored.
  ComboTextCheck(box);
  const int s = SelectedRow(c_.List_Song, kSongCount);
  const int e = SelectedRow(c_.List_PresetInSong, kSongSteps);
  const int i = box->currentIndex();
  // Limits `i` to 0..171, so `ItemTempo` stays within 40..211.
  if (s < 0 || e < 0 || i < 0 || i >= kStepTempoItems) return;
  SetStepTempo(m, s, e, ItemTempo(i));
}

void SongSetPage::RelabelSong(long long song, const QString& title) {
  const QString line = SongLine(song, title);
  SetRowText(c_.List_Song, static_cast<int>(song), line);
  SetRowText(c_.List_AvSong, static_cast<int>(song), line);
  for (int p = 0; p < kSetPositions; ++p) {
    // One song may stand at several positions of the set list, so the loop goes on after a match.
    // `SongInSet` describes the shown set list only; other set lists pick up the title when they
    // are displayed.
    if (w_.State().SongInSet[p] == song) {
      SetRowText(c_.List_SongInSet, p, SetPositionLine(p, title));
    }
  }
}

// ---- Set lists

void SongSetPage::List_Set_Change() {
  const int t = ListSelectionClamp(c_.List_Set, kSetCount - 1);
  if (t < 0) return;
  // Takes the set list from the list's selection, so the clamp has to come first.
  DisplaySongInSet();
}

void SongSetPage::List_SongInSet_Change() {
  ListSelectionClamp(c_.List_SongInSet, kSetPositions - 1);
  const int p = SelectedRow(c_.List_SongInSet, kSetPositions);
  if (p < 0) return;
  // Only points the available list at the position's song; nothing is stored until a double click
  // there.
  SelectRow(c_.List_AvSong, w_.State().SongInSet[p]);
}

void SongSetPage::List_AvSong_DoubleClick() {
  EditorState& m = w_.State();
  Assign(c_.List_Set, kSetCount, c_.List_SongInSet, kSetPositions, c_.List_AvSong, kSongCount,
         [&m](int t, int p, int s) {
           SetSetPositionSong(m, t, p, s);
           // Keeps the working copy in step with the image, since `SetPositionLine` and
           // `RelabelSong` both read it.
           m.SongInSet[p] = s;
           return SetPositionLine(m, p);
         });
}

// ---- Copies

void SongSetPage::SongCopy_CmbBox_TextChanged() {
  ChooseCopyTarget(c_.SongCopy_CmbBox, w_.State().SongCopy);
}

void SongSetPage::SetCopy_CmbBox_TextChanged() {
  ChooseCopyTarget(c_.SetCopy_CmbBox, w_.State().SetCopy);
}

void SongSetPage::ChooseCopyTarget(QComboBox* selector, int64_t& target) {
  ComboTextCheck(selector);
  // An empty selector has index -1, which becomes target 0. The choice is kept in the program's
  // state until the copy button reads it.
  target = std::max(0, selector->currentIndex());
}

int SongSetPage::ConfirmedCopySource(QListWidget* list, int rows, long long target) {
  const int source = SelectedRow(list, rows);
  // Both ends are checked before the question, so the user is not asked about a copy that cannot
  // happen.
  if (source < 0 || target < 0 || target >= rows) return -1;
  return w_.Dialog().YesNo(QStringLiteral("Do you really want to copy?")) ? source : -1;
}

void SongSetPage::SongCopy_Btn_Action() {
  w_.TakeTypedText();  // the copy reads the image as the screen shows it
  EditorState& m = w_.State();
  const long long target = m.SongCopy;
  const int a = ConfirmedCopySource(c_.List_Song, kSongCount, target);
  if (a < 0) return;
  CopySongRow(m, a, target);
  // The title field still shows the source song's title, which the target now shares. The
  // selection stays on the source, so its steps need no redisplay.
  RelabelSong(target, c_.TxtSongTitle->text());
}

void SongSetPage::SetCopy_Btn_Action() {
  w_.TakeTypedText();  // the copy reads the image as the screen shows it
  const long long target = w_.State().SetCopy;
  const int t = ConfirmedCopySource(c_.List_Set, kSetCount, target);
  // Nothing is relabelled: a set list's line shows only its number, and the positions on screen
  // belong to the source, which the copy leaves unchanged.
  if (t >= 0) CopySetRow(w_.State(), t, target);
}

}  // namespace lz9
