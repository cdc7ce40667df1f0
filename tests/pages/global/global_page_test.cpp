// The "GLOBAL SETTING" page against the image: displays, the 133 handlers,
// stored values with no item, carried bytes and Save As.
#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <random>
#include <vector>

#include "GlobalFixture.h"
#include "image/SysExFrame.h"
#include "pages/looporder/LoopOrderPage.h"

namespace lz9 {
namespace {

class GlobalPageTest : public ::testing::Test, public GlobalFixture {};

TEST_F(GlobalPageTest, NewImageShowsTheDefaults) {
  for (int s = 0; s < kGlobalSources; ++s) {
    SCOPED_TRACE(GlobalSourceName(s));
    EXPECT_EQ(Box(CcBox(s, 0))->currentText(), "1");
    EXPECT_EQ(Box(CcBox(s, 1))->currentText(), "OFF");
    EXPECT_EQ(Box(CcBox(s, 2))->currentText(), "127");
    EXPECT_EQ(Box(CcBox(s, 3))->currentText(), "0");
    EXPECT_EQ(GlobalRow()[4 * s], 16);
    EXPECT_EQ(GlobalRow()[4 * s + 2], 127);
  }
  EXPECT_EQ(Box("MidiInCh_CmbBox")->currentText(), "1");
  EXPECT_EQ(Box("MidiOutThru_CmbBox")->currentText(), "OUT");
  for (int b = 112; b < 128; ++b) EXPECT_EQ(GlobalRow()[b], 0) << b;

  const char* const shown[kUtilitySettings] = {
      "PRESET", "I/O BF CHANGE", "VOL.LOOP", "60",        "ON",       "MTC",  "1 BAR",
      "10 ms",  "LATCHED",       "LATCHED",  "LATCHED",   "LATCHED",  "MONO", "MONO",
      "OFF",    "MUTE",          "ENABLE",   "NO ASSIGN", "NO ASSIGN"};
  for (int k = 0; k < kUtilitySettings; ++k) {
    EXPECT_EQ(Box(UtilityBox(k))->currentText(), shown[k]) << k;
    EXPECT_EQ(UtilityRow()[k], UtilityDefault(k)) << k;
    EXPECT_EQ(m.Utility[k], UtilityDefault(k)) << k;
  }
  for (int b = 19; b < 128; ++b) EXPECT_EQ(UtilityRow()[b], 0) << b;
}

// Each of the 112 handlers edits its own field of its own entry and nothing else.
TEST_F(GlobalPageTest, EveryGlobalSelectorWritesItsOwnField) {
  struct FieldCase {
    const char* text;
    int byte;  // offset in the entry
    uint8_t value;
    uint8_t channelByte;  // byte 0 of the entry afterwards
  };
  // From the default entry 16, 0, 127, 0.
  const FieldCase kFields[4] = {
      {"9", 0, 24, 24}, {"42", 1, 42, 0}, {"5", 2, 5, 16}, {"6", 3, 6, 16}};
  const Row start = GlobalRow();
  for (int s = 0; s < kGlobalSources; ++s) {
    for (int f = 0; f < kGlobalFields; ++f) {
      SCOPED_TRACE(CcBox(s, f));
      m.SysExBuffer[kGlobalRow] = start;
      page().DisplayGlobalComboBox();
      Enter(CcBox(s, f), kFields[f].text);
      Row want = start;
      want[4 * s] = kFields[f].channelByte;
      want[4 * s + kFields[f].byte] = kFields[f].value;
      EXPECT_EQ(GlobalRow(), want);
      EXPECT_EQ(Box(CcBox(s, f))->currentText(), kFields[f].text);
    }
  }
}

struct Step {
  const char* box;
  const char* text;
};
struct TypedCase {
  const char* what;
  std::vector<Step> steps;
  int source;
  GlobalCcBytes bytes;               // the entry afterwards
  std::array<const char*, 4> shown;  // its four selectors afterwards
};

// Texts typed or picked; anything that is not an item's whole text falls back to item 0.
const TypedCase kTyped[] = {
    {"CC.L2 number OFF with ch 3, 100, 0",
     {{"CcL2Ch_CmbBox", "3"}, {"CcL2VOn_CmbBox", "100"}, {"CcL2Num_CmbBox", "OFF"}},
     1,
     {18, 0, 100, 0},
     {"3", "OFF", "100", "0"}},
    {"number 1 then 12",
     {{"CcL1Num_CmbBox", "1"}, {"CcL1Num_CmbBox", "12"}},
     0,
     {0, 12, 127, 0},
     {"1", "12", "127", "0"}},
    {"number 128 is no item",
     {{"CcL1Num_CmbBox", "128"}},
     0,
     {0, 0, 127, 0},
     {"1", "0", "127", "0"}},
    {"leading zero", {{"CcL1Num_CmbBox", "012"}}, 0, {0, 0, 127, 0}, {"1", "0", "127", "0"}},
    {"leading blank", {{"CcL1Num_CmbBox", " 1"}}, 0, {0, 0, 127, 0}, {"1", "0", "127", "0"}},
    {"partial OFF", {{"CcL1Num_CmbBox", "OF"}}, 0, {0, 0, 127, 0}, {"1", "0", "127", "0"}},
    {"empty text", {{"CcL1VOn_CmbBox", ""}}, 0, {16, 0, 0, 0}, {"1", "OFF", "0", "0"}},
    {"channel 17 falls back to 1",
     {{"CcF3Ch_CmbBox", "5"}, {"CcF3Ch_CmbBox", "17"}},
     12,
     {16, 0, 127, 0},
     {"1", "OFF", "127", "0"}},
    {"channel 0 falls back to 1",
     {{"CcF3Ch_CmbBox", "0"}},
     12,
     {16, 0, 127, 0},
     {"1", "OFF", "127", "0"}},
    {"XPDL max has no OFF",
     {{"CcXpdlVOn_CmbBox", "OFF"}},
     kXpdlSource,
     {16, 0, 0, 0},
     {"1", "OFF", "0", "0"}},
    {"XPDL min has no OFF",
     {{"CcXpdlVOff_CmbBox", "9"}, {"CcXpdlVOff_CmbBox", "OFF"}},
     kXpdlSource,
     {16, 0, 127, 0},
     {"1", "OFF", "127", "0"}},
    {"XPDL number takes OFF",
     {{"CcXpdlNum_CmbBox", "7"}, {"CcXpdlNum_CmbBox", "OFF"}, {"CcXpdlVOn_CmbBox", "127"}},
     kXpdlSource,
     {16, 0, 127, 0},
     {"1", "OFF", "127", "0"}},
    {"CC.MT ch 16, all OFF",
     {{"CcMTCh_CmbBox", "16"}, {"CcMTVOn_CmbBox", "OFF"}, {"CcMTVOff_CmbBox", "OFF"}},
     kMtSource,
     {127, 0, 0, 0},
     {"16", "OFF", "OFF", "OFF"}},
    {"picking the selected item again",
     {{"CcVLVOn_CmbBox", "127"}},
     9,
     {16, 0, 127, 0},
     {"1", "OFF", "127", "0"}},
};

TEST_F(GlobalPageTest, TypedTextsAndTheirBytes) {
  const Row start = GlobalRow();
  for (const TypedCase& c : kTyped) {
    SCOPED_TRACE(c.what);
    m.SysExBuffer[kGlobalRow] = start;
    page().DisplayGlobalComboBox();
    for (const Step& st : c.steps) Enter(st.box, st.text);
    Row want = start;
    for (int f = 0; f < 4; ++f) want[4 * c.source + f] = c.bytes[f];
    EXPECT_EQ(GlobalRow(), want);
    // A redisplay shows the same texts and changes nothing.
    page().DisplayGlobalComboBox();
    EXPECT_EQ(GlobalRow(), want);
    for (int f = 0; f < 4; ++f) EXPECT_EQ(Box(CcBox(c.source, f))->currentText(), c.shown[f]);
  }
}

TEST_F(GlobalPageTest, MidiChannelAndOutThru) {
  struct Case {
    const char* box;
    const char* text;
    int byte;
    uint8_t value;
    const char* shown;
  };
  const Case cases[] = {
      {"MidiInCh_CmbBox", "--", kMidiInChByte, 16, "--"},
      {"MidiInCh_CmbBox", "16", kMidiInChByte, 15, "16"},
      {"MidiInCh_CmbBox", "17", kMidiInChByte, 0, "1"},
      {"MidiInCh_CmbBox", "-", kMidiInChByte, 0, "1"},
      {"MidiOutThru_CmbBox", "THRU", kMidiOutThruByte, 1, "THRU"},
      {"MidiOutThru_CmbBox", "OUT/THRU", kMidiOutThruByte, 0, "OUT"},
  };
  const Row start = GlobalRow();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.box) + " " + c.text);
    m.SysExBuffer[kGlobalRow] = start;
    G(c.byte) = 5;  // anything other than the answer
    Enter(c.box, c.text);
    Row want = start;
    want[c.byte] = c.value;
    EXPECT_EQ(GlobalRow(), want);
    EXPECT_EQ(Box(c.box)->currentText(), c.shown);
  }
}

