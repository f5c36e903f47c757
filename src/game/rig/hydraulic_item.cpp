/*
 * Drives rig cylinders in one of two ways: sliding along one local axis between limits, or, in aim
 * mode, turning to follow watched rotation joints and then refreshing the connected items. A
 * sliding action ends when a step reaches a limit, and its callback waits until the cylinder and
 * its sub joints have all reported. A percent controller steps a cylinder or a rotation joint
 * towards a target value, and two helpers turn an object to face another when called.
 */
#include "game/rig/hydraulic_item.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/reflect/type.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace game {
namespace {

engine::Registration<HydraulicItem> hydraulicRegistration("HydraulicItem");
engine::Registration<JointItemTargetPercentControl> percentRegistration("JointItemTargetPercentControl");
engine::Registration<AxisForward> axisForwardRegistration("AxisForward");
engine::Registration<LookTarget> lookTargetRegistration("LookTarget");
engine::EnumRegistration<HydraulicType> hydraulicTypes("HydraulicType", {{"Plane", HydraulicType::Plane},
                                                                         {"Word3D", HydraulicType::Word3D}});
engine::EnumRegistration<AxisForward::TargetRotaitonOption> rotationOptions(
    "TargetRotaitonOption", {{"InverseRotation", AxisForward::TargetRotaitonOption::InverseRotation},
                             {"None", AxisForward::TargetRotaitonOption::None},
                             {"SameRotation", AxisForward::TargetRotaitonOption::SameRotation}});

/// The unsigned angle between two directions in degrees; 0 when either has no length.
float Angle(engine::Vec3 a, engine::Vec3 b) {
  float lengths = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
  if (lengths < 1e-15f) return 0;
  // Rounding can push the quotient slightly past 1, where acos gives NaN, hence the clamp.
  // Perpendicular directions give 0, so acos returns 1.5708 and the result is 90 degrees.
  return std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)) * 57.29578f;
}

// Dividing by a length near zero would give huge or invalid components, so such a vector becomes
// zero. Callers also get zero when they multiply by an actionDirection of 0.
engine::Vec3 NormalOrZero(engine::Vec3 v) {
  float length = glm::length(v);
  return length > 0.00001f ? v / length : engine::Vec3(0, 0, 0);
}

engine::Vec3 AxisOf(const engine::Transform& transform, int axis) {
  return axis == 0 ? transform.right() : axis == 1 ? transform.up() : transform.forward();
}

}  // namespace

// ---- HydraulicItem

void HydraulicItem::Describe(engine::Type<HydraulicItem>& type) {
  type.Base<JointItem>()
      .Field("itemSupportRoot", &HydraulicItem::itemSupportRoot)
      .Field("itemSupportTarget", &HydraulicItem::itemSupportTarget)
      .Field("hydraulicType", &HydraulicItem::hydraulicType)
      .Field("word3dRotationMaxAngleDeltaOffset", &HydraulicItem::word3dRotationMaxAngleDeltaOffset)
      .Field("useLerpAngleOffset", &HydraulicItem::useLerpAngleOffset)
      .Field("useLerpAngleOffsetLerpSpeed", &HydraulicItem::useLerpAngleOffsetLerpSpeed)
      .Field("targetNormal", &HydraulicItem::targetNormal)
      .Field("angleOffset", &HydraulicItem::angleOffset)
      .Field("angleSignOffset", &HydraulicItem::angleSignOffset)
      .Field("itemSupportRotationTarget", &HydraulicItem::itemSupportRotationTarget)
      .Field("itemSupportRotationTargetCurrentValue", &HydraulicItem::itemSupportRotationTargetCurrentValue)
      .Field("actionSpeed", &HydraulicItem::actionSpeed)
      .Field("rotationAdjust", &HydraulicItem::rotationAdjust)
      .Field("rotationAdjustValue", &HydraulicItem::rotationAdjustValue)
      .Field("subJointItem", &HydraulicItem::subJointItem)
      .Field("subJointItemFinishObject", &HydraulicItem::subJointItemFinishObject)
      .NotSaved()
      .Field("connectedItems", &HydraulicItem::connectedItems)
      .Operation("StepAction", &HydraulicItem::StepAction)
      .Operation("StepActionFixed", &HydraulicItem::StepActionFixed)
      .Operation("TowardPlane", &HydraulicItem::TowardPlane)
      .Operation("TowardWord3D", &HydraulicItem::TowardWord3D)
      .Operation("SetPercentValue", &HydraulicItem::SetPercentValue)
      .Operation("SetCurrentValue", &HydraulicItem::SetCurrentValue);
}

