// The tables through which the pages reach their controls by field
// index, filled when the main window opens. They hold widget pointers, so they
// live beside the widgets, not in the program's state.
#pragma once

#include <vector>

class QCheckBox;
class QComboBox;

struct ControlTables {
  std::vector<QCheckBox*> SelectIa_ChkBox;
  std::vector<QComboBox*> SelectPcCh_CmbBox;
  std::vector<QComboBox*> SelectPcMsb_CmbBox;
  std::vector<QComboBox*> SelectPcLsb_CmbBox;
  std::vector<QComboBox*> SelectPcNum_CmbBox;
  std::vector<QComboBox*> SelectCcCh_CmbBox;
  std::vector<QComboBox*> SelectCcNum_CmbBox;
  std::vector<QComboBox*> SelectCcVal_CmbBox;
  std::vector<QComboBox*> SelectXpdlP_CmbBox;
  std::vector<QComboBox*> SelectBpmP_CmbBox;
};
