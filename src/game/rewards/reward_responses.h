// Payouts that the result panels' buttons call: coins paid when the "+N" label reaches the counter, a single count
// added into the shown totals, or the shown rewards multiplied.
#pragma once

#include <string_view>
#include <vector>

#include "engine/reflect/object.h"
#include "engine/scene/component.h"

namespace engine {
class Text;
}

namespace game {

class RewardResponses : public engine::Component {
 public:
  static void Describe(engine::Type<RewardResponses>& type);

  void OnCreate() override;

  /// Pays `coin` money (with the sound) once the label has flown; at once without the label.
  void CoinReward(int coin);
  /// Adds `count` to the money now and counts the shown totals up once the label has flown.
  void CoinReward_SingleCount(int count);
  int CoinReward_AdditionMulti(int additionMulti) { return CoinReward_AdditionMulti2(additionMulti, true); }
  /// Multiplies the shown rewards by `additionMulti`: the extra (the shown sum times the multiplier) is added now when
  /// `applyReward`, and the texts show the multiplied values once the label has flown. Gives the extra.
  int CoinReward_AdditionMulti2(int additionMulti, bool applyReward);

  /// The decimal number a text holds; 0 for none or for a text that is not a number.
  static int GetValue(const engine::Text* text);
  static int GetValue(std::string_view text);

  engine::Ref<engine::SceneObject> cashAnim;  ///< Carries the GetRewardAnim of the "+N" label.
  engine::Ref<engine::Text> cashAnimText;
  engine::Ref<engine::Text> TargetText;                           ///< The base reward.
  engine::Ref<engine::Text> TargetMultiText;                      ///< The base multiplier, "x" and a number.
  engine::Ref<engine::Text> TargetTotalText;                      ///< A running total.
  std::vector<engine::Ref<engine::Text>> additionTargetText;      ///< Further rewards.
  std::vector<engine::Ref<engine::Text>> additionMultiRatioText;  ///< Further multipliers, "x" and a number.

 private:
  /// Counts `text` from `from` to `to` over a second; with `hideAfter`, this object goes 0.2 s after the count.
  void CountTo(engine::Text& text, int from, int to, bool hideAfter);
  void HideSoon();
};

}  // namespace game
