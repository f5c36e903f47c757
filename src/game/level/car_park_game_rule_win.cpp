// The referee's win: the Mission ending with its stars, progress and reward panel, the Career ending, the rate-me
// step and the in-level pickups.
#include <cstdint>
#include <limits>
#include <string>

#include "engine/audio/audio_manager.h"
#include "engine/base/random.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "game/core/audio/sound_effects.h"
#include "game/core/main.h"
#include "game/core/time/time_manager.h"
#include "game/level/car_park_game_rule.h"
#include "game/level/car_park_ui_ctrl.h"
#include "game/services/rateme/rateme_level_handler.h"
#include "game/services/sdk_manager.h"
#include "game/ui/dialogs/message_box.h"
#include "game/ui/widget/ui_tween.h"

namespace game {
namespace {
// Money a money pickup pays at once.
constexpr int kPickupMoney = 100;

void AskInterstitial() {
  if (SDKManager* sdk = SDKManager::Instance())
    sdk->ShowInterstitialAds(SDKManager::InterstitialAdsType::InterstitialAd);
}
}  // namespace

void CarParkGameRule::MissionComplete(const engine::Notification&) {
  // The level is won once: a later "MissionComplete" (a second success trigger, the tipping's own) pays nothing.
  if (winHandled_) return;
  winHandled_ = true;
  if (isInLevelMode) AskInterstitial();
  // Set now rather than after the delay, because the failure calls already waiting test it and
  // drop out.
  hasWin = true;
  TimeManager::SetScale(0.5f);
  if (engine::AudioManager* audio = engine::AudioManager::Current()) audio->StopAllPlaylists();
  PlaySoundEffect("LevelComplete");
  // The delay is unscaled, so the win shows for two real seconds even though the game runs at half
  // speed.
  world()
      .tweens()
      .DelayedCall(
          2,
          [this] {
            if (isInLevelMode) {
              ShowWinUI();
            } else {
              ExitMission();
            }
          },
          this)
      .SetUnscaled();
}

// Fills the Mission win panel: counts stars from the time left, stores progress, then hands the
// reward figures to the HUD. Without a level record the panel still opens, but with no stars and
// no reward.
void CarParkGameRule::ShowWinUI() {
  TimeManager::SetScale(0);
  CarParkUICtrl* hud = uiCtrl.Get();
  if (hud) hud->OpenWin();
  // Put all four tweens into their hidden state first, so that only the stars earned now are shown
  // by the loop below.
  UITween::SetTweenHide("winOver");
  UITween::SetTweenHide("Star1");
  UITween::SetTweenHide("Star2");
  UITween::SetTweenHide("Star3");

  Main& main = Main::Sington();
  auto user = main.GetUserData();
  auto record = main.GetNowLevelData(user->nowlevel.get());
  int stars = 0;
  if (record) {
    struct Star {
      float threshold;
      const char* tween;
      const char* sound;
      float delay;
    };
    const Star thresholds[] = {{record->g1st.get(), "Star1", "level_star1", 1.0f},
                               {record->g2st.get(), "Star2", "level_star2", 1.5f},
                               {record->g3st.get(), "Star3", "level_star3", 2.0f}};
    for (const Star& star : thresholds) {
      // Time left must be strictly above a threshold. With thresholds 10, 20 and 30 and 25 seconds
      // left, the first two stars are earned; exactly 20 seconds would earn only the first.
      if (time <= star.threshold) continue;
      ++stars;
      UITween::ShowTween(star.tween);
      if (engine::AudioManager* audio = engine::AudioManager::Current()) audio->PlaySound(star.sound, star.delay);
    }
  }
  int newStars = 0;
  if (record) {
    // The stored count only rises, and only the rise is rewarded. Going from 1 star to 3 gives 2
    // new stars; a replay with 2 stars keeps the 3 and gives 0.
    if (stars > record->nowStars.get()) {
      newStars = stars - record->nowStars.get();
      record->nowStars = stars;
    }
    currentLevelGoodsRation = record->itemBounsRatio.get();
    // Unlocking needs a win, not stars, so a win with no stars still opens the next level. After
    // the last level there is no record and the step is skipped.
    if (auto next = main.GetNowLevelData(user->nowlevel.get() + 1)) next->isunlcok = true;
    record->isCompleted = true;
    // The reward is money times new stars plus the ratio times the whole seconds left. With money
    // 100, 2 new stars, ratio 5 and 12.8 seconds left it is 200 + 60 = 260.
    if (hud) hud->SetRewardInfo(record->money.get(), newStars, record->itemBounsRatio.get(), static_cast<int>(time));
  }
  // The wait grows with the stars so the panel follows them: 1 second for none, 1.9 for three. It
  // has to be unscaled because the time scale is 0 here.
  world()
      .tweens()
      .DelayedCall(
          1 + 0.3f * static_cast<float>(stars), [] { UITween::ShowTween("winOver"); }, this)
      .SetUnscaled();
  TimeManager::SetScale(0);
}

// Ends a Career run. The map is marked as passed only on a win, and this is done before the HUD
// check so that progress does not depend on a panel.
void CarParkGameRule::ExitMission() {
  AskInterstitial();
  Main& main = Main::Sington();
  auto map = main.GetNowScenelData(main.GetUserData()->nowScene.get());
  if (hasWin && map) map->isPass = true;
  // The result panel stops the run as the win panel does.
  TimeManager::SetScale(0);
  CarParkUICtrl* hud = uiCtrl.Get();
  if (!hud) return;
  hud->OpenResult();
  // The first row multiplies the map's reward by 1 or 0, so a run that was not won loses it but
  // keeps the second row. With eatPrice 100 and eatNum 3 such a run still totals 300.
  hud->SetCareerRewardInfo(hasWin ? 1 : 0, map ? map->completeReward.get() : 0, eatPrice, eatNum);
}

void CarParkGameRule::ShowRateOver() {
  if (RatemeLevelHandler* rateme = RatemeLevelHandler::GetInstance())
    rateme->CompleteLevel(std::to_string(level()), [] { UITween::SetTweenTarget("RateOver"); });
  // Runs straight away and does not wait for the callback above.
  SetNextButton();
}

void CarParkGameRule::SetNextButton() {
  CarParkUICtrl* hud = uiCtrl.Get();
  if (!hud) return;
  Main& main = Main::Sington();
  auto user = main.GetUserData();
  auto record = main.GetNowLevelData(user->nowlevel.get());
  auto next = main.GetNowLevelData(user->nowlevel.get() + 1);
  // Rewards count as done when the level has no reward items or they were already taken. A missing
  // record counts as not done and hides both buttons.
  const bool rewardsDone = record && (record->levelRewardItems.size() == 0 || record->hadRewarded.get());
  const bool show = rewardsDone && next && next->belongscene.get() == user->nowScene.get();
  if (hud->nextlevelButton) hud->nextlevelButton->SetActive(show);
  if (hud->restartButton) hud->restartButton->SetActive(show);
}

// The pickup's effect is passed to the HUD as a callback for its reward animation; without a HUD
// it is applied on the spot. The eatNum count rises immediately in either case and later feeds the
// Career result.
void CarParkGameRule::EatGuide(bool isMoney) {
  CarParkUICtrl* hud = uiCtrl.Get();
  if (isMoney) {
    ++eatNum;
    auto pay = [] { Main::EarnMoney(kPickupMoney, false, false); };
    if (hud) {
      hud->ShowCashReward(kPickupMoney, pay);
    } else {
      pay();
    }
  } else {
    // Copied into a local so that the callback holds the number itself and does not reach back
    // into this object when it runs.
    const int units = addOIlPerCent;
    auto fill = [units] { AddFuel(units); };
    if (hud) {
      hud->ShowOilReward(units, fill);
    } else {
      fill();
    }
  }
}

void CarParkGameRule::AddLevelId() {
  // Uniform from the smallest int up to one below the largest.
  engine::Random& random = world().random();
  const uint64_t wide = (uint64_t{random.Next()} << 32) | random.Next();
  // Worked out in 64 bits because the span, 4294967295 for a 32-bit int, does not fit in an int.
  // Remainder 0 maps to the smallest int, and the largest remainder to one below the largest int.
  const int64_t span = int64_t{std::numeric_limits<int>::max()} - std::numeric_limits<int>::min();
  const int id =
      static_cast<int>(static_cast<int64_t>(wide % static_cast<uint64_t>(span)) + std::numeric_limits<int>::min());
  if (RatemeLevelHandler* rateme = RatemeLevelHandler::GetInstance())
    rateme->CompleteLevel(std::to_string(id), [] { MessageBox::ShowTip("Show Button", "OK"); });
}

}  // namespace game
