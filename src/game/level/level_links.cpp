// What the referee and the HUD ask of the level's other parts: the mission targets and the arrows, the loader's bucket
// and blade, the truck's bed and tipping, the minimap markers, the belt, the continue offer and the fuel holder.
#include <string>

#include "engine/scene/notifications.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/core/data/records.h"
#include "game/level/car_park_game_rule.h"
#include "game/level/car_park_ui_ctrl.h"

namespace game {

void CarParkGameRule::DescribeLinks(engine::Type<CarParkGameRule>& type) {
  // TODO: the designer's references to the mission targets, the arrow, the guide arrow's trigger and the continue
  // offer ("ingameMission", "arrow", "arrowTrigger", "savemePanel") are read once those parts of the level exist.
  (void)type;
}

void CarParkGameRule::SetMissionLevelRecord(const std::shared_ptr<LevelDataData>& record) {
  // TODO: a test level hands its level record to the mission targets once those exist.
  (void)record;
}

void CarParkGameRule::FindTruckParts(engine::SceneObject& truck) {
  // TODO: the truck's minimap marker and bed (emptied in Mission mode, full in Career mode, its transfer marker
  // hidden) are found once the minimap and the bed exist.
  (void)truck;
}

void CarParkGameRule::FindLoaderParts(engine::SceneObject& loader) {
  // TODO: the loader's automatic loading, blade, bucket and minimap marker are found once they exist.
  (void)loader;
}

void CarParkGameRule::SetShovelFull(bool full) {
  // TODO: the blade's full-bucket flag, once the blade exists.
  (void)full;
}

bool CarParkGameRule::LoaderBucketFull() const { return false; }

void CarParkGameRule::FillBucket(float value) {
  // TODO: the bucket's fill plane, once the bucket exists.
  (void)value;
}

void CarParkGameRule::ToggleBedTransfer(bool show) {
  // TODO: the bed's transfer marker, once the bed exists.
  (void)show;
}

void CarParkGameRule::ToggleMapPoints(bool truck, bool loader) {
  // TODO: the minimap markers of truck and loader, once the minimap exists.
  (void)truck;
  (void)loader;
}

int CarParkGameRule::GoodsOf(const engine::Notification& note) const {
  // TODO: the goods count of the belt's counting trigger, once the belt exists.
  (void)note;
  return nowGoods;
}

void CarParkGameRule::StartBelt() {
  // TODO: the belt starts, the exit arrow turns to the way out and the goods are let go from the truck, once the belt
  // exists.
}

void CarParkGameRule::OpenTruckBed() {
  // TODO: the truck tips its bed, once the tipping sequence exists.
}

void CarParkGameRule::GuideArrowToTruck(bool follow) {
  // TODO: the loader's guide arrow, once the arrows exist.
  (void)follow;
}

void CarParkGameRule::FreashLookTarget() {
  // TODO: the mission arrow points at the nearest target of the truck, once the mission targets exist.
}

void CarParkGameRule::ChangeToLookMain() { arrowLookOther = false; }

void CarParkGameRule::ChangeToLookOther() { arrowLookOther = true; }

bool CarParkGameRule::ContinueOffered() const { return false; }

void CarParkGameRule::OpenContinue() {
  // TODO: the continue offer, once it exists; until then a failure goes to the fail panel.
  ShowFailUI();
}

void CarParkGameRule::AddFuel(int units) {
  // TODO: the fuel holder, once fuel exists.
  (void)units;
}

bool CarParkUICtrl::MissionCounts(int& now, int& all) const {
  // TODO: the mission counter reads the mission targets' numbers once those exist.
  (void)now;
  (void)all;
  return false;
}

void CarParkUICtrl::ToggleBlade(bool down) {
  // TODO: the loader's blade goes down or up once the blade exists.
  (void)down;
}

}  // namespace game
