// An image file of any length and content, through the open rule, the
// validation and the commit.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "FuzzImage.h"

namespace {

lz9fuzz::ImageFixture& Fixture() {
  static auto* f = new lz9fuzz::ImageFixture();
  return *f;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto& fx = Fixture();
  fx.Reset();
  EditorState& m = fx.M();
  // Only a file of exactly 512 frames is read at all.
  if (size != static_cast<size_t>(lz9::kFileBytes)) return 0;
  std::memcpy(m.InBuffer.data(), data, size);
  const bool valid = lz9fuzz::StreamIsValid(data);
  lz9::CheckInput(m);
  fx.RequireUntouched("the validation");
  LZ9_REQUIRE(m.ErrorCheck == (valid ? 0 : 1), "verdict %lld for a %s stream",
              static_cast<long long>(m.ErrorCheck), valid ? "valid" : "broken");
  if (!valid) return 0;
  lz9::ArrangeData(m);
  fx.RequireCommitted(data);
  // What was saved opens again unchanged.
  std::memcpy(m.InBuffer.data(), m.OutBuffer.data(), lz9::kFileBytes);
  const auto image = m.SysExBuffer;
  lz9::CheckInput(m);
  LZ9_REQUIRE(m.ErrorCheck == 0, "a saved image does not open again");
  lz9::ArrangeData(m);
  LZ9_REQUIRE(lz9fuzz::SameBytes(m.SysExBuffer, image), "reopening a saved image changed it");
  return 0;
}
