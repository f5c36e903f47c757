#include "engine/input/motion.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "engine/input/keyboard.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// One service of type T a world, found by the world's address and forgotten when the world ends.
template <class T>
T& OfWorld(World& world, const std::function<void(T&)>& made) {
  static std::vector<std::pair<const World*, std::unique_ptr<T>>> all;
  for (auto& [owner, service] : all) {
    if (owner == &world) return *service;
  }
  all.emplace_back(&world, std::make_unique<T>());
  T& service = *all.back().second;
  const World* owner = &world;
  world.OnReset([owner] { std::erase_if(all, [owner](const auto& entry) { return entry.first == owner; }); });
  made(service);
  return service;
}

}  // namespace

Tilt& Tilt::Of(World& world) {
  return OfWorld<Tilt>(world, [&world](Tilt& tilt) {
    tilt.world_ = &world;
    Tilt* self = &tilt;
    World* owner = &world;
    world.AddSystem(FramePhase::BeforeFrame, [self, owner] { self->Step(owner->time().unscaledDeltaTime()); });
  });
}

void Tilt::Step(float seconds) {
  const Keyboard& keys = Keyboard::Of(*world_);
  float wanted = 0;
  if (keys.GetKey(kLeftKey)) wanted -= kKeyLean;
  if (keys.GetKey(kRightKey)) wanted += kKeyLean;
  float step = kKeyLeanSpeed * std::max(seconds, 0.0f);
  keyLean_ = keyLean_ + std::clamp(wanted - keyLean_, -step, step);
}

Vec3 Tilt::acceleration() const {
  if (sensor_) return *sensor_;
  // Held tipped back towards the player at 45 degrees and leaned sideways by the keys.
  float rest = std::sqrt((1.0f - keyLean_ * keyLean_) * 0.5f);
  return {keyLean_, -rest, -rest};
}

Vibration& Vibration::Of(World& world) {
  return OfWorld<Vibration>(world, [](Vibration&) {});
}

void Vibration::Vibrate(float strength, int milliseconds) {
  ++count_;
  if (motor_) motor_(strength, milliseconds);
}

}  // namespace engine
