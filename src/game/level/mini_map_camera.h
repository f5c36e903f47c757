// The minimap's picture of the ground: a camera looking straight down over the machine the minimap centres on,
// turning with it, so that the picture lies under the markers as the minimap scrolls and turns them.
#pragma once

#include "engine/scene/component.h"

namespace game {

class MiniMapCamera : public engine::Component {
 public:
  static void Describe(engine::Type<MiniMapCamera>& type);

  void OnLateFrame() override;

  float height = 100;  ///< Metres above the followed marker.
};

}  // namespace game
