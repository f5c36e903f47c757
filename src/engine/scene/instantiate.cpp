// Copying objects: the whole tree first, then every field, so that references inside the original can be pointed
// at their counterparts inside the copy.

#include <unordered_map>

#include "engine/base/log.h"
#include "engine/reflect/serialize.h"
#include "engine/scene/internal/world_internal.h"

namespace engine {
namespace {

// Packs both halves of a handle into one map key, the serial in the high 32 bits and the index in
// the low: serial 2 and index 5 give 8589934597. With the serial in the key, two handles that
// share an index but differ in serial stay apart.
uint64_t Key(ObjectHandle handle) { return (static_cast<uint64_t>(handle.serial) << 32) | handle.index; }

// Filled by CloneTree and read once the whole tree exists. `handles` leads from each copied object
// or component to its copy; `components` lists the pairs whose fields are still to be copied, an
// object's own before those of its children.
struct CopyMap {
  std::unordered_map<uint64_t, ObjectHandle> handles;
  std::vector<std::pair<const Component*, Component*>> components;
};

SceneObject* CloneTree(World& world, const SceneObject& original, CopyMap& map,
                       SceneObject* (*make)(World&, const SceneObject&, const Transform&)) {
  SceneObject* copy = make(world, original, original.transform());
  map.handles[Key(original.handle())] = copy->handle();
  map.handles[Key(original.transform().handle())] = copy->transform().handle();
  map.components.emplace_back(&original.transform(), &copy->transform());
  for (const auto& component : original.components()) {
    // The transform was already made along with the object. Whatever is skipped here gets no entry
    // in the map, so a reference to it in the copy goes on naming the original.
    if (component.get() == &original.transform() || component->destroying()) continue;
    const TypeInfo* type = TypeOfObject(*component);
    Component* made = type ? copy->AddComponent(*type) : nullptr;
    if (!made) {
      LogError("{}: not copied, its type is not registered", component->Describe());
      continue;
    }
    made->SetEnabled(component->enabled());
    map.handles[Key(component->handle())] = made->handle();
    map.components.emplace_back(component.get(), made);
  }
  // Each child is cloned with its whole subtree before it is parented, and in the original's
  // order, which CopyCounterpart relies on when it matches by index.
  for (Transform* child : original.transform().children()) {
    if (child->sceneObject().destroying()) continue;
    SceneObject* childCopy = CloneTree(world, child->sceneObject(), map, make);
    child = &childCopy->transform();
    child->SetParent(&copy->transform(), false);
  }
  return copy;
}

}  // namespace

// Builds a copy that lies in no scene, so UpdateActivation has not yet made it active and its
// fields are complete before OnCreate can run. The caller must attach it to a parent or a scene.
SceneObject* World::CloneDetached(const SceneObject& original) {
  CopyMap map;
  SceneObject* copy = CloneTree(*this, original, map, [](World& world, const SceneObject& from, const Transform& pose) {
    const TypeInfo* type = TypeOfObject(pose);
    std::unique_ptr<Object> made = type ? type->Create() : nullptr;
    std::unique_ptr<Transform> transform(dynamic_cast<Transform*>(made.get()));
    if (transform) {
      // Both pointers hold the same object at this point, so `made` must let go or it would be
      // deleted twice. If the cast failed, `made` keeps the object and deletes it, and a plain
      // transform takes its place.
      made.release();
    } else {
      transform = std::make_unique<Transform>();
    }
    SceneObject* object = world.NewObject(from.name(), std::move(transform));
    object->tag_ = from.tag_;
    object->layer_ = from.layer_;
    object->activeSelf_ = from.activeSelf_;
    object->templatePath_ = from.templatePath_;
    return object;
  });
  // Turns references within the tree towards the copy and leaves others alone: if A refers to its
  // child B and to an outside C, the copy of A refers to the copy of B and to the same C.
  HandleMap remap = [&map](ObjectHandle handle) {
    auto found = map.handles.find(Key(handle));
    return found == map.handles.end() ? handle : found->second;
  };
  for (auto [from, to] : map.components) {
    if (const TypeInfo* type = TypeOfObject(*from)) {
      CopyFields(*type, static_cast<const Object*>(from), static_cast<Object*>(to), remap);
    }
  }
  return copy;
}

SceneObject* World::Instantiate(const SceneObject& original, Transform* parent) {
  SceneObject* copy = CloneDetached(original);
  if (parent) {
    copy->transform().SetParent(parent, false);
  } else {
    AttachRoot(*copy, &activeScene());
    ActivateTree(*copy);
  }
  return copy;
}

SceneObject* World::Instantiate(const SceneObject& original, Vec3 position, Quat rotation, Transform* parent) {
  SceneObject* copy = CloneDetached(original);
  // The pose is set before the copy is attached, so callbacks run by the activation below already
  // see it.
  copy->transform().SetPositionAndRotation(position, rotation);
  if (parent) {
    copy->transform().SetParent(parent, true);
  } else {
    AttachRoot(*copy, &activeScene());
    ActivateTree(*copy);
  }
  return copy;
}

// Flags are brought up to date across the whole tree before the first callback runs, so no
// component sees a half-activated tree.
void World::ActivateTree(SceneObject& top) {
  std::vector<ObjectHandle> changed;
  UpdateActivation(top, &changed);
  DeliverActivation(changed);
}

Component* World::CopyCounterpart(const SceneObject& original, const SceneObject& copy, const Component& component) {
  // The counterpart lies at the same path and the same place among the components of its object.
  std::vector<int> path;
  const SceneObject* at = &component.sceneObject();
  while (at != &original) {
    // Indices are gathered from the component's object upwards and then walked in reverse. For the
    // first child of the original's third child the path is {0, 2}, and the descent takes 2, then
    // 0.
    path.push_back(at->transform().GetSiblingIndex());
    at = at->parentObject();
    // Running out of parents means the component does not lie under `original`.
    if (!at) return nullptr;
  }
  const SceneObject* target = &copy;
  for (auto index = path.rbegin(); index != path.rend(); ++index) {
    Transform* child = target->transform().GetChild(*index);
    if (!child) return nullptr;
    target = &child->sceneObject();
  }
  const auto& from = component.sceneObject().components();
  for (size_t i = 0; i < from.size() && i < target->components().size(); ++i) {
    if (from[i].get() == &component) return target->components()[i].get();
  }
  return nullptr;
}

}  // namespace engine
