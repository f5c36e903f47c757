// The tile templates of each map, as the road builders take them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/object.h"
#include "engine/scene/component.h"
#include "engine/scene/template_path.h"

namespace game {

/// The tiles of one map.
struct RoadGroup {
  static void Describe(engine::Type<RoadGroup>& type);
  bool operator==(const RoadGroup&) const = default;

  std::string Id;                           ///< The map key, "scene1" to "scene4".
  engine::TemplatePath startRoad;           ///< The tile at the grid origin.
  engine::TemplatePath midRoad;             ///< Kept for designers; no builder uses it.
  engine::TemplatePath endRoad;             ///< The tile after the last exit.
  std::vector<engine::TemplatePath> roads;  ///< The tiles a road is built from; each carries a Map.
};

/// The groups of every map.
class RoadLoader : public engine::Component {
 public:
  static void Describe(engine::Type<RoadLoader>& type);

  /// The group of map `id`; none, with the error logged, when there is none.
  const RoadGroup* GetMap(std::string_view id) const;

  /// The loader of the template "roads/RoadLoader", which holds the groups of every map; none when it is missing.
  static RoadLoader* Shared(engine::World& world);

  std::vector<RoadGroup> roadGroups;
};

/// An older list of one map's tiles; data only.
class RoadMapLoader : public engine::Component {
 public:
  static void Describe(engine::Type<RoadMapLoader>& type);

  std::vector<engine::TemplatePath> maps;
  engine::TemplatePath startMap;
  engine::TemplatePath endMap;
};

}  // namespace game
