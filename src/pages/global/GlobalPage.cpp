/*
 * Moves settings between the page's selectors and rows 510 and 511 of the image held in the shared
 * EditorState. The constructor looks up the selectors and then attaches a handler to each; a
 * handler runs the text check and stores the item index that the selector then holds. The two
 * display methods go the other way, from the stored bytes to the selectors. Global table entries
 * pass through the encoding in GlobalRecord, while the channel, thru and utility bytes hold the
 * item index itself.
 */
#include "pages/global/GlobalPage.h"

#include <QComboBox>
#include <string>

#include "ui/Common.h"
#include "ui/EditorHost.h"
#include "ui/Wiring.h"

namespace lz9 {

namespace {

// The selected item after the text check; -1 when the selector holds no item.
int CheckedIndex(QComboBox* box) {
  // The index is read after the check, so it is the selection the check left behind.
  ComboTextCheck(box);
  return box->currentIndex();
}

GlobalControls Resolve(const EditorHost& w) {
  GlobalControls c;
  for (int s = 0; s < kGlobalSources; ++s) {
    for (int f = 0; f < kGlobalFields; ++f) {
      c.SelectGCc_CmbBox[s][f] = Require<QComboBox>(w, GlobalCcSelectorName(s, f));
    }
  }
  c.MidiInCh_CmbBox = Require<QComboBox>(w, "MidiInCh_CmbBox");
  c.MidiOutThru_CmbBox = Require<QComboBox>(w, "MidiOutThru_CmbBox");
  for (int k = 0; k < kUtilitySettings; ++k) {
    c.SelectUtilMenu_CmbBox[k] = Require<QComboBox>(w, kUtilitySelectors[k].name);
  }
  return c;
}

}  // namespace

// Connect needs the pointers in c_, so it runs in the body, after Resolve has filled them.
GlobalPage::GlobalPage(EditorHost& w) : w_(w), c_(Resolve(w)) { Connect(); }

void GlobalPage::Connect() {
  for (int s = 0; s < kGlobalSources; ++s) {
    for (int f = 0; f < kGlobalFields; ++f) {
      // s and f are captured by value because the handler runs long after the loop variables are
      // gone.
      OnTypedText(c_.SelectGCc_CmbBox[s][f], [this, s, f] { GlobalCc_CmbBox_TextChanged(s, f); });
    }
  }
  OnTypedText(c_.MidiInCh_CmbBox, [this] { MidiInCh_CmbBox_TextChanged(); });
  OnTypedText(c_.MidiOutThru_CmbBox, [this] { MidiOutThru_CmbBox_TextChanged(); });
  for (int k = 0; k < kUtilitySettings; ++k) {
    OnTypedText(c_.SelectUtilMenu_CmbBox[k], [this, k] { UtilMenu_CmbBox_TextChanged(k); });
  }
}

void GlobalPage::GlobalCc_CmbBox_TextChanged(int source, int field) {
  if (source < 0 || source >= kGlobalSources || field < 0 || field >= kGlobalFields) return;
  ComboTextCheck(c_.SelectGCc_CmbBox[source][field]);
  GlobalCcChanged(source, field);
}

void GlobalPage::UtilMenu_CmbBox_TextChanged(int setting) {
  if (setting < 0 || setting >= kUtilitySettings) return;
  ComboTextCheck(c_.SelectUtilMenu_CmbBox[setting]);
  UtilityChanged(setting);
}

void GlobalPage::GlobalCcChanged(int64_t source, int64_t field) {
  if (source < 0 || source >= kGlobalSources || field < 0 || field >= kGlobalFields) return;
  const int s = static_cast<int>(source);
  const int f = static_cast<int>(field);
  const int item = c_.SelectGCc_CmbBox[s][f]->currentIndex();
  // An index of -1 must not reach EditGlobalCc: it would store channel 15 (-1 & 0x0F) or a value
  // byte of 255.
  if (item < 0) return;
  // The entry is read, changed in one field and written back, so the bytes of the other three
  // fields survive, even values that no selector can show.
  WriteGlobalCc(w_.State(), s, EditGlobalCc(ReadGlobalCc(w_.State(), s), f, item));
}

void GlobalPage::DisplayGlobalComboBox() {
  EditorState& m = w_.State();
  for (int s = 0; s < kGlobalSources; ++s) {
    const GlobalCcItems items = DecodeGlobalCc(s, ReadGlobalCc(m, s));
    for (int f = 0; f < kGlobalFields; ++f) SelectItem(c_.SelectGCc_CmbBox[s][f], items[f]);
  }
  SelectItem(c_.MidiInCh_CmbBox, m.SysExBuffer[kGlobalRow][kMidiInChByte]);
  SelectItem(c_.MidiOutThru_CmbBox, m.SysExBuffer[kGlobalRow][kMidiOutThruByte]);
}

void GlobalPage::MidiInCh_CmbBox_TextChanged() {
  const int item = CheckedIndex(c_.MidiInCh_CmbBox);
  if (item < 0) return;
  w_.State().SysExBuffer[kGlobalRow][kMidiInChByte] = static_cast<uint8_t>(item);
}

void GlobalPage::MidiOutThru_CmbBox_TextChanged() {
  const int item = CheckedIndex(c_.MidiOutThru_CmbBox);
  if (item < 0) return;
  w_.State().SysExBuffer[kGlobalRow][kMidiOutThruByte] = static_cast<uint8_t>(item);
}

void GlobalPage::UtilityChanged(int64_t setting) {
  if (setting < 0 || setting >= kUtilitySettings) return;
  const int k = static_cast<int>(setting);
  const int item = c_.SelectUtilMenu_CmbBox[k]->currentIndex();
  if (item < 0) return;
  // The setting lives twice, in Utility and in row 511; both must change together.
  w_.State().Utility[k] = item;
  // Only this setting's byte: a stored value of another setting that has no
  // item stays as it was loaded.
  w_.State().SysExBuffer[kUtilityRow][k] = static_cast<uint8_t>(item);
  // Emitted after both stores, so a directly connected slot already reads the new value.
  emit StereoSettingsChanged(k == kLp8ReturnSetting || k == kLp9ReturnSetting);
}

void GlobalPage::DisplayUtility() {
  EditorState& m = w_.State();
  // Utility takes the raw byte with no check against the list, and the whole row is copied before
  // the first selector is touched.
  for (int k = 0; k < kUtilitySettings; ++k) m.Utility[k] = m.SysExBuffer[kUtilityRow][k];
  for (int k = 0; k < kUtilitySettings; ++k) SelectItem(c_.SelectUtilMenu_CmbBox[k], m.Utility[k]);
}

}  // namespace lz9
