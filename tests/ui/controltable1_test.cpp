// The control table's bindings against the handlers the pages install on the main window: a
// bound event without a handler does nothing when the user acts, and a handler that no row
// binds is one the user can never reach.
#include <gtest/gtest.h>

#include <QWidget>
#include <set>
#include <string>
#include <vector>

#include "support/TestWindow.h"
#include "ui/layout/ControlTable.h"

namespace lz9 {
namespace {

std::vector<std::string> Events(const ControlRow& row) {
  std::vector<std::string> out;
  for (const QString& e : QString::fromUtf8(row.events).split(';', Qt::SkipEmptyParts))
    out.push_back(e.trimmed().toStdString());
  return out;
}

TEST(ControlTableBindings, EveryBoundEventReachesItsHandlerAndEveryHandlerIsBound) {
  TestWindow t;
  MainWindow& w = *t.w;
  ASSERT_EQ(ControlTable().size(), 475u);
  std::set<std::string> bound;
  for (const ControlRow& row : ControlTable()) {
    QWidget* control = w.ControlByName(row.name);
    ASSERT_NE(control, nullptr) << row.name;
    for (const std::string& e : Events(row)) {
      const std::string handler = std::string(row.name) + "_" + e;
      bound.insert(handler);
      EXPECT_TRUE(w.HasHandler(handler)) << handler << " is bound but not installed";
      // An event from the control itself: whatever the handler does, nothing escapes it.
      ControlEvent ev;
      ev.control = control;
      EXPECT_NO_THROW(w.Raise(handler, ev)) << handler;
    }
  }
  EXPECT_EQ(bound.size(), 276u);

  for (const std::string& handler : w.HandlerNames()) {
    EXPECT_TRUE(bound.count(handler)) << handler << " is installed but no row binds it";
  }
  EXPECT_EQ(w.HandlerNames().size(), bound.size());
}

}  // namespace
}  // namespace lz9
