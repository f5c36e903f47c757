/*
 * Builds a loader level's markers as children of the creator object, either from spots drawn at
 * random or from stored poses; both ways go through CreateMissionPoint. Each build clears the old
 * children first and ends in RenameLevelChildren, whose names SavePointPosition uses to find a
 * start or final marker it has no reference to. Loading and truck markers live in two lists
 * matched by index, so code that changes one has to keep the other in step. A layout is kept by
 * running SavePointPosition and brought back by InstantiateLevel.
 */
#include "game/missions/level_creater.h"

#include <string>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/text_format.h"
#include "engine/reflect/type.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/parking/park_area.h"

namespace game {
namespace {

engine::Registration<LevelMap> mapRegistration("LevelMap");
engine::Registration<LevelCreater_H> creatorRegistration("LevelCreater_H");

// An index from 0 to count - 2 (the last entry is never drawn); 0 when there is one entry.
int DrawButLast(engine::Random& random, size_t count) {
  // The upper bound of Range is exclusive: for 5 entries the call is Range(0, 4), which gives 0 to
  // 3.
  return count < 2 ? 0 : random.Range(0, static_cast<int>(count) - 1);
}

}  // namespace

// --- LevelMap ---

void LevelMap::Describe(engine::Type<LevelMap>& type) {
  type.Base<engine::Component>()
      .Field("finallist", &LevelMap::finallist)
      .Field("carHeight", &LevelMap::carHeight)
      .Field("carStartPointTemplate", &LevelMap::carStartPointTemplate)
      .Field("finalPointTemplate", &LevelMap::finalPointTemplate)
      .Field("missionlist", &LevelMap::missionlist)
      .Field("missionPointOffList", &LevelMap::missionPointOffList)
      .Field("getOnAreaTemplate", &LevelMap::getOnAreaTemplate)
      .Field("getOffAreaTemplate", &LevelMap::getOffAreaTemplate);
}

void LevelMap::OnCreate() {
  // The map created last becomes the instance. The reference is static and outlives the world, so
  // the reset handler clears it.
  Instance = this;
  world().OnReset([] { Instance = nullptr; });
}

LevelMap* LevelMap::GetInstance() { return Instance.Get(); }

engine::SceneObject* LevelMap::CreateMissionPoint(const engine::SceneObject& targetPoint,
                                                  const engine::TemplatePath& targetTemplate,
                                                  engine::Transform* targetParent) {
  TransformInfo info;
  // Taken in world space, so the spot's own parents make no difference to where the marker lands.
  info.SaveInfo(targetPoint.transform(), false, true);
  return CreateMissionPoint(info, targetTemplate, targetParent);
}

engine::SceneObject* LevelMap::CreateMissionPoint(const TransformInfo& targetPointInfo,
                                                  const engine::TemplatePath& targetTemplate,
                                                  engine::Transform* targetParent) {
  engine::SceneObject* made = targetTemplate.Instantiate(world());
  // Callers store this null as an empty entry, which the later loops test for.
  if (!made) return nullptr;
  // The scale flag is set on a copy, so the caller's snapshot stays as it was.
  TransformInfo pose = targetPointInfo;
  pose.ignoreScale = true;
  pose.LoadInfo(made->transform());
  // The pose goes on first and `true` then keeps it in world space, so a creator object that is
  // itself moved or turned does not shift its markers.
  made->transform().SetParent(targetParent, true);
  return made;
}

// --- LevelCreater_H ---

void LevelCreater_H::Describe(engine::Type<LevelCreater_H>& type) {
  type.Base<engine::Component>()
      .Field("levelMap", &LevelCreater_H::levelMap)
      .Field("missionPointNumber", &LevelCreater_H::missionPointNumber)
      .Field("missionPointList", &LevelCreater_H::missionPointList)
      .Field("truckPointList", &LevelCreater_H::truckPointList)
      .Field("missionPointInfo", &LevelCreater_H::missionPointInfo)
      .Field("truckPointInfoList", &LevelCreater_H::truckPointInfoList)
      .Field("finalPoint", &LevelCreater_H::finalPoint)
      .Field("finalPointParkArea", &LevelCreater_H::finalPointParkArea)
      .Field("finalPointInfo", &LevelCreater_H::finalPointInfo)
      .Field("loaderStartPoint", &LevelCreater_H::loaderStartPoint)
      .Field("loaderStartPointInfo", &LevelCreater_H::loaderStartPointInfo)
      .Operation("CreartLevel", &LevelCreater_H::CreartLevel)
      .Operation("ClearAll", &LevelCreater_H::ClearAll)
      .Operation("RenameLevelChildren", &LevelCreater_H::RenameLevelChildren)
      .Operation("SavePointPosition", &LevelCreater_H::SavePointPosition)
      .Operation("InstantiateLevel", &LevelCreater_H::InstantiateLevel)
      .Operation("ToggleClearMissionPoint", &LevelCreater_H::ToggleClearMissionPoint)
      .Operation("ToggleTruckPoint", &LevelCreater_H::ToggleTruckPoint)
      .Operation("HideAll", &LevelCreater_H::HideAll)
      .Operation("ToggleFinalPoint", &LevelCreater_H::ToggleFinalPoint);
}

engine::SceneObject* LevelCreater_H::carStartPoint() const {
  // This is the first truck marker, not `loaderStartPoint`.
  return truckPointList.empty() ? nullptr : truckPointList.front().Get();
}

// Draws the final spot, then the loader start, then the pairs. Start and pairs are drawn from
// copies of the map's lists, and a drawn spot leaves the copies; that is how none is used twice
// while the map itself stays unchanged.
void LevelCreater_H::CreartLevel() {
  LevelMap* map = levelMap.Get();
  if (!map) {
    engine::LogError("{}: no level map", static_cast<const engine::Object&>(*this).Describe());
    return;
  }
  // Comes after the map check, so a missing map leaves the present level standing.
  ClearAll();
  engine::Random& random = world().random();
  engine::Transform* here = &transform();
  if (!map->finallist.empty()) {
    const auto& spot = map->finallist[DrawButLast(random, map->finallist.size())];
    if (spot) finalPoint = map->CreateMissionPoint(*spot, map->finalPointTemplate, here);
    FindParkArea();
  }
  std::vector<engine::Ref<engine::SceneObject>> onSpots = map->missionlist;
  std::vector<engine::Ref<engine::SceneObject>> offSpots = map->missionPointOffList;
  // Entries without a partner are cut off. With 5 loading spots and 4 truck spots, 4 pairs remain:
  // the start is drawn from indices 0 to 2, which leaves 3 pairs, and a `missionPointNumber` of 2
  // uses two of them.
  const size_t pairs = std::min(onSpots.size(), offSpots.size());
  onSpots.resize(pairs);
  offSpots.resize(pairs);
  if (!onSpots.empty()) {
    const int start = DrawButLast(random, onSpots.size());
    if (onSpots[start]) loaderStartPoint = map->CreateMissionPoint(*onSpots[start], map->carStartPointTemplate, here);
    // The truck spot of the same index goes too, or the later indices would pair loading spots
    // with the wrong truck spots.
    onSpots.erase(onSpots.begin() + start);
    offSpots.erase(offSpots.begin() + start);
  }
  for (int i = 0; i < missionPointNumber && !onSpots.empty(); ++i) {
    // Here the last entry can be drawn as well, since Range gets the full size. A pair with an
    // empty spot is dropped but uses up a turn, so fewer pairs than `missionPointNumber` can come
    // out.
    const int index = random.Range(0, static_cast<int>(onSpots.size()));
    if (onSpots[index] && offSpots[index]) {
      missionPointList.emplace_back(map->CreateMissionPoint(*onSpots[index], map->getOnAreaTemplate, here));
      truckPointList.emplace_back(map->CreateMissionPoint(*offSpots[index], map->getOffAreaTemplate, here));
    }
    onSpots.erase(onSpots.begin() + index);
    offSpots.erase(offSpots.begin() + index);
  }
  RenameLevelChildren();
}

void LevelCreater_H::ClearAll() {
  // A copy, because detaching or destroying a child changes the list being walked.
  const std::vector<engine::Transform*> children = transform().children();
  for (engine::Transform* child : children) {
    engine::SceneObject& object = child->sceneObject();
    if (world().inFrame()) {
      // Out of the way at once, so that a level built in the same frame gets clean child numbers.
      object.SetActive(false);
      child->SetParent(nullptr, true);
      world().Destroy(&object);
    } else {
      world().DestroyImmediate(&object);
    }
  }
  missionPointList.clear();
  truckPointList.clear();
}

void LevelCreater_H::RenameLevelChildren() {
  if (finalPoint) {
    finalPoint->SetName("finalPoint");
    finalPoint->transform().SetSiblingIndex(0);
  }
  if (loaderStartPoint) {
    loaderStartPoint->SetName("loaderStartPoint");
    loaderStartPoint->transform().SetSiblingIndex(1);
  }
  // Pair i takes child places 2i + 2 and 2i + 3, behind the final spot at 0 and the start at 1, so
  // pair 1 gets 4 and 5. The places are filled in rising order, since each move shifts the
  // siblings behind it.
  for (size_t i = 0; i < missionPointList.size(); ++i) {
    const std::string number = std::to_string(i);
    if (engine::SceneObject* marker = missionPointList[i].Get()) {
      marker->SetName("MissionPoint" + number);
      marker->transform().SetSiblingIndex(static_cast<int>(2 * i + 2));
    }
    if (i < truckPointList.size()) {
      if (engine::SceneObject* marker = truckPointList[i].Get()) {
        marker->SetName("TruckPoint" + number);
        marker->transform().SetSiblingIndex(static_cast<int>(2 * i + 3));
      }
    }
  }
}

void LevelCreater_H::FindParkArea() {
  finalPointParkArea = finalPoint ? finalPoint->GetComponentInChildren<ParkArea>(true) : nullptr;
}

// `marker` is filled in as well: a child found by name is remembered in the caller's reference.
void LevelCreater_H::SaveOne(engine::Ref<engine::SceneObject>& marker, const char* name, TransformInfo& info) {
  if (!marker) {
    if (engine::Transform* child = transform().Find(name)) marker = &child->sceneObject();
  }
  if (marker) {
    info.SaveInfo(marker->transform(), false, true);
  } else {
    info.Reset();
  }
}

void LevelCreater_H::SavePointPosition() {
  SaveOne(loaderStartPoint, "loaderStartPoint", loaderStartPointInfo);
  SaveOne(finalPoint, "finalPoint", finalPointInfo);
  missionPointInfo.clear();
  truckPointInfoList.clear();
  // Both lists get one snapshot per loading marker, even where a marker is missing, so that index
  // i still means the same pair in InstantiateLevel.
  for (size_t i = 0; i < missionPointList.size(); ++i) {
    TransformInfo on;
    if (missionPointList[i]) on.SaveInfo(missionPointList[i]->transform(), false, true);
    missionPointInfo.push_back(on);
    TransformInfo off;
    if (i < truckPointList.size() && truckPointList[i]) off.SaveInfo(truckPointList[i]->transform(), false, true);
    truckPointInfoList.push_back(off);
  }
}

void LevelCreater_H::InstantiateLevel() {
  LevelMap* map = levelMap.Get();
  if (!map) {
    engine::LogError("{}: no level map", static_cast<const engine::Object&>(*this).Describe());
    return;
  }
  ClearAll();
  engine::Transform* here = &transform();
  finalPoint = map->CreateMissionPoint(finalPointInfo, map->finalPointTemplate, here);
  FindParkArea();
  loaderStartPoint = map->CreateMissionPoint(loaderStartPointInfo, map->carStartPointTemplate, here);
  missionPointList.clear();
  truckPointList.clear();
  // A reset snapshot is not skipped, so the rebuilt lists keep the length and pairing of the saved
  // ones.
  for (size_t i = 0; i < missionPointInfo.size(); ++i) {
    missionPointList.emplace_back(map->CreateMissionPoint(missionPointInfo[i], map->getOnAreaTemplate, here));
    if (i < truckPointInfoList.size()) {
      truckPointList.emplace_back(map->CreateMissionPoint(truckPointInfoList[i], map->getOffAreaTemplate, here));
    }
  }
  RenameLevelChildren();
}

bool LevelCreater_H::Toggle(std::vector<engine::Ref<engine::SceneObject>>& list, int index, bool flag) {
  // A negative index is outside the list as much as one past its end.
  if (index < 0 || index >= static_cast<int>(list.size())) return false;
  // An empty entry inside the list changes nothing but still gives true; the result tells only
  // whether the index was in range.
  if (list[index]) list[index]->SetActive(flag);
  return true;
}

bool LevelCreater_H::ToggleClearMissionPoint(int index, bool flag) { return Toggle(missionPointList, index, flag); }

bool LevelCreater_H::ToggleTruckPoint(int index, bool flag) { return Toggle(truckPointList, index, flag); }

void LevelCreater_H::HideAll() {
  // Only the pairs are hidden; the final spot and the loader start stay as they are.
  for (size_t i = 0; i < missionPointList.size(); ++i) {
    if (missionPointList[i]) missionPointList[i]->SetActive(false);
    if (i < truckPointList.size() && truckPointList[i]) truckPointList[i]->SetActive(false);
  }
}

void LevelCreater_H::ToggleFinalPoint(bool flag) {
  engine::LogInfo("ToggleFinalPoint {}", engine::ToText(flag));
  // The area can be unset while `finalPoint` is not, so it is looked up once more before giving
  // up.
  if (!finalPointParkArea) FindParkArea();
  if (finalPoint) finalPoint->SetActive(flag);
  ParkArea* area = finalPointParkArea.Get();
  if (!area) return;
  // Time and hits are cleared in both directions. Hiding also marks the spot as succeeded, and
  // showing takes that mark back.
  area->time = 0;
  if (area->center) area->center->hitCount = 0;
  area->succeed = !flag;
  // The area may sit on a child with an active flag of its own, so switching `finalPoint` alone
  // would not be enough.
  area->sceneObject().SetActive(flag);
  area->TogleEffect(flag);
}

}  // namespace game
