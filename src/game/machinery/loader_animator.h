#pragma once
// The loader's automated work. `LoaderJointAnimator` builds the load run (drive to the heap, bucket down, roll in,
// bucket up with the load, roll back) and the unload run (drive to the truck, bucket up, roll in, tip, wait, roll
// back) as a queue of steps, each handing over to the next when it ends. `LoaderAnimator` rolls the loader forward
// and back by scripted driving, spins the wheels while a script carries it along a path, and can pin it in place.
// The runs take the loader out of the player's hands while they last and report their ends by notification.

#include <deque>
#include <functional>
#include <vector>

#include "engine/base/math.h"
#include "engine/reflect/object.h"
#include "engine/scene/component.h"
#include "engine/scene/notifications.h"
#include "game/vehicles/vehicle_position_ai.h"

namespace engine {
class RigidBody;
class SceneObject;
class Transform;
class WheelVehicle;
}  // namespace engine

namespace game {

class GoodTriger;
class JointItemSequenceAction;
class LoaderAnimator;
class WheelRotationAdjust;

/// Which automated run the level's action camera follows.
enum class ActionFlags { None = 0, LoadObject = 1, UnloadObject = 2 };

class LoaderJointAnimator : public engine::Component {
 public:
  static void Describe(engine::Type<LoaderJointAnimator>& type);
  using Action = std::function<void()>;
  /// One step of a run: it is handed the continuation to call when it is done.
  using Step = std::function<void(Action)>;

  engine::Ref<LoaderAnimator> carTarget;
  engine::Ref<VehiclePositionAiControl> aiControl;  ///< the loader's scripted driver

  bool inActionState = false;  ///< a step is running (rolls aside)
  bool inLoadState = false;
  bool inUnloadState = false;

  engine::Ref<engine::Transform> targetLoadPosition;
  Action moveToLoadPositionCallBack;
  engine::Ref<engine::Transform> targetUnloadPosition;
  Action moveToUnloadPositionCallBack;

  float loaderBackwardOffset = 1;  ///< metres added to the back roll of the load run
  float loaderForwardOffset = 1;   ///< metres added to the forward roll of the load run
  /// Roll distance in metres for each truck model, by the player's truck index.
  std::vector<float> carsMoveOffsetValue;
  float carMoveDuration = 1;  ///< not read

  engine::Ref<JointItemSequenceAction> upShovelToTopSequence;
  bool inUpShovelToTopState = false;
  Action upShovelToTopCallBack;
  engine::Ref<JointItemSequenceAction> upShovelToUnloadSequence;
  bool inUpShovelToUnloadState = false;
  Action upShovelToUnloadCallBack;
  engine::Ref<JointItemSequenceAction> downShovelToHoldSequence;
  bool inDownShovelToHoldState = false;
  Action downShovelToHoldCallBack;
  engine::Ref<JointItemSequenceAction> upShovelToHoldSequence;
  bool inUpShovelToHoldState = false;
  Action upShovelToHoldCallBack;
  engine::Ref<JointItemSequenceAction> downShovelToBottomSequence;
  bool inDownShovelToBottomState = false;
  Action downShovelToBottomCallBack;

  float keepUnloadStateDuration = 0;  ///< real seconds the bucket stays tipped
  bool inKeepUnloadState = false;
  Action keepUnloadStateCallBack;

  engine::Ref<engine::SceneObject> tempOres;  ///< the ore shown in the bucket
  bool hasShowOres = false;
  std::vector<engine::Ref<engine::SceneObject>> oreInstances;
  engine::Ref<GoodTriger> goodTriger;
  /// The bucket's air collider, hidden once the bucket has tipped.
  engine::Ref<engine::Transform> shovelAirCollider;
  /// While set the loader is held where it stands; both runs clear it.
  bool lockPositionFlag = false;
  bool inCollectingTrashState = false;  ///< stored only

  /// Its own transform.
  engine::Transform& MyTransform() const;
  /// The roll distance of the player's truck; 0 when the list has no entry for it.
  float carMoveOffset() const;

  void LoadObject() { LoadObject(nullptr); }
  void LoadObject(Action callBack);
  void UnloadObject() { UnloadObject(nullptr); }
  void UnloadObject(Action callBack);

