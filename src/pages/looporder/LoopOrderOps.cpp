#include "pages/looporder/LoopOrderOps.h"

#include "image/SyxFile.h"

namespace lz9 {

namespace {

constexpr int64_t kLastColumn = 13;  // the spare column of LoopOrderWork
constexpr int64_t kL8 = 7;
constexpr int64_t kL9 = 8;

struct Found {
  int64_t line = 0;
  int64_t column = 0;
  int64_t code = 0;
};

bool IsOneOf(int64_t code, int64_t a, int64_t b) { return code == a || code == b; }

// L1, L2, VL and B3 take no flag and never enter a mixer input.
bool Unflaggable(int64_t e) { return e == 0 || e == 1 || e == 9 || e == 10; }

bool Unmixable(const LoopOrderModel& lo) {
  return Unflaggable(lo.BfNumber[2]) || lo.BfSpill[2] == 1;
}

// The extra of one stereo loop s (mixer code m) at the chain's end.
int64_t SingleExtra(int64_t s, int64_t m, const Found& p10, const Found& p11) {
  const int64_t spill = m - 80;
  if ((p11.code & 15) == s) {
    if (p11.line == 1) return 1;
    return IsOneOf(p11.code, m, spill) ? 1 : 0;
  }
  if (p10.line == 0 && p10.code == m && p11.column == p10.column) return 1;
  return 0;
}

// The extra of L8 and L9 both stereo.
int64_t BothExtra(const Found& p9, const Found& p10, const Found& p11) {
  const int64_t e10 = p10.code & 15;
  const int64_t e11 = p11.code & 15;
  const bool inInput = p11.line == 1 || p11.column == p10.column;
  const bool l9Flagged = IsOneOf(p11.code, 104, 24);
  const bool l8Flagged = IsOneOf(p10.code, 103, 23);
  if (e10 == kL8 && e11 == kL9) {
    if (inInput) return 1;
    if (p10.line == 0 && p10.code == kL8 && l9Flagged) return 1;
    if (p10.line == 0 && l8Flagged && p11.code == kL9) return 1;
    if (p10.line == 0 && l8Flagged && l9Flagged) return 2;
    if (p10.line == 1 && p11.code == kL9) return 1;
    if (p10.line == 1 && l9Flagged) return 2;
    return 0;
  }
  if (e11 == kL9) {
    if (inInput) return 1;
    if (p10.line == 0) return l9Flagged ? 1 : 0;
    if (p9.code == 103 && p11.code == kL9) return 1;
    if (p9.code == 103 && l9Flagged) return 2;
    return 0;
  }
  if (e11 == kL8) {
    if (inInput) return 1;
    if (p10.line == 0 && IsOneOf(p11.code, 103, 23)) return 1;
    return 0;
  }
  return IsOneOf(p10.code, 103, 104) && p11.column == p10.column ? 1 : 0;
}

void CopyLines(int64_t (&to)[3][14], const int64_t (&from)[3][14]) {
  for (int line = 0; line <= 1; ++line)
    for (int x = 0; x <= kSentinelColumn; ++x) to[line][x] = from[line][x];
}

bool ValidMainCode(int64_t code) {
  if (code == kEndMark) return true;
  const int64_t e = code & 15;
  if (e > 10) return false;
  if (code == e) return true;
  return !Unflaggable(e) && (code == e + kSpillFlag || code == e + kMixFlag);
}

bool ValidInputCode(int64_t code) {
  if (code == kFreeInput) return true;
  const int64_t e = code & 15;
  return e <= 10 && !Unflaggable(e) && (code == e || code == e + kMixFlag);
}

// The "<<" and ">>" of a main-line loop at a towards its neighbour at b
// (a - 1 or a + 1), whose decoded cells sit at entries n (main) and n + 1.
void MoveMainLoop(LoopOrderModel& lo, int64_t a, int64_t b, int n, int64_t& ErrorCode) {
  const int64_t v = lo.LoopOrderWork[0][a];
  if (lo.BfType[n] == 0) {
    lo.LoopOrderWork[0][a] = lo.LoopOrderWork[0][b];
    lo.LoopOrderWork[0][b] = v;
    lo.SelectAddress[0] = 0;
    lo.SelectAddress[1] = b;
    return;
  }
  if (Unmixable(lo)) {
    ErrorCode = kCantBeMixed;
  } else if (lo.BfNumber[n + 1] <= 10) {
    ErrorCode = kNoMoreMixerInputs;
  } else if (lo.BfNumber[n + 1] == kFreeInput) {
    const int64_t input = lo.LoopOrderWork[1][b];
    lo.LoopOrderWork[1][b] = v;
    if (!BfFillDec(lo, a)) {
      lo.LoopOrderWork[1][b] = input;
      return;
    }
    // The mixer on the right has moved into column a.
    lo.SelectAddress[0] = 1;
    lo.SelectAddress[1] = b < a ? b : a;
  }
}

// A loop in the input of the mixer at a leaves it for the main line, at
// column `to` (a, before the mixer, or a + 1, after it); the mixer then
// stands at `mixer`.
void MoveOutOfInput(LoopOrderModel& lo, int64_t to, int64_t mixer) {
  if (!BfFillInc(lo, to)) return;
  lo.LoopOrderWork[0][to] = lo.BfNumber[3];
  lo.LoopOrderWork[1][to] = kNoMixer;
  if (lo.BfType[3] == 0) {
    lo.LoopOrderWork[0][mixer] = lo.BfNumber[2];
    lo.LoopOrderWork[1][mixer] = kNoMixer;
  } else {
    // The dry path beside the loop stays behind as the mixer's free input.
    lo.LoopOrderWork[1][mixer] = kFreeInput;
  }
  lo.SelectAddress[0] = 0;
  lo.SelectAddress[1] = to;
}

void SpillRules(LoopOrderModel& lo, int64_t y, int64_t a, int64_t v, int64_t& ErrorCode) {
  if (y != 0 || lo.BfType[2] == 1 || Unflaggable(lo.BfNumber[2])) {
    ErrorCode = kCantBeMixed;
    return;
  }
  lo.LoopOrderWork[0][a] = (v & kSpillFlag) != 0 ? v - kSpillFlag : v + kSpillFlag;
}

void MixRules(LoopOrderModel& lo, int64_t y, int64_t a, int64_t& ErrorCode) {
  if (y == 0) {
    if (Unmixable(lo)) {
      ErrorCode = kCantBeMixed;
    } else if (lo.BfNumber[3] == kNoMixer) {
      lo.LoopOrderWork[0][a] += kMixFlag;
      lo.LoopOrderWork[1][a] = kFreeInput;
    } else if (lo.BfNumber[3] == kFreeInput) {
      lo.LoopOrderWork[0][a] -= kMixFlag;
      lo.LoopOrderWork[1][a] = kNoMixer;
    }
    return;
  }
  if (lo.BfNumber[3] > 9) return;
  lo.LoopOrderWork[1][a] += lo.BfType[3] == 0 ? kMixFlag : -kMixFlag;
}

}  // namespace

bool BfCheck(LoopOrderModel& lo, int64_t a) {
  if (a < 1 || a > 11) return false;
  for (int k = 0; k <= 2; ++k) {
    for (int line = 0; line <= 1; ++line) {
      LoopOrderConvert(lo, lo.LoopOrderWork[line][a - 1 + k]);
      lo.BfType[2 * k + line] = lo.RtnBf1;
      lo.BfNumber[2 * k + line] = lo.RtnBf2;
      lo.BfSpill[2 * k + line] = lo.SpillOver;
    }
  }
  return true;
}

bool BfFillDec(LoopOrderModel& lo, int64_t a) {
  const int64_t e = lo.RowLineEnd[1] + 1;
  if (a < 0 || e < 0 || e + 1 > kLastColumn) return false;
  for (int line = 0; line <= 1; ++line)
    for (int64_t j = a; j <= e; ++j) lo.LoopOrderWork[line][j] = lo.LoopOrderWork[line][j + 1];
  lo.LoopOrderWork[0][e] = kEndMark;
  lo.LoopOrderWork[1][e] = kNoMixer;
  return true;
}

bool BfFillInc(LoopOrderModel& lo, int64_t a) {
  const int64_t e = lo.RowLineEnd[1] + 1;
  if (a < 0 || e < 0 || e + 1 > kLastColumn) return false;
  for (int line = 0; line <= 1; ++line)
    for (int64_t j = e; j >= a; --j) lo.LoopOrderWork[line][j + 1] = lo.LoopOrderWork[line][j];
  return true;
}

int64_t MixerBudget(LoopOrderModel& lo) {
  int64_t count = 0;
  for (int x = 1; x <= 11; ++x) {
    LoopOrderConvert(lo, lo.LoopOrderWork[0][x]);
    if (lo.RtnBf1 == 1 || lo.SpillOver == 1) ++count;
  }
  const int64_t s8 = lo.LpStereo2[0];
  const int64_t s9 = lo.LpStereo2[1];
  if (s8 == 0 && s9 == 0) {
    lo.LineStatus = 0;
    return count;
  }
  Found p[3];
  for (int k = 0; k < 3; ++k) {
    // Lines short of eleven loops have no end to judge; they get no extra.
    if (!RowLineCheck(lo, 9 + k)) return count;
    p[k] = {lo.RowLine[0], lo.RowLine[1], lo.LoopOrderWork[lo.RowLine[0]][lo.RowLine[1]]};
  }
  if (s8 == 1 && s9 == 0) return count + SingleExtra(kL8, 103, p[1], p[2]);
  if (s8 == 0 && s9 == 1) return count + SingleExtra(kL9, 104, p[1], p[2]);
  return count + BothExtra(p[0], p[1], p[2]);
}

void LoopOrderCheck(LoopOrderModel& lo, int64_t& ErrorCode) {
  if (MixerBudget(lo) >= 3) ErrorCode = kNoMoreMixers;
}

bool LoopOrderWellFormed(const LoopOrderModel& lo) {
  const auto& bf = lo.LoopOrderWork;
  if (bf[0][0] != kEndMark || bf[0][kSentinelColumn] != kEndMark || bf[1][0] != kNoMixer ||
      bf[1][kSentinelColumn] != kNoMixer)
    return false;
  int seen[11] = {};
  int endMarks = 0;
  int inputs = 0;
  for (int x = 1; x <= 11; ++x) {
    const int64_t main = bf[0][x];
    const int64_t mix = bf[1][x];
    if (!ValidMainCode(main)) return false;
    if (main == kEndMark) {
      ++endMarks;
    } else {
      if (endMarks > 0) return false;  // a loop after the end of the chain
      ++seen[main & 15];
    }
    if (main != kEndMark && main >= kMixFlag) {
      if (!ValidInputCode(mix)) return false;
      if (mix != kFreeInput) ++seen[mix & 15], ++inputs;
    } else if (mix != kNoMixer) {
      return false;
    }
  }
  for (int count : seen)
    if (count != 1) return false;
  return endMarks == inputs;
}

OrderResult OrderChange(LoopOrderModel& lo, int64_t op, int64_t& ErrorCode) {
  if (lo.SelectBit == 0) return {OrderOutcome::NoSelection, 0};
  // Lines from a damaged image are left exactly as they are: the rules below
  // and the shifts only hold on lines the editor wrote.
  if (!LoopOrderWellFormed(lo)) return {OrderOutcome::BadChain, 0};
  const int64_t y = lo.SelectAddress[0];
  const int64_t a = lo.SelectAddress[1];
  if (y < 0 || y > 1 || a < 1 || a > 11 || (lo.LoopOrderWork[y][a] & 15) > 10)
    return {OrderOutcome::NoSelection, 0};

  ErrorCode = 0;
  CopyLines(lo.LoopOrderUndo, lo.LoopOrderWork);
  RowLineCheck(lo, 11);
  lo.RowLineEnd[0] = lo.RowLine[0];
  lo.RowLineEnd[1] = lo.RowLine[1];
  BfCheck(lo, a);
  const int64_t v = lo.LoopOrderWork[y][a];
  const bool last = y == lo.RowLineEnd[0] && a == lo.RowLineEnd[1];

  if (op == kOrderLeft && (y == 1 || a >= 2)) {
    if (y == 1)
      MoveOutOfInput(lo, a, a + 1);
    else if (lo.BfType[2] == 0)
      MoveMainLoop(lo, a, a - 1, 0, ErrorCode);
  } else if (op == kOrderRight && !last) {
    if (y == 1)
      MoveOutOfInput(lo, a + 1, a);
    else if (lo.BfType[2] == 0)
      MoveMainLoop(lo, a, a + 1, 4, ErrorCode);
  } else if (op == kOrderSpill) {
    SpillRules(lo, y, a, v, ErrorCode);
  } else if (op == kOrderMix) {
    MixRules(lo, y, a, ErrorCode);
  }

  if (ErrorCode == 0) LoopOrderCheck(lo, ErrorCode);
  OrderResult result;
  if (ErrorCode != 0) {
    result = {OrderOutcome::Refused, ErrorCode};
    CopyLines(lo.LoopOrderWork, lo.LoopOrderUndo);
    // The selection goes back with the lines, or it would point at whatever
    // cell the refused move aimed at.
    lo.SelectAddress[0] = y;
    lo.SelectAddress[1] = a;
  }
  ErrorCode = 0;
  return result;
}

const char* OrderMessage(const OrderResult& r) {
  switch (r.outcome) {
    case OrderOutcome::Done:
      return "";
    case OrderOutcome::NoSelection:
      return "Select a loop !!!";
    case OrderOutcome::BadChain:
      return kInvalidDataText;
    case OrderOutcome::Refused:
      break;
  }
  if (r.errorCode == kNoMoreMixers) return "No more mixers !!!";
  if (r.errorCode == kNoMoreMixerInputs) return "No more mixer inputs !!!";
  return "This Loop can't be mixed !!!";
}

void WriteLoopOrderLines(const LoopOrderModel& lo, ImageRows& image, int64_t row) {
  if (row < 0 || row > kGlobalPresetRow) return;
  for (int s = 0; s <= 10; ++s) {
    image[row][kMainLineByte + s] = static_cast<uint8_t>(lo.LoopOrderWork[0][s + 1] & 127);
    image[row][kMixLineByte + s] = static_cast<uint8_t>(lo.LoopOrderWork[1][s + 1] & 127);
  }
}

}  // namespace lz9
