// How the rest of the game finds records. Every lookup makes a new record object from the document and the saved
// values of that moment: there is no record cache, so whoever must see its own changes keeps its object.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/log.h"
#include "game/core/data/record.h"

namespace engine {
class GameDataStore;
}

namespace game {

class DataExtensions {
 public:
  /// Loads the data document on the first call (per World); later calls, and calls after a failed load, do nothing.
  static void InitDataManager();

  /// The loaded store: its record keys and raw records.
  static const engine::GameDataStore& GetDataDictionary();

  /// The keys of a schema in document order; null for a schema without records.
  static const std::vector<std::string>* GetKeysList(std::string_view schema);
  template <class T>
  static const std::vector<std::string>* GetKeysList() {
    return GetKeysList(T::Schema);
  }
  /// The key of every entry, in list order ("" for a null entry).
  template <class T>
  static std::vector<std::string> GetKeysList(const RecordList<T>& list) {
    std::vector<std::string> keys;
    keys.reserve(list.size());
    for (const auto& record : list) keys.emplace_back(KeyOf(record));
    return keys;
  }

  /// True when the document holds the key; otherwise logs and answers false.
  static bool ExistKey(std::string_view key);

  /// The record of class T with that key, newly made; none when the document has no such record of T's schema.
  template <class T>
  static RecordRef<T> TryGetCustom(std::string_view key) {
    InitDataManager();
    return record_detail::Make<T>(key);
  }
  template <class T>
  static bool TryGetCustom(std::string_view key, RecordRef<T>& record) {
    record = TryGetCustom<T>(key);
    return record != nullptr;
  }
  /// The first entry of the list with that key; none when absent.
  template <class T>
  static RecordRef<T> TryGetCustom(const RecordList<T>& list, std::string_view key) {
    for (const auto& record : list) {
      if (record && record->Key == key) return record;
    }
    return nullptr;
  }
  template <class T>
  static bool TryGetCustom(const RecordList<T>& list, std::string_view key, RecordRef<T>& record) {
    record = TryGetCustom(list, key);
    return record != nullptr;
  }

  /// A new list with the record of each key, in key order; keys that make no record are left out.
  template <class T>
  static RecordList<T> GetDataList(const std::vector<std::string>& keys) {
    RecordList<T> list;
    list.reserve(keys.size());
    for (const auto& key : keys) {
      if (auto record = TryGetCustom<T>(key)) list.push_back(std::move(record));
    }
    return list;
  }
  template <class T>
  static RecordList<T> GetDataList(std::string_view schema) {
    const std::vector<std::string>* keys = GetKeysList(schema);
    return keys ? GetDataList<T>(*keys) : RecordList<T>{};
  }
  template <class T>
  static RecordList<T> GetDataList() {
    return GetDataList<T>(T::Schema);
  }

  /// The index of the first entry with that key, -1 when none. Null and keyless entries are skipped with an error.
  template <class T>
  static int GetElementIndex(const RecordList<T>& list, std::string_view key) {
    if (key.empty()) {
      engine::LogError("Data Key is null");
      return -1;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (!list[i] || list[i]->Key.empty()) {
        engine::LogError("Error : list[{}] is null!", i);
        continue;
      }
      if (list[i]->Key == key) return static_cast<int>(i);
    }
    return -1;
  }
  template <class T>
  static int GetElementIndex(const RecordList<T>& list, const RecordRef<T>& record) {
    return GetElementIndex(list, KeyOf(record));
  }

  static bool IsNullOrEmpty(const IData* record) { return KeyOf(record).empty(); }
  template <class T>
  static bool IsNullOrEmpty(const RecordRef<T>& record) {
    return KeyOf(record).empty();
  }
};

}  // namespace game
