/*
 * Checks that a file write replaces the whole content and reports failures by path, and that the
 * profile folder resolves to the expected places. The files live in a temporary folder that goes
 * away with the test, while the environment variable is process-wide and is put back by hand.
 */
#include "engine/storage/files.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/temp_folder.h"

namespace engine {
namespace {

TEST(Files, AtomicWriteReplacesWholeFile) {
  TempFolder temp;
  // The folder "sub" does not exist yet, so the first write has to create it.
  const auto file = temp / "sub" / "scene.json";
  std::string error;
  ASSERT_TRUE(WriteFileAtomic(file, "first", &error)) << error;
  ASSERT_TRUE(WriteFileAtomic(file, "second", &error)) << error;
  EXPECT_EQ(ReadTextFile(file, &error), "second");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp / "sub"), {}), 1);  // no temporary left
  EXPECT_FALSE(WriteFileAtomic(file / "inside", "x", &error));  // a file stands where a folder should
  EXPECT_TRUE(error.starts_with("cannot write " + (file / "inside").string() + ": ")) << error;
  EXPECT_EQ(ReadTextFile(file, &error), "second");
  EXPECT_FALSE(ReadTextFile(temp / "none", &error));
  EXPECT_EQ(error, "cannot read " + (temp / "none").string() + ": No such file or directory");
}

TEST(Files, ProfileFolders) {
  const ProfilePaths given = ProfileIn("/p");
  EXPECT_EQ(given.preferences, "/p/preferences.db");
  EXPECT_EQ(given.log, "/p/haulyard.log");
  EXPECT_EQ(given.pictures, "/p/pictures");
  const char* old = std::getenv("XDG_DATA_HOME");
  // Copied before the first setenv, which may invalidate the pointer that getenv returned.
  const std::string saved = old != nullptr ? old : "";
  ::setenv("XDG_DATA_HOME", "/xdg/data", 1);
  EXPECT_EQ(DefaultProfile().preferences, "/xdg/data/haulyard/preferences.db");
  ::setenv("XDG_DATA_HOME", "relative/ignored", 1);
  // A relative value is ignored. The fallback folder depends on the machine, so only its shape is
  // checked.
  EXPECT_EQ(DefaultProfile().preferences.filename(), "preferences.db");
  EXPECT_TRUE(DefaultProfile().preferences.is_absolute());
  // Only EXPECT checks precede this, so a failed one cannot skip the restore.
  if (old != nullptr) {
    ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
  } else {
    ::unsetenv("XDG_DATA_HOME");
  }
  TempFolder temp;
  std::string error;
  ASSERT_TRUE(CreateProfileFolders(ProfileIn(temp / "profile"), &error)) << error;
  EXPECT_TRUE(std::filesystem::is_directory(temp / "profile" / "cache"));
}

}  // namespace
}  // namespace engine
