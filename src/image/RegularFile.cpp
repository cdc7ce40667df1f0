#include "image/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace lz9 {

namespace {

class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

FileReadResult ReadRegularFile(const std::string& path, size_t maxBytes,
                               std::vector<uint8_t>* bytes) {
  bytes->clear();
  // O_NONBLOCK: opening a FIFO without a writer returns at once instead of waiting for one.
  const Fd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (fd.get() < 0) return FileReadResult::Unreadable;
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return FileReadResult::Unreadable;
  if (st.st_size < 0) return FileReadResult::Unreadable;
  if (static_cast<unsigned long long>(st.st_size) > maxBytes) return FileReadResult::TooLarge;

  // The file may grow between the size check and the read: read one byte past the limit at
  // most, so that growth shows as too large instead of a read without end.
  bytes->reserve(static_cast<size_t>(st.st_size) + 1);
  uint8_t chunk[65536];
  size_t got = 0;
  while (got <= maxBytes) {
    const size_t want = std::min(sizeof chunk, maxBytes + 1 - got);
    const ssize_t n = ::read(fd.get(), chunk, want);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      bytes->clear();
      return FileReadResult::Unreadable;
    }
    bytes->insert(bytes->end(), chunk, chunk + n);
    got += static_cast<size_t>(n);
  }
  if (got > maxBytes) {
    bytes->clear();
    return FileReadResult::TooLarge;
  }
  return FileReadResult::Ok;
}
}  // namespace lz9
