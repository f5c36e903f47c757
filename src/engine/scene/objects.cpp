// Making, activating and destroying objects.

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/internal/world_internal.h"

namespace engine {

// Registers the object and takes ownership of it, but puts it in no scene and runs no activation.
// worldSlot_ remembers its place in owned_ so that FreeObject can remove it without a search.
SceneObject* World::NewObject(std::string name, std::unique_ptr<Transform> transform) {
  std::unique_ptr<SceneObject> object(new SceneObject(*this, std::move(name)));
  SceneObject* raw = object.get();
  objects_.Add(*raw);
  raw->worldSlot_ = owned_.size();
  owned_.push_back(std::move(object));
  // A plain transform keeps every frame callback empty; other kinds were noted when the registry made them.
  if (transform && typeid(*transform) == typeid(Transform)) OnObjectMade(transform.get());
  raw->Attach(std::move(transform));
  return raw;
}

SceneObject* World::CreateObject(std::string name, Transform* parent) {
  return CreateObject(std::move(name), parent, std::make_unique<Transform>());
}

SceneObject* World::CreateObject(std::string name, Transform* parent, std::unique_ptr<Transform> transform) {
  SceneObject* object = NewObject(std::move(name), transform ? std::move(transform) : std::make_unique<Transform>());
  if (parent) {
    object->transform().SetParent(parent, false);
  } else {
    AttachRoot(*object, &activeScene());
    std::vector<ObjectHandle> changed;
    UpdateActivation(*object, &changed);
    DeliverActivation(changed);
  }
  return object;
}

// A null scene leaves the root detached. A negative index or one past the end appends: with three
// roots, 3 and 5 both put it last, while 1 puts it second. Nothing here looks for an earlier
// entry, so a root that is in a scene must go through DetachRoot first.
void World::AttachRoot(SceneObject& root, Scene* scene, int index) {
  root.scene_ = scene;
  if (!scene) return;
  StructureChanged();
  auto& roots = scene->roots_;
  if (index < 0 || static_cast<size_t>(index) > roots.size()) {
    roots.push_back(&root);
  } else {
    roots.insert(roots.begin() + index, &root);
  }
}

void World::DetachRoot(SceneObject& root) {
  if (root.scene_) std::erase(root.scene_->roots_, &root);
  root.scene_ = nullptr;
  StructureChanged();
}

void World::KeepAcrossScenes(SceneObject& object) {
  // In the editor there is no next scene, and an object that left the open one would be left out of its file.
  if (editing_) return;
  // Only roots belong to a scene's list, so the whole tree moves, even when the call names an
  // object deep inside it.
  SceneObject& root = object.transform().root()->sceneObject();
  if (root.scene_ == persistent_.get() || !root.scene_) return;
  DetachRoot(root);
  AttachRoot(root, persistent_.get());
}

// Brings the cached active-in-hierarchy flags of `top` and below up to date, and lists the objects whose flag changed,
// depth first, so that their components hear of it in hierarchy order.
void World::UpdateActivation(SceneObject& top, std::vector<ObjectHandle>* changed) {
  auto walk = [this, changed](auto& self, SceneObject& object, bool parentActive) -> void {
    // An object is active only if it and all its ancestors are switched on, so the walk must
    // settle a parent before its children. With the parent off and the child on, the child's flag
    // is false though its activeSelf_ stays true.
    bool active = object.activeSelf_ && parentActive;
    if (active != object.activeInHierarchy_) {
      object.activeInHierarchy_ = active;
      StructureChanged();
      if (changed) changed->push_back(object.handle());
    }
    for (Transform* child : object.transform().children()) self(self, child->sceneObject(), active);
  };
  Transform* parent = top.transform().parent();
  // A top without a parent counts as active only when it lies in a scene, which keeps a detached
  // copy inactive until it is attached.
  walk(walk, top, parent ? parent->sceneObject().activeInHierarchy_ : top.scene_ != nullptr);
}

void World::DeliverActivation(const std::vector<ObjectHandle>& objects) {
  std::vector<ObjectHandle> components;
  for (ObjectHandle handle : objects) {
    auto* object = static_cast<SceneObject*>(objects_.Find(handle));
    if (!object) continue;
    // Handles are collected before any callback, because a callback may add or remove components
    // and so change the list being read.
    components.clear();
    for (const auto& component : object->components_) components.push_back(component->handle());
    // Routines end before the components hear OnDisable. The flag is read now, not when the list
    // was made, so a change made by an earlier callback counts.
    if (!object->activeInHierarchy_) {
      for (ObjectHandle component : components) StopRoutinesOf(component);
    }
    for (ObjectHandle component : components) RefreshComponent(component);
  }
}

// Brings one component's callbacks in line with its state: OnCreate on first lying on an active object, OnEnable or
// OnDisable as it becomes live or stops being so. Each callback may change anything, so state is read afresh after it.
void World::RefreshComponent(ObjectHandle handle) {
  auto find = [this, handle] { return static_cast<Component*>(objects_.Find(handle)); };
  Component* component = find();
  if (!component || component->tornDown_) return;
  if (editing_ && !component->LivesInEditor()) return;
  if (component->object_->activeInHierarchy_ && !component->created_) {
    // Set before the call, so that a callback which leads back here does not run OnCreate a second
    // time. live_ below is set early for the same reason.
    component->created_ = true;
    Call(component, "OnCreate", [component] { component->OnCreate(); });
    if (!(component = find()) || component->tornDown_) return;
  }
  // Worked out only after OnCreate, which may itself have disabled the component, deactivated its
  // object or destroyed either.
  bool wanted =
      component->object_->activeInHierarchy_ && component->enabled_ && component->created_ && !component->destroying_;
  if (wanted && !component->live_) {
    component->live_ = true;
    Call(component, "OnEnable", [component] { component->OnEnable(); });
    if (!(component = find())) return;
    // OnEnable may have switched the component off again, in which case no start is queued.
    // startQueued_ keeps a component that is toggled before its start from being queued twice.
    if (component->live_ && !component->started_ && !component->startQueued_) {
      component->startQueued_ = true;
      pendingStarts_.push_back(handle);
    }
  } else if (!wanted && component->live_) {
    component->live_ = false;
    Call(component, "OnDisable", [component] { component->OnDisable(); });
  }
}

void World::Destroy(Object* object, float delaySeconds) {
  // The pointer is accepted only if its handle still leads back to it, so objects already removed
  // from the registry are ignored.
  if (!object || object->handle().IsNone() || objects_.Find(object->handle()) != object) return;
  // A delayed destroy marks nothing yet: the object stays in full use until its time. Asked for at
  // game time 10 with a delay of 2, it is recorded for 12.
  if (delaySeconds > 0) {
    delayedDestroys_.push_back({object->handle(), time_.time_ + delaySeconds});
    return;
  }
  if (auto* sceneObject = dynamic_cast<SceneObject*>(object)) {
    if (sceneObject->destroying_) return;
    StructureChanged();
    std::vector<SceneObject*> subtree;
    sceneObject->CollectAll(subtree);
    // The whole subtree is marked at once, so code that checks destroying() skips it straight
    // away, though teardown comes later. Only the top is queued, since DestroyNow gathers the
    // subtree itself.
    for (SceneObject* doomed : subtree) {
      doomed->destroying_ = true;
      for (auto& component : doomed->components_) component->destroying_ = true;
    }
  } else if (auto* component = dynamic_cast<Component*>(object)) {
    if (component->destroying_) return;
    if (component == &component->object_->transform()) {
      LogError("{}: a transform is removed only with its object", component->Describe());
      return;
    }
    component->destroying_ = true;
  }
  pendingDestroys_.push_back(object->handle());
}

// Runs the teardown and its callbacks before returning. Inside another callback the memory is
// kept, because that callback's own object may be among those destroyed.
void World::DestroyImmediate(Object* object) {
  if (!object || objects_.Find(object->handle()) != object) return;
  if (auto* component = dynamic_cast<Component*>(object); component && component == &component->object_->transform()) {
    LogError("{}: a transform is removed only with its object", component->Describe());
    return;
  }
  DestroyNow({object});
  if (callbackDepth_ == 0) EmptyGraveyard();
}

void World::ProcessDestroys() {
  // Callbacks may ask for further destroys, and these land in the emptied list for the next round.
  // The limit stops callbacks that keep destroying new objects from holding up the frame for ever;
  // what is left waits for the next call.
  for (int round = 0; round < 100 && !pendingDestroys_.empty(); ++round) {
    std::vector<ObjectHandle> handles;
    handles.swap(pendingDestroys_);
    std::vector<Object*> targets;
    for (ObjectHandle handle : handles) {
      if (Object* target = objects_.Find(handle)) targets.push_back(target);
    }
    DestroyNow(targets);
  }
}

// Tears down the targets: OnDisable for every live component of all of them, then OnDestroy for every created one,
// then frees them. The memory itself waits in the graveyard until no callback is running.
void World::DestroyNow(std::vector<Object*> targets) {
  StructureChanged();
  std::vector<ObjectHandle> roots;
  std::vector<ObjectHandle> components;
  for (Object* target : targets) {
    if (auto* sceneObject = dynamic_cast<SceneObject*>(target)) {
      if (sceneObject->tornDown_) continue;
      std::vector<SceneObject*> subtree;
      sceneObject->CollectAll(subtree);
      for (SceneObject* object : subtree) {
        // Targets may overlap, as when a parent and its child are both listed. tornDown_ makes
        // sure each component is gathered once and so hears OnDestroy once.
        if (object->tornDown_) continue;
        // From here on RefreshComponent turns these components away, so nothing a callback does
        // can enable them again during teardown.
        object->tornDown_ = object->destroying_ = true;
        for (auto& component : object->components_) {
          component->destroying_ = component->tornDown_ = true;
          components.push_back(component->handle());
        }
      }
      roots.push_back(sceneObject->handle());
    } else if (auto* component = dynamic_cast<Component*>(target)) {
      if (component->tornDown_) continue;
      component->destroying_ = component->tornDown_ = true;
      components.push_back(component->handle());
      roots.push_back(component->handle());
    }
  }
  for (ObjectHandle handle : components) {
    auto* component = static_cast<Component*>(objects_.Find(handle));
    if (component && component->live_) {
      component->live_ = false;
      Call(component, "OnDisable", [component] { component->OnDisable(); });
    }
  }
  // A second pass, so that each OnDestroy runs after all the OnDisable calls, while every target
  // is still registered unless a callback freed it. Components that never had OnCreate get no
  // OnDestroy.
  for (ObjectHandle handle : components) {
    auto* component = static_cast<Component*>(objects_.Find(handle));
    if (component && component->created_) {
      Call(component, "OnDestroy", [component] { component->OnDestroy(); });
    }
  }
  for (ObjectHandle handle : components) StopRoutinesOf(handle);
  for (ObjectHandle handle : roots) {
    Object* target = objects_.Find(handle);
    // A callback may have destroyed an ancestor at once, which frees this target along with it;
    // its handle then finds nothing.
    if (!target) continue;
    if (auto* sceneObject = dynamic_cast<SceneObject*>(target)) {
      Transform& transform = sceneObject->transform();
      if (transform.parent_) {
        std::erase(transform.parent_->children_, &transform);
        transform.parent_ = nullptr;
      } else {
        DetachRoot(*sceneObject);
      }
      FreeObject(*sceneObject);
    } else {
      auto* component = static_cast<Component*>(target);
      auto& list = component->object_->components_;
      auto at = std::find_if(list.begin(), list.end(), [component](auto& one) { return one.get() == component; });
      // Out of the registry first, so lookups by handle fail from now on, while the graveyard
      // keeps the memory for callbacks still on the stack.
      objects_.Remove(*component);
      graveyardComponents_.push_back(std::move(*at));
      list.erase(at);
    }
  }
  StructureChanged();
}

// Removes children before their parent. The components stay owned by their object and go to the
// graveyard with it; only their registry entries are dropped here. The caller must already have
// unlinked the top from its parent or scene.
void World::FreeObject(SceneObject& object) {
  for (Transform* child : object.transform().children_) {
    child->parent_ = nullptr;
    FreeObject(child->sceneObject());
  }
  object.transform().children_.clear();
  for (auto& component : object.components_) objects_.Remove(*component);
  objects_.Remove(object);
  size_t slot = object.worldSlot_;
  graveyardObjects_.push_back(std::move(owned_[slot]));
  // The last object fills the gap, so removal costs the same at any size. With five objects and
  // slot 1 freed, the one in slot 4 moves to 1 and its worldSlot_ must follow, or its own removal
  // would hit the wrong entry.
  if (slot + 1 != owned_.size()) {
    owned_[slot] = std::move(owned_.back());
    owned_[slot]->worldSlot_ = slot;
  }
  owned_.pop_back();
}

void World::EmptyGraveyard() {
  graveyardComponents_.clear();
  graveyardObjects_.clear();
}

// A plain name gives the first active match in hierarchy order. With a slash, the first part must
// name a root and the rest is searched below it: "Arena/Gate/Lock" looks for "Gate/Lock" under the
// root "Arena". If several roots share the name, the next is tried when one has no active match.
SceneObject* World::Find(std::string_view nameOrPath) const {
  size_t slash = nameOrPath.find('/');
  if (slash == std::string_view::npos) {
    SceneObject* found = nullptr;
    ForEachActiveObject([&found, nameOrPath](SceneObject& object) {
      if (!found && object.name() == nameOrPath) found = &object;
    });
    return found;
  }
  std::string_view first = nameOrPath.substr(0, slash);
  std::string_view rest = nameOrPath.substr(slash + 1);
  for (SceneObject* object : ActiveObjects()) {
    if (object->transform().parent() || object->name() != first) continue;
    Transform* at = object->transform().Find(rest);
    if (at && at->sceneObject().activeInHierarchy()) return &at->sceneObject();
  }
  return nullptr;
}

SceneObject* World::FindWithTag(std::string_view tag) const {
  // An empty tag finds nothing; otherwise it would match every object whose tag is empty.
  if (tag.empty()) return nullptr;
  SceneObject* found = nullptr;
  ForEachActiveObject([&found, tag](SceneObject& object) {
    if (!found && object.tag() == tag) found = &object;
  });
  return found;
}

std::vector<SceneObject*> World::FindAllWithTag(std::string_view tag) const {
  std::vector<SceneObject*> found;
  if (tag.empty()) return found;
  ForEachActiveObject([&found, tag](SceneObject& object) {
    if (object.tag() == tag) found.push_back(&object);
  });
  return found;
}

}  // namespace engine
