// Writing and lenient reading of the promotion messages. The server may send flags, numbers, resource types and
// number lists as text; one malformed member becomes false, 0, a partial list or Icon with an error line rather than
// losing the whole reply. A member whose JSON kind fits neither its type nor a lenient reading fails the read.
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/json.h"
#include "game/promotion/protocol/promot_messages.h"

namespace game {

class JsonCustom {
 public:
  /// Compact JSON of a record (or a list of them) in plain ASCII: quotes and backslashes escaped, the short escapes
  /// for backspace, tab, newline, form feed and return, and \uXXXX (upper-case) for every other character below 32
  /// or above 126.
  template <class T>
  static std::string ToJson(const T& value);

  /// Reads `json` as a T. A failure logs "Json To <type> Error. json: ... -> Exception:..." and gives nothing.
  template <class T>
  static std::optional<T> ToObject(std::string_view json, bool& successFlag, std::string_view typeName = "");
  template <class T>
  static std::optional<T> ToObject(std::string_view json) {
    bool ignored = false;
    return ToObject<T>(json, ignored);
  }

  /// Writes `value` and reads it back as its type; for checking the records against their JSON.
  template <class T>
  static std::optional<T> TestJson(const T& value, std::string_view typeName);

  static std::vector<std::string> EnumIntToString(const std::vector<PromotResourceType>& types);

  /// Empty gives `emptyStrValue`; otherwise "on", "1" or "true" (trimmed, any letter case) are true, anything else
  /// false.
  static bool StringForceToBool(std::string_view input, bool emptyStrValue = false);
  static int StringForceToInt(std::string_view input);
  static float StringForceToFloat(std::string_view input);
  static double StringForceToDouble(std::string_view input);
  /// Drops one pair of surrounding double quotes or square brackets, splits at every character of `seperator` and
  /// reads each trimmed piece; an empty piece gives 0.
  static std::vector<int> StringForceToListInt(std::string_view input, std::string_view seperator = ",");
  /// A member's exact name or a defined number; anything else logs an error and gives Icon.
  static PromotResourceType StringForceToEnum(std::string_view input);

  /// The writer's quoting of one text.
  static void AppendQuoted(std::string& out, std::string_view text);

 private:
  class Writer;
  class Reader;
  template <class T>
  static void Write(std::string& out, const T& value);
  template <class T>
  static void Read(const engine::Json& json, T& value);
  static void LogReadError(std::string_view typeName, std::string_view json, std::string_view message);
};

// --- The member list's visitors ---

namespace json_custom_detail {
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsShared : std::false_type {};
template <class T>
struct IsShared<std::shared_ptr<T>> : std::true_type {};

/// The reason a member could not be read; it fails the whole read.
struct ReadError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

void WriteNumber(std::string& out, double value);
void WriteNumber(std::string& out, float value);
bool ReadBool(const engine::Json& json);
int ReadInt(const engine::Json& json);
float ReadFloat(const engine::Json& json);
double ReadDouble(const engine::Json& json);
std::string ReadString(const engine::Json& json);
PromotResourceType ReadResourceType(const engine::Json& json);
std::vector<int> ReadIntList(const engine::Json& json);
}  // namespace json_custom_detail

class JsonCustom::Writer {
 public:
  explicit Writer(std::string& out) : out_(out) {}
  template <class T>
  void operator()(std::string_view key, const T& value) {
    out_ += first_ ? "" : ",";
    first_ = false;
    AppendQuoted(out_, key);
    out_ += ':';
    Write(out_, value);
  }

 private:
  std::string& out_;
  bool first_ = true;
};

class JsonCustom::Reader {
 public:
  explicit Reader(const engine::Json& object) : object_(object) {}
  template <class T>
  void operator()(std::string_view key, T& value) {
    const engine::Json* member = object_.Find(key);
    if (!member) return;
    try {
      Read(*member, value);
    } catch (const json_custom_detail::ReadError& error) {
      throw json_custom_detail::ReadError(std::string(key) + ": " + error.what());
    }
  }

