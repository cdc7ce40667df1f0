#include "pages/preset/PresetPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <array>
#include <vector>

#include "pages/preset/PresetRecord.h"
#include "image/TitleText.h"
#include "ui/Common.h"
#include "ui/EditorHost.h"

namespace lz9 {

namespace {

constexpr std::array<const char*, 4> kPcFields{"Ch", "Msb", "Lsb", "Num"};
constexpr std::array<const char*, 3> kCcFields{"Ch", "Num", "Val"};
constexpr std::array<const char*, 6> kXpdlFields{"Sel", "Ch", "Num", "Max", "Min", "Beg"};
constexpr std::array<const char*, 2> kBpmFields{"Sel", "Bpm"};

std::string PcName(int slot, int field) {
  return "Pc" + std::to_string(slot + 1) + kPcFields[field] + "_CmbBox";
}
std::string CcName(int slot, int field) {
  return "Cc" + std::to_string(slot + 1) + kCcFields[field] + "_CmbBox";
}
std::string XpdlName(int field) { return std::string("XpdlP") + kXpdlFields[field] + "_CmbBox"; }
std::string BpmName(int field) { return std::string("BpmP") + kBpmFields[field] + "_CmbBox"; }

template <typename T>
T* FromTable(const std::vector<T*>& table, int index) {
  if (index < 0 || index >= static_cast<int>(table.size())) return nullptr;
  return table[index];
}

// The selector that raised the event, or the one the table names.
QComboBox* EventBox(const ControlEvent& e, QComboBox* fallback) {
  if (auto* box = qobject_cast<QComboBox*>(e.control)) return box;
  return fallback;
}

// Runs the selector text check; false when the selector ends with no item.
bool CheckedIndex(QComboBox* box, int& index) {
  if (!box) return false;
  ComboTextCheck(box);
  index = box->currentIndex();
  return index >= 0;
}

// The counter counts characters as the stored title does: one outside the
// 16-bit range is one character, not two.
// A selector's text-changed handler: the text check on the selector that
// raised the event, then the field operation, which reads the selector anew.
template <typename Box, typename Change>
void SetSelectorHandler(EditorHost& w, const std::string& name, Box box, Change change) {
  w.SetHandler(name + "_TextChanged", PageHandler([box, change](const ControlEvent& e) {
                 int index = -1;
                 if (CheckedIndex(EventBox(e, box()), index)) change();
               }));
}

}  // namespace

const char* SwitchName(int sw) { return sw >= 0 && sw < kSwitchCount ? kSwitchNames[sw] : ""; }

PresetPage::PresetPage(EditorHost& w) : w_(w) { InstallHandlers(); }

void PresetPage::InstallHandlers() {
  w_.SetHandler("List_Preset_Change",
                PageHandler([this](const ControlEvent&) { List_Preset_Change(); }));
  w_.SetHandler("List_Preset_CellBackgroundPaint",
                PageHandler([](const ControlEvent& e) { ListCellShade(e.g, e.cell); }));
  w_.SetHandler("TxtPresetTitle_KeyUp",
                PageHandler([this](const ControlEvent&) { TxtPresetTitle_KeyUp(); }));
  for (int sw = 0; sw < kSwitchCount; ++sw) {
    const int byteIndex = SwitchByteOf(sw);
    w_.SetHandler(std::string(kSwitchNames[sw]) + "ChkBox_Action",
                  PageHandler([this, byteIndex](const ControlEvent&) { IaDataChange(byteIndex); }));
  }
  // One handler per selector, all running the same field operation.
  for (int slot = 0; slot < 8; ++slot) {
    for (int field = 0; field < 4; ++field) {
      SetSelectorHandler(
          w_, PcName(slot, field), [this, slot, field] { return PcBox(slot, field); },
          [this, slot, field] { PcChanged(slot, field); });
    }
    for (int field = 0; field < 3; ++field) {
      SetSelectorHandler(
          w_, CcName(slot, field), [this, slot, field] { return CcBox(slot, field); },
          [this, slot, field] { CcChanged(slot, field); });
    }
  }
  for (int field = 0; field < 6; ++field) {
    SetSelectorHandler(
        w_, XpdlName(field), [this, field] { return XpdlBox(field); },
        [this, field] { XpdlChanged(field); });
  }
  for (int field = 0; field < 2; ++field) {
    SetSelectorHandler(
        w_, BpmName(field), [this, field] { return BpmBox(field); },
        [this, field] { PresetBpmChanged(field); });
  }
  w_.SetHandler("PresetCopy_CmbBox_TextChanged",
                PageHandler([this](const ControlEvent&) { PresetCopy_CmbBox_TextChanged(); }));
  w_.SetHandler("PresetCopy_Btn_Action",
                PageHandler([this](const ControlEvent&) { PresetCopy_Btn_Action(); }));
}

QCheckBox* PresetPage::SwitchBox(int sw) const {
  if (auto* box = FromTable(w_.Tables().SelectIa_ChkBox, sw)) return box;
  if (sw < 0 || sw >= kSwitchCount) return nullptr;
  return w_.CheckBox(std::string(kSwitchNames[sw]) + "ChkBox");
}

QComboBox* PresetPage::PcBox(int slot, int field) const {
  if (slot < 0 || slot > 7 || field < 0 || field > 3) return nullptr;
  const std::vector<QComboBox*>* tables[] = {
      &w_.Tables().SelectPcCh_CmbBox, &w_.Tables().SelectPcMsb_CmbBox,
      &w_.Tables().SelectPcLsb_CmbBox, &w_.Tables().SelectPcNum_CmbBox};
  if (auto* box = FromTable(*tables[field], slot)) return box;
  return w_.ComboBox(PcName(slot, field));
}

QComboBox* PresetPage::CcBox(int slot, int field) const {
  if (slot < 0 || slot > 7 || field < 0 || field > 2) return nullptr;
  const std::vector<QComboBox*>* tables[] = {&w_.Tables().SelectCcCh_CmbBox,
                                             &w_.Tables().SelectCcNum_CmbBox,
                                             &w_.Tables().SelectCcVal_CmbBox};
  if (auto* box = FromTable(*tables[field], slot)) return box;
  return w_.ComboBox(CcName(slot, field));
}

QComboBox* PresetPage::XpdlBox(int field) const {
  if (field < 0 || field > 5) return nullptr;
  if (auto* box = FromTable(w_.Tables().SelectXpdlP_CmbBox, field)) return box;
  return w_.ComboBox(XpdlName(field));
}

QComboBox* PresetPage::BpmBox(int field) const {
  if (field < 0 || field > 1) return nullptr;
  if (auto* box = FromTable(w_.Tables().SelectBpmP_CmbBox, field)) return box;
  return w_.ComboBox(BpmName(field));
}

long long PresetPage::SelectedPresetRow() const {
  QListWidget* list = w_.ListBox("List_Preset");
  if (!list) return -1;
  const int row = list->currentRow();
  return IsPresetRow(row) && row < list->count() ? row : -1;
}

void PresetPage::DisplayPresetLists() {
  QListWidget* presets = w_.ListBox("List_Preset");
  QListWidget* available = w_.ListBox("List_AvPreset");
  for (int r = 0; r <= kLastPresetRow; ++r) {
    const QString line = PresetLine(r, PresetTitle(w_.State(), r));
    SetRowText(presets, r, line);
    if (r < kLastPresetRow) SetRowText(available, r, line);
  }
  SelectRow(presets, 0);
  DisplayPresetTitle(0);
}

void PresetPage::DisplayPresetTitle(long long row) {
  QString title = PresetTitle(w_.State(), row);
  while (title.endsWith(QLatin1Char(' '))) title.chop(1);
  if (QLineEdit* field = w_.TextField("TxtPresetTitle")) {
    const QSignalBlocker block(field);
    field->setText(title);
    title = field->text();
  }
  if (QLabel* counter = w_.Label("PresetTitleNumber")) counter->setText(TitleCounter(title));
}

void PresetPage::List_Preset_Change() {
  const int row = ListSelectionClamp(w_.ListBox("List_Preset"), kLastPresetRow);
  if (!IsPresetRow(row)) return;
  if (QLineEdit* field = w_.TextField("TxtPresetTitle")) {
    const QSignalBlocker block(field);
    field->clear();
  }
  DisplayPresetTitle(row);
  DisplayCombination();
  DisplayPresetComboBox();
  w_.PresetSelected();
}

void PresetPage::RewriteLines(long long row, const QString& title) {
  const QString line = PresetLine(row, title);
  SetRowText(w_.ListBox("List_Preset"), static_cast<int>(row), line);
  if (row < kLastPresetRow) SetRowText(w_.ListBox("List_AvPreset"), static_cast<int>(row), line);
  QListWidget* steps = w_.ListBox("List_PresetInSong");
  for (int e = 0; e < 6; ++e) {
    if (w_.State().PresetInSong[e] == row) SetRowText(steps, e, SongEntryLine(e, title));
  }
}

void PresetPage::TxtPresetTitle_KeyUp() {
  const long long row = SelectedPresetRow();
  QLineEdit* field = w_.TextField("TxtPresetTitle");
  if (row < 0 || !field) return;
  const QString text = field->text();
  WriteTitle(w_.State(), row, text);
  RewriteLines(row, text);
  if (QLabel* counter = w_.Label("PresetTitleNumber")) counter->setText(TitleCounter(text));
}

void PresetPage::DisplaySwitches() {
  const long long row = SelectedPresetRow();
  if (row < 0) return;
  for (int b = 0; b < 4; ++b) {
    SwitchStates on{};
    DecodeSwitchByte(b, w_.State().SysExBuffer[row][b], on);
    const SwitchGroup g = kSwitchGroups[b];
    for (int i = 0; i < g.count; ++i) {
      if (QCheckBox* box = SwitchBox(g.first + i)) {
        const QSignalBlocker block(box);
        box->setChecked(on[g.first + i]);
      }
    }
  }
}

void PresetPage::IaDataChange(int byteIndex) {
  if (byteIndex < 0 || byteIndex > 3) return;
  SwitchStates on{};
  const SwitchGroup g = kSwitchGroups[byteIndex];
  for (int i = 0; i < g.count; ++i) {
    QCheckBox* box = SwitchBox(g.first + i);
    on[g.first + i] = box && box->isChecked();
  }
  const long long row = SelectedPresetRow();
  if (row < 0) return;
  w_.State().SysExBuffer[row][byteIndex] = EncodeSwitchByte(byteIndex, on);
}

void PresetPage::DisplayPresetComboBox() {
  EditorState& m = w_.State();
  const long long row = SelectedPresetRow();
  if (row < 0) return;
  for (int k = 0; k < 8; ++k) {
    const PcItems it = DecodePc(ReadPc(m, row, k));
    for (int f = 0; f < 4; ++f) m.PresetPc[k][f] = it[f];
  }
  for (int k = 0; k < 8; ++k) {
    for (int f = 0; f < 4; ++f) SelectItem(PcBox(k, f), m.PresetPc[k][f]);
  }
  for (int k = 0; k < 8; ++k) {
    const CcItems it = DecodeCc(ReadCc(m, row, k));
    for (int f = 0; f < 3; ++f) m.PresetCc[k][f] = it[f];
  }
  for (int k = 0; k < 8; ++k) {
    for (int f = 0; f < 3; ++f) SelectItem(CcBox(k, f), m.PresetCc[k][f]);
  }
  const XpdlItems pedal = DecodeXpdl(ReadXpdl(m, row));
  for (int f = 0; f < 6; ++f) m.PresetXpdl[f] = pedal[f];
  for (int f = 0; f < 6; ++f) SelectItem(XpdlBox(f), m.PresetXpdl[f]);
  const BpmItems tempo = DecodeBpm(ReadBpm(m, row));
  m.PresetBpm[0] = tempo[0];
  m.PresetBpm[1] = tempo[1];
  SelectItem(BpmBox(0), m.PresetBpm[0]);
  SelectItem(BpmBox(1), m.PresetBpm[1] - kTempoFirst);
}

// The editors below store the changed field in the item array and write the
// slot back; only the bits of that field change in the row (EditPc and kin),
// so a value from a file that no selector can show stays until it is edited.

void PresetPage::PcChanged(int slot, int field) {
  QComboBox* box = PcBox(slot, field);
  const long long row = SelectedPresetRow();
  if (!box || row < 0 || box->currentIndex() < 0) return;
  const int64_t item = box->currentIndex();
  w_.State().PresetPc[slot][field] = item;
  WritePc(w_.State(), row, slot, EditPc(ReadPc(w_.State(), row, slot), field, item));
}

void PresetPage::CcChanged(int slot, int field) {
  QComboBox* box = CcBox(slot, field);
  const long long row = SelectedPresetRow();
  if (!box || row < 0 || box->currentIndex() < 0) return;
  const int64_t item = box->currentIndex();
  w_.State().PresetCc[slot][field] = item;
  WriteCc(w_.State(), row, slot, EditCc(ReadCc(w_.State(), row, slot), field, item));
}

void PresetPage::XpdlChanged(int field) {
  QComboBox* box = XpdlBox(field);
  const long long row = SelectedPresetRow();
  if (!box || row < 0 || box->currentIndex() < 0) return;
  const int64_t item = box->currentIndex();
  w_.State().PresetXpdl[field] = item;
  WriteXpdl(w_.State(), row, EditXpdl(ReadXpdl(w_.State(), row), field, item));
}

void PresetPage::PresetBpmChanged(int field) {
  QComboBox* box = BpmBox(field);
  const long long row = SelectedPresetRow();
  if (!box || row < 0 || box->currentIndex() < 0) return;
  const int64_t value = field == 0 ? box->currentIndex() : box->currentIndex() + kTempoFirst;
  w_.State().PresetBpm[field] = value;
  WriteBpm(w_.State(), row, EditBpm(ReadBpm(w_.State(), row), field, value));
}

void PresetPage::PresetCopy_CmbBox_TextChanged() {
  QComboBox* box = w_.ComboBox("PresetCopy_CmbBox");
  int index = -1;
  if (CheckedIndex(box, index)) w_.State().PresetCopy = index;
}

void PresetPage::PresetCopy_Btn_Action() {
  w_.TakeTypedText();  // the copy reads the image as the screen shows it
  const long long source = SelectedPresetRow();
  if (source < 0) return;
  if (!w_.Dialog().YesNo(QStringLiteral("Do you really want to copy?"))) return;
  const long long target = w_.State().PresetCopy;
  if (!IsPresetRow(target)) return;
  for (int j = 0; j < kRowBytes; ++j)
    w_.State().SysExBuffer[target][j] = w_.State().SysExBuffer[source][j];
  QLineEdit* field = w_.TextField("TxtPresetTitle");
  RewriteLines(target, field ? field->text() : PresetTitle(w_.State(), target));
}

}  // namespace lz9