// The first and last item of each setting, and a text with no item.
TEST_F(GlobalPageTest, UtilityBytesAtTheEndsOfEachList) {
  struct Case {
    const char* first;
    const char* last;
  };
  const Case ends[kUtilitySettings] = {{"PRESET", "SET 40"},
                                       {"OFF", "ALWAYS ON"},
                                       {"VOL.LOOP", "NO ASSIGN"},
                                       {"1", "60"},
                                       {"OFF", "ON"},
                                       {"OFF", "MTC+F3"},
                                       {"1 BAR", "CONTINUE"},
                                       {"1 ms", "50 ms"},
                                       {"LATCHED", "REV LATCH"},
                                       {"LATCHED", "REV LATCH"},
                                       {"LATCHED", "REV LATCH"},
                                       {"LATCHED", "REV LATCH"},
                                       {"MONO", "STEREO"},
                                       {"MONO", "STEREO"},
                                       {"OFF", "ON"},
                                       {"MUTE", "IA2"},
                                       {"ENABLE", "DISABLE"},
                                       {"NO ASSIGN", "LOOP9"},
                                       {"NO ASSIGN", "C1 TO C7"}};
  for (int b = 19; b < 128; ++b) U(b) = static_cast<uint8_t>(b);  // carried bytes
  const Row start = UtilityRow();
  for (int k = 0; k < kUtilitySettings; ++k) {
    SCOPED_TRACE(k);
    const std::string box = UtilityBox(k);
    const struct {
      const char* text;
      int item;
      const char* shown;
    } picks[] = {{ends[k].last, UtilityItemCount(k) - 1, ends[k].last},
                 {ends[k].first, 0, ends[k].first},
                 {"61", 0, ends[k].first},
                 {ends[k].last, UtilityItemCount(k) - 1, ends[k].last}};
    for (const auto& p : picks) {
      m.SysExBuffer[kUtilityRow] = start;
      page().DisplayUtility();
      Enter(box, p.text);
      Row want = start;
      want[k] = static_cast<uint8_t>(p.item);
      EXPECT_EQ(UtilityRow(), want) << p.text;
      EXPECT_EQ(m.Utility[k], p.item);
      EXPECT_EQ(Box(box)->currentText(), p.shown);
    }
  }
  m.SysExBuffer[kUtilityRow] = start;
  Enter("UtilOpMode_CmbBox", "SET 40");
  Enter("UtilMaxBankNum_CmbBox", "60");
  Enter("UtilXpdlRate_CmbBox", "50 ms");
  Enter("UtilLpOnMute_CmbBox", "LOOP9");
  Enter("UtilGroupSelect_CmbBox", "C1 TO C7");
  EXPECT_EQ(U(0), 41);
  EXPECT_EQ(U(3), 59);
  EXPECT_EQ(U(7), 49);
  EXPECT_EQ(U(17), 9);
  EXPECT_EQ(U(18), 6);
}

