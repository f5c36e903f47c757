// Finds the ground under or over a point, and drops an object onto it (props, road marks).
#pragma once

#include <cstdint>

#include "engine/base/math.h"
#include "engine/reflect/object.h"
#include "engine/scene/component.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

namespace game {

class SetGroundPosition : public engine::Component {
 public:
  /// Which hits count by height against the source point.
  enum class GroundPositionType { Higher = 0, Lower = 1, Both = 2 };

  /// Probes are kept to this half length, so that "as far as there is" stays a finite, precise ray.
  static constexpr float kLongestProbe = 10000;

  static void Describe(engine::Type<SetGroundPosition>& type);

  void OnCreate() override;
  void OnStart() override;

  /// Drops the object onto the ground now; gives the point it was placed at.
  engine::Vec3 SetTOGround();

  /// The highest non-trigger hit of a vertical probe from `detectOffset` above the source to as far below, within
  /// the band; the source itself when none counts (then `normal` and `hitCollider` stay as they were, the collider
  /// none). A mask of 0 or less means every layer.
  static engine::Vec3 GetGroundPosition(engine::Vec3 sourcePosition, float detectOffset, int layerMask,
                                        engine::Vec3& normal, engine::Ref<engine::Collider>& hitCollider,
                                        GroundPositionType targetPositionType);
  static engine::Vec3 GetGroundPosition(engine::Vec3 sourcePosition, float detectOffset, int layerMask,
                                        engine::Ref<engine::Collider>& hitCollider,
                                        GroundPositionType targetPositionType);
  static engine::Vec3 GetGroundPosition(engine::Vec3 sourcePosition, float detectOffset, int layerMask,
                                        GroundPositionType targetPositionType);
  static engine::Vec3 GetGroundPosition(engine::Vec3 sourcePosition, int layerMask,
                                        GroundPositionType targetPositionType);
  static engine::Vec3 GetGroundPosition(engine::Vec3 sourcePosition, GroundPositionType targetPositionType);

  int groundLayer = 0;  ///< A layer mask; 0 means every layer.
  int groundDetectOffset = 1;
  float upOffset = 0.05f;
  bool setTOGroundInAwake = false;
  bool setTOGroundStart = false;
  bool setUpDirection = false;
  engine::Vec3 groundPosiiton{0, 0, 0};
  bool checkGroudObject = false;
  GroundPositionType positionType = GroundPositionType::Both;

 private:
  engine::Vec3 Place(bool move, int depth);
  void Probe(engine::Ref<engine::Collider>& hitCollider);
};

}  // namespace game
