#include "pages/global/GlobalPage.h"

#include <QComboBox>
#include <string>
#include <vector>

#include "pages/global/GlobalRecord.h"
#include "ui/Common.h"
#include "ui/EditorHost.h"

namespace lz9 {

namespace {

const char* const kUtilityHandlers[kUtilitySettings] = {
    "UtilOpMode_CmbBox_TextChanged",        "UtilClickless_CmbBox_TextChanged",
    "UtilMutePosition_CmbBox_TextChanged",  "UtilMaxBankNum_CmbBox_TextChanged",
    "UtilDupPcSend_CmbBox_TextChanged",     "UtilTempoSyncWith_CmbBox_TextChanged",
    "UtilTempoSyncTime_CmbBox_TextChanged", "UtilXpdlRate_CmbBox_TextChanged",
    "UtilFs1_CmbBox_TextChanged",           "UtilFs2_CmbBox_TextChanged",
    "UtilFs3_CmbBox_TextChanged",           "UtilFs4_CmbBox_TextChanged",
    "UtilLp8Return_CmbBox_TextChanged",     "UtilLp9Return_CmbBox_TextChanged",
    "UtilLp9SendSprit_CmbBox_TextChanged",  "UtilHoldIa2Mute_CmbBox_TextChanged",
    "UtilGlobalPreset_CmbBox_TextChanged",  "UtilLpOnMute_CmbBox_TextChanged",
    "UtilGroupSelect_CmbBox_TextChanged"};

QComboBox* FromTable(const std::vector<QComboBox*>& table, int64_t index) {
  if (index < 0 || index >= static_cast<int64_t>(table.size())) return nullptr;
  return table[static_cast<size_t>(index)];
}

const std::vector<QComboBox*>* GlobalTable(const ControlTables& m, int64_t field) {
  switch (field) {
    case 0:
      return &m.SelectGCcCh_CmbBox;
    case 1:
      return &m.SelectGCcNum_CmbBox;
    case 2:
      return &m.SelectGCcVOn_CmbBox;
    case 3:
      return &m.SelectGCcVOff_CmbBox;
    default:
      return nullptr;
  }
}

QComboBox* GlobalBox(const ControlTables& m, int64_t source, int64_t field) {
  const auto* table = GlobalTable(m, field);
  return table ? FromTable(*table, source) : nullptr;
}

// The selector that raised the event, or the one the table names.
QComboBox* EventBox(const ControlEvent& e, QComboBox* fallback) {
  if (auto* box = qobject_cast<QComboBox*>(e.control)) return box;
  return fallback;
}

// The selected item after the text check; -1 when the selector holds no item.
int CheckedIndex(QComboBox* box) {
  if (!box) return -1;
  ComboTextCheck(box);
  return box->currentIndex();
}

}  // namespace

GlobalPage::GlobalPage(EditorHost& w) : w_(w) { InstallHandlers(); }

void GlobalPage::InstallHandlers() {
  for (int s = 0; s < kGlobalSources; ++s) {
    for (int f = 0; f < kGlobalFields; ++f) {
      const std::string name =
          std::string("Cc") + GlobalSourceName(s) + GlobalFieldName(f) + "_CmbBox_TextChanged";
      w_.SetHandler(name, PageHandler([this, s, f](const ControlEvent& e) {
                      ComboTextCheck(EventBox(e, GlobalBox(w_.Tables(), s, f)));
                      GlobalCcChanged(s, f);
                    }));
    }
  }
  w_.SetHandler("MidiInCh_CmbBox_TextChanged",
                PageHandler([this](const ControlEvent&) { MidiInCh_CmbBox_TextChanged(); }));
  w_.SetHandler("MidiOutThru_CmbBox_TextChanged",
                PageHandler([this](const ControlEvent&) { MidiOutThru_CmbBox_TextChanged(); }));
  for (int k = 0; k < kUtilitySettings; ++k) {
    w_.SetHandler(kUtilityHandlers[k], PageHandler([this, k](const ControlEvent& e) {
                    ComboTextCheck(EventBox(e, FromTable(w_.Tables().SelectUtilMenu_CmbBox, k)));
                    UtilityChanged(k);
                  }));
  }
}

void GlobalPage::GlobalCcChanged(int64_t source, int64_t field) {
  QComboBox* box = GlobalBox(w_.Tables(), source, field);
  if (!box) return;
  const int item = box->currentIndex();
  if (item < 0) return;
  const int s = static_cast<int>(source);
  const int f = static_cast<int>(field);
  w_.State().GlobalCc[s][f] = item;
  WriteGlobalCc(w_.State(), s, EditGlobalCc(ReadGlobalCc(w_.State(), s), f, item));
}

void GlobalPage::DisplayGlobalComboBox() {
  EditorState& m = w_.State();
  for (int s = 0; s < kGlobalSources; ++s) {
    const GlobalCcItems items = DecodeGlobalCc(s, ReadGlobalCc(m, s));
    for (int f = 0; f < kGlobalFields; ++f) m.GlobalCc[s][f] = items[f];
  }
  for (int s = 0; s < kGlobalSources; ++s) {
    for (int f = 0; f < kGlobalFields; ++f)
      SelectItem(GlobalBox(w_.Tables(), s, f), m.GlobalCc[s][f]);
  }
  m.MidiInCh = m.SysExBuffer[kGlobalRow][kMidiInChByte];
  m.MidiOutThru = m.SysExBuffer[kGlobalRow][kMidiOutThruByte];
  SelectItem(w_.ComboBox("MidiInCh_CmbBox"), m.MidiInCh);
  SelectItem(w_.ComboBox("MidiOutThru_CmbBox"), m.MidiOutThru);
}

void GlobalPage::MidiInCh_CmbBox_TextChanged() {
  const int item = CheckedIndex(w_.ComboBox("MidiInCh_CmbBox"));
  if (item < 0) return;
  w_.State().MidiInCh = item;
  w_.State().SysExBuffer[kGlobalRow][kMidiInChByte] = static_cast<uint8_t>(item);
}

void GlobalPage::MidiOutThru_CmbBox_TextChanged() {
  const int item = CheckedIndex(w_.ComboBox("MidiOutThru_CmbBox"));
  if (item < 0) return;
  w_.State().MidiOutThru = item;
  w_.State().SysExBuffer[kGlobalRow][kMidiOutThruByte] = static_cast<uint8_t>(item);
}

void GlobalPage::UtilityChanged(int64_t setting) {
  if (setting < 0 || setting >= kUtilitySettings) return;
  QComboBox* box = FromTable(w_.Tables().SelectUtilMenu_CmbBox, setting);
  if (!box) return;
  const int item = box->currentIndex();
  if (item < 0) return;
  const int k = static_cast<int>(setting);
  w_.State().Utility[k] = item;
  // Only this setting's byte: a stored value of another setting that has no
  // item stays as it was loaded.
  w_.State().SysExBuffer[kUtilityRow][k] = static_cast<uint8_t>(item);
  w_.StereoSettingsChanged(k == kLp8ReturnSetting || k == kLp9ReturnSetting);
}

void GlobalPage::DisplayUtility() {
  EditorState& m = w_.State();
  for (int k = 0; k < kUtilitySettings; ++k) m.Utility[k] = m.SysExBuffer[kUtilityRow][k];
  for (int k = 0; k < kUtilitySettings; ++k) {
    SelectItem(FromTable(w_.Tables().SelectUtilMenu_CmbBox, k), m.Utility[k]);
  }
}

}  // namespace lz9
