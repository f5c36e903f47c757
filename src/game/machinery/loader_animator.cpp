/*
 * Runs a loader's loading and unloading as queues of steps, where the end of one step starts the
 * next. LoaderJointAnimator owns the queue and the bucket poses; LoaderAnimator rolls the vehicle
 * forward and back, using the same VehiclePositionAiControl as the approach drives. Approach and
 * bucket steps go on through the callback they were handed, while a finished roll calls
 * NextMission itself. inActionState keeps approach and bucket steps from overlapping, and
 * inLoadState or inUnloadState spans a whole run. Control is taken from the player when a run
 * starts and handed back by its last step.
 */
#include "game/machinery/loader_animator.h"

#include <utility>

#include "engine/base/log.h"
#include "engine/physics/rigid_body.h"
#include "engine/reflect/type.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/vehicle/wheel_vehicle.h"
#include "game/cargo/conveyor.h"
#include "game/core/main.h"
#include "game/level/car_park_game_rule.h"
#include "game/rig/joint_item.h"
#include "game/vehicles/attachments.h"

namespace game {

namespace {
engine::Registration<LoaderJointAnimator> jointRegistration("LoaderJointAnimator");
engine::Registration<LoaderAnimator> loaderRegistration("LoaderAnimator");

using NoteHandler = void (LoaderJointAnimator::*)(const engine::Notification&);
using Plain = void (LoaderJointAnimator::*)();

// Scripted driving opens the gate on arrival; a run keeps the loader out of the player's hands until it ends.
void CloseGate(engine::WheelVehicle* vehicle) {
  if (vehicle) vehicle->canControl = false;
}
}  // namespace

// --- LoaderJointAnimator ---

void LoaderJointAnimator::Describe(engine::Type<LoaderJointAnimator>& type) {
  // The casts choose one overload of each name: LoadObject and UnloadObject without arguments,
  // ShowOres and DestroyOreInstances with a notification. These four operation names are also the
  // ones observed in OnCreate, so change them together.
  type.Base<engine::Component>()
      .Field("carTarget", &LoaderJointAnimator::carTarget)
      .Field("aiControl", &LoaderJointAnimator::aiControl)
      .Field("inActionState", &LoaderJointAnimator::inActionState)
      .Field("inLoadState", &LoaderJointAnimator::inLoadState)
      .Field("inUnloadState", &LoaderJointAnimator::inUnloadState)
      .Field("targetLoadPosition", &LoaderJointAnimator::targetLoadPosition)
      .Field("targetUnloadPosition", &LoaderJointAnimator::targetUnloadPosition)
      .Field("loaderBackwardOffset", &LoaderJointAnimator::loaderBackwardOffset)
      .Field("loaderForwardOffset", &LoaderJointAnimator::loaderForwardOffset)
      .Field("carsMoveOffsetValue", &LoaderJointAnimator::carsMoveOffsetValue)
      .Field("carMoveDuration", &LoaderJointAnimator::carMoveDuration)
      .Field("upShovelToTopSequence", &LoaderJointAnimator::upShovelToTopSequence)
      .Field("inUpShovelToTopState", &LoaderJointAnimator::inUpShovelToTopState)
      .Field("upShovelToUnloadSequence", &LoaderJointAnimator::upShovelToUnloadSequence)
      .Field("inUpShovelToUnloadState", &LoaderJointAnimator::inUpShovelToUnloadState)
      .Field("downShovelToHoldSequence", &LoaderJointAnimator::downShovelToHoldSequence)
      .Field("inDownShovelToHoldState", &LoaderJointAnimator::inDownShovelToHoldState)
      .Field("upShovelToHoldSequence", &LoaderJointAnimator::upShovelToHoldSequence)
      .Field("inUpShovelToHoldState", &LoaderJointAnimator::inUpShovelToHoldState)
      .Field("downShovelToBottomSequence", &LoaderJointAnimator::downShovelToBottomSequence)
      .Field("inDownShovelToBottomState", &LoaderJointAnimator::inDownShovelToBottomState)
      .Field("keepUnloadStateDuration", &LoaderJointAnimator::keepUnloadStateDuration)
      .Field("inKeepUnloadState", &LoaderJointAnimator::inKeepUnloadState)
      .Field("tempOres", &LoaderJointAnimator::tempOres)
      .Field("hasShowOres", &LoaderJointAnimator::hasShowOres)
      .Field("oreInstances", &LoaderJointAnimator::oreInstances)
      .Field("goodTriger", &LoaderJointAnimator::goodTriger)
      .Field("shovelAirCollider", &LoaderJointAnimator::shovelAirCollider)
      .Field("lockPositionFlag", &LoaderJointAnimator::lockPositionFlag)
      .Field("inCollectingTrashState", &LoaderJointAnimator::inCollectingTrashState)
      .Operation("LoadObject", static_cast<Plain>(&LoaderJointAnimator::LoadObject))
      .Operation("UnloadObject", static_cast<Plain>(&LoaderJointAnimator::UnloadObject))
      .Operation("NextMission", &LoaderJointAnimator::NextMission)
      .Operation("Init", &LoaderJointAnimator::Init)
      .Operation("ToggleAllActionState", &LoaderJointAnimator::ToggleAllActionState)
      .Operation("ShowOres", static_cast<NoteHandler>(&LoaderJointAnimator::ShowOres))
      .Operation("DestroyOreInstances", static_cast<NoteHandler>(&LoaderJointAnimator::DestroyOreInstances));
}

engine::Transform& LoaderJointAnimator::MyTransform() const { return transform(); }

// Roll distance for the player's current car, looked up by car index. An index outside the list
// gives 0: with three entries, index 2 reads the last one and index 3 yields 0, which leaves a
// roll only the extra offset of a load run.
float LoaderJointAnimator::carMoveOffset() const {
  const int index = Main::Sington().GetUserCarIndex();
  if (index < 0 || index >= static_cast<int>(carsMoveOffsetValue.size())) return 0;
  return carsMoveOffsetValue[index];
}

void LoaderJointAnimator::OnCreate() {
  engine::NotificationCenter& notes = world().notifications();
  notes.AddObserver(*this, "LoadObject");
  notes.AddObserver(*this, "UnloadObject");
  notes.AddObserver(*this, "ShowOres");
  notes.AddObserver(*this, "DestroyOreInstances");
}

// Initialises the vehicle side as well, so its car, body and wheel references are set whichever of
// the two components starts first. LoaderAnimator::Init may run twice, because it looks everything
// up afresh and clears its wheel list before filling it.
void LoaderJointAnimator::OnStart() {
  Init();
  if (LoaderAnimator* animator = carTarget.Get()) animator->Init();
}

// Puts the bucket bookkeeping into its starting state. Since the hold flag is left set,
// UpShovelToHoldAction is refused until another bucket step has moved the bucket away from that
// pose.
void LoaderJointAnimator::Init() {
  if (engine::SceneObject* ores = tempOres.Get()) ores->SetActive(false);
  for (const auto* sequence : {&upShovelToTopSequence, &upShovelToUnloadSequence, &downShovelToHoldSequence,
                               &upShovelToHoldSequence, &downShovelToBottomSequence}) {
    if (JointItemSequenceAction* action = sequence->Get()) action->Init();
  }
  inActionState = false;
  inUpShovelToUnloadState = false;
  inUpShovelToTopState = false;
  inDownShovelToHoldState = false;
  inDownShovelToBottomState = false;
  inUpShovelToHoldState = true;  // the bucket starts in the hold pose
}

// Sets the pose flags that the bucket steps test before they start. With true, each of those steps
// is refused as if its pose had already been reached; with false, any of them may start again.
// inActionState is left alone, so a step in progress still blocks the others.
void LoaderJointAnimator::ToggleAllActionState(bool targetFlag) {
  inUpShovelToTopState = targetFlag;
  inUpShovelToUnloadState = targetFlag;
  inDownShovelToHoldState = targetFlag;
  inUpShovelToHoldState = targetFlag;
  inDownShovelToBottomState = targetFlag;
  inKeepUnloadState = targetFlag;
}

// While lockPositionFlag is set, horizontal speed and spin are cancelled every frame. The vertical
// speed is kept so that the loader can still fall and settle on the ground.
void LoaderJointAnimator::OnFrame() {
  if (!lockPositionFlag) return;
  const LoaderAnimator* animator = carTarget.Get();
  if (engine::RigidBody* body = animator ? animator->carRigidbody.Get() : nullptr) {
    body->SetVelocity({0, body->velocity().y, 0});
    body->SetAngularVelocity({0, 0, 0});
  }
}

void LoaderJointAnimator::SetLoaderControl(bool flag) {
  const LoaderAnimator* animator = carTarget.Get();
  if (engine::WheelVehicle* car = animator ? animator->targetCar.Get() : nullptr) car->canControl = flag;
}

void LoaderJointAnimator::ToggleCameraView(ActionFlags flags) {
  // The referee's action camera only knows whether a run is on.
  if (CarParkGameRule* referee = CarParkGameRule::single.Get())
    referee->ToggleActionCameraView(flags != ActionFlags::None);
}

// The runs.

void LoaderJointAnimator::LoadObject(Action callBack) {
  // Either run holds the loader; a second one started over it would drive and tip with the first one's queue.
  if (inActionState || inLoadState || inUnloadState) return;
  // OnFrame would otherwise go on cancelling the body's horizontal speed and hold the loader in
  // place during the run's drives.
  lockPositionFlag = false;
  ToggleCameraView(ActionFlags::LoadObject);
  SetLoaderControl(false);
  loadStateCallBack = std::move(callBack);
  // Has to be set before the queue starts, because both rolls read it to add the load offsets to
  // their distance. EndLoadObject clears it.
  inLoadState = true;
  missionActionList.clear();
  missionActionList.emplace_back([this](Action next) { MoveToLoadPositionAction(std::move(next)); });
  missionActionList.emplace_back([this](Action next) { DownShovelToBottomAction(std::move(next)); });
  missionActionList.emplace_back([this](Action next) { CarForward(std::move(next)); });
  missionActionList.emplace_back([this](Action next) { UpShovelToHoldAction(std::move(next)); });
  missionActionList.emplace_back([this](Action next) { CarBackward(std::move(next)); });
  missionActionList.emplace_back([this](Action next) { EndLoadObject(std::move(next)); });
  NextMission();
}

void LoaderJointAnimator::UnloadObject(Action callBack) {
  // The same guard as in LoadObject: one run at a time, and none while a single approach or bucket
  // step is in progress. A refused call returns before it touches the queue or the stored
  // callback.
  if (inActionState || inUnloadState || inLoadState) return;
  lockPositionFlag = false;
  ToggleCameraView(ActionFlags::UnloadObject);
  SetLoaderControl(false);
  unloadStateCallBack = std::move(callBack);
  inUnloadState = true;
  missionActionList.clear();
  // The order matters: the bucket is raised to the top before the loader rolls forward, and it
  // rolls back only after the tipped pose has been held for its time.
  missionActionList.emplace_back([this](Action next) { MoveToUnloadPositionAction(std::move(next)); });
  missionActionList.emplace_back([this](Action next) { UpShovelToTopAction(std::move(next)); });
  missionActionList.emplace_back([this](Action next) { CarForward(std::move(next)); });
  missionActionList.emplace_back([this](Action next) { UpShovelToUnloadAction(std::move(next)); });
  missionActionList.emplace_back([this](Action next) { KeepUnloadStateAction(std::move(next)); });
  missionActionList.emplace_back([this](Action next) { CarBackward(std::move(next)); });
  missionActionList.emplace_back([this](Action next) { EndUnloadObject(std::move(next)); });
  // Covers an unload with no load before it, which would otherwise tip an empty bucket. After a
  // load the ores have already been shown and ShowOres returns at once.
  world().notifications().Post("ShowOres", this);
  world().notifications().Post("HideArrow", this);
  NextMission();
}

// Last step of the load queue, so it ignores the callback that would ask for another step. The
// state flag is cleared and control handed back before the stored callback is called: that
// callback may start an unload, which the flag would refuse and which has to take control away
// again.
void LoaderJointAnimator::EndLoadObject(Action) {
  inLoadState = false;
  ToggleCameraView(ActionFlags::None);
  SetLoaderControl(true);
  world().notifications().Post("EndLoaderLoad", this);
  if (Action call = std::exchange(loadStateCallBack, nullptr)) call();
}

// Mirrors EndLoadObject for the unload queue. The callback is moved out of its member before the
// call, so one stored by a run that starts inside it is not wiped afterwards.
void LoaderJointAnimator::EndUnloadObject(Action) {
  inUnloadState = false;
  ToggleCameraView(ActionFlags::None);
  SetLoaderControl(true);
  world().notifications().Post("EndLoaderUnload", this);
  if (Action call = std::exchange(unloadStateCallBack, nullptr)) call();
}

// Starts the next queued step and hands it a callback that leads back here. The step is taken out
// of the queue before it runs, because it may finish at once and re-enter this method, or its
// callback may start a new run that clears the queue. Holding it in a local also keeps the closure
// alive while it executes. An empty queue ends the chain.
void LoaderJointAnimator::NextMission() {
  if (missionActionList.empty()) return;
  Step step = std::move(missionActionList.front());
  missionActionList.pop_front();
  step([this] { NextMission(); });
}

// Drive steps.

bool LoaderJointAnimator::MoveTo(engine::Transform* target, Action& stored, Action callBack,
                                 void (LoaderJointAnimator::*end)()) {
  VehiclePositionAiControl* driver = aiControl.Get();
  // Refuses before anything is stored, so a rejected request cannot overwrite the callback of a
  // move in progress. The driver's own flag is tested too, because rolls use the same driver
  // without setting this object's inActionState.
  if (inActionState || !driver || driver->inActionState) return false;
  stored = std::move(callBack);
  // Set before the driver is called: if the target counts as reached at once, EndMove clears the
  // flag, and setting it afterwards would block the steps that follow.
  inActionState = true;
  driver->BeginMoveTargetPosition(target, driver->pointCondition, [this, end] { (this->*end)(); });
  return true;
}

// Shared end of both approach drives. inActionState is cleared before the callback, since the
// callback starts the next queued step and a bucket step is refused while the flag is set.
void LoaderJointAnimator::EndMove(Action& stored) {
  inActionState = false;
  if (const VehiclePositionAiControl* driver = aiControl.Get()) CloseGate(driver->carTarget.Get());
  if (Action call = std::exchange(stored, nullptr)) call();
}

void LoaderJointAnimator::MoveToLoadPositionAction(Action callBack) {
  MoveTo(targetLoadPosition.Get(), moveToLoadPositionCallBack, std::move(callBack),
         &LoaderJointAnimator::EndMoveToLoadPositionAction);
}

void LoaderJointAnimator::EndMoveToLoadPositionAction() { EndMove(moveToLoadPositionCallBack); }

void LoaderJointAnimator::MoveToUnloadPositionAction(Action callBack) {
  MoveTo(targetUnloadPosition.Get(), moveToUnloadPositionCallBack, std::move(callBack),
         &LoaderJointAnimator::EndMoveToUnloadPositionAction);
}

void LoaderJointAnimator::EndMoveToUnloadPositionAction() { EndMove(moveToUnloadPositionCallBack); }

// Bucket steps.

void LoaderJointAnimator::ClearBucketFlags() {
  inUpShovelToTopState = false;
  inUpShovelToUnloadState = false;
  inDownShovelToHoldState = false;
  inUpShovelToHoldState = false;
  inDownShovelToBottomState = false;
}

// Common start of the sequence-driven bucket steps. poseFlag refers to the flag of the pose being
// asked for, and stored to the member that keeps the callback until the sequence ends. Returns
// false and changes nothing when another step is in progress or the bucket already has that pose.
bool LoaderJointAnimator::BeginBucketStep(const engine::Ref<JointItemSequenceAction>& sequence, bool& poseFlag,
                                          Action& stored, Action callBack, void (LoaderJointAnimator::*end)()) {
  if (inActionState || poseFlag) return false;
  stored = std::move(callBack);
  // All pose flags are cleared before the requested one is set, so one pose at most is marked. In
  // a load run, going to the bottom clears the hold flag, and that is what lets the later rise to
  // hold be accepted.
  ClearBucketFlags();
  inKeepUnloadState = false;
  inActionState = true;
  poseFlag = true;
  if (JointItemSequenceAction* action = sequence.Get()) {
    action->BeginSequenceAction([this, end] { (this->*end)(); });
  } else {
    engine::LogWarning("{}: a bucket step has no sequence", engine::Component::Describe());
  }
  return true;
}

// Shared end of the bucket steps. The pose flag stays set, because it now records where the bucket
// is; only the busy flag is released, and that before the callback asks for the next step.
void LoaderJointAnimator::EndBucketStep(Action& stored) {
  inActionState = false;
  if (Action call = std::exchange(stored, nullptr)) call();
}

void LoaderJointAnimator::DownShovelToBottomAction(Action callBack) {
  BeginBucketStep(downShovelToBottomSequence, inDownShovelToBottomState, downShovelToBottomCallBack,
                  std::move(callBack), &LoaderJointAnimator::EndDownShovelToBottomAction);
}

void LoaderJointAnimator::EndDownShovelToBottomAction() { EndBucketStep(downShovelToBottomCallBack); }

void LoaderJointAnimator::UpShovelToHoldAction(Action callBack) {
  // The ores appear as the bucket starts to rise from the bottom, and only if the step was really
  // accepted.
  if (BeginBucketStep(upShovelToHoldSequence, inUpShovelToHoldState, upShovelToHoldCallBack, std::move(callBack),
                      &LoaderJointAnimator::EndUpShovelToHoldAction)) {
    world().notifications().Post("ShowOres", this);
  }
}

void LoaderJointAnimator::EndUpShovelToHoldAction() { EndBucketStep(upShovelToHoldCallBack); }

void LoaderJointAnimator::DownShovelToHoldAction(Action callBack) {
  BeginBucketStep(downShovelToHoldSequence, inDownShovelToHoldState, downShovelToHoldCallBack, std::move(callBack),
                  &LoaderJointAnimator::EndDownShovelToHoldAction);
}

void LoaderJointAnimator::EndDownShovelToHoldAction() { EndBucketStep(downShovelToHoldCallBack); }

void LoaderJointAnimator::UpShovelToTopAction(Action callBack) {
  BeginBucketStep(upShovelToTopSequence, inUpShovelToTopState, upShovelToTopCallBack, std::move(callBack),
                  &LoaderJointAnimator::EndUpShovelToTopAction);
}

void LoaderJointAnimator::EndUpShovelToTopAction() { EndBucketStep(upShovelToTopCallBack); }

void LoaderJointAnimator::UpShovelToUnloadAction(Action callBack) {
  if (!BeginBucketStep(upShovelToUnloadSequence, inUpShovelToUnloadState, upShovelToUnloadCallBack, std::move(callBack),
                       &LoaderJointAnimator::EndUpShovelToUnloadAction)) {
    return;
  }
  // The ore leaves the bucket a little before the tip ends, whatever the game's time scale.
  float delay = 0;
  // Only the first entry of the sequence sets the moment: with a targetTime of 2 s, UnloadOres is
  // posted after 1.5 s. Without a sequence or entries the delay stays 0.
  if (const JointItemSequenceAction* action = upShovelToUnloadSequence.Get();
      action && !action->sequenceAction.empty()) {
    delay = action->sequenceAction[0].targetTime - 0.5f;
  }
  world()
      .tweens()
      .DelayedCall(
          delay, [this] { world().notifications().Post("UnloadOres", this); }, this)
      .SetUnscaled();
}

void LoaderJointAnimator::EndUpShovelToUnloadAction() {
  // Switched off once the tip is complete and before the callback, so the hold that follows begins
  // without it.
  if (engine::Transform* air = shovelAirCollider.Get()) air->sceneObject().SetActive(false);
  EndBucketStep(upShovelToUnloadCallBack);
}

void LoaderJointAnimator::KeepUnloadStateAction(Action callBack) {
  // Holds the tipped bucket by a timer instead of a joint sequence, which is why it does its own
  // bookkeeping and does not go through BeginBucketStep. The wait runs in unscaled time, so
  // slowing or stopping the game's clock does not stretch it.
  if (inActionState || inKeepUnloadState) return;
  engine::LogInfo("KeepUnloadStateAction : {}", world().time().time());
  keepUnloadStateCallBack = std::move(callBack);
  ClearBucketFlags();
  inActionState = true;
  inKeepUnloadState = true;
  world()
      .tweens()
      .DelayedCall(
          keepUnloadStateDuration, [this] { EndKeepUnloadStateAction(); }, this)
      .SetUnscaled();
}

// Unlike the other bucket steps this one clears its own flag when it ends. No pose flag is set
// after that, so the next bucket step may be any of them.
void LoaderJointAnimator::EndKeepUnloadStateAction() {
  engine::LogInfo("EndKeepUnloadStateAction : {}", world().time().time());
  inActionState = false;
  inKeepUnloadState = false;
  if (Action call = std::exchange(keepUnloadStateCallBack, nullptr)) call();
}

// Rolls.

void LoaderJointAnimator::CarForward(Action callBack) {
  // The callback handed over here is not what continues the queue: LoaderAnimator leaves it
  // uncalled and FinishRoll calls NextMission. Calling it as well would advance the queue twice
  // and start two steps at once.
  if (LoaderAnimator* animator = carTarget.Get()) animator->CarForward(std::move(callBack));
}

void LoaderJointAnimator::CarBackward(Action callBack) {
  if (LoaderAnimator* animator = carTarget.Get()) animator->CarBackward(std::move(callBack));
}

// Ores.

void LoaderJointAnimator::ShowOres(const engine::Notification&) {
  // Both runs post this notification, so the flag lets the first one through and turns a repeat
  // into nothing.
  if (hasShowOres) return;
  hasShowOres = true;
  engine::LogInfo("Show Ores {}", world().time().time());
  if (engine::SceneObject* ores = tempOres.Get()) ores->SetActive(true);
}

// Nothing is destroyed: the ore object is only switched off, and tempOres keeps pointing at it.
void LoaderJointAnimator::DestroyOreInstances(const engine::Notification&) {
  if (engine::SceneObject* ores = tempOres.Get()) ores->SetActive(false);
}

// --- LoaderAnimator ---

void LoaderAnimator::Describe(engine::Type<LoaderAnimator>& type) {
  type.Base<engine::Component>()
      .Field("targetCar", &LoaderAnimator::targetCar)
      .Field("carRigidbody", &LoaderAnimator::carRigidbody)
      .Field("carForwardOrBackward", &LoaderAnimator::carForwardOrBackward)
      .Field("lockIsKinematicFlag", &LoaderAnimator::lockIsKinematicFlag)
      .Field("oldPosition", &LoaderAnimator::oldPosition)
      .Field("oldRotation", &LoaderAnimator::oldRotation)
      .Field("trashMasterRoot", &LoaderAnimator::trashMasterRoot)
      .Field("loaderJointAnimator", &LoaderAnimator::loaderJointAnimator)
      .Field("wheelRotationAdjustList", &LoaderAnimator::wheelRotationAdjustList)
      .Field("currentStopStageTransform", &LoaderAnimator::currentStopStageTransform)
      .Field("targetOpenContainerPosition", &LoaderAnimator::targetOpenContainerPosition)
      .Field("forwardAndBackwardPointCondition", &LoaderAnimator::forwardAndBackwardPointCondition)
      .Field("targetAiPosition", &LoaderAnimator::targetAiPosition)
      .Operation("Init", &LoaderAnimator::Init)
      .Operation("FinishCarForward", &LoaderAnimator::FinishCarForward)
      .Operation("FinishCarBackward", &LoaderAnimator::FinishCarBackward)
      .Operation("RotationWheel", &LoaderAnimator::RotationWheel)
      .Operation("EndRotationWheel", &LoaderAnimator::EndRotationWheel)
      .Operation("GetWheelRotationAdjustList", &LoaderAnimator::GetWheelRotationAdjustList)
      .Operation("ToggleCarRigidbodyIsKinematic", &LoaderAnimator::ToggleCarRigidbodyIsKinematic)
      .Operation("AdjustClampFrameLocalPosition", &LoaderAnimator::AdjustClampFrameLocalPosition);
}

void LoaderAnimator::OnStart() { Init(); }

// Looks for the vehicle on the topmost object of the hierarchy, so the loader's WheelVehicle has
// to sit there, with its rigid body beside it. If it is missing, the car, body and root references
// are all empty, and the methods that use them skip their work.
void LoaderAnimator::Init() {
  GetWheelRotationAdjustList();
  engine::SceneObject& root = transform().root()->sceneObject();
  targetCar = root.GetComponent<engine::WheelVehicle>();
  carRigidbody = targetCar ? targetCar->GetComponent<engine::RigidBody>() : nullptr;
  trashMasterRoot = targetCar ? &targetCar->transform() : nullptr;
}

void LoaderAnimator::GetWheelRotationAdjustList() {
  wheelRotationAdjustList.clear();
  for (WheelRotationAdjust* wheel :
       transform().root()->sceneObject().GetComponentsInChildren<WheelRotationAdjust>(true)) {
    wheelRotationAdjustList.emplace_back(wheel);
  }
}

// Drives the vehicle to target with the joint animator's driver and calls finish on arrival.
// Without a driver or a target point it logs a warning and starts nothing.
void LoaderAnimator::Roll(engine::Vec3 target, void (LoaderAnimator::*finish)()) {
  LoaderJointAnimator* joint = loaderJointAnimator.Get();
  VehiclePositionAiControl* driver = joint ? joint->aiControl.Get() : nullptr;
  engine::Transform* point = targetAiPosition.Get();
  if (!driver || !point) {
    engine::LogWarning("{}: a roll needs the joint animator's driver and a target point",
                       engine::Component::Describe());
    return;
  }
  // Tells OnFrame that the vehicle is meant to move, so a locked pose follows it instead of
  // pulling it back.
  carForwardOrBackward = true;
  // The target point must stand still in the world. Left as a child of the loader, it would travel
  // along with it and keep its distance.
  point->SetParent(nullptr, true);
  point->SetPosition(target);
  driver->BeginMoveTargetPosition(point, forwardAndBackwardPointCondition, [this, finish] { (this->*finish)(); });
}

// Aims straight ahead of where the loader stands now. With a car offset of 3 and a forward offset
// of 1, a load run rolls 4 units and an unload run 3. The unnamed callback is left uncalled,
// because FinishRoll continues the queue.
void LoaderAnimator::CarForward(Action) {
  const LoaderJointAnimator* joint = loaderJointAnimator.Get();
  const engine::Transform* root = trashMasterRoot.Get();
  if (!joint || !root) return;
  float x = joint->carMoveOffset();
  if (joint->inLoadState) x += joint->loaderForwardOffset;
  Roll(root->position() + x * root->forward(), &LoaderAnimator::FinishCarForward);
}

// Measures the way back from the stop stage and not from the loader, so small errors of the
// approach and the forward roll do not add up in the final position. With an offset of 4, the
// target lies 4 units behind the stage along the stage's own forward, wherever near it the loader
// stands.
void LoaderAnimator::CarBackward(Action) {
  const LoaderJointAnimator* joint = loaderJointAnimator.Get();
  engine::Transform* root = trashMasterRoot.Get();
  if (!joint || !root) return;
  float a = joint->carMoveOffset();
  if (joint->inLoadState) a += joint->loaderBackwardOffset;
  if (!currentStopStageTransform) currentStopStageTransform = root;
  const engine::Vec3 offset = currentStopStageTransform->position() - root->position();
  const float b = glm::length(engine::Vec2(offset.x, offset.z));
  engine::LogInfo("Doistance With StopStaage {}", b);
  // A stage more than 5 units away horizontally is taken to belong to another place. The loader's
  // own transform replaces it, which turns the move into a plain roll back from the current
  // position. Height is ignored: a stage 3 units off in x and 4 in z is exactly 5 away and is
  // still used.
  if (b > 5) currentStopStageTransform = root;
  const engine::Transform& stage = *currentStopStageTransform;
  engine::Vec3 target = stage.position() - a * stage.forward();
  // The stage may lie higher or lower than the loader; taking the loader's own height keeps the
  // target on its level.
  target.y = root->position().y;
  targetOpenContainerPosition = target;
  Roll(target, &LoaderAnimator::FinishCarBackward);
}

// Common end of both rolls. The gate is closed before NextMission and not after it, because behind
// the backward roll waits the step that ends the run and gives control back; closing it later
// would lock the player out again.
void LoaderAnimator::FinishRoll() {
  EndRotationWheel();
  // Scripted driving hands the loader back on arrival; the run is not over, so the gate closes before it goes on.
  CloseGate(targetCar.Get());
  if (LoaderJointAnimator* joint = loaderJointAnimator.Get()) joint->NextMission();
  carForwardOrBackward = false;
}

void LoaderAnimator::FinishCarForward() { FinishRoll(); }

void LoaderAnimator::FinishCarBackward() { FinishRoll(); }

// Makes the wheels turn for a movement that the vehicle's own drive does not produce. The car is
// marked as controlled from outside and keeps its exhaust running until EndRotationWheel takes
// both back.
void LoaderAnimator::RotationWheel(float distance, float time) {
  if (engine::WheelVehicle* car = targetCar.Get()) {
    car->keepEmitNormalExhaust = true;
    car->controlByOther = true;
  }
  for (const auto& wheel : wheelRotationAdjustList) {
    if (wheel) wheel->AdjustRotation(distance, time);
  }
}

// Undoes RotationWheel, and does no harm when no wheel rotation was started, since it only writes
// resting values. FinishRoll relies on this and calls it after every roll.
void LoaderAnimator::EndRotationWheel() {
  if (engine::WheelVehicle* car = targetCar.Get()) {
    car->keepEmitNormalExhaust = false;
    car->controlByOther = false;
  }
  for (const auto& wheel : wheelRotationAdjustList) {
    if (wheel) wheel->rotationAdjustSpeed = 0;
  }
}

// Does not change the body's kinematic state: it sets the flag by which OnFrame pins the vehicle,
// and opens or closes the player's control with it. The pose is recorded first, because OnFrame
// would otherwise put the vehicle back at an older one.
void LoaderAnimator::ToggleCarRigidbodyIsKinematic(bool isKinematicFlag) {
  if (isKinematicFlag) {
    if (const engine::Transform* root = trashMasterRoot.Get()) {
      oldPosition = root->position();
      oldRotation = root->rotation();
    }
    lockIsKinematicFlag = true;
    if (engine::WheelVehicle* car = targetCar.Get()) car->canControl = false;
  } else {
    lockIsKinematicFlag = false;
    if (engine::WheelVehicle* car = targetCar.Get()) car->canControl = true;
  }
}

void LoaderAnimator::OnFrame() {
  // Without the lock the vehicle is left entirely to the physics and its driver.
  if (!lockIsKinematicFlag) return;
  if (engine::RigidBody* body = carRigidbody.Get()) {
    body->SetVelocity({0, 0, 0});
    body->SetAngularVelocity({0, 0, 0});
  }
  engine::Transform* root = trashMasterRoot.Get();
  if (!root) return;
  // During a roll the recorded pose follows the vehicle, so when the roll ends it is held near
  // where it stopped and does not jump back to where the lock began. At other times the recorded
  // pose is written back each frame, which undoes any push.
  if (carForwardOrBackward) {
    oldPosition = root->position();
    oldRotation = root->rotation();
  } else {
    root->SetPositionAndRotation(oldPosition, oldRotation);
  }
}

}  // namespace game
