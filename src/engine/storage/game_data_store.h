// The designer's data document (records by key, each naming its schema) and the saved values that override it.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/json.h"
#include "engine/base/math.h"

namespace engine {

class Preferences;

/// Reads the document once and keeps it; reads and writes single saved values through the preferences.
class GameDataStore {
 public:
  explicit GameDataStore(Preferences& preferences);
  GameDataStore(const GameDataStore&) = delete;
  GameDataStore& operator=(const GameDataStore&) = delete;

  /// Loads a JSON document that is one object in record order: "level1": {"schema": "LevelData", "Time": 180, ...}.
  /// Every record is an object with a "schema" text. On failure nothing is kept, IsLoaded stays false and `error`
  /// names the file and, where it applies, the record and its line and column. Encrypted documents are not
  /// supported and are refused with a message. A second Load replaces the first.
  bool Load(const std::filesystem::path& document, bool encrypted, std::string* error);
  bool IsLoaded() const { return loaded_; }

  /// The record's field object, "schema" included; nullptr for an unknown key.
  const Json* RawRecord(std::string_view key) const;
  /// The record's schema name; empty for an unknown key.
  std::string_view SchemaOf(std::string_view key) const;
  /// The keys of a schema's records in document order; nullptr for a schema without records.
  const std::vector<std::string>* KeysOfSchema(std::string_view schema) const;
  /// Every record key in document order.
  const std::vector<std::string>& Keys() const { return keys_; }

  // Saved values by preference key; each get gives `fallback` when nothing of that type is saved.
  int GetInt(std::string_view key, int fallback = 0) const;
  void SetInt(std::string_view key, int value);
  float GetFloat(std::string_view key, float fallback = 0) const;
  void SetFloat(std::string_view key, float value);
  /// Saved as integer 1 or 0; any saved integer other than 1 reads as false.
  bool GetBool(std::string_view key, bool fallback = false) const;
  void SetBool(std::string_view key, bool value);
  std::string GetString(std::string_view key, std::string fallback = "") const;
  void SetString(std::string_view key, std::string_view value);
  /// Saved as the text "r,g,b,a"; a saved text that does not read as a colour gives the fallback.
  Color GetColor(std::string_view key, Color fallback = {}) const;
  void SetColor(std::string_view key, Color value);
  /// Saved as the text of a JSON array of texts, such as ["car1_Paint1","car1_Paint3"]; a saved text that is not
  /// such an array gives the fallback.
  std::vector<std::string> GetStringList(std::string_view key, std::vector<std::string> fallback = {}) const;
  void SetStringList(std::string_view key, const std::vector<std::string>& value);

  Preferences& preferences() { return preferences_; }

 private:
  Preferences& preferences_;
  bool loaded_ = false;
  Json document_;
  std::vector<std::string> keys_;
  std::map<std::string, const Json*, std::less<>> records_;  // into document_
  std::map<std::string, std::vector<std::string>, std::less<>> schemas_;
};

}  // namespace engine
