#pragma once
// Particles: exhaust smoke, dust, sparks, snow. A system emits at a rate and in bursts, moves its particles with game
// time under gravity and drag, and the renderer draws them as soft squares that face the camera, their size and
// colour running from start to end over each particle's life.

#include <cstdint>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace engine {

struct Particle {
  Vec3 position;  ///< In the world, or relative to the system's object when not `worldSpace`.
  Vec3 velocity;  ///< Metres a second.
  float age = 0;  ///< Seconds.
  float lifetime = 1;
};

class ParticleSystem : public Component {
 public:
  static void Describe(Type<ParticleSystem>& type);
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void OnFrame() override;

  /// Starts emitting (again), with a burst of `burstCount`.
  void Play();
  /// Stops emitting; particles already out live on.
  void Stop();
  /// Emits `count` particles now, playing or not.
  void Emit(int count);
  /// Removes every particle.
  void Clear();
  /// Moves the system on by `seconds` of game time; OnFrame does this each frame.
  void Step(float seconds);
  /// Moves the system on by `seconds` by hand, whatever the time scale (a menu over a frozen game): `restart`
  /// clears it and plays it from the start first; `withChildren` steps the systems on objects below it too.
  void Simulate(float seconds, bool withChildren, bool restart);

  bool isPlaying() const { return playing_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }

  bool playOnStart = true;
  bool looping = true;
  float duration = 5;       ///< Seconds of emission when not looping.
  float emissionRate = 10;  ///< Particles a second while playing.
  int burstCount = 0;       ///< Emitted at once at each Play.
  int maxParticles = 200;
  float lifetime = 2;           ///< Seconds.
  float lifetimeSpread = 0.3f;  ///< 0 to 1: how much shorter a particle's life may be at random.
  float speed = 1;              ///< Metres a second at birth, along the object's up (+y) within the cone.
  float speedSpread = 0.3f;     ///< 0 to 1: how much slower a particle may start at random.
  float coneAngle = 20;         ///< Degrees from the object's up.
  float radius = 0.1f;          ///< Metres: particles are born within this of the object.
  float startSize = 0.3f;       ///< Metres across.
  float endSize = 1;
  Color startColor{1, 1, 1, 1};  ///< sRGB, straight alpha.
  Color endColor{1, 1, 1, 0};
  Vec3 gravity{0, 0, 0};   ///< Metres a second squared; smoke rises with a little up.
  float drag = 0;          ///< Of the velocity lost a second (0 to 1 and beyond).
  bool worldSpace = true;  ///< Particles stay where they were born, rather than follow the object.
  bool additive = false;   ///< Adds light (sparks, glows) rather than covers.
  bool lit = true;         ///< Shaded by the sun and sky; otherwise drawn at their colour.
  TexturePath texture;     ///< Empty: a soft round puff.

 private:
  float Random01();
  std::vector<Particle> particles_;
  bool playing_ = false;
  float emitDebt_ = 0;
  float playedFor_ = 0;
  uint32_t seed_ = 0;
};

}  // namespace engine
