/*
 * Finds the enabled components of a handler type on an object or its ancestors and runs a callback
 * on them. The upward search picks one object and Execute then works on that object alone, so an
 * event does not carry on to handlers further up.
 */
#pragma once
// The event helpers of ui_system.h, which are templates.

#include <functional>
#include <vector>

#include "engine/scene/world.h"

namespace engine {

namespace detail {
template <class H>
std::vector<H*> HandlersOn(SceneObject& object) {
  std::vector<H*> found;
  for (const auto& component : object.components()) {
    if (!component->isActiveAndEnabled() || component->destroying()) continue;
    if (auto* handler = ObjectCast<H>(component.get())) found.push_back(handler);
  }
  return found;
}
}  // namespace detail

template <class H>
bool Execute(SceneObject* object, const std::function<void(H&)>& call) {
  if (!object) return false;
  std::vector<H*> handlers = detail::HandlersOn<H>(*object);
  if (handlers.empty()) return false;
  // Handles, so that a handler destroying another one on the same object is seen.
  std::vector<ObjectHandle> handles;
  // H need not derive from Component, so the handle is reached through a dynamic_cast.
  for (H* handler : handlers) handles.push_back(dynamic_cast<Component*>(handler)->handle());
  // Taken before the first call, so the loop never touches `object` again after a handler may have
  // destroyed it.
  World& world = object->world();
  for (ObjectHandle handle : handles) {
    auto* component = ObjectCast<Component>(FindObject(handle));
    if (!component || !component->isActiveAndEnabled()) continue;
    H* handler = ObjectCast<H>(component);
    world.Guard(component, "a pointer event", [&] { call(*handler); });
  }
  // True means handlers were found at the start, even if an earlier one disabled or destroyed the
  // rest.
  return true;
}

template <class H>
SceneObject* HandlerUpwards(SceneObject* object) {
  for (SceneObject* at = object; at; at = at->parentObject()) {
    if (!detail::HandlersOn<H>(*at).empty()) return at;
  }
  return nullptr;
}

template <class H>
SceneObject* ExecuteUpwards(SceneObject* object, const std::function<void(H&)>& call) {
  SceneObject* target = HandlerUpwards<H>(object);
  if (target) Execute<H>(target, call);
  return target;
}

}  // namespace engine
