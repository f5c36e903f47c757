// A component of which each scene holds one: the first one made registers itself, a later one destroys its own
// object. The registration is not carried across scenes, and it is cleared when the world ends.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace game {

/// Derive as `class WidgetManager : public wSingleton<WidgetManager>`.
template <class T>
class wSingleton : public engine::Component {
 public:
  /// The registered instance; when there is none (or it has gone), the first active T in the loaded scenes is
  /// registered. Nullptr when there is none.
  static T* Instance() {
    if (T* registered = m_instance.Get()) return registered;
    engine::World* world = engine::World::CurrentOrNull();
    if (!world) return nullptr;
    Register(world->template FindObjectOfType<T>());
    return m_instance.Get();
  }

  /// Derived classes that override it call this first.
  void OnCreate() override {
    if (T* registered = m_instance.Get(); registered && registered != this) {
      world().Destroy(&sceneObject());
      return;
    }
    Register(static_cast<T*>(this));
  }

 protected:
  static inline engine::Ref<T> m_instance;

 private:
  static void Register(T* instance) {
    m_instance = instance;
    engine::World* world = engine::World::CurrentOrNull();
    if (instance && world && world != resetWith_) {
      resetWith_ = world;
      world->OnReset([] {
        m_instance = nullptr;
        resetWith_ = nullptr;
      });
    }
  }

  static inline engine::World* resetWith_ = nullptr;
};

}  // namespace game
