// Building the window from the control table: every row becomes its control with its row
// text, building raises nothing, and a bad row stops creation there. Controls the pages do not
// connect stay silent.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>
#include <QTest>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/TestWindow.h"
#include "ui/layout/ControlTable.h"
#include "ui/layout/WindowFactory.h"

namespace lz9 {
namespace {

// A host with nothing but the registry.
class RegistryHost : public ControlHost {
 public:
  RegistryHost() { content_.setFixedSize(1150, 770); }
  QWidget* ContentArea() override { return &content_; }
  void AddControl(const std::string& name, QWidget* control) override { controls_[name] = control; }
  QWidget* ControlByName(const std::string& name) const override {
    auto it = controls_.find(name);
    return it == controls_.end() ? nullptr : it->second;
  }
  size_t Count() const { return controls_.size(); }

 private:
  QWidget content_;
  std::map<std::string, QWidget*> controls_;
};

TEST(WindowBuild, CreatesEveryRowWithItsRowText) {
  RegistryHost host;
  for (int step = 0; step <= 15; ++step) {
    CreateControlRange(host, ControlTable(), 30 * step + 1, 30 * step + 30);
  }
  EXPECT_EQ(host.Count(), ControlTable().size());
  auto get = [&](const char* name) { return host.ControlByName(name); };
  EXPECT_EQ(qobject_cast<QLabel*>(get("PresetTitleNumber"))->text(), QStringLiteral("  / 16"));
  EXPECT_EQ(qobject_cast<QLabel*>(get("SongTitleNumber"))->text(), QStringLiteral("  / 16"));
  EXPECT_EQ(qobject_cast<QGroupBox*>(get("GroupBox5"))->title().size(), 34);
  for (const char* name : {"ChooseMidiIn_PopMenu", "ChooseMidiOut_PopMenu"}) {
    EXPECT_EQ(qobject_cast<QComboBox*>(get(name))->currentIndex(), -1) << name;
  }
}

// Clicks on controls that carry no action (labels, frames, pictures, the upper grid row, the
// "available" lists' single clicks) change no byte and ask nothing.
TEST(WindowBuild, ControlsWithoutAnActionStaySilent) {
  TestWindow t;
  t.w->show();
  const ImageRows before = t.m->SysExBuffer;
  QTabWidget* tabs = Find<QTabWidget>(*t.w, "TabPanel1");
  struct Case {
    const char* name;
    int page;
  };
  const Case cases[] = {{"Label1", 0},          {"Label47", 1}, {"GroupBox3", 0},
                        {"PresetListLabel", 0}, {"Canvas1", 0}, {"Order1102_PB", 0},
                        {"Signal1002_PB", 0},   {"Canvas2", 0}, {"List_AvPreset", 2},
                        {"List_AvSong", 2},     {"Label136", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QWidget* w = t.w->ControlByName(c.name);
    ASSERT_NE(w, nullptr);
    tabs->setCurrentIndex(c.page);
    QApplication::processEvents();
    if (auto* list = qobject_cast<QListWidget*>(w)) {
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                        list->visualItemRect(list->item(2)).center());
    } else {
      QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(3, 3));
    }
    EXPECT_EQ(t.m->SysExBuffer, before);
    EXPECT_TRUE(t.dialogs.shown.isEmpty());
  }
}

// ---------------------------------------------------------------------------------------------
// Creation failures: the first bad row stops the range; earlier rows stay registered.

struct BadRowCase {
  const char* label;
  const char* name;
  Kind kind;
  const char* parent;
  int page;
  const char* other;
  const char* message;
};

void PrintTo(const BadRowCase& c, std::ostream* os) { *os << c.label; }

class CreationFailure : public ::testing::TestWithParam<BadRowCase> {};

TEST_P(CreationFailure, StopsAtTheBadRow) {
  const BadRowCase& c = GetParam();
  std::vector<ControlRow> rows = {
      {1, "TabsA", Kind::TabPanel, "window", 0, 10, 10, 300, 100, 0, "P1|P2", ""},
      {2, "ButtonA", Kind::PushButton, "TabsA", 1, 20, 60, 60, 20, 0, "OK", ""},
      {3, c.name, c.kind, c.parent, c.page, 0, 0, 10, 10, 0, "x", c.other},
      {4, "ButtonB", Kind::PushButton, "window", 0, 20, 140, 60, 20, 1, "B", ""},
  };
  RegistryHost host;
  try {
    CreateControlRange(host, rows, 1, 4);
    FAIL() << "no failure";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
  }
  EXPECT_NE(host.ControlByName("TabsA"), nullptr);
  EXPECT_NE(host.ControlByName("ButtonA"), nullptr);
  EXPECT_EQ(host.ControlByName("ButtonB"), nullptr);
}

// Each case's third row differs from a plain 10 x 10 label on the window only in these fields.
const BadRowCase kBadRows[] = {
    {"UnknownParent", "LabelX", Kind::Label, "NoSuchBox", 0, "", "parent NoSuchBox"},
    {"ParentNotAContainer", "LabelX", Kind::Label, "ButtonA", 0, "", "cannot hold"},
    {"DuplicateName", "ButtonA", Kind::PushButton, "window", 0, "", "already taken"},
    {"UnknownProperty", "LabelX", Kind::Label, "window", 0, "Colour 1", "unknown property Colour"},
    {"BadNumber", "LabelX", Kind::Label, "window", 0, "TextSize big", "bad value for TextSize"},
    {"PageOutsideThePanel", "LabelX", Kind::Label, "TabsA", 3, "", "no page 3"},
};

INSTANTIATE_TEST_SUITE_P(Rows, CreationFailure, ::testing::ValuesIn(kBadRows),
                         [](const auto& info) { return std::string(info.param.label); });

// With MIDI devices listed, neither port popup has a choice after the window opens.
TEST(PortPopups, StartWithNoRowChosen) {
  auto m = std::make_unique<EditorState>();
  FakeDialogs dialogs;
  FakeMidiSystem midi;
  midi.devices.push_back(MidiDeviceInfo{"Port 1", true, false});
  midi.devices.push_back(MidiDeviceInfo{"Port 2", false, true});
  MainWindow w(*m, dialogs, midi);
  for (const char* name : {"ChooseMidiIn_PopMenu", "ChooseMidiOut_PopMenu"}) {
    QComboBox* popup = Find<QComboBox>(w, name);
    ASSERT_NE(popup, nullptr) << name;
    EXPECT_EQ(popup->count(), 1) << name;
    EXPECT_EQ(popup->currentIndex(), -1) << name;
    EXPECT_TRUE(popup->isEnabled()) << name;
  }
}

}  // namespace
}  // namespace lz9