// LP8 and LP9 RETURN are the loop-order editor's stereo settings: a change
// redraws the grid at once and keeps a selected cell highlighted.
TEST_F(GlobalPageTest, StereoReturnsRedrawTheLoopOrder) {
  LoopOrderPage& lo = w.LoopOrder();
  for (int k = 0; k < 12 && lo.Model().SelectBit == 0; ++k) lo.ChangeLpImg(k);
  ASSERT_EQ(lo.Model().SelectBit, 1);
  auto highlighted = [&] {
    for (const std::string& name : lo.Shown().order) {
      if (name.size() > 1 && name.back() == 'S' && name.rfind("MIX", 0) != 0) return true;
    }
    return false;
  };
  ASSERT_TRUE(highlighted());
  const GridPictures mono = lo.Shown();
  auto stereoWires = [&] {
    int n = 0;
    for (int i = 0; i < kGridCells; ++i) n += lo.Shown().signal[i] != mono.signal[i];
    return n;
  };

  // In the default chain L9 is the last loop: L9 stereo changes its wire
  // alone, both stereo change the wires of both, L8 alone changes nothing.
  const struct {
    const char* box;
    const char* text;
    int entry;
    int64_t value;
    int stereoWires;  // wires that differ from the all-mono grid
  } cases[] = {
      {"UtilLp9Return_CmbBox", "STEREO", 1, 1, 1}, {"UtilLp9Return_CmbBox", "MONO", 1, 0, 0},
      {"UtilLp8Return_CmbBox", "STEREO", 0, 1, 0}, {"UtilLp9Return_CmbBox", "STEREO", 1, 1, 2},
      {"UtilLp8Return_CmbBox", "MONO", 0, 0, 1},   {"UtilLp9Return_CmbBox", "MONO", 1, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.box) + " " + c.text);
    Enter(c.box, c.text);
    EXPECT_EQ(lo.Model().LpStereo1[c.entry], c.value);
    EXPECT_EQ(stereoWires(), c.stereoWires);
    EXPECT_EQ(lo.Model().SelectBit, 1);
    EXPECT_TRUE(highlighted());
  }
  // Setting 14 is for the device only; the editor's copy of it follows.
  Enter("UtilLp9SendSprit_CmbBox", "ON");
  EXPECT_EQ(lo.Model().LpStereo1[2], 1);
  EXPECT_EQ(U(14), 1);
  Enter("UtilLp9SendSprit_CmbBox", "OFF");
  EXPECT_EQ(lo.Model().LpStereo1[2], 0);
}

