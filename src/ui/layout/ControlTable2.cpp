/*
 * Hands out an empty table, so a loop over it does nothing.
 */
#include "ui/layout/ControlTable.h"

namespace lz9 {

const std::vector<ControlRow>& ControlRows2() {
  static const std::vector<ControlRow> rows = {};
  return rows;
}

}  // namespace lz9
