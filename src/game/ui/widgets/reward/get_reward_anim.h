// The "+N" reward label: a copy of the label rises from where the reward was earned, flies to the counter it adds to
// and fades. Everything runs on real time, so it plays while the game's time is frozen.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/object.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"
#include "engine/ui/image.h"
#include "game/ui/widgets/reward/final_position.h"

namespace engine {
class Text;
}

namespace game {

class GetRewardAnim : public engine::Component {
 public:
  static void Describe(engine::Type<GetRewardAnim>& type);

  /// One play: a copy of `targetText` rises, flies to the anchor of `finalPositionType` and fades, then goes. Several
  /// plays may overlap; the label itself never moves.
  void PlayAnim();

  /// `rewardValueText` (when given) shows `info`, `anim` plays, and `rewardValueAction` runs once the label has
  /// arrived, `anim->animTime` real seconds later; without an animation it runs at once. The action is a promise: it
  /// runs even when the scene changes or the game quits first, so it should touch only what outlives the scene (the
  /// wallet) or check what it touches.
  static void PlayRewardAnim(std::string_view info, engine::Text* rewardValueText, GetRewardAnim* anim,
                             std::function<void()> rewardValueAction);
  /// The same with the label "+" and the count.
  static void PlayRewardAnim(int count, engine::Text* rewardValueText, GetRewardAnim* anim,
                             std::function<void()> rewardValueAction);
  static void InvokeAction(const std::function<void()>& action);

  FinalPosition::PositionType finalPositionType = FinalPosition::PositionType::Money;
  engine::Ref<engine::Transform> targetText;      ///< The label copied for each play.
  float animTime = 2;                             ///< Real seconds of one play.
  float moveUpDistance = 40;                      ///< World units the copy rises (screen pixels on an overlay canvas).
  float moveUpTimePecent = 0.5f;                  ///< Share of animTime spent rising.
  engine::Ease loopType = engine::Ease::OutExpo;  ///< The ease of the flight.
  bool playAnim2 = true;                          ///< Whether the copy flies to the anchor at all.

 private:
  static constexpr float disappearTimepesent = 0.1f;  // share of animTime spent fading
};

/// Pairs a reward animation with its text and icons, so that a reward screen picks its animation by anchor type.
struct RewardAnimType {
  static void Describe(engine::Type<RewardAnimType>& type);
  bool operator==(const RewardAnimType&) const = default;

  /// Hides the animation's object; reward screens call it when they start.
  void Init() const;
  static void Init(const std::vector<RewardAnimType>& animTypes);
  /// Shows `iconSprite` (when given) in every icon, then plays the animation with `info` in `infoText`.
  void PlayRewardAnim(const engine::SpritePath& iconSprite, std::string_view info,
                      std::function<void()> callback) const;
  /// Plays the first entry whose animation flies to `finalPositionType`; with none, `callback` runs at once.
  static void PlayRewardAnim(const std::vector<RewardAnimType>& animTypes,
                             FinalPosition::PositionType finalPositionType, const engine::SpritePath& iconSprite,
                             std::string_view info, std::function<void()> callback);

  engine::Ref<GetRewardAnim> rewardAnim;
  engine::Ref<engine::Text> infoText;
  bool setNativeSize = true;  ///< Icons take their picture's own size.
  std::vector<engine::Ref<engine::Image>> icons;
};

}  // namespace game
