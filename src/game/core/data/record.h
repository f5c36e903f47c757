// The record layer: a record is a list of saved fields. Each field knows its record and its name, reads freely and
// saves itself under "<record key>_<field name>" the moment it changes; saved values win over the data document.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/json.h"
#include "engine/base/math.h"

namespace game {

class IData;

/// A reference to another record; none is the empty pointer. Records are compared by key, never by identity.
template <class T>
using RecordRef = std::shared_ptr<T>;
template <class T>
using RecordList = std::vector<RecordRef<T>>;

/// The key of a record, or "" for none.
std::string_view KeyOf(const IData* record);
template <class T>
std::string_view KeyOf(const std::shared_ptr<T>& record) {
  return KeyOf(static_cast<const IData*>(record.get()));
}

namespace record_detail {

/// Fills `record` from the document record `key` and the saved values, when the document has that key under
/// `schema`; false (with nothing filled) otherwise.
bool Fill(IData& record, std::string_view key, std::string_view schema);

/// Makes the record of class T with that key, or none. Every call makes a new object.
template <class T>
RecordRef<T> Make(std::string_view key) {
  auto record = std::make_shared<T>(std::string(key));
  if (!Fill(*record, key, T::Schema)) return nullptr;
  return record;
}

// The game-data store's saved values, by saved-field key.
int GetInt(const std::string& key, int fallback);
float GetFloat(const std::string& key, float fallback);
std::string GetString(const std::string& key, const std::string& fallback);
engine::Color GetColor(const std::string& key, const engine::Color& fallback);
std::vector<std::string> GetStringList(const std::string& key, const std::vector<std::string>& fallback);
void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);
void SetColor(const std::string& key, const engine::Color& value);
void SetStringList(const std::string& key, const std::vector<std::string>& value);

/// A document value of the wrong kind: logged once with the record and field, the field keeps its value.
void ReportBadValue(const IData& record, std::string_view field, std::string_view kind, const engine::Json& value);
/// A reference field (or list entry) of `record` naming `key`, for which no record was made: logged with the record,
/// the field and the key when the document has no such record (a record of another schema is logged by the lookup).
void ReportMissingReference(const IData& record, std::string_view field, const std::string& key);

/// The record `key` of class T named by a field of `owner`: none for the empty key, none with an error line when
/// the key names no record of T.
template <class T>
RecordRef<T> MakeReferenced(const IData& owner, std::string_view field, const std::string& key) {
  if (key.empty()) return nullptr;
  RecordRef<T> record = Make<T>(key);
  if (!record) ReportMissingReference(owner, field, key);
  return record;
}
/// Dereferencing a reference field that holds none.
[[noreturn]] void ThrowNullReference(const IData& record, std::string_view field);

}  // namespace record_detail

/// One field of a record: its name and how it reads the document and the saved values.
class FieldBase {
 public:
  FieldBase(IData* owner, std::string_view name);
  FieldBase(const FieldBase&) = delete;
  FieldBase& operator=(const FieldBase&) = delete;
  virtual ~FieldBase() = default;

  std::string_view name() const { return name_; }
  /// Takes the document's value for this field.
  virtual void LoadFromDocument(const engine::Json& value) = 0;
  /// Takes the saved value when there is one; the current value is the default.
  virtual void LoadFromSaved() = 0;
  /// For a reference or list field, the schema of the records it names; "" for a plain value.
  virtual std::string_view ReferenceSchema() const { return {}; }
  /// Whether the document's value is of the kind this field reads ("Time": "long" is not).
  virtual bool Takes(const engine::Json& value) const = 0;
  /// The kind of value the field reads, for messages: "a number", "a list of record keys", ...
  virtual std::string_view KindName() const = 0;

 protected:
  /// "<record key>_<field name>".
  std::string SavedKey() const;
  const IData& owner() const { return *owner_; }

 private:
  IData* owner_;
  std::string_view name_;
};

/// The base of every record: its key and its fields in declaration order.
class IData {
 public:
  IData() = default;
  explicit IData(std::string key) : Key(std::move(key)) {}
  IData(const IData&) = delete;
  IData& operator=(const IData&) = delete;
  virtual ~IData() = default;

  /// Fills the record from the document's field map of `key`, then takes the saved values.
  virtual void LoadFromDict(const std::string& key, const engine::Json& fields);
  /// Overwrites every field that has a saved value with that value.
  virtual void LoadFromSavedData(const std::string& key);

  const std::vector<FieldBase*>& Fields() const { return fields_; }

  std::string Key;

 private:
  friend class FieldBase;
  std::vector<FieldBase*> fields_;  // members of this object, registered as they are constructed
};

