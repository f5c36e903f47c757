#pragma once
// Moves an object along a chain of splines, each travelled forward or backward, with eased speed: it stops and sets
// off the other way where the direction changes, and spins the loader's wheels meanwhile.

#include <functional>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {
class Spline;
class Transform;
}  // namespace engine

namespace game {

class LoaderAnimator;

class VehiclePathAI : public engine::Component {
 public:
  static void Describe(engine::Type<VehiclePathAI>& type);
  using Action = std::function<void()>;

  engine::Ref<LoaderAnimator> carTarget;  ///< may be none
  float maxMoveSpeed = 4;                 ///< metres a second; negative on a backward spline
  float moveSpeedAccelerate = 2;          ///< metres a second, a second
  float moveSpeed = 0;
  float currentMoveLengthOffset = 0;
  float totalPathLength = 0;
  float totalCurrentPathLength = 0;
  std::vector<engine::Ref<engine::Spline>> pathSplines;
  /// One flag a spline, non-zero when it is travelled from its end to its start (a flag list the files can hold).
  std::vector<int> backwardFlagList;
  int currentIndex = -1;
  bool inAction = false;
  Action actionCallback;
  engine::Ref<engine::Transform> targetRotationTransform;
  float rotationLerpValue = 5;  ///< share of the way to the wanted rotation, a second
  engine::Ref<engine::Transform> myTransform;

  void BeginAction(Action callBack);
  void EndAction();
  void ReFreshPaths();
  void RecaculatePath();
  float RecaculatePathTotalLength();
  engine::Vec3 GetPositonInPathByDistance(int& index, float distance) const;
  engine::Vec3 GetForwardDirectionInPathByDistance(float distance, float defaultMaxOffsetLength = 0.2f) const;
  engine::Vec3 GetForwardDirectionInSplineByDistance(const engine::Spline& spline, bool backwardFlag, float distance,
                                                     float defaultMaxOffsetLength) const;
  void Reverse();

  bool IsBackwarPath(const engine::Spline& spline) const;
  /// `length` as a share of the spline's length, 0 to 1.
  static void CaculatePercentOffset(const engine::Spline& spline, float length, float& percent);
  static engine::Vec3 GetPositonInSplineByPercent(const engine::Spline& spline, float percent);
  static engine::Vec3 GetForDirectionInSplineByPercent(const engine::Spline& spline, float percent,
                                                       float defaultStepInterval, float defaultMaxOffsetLength);

  void OnCreate() override;
  void OnFrame() override;

 private:
  bool Backward(size_t index) const { return index < backwardFlagList.size() && backwardFlagList[index] != 0; }
  // The spline at which `distance` along the chain lies, and the distance left on it.
  size_t Locate(float& distance) const;
};

}  // namespace game
