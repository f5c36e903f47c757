// What the referee and the HUD ask of the level's other parts: the mission targets and the arrows, the loader's
// bucket and blade, the truck's bed and tipping, the minimap markers, the belt, the continue offer and the fuel.
#include <string>

#include "engine/reflect/type.h"
#include "engine/scene/notifications.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/vehicle/wheel_vehicle.h"
#include "game/cargo/conveyor.h"
#include "game/cargo/level_guides.h"
#include "game/cargo/load_areas.h"
#include "game/cargo/snow_clearer.h"
#include "game/core/data/records.h"
#include "game/fuel/oil_adder.h"
#include "game/level/car_park_game_rule.h"
#include "game/level/car_park_ui_ctrl.h"
#include "game/level/continue_offer.h"
#include "game/machinery/truck_ani.h"
#include "game/missions/mini_map.h"
#include "game/missions/mission_arrow.h"
#include "game/missions/mission_node.h"
#include "game/parking/park_triggers.h"

namespace game {

// FindTruckParts and FindLoaderParts overwrite the map point, bed, bucket, clearer and auto-load
// references registered here, so a value set through those fields lasts only until they run.
void CarParkGameRule::DescribeLinks(engine::Type<CarParkGameRule>& type) {
  type.Field("ingameMission", &CarParkGameRule::ingameMission)
      .Field("arrow", &CarParkGameRule::arrow)
      .Field("arrowTrigger", &CarParkGameRule::arrowTrigger)
      .Field("savemePanel", &CarParkGameRule::savemePanel)
      .Field("userCarMapPoint", &CarParkGameRule::userCarMapPoint)
      .Field("userLoaderMapPoint", &CarParkGameRule::userLoaderMapPoint)
      .Field("userDumpArea", &CarParkGameRule::userDumpArea)
      .Field("loaderShovelArea", &CarParkGameRule::loaderShovelArea)
      .Field("loaderSnowClearer", &CarParkGameRule::loaderSnowClearer)
      .Field("loaderAutoLoad", &CarParkGameRule::loaderAutoLoad);
}

void CarParkGameRule::SetMissionLevelRecord(const std::shared_ptr<LevelDataData>& record) {
  if (ingameMission) ingameMission->InitData(record);
}

// Each lookup replaces the earlier reference even when it finds nothing. A truck without a bed
// therefore leaves userDumpArea null, and ToggleBedTransfer then does nothing.
void CarParkGameRule::FindTruckParts(engine::SceneObject& truck) {
  userCarMapPoint = truck.GetComponentInChildren<MiniMapPoint>(true);
  userDumpArea = truck.GetComponentInChildren<DumpTruckArea>(true);
  if (DumpTruckArea* bed = userDumpArea.Get()) {
    // Career runs start with a loaded truck; Mission levels load it.
    if (bed->pitArea) bed->pitArea->FreshValue(isInLevelMode ? 0.0f : 1.0f);
    // Transfer starts switched off in both modes and stays so until ToggleBedTransfer is called.
    bed->ToggleTransfer(false);
  }
}

void CarParkGameRule::FindLoaderParts(engine::SceneObject& loader) {
  loaderAutoLoad = loader.GetComponentInChildren<LoaderAutoLoad>(true);
  loaderSnowClearer = loader.GetComponentInChildren<SnowClearer>(true);
  // The clearer gets a pointer back to this rule. It has to be set again for every loader, because
  // the reference has just been replaced.
  if (loaderSnowClearer) loaderSnowClearer->gameRule = this;
  loaderShovelArea = loader.GetComponentInChildren<LoaderArea>(true);
  userLoaderMapPoint = loader.GetComponentInChildren<MiniMapPoint>(true);
}

// The full flag is kept on the clearer and not in this class, so a newly found loader brings its
// own value.
void CarParkGameRule::SetShovelFull(bool full) {
  if (loaderSnowClearer) loaderSnowClearer->shovelFull = full;
}

// A loader without a clearer reads as not full.
bool CarParkGameRule::LoaderBucketFull() const { return loaderSnowClearer && loaderSnowClearer->shovelFull; }

// Changes the bucket's load value only. The flag read by LoaderBucketFull is separate, so a caller
// that needs both to agree must also call SetShovelFull.
void CarParkGameRule::FillBucket(float value) {
  if (loaderShovelArea && loaderShovelArea->pitArea) loaderShovelArea->pitArea->FreshValue(value);
}

void CarParkGameRule::ToggleBedTransfer(bool show) {
  if (userDumpArea) userDumpArea->ToggleTransfer(show);
}

void CarParkGameRule::ToggleMapPoints(bool truck, bool loader) {
  if (userCarMapPoint) userCarMapPoint->SetEnabled(truck);
  if (userLoaderMapPoint) userLoaderMapPoint->SetEnabled(loader);
}

// dynamic_cast gives null for a missing sender as well as for one of another type, so both fall
// back to the rule's own nowGoods.
int CarParkGameRule::GoodsOf(const engine::Notification& note) const {
  const auto* counter = dynamic_cast<const GoodTriger*>(note.sender.Get());
  return counter ? counter->totleGoods : nowGoods;
}

// The three steps do not depend on each other: a missing belt, arrow trigger or counter is skipped
// and the rest still run. The two objects are found by name, so renaming them in the scene
// disconnects them without an error.
void CarParkGameRule::StartBelt() {
  if (TransmissionControl* belt = TransmissionControl::GetInstance()) belt->inMoving = true;
  if (engine::SceneObject* cube = world().Find("ArrowCube")) {
    if (ArrowTriger* trigger = cube->GetComponent<ArrowTriger>()) trigger->ChangeTargetToExit();
  }
  if (engine::SceneObject* goods = world().Find("GoodTriger")) {
    if (GoodTriger* counter = goods->GetComponent<GoodTriger>()) counter->FenLi();
  }
}

void CarParkGameRule::OpenTruckBed() {
  if (!userCar) return;
  if (TruckAni* tipper = userCar->sceneObject().GetComponentInChildren<TruckAni>(true)) tipper->Open();
}

// While following, the arrow is tied to the loader and pointed at the truck; either reference may
// be null when that machine is absent. Turning it off clears the same three fields.
void CarParkGameRule::GuideArrowToTruck(bool follow) {
  Arrow* guide = arrowTrigger ? arrowTrigger->GetArrowComponent() : nullptr;
  if (!guide) return;
  if (follow) {
    guide->followtarget = userLoader ? &userLoader->transform() : nullptr;
    guide->target = userCar ? &userCar->transform() : nullptr;
    guide->isloaderTarget = true;
    // Runs last so that the update sees both references and the flag already set.
    guide->UpdateArrow();
  } else {
    guide->followtarget = nullptr;
    guide->target = nullptr;
    guide->isloaderTarget = false;
  }
}

void CarParkGameRule::FreashLookTarget() {
  if (!arrow || !ingameMission || !userCar) return;
  engine::Transform* nearest = ingameMission->GetNearestTarget(userCar->transform(), arrowLookOther);
  arrow->lookTarget = nearest;
  // When no other target is left, the look mode falls back to the main one. lookTarget stays null
  // for this call, and the next call searches in the new mode.
  if (arrowLookOther && !nearest) ChangeToLookMain();
}

// The mode flag changes even without an arrow, so FreashLookTarget searches by the right kind once
// an arrow exists. Green marks the main target, red the others.
void CarParkGameRule::ChangeToLookMain() {
  if (arrow) arrow->ChangeColor(engine::Color{0, 1, 0, 1});
  arrowLookOther = false;
}

void CarParkGameRule::ChangeToLookOther() {
  if (arrow) arrow->ChangeColor(engine::Color{1, 0, 0, 1});
  arrowLookOther = true;
}

// OpenContinue checks for the panel but not for an ad, so the ad has to be asked about here first.
bool CarParkGameRule::ContinueOffered() const { return savemePanel && savemePanel->HasAd(); }

void CarParkGameRule::OpenContinue() {
  if (SavemePanel* offer = savemePanel.Get()) {
    offer->ShowPanel();
  } else {
    // A level without the offer fails at once rather than waiting on a panel that is not there.
    ShowFailUI();
  }
}

void CarParkGameRule::AddFuel(int units) { OilAdder::GetSington().WatchADsdPlayerLife(static_cast<float>(units)); }

// On false neither output is written, so the caller must test the result before using the counts.
bool CarParkUICtrl::MissionCounts(int& now, int& all) const {
  InGameMission* mission = gameRule ? gameRule->ingameMission.Get() : nullptr;
  if (!mission) return false;
  now = mission->nowmMissionNumber;
  all = mission->allMissionNumber;
  return true;
}

void CarParkUICtrl::ToggleBlade(bool down) {
  if (gameRule && gameRule->loaderSnowClearer) gameRule->loaderSnowClearer->ToggleClearer(down);
}

}  // namespace game
