// The visible loads: the loader's bucket and the truck's bed each hold a fill level from 0 (empty) to 1 (full), drawn
// as a plane between two poses. The bucket turns its tilt into a pour rate and drains; the bed tells whether the
// bucket's edge points are over it by testing them against rectangles spanned by pairs of points on its boards.
#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/reflect/object.h"
#include "engine/scene/component.h"

namespace engine {
class ParticleSystem;
class Transform;
}  // namespace engine

namespace game {

/// The fill plane of a bucket or a bed: it slides and scales between its empty and full poses.
class PitArea : public engine::Component {
 public:
  static void Describe(engine::Type<PitArea>& type);

  engine::Ref<engine::Transform> snowPlane;
  engine::Vec3 localScaleEmpty{0, 0, 0};
  engine::Vec3 localScaleFull{0, 0, 0};
  engine::Vec3 localPositionEmpty{0, 0, 0};
  engine::Vec3 localPositionFull{0, 0, 0};
  float value = 0;  ///< 0 empty, 1 full; kept as written, drawn clamped

  /// Stores `targetValue` as it is and redraws.
  void FreshValue(float targetValue);
  /// Puts the plane at the pose of the clamped value.
  void FreshValue();
  /// Fills for one frame at `speed` levels a second (a negative speed drains), within 0..1.
  void MoveStep(float speed);

  // Design-time tools: copy the plane's pose into a stored pose, or put the plane into one.
  void GetEmptyState();
  void SetEmptyState();
  void GetFullState();
  void SetFullState();
};

/// The loader's bucket: pours while it is tipped, into the bed or, while it holds something, onto the ground.
class LoaderArea : public engine::Component {
 public:
  static void Describe(engine::Type<LoaderArea>& type);

  /// x + (y - x) * clamp(targetPercent, 0, 1).
  static float GetPercentValue(engine::Vec2 targetVector, float targetPercent);

  engine::Ref<PitArea> pitArea;
  bool inDumpArea = false;  ///< the bucket is over the truck's bed (the sand mission writes it)
  bool showSnowOutSideDumpArea = true;
  float currentAngle = 0;  ///< degrees
  /// Fixed to the bucket; its forward direction tilts with it.
  engine::Ref<engine::Transform> shovelPlane;
  engine::Vec3 shovelPlaneForward{0, 0, 0};
  float shovelDownPercent = 0;             ///< 0 or 1: the bucket is tipped to the horizontal or beyond
  engine::Vec2 valueDownSpeedRange{1, 1};  ///< fill levels a second at pour 0 and at pour 1
  float currentDownSpeed = 0;              ///< fill levels a second
  std::vector<engine::Ref<engine::ParticleSystem>> shovelSnowParticleSystem;
  std::vector<engine::Vec2> shovelSnowSpeedRanges;
  std::vector<engine::Vec2> shovelSnowSizeRanges;
  std::vector<engine::Vec2> shovelSnowEmittionRange;
  /// Marker points on the bucket's edges, tested against the bed.
  std::vector<engine::Ref<engine::Transform>> loaderLimitPoints;

  void CaculateShovelAngle();
  void UpdateSnowParticle(float percentValue);

  void OnStart() override;
  void OnFrame() override;
};

/// The truck's bed.
class DumpTruckArea : public engine::Component {
 public:
  static void Describe(engine::Type<DumpTruckArea>& type);

  engine::Ref<PitArea> pitArea;
  /// Corner points on the boards, in pairs (0 and 1, 2 and 3, ...); each pair spans one rectangle.
  std::vector<engine::Ref<engine::Transform>> boardPointPairs;
  std::vector<engine::Vec3> boardPointLocalPointPairs;  ///< the same in the bed's frame, taken at start
  engine::Ref<engine::Transform> testPosint;
  std::vector<engine::Ref<engine::ParticleSystem>> shovelSnowParticleSystem;
  std::vector<engine::Vec2> shovelSnowSpeedRanges;
  std::vector<engine::Vec2> shovelSnowSizeRanges;
  std::vector<engine::Vec2> shovelSnowEmittionRange;
  /// Shown while the player is to bring the load to the truck.
  engine::Ref<engine::Transform> transfer;

  /// Whether the point lies over one of the rectangles, in x and z of the bed's frame, edges included.
  bool isPointInRange(const engine::Transform* targetPoint) const;
  /// Every edge point of the bucket is over the bed (true for none).
  bool isLoaderShovelInRange(const LoaderArea* shovelArea) const;
  /// No edge point of the bucket is over the bed (true for none).
  bool isLoaderShovelAllNoInRange(const LoaderArea* shovelArea) const;
  void UpdateSnowParticle(float percentValue);
  /// Kept for the tipping sequence, which calls it; the bed's particles follow its fill instead.
  void ToggleSnowParticles(bool flag) { (void)flag; }
  void ToggleTransfer(bool flag);
  void TestPointRange();

  void OnStart() override;
};

}  // namespace game
