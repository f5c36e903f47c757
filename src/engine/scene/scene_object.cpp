/*
 * Holds an object's components and passes messages to them, while the hierarchy lives in its
 * Transform and activation in the World. Parent, scene and path are worked out through the
 * transform on each call, so an object needs its transform before those are used. Components enter
 * through Attach, which links them to the object and the world. Messages are looked up by name in
 * the type registry and run under the world's Guard.
 */
#include "engine/scene/scene_object.h"

#include "engine/base/log.h"
#include "engine/reflect/event_list.h"
#include "engine/reflect/type.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace engine {

// Attaches no transform. Path(), scene(), parentObject() and the Collect methods dereference
// transform_, so one must be attached first.
SceneObject::SceneObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetActive(bool active) {
  // Setting the present value does nothing, so no activation is delivered twice.
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  std::vector<ObjectHandle> changed;
  world_->UpdateActivation(*this, &changed);
  world_->DeliverActivation(changed);
}

Scene* SceneObject::scene() const {
  const Transform* top = transform_->root();
  // Only the root's scene_ is read, so a whole subtree follows its root when it is moved under
  // another parent.
  return top->sceneObject().scene_;
}

SceneObject* SceneObject::parentObject() const {
  return transform_->parent() ? &transform_->parent()->sceneObject() : nullptr;
}

// Takes ownership. A second transform is refused with null, and the component is then destroyed as
// the unique_ptr goes out of scope.
Component* SceneObject::Attach(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  if (auto* transform = dynamic_cast<Transform*>(raw)) {
    if (transform_) {
      LogError("{}: an object has one transform; {} not added", Path(), TypeName(typeid(*raw)));
      return nullptr;
    }
    transform_ = transform;
  }
  raw->object_ = this;
  world_->objects_.Add(*raw);
  components_.push_back(std::move(component));
  world_->StructureChanged();
  // Comes last, when the component already has its owner, its registration and its place in the
  // list. On an inactive object nothing is refreshed here.
  if (activeInHierarchy_) world_->RefreshComponent(raw->handle());
  return raw;
}

std::string SceneObject::Path() const {
  std::string path = name_;
  for (const SceneObject* up = parentObject(); up; up = up->parentObject()) path = up->name_ + "/" + path;
  return path;
}

std::string SceneObject::Describe() const { return Path(); }

void SceneObject::CollectSubtree(std::vector<SceneObject*>& out, bool includeInactive) const {
  // Stops the descent too: an object being destroyed hides everything below it, even with
  // includeInactive. Parents come before their children in `out`.
  if (destroying_ || (!includeInactive && !activeInHierarchy_)) return;
  out.push_back(const_cast<SceneObject*>(this));
  for (Transform* child : transform_->children()) child->sceneObject().CollectSubtree(out, includeInactive);
}

}  // namespace engine

namespace engine {
// Unlike CollectSubtree, this takes inactive objects and those being destroyed as well.
void SceneObject::CollectAll(std::vector<SceneObject*>& out) {
  out.push_back(this);
  for (Transform* child : transform_->children()) child->sceneObject().CollectAll(out);
}
}  // namespace engine

namespace engine {

namespace {
// The name, tag, layer and flag of an object are written in its own entry of a file, not as fields; the registry
// lists them for inspection and the driving commands.
struct SceneObjectDescription {
  static void Describe(Type<SceneObject>& type) {
    type.Property("name", &SceneObject::name, &SceneObject::SetName)
        .NotSaved()
        .NotCopied()
        .Property("tag", &SceneObject::tag, &SceneObject::SetTag)
        .NotSaved()
        .NotCopied()
        .Property("layer", &SceneObject::layer, &SceneObject::SetLayer)
        .NotSaved()
        .NotCopied()
        .Property("activeSelf", &SceneObject::activeSelf, &SceneObject::SetActive)
        .NotSaved()
        .NotCopied()
        .Operation("SetActive", &SceneObject::SetActive);
  }
};
}  // namespace

static Registration<SceneObject> registration("SceneObject");

void SceneObject::Describe(Type<SceneObject>& type) { SceneObjectDescription::Describe(type); }

// Returns null if the type does not create a Component, or if Attach refuses it. In the first case
// `made` still owns the object and deletes it.
Component* SceneObject::AddComponent(const TypeInfo& type) {
  std::unique_ptr<Object> made = type.Create();
  auto* component = dynamic_cast<Component*>(made.get());
  if (!component) {
    LogError("{}: {} is not a component that can be added", Path(), type.name());
    return nullptr;
  }
  made.release();
  return Attach(std::unique_ptr<Component>(component));
}

// Calls the operation on every component that has it. A failing receiver is logged and the others still hear.
static bool Deliver(const SceneObject& object, std::string_view name, const Value& argument) {
  bool received = false;
  std::vector<ObjectHandle> components;
  // Handles are copied first because a receiver may add or remove components. Each is looked up
  // again before its turn; components added meanwhile do not get this message.
  for (const auto& component : object.components()) components.push_back(component->handle());
  for (ObjectHandle handle : components) {
    auto* component = static_cast<Component*>(FindObject(handle));
    if (!component || component->destroying()) continue;
    const TypeInfo* type = TypeOfObject(*component);
    if (!type) continue;
    // Without an argument, an operation taking no parameters is preferred, and one with a single
    // parameter gets the empty value. With an argument only the latter is considered.
    bool none = std::holds_alternative<std::monostate>(argument);
    const OperationInfo* operation = none ? type->FindOperation(name, 0) : nullptr;
    if (!operation) operation = type->FindOperation(name, 1);
    if (!operation) continue;
    // Set before the call, so a receiver that fails still counts as one.
    received = true;
    object.world().Guard(component, name, [component, operation, &argument] {
      const Value arguments[1] = {argument};
      // The span is as long as the parameter list, 0 or 1, and so stays within the one-element
      // array.
      operation->invoke(*operation, static_cast<Object*>(component),
                        std::span<const Value>(arguments, operation->parameters.size()));
    });
  }
  return received;
}

bool SceneObject::SendMessage(std::string_view name, const Value& argument, Receiver receiver) const {
  bool received = Deliver(*this, name, argument);
  if (!received && receiver == Receiver::Required) LogError("{}: message {} has no receiver", Path(), name);
  return received;
}

bool SceneObject::SendMessageUpwards(std::string_view name, const Value& argument, Receiver receiver) const {
  bool received = false;
  // The parent is read after delivery, so a receiver that moves the object changes where the
  // message goes next.
  for (Ref<SceneObject> at = const_cast<SceneObject*>(this); at; at = at->parentObject()) {
    // Deliver stands left of the || so that it runs for each ancestor even after one has received
    // the message.
    received = Deliver(*at, name, argument) || received;
  }
  if (!received && receiver == Receiver::Required) LogError("{}: message {} has no receiver", Path(), name);
  return received;
}

}  // namespace engine
