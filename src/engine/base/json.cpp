/*
 * Holds the reading, writing and access of JSON trees whose objects are vectors of key and value
 * pairs, so member order survives a round trip. Parse lets the nlohmann parser send its events to
 * Builder, which puts each value directly into the tree; a handler that returns false ends the
 * parse. Dump walks the finished tree recursively and appends to one string. Const accessors
 * answer a wrong kind with a fallback or a shared empty value, while the mutable items(),
 * members() and key lookup by [] turn a null into the container they need and throw on other
 * kinds.
 */
#include "engine/base/json.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace engine {

namespace {

// Const accessors return references, so a miss needs an object that outlives the call; these are
// shared by all such misses.
const Json kNull;
const std::string kEmptyText;
const Json::Array kEmptyArray;
const Json::Object kEmptyObject;

// Counts open containers, the root included: the 512th nested container is accepted and the 513th
// refused. This also bounds the recursion of DumpValue on a parsed document.
constexpr int kMaxDepth = 512;

// Builds our model straight from the parser's events, so member order is the document's.
class Builder : public nlohmann::json_sax<nlohmann::json> {
 public:
  explicit Builder(Json& root) : root_(root) {}

  bool null() override { return Add(Json()); }
  bool boolean(bool value) override { return Add(Json(value)); }
  bool number_integer(number_integer_t value) override { return Add(Json(static_cast<int64_t>(value))); }
  // The parser reports non-negative integers here. Those above INT64_MAX would turn negative in an
  // int64_t, so 9223372036854775808 becomes a Float and may lose its last digits.
  bool number_unsigned(number_unsigned_t value) override {
    if (value > static_cast<number_unsigned_t>(INT64_MAX)) {
      return Add(Json(static_cast<double>(value)));
    }
    return Add(Json(static_cast<int64_t>(value)));
  }
  bool number_float(number_float_t value, const string_t&) override { return Add(Json(static_cast<double>(value))); }
  bool string(string_t& value) override { return Add(Json(std::move(value))); }
  bool binary(binary_t&) override { return Fail("binary values are not JSON"); }
  bool start_object(std::size_t) override { return Open(Json::MakeObject()); }
  // The key waits here until the next Place uses it. Keys of a nested object may overwrite it,
  // because the outer key has been used by the time that object is open.
  bool key(string_t& name) override {
    key_ = std::move(name);
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(Json::MakeArray()); }
  bool end_array() override { return Close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& problem) override {
    std::string message = problem.what();
    // The library's message starts with its own tag in brackets and "parse error at "; keep what a reader needs.
    if (const size_t bracket = message.find("] "); message.starts_with("[") && bracket != std::string::npos) {
      message.erase(0, bracket + 2);
    }
    if (message.starts_with("parse error at ")) {
      message.erase(0, 15);
    }
    return Fail(message);
  }

  const std::string& error() const { return error_; }

 private:
  // Keeps the first message, and returns false so that a handler can report and stop the parse in
  // one statement.
  bool Fail(std::string message) {
    if (error_.empty()) {
      error_ = std::move(message);
    }
    return false;
  }

  // Places a value in the open container (or as the root) and gives where it now lives.
  Json* Place(Json value) {
    if (stack_.empty()) {
      root_ = std::move(value);
      return &root_;
    }
    Json& top = *stack_.back();
    if (top.IsArray()) {
      top.items().push_back(std::move(value));
      return &top.items().back();
    }
    Json::Object& members = top.members();
    // A repeated key overwrites the value where it stands: {"a":1,"b":2,"a":3} gives a = 3, then b
    // = 2. The search is linear, so reading an object takes time that grows with the square of its
    // member count.
    for (auto& member : members) {
      if (member.first == key_) {
        member.second = std::move(value);
        return &member.second;
      }
    }
    members.emplace_back(std::move(key_), std::move(value));
    return &members.back().second;
  }

  bool Add(Json value) {
    Place(std::move(value));
    return true;
  }

  // The container is placed while still empty and then filled through the pointer on the stack, so
  // nothing has to be attached when it closes.
  bool Open(Json container) {
    if (static_cast<int>(stack_.size()) >= kMaxDepth) {
      return Fail("nesting deeper than " + std::to_string(kMaxDepth) + " levels");
    }
    stack_.push_back(Place(std::move(container)));
    return true;
  }

  bool Close() {
    stack_.pop_back();
    return true;
  }

