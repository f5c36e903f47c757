/*
 * Implements the parts of a component that need its object or world, mostly by passing calls on to
 * them. Apart from SetEnabled and the text form of Describe, these functions need `object_` to be
 * set.
 */
#include "engine/scene/component.h"

#include <string_view>
#include <typeinfo>

#include "engine/reflect/type.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace engine {

Transform& Component::transform() const { return object_->transform(); }

World& Component::world() const { return object_->world(); }

// The engine's own components are told apart by their namespace, so that no engine class needs to opt in.
bool Component::LivesInEditor() const { return std::string_view(typeid(*this).name()).starts_with("N6engine"); }

void Component::SetEnabled(bool enabled) {
  // Setting the same value again does not reach the world. Without an object only the flag
  // changes.
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (object_) object_->world().RefreshComponent(handle());
}

std::string Component::Describe() const {
  std::string type = TypeName(typeid(*this));
  return object_ ? object_->Path() + ":" + type : type;
}

}  // namespace engine

namespace engine {

static Registration<Component> componentRegistration("Component");

void Component::Describe(Type<Component>& type) {
  // Registered with the setter, not the bare field, so a change made through reflection refreshes
  // the component too.
  type.Property("enabled", &Component::enabled, &Component::SetEnabled);
}

bool Component::SendMessage(std::string_view name, const Value& argument, Receiver receiver) const {
  return object_->SendMessage(name, argument, receiver);
}

bool Component::SendMessageUpwards(std::string_view name, const Value& argument, Receiver receiver) const {
  return object_->SendMessageUpwards(name, argument, receiver);
}

}  // namespace engine
