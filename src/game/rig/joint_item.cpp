/*
 * Moves rig joints between their limits and reports when they arrive. A started rotary joint
 * advances its stored value with each frame or physics step, writes it to its part as Euler
 * angles, then has its connected items refresh from the new pose. The end of an action travels as
 * a callback: from sub-joints to the joint that started them, and from a main step to its
 * sequence, which then starts the next one. Such callbacks can start new actions at once, so state
 * is settled, and lists or callbacks are copied, before control leaves a method.
 */
#include "game/rig/joint_item.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/reflect/type.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace game {
namespace {

engine::Registration<JointItem> jointRegistration("JointItem");
engine::Registration<JointItemConfigure> configureRegistration("JointItemConfigure");
engine::Registration<RotationItem> rotationRegistration("RotationItem");
engine::Registration<LineItem> lineRegistration("LineItem");
engine::Registration<JointItemSequenceAction> sequenceRegistration("JointItemSequenceAction");
engine::EnumRegistration<JointItem::UpdateType> updateTypes("UpdateType", {{"Normal", JointItem::UpdateType::Normal},
                                                                           {"Late", JointItem::UpdateType::Late},
                                                                           {"Fixed", JointItem::UpdateType::Fixed}});

// `axis` must be 0, 1 or 2. DrivenAxis can return -1, so its result has to be tested before it
// comes here.
engine::Vec3 UnitAxis(int axis) {
  engine::Vec3 unit(0, 0, 0);
  unit[axis] = 1;
  return unit;
}

}  // namespace

void PointAxis(engine::Transform& transform, int axis, engine::Vec3 direction) {
  float length = glm::length(direction);
  // Written as a negation so that a NaN length is turned away along with a near-zero one.
  if (!(length > 1e-6f)) return;
  engine::Quat rotation = transform.rotation();
  engine::Vec3 from = glm::normalize(rotation * UnitAxis(axis));
  engine::Vec3 to = direction / length;
  float cosine = glm::dot(from, to);
  // Errors under about 0.08 degrees are left alone.
  if (cosine > 0.999999f) return;
  engine::Quat turn;
  // Near a half turn `s` below would approach 0 and the divisions by it would blow up, so this
  // case has its own path.
  if (cosine < -0.999999f) {
    // Opposite: half a turn about any axis across it.
    engine::Vec3 across = glm::cross(from, engine::Vec3(1, 0, 0));
    // The first cross product vanishes when the axis lies along world x; world y is then certain
    // to lie across it.
    if (glm::dot(across, across) < 1e-6f) across = glm::cross(from, engine::Vec3(0, 1, 0));
    turn = glm::angleAxis(glm::pi<float>(), glm::normalize(across));
  } else {
    engine::Vec3 axisOfTurn = glm::cross(from, to);
    // Builds the half-angle quaternion without trigonometry. For a right angle the cosine is 0,
    // `s` is 1.414, and both the scalar part and the length of the vector part come to 0.707,
    // which is a 90 degree turn.
    float s = std::sqrt((1 + cosine) * 2);
    turn = engine::Quat(s * 0.5f, axisOfTurn.x / s, axisOfTurn.y / s, axisOfTurn.z / s);
  }
  // `turn` is in world space, so it multiplies from the left. Normalizing keeps rounding errors
  // from building up over repeated calls.
  transform.SetRotation(glm::normalize(turn * rotation));
}

// ---- JointItem

void JointItem::Describe(engine::Type<JointItem>& type) {
  type.Base<engine::Component>()
      .Field("actionTargetTime", &JointItem::actionTargetTime)
      .Field("actionDirection", &JointItem::actionDirection)
      .Field("actionCurrentValue", &JointItem::actionCurrentValue)
      .Field("actionLimit", &JointItem::actionLimit)
      .Field("xAxis", &JointItem::xAxis)
      .Field("yAxis", &JointItem::yAxis)
      .Field("zAxis", &JointItem::zAxis)
      .Field("updateType", &JointItem::updateType)
      .Operation("Init", &JointItem::Init)
      .Operation("BeginAction", &JointItem::BeginActionByName)
      .Operation("EndAction", &JointItem::EndAction)
      .Operation("FreshItem", &JointItem::FreshItem)
      .Operation("GetCurrentValue", &JointItem::GetCurrentValue)
      .Operation("GetCurrentValuePercent", &JointItem::GetCurrentValuePercent);
}

// Differs from ValueAxis only when no flag is set: -1 here makes stepping leave the value alone,
// while reading and writing by value fall back to z.
int JointItem::DrivenAxis() const {
  if (xAxis) return 0;
  if (yAxis) return 1;
  if (zAxis) return 2;
  return -1;
}