void HydraulicItem::OnCreate() {
  if (!itemSupportRoot) itemSupportRoot = &transform();
  if (!itemSupportTarget) {
    // The rod beside the body: "ArmCylinderRoot" pairs with "ArmCylinderTarget".
    std::string name = sceneObject().name();
    // Only the first "Root" in the name is replaced, and the sibling must match the result
    // exactly. With no parent or no match, itemSupportTarget stays unset.
    size_t at = name.find("Root");
    engine::Transform* parent = transform().parent();
    if (at != std::string::npos && parent) {
      name.replace(at, 4, "Target");
      for (engine::Transform* child : parent->children()) {
        if (child->sceneObject().name() == name) {
          itemSupportTarget = child;
          break;
        }
      }
    }
  }
}

void HydraulicItem::OnStart() {
  // In this mode actionCurrentValue holds local Euler angles, not a position. Starting from the
  // present angles lets the later steps add to the current pose.
  if (aimMode() && hydraulicType == HydraulicType::Word3D) actionCurrentValue = transform().localEulerAngles();
}

void HydraulicItem::OnFrame() {
  // OnFrame and OnPhysicsStep each accept a different updateType, so one cylinder is never
  // advanced by both.
  if (updateType != UpdateType::Normal) return;
  if (aimMode()) {
    FreshItem();
  } else {
    StepAction(actionDirection);
  }
}

void HydraulicItem::OnPhysicsStep() {
  if (updateType != UpdateType::Fixed) return;
  if (aimMode()) {
    FreshItem();
  } else {
    StepActionFixed(actionDirection);
  }
}

void HydraulicItem::Init() {
  // A 3D-aiming cylinder keeps the angles it re-aims from; a position in their place would throw it off.
  if (!(aimMode() && hydraulicType == HydraulicType::Word3D)) {
    // ApplyPosition writes the whole vector, so the axes that are not driven must start at their
    // real position or the cylinder would jump sideways.
    if (engine::Transform* root = itemSupportRoot.Get()) actionCurrentValue = root->localPosition();
  }
  if (aimMode()) FreshItem();
}

void HydraulicItem::StepAction(int action) { Step(action, world().time().deltaTime()); }

void HydraulicItem::StepActionFixed(int action) { Step(action, world().time().fixedDeltaTime()); }

void HydraulicItem::Step(int action, float deltaTime) {
  // An idle cylinder returns before ApplyPosition, so its transform is left alone.
  if (action == 0) return;
  int axis = DrivenAxis();
  if (axis >= 0) {
    float value = actionCurrentValue[axis] + actionSpeed * static_cast<float>(action) * deltaTime;
    // With limits 0 to 1, speed 0.5, action -1 and a step of 0.02 s, a value of 0.005 becomes
    // -0.005 and is clamped to 0, which ends the action.
    value = std::min(std::max(value, actionLimit.x), actionLimit.y);
    actionCurrentValue[axis] = value;
    // The clamped value is stored before EndAction, so whatever that triggers reads the final
    // value; the transform itself follows in ApplyPosition.
    if (CheckEndActionFlag(value)) EndAction();
  }
  ApplyPosition();
}

void HydraulicItem::ApplyPosition() {
  if (engine::Transform* root = itemSupportRoot.Get()) root->SetLocalPosition(actionCurrentValue);
}

// The inclusive comparison works because Step clamps exactly onto the limit. The test comes after
// the move, so a cylinder that starts at the lower limit and steps up has already left it.
bool HydraulicItem::CheckEndActionFlag(float value) const { return value <= actionLimit.x || value >= actionLimit.y; }

