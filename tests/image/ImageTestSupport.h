// Shared helpers of the image tests: a heap-held state object and hex byte
// strings for readable expectations.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "image/DeviceImage.h"

namespace lz9::testing {

inline std::unique_ptr<EditorState> NewModule() { return std::make_unique<EditorState>(); }

// "F0 00 4E" -> {0xF0, 0x00, 0x4E}.
inline std::vector<uint8_t> Hex(const std::string& text) {
  std::vector<uint8_t> bytes;
  std::istringstream in(text);
  std::string word;
  while (in >> word) bytes.push_back(static_cast<uint8_t>(std::stoi(word, nullptr, 16)));
  return bytes;
}

inline std::vector<uint8_t> Slice(const uint8_t* at, size_t length) {
  return std::vector<uint8_t>(at, at + length);
}

inline std::vector<uint8_t> Text(const std::string& text) {
  return std::vector<uint8_t>(text.begin(), text.end());
}

// The stream of the default image, as a ".syx" file would hold it, in m.InBuffer.
inline void StageDefaultStream(EditorState& m) {
  InitialLoad(m);
  ArrangeData(m);
  MakeOutputFile(m);
  std::copy(m.OutBuffer.begin(), m.OutBuffer.begin() + kFileBytes, m.InBuffer.begin());
}

}  // namespace lz9::testing
