// A JSON document model of our own: objects keep their members in the order they were written or read.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

class Json {
 public:
  enum class Kind { Null, Bool, Int, Float, String, Array, Object };
  using Array = std::vector<Json>;
  using Member = std::pair<std::string, Json>;
  using Object = std::vector<Member>;

  Json() = default;
  Json(std::nullptr_t) {}
  Json(bool value) : value_(value) {}
  template <std::integral T>
  requires(!std::same_as<T, bool>) Json(T value) : value_(static_cast<int64_t>(value)) {}
  /// Kept as the double nearest the float's shortest decimal, so 0.1f is written "0.1" and reads back as 0.1f.
  Json(float value);
  Json(double value) : value_(value) {}
  Json(const char* text) : value_(std::string(text)) {}
  Json(std::string text) : value_(std::move(text)) {}
  Json(std::string_view text) : value_(std::string(text)) {}
  Json(const void*) = delete;  // a pointer would otherwise turn silently into a flag

  static Json MakeArray();
  static Json MakeObject();

  /// Reads one JSON value (blanks round it allowed). On failure gives nothing and, when `error` is set, a message
  /// with the line and column, such as "line 3, column 7: syntax error while parsing object key ...".
  /// Integers that fit in 64 bits read as Int, other numbers as Float. A repeated key keeps its first place and
  /// its last value. Nesting deeper than 512 levels is refused.
  static std::optional<Json> Parse(std::string_view text, std::string* error);
  /// The value as text: compact with `indent` -1, else one member or element a line indented by `indent` blanks.
  /// Floats are written in the shortest form that reads back the same, always with a "." or an exponent so they
  /// stay Float; NaN and infinities, which JSON cannot hold, are written as null.
  std::string Dump(int indent = -1) const;

  Kind kind() const { return static_cast<Kind>(value_.index()); }
  bool IsNull() const { return kind() == Kind::Null; }
  bool IsBool() const { return kind() == Kind::Bool; }
  bool IsInt() const { return kind() == Kind::Int; }
  bool IsFloat() const { return kind() == Kind::Float; }
  bool IsNumber() const { return IsInt() || IsFloat(); }
  bool IsString() const { return kind() == Kind::String; }
  bool IsArray() const { return kind() == Kind::Array; }
  bool IsObject() const { return kind() == Kind::Object; }

  bool AsBool(bool fallback = false) const;
  /// An Int, or a Float with a whole value in range; otherwise `fallback`.
  int64_t AsInt(int64_t fallback = 0) const;
  /// An Int or a Float as a double; otherwise `fallback`.
  double AsNumber(double fallback = 0) const;
  /// The text of a String; an empty text for any other kind.
  const std::string& AsString() const;

  /// Elements of an array or members of an object; 0 for other kinds.
  size_t size() const;
  bool empty() const { return size() == 0; }

  // Arrays. The const forms read a null outside the array or on another kind.
  const Json& operator[](size_t index) const;
  /// Throws std::out_of_range outside the array and std::logic_error on another kind.
  Json& operator[](size_t index);
  /// Appends; a null becomes an array first. Throws std::logic_error on another kind.
  void PushBack(Json value);
  /// The elements; empty for another kind.
  const Array& items() const;
  /// The elements; a null becomes an array first. Throws std::logic_error on another kind.
  Array& items();

  // Objects.
  const Json* Find(std::string_view key) const;
  Json* Find(std::string_view key);
  /// The member's value, or a null when absent or not an object.
  const Json& operator[](std::string_view key) const;
  /// The member's value, appended as null when absent; a null becomes an object first.
  /// Throws std::logic_error on another kind.
  Json& operator[](std::string_view key);
  bool Contains(std::string_view key) const { return Find(key) != nullptr; }
  /// Removes the member if present, keeping the order of the rest.
  void Erase(std::string_view key);
  /// The members in order; empty for another kind.
  const Object& members() const;
  /// The members; a null becomes an object first. Throws std::logic_error on another kind.
  Object& members();

  /// Same kind and value, members in the same order; an Int and a Float of the same value are equal.
  bool operator==(const Json& other) const;

  /// The kind's name as written in messages: "null", "flag", "integer", "number", "text", "array", "object".
  static std::string_view KindName(Kind kind);

 private:
  std::variant<std::nullptr_t, bool, int64_t, double, std::string, Array, Object> value_;
};

}  // namespace engine
