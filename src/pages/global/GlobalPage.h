#pragma once

#include <cstdint>

namespace lz9 {

class EditorHost;

// The "GLOBAL SETTING" page: the global MIDI table (row 510) and the utility settings (row 511).
class GlobalPage {
 public:
  explicit GlobalPage(EditorHost& w);

  // Full redisplay of row 510 and of row 511. Neither writes the image: a
  // stored value with no item in its selector shows no selection and stays.
  void DisplayGlobalComboBox();
  void DisplayUtility();

  // Stores the selected item of selector (source, field) of the global table
  // into its entry of row 510.
  void GlobalCcChanged(int64_t source, int64_t field);
  // Stores the selected item of utility selector k into byte k of row 511;
  // settings 12 and 13 (stereo returns of loops 8 and 9) redraw the loop order.
  void UtilityChanged(int64_t setting);

  void MidiInCh_CmbBox_TextChanged();
  void MidiOutThru_CmbBox_TextChanged();

 private:
  void InstallHandlers();

  EditorHost& w_;
};

}  // namespace lz9