void HydraulicItem::BeginAction(int targetDirect, CallBack callBack) {
  // The speed is set so that the full stroke takes actionTargetTime: limits 0 to 1.2 in 3 s give
  // 0.4 per second. A time of 0 keeps the present speed.
  if (actionTargetTime != 0) actionSpeed = (actionLimit.y - actionLimit.x) / actionTargetTime;
  endActionCallBack = std::move(callBack);
  if (aimMode()) return;  // it only follows its joints, so such an action never ends
  actionDirection = targetDirect;
  // The list is cleared before any sub joint starts, so reports of an earlier action do not count
  // and one that finishes at once is not lost.
  subJointItemFinishObject.clear();
  engine::Ref<HydraulicItem> self(this);
  CallBack finish = [self](engine::SceneObject* item) {
    if (HydraulicItem* cylinder = self.Get()) cylinder->FinishItem(item);
  };
  // Looping over a copy keeps the iteration valid if a started joint or its callback changes
  // subJointItem.
  std::vector<JointItemConfigure> subJoints = subJointItem;
  for (const JointItemConfigure& entry : subJoints) entry.BeginAction(finish, actionDirection);
}

void HydraulicItem::EndAction() {
  if (aimMode()) return;
  // Step does nothing for direction 0, so the per-frame calls stop here and the cylinder does not
  // report itself again until a new action.
  actionDirection = 0;
  FinishItem(&sceneObject());
}

void HydraulicItem::FinishItem(engine::SceneObject* item) {
  subJointItemFinishObject.emplace_back(item);
  // The extra one is the cylinder's own report: with two sub joints the callback waits for three
  // entries, with none the cylinder's own is enough.
  if (subJointItemFinishObject.size() >= subJointItem.size() + 1 && endActionCallBack) Report(endActionCallBack);
}

bool HydraulicItem::FreshItemSupportRotationCurrentValue() {
  // New slots start at 0, so a joint whose first reading is 0 counts as unchanged.
  if (itemSupportRotationTargetCurrentValue.size() < itemSupportRotationTarget.size()) {
    itemSupportRotationTargetCurrentValue.resize(itemSupportRotationTarget.size(), 0);
  }
  bool changed = false;
  for (size_t i = 0; i < itemSupportRotationTarget.size(); ++i) {
    const RotationItem* joint = itemSupportRotationTarget[i].Get();
    // A missing joint is skipped but keeps its slot, so the two lists stay matched by index.
    if (!joint) continue;
    float value = joint->GetCurrentValue();
    if (value != itemSupportRotationTargetCurrentValue[i]) {
      itemSupportRotationTargetCurrentValue[i] = value;
      // The loop goes on after the first change so that each joint's stored value is current;
      // stopping here would report the others as changed on the next call.
      changed = true;
    }
  }
  return changed;
}

void HydraulicItem::FreshItem() {
  // The joint values are stored before anything is turned, so a chain of connected items that
  // leads back here finds no change and stops.
  if (!FreshItemSupportRotationCurrentValue()) return;
  if (hydraulicType == HydraulicType::Word3D) {
    TowardWord3D();
  } else {
    TowardPlane();
  }
  // Connected items are refreshed after this one has turned, so they see its new pose. The copy
  // guards the loop against changes to connectedItems.
  std::vector<engine::Ref<JointItem>> connected = connectedItems;
  for (const engine::Ref<JointItem>& item : connected) {
    if (JointItem* joint = item.Get()) joint->FreshItem();
  }
}

