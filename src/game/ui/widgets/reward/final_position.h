// Anchor points of the interface: a counter (money, gold, fuel, the level clock) marks itself as the place that reward
// labels fly to, and the dialog layer marks itself as the parent of dialogs.
#pragma once

#include <vector>

#include "engine/reflect/object.h"
#include "engine/scene/component.h"

namespace game {

class FinalPosition : public engine::Component {
 public:
  /// What an anchor stands for. FWindow marks the parent of dialogs.
  enum class PositionType {
    Money = 0,
    Gold = 1,
    Hp = 2,
    LevelTime = 3,
    ChallengeTime = 4,
    Score = 5,
    Bullet = 6,
    Gun = 7,
    None = 8,
    Oil = 9,
    FWindow = 10,
    CheckPoints = 11,
  };

  static void Describe(engine::Type<FinalPosition>& type);

  void OnEnable() override;
  void OnDisable() override;

  /// The anchor of that type enabled most recently and still enabled, or nullptr.
  static FinalPosition* GetFinalPosition(PositionType positionType);
  /// The parent of dialogs: the FWindow anchor, else the active object named "FWindow", else nullptr.
  static engine::Transform* GetFWindow();

  PositionType positionType = PositionType::Money;

  /// The enabled anchors in the order they were enabled; cleared when the world ends.
  static inline std::vector<engine::Ref<FinalPosition>> positionList;
};

}  // namespace game
