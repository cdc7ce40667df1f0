/*
 * Hands out a table, built on the first call, with one row: a three-page tab panel.
 */
#include "ui/layout/ControlTable.h"

namespace lz9 {

const std::vector<ControlRow>& ControlRows1() {
  static const std::vector<ControlRow> rows = {
      {1, "TabPanel1", Kind::TabPanel, "window", 0, 20, 55, 1110, 695, 7,
       "PRESET SETTING|GLOBAL SETTING|SONG / SET", "TextSize 15", ""},
  };
  return rows;
}

}  // namespace lz9
