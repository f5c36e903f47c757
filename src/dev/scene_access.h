#pragma once
// What the drive and check commands reach of the running game: scenes, objects by path, and components' fields and
// operations by name through the registry. Failures throw dev::CommandError.

#include <string>
#include <vector>

#include "engine/base/json.h"

namespace engine {
class Object;
class SceneObject;
class World;
}  // namespace engine

namespace dev {

/// The one object whose path is `path` or ends in "/" + `path`; `command` names the command in the failure.
engine::SceneObject& FindUnique(engine::World& world, const std::string& command, const std::string& path);

/// Every object of every loaded scene and of the persistent scene, active or not, in hierarchy order.
std::vector<engine::SceneObject*> AllSceneObjects(engine::World& world);
/// A TARGET: "Path/To/Object:Type" (a unique tail of the path is enough), "@Type" for the first live component of
/// that type, or a path alone for the object itself.
engine::Object* ResolveObject(engine::World& world, const std::string& command, const std::string& target);

std::string ActiveSceneName(engine::World& world);
/// In any letter case, as scenes load.
bool ActiveSceneIs(engine::World& world, const std::string& name);
/// Whether an active object stands at `path` (a unique tail of its path is enough); on a canvas it must also be
/// visible as the UI counts it (no zero scale, on the screen, its canvas groups' alpha above 0).
bool IsVisible(engine::World& world, const std::string& path);

/// Every loaded scene with its objects: [{"scene", "objects": [{"name", "active", "components", "children"}]}].
engine::Json Tree(engine::World& world);
/// The object at `path` and everything under it.
engine::Json Tree(engine::World& world, const std::string& path);

/// TARGET is "Path/To/Object:Type" (the path may be a unique tail) or "@Type" for the first live component of that
/// type.
engine::Json GetField(engine::World& world, const std::string& target, const std::string& field);
void SetField(engine::World& world, const std::string& target, const std::string& field, const engine::Json& value);
/// The operation's result, or true when it gives none.
engine::Json Call(engine::World& world, const std::string& target, const std::string& operation,
                  const std::vector<engine::Json>& arguments);
/// Posts a notification with no sender.
void Post(engine::World& world, const std::string& name);

}  // namespace dev
