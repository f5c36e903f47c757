// Hydraulic cylinders and what points parts of a model at each other: a cylinder is a body (root) and a piston rod
// (target) that stay aimed at each other while the joints they connect turn; it also works as a plain sliding joint.
#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/reflect/object.h"
#include "game/rig/joint_item.h"

namespace game {

/// How a cylinder re-aims: both parts along the line between them, or turning one Euler angle step by step.
enum class HydraulicType { Plane = 0, Word3D = 1 };

/// With `itemSupportRotationTarget` set it follows those rotary joints (aim mode) and has no action of its own;
/// without, it slides `itemSupportRoot` along one local axis (linear mode).
class HydraulicItem : public JointItem {
 public:
  static void Describe(engine::Type<HydraulicItem>& type);

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnPhysicsStep() override;

  void Init() override;
  void BeginAction(int targetDirect, CallBack callBack) override;
  void EndAction() override;
  /// Aim mode: re-aims when one of its rotary joints has moved since the last look, then refreshes connected joints.
  void FreshItem() override;

  /// One linear step of `action` times the speed, with the frame's or the physics step's time.
  void StepAction(int action);
  void StepActionFixed(int action);
  /// Notes the driven value of each rotary joint; true when any changed.
  bool FreshItemSupportRotationCurrentValue();
  void TowardPlane();
  void TowardWord3D();
  /// A small fraction of `angleOffset` for this frame, which it also becomes.
  float GetAngleOffset();
  void FinishItem(engine::SceneObject* item);
  void SetPercentValue(int percent);
  void SetCurrentValue(float targetValue);
  bool CheckEndActionFlag(float value) const;

  bool aimMode() const { return !itemSupportRotationTarget.empty(); }

  engine::Ref<engine::Transform> itemSupportRoot;    ///< The cylinder body.
  engine::Ref<engine::Transform> itemSupportTarget;  ///< The piston rod.
  HydraulicType hydraulicType = HydraulicType::Plane;
  float word3dRotationMaxAngleDeltaOffset = 2.5f;
  float useLerpAngleOffset = 5;            ///< Degrees of error above which the 3D re-aim eases in.
  float useLerpAngleOffsetLerpSpeed = 40;  ///< A second.
  engine::Vec3 targetNormal{0, 0, 0};      ///< The last aim direction.
  float angleOffset = 0;                   ///< Degrees: the last measured angle, then the last step.
  float angleSignOffset = 0;
  std::vector<engine::Ref<RotationItem>> itemSupportRotationTarget;
  std::vector<float> itemSupportRotationTargetCurrentValue;
  float actionSpeed = 0;  ///< Units a second in linear mode.
  bool rotationAdjust = false;
  float rotationAdjustValue = 0;  ///< Degrees turned after a plane re-aim.
  std::vector<JointItemConfigure> subJointItem;
  std::vector<engine::Ref<engine::SceneObject>> subJointItemFinishObject;
  std::vector<engine::Ref<JointItem>> connectedItems;

 private:
  void Step(int action, float deltaTime);
  void ApplyPosition();
};

/// Steps a cylinder and a rotary joint toward a target percent of their travel, one step a frame.
class JointItemTargetPercentControl : public engine::Component {
 public:
  static void Describe(engine::Type<JointItemTargetPercentControl>& type);

  void OnCreate() override;
  void OnFrame() override;

  /// Stores the target; with `immediately` both joints jump to it.
  void SetTargetValue(int targetValue, bool immediately = false);
  /// A full sweep of each joint takes `time` seconds (a time of 0 changes nothing).
  void SetSpeedByTime(float time);

  int targetPercentValue = 0;
  int currentPercentValue = 0;
  engine::Ref<HydraulicItem> hydraulicItem;
  engine::Ref<RotationItem> rotationItem;
  bool isInAction = false;

 private:
  void SetTargetValueByName(int targetValue) { SetTargetValue(targetValue, false); }
};

/// Keeps itself pointed at `targetTransform` every frame, and can turn the target with it.
class AxisForward : public engine::Component {
 public:
  enum class TargetRotaitonOption { InverseRotation = -1, None = 0, SameRotation = 1 };

  static void Describe(engine::Type<AxisForward>& type);

  void OnCreate() override;
  /// After the frame, so that it sees where the joints have moved this frame.
  void OnLateFrame() override { LookForwardWithAxis(); }

  void LookForwardWithAxis();
  /// The child named after its object plus "Target", of itself or else of its parent.
  void AutoFindTarget();
  void RenameTarget();

  engine::Transform& myTransform() { return *_myTransform; }
  /// The up direction of `upTransform` when set, else its own.
  engine::Vec3 targetUpDirection();

  engine::Ref<engine::Transform> targetTransform;
  TargetRotaitonOption itemRotaitonOption = TargetRotaitonOption::SameRotation;
  TargetRotaitonOption targetRotaitonOption = TargetRotaitonOption::None;
  engine::Ref<engine::Transform> upTransform;
  engine::Vec3 rotationAdjust{0, 0, 0};  ///< Degrees, in its own space.

 private:
  engine::Quat oldItemRotation{1, 0, 0, 0};
  engine::Ref<engine::Transform> _myTransform;
};

/// Sits on a point of another part and looks at a target every frame; can stretch along z to reach it.
class LookTarget : public engine::Component {
 public:
  static void Describe(engine::Type<LookTarget>& type);

  /// After the frame, so that a cylinder stays joined to the parts the joints have just moved.
  void OnLateFrame() override { Refresh(); }
  void Refresh();

  engine::Ref<engine::Transform> target;
  engine::Ref<engine::Transform> positionTarget;
  engine::Vec3 positionOffset{0, 0, 0};  ///< A point in `positionTarget`'s space.
  engine::Vec3 rotateOffeset{0, 0, 0};   ///< Degrees, in its own space.
  bool scaleZ = false;
  float unitLength = 1;  ///< The length that z scale 1 reaches.
  bool executeInEditMode = true;
};

}  // namespace game