struct ForeignCase {
  const char* what;
  int row;
  int byte;
  uint8_t valid;          // a value with an item, shown first
  const char* validText;  // as that item
  uint8_t bad;            // then a value with none
  const char* box;
  const char* sibling;  // another field of the same record
  const char* pick;     // what the user finally picks in `box`
  uint8_t picked;       // the byte that pick stores
};

// A stored value with no item shows no selection, even after an image that
// had one; the byte stays until the user changes that very field.
const ForeignCase kForeign[] = {
    {"channel byte 40", kGlobalRow, 120, 3, "4", 40, "MidiInCh_CmbBox", "MidiOutThru_CmbBox", "--",
     16},
    {"channel byte 17", kGlobalRow, 120, 16, "--", 17, "MidiInCh_CmbBox", "MidiOutThru_CmbBox", "2",
     1},
    {"out/thru byte 2", kGlobalRow, 121, 1, "THRU", 2, "MidiOutThru_CmbBox", "MidiInCh_CmbBox",
     "OUT", 0},
    {"out/thru byte 255", kGlobalRow, 121, 1, "THRU", 255, "MidiOutThru_CmbBox", "MidiInCh_CmbBox",
     "THRU", 1},
    {"number byte 200", kGlobalRow, 13, 77, "77", 200, "CcL4Num_CmbBox", "CcL4Ch_CmbBox", "3", 3},
    {"number byte 128", kGlobalRow, 13, 77, "77", 128, "CcL4Num_CmbBox", "CcL4VOff_CmbBox", "OFF",
     0},
    {"value on byte 130", kGlobalRow, 110, 5, "5", 130, "CcMTVOn_CmbBox", "CcMTNum_CmbBox", "127",
     127},
    {"max bank byte 100", kUtilityRow, 3, 20, "21", 100, "UtilMaxBankNum_CmbBox", "UtilFs1_CmbBox",
     "9", 8},
    {"operate mode byte 42", kUtilityRow, 0, 41, "SET 40", 42, "UtilOpMode_CmbBox",
     "UtilFs4_CmbBox", "SONG", 1},
    {"loop on mute byte 10", kUtilityRow, 17, 9, "LOOP9", 10, "UtilLpOnMute_CmbBox",
     "UtilClickless_CmbBox", "LOOP1", 1},
    {"LP8 return byte 2", kUtilityRow, 12, 1, "STEREO", 2, "UtilLp8Return_CmbBox",
     "UtilLp9Return_CmbBox", "MONO", 0},
};

