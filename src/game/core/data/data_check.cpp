#include "game/core/data/data_check.h"

#include <set>
#include <string_view>

#include "engine/base/json.h"
#include "engine/storage/game_data_store.h"
#include "game/core/data/records.h"

namespace game {
namespace {

template <class Record>
void CheckSchema(const engine::GameDataStore& store, std::vector<std::string>& errors) {
  const std::vector<std::string>* keys = store.KeysOfSchema(Record::Schema);
  if (keys == nullptr) return;
  for (const std::string& key : *keys) {
    const engine::Json* raw = store.RawRecord(key);
    Record shape(key);  // only its field list is read; nothing is loaded
    for (const FieldBase* field : shape.Fields()) {
      std::string_view schema = field->ReferenceSchema();
      const engine::Json* value = raw ? raw->Find(field->name()) : nullptr;
      if (schema.empty() || value == nullptr) continue;
      auto check = [&](const engine::Json& entry, const std::string& where) {
        const std::string& named = entry.AsString();
        if (named.empty()) return;  // an empty reference stands for none
        if (store.RawRecord(named) == nullptr) {
          errors.push_back(where + ": no record " + named);
        } else if (store.SchemaOf(named) != schema) {
          errors.push_back(where + ": " + named + " is a " + std::string(store.SchemaOf(named)) + ", not a " +
                           std::string(schema));
        }
      };
      std::string where = "data/game_data.json: " + key + "." + std::string(field->name());
      if (value->IsArray()) {
        for (size_t i = 0; i < value->size(); ++i) check((*value)[i], where + "[" + std::to_string(i) + "]");
      } else {
        check(*value, where);
      }
    }
  }
}

}  // namespace

std::vector<std::string> CheckGameDataReferences(const engine::GameDataStore& store) {
  std::vector<std::string> errors;
  CheckSchema<UserDataData>(store, errors);
  CheckSchema<LevelDataData>(store, errors);
  CheckSchema<SceneDataData>(store, errors);
  CheckSchema<CarData>(store, errors);
  CheckSchema<ItemData>(store, errors);
  CheckSchema<UnLockItemData>(store, errors);
  CheckSchema<UnlockTypeData>(store, errors);
  CheckSchema<ItemTypeData>(store, errors);
  CheckSchema<LotteryData>(store, errors);
  const std::set<std::string_view> known{UserDataData::Schema,   LevelDataData::Schema, SceneDataData::Schema,
                                         CarData::Schema,        ItemData::Schema,      UnLockItemData::Schema,
                                         UnlockTypeData::Schema, ItemTypeData::Schema,  LotteryData::Schema};
  for (const std::string& key : store.Keys()) {
    if (known.count(store.SchemaOf(key)) == 0) {
      errors.push_back("data/game_data.json: " + key + ": unknown schema " + std::string(store.SchemaOf(key)));
    }
  }
  return errors;
}

}  // namespace game
