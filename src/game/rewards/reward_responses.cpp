#include "game/rewards/reward_responses.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/base/text_format.h"
#include "engine/reflect/type.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "game/core/audio/sound_effects.h"
#include "game/core/main.h"
#include "game/ui/widgets/reward/get_reward_anim.h"
#include "game/ui/widgets/reward/text_number_change_anim.h"

namespace game {
namespace {

engine::Registration<RewardResponses> registration("RewardResponses");

constexpr float kCountSeconds = 1;
constexpr float kHideSeconds = 0.2f;

// Money written straight into the player record, as these payouts do: no sound, and no wrap past the largest number.
void AddMoney(int64_t amount) {
  RecordRef<UserDataData> user = Main::Sington().GetUserData();
  if (!user) return;
  const int64_t next =
      std::clamp<int64_t>(user->money.get() + amount, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  user->money = static_cast<int>(next);
}

int Clamped(int64_t value) {
  return static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The number of a multiplier text, after its leading character ("x2" is 2).
int MultiplierOf(const engine::Text& text) {
  return text.text.empty() ? 0 : RewardResponses::GetValue(std::string_view(text.text).substr(1));
}

}  // namespace

void RewardResponses::Describe(engine::Type<RewardResponses>& type) {
  type.Base<engine::Component>()
      .Field("cashAnim", &RewardResponses::cashAnim)
      .Field("cashAnimText", &RewardResponses::cashAnimText)
      .Field("TargetText", &RewardResponses::TargetText)
      .Field("TargetMultiText", &RewardResponses::TargetMultiText)
      .Field("TargetTotalText", &RewardResponses::TargetTotalText)
      .Field("additionTargetText", &RewardResponses::additionTargetText)
      .Field("additionMultiRatioText", &RewardResponses::additionMultiRatioText)
      .Operation("CoinReward", &RewardResponses::CoinReward)
      .Operation("CoinReward_SingleCount", &RewardResponses::CoinReward_SingleCount)
      .Operation("CoinReward_AdditionMulti", &RewardResponses::CoinReward_AdditionMulti)
      .Operation("CoinReward_AdditionMulti2", &RewardResponses::CoinReward_AdditionMulti2);
}

void RewardResponses::OnCreate() {
  if (engine::SceneObject* label = cashAnim.Get()) label->SetActive(false);
}

int RewardResponses::GetValue(const engine::Text* text) { return text ? GetValue(text->text) : 0; }

int RewardResponses::GetValue(std::string_view text) {
  int value = 0;
  return engine::ParseInt(text, value) ? value : 0;
}

void RewardResponses::CoinReward(int coin) {
  engine::SceneObject* label = cashAnim.Get();
  GetRewardAnim* anim = label ? label->GetComponent<GetRewardAnim>() : nullptr;
  if (!anim || !cashAnimText) {
    Main::EarnMoney(coin, true, false);
    return;
  }
  // The wallet outlives the screen, so the payment is kept even if the screen goes first.
  GetRewardAnim::PlayRewardAnim(coin, cashAnimText.Get(), anim, [coin] { Main::EarnMoney(coin, true, false); });
}

void RewardResponses::CoinReward_SingleCount(int count) {
  const int base = GetValue(TargetText.Get());
  AddMoney(count);
  if (engine::Text* label = cashAnimText.Get()) label->text = "+" + engine::ToText(count);
  engine::SceneObject* animObject = cashAnim.Get();
  if (!animObject) return;
  GetRewardAnim* anim = animObject->GetComponent<GetRewardAnim>();
  if (anim) anim->PlayAnim();
  const float delay = anim ? anim->animTime : 0;
  // The money is paid already; what follows only shows it, so it goes with this screen.
  world()
      .tweens()
      .DelayedCall(
          delay,
          [this, base, count] {
            PlaySoundEffect("Buy");
            if (engine::Text* target = TargetText.Get()) {
              PlaySoundEffect("GetReward");
              CountTo(*target, base, Clamped(int64_t{base} + count), true);
            }
            if (engine::Text* total = TargetTotalText.Get()) {
              const int now = GetValue(total);
              CountTo(*total, now, Clamped(int64_t{now} + count), true);
            }
          },
          *this)
      .SetUnscaled();
}

int RewardResponses::CoinReward_AdditionMulti2(int additionMulti, bool applyReward) {
  // Rewards whose line is not shown take no part, from now on.
  std::erase_if(additionTargetText, [](const engine::Ref<engine::Text>& text) {
    return !text || !text->sceneObject().activeInHierarchy();
  });
  std::erase_if(additionMultiRatioText, [](const engine::Ref<engine::Text>& text) { return !text; });
  if (TargetText) {
    std::erase(additionTargetText, TargetText);
  } else if (!additionTargetText.empty()) {
    TargetText = additionTargetText.front();
    additionTargetText.erase(additionTargetText.begin());
  }
  if (TargetMultiText) std::erase(additionMultiRatioText, TargetMultiText);

  const int64_t multi = additionMulti;
  std::vector<int> values;
  int64_t total = 0;
  for (const auto& text : additionTargetText) {
    values.push_back(GetValue(text.Get()));
    total += values.back() * multi;
  }
  const int base = GetValue(TargetText.Get());
  if (TargetText) total += base * multi;
  const int extra = Clamped(total);
  if (applyReward) AddMoney(extra);
  if (engine::Text* label = cashAnimText.Get()) label->text = "+" + engine::ToText(extra);
  engine::SceneObject* animObject = cashAnim.Get();
  if (!animObject) return extra;
  GetRewardAnim* anim = animObject->GetComponent<GetRewardAnim>();
  if (anim) anim->PlayAnim();

  const auto times = [multi](int value) { return Clamped(value * (multi + 1)); };
  world()
      .tweens()
      .DelayedCall(
          anim ? anim->animTime : 0,
          [this, base, values, extra, applyReward, times] {
            PlaySoundEffect("Buy");
            auto show = [this, applyReward](engine::Text& text, int from, int to, bool hideAfter) {
              if (applyReward) {
                CountTo(text, from, to, hideAfter);
              } else {
                text.text = engine::ToText(to);
              }
            };
            if (engine::Text* target = TargetText.Get()) {
              if (applyReward) PlaySoundEffect("GetReward");
              show(*target, base, times(base), true);
            }
            for (size_t i = 0; i < additionTargetText.size() && i < values.size(); ++i) {
              if (engine::Text* text = additionTargetText[i].Get()) show(*text, values[i], times(values[i]), false);
            }
            if (engine::Text* total = TargetTotalText.Get()) {
              const int now = GetValue(total);
              show(*total, now, Clamped(int64_t{now} + extra), true);
            }
            if (engine::Text* multiText = TargetMultiText.Get())
              multiText->text = "x" + engine::ToText(times(MultiplierOf(*multiText)));
            for (const auto& ratio : additionMultiRatioText) {
              if (engine::Text* text = ratio.Get()) text->text = "x" + engine::ToText(times(MultiplierOf(*text)));
            }
          },
          *this)
      .SetUnscaled();
  return extra;
}

void RewardResponses::CountTo(engine::Text& text, int from, int to, bool hideAfter) {
  std::function<void()> done;
  if (hideAfter)
    done = [self = engine::Ref<RewardResponses>(this)] {
      if (RewardResponses* payout = self.Get()) payout->HideSoon();
    };
  TextNumberChangeAnim::ChangeNumber(&text, from, to, kCountSeconds, "", std::move(done));
}

void RewardResponses::HideSoon() {
  engine::SceneObject* object = &sceneObject();
  world()
      .tweens()
      .DelayedCall(
          kHideSeconds, [object] { object->SetActive(false); }, *object)
      .SetUnscaled();
}

}  // namespace game
