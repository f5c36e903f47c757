/*
 * Fills records from the data document and then from the saved values, and passes field reads and
 * writes to the game-data store of the current World. Constructing a field adds it to its record's
 * list, and loading walks that list, so a new field needs no code here. Fill checks key and
 * schema, then calls LoadFromDict; reference fields come back into Fill for the records they name,
 * while a shared counter bounds the nesting.
 */
#include "game/core/data/record.h"

#include <string>

#include "engine/base/log.h"
#include "engine/reflect/object.h"
#include "engine/scene/world.h"
#include "engine/storage/game_data_store.h"
#include "game/core/data/data_extensions.h"

namespace game {

// The view points into the record's own Key, so it must not outlive the record.
std::string_view KeyOf(const IData* record) { return record ? std::string_view(record->Key) : std::string_view(); }

FieldBase::FieldBase(IData* owner, std::string_view name) : owner_(owner), name_(name) {
  // The IData base is built before the derived class's fields, so the list already exists here,
  // and it ends up in declaration order.
  owner->fields_.push_back(this);
}

std::string FieldBase::SavedKey() const {
  std::string key = owner_->Key;
  key += '_';
  key += name_;
  return key;
}

void IData::LoadFromDict(const std::string& key, const engine::Json& fields) {
  Key = key;
  for (FieldBase* field : fields_) {
    // A field the document leaves out keeps its current value.
    if (const engine::Json* value = fields.Find(field->name())) field->LoadFromDocument(*value);
  }
  // Must come last: each field passes its current value as the fallback, so the document's value
  // becomes the default.
  LoadFromSavedData(key);
}

void IData::LoadFromSavedData(const std::string& key) {
  Key = key;
  for (FieldBase* field : fields_) field->LoadFromSaved();
}

namespace record_detail {
namespace {

engine::GameDataStore& Store() { return engine::World::Current().gameData(); }

// A record's references are made with it, so a document whose references run in
// a circle would never end.
constexpr int kMaxReferenceDepth = 16;
// At 0 for the outermost record; sixteen nested fills pass and the seventeenth is refused.
int depth = 0;

}  // namespace

bool Fill(IData& record, std::string_view key, std::string_view schema) {
  if (key.empty()) return false;
  engine::GameDataStore& store = Store();
  const engine::Json* fields = store.RawRecord(key);
  // Not logged here, because MakeReferenced reports it with the field's name.
  if (!fields) return false;
  if (store.SchemaOf(key) != schema) {
    engine::LogError("Record {} is of schema {}, not {}", key, store.SchemaOf(key), schema);
    return false;
  }
  if (depth >= kMaxReferenceDepth) {
    engine::LogError("Record {}: references nest deeper than {}; is there a circle?", key, kMaxReferenceDepth);
    return false;
  }
  ++depth;
  try {
    record.LoadFromDict(std::string(key), *fields);
  } catch (...) {
    // Without this, each throw would permanently use up one level of nesting.
    --depth;
    throw;
  }
  --depth;
  return true;
}

int GetInt(const std::string& key, int fallback) { return Store().GetInt(key, fallback); }
float GetFloat(const std::string& key, float fallback) { return Store().GetFloat(key, fallback); }
std::string GetString(const std::string& key, const std::string& fallback) { return Store().GetString(key, fallback); }
engine::Color GetColor(const std::string& key, const engine::Color& fallback) {
  return Store().GetColor(key, fallback);
}
std::vector<std::string> GetStringList(const std::string& key, const std::vector<std::string>& fallback) {
  return Store().GetStringList(key, fallback);
}
void SetInt(const std::string& key, int value) { Store().SetInt(key, value); }
void SetFloat(const std::string& key, float value) { Store().SetFloat(key, value); }
void SetString(const std::string& key, const std::string& value) { Store().SetString(key, value); }
void SetColor(const std::string& key, const engine::Color& value) { Store().SetColor(key, value); }
void SetStringList(const std::string& key, const std::vector<std::string>& value) { Store().SetStringList(key, value); }

void ReportBadValue(const IData& record, std::string_view field, std::string_view kind, const engine::Json& value) {
  engine::LogError("Record {}: field {} takes {}, not {}", record.Key, field, kind, value.Dump());
}

void ReportMissingReference(const IData& record, std::string_view field, const std::string& key) {
  if (Store().RawRecord(key) != nullptr) return;  // there is one, of another schema: its lookup said so
  engine::LogError("Record {}: field {} names no record {}", record.Key, field, key);
}

void ThrowNullReference(const IData& record, std::string_view field) {
  throw engine::NullReference("record " + record.Key + ": field " + std::string(field) + " names no record");
}

}  // namespace record_detail

}  // namespace game
