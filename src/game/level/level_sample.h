// The level sample's one job: choose the level it plays before the referee starts, so that the sample's own layout
// ("Level/Level" + `level`) is loaded in Mission mode.
#pragma once

#include "engine/scene/component.h"

namespace game {

class LevelSample : public engine::Component {
 public:
  static void Describe(engine::Type<LevelSample>& type);

  /// Runs before the referee's start when this object comes first in the scene.
  void OnCreate() override;

  int level = 40;  ///< The level whose record (clock, stars, payout) the sample plays against.
};

}  // namespace game