void HydraulicItem::TowardPlane() {
  // Both itemSupportRoot and itemSupportTarget must be set before this is called.
  engine::Transform& root = *itemSupportRoot;
  engine::Transform& rod = *itemSupportTarget;
  // The direction runs from root to rod, and an actionDirection of -1 reverses it. TowardWord3D
  // measures the other way round, from rod to root.
  engine::Vec3 normal = NormalOrZero((rod.position() - root.position()) * static_cast<float>(actionDirection));
  targetNormal = normal;
  int axis = DrivenAxis();
  if (axis < 0) return;
  PointAxis(rod, axis, normal);
  // The rod is pointed first and the body copies its world rotation, which keeps the two parallel.
  root.SetRotation(rod.rotation());
  if (rotationAdjust) {
    engine::Vec3 about(0, 0, 0);
    about[axis] = 1;
    // Both parts spin by the same amount about the driven axis itself, so the roll changes while
    // the direction of that axis does not.
    rod.Rotate(about, rotationAdjustValue, engine::Space::Self);
    root.Rotate(about, rotationAdjustValue, engine::Space::Self);
  }
}

void HydraulicItem::TowardWord3D() {
  int axis = DrivenAxis();
  if (axis < 0) return;
  // measured axis, sign axis, whether the sign angle negates below (true) or above 90, the Euler component stepped
  static constexpr int kMeasured[3] = {0, 1, 2};
  // Angle is unsigned, so the angle to a second axis decides the sign. For axis 0, a normal 10
  // degrees from right and 80 from up falls below 90, which makes the offset -10 and steps the z
  // angle.
  static constexpr int kSign[3] = {1, 0, 1};
  static constexpr bool kNegateBelow[3] = {true, false, false};
  static constexpr int kStepped[3] = {2, 2, 0};
  engine::Transform& root = *itemSupportRoot;
  engine::Transform& rod = *itemSupportTarget;
  for (int pass = 0; pass < 2; ++pass) {
    // The second pass measures again from the rotation the first one has just set.
    engine::Vec3 normal = NormalOrZero((root.position() - rod.position()) * static_cast<float>(actionDirection));
    targetNormal = normal;
    angleOffset = Angle(AxisOf(root, kMeasured[axis]), normal);
    angleSignOffset = Angle(AxisOf(root, kSign[axis]), normal);
    if (kNegateBelow[axis] ? angleSignOffset < 90 : angleSignOffset > 90) angleOffset = -angleOffset;
    // The angles accumulate in actionCurrentValue instead of being read back from the transform,
    // because one rotation has several Euler forms and a read-back could jump between them.
    actionCurrentValue[kStepped[axis]] += GetAngleOffset();
    root.SetLocalEulerAngles(actionCurrentValue);
    rod.SetRotation(root.rotation());
  }
}

float HydraulicItem::GetAngleOffset() {
  float deltaTime = world().time().deltaTime();
  float a = angleOffset;
  float r;
  if (std::abs(a) > useLerpAngleOffset) {
    // Beyond the threshold the step is a share of the offset: 30 degrees with lerp speed 2 and
    // 0.02 s gives 30 * 0.04 = 1.2, and the final scaling makes that 0.012.
    r = a * std::clamp(useLerpAngleOffsetLerpSpeed * deltaTime, 0.0f, 1.0f);
  } else {
    // At or below the threshold the offset is capped instead: 3 degrees with a setting of 0.1 is
    // cut to 1. The setting must not be negative, since std::clamp needs its lower bound not above
    // the upper.
    float most = 10 * word3dRotationMaxAngleDeltaOffset;
    r = std::clamp(a, -most, most);
  }
  float step = r * deltaTime * 0.5f;
  // After this the field holds the step just taken, not the angle that was measured.
  angleOffset = step;
  return step;
}

void HydraulicItem::SetPercentValue(int percent) {
  // An aiming cylinder takes its pose from its joints, so a percentage is ignored there.
  if (!aimMode()) SetCurrentValue(PercentToValue(percent));
}

void HydraulicItem::SetCurrentValue(float targetValue) {
  if (aimMode()) return;
  // Unlike Step, this stores the value as given: the limits are not applied and no running action
  // is ended.
  actionCurrentValue[ValueAxis()] = targetValue;
  ApplyPosition();
}

// ---- JointItemTargetPercentControl

