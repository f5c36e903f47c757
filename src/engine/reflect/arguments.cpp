// Converting the values passed by name to the parameters of operations.

#include <fmt/format.h>

#include "engine/reflect/type.h"

namespace engine {
namespace {

// The case numbers follow the order of the alternatives in Value: 2 to 4 are int, float and
// double, 6 to 8 the vectors. A change to that order must be carried over here and to ValueToJson,
// which switches on the same index.
const char* KindOf(const Value& value) {
  switch (value.index()) {
    case 0:
      return "nothing";
    case 1:
      return "a flag";
    case 2:
    case 3:
    case 4:
      return "a number";
    case 5:
      return "a text";
    case 6:
    case 7:
    case 8:
      return "a vector";
    case 9:
      return "a rotation";
    case 10:
      return "a colour";
    case 11:
      return "a reference";
    default:
      return "a value of another kind";
  }
}

// Takes each numeric alternative and the flag, converted by static_cast: for an int, 2.9 becomes 2
// and true becomes 1. For other kinds it returns false and leaves `out` as it was.
template <class N>
bool Number(const Value& value, N& out) {
  if (const int* i = std::get_if<int>(&value)) {
    out = static_cast<N>(*i);
  } else if (const float* f = std::get_if<float>(&value)) {
    out = static_cast<N>(*f);
  } else if (const double* d = std::get_if<double>(&value)) {
    out = static_cast<N>(*d);
  } else if (const bool* b = std::get_if<bool>(&value)) {
    out = static_cast<N>(*b ? 1 : 0);
  } else {
    return false;
  }
  return true;
}

}  // namespace

namespace detail {

// Code counts arguments from 0 and messages count from 1, so index 0 reads "argument 1".
void ThrowBadArgument(size_t index, const char* expected) {
  throw std::invalid_argument(fmt::format("argument {}: expected {}", index + 1, expected));
}

// Being noreturn, it lets ToBool and ToText end in this call without a return statement.
[[noreturn]] void ThrowMismatch(size_t index, const char* expected, const Value& value) {
  throw std::invalid_argument(fmt::format("argument {}: expected {}, got {}", index + 1, expected, KindOf(value)));
}

bool ToBool(const Value& value, size_t index) {
  if (const bool* flag = std::get_if<bool>(&value)) return *flag;
  int number = 0;
  // Numbers serve as flags, 0 as false and other whole numbers as true, while a text such as
  // "true" is refused.
  if (!std::holds_alternative<std::string>(value) && Number(value, number)) return number != 0;
  ThrowMismatch(index, "a flag", value);
}

int ToInt(const Value& value, size_t index) {
  int number = 0;
  if (!Number(value, number)) ThrowMismatch(index, "a number", value);
  return number;
}

float ToFloat(const Value& value, size_t index) {
  float number = 0;
  if (!Number(value, number)) ThrowMismatch(index, "a number", value);
  return number;
}

double ToDouble(const Value& value, size_t index) {
  double number = 0;
  if (!Number(value, number)) ThrowMismatch(index, "a number", value);
  return number;
}

// Returns the string inside `value` itself, so the result must not outlive that Value.
const std::string& ToText(const Value& value, size_t index) {
  if (const std::string* text = std::get_if<std::string>(&value)) return *text;
  ThrowMismatch(index, "a text", value);
}

int64_t ToEnum(const Value& value, size_t index, const std::type_info& type) {
  if (const std::string* text = std::get_if<std::string>(&value)) {
    int64_t member = 0;
    const EnumInfo* enumeration = FindEnum(type);
    // Without a registered enumeration no text can be matched, so it ends in the same message as
    // an unknown name.
    if (enumeration && enumeration->ValueOf(*text, member)) return member;
    throw std::invalid_argument(fmt::format("argument {}: {} is no member of {}", index + 1, *text, TypeName(type)));
  }
  // A number is taken as it stands, without asking whether a member has that value.
  int64_t number = 0;
  if (!Number(value, number)) ThrowMismatch(index, "a member of an enumeration", value);
  return number;
}

Object* ToObject(const Value& value, size_t index, bool (*accepts)(const Object*)) {
  if (std::holds_alternative<std::monostate>(value)) return nullptr;
  Object* object = nullptr;
  if (const ObjectHandle* handle = std::get_if<ObjectHandle>(&value)) {
    // A handle whose object is gone gives nullptr here, just as an empty Value does, and then
    // skips the type check below.
    object = FindObject(*handle);
  } else if (const Opaque* opaque = std::get_if<Opaque>(&value)) {
    (void)opaque;
    ThrowMismatch(index, "a reference", value);
  } else {
    ThrowMismatch(index, "a reference", value);
  }
  if (object && !accepts(object)) {
    throw std::invalid_argument(
        fmt::format("argument {}: {} is not of the parameter's type", index + 1, object->Describe()));
  }
  return object;
}

const void* ToOpaque(const Value& value, size_t index, const std::type_info& type, bool required) {
  if (const Opaque* opaque = std::get_if<Opaque>(&value); opaque && opaque->address) {
    // The caller gets an untyped address, so the types must match exactly; a derived type does not
    // pass.
    if (*opaque->type == type) return opaque->address;
    throw std::invalid_argument(
        fmt::format("argument {}: expected {}, got {}", index + 1, TypeName(type), TypeName(*opaque->type)));
  }
  if (!required && std::holds_alternative<std::monostate>(value)) return nullptr;
  throw std::invalid_argument(
      fmt::format("argument {}: expected {}, got {}", index + 1, TypeName(type), KindOf(value)));
}

// A null pointer becomes an empty Value, which ToObject turns back into nullptr.
Value FromObject(const Object* object) { return object ? Value(object->handle()) : Value(); }

}  // namespace detail
}  // namespace engine
