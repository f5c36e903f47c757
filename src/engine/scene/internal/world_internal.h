#pragma once
// Templates shared by the world's own sources: the guard round every call into game code, and the walk over active
// objects in hierarchy order.

#include <exception>

#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace engine {

namespace detail {
/// One running routine: its owner, its coroutine (with any it awaits), and what it waits for.
struct RoutineState {
  RoutineId id;
  ObjectHandle owner;
  Routine root;
  std::coroutine_handle<> resume;
  Wait wait = Wait::None;
  double until = 0;
  int frame = 0;
  std::function<bool()> condition;
  std::shared_ptr<AsyncRequest> request;
  bool running = false;
  bool stopped = false;
};
}  // namespace detail

template <class F>
void World::Call(const Object* subject, std::string_view what, F&& call) {
  ++callbackDepth_;
  try {
    call();
  } catch (const std::exception& error) {
    LogError("{}: {}: {}", subject ? subject->Describe() : std::string("(none)"), what, error.what());
  } catch (...) {
    LogError("{}: {}: unknown exception", subject ? subject->Describe() : std::string("(none)"), what);
  }
  --callbackDepth_;
}

template <class F>
void World::ForEachActiveObject(F visit) const {
  auto walk = [&visit](auto& self, SceneObject& object) -> void {
    if (!object.activeInHierarchy_ || object.destroying_) return;
    visit(object);
    const auto& children = object.transform().children();
    for (size_t i = 0; i < children.size(); ++i) self(self, children[i]->sceneObject());
  };
  for (const auto& scene : scenes_) {
    for (SceneObject* root : scene->roots_) walk(walk, *root);
  }
  for (SceneObject* root : persistent_->roots_) walk(walk, *root);
}

}  // namespace engine
