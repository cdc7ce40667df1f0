#pragma once

#include <cstdint>
#include <string>

class QCheckBox;
class QComboBox;
class QString;

namespace lz9 {

class EditorHost;

// The "PRESET SETTING" page (apart from the loop-order group): preset list,
// title, switches, program and control changes, pedal, tempo and copy.
class PresetPage {
 public:
  explicit PresetPage(EditorHost& w);
  // Full redisplay steps, in this order.
  void DisplayPresetLists();  // both preset lists; the first preset selected, its title shown
  void DisplaySwitches();     // the 26 switch boxes of the selected preset
  void DisplayPresetComboBox();

  // The selected row of List_Preset, or -1 when none is selected.
  long long SelectedPresetRow() const;
  void DisplayPresetTitle(long long row);
  void DisplayCombination() { DisplaySwitches(); }

  // What the user's changes run (the handlers call these).
  void List_Preset_Change();
  // Stores the title field's text; raised on every key release and on every
  // other edit of the field (paste, drop, input method).
  void TxtPresetTitle_KeyUp();
  void IaDataChange(int byteIndex);  // IaDataChange1..4 as 0..3
  void PcChanged(int slot, int field);
  void CcChanged(int slot, int field);
  void XpdlChanged(int field);
  void PresetBpmChanged(int field);
  void PresetCopy_CmbBox_TextChanged();
  void PresetCopy_Btn_Action();

 private:
  void InstallHandlers();
  QCheckBox* SwitchBox(int sw) const;
  QComboBox* PcBox(int slot, int field) const;
  QComboBox* CcBox(int slot, int field) const;
  QComboBox* XpdlBox(int field) const;
  QComboBox* BpmBox(int field) const;
  // The target's lines after a title change or a copy: both preset lists and
  // the selected song's steps that hold the preset.
  void RewriteLines(long long row, const QString& title);

  EditorHost& w_;
};

// The switch boxes' names in switch order.
const char* SwitchName(int sw);

}  // namespace lz9
