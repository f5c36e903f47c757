/*
 * Checks that a profile folder is held by one lock at a time, and that the content folder is the
 * one given or else one found by searching. Each test works in a throwaway folder of its own,
 * removed afterwards.
 */
#include "engine/runtime/profile.h"

#include <gtest/gtest.h>

namespace engine {
namespace {
namespace fs = std::filesystem;

class ProfileTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    auto made = MakeThrowawayFolder("haulyard-profile-test", &error);
    // A fatal failure here keeps the test body from running with an empty dir_.
    ASSERT_TRUE(made) << error;
    dir_ = *made;
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(ProfileTest, OneCopyAtATime) {
  std::string error;
  auto first = ProfileLock::Take(dir_, &error);
  ASSERT_TRUE(first) << error;
  // The second take is refused even within the same process, while first is alive.
  EXPECT_FALSE(ProfileLock::Take(dir_, &error));
  EXPECT_EQ(error, "another copy of the game (haulyard or haulyard-dev) is using the profile " + dir_.string());
  // Destroying the lock object releases the folder, so the next take succeeds.
  first.reset();
  EXPECT_TRUE(ProfileLock::Take(dir_, &error)) << error;
}

TEST_F(ProfileTest, ContentFolderGivenOrFound) {
  std::string error;
  EXPECT_FALSE(FindContentFolder(dir_ / "missing", &error));
  EXPECT_EQ(error, "--content: no folder " + (dir_ / "missing").string());
  auto given = FindContentFolder(dir_, &error);
  ASSERT_TRUE(given) << error;
  EXPECT_EQ(*given, dir_);
  // The repository's own content, found from the test program's folder.
  auto found = FindContentFolder({}, &error);
  ASSERT_TRUE(found) << error;
  EXPECT_TRUE(fs::is_directory(*found / "data")) << *found;
}

}  // namespace
}  // namespace engine
