#include "pages/global/GlobalPage.h"

#include "app/Window1.h"

namespace lz9 {

GlobalPage::GlobalPage(Window1& w) : w_(w) { (void)w_; }
void GlobalPage::DisplayGlobalComboBox() {}
void GlobalPage::DisplayUtiliity() {}

}  // namespace lz9
