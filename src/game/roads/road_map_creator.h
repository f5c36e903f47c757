// The road builder on the root of a level layout. It replays a layout stored with the level, rolls a new random one
// while a designer edits the level, or builds the Career road of a whole map from every tile of that map.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/reflect/object.h"
#include "engine/scene/component.h"
#include "engine/scene/template_path.h"

namespace game {

class Map;
class RoadLoader;
struct RoadGroup;

class RoadMapCreator : public engine::Component {
 public:
  static void Describe(engine::Type<RoadMapCreator>& type);

  /// Replays the stored layout (when `autoCreat`) and then the stored template tree of the object's EasyTemplateNode.
  void OnEnable() override;

  /// Replays the stored layout under this object; replayed tiles are not entered in `loadmap`. Nothing when no
  /// layout is stored.
  void CreatLevel();
  void LoadLevel() { CreatLevel(); }
  /// Design time: rolls a random layout for the level this object is named after ("Level12") within the budgets,
  /// and stores it in the layout lists.
  void CrearWorld();
  /// Builds the Career road of map `scenename`: every tile of its group once, the group's first tile first.
  void CreateCareerMap(std::string scenename);
  /// Removes the tiles made so far and forgets the stored layout.
  void Clear();
  /// Design time: deletes, at once, every active object below this one.
  void ClearAllChild();
  /// One step of a random layout: a tile drawn from the tiles of `scenename` while the game runs, else of the level's
  /// map, placed if its difficulty budgets allow.
  void CreatOne();
  /// One step of a Career road: the next unused tile of the map.
  void CreateCareerOne();

  /// The loader in use: `loader`, else the shared one of the template "roads/RoadLoader".
  RoadLoader* Loader();
  /// The level this creator builds: the player's current level while the game runs, else the number in the
  /// object's name after its first five letters.
  int LevelNumber() const;
  /// The map that level belongs to ("scene1"), from its record; empty (logged) for a level without one.
  std::string LevelMapKey() const;

  bool autoCreat = true;
  engine::Ref<RoadLoader> loader;
  std::vector<engine::TemplatePath> maps;
  int easyCount = 0;
  int mediumCount = 0;
  int hardCount = 0;
  int easyCountSave = 0;
  int mediumCountSave = 0;
  int hardCountSave = 0;
  engine::TemplatePath startMap;
  engine::TemplatePath endMap;
  std::vector<engine::Vec2> mapIndex;     ///< Grid cell of each placed tile, in placing order.
  std::vector<engine::Ref<Map>> loadmap;  ///< Tiles made: start first and end last once a road is complete.
  int nowIndex = 0;                       ///< Tiles placed so far, start and end not counted.
  engine::Vec2 nowVec{0, 0};              ///< The current grid cell.
  int roadNumber = 10;
  std::vector<std::string> mapsName;       ///< The stored layout: template of each tile in order,
  std::vector<engine::Vec3> mapsPosition;  ///< its world position
  std::vector<engine::Vec3> mapsAnlge;     ///< and its Euler angles, degrees.
  engine::Vec3 startMapPosition{0, 0, 0};
  engine::Vec3 startMapAngle{0, 0, 0};
  engine::Vec3 endMapPosition{0, 0, 0};
  engine::Vec3 endMapAngle{0, 0, 0};
  float BestTime = 0;  ///< 13 s a tile of a rolled layout.
  int weather = 0;
  std::string scenename = "scene1";  ///< The map rolled while the game runs.

 private:
  const RoadGroup* Group(std::string_view key);
  // Places a copy of `tile` one cell on along the current entry direction, turned for it.
  void PlaceTile(const engine::TemplatePath& tile);
  // The start tile at the origin, then the end tile after the last exit.
  void CloseRoad(const RoadGroup& group);
  engine::SceneObject* MakeTile(const engine::TemplatePath& tile, engine::Vec3 position, engine::Vec3 angles);
  bool replayed_ = false;
};

/// The local Euler angles of an end tile after a road's last exit `exit`; unturned for a direction that is none of
/// the four.
engine::Vec3 EndTileAngles(engine::Vec2 exit);

}  // namespace game