TEST_F(GlobalPageTest, StoredValuesWithNoItemShowNothingAndStay) {
  for (const ForeignCase& c : kForeign) {
    SCOPED_TRACE(c.what);
    t.NewImage();
    G(12) = 2;  // CC.L4 channel 3 with a plain number
    m.SysExBuffer[c.row][c.byte] = c.valid;
    ShowBoth();
    ASSERT_EQ(Box(c.box)->currentText(), c.validText);

    m.SysExBuffer[c.row][c.byte] = c.bad;
    const Row before = m.SysExBuffer[c.row];
    ShowBoth();
    EXPECT_EQ(Box(c.box)->currentIndex(), -1);
    EXPECT_EQ(Box(c.box)->currentText(), "");
    EXPECT_EQ(m.SysExBuffer[c.row], before);

    Enter(c.sibling, Box(c.sibling)->itemText(1));
    EXPECT_EQ(m.SysExBuffer[c.row][c.byte], c.bad);
    EXPECT_EQ(Box(c.box)->currentIndex(), -1);

    Enter(c.box, c.pick);
    EXPECT_EQ(m.SysExBuffer[c.row][c.byte], c.picked);
    EXPECT_EQ(Box(c.box)->currentText(), c.pick);
  }
}

// A global entry whose fields name no item: the others still show, and an
// edit of one field leaves the other fields' bytes alone.
TEST_F(GlobalPageTest, ForeignGlobalEntryKeepsItsOtherFields) {
  const int s = 7;          // CC.L8, bytes 28..31
  G(28) = 0x80 | 0x10 | 2;  // bit 7, number flag, channel 3
  G(29) = 5;                // flag with a nonzero number
  G(30) = 200;
  G(31) = 7;
  const Row before = GlobalRow();
  page().DisplayGlobalComboBox();
  EXPECT_EQ(GlobalRow(), before);
  EXPECT_EQ(Box(CcBox(s, 0))->currentIndex(), -1);
  EXPECT_EQ(Box(CcBox(s, 1))->currentIndex(), -1);
  EXPECT_EQ(Box(CcBox(s, 2))->currentIndex(), -1);
  EXPECT_EQ(Box(CcBox(s, 3))->currentText(), "7");

  Enter(CcBox(s, 3), "OFF");
  EXPECT_EQ(G(28), 0x80 | 0x40 | 0x10 | 2);
  EXPECT_EQ(G(29), 5);
  EXPECT_EQ(G(30), 200);
  EXPECT_EQ(G(31), 0);
  Enter(CcBox(s, 0), "4");
  EXPECT_EQ(G(28), 0x40 | 0x10 | 3);
  EXPECT_EQ(G(29), 5);
  EXPECT_EQ(G(30), 200);
}