int JointItem::ValueAxis() const { return xAxis ? 0 : yAxis ? 1 : 2; }

float JointItem::GetCurrentValue() const { return actionCurrentValue[ValueAxis()]; }

// Truncation makes the trip through PercentToValue lossy: with limits -30 and 60 a value of 0
// reads as 33 percent, and 33 percent gives back -0.3.
int JointItem::GetCurrentValuePercent() const {
  float range = actionLimit.y - actionLimit.x;
  if (range == 0) return 0;
  float t = std::clamp((GetCurrentValue() - actionLimit.x) / range, 0.0f, 1.0f);
  return static_cast<int>(t * 100);
}

float JointItem::PercentToValue(int percent) const {
  float t = static_cast<float>(std::clamp(percent, 0, 100)) / 100;
  return actionLimit.x + (actionLimit.y - actionLimit.x) * t;
}

void JointItem::Report(const CallBack& callBack) {
  CallBack call = callBack;
  if (call) call(&sceneObject());
}

// ---- JointItemConfigure

void JointItemConfigure::Describe(engine::Type<JointItemConfigure>& type) {
  type.Field("item", &JointItemConfigure::item)
      .Field("targetDirection", &JointItemConfigure::targetDirection)
      .Field("targetTime", &JointItemConfigure::targetTime)
      .Field("targetLimit", &JointItemConfigure::targetLimit);
}

void JointItemConfigure::BeginAction(JointItem::CallBack callBack, int parentDirection) const {
  JointItem& joint = *item;
  // Limits and time go in before the start, because a rotary joint derives its speed from them and
  // clamps its value to them. They stay in the joint afterwards, replacing what it had.
  joint.actionLimit = targetLimit;
  joint.actionTargetTime = targetTime;
  joint.BeginAction(targetDirection * (parentDirection == 0 ? 1 : parentDirection), std::move(callBack));
}

// ---- RotationItem

void RotationItem::Describe(engine::Type<RotationItem>& type) {
  type.Base<JointItem>()
      .Field("itemRoot", &RotationItem::itemRoot)
      .Field("actionSpeed", &RotationItem::actionSpeed)
      .Field("subJointItem", &RotationItem::subJointItem)
      .Field("subJointItemFinishObject", &RotationItem::subJointItemFinishObject)
      .NotSaved()
      .Field("connectedItems", &RotationItem::connectedItems)
      .Operation("StepAction", &RotationItem::StepAction)
      .Operation("StepActionFixed", &RotationItem::StepActionFixed)
      .Operation("SetPercentValue", &RotationItem::SetPercentValue)
      .Operation("SetCurrentValue", &RotationItem::SetCurrentValue)
      .Operation("RebackMiddlePosition", &RotationItem::RebackMiddlePosition);
}

void RotationItem::OnCreate() {
  if (!itemRoot) itemRoot = &transform();
}

void RotationItem::OnFrame() {
  // An idle joint does not step, so it does not refresh its connected items either.
  if (updateType == UpdateType::Normal && actionDirection != 0) StepAction(static_cast<float>(actionDirection));
}

void RotationItem::OnPhysicsStep() {
  if (updateType == UpdateType::Fixed && actionDirection != 0) StepActionFixed(static_cast<float>(actionDirection));
}

void RotationItem::StepAction(float action) { Step(action, world().time().deltaTime()); }

void RotationItem::StepActionFixed(float action) { Step(action, world().time().fixedDeltaTime()); }

void RotationItem::Step(float action, float deltaTime) {
  int axis = DrivenAxis();
  if (axis >= 0) {
    float value = actionCurrentValue[axis] + actionSpeed * action * deltaTime;
    value = std::min(std::max(value, actionLimit.x), actionLimit.y);
    bool ended = CheckEndActionFlag(value);
    // Stored before EndAction, whose callback may start a new action that clamps and applies this
    // very value.
    actionCurrentValue[axis] = value;
    if (ended) EndAction();
  }
  // The rotation must be written before the refresh, since connected items measure from the
  // positions of the moved parts.
  ApplyRotation();
  FreshItem();
}

void RotationItem::ApplyRotation() {
  if (engine::Transform* root = itemRoot.Get()) root->SetLocalEulerAngles(actionCurrentValue);
}

// With equal limits this is true for any ordinary value, so such an action ends on its first step.
bool RotationItem::CheckEndActionFlag(float& value) const {
  if (value <= actionLimit.x) {
    value = actionLimit.x;
    return true;
  }
  if (value >= actionLimit.y) {
    value = actionLimit.y;
    return true;
  }
  return false;
}

