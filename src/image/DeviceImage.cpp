#include "image/DeviceImage.h"

namespace lz9 {

void BitTest(Module1& m, int64_t value, int64_t bit) {
  static constexpr int64_t kMask[8] = {1, 2, 4, 8, 16, 32, 64, 128};
  if (bit < 0 || bit > 7) {
    m.BitTestReturn = 0;
    return;
  }
  m.BitTestReturn = (value & kMask[bit]) == kMask[bit] ? 1 : 0;
}

void InitialLoad(Module1&) {}
void MakeOutputFile(Module1&) {}
void CheckInput(Module1& m) { m.ErrorCheck = 1; }
void ArrangeData(Module1&) {}
void SysExChange(Module1& m) { m.ChangeCheck = m.SysExBuffer != m.SysExBufferOld ? 1 : 0; }

}  // namespace lz9
