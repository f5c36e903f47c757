#include "engine/scene/scene_object.h"

#include "engine/base/log.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace engine {

SceneObject::SceneObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  std::vector<ObjectHandle> changed;
  world_->UpdateActivation(*this, &changed);
  world_->DeliverActivation(changed);
}

Scene* SceneObject::scene() const {
  const Transform* top = transform_->root();
  return top->sceneObject().scene_;
}

SceneObject* SceneObject::parentObject() const {
  return transform_->parent() ? &transform_->parent()->sceneObject() : nullptr;
}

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
  if (destroying_ || (!includeInactive && !activeInHierarchy_)) return;
  out.push_back(const_cast<SceneObject*>(this));
  for (Transform* child : transform_->children()) child->sceneObject().CollectSubtree(out, includeInactive);
}

}  // namespace engine

namespace engine {
void SceneObject::CollectAll(std::vector<SceneObject*>& out) {
  out.push_back(this);
  for (Transform* child : transform_->children()) child->sceneObject().CollectAll(out);
}
}  // namespace engine