void RotationItem::BeginAction(int targetDirect, CallBack callBack) {
  // Limits of -30 and 60 with a time of 3 give 30 degrees a second; a direction of 2 then covers
  // the sweep in 1.5 seconds. A time of 0 keeps the speed already set.
  if (actionTargetTime != 0) actionSpeed = (actionLimit.y - actionLimit.x) / actionTargetTime;
  endActionCallBack = std::move(callBack);
  actionDirection = targetDirect;
  int axis = DrivenAxis();
  // A value outside new limits jumps to the nearer one at once: 70 with limits 0 and 45 becomes
  // 45.
  if (axis >= 0) actionCurrentValue[axis] = std::min(std::max(actionCurrentValue[axis], actionLimit.x), actionLimit.y);
  ApplyRotation();
  // Cleared before any sub-joint starts, so that reports from the previous action do not count
  // toward this one.
  subJointItemFinishObject.clear();
  engine::Ref<RotationItem> self(this);
  CallBack finish = [self](engine::SceneObject* item) {
    if (RotationItem* joint = self.Get()) joint->FinishItem(item);
  };
  // Copies: a sub-joint's start may re-enter and change the list.
  std::vector<JointItemConfigure> subJoints = subJointItem;
  // Directions multiply: a sub-joint with -1 under a parent started with -1 runs at +1.
  for (const JointItemConfigure& entry : subJoints) entry.BeginAction(finish, actionDirection);
}

void RotationItem::EndAction() {
  // Goes idle first; done after the report, this would stop an action that the callback had just
  // started.
  actionDirection = 0;
  FinishItem(&sceneObject());
}

void RotationItem::FinishItem(engine::SceneObject* item) {
  // Counts reports, not distinct objects: with two sub-joints the third report completes the
  // action. Without a callback nothing is recorded.
  if (endActionCallBack) subJointItemFinishObject.emplace_back(item);
  // The list is kept when the callback fires, so every later report of the same action calls it again.
  if (subJointItemFinishObject.size() >= subJointItem.size() + 1 && endActionCallBack) Report(endActionCallBack);
}

void RotationItem::FreshItem() {
  std::vector<engine::Ref<JointItem>> connected = connectedItems;
  for (const engine::Ref<JointItem>& item : connected) {
    if (JointItem* joint = item.Get()) joint->FreshItem();
  }
}

void RotationItem::SetPercentValue(int percent) { SetCurrentValue(PercentToValue(percent)); }

void RotationItem::SetCurrentValue(float targetValue) {
  actionCurrentValue[ValueAxis()] = targetValue;
  ApplyRotation();
}

// With limits 0 and 90 the middle is 45: a value of 47 steps down, and anything from 44 to 46
// takes a zero step, which still writes the rotation and refreshes connected items.
// `actionDirection` is left untouched.
void RotationItem::RebackMiddlePosition() {
  float middle = (actionLimit.x + actionLimit.y) / 2;
  float value = GetCurrentValue();
  if (value > middle + 1) {
    StepAction(-1);
  } else if (value < middle - 1) {
    StepAction(1);
  } else {
    StepAction(0);
  }
}

// ---- LineItem

void LineItem::Describe(engine::Type<LineItem>& type) {
  type.Base<JointItem>()
      .Field("itemRoot", &LineItem::itemRoot)
      .Field("targetConnect", &LineItem::targetConnect)
      .Field("unitLenght", &LineItem::unitLenght)
      .Field("freshLeftTime", &LineItem::freshLeftTime)
      .Field("targetRotationItem", &LineItem::targetRotationItem)
      .Operation("FreshItemWithoutCheck", &LineItem::FreshItemWithoutCheck)
      .Operation("CheckTargetRotation", &LineItem::CheckTargetRotation);
}

void LineItem::OnCreate() {
  if (!itemRoot) itemRoot = &transform();
}

// With nothing left to wait, the first tick that has any elapsed time refreshes.
void LineItem::OnStart() { freshLeftTime = 0; }

void LineItem::OnFrame() {
  if (updateType == UpdateType::Normal) Tick(world().time().deltaTime());
}

void LineItem::OnPhysicsStep() {
  if (updateType == UpdateType::Fixed) Tick(world().time().fixedDeltaTime());
}

void LineItem::Tick(float deltaTime) {
  freshLeftTime -= deltaTime;
  if (freshLeftTime < 0) {
    // The overshoot is dropped, so the real interval is a whole number of ticks: 0.05 seconds at
    // 0.02 a tick refreshes on every third tick. An interval of 0 refreshes on every tick with
    // elapsed time.
    freshLeftTime = actionTargetTime;
    FreshItem();
  }
}

