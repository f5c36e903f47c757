#pragma once
// A scene object: a name, tag, layer, an active flag, a transform (always its first component) and more components.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/object.h"
#include "engine/reflect/value.h"
#include "engine/scene/component.h"

namespace engine {

class Transform;
class Scene;
class World;
class TypeInfo;

template <class T>
class Type;

class SceneObject final : public Object {
 public:
  ~SceneObject() override;
  static void Describe(Type<SceneObject>& type);

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  /// Empty for an object with no tag.
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  /// 0 to 31.
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  bool activeSelf() const { return activeSelf_; }
  /// Active itself, and so are its ancestors, and it lies in a scene (a template's prototype never does).
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  Transform& transform() const { return *transform_; }
  /// The scene of its root; nullptr for a detached object such as a template's prototype.
  Scene* scene() const;
  World& world() const { return *world_; }
  /// True from Destroy until it is freed at the end of the frame.
  bool destroying() const { return destroying_; }

  template <class T>
  T* AddComponent();
  /// Adds a component of a registered type; nullptr (and a log line) when the type cannot be made.
  Component* AddComponent(const TypeInfo& type);

  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  /// In the order they were added; the transform first.
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  /// The object of the parent transform, or nullptr for a root.
  SceneObject* parentObject() const;

  /// The template this object was placed from, for objects placed so in a file ("Bus/Loader"); else empty.
  const std::string& templatePath() const { return templatePath_; }

  /// Names from the root down, joined by '/'.
  std::string Path() const;
  std::string Describe() const override;

  /// See Component::SendMessage.
  bool SendMessage(std::string_view name, const Value& argument = {}, Receiver receiver = Receiver::Required) const;
  bool SendMessageUpwards(std::string_view name, const Value& argument = {},
                          Receiver receiver = Receiver::Required) const;

 private:
  friend class World;
  friend class Transform;
  friend class Scene;
  friend class SceneFileBuilder;
  SceneObject(World& world, std::string name);
  Component* Attach(std::unique_ptr<Component> component);
  void CollectSubtree(std::vector<SceneObject*>& out, bool includeInactive) const;
  /// This object and everything below it, doomed ones included, depth first.
  void CollectAll(std::vector<SceneObject*>& out);

  World* world_;
  std::string name_;
  std::string tag_;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroying_ = false;
  bool tornDown_ = false;
  Scene* scene_ = nullptr;  // set on roots only
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  size_t worldSlot_ = 0;
  std::string templatePath_;  // place in the world's list of objects
};

template <class T>
T* SceneObject::AddComponent() {
  auto made = std::make_unique<T>();
  OnObjectMade(made.get());
  return static_cast<T*>(Attach(std::move(made)));
}

template <class T>
T* SceneObject::GetComponent() const {
  for (const auto& component : components_) {
    if (auto* found = ObjectCast<T>(component.get()); found && !component->destroying()) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
  std::vector<T*> found;
  for (const auto& component : components_) {
    if (auto* one = ObjectCast<T>(component.get()); one && !component->destroying()) found.push_back(one);
  }
  return found;
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
  std::vector<SceneObject*> objects;
  CollectSubtree(objects, includeInactive);
  for (SceneObject* object : objects) {
    if (T* found = object->GetComponent<T>()) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<SceneObject*> objects;
  CollectSubtree(objects, includeInactive);
  std::vector<T*> found;
  for (SceneObject* object : objects) {
    for (T* one : object->GetComponents<T>()) found.push_back(one);
  }
  return found;
}

template <class T>
T* SceneObject::GetComponentInParent() const {
  for (const SceneObject* object = this; object; object = object->parentObject()) {
    if (T* found = object->GetComponent<T>()) return found;
  }
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return object_->GetComponent<T>();
}

}  // namespace engine
