/*
 * Steers a wheeled vehicle to a target position, and through a list of such targets.
 * BeginMoveTargetPosition takes the car over from its normal control; OnFrame then sets motor,
 * steering and handbrake from the distance and heading to the target, until the car is both near
 * and slow enough. EndMoveAction hands the car back and runs the move's callback. The path control
 * chains moves through that callback: NextAiPathPoint finds the point just reached by looking up
 * aiControl's targetPosition, which EndMoveAction therefore leaves set.
 */
#include "game/vehicles/vehicle_position_ai.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/base/text_format.h"
#include "engine/physics/rigid_body.h"
#include "engine/reflect/type.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/vehicle/wheel_vehicle.h"

namespace game {

namespace {
engine::Registration<AiPointCondition> conditionRegistration("AiPointCondition");
engine::Registration<VehiclePositionAiControl> controlRegistration("VehiclePositionAiControl");
engine::Registration<VehiclePositionAiPathControl> pathRegistration("VehiclePositionAiPathControl");

float MoveTowards(float value, float goal, float maxDelta) {
  if (std::fabs(goal - value) <= maxDelta) return goal;
  return value + std::copysign(maxDelta, goal - value);
}
}  // namespace

void AiPointCondition::Describe(engine::Type<AiPointCondition>& type) {
  type.Field("brakeEnable", &AiPointCondition::brakeEnable)
      .Field("backwardEnable", &AiPointCondition::backwardEnable)
      .Field("backwardMinAngleOffset", &AiPointCondition::backwardMinAngleOffset)
      .Field("maxMotorInput", &AiPointCondition::maxMotorInput)
      .Field("brakeDistacne", &AiPointCondition::brakeDistacne)
      .Field("stopMaxSpeed", &AiPointCondition::stopMaxSpeed)
      .Field("actionMinSpeed", &AiPointCondition::actionMinSpeed)
      .Field("speedDownDistacne", &AiPointCondition::speedDownDistacne)
      .Field("stopMaxDistance", &AiPointCondition::stopMaxDistance);
}

std::string AiPointCondition::ToString() const {
  std::string text;
  // Every part is preceded by an arrow, so the text begins with one too.
  for (const std::string& part :
       {engine::ToText(brakeEnable), engine::ToText(backwardEnable), engine::ToText(maxMotorInput),
        engine::ToText(brakeDistacne), engine::ToText(stopMaxSpeed), engine::ToText(actionMinSpeed),
        engine::ToText(speedDownDistacne), engine::ToText(stopMaxDistance)}) {
    text += " -> " + part;
  }
  return text;
}

// --- VehiclePositionAiControl ---

void VehiclePositionAiControl::Describe(engine::Type<VehiclePositionAiControl>& type) {
  type.Base<engine::Component>()
      .Field("carTarget", &VehiclePositionAiControl::carTarget)
      .Field("anchorPosition", &VehiclePositionAiControl::anchorPosition)
      .Field("ignoreHeighDistance", &VehiclePositionAiControl::ignoreHeighDistance)
      .Field("steerInputMoveSpeed", &VehiclePositionAiControl::steerInputMoveSpeed)
      .Field("pointCondition", &VehiclePositionAiControl::pointCondition)
      .Field("targetPosition", &VehiclePositionAiControl::targetPosition)
      .Field("inTestMode", &VehiclePositionAiControl::inTestMode)
      .Field("testPosition", &VehiclePositionAiControl::testPosition)
      .Field("inActionState", &VehiclePositionAiControl::inActionState)
      .Operation("EndMoveAction", &VehiclePositionAiControl::EndMoveAction)
      .Operation("SetCarTargetSteering", &VehiclePositionAiControl::SetCarTargetSteering)
      .Operation("Init", &VehiclePositionAiControl::Init);
}

// Needs carTarget to be set. The condition and target replace those of any running move.
void VehiclePositionAiControl::BeginMoveTargetPosition(engine::Transform* targetPositionTrasnform,
                                                       const AiPointCondition& targetPointCondition, Action callBack) {
  inActionState = true;
  // Init and EndMoveAction both disable the component, so each move has to enable it again.
  SetEnabled(true);
  targetPosition = targetPositionTrasnform;
  pointCondition = targetPointCondition;
  moveActionFinishCallBack = std::move(callBack);  // a running move's callback is dropped
  engine::WheelVehicle& car = *carTarget;
  car.mobileHandbrake = false;
  car.canControl = false;
  car.controlByOther = true;
  car.motorInput = 0;
}

// Can be called without a car; the move's own state is still cleared and the callback still runs.
void VehiclePositionAiControl::EndMoveAction() {
  SetEnabled(false);
  if (engine::WheelVehicle* car = carTarget.Get()) {
    car->mobileHandbrake = false;
    car->canControl = true;
    car->controlByOther = false;
    car->motorInput = 0;
    car->steerInput = 0;
  }
  // Cleared before the callback, because BeginAiPathControl refuses to start while it is set.
  inActionState = false;
  carSteerInput = 0;
  carMotoInput = 0;
  brakeState = false;
  // With braking asked for, the leftover speed is removed at once; otherwise the car rolls on.
  if (pointCondition.brakeEnable) {
    if (engine::RigidBody* body = carTarget ? carTarget->rigidBody() : nullptr) body->SetVelocity(engine::Vec3(0));
  }
  // Cleared before the call, so that the callback may start the next move at once.
  Action callBack = std::move(moveActionFinishCallBack);
  moveActionFinishCallBack = nullptr;
  if (callBack) callBack();
}

void VehiclePositionAiControl::SetCarTargetSteering(float targetSteeringInput, float maxDelta) {
  engine::WheelVehicle& car = *carTarget;
  // Turns gradually: from 0.2 towards 1 with a step of 0.05 the input becomes 0.25.
  car.steerInput = MoveTowards(car.steerInput, targetSteeringInput, maxDelta);
}

void VehiclePositionAiControl::Init() { SetEnabled(false); }

// The size of the whole velocity, so it is never negative, unlike forwardSpeed, whose sign OnFrame
// uses. Without a car or body it is 0.
float VehiclePositionAiControl::BodySpeed() const {
  engine::RigidBody* body = carTarget ? carTarget->rigidBody() : nullptr;
  return body ? glm::length(body->velocity()) : 0;
}

// Taken at the start of a frame, before OnFrame changes the inputs. The driving code reads the car
// itself, not these copies.
void VehiclePositionAiControl::RefreshCopies() {
  engine::WheelVehicle* car = carTarget.Get();
  if (!car) return;
  carSteerInput = car->steerInput;
  carMotoInput = car->motorInput;
  carCurrentSpeed = BodySpeed();
  brakeState = car->mobileHandbrake;
  carMinTurnDiameter = 2 * car->minTurnRadiu();
  carWheelbase = car->wheelbase();
  radiuSteerAngle = car->steerAngle;
  radiuSteerAngleSin = std::sin(radiuSteerAngle);
}

void VehiclePositionAiControl::OnFrame() {
  RefreshCopies();
  // Test mode follows testPosition, starting a move with the present condition when none is
  // running.
  if (inTestMode) {
    if (inActionState) {
      targetPosition = testPosition;
    } else {
      BeginMoveTargetPosition(testPosition.Get(), pointCondition, nullptr);
    }
  }
  engine::Transform* target = targetPosition.Get();
  // From here on both carTarget and anchorPosition have to be set, as they are used unchecked.
  if (!target) return;
  engine::WheelVehicle& car = *carTarget;
  const AiPointCondition& condition = pointCondition;
  const float dt = world().time().deltaTime();

  engine::Vec3 offset = target->position() - anchorPosition->position();
  // Without the height, a target on a slope or above the ground can still come within the stopping
  // distance.
  if (ignoreHeighDistance) offset.y = 0;
  currentDistanceVector = offset;
  currentDistance = glm::length(offset);

  engine::Vec3 local = car.transform().InverseTransformPoint(target->position());
  currentDistanceInverseVector = local;
  // Degrees off the car's nose, 0 straight ahead and positive towards local x: local (1, 0, 1)
  // gives 45 and (-1, 0, -1) gives -135. It is measured from the car's transform, while the
  // distance starts at the anchor.
  float heading = std::atan2(local.x, local.z) * 57.29578f;
  currentInitCaculateSteerAngle = heading;
  currentCaculateSteerAngle = heading;

  const float limit = condition.backwardMinAngleOffset;
  bool behind = heading > limit || heading < -limit;
  // Reverses only while farther off than the stopping distance. If reversing is not allowed, the
  // car drives forward and steers round to a target behind it.
  if (behind && condition.backwardEnable && currentDistance > condition.stopMaxDistance) {
    // Measures the angle from the tail instead of the nose, keeping its side: 150 becomes 30 and
    // -150 becomes -30.
    currentCaculateSteerAngle = heading > limit ? 180 - heading : -180 - heading;
    car.motorInput = -condition.maxMotorInput;
  } else {
    car.motorInput = condition.maxMotorInput;
  }

  const float lock = car.steerAngle;
  // The absolute value keeps the lower bound below the upper one, which std::clamp requires. With
  // a lock of 35, a heading of 50 is cut to 35 and gives input 1; a heading of 14 gives 0.4.
  currentWantedSteerAngle = std::clamp(currentCaculateSteerAngle, -std::fabs(lock), std::fabs(lock));
  // A vehicle that cannot steer is given no steering rather than a division by zero.
  currentSteerInput = lock != 0 ? currentWantedSteerAngle / lock : 0;

  // A move can finish only inside this distance, since the stopping test lies in this branch.
  if (currentDistance < condition.speedDownDistacne) {
    SetCarTargetSteering(0, steerInputMoveSpeed * dt);
    const float speed = BodySpeed();
    if (currentDistance <= condition.brakeDistacne) {
      // Let go again once the speed falls to actionMinSpeed, so that the car can still creep up to
      // the stopping distance.
      car.mobileHandbrake = condition.brakeEnable && speed > condition.actionMinSpeed;
    }
    const float along = car.forwardSpeed();
    // Cuts the motor only while the car rolls towards the target, ahead or behind. With
    // actionMinSpeed 2, a forward speed of 5 and the target ahead, it coasts; rolling away keeps
    // the motor on.
    if ((along > condition.actionMinSpeed && local.z > 0) || (along < -condition.actionMinSpeed && local.z < 0)) {
      car.motorInput = 0;
    }
    if (currentDistance <= condition.stopMaxDistance && speed < condition.stopMaxSpeed) {
      EndMoveAction();
      // The callback may already have started the next move, so nothing more of this frame may
      // touch the car.
      return;
    }
  } else {
    // Releases a handbrake left on when the car has moved out of the slowing distance again.
    car.mobileHandbrake = false;
  }
  SetCarTargetSteering(currentSteerInput, steerInputMoveSpeed * dt);
}

// --- VehiclePositionAiPathControl ---

void VehiclePositionAiPathControl::Describe(engine::Type<VehiclePositionAiPathControl>& type) {
  type.Base<engine::Component>()
      .Field("pathPoint", &VehiclePositionAiPathControl::pathPoint)
      .Field("aiControl", &VehiclePositionAiPathControl::aiControl)
      .Field("currentPointIndex", &VehiclePositionAiPathControl::currentPointIndex)
      .Field("lastPointIndex", &VehiclePositionAiPathControl::lastPointIndex)
      .Field("middlePointCondition", &VehiclePositionAiPathControl::middlePointCondition)
      .Field("finalPointCondition", &VehiclePositionAiPathControl::finalPointCondition)
      .Operation("BeginAiPathControl", static_cast<void (VehiclePositionAiPathControl::*)()>(
                                           &VehiclePositionAiPathControl::BeginAiPathControl))
      .Operation("NextAiPathPoint", &VehiclePositionAiPathControl::NextAiPathPoint)
      .Operation("EndAiPathControl", &VehiclePositionAiPathControl::EndAiPathControl);
}

void VehiclePositionAiPathControl::BeginAiPathControl(Action callBack) {
  // While aiControl is busy the request is ignored, and the callback passed in is never called.
  if (aiControl->inActionState) return;
  aiPathActionCallBack = std::move(callBack);
  // With no target there is no reached point, so NextAiPathPoint begins at index 0.
  aiControl->targetPosition = nullptr;
  NextAiPathPoint();
}

// Runs at the start and again from each finished move. A target that is not in the list also leads
// to the first point.
void VehiclePositionAiPathControl::NextAiPathPoint() {
  int k = -1;
  if (engine::Transform* reached = aiControl->targetPosition.Get()) {
    for (size_t i = 0; i < pathPoint.size(); ++i) {
      // The first match counts, so a transform should stand in the list once: in A, B, A, C,
      // reaching the second A leads back to B.
      if (pathPoint[i].Get() == reached) {
        k = static_cast<int>(i);
        break;
      }
    }
  }
  currentPointIndex = k + 1;
  lastPointIndex = k;
  engine::LogInfo("NextAiPathPoint: {}", currentPointIndex);
  const int count = static_cast<int>(pathPoint.size());
  // True after the last point, and at once for an empty list, which ends the path without a move.
  if (currentPointIndex >= count) {
    EndAiPathControl();
    return;
  }
  // Of three points, 0 and 1 use the middle condition and 2 the final one, so the car can pass the
  // early points without stopping.
  const bool last = currentPointIndex == count - 1;
  aiControl->BeginMoveTargetPosition(pathPoint[static_cast<size_t>(currentPointIndex)].Get(),
                                     last ? finalPointCondition : middlePointCondition,
                                     [self = engine::Ref<VehiclePositionAiPathControl>(this)] {
                                       if (VehiclePositionAiPathControl* path = self.Get()) path->NextAiPathPoint();
                                     });
}

// Reports the end of the path only; a move still running in aiControl is not stopped by it. When
// NextAiPathPoint comes here after a finished move, inActionState is already false, so the
// callback may begin the path anew.
void VehiclePositionAiPathControl::EndAiPathControl() {
  engine::LogInfo("EndAiPathControl");
  if (aiPathActionCallBack) {
    Action callBack = aiPathActionCallBack;  // it stays stored; a copy survives the callback replacing it
    callBack();
  }
}

}  // namespace game
