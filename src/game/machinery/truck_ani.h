#pragma once
// The dump truck's tipping: when the truck stands at the tipping point the referee calls `Open`; the truck backs up a
// little, tips its container while the load slides out, drives on, waits, lowers the container and reports
// "DumpTruckUnloadMissionOver". When it is made it also picks the bed's fill plane and particles for the current map.

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/physics/colliders.h"
#include "engine/reflect/object.h"
#include "engine/scene/component.h"

namespace engine {
class ParticleSystem;
class Transform;
}  // namespace engine

namespace game {

class CarParkGameRule;
class DumpTruckArea;
class PitArea;
class VehiclePositionAiControl;

/// The bed's look on one map.
struct TruckInfo {
  static void Describe(engine::Type<TruckInfo>& type);
  bool operator==(const TruckInfo&) const = default;

  std::string id;  ///< a map key, "scene1"
  engine::Ref<PitArea> truckArea;
  engine::Ref<engine::ParticleSystem> particleSystemTemplate;
};

class TruckAni : public engine::Component {
 public:
  static void Describe(engine::Type<TruckAni>& type);

  float animationTime = 1.5f;  ///< seconds of each container and back-cover turn
  engine::Ref<engine::Transform> container;
  bool hideBackCover = true;  ///< hide the back cover while tipping instead of turning it
  engine::Ref<engine::Transform> backCover;
  bool isOpen = false;  ///< the bed is tipped, from the start of tipping to the end of closing
  float keepContainerOpenDuration = 2;
  engine::Vec3 containerTargetRotation{0, 0, 0};  ///< local Euler degrees when tipped
  engine::Vec3 containerCloseRotation{0, 0, 0};
  engine::Vec3 backCoverTargetRotation{0, 0, 0};
  engine::Vec3 backCoverCloseRotation{0, 0, 0};
  engine::Vec3 obj01TargetRotation{0, 0, 0};  ///< not used
  float objTargetScale_y = 0;                 ///< not used
  float aiActionDelay = 1;                    ///< seconds before the drive forward
  float moveForwardOffset = 0;                ///< metres of the drive forward
  float moveBackwardOffset = 2;               ///< metres of the back-up
  /// The target point object of both drives; taken out of its parent before each.
  engine::Ref<engine::Transform> targetPosition;
  engine::Ref<VehiclePositionAiControl> aiControl;
  std::vector<engine::Ref<engine::Collider>> containerCollider;
  /// What the container's colliders take when tipping begins, so that the load slides off.
  engine::PhysicsMaterial icePhysicMaterial{0, 0};
  engine::Ref<DumpTruckArea> dumpTruckArea;
  engine::Ref<CarParkGameRule> gameRule;
  std::vector<TruckInfo> truckInfos;

  /// Starts the tipping sequence.
  void Open();
  void CarMoveBackward();
  void OpenContainer();
  void CarMoveForward();
  void Close();
  void CloseComplete();
  /// Posts "MissionComplete"; not part of the sequence, for a control or an animation to call.
  void OpenComplete();
  /// The first entry for that map; none when there is none.
  const TruckInfo* GetTruckInfo(std::string_view scenename) const;
  void SetruckInfo();
  /// A design-time tool: every collider under `container`.
  void GetContainerColliderList();
  void SetIceCollider();

  void OnCreate() override;
  void OnFrame() override;

 private:
  void CloseTruckGate();
  const engine::Transform& TruckFrame() const;
  void Drive(float offset, void (TruckAni::*then)());
};

/// Marks the truck template's holder of the per-map bed looks.
class TruckInfoLoader : public engine::Component {
 public:
  static void Describe(engine::Type<TruckInfoLoader>& type);
};

}  // namespace game
