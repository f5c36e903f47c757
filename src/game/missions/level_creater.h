// Authoring of the loader levels' layouts: LevelMap lists the candidate spots and the marker templates, and
// LevelCreater_H builds a level from them at random under its own object, keeps it as transform snapshots and builds
// it again from them. Level designers run these from the level editor; the game's levels never call them.
#pragma once

#include <vector>

#include "engine/reflect/object.h"
#include "engine/scene/component.h"
#include "engine/scene/template_path.h"
#include "game/scene_tools/transform_info.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

class ParkArea;

/// The candidate spots of an authoring scene and the templates of its markers; one per scene.
class LevelMap : public engine::Component {
 public:
  static void Describe(engine::Type<LevelMap>& type);
  void OnCreate() override;
  static LevelMap* GetInstance();

  /// A marker from `targetTemplate` at the spot's world position and rotation, under `targetParent`.
  engine::SceneObject* CreateMissionPoint(const engine::SceneObject& targetPoint,
                                          const engine::TemplatePath& targetTemplate, engine::Transform* targetParent);
  /// The same at a stored pose; the template keeps its own scale.
  engine::SceneObject* CreateMissionPoint(const TransformInfo& targetPointInfo,
                                          const engine::TemplatePath& targetTemplate, engine::Transform* targetParent);

  std::vector<engine::Ref<engine::SceneObject>> finallist;  ///< spots for the final parking spot
  float carHeight = 3;
  engine::TemplatePath carStartPointTemplate;                 ///< the loader start marker
  engine::TemplatePath finalPointTemplate;                    ///< the final parking spot
  std::vector<engine::Ref<engine::SceneObject>> missionlist;  ///< spots for the loader start and the loading markers
  /// Spots for the truck markers; entry i pairs with entry i of `missionlist`.
  std::vector<engine::Ref<engine::SceneObject>> missionPointOffList;
  engine::TemplatePath getOnAreaTemplate;   ///< the loading marker
  engine::TemplatePath getOffAreaTemplate;  ///< the truck marker

 private:
  static inline engine::Ref<LevelMap> Instance;
};

/// Builds a level's markers under its own object: a final spot, a loader start and pairs of loading and truck markers.
class LevelCreater_H : public engine::Component {
 public:
  static void Describe(engine::Type<LevelCreater_H>& type);

  /// A new random level: no spot is used twice, and the last entries of the final and mission lists never start.
  void CreartLevel();
  /// Destroys every child and empties the marker lists; the snapshots stay.
  void ClearAll();
  /// finalPoint, loaderStartPoint, MissionPoint0, TruckPoint0, MissionPoint1, ... as children in that order.
  void RenameLevelChildren();
  /// Snapshots of every marker, in world space; a marker that cannot be found leaves a reset snapshot.
  void SavePointPosition();
  /// Builds the markers again from the snapshots.
  void InstantiateLevel();
  /// Shows or hides loading marker `index`; false, changing nothing, for an index outside the list.
  bool ToggleClearMissionPoint(int index, bool flag);
  bool ToggleTruckPoint(int index, bool flag);
  void HideAll();
  void ToggleFinalPoint(bool flag);

  engine::SceneObject* carStartPoint() const;

  engine::Ref<LevelMap> levelMap;
  int missionPointNumber = 2;
  std::vector<engine::Ref<engine::SceneObject>> missionPointList;
  std::vector<engine::Ref<engine::SceneObject>> truckPointList;
  std::vector<TransformInfo> missionPointInfo;
  std::vector<TransformInfo> truckPointInfoList;
  engine::Ref<engine::SceneObject> finalPoint;
  TransformInfo finalPointInfo;
  engine::Ref<engine::SceneObject> loaderStartPoint;
  TransformInfo loaderStartPointInfo;
  engine::Ref<ParkArea> finalPointParkArea;

 private:
  static bool Toggle(std::vector<engine::Ref<engine::SceneObject>>& list, int index, bool flag);
  void FindParkArea();
  void SaveOne(engine::Ref<engine::SceneObject>& marker, const char* name, TransformInfo& info);
};

}  // namespace game
