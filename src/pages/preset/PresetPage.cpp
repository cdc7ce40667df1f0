/*
 * Links the preset page's controls to the selected row of SysExBuffer, in both directions. A
 * selection in List_Preset draws the title, switches and selectors from the row and then emits
 * PresetSelected; an edit runs the other way, from the control through the PresetRecord functions
 * into the row. The switch and selector steps hold no row of their own but ask SelectedPresetRow
 * each time and do nothing on -1, so the list selection must be in place before they run.
 */
#include "pages/preset/PresetPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include "image/TitleText.h"
#include "ui/Common.h"
#include "ui/EditorHost.h"
#include "ui/Wiring.h"

namespace lz9 {

namespace {

// Runs the selector text check; false when the selector ends with no item.
bool ItemAfterTextCheck(QComboBox* box) {
  ComboTextCheck(box);
  return box->currentIndex() >= 0;
}

bool InRange(int k, int count) { return k >= 0 && k < count; }

// Looks the controls up by name once; the arrays are filled in the index order that the handlers
// and the PresetRecord functions use, so a slot and field pair means the same control and the same
// stored byte throughout.
PresetControls Resolve(const EditorHost& w) {
  PresetControls c;
  c.List_Preset = Require<QListWidget>(w, "List_Preset");
  c.List_AvPreset = Require<QListWidget>(w, "List_AvPreset");
  c.List_PresetInSong = Require<QListWidget>(w, "List_PresetInSong");
  c.TxtPresetTitle = Require<QLineEdit>(w, "TxtPresetTitle");
  c.PresetTitleNumber = Require<QLabel>(w, "PresetTitleNumber");
  for (int sw = 0; sw < kSwitchCount; ++sw) {
    c.SelectIa_ChkBox[sw] = Require<QCheckBox>(w, SwitchBoxName(sw));
  }
  for (int slot = 0; slot < kPresetSlots; ++slot) {
    for (int f = 0; f < kPcFields; ++f) {
      c.SelectPc_CmbBox[slot][f] = Require<QComboBox>(w, PcSelectorName(slot, f));
    }
    for (int f = 0; f < kCcFields; ++f) {
      c.SelectCc_CmbBox[slot][f] = Require<QComboBox>(w, CcSelectorName(slot, f));
    }
  }
  for (int f = 0; f < kXpdlFields; ++f) {
    c.SelectXpdlP_CmbBox[f] = Require<QComboBox>(w, XpdlSelectorName(f));
  }
  for (int f = 0; f < kBpmFields; ++f) {
    c.SelectBpmP_CmbBox[f] = Require<QComboBox>(w, BpmSelectorName(f));
  }
  c.PresetCopy_CmbBox = Require<QComboBox>(w, "PresetCopy_CmbBox");
  c.PresetCopy_Btn = Require<QPushButton>(w, "PresetCopy_Btn");
  return c;
}

}  // namespace

PresetPage::PresetPage(EditorHost& w) : w_(w), c_(Resolve(w)) { Connect(); }

// Each lambda captures its indices by value, because the loop variables are gone by the time a
// signal arrives.
void PresetPage::Connect() {
  OnSelectionChanged(c_.List_Preset, [this] { List_Preset_Change(); });
  OnCellPaint(c_.List_Preset, [this](QPainter* g, int, int, const QRect& cell) {
    List_Preset_CellBackgroundPaint(g, cell);
  });
  OnTextEdit(c_.TxtPresetTitle, [this] { TxtPresetTitle_KeyUp(); });
  for (int sw = 0; sw < kSwitchCount; ++sw) {
    OnClicked(c_.SelectIa_ChkBox[sw], [this, sw] { ChkBox_Action(sw); });
  }
  for (int slot = 0; slot < kPresetSlots; ++slot) {
    for (int f = 0; f < kPcFields; ++f) {
      OnTypedText(c_.SelectPc_CmbBox[slot][f], [this, slot, f] { Pc_CmbBox_TextChanged(slot, f); });
    }
    for (int f = 0; f < kCcFields; ++f) {
      OnTypedText(c_.SelectCc_CmbBox[slot][f], [this, slot, f] { Cc_CmbBox_TextChanged(slot, f); });
    }
  }
  for (int f = 0; f < kXpdlFields; ++f) {
    OnTypedText(c_.SelectXpdlP_CmbBox[f], [this, f] { XpdlP_CmbBox_TextChanged(f); });
  }
  for (int f = 0; f < kBpmFields; ++f) {
    OnTypedText(c_.SelectBpmP_CmbBox[f], [this, f] { BpmP_CmbBox_TextChanged(f); });
  }
  OnTypedText(c_.PresetCopy_CmbBox, [this] { PresetCopy_CmbBox_TextChanged(); });
  OnClicked(c_.PresetCopy_Btn, [this] { PresetCopy_Btn_Action(); });
}

void PresetPage::List_Preset_CellBackgroundPaint(QPainter* g, const QRect& cell) {
  ListCellShade(g, cell);
}

// One click stores the whole byte that holds the switch: switch 15 lies in the group 14..18, so
// byte 2 is rebuilt. An unknown switch gives -1, which IaDataChange ignores.
void PresetPage::ChkBox_Action(int sw) { IaDataChange(SwitchByteOf(sw)); }

// A selector's handler: the text check on that selector, then the field store, which reads the
// selector anew.
void PresetPage::Pc_CmbBox_TextChanged(int slot, int field) {
  if (!InRange(slot, kPresetSlots) || !InRange(field, kPcFields)) return;
  if (ItemAfterTextCheck(c_.SelectPc_CmbBox[slot][field])) PcChanged(slot, field);
}

void PresetPage::Cc_CmbBox_TextChanged(int slot, int field) {
  if (!InRange(slot, kPresetSlots) || !InRange(field, kCcFields)) return;
  if (ItemAfterTextCheck(c_.SelectCc_CmbBox[slot][field])) CcChanged(slot, field);
}

void PresetPage::XpdlP_CmbBox_TextChanged(int field) {
  if (!InRange(field, kXpdlFields)) return;
  if (ItemAfterTextCheck(c_.SelectXpdlP_CmbBox[field])) XpdlChanged(field);
}

void PresetPage::BpmP_CmbBox_TextChanged(int field) {
  if (!InRange(field, kBpmFields)) return;
  if (ItemAfterTextCheck(c_.SelectBpmP_CmbBox[field])) PresetBpmChanged(field);
}

// The list gives -1 when nothing is selected, and that value fails IsPresetRow, so callers need
// only test for a negative row.
long long PresetPage::SelectedPresetRow() const {
  const int row = c_.List_Preset->currentRow();
  return IsPresetRow(row) && row < c_.List_Preset->count() ? row : -1;
}

void PresetPage::DisplayPresetLists() {
  for (int r = 0; r <= kLastPresetRow; ++r) {
    const QString line = PresetLine(r, PresetTitle(w_.State(), r));
    SetRowText(c_.List_Preset, r, line);
    // The last row is the global preset, which has a line in List_Preset only.
    if (r < kLastPresetRow) SetRowText(c_.List_AvPreset, r, line);
  }
  // The title is shown explicitly for row 0; the switches and selectors are left to the display
  // steps that follow, which need this selection.
  SelectRow(c_.List_Preset, 0);
  DisplayPresetTitle(0);
}

// Stored titles are padded with spaces to their full length, so the padding is cut before display:
// "LEAD" and twelve spaces shows as "LEAD". Spaces inside the title stay.
void PresetPage::DisplayPresetTitle(long long row) {
  QString title = PresetTitle(w_.State(), row);
  while (title.endsWith(QLatin1Char(' '))) title.chop(1);
  {
    // With the signals blocked, filling the field is not taken for typing and does not write the
    // title back.
    const QSignalBlocker block(c_.TxtPresetTitle);
    c_.TxtPresetTitle->setText(title);
    // Read back because a line edit may shorten what it is given to its maximum length; the
    // counter must match the visible text.
    title = c_.TxtPresetTitle->text();
  }
  c_.PresetTitleNumber->setText(TitleCounter(title));
}

// Redraws the page for the new selection. The signal comes last, so whoever hears it finds the
// title, switches and selectors already showing the new preset.
void PresetPage::List_Preset_Change() {
  const int row = ListSelectionClamp(c_.List_Preset, kLastPresetRow);
  if (!IsPresetRow(row)) return;
  {
    const QSignalBlocker block(c_.TxtPresetTitle);
    c_.TxtPresetTitle->clear();
  }
  DisplayPresetTitle(row);
  DisplayCombination();
  DisplayPresetComboBox();
  emit PresetSelected();
}

void PresetPage::RewriteLines(long long row, const QString& title) {
  const QString line = PresetLine(row, title);
  SetRowText(c_.List_Preset, static_cast<int>(row), line);
  if (row < kLastPresetRow) SetRowText(c_.List_AvPreset, static_cast<int>(row), line);
  // The loop runs through all six song entries without stopping at a match, since one preset may
  // stand in several of them.
  for (int e = 0; e < 6; ++e) {
    if (w_.State().PresetInSong[e] == row) {
      SetRowText(c_.List_PresetInSong, e, SongEntryLine(e, title));
    }
  }
}

// The title goes into the row first, then into the lines that show it, then into the counter. With
// no preset selected nothing is stored.
void PresetPage::TxtPresetTitle_KeyUp() {
  const long long row = SelectedPresetRow();
  if (row < 0) return;
  const QString text = c_.TxtPresetTitle->text();
  WriteTitle(w_.State(), row, text);
  RewriteLines(row, text);
  c_.PresetTitleNumber->setText(TitleCounter(text));
}

void PresetPage::DisplaySwitches() {
  const long long row = SelectedPresetRow();
  if (row < 0) return;
  // The row's first four bytes hold the switches, one group per byte. DecodeSwitchByte fills just
  // the entries of its group, and the inner loop reads just those.
  for (int b = 0; b < 4; ++b) {
    SwitchStates on{};
    DecodeSwitchByte(b, w_.State().SysExBuffer[row][b], on);
    const SwitchGroup g = kSwitchGroups[b];
    for (int i = 0; i < g.count; ++i) {
      QCheckBox* box = c_.SelectIa_ChkBox[g.first + i];
      // Blocked so that the redraw does not reach listeners as a change by the user.
      const QSignalBlocker block(box);
      box->setChecked(on[g.first + i]);
    }
  }
}

// Rebuilds the byte from all check boxes of its group, not just the one clicked, and replaces it
// whole. Bits without a switch therefore become 0: byte 2 has five switches, so its bits 5..7 are
// cleared. The selector stores below differ in that they keep foreign bits.
void PresetPage::IaDataChange(int byteIndex) {
  if (byteIndex < 0 || byteIndex > 3) return;
  SwitchStates on{};
  const SwitchGroup g = kSwitchGroups[byteIndex];
  for (int i = 0; i < g.count; ++i) on[g.first + i] = c_.SelectIa_ChkBox[g.first + i]->isChecked();
  const long long row = SelectedPresetRow();
  if (row < 0) return;
  w_.State().SysExBuffer[row][byteIndex] = EncodeSwitchByte(byteIndex, on);
}

// Selects in every selector the item decoded from the row. It reads the row but never writes it,
// so a stored value without a matching item is not altered by being displayed.
void PresetPage::DisplayPresetComboBox() {
  const EditorState& m = w_.State();
  const long long row = SelectedPresetRow();
  if (row < 0) return;
  for (int k = 0; k < kPresetSlots; ++k) {
    const PcItems it = DecodePc(ReadPc(m, row, k));
    for (int f = 0; f < kPcFields; ++f) SelectItem(c_.SelectPc_CmbBox[k][f], it[f]);
  }
  for (int k = 0; k < kPresetSlots; ++k) {
    const CcItems it = DecodeCc(ReadCc(m, row, k));
    for (int f = 0; f < kCcFields; ++f) SelectItem(c_.SelectCc_CmbBox[k][f], it[f]);
  }
  const XpdlItems pedal = DecodeXpdl(ReadXpdl(m, row));
  for (int f = 0; f < kXpdlFields; ++f) SelectItem(c_.SelectXpdlP_CmbBox[f], pedal[f]);
  const BpmItems tempo = DecodeBpm(ReadBpm(m, row));
  SelectItem(c_.SelectBpmP_CmbBox[0], tempo[0]);
  // The decoded tempo is a value, while the list starts at 40: tempo 120 selects item 80, and 210
  // selects item 170.
  SelectItem(c_.SelectBpmP_CmbBox[1], tempo[1] - kTempoFirst);
}

// The editors below write the changed field back into its slot; only the bits of that field
// change in the row (EditPc and kin), so a value from a file that no selector can show stays
// until it is edited.

void PresetPage::PcChanged(int slot, int field) {
  if (!InRange(slot, kPresetSlots) || !InRange(field, kPcFields)) return;
  const int64_t item = c_.SelectPc_CmbBox[slot][field]->currentIndex();
  const long long row = SelectedPresetRow();
  if (row < 0 || item < 0) return;
  WritePc(w_.State(), row, slot, EditPc(ReadPc(w_.State(), row, slot), field, item));
}

void PresetPage::CcChanged(int slot, int field) {
  if (!InRange(slot, kPresetSlots) || !InRange(field, kCcFields)) return;
  const int64_t item = c_.SelectCc_CmbBox[slot][field]->currentIndex();
  const long long row = SelectedPresetRow();
  if (row < 0 || item < 0) return;
  WriteCc(w_.State(), row, slot, EditCc(ReadCc(w_.State(), row, slot), field, item));
}

// The pedal has one record per preset, hence no slot index; otherwise the same read, edit and
// write as for the slots.
void PresetPage::XpdlChanged(int field) {
  if (!InRange(field, kXpdlFields)) return;
  const int64_t item = c_.SelectXpdlP_CmbBox[field]->currentIndex();
  const long long row = SelectedPresetRow();
  if (row < 0 || item < 0) return;
  WriteXpdl(w_.State(), row, EditXpdl(ReadXpdl(w_.State(), row), field, item));
}

void PresetPage::PresetBpmChanged(int field) {
  if (!InRange(field, kBpmFields)) return;
  const int64_t item = c_.SelectBpmP_CmbBox[field]->currentIndex();
  const long long row = SelectedPresetRow();
  if (row < 0 || item < 0) return;
  // Field 0 is the select item and is stored as it is; the tempo item becomes a tempo value first,
  // so item 80 is passed on as 120.
  const int64_t value = field == 0 ? item : item + kTempoFirst;
  WriteBpm(w_.State(), row, EditBpm(ReadBpm(w_.State(), row), field, value));
}

// Remembers only the target of the copy. The item index is used directly as a preset row, and the
// button reads it later from the state.
void PresetPage::PresetCopy_CmbBox_TextChanged() {
  if (ItemAfterTextCheck(c_.PresetCopy_CmbBox))
    w_.State().PresetCopy = c_.PresetCopy_CmbBox->currentIndex();
}

void PresetPage::PresetCopy_Btn_Action() {
  w_.TakeTypedText();  // the copy reads the image as the screen shows it
  // Taken after the typed text, so that the source row already holds pending edits when its bytes
  // are copied.
  const long long source = SelectedPresetRow();
  if (source < 0) return;
  if (!w_.Dialog().YesNo(QStringLiteral("Do you really want to copy?"))) return;
  const long long target = w_.State().PresetCopy;
  // Checked before the loop because the target indexes SysExBuffer directly.
  if (!IsPresetRow(target)) return;
  // Copies the entire row, title bytes included. The selection stays on the source, so its
  // controls need no redraw; choosing the source as target changes nothing.
  for (int j = 0; j < kRowBytes; ++j)
    w_.State().SysExBuffer[target][j] = w_.State().SysExBuffer[source][j];
  // The title field still shows the source's title, which is now the target's as well.
  RewriteLines(target, c_.TxtPresetTitle->text());
}

}  // namespace lz9
