// The Career run of a map: on the root of a Career layout, it builds the map's whole road from every tile of that
// map, scatters the guide and money pickups over the road's checkpoints (never two on one) and puts the final
// parking spot at the end tile's guide point.
#pragma once

#include <string>
#include <vector>

#include "engine/reflect/object.h"
#include "engine/scene/component.h"
#include "engine/scene/template_path.h"

namespace game {

class RecordPosition;
class RoadMapCreator;

class CareerMode : public engine::Component {
 public:
  static void Describe(engine::Type<CareerMode>& type);

  /// Builds the map once (when `isAuto`), rebuilds the stored template tree, and moves the final parking spot.
  void OnEnable() override;

  /// Builds the road of the player's map (of `scenename` while a designer edits) and places the pickups.
  void CreatMap();

  bool isAuto = true;
  engine::Ref<RoadMapCreator> creator;
  std::string scenename = "scene1";  ///< The map built while a designer edits the layout.
  engine::TemplatePath guideTemplate;
  engine::TemplatePath guideMpneyTemplate;  ///< The money pickup.
  int guiderNum = 5;
  int guideMoney = 5;
  std::vector<engine::Ref<RecordPosition>> recordList;  ///< The checkpoints under the layout, in hierarchy order.

 private:
  bool enabledOnce_ = false;  // the first enabling has been seen
  void Scatter(const engine::TemplatePath& pickup, int count);
};

}  // namespace game
