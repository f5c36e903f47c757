// Checks the game-data document for what the records cannot do without: every field is one its schema has and holds
// a value of its kind, every reference names a record of the right schema, and no record stands under a schema the
// game does not know.
#pragma once

#include <string>
#include <vector>

namespace engine {
class GameDataStore;
}

namespace game {

/// One line for each unknown field, value of the wrong kind, broken reference or unknown schema, naming the record
/// and the field.
std::vector<std::string> CheckGameData(const engine::GameDataStore& store);

}  // namespace game
