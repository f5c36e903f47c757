/*
 * Checks a JSON document of records, keeps it and indexes it by key and by schema, and passes
 * saved values on to the preferences. Load must succeed before the record lookups find anything;
 * the saved values work without it. The indexes point into the kept document, so whatever a lookup
 * returns lasts only until the next Load. Booleans, colours and text lists have no stored type of
 * their own and are saved as integers or text.
 */
#include "engine/storage/game_data_store.h"

#include "engine/storage/files.h"
#include "engine/storage/preferences.h"

namespace engine {

// Keeps a reference, so the preferences must outlive this store.
GameDataStore::GameDataStore(Preferences& preferences) : preferences_(preferences) {}

bool GameDataStore::Load(const std::filesystem::path& document, bool encrypted, std::string* error) {
  const auto fail = [&](const std::string& problem) {
    if (error != nullptr) {
      *error = document.string() + ": " + problem;
    }
    return false;
  };
  // Emptied before the first check, so each failure below leaves an empty store, even when an
  // earlier document had loaded well.
  loaded_ = false;
  document_ = Json();
  keys_.clear();
  records_.clear();
  schemas_.clear();
  if (encrypted) {
    return fail("encrypted game data is not supported");
  }
  std::string problem;
  const auto text = ReadTextFile(document, &problem);
  if (!text) {
    if (error != nullptr) {
      *error = problem;  // already names the file
    }
    return false;
  }
  auto json = Json::Parse(*text, &problem);
  if (!json) {
    return fail(problem);
  }
  if (!json->IsObject()) {
    return fail("the game data must be one JSON object of records by key, not " +
                std::string(Json::KindName(json->kind())));
  }
  // All records are checked before one is stored: a bad last record leaves nothing behind, and the
  // indexing below can rely on every "schema" being a text that is not empty.
  for (const auto& [key, record] : json->members()) {
    if (!record.IsObject()) {
      return fail("record \"" + key + "\" must be an object, not " + std::string(Json::KindName(record.kind())));
    }
    const Json* schema = record.Find("schema");
    if (schema == nullptr || !schema->IsString() || schema->AsString().empty()) {
      return fail("record \"" + key + "\" has no \"schema\" text");
    }
  }
  // The move comes before the indexing, because `records_` holds the addresses of members and
  // these must be the ones inside `document_`.
  document_ = std::move(*json);
  for (const auto& [key, record] : document_.members()) {
    keys_.push_back(key);
    records_.emplace(key, &record);
    schemas_[record["schema"].AsString()].push_back(key);
  }
  loaded_ = true;
  return true;
}

const Json* GameDataStore::RawRecord(std::string_view key) const {
  const auto found = records_.find(key);
  return found != records_.end() ? found->second : nullptr;
}

// The view refers to text inside the document, not to a copy.
std::string_view GameDataStore::SchemaOf(std::string_view key) const {
  const Json* record = RawRecord(key);
  return record != nullptr ? std::string_view((*record)["schema"].AsString()) : std::string_view();
}

const std::vector<std::string>* GameDataStore::KeysOfSchema(std::string_view schema) const {
  const auto found = schemas_.find(schema);
  return found != schemas_.end() ? &found->second : nullptr;
}

int GameDataStore::GetInt(std::string_view key, int fallback) const { return preferences_.GetInt(key, fallback); }
void GameDataStore::SetInt(std::string_view key, int value) { preferences_.SetInt(key, value); }
float GameDataStore::GetFloat(std::string_view key, float fallback) const {
  return preferences_.GetFloat(key, fallback);
}
void GameDataStore::SetFloat(std::string_view key, float value) { preferences_.SetFloat(key, value); }

bool GameDataStore::GetBool(std::string_view key, bool fallback) const {
  // Absent and wrongly typed both give the fallback: only a saved integer decides.
  const int unset = fallback ? 1 : 0;
  // With fallback true, an absent key reads as 1 and gives true, while a saved 2 gives false.
  return preferences_.GetInt(key, unset) == 1;
}
void GameDataStore::SetBool(std::string_view key, bool value) { preferences_.SetInt(key, value ? 1 : 0); }

std::string GameDataStore::GetString(std::string_view key, std::string fallback) const {
  return preferences_.GetString(key, std::move(fallback));
}
void GameDataStore::SetString(std::string_view key, std::string_view value) { preferences_.SetString(key, value); }

Color GameDataStore::GetColor(std::string_view key, Color fallback) const {
  if (!preferences_.HasKey(key)) {
    return fallback;
  }
  // A text that does not parse as a colour ends in the same fallback as a missing key.
  return Color::Parse(preferences_.GetString(key)).value_or(fallback);
}
void GameDataStore::SetColor(std::string_view key, Color value) { preferences_.SetString(key, value.ToText()); }

std::vector<std::string> GameDataStore::GetStringList(std::string_view key, std::vector<std::string> fallback) const {
  if (!preferences_.HasKey(key)) {
    return fallback;
  }
  const auto json = Json::Parse(preferences_.GetString(key), nullptr);
  if (!json || !json->IsArray()) {
    return fallback;
  }
  std::vector<std::string> list;
  for (const Json& item : json->items()) {
    if (!item.IsString()) {
      // One item of another kind rejects the whole list: ["a", 3] gives the fallback, not a list
      // of just "a".
      return fallback;
    }
    list.push_back(item.AsString());
  }
  return list;
}

// An empty list is saved too, as an array without items, so it reads back as empty and not as the
// fallback.
void GameDataStore::SetStringList(std::string_view key, const std::vector<std::string>& value) {
  Json array = Json::MakeArray();
  for (const std::string& item : value) {
    array.PushBack(item);
  }
  preferences_.SetString(key, array.Dump());
}

}  // namespace engine
