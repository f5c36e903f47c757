/*
 * Sets up a Career layout the first time it is enabled, in an order the later steps rely on. The
 * road is built first, then its checkpoints are collected and pickups are scattered over them.
 * After that the layout's template node is loaded and the parking node is moved to the last tile's
 * guide point. CreatMap and Scatter share recordList, which shrinks as pickups are placed.
 */
#include "game/level_objects/career_mode.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/reflect/type.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/core/main.h"
#include "game/core/templates/easy_template.h"
#include "game/missions/level_markers.h"
#include "game/missions/mission_nodes.h"
#include "game/roads/road_map_creator.h"
#include "game/roads/road_tile.h"

namespace game {
namespace {

engine::Registration<CareerMode> registration("CareerMode");

}  // namespace

void CareerMode::Describe(engine::Type<CareerMode>& type) {
  type.Base<engine::Component>()
      .Field("isAuto", &CareerMode::isAuto)
      .Field("creator", &CareerMode::creator)
      .Field("scenename", &CareerMode::scenename)
      .Field("guideTemplate", &CareerMode::guideTemplate)
      .Field("guideMpneyTemplate", &CareerMode::guideMpneyTemplate)
      .Field("guiderNum", &CareerMode::guiderNum)
      .Field("guideMoney", &CareerMode::guideMoney)
      .Field("recordList", &CareerMode::recordList)
      .Operation("CreatMap", &CareerMode::CreatMap);
}

void CareerMode::OnEnable() {
  if (enabledOnce_) return;
  enabledOnce_ = true;
  if (!isAuto) return;
  CreatMap();
  if (auto* node = GetComponent<EasyTemplateNode>()) node->LoadAsset();
  RoadMapCreator* road = creator.Get();
  if (!road || road->loadmap.empty() || !road->loadmap.back()) return;
  const engine::SceneObject* guide = road->loadmap.back()->guideObject.Get();
  if (!guide) {
    engine::LogError("{}: the end tile has no guide point for the final parking spot", engine::Component::Describe());
    return;
  }
  // Looked for only after LoadAsset, so that a ParkNode which that call brings in can be found
  // too.
  if (auto* park = sceneObject().GetComponentInChildren<ParkNode>()) {
    park->transform().SetPositionAndRotation(guide->transform().position(), guide->transform().rotation());
  }
}

void CareerMode::CreatMap() {
  RoadMapCreator* road = creator.Get();
  if (!road) {
    engine::LogError("{}: no road builder", engine::Component::Describe());
    return;
  }
  std::string key = scenename;
  // Outside the editor the player's current scene names the map; scenename remains the key when
  // there is no user record.
  if (!world().editing()) {
    if (RecordRef<UserDataData> user = Main::Sington().GetUserData()) key = user->nowScene.get();
  }
  road->CreateCareerMap(key);
  recordList.clear();
  for (RecordPosition* checkpoint : sceneObject().GetComponentsInChildren<RecordPosition>()) {
    recordList.emplace_back(checkpoint);
  }
  // Both calls draw from the same recordList, so the guides have first pick. With 7 checkpoints
  // and counts of 5 and 5, five guides are placed and two money pickups take what is left.
  Scatter(guideTemplate, guiderNum);
  Scatter(guideMpneyTemplate, guideMoney);
}

void CareerMode::Scatter(const engine::TemplatePath& pickup, int count) {
  engine::SceneObject* prototype = nullptr;
  for (int i = 0; i < count && !recordList.empty(); ++i) {
    if (!prototype) {
      prototype = pickup.path.empty() ? nullptr : world().LoadTemplate(pickup.path);
      if (!prototype) return;
    }
    const auto pick = static_cast<size_t>(world().random().Range(0, static_cast<int>(recordList.size())));
    if (const RecordPosition* checkpoint = recordList[pick].Get()) {
      world().Instantiate(*prototype, checkpoint->transform().position() + engine::Vec3(0, 1, 0),
                          engine::Quat(1, 0, 0, 0), &transform());
    }
    // Taking the checkpoint out keeps a later draw from hitting it again. An entry whose
    // checkpoint is gone is dropped as well and still uses up one of count.
    recordList.erase(recordList.begin() + static_cast<std::ptrdiff_t>(pick));
  }
}

}  // namespace game
