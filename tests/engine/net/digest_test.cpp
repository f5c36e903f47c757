/*
 * Compares SHA-1 and MD5 digests with known values, then checks that hashing a file gives the same
 * result as hashing its bytes in memory.
 */
#include "engine/net/digest.h"

#include <gtest/gtest.h>

#include <fstream>

#include "../temp_folder.h"

namespace engine {
namespace {

TEST(Digest, KnownStrings) {
  struct Case {
    std::string input, sha1, md5;
  };
  const Case cases[] = {
      {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709", "d41d8cd98f00b204e9800998ecf8427e"},
      {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d", "900150983cd24fb0d6963f7d28e17f72"},
      {"The quick brown fox jumps over the lazy dog", "2fd4e1c67a2d28fced849ee1bb76e7391b93eb12",
       "9e107d9d372bb6826bd81d3542a419d6"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Sha1Hex(c.input), c.sha1) << c.input;
    EXPECT_EQ(Md5Hex(c.input), c.md5) << c.input;
  }
}

TEST(Digest, FilesMatchTheirBytesAndAMissingOneThrows) {
  TempFolder folder;
  std::string bytes(200000, 'x');
  // A zero byte inside the data would cut it to 1234 bytes if it were handled as a C string.
  bytes[1234] = '\0';
  std::ofstream(folder / "data.bin", std::ios::binary) << bytes;
  EXPECT_EQ(Sha1HexOfFile(folder / "data.bin"), Sha1Hex(bytes));
  EXPECT_EQ(Md5HexOfFile(folder / "data.bin"), Md5Hex(bytes));
  // A missing file must throw, not pass as the digest of empty data.
  EXPECT_THROW(Md5HexOfFile(folder / "missing.bin"), std::runtime_error);
}

}  // namespace
}  // namespace engine
