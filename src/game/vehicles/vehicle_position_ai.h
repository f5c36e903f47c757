#pragma once
// Scripted driving: takes a truck or the loader out of the player's hands, steers and drives its controller towards
// a point, stops there under a set of arrival conditions, calls back and hands control back.

#include <functional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {
class Transform;
class WheelVehicle;
}  // namespace engine

namespace game {

/// How a scripted move ends; speeds in metres per second, distances in metres, angles in degrees.
struct AiPointCondition {
  static void Describe(engine::Type<AiPointCondition>& type);

  bool brakeEnable = true;            ///< handbrake near the target, and the velocity zeroed on arrival
  bool backwardEnable = false;        ///< may reverse to a target behind
  float backwardMinAngleOffset = 90;  ///< heading beyond which the target counts as behind
  float maxMotorInput = 1;            ///< motor input while driving; the sign follows the direction
  float brakeDistacne = 1;            ///< within this the handbrake rule applies
  float stopMaxSpeed = 1;             ///< the move ends when slower than this within `stopMaxDistance`
  float actionMinSpeed = 1;           ///< above it, near the target, the handbrake is pulled and the motor let go
  float speedDownDistacne = 1;        ///< within this the slow-down rules apply
  float stopMaxDistance = 1;          ///< within this the move may end, and the vehicle never reverses

  /// The values after " -> " each, `backwardMinAngleOffset` left out.
  std::string ToString() const;
};

/// Drives one vehicle to one point.
class VehiclePositionAiControl : public engine::Component {
 public:
  static void Describe(engine::Type<VehiclePositionAiControl>& type);
  using Action = std::function<void()>;

  engine::Ref<engine::WheelVehicle> carTarget;
  /// The point of the vehicle whose distance to the target counts (the body, the bucket, the tail).
  engine::Ref<engine::Transform> anchorPosition;
  bool ignoreHeighDistance = true;
  float steerInputMoveSpeed = 0.5f;  ///< steering input change a second
  AiPointCondition pointCondition;
  Action moveActionFinishCallBack;
  engine::Ref<engine::Transform> targetPosition;  ///< kept after the move ends

  float currentDistance = 0;
  engine::Vec3 currentDistanceVector{0, 0, 0};
  engine::Vec3 currentDistanceInverseVector{0, 0, 0};  ///< the target in the vehicle's frame
  float currentInitCaculateSteerAngle = 0;
  float currentCaculateSteerAngle = 0;
  float currentWantedSteerAngle = 0;
  float currentSteerInput = 0;

  bool inTestMode = false;
  engine::Ref<engine::Transform> testPosition;
  bool inActionState = false;

  // Copies of the controller's state, refreshed each frame for inspection.
  float carSteerInput = 0;
  float carMotoInput = 0;
  float carCurrentSpeed = 0;
  bool brakeState = false;
  float carMinTurnDiameter = 0;
  float carWheelbase = 0;
  float radiuSteerAngle = 0;
  float radiuSteerAngleSin = 0;

  void BeginMoveTargetPosition(engine::Transform* targetPositionTrasnform, const AiPointCondition& targetPointCondition,
                               Action callBack);
  void EndMoveAction();
  void SetCarTargetSteering(float targetSteeringInput, float maxDelta);
  void Init();

  void OnFrame() override;

 private:
  void RefreshCopies();
  float BodySpeed() const;
};

/// Chains moves of a `VehiclePositionAiControl` over a list of points.
class VehiclePositionAiPathControl : public engine::Component {
 public:
  static void Describe(engine::Type<VehiclePositionAiPathControl>& type);
  using Action = std::function<void()>;

  std::vector<engine::Ref<engine::Transform>> pathPoint;
  engine::Ref<VehiclePositionAiControl> aiControl;
  Action aiPathActionCallBack;
  int currentPointIndex = -1;
  int lastPointIndex = -1;
  AiPointCondition middlePointCondition;
  AiPointCondition finalPointCondition;

  void BeginAiPathControl() { BeginAiPathControl(nullptr); }
  void BeginAiPathControl(Action callBack);
  void NextAiPathPoint();
  void EndAiPathControl();
};

}  // namespace game
