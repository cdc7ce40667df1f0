// A main window built as the program builds it. User actions are played by
// setting a selector's text with its signals blocked and then running its
// typed-text commit once, as a pick or a finished edit does.
#pragma once

#include <QComboBox>
#include <QSignalBlocker>
#include <array>
#include <ostream>
#include <string>

#include "image/EditorState.h"
#include "pages/global/GlobalPage.h"
#include "pages/global/GlobalRecord.h"
#include "support/TestWindow.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace lz9 {

using Row = std::array<uint8_t, kRowBytes + 1>;

// The utility selectors in byte order of row 511.
inline const char* UtilityBox(int k) { return kUtilitySelectors[k].name; }

class GlobalFixture {
 public:
  TestWindow t;
  MainWindow& w = *t.w;
  EditorState& m = *t.m;

  GlobalPage& page() { return w.Global(); }
  QComboBox* Box(const std::string& name) { return Find<QComboBox>(w, name); }
  static std::string CcBox(int source, int field) { return GlobalCcSelectorName(source, field); }

  // The user leaves `text` in a selector (typed or chosen).
  void Enter(const std::string& box, const QString& text) { EnterSelectorText(w, box, text); }

  uint8_t& G(int byte) { return m.SysExBuffer[kGlobalRow][byte]; }
  uint8_t& U(int byte) { return m.SysExBuffer[kUtilityRow][byte]; }
  Row GlobalRow() const { return m.SysExBuffer[kGlobalRow]; }
  Row UtilityRow() const { return m.SysExBuffer[kUtilityRow]; }

  void ShowBoth() {
    page().DisplayGlobalComboBox();
    page().DisplayUtility();
  }
};

}  // namespace lz9
