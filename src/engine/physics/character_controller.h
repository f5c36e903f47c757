#pragma once
// A walker's body: a capsule moved by Move, swept through the world so that it slides along walls, climbs slopes up
// to `slopeLimit` and steps up ledges up to `stepOffset`. It is no rigid body: nothing pushes it, and it pushes
// nothing; other colliders on its own object are looked through.
//
//   {"type": "CharacterController", "center": [0, 0.9, 0], "height": 1.8, "radius": 0.3}

#include <cstdint>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

/// What the last Move touched; the flags combine.
enum class CollisionFlags : int32_t { None = 0, Sides = 1, Above = 2, Below = 4 };

class CharacterController : public Component {
 public:
  static void Describe(Type<CharacterController>& type);

  /// Moves by `motion` metres, sliding along what it meets; gives the flags of what it touched.
  CollisionFlags Move(Vec3 motion);
  /// The same, with `velocity` over this frame's game time.
  bool SimpleMove(Vec3 velocity);

  /// Standing on walkable ground after the last Move.
  bool isGrounded() const { return (static_cast<int32_t>(flags_) & static_cast<int32_t>(CollisionFlags::Below)) != 0; }
  CollisionFlags collisionFlags() const { return flags_; }
  /// Metres a second of the last Move, over the frame's game time.
  Vec3 velocity() const { return velocity_; }

  Vec3 center{0, 1, 0};  ///< the capsule's middle, in the object's own frame
  float radius = 0.5f;
  float height = 2;         ///< end to end, both caps included
  float slopeLimit = 45;    ///< degrees: steeper ground is a wall
  float stepOffset = 0.3f;  ///< metres of ledge it steps onto
  float skinWidth = 0.04f;  ///< the gap it keeps to surfaces

 private:
  struct Contact {
    Vec3 normal{0, 1, 0};
    Vec3 point{0, 0, 0};
    float distance = 0;
  };
  /// The nearest surface the capsule round `middle` meets within `distance` along `direction`, moving into it.
  bool Sweep(Vec3 middle, Vec3 direction, float distance, Contact& contact) const;
  /// Across: walkable ground turns the motion up its slope, walls take away the part into them. Fall: walkable
  /// ground stops it, steeper ground slides it off. Land: a fall after a step up, which any upward face stops.
  enum class Pass { Across, Fall, Land };
  /// Moves `middle` by `motion`, sliding along what it meets. True when a Land pass came to rest on a face it could
  /// not stand on, which it gives in `edge`.
  bool Slide(Vec3& middle, Vec3 motion, Pass pass, int32_t& flags, Contact* edge) const;
  /// Whether there is walkable ground just past `point` in the direction `across`, within a step of it.
  bool LedgeAt(Vec3 point, Vec3 across) const;
  void Finish(Vec3 start, Vec3 begin, Vec3 middle, int32_t flags);
  int32_t Classify(Vec3 normal) const;

  CollisionFlags flags_ = CollisionFlags::None;
  Vec3 velocity_{0, 0, 0};
};

}  // namespace engine