void LineItem::Init() {
  // Takes over the modelled scale, because a refresh writes all three components and computes only
  // the driven one.
  if (engine::Transform* root = itemRoot.Get()) actionCurrentValue = root->localScale();
}

bool LineItem::CheckTargetRotation() const {
  // False for an empty list, so a rod without listed joints changes only through
  // FreshItemWithoutCheck.
  return std::any_of(targetRotationItem.begin(), targetRotationItem.end(),
                     [](const engine::Ref<RotationItem>& joint) { return joint && joint->actionDirection != 0; });
}

void LineItem::FreshItem() {
  if (CheckTargetRotation()) FreshItemWithoutCheck();
}

void LineItem::FreshItemWithoutCheck() {
  engine::Transform& root = *itemRoot;
  int axis = DrivenAxis();
  if (axis >= 0) {
    engine::Vec3 toTarget = targetConnect->position() - root.position();
    float distance = glm::length(toTarget);
    // A zero unit would make the rod infinitely long; treat it as one metre.
    actionCurrentValue[axis] = unitLenght != 0 ? distance / unitLenght : distance;
    // A direction of -1 points the axis away from the connection. With 0 the vector is zero, so
    // the rod keeps its rotation and only its scale changes.
    PointAxis(root, axis, toTarget * static_cast<float>(actionDirection));
  }
  root.SetLocalScale(actionCurrentValue);
}

// ---- JointItemSequenceAction

void JointItemSequenceAction::Describe(engine::Type<JointItemSequenceAction>& type) {
  type.Base<engine::Component>()
      .Field("inSequenceActionState", &JointItemSequenceAction::inSequenceActionState)
      .Field("sequenceAction", &JointItemSequenceAction::sequenceAction)
      .Field("sequenceActionSynchronization", &JointItemSequenceAction::sequenceActionSynchronization)
      .Field("sequenceActionSynchronization2", &JointItemSequenceAction::sequenceActionSynchronization2)
      .Field("currentActionList", &JointItemSequenceAction::currentActionList)
      .NotSaved()
      .Operation("Init", &JointItemSequenceAction::Init)
      .Operation<void()>("BeginSequenceAction", &JointItemSequenceAction::BeginSequenceAction);
}

void JointItemSequenceAction::Init() {
  for (const auto* list : {&sequenceAction, &sequenceActionSynchronization, &sequenceActionSynchronization2}) {
    for (const JointItemConfigure& entry : *list) {
      if (JointItem* joint = entry.item.Get()) joint->Init();
    }
  }
}

void JointItemSequenceAction::BeginSequenceAction(std::function<void()> callBack) {
  // A refused start drops the new `callBack` uncalled; the running sequence keeps its own.
  if (inSequenceActionState) return;
  if (sequenceAction.empty()) {
    // Nothing could ever end such a sequence, so it would hold its caller forever: refuse it.
    engine::LogError("closeCapClamp List Error!");
    return;
  }
  currentActionList.clear();
  sequenceActionCallBack = std::move(callBack);
  // Set before the first step starts, so that a step ending within its own start finds the
  // sequence already running.
  inSequenceActionState = true;
  BeginStep(0);
}

void JointItemSequenceAction::BeginStep(size_t index) {
  engine::Ref<JointItemSequenceAction> self(this);
  JointItem::CallBack finish = [self](engine::SceneObject* item) {
    if (JointItemSequenceAction* sequence = self.Get()) sequence->SequenceActionFinish(item);
  };
  // A copy, since starting the joint can run code that changes the list.
  JointItemConfigure main = sequenceAction[index];
  main.BeginAction(finish, 0);
  for (const auto* list : {&sequenceActionSynchronization, &sequenceActionSynchronization2}) {
    if (index < list->size() && (*list)[index].item) {
      JointItemConfigure entry = (*list)[index];
      // Started without a callback, so the sequence does not wait for these: the next step begins
      // when the main joint ends, even if they are still moving.
      entry.BeginAction(nullptr, 0);
    }
  }
}

void JointItemSequenceAction::SequenceActionFinish(engine::SceneObject* item) {
  if (sequenceAction.empty()) {
    engine::LogError("closeCapClamp List Error!");
    return;
  }
  currentActionList.emplace_back(item);
  // The number of finished steps is also the index of the next one: after the first report it is
  // 1, which starts the second entry.
  size_t count = currentActionList.size();
  if (count >= sequenceAction.size()) {
    // Cleared before the callback, so that the callback can begin a new sequence instead of being
    // refused.
    inSequenceActionState = false;
    // Called through a copy, because a new sequence begun inside it replaces the stored callback
    // while this one is still running.
    std::function<void()> call = sequenceActionCallBack;
    if (call) call();
    return;
  }
  BeginStep(count);
}

}  // namespace game
