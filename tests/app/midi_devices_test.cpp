/*
 * Checks how MIDI devices become rows in the input and output popups. ListMidiDeviceRows asks the
 * MIDI system for its devices, returns the names per direction and fills MidiInCnt and MidiOutCnt,
 * which lead from a popup row back to a device number. The first tests call it directly with fake
 * systems, including ones that fail; the last two build a whole window and look at the popups
 * filled while it starts.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <stdexcept>

#include "app/MidiDeviceList.h"
#include "support/FakeMidiSystem.h"
#include "support/TestWindow.h"

namespace lz9 {
namespace {

MidiDeviceInfo Dev(const char* name, bool in, bool out) { return MidiDeviceInfo{name, in, out}; }

// An empty optional stands for a device that the system counts but can't describe. A countOverride
// of -1 leaves the count to the `devices` list; other values replace it.
struct DeviceCase {
  const char* what;
  std::vector<std::optional<MidiDeviceInfo>> devices;
  int countOverride;
  std::vector<std::string> inputs;
  std::vector<int64_t> inCnt;  // leading entries; the rest must be 0
  std::vector<std::string> outputs;
  std::vector<int64_t> outCnt;
};

// Row and device numbers differ as soon as a device is skipped. With A output only, B input only
// and C both, the inputs B and C are devices 1 and 2, while the outputs A and C are devices 0 and
// 2. Equal names remain separate rows, so only the number tells them apart.
const DeviceCase kCases[] = {
    {"no devices", {}, -1, {}, {}, {}, {}},
    {"out only, in only, both",
     {Dev("A", false, true), Dev("B", true, false), Dev("C", true, true)},
     -1,
     {"B", "C"},
     {1, 2},
     {"A", "C"},
     {0, 2}},
    {"undescribed device takes no row",
     {std::nullopt, Dev("B", true, false)},
     -1,
     {"B"},
     {1},
     {},
     {}},
    {"neither direction", {Dev("X", false, false), Dev("Y", false, true)}, -1, {}, {}, {"Y"}, {1}},
    {"same names stay apart",
     {Dev("USB MIDI", true, true), Dev("USB MIDI", true, true)},
     -1,
     {"USB MIDI", "USB MIDI"},
     {0, 1},
     {"USB MIDI", "USB MIDI"},
     {0, 1}},
    {"count zero", {Dev("A", true, true)}, 0, {}, {}, {}, {}},
    {"count beyond the described devices", {Dev("A", true, false)}, 3, {"A"}, {0}, {}, {}},
};

TEST(MidiDeviceRows, ListsDevicesPerDirection) {
  for (const DeviceCase& c : kCases) {
    SCOPED_TRACE(c.what);
    FakeMidiSystem midi;
    midi.devices = c.devices;
    midi.countOverride = c.countOverride;
    auto m = std::make_unique<EditorState>();
    m->MidiInCnt[50] = 9;  // stale entries are cleared
    const MidiDeviceRows rows = ListMidiDeviceRows(midi, *m);
    EXPECT_EQ(rows.inputs, c.inputs);
    EXPECT_EQ(rows.outputs, c.outputs);
    // All 101 entries are read, not just the used ones. Since 0 is also a valid device number, the
    // number of rows decides which entries count.
    for (size_t r = 0; r < 101; ++r) {
      EXPECT_EQ(m->MidiInCnt[r], r < c.inCnt.size() ? c.inCnt[r] : 0) << r;
      EXPECT_EQ(m->MidiOutCnt[r], r < c.outCnt.size() ? c.outCnt[r] : 0) << r;
    }
  }
}

// The limit applies to each direction by itself, and to rows, not devices. With 102 devices the
// 101 inputs just fit, while the outputs lose their last one; with 150 both stop at 101.
TEST(MidiDeviceRows, AtMost101RowsPerDirection) {
  for (int count : {101, 102, 150}) {
    SCOPED_TRACE(count);
    FakeMidiSystem midi;
    // Device 0 is output only, so input rows are shifted by one device.
    midi.devices.push_back(Dev("out", false, true));
    for (int n = 1; n < count; ++n)
      midi.devices.push_back(Dev(("in" + std::to_string(n)).c_str(), true, true));
    auto m = std::make_unique<EditorState>();
    const MidiDeviceRows rows = ListMidiDeviceRows(midi, *m);
    const size_t inputs = std::min(count - 1, 101);
    ASSERT_EQ(rows.inputs.size(), inputs);
    ASSERT_EQ(rows.outputs.size(), static_cast<size_t>(std::min(count, 101)));
    for (size_t r = 0; r < inputs; ++r) {
      // Input row r belongs to device r + 1 because device 0 takes no input row. A table filled
      // with row numbers would fail here.
      EXPECT_EQ(m->MidiInCnt[r], static_cast<int64_t>(r + 1));
      EXPECT_EQ(rows.inputs[r], "in" + std::to_string(r + 1));
    }
    // The last row that fits; outputs aren't shifted, so row and device are both 100.
    EXPECT_EQ(m->MidiOutCnt[100], 100);
  }
}

class NegativeCountMidi : public FakeMidiSystem {
 public:
  int CountDevices() override { return -10000; }  // a host error number
};

// One device is described, so empty rows show that the negative count was respected and the device
// list wasn't used in its place.
TEST(MidiDeviceRows, ErrorCountListsNothing) {
  NegativeCountMidi midi;
  midi.devices = {Dev("A", true, true)};
  auto m = std::make_unique<EditorState>();
  const MidiDeviceRows rows = ListMidiDeviceRows(midi, *m);
  EXPECT_TRUE(rows.inputs.empty());
  EXPECT_TRUE(rows.outputs.empty());
}

// Device 0 is described normally and device 1 throws, so the failure comes when the listing has
// already started.
class ThrowingMidi : public FakeMidiSystem {
 public:
  int CountDevices() override { return 3; }
  std::optional<MidiDeviceInfo> GetDeviceInfo(int device) override {
    if (device == 1) throw std::runtime_error("host error");
    return MidiDeviceInfo{"A", true, true};
  }
};

// The exception must not reach the caller, and the row already read for device 0 is dropped: the
// result is no rows, not a partial list.
TEST(MidiDeviceRows, UnreadableListGivesNoRows) {
  ThrowingMidi midi;
  auto m = std::make_unique<EditorState>();
  const MidiDeviceRows rows = ListMidiDeviceRows(midi, *m);
  EXPECT_TRUE(rows.inputs.empty());
  EXPECT_TRUE(rows.outputs.empty());
  EXPECT_EQ(m->MidiInCnt[0], 0);
}

// A window on a MIDI system chosen by the test, which must outlive it. `w` is declared last, so it
// is destroyed before the state and dialogs it refers to.
struct PopupWindow {
  std::unique_ptr<EditorState> m = std::make_unique<EditorState>();
  FakeDialogs dialogs;
  std::unique_ptr<MainWindow> w;
  explicit PopupWindow(MidiSystem& midi) { w = std::make_unique<MainWindow>(*m, dialogs, midi); }
};

TEST(MidiPopups, FilledAtStartWithNothingChosen) {
  FakeMidiSystem midi;
  midi.devices = {Dev("Out A", false, true), Dev("In B", true, false), Dev("Both C", true, true)};
  PopupWindow t(midi);
  QComboBox* in = Find<QComboBox>(*t.w, "ChooseMidiIn_PopMenu");
  QComboBox* out = Find<QComboBox>(*t.w, "ChooseMidiOut_PopMenu");
  ASSERT_TRUE(in && out);
  ASSERT_EQ(in->count(), 2);
  EXPECT_EQ(in->itemText(0), "In B");
  EXPECT_EQ(in->itemText(1), "Both C");
  ASSERT_EQ(out->count(), 2);
  EXPECT_EQ(out->itemText(0), "Out A");
  // Qt selects the first item when an empty combo box is filled, so -1 shows that the choice was
  // cleared on purpose after filling.
  EXPECT_EQ(in->currentIndex(), -1);
  EXPECT_EQ(out->currentIndex(), -1);
  EXPECT_TRUE(in->isEnabled());
  // "Both C" is input row 1 but device 2, so the table was filled together with the popup.
  EXPECT_EQ(t.m->MidiInCnt[1], 2);
  EXPECT_EQ(t.m->MidiOutCnt[0], 0);
  EXPECT_EQ(t.m->MidiInID, 0);

  // A whole-image change leaves the device choice alone.
  t.dialogs.yesNoCancel = {Answer::No};
  Trigger(*t.w, "FileNew");
  EXPECT_EQ(in->count(), 2);
  EXPECT_EQ(in->currentIndex(), -1);
}

// The listing fails while the window is being constructed, so an escaping exception would mean no
// window at all. The popups exist but stay empty.
TEST(MidiPopups, BrokenMidiLayerStillStarts) {
  ThrowingMidi midi;
  PopupWindow t(midi);
  ASSERT_NE(Find<QComboBox>(*t.w, "ChooseMidiIn_PopMenu"), nullptr);
  EXPECT_EQ(Find<QComboBox>(*t.w, "ChooseMidiIn_PopMenu")->count(), 0);
  EXPECT_EQ(Find<QComboBox>(*t.w, "ChooseMidiOut_PopMenu")->count(), 0);
  EXPECT_TRUE(t.m->SysExBuffer == t.m->SysExBufferOld);  // the rest of the start still ran
}

}  // namespace
}  // namespace lz9