void JointItemTargetPercentControl::Describe(engine::Type<JointItemTargetPercentControl>& type) {
  type.Base<engine::Component>()
      .Field("targetPercentValue", &JointItemTargetPercentControl::targetPercentValue)
      .Field("currentPercentValue", &JointItemTargetPercentControl::currentPercentValue)
      .Field("hydraulicItem", &JointItemTargetPercentControl::hydraulicItem)
      .Field("rotationItem", &JointItemTargetPercentControl::rotationItem)
      .Field("isInAction", &JointItemTargetPercentControl::isInAction)
      .Operation("SetTargetValue", &JointItemTargetPercentControl::SetTargetValue)
      .Operation("SetTargetValue", &JointItemTargetPercentControl::SetTargetValueByName)
      .Operation("SetSpeedByTime", &JointItemTargetPercentControl::SetSpeedByTime);
}

void JointItemTargetPercentControl::OnCreate() {
  // The object's own components are used only when neither reference is set, so a joint assigned
  // by hand is not joined by a second one.
  if (!hydraulicItem && !rotationItem) {
    hydraulicItem = GetComponent<HydraulicItem>();
    rotationItem = GetComponent<RotationItem>();
  }
}

void JointItemTargetPercentControl::OnFrame() {
  auto follow = [this](auto& joint) {
    // The value is read before the step, so isInAction stays true until the frame after the target
    // is reached. With target 50, a reading of 48 steps up and a reading of 50 rests.
    int percent = joint.GetCurrentValuePercent();
    currentPercentValue = percent;
    if (percent < targetPercentValue) {
      joint.StepAction(1);
    } else if (percent > targetPercentValue) {
      joint.StepAction(-1);
    }
    isInAction = percent != targetPercentValue;
  };
  if (HydraulicItem* cylinder = hydraulicItem.Get()) follow(*cylinder);
  // When both are set, the rotation joint comes last, and its percentage and isInAction are the
  // ones kept.
  if (RotationItem* joint = rotationItem.Get()) follow(*joint);
}

void JointItemTargetPercentControl::SetTargetValue(int targetValue, bool immediately) {
  // The target is stored for an immediate jump too; otherwise OnFrame would step the joint back to
  // the old one.
  targetPercentValue = targetValue;
  if (!immediately) return;
  if (HydraulicItem* cylinder = hydraulicItem.Get()) cylinder->SetPercentValue(targetValue);
  if (RotationItem* joint = rotationItem.Get()) joint->SetPercentValue(targetValue);
}

void JointItemTargetPercentControl::SetSpeedByTime(float time) {
  if (time == 0) return;
  if (HydraulicItem* cylinder = hydraulicItem.Get()) {
    // The time is kept along with the speed because the cylinder's BeginAction works the speed out
    // from it again.
    cylinder->actionTargetTime = time;
    cylinder->actionSpeed = std::abs((cylinder->actionLimit.y - cylinder->actionLimit.x) / time);
  }
  if (RotationItem* joint = rotationItem.Get()) {
    joint->actionTargetTime = time;
    // The absolute value leaves the direction to the action's sign alone. Limits of -30 to 60 in 3
    // s give a speed of 30 per second.
    joint->actionSpeed = std::abs((joint->actionLimit.y - joint->actionLimit.x) / time);
  }
}

// ---- AxisForward

void AxisForward::Describe(engine::Type<AxisForward>& type) {
  type.Base<engine::Component>()
      .Field("targetTransform", &AxisForward::targetTransform)
      .Field("itemRotaitonOption", &AxisForward::itemRotaitonOption)
      .Field("targetRotaitonOption", &AxisForward::targetRotaitonOption)
      .Field("upTransform", &AxisForward::upTransform)
      .Field("rotationAdjust", &AxisForward::rotationAdjust)
      .Operation("LookForwardWithAxis", &AxisForward::LookForwardWithAxis)
      .Operation("AutoFindTarget", &AxisForward::AutoFindTarget)
      .Operation("RenameTarget", &AxisForward::RenameTarget);
}

void AxisForward::OnCreate() {
  _myTransform = &transform();
  if (!targetTransform) AutoFindTarget();
}

