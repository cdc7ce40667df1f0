// Every plain header together in one unit: two headers that define the same
// name fail here first. The cases check that the fields of each row stay
// inside the row and apart from each other.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "image/DeviceImage.h"
#include "image/EditorState.h"
#include "image/ItemLists.h"
#include "image/RecordLayout.h"
#include "image/RegularFile.h"
#include "image/Switches.h"
#include "image/SysExFrame.h"
#include "image/SyxFile.h"
#include "image/TitleText.h"
#include "pages/global/GlobalRecord.h"
#include "pages/looporder/LoopOrderModel.h"
#include "pages/preset/PresetRecord.h"
#include "pages/songset/SongSetLines.h"

namespace lz9 {
namespace {

// A run of bytes within a row, from first up to but not including first + length.
struct Field {
  const char* name;
  int first;
  int length;
};

// Takes the list by value, so sorting leaves the caller's copy alone. Once sorted by start,
// comparing each field with the next one is enough to find an overlap anywhere.
void ExpectApartAndInsideRow(const char* record, std::vector<Field> fields) {
  std::sort(fields.begin(), fields.end(),
            [](const Field& a, const Field& b) { return a.first < b.first; });
  for (size_t k = 0; k < fields.size(); ++k) {
    const Field& f = fields[k];
    EXPECT_GE(f.first, 0) << record << " " << f.name;
    EXPECT_LE(f.first + f.length, kRowBytes) << record << " " << f.name;
    if (k + 1 < fields.size()) {
      // Touching is allowed: a field at 46 of length 2 ends at 48, where the next may begin. Gaps
      // between fields pass as well.
      EXPECT_LE(f.first + f.length, fields[k + 1].first)
          << record << ": " << f.name << " runs into " << fields[k + 1].name;
    }
  }
}

// A field added to a record has to be listed here too, as only listed fields are compared.
TEST(RecordLayout, FieldsOfEachRowStayApart) {
  std::vector<Field> preset = {{"switches", 0, static_cast<int>(kSwitchGroups.size())},
                               {"main line", kMainLineByte, static_cast<int>(kLoopCount)},
                               {"mix line", kMixLineByte, static_cast<int>(kLoopCount)},
                               {"pedal", kXpdlByte, 6},
                               {"tempo", kBpmByte, 2},
                               {"title", kPresetTitleByte, kTitleLength}};
  // Each base starts a block of eight bytes, and each block is checked as a field of its own.
  for (int base : kPcBase) preset.push_back({"program change", base, 8});
  for (int base : kCcBase) preset.push_back({"control change", base, 8});
  ExpectApartAndInsideRow("preset", preset);

  ExpectApartAndInsideRow(
      "song", {{"steps", 0, kSongSteps * kSongStepBytes}, {"title", kSongTitleByte, kTitleLength}});
  ExpectApartAndInsideRow("global", {{"sources", 0, kGlobalSources * kGlobalSourceBytes},
                                     {"MIDI in channel", kMidiInChByte, 1},
                                     {"MIDI out/thru", kMidiOutThruByte, 1}});
}

// These two offsets count from the start of the frame, unlike the title bytes above, which count
// from the start of the row. The whole title must therefore fit between the header and the end
// byte.
TEST(RecordLayout, TitleAreasLieInsideTheFrameData) {
  for (int first : {kPresetTitleFirst, kSongTitleFirst}) {
    EXPECT_GE(first, kFrameData);
    EXPECT_LE(first + kTitleLength, kFrameData + kRowBytes);
  }
}

}  // namespace
}  // namespace lz9
