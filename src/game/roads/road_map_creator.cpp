/*
 * Builds roads by walking a grid: each placed tile is turned for the direction in which the road
 * enters, and its exit decides the next cell. CrearWorld rolls a level's layout within difficulty
 * budgets, and CreateCareerMap uses up every tile of a map; both start with Clear, place through
 * PlaceTile and finish with CloseRoad. PlaceTile also records names, positions and angles, from
 * which CreatLevel later rebuilds the road without any random choice. The cursor nowIndex, nowVec
 * and the back of loadmap carry the state from one step to the next.
 */
#include "game/roads/road_map_creator.h"

#include <charconv>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/reflect/type.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/core/data/data_extensions.h"
#include "game/core/main.h"
#include "game/core/templates/easy_template.h"
#include "game/roads/road_groups.h"
#include "game/roads/road_tile.h"

namespace game {
namespace {

engine::Registration<RoadMapCreator> registration("RoadMapCreator");

// A random layout takes at most this many steps; steps that place nothing count too.
constexpr int kRollSteps = 20;
// Seconds of a rolled layout's best time for each tile.
constexpr float kSecondsPerTile = 13;

// The name a tile gets and a stored layout finds it by: the template's file name.
std::string TileName(const engine::TemplatePath& tile) {
  // "roads/a/Tile3" gives "Tile3"; a path without a slash is returned whole.
  const size_t slash = tile.path.find_last_of('/');
  return slash == std::string::npos ? tile.path : tile.path.substr(slash + 1);
}

// With a grid of 130, cell (2, -1) has its centre at (260, 0, -130).
engine::Vec3 CellCentre(engine::Vec2 cell) { return engine::Vec3(Map::kGrid * cell.x, 0, Map::kGrid * cell.y); }

}  // namespace

engine::Vec3 EndTileAngles(engine::Vec2 exit) {
  if (SameDirection(exit, {1, 0})) return {0, 270, 0};
  if (SameDirection(exit, {-1, 0})) return {0, 90, 0};
  if (SameDirection(exit, {0, 1})) return {0, 180, 0};
  return {0, 0, 0};  // (0, -1), and any direction that is none of the four
}

void RoadMapCreator::Describe(engine::Type<RoadMapCreator>& type) {
  // NotSaved qualifies loadmap, whose references point at live tiles. A replay needs only the
  // names, positions and angles in the lists below it.
  type.Base<engine::Component>()
      .Field("autoCreat", &RoadMapCreator::autoCreat)
      .Field("loader", &RoadMapCreator::loader)
      .Field("maps", &RoadMapCreator::maps)
      .Field("easyCount", &RoadMapCreator::easyCount)
      .Field("mediumCount", &RoadMapCreator::mediumCount)
      .Field("hardCount", &RoadMapCreator::hardCount)
      .Field("easyCountSave", &RoadMapCreator::easyCountSave)
      .Field("mediumCountSave", &RoadMapCreator::mediumCountSave)
      .Field("hardCountSave", &RoadMapCreator::hardCountSave)
      .Field("startMap", &RoadMapCreator::startMap)
      .Field("endMap", &RoadMapCreator::endMap)
      .Field("mapIndex", &RoadMapCreator::mapIndex)
      .Field("loadmap", &RoadMapCreator::loadmap)
      .NotSaved()
      .Field("nowIndex", &RoadMapCreator::nowIndex)
      .Field("nowVec", &RoadMapCreator::nowVec)
      .Field("roadNumber", &RoadMapCreator::roadNumber)
      .Field("mapsName", &RoadMapCreator::mapsName)
      .Field("mapsPosition", &RoadMapCreator::mapsPosition)
      .Field("mapsAnlge", &RoadMapCreator::mapsAnlge)
      .Field("startMapPosition", &RoadMapCreator::startMapPosition)
      .Field("startMapAngle", &RoadMapCreator::startMapAngle)
      .Field("endMapPosition", &RoadMapCreator::endMapPosition)
      .Field("endMapAngle", &RoadMapCreator::endMapAngle)
      .Field("BestTime", &RoadMapCreator::BestTime)
      .Field("weather", &RoadMapCreator::weather)
      .Field("scenename", &RoadMapCreator::scenename)
      .Operation("CreatLevel", &RoadMapCreator::CreatLevel)
      .Operation("LoadLevel", &RoadMapCreator::LoadLevel)
      .Operation("CrearWorld", &RoadMapCreator::CrearWorld)
      .Operation("CreateCareerMap", &RoadMapCreator::CreateCareerMap)
      .Operation("Clear", &RoadMapCreator::Clear)
      .Operation("ClearAllChild", &RoadMapCreator::ClearAllChild)
      .Operation("CreatOne", &RoadMapCreator::CreatOne)
      .Operation("CreateCareerOne", &RoadMapCreator::CreateCareerOne)
      .Operation("LevelNumber", &RoadMapCreator::LevelNumber)
      .Operation("LevelMapKey", &RoadMapCreator::LevelMapKey);
}

void RoadMapCreator::OnEnable() {
  // CreatLevel does not clear anything first, so a second enabling would put another copy of every
  // tile on top of the first. The flag is set even when autoCreat is off.
  if (replayed_) return;
  replayed_ = true;
  if (!autoCreat) return;
  CreatLevel();
  if (auto* node = GetComponent<EasyTemplateNode>()) node->LoadAsset();
}

RoadLoader* RoadMapCreator::Loader() {
  if (RoadLoader* own = loader.Get()) return own;
  return RoadLoader::Shared(world());
}

int RoadMapCreator::LevelNumber() const {
  // While the game runs, the object's name is used only if there is no user record.
  if (!world().editing()) {
    if (RecordRef<UserDataData> user = Main::Sington().GetUserData()) return user->nowlevel.get();
  }
  const std::string& name = sceneObject().name();
  int number = 0;
  // "Level12" gives 12. Parsing stops at the first character that is not a digit, so "Level7b"
  // gives 7; a name of five characters or fewer, or one without digits at that place, leaves 0.
  if (name.size() > 5) std::from_chars(name.data() + 5, name.data() + name.size(), number);
  return number;
}

std::string RoadMapCreator::LevelMapKey() const {
  // Level 12 is looked up under the key "level12".
  RecordRef<LevelDataData> level = DataExtensions::TryGetCustom<LevelDataData>("level" + std::to_string(LevelNumber()));
  if (!level) {
    engine::LogError("{}: no record of level {}", sceneObject().Path(), LevelNumber());
    return {};
  }
  return level->belongscene.get();
}

const RoadGroup* RoadMapCreator::Group(std::string_view key) {
  RoadLoader* groups = Loader();
  if (!groups) {
    engine::LogError("{}: no road loader", sceneObject().Path());
    return nullptr;
  }
  // GetMap logs an unknown key itself, so callers only need to test for null.
  return groups->GetMap(key);
}

engine::SceneObject* RoadMapCreator::MakeTile(const engine::TemplatePath& tile, engine::Vec3 position,
                                              engine::Vec3 angles) {
  engine::SceneObject* made = tile.Instantiate(world());
  if (!made) return nullptr;
  made->SetName(TileName(tile));
  // The pose comes from the layout fields as world values, so it is set before the tile goes under
  // this object. No direction table is consulted here.
  made->transform().SetPosition(position);
  made->transform().SetEulerAngles(angles);
  made->transform().SetParent(&transform(), true);
  return made;
}

void RoadMapCreator::PlaceTile(const engine::TemplatePath& tile) {
  engine::Vec2 entry{0, 1};
  // The first tile is entered along (0, 1) and so lands on cell (0, 1), next to the start tile at
  // the origin. If it leaves along (1, 0), the second tile goes to (1, 1), centred at (130, 0,
  // 130). A previous tile without a live Map also falls back to (0, 1).
  if (nowIndex > 0 && !loadmap.empty() && loadmap.back()) entry = loadmap.back()->outMapVec;
  nowVec += entry;
  engine::SceneObject* made = tile.Instantiate(world());
  if (!made) return;
  made->SetName(TileName(tile));
  made->transform().SetPosition(CellCentre(nowVec));
  Map* map = made->GetComponent<Map>();
  if (map) {
    // This sets both the yaw and outMapVec, so it has to run before the angles are recorded below
    // and before the next tile is placed.
    map->ChooseRotateRandom(entry);
  } else {
    engine::LogError("{}: the tile {} has no Map", sceneObject().Path(), tile.path);
  }
  made->transform().SetParent(&transform(), true);
  loadmap.emplace_back(map);
  mapIndex.push_back(nowVec);
  mapsName.push_back(made->name());
  // Adding zero turns a -0 component into +0 and leaves other values as they are.
  mapsPosition.push_back(made->transform().position() + engine::Vec3(0));
  mapsAnlge.push_back(made->transform().eulerAngles() + engine::Vec3(0));  // no -0 in files
  ++nowIndex;
}

void RoadMapCreator::CloseRoad(const RoadGroup& group) {
  if (engine::SceneObject* start = MakeTile(group.startRoad, engine::Vec3(0), engine::Vec3(0))) {
    // Inserting at the front keeps the last road tile at the back, where its exit is read next. If
    // no road tile was placed, the back is the start tile itself.
    loadmap.insert(loadmap.begin(), engine::Ref<Map>(start->GetComponent<Map>()));
    startMapPosition = start->transform().position();
    startMapAngle = start->transform().eulerAngles() + engine::Vec3(0);
  }
  engine::Vec2 exit{0, 1};
  if (!loadmap.empty() && loadmap.back()) exit = loadmap.back()->outMapVec;
  nowVec += exit;
  engine::SceneObject* end = group.endRoad.Instantiate(world());
  if (!end) return;
  end->SetName(TileName(group.endRoad));
  end->transform().SetPosition(CellCentre(nowVec));
  end->transform().SetLocalEulerAngles(EndTileAngles(exit));
  end->transform().SetParent(&transform(), true);
  loadmap.emplace_back(end->GetComponent<Map>());
  // The end pose has its own fields, as the start pose does, so neither tile appears in the layout
  // lists or counts towards BestTime.
  endMapPosition = end->transform().position();
  endMapAngle = end->transform().eulerAngles() + engine::Vec3(0);
}

void RoadMapCreator::CreatOne() {
  const RoadGroup* group = Group(world().editing() ? LevelMapKey() : scenename);
  if (!group) return;
  if (group->roads.empty()) {
    engine::LogError("{}: the map {} has no road tiles", sceneObject().Path(), group->Id);
    return;
  }
  const engine::TemplatePath& tile =
      group->roads[static_cast<size_t>(world().random().Range(0, static_cast<int>(group->roads.size())))];
  // The difficulty flags are read from the template, so a tile that the budgets reject is never
  // instantiated.
  engine::SceneObject* prototype = world().LoadTemplate(tile.path);
  const Map* map = prototype ? prototype->GetComponent<Map>() : nullptr;
  if (!map) {
    engine::LogError("{}: the tile {} has no Map", sceneObject().Path(), tile.path);
    return;
  }
  // The pointers make the loop below spend the budget members themselves.
  const std::pair<bool, int*> classes[] = {
      {map->easy, &easyCountSave}, {map->medium, &mediumCountSave}, {map->hard, &hardCountSave}};
  for (const auto& [belongs, budget] : classes) {
    // A tile without any flag costs nothing, and one with several flags needs room in each
    // matching budget. With an easy budget of 2, a third easy tile is not placed, though its step
    // is used up.
    if (!belongs) continue;
    if (*budget <= 0) return;
    --*budget;
  }
  PlaceTile(tile);
}

void RoadMapCreator::CrearWorld() {
  // The old layout goes before the map is looked up, so a failed lookup leaves no stored layout.
  Clear();
  // The roll spends these copies, which keeps the designer's counts intact for the next roll.
  easyCountSave = easyCount;
  mediumCountSave = mediumCount;
  hardCountSave = hardCount;
  const RoadGroup* group = Group(LevelMapKey());
  if (!group) return;
  if (group->roads.empty()) {
    engine::LogError("{}: the map {} has no road tiles", sceneObject().Path(), group->Id);
    return;
  }
  for (int step = 0; step < kRollSteps; ++step) {
    if (easyCountSave < 0 || mediumCountSave < 0 || hardCountSave < 0) break;
    CreatOne();
  }
  CloseRoad(*group);
  // Eight placed tiles give 13 * 8 = 104 seconds.
  BestTime = kSecondsPerTile * static_cast<float>(mapsName.size());
}

void RoadMapCreator::CreateCareerMap(std::string key) {
  Clear();
  const RoadGroup* group = Group(key);
  if (!group) return;
  // A working copy: CreateCareerOne erases each tile it takes, and the loader's group must stay
  // whole.
  maps = group->roads;
  if (maps.empty()) {
    engine::LogError("{}: the map {} has no road tiles", sceneObject().Path(), key);
    return;
  }
  // Fixed before the loop because maps shrinks with every step; comparing against its current size
  // would stop about halfway.
  const size_t count = maps.size();
  for (size_t i = 0; i < count; ++i) CreateCareerOne();
  CloseRoad(*group);
}

void RoadMapCreator::CreateCareerOne() {
  if (maps.empty()) return;
  // The road opens with the front entry, and the later tiles are random draws from what is left.
  const int index = nowIndex == 0 ? 0 : world().random().Range(0, static_cast<int>(maps.size()));
  // Copied by value, since the erase below would invalidate a reference into maps.
  const engine::TemplatePath tile = maps[static_cast<size_t>(index)];
  maps.erase(maps.begin() + index);
  PlaceTile(tile);
}

void RoadMapCreator::CreatLevel() {
  // With nothing stored (a Career layout, or a level not rolled yet) there is nothing to replay: the start and end
  // tiles would both stand on the origin.
  if (mapsName.empty()) return;
  const RoadGroup* group = Group(LevelMapKey());
  if (!group) return;
  // Refilled from the group, because a Career build leaves maps empty.
  maps = group->roads;
  startMap = group->startRoad;
  endMap = group->endRoad;
  // The three lists are saved separately and may differ in length; with 5, 5 and 4 entries only
  // four tiles are replayed.
  const size_t count = std::min({mapsName.size(), mapsPosition.size(), mapsAnlge.size()});
  for (size_t i = 0; i < count; ++i) {
    for (const engine::TemplatePath& tile : maps) {
      // The search does not stop at a match, so file names have to be unique within a map's road
      // tiles. A stored name that matches none is skipped.
      if (TileName(tile) == mapsName[i]) MakeTile(tile, mapsPosition[i], mapsAnlge[i]);
    }
  }
  MakeTile(startMap, startMapPosition, startMapAngle);
  MakeTile(endMap, endMapPosition, endMapAngle);
}

void RoadMapCreator::Clear() {
  nowIndex = 0;
  nowVec = engine::Vec2(0, 0);
  // Covers only the tiles entered in loadmap. Replayed tiles are not listed there; ClearAllChild
  // reaches them through the hierarchy.
  for (const engine::Ref<Map>& tile : loadmap) {
    if (tile) world().DestroyImmediate(&tile->sceneObject());
  }
  mapIndex.clear();
  loadmap.clear();
  mapsName.clear();
  mapsPosition.clear();
  mapsAnlge.clear();
}

void RoadMapCreator::ClearAllChild() {
  // The objects are gathered first because destroying them during the walk would change the child
  // lists being read.
  std::vector<engine::Ref<engine::SceneObject>> below;
  for (engine::Transform* child : transform().children()) {
    for (engine::Transform* part : child->sceneObject().GetComponentsInChildren<engine::Transform>()) {
      below.emplace_back(&part->sceneObject());
    }
  }
  for (const auto& object : below) {
    // Destroying a parent takes its parts with it, so their references are empty by the time the
    // loop gets to them.
    if (object) world().DestroyImmediate(object.Get());
  }
}

}  // namespace game
