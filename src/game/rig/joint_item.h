// The joints of a machine rig: each drives one component of a vector (an Euler angle, a local position or a local
// scale) between two limits at a set speed, ends its action at a limit and tells whoever started it. The loader's arm
// and bucket, a truck's bed and tailgate are rotary joints; their cylinders follow them (see hydraulic_item.h).
#pragma once

#include <functional>
#include <vector>

#include "engine/base/math.h"
#include "engine/reflect/object.h"
#include "engine/scene/component.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

/// The abstract joint. Angles are degrees; limits are x = lower, y = upper.
class JointItem : public engine::Component {
 public:
  /// Called with the joint's own object when its action has ended (and all its sub-joints with it).
  using CallBack = std::function<void(engine::SceneObject*)>;
  /// Normal joints step each frame, Fixed ones each physics step, Late ones only when someone steps them.
  enum class UpdateType { Normal = 0, Late = 1, Fixed = 2 };

  static void Describe(engine::Type<JointItem>& type);

  virtual void Init() = 0;
  virtual void BeginAction(int direction, CallBack callBack) = 0;
  virtual void EndAction() = 0;
  virtual void FreshItem() = 0;

  /// The driven component: x when `xAxis`, else y when `yAxis`, else z.
  float GetCurrentValue() const;
  /// The driven component as a percent of the limits, 0 to 100, truncated; 0 when both limits are equal.
  int GetCurrentValuePercent() const;

  /// When not 0, starting an action sets the speed so that a full sweep between the limits takes this many seconds.
  float actionTargetTime = 0;
  /// Speed multiplier and sign of the motion; 0 is idle.
  int actionDirection = 0;
  engine::Vec3 actionCurrentValue{0, 0, 0};
  engine::Vec2 actionLimit{0, 0};  ///< x lower, y upper.
  bool xAxis = false;              ///< The first flag set of x, y, z chooses the driven component.
  bool yAxis = false;
  bool zAxis = false;
  UpdateType updateType = UpdateType::Normal;
  CallBack endActionCallBack;

 protected:
  /// 0, 1 or 2 for the first flag set; -1 when none is.
  int DrivenAxis() const;
  /// The component that reads and writes by value: x when `xAxis`, else y when `yAxis`, else z.
  int ValueAxis() const;
  /// The value that lies `percent` (clamped to 0..100) of the way between the limits.
  float PercentToValue(int percent) const;
  /// Calls `callBack` on a copy, so that a callback that starts a new action (and replaces the stored one) is safe.
  void Report(const CallBack& callBack);

 private:
  void BeginActionByName(int direction) { BeginAction(direction, nullptr); }
};

/// One step of a sequence, or one sub-joint started with its parent.
struct JointItemConfigure {
  static void Describe(engine::Type<JointItemConfigure>& type);
  bool operator==(const JointItemConfigure&) const = default;

  /// Copies the limits and time into the joint and starts it in `targetDirection` times the parent's direction
  /// (1 when `parentDirection` is 0).
  void BeginAction(JointItem::CallBack callBack, int parentDirection = 0) const;

  engine::Ref<JointItem> item;
  int targetDirection = 1;
  float targetTime = 1;
  engine::Vec2 targetLimit{0, 0};
};

/// A rotary joint: turns `itemRoot` to `actionCurrentValue` as Euler angles. It never reads its angle from the
/// transform, so `actionCurrentValue` must match the modelled pose.
class RotationItem : public JointItem {
 public:
  static void Describe(engine::Type<RotationItem>& type);

  void OnCreate() override;
  void OnFrame() override;
  void OnPhysicsStep() override;

  void Init() override {}
  void BeginAction(int targetDirect, CallBack callBack) override;
  void EndAction() override;
  void FreshItem() override;

  /// Records that `item` (itself or a sub-joint) has ended; calls back once itself and every sub-joint have.
  void FinishItem(engine::SceneObject* item);
  /// One step of `action` times the speed, with the frame's or the physics step's time.
  void StepAction(float action);
  void StepActionFixed(float action);
  void SetPercentValue(int percent);
  /// Writes the value and the rotation at once: no limit test, no end, no refresh of connected joints.
  void SetCurrentValue(float targetValue);
  /// Puts `value` on the limit it has reached; true when it has reached one.
  bool CheckEndActionFlag(float& value) const;
  /// One step toward the middle of the limits, with a dead band of 1 degree; meant to be called each frame.
  void RebackMiddlePosition();

  engine::Ref<engine::Transform> itemRoot;  ///< The part that turns; its own transform when unset.
  float actionSpeed = 0;                    ///< Degrees a second.
  std::vector<JointItemConfigure> subJointItem;
  std::vector<engine::Ref<engine::SceneObject>> subJointItemFinishObject;
  std::vector<engine::Ref<JointItem>> connectedItems;  ///< Refreshed after every step (cylinders, rods).

 private:
  void Step(float action, float deltaTime);
  void ApplyRotation();
};

/// A rod that stretches between its root and a connection point, scaled along one axis.
class LineItem : public JointItem {
 public:
  static void Describe(engine::Type<LineItem>& type);

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnPhysicsStep() override;

  void Init() override;
  void BeginAction(int, CallBack) override {}
  void EndAction() override {}
  /// Refreshes the rod only while one of `targetRotationItem` moves.
  void FreshItem() override;
  void FreshItemWithoutCheck();
  bool CheckTargetRotation() const;

  engine::Ref<engine::Transform> itemRoot;
  engine::Ref<engine::Transform> targetConnect;
  float unitLenght = 1;     ///< World length of one unit of scale.
  float freshLeftTime = 0;  ///< Seconds to the next refresh; `actionTargetTime` is the interval.
  std::vector<engine::Ref<class RotationItem>> targetRotationItem;

 private:
  void Tick(float deltaTime);
};

/// A sequence of joint steps, one after another, with two lists of steps started alongside them.
class JointItemSequenceAction : public engine::Component {
 public:
  static void Describe(engine::Type<JointItemSequenceAction>& type);

  void Init();
  void BeginSequenceAction() { BeginSequenceAction(nullptr); }
  /// Starts the main list; ignored while a sequence runs. An empty main list is an error that starts nothing.
  void BeginSequenceAction(std::function<void()> callBack);
  /// The end callback of each main step.
  void SequenceActionFinish(engine::SceneObject* item);

  bool inSequenceActionState = false;
  std::vector<JointItemConfigure> sequenceAction;
  std::vector<JointItemConfigure> sequenceActionSynchronization;
  std::vector<JointItemConfigure> sequenceActionSynchronization2;
  std::vector<engine::Ref<engine::SceneObject>> currentActionList;  ///< One entry per finished main step.

 private:
  void BeginStep(size_t index);

  std::function<void()> sequenceActionCallBack;
};

/// Turns `transform` by the shortest arc so that its local axis `axis` (0 x, 1 y, 2 z) points along `direction`;
/// a zero direction leaves it as it is.
void PointAxis(engine::Transform& transform, int axis, engine::Vec3 direction);

}  // namespace game
