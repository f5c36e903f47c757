/*
 * Runs a show request as a small state machine driven by flags and the frame step.
 * InitWithCheckTimeout opens a waiting window, ShowAndCheck arms the request, and OnFrame then
 * polls until it can call DisplayGameList or must call CloseGameList. CloseGameList runs one
 * callback and leads to HideItems, at once or after a delay. waitForOtherAction keeps the frame
 * step from showing or giving up before a request is armed. The instance, the start-up wait and
 * the cached readiness are static, so they outlive a single overlay object.
 */
#include "game/services/promot_more_games_list.h"

#include <algorithm>
#include <utility>

#include "engine/base/settings.h"
#include "engine/base/text_format.h"
#include "engine/device/screen.h"
#include "engine/input/keyboard.h"
#include "engine/reflect/type.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "game/core/time/time_manager.h"
#include "game/promotion/client/promot_orientation.h"
#include "game/promotion/client/promot_system_managers.h"
#include "game/promotion/protocol/promot_debug.h"
#include "game/services/promotion_client.h"
#include "game/services/sdk_manager.h"

namespace game {
namespace {

engine::Registration<PromotMoreGamesList> registration("PromotMoreGamesList");
engine::Registration<PromotMoreGamesList::ResourceReadyConfig> configRegistration("ResourceReadyConfig");

std::string Flag(bool value) { return value ? "True" : "False"; }

constexpr const char* kProductName = "Haulyard";

// Without a promotion server no list can ever come, so no window waits for one.
bool ListCanCome() {
  engine::World* world = engine::World::CurrentOrNull();
  return world && !world->settings().GetString("promotion.address").empty();
}

}  // namespace

void PromotMoreGamesList::ResourceReadyConfig::Describe(engine::Type<ResourceReadyConfig>& type) {
  type.Field("gameCount", &ResourceReadyConfig::gameCount).Field("resourceTypes", &ResourceReadyConfig::resourceTypes);
}

void PromotMoreGamesList::Describe(engine::Type<PromotMoreGamesList>& type) {
  type.Base<engine::Component>()
      .Field("gameTitles", &PromotMoreGamesList::gameTitles)
      .Field("allowEscapeToClose", &PromotMoreGamesList::allowEscapeToClose)
      .Field("destroyToClose", &PromotMoreGamesList::destroyToClose)
      .Field("timeFreezer", &PromotMoreGamesList::timeFreezer)
      .Field("hideItemDelay", &PromotMoreGamesList::hideItemDelay)
      .Field("rootItem", &PromotMoreGamesList::rootItem)
      .Field("canvasOrientation", &PromotMoreGamesList::canvasOrientation)
      .Field("forceWaitSplashAdDelay", &PromotMoreGamesList::forceWaitSplashAdDelay)
      .Field("defaultMaxTimeout", &PromotMoreGamesList::defaultMaxTimeout)
      .Field("requireResourceReady", &PromotMoreGamesList::requireResourceReady)
      .Field("landscapeResourceReadyConfig", &PromotMoreGamesList::landscapeResourceReadyConfig)
      .Field("portraitResourceReadyConfig", &PromotMoreGamesList::portraitResourceReadyConfig)
      .Operation("CloseGameList", &PromotMoreGamesList::CloseGameList)
      .Operation("DisplayGameList", &PromotMoreGamesList::DisplayGameList)
      .Operation("readyToShow", &PromotMoreGamesList::readyToShow)
      .Operation("InShowingPromotMoregameList", &PromotMoreGamesList::InShowingPromotMoregameList);
}

PromotMoreGamesList* PromotMoreGamesList::Instance() {
  // An overlay already being destroyed does not count as live, so a request made in that time gets
  // a fresh one.
  if (PromotMoreGamesList* live = instance_.Get(); live && !live->destroying()) return live;
  engine::World* world = engine::World::CurrentOrNull();
  if (!world) return nullptr;
  PromotMoreGamesList* made = nullptr;
  if (engine::SceneObject* copy = world->InstantiateTemplate("PromotMoreGamesList")) {
    made = copy->GetComponent<PromotMoreGamesList>();
    // A copy without the component is of no use and is removed before the bare object is made in
    // its place.
    if (!made) world->DestroyImmediate(copy);
  }
  if (!made) {
    // Without its template the overlay still answers its callers; it has nothing to show.
    made = world->CreateObject("PromotMoreGamesList")->AddComponent<PromotMoreGamesList>();
  }
  engine::SceneObject& object = made->sceneObject();
  object.SetName("PromotMoreGamesList");
  world->KeepAcrossScenes(object);
  made->SetRootActive(false);
  if (PromotCanvasOrientation* orientation = made->canvasOrientation.Get()) orientation->setDeviceOrientation = true;
  instance_ = engine::Ref<PromotMoreGamesList>(made);
  // Statics outlive the world, so they go back to their starting values on reset. Otherwise the
  // next world would begin with the wait used up and readiness already cached.
  world->OnReset([] {
    instance_ = {};
    cachePreReadyToShow = false;
    minWaitForInit = 2;
  });
  return made;
}

void PromotMoreGamesList::OnCreate() {
  for (const auto& title : gameTitles) {
    if (title) title->text = kProductName;
  }
}

void PromotMoreGamesList::OnDestroy() {
  // A replacement may already be stored while the old overlay is going away, so only the overlay
  // that is still registered clears the reference.
  if (instance_.Get() == this) instance_ = {};
}

float PromotMoreGamesList::TimeValue() {
  engine::World* world = engine::World::CurrentOrNull();
  return world ? world->time().realtimeSinceStartup() : 0;
}

void PromotMoreGamesList::SetRootActive(bool active) {
  // Does nothing without a root item or when the state already matches.
  if (engine::SceneObject* root = rootItem.Get(); root && root->activeSelf() != active) root->SetActive(active);
}

bool PromotMoreGamesList::InShowingPromotMoregameList() const {
  return sceneObject().activeInHierarchy() && rootItem && rootItem->activeInHierarchy();
}

// Starting from 2 with frames of 0.5 s, five calls return true and leave -0.5; the sixth returns
// false. The counter is static, so OnFrame and readyToShow use up the same budget.
bool PromotMoreGamesList::CheckWaitTime() {
  if (minWaitForInit < 0) return false;
  engine::World* world = engine::World::CurrentOrNull();
  minWaitForInit -= world ? world->time().unscaledDeltaTime() : 0;
  return true;
}

void PromotMoreGamesList::SetReadyToShow(bool value) {
  _readyToShow = value;
  // Only true reaches the cache. A false leaves it alone, and CheckGameListReadyToShow clears it
  // when the list is not loaded.
  if (value) cachePreReadyToShow = true;
}

bool PromotMoreGamesList::readyToShow() {
  // Losing the list withdraws readiness even if it was granted before.
  if (!PromotionClient::HasLoadPromotGameList()) {
    _readyToShow = false;
    return false;
  }
  // The order matters: a ready overlay uses up no wait time, and resources are not checked from
  // here until the wait is over.
  if (!_readyToShow && !CheckWaitTime()) CheckGameListReadyToShow();
  return _readyToShow;
}

bool PromotMoreGamesList::CheckGameListReadyToShow() {
  bool ready = false;
  if (PromotionClient::HasLoadPromotGameList()) {
    // Once readiness was reached, the cache skips the resource check, also for an overlay made
    // later, as long as the list stays loaded.
    ready = cachePreReadyToShow || CheckGameResouceReadyCondition();
  } else {
    cachePreReadyToShow = false;
  }
  SetReadyToShow(ready);
  return ready;
}

bool PromotMoreGamesList::CheckGameResouceReadyCondition() {
  if (!requireResourceReady) return true;
  PromotSystemManagers* manager = PromotionClient::Get();
  if (!manager) return false;
  engine::ScreenOrientation shown = engine::Screen::Of(world()).orientation();
  bool landscape =
      shown == engine::ScreenOrientation::LandscapeLeft || shown == engine::ScreenOrientation::LandscapeRight;
  // Every usable entry for the current orientation must pass. Entries with no count or no types
  // are skipped, so an empty configuration counts as ready.
  for (const ResourceReadyConfig& config : landscape ? landscapeResourceReadyConfig : portraitResourceReadyConfig) {
    if (config.gameCount <= 0 || config.resourceTypes.empty()) continue;
    // Capped by what the server promotes: with gameCount 6 and 4 promoted games, 4 are needed.
    // Without the cap the condition could never be met.
    int need = std::min(config.gameCount, manager->promotGamesCount());
    if (!manager->IsPromotResourceReady(need, config.resourceTypes)) return false;
  }
  return true;
}

void PromotMoreGamesList::InitWithCheckTimeout(float maxTimeoutDuratio) {
  PromotDebug::Log("InitWithCheckTimeout,  maxTimeoutDuratio " + engine::ToText(maxTimeoutDuratio));
  // A hide left over from the last close would otherwise hide or destroy the overlay in the middle
  // of this window.
  CancelPendingHide();
  inCheckShowTimeoutCondition = maxTimeoutDuratio > 0 && ListCanCome();
  currentMaxTimeout = maxTimeoutDuratio;
  startCheckTime = TimeValue();
  CheckGameListReadyToShow();
  // The window only watches for readiness; nothing is shown or reported until ShowAndCheck clears
  // this flag.
  waitForOtherAction = true;
  SetRootActive(false);
  // The object is active only while there is a window to poll, with its picture still hidden.
  sceneObject().SetActive(inCheckShowTimeoutCondition);
}

void PromotMoreGamesList::ShowAndCheck(Callback showSuccessCallback, Callback showFailCallback, bool forceTimeOut,
                                       bool checkAllowMoregameInterstitial, bool checkSpalshAd) {
  PromotDebug::LogToDoTestInfo("ShowAndCheck forceTimeOut:" + Flag(forceTimeOut) + ", checkAllowMoregameInterstitial:" +
                               Flag(checkAllowMoregameInterstitial) + ", checkSpalshAd:" + Flag(checkSpalshAd));
  CancelPendingHide();
  _showSuccessCallback = std::move(showSuccessCallback);
  _showFailCallback = std::move(showFailCallback);
  needCheckAllowMoreGameInsterstitial = checkAllowMoregameInterstitial;
  needCheckAllowSplashAd = checkSpalshAd;
  // Asked before waitForOtherAction is cleared, and the answer decides whether the window ends
  // here.
  bool ready = readyToShow();
  waitForOtherAction = false;
  if (ready || forceTimeOut) inCheckShowTimeoutCondition = false;
  if (!ready) {
    SetRootActive(false);
    sceneObject().SetActive(inCheckShowTimeoutCondition);
    // With no window left to wait in, the request ends inside this call, so the failure callback
    // can run before ShowAndCheck returns.
    if (!inCheckShowTimeoutCondition) CloseGameList();
    return;
  }
  // A shown request waits for the frame step while the object is active (a window was open), else shows now.
  if (!sceneObject().activeSelf()) DisplayGameList();
}

void PromotMoreGamesList::OnFrame() {
  bool waiting = CheckWaitTime();
  (void)waiting;
  // Polled on every frame until ready, so readiness can arrive while the window is still open.
  if (!_readyToShow) CheckGameListReadyToShow();
  bool backKey = engine::Keyboard::Of(world()).GetBackKeyDown();
  if (inCheckShowTimeoutCondition) {
    currentCheckTime = TimeValue();
    // With a start of 3 and a time-out of 10, the window lasts until the clock passes 13, unless
    // the list becomes ready or can no longer come.
    if (_readyToShow || currentCheckTime > startCheckTime + currentMaxTimeout || !ListCanCome()) {
      inCheckShowTimeoutCondition = false;
    } else {
      if (allowEscapeToClose && InShowingPromotMoregameList() && backKey) CloseGameList();
      return;
    }
  }
  if (!waitForOtherAction) {
    bool rootHidden = !rootItem || !rootItem->activeSelf();
    if (_readyToShow && rootHidden && needCheckAllowSplashAd) {
      SDKManager* facade = SDKManager::Instance();
      bool adReady = facade && (facade->IsInterstitialHouseAdReady() ||
                                facade->IsFullScreenInterstitialHouseAdReady() || facade->IsInterstitialAdReady());
      if (adReady) {
        // Adds twice the limit, so the test below passes in this same frame: a delay of 1 adds 2.
        // With no ad ready, frame times add up instead, and four frames of 0.25 s reach the limit.
        forceWaitSplashAdDuration += 2.0f * static_cast<float>(forceWaitSplashAdDelay);
        PromotDebug::LogToDoTestInfo("an interstitial is ready: the splash show goes ahead");
      } else {
        forceWaitSplashAdDuration += world().time().deltaTime();
      }
    }
    if (_readyToShow) {
      if (rootHidden &&
          (!needCheckAllowSplashAd || forceWaitSplashAdDuration >= static_cast<float>(forceWaitSplashAdDelay))) {
        DisplayGameList();
      }
    } else {
      // The window is over and the list is not ready, so the armed request ends as a failure.
      CloseGameList();
      return;
    }
  }
  if (allowEscapeToClose && InShowingPromotMoregameList() && backKey) CloseGameList();
}

void PromotMoreGamesList::DisplayGameList() {
  // Both switches are read before CloseGameList, which clears the two request flags.
  bool moreGamesOff = needCheckAllowMoreGameInsterstitial && !PromotionClient::EnableMoreGameInterstitial();
  bool splashOff =
      needCheckAllowSplashAd && !PromotionClient::CheckAllowInterstitialAd(InterstitialAdPosition::SplashScreen);
  if (moreGamesOff || splashOff) {
    CloseGameList();
    return;
  }
  // A direct call also marks the overlay ready, and CloseGameList later relies on that to pick the
  // callback and the delayed hide.
  SetReadyToShow(true);
  SetRootActive(true);
  sceneObject().SetActive(true);
}

void PromotMoreGamesList::CloseGameList() {
  // The switch is read again at closing and must come before the flag is cleared below.
  bool disabled = needCheckAllowMoreGameInsterstitial && !PromotionClient::EnableMoreGameInterstitial();
  bool success = _readyToShow && !disabled;
  Callback callback = success ? std::move(_showSuccessCallback) : std::move(_showFailCallback);
  PromotDebug::Log("CloseGameList.    _readyToShow:(" + Flag(_readyToShow) + "), startCheckTime:(" +
                   engine::ToText(startCheckTime) + "), currentMaxTimeout:(" + engine::ToText(currentMaxTimeout) +
                   "), currentCheckTime:(" + engine::ToText(currentCheckTime) + ")");
  PromotDebug::Log("CloseGameList, successFlag (" + Flag(success) + "), closeCallback Action:(" +
                   (callback ? "set" : "null") + ")");
  // Both callbacks are dropped before the chosen one runs, so a close from inside the callback
  // finds none and cannot run it twice.
  _showSuccessCallback = nullptr;
  _showFailCallback = nullptr;
  needCheckAllowMoreGameInsterstitial = false;
  needCheckAllowSplashAd = false;
  inCheckShowTimeoutCondition = false;
  if (callback) {
    // A standard exception is logged and goes no further, so time is still unfrozen and the
    // overlay still hidden.
    try {
      callback();
    } catch (const std::exception& error) {
      PromotDebug::LogError(std::string(" Close Game List") + (success ? " Success" : " Fail ") +
                            " Callback Exception : " + error.what());
    }
  }
  waitForOtherAction = true;
  if (TimeFreezer* freezer = timeFreezer.Get()) freezer->UnFreezeTime();
  if (_readyToShow && hideItemDelay > 0) {
    // One pending hide: a new close or a new request replaces it, and it ends with the overlay.
    CancelPendingHide();
    // Unscaled time lets the hide finish even when game time is slowed or stopped. Passing this
    // object as owner is what lets CancelPendingHide find the call.
    world()
        .tweens()
        .DelayedCall(
            hideItemDelay, [this] { HideItems(); }, *this)
        .SetUnscaled();
  } else {
    HideItems();
  }
}

// The overlay owns no tween but its pending hide.
void PromotMoreGamesList::CancelPendingHide() { world().tweens().Kill(*this); }

void PromotMoreGamesList::HideItems() {
  // The delay applies to the first ready hide only; if the overlay is kept, later closes hide it
  // at once.
  if (_readyToShow) hideItemDelay = 0;
  SetRootActive(false);
  // An overlay that never became ready is only switched off, so the same object can serve the next
  // request.
  if (destroyToClose && _readyToShow) {
    world().Destroy(&sceneObject());
  } else {
    sceneObject().SetActive(false);
  }
}

}  // namespace game
