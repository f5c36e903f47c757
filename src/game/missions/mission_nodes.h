// The mission tree's working nodes: placing a vehicle, parking, clearing and pouring, passing a checkpoint, switching
// vehicle, and a tip shown only when a trigger held the vehicle at the start.
#pragma once

#include "engine/physics/contacts.h"
#include "engine/reflect/object.h"
#include "engine/scene/component.h"
#include "game/missions/mission_node.h"
#include "game/missions/tips.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

class ClearMission;
class DumpTruckArea;
class LoaderArea;
class ParkArea;
class ParkTriger;

/// Puts the truck (or, with `isLoader`, the loader) at the node's pose 0.1 s after it starts, then completes. The
/// first of these to start its life while the referee has not begun begins the tree.
class SetCarPositionNode : public MissionNode {
 public:
  static void Describe(engine::Type<SetCarPositionNode>& type);
  void OnCreate() override {}
  void OnStart() override;
  void MissionInit() override;
  void MissionStart() override;
  void SetCarPosition();

  engine::Ref<engine::SceneObject> view;
  bool isLoader = false;

 protected:
  void RegisterOwnValues() override;
};

/// A parking stop: the truck entering the spot is settled onto `endPosition1`; once the spot is complete, a final
/// point tips the load (and waits for it), another hands over to the loader, and in Career the node just completes.
class ParkNode : public MissionNode {
 public:
  static void Describe(engine::Type<ParkNode>& type);
  void MissionInit() override;
  void MissionStart() override;
  void MissionComplete() override;
  void OnFrame() override;
  void UnLoadOver() { MissionComplete(); }

  bool isFinalPoint = false;
  engine::Ref<ParkArea> parkArea;
  engine::Ref<engine::Transform> endPosition1;
  float autoStopTime = 1;  ///< seconds the settle takes
  bool hasAuto = false;
  bool stopComplete = false;
  bool doOnce = true;

 protected:
  void RegisterOwnValues() override;

 private:
  void Settle();
  bool waitingForUnload_ = false;
};

/// The loader clears a patch, then pours its bucket into the truck's bed; completes when the bucket is empty.
class SandMissionNode : public MissionNode {
 public:
  static void Describe(engine::Type<SandMissionNode>& type);
  void MissionInit() override;
  void MissionStart() override;
  void MissionComplete() override;
  void OnFrame() override;

  engine::Ref<ClearMission> clearMission;
  engine::Ref<LoaderArea> loaderShovelArea;
  engine::Ref<DumpTruckArea> userDumpArea;
  bool doStartOnce = true;
  bool doOnce = true;
};

/// A checkpoint the truck drives through: its "ParkCube" entering pays a pickup and completes the node.
class GuidePointNode : public MissionNode, public engine::CollisionListener {
 public:
  static void Describe(engine::Type<GuidePointNode>& type);
  void OnCreate() override;
  void MissionInit() override;
  void MissionStart() override;
  void MissionComplete() override;
  void OnTriggerEnter(engine::Collider& other) override;

  engine::Ref<engine::SceneObject> view;
  bool isOther = false;  ///< drawn red, as a second target

 protected:
  void RegisterOwnValues() override;
};

/// Hands control to the truck (with a short fade) or to the loader, 1 s after it starts.
class ChangeVehicle : public MissionNode {
 public:
  static void Describe(engine::Type<ChangeVehicle>& type);
  void MissionStart() override;
  void DoChange();

  bool changeToTruck = true;

 protected:
  void RegisterOwnValues() override;
};

/// A tip node whose tip comes only when `areaTrigger` holds a vehicle on the node's first frame.
class TriggerTipNode : public TipNode {
 public:
  static void Describe(engine::Type<TriggerTipNode>& type);
  void OnCreate() override { MissionInit(); }
  void MissionStart() override;
  void OnFrame() override;
  void ShowTip() override;

  engine::Ref<ParkTriger> areaTrigger;
  bool DoOnce = true;

 protected:
  void RegisterOwnValues() override {}
};

}  // namespace game
