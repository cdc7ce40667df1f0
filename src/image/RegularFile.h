// Reading the files the user picks (images, firmware) without trusting them: only a regular
// file is read, and never more than the caller can use. A named pipe or a device picked in
// the file dialog would otherwise block the program in open() or feed it without end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace lz9 {

enum class FileReadResult {
  Ok,          // *bytes holds the whole file
  Unreadable,  // missing, not a regular file, or a read error
  TooLarge,    // larger than maxBytes; nothing was read
};

// Reads the regular file at `path` (a local file name in the system's encoding) into *bytes.
FileReadResult ReadRegularFile(const std::string& path, size_t maxBytes,
                               std::vector<uint8_t>* bytes);

}  // namespace lz9