engine::Vec3 AxisForward::targetUpDirection() {
  if (engine::Transform* up = upTransform.Get()) return up->up();
  return transform().up();
}

void AxisForward::LookForwardWithAxis() {
  engine::Transform* target = targetTransform.Get();
  if (!target) return;
  engine::Transform& self = transform();
  // The item is turned below even when its option is None, because the target's rotation is
  // derived from it; the saved rotation is put back at the end.
  if (itemRotaitonOption == TargetRotaitonOption::None) oldItemRotation = self.rotation();
  self.LookAt(target->position(), targetUpDirection());
  if (glm::dot(rotationAdjust, rotationAdjust) >= 1e-10f) self.Rotate(rotationAdjust, engine::Space::Self);
  if (targetRotaitonOption != TargetRotaitonOption::None) {
    // The target copies the aimed rotation before the item gets its own half turn, so each option
    // is applied to the same starting pose.
    target->SetRotation(self.rotation());
    if (targetRotaitonOption == TargetRotaitonOption::InverseRotation) {
      target->Rotate(engine::Vec3(0, 1, 0), 180, engine::Space::Self);
    }
  }
  switch (itemRotaitonOption) {
    case TargetRotaitonOption::InverseRotation:
      if (targetRotaitonOption == TargetRotaitonOption::InverseRotation) {
        // The target already holds the aimed rotation plus the half turn, so copying it leaves
        // both facing the same way.
        self.SetRotation(target->rotation());
      } else {
        self.Rotate(engine::Vec3(0, 1, 0), 180, engine::Space::Self);
      }
      break;
    case TargetRotaitonOption::None:
      self.SetRotation(oldItemRotation);
      break;
    case TargetRotaitonOption::SameRotation:
      break;
  }
}

void AxisForward::AutoFindTarget() {
  // An object named "Arm" looks for "ArmTarget", first from itself and then from its parent. When
  // neither search succeeds, targetTransform keeps its value.
  std::string name = sceneObject().name() + "Target";
  engine::Transform* found = transform().Find(name);
  if (!found && transform().parent()) found = transform().parent()->Find(name);
  if (found) targetTransform = found;
}

void AxisForward::RenameTarget() {
  // This gives the target the very name AutoFindTarget searches for.
  if (engine::Transform* target = targetTransform.Get()) target->sceneObject().SetName(sceneObject().name() + "Target");
}

// ---- LookTarget

void LookTarget::Describe(engine::Type<LookTarget>& type) {
  type.Base<engine::Component>()
      .Field("target", &LookTarget::target)
      .Field("positionTarget", &LookTarget::positionTarget)
      .Field("positionOffset", &LookTarget::positionOffset)
      .Field("rotateOffeset", &LookTarget::rotateOffeset)
      .Field("scaleZ", &LookTarget::scaleZ)
      .Field("unitLength", &LookTarget::unitLength)
      .Field("executeInEditMode", &LookTarget::executeInEditMode)
      .Operation("Refresh", &LookTarget::Refresh);
}

void LookTarget::Refresh() {
  engine::Transform& self = transform();
  engine::Transform* pin = positionTarget.Get();
  engine::Transform* aim = target.Get();
  // The position is set before LookAt because the aim is measured from where the object stands.
  // The offset is in the pin's local space, so it turns with the pin.
  if (pin) self.SetPosition(pin->TransformPoint(positionOffset));
  if (!aim) return;
  self.LookAt(aim->position());
  // The correction must follow LookAt, which would otherwise overwrite it.
  self.Rotate(rotateOffeset, engine::Space::Self);
  // A unitLength of 0 leaves the scale unchanged instead of dividing by zero.
  if (scaleZ && unitLength != 0) {
    // Without a pin it measures from where it stands.
    engine::Vec3 from = pin ? pin->position() : self.position();
    // The z scale stretches the object over the distance: 3 units with a unitLength of 2 gives
    // 1.5. The x and y scales are reset to 1 each time.
    self.SetLocalScale(engine::Vec3(1, 1, glm::length(aim->position() - from) / unitLength));
  }
}

}  // namespace game
