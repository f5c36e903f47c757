/*
 * Finds scene objects by path and describes the scene tree as JSON for the development commands.
 * Lookups flatten the live objects into one list and keep those whose path ends in the wanted
 * text, with "#N" choosing among siblings of one name. FindUnique insists on exactly one match,
 * while IsVisible is content with any. Objects being destroyed are left out of both the lookups
 * and the trees. The pointers returned are not owned and hold only as long as the objects live.
 */
#include "dev/scene_access.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string_view>
#include <typeinfo>

#include "dev/drive.h"
#include "engine/reflect/type.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"

namespace dev {
using engine::Json;
using engine::SceneObject;
using engine::World;

namespace {

bool SameLetters(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // The casts matter: tolower is undefined for the negative values a plain char may have.
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// Parents come before their children, and an object being destroyed hides its whole subtree.
void Collect(SceneObject& object, std::vector<SceneObject*>& out) {
  if (object.destroying()) return;
  out.push_back(&object);
  for (engine::Transform* child : object.transform().children()) Collect(child->sceneObject(), out);
}

}  // namespace

// Loaded scenes come first and the persistent one last; a search that takes the first match
// depends on this order.
std::vector<SceneObject*> AllSceneObjects(World& world) {
  std::vector<SceneObject*> out;
  for (const auto& scene : world.scenes()) {
    for (SceneObject* root : scene->rootObjects()) Collect(*root, out);
  }
  for (SceneObject* root : world.persistentScene().rootObjects()) Collect(*root, out);
  return out;
}

namespace {

bool PathMatches(const std::string& path, const std::string& wanted) {
  if (path == wanted) return true;
  // The tail must begin at a segment: "Crate" matches "Yard/Crate" but not "Yard/BigCrate", where
  // the character before the tail is 'g'. The strict size test keeps that index from going below
  // zero.
  return path.size() > wanted.size() && path.compare(path.size() - wanted.size(), wanted.size(), wanted) == 0 &&
         path[path.size() - wanted.size() - 1] == '/';
}

// Among siblings of one name, "Crate#2" is the third, as scene files write it.
int IndexAmongNamesakes(const SceneObject& object) {
  const SceneObject* parent = object.parentObject();
  // A root counts no namesakes, so only "#0" can pick it by number.
  if (parent == nullptr) return 0;
  int index = 0;
  for (const engine::Transform* child : parent->transform().children()) {
    if (&child->sceneObject() == &object) return index;
    // Counts live namesakes ahead of the object: with children Crate, Barrel, Crate, Crate, the
    // last one gets 2. Siblings being destroyed do not shift the numbers.
    if (child->sceneObject().name() == object.name() && !child->sceneObject().destroying()) ++index;
  }
  return index;
}

bool SegmentMatches(const SceneObject& object, std::string_view wanted) {
  // The literal name is tried first, so an object really named "Crate#2" can be found, and a plain
  // "Crate" fits every namesake.
  if (object.name() == wanted) return true;
  size_t hash = wanted.rfind('#');
  if (hash == std::string_view::npos || wanted.substr(0, hash) != object.name()) return false;
  std::string_view digits = wanted.substr(hash + 1);
  int index = -1;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
  // The number must fill the rest of the segment: "Crate#" and "Crate#2x" match nothing by index.
  return ec == std::errc() && end == digits.data() + digits.size() && index == IndexAmongNamesakes(object);
}

// A tail of the path, segment by segment, where a segment may pick one of several namesakes by "#N".
bool IndexedPathMatches(const SceneObject& object, const std::string& wanted) {
  // The segments are views into `wanted`, which outlives them here.
  std::vector<std::string_view> segments;
  for (size_t start = 0;;) {
    size_t slash = wanted.find('/', start);
    segments.push_back(std::string_view(wanted).substr(start, slash == std::string::npos ? slash : slash - start));
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  const SceneObject* at = &object;
  // Compares from the last segment upwards: for "Yard/Crate#1" the object must be the second Crate
  // and its parent Yard. Ancestors above that are not looked at, and running out of parents is a
  // mismatch.
  for (auto it = segments.rbegin(); it != segments.rend(); ++it, at = at->parentObject()) {
    if (at == nullptr || !SegmentMatches(*at, *it)) return false;
  }
  return true;
}

std::vector<SceneObject*> Matching(World& world, const std::string& path) {
  std::vector<SceneObject*> found;
  for (SceneObject* object : AllSceneObjects(world)) {
    bool indexed = path.find('#') != std::string::npos;
    if (PathMatches(object->Path(), path) || (indexed && IndexedPathMatches(*object, path))) found.push_back(object);
  }
  return found;
}

Json Describe(const SceneObject& object) {
  Json node = Json::MakeObject();
  node["name"] = object.name();
  // The object's own switch, not whether its parents let it be active, so an active node may sit
  // under an inactive one.
  node["active"] = object.activeSelf();
  Json components = Json::MakeArray();
  for (const auto& component : object.components()) {
    const engine::TypeInfo* type = engine::TypeOfObject(*component);
    components.PushBack(type ? type->name() : engine::TypeName(typeid(*component)));
  }
  node["components"] = std::move(components);
  Json children = Json::MakeArray();
  for (engine::Transform* child : object.transform().children()) {
    if (!child->sceneObject().destroying()) children.PushBack(Describe(child->sceneObject()));
  }
  node["children"] = std::move(children);
  return node;
}

Json SceneTree(const std::string& name, const std::vector<SceneObject*>& roots) {
  Json scene = Json::MakeObject();
  scene["scene"] = name;
  Json objects = Json::MakeArray();
  for (SceneObject* root : roots) {
    if (!root->destroying()) objects.PushBack(Describe(*root));
  }
  scene["objects"] = std::move(objects);
  return scene;
}

}  // namespace

// A full path gets no preference over a tail: with both "Crate" and "Yard/Crate" present, "Crate"
// is ambiguous and throws. The message names at most four of the matches, so five give four paths
// and " ...".
SceneObject& FindUnique(World& world, const std::string& command, const std::string& path) {
  std::vector<SceneObject*> found = Matching(world, path);
  if (found.empty()) throw CommandError{command + ": no object at " + path};
  if (found.size() > 1) {
    std::string message = command + ": " + std::to_string(found.size()) + " objects end in " + path + ":";
    for (size_t i = 0; i < found.size() && i < 4; ++i) message += " " + found[i]->Path();
    if (found.size() > 4) message += " ...";
    throw CommandError{message};
  }
  return *found.front();
}

std::string ActiveSceneName(World& world) { return world.activeScene().name(); }

bool ActiveSceneIs(World& world, const std::string& name) { return SameLetters(ActiveSceneName(world), name); }

bool IsVisible(World& world, const std::string& path) {
  engine::UiSystem* ui = engine::UiSystem::Find(world);
  // Laid out before the question is asked, so the answer rests on current positions.
  if (ui) ui->Layout();
  for (SceneObject* object : Matching(world, path)) {
    // On a canvas, visible as the player sees it: no zero scale, on the screen, not faded out.
    if (ui ? ui->IsVisible(*object) : object->activeInHierarchy()) return true;
  }
  // No match at all is also just false, so a caller can wait for an object that does not exist
  // yet.
  return false;
}

Json Tree(World& world) {
  Json scenes = Json::MakeArray();
  for (const auto& scene : world.scenes()) scenes.PushBack(SceneTree(scene->name(), scene->rootObjects()));
  // The persistent scene is listed only when it has root objects, whereas loaded scenes appear
  // even when empty.
  if (!world.persistentScene().rootObjects().empty()) {
    scenes.PushBack(SceneTree(world.persistentScene().name(), world.persistentScene().rootObjects()));
  }
  return scenes;
}

Json Tree(World& world, const std::string& path) { return Describe(FindUnique(world, "tree", path)); }

}  // namespace dev
