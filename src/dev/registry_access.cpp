// get, set and call through the type registry, with references written as targets.
#include <algorithm>

#include "dev/drive.h"
#include "dev/scene_access.h"
#include "engine/reflect/serialize.h"
#include "engine/reflect/type.h"
#include "engine/scene/world.h"

namespace dev {
using engine::Json;
using engine::Object;
using engine::SceneObject;

namespace {

// The registered name where there is one; otherwise a name made from the object's dynamic type, so
// an unregistered type still gets a label.
std::string TypeNameOf(const Object& object) {
  const engine::TypeInfo* type = engine::TypeOfObject(object);
  return type ? type->name() : engine::TypeName(typeid(object));
}

// References in answers and arguments: "Path/To/Object" for an object, "Path/To/Object:Type" for a component.
class TargetCodec : public engine::RefCodec {
 public:
  explicit TargetCodec(engine::World& world) : world_(world) {}

  Json Encode(const Object* target, const engine::ValueType&) override {
    // Null is written as JSON null, which Decode reads back as an empty reference.
    if (target == nullptr) return nullptr;
    if (const auto* object = dynamic_cast<const SceneObject*>(target)) return object->Path();
    if (const auto* component = dynamic_cast<const engine::Component*>(target)) {
      // The same "path:type" form that ResolveObject takes apart at its last colon.
      return component->sceneObject().Path() + ":" + TypeNameOf(*component);
    }
    return target->Describe();
  }

  // Leaves `out` null on every failure. JSON null is a success with no object, so callers must go
  // by the return value and not by the pointer. A CommandError from the lookup becomes false plus
  // its message, keeping the codec's way of reporting failure.
  bool Decode(const Json& text, const engine::ValueType& type, Object*& out, std::string* error) override {
    out = nullptr;
    if (text.IsNull()) return true;
    if (!text.IsString()) {
      if (error) *error = "expected a target such as \"Path/To/Object:Type\" or null, not " + text.Dump();
      return false;
    }
    try {
      Object* found = ResolveObject(world_, "reference", text.AsString());
      // A type without a refAccepts test takes whatever was found.
      if (type.refAccepts && !type.refAccepts(found)) {
        // A path alone may stand for the object's component of the wanted type.
        if (auto* object = dynamic_cast<SceneObject*>(found)) {
          // The first accepted component in the object's own order wins; further ones are not
          // reported as ambiguous.
          for (const auto& component : object->components()) {
            if (type.refAccepts(component.get())) {
              out = component.get();
              return true;
            }
          }
        }
        // Cuts four characters from the front of the type's name and one from the end: a name
        // written Ref<Door>, nine characters long, leaves the four of Door.
        if (error) *error = text.AsString() + " is not a " + type.Name().substr(4, type.Name().size() - 5);
        return false;
      }
      out = found;
      return true;
    } catch (const CommandError& e) {
      if (error) *error = e.message;
      return false;
    }
  }

 private:
  // Held by reference, so the world must outlive the codec; the functions below make a new codec
  // for each call.
  engine::World& world_;
};

}  // namespace

// Takes three forms: a bare path, "Path:Type", and "@Type" for an instance anywhere. It never
// returns null: whatever cannot be resolved throws a CommandError, with `command` used only to
// begin the message.
Object* ResolveObject(engine::World& world, const std::string& command, const std::string& target) {
  auto colon = target.rfind(':');
  // A leading '@' decides before any colon does, so everything after it is the type name.
  bool byType = !target.empty() && target.front() == '@';
  if (!byType && colon == std::string::npos) return &FindUnique(world, command, target);

  std::string typeName = byType ? target.substr(1) : target.substr(colon + 1);
  const engine::TypeInfo* type = engine::FindType(typeName);
  if (type == nullptr) throw CommandError{command + ": no type is called " + typeName};
  // IsA lets a base type's name find objects of derived types; an object whose type is not
  // registered never matches.
  auto matches = [type](const Object& object) {
    const engine::TypeInfo* own = engine::TypeOfObject(object);
    return own != nullptr && own->IsA(*type);
  };
  if (!byType) {
    SceneObject& object = FindUnique(world, command, target.substr(0, colon));
    // The object itself is tried before its components, so the type may also name the scene
    // object's own type.
    if (matches(object)) return &object;
    for (const auto& component : object.components()) {
      if (matches(*component)) return component.get();
    }
    throw CommandError{command + ": " + object.Path() + " has no " + typeName};
  }
  // The first live one, active objects before inactive ones.
  Object* inactive = nullptr;
  // Returns at the first match on an active object. The first inactive match is only remembered,
  // and is used once the whole world has been searched without an active one.
  for (SceneObject* object : AllSceneObjects(world)) {
    for (const auto& component : object->components()) {
      if (!matches(*component)) continue;
      if (object->activeInHierarchy()) return component.get();
      if (inactive == nullptr) inactive = component.get();
    }
  }
  if (inactive != nullptr) return inactive;
  throw CommandError{command + ": no " + typeName + " in the game"};
}

Json GetField(engine::World& world, const std::string& target, const std::string& field) {
  Object* object = ResolveObject(world, "get", target);
  TargetCodec codec(world);
  std::string error;
  // The codec turns a reference held by the field into target text, so the answer can be used as a
  // target again.
  auto value = engine::GetField(*object, field, codec, &error);
  if (!value) throw CommandError{"get " + target + " " + field + ": " + error};
  return *value;
}

void SetField(engine::World& world, const std::string& target, const std::string& field, const Json& value) {
  Object* object = ResolveObject(world, "set", target);
  TargetCodec codec(world);
  std::string error;
  // A reference in `value` is resolved through the codec, so a bad target inside it surfaces here
  // as a "set" error.
  if (!engine::SetField(*object, field, value, codec, &error)) {
    throw CommandError{"set " + target + " " + field + ": " + error};
  }
}

Json Call(engine::World& world, const std::string& target, const std::string& operation,
          const std::vector<Json>& arguments) {
  TargetCodec codec(world);
  std::string error;
  std::optional<Json> result;
  // "@Type" with no live instance still reaches the type's class-wide operations.
  const engine::TypeInfo* type = target.starts_with('@') ? engine::FindType(target.substr(1)) : nullptr;
  // Looked up by name and argument count, so an overload with another count does not decide the
  // route.
  const engine::OperationInfo* classWide = type ? type->FindOperation(operation, arguments.size()) : nullptr;
  // A class-wide operation runs without looking for an instance, even when live ones exist.
  // Anything else, including an unknown type or operation, goes through ResolveObject and gets its
  // error there or from the call.
  if (classWide != nullptr && classWide->classWide) {
    result = engine::CallClassWideByName(*type, operation, arguments, codec, &error);
  } else {
    Object* object = ResolveObject(world, "call", target);
    result = engine::CallByName(*object, operation, arguments, codec, &error);
  }
  if (!result) throw CommandError{"call " + target + " " + operation + ": " + error};
  // A null result is answered as true, so a successful call always gives the caller something
  // other than null.
  if (result->IsNull()) return true;
  return *result;
}

void Post(engine::World& world, const std::string& name) { world.notifications().Post(name); }

}  // namespace dev
