/*
 * Keeps a number text in step with a value by polling it. While enabled, one routine looks at the
 * value every half second and hands it to FreashCoins, which shows the first at once and starts a
 * separate counting routine for a later change. FreshFlag links the two: it is false during a
 * count, and looks made then are dropped. moneyShow takes the value from the user record.
 */
#include "game/rewards/coins.h"

#include <algorithm>
#include <cstdint>

#include "engine/base/text_format.h"
#include "engine/reflect/type.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "game/core/audio/sound_effects.h"
#include "game/core/main.h"
#include "game/core/time/time_manager.h"

namespace game {
namespace {

engine::Registration<Coins> coinsRegistration("Coins");
engine::Registration<moneyShow> moneyShowRegistration("moneyShow");
engine::EnumRegistration<moneyShow::moneyType> moneyTypes("moneyType", {{"money", moneyShow::moneyType::money},
                                                                        {"gold", moneyShow::moneyType::gold}});

constexpr float kLookSeconds = 0.5f;
constexpr float kCountSeconds = 1;

}  // namespace

void Coins::Describe(engine::Type<Coins>& type) {
  type.Base<engine::Component>()
      .Field("text", &Coins::text)
      .Field("money", &Coins::money)
      .Field("firstEnter", &Coins::firstEnter)
      .Field("FreshFlag", &Coins::FreshFlag)
      .Operation("StartUpdate", &Coins::StartUpdate)
      .Operation("StopUpdate", &Coins::StopUpdate)
      .Operation("FreashCoins", &Coins::FreashCoins);
}

void Coins::OnEnable() {
  firstEnter = true;
  FreshFlag = true;
  StartUpdate();
}

void Coins::OnDisable() { StopUpdate(); }

void Coins::StartUpdate() {
  // Stopping first keeps a single poller when the call is repeated.
  StopUpdate();
  polling_ = StartRoutine(DoUpdate());
}

void Coins::StopUpdate() { StopRoutine(polling_); }

engine::Routine Coins::DoUpdate() {
  while (true) {
    if (TimeManager::scale() != 0) {
      co_await engine::WaitSeconds(kLookSeconds);
    } else {
      co_await WaitUtil::WaitForRealSeconds(kLookSeconds);
    }
    FreashCoins(targetValue());
  }
}

void Coins::FreashCoins(int targetNumber) {
  // A change dropped here is not lost. If 150 becomes 180 during the count to 150, money is still
  // 150 and the first look after the count starts another.
  if (!FreshFlag) return;
  engine::Text* shown = text.Get();
  if (firstEnter) {
    if (shown) shown->text = engine::ToText(targetNumber);
    money = targetNumber;
    firstEnter = false;
    return;
  }
  if (targetNumber == money) return;
  FreshFlag = false;
  money = targetNumber;
  int from = money;
  // Counting starts from the number on screen; text that does not parse starts at the target, so
  // it stays still.
  if (!shown || !engine::ParseInt(shown->text, from)) from = targetNumber;
  PlaySoundEffect("GetReward");
  if (!shown) {
    FreshFlag = true;
    return;
  }
  StartRoutine(DoAnim(shown, from, targetNumber, kCountSeconds, [this] { FreshFlag = true; }));
}

engine::Routine Coins::DoAnim(engine::Text* numberText, int from, int to, float time, std::function<void()> callback) {
  const engine::Ref<engine::Text> shown(numberText);
  if (!shown) co_return;
  const engine::Time& clock = world().time();
  // Widened before subtracting, as the difference of two ints can overflow an int. From 100 to 40
  // the change is -60, and a quarter of the way shows 85.
  const auto change = static_cast<double>(static_cast<int64_t>(to) - from);
  float elapsed = 0;
  while (elapsed <= time) {
    elapsed += TimeManager::scale() != 0 ? clock.deltaTime() : clock.unscaledDeltaTime();
    // The share is held at 1: a balance never shows past its target, nor below zero when counting down to it.
    const double share = time > 0 ? std::min(static_cast<double>(elapsed) / time, 1.0) : 1.0;
    shown->text = engine::ToText(static_cast<int64_t>(static_cast<double>(from) + share * change));
    co_await engine::NextFrame();
    if (!shown) co_return;
  }
  shown->text = engine::ToText(to);
  if (callback) callback();
}

void moneyShow::Describe(engine::Type<moneyShow>& type) {
  type.Base<Coins>().Field("_moneyType", &moneyShow::_moneyType);
}

int moneyShow::targetValue() const {
  RecordRef<UserDataData> user = Main::Sington().GetUserData();
  // Without a user record the counter follows 0.
  if (!user) return 0;
  switch (_moneyType) {
    case moneyType::money:
      return user->money.get();
    case moneyType::gold:
      return user->gold.get();
  }
  return 0;
}

}  // namespace game
