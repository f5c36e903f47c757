// A road tile and its direction tables. Level scenery is built from square tiles on a grid of 130 m; each tile is
// entered from one side and turned so that the road leaves by another, which decides where the next tile goes.
#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/reflect/object.h"
#include "engine/scene/component.h"

namespace engine {
class MeshRenderer;
class SceneObject;
}  // namespace engine

namespace game {

/// One row of a direction table: a tile entered along `inMap` may be turned by any of `outRotate`, and then leaves
/// along the matching entry of `outMap`.
struct MapData {
  static void Describe(engine::Type<MapData>& type);
  bool operator==(const MapData&) const = default;

  engine::Vec2 inMap{0, 1};          ///< Grid direction in which the road enters: x along world x, y along world z.
  std::vector<float> outRotate;      ///< Yaw of the tile for each choice, degrees.
  std::vector<engine::Vec2> outMap;  ///< Exit direction for each choice; as long as `outRotate`.
};

/// The component on every tile template.
class Map : public engine::Component {
 public:
  static void Describe(engine::Type<Map>& type);

  /// Side of a grid cell, metres: cell (x, y) has its centre at (kGrid x, 0, kGrid y).
  static constexpr float kGrid = 130;
  /// Templates that hold the two direction tables as the `mapDatas` of their `Map`.
  static constexpr const char* kTable0 = "RoadMapData/0Road";
  static constexpr const char* kTable90 = "RoadMapData/90Road";

  /// Gathers the renderers below the tile and combines its still geometry a moment later.
  void OnCreate() override;

  /// Turns the tile for a road entering along `d` and fixes its exit from the tile's table: the first row whose
  /// `inMap` is `d`, one of its choices at random. Without such a row the tile stays unturned with its own exit.
  void ChooseRotateRandom(engine::Vec2 d);
  /// Shows or hides the whole tile without searching it.
  void SetVisibal();
  void SetDisVisibal();
  /// Combines the still geometry below the tile into few draws.
  void BatchObj();
  /// Fills `list` with every renderer below the tile.
  void CollectRenderers();

  bool easy = false;
  bool medium = false;
  bool hard = false;
  std::vector<engine::Ref<engine::MeshRenderer>> list;
  std::vector<MapData> mapDatas;  ///< The direction table last loaded.
  bool is90 = false;              ///< Uses the 90 table instead of the 0 table.
  engine::Vec2 outMapVec{0, 1};   ///< Grid direction in which the road leaves.
  /// On end tiles: where the Career road's final parking spot goes.
  engine::Ref<engine::SceneObject> guideObject;
};

/// Whether two grid directions are the same (squared difference below 1e-10).
bool SameDirection(engine::Vec2 a, engine::Vec2 b);

}  // namespace game
