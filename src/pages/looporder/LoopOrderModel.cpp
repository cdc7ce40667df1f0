/*
 * Turns a preset's two stored lines into a working chain and derives from its last loops how the
 * stereo of L8 and L9 leaves it. Image bytes go to LoopOrderOrigin, then one column to the right
 * into LoopOrderWork, where the line check locates loops 9 to 11 and picks LineStatus and
 * LpStereo2 from case tables. LineStatus in turn selects the wire picture names. Helpers return
 * results through fields of the model, so a caller must copy RowLine or the decoded code before
 * the next call overwrites it.
 */
#include "pages/looporder/LoopOrderModel.h"

namespace lz9 {

namespace {

struct Cell {
  int64_t line = 0;
  int64_t column = 0;
};

int64_t Code(const LoopOrderModel& lo, Cell c) { return lo.LoopOrderWork[c.line][c.column]; }

void CopyOriginToWorking(LoopOrderModel& lo) {
  for (int line = 0; line <= 1; ++line)
    for (int s = 0; s <= 10; ++s) lo.LoopOrderWork[line][s + 1] = lo.LoopOrderOrigin[line][s];
}

// The case tables of one stereo loop (L8 or L9) alone.
void SingleMode(LoopOrderModel& lo, int64_t s, int64_t m, int i, Cell p10, Cell p11, int64_t c10,
                int64_t c11) {
  // The low nibble identifies the loop whatever its flags: 7, 23 and 103 all give 7.
  const int64_t e10 = c10 & 15;
  const int64_t e11 = c11 & 15;
  // For L8, s is 7 and m is 103: as eleventh loop on the main line, 103 gives 2 while 7 or 23
  // gives 0.
  if (e11 == s && p11.line == 0 && c11 == m) {
    lo.LineStatus = 2;
  } else if (e11 == s && p11.line == 0) {
    lo.LineStatus = 0;
  } else if (e11 == s && p11.line == 1) {
    lo.LineStatus = 3;
  } else if (e10 == s && p10.line == 0 && c10 == m && p11.column == p10.column) {
    // The eleventh loop shares the column, so it sits in the input of the stereo loop's own mixer.
    lo.LineStatus = 2;
  } else {
    lo.LineStatus = 0;
    // The loop is not at the end of the chain, so its stereo is withdrawn; the other branches
    // leave the flag standing.
    lo.LpStereo2[i] = 0;
  }
}

// The case table of L8 and L9 both stereo.
void BothMode(LoopOrderModel& lo, Cell p10, Cell p11, int64_t c9, int64_t c10, int64_t c11) {
  const int64_t e10 = c10 & 15;
  const int64_t e11 = c11 & 15;
  const bool follows = p11.line == 0 && p11.column != p10.column;
  const bool sameColumn = p11.column == p10.column;
  int64_t* st = lo.LpStereo2;
  if (e11 == 8 && e10 == 7) {
    if (!follows) {
      lo.LineStatus = 1;
    } else if (p10.line == 0 && (c10 == 7 || c10 == 23) && (c11 == 8 || c11 == 24)) {
      lo.LineStatus = 0, st[2] = 1;
    } else if (p10.line == 0 && c10 == 7 && c11 == 104) {
      lo.LineStatus = 4, st[2] = 1;
    } else if (p10.line == 0 && c10 == 103 && c11 == 8) {
      lo.LineStatus = 2, st[2] = 1;
    } else if (p10.line == 1 && c11 == 8) {
      lo.LineStatus = 3, st[2] = 1;
    } else {
      // Reached, for example, by 103 followed by 104: with both loops flagged, neither keeps its
      // stereo.
      lo.LineStatus = 0, st[0] = 0, st[1] = 0;
    }
  } else if (e11 == 8) {
    if (follows && p10.line == 0 && c11 == 104) {
      lo.LineStatus = 2, st[0] = 0;
    } else if (follows && p10.line == 0 && c11 == 8) {
      lo.LineStatus = 0, st[0] = 0;
    } else if (follows && p10.line == 1 && c9 == 103) {
      // L8 has a mixer as ninth loop, the tenth is in a mixer input and L9 follows, so L8 still
      // feeds L9 across the tenth.
      lo.LineStatus = 2, st[2] = 1;
    } else if (follows) {
      lo.LineStatus = 0, st[0] = 0, st[1] = 0;
    } else {
      lo.LineStatus = 3, st[0] = 0;
    }
  } else if (e11 == 7) {
    if (!follows && e10 == 8) {
      lo.LineStatus = 1;
    } else if (!follows) {
      lo.LineStatus = 3, st[1] = 0;
    } else if (p10.line == 0 && (c11 == 7 || c11 == 23)) {
      lo.LineStatus = 0, st[1] = 0;
    } else if (p10.line == 0 && c11 == 103) {
      lo.LineStatus = 2, st[1] = 0;
    } else {
      lo.LineStatus = 0, st[0] = 0, st[1] = 0;
    }
  } else if (c10 == 103 && sameColumn) {
    lo.LineStatus = 2, st[1] = 0;
  } else if (c10 == 104 && sameColumn) {
    lo.LineStatus = 2, st[0] = 0;
  } else {
    lo.LineStatus = 0, st[0] = 0, st[1] = 0;
  }
}

// More than one mixer or spill-over on the main line leaves no room for a
// stereo end: the plain wire set, and the stereo flags of L8 and L9 cleared
// wherever they are flagged or stand in a mixer input.
void MixerCountOverride(LoopOrderModel& lo) {
  // Columns before the end mark are counted; with no end mark in columns 1 to 11, `end` stays at
  // 12 and all eleven are covered.
  int count = 0;
  int end = kSentinelColumn;
  for (int k = 1; k < kSentinelColumn; ++k) {
    if (lo.LoopOrderWork[0][k] == kEndMark) {
      end = k;
      break;
    }
    if (lo.LoopOrderWork[0][k] > 15) ++count;
  }
  if (count < 2) return;
  lo.LineStatus = 0;
  for (int k = 1; k < end; ++k) {
    const int64_t main = lo.LoopOrderWork[0][k];
    // Masking lets a flagged input match too (103 & 15 = 7), while a free input (11) or no mixer
    // (15) matches neither loop.
    const int64_t mix = lo.LoopOrderWork[1][k] & 15;
    if (main == 23 || main == 103 || mix == 7) lo.LpStereo2[0] = 0, lo.LpStereo2[2] = 0;
    if (main == 24 || main == 104 || mix == 8) lo.LpStereo2[1] = 0, lo.LpStereo2[2] = 0;
  }
}

}  // namespace

void LoopOrderRead(LoopOrderModel& lo, const ImageRows& image, int64_t row) {
  // An invalid row must not index the image; it yields 12s and 15s, in which RowLineCheck finds no
  // loop.
  const bool valid = row >= 0 && row <= kGlobalPresetRow;
  for (int s = 0; s <= 10; ++s) {
    lo.LoopOrderOrigin[0][s] = valid ? image[row][kMainLineByte + s] : kEndMark;
    lo.LoopOrderOrigin[1][s] = valid ? image[row][kMixLineByte + s] : kNoMixer;
  }
}

void LoopOrderConvert(LoopOrderModel& lo, int64_t code) {
  lo.SpillOver = 0;
  // Mixer and spill-over exclude each other here: 103 gives RtnBf1 1, RtnBf2 7, SpillOver 0, and
  // 23 gives 0, 7, 1.
  lo.RtnBf1 = code >= 32 ? 1 : 0;
  lo.RtnBf2 = code & 15;
  if (code >= 16 && code <= 31) lo.SpillOver = 1;
}

bool RowLineCheck(LoopOrderModel& lo, int64_t n) {
  int64_t count = 0;
  // Column 12 is the sentinel and never holds a loop; stored lines that break
  // the rules end the walk there.
  for (int64_t x = 1; x < kSentinelColumn; ++x) {
    LoopOrderConvert(lo, lo.LoopOrderWork[0][x]);
    const bool mixer = lo.RtnBf1 == 1;
    // The count rises only for real loops, main cell before mixer input: with main codes 0, 97 and
    // input 2 under the 97, the third loop is at (1, 2).
    if (lo.RtnBf2 <= 10 && ++count == n) {
      lo.RowLine[0] = 0;
      lo.RowLine[1] = x;
      return true;
    }
    if (!mixer) continue;
    LoopOrderConvert(lo, lo.LoopOrderWork[1][x]);
    if (lo.RtnBf2 <= 10 && ++count == n) {
      lo.RowLine[0] = 1;
      lo.RowLine[1] = x;
      return true;
    }
  }
  lo.RowLine[0] = 0;
  lo.RowLine[1] = kSentinelColumn;
  return false;
}

void LoopOrderLineCheck(LoopOrderModel& lo, const ImageRows& image) {
  // With a selection the working copy may hold edits, and copying the stored lines would discard
  // them.
  if (lo.SelectBit == 0) CopyOriginToWorking(lo);
  for (int k = 0; k <= 2; ++k) lo.LpStereo1[k] = image[kUtilityRow][12 + k];
  // The case tables only clear entries 0 and 1 and only set entry 2, so they must start from these
  // values.
  lo.LpStereo2[0] = lo.LpStereo1[0];
  lo.LpStereo2[1] = lo.LpStereo1[1];
  lo.LpStereo2[2] = 0;

  const int64_t s8 = lo.LpStereo1[0];
  const int64_t s9 = lo.LpStereo1[1];
  if (s8 == 0 && s9 == 0) {
    lo.LineStatus = 0;
  } else {
    Cell p[3];
    bool found = true;
    for (int k = 0; k < 3; ++k) {
      // The call stands before `found` so that it still runs after an earlier failure.
      found = RowLineCheck(lo, 9 + k) && found;
      p[k] = {lo.RowLine[0], lo.RowLine[1]};
    }
    if (!found) {
      // Fewer than eleven loops (a loaded image): no stereo end can be told.
      lo.LineStatus = 0;
      lo.LpStereo2[0] = 0;
      lo.LpStereo2[1] = 0;
    } else if (s8 == 1 && s9 == 0) {
      SingleMode(lo, 7, 103, 0, p[1], p[2], Code(lo, p[1]), Code(lo, p[2]));
    } else if (s8 == 0 && s9 == 1) {
      SingleMode(lo, 8, 104, 1, p[1], p[2], Code(lo, p[1]), Code(lo, p[2]));
    } else {
      BothMode(lo, p[1], p[2], Code(lo, p[0]), Code(lo, p[1]), Code(lo, p[2]));
    }
  }
  // Runs last because it overrules the tables: 103 as ninth loop, a loop in its input and then 104
  // first give status 2, but two mixers reset it to 0 and clear all three flags.
  MixerCountOverride(lo);
}

std::vector<std::string> WirePictureSetNames(int64_t lineStatus) {
  static const char kHex[] = "0123456789ABCDEF";
  // Any status outside 0 to 3 shares set 4; status 0 gives MIX00 to MIX0D, status 2 gives MIX20 to
  // MIX29.
  const int set = (lineStatus >= 0 && lineStatus <= 3) ? static_cast<int>(lineStatus) : 4;
  const int pieces = set == 0 ? 14 : 10;
  std::vector<std::string> names;
  for (int k = 0; k < pieces; ++k) names.push_back(std::string("MIX") + kHex[set] + kHex[k]);
  return names;
}

std::string TileName(int64_t e, TileForm form) {
  if (e < 0 || e >= kLoopCount) return {};
  std::string name = kLoopElementNames[e];
  switch (form) {
    case TileForm::Plain:
      return name;
    case TileForm::Selected:
      return name + "S";
    case TileForm::SpillOver:
      return name + "D";
    case TileForm::SelectedSpillOver:
      return name + "SD";
  }
  return name;
}

}  // namespace lz9