namespace record_detail {

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<std::shared_ptr<T>> : std::true_type {
  using Record = T;
};

}  // namespace record_detail

/// A saved field of type int, float, bool, std::string, engine::Color or RecordRef<X>.
/// Reading is free; assigning a different value stores it and saves it at once, an equal one does nothing.
template <class T>
class Saved final : public FieldBase {
 public:
  using value_type = T;

  Saved(IData* owner, std::string_view name) : FieldBase(owner, name) {}

  const T& get() const { return value_; }
  operator const T&() const { return value_; }  // NOLINT(google-explicit-constructor): fields read as values

  Saved& operator=(const T& value) {
    Set(value);
    return *this;
  }
  /// Takes the other field's value (not its record or name).
  Saved& operator=(const Saved& other) {
    Set(other.value_);
    return *this;
  }
  /// True when the value changed (and so was saved).
  bool Set(const T& value) {
    if (Same(value_, value)) return false;
    value_ = value;
    Save();
    return true;
  }

  Saved& operator+=(const T& offset) requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
    Set(static_cast<T>(value_ + offset));
    return *this;
  }
  Saved& operator-=(const T& offset) requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
    Set(static_cast<T>(value_ - offset));
    return *this;
  }

  /// For a reference field: the record it names. Throws when it names none.
  auto operator->() const requires record_detail::IsRef<T>::value {
    if (!value_) record_detail::ThrowNullReference(owner(), name());
    return value_.get();
  }

  /// References compare by key: two lookups of one record are two objects.
  friend bool operator==(const Saved& a, const T& b) { return Same(a.value_, b); }

  /// Saves the current value, changed or not.
  void Save() const;

  void LoadFromDocument(const engine::Json& value) override;
  void LoadFromSaved() override;
  bool Takes(const engine::Json& value) const override;
  std::string_view KindName() const override;
  std::string_view ReferenceSchema() const override {
    if constexpr (record_detail::IsRef<T>::value) {
      return record_detail::IsRef<T>::Record::Schema;
    } else {
      return {};
    }
  }

 private:
  static bool Same(const T& a, const T& b) {
    if constexpr (record_detail::IsRef<T>::value) {
      return KeyOf(a) == KeyOf(b) && (a == nullptr) == (b == nullptr);
    } else {
      return a == b;
    }
  }
  T value_{};
};

/// A saved list of references. Callers change it in place, then save it with the record's `Set_` operation.
template <class X>
class SavedList final : public FieldBase {
 public:
  using value_type = RecordList<X>;

  SavedList(IData* owner, std::string_view name) : FieldBase(owner, name) {}

  value_type& get() { return value_; }
  const value_type& get() const { return value_; }
  operator const value_type&() const { return value_; }  // NOLINT(google-explicit-constructor)
  value_type* operator->() { return &value_; }
  const value_type* operator->() const { return &value_; }
  RecordRef<X>& operator[](std::size_t index) { return value_[index]; }
  const RecordRef<X>& operator[](std::size_t index) const { return value_[index]; }
  std::size_t size() const { return value_.size(); }
  auto begin() { return value_.begin(); }
  auto end() { return value_.end(); }
  auto begin() const { return value_.begin(); }
  auto end() const { return value_.end(); }

  /// Saves the list as it now stands, as the keys of its entries in order.
  void Save() const { record_detail::SetStringList(SavedKey(), Keys()); }

  void LoadFromDocument(const engine::Json& value) override {
    if (!Takes(value)) return record_detail::ReportBadValue(owner(), name(), KindName(), value);
    value_.clear();
    for (const auto& entry : value.items()) {
      value_.push_back(record_detail::MakeReferenced<X>(owner(), name(), entry.AsString()));
    }
  }
  std::string_view ReferenceSchema() const override { return X::Schema; }
  bool Takes(const engine::Json& value) const override {
    if (!value.IsArray()) return false;
    for (const auto& entry : value.items()) {
      if (!entry.IsString()) return false;
    }
    return true;
  }
  std::string_view KindName() const override { return "a list of record keys"; }
  void LoadFromSaved() override {
    std::vector<std::string> current = Keys();
    std::vector<std::string> saved = record_detail::GetStringList(SavedKey(), current);
    if (saved == current) return;
    value_.clear();
    for (const auto& key : saved) value_.push_back(record_detail::MakeReferenced<X>(owner(), name(), key));
  }

 private:
  std::vector<std::string> Keys() const {
    std::vector<std::string> keys;
    keys.reserve(value_.size());
    for (const auto& entry : value_) keys.emplace_back(KeyOf(entry));
    return keys;
  }

  value_type value_;
};

