#pragma once

namespace lz9 {

class Window1;

// The "GLOBAL SETTING" page: the global MIDI table (row 510) and the utility settings (row 511).
class GlobalPage {
 public:
  explicit GlobalPage(Window1& w);
  void DisplayGlobalComboBox();
  void DisplayUtiliity();

 private:
  Window1& w_;
};

}  // namespace lz9
