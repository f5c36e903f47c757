/*
 * Runs the steps of a level's mission and registers their types by name. The nodes meet in the
 * referee, CarParkGameRule::single, through which they reach the vehicles, the HUD and the
 * InGameMission that takes main targets. MissionInit hides a node's markers, MissionStart opens
 * the node, and a frame check, a trigger or a timer then decides when it is done. MissionComplete
 * takes down what the start put up and calls the base class last.
 */
#include "game/missions/mission_nodes.h"

#include <string>

#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "engine/reflect/type.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/notifications.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/vehicle/wheel_vehicle.h"
#include "game/cargo/load_areas.h"
#include "game/cargo/snow_clearer.h"
#include "game/core/audio/sound_effects.h"
#include "game/core/flow/fade_effect.h"
#include "game/level/car_park_game_rule.h"
#include "game/level/car_park_ui_ctrl.h"
#include "game/missions/mini_map.h"
#include "game/parking/park_area.h"

namespace game {
namespace {

engine::Registration<SetCarPositionNode> positionRegistration("SetCarPositionNode");
engine::Registration<ParkNode> parkRegistration("ParkNode");
engine::Registration<SandMissionNode> sandRegistration("SandMissionNode");
engine::Registration<GuidePointNode> guideRegistration("GuidePointNode");
engine::Registration<ChangeVehicle> changeRegistration("ChangeVehicle");
engine::Registration<TriggerTipNode> triggerTipRegistration("TriggerTipNode");

CarParkGameRule* Rule() { return CarParkGameRule::single.Get(); }

InGameMission* Mission() {
  CarParkGameRule* rule = Rule();
  return rule ? rule->ingameMission.Get() : nullptr;
}

CarParkUICtrl* Hud() {
  CarParkGameRule* rule = Rule();
  return rule ? rule->uiCtrl.Get() : nullptr;
}

void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

template <class T>
void ShowObjectOf(const engine::Ref<T>& component, bool shown) {
  if (component) component->sceneObject().SetActive(shown);
}

void SetControl(engine::WheelVehicle* vehicle, bool flag) {
  if (vehicle) vehicle->canControl = flag;
}

// `owner` is a reference held across the wait, so the routine must not outlive that component.
// `then` is a plain function pointer: the lambdas passed in capture nothing and cast `self` back
// to their node.
engine::Routine After(float seconds, engine::Component& owner, void (*then)(engine::Component&)) {
  co_await engine::WaitSeconds(seconds);
  then(owner);
}

const engine::Notification kNoNotification{};

}  // namespace

// --- SetCarPositionNode ---

void SetCarPositionNode::Describe(engine::Type<SetCarPositionNode>& type) {
  type.Base<MissionNode>()
      .Field("view", &SetCarPositionNode::view)
      .Field("isLoader", &SetCarPositionNode::isLoader)
      .Operation("SetCarPosition", &SetCarPositionNode::SetCarPosition);
}

void SetCarPositionNode::RegisterOwnValues() { RegisterValue(isLoader, "isLoader"); }

// hasStart is set before MissionStart, so of several such nodes the later ones only initialise.
// MissionInit goes first because the node may start in this same call.
void SetCarPositionNode::OnStart() {
  MissionInit();
  CarParkGameRule* rule = Rule();
  if (rule && !rule->hasStart) {
    rule->hasStart = true;
    MissionStart();
  }
}

void SetCarPositionNode::MissionInit() {
  Show(view, false);
  MissionNode::MissionInit();
}

void SetCarPositionNode::MissionStart() {
  MissionNode::MissionStart();
  StartRoutine(
      After(0.1f, *this, [](engine::Component& self) { static_cast<SetCarPositionNode&>(self).SetCarPosition(); }));
}

void SetCarPositionNode::SetCarPosition() {
  CarParkGameRule* rule = Rule();
  engine::WheelVehicle* vehicle = rule ? (isLoader ? rule->userLoader.Get() : rule->userCar.Get()) : nullptr;
  if (vehicle) {
    // Only the loader's body is made kinematic for the move; for the truck `body` stays null and
    // the guards skip it. The earlier flag is put back rather than a plain false, so a body that
    // was already kinematic stays so.
    engine::RigidBody* body = isLoader ? vehicle->rigidBody() : nullptr;
    const bool wasKinematic = body && body->isKinematic;
    if (body) body->isKinematic = true;
    vehicle->transform().SetPosition(transform().position());
    vehicle->transform().SetEulerAngles(transform().eulerAngles());
    if (body) body->isKinematic = wasKinematic;
  }
  // Reached without a referee or a vehicle too, so a missing one does not hold up the mission
  // here.
  MissionComplete();
}

// --- ParkNode ---

void ParkNode::Describe(engine::Type<ParkNode>& type) {
  type.Base<MissionNode>()
      .Field("isFinalPoint", &ParkNode::isFinalPoint)
      .Field("parkArea", &ParkNode::parkArea)
      .Field("endPosition1", &ParkNode::endPosition1)
      .Field("autoStopTime", &ParkNode::autoStopTime)
      .Field("hasAuto", &ParkNode::hasAuto)
      .NotSaved()
      .Field("stopComplete", &ParkNode::stopComplete)
      .NotSaved()
      .Field("doOnce", &ParkNode::doOnce)
      .NotSaved()
      .Operation("UnLoadOver", &ParkNode::UnLoadOver);
}

void ParkNode::RegisterOwnValues() { RegisterValue(isFinalPoint, "isFinalPoint"); }

void ParkNode::MissionInit() {
  ShowObjectOf(parkArea, false);
  MissionNode::MissionInit();
}

void ParkNode::MissionStart() {
  CarParkGameRule* rule = Rule();
  // A final point waits for unLoadOver to become true. Clearing it at an earlier stop keeps a true
  // left by a previous unload from ending that wait at once.
  if (!isFinalPoint && rule) rule->unLoadOver = false;
  ShowObjectOf(parkArea, true);
  if (InGameMission* mission = Mission()) mission->AddMainTarget(transform());
  MissionNode::MissionStart();
}

// Goes on only when the area's dwell is over (succeed) and the truck is settled (stopComplete);
// the two run side by side and either may come first. In level mode an unload or a change of
// vehicle still precedes completion.
void ParkNode::OnFrame() {
  if (!isActive) return;
  CarParkGameRule* rule = Rule();
  ParkArea* area = parkArea.Get();
  if (!rule || !area) return;
  if (!hasAuto && area->center && area->center->hitCount >= 1) Settle();
  if (!area->succeed || !stopComplete) return;
  if (!rule->isInLevelMode) {
    MissionComplete();
  } else if (isFinalPoint) {
    if (doOnce) {
      doOnce = false;
      world().tweens().KillById(std::string("carmove"));
      world().tweens().KillById(std::string("carrotation"));
      waitingForUnload_ = true;
      rule->DumpTruckBeginUnloadMission(kNoNotification);
    }
    // Not an else of the block above, so an unload that is over as soon as it begins is noticed in
    // the same frame.
    if (waitingForUnload_ && rule->unLoadOver) {
      waitingForUnload_ = false;
      rule->ChangeToTruck();
      MissionComplete();
    }
  } else {
    rule->ChangeToLoader();
    MissionComplete();
  }
}

void ParkNode::Settle() {
  hasAuto = true;
  CarParkGameRule* rule = Rule();
  engine::WheelVehicle* truck = rule ? rule->userCar.Get() : nullptr;
  engine::Transform* end = endPosition1.Get();
  if (!truck || !end) {
    stopComplete = true;  // nothing to settle: the spot alone decides
    return;
  }
  SetControl(truck, false);
  // A kinematic body is not driven by forces, which would otherwise work against the tweens that
  // write the transform.
  if (engine::RigidBody* body = truck->rigidBody()) {
    body->SetVelocity({0, 0, 0});
    body->SetAngularVelocity({0, 0, 0});
    body->isKinematic = true;
  }
  engine::Transform& car = truck->transform();
  // Only x and z come from the end point; the truck keeps its height. With the truck at (1, 0.5,
  // 8) and the end at (4, 0, 10), the goal is (4, 0.5, 10).
  const engine::Vec3 goal(end->position().x, car.position().y, end->position().z);
  engine::Tweens& tweens = world().tweens();
  tweens.Move(car, goal, autoStopTime).SetId(std::string("carmove"));
  // The callback runs later, when the truck or the node may be gone, so it holds Refs and tests
  // each separately: the truck is released even if the node no longer exists.
  engine::Ref<engine::WheelVehicle> settled = truck;
  engine::Ref<ParkNode> self = this;
  // Both tweens last autoStopTime, so the end of the rotation stands for the end of the move as
  // well.
  tweens.Rotate(car, end->eulerAngles(), autoStopTime).SetId(std::string("carrotation")).OnComplete([settled, self] {
    if (engine::WheelVehicle* vehicle = settled.Get()) {
      if (engine::RigidBody* body = vehicle->rigidBody()) body->isKinematic = false;
      vehicle->canControl = true;
    }
    if (ParkNode* node = self.Get()) node->stopComplete = true;
  });
}

void ParkNode::MissionComplete() {
  if (InGameMission* mission = Mission()) mission->RemoveMainTarget(transform());
  ShowObjectOf(parkArea, false);
  MissionNode::MissionComplete();
}

// --- SandMissionNode ---

void SandMissionNode::Describe(engine::Type<SandMissionNode>& type) {
  type.Base<MissionNode>()
      .Field("clearMission", &SandMissionNode::clearMission)
      .Field("loaderShovelArea", &SandMissionNode::loaderShovelArea)
      .NotSaved()
      .Field("userDumpArea", &SandMissionNode::userDumpArea)
      .NotSaved()
      .Field("doStartOnce", &SandMissionNode::doStartOnce)
      .NotSaved()
      .Field("doOnce", &SandMissionNode::doOnce)
      .NotSaved();
}

void SandMissionNode::MissionInit() {
  ShowObjectOf(clearMission, false);
  // Added on each call, so initialising a node twice would count it twice. OnFrame adds the
  // matching nowmMissionNumber once, when the patch is cleared.
  if (InGameMission* mission = Mission()) ++mission->allMissionNumber;
  MissionNode::MissionInit();
}

void SandMissionNode::MissionStart() {
  if (!doStartOnce) return;
  ShowObjectOf(clearMission, true);
  CarParkGameRule* rule = Rule();
  if (rule) {
    loaderShovelArea = rule->loaderShovelArea;
    userDumpArea = rule->userDumpArea;
  }
  if (InGameMission* mission = Mission(); mission && clearMission) mission->AddMainTarget(clearMission->transform());
  MissionNode::MissionStart();
  doStartOnce = false;
  if (CarParkUICtrl* hud = Hud()) {
    hud->ChangeToCrank();
    hud->ToggleCrankUp(false);
  }
}

// The first half notices once that the patch is clear and moves the main target to the dump area.
// The second half follows a full shovel in and out of that area and pours.
void SandMissionNode::OnFrame() {
  if (!isActive) return;
  CarParkGameRule* rule = Rule();
  InGameMission* mission = Mission();
  if (!rule) return;
  if (clearMission && clearMission->clearOver && doOnce) {
    doOnce = false;
    world().notifications().Post("LoaderClearMissionOver", this);
    ShowObjectOf(clearMission, false);
    if (mission) {
      ++mission->nowmMissionNumber;
      mission->RemoveMainTarget(clearMission->transform());
      if (userDumpArea && userDumpArea->transfer) mission->AddMainTarget(*userDumpArea->transfer);
    }
  }

  LoaderArea* bucket = loaderShovelArea.Get();
  DumpTruckArea* bed = userDumpArea.Get();
  if (!bucket || !bed) return;
  const bool full = rule->loaderSnowClearer && rule->loaderSnowClearer->shovelFull;
  if (!full) {
    bucket->inDumpArea = false;
    return;
  }
  // Entering and leaving use different tests. A shovel that no longer passes isLoaderShovelInRange
  // stays inside until isLoaderShovelAllNoInRange reports it out, so the state does not flicker at
  // the edge.
  if (bucket->inDumpArea) {
    bucket->inDumpArea = !bed->isLoaderShovelAllNoInRange(bucket);
  } else {
    bucket->inDumpArea = bed->isLoaderShovelInRange(bucket);
  }

  CarParkUICtrl* hud = Hud();
  // Comparing with the HUD's own state makes the calls below run on a change, not every frame;
  // this needs the toggle to update currentSliderControlState.
  if (hud && bucket->inDumpArea != hud->currentSliderControlState) {
    hud->ToggleLoaderSliderControl(bucket->inDumpArea);
    if (bucket->inDumpArea) {
      rule->LoaderBeginUnloadMission(kNoNotification);
      rule->ShowLevelTip(1, 6, 1);
    } else if (bucket->pitArea && bucket->pitArea->value > 0) {
      // The shovel left with some load remaining, so the player needs control again to drive the
      // loader back.
      if (engine::WheelVehicle* loader = rule->userLoader.Get(); loader && !loader->canControl) {
        loader->canControl = true;
      }
    }
  }

  if (bucket->inDumpArea) {
    if (bed->pitArea) bed->pitArea->MoveStep(bucket->currentDownSpeed);
    // The test is for exactly 0, so whatever lowers the value has to stop at 0 and not pass it.
    if (bucket->pitArea && bucket->pitArea->value == 0) MissionComplete();
  }
}

void SandMissionNode::MissionComplete() {
  if (CarParkUICtrl* hud = Hud()) hud->ChangeToHide();
  if (InGameMission* mission = Mission(); mission && userDumpArea && userDumpArea->transfer) {
    mission->RemoveMainTarget(*userDumpArea->transfer);
  }
  if (CarParkGameRule* rule = Rule()) rule->LoaderUnloadMissionOver(kNoNotification);
  ShowObjectOf(clearMission, false);
  MissionNode::MissionComplete();
}

// --- GuidePointNode ---

void GuidePointNode::Describe(engine::Type<GuidePointNode>& type) {
  type.Base<MissionNode>().Field("view", &GuidePointNode::view).Field("isOther", &GuidePointNode::isOther);
}

void GuidePointNode::RegisterOwnValues() { RegisterValue(isOther, "isOther"); }

// The mini map point and the material are both optional. MissionInit comes last and leaves the
// view hidden until the node starts.
void GuidePointNode::OnCreate() {
  if (isOther && view) {
    const engine::Color red(1, 0, 0, 1);
    if (auto* point = view->GetComponent<MiniMapPoint>()) point->uiColor = red;
    if (auto* renderer = view->GetComponent<engine::MeshRenderer>()) {
      if (engine::Material* material = renderer->material(0)) material->SetColor("color", red);
    }
  }
  MissionInit();
}

void GuidePointNode::MissionInit() {
  MissionNode::MissionInit();
  Show(view, false);
}

void GuidePointNode::MissionStart() {
  MissionNode::MissionStart();
  Show(view, true);
  if (InGameMission* mission = Mission()) mission->AddMainTarget(transform());
}

// An entry while the node is inactive is dropped, not remembered: a cube that came in early has to
// enter again.
void GuidePointNode::OnTriggerEnter(engine::Collider& other) {
  if (!isActive || other.sceneObject().name() != "ParkCube") return;
  PlaySoundEffect("EatEffect");
  if (CarParkGameRule* rule = Rule()) rule->EatGuide(true);
  MissionComplete();
}

void GuidePointNode::MissionComplete() {
  Show(view, false);
  if (InGameMission* mission = Mission()) mission->RemoveMainTarget(transform());
  MissionNode::MissionComplete();
}

// --- ChangeVehicle ---

void ChangeVehicle::Describe(engine::Type<ChangeVehicle>& type) {
  type.Base<MissionNode>()
      .Field("changeToTruck", &ChangeVehicle::changeToTruck)
      .Operation("DoChange", &ChangeVehicle::DoChange);
}

void ChangeVehicle::RegisterOwnValues() { RegisterValue(changeToTruck, "changeToTruck"); }

void ChangeVehicle::MissionStart() {
  MissionNode::MissionStart();
  StartRoutine(After(1, *this, [](engine::Component& self) { static_cast<ChangeVehicle&>(self).DoChange(); }));
}

// The vehicle changes right after DoFade is called, with no wait here for the fade to end. Both
// branches complete the node, even without a referee.
void ChangeVehicle::DoChange() {
  CarParkGameRule* rule = Rule();
  if (changeToTruck) {
    FadeEffect::DoFade(0.3f, nullptr, "TargetChangeOver", 0.3f);
    if (rule) rule->ChangeToTruck();
    if (CarParkUICtrl* hud = Hud()) hud->ChangeToHide();
  } else if (rule) {
    rule->ChangeToLoader();
  }
  MissionComplete();
}

// --- TriggerTipNode ---

void TriggerTipNode::Describe(engine::Type<TriggerTipNode>& type) {
  type.Base<TipNode>().Field("areaTrigger", &TriggerTipNode::areaTrigger).Field("DoOnce", &TriggerTipNode::DoOnce);
}

// Calls MissionNode directly, because TipNode::MissionStart would start the timer that shows the
// tip unconditionally. The flag and name it would have set are set here instead.
void TriggerTipNode::MissionStart() {
  MissionNode::MissionStart();
  isActive = true;
  sceneObject().SetName(nodeName + "--Running...");
}

// DoOnce is spent on the first frame whatever the count is, so a vehicle that reaches the trigger
// later brings up no tip. The base call must still run, as it handles the closing tap.
void TriggerTipNode::OnFrame() {
  if (DoOnce) {
    DoOnce = false;
    if (areaTrigger && areaTrigger->hitCount > 0) {
      StartRoutine(
          After(delayTime, *this, [](engine::Component& self) { static_cast<TriggerTipNode&>(self).ShowTip(); }));
    }
  }
  TipNode::OnFrame();
}

void TriggerTipNode::ShowTip() { StartRoutine(ModalTip::Show(tip.Get(), readOver)); }

}  // namespace game
