#pragma once

#include <QObject>
#include <array>

#include "image/Switches.h"
#include "pages/preset/PresetRecord.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPainter;
class QPushButton;
class QRect;
class QString;

namespace lz9 {

class EditorHost;

// The page's controls, resolved once from the built window.
struct PresetControls {
  QListWidget* List_Preset = nullptr;
  // Their lines follow the titles; the song page wires their events.
  QListWidget* List_AvPreset = nullptr;
  QListWidget* List_PresetInSong = nullptr;
  QLineEdit* TxtPresetTitle = nullptr;
  QLabel* PresetTitleNumber = nullptr;
  // The switch boxes in switch order (kSwitchNames).
  std::array<QCheckBox*, kSwitchCount> SelectIa_ChkBox{};
  // [slot][field]: the program change's channel, MSB, LSB, program number; the control
  // change's channel, number, value.
  std::array<std::array<QComboBox*, kPcFields>, kPresetSlots> SelectPc_CmbBox{};
  std::array<std::array<QComboBox*, kCcFields>, kPresetSlots> SelectCc_CmbBox{};
  std::array<QComboBox*, kXpdlFields> SelectXpdlP_CmbBox{};
  std::array<QComboBox*, kBpmFields> SelectBpmP_CmbBox{};
  QComboBox* PresetCopy_CmbBox = nullptr;
  QPushButton* PresetCopy_Btn = nullptr;
};

// The "PRESET SETTING" page (apart from the loop-order group): preset list,
// title, switches, program and control changes, pedal, tempo and copy.
class PresetPage : public QObject {
  Q_OBJECT

 public:
  explicit PresetPage(EditorHost& w);
  const PresetControls& Controls() const { return c_; }

  // Full redisplay steps, in this order.
  void DisplayPresetLists();  // both preset lists; the first preset selected, its title shown
  void DisplaySwitches();     // the 26 switch boxes of the selected preset
  void DisplayPresetComboBox();

  // The selected row of List_Preset, or -1 when none is selected.
  long long SelectedPresetRow() const;
  void DisplayPresetTitle(long long row);
  void DisplayCombination() { DisplaySwitches(); }

  // The user's actions on the page's controls.
  void List_Preset_Change();
  void List_Preset_CellBackgroundPaint(QPainter* g, const QRect& cell);
  // Stores the title field's text; raised on every key release and on every
  // other edit of the field (paste, drop, input method).
  void TxtPresetTitle_KeyUp();
  // Switch box `sw` (switch order) clicked: its byte is rebuilt.
  void ChkBox_Action(int sw);
  // The user's text in a selector: the text check, then the field's store.
  void Pc_CmbBox_TextChanged(int slot, int field);
  void Cc_CmbBox_TextChanged(int slot, int field);
  void XpdlP_CmbBox_TextChanged(int field);
  void BpmP_CmbBox_TextChanged(int field);
  void PresetCopy_CmbBox_TextChanged();
  void PresetCopy_Btn_Action();

  // The field stores the handlers run.
  void IaDataChange(int byteIndex);  // IaDataChange1..4 as 0..3
  void PcChanged(int slot, int field);
  void CcChanged(int slot, int field);
  void XpdlChanged(int field);
  void PresetBpmChanged(int field);

 signals:
  // Another preset was selected and shown: the loop-order group shows its loop order.
  void PresetSelected();

 private:
  void Connect();
  // The target's lines after a title change or a copy: both preset lists and
  // the selected song's steps that hold the preset.
  void RewriteLines(long long row, const QString& title);

  EditorHost& w_;
  PresetControls c_;
};

}  // namespace lz9
