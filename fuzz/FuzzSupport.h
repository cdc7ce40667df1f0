// Shared by the fuzz targets: a failed invariant is a finding, reported with
// its reason and ended with abort() so libFuzzer keeps the input.
#pragma once

#include <cstdio>
#include <cstdlib>

#define LZ9_REQUIRE(cond, ...)                                                              \
  do {                                                                                      \
    if (!(cond)) {                                                                          \
      std::fprintf(stderr, "invariant failed at %s:%d: %s\n  ", __FILE__, __LINE__, #cond); \
      std::fprintf(stderr, __VA_ARGS__);                                                    \
      std::fprintf(stderr, "\n");                                                           \
      std::abort();                                                                         \
    }                                                                                       \
  } while (0)

#include <cstring>
#include <type_traits>

namespace lz9fuzz {

// Whole-table comparison in one pass; the element-wise operator== of nested
// std::arrays is many times slower under the sanitizers.
template <typename T>
bool SameBytes(const T& a, const T& b) {
  static_assert(std::is_trivially_copyable_v<T>);
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace lz9fuzz
