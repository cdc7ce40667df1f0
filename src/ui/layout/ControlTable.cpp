/*
 * Joins the two row lists once, on first use, first before second to keep creation order.
 */
#include "ui/layout/ControlTable.h"

namespace lz9 {

const std::vector<ControlRow>& ControlTable() {
  static const std::vector<ControlRow> all = [] {
    std::vector<ControlRow> rows = ControlRows1();
    const auto& second = ControlRows2();
    rows.insert(rows.end(), second.begin(), second.end());
    return rows;
  }();
  return all;
}

}  // namespace lz9
