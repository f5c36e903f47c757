/*
 * Plays a row of logo images while the next scene loads in the background, then lets that scene
 * take over. OnStart launches two strands: the logo tweens, which end by setting hasFinishLogo,
 * and the LoadScene routine, which holds the loaded scene back until that flag is set. The routine
 * then either goes straight to CheckShowAd or first offers the more-games overlay, whose callbacks
 * release the scene. A stored preference separates the first start from later ones and affects
 * both the overlay and the choice of scene.
 */
#include "game/splash/splash_screen.h"

#include <utility>

#include "engine/base/log.h"
#include "engine/reflect/type.h"
#include "engine/scene/routine.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "engine/ui/ui_tweens.h"
#include "game/core/time/time_manager.h"
#include "game/services/analytics_event.h"
#include "game/services/promot_more_games_list.h"
#include "game/services/sdk_manager.h"

namespace game {
namespace {

engine::Registration<SplashImage> imageRegistration("SplashImage");
engine::Registration<SplashScreen> splashRegistration("SplashScreen");

// The next scene in the list after the splash: the title.
constexpr int kNextSceneIndex = 1;

}  // namespace

void SplashImage::Describe(engine::Type<SplashImage>& type) {
  type.Field("splashSprite", &SplashImage::splashSprite)
      .Field("initColor", &SplashImage::initColor)
      .Field("showColor", &SplashImage::showColor)
      .Field("showDuration", &SplashImage::showDuration)
      .Field("keepDuration", &SplashImage::keepDuration)
      .Field("hideDuration", &SplashImage::hideDuration)
      .Field("hideColor", &SplashImage::hideColor)
      .Field("useScale", &SplashImage::useScale);
}

// The operation names are what string calls refer to: OnStart passes "Load_Scene" to Invoke, so
// renaming that entry means changing the string there too.
void SplashScreen::Describe(engine::Type<SplashScreen>& type) {
  type.Base<engine::Component>()
      .Field("menuAnalyticsName", &SplashScreen::menuAnalyticsName)
      .Field("showPromotMoreGameList", &SplashScreen::showPromotMoreGameList)
      .Field("showSplashLoadingAd", &SplashScreen::showSplashLoadingAd)
      .Field("additionPreloadSceneDelay", &SplashScreen::additionPreloadSceneDelay)
      .Field("preloadScene", &SplashScreen::preloadScene)
      .Field("firstStartUpScene", &SplashScreen::firstStartUpScene)
      .Field("prefsKey_hasStartUpBefore", &SplashScreen::prefsKey_hasStartUpBefore)
      .Field("splashImage", &SplashScreen::splashImage)
      .Field("splashAnims", &SplashScreen::splashAnims)
      .Field("hasFinishLogo", &SplashScreen::hasFinishLogo)
      .Operation("CopyObj", &SplashScreen::CopyObj)
      .Operation("Load_Scene", &SplashScreen::Load_Scene)
      .Operation("CheckShowAd", &SplashScreen::CheckShowAd)
      .Operation("ChangeScene", &SplashScreen::ChangeScene)
      .Operation("hasStartUpBefore", &SplashScreen::hasStartUpBefore);
}

// A missing key reads as 0, so a fresh install counts as a first start; any stored value other
// than 1 does too.
bool SplashScreen::hasStartUpBefore() const { return world().preferences().GetInt(prefsKey_hasStartUpBefore, 0) == 1; }

void SplashScreen::SetHasStartUpBefore(bool value) {
  world().preferences().SetInt(prefsKey_hasStartUpBefore, value ? 1 : 0);
}

void SplashScreen::OnStart() {
  SDKManager::Instance();
  if (PromotMoreGamesList* overlay = PromotMoreGamesList::Instance()) overlay->InitWithCheckTimeout();
  // The first start never shows the overlay. This has to be read before LoadScene runs, because
  // that routine stores the flag as true.
  if (!hasStartUpBefore()) showPromotMoreGameList = false;
  TimeManager::SetScale(1);
  // The callback holds a Ref and checks it, since the component may be gone by the time the tweens
  // finish.
  ShowLogo([self = engine::Ref<SplashScreen>(this)] {
    if (SplashScreen* splash = self.Get()) splash->hasFinishLogo = true;
  });
  // With no logo or one logo the load starts after 1 second; with two or more it starts after 0.1.
  Invoke("Load_Scene", splashAnims.size() < 2 ? 1.0f : 0.1f);
}

// Scale and position are set again after instantiation so that the copy has the same local
// placement as the source. It is switched on explicitly, which lets the source be an inactive
// template.
engine::SceneObject* SplashScreen::CopyObj(engine::SceneObject& source, engine::Transform* parent) {
  engine::SceneObject* copy = source.world().Instantiate(source, parent);
  copy->transform().SetLocalScale(source.transform().localScale());
  copy->transform().SetLocalPosition(source.transform().localPosition());
  copy->SetActive(true);
  return copy;
}

void SplashScreen::ShowLogo(std::function<void()> callBack) {
  // Cleared first, so a value left in this registered field cannot end the wait in LoadScene
  // before the logos have played.
  hasFinishLogo = false;
  engine::Tweens& tweens = world().tweens();
  engine::Sequence colors = tweens.NewSequence();
  engine::Sequence scales = tweens.NewSequence();
  colors.SetLink(this);
  scales.SetLink(this);
  engine::Image* source = splashImage.Get();
  for (size_t i = 0; source && i < splashAnims.size(); ++i) {
    const SplashImage& logo = splashAnims[i];
    engine::SceneObject* copy = CopyObj(source->sceneObject(), source->transform().parent());
    engine::Image* image = copy->GetComponent<engine::Image>();
    image->sprite = logo.splashSprite;
    image->color = logo.initColor;
    colors.Append(engine::TweenColor(tweens, *image, logo.showColor, logo.showDuration));
    colors.AppendInterval(logo.keepDuration);
    // The last logo gets no fade-out and stays in its showColor until the scene changes. With
    // three logos, the first two fade to hideColor if their hideDuration is above 0, and the third
    // remains.
    const bool last = i + 1 == splashAnims.size();
    if (logo.hideDuration > 0 && !last) {
      colors.Append(engine::TweenColor(tweens, *image, logo.hideColor, logo.hideDuration));
    }
    if (logo.useScale) {
      // Growth is relative to the copy's own scale: a local scale of 2 ends at 2.2.
      scales.Append(tweens.Scale(copy->transform(), copy->transform().localScale() * 1.1f,
                                 logo.showDuration + logo.keepDuration + logo.hideDuration));
    }
  }
  // Only the colour sequence reports completion; the scale sequence never delays the scene change.
  colors.OnComplete(std::move(callBack));
}

void SplashScreen::Load_Scene() { StartRoutine(LoadScene()); }

engine::Routine SplashScreen::LoadScene() {
  AnalyticsEvent::LogEventCount(menuAnalyticsName + " display times {0}");
  engine::World& world = this->world();
  if (!preloadScene.empty()) {
    // The extra scene is loaded alongside this one and its progress is checked once a second until
    // it reaches 0.8. A null handle skips the polling, but additionPreloadSceneDelay is still
    // waited out.
    std::shared_ptr<engine::SceneLoad> preload = world.LoadSceneAsync(preloadScene, engine::LoadMode::Additive);
    while (preload && preload->progress() < 0.8f) co_await engine::WaitSeconds(1);
    co_await engine::WaitSeconds(additionPreloadSceneDelay);
  }
  // The special first scene is used only when it is named and no earlier start is recorded;
  // otherwise the scene at index 1 is loaded.
  if (firstStartUpScene.empty() || hasStartUpBefore()) {
    async = world.LoadSceneAsync(kNextSceneIndex);
  } else {
    async = world.LoadSceneAsync(firstStartUpScene);
    if (showSplashLoadingAd) {
      // Entering the first-start scene directly also cancels the interstitial, because CheckShowAd
      // reads this same field later.
      showSplashLoadingAd = false;
      engine::LogInfo("diable showSplashLoadingAd while directly enter {}", firstStartUpScene);
    }
  }
  // Must come after the choice above: stored any earlier, hasStartUpBefore would be true and
  // firstStartUpScene would never be picked. It is stored even if the load returned no handle.
  SetHasStartUpBefore(true);
  if (!async) co_return;
  // From here the new scene waits for permission, so each way out of this routine must lead to
  // allowActivation being set to true again, directly or through CheckShowAd.
  async->allowActivation = false;
  while (async->progress() < 0.9f) co_await engine::NextFrame();
  while (!hasFinishLogo) co_await engine::NextFrame();
  if (!showPromotMoreGameList) {
    CheckShowAd(false);
    co_return;
  }
  PromotMoreGamesList* overlay = PromotMoreGamesList::Instance();
  if (!overlay) {
    CheckShowAd(true);
    co_return;
  }
  const engine::Ref<SplashScreen> self(this);
  // The first callback releases the scene and logs the popup without asking for an interstitial.
  // The second falls back to CheckShowAd, passing true so that the more-games list is ignored
  // there.
  overlay->ShowAndCheckAfterTimeout(
      [self] {
        SplashScreen* splash = self.Get();
        if (!splash) return;
        if (splash->async) splash->async->allowActivation = true;
        AnalyticsEvent::LogEventCount(splash->menuAnalyticsName + " house-ad page popup times {0}");
        engine::LogInfo("SplashScreen.CheckShowAd  show moregames success  -> Time:({})",
                        splash->world().time().realtimeSinceStartup());
      },
      [self] {
        if (SplashScreen* splash = self.Get()) splash->CheckShowAd(true);
      },
      true, true);
}

void SplashScreen::CheckShowAd(bool ignoreMoreGameList) {
  engine::LogInfo("SplashScreen.CheckShowAd, showSplashLoadingAd:({}), ignoreMoreGameList:({}),  -> Time:({})",
                  showSplashLoadingAd ? "True" : "False", ignoreMoreGameList ? "True" : "False",
                  world().time().realtimeSinceStartup());
  // The scene is released before any ad is requested, so the change does not depend on the ad's
  // outcome. The null check covers a call made before LoadScene has stored a handle.
  if (async) async->allowActivation = true;
  if (showSplashLoadingAd) {
    SDKManager::ShowInterstitialAdByCheckAllAdTypes(InterstitialAdPosition::SplashScreen, ignoreMoreGameList);
  }
}

// Does not switch scenes itself; it ends the wait for the logos in LoadScene, which still needs
// the load to reach 0.9 before going on.
void SplashScreen::ChangeScene() { hasFinishLogo = true; }

}  // namespace game
