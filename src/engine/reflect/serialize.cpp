/*
 * Moves field values between memory, JSON and other objects, guided by the registry's type
 * information. Saving goes from SaveFields through SaveField to SaveValue, which recurses into
 * lists, records and event lists and turns single values into a Value and then JSON; loading takes
 * the same path backwards through JsonToValue and WriteValue. Fields without an address go through
 * their get and set functions instead. References are written and read by the RefCodec, and
 * copying sends their handles through a HandleMap. Failed loads return false, and each level puts
 * its field name or index before the message on the way out.
 */
#include "engine/reflect/serialize.h"

#include <fmt/format.h>

#include <cmath>
#include <cstring>

#include "engine/reflect/event_list.h"

namespace engine {
namespace {

// Returns false so that callers can report and leave in one statement; a null `error` drops the
// message.
bool Fail(std::string* error, std::string message) {
  if (error) *error = std::move(message);
  return false;
}

std::string Shown(const Json& json) {
  std::string text = json.Dump();
  // Keeps messages short: a dump of 61 characters or more becomes its first 57 and three dots, 60
  // in all.
  return text.size() > 60 ? text.substr(0, 57) + "..." : text;
}

// Reads an enumeration through its underlying size, as its C++ type is not known here. The sign
// matters when widening: the byte 0xFF is -1 for a signed enumeration and 255 for an unsigned one.
int64_t ReadEnum(const ValueType& type, const void* at) {
  switch (type.enumSize) {
    case 1:
      return type.enumSigned ? *static_cast<const int8_t*>(at) : *static_cast<const uint8_t*>(at);
    case 2:
      return type.enumSigned ? *static_cast<const int16_t*>(at) : *static_cast<const uint16_t*>(at);
    case 4:
      return type.enumSigned ? *static_cast<const int32_t*>(at) : *static_cast<const uint32_t*>(at);
    default:
      return *static_cast<const int64_t*>(at);
  }
}

// Needs no signed cases, since the low bytes are the same either way: -1 is stored in one byte as
// 0xFF, which ReadEnum widens back to -1 for a signed type.
void WriteEnum(const ValueType& type, void* at, int64_t value) {
  switch (type.enumSize) {
    case 1:
      *static_cast<uint8_t*>(at) = static_cast<uint8_t>(value);
      break;
    case 2:
      *static_cast<uint16_t*>(at) = static_cast<uint16_t>(value);
      break;
    case 4:
      *static_cast<uint32_t*>(at) = static_cast<uint32_t>(value);
      break;
    default:
      *static_cast<int64_t*>(at) = value;
      break;
  }
}

// Works for a Ref of every T, because T does not change the layout. A member placed before the
// handle in Ref would make this and WriteHandle touch the wrong bytes.
ObjectHandle ReadHandle(const void* at) {
  ObjectHandle handle;
  std::memcpy(&handle, at, sizeof handle);  // a Ref<T> holds only its handle
  return handle;
}

void WriteHandle(void* at, ObjectHandle handle) { std::memcpy(at, &handle, sizeof handle); }

// `count` must not exceed the components of V, which are reached by index.
template <class V>
Json Numbers(const V& vector, int count) {
  Json array = Json::MakeArray();
  for (int i = 0; i < count; ++i) array.PushBack(Json(static_cast<float>(vector[i])));
  return array;
}

// The length must match exactly. A wrong element may be found after earlier ones were stored in
// `out`, so callers must not use the array when this returns false.
bool ReadNumbers(const Json& json, float* out, size_t count, std::string* error, const char* what) {
  if (!json.IsArray() || json.size() != count) {
    return Fail(error, fmt::format("expected {} (an array of {} numbers), got {}", what, count, Shown(json)));
  }
  for (size_t i = 0; i < count; ++i) {
    if (!json[i].IsNumber()) return Fail(error, fmt::format("expected {}, got {}", what, Shown(json)));
    out[i] = static_cast<float>(json[i].AsNumber());
  }
  return true;
}

bool ToInteger(const Json& json, int64_t& out) {
  if (json.IsInt()) {
    out = json.AsInt();
    return true;
  }
  // Accepts floats that are whole, so 3.0 gives 3 and 3.5 is refused. NaN fails the comparison and
  // infinity the limit. The limit lies just below 2^53 (about 9.007e15), past which a double can
  // no longer hold every whole number.
  if (json.IsFloat() && std::floor(json.AsNumber()) == json.AsNumber() && std::abs(json.AsNumber()) < 9e15) {
    out = static_cast<int64_t>(json.AsNumber());
    return true;
  }
  return false;
}

}  // namespace

// --- Values that a Value can hold: scalars, vectors, enumerations, references, resource paths ---

Value ReadValue(const ValueType& type, const void* at) {
  // Reads a single value; lists, records and event lists do not fit in one and end as an empty
  // Value, which is why SaveValue, ValueEquals and CopyValue handle them before coming here.
  switch (type.kind) {
    case ValueKind::Bool:
      return *static_cast<const bool*>(at);
    case ValueKind::Int:
      return *static_cast<const int*>(at);
    case ValueKind::Float:
      return *static_cast<const float*>(at);
    case ValueKind::Double:
      return *static_cast<const double*>(at);
    case ValueKind::String:
      return *static_cast<const std::string*>(at);
    case ValueKind::Vec2:
      return *static_cast<const Vec2*>(at);
    case ValueKind::Vec3:
      return *static_cast<const Vec3*>(at);
    case ValueKind::Vec4:
      return *static_cast<const Vec4*>(at);
    case ValueKind::Quat:
      return *static_cast<const Quat*>(at);
    case ValueKind::Color:
      return *static_cast<const Color*>(at);
    case ValueKind::Enum:
      // Enumerations travel as int, the alternative TypedValueToJson looks for when it wants the
      // member's name.
      return static_cast<int>(ReadEnum(type, at));
    case ValueKind::Ref:
      // The handle is taken as stored, even if its object is gone; whoever needs the object looks
      // it up.
      return ReadHandle(at);
    case ValueKind::Resource:
      return static_cast<const ResourcePath*>(at)->path;
    default:
      return Value();
  }
}

void WriteValue(const ValueType& type, void* at, const Value& value) {
  // Each conversion throws std::invalid_argument when the value does not fit, and does so before
  // the assignment, so the old content stays. The index 0 is a placeholder for the single value,
  // and makes messages begin with "argument 1".
  switch (type.kind) {
    case ValueKind::Bool:
      *static_cast<bool*>(at) = detail::ToBool(value, 0);
      break;
    case ValueKind::Int:
      *static_cast<int*>(at) = detail::ToInt(value, 0);
      break;
    case ValueKind::Float:
      *static_cast<float*>(at) = detail::ToFloat(value, 0);
      break;
    case ValueKind::Double:
      *static_cast<double*>(at) = detail::ToDouble(value, 0);
      break;
    case ValueKind::String:
      *static_cast<std::string*>(at) = detail::ToText(value, 0);
      break;
    case ValueKind::Vec2:
      *static_cast<Vec2*>(at) = detail::ExactArgument<Vec2>(value, 0, "a Vec2");
      break;
    case ValueKind::Vec3:
      *static_cast<Vec3*>(at) = detail::ExactArgument<Vec3>(value, 0, "a Vec3");
      break;
    case ValueKind::Vec4:
      *static_cast<Vec4*>(at) = detail::ExactArgument<Vec4>(value, 0, "a Vec4");
      break;
    case ValueKind::Quat:
      *static_cast<Quat*>(at) = detail::ExactArgument<Quat>(value, 0, "a rotation");
      break;
    case ValueKind::Color:
      *static_cast<Color*>(at) = detail::ExactArgument<Color>(value, 0, "a colour");
      break;
    case ValueKind::Enum:
      WriteEnum(type, at, detail::ToEnum(value, 0, *type.cppType));
      break;
    case ValueKind::Ref: {
      // The object is looked up and checked against the field's type, so a handle to a destroyed
      // object is stored as none.
      Object* object = detail::ToObject(value, 0, type.refAccepts);
      WriteHandle(at, object ? object->handle() : ObjectHandle{});
      break;
    }
    case ValueKind::Resource:
      static_cast<ResourcePath*>(at)->path = detail::ToText(value, 0);
      break;
    default:
      throw std::invalid_argument("this field cannot be set from a single value");
  }
}

Json TypedValueToJson(const ValueType& type, const Value& value, RefCodec& refs) {
  // The field's type is needed because the Value alone holds just an int for an enumeration. A
  // number that no member has is written as a number, which JsonToValue accepts too.
  if (type.kind == ValueKind::Enum) {
    if (const int* number = std::get_if<int>(&value)) {
      const EnumInfo* enumeration = type.enumeration();
      const std::string* name = enumeration ? enumeration->NameOf(*number) : nullptr;
      return name ? Json(*name) : Json(*number);
    }
  }
  if (type.kind == ValueKind::Ref) {
    const ObjectHandle* handle = std::get_if<ObjectHandle>(&value);
    // An empty Value and a dead handle are both encoded as no object. The codec also gets the
    // field's own type, where ValueToJson can give it just a reference to Object.
    return refs.Encode(handle ? FindObject(*handle) : nullptr, type);
  }
  return ValueToJson(value, refs);
}

// For values with no declared type, such as the results of operations and the constants of
// bindings. The cases follow the order of Value's alternatives, as in KindOf.
Json ValueToJson(const Value& value, RefCodec& refs) {
  switch (value.index()) {
    case 0:
      return Json();
    case 1:
      return Json(std::get<bool>(value));
    case 2:
      return Json(std::get<int>(value));
    case 3:
      return Json(std::get<float>(value));
    case 4:
      return Json(std::get<double>(value));
    case 5:
      return Json(std::get<std::string>(value));
    case 6:
      return Numbers(std::get<Vec2>(value), 2);
    case 7:
      return Numbers(std::get<Vec3>(value), 3);
    case 8:
      return Numbers(std::get<Vec4>(value), 4);
    case 9: {
      Quat q = std::get<Quat>(value);
      // Files hold rotations as x, y, z, w, so no rotation is [0, 0, 0, 1]; JsonToValue expects
      // the same order.
      return Numbers(Vec4(q.x, q.y, q.z, q.w), 4);
    }
    case 10: {
      Color c = std::get<Color>(value);
      return Numbers(Vec4(c.r, c.g, c.b, c.a), 4);
    }
    case 11:
      return refs.Encode(FindObject(std::get<ObjectHandle>(value)), ValueTypeOf<Ref<Object>>());
    default:
      return Json();
  }
}

// Checks the JSON strictly by kind, so a number is no flag and a text is no number. `out` is set
// just before a successful return, so after a failure it still holds its former value.
bool JsonToValue(const ValueType& type, const Json& json, RefCodec& refs, Value& out, std::string* error) {
  float n[4] = {0, 0, 0, 0};
  int64_t integer = 0;
  switch (type.kind) {
    case ValueKind::Bool:
      if (!json.IsBool()) return Fail(error, "expected true or false, got " + Shown(json));
      out = json.AsBool();
      return true;
    case ValueKind::Int:
      if (!ToInteger(json, integer)) return Fail(error, "expected a whole number, got " + Shown(json));
      out = static_cast<int>(integer);
      return true;
    case ValueKind::Float:
      if (!json.IsNumber()) return Fail(error, "expected a number, got " + Shown(json));
      out = static_cast<float>(json.AsNumber());
      return true;
    case ValueKind::Double:
      if (!json.IsNumber()) return Fail(error, "expected a number, got " + Shown(json));
      out = json.AsNumber();
      return true;
    case ValueKind::String:
    case ValueKind::Resource:
      if (!json.IsString()) return Fail(error, "expected a text, got " + Shown(json));
      out = json.AsString();
      return true;
    case ValueKind::Vec2:
      if (!ReadNumbers(json, n, 2, error, "a Vec2")) return false;
      out = Vec2(n[0], n[1]);
      return true;
    case ValueKind::Vec3:
      if (!ReadNumbers(json, n, 3, error, "a Vec3")) return false;
      out = Vec3(n[0], n[1], n[2]);
      return true;
    case ValueKind::Vec4:
      if (!ReadNumbers(json, n, 4, error, "a Vec4")) return false;
      out = Vec4(n[0], n[1], n[2], n[3]);
      return true;
    case ValueKind::Quat:
      if (json.IsArray() && json.size() == 3) {  // Euler angles in degrees
        if (!ReadNumbers(json, n, 3, error, "Euler angles")) return false;
        out = EulerToQuat(Vec3(n[0], n[1], n[2]));
        return true;
      }
      if (!ReadNumbers(json, n, 4, error, "a rotation [x, y, z, w] or Euler angles [x, y, z]")) return false;
      // Quat takes w first, while the array has it last: [0, 0, 0, 1] becomes Quat(1, 0, 0, 0).
      out = Quat(n[3], n[0], n[1], n[2]);
      return true;
    case ValueKind::Color:
      // A colour comes as a text, as three numbers or as four. With three the alpha is 1, so [1,
      // 0, 0] is opaque red.
      if (json.IsString()) {
        std::optional<Color> color = Color::Parse(json.AsString());
        if (!color) return Fail(error, "expected a colour \"r,g,b,a\", got " + Shown(json));
        out = *color;
        return true;
      }
      if (json.IsArray() && json.size() == 3) {
        if (!ReadNumbers(json, n, 3, error, "a colour")) return false;
        out = Color{n[0], n[1], n[2], 1};
        return true;
      }
      if (!ReadNumbers(json, n, 4, error, "a colour [r, g, b, a]")) return false;
      out = Color{n[0], n[1], n[2], n[3]};
      return true;
    case ValueKind::Enum: {
      const EnumInfo* enumeration = type.enumeration();
      if (json.IsString()) {
        if (enumeration && enumeration->ValueOf(json.AsString(), integer)) {
          out = static_cast<int>(integer);
          return true;
        }
        // Lists the valid names in the message, as in "Blu" is no member of Paint (Red, Blue).
        std::string names;
        if (enumeration) {
          for (const auto& [name, value] : enumeration->members()) names += (names.empty() ? "" : ", ") + name;
        }
        return Fail(error, fmt::format("{} is no member of {}{}", Shown(json), type.Name(),
                                       names.empty() ? "" : " (" + names + ")"));
      }
      // Numbers pass without a check for membership, since TypedValueToJson writes one when a
      // value has no name.
      if (!ToInteger(json, integer)) return Fail(error, "expected a member of " + type.Name() + ", got " + Shown(json));
      out = static_cast<int>(integer);
      return true;
    }
    case ValueKind::Ref: {
      Object* object = nullptr;
      if (!refs.Decode(json, type, object, error)) return false;
      // Decode may succeed with no object, for a reference that is none. The empty Value then
      // becomes a none handle in WriteValue.
      out = object ? Value(object->handle()) : Value();
      return true;
    }
    default:
      return Fail(error, "this kind of field takes no single value");
  }
}

// --- Whole values of any kind, at an address ---

namespace {

Json SaveValue(const ValueType& type, const void* at, RefCodec& refs);
bool LoadValue(const ValueType& type, void* at, const Json& json, RefCodec& refs, std::string* error);
bool ValueEquals(const ValueType& type, const void* a, const void* b);
void CopyValue(const ValueType& type, const void* from, void* to, const HandleMap& map);

// The way of passing is not saved by name but shows in the keys: "passArgument" for the event's
// argument, "object" or "argument" for a constant, none of them for nothing.
Json SaveBinding(const EventBinding& binding, RefCodec& refs) {
  Json json = Json::MakeObject();
  json["target"] = refs.Encode(binding.target.Get(), ValueTypeOf<Ref<Object>>());
  json["operation"] = Json(binding.operation);
  if (binding.pass == EventBinding::Pass::EventArgument) {
    json["passArgument"] = Json(true);
  } else if (binding.pass == EventBinding::Pass::Constant) {
    // A reference gets its own key, so that LoadBinding knows to decode it and does not take it
    // for a plain flag, number or text.
    if (const ObjectHandle* handle = std::get_if<ObjectHandle>(&binding.constant)) {
      json["object"] = refs.Encode(FindObject(*handle), ValueTypeOf<Ref<Object>>());
    } else {
      json["argument"] = ValueToJson(binding.constant, refs);
    }
  }
  return json;
}

// Expects a blank binding, as LoadValue provides, because a binding without a constant leaves that
// member untouched. Whether the target has the operation is not checked here; Invoke logs it when
// the call fails.
bool LoadBinding(EventBinding& binding, const Json& json, RefCodec& refs, std::string* error) {
  if (!json.IsObject()) return Fail(error, "expected a binding {\"target\", \"operation\", ...}, got " + Shown(json));
  for (const auto& [key, value] : json.members()) {
    // Unknown keys are refused, so a misspelt one is reported and does not silently change what
    // the binding passes.
    if (key != "target" && key != "operation" && key != "argument" && key != "object" && key != "passArgument") {
      return Fail(error, "a binding has no member " + key);
    }
  }
  const Json* target = json.Find("target");
  const Json* operation = json.Find("operation");
  if (!target || !operation || !operation->IsString()) return Fail(error, "a binding needs a target and an operation");
  Object* object = nullptr;
  std::string why;
  if (!refs.Decode(*target, ValueTypeOf<Ref<Object>>(), object, &why)) return Fail(error, "target: " + why);
  // A null object makes the reference none; such a binding loads and Invoke passes over it.
  binding.target = object;
  binding.operation = operation->AsString();
  binding.pass = EventBinding::Pass::Nothing;
  if (const Json* pass = json.Find("passArgument"); pass && pass->AsBool())
    binding.pass = EventBinding::Pass::EventArgument;
  // The blocks run in order and each overrides the one before: "argument" wins over
  // "passArgument", and "object" wins over both.
  if (const Json* argument = json.Find("argument")) {
    binding.pass = EventBinding::Pass::Constant;
    switch (argument->kind()) {
      case Json::Kind::Bool:
        binding.constant = argument->AsBool();
        break;
      case Json::Kind::Int:
        binding.constant = static_cast<int>(argument->AsInt());
        break;
      case Json::Kind::Float:
        binding.constant = static_cast<float>(argument->AsNumber());
        break;
      case Json::Kind::String:
        binding.constant = argument->AsString();
        break;
      default:
        return Fail(error, "a binding's argument is a flag, number or text; got " + Shown(*argument));
    }
  }
  if (const Json* reference = json.Find("object")) {
    Object* constant = nullptr;
    if (!refs.Decode(*reference, ValueTypeOf<Ref<Object>>(), constant, &why)) return Fail(error, "object: " + why);
    binding.pass = EventBinding::Pass::Constant;
    binding.constant = constant ? Value(constant->handle()) : Value();
  }
  return true;
}

Json SaveValue(const ValueType& type, const void* at, RefCodec& refs) {
  switch (type.kind) {
    case ValueKind::List: {
      Json array = Json::MakeArray();
      size_t size = type.listSize(at);
      for (size_t i = 0; i < size; ++i)
        array.PushBack(SaveValue(*type.element, type.listAt(const_cast<void*>(at), i), refs));
      return array;
    }
    case ValueKind::Record: {
      const TypeInfo* record = type.record();
      // Fields equal to the record's defaults are left out, at each level of nesting.
      return record ? SaveFields(*record, at, record->defaults(), refs) : Json::MakeObject();
    }
    case ValueKind::EventList: {
      Json array = Json::MakeArray();
      for (const EventBinding& binding : static_cast<const EventList*>(at)->bindings)
        array.PushBack(SaveBinding(binding, refs));
      return array;
    }
    default:
      return TypedValueToJson(type, ReadValue(type, at), refs);
  }
}

// Loads in place and stops at the first error without undoing what was already written.
bool LoadValue(const ValueType& type, void* at, const Json& json, RefCodec& refs, std::string* error) {
  switch (type.kind) {
    case ValueKind::List: {
      if (!json.IsArray()) return Fail(error, "expected an array, got " + Shown(json));
      // Emptied before it grows, so that the elements start fresh. SaveFields leaves out default
      // fields, and an element kept from before would show its old values in them.
      type.listResize(at, 0);
      type.listResize(at, json.size());
      for (size_t i = 0; i < json.size(); ++i) {
        std::string why;
        if (!LoadValue(*type.element, type.listAt(at, i), json[i], refs, &why)) {
          // Each list adds its index, so an error in a list of lists reads "[1]: [0]: expected a
          // number, ...".
          return Fail(error, fmt::format("[{}]: {}", i, why));
        }
      }
      return true;
    }
    case ValueKind::Record: {
      const TypeInfo* record = type.record();
      if (!json.IsObject()) return Fail(error, "expected an object of fields, got " + Shown(json));
      return record && LoadFields(*record, at, json, refs, error);
    }
    case ValueKind::EventList: {
      if (!json.IsArray()) return Fail(error, "expected an array of bindings, got " + Shown(json));
      auto& bindings = static_cast<EventList*>(at)->bindings;
      // Replaces the old bindings with blank ones for LoadBinding to fill; listeners added in code
      // stay.
      bindings.assign(json.size(), EventBinding());
      for (size_t i = 0; i < json.size(); ++i) {
        std::string why;
        if (!LoadBinding(bindings[i], json[i], refs, &why)) return Fail(error, fmt::format("[{}]: {}", i, why));
      }
      return true;
    }
    default: {
      Value value;
      if (!JsonToValue(type, json, refs, value, error)) return false;
      // WriteValue can still refuse what JsonToValue let through, such as an object of the wrong
      // class; its exception becomes an ordinary load error.
      try {
        WriteValue(type, at, value);
      } catch (const std::exception& failure) {
        return Fail(error, failure.what());
      }
      return true;
    }
  }
}

bool ValueEquals(const ValueType& type, const void* a, const void* b) {
  switch (type.kind) {
    case ValueKind::List: {
      size_t size = type.listSize(a);
      if (size != type.listSize(b)) return false;
      for (size_t i = 0; i < size; ++i) {
        if (!ValueEquals(*type.element, type.listAt(const_cast<void*>(a), i), type.listAt(const_cast<void*>(b), i))) {
          return false;
        }
      }
      return true;
    }
    case ValueKind::Record: {
      const TypeInfo* record = type.record();
      // With no type information there are no fields that could differ.
      if (!record) return true;
      for (const FieldInfo* field : record->fields()) {
        if (!FieldEquals(*field, a, b)) return false;
      }
      return true;
    }
    case ValueKind::EventList:
      // Order counts, and listeners are left out, as they are not saved either.
      return static_cast<const EventList*>(a)->bindings == static_cast<const EventList*>(b)->bindings;
    default:
      // References are compared by handle, not by object, so a field whose target was destroyed
      // differs from a default of none and is written out as no object.
      return ReadValue(type, a) == ReadValue(type, b);
  }
}

// Without a map handles are copied unchanged, and none is not sent through the map, so a map
// function needs no case for it.
ObjectHandle Mapped(const HandleMap& map, ObjectHandle handle) {
  return map && !handle.IsNone() ? map(handle) : handle;
}

// Copies between two places of the same type. References go through `map`, which can point them at
// the matching objects of a copy instead of the originals.
void CopyValue(const ValueType& type, const void* from, void* to, const HandleMap& map) {
  switch (type.kind) {
    case ValueKind::List: {
      size_t size = type.listSize(from);
      // Emptied first as in LoadValue: CopyFields skips fields marked kNotCopied, which would
      // otherwise keep values of the elements that stood here before.
      type.listResize(to, 0);
      type.listResize(to, size);
      for (size_t i = 0; i < size; ++i) {
        CopyValue(*type.element, type.listAt(const_cast<void*>(from), i), type.listAt(to, i), map);
      }
      return;
    }
    case ValueKind::Record:
      if (const TypeInfo* record = type.record()) CopyFields(*record, from, to, map);
      return;
    case ValueKind::EventList: {
      auto& bindings = static_cast<EventList*>(to)->bindings;
      bindings = static_cast<const EventList*>(from)->bindings;
      for (EventBinding& binding : bindings) {
        // FromHandle stores the mapped handle without looking it up, so the new target need not be
        // in the current table yet.
        binding.target = Ref<Object>::FromHandle(Mapped(map, binding.target.handle()));
        if (ObjectHandle* handle = std::get_if<ObjectHandle>(&binding.constant)) *handle = Mapped(map, *handle);
      }
      return;
    }
    case ValueKind::String:
      *static_cast<std::string*>(to) = *static_cast<const std::string*>(from);
      return;
    case ValueKind::Resource:
      static_cast<ResourcePath*>(to)->path = static_cast<const ResourcePath*>(from)->path;
      return;
    case ValueKind::Ref:
      // Written directly because WriteValue would look the object up in the current table and
      // store none for one it does not find there.
      WriteHandle(to, Mapped(map, ReadHandle(from)));
      return;
    default:
      WriteValue(type, to, ReadValue(type, from));
      return;
  }
}

}  // namespace

// --- Fields ---

Json SaveField(const FieldInfo& field, const void* object, RefCodec& refs) {
  // A field with an address is read in place, which lists, records and event lists need. The
  // const_cast just fits the accessor's signature; saving does not write through it.
  if (field.address) return SaveValue(*field.type, field.address(field, const_cast<void*>(object)), refs);
  return TypedValueToJson(*field.type, field.get(field, object), refs);
}

bool LoadField(const FieldInfo& field, void* object, const Json& json, RefCodec& refs, std::string* error) {
  if (field.address) return LoadValue(*field.type, field.address(field, object), json, refs, error);
  Value value;
  if (!JsonToValue(*field.type, json, refs, value, error)) return false;
  // A setter may run code of its own, and whatever it throws as a std::exception is reported like
  // a value that does not fit.
  try {
    field.set(field, object, value);
  } catch (const std::exception& failure) {
    return Fail(error, failure.what());
  }
  return true;
}

bool FieldEquals(const FieldInfo& field, const void* a, const void* b) {
  if (field.address) {
    return ValueEquals(*field.type, field.address(field, const_cast<void*>(a)),
                       field.address(field, const_cast<void*>(b)));
  }
  // Fields without an address are compared by what their getters return, so both getters run.
  return field.get(field, a) == field.get(field, b);
}

Json SaveFields(const TypeInfo& type, const void* object, const void* defaults, RefCodec& refs) {
  Json json = Json::MakeObject();
  for (const FieldInfo* field : type.fields()) {
    if (field->flags & kNotSaved) continue;
    // Files hold just what differs: with a default speed of 2, a speed of 2 is left out and 3 is
    // written. Changing a default therefore also changes what files without that field mean. With
    // null `defaults` each field to be saved is written.
    if (defaults && FieldEquals(*field, object, defaults)) continue;
    json[field->name] = SaveField(*field, object, refs);
  }
  return json;
}

// Fields that the JSON does not name keep their present values, so to get back what SaveFields
// wrote, the object must start at its defaults. Setters run in the order of the JSON's members.
bool LoadFields(const TypeInfo& type, void* object, const Json& fields, RefCodec& refs, std::string* error) {
  if (!fields.IsObject()) return Fail(error, "expected an object of fields, got " + Shown(fields));
  for (const auto& [name, value] : fields.members()) {
    const FieldInfo* field = type.FindField(name);
    if (!field) return Fail(error, fmt::format("{}: {} has no such field", name, type.name()));
    std::string why;
    // An index joins the name directly, giving "points[2]: expected a number, ..."; other messages
    // follow after a colon, as in "speed: expected a number, ...".
    if (!LoadField(*field, object, value, refs, &why)) return Fail(error, name + (why[0] == '[' ? "" : ": ") + why);
  }
  return true;
}

// Both addresses must be of objects described by `type`. Exceptions from setters are not caught
// here and reach the caller.
void CopyFields(const TypeInfo& type, const void* from, void* to, const HandleMap& map) {
  for (const FieldInfo* field : type.fields()) {
    if (field->flags & kNotCopied) continue;
    if (field->address) {
      CopyValue(*field->type, field->address(*field, const_cast<void*>(from)), field->address(*field, to), map);
    } else {
      Value value = field->get(*field, from);
      // The getter returned a Value of its own, so remapping the handle in it leaves the source
      // object unchanged.
      if (ObjectHandle* handle = std::get_if<ObjectHandle>(&value)) *handle = Mapped(map, *handle);
      field->set(*field, to, value);
    }
  }
}

// --- By name ---

std::optional<Json> GetField(Object& object, std::string_view name, RefCodec& refs, std::string* error) {
  const TypeInfo* type = TypeOfObject(object);
  const FieldInfo* field = type ? type->FindField(name) : nullptr;
  if (!field) {
    Fail(error, fmt::format("{} has no field {}", type ? type->name() : TypeName(typeid(object)), name));
    return std::nullopt;
  }
  // Gives the value even when it equals the default, unlike SaveFields. The address passed on is
  // that of the Object part, which the accessors of object types must expect.
  return SaveField(*field, static_cast<void*>(&object), refs);
}

bool SetField(Object& object, std::string_view name, const Json& value, RefCodec& refs, std::string* error) {
  const TypeInfo* type = TypeOfObject(object);
  const FieldInfo* field = type ? type->FindField(name) : nullptr;
  if (!field)
    return Fail(error, fmt::format("{} has no field {}", type ? type->name() : TypeName(typeid(object)), name));
  // Collected separately so that the field's name can be put before it.
  std::string why;
  if (!LoadField(*field, static_cast<void*>(&object), value, refs, &why))
    return Fail(error, std::string(name) + ": " + why);
  return true;
}

namespace {

std::optional<Json> CallOperation(const TypeInfo* type, Object* object, std::string_view name,
                                  std::span<const Json> arguments, RefCodec& refs, std::string* error) {
  const OperationInfo* operation = type ? type->FindOperation(name, arguments.size()) : nullptr;
  // The count is checked again because the lookup may return an operation with another number of
  // parameters. Invoke's CallOperation drops surplus arguments for an operation that takes none;
  // here they are an error.
  if (!operation || operation->parameters.size() != arguments.size()) {
    Fail(error,
         fmt::format("{} has no operation {} taking {} argument{}", type ? type->name() : TypeName(typeid(*object)),
                     name, arguments.size(), arguments.size() == 1 ? "" : "s"));
    return std::nullopt;
  }
  // Without an object just class-wide operations can run. The type is known at this point, since
  // CallClassWideByName always supplies one.
  if (object == nullptr && !operation->classWide) {
    Fail(error, fmt::format("{}.{} needs an instance, and there is none", type->name(), name));
    return std::nullopt;
  }
  // All arguments are converted before the call, so a bad one is reported without the operation
  // having run.
  std::vector<Value> values(arguments.size());
  for (size_t i = 0; i < arguments.size(); ++i) {
    const ValueType* parameter = operation->parameterTypes[i];
    std::string why;
    // A null entry marks a parameter whose type has no JSON form, so the operation cannot be
    // called this way.
    if (!parameter) {
      Fail(error, fmt::format("argument {} of {} cannot be given as text", i + 1, name));
      return std::nullopt;
    }
    if (!JsonToValue(*parameter, arguments[i], refs, values[i], &why)) {
      Fail(error, fmt::format("argument {} of {}: {}", i + 1, name, why));
      return std::nullopt;
    }
  }
  try {
    Value result = operation->invoke(*operation, static_cast<void*>(object), values);
    // An empty result becomes a null Json inside the optional, which callers can tell from the
    // nullopt of a failure.
    return ValueToJson(result, refs);
  } catch (const std::exception& failure) {
    Fail(error, fmt::format("{}: {}", name, failure.what()));
    return std::nullopt;
  }
}

}  // namespace

std::optional<Json> CallByName(Object& object, std::string_view name, std::span<const Json> arguments, RefCodec& refs,
                               std::string* error) {
  return CallOperation(TypeOfObject(object), &object, name, arguments, refs, error);
}

std::optional<Json> CallClassWideByName(const TypeInfo& type, std::string_view name, std::span<const Json> arguments,
                                        RefCodec& refs, std::string* error) {
  return CallOperation(&type, nullptr, name, arguments, refs, error);
}

}  // namespace engine
