#pragma once
// Scenes and templates as JSON that a person can read and edit.
//
// A template (content/templates/<Path>.json) is one object entry; a scene (content/scenes/<Name>.json) is
// {"objects": [entries]}. An object entry:
//
//   {"name": "Bucket", "active": false, "tag": "Player", "layer": 8,
//    "components": [{"type": "Transform", "localPosition": [0, 1, 0]}, {"type": "PitArea", "snowPlane": "Snow"}],
//    "children": [entries]}
//
// Only fields that differ from their defaults are written. A reference is a path from the object that holds it:
// "Arm/Bucket", "..", "../Panel:Text" (a component by type), ":Collider" (one on the same object), "Image#1" (the
// second sibling of that name); ".." above a root reaches the file's roots. An entry may instead place a template:
//
//   {"template": "Bus/Loader", "name": "Loader 2", "components": [{"type": "Transform", "localPosition": [5, 0, 0]}],
//    "children": [extra entries], "overrides": {"Arm/Bucket": {"active": false, "components": [...]}}}
//
// Components in an entry that places a template, or in an override, change the template's components of that type
// in order (the first "AudioSource" entry the first AudioSource, ...), and are added when there are more entries.

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/json.h"
#include "engine/reflect/serialize.h"

namespace engine {

class SceneObject;
class World;

/// What went wrong in loading one file, each line naming the file, the object's path and the field.
struct LoadReport {
  std::vector<std::string> errors;
  bool ok() const { return errors.empty(); }
};

/// References written as paths from `owner` (see above). Without an owner, paths are absolute: "Canvas/Panel:Text",
/// resolved among `tops` (inactive objects included).
class PathCodec : public RefCodec {
 public:
  PathCodec(const SceneObject* owner, const std::vector<SceneObject*>* tops) : owner_(owner), tops_(tops) {}
  Json Encode(const Object* target, const ValueType& type) override;
  bool Decode(const Json& text, const ValueType& type, Object*& out, std::string* error) override;

 private:
  const SceneObject* owner_;
  const std::vector<SceneObject*>* tops_;
};

/// Builds the entries of `entries` (an array) as detached roots: inactive and in no scene, their fields set.
/// Every problem is added to `report` and logged; what can be built still is.
std::vector<SceneObject*> BuildObjects(World& world, const Json& entries, std::string_view fileName,
                                       LoadReport& report);

/// The entry of one object and everything below it. An object placed from a template is written as the template
/// and what differs from it.
Json SaveObject(const SceneObject& object, const std::vector<SceneObject*>& tops);
/// A scene file's content for these roots.
Json SaveScene(const std::vector<SceneObject*>& roots);

}  // namespace engine
