/*
 * Advances a list of particles through time and adds new ones at a rate or in bursts. OnFrame and
 * Simulate both go through Step, which moves the particles, drops the expired ones and then calls
 * Emit for those now due. Play resets the clock and the emission remainder that Step keeps, and
 * Emit is the one place that adds to the list. Enabling and disabling enter the system in the
 * world's Renderer and take it out again.
 */
#include "engine/render/particles.h"

#include <cmath>

#include "engine/reflect/type.h"
#include "engine/render/renderer.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

Registration<ParticleSystem> registration("ParticleSystem");

}  // namespace

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
  type.Base<Component>()
      .Field("playOnStart", &ParticleSystem::playOnStart)
      .Field("looping", &ParticleSystem::looping)
      .Field("duration", &ParticleSystem::duration)
      .Field("emissionRate", &ParticleSystem::emissionRate)
      .Field("burstCount", &ParticleSystem::burstCount)
      .Field("maxParticles", &ParticleSystem::maxParticles)
      .Field("lifetime", &ParticleSystem::lifetime)
      .Field("lifetimeSpread", &ParticleSystem::lifetimeSpread)
      .Field("speed", &ParticleSystem::speed)
      .Field("speedSpread", &ParticleSystem::speedSpread)
      .Field("coneAngle", &ParticleSystem::coneAngle)
      .Field("radius", &ParticleSystem::radius)
      .Field("startSize", &ParticleSystem::startSize)
      .Field("endSize", &ParticleSystem::endSize)
      .Field("startColor", &ParticleSystem::startColor)
      .Field("endColor", &ParticleSystem::endColor)
      .Field("gravity", &ParticleSystem::gravity)
      .Field("drag", &ParticleSystem::drag)
      .Field("worldSpace", &ParticleSystem::worldSpace)
      .Field("additive", &ParticleSystem::additive)
      .Field("lit", &ParticleSystem::lit)
      .Field("texture", &ParticleSystem::texture)
      .Operation("Play", &ParticleSystem::Play)
      .Operation("Stop", &ParticleSystem::Stop)
      .Operation("Emit", &ParticleSystem::Emit)
      .Operation("Clear", &ParticleSystem::Clear)
      .Operation("Simulate", &ParticleSystem::Simulate)
      .Operation("isPlaying", &ParticleSystem::isPlaying)
      .Operation("particleCount", &ParticleSystem::particleCount);
}

void ParticleSystem::OnEnable() {
  // Zero marks a seed not yet set, and would also stay zero through the shifts in Random01. A
  // system enabled again keeps its seed, so its sequence carries on. The handle is mixed in so
  // that systems differ from each other.
  if (seed_ == 0) seed_ = 0x9e3779b9u ^ (handle().index * 2654435761u) ^ handle().serial;
  Renderer::Of(world()).Add(*this);
}

void ParticleSystem::OnDisable() { Renderer::Of(world()).Remove(*this); }

void ParticleSystem::OnStart() {
  if (playOnStart) Play();
}

void ParticleSystem::OnFrame() { Step(world().time().deltaTime()); }

// Its own small random source, so that smoke never changes the game's own sequence of random numbers.
float ParticleSystem::Random01() {
  seed_ ^= seed_ << 13;
  seed_ ^= seed_ >> 17;
  seed_ ^= seed_ << 5;
  // The top 24 bits fit a float exactly, so the result runs from 0 up to but never reaching 1;
  // converting all 32 bits could round up to 1.
  return static_cast<float>(seed_ >> 8) / static_cast<float>(1u << 24);
}

// Calling this while already playing restarts the clock and bursts again; particles already out
// stay.
void ParticleSystem::Play() {
  playing_ = true;
  playedFor_ = 0;
  emitDebt_ = 0;
  if (burstCount > 0) Emit(burstCount);
}

void ParticleSystem::Stop() { playing_ = false; }

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Emit(int count) {
  const Transform& place = transform();
  Mat4 pose = place.localToWorldMatrix();
  float cone = glm::radians(std::clamp(coneAngle, 0.0f, 180.0f));
  // What the cap turns away is dropped, not kept for later: with 190 alive and maxParticles at
  // 200, a count of 25 adds 10.
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
    // A direction within the cone round +y, and a point within the radius.
    float turn = Random01() * glm::two_pi<float>();
    // The cosine of the tilt is drawn evenly, not the tilt itself, which would crowd directions
    // round the axis. For a cone of 90 degrees a draw of 0.5 gives a cosine of 0.5, a tilt of 60
    // degrees.
    float tilt = std::acos(1 - Random01() * (1 - std::cos(cone)));
    Vec3 direction(std::sin(tilt) * std::cos(turn), std::cos(tilt), std::sin(tilt) * std::sin(turn));
    // The square root spreads births evenly over the disc's area; without it they would bunch at
    // the centre. A draw of 0.25 lands at half the radius.
    float spot = std::sqrt(Random01()) * radius;
    float around = Random01() * glm::two_pi<float>();
    Vec3 offset(std::cos(around) * spot, 0, std::sin(around) * spot);
    Particle particle;
    particle.lifetime = std::max(0.05f, lifetime * (1 - lifetimeSpread * Random01()));
    float velocity = speed * (1 - speedSpread * Random01());
    if (worldSpace) {
      particle.position = Vec3(pose * Vec4(offset, 1));
      // A w of 0 leaves the object's position out of the direction. The object's scale still
      // changes its length, so it is normalised before the speed is applied, and world up stands
      // in when the scale has shrunk it to nothing.
      Vec3 along = Vec3(pose * Vec4(direction, 0));
      float length = glm::length(along);
      particle.velocity = (length > 1e-6f ? along / length : Vec3(0, 1, 0)) * velocity;
    } else {
      particle.position = offset;
      particle.velocity = direction * velocity;
    }
    particles_.push_back(particle);
  }
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart) {
  if (restart) {
    Clear();
    Play();
  }
  // On a restart the burst from Play is already out, so it ages by `seconds` as well.
  Step(seconds);
  if (!withChildren) return;
  for (ParticleSystem* child : sceneObject().GetComponentsInChildren<ParticleSystem>(true)) {
    // The list can hold this system, already stepped above. The others get withChildren false, so
    // that none is stepped again through a system above it.
    if (child != this) child->Simulate(seconds, false, restart);
  }
}

void ParticleSystem::Step(float seconds) {
  if (seconds <= 0) return;
  for (Particle& particle : particles_) {
    particle.age += seconds;
    particle.velocity += gravity * seconds;
    // The floor at 0 keeps a strong drag or a long step from turning a particle round: drag 3 over
    // 0.5 seconds gives 0, not -0.5.
    if (drag > 0) particle.velocity *= std::max(0.0f, 1 - drag * seconds);
    particle.position += particle.velocity * seconds;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  // The movement above comes first, so particles of a stopped system still fly on and expire.
  if (!playing_) return;
  playedFor_ += seconds;
  if (!looping && playedFor_ >= duration) {
    playing_ = false;
    return;
  }
  // The fraction of a particle is carried between steps. At 10 a second and 60 frames a second
  // each step adds about 0.17, so one comes out roughly every sixth frame; without the carry none
  // ever would.
  emitDebt_ += emissionRate * seconds;
  int due = static_cast<int>(emitDebt_);
  emitDebt_ -= static_cast<float>(due);
  if (due > 0) Emit(due);
}

}  // namespace engine
