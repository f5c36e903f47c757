/*
 * Loads the game-data document into the current World's store on demand and answers questions
 * about its keys. Each lookup here calls InitDataManager first, so callers need no set-up step. A
 * failed load is logged, not returned, and the lookups then query the store as it stands.
 */
#include "game/core/data/data_extensions.h"

#include <string>

#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "engine/storage/game_data_store.h"

namespace game {
namespace {

// Set once the document has been asked for in this World, so a failed load is
// not tried again.
bool loadTried = false;

}  // namespace

void DataExtensions::InitDataManager() {
  engine::World& world = engine::World::Current();
  engine::GameDataStore& store = world.gameData();
  if (loadTried || store.IsLoaded()) return;
  // Set before the load, so a failure counts as the one try.
  loadTried = true;
  // The flag is shared by the whole process while the store belongs to a World, so it is cleared
  // on reset to let the next World load.
  world.OnReset([] { loadTried = false; });
  std::string error;
  if (!store.Load(world.contentDir() / "data" / "game_data.json", false, &error)) {
    engine::LogError("Error initializing!");
    if (!error.empty()) engine::LogError("{}", error);
  }
}

const engine::GameDataStore& DataExtensions::GetDataDictionary() {
  InitDataManager();
  return engine::World::Current().gameData();
}

const std::vector<std::string>* DataExtensions::GetKeysList(std::string_view schema) {
  InitDataManager();
  return engine::World::Current().gameData().KeysOfSchema(schema);
}

bool DataExtensions::ExistKey(std::string_view key) {
  InitDataManager();
  if (engine::World::Current().gameData().RawRecord(key)) return true;
  engine::LogError("Null Item Of Target Key:{}", key);
  return false;
}

}  // namespace game
