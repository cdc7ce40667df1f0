/*
 * Runs ReadRegularFile() on real paths to pin down its size limit, its byte-exact result and its
 * refusal of anything that is not a regular file. The fixture makes a new temporary directory
 * before each test and removes it afterwards, so the tests share nothing on disk.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "image/RegularFile.h"

namespace lz9 {
namespace {

class RegularFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp() writes the final name over the X's, so this has to be a writable array.
    char tmpl[] = "/tmp/lz9-regular-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir = tmpl;
  }
  void TearDown() override {
    // rmdir() removes only an empty directory, so both possible entries go first; a name that was
    // never created just makes remove() fail.
    for (const char* name : {"/f", "/pipe"}) std::remove((dir + name).c_str());
    rmdir(dir.c_str());
  }
  std::string Write(size_t size) {
    const std::string path = dir + "/f";
    std::ofstream out(path, std::ios::binary);
    for (size_t i = 0; i < size; ++i) out.put(static_cast<char>(i & 0xFF));
    return path;
  }
  std::string dir;
};

TEST_F(RegularFileTest, ReadsUpToTheLimitAndRefusesLargerUnread) {
  struct Case {
    size_t size, limit;
    FileReadResult result;
  } cases[] = {{0, 10, FileReadResult::Ok},
               {10, 10, FileReadResult::Ok},
               {11, 10, FileReadResult::TooLarge},
               {200000, 70656, FileReadResult::TooLarge},
               {70656, 70656, FileReadResult::Ok}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.size) + " bytes, limit " + std::to_string(c.limit));
    const std::string path = Write(c.size);
    // Old contents show that a refusal empties the vector and an empty file leaves none behind.
    std::vector<uint8_t> bytes = {1, 2, 3};
    EXPECT_EQ(ReadRegularFile(path, c.limit, &bytes), c.result);
    if (c.result == FileReadResult::Ok) {
      ASSERT_EQ(bytes.size(), c.size);
      for (size_t i = 0; i < c.size; ++i) ASSERT_EQ(bytes[i], i & 0xFF) << i;
    } else {
      EXPECT_TRUE(bytes.empty());
    }
  }
}

// None of these may block or be read without end.
TEST_F(RegularFileTest, OnlyRegularFilesAreRead) {
  const std::string pipe = dir + "/pipe";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  for (const std::string& path : {pipe, std::string("/dev/zero"), dir, dir + "/missing"}) {
    SCOPED_TRACE(path);
    std::vector<uint8_t> bytes;
    EXPECT_EQ(ReadRegularFile(path, 1000, &bytes), FileReadResult::Unreadable);
    EXPECT_TRUE(bytes.empty());
  }
}

}  // namespace
}  // namespace lz9
