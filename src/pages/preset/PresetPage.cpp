#include "pages/preset/PresetPage.h"

#include "app/Window1.h"

namespace lz9 {

PresetPage::PresetPage(Window1& w) : w_(w) { (void)w_; }
void PresetPage::DisplayPresetLists() {}
void PresetPage::DisplaySwitches() {}
void PresetPage::DisplayPresetComboBox() {}

}  // namespace lz9
