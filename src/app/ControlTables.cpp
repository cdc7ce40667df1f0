// The control and picture tables through which the pages reach their controls
// by field index.
#include <QCheckBox>
#include <QComboBox>
#include <QString>

#include "app/MainWindow.h"
#include "image/Switches.h"
#include "ui/Pictures.h"
#include "ui/layout/Canvas.h"

namespace lz9 {
namespace {

QString Two(int v) { return QString::asprintf("%02d", v); }

}  // namespace

void MainWindow::BuildControlTables() {
  auto canvases = [this](const char* prefix) {
    std::vector<Canvas*> t(36);
    for (int n = 0; n < 36; ++n) {
      const QString name = QString::fromUtf8(prefix) + Two(n % 12) + Two(n / 12) + "_PB";
      t[n] = CanvasControl(name.toStdString());
    }
    return t;
  };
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

  tables_.SelectLp_PicBox = canvases("Order");
  tables_.SelectSg_PicBox = canvases("Signal");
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
  tables_.SelectLp_Image = pictures("");
  tables_.SelectLpS_Image = pictures("S");
  tables_.SelectLpD_Image = pictures("D");
  tables_.SelectLpSD_Image = pictures("SD");
}

}  // namespace lz9