// Bytes the page does not use travel unchanged through every kind of edit,
// Save As and a reopen.
TEST_F(GlobalPageTest, CarriedBytesSurviveEditsSaveAsAndOpen) {
  for (int b = 112; b < 120; ++b) G(b) = static_cast<uint8_t>(b - 100);
  for (int b = 122; b < 128; ++b) G(b) = static_cast<uint8_t>(b - 50);
  for (int b = 19; b < 128; ++b) U(b) = static_cast<uint8_t>(127 - b);
  ShowBoth();
  Enter("CcL1Ch_CmbBox", "16");
  Enter("CcC7Num_CmbBox", "OFF");
  Enter("CcXpdlVOff_CmbBox", "99");
  Enter("CcMTVOn_CmbBox", "OFF");
  Enter("MidiInCh_CmbBox", "--");
  Enter("MidiOutThru_CmbBox", "THRU");
  for (int k = 0; k < kUtilitySettings; ++k) {
    QComboBox* box = Box(UtilityBox(k));
    Enter(UtilityBox(k), box->itemText(box->count() - 1));
  }
  const Row global = GlobalRow();
  const Row utility = UtilityRow();
  for (int b = 112; b < 120; ++b) EXPECT_EQ(global[b], b - 100);
  for (int b = 122; b < 128; ++b) EXPECT_EQ(global[b], b - 50);
  for (int b = 19; b < 128; ++b) EXPECT_EQ(utility[b], 127 - b);
  EXPECT_EQ(global[120], 16);
  EXPECT_EQ(global[121], 1);

  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath("global.syx");
  ASSERT_TRUE(t.SaveImageAs(path));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  ASSERT_EQ(bytes.size(), kFileBytes);
  for (int b = 0; b < kRowBytes; ++b) {
    EXPECT_EQ(static_cast<uint8_t>(bytes[kFrameBytes * kGlobalRow + kFrameData + b]), global[b]);
    EXPECT_EQ(static_cast<uint8_t>(bytes[kFrameBytes * kUtilityRow + kFrameData + b]), utility[b]);
  }

  t.NewImage();
  t.OpenImage(path);
  EXPECT_EQ(GlobalRow(), global);
  EXPECT_EQ(UtilityRow(), utility);
  EXPECT_EQ(Box("MidiInCh_CmbBox")->currentText(), "--");
  EXPECT_EQ(Box("CcL1Ch_CmbBox")->currentText(), "16");
}

// Random rows 510 and 511, any byte values: both displays leave them as they were.
TEST_F(GlobalPageTest, DisplaysNeverWriteTheImage) {
  for (unsigned seed = 1; seed <= 40; ++seed) {
    std::mt19937 rng(seed);
    // Half the rows lean towards values near the list ends.
    const bool edges = seed % 2 == 0;
    auto byte = [&] {
      if (!edges) return static_cast<uint8_t>(rng() & 0xFF);
      static const uint8_t near[] = {0, 1, 15, 16, 17, 59, 60, 127, 128, 129, 200, 255};
      return near[rng() % sizeof(near)];
    };
    for (int b = 0; b < kRowBytes; ++b) {
      G(b) = byte();
      U(b) = byte();
    }
    const Row global = GlobalRow();
    const Row utility = UtilityRow();
    ShowBoth();
    ASSERT_EQ(GlobalRow(), global) << "seed " << seed;
    ASSERT_EQ(UtilityRow(), utility) << "seed " << seed;
  }
}

