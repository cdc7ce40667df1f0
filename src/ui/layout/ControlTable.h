// The main window's controls as data: one row per control, in creation order.
// The factory (WindowFactory.h) turns rows into widgets.
#pragma once

#include <vector>

namespace lz9 {

enum class Kind {
  TabPanel,
  GroupBox,
  Label,
  TextField,
  ComboBox,
  CheckBox,
  ListBox,
  PushButton,
  Canvas,
  PopupMenu,
};

struct ControlRow {
  int order;         // creation order, 1..475
  const char* name;  // unique control name
  Kind kind;
  const char* parent;  // "window", a tab panel's name or a group box's name
  int page;            // for a direct child of a tab panel: its page, 1-based; else 0
  int left, top;       // window (client-area) coordinates, whatever the parent
  int width, height;
  int tab;              // tab index within the parent (and page)
  const char* caption;  // caption or label text; a tab panel's page captions joined by '|'
  const char* other;    // design properties that differ from the kind's defaults,
                        // "Name value" pairs separated by ';', e.g. "TextAlign 2; TextSize 15"
};

// Controls 1..240 and 241..475, each in creation order.
const std::vector<ControlRow>& ControlRows1();
const std::vector<ControlRow>& ControlRows2();

// All 475 rows in creation order.
const std::vector<ControlRow>& ControlTable();

}  // namespace lz9