template <class T>
void Saved<T>::Save() const {
  const std::string key = SavedKey();
  if constexpr (std::is_same_v<T, bool>) {
    record_detail::SetInt(key, value_ ? 1 : 0);
  } else if constexpr (std::is_same_v<T, int>) {
    record_detail::SetInt(key, value_);
  } else if constexpr (std::is_same_v<T, float>) {
    record_detail::SetFloat(key, value_);
  } else if constexpr (std::is_same_v<T, std::string>) {
    record_detail::SetString(key, value_);
  } else if constexpr (std::is_same_v<T, engine::Color>) {
    record_detail::SetColor(key, value_);
  } else {
    static_assert(record_detail::IsRef<T>::value, "a saved field is int, float, bool, string, colour or a record");
    record_detail::SetString(key, std::string(KeyOf(value_)));
  }
}

template <class T>
bool Saved<T>::Takes(const engine::Json& value) const {
  if constexpr (std::is_same_v<T, bool>) {
    return value.IsBool() || value.IsInt();
  } else if constexpr (std::is_same_v<T, int>) {
    // Whole or not (a fraction is cut off), but within the range of the field.
    return value.IsNumber() && value.AsNumber() >= -2147483648.0 && value.AsNumber() < 2147483648.0;
  } else if constexpr (std::is_same_v<T, float>) {
    return value.IsNumber();
  } else if constexpr (std::is_same_v<T, std::string>) {
    return value.IsString();
  } else if constexpr (std::is_same_v<T, engine::Color>) {
    // [r, g, b] or [r, g, b, a]
    if (!value.IsArray() || (value.size() != 3 && value.size() != 4)) return false;
    for (const auto& channel : value.items()) {
      if (!channel.IsNumber()) return false;
    }
    return true;
  } else {
    return value.IsString();
  }
}

template <class T>
std::string_view Saved<T>::KindName() const {
  if constexpr (std::is_same_v<T, bool>) {
    return "a flag";
  } else if constexpr (std::is_same_v<T, int>) {
    return "an integer";
  } else if constexpr (std::is_same_v<T, float>) {
    return "a number";
  } else if constexpr (std::is_same_v<T, std::string>) {
    return "a text";
  } else if constexpr (std::is_same_v<T, engine::Color>) {
    return "a colour [r, g, b] or [r, g, b, a]";
  } else {
    return "a record key";
  }
}

template <class T>
void Saved<T>::LoadFromDocument(const engine::Json& value) {
  if (!Takes(value)) return record_detail::ReportBadValue(owner(), name(), KindName(), value);
  if constexpr (std::is_same_v<T, bool>) {
    value_ = value.IsBool() ? value.AsBool() : value.AsInt() != 0;
  } else if constexpr (std::is_same_v<T, int>) {
    value_ = value.IsInt() ? static_cast<int>(value.AsInt()) : static_cast<int>(value.AsNumber());
  } else if constexpr (std::is_same_v<T, float>) {
    value_ = static_cast<float>(value.AsNumber());
  } else if constexpr (std::is_same_v<T, std::string>) {
    value_ = value.AsString();
  } else if constexpr (std::is_same_v<T, engine::Color>) {
    float c[4] = {0, 0, 0, 1};
    for (std::size_t i = 0; i < value.size(); ++i) c[i] = static_cast<float>(value[i].AsNumber());
    value_ = engine::Color{c[0], c[1], c[2], c[3]};
  } else {
    value_ = record_detail::MakeReferenced<typename record_detail::IsRef<T>::Record>(owner(), name(), value.AsString());
  }
}

template <class T>
void Saved<T>::LoadFromSaved() {
  const std::string key = SavedKey();
  if constexpr (std::is_same_v<T, bool>) {
    value_ = record_detail::GetInt(key, value_ ? 1 : 0) == 1;
  } else if constexpr (std::is_same_v<T, int>) {
    value_ = record_detail::GetInt(key, value_);
  } else if constexpr (std::is_same_v<T, float>) {
    value_ = record_detail::GetFloat(key, value_);
  } else if constexpr (std::is_same_v<T, std::string>) {
    value_ = record_detail::GetString(key, value_);
  } else if constexpr (std::is_same_v<T, engine::Color>) {
    value_ = record_detail::GetColor(key, value_);
  } else {
    // A reference the document leaves out has the empty key; only a different saved key is looked up again.
    const std::string current(KeyOf(value_));
    const std::string saved = record_detail::GetString(key, current);
    if (saved != current) {
      value_ = record_detail::MakeReferenced<typename record_detail::IsRef<T>::Record>(owner(), name(), saved);
    }
  }
}

}  // namespace game