 private:
  const engine::Json& object_;
};

template <class T>
void JsonCustom::Write(std::string& out, const T& value) {
  using namespace json_custom_detail;
  if constexpr (std::is_same_v<T, std::string>) {
    AppendQuoted(out, value);
  } else if constexpr (std::is_same_v<T, bool>) {
    out += value ? "true" : "false";
  } else if constexpr (std::is_enum_v<T>) {
    out += std::to_string(static_cast<int>(value));
  } else if constexpr (std::is_integral_v<T>) {
    out += std::to_string(value);
  } else if constexpr (std::is_floating_point_v<T>) {
    WriteNumber(out, value);
  } else if constexpr (IsVector<T>::value) {
    out += '[';
    for (size_t i = 0; i < value.size(); ++i) {
      if (i > 0) out += ',';
      Write(out, value[i]);
    }
    out += ']';
  } else if constexpr (IsOptional<T>::value || IsShared<T>::value) {
    if (value) {
      Write(out, *value);
    } else {
      out += "null";
    }
  } else {
    out += '{';
    Writer writer(out);
    const_cast<T&>(value).Fields(writer);  // the member list is shared with reading; writing changes nothing
    out += '}';
  }
}

template <class T>
void JsonCustom::Read(const engine::Json& json, T& value) {
  using namespace json_custom_detail;
  if constexpr (std::is_same_v<T, std::string>) {
    value = ReadString(json);
  } else if constexpr (std::is_same_v<T, bool>) {
    value = ReadBool(json);
  } else if constexpr (std::is_same_v<T, PromotResourceType>) {
    value = ReadResourceType(json);
  } else if constexpr (std::is_enum_v<T>) {
    value = static_cast<T>(ReadInt(json));
  } else if constexpr (std::is_integral_v<T>) {
    value = static_cast<T>(ReadInt(json));
  } else if constexpr (std::is_same_v<T, float>) {
    value = ReadFloat(json);
  } else if constexpr (std::is_same_v<T, double>) {
    value = ReadDouble(json);
  } else if constexpr (std::is_same_v<T, std::vector<int>>) {
    value = ReadIntList(json);
  } else if constexpr (IsVector<T>::value) {
    value.clear();
    if (json.IsNull()) return;
    if (!json.IsArray()) throw ReadError("an array was expected");
    for (const engine::Json& element : json.items()) {
      Read(element, value.emplace_back());
    }
  } else if constexpr (IsOptional<T>::value) {
    if (json.IsNull()) {
      value.reset();
      return;
    }
    value.emplace();
    Read(json, *value);
  } else if constexpr (IsShared<T>::value) {
    if (json.IsNull()) {
      value.reset();
      return;
    }
    value = std::make_shared<typename T::element_type>();
    Read(json, *value);
  } else {
    if (json.IsNull()) return;
    if (!json.IsObject()) throw ReadError("an object was expected");
    Reader reader(json);
    value.Fields(reader);
  }
}

template <class T>
std::string JsonCustom::ToJson(const T& value) {
  std::string out;
  Write(out, value);
  return out;
}

template <class T>
std::optional<T> JsonCustom::ToObject(std::string_view json, bool& successFlag, std::string_view typeName) {
  successFlag = true;
  std::string error;
  std::optional<engine::Json> parsed = engine::Json::Parse(json, &error);
  if (parsed) {
    try {
      T value{};
      Read(*parsed, value);
      return value;
    } catch (const std::exception& failure) {
      error = failure.what();
    }
  }
  successFlag = false;
  LogReadError(typeName.empty() ? "record" : typeName, json, error);
  return std::nullopt;
}

template <class T>
std::optional<T> JsonCustom::TestJson(const T& value, std::string_view typeName) {
  std::string json = ToJson(value);
  bool success = false;
  return ToObject<T>(json, success, typeName);
}

}  // namespace game