  Json& root_;
  // The open containers; a container's address is stable while it is open, because only its own elements change.
  std::vector<Json*> stack_;
  std::string key_;
  std::string error_;
};

void DumpText(std::string& out, std::string_view text) {
  static const char* const kHex = "0123456789abcdef";
  out += '"';
  for (const char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          out += "\\u00";
          out += kHex[(c >> 4) & 15];
          out += kHex[c & 15];
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

void DumpNumber(std::string& out, double value) {
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  const std::string_view text(buffer, static_cast<size_t>(result.ptr - buffer));
  out += text;
  // to_chars writes 3.0 as "3", which would read back as an Int; it becomes "3.0". A text such as
  // "1e+20" already has its exponent and is left as it is.
  if (text.find_first_of(".e") == std::string_view::npos) {
    out += ".0";
  }
}

void NewLine(std::string& out, int indent, int depth) {
  out += '\n';
  out.append(static_cast<size_t>(indent) * static_cast<size_t>(depth), ' ');
}

// `depth` is the level of the value itself: its children go on lines at depth + 1 and its closing
// bracket returns to `depth`. With a negative `indent` no line breaks are written, while 0 gives
// line breaks without blanks.
void DumpValue(std::string& out, const Json& value, int indent, int depth) {
  switch (value.kind()) {
    case Json::Kind::Null:
      out += "null";
      return;
    case Json::Kind::Bool:
      out += value.AsBool() ? "true" : "false";
      return;
    case Json::Kind::Int:
      out += std::to_string(value.AsInt());
      return;
    case Json::Kind::Float:
      DumpNumber(out, value.AsNumber());
      return;
    case Json::Kind::String:
      DumpText(out, value.AsString());
      return;
    case Json::Kind::Array: {
      if (value.items().empty()) {
        out += "[]";
        return;
      }
      out += '[';
      bool first = true;
      for (const Json& item : value.items()) {
        if (!first) {
          out += ',';
        }
        first = false;
        if (indent >= 0) {
          NewLine(out, indent, depth + 1);
        }
        DumpValue(out, item, indent, depth + 1);
      }
      if (indent >= 0) {
        NewLine(out, indent, depth);
      }
      out += ']';
      return;
    }
    case Json::Kind::Object: {
      if (value.members().empty()) {
        out += "{}";
        return;
      }
      out += '{';
      bool first = true;
      for (const auto& [key, member] : value.members()) {
        if (!first) {
          out += ',';
        }
        first = false;
        if (indent >= 0) {
          NewLine(out, indent, depth + 1);
        }
        DumpText(out, key);
        out += indent >= 0 ? ": " : ":";
        DumpValue(out, member, indent, depth + 1);
      }
      if (indent >= 0) {
        NewLine(out, indent, depth);
      }
      out += '}';
      return;
    }
  }
}

[[noreturn]] void WrongKind(const char* operation, Json::Kind kind) {
  throw std::logic_error(std::string("Json: ") + operation + " on " + std::string(Json::KindName(kind)));
}

}  // namespace

// Widening 0.1f directly would give 0.10000000149011612. Going through the float's shortest text,
// "0.1", gives the double 0.1 instead.
Json::Json(float value) {
  if (!std::isfinite(value)) {
    value_ = static_cast<double>(value);
    return;
  }
  char buffer[64];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
  double nearest = 0;
  std::from_chars(buffer, written.ptr, nearest);
  value_ = nearest;
}

Json Json::MakeArray() {
  Json json;
  json.value_ = Array();
  return json;
}

Json Json::MakeObject() {
  Json json;
  json.value_ = Object();
  return json;
}

std::optional<Json> Json::Parse(std::string_view text, std::string* error) {
  Json root;
  // The builder keeps a reference to `root` and fills it during the parse, so on failure a partly
  // built tree may be left there, and it is dropped.
  Builder builder(root);
  const bool ok = nlohmann::json::sax_parse(text.begin(), text.end(), &builder, nlohmann::json::input_format_t::json,
                                            /*strict=*/true, /*ignore_comments=*/false);
  if (!ok) {
    if (error != nullptr) {
      *error = builder.error().empty() ? "malformed JSON" : builder.error();
    }
    return std::nullopt;
  }
  return root;
}

std::string Json::Dump(int indent) const {
  std::string out;
  DumpValue(out, *this, indent, 0);
  return out;
}

// Nothing is converted: the number 1 and the text "true" both give the fallback.
bool Json::AsBool(bool fallback) const {
  const bool* value = std::get_if<bool>(&value_);
  return value != nullptr ? *value : fallback;
}

int64_t Json::AsInt(int64_t fallback) const {
  if (const int64_t* value = std::get_if<int64_t>(&value_)) {
    return *value;
  }
  if (const double* value = std::get_if<double>(&value_)) {
    // Whole values only, and strictly inside the range (2^63 itself is not representable as int64).
    if (std::trunc(*value) == *value && *value >= -9223372036854775808.0 && *value < 9223372036854775808.0) {
      return static_cast<int64_t>(*value);
    }
  }
  return fallback;
}

double Json::AsNumber(double fallback) const {
  if (const int64_t* value = std::get_if<int64_t>(&value_)) {
    // Integers beyond 2^53 may be rounded here.
    return static_cast<double>(*value);
  }
  if (const double* value = std::get_if<double>(&value_)) {
    return *value;
  }
  return fallback;
}

const std::string& Json::AsString() const {
  const std::string* value = std::get_if<std::string>(&value_);
  return value != nullptr ? *value : kEmptyText;
}

size_t Json::size() const {
  if (const Array* array = std::get_if<Array>(&value_)) {
    return array->size();
  }
  if (const Object* object = std::get_if<Object>(&value_)) {
    return object->size();
  }
  return 0;
}

const Json& Json::operator[](size_t index) const {
  const Array& array = items();
  return index < array.size() ? array[index] : kNull;
}

// Unlike PushBack, this does not turn a null into an array: there would be no element to return,
// so a null throws as other kinds do.
Json& Json::operator[](size_t index) {
  if (!IsArray()) {
    WrongKind("index", kind());
  }
  return std::get<Array>(value_).at(index);
}

void Json::PushBack(Json value) { items().push_back(std::move(value)); }

const Json::Array& Json::items() const {
  const Array* array = std::get_if<Array>(&value_);
  return array != nullptr ? *array : kEmptyArray;
}

Json::Array& Json::items() {
  if (IsNull()) {
    value_ = Array();
  } else if (!IsArray()) {
    WrongKind("array access", kind());
  }
  return std::get<Array>(value_);
}

const Json* Json::Find(std::string_view key) const {
  for (const auto& member : members()) {
    if (member.first == key) {
      return &member.second;
    }
  }
  return nullptr;
}

// Looks at the variant directly, because the mutable members() would turn a null into an object or
// throw on another kind; a lookup must do neither.
Json* Json::Find(std::string_view key) {
  Object* object = std::get_if<Object>(&value_);
  if (object == nullptr) {
    return nullptr;
  }
  for (auto& member : *object) {
    if (member.first == key) {
      return &member.second;
    }
  }
  return nullptr;
}

const Json& Json::operator[](std::string_view key) const {
  const Json* found = Find(key);
  return found != nullptr ? *found : kNull;
}

// The reference points into a vector, so adding another member to the same object may leave it
// dangling. Use it before the next insertion.
Json& Json::operator[](std::string_view key) {
  Object& object = members();
  for (auto& member : object) {
    if (member.first == key) {
      return member.second;
    }
  }
  object.emplace_back(std::string(key), Json());
  return object.back().second;
}

// A null stays null and other kinds are left untouched, which is why members() is not used here.
void Json::Erase(std::string_view key) {
  Object* object = std::get_if<Object>(&value_);
  if (object == nullptr) {
    return;
  }
  std::erase_if(*object, [key](const Member& member) { return member.first == key; });
}

const Json::Object& Json::members() const {
  const Object* object = std::get_if<Object>(&value_);
  return object != nullptr ? *object : kEmptyObject;
}

Json::Object& Json::members() {
  if (IsNull()) {
    value_ = Object();
  } else if (!IsObject()) {
    WrongKind("member access", kind());
  }
  return std::get<Object>(value_);
}

bool Json::operator==(const Json& other) const {
  if (IsNumber() && other.IsNumber()) {
    // Two Ints are compared as integers, since 2^53 and 2^53 + 1 would be equal as doubles. A
    // mixed pair is compared as doubles, so 1 equals 1.0.
    if (IsInt() && other.IsInt()) {
      return AsInt() == other.AsInt();
    }
    return AsNumber() == other.AsNumber();
  }
  // The variant compares the kind first and then the value. Elements of arrays and objects come
  // back through this operator, so [1] equals [1.0] too.
  return value_ == other.value_;
}

std::string_view Json::KindName(Kind kind) {
  switch (kind) {
    case Kind::Null:
      return "null";
    case Kind::Bool:
      return "flag";
    case Kind::Int:
      return "integer";
    case Kind::Float:
      return "number";
    case Kind::String:
      return "text";
    case Kind::Array:
      return "array";
    case Kind::Object:
      return "object";
  }
  return "value";
}

}  // namespace engine
