// The control tables through which the pages reach their controls by field index, and the
// loop-order page's tile pictures, filled when the window opens.
#include <QCheckBox>
#include <QComboBox>

#include "app/MainWindow.h"
#include "image/Switches.h"
#include "pages/looporder/LoopOrderPage.h"
#include "ui/Pictures.h"

namespace lz9 {

void MainWindow::BuildControlTables() {
  auto combos = [this](int count, auto nameOf) {
    std::vector<QComboBox*> t(count);
    for (int k = 0; k < count; ++k) t[k] = ComboBox(nameOf(k));
    return t;
  };
  auto slot = [](const char* kind, const char* field) {
    return [kind, field](int k) {
      return std::string(kind) + std::to_string(k + 1) + field + "_CmbBox";
    };
  };
  auto pictures = [](const char* suffix) {
    std::vector<const Picture*> t(kLoopCount);
    for (int e = 0; e < kLoopCount; ++e)
      t[e] = GetPicture(std::string(kLoopElementNames[e]) + suffix);
    return t;
  };

  {
    std::vector<QCheckBox*> t(kSwitchCount);
    for (int i = 0; i < kSwitchCount; ++i) t[i] = CheckBox(std::string(kSwitchNames[i]) + "ChkBox");
    tables_.SelectIa_ChkBox = std::move(t);
  }
  tables_.SelectPcCh_CmbBox = combos(8, slot("Pc", "Ch"));
  tables_.SelectPcMsb_CmbBox = combos(8, slot("Pc", "Msb"));
  tables_.SelectPcLsb_CmbBox = combos(8, slot("Pc", "Lsb"));
  tables_.SelectPcNum_CmbBox = combos(8, slot("Pc", "Num"));
  tables_.SelectCcCh_CmbBox = combos(8, slot("Cc", "Ch"));
  tables_.SelectCcNum_CmbBox = combos(8, slot("Cc", "Num"));
  tables_.SelectCcVal_CmbBox = combos(8, slot("Cc", "Val"));
  tables_.SelectXpdlP_CmbBox = combos(6, [](int k) {
    static const char* const kFields[6] = {"Sel", "Ch", "Num", "Max", "Min", "Beg"};
    return std::string("XpdlP") + kFields[k] + "_CmbBox";
  });
  tables_.SelectBpmP_CmbBox =
      combos(2, [](int k) { return std::string(k == 0 ? "BpmPSel_CmbBox" : "BpmPBpm_CmbBox"); });
  LoopOrderImages& tiles = loopOrder_->Images();
  tiles.SelectLp_Image = pictures("");
  tiles.SelectLpS_Image = pictures("S");
  tiles.SelectLpD_Image = pictures("D");
  tiles.SelectLpSD_Image = pictures("SD");
}

}  // namespace lz9
