/*
 * Turns a road tile to fit the direction it is entered from and manages the renderers that draw
 * it. ChooseRotateRandom copies a direction table from a template and picks a yaw with its
 * matching exit, which the road builder reads to find the next cell. Separately, OnCreate fills
 * list and schedules BatchObj, which swaps the combined renderers for their batches so that
 * SetVisibal and SetDisVisibal keep working on whatever really draws the tile.
 */
#include "game/roads/road_tile.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/reflect/type.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/static_batch.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace game {
namespace {

engine::Registration<MapData> dataRegistration("MapData");
engine::Registration<Map> mapRegistration("Map");

// How long after its making a tile is combined: its props have been placed by then.
constexpr float kBatchDelaySeconds = 0.1f;

}  // namespace

bool SameDirection(engine::Vec2 a, engine::Vec2 b) {
  const engine::Vec2 d = a - b;
  // Compares squared length, so components may differ by just under 0.00001; exact equality could
  // fail on rounded values.
  return d.x * d.x + d.y * d.y < 1e-10f;
}

void MapData::Describe(engine::Type<MapData>& type) {
  type.Field("inMap", &MapData::inMap).Field("outRotate", &MapData::outRotate).Field("outMap", &MapData::outMap);
}

void Map::Describe(engine::Type<Map>& type) {
  type.Base<engine::Component>()
      .Field("easy", &Map::easy)
      .Field("medium", &Map::medium)
      .Field("hard", &Map::hard)
      .Field("list", &Map::list)
      .NotSaved()
      .Field("mapDatas", &Map::mapDatas)
      .Field("is90", &Map::is90)
      .Field("outMapVec", &Map::outMapVec)
      .Field("guideObject", &Map::guideObject)
      .Operation("ChooseRotateRandom", &Map::ChooseRotateRandom)
      .Operation("SetVisibal", &Map::SetVisibal)
      .Operation("SetDisVisibal", &Map::SetDisVisibal)
      .Operation("BatchObj", &Map::BatchObj)
      .Operation("CollectRenderers", &Map::CollectRenderers);
}

void Map::OnCreate() {
  CollectRenderers();
  // The method is named by a string, which has to match the operation registered in Describe.
  Invoke("BatchObj", kBatchDelaySeconds);
}

void Map::CollectRenderers() {
  list.clear();
  for (engine::MeshRenderer* renderer : sceneObject().GetComponentsInChildren<engine::MeshRenderer>(true)) {
    list.emplace_back(renderer);
  }
}

void Map::ChooseRotateRandom(engine::Vec2 d) {
  engine::SceneObject* table = world().LoadTemplate(is90 ? kTable90 : kTable0);
  const Map* source = table ? table->GetComponent<Map>() : nullptr;
  if (!source) {
    engine::LogError("{}: the direction table {} has no Map", sceneObject().Path(), is90 ? kTable90 : kTable0);
    return;
  }
  // Replaces the tile's own rows even if none of the new ones matches d.
  mapDatas = source->mapDatas;
  for (const MapData& row : mapDatas) {
    if (!SameDirection(row.inMap, d)) continue;
    // One index serves both lists, so the shorter one sets the limit. With yaws 90 and 270 and
    // exits (1, 0) and (-1, 0), drawing 1 gives yaw 270 and exit (-1, 0).
    const size_t choices = std::min(row.outMap.size(), row.outRotate.size());
    if (choices == 0) return;
    const auto a = static_cast<size_t>(world().random().Range(0, static_cast<int>(choices)));
    transform().SetEulerAngles(engine::Vec3(0, row.outRotate[a], 0));
    outMapVec = row.outMap[a];
    return;
  }
}

void Map::SetVisibal() {
  for (const auto& renderer : list) {
    // A reference is empty once its renderer has been destroyed.
    if (renderer) renderer->SetEnabled(true);
  }
}

void Map::SetDisVisibal() {
  for (const auto& renderer : list) {
    if (renderer) renderer->SetEnabled(false);
  }
}

void Map::BatchObj() {
  const engine::StaticBatchResult result = engine::CombineStaticMeshes(sceneObject());
  // With nothing combined, the gathered renderers still draw the tile, so list stays as it is.
  if (result.combined == 0) return;
  // From now on the tile is drawn by its batches and by the parts that were left apart; showing and hiding it
  // must not bring the combined parts back.
  std::vector<engine::Ref<engine::MeshRenderer>> drawing;
  for (const auto& renderer : list) {
    // Parts taken into a batch are told apart by being disabled, so this filter has to run after
    // the combining.
    if (renderer && renderer->enabled()) drawing.push_back(renderer);
  }
  for (engine::MeshRenderer* batch : result.batches) drawing.emplace_back(batch);
  list = std::move(drawing);
}

}  // namespace game
