#pragma once

#include <QObject>
#include <array>
#include <cstdint>

#include "pages/global/GlobalRecord.h"

class QComboBox;

namespace lz9 {

class EditorHost;

// The page's controls, resolved once from the built window.
struct GlobalControls {
  // The selector of (source, field) of the global MIDI table: channel, number, value on, off.
  std::array<std::array<QComboBox*, kGlobalFields>, kGlobalSources> SelectGCc_CmbBox{};
  QComboBox* MidiInCh_CmbBox = nullptr;
  QComboBox* MidiOutThru_CmbBox = nullptr;
  // The utility selectors in byte order of row 511.
  std::array<QComboBox*, kUtilitySettings> SelectUtilMenu_CmbBox{};
};

// The "GLOBAL SETTING" page: the global MIDI table (row 510) and the utility settings (row 511).
class GlobalPage : public QObject {
  Q_OBJECT

 public:
  explicit GlobalPage(EditorHost& w);
  const GlobalControls& Controls() const { return c_; }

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

  // The user's text in a selector: the text check, then the field's store.
  void GlobalCc_CmbBox_TextChanged(int source, int field);
  void UtilMenu_CmbBox_TextChanged(int setting);
  void MidiInCh_CmbBox_TextChanged();
  void MidiOutThru_CmbBox_TextChanged();

 signals:
  // A utility setting changed: the loop-order editor keeps its own copy of the stereo
  // settings; `linesChanged` when the change can alter its lines (the stereo returns of
  // loops 8 and 9).
  void StereoSettingsChanged(bool linesChanged);

 private:
  void Connect();

  EditorHost& w_;
  GlobalControls c_;
};

}  // namespace lz9