// A random image opened from a file, drawn by the full redisplay, and every
// selector of the page then re-entered with the text it shows: the image is
// the file's, byte for byte.
TEST_F(GlobalPageTest, OpenedRandomImageStaysAsItWas) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  for (unsigned seed = 1; seed <= 4; ++seed) {
    SCOPED_TRACE(seed);
    std::mt19937 rng(seed);
    EditorState image;
    for (int r = 0; r < kRows; ++r) {
      for (int b = 0; b < kRowBytes; ++b) {
        uint8_t v = static_cast<uint8_t>(rng() & 0x7F);
        const bool title =
            (r <= 360 && b >= 104 && b < 120) || (r >= 361 && r < 460 && b >= 48 && b < 64);
        if (title) v = static_cast<uint8_t>(32 + v % 94);
        image.SysExBuffer[r][b] = v;
      }
    }
    // Row 510 in the editor's own encoding for half the entries.
    for (int s = 0; s < kGlobalSources; s += 2) {
      GlobalCcItems items{};
      for (int f = 0; f < 4; ++f) items[f] = rng() % GlobalCcItemCount(s, f);
      const GlobalCcBytes e = EncodeGlobalCc(items);
      for (int f = 0; f < 4; ++f) image.SysExBuffer[kGlobalRow][4 * s + f] = e[f];
    }
    QByteArray bytes(kFileBytes, '\0');
    for (int r = 0; r < kRows; ++r) {
      WriteFrame(reinterpret_cast<uint8_t*>(bytes.data()) + kFrameBytes * r, r,
                 image.SysExBuffer[r].data());
    }
    const QString path = dir.filePath(QString("random%1.syx").arg(seed));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), kFileBytes);
    file.close();

    t.OpenImage(path);
    ASSERT_EQ(m.ErrorCheck, 0);
    for (int r = 0; r < kRows; ++r) {
      ASSERT_EQ(m.SysExBuffer[r], image.SysExBuffer[r]) << "row " << r;
    }
    for (int s = 0; s < kGlobalSources; ++s) {
      for (int f = 0; f < 4; ++f) {
        QComboBox* box = Box(CcBox(s, f));
        if (box->currentIndex() >= 0) Enter(CcBox(s, f), box->currentText());
      }
    }
    for (const char* name : {"MidiInCh_CmbBox", "MidiOutThru_CmbBox"}) {
      if (Box(name)->currentIndex() >= 0) Enter(name, Box(name)->currentText());
    }
    for (int k = 0; k < kUtilitySettings; ++k) {
      QComboBox* box = Box(UtilityBox(k));
      if (box->currentIndex() >= 0) Enter(UtilityBox(k), box->currentText());
    }
    EXPECT_EQ(GlobalRow(), image.SysExBuffer[kGlobalRow]);
    EXPECT_EQ(UtilityRow(), image.SysExBuffer[kUtilityRow]);
  }
}

// The window's own bindings: a pick from the list and typed text that the
// user leaves both reach the handlers.
TEST_F(GlobalPageTest, UserActionsReachTheHandlers) {
  QComboBox* num = Box("CcL2Num_CmbBox");
  {
    const QSignalBlocker block(num);
    num->setCurrentIndex(42);
  }
  emit num->activated(42);
  EXPECT_EQ(G(4), 0);
  EXPECT_EQ(G(5), 42);

  QComboBox* mode = Box("UtilOpMode_CmbBox");
  QLineEdit* edit = mode->lineEdit();
  ASSERT_NE(edit, nullptr);
  edit->setText("SET 07");
  emit edit->textEdited(edit->text());
  emit edit->editingFinished();
  EXPECT_EQ(U(0), 8);
  EXPECT_EQ(mode->currentText(), "SET 07");
}

// Every selector of the page takes typed text once (one commit, one handler), and its
// handler lets nothing escape even with nothing selected.
TEST_F(GlobalPageTest, EverySelectorTakesTypedTextOnce) {
  std::vector<std::string> names = {"MidiInCh_CmbBox", "MidiOutThru_CmbBox"};
  for (int s = 0; s < kGlobalSources; ++s) {
    for (int f = 0; f < 4; ++f) names.push_back(CcBox(s, f));
  }
  for (int k = 0; k < kUtilitySettings; ++k) names.push_back(UtilityBox(k));
  ExpectEachTakesTypedTextOnce(w, names);
}

}  // namespace
}  // namespace lz9
