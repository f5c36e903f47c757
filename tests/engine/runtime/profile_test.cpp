#include "engine/runtime/profile.h"

#include <gtest/gtest.h>

#include <fstream>

namespace engine {
namespace {
namespace fs = std::filesystem;

class ProfileTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    auto made = MakeThrowawayFolder("haulyard-profile-test", &error);
    ASSERT_TRUE(made) << error;
    dir_ = *made;
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(ProfileTest, MakesTheFoldersAndStartsTheLog) {
  ProfileFolders folders = ProfileFolders::In(dir_ / "p");
  EXPECT_EQ(folders.preferences, dir_ / "p/preferences.db");
  EXPECT_EQ(folders.analytics, dir_ / "p/analytics.jsonl");
  std::string error;
  ASSERT_TRUE(PrepareProfile(folders, &error)) << error;
  EXPECT_TRUE(fs::is_directory(folders.cache));
  EXPECT_TRUE(fs::is_directory(folders.pictures));
}

// Each way a profile can be unusable gives one message that names the place.
TEST_F(ProfileTest, RefusesAFolderThatCannotBeMade) {
  std::ofstream(dir_ / "file") << "x";
  struct {
    fs::path profile;
    const char* named;
    const char* reason;
  } cases[] = {
      {dir_ / "file/p", "file/p", "profile folder"},
      {dir_ / "file", "file", "Not a directory"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(PrepareProfile(ProfileFolders::In(c.profile), &error)) << c.profile;
    EXPECT_NE(error.find((dir_ / c.named).string()), std::string::npos) << error;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
}

TEST_F(ProfileTest, OneCopyAtATime) {
  std::string error;
  auto first = ProfileLock::Take(dir_, "haulyard", &error);
  ASSERT_TRUE(first) << error;
  EXPECT_FALSE(ProfileLock::Take(dir_, "haulyard", &error));
  EXPECT_EQ(error, "another copy of haulyard is using the profile " + dir_.string());
  first.reset();
  EXPECT_TRUE(ProfileLock::Take(dir_, "haulyard", &error)) << error;
}

TEST_F(ProfileTest, UserFoldersFollowXdg) {
  setenv("XDG_DATA_HOME", "/x/data", 1);
  setenv("XDG_CONFIG_HOME", "relative/is/ignored", 1);
  setenv("XDG_CACHE_HOME", "/x/cache", 1);
  std::string error;
  auto folders = ProfileFolders::UserDefault(&error);
  ASSERT_TRUE(folders) << error;
  EXPECT_EQ(folders->preferences, "/x/data/haulyard/preferences.db");
  EXPECT_EQ(folders->pictures, "/x/data/haulyard/pictures");
  EXPECT_EQ(folders->settings, fs::path(std::getenv("HOME")) / ".config/haulyard/settings.json");
  EXPECT_EQ(folders->cache, "/x/cache/haulyard");
  for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"}) unsetenv(name);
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
