// The control and picture tables through which the pages reach their controls
// by field index.
#include <QCheckBox>
#include <QComboBox>
#include <QString>

#include "app/ItemLists.h"
#include "app/MainWindow.h"
#include "ui/Pictures.h"
#include "ui/layout/Canvas.h"

namespace lz9 {
namespace {

// Switch order of the preset's switch bytes.
const char* const kSwitches[26] = {"L1", "L2", "L3", "L4", "L5", "L6", "L7", "L8", "L9",
                                   "VL", "F1", "F2", "F3", "F4", "OL", "OR", "B1", "B2",
                                   "B3", "C1", "C2", "C3", "C4", "C5", "C6", "C7"};

// Sources of the global table, in the byte order of its row: the pedal comes
// before MT although MT stands above it on screen.
const char* const kGlobalSources[28] = {
    "L1", "L2", "L3", "L4", "L5", "L6", "L7", "L8", "L9", "VL", "F1", "F2", "F3",   "F4",
    "OL", "OR", "B1", "B2", "B3", "C1", "C2", "C3", "C4", "C5", "C6", "C7", "Xpdl", "MT"};

// Loop elements of the tile pictures.
const char* const kLoopElements[11] = {"L1", "L2", "L3", "L4", "L5", "L6",
                                       "L7", "L8", "L9", "VL", "B3"};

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
  auto global = [](const char* field) {
    return [field](int g) { return std::string("Cc") + kGlobalSources[g] + field + "_CmbBox"; };
  };
  auto pictures = [](const char* suffix) {
    std::vector<const Picture*> t(11);
    for (int e = 0; e < 11; ++e) t[e] = GetPicture(std::string(kLoopElements[e]) + suffix);
    return t;
  };

  M.SelectLp_PicBox = canvases("Order");
  M.SelectSg_PicBox = canvases("Signal");
  {
    std::vector<QCheckBox*> t(26);
    for (int i = 0; i < 26; ++i) t[i] = CheckBox(std::string(kSwitches[i]) + "ChkBox");
    M.SelectIa_ChkBox = std::move(t);
  }
  M.SelectPcCh_CmbBox = combos(8, slot("Pc", "Ch"));
  M.SelectPcMsb_CmbBox = combos(8, slot("Pc", "Msb"));
  M.SelectPcLsb_CmbBox = combos(8, slot("Pc", "Lsb"));
  M.SelectPcNum_CmbBox = combos(8, slot("Pc", "Num"));
  M.SelectCcCh_CmbBox = combos(8, slot("Cc", "Ch"));
  M.SelectCcNum_CmbBox = combos(8, slot("Cc", "Num"));
  M.SelectCcVal_CmbBox = combos(8, slot("Cc", "Val"));
  M.SelectXpdlP_CmbBox = combos(6, [](int k) {
    static const char* const kFields[6] = {"Sel", "Ch", "Num", "Max", "Min", "Beg"};
    return std::string("XpdlP") + kFields[k] + "_CmbBox";
  });
  M.SelectBpmP_CmbBox =
      combos(2, [](int k) { return std::string(k == 0 ? "BpmPSel_CmbBox" : "BpmPBpm_CmbBox"); });
  M.SelectGCcCh_CmbBox = combos(28, global("Ch"));
  M.SelectGCcNum_CmbBox = combos(28, global("Num"));
  M.SelectGCcVOn_CmbBox = combos(28, global("VOn"));
  M.SelectGCcVOff_CmbBox = combos(28, global("VOff"));
  M.SelectUtilMenu_CmbBox = combos(19, [](int k) { return std::string(UtilitySelectorName(k)); });
  M.SelectLp_Image = pictures("");
  M.SelectLpS_Image = pictures("S");
  M.SelectLpD_Image = pictures("D");
  M.SelectLpSD_Image = pictures("SD");
}

}  // namespace lz9
