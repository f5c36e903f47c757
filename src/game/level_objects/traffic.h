// Traffic on a level's roads: a car that drives at a steady speed and steers from one road point to the next, the
// points themselves, and the visible wheels that follow where the physics puts each wheel.
#pragma once

#include "engine/base/math.h"
#include "engine/physics/contacts.h"
#include "engine/reflect/object.h"
#include "engine/scene/component.h"

namespace engine {
class WheelCollider;
}  // namespace engine

namespace game {

/// One point of a traffic chain, on a trigger volume. An enabled point removes its own object when it starts, so a
/// chain that cars follow is laid out with the component disabled (it still hears its trigger).
class RoadPoint : public engine::Component, public engine::CollisionListener {
 public:
  static void Describe(engine::Type<RoadPoint>& type);

  void OnEnable() override;
  /// At the end of a chain, a point whose volume another point enters takes over that point's `next` and removes it:
  /// a designer joins two chains by dragging the second's first point onto the first's last.
  void OnTriggerEnter(engine::Collider& other) override;
  /// Kept for the designer's buttons; does nothing.
  void LoadCar() {}

  engine::Ref<RoadPoint> next;  ///< None at the end of the chain.

 private:
  bool enabledOnce_ = false;  // the first enabling has been seen
};

/// A traffic car on a rigid body: it runs at 10 m/s along its own forward and turns towards its point at up to 100
/// degrees a second; within 3 m of the point it heads for the next.
class AICar : public engine::Component {
 public:
  static void Describe(engine::Type<AICar>& type);

  void OnFrame() override;
  void OnPhysicsStep() override;

  static constexpr float kSpeed = 10;         ///< metres a second along the car's forward
  static constexpr float kTurnRate = 100;     ///< degrees a second
  static constexpr float kReachDistance = 3;  ///< metres to the point at which the next one is taken
  static constexpr float kDownForce = 10000;  ///< newtons pressing the car onto the road

  engine::Ref<RoadPoint> point;  ///< The point it drives to; none drives straight on.
  engine::Vec3 oldRotation{0};   ///< Euler angles, degrees, of the heading towards the point.
  engine::Vec3 saveangle{0};     ///< The car's Euler angles before the look, degrees.
};

/// Puts the object carrying a wheel's visible mesh where the physics places `wheel`, each frame.
class WheelFollow : public engine::Component {
 public:
  static void Describe(engine::Type<WheelFollow>& type);

  void OnFrame() override;

  engine::Ref<engine::WheelCollider> wheel;
  engine::Vec3 pos{0};           ///< The wheel's world position read last.
  engine::Quat rot{1, 0, 0, 0};  ///< The wheel's world rotation read last.
};

/// Rotates `from` towards `to` by at most `maxDegrees`, the shortest way; `to` itself once it is nearer than that.
engine::Quat RotateTowards(engine::Quat from, engine::Quat to, float maxDegrees);

}  // namespace game
