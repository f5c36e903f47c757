// Counters that follow the wallet: a text that shows the balance and counts up (or down) to each new value.
#pragma once

#include <functional>

#include "engine/reflect/object.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "game/ui/widgets/sprites/ui_animation.h"

namespace engine {
class Text;
}

namespace game {

/// A counter of some value; `moneyShow` follows the wallet.
class Coins : public engine::Component {
 public:
  using WaitUtil = UiAnimation::WaitUtil;

  static void Describe(engine::Type<Coins>& type);

  void OnEnable() override;
  void OnDisable() override;

  /// The value to follow; 0 here.
  virtual int targetValue() const { return 0; }

  /// Looks at the value every half second (real seconds while the game is frozen).
  void StartUpdate();
  void StopUpdate();
  /// The first look shows `targetNumber` at once; a later change counts to it over a second, with a sound.
  void FreashCoins(int targetNumber);
  /// Counts the text from `from` to `to` over `time` seconds, then runs `callback`.
  engine::Routine DoAnim(engine::Text* numberText, int from, int to, float time = 2,
                         std::function<void()> callback = nullptr);

  engine::Ref<engine::Text> text;
  int money = 0;           ///< The value shown last, or being counted to.
  bool firstEnter = true;  ///< No look since it was enabled.
  bool FreshFlag = true;   ///< False while a count runs.

 private:
  engine::Routine DoUpdate();

  engine::RoutineId polling_;
};

/// A counter of the player's money or gold.
class moneyShow : public Coins {
 public:
  enum class moneyType { money = 0, gold = 1 };

  static void Describe(engine::Type<moneyShow>& type);

  int targetValue() const override;

  moneyType _moneyType = moneyType::money;
};

}  // namespace game
