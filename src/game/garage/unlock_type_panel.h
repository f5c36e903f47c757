// The unlock widget. For now it holds the object toggles that screens across the game use to show and hide parts.
// TODO: the unlock widget itself (the unlock ways of one item, paying and granting) comes with the garage.
#pragma once

#include <type_traits>
#include <vector>

#include "engine/reflect/object.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace game {

class UnlockTypePanel {
 public:
  /// Sets the object's own active flag to `flag` when it differs; nothing for none.
  static void ToggleOjectActive(engine::SceneObject* object, bool flag) {
    if (object && object->activeSelf() != flag) object->SetActive(flag);
  }
  /// The same on the component's object.
  template <class T>
  requires std::is_base_of_v<engine::Component, T>
  static void ToggleOjectActive(T* component, bool flag) {
    if (component) ToggleOjectActive(&component->sceneObject(), flag);
  }
  template <class T>
  static void ToggleOjectActive(const engine::Ref<T>& item, bool flag) {
    ToggleOjectActive(item.Get(), flag);
  }
  /// Every entry in order, skipping missing ones.
  template <class T>
  static void ToggleOjectActive(const std::vector<engine::Ref<T>>& items, bool flag) {
    for (const engine::Ref<T>& item : items) ToggleOjectActive(item.Get(), flag);
  }
  template <class T>
  static void ToggleOjectActive(const std::vector<T*>& items, bool flag) {
    for (T* item : items) ToggleOjectActive(item, flag);
  }
};

}  // namespace game
