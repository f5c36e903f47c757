/*
 * Drives an object along joined splines by distance travelled. BeginAction pins the chain to the
 * object, joins each spline's start to the previous end and measures the total length. OnFrame
 * then eases the speed, turns the object, adds the speed's size to the travelled distance and
 * places the object where that distance lies. The lookups go through Locate, which clamps to the
 * stored total, so joining has to come before measuring. Once the distance reaches the total,
 * EndAction clears the state and runs the stored callback.
 */
#include "game/vehicles/vehicle_path_ai.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/input/keyboard.h"
#include "engine/reflect/type.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/spline/spline.h"
#include "game/machinery/loader_animator.h"

namespace game {

namespace {
engine::Registration<VehiclePathAI> registration("VehiclePathAI");

float MoveTowards(float value, float goal, float maxDelta) {
  // Landing exactly on the goal prevents overshoot: from 3.9 towards 4 with a step of 0.2 the
  // result is 4, not 4.1.
  if (std::fabs(goal - value) <= maxDelta) return goal;
  return value + std::copysign(maxDelta, goal - value);
}

// The control point a travel over the spline starts from, and the one it ends at.
int StartPoint(const engine::Spline& spline, bool backward) { return backward ? spline.pointCount() - 1 : 0; }
int EndPoint(const engine::Spline& spline, bool backward) { return backward ? 0 : spline.pointCount() - 1; }
}  // namespace

// The helper transform and the callback are not listed here; OnCreate and BeginAction fill them in
// at run time.
void VehiclePathAI::Describe(engine::Type<VehiclePathAI>& type) {
  type.Base<engine::Component>()
      .Field("carTarget", &VehiclePathAI::carTarget)
      .Field("maxMoveSpeed", &VehiclePathAI::maxMoveSpeed)
      .Field("moveSpeedAccelerate", &VehiclePathAI::moveSpeedAccelerate)
      .Field("moveSpeed", &VehiclePathAI::moveSpeed)
      .Field("pathSplines", &VehiclePathAI::pathSplines)
      .Field("backwardFlagList", &VehiclePathAI::backwardFlagList)
      .Field("rotationLerpValue", &VehiclePathAI::rotationLerpValue)
      .Field("currentIndex", &VehiclePathAI::currentIndex)
      .Field("inAction", &VehiclePathAI::inAction)
      .Field("totalPathLength", &VehiclePathAI::totalPathLength)
      .Field("totalCurrentPathLength", &VehiclePathAI::totalCurrentPathLength)
      .Operation("EndAction", &VehiclePathAI::EndAction)
      .Operation("ReFreshPaths", &VehiclePathAI::ReFreshPaths)
      .Operation("RecaculatePath", &VehiclePathAI::RecaculatePath)
      .Operation("RecaculatePathTotalLength", &VehiclePathAI::RecaculatePathTotalLength)
      .Operation("Reverse", &VehiclePathAI::Reverse);
}

void VehiclePathAI::OnCreate() {
  myTransform = &transform();
  // The helper turns a direction into a rotation for OnFrame, which therefore needs OnCreate to
  // have run first.
  engine::SceneObject* helper = world().CreateObject("TargetRotationTransform", &transform());
  helper->transform().SetLocalPosition(engine::Vec3(0));
  targetRotationTransform = &helper->transform();
}

// Restarts from the first spline even if an action is running; the earlier callback is then
// replaced without being called.
void VehiclePathAI::BeginAction(Action callBack) {
  actionCallback = std::move(callBack);
  // An empty path counts as finished at once, so the caller still gets its callback.
  if (pathSplines.empty()) {
    EndAction();
    return;
  }
  currentIndex = 0;
  moveSpeed = 0;
  inAction = true;
  totalCurrentPathLength = 0;
  ReFreshPaths();
  // The path starts where the object stands. On a backward first spline with 4 points that moves
  // point 3, otherwise point 0.
  if (engine::Spline* first = pathSplines[0].Get()) {
    first->SetControlPoint(StartPoint(*first, Backward(0)), transform().position());
  }
  RecaculatePath();
  // Measured last, because moving the start points changes the lengths.
  RecaculatePathTotalLength();
}

void VehiclePathAI::EndAction() {
  if (carTarget) {
    carTarget->EndRotationWheel();
  } else {
    engine::LogInfo("Car Target is null");
  }
  inAction = false;
  // Moved out before the call, so a callback that begins a new action does not have its own
  // callback wiped afterwards.
  Action callBack = std::move(actionCallback);
  actionCallback = nullptr;
  if (callBack) callBack();
}

void VehiclePathAI::ReFreshPaths() {
  for (const auto& spline : pathSplines) {
    if (spline) spline->Refresh();
  }
}

// Works front to back, moving each spline's starting point onto the end of the one before. A
// missing spline leaves the joints on both its sides as they are.
void VehiclePathAI::RecaculatePath() {
  // Written as i + 1 < size because size - 1 would wrap round on an empty list.
  for (size_t i = 0; i + 1 < pathSplines.size(); ++i) {
    engine::Spline* here = pathSplines[i].Get();
    engine::Spline* next = pathSplines[i + 1].Get();
    if (!here || !next) continue;
    next->SetControlPoint(StartPoint(*next, Backward(i + 1)), here->GetControlPoint(EndPoint(*here, Backward(i))));
    next->Refresh();
  }
}

float VehiclePathAI::RecaculatePathTotalLength() {
  float total = 0;
  for (const auto& spline : pathSplines) {
    if (spline) total += spline->length();
  }
  totalPathLength = total;
  return total;
}

// Walks the chain, taking off each length passed. With lengths 10 and 5, distance 12 gives index 1
// with 2 left. A missing spline counts as length 0 and is stepped over.
size_t VehiclePathAI::Locate(float& distance) const {
  distance = std::clamp(distance, 0.0f, totalPathLength);
  for (size_t i = 0; i < pathSplines.size(); ++i) {
    const float length = pathSplines[i] ? pathSplines[i]->length() : 0;
    if (length > distance) return i;
    // The last spline's length is not taken off, so at distance 15 of that chain the result is
    // index 1 with 5 left, its far end.
    if (i + 1 == pathSplines.size()) break;
    distance -= length;
  }
  return pathSplines.empty() ? 0 : pathSplines.size() - 1;
}

// Sets index to the spline found, or to -1 for an empty path. Without a spline to ask, the
// object's present position is returned, so it stays put.
engine::Vec3 VehiclePathAI::GetPositonInPathByDistance(int& index, float distance) const {
  index = -1;
  if (pathSplines.empty()) return transform().position();
  float left = distance;
  const size_t i = Locate(left);
  index = static_cast<int>(i);
  const engine::Spline* spline = pathSplines[i].Get();
  if (!spline) return transform().position();
  const float length = spline->length();
  // Past the last spline the walk ends on the last one's far end: the path's end, not its last spline's start.
  left = std::min(left, length);
  // A backward spline is measured from its far end: with length 10 and 3 travelled, the point lies
  // at 7.
  return spline->GetPointAtDistance(Backward(i) ? length - left : left);
}

engine::Vec3 VehiclePathAI::GetForwardDirectionInPathByDistance(float distance, float) const {
  if (pathSplines.empty()) return engine::Vec3(0);
  float left = distance;
  const size_t i = Locate(left);
  const engine::Spline* spline = pathSplines[i].Get();
  return spline ? GetForwardDirectionInSplineByDistance(*spline, Backward(i), left, 0.2f) : engine::Vec3(0);
}

engine::Vec3 VehiclePathAI::GetForwardDirectionInSplineByDistance(const engine::Spline& spline, bool backwardFlag,
                                                                  float distance, float defaultMaxOffsetLength) const {
  const float offset = defaultMaxOffsetLength > 0.02f ? defaultMaxOffsetLength : 0.2f;
  const float m = std::min(offset, distance);
  const float length = spline.length();
  const engine::Vec3 difference = backwardFlag ? spline.GetPointAtDistance(length - m) - spline.GetPointAtDistance(-m)
                                               : spline.GetPointAtDistance(m) - spline.GetPointAtDistance(m + length);
  const float size = glm::length(difference);
  // Nearly coincident points give a zero vector instead of a division by almost zero.
  return size < 0.00001f ? engine::Vec3(0) : difference / size;
}

void VehiclePathAI::Reverse() { engine::LogInfo("Reverse {}", world().time().deltaTime()); }

// True when the object is nearer the last point than the first; a tie counts as forward.
bool VehiclePathAI::IsBackwarPath(const engine::Spline& spline) const {
  const engine::Vec3 here = transform().position();
  return glm::length(here - spline.firstPoint()) > glm::length(here - spline.lastPoint());
}

void VehiclePathAI::CaculatePercentOffset(const engine::Spline& spline, float length, float& percent) {
  const float total = spline.length();
  if (length <= 0 || total <= 0) {
    percent = 0;
  } else {
    percent = length >= total ? 1 : length / total;
  }
}

engine::Vec3 VehiclePathAI::GetPositonInSplineByPercent(const engine::Spline& spline, float percent) {
  return spline.GetPointAtPercent(percent);
}

// Takes the direction between two points 2 * offset apart around the given share. On a length of
// 10 with offset 0.1, share 0.5 compares 4.9 with 5.1.
engine::Vec3 VehiclePathAI::GetForDirectionInSplineByPercent(const engine::Spline& spline, float percent,
                                                             float defaultStepInterval, float defaultMaxOffsetLength) {
  const float total = spline.length();
  if (total <= 0) return engine::Vec3(0);
  const float step = std::max(defaultStepInterval, 0.01f) * total;
  const float offset = std::min(std::max(defaultMaxOffsetLength, 0.1f), step);
  const float at = std::clamp(percent, 0.0f, 1.0f) * total;
  // Near an end the whole window shifts inward instead of shrinking: share 1 on that spline
  // compares 9.8 with 10.
  const float from = std::clamp(at - offset, 0.0f, std::max(0.0f, total - 2 * offset));
  const engine::Vec3 difference = spline.GetPointAtDistance(from + 2 * offset) - spline.GetPointAtDistance(from);
  const float size = glm::length(difference);
  return size < 0.00001f ? engine::Vec3(0) : difference / size;
}

void VehiclePathAI::OnFrame() {
  if (engine::Keyboard::Of(world()).GetKeyDown("Return")) {
    BeginAction([self = engine::Ref<VehiclePathAI>(this)] {
      if (VehiclePathAI* path = self.Get()) path->Reverse();
    });
  }
  if (!inAction) return;
  // The small margin ends the travel even if rounding keeps the sum just short of the total.
  if (totalCurrentPathLength >= totalPathLength - 0.01f) {
    EndAction();
    return;
  }
  ReFreshPaths();
  const float dt = world().time().deltaTime();
  // The speed passes through zero when the goal changes sign: from 4 to -4 at 2 a second takes
  // four seconds.
  moveSpeed = MoveTowards(moveSpeed, maxMoveSpeed, moveSpeedAccelerate * dt);
  if (carTarget) {
    carTarget->RotationWheel(moveSpeed, 1);
  } else {
    engine::LogInfo("Car Target is null");
  }
  const engine::Vec3 direction = GetForwardDirectionInPathByDistance(totalCurrentPathLength);
  engine::Transform& helper = *targetRotationTransform;
  helper.SetForward(-direction);
  const engine::Quat wanted = helper.rotation();
  engine::Transform& moved = *myTransform;
  // Limited to 1 so that a long frame cannot turn past the goal: at 5 a second, 0.3 seconds would
  // give 1.5.
  const float share = std::clamp(rotationLerpValue * dt, 0.0f, 1.0f);
  engine::Quat from = moved.rotation();
  // A quaternion and its negative are the same rotation; flipping the sign makes the blend take
  // the shorter way.
  if (glm::dot(from, wanted) < 0) from = -from;
  // A linear blend shortens the quaternion, hence the normalising.
  moved.SetRotation(glm::normalize(glm::lerp(from, wanted, share)));
  // The size of the speed is used, so progress along the chain grows even while the speed is
  // negative.
  currentMoveLengthOffset = std::fabs(moveSpeed) * dt;
  totalCurrentPathLength += currentMoveLengthOffset;
  moved.SetPosition(GetPositonInPathByDistance(currentIndex, totalCurrentPathLength));
  if (currentIndex >= 0) {
    const bool backward = Backward(static_cast<size_t>(currentIndex));
    // Gives the goal speed the sign of the current spline's direction; the next frames ease
    // moveSpeed towards it.
    if ((backward && maxMoveSpeed > 0) || (!backward && maxMoveSpeed < 0)) maxMoveSpeed = -maxMoveSpeed;
  }
}

}  // namespace game