  void MoveToLoadPositionAction(Action callBack);
  void EndMoveToLoadPositionAction();
  void MoveToUnloadPositionAction(Action callBack);
  void EndMoveToUnloadPositionAction();
  void UpShovelToTopAction(Action callBack);
  void EndUpShovelToTopAction();
  void UpShovelToUnloadAction(Action callBack);
  void EndUpShovelToUnloadAction();
  void KeepUnloadStateAction(Action callBack);
  void EndKeepUnloadStateAction();
  void DownShovelToHoldAction(Action callBack);
  void EndDownShovelToHoldAction();
  void UpShovelToHoldAction(Action callBack);
  void EndUpShovelToHoldAction();
  void DownShovelToBottomAction(Action callBack);
  void EndDownShovelToBottomAction();
  void CarForward(Action callBack);
  void CarBackward(Action callBack);
  void EndLoadObject(Action callBack);
  void EndUnloadObject(Action callBack);

  /// Runs the next queued step, handing it this operation as its continuation.
  void NextMission();
  void Init();
  /// Sets all six pose flags (the wait's included) to `targetFlag`.
  void ToggleAllActionState(bool targetFlag);

  void ShowOres(const engine::Notification& note);
  void DestroyOreInstances(const engine::Notification& note);

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  /// The bucket step `sequence`, refused while a step runs or when the bucket already stands in that pose.
  bool BeginBucketStep(const engine::Ref<JointItemSequenceAction>& sequence, bool& poseFlag, Action& stored,
                       Action callBack, void (LoaderJointAnimator::*end)());
  void EndBucketStep(Action& stored);
  void ClearBucketFlags();
  bool MoveTo(engine::Transform* target, Action& stored, Action callBack, void (LoaderJointAnimator::*end)());
  void EndMove(Action& stored);
  /// Opens or closes the loader's input gate.
  void SetLoaderControl(bool flag);
  void ToggleCameraView(ActionFlags flags);

  Action loadStateCallBack;
  Action unloadStateCallBack;
  std::deque<Step> missionActionList;
};

class LoaderAnimator : public engine::Component {
 public:
  static void Describe(engine::Type<LoaderAnimator>& type);
  using Action = std::function<void()>;

  engine::Ref<engine::WheelVehicle> targetCar;
  engine::Ref<engine::RigidBody> carRigidbody;
  bool carForwardOrBackward = false;  ///< a roll is under way
  bool lockIsKinematicFlag = false;   ///< the loader is pinned to `oldPosition` and `oldRotation`
  engine::Vec3 oldPosition{0, 0, 0};
  engine::Quat oldRotation{1, 0, 0, 0};
  engine::Ref<engine::Transform> trashMasterRoot;  ///< the controller's transform
  engine::Ref<LoaderJointAnimator> loaderJointAnimator;
  std::vector<engine::Ref<WheelRotationAdjust>> wheelRotationAdjustList;
  /// The pose the back roll is measured from; the loader itself once it lies more than 5 m away.
  engine::Ref<engine::Transform> currentStopStageTransform;
  engine::Vec3 targetOpenContainerPosition{0, 0, 0};  ///< the last back-roll target
  AiPointCondition forwardAndBackwardPointCondition;
  /// The target point object of the rolls; taken out of its parent before each roll.
  engine::Ref<engine::Transform> targetAiPosition;

  /// Finds the wheels, the controller and its body under the root of this object's hierarchy.
  void Init();
  /// Rolls forward by the truck's roll distance (more in the load run); the run goes on when it arrives.
  void CarForward(Action callBack);
  void FinishCarForward();
  void CarBackward(Action callBack);
  void FinishCarBackward();
  /// Keeps the engine smoking and the controller in the script's hands, and spins every wheel so that it rolls
  /// `distance` in `time`.
  void RotationWheel(float distance, float time);
  /// Hands the controller back and stops the wheels.
  void EndRotationWheel();
  void GetWheelRotationAdjustList();
  /// Pins the loader where it stands and closes its input gate (true), or lets it go and opens the gate (false).
  void ToggleCarRigidbodyIsKinematic(bool isKinematicFlag);
  void AdjustClampFrameLocalPosition(int index) { (void)index; }

  void OnStart() override;
  void OnFrame() override;

 private:
  void Roll(engine::Vec3 target, void (LoaderAnimator::*finish)());
  void FinishRoll();
};

}  // namespace game
