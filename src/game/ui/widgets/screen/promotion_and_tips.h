// The more-games button, which shows itself only while the maker's other games may be promoted and shakes now and
// then, and the tip line that alternates between two tips.
#pragma once

#include <string>

#include "engine/reflect/object.h"
#include "engine/scene/component.h"

namespace game {

class UiAnimation;

class MoreGameAnimation : public engine::Component {
 public:
  static void Describe(engine::Type<MoreGameAnimation>& type);

  void OnStart() override;
  void OnFrame() override;

  /// The end of the frame animation: the shake tween plays and the wait for the next shake begins.
  void EndPlayAnimation();
  /// Whether the maker's other games may be promoted now.
  static bool PromotionEnabled();

  bool hasPromote = false;                     ///< A designer's note; nothing reads it.
  engine::Ref<engine::SceneObject> hasObject;  ///< Shown while promotion is enabled.
  engine::Ref<engine::SceneObject> noObject;   ///< Shown while it is not.
  float timeDuration = 0;                      ///< Real seconds between two shakes.
  engine::Ref<UiAnimation> yoAnimation;        ///< Played before each shake.
  std::string uitweenname = "tumoShake";       ///< The named tween of the shake.

 private:
  float timer = 0;
  bool isPlaying = false;
};

/// Shows the tweens "Tip1" and "Tip2" of its screen in turn, four seconds of game time each.
class TipCtrl : public engine::Component {
 public:
  static void Describe(engine::Type<TipCtrl>& type);

  void OnStart() override;

  void ShowTip1();
  void ShowTip2();
};

}  // namespace game
