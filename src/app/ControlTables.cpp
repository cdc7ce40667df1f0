// The control and picture tables through which the pages reach their controls
// by field index.
#include <QString>

#include "app/MainWindow.h"
#include "image/Switches.h"
#include "ui/Pictures.h"
#include "ui/layout/Canvas.h"

namespace lz9 {
namespace {

// Zero-padded, since the control names carry two digits: 7 gives "07".
QString Two(int v) { return QString::asprintf("%02d", v); }

}  // namespace

void MainWindow::BuildControlTables() {
  auto canvases = [this](const char* prefix) {
    // Twelve names to a row of the table: n = 14 has 14 % 12 = 2 and 14 / 12 = 1, so with "Order"
    // it holds the control "Order0201_PB".
    std::vector<Canvas*> t(36);
    for (int n = 0; n < 36; ++n) {
      const QString name = QString::fromUtf8(prefix) + Two(n % 12) + Two(n / 12) + "_PB";
      t[n] = CanvasControl(name.toStdString());
    }
    return t;
  };
  auto pictures = [](const char* suffix) {
    // Entry e belongs to kLoopElementNames[e], so one element number finds its picture in all four
    // variants.
    std::vector<const Picture*> t(kLoopCount);
    for (int e = 0; e < kLoopCount; ++e)
      t[e] = GetPicture(std::string(kLoopElementNames[e]) + suffix);
    return t;
  };

  tables_.SelectLp_PicBox = canvases("Order");
  tables_.SelectSg_PicBox = canvases("Signal");
  tables_.SelectLp_Image = pictures("");
  tables_.SelectLpS_Image = pictures("S");
  tables_.SelectLpD_Image = pictures("D");
  tables_.SelectLpSD_Image = pictures("SD");
}

}  // namespace lz9
