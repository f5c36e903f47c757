// A fresh World with in-memory preferences and a game-data store, for the game's tests.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/scene/world.h"
#include "engine/storage/game_data_store.h"
#include "engine/storage/preferences.h"

namespace game::testing_support {

/// The shipped content folder.
inline std::filesystem::path ContentDir() {
  const char* content = std::getenv("HAULYARD_CONTENT");
  return content ? content : "content";
}

class TestWorld {
 public:
  /// With `contentDir` the game loads the shipped data document on first use.
  explicit TestWorld(std::filesystem::path contentDir = ContentDir())
      : preferences_(engine::Preferences::InMemory()),
        store_(*preferences_),
        world_(engine::WorldServices{
            .preferences = preferences_.get(), .gameData = &store_, .contentDir = std::move(contentDir)}) {}

  /// Loads `document` (JSON text) in place of the shipped one.
  void LoadDocument(std::string_view document) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("haulyard_test_data_" + std::to_string(::getpid()) + ".json");
    std::ofstream(file) << document;
    std::string error;
    if (!store_.Load(file, false, &error)) throw std::runtime_error(error);
    std::filesystem::remove(file);
  }

  engine::World& world() { return world_; }
  engine::Preferences& preferences() { return *preferences_; }
  engine::GameDataStore& store() { return store_; }

 private:
  std::unique_ptr<engine::Preferences> preferences_;
  engine::GameDataStore store_;
  engine::World world_;
};

}  // namespace game::testing_support
