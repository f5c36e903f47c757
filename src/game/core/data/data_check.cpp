/*
 * Collects the problems of the game-data document as lines of text and goes on after each one.
 * CheckGameData runs CheckSchema once per record class, comparing the raw JSON members with the
 * class's own field list, and then passes over all keys to find schemas outside that set. New
 * fields of a listed class are covered without a change here, but a new record class must be added
 * both to the calls and to the known set.
 */
#include "game/core/data/data_check.h"

#include <algorithm>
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
    if (raw == nullptr) continue;
    Record shape(key);  // only its field list is read; nothing is loaded
    const std::vector<FieldBase*>& fields = shape.Fields();
    // Walks what the document holds, not what the class declares, so a field that a record leaves
    // out is not reported.
    for (const auto& [name, value] : raw->members()) {
      // The schema tag sits among the members but is not one of the record's fields.
      if (name == "schema") continue;
      const std::string where = "data/game_data.json: " + key + "." + name;
      auto field = std::find_if(fields.begin(), fields.end(), [&](const FieldBase* f) { return f->name() == name; });
      if (field == fields.end()) {
        errors.push_back(where + ": " + std::string(Record::Schema) + " has no such field");
        // The checks below dereference the field, so an unknown one has to stop here.
        continue;
      }
      // Comes before the reference check, so only values that the field accepts are read as record
      // keys.
      if (!(*field)->Takes(value)) {
        errors.push_back(where + ": takes " + std::string((*field)->KindName()) + ", not " + value.Dump());
        continue;
      }
      std::string_view schema = (*field)->ReferenceSchema();
      // An empty schema marks a field that is not a reference.
      if (schema.empty()) continue;
      auto check = [&](const engine::Json& entry, const std::string& at) {
        const std::string& named = entry.AsString();
        if (named.empty()) return;  // an empty reference stands for none
        // Existence is tested first, so that a missing record is reported as missing and not as
        // one of the wrong schema.
        if (store.RawRecord(named) == nullptr) {
          errors.push_back(at + ": no record " + named);
        } else if (store.SchemaOf(named) != schema) {
          errors.push_back(at + ": " + named + " is a " + std::string(store.SchemaOf(named)) + ", not a " +
                           std::string(schema));
        }
      };
      if (value.IsArray()) {
        // Each entry is reported with its index: a bad third entry in field b of record a reads
        // "data/game_data.json: a.b[2]: ...".
        for (size_t i = 0; i < value.size(); ++i) check(value[i], where + "[" + std::to_string(i) + "]");
      } else {
        check(value, where);
      }
    }
  }
}

}  // namespace

std::vector<std::string> CheckGameData(const engine::GameDataStore& store) {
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
  // CheckSchema only visits records filed under its own schemas, so a record with a misspelt
  // schema would go unnoticed without this pass.
  for (const std::string& key : store.Keys()) {
    if (known.count(store.SchemaOf(key)) == 0) {
      errors.push_back("data/game_data.json: " + key + ": unknown schema " + std::string(store.SchemaOf(key)));
    }
  }
  return errors;
}

}  // namespace game
