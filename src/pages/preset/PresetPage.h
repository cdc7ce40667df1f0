#pragma once

namespace lz9 {

class Window1;

// The "PRESET SETTING" page (apart from the loop-order group): preset list,
// title, switches, program and control changes, pedal, tempo and copy.
class PresetPage {
 public:
  explicit PresetPage(Window1& w);
  // Full redisplay steps, in this order.
  void DisplayPresetLists();  // both preset lists; the first preset selected, its title shown
  void DisplaySwitches();     // the 26 switch boxes of the selected preset
  void DisplayPresetComboBox();

 private:
  Window1& w_;
};

}  // namespace lz9
