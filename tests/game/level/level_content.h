// A content folder for level tests: the shipped content, with bare level layouts in place of the real ones, so that
// a test's referee starts on an empty yard it lays out itself.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/core/test_world.h"

namespace game {

// The shipped content with two layouts of its own: a numbered level and a Career map, each a bare anchor.
class LevelContent {
 public:
  LevelContent()
      : root_(std::filesystem::temp_directory_path() / ("haulyard_level_test_" + std::to_string(::getpid()))) {
    const std::filesystem::path shipped = std::filesystem::absolute(testing_support::ContentDir());
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "templates" / "Level");
    for (const auto& entry : std::filesystem::directory_iterator(shipped)) {
      if (entry.path().filename() != "templates")
        std::filesystem::create_symlink(entry.path(), root_ / entry.path().filename());
    }
    for (const auto& entry : std::filesystem::directory_iterator(shipped / "templates")) {
      if (entry.path().filename() != "Level")
        std::filesystem::create_symlink(entry.path(), root_ / "templates" / entry.path().filename());
    }
    for (const char* name : {"Level1", "Level10", "Level40", "Careerscene1"})
      std::ofstream(root_ / "templates" / "Level" / (std::string(name) + ".json")) << R"({"name": "Layout"})";
  }
  ~LevelContent() { std::filesystem::remove_all(root_); }
  const std::filesystem::path& root() const { return root_; }

 private:
  std::filesystem::path root_;
};

}  // namespace game
