/*
 * Keeps up to two registries of named axes for each world and merges two sources when an axis is
 * read. Feeders write values through Register or SetValue, and GetValue falls back to the keys
 * bound to the name when no axis holds a value other than 0. Key state is not stored here but
 * asked of the world's Keyboard at each read.
 */
#include "engine/input/input_axes.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/input/keyboard.h"
#include "engine/scene/world.h"

namespace engine {

InputAxes& InputAxes::Of(World& world) { return Make(world, true); }
InputAxes& InputAxes::SecondaryOf(World& world) { return Make(world, false); }

InputAxes& InputAxes::Make(World& world, bool primary) {
  struct Entry {
    const World* world;
    bool primary;
    std::unique_ptr<InputAxes> axes;
  };
  static std::vector<Entry> registries;
  for (Entry& entry : registries) {
    if (entry.world == &world && entry.primary == primary) return *entry.axes;
  }
  // The constructor is private, which std::make_unique could not reach, hence the plain new.
  registries.push_back({&world, primary, std::unique_ptr<InputAxes>(new InputAxes(world))});
  InputAxes& made = *registries.back().axes;
  // Bound only when the registry is made, so a later BindKeys by the game is not overwritten by
  // another call to Of.
  if (primary) {
    made.BindKeys("Horizontal", {"Left", "A"}, {"Right", "D"});
    made.BindKeys("Vertical", {"Down", "S"}, {"Up", "W"});
    made.BindKeys("Jump", {}, {"Space"});
  }
  const World* owner = &world;
  world.OnReset([owner, primary] {
    // Both registries of a world have a reset callback of their own, so each erases just the entry
    // that matches its flag.
    std::erase_if(registries, [&](const Entry& entry) { return entry.world == owner && entry.primary == primary; });
  });
  return made;
}

VirtualAxis& InputAxes::Register(std::string_view name) {
  // A second feeder gets the same object with its present value, so names stay unique in axes_.
  if (VirtualAxis* found = Find(name)) return *found;
  axes_.push_back(std::make_unique<VirtualAxis>(VirtualAxis{std::string(name), 0}));
  return *axes_.back();
}

bool InputAxes::Exists(std::string_view name) const {
  return std::ranges::any_of(axes_, [name](const auto& axis) { return axis->name == name; });
}

bool InputAxes::Knows(std::string_view name) const {
  return Exists(name) || std::ranges::any_of(keys_, [name](const KeyBinding& binding) { return binding.name == name; });
}

VirtualAxis* InputAxes::Find(std::string_view name) {
  auto found = std::ranges::find_if(axes_, [name](const auto& axis) { return axis->name == name; });
  return found == axes_.end() ? nullptr : found->get();
}

void InputAxes::Unregister(std::string_view name) {
  // This destroys the axis, so pointers and references from Register or Find must not be used
  // afterwards.
  std::erase_if(axes_, [name](const auto& axis) { return axis->name == name; });
}

void InputAxes::SetValue(std::string_view name, float value) { Register(name).value = value; }

float InputAxes::GetValue(std::string_view name) const {
  for (const auto& axis : axes_) {
    // An axis at 0.3 hides the keys altogether; the two are not added.
    if (axis->name == name && axis->value != 0) return axis->value;
  }
  return KeyValue(name);
}

float InputAxes::KeyValue(std::string_view name) const {
  const Keyboard& keyboard = Keyboard::Of(world_);
  float value = 0;
  for (const KeyBinding& binding : keys_) {
    if (binding.name != name) continue;
    auto held = [&keyboard](const std::string& key) { return keyboard.GetKey(key); };
    // Several held keys on one side count once, so Left with A is still -1, while Left with D
    // gives -1 + 1 = 0.
    if (std::ranges::any_of(binding.negative, held)) value -= 1;
    if (std::ranges::any_of(binding.positive, held)) value += 1;
  }
  return std::clamp(value, -1.0f, 1.0f);
}

void InputAxes::BindKeys(std::string_view name, std::vector<std::string> negative, std::vector<std::string> positive) {
  // Replaces any earlier binding of the name, so two empty lists switch its keys off.
  std::erase_if(keys_, [name](const KeyBinding& binding) { return binding.name == name; });
  keys_.push_back({std::string(name), std::move(negative), std::move(positive)});
}

}  // namespace engine
