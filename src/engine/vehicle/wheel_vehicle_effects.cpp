// What the driver sees and hears of the engine and brakes: exhaust smoke, the engine's two sounds, the brake lamps.

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/render/lights.h"
#include "engine/render/particles.h"
#include "engine/vehicle/wheel_vehicle.h"

namespace engine {

void WheelVehicle::UpdateEffects(float dt) {
  bool running = engineRunning();
  // The load follows the throttle quickly and falls back more slowly, as revs do.
  float wanted = running ? std::clamp(std::fabs(motorInput), 0.0f, 1.0f) : 0;
  float rate = wanted > load_ ? 4.0f : 1.5f;
  load_ += (wanted - load_) * std::clamp(rate * dt, 0.0f, 1.0f);

  float top = std::max(0.1f, maxspeed / 3);
  float road = std::clamp(std::fabs(forwardSpeed()) / top, 0.0f, 1.0f);
  for (const Ref<ParticleSystem>& exhaust : exhausts) {
    ParticleSystem* smoke = exhaust.Get();
    if (!smoke) continue;
    smoke->emissionRate = exhaustIdleRate * (1 + 3 * load_);
    if (running && !smoke->isPlaying()) smoke->Play();
    if (!running && smoke->isPlaying()) smoke->Stop();
  }
  if (AudioSource* idle = engineIdle.Get()) {
    idle->volume = running ? 1 - 0.7f * load_ : 0.35f;
    idle->pitch = 0.85f + 0.35f * road;
  }
  if (AudioSource* pull = engineLoad.Get()) {
    pull->volume = running ? 0.15f + 0.85f * load_ : 0;
    pull->pitch = 0.75f + 0.55f * road + 0.15f * load_;
  }
  for (const Ref<Light>& lamp : brakeLamps) {
    if (Light* light = lamp.Get(); light && light->enabled() != braking_) light->SetEnabled(braking_);
  }
}

}  // namespace engine
