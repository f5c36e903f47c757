#pragma once
// Loading, saving, copying and inspecting fields, all from the registry's field lists. Files hold only what differs
// from a type's defaults. How a reference is written (a path relative to the object, in scenes) is up to the caller.

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/json.h"
#include "engine/reflect/type.h"

namespace engine {

/// Writes and reads object references for one file or command.
class RefCodec {
 public:
  virtual ~RefCodec() = default;
  /// Null for none.
  virtual Json Encode(const Object* target, const ValueType& type) = 0;
  /// Gives the object named by `text` that `type` accepts (nullptr for null); false with a message when there is none.
  virtual bool Decode(const Json& text, const ValueType& type, Object*& out, std::string* error) = 0;
};

/// Maps a handle inside an original to its counterpart inside a copy; others map to themselves.
using HandleMap = std::function<ObjectHandle(ObjectHandle)>;

// `object` is the address of the instance as the type sees it: `static_cast<Object*>(component)` for object types.

/// The fields of `object` that differ from `defaults` (all of them when `defaults` is nullptr), as a JSON object.
Json SaveFields(const TypeInfo& type, const void* object, const void* defaults, RefCodec& refs);
/// Sets each member of `fields` (a JSON object) on `object`. Stops at the first bad member; `error` then names it:
/// "value: expected a number, got \"full\"".
bool LoadFields(const TypeInfo& type, void* object, const Json& fields, RefCodec& refs, std::string* error);
/// Copies every field that is not kNotCopied, mapping references through `map`.
void CopyFields(const TypeInfo& type, const void* from, void* to, const HandleMap& map);

Json SaveField(const FieldInfo& field, const void* object, RefCodec& refs);
bool LoadField(const FieldInfo& field, void* object, const Json& value, RefCodec& refs, std::string* error);
bool FieldEquals(const FieldInfo& field, const void* a, const void* b);

/// Reading, writing and calling by name, with JSON values, for tools and the driving commands.
std::optional<Json> GetField(Object& object, std::string_view field, RefCodec& refs, std::string* error);
bool SetField(Object& object, std::string_view field, const Json& value, RefCodec& refs, std::string* error);
/// Arguments are converted to the types of the parameters of the operation with that many parameters.
std::optional<Json> CallByName(Object& object, std::string_view operation, std::span<const Json> arguments,
                               RefCodec& refs, std::string* error);
/// The same for a class-wide operation of `type`, called with no instance; any other operation is refused.
std::optional<Json> CallClassWideByName(const TypeInfo& type, std::string_view operation,
                                        std::span<const Json> arguments, RefCodec& refs, std::string* error);

/// A Value as JSON: numbers, texts, arrays for vectors, references through `refs`.
Json ValueToJson(const Value& value, RefCodec& refs);

}  // namespace engine
