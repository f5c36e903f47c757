// The house ads as the service facade sees them: whether each kind is ready, and showing, hiding and locking them.
//
// TODO: the ready lists are filled (and rebuilt on an empty query) from the promoted games whose pictures are on the
// device, and the banner, interstitial and more-games items are made from their templates, once the game lists, the
// downloads and the promotion views are kept. Until then no house ad is ever ready and nothing is shown.
#include <algorithm>

#include "engine/scene/world.h"
#include "game/promotion/client/promot_platform.h"
#include "game/promotion/client/promot_system_managers.h"
#include "game/promotion/protocol/promot_debug.h"

namespace game {
namespace {

std::string Flag(bool value) { return value ? "True" : "False"; }

void Hide(const engine::Ref<engine::Component>& item) {
  if (item) item->sceneObject().SetActive(false);
}

}  // namespace

bool PromotSystemManagers::ReadyQuery(const std::vector<PromotResponseGameInfoAndResource>& readyList) const {
  return enablePromot() && !readyList.empty();
}

bool PromotSystemManagers::IsPromotBannerReady() { return ReadyQuery(promotBannerResourceReadyGames); }
bool PromotSystemManagers::IsPromotInterstitialReady() { return ReadyQuery(promotInterstitialResourceReadyGames); }
bool PromotSystemManagers::IsPromotFullScreenInterstitialReady() {
  return ReadyQuery(promotFullScreenInterstitialResourceReadyGames);
}
bool PromotSystemManagers::IsPromotVideoReady() { return ReadyQuery(promotVideoResourceReadyGames); }

void PromotSystemManagers::ShowBannerAd(const PromotBannerShowOptions& options) {
  isBannerWantShowNow = true;
  if (currentPromotBannerItem && bannerLoaded() && options == preBannerShowOptions) {
    currentPromotBannerItem->sceneObject().SetActive(true);
  } else {
    preBannerShowOptions = options;
  }
  if (CheckIsLockBanner() || !enablePromot()) Hide(currentPromotBannerItem);
}

void PromotSystemManagers::ShowBannerAd() { ShowBannerAd(preBannerShowOptions); }

void PromotSystemManagers::LoadBanner(const PromotBannerShowOptions& options, bool hide) {
  ShowBannerAd(options);
  if (hide) HideBannerAd();
}

void PromotSystemManagers::HideBannerAd() {
  isBannerWantShowNow = false;
  Hide(currentPromotBannerItem);
}

void PromotSystemManagers::DestroyBannerAd() {
  isBannerWantShowNow = false;
  if (currentPromotBannerItem) world().Destroy(&currentPromotBannerItem->sceneObject());
  currentPromotBannerItem = {};
}

void PromotSystemManagers::LockBanner(engine::SceneObject& item) {
  PromotSystemManagers* manager = _instance.Get();
  if (!manager) return;
  auto& locks = manager->lockBannerItems;
  if (std::ranges::any_of(locks, [&item](const auto& lock) { return lock.Get() == &item; })) return;
  Hide(manager->currentPromotBannerItem);
  locks.emplace_back(&item);
}

void PromotSystemManagers::UnLockBanner(engine::SceneObject& item) {
  PromotSystemManagers* manager = _instance.Get();
  if (!manager) return;
  auto& locks = manager->lockBannerItems;
  auto found = std::ranges::find_if(locks, [&item](const auto& lock) { return lock.Get() == &item; });
  if (found == locks.end()) return;
  locks.erase(found);
  if (isBannerWantShowNow && locks.empty()) manager->ShowBannerAd();
}

bool PromotSystemManagers::CheckIsLockBanner() {
  std::erase_if(lockBannerItems, [](const auto& lock) { return !lock; });
  return !lockBannerItems.empty();
}

bool PromotSystemManagers::bannerLoaded() {
  PromotSystemManagers* manager = _instance.Get();
  return manager && manager->IsPromotBannerReady();
}

bool PromotSystemManagers::IsInShowingBanner() {
  PromotSystemManagers* manager = _instance.Get();
  return isBannerWantShowNow && bannerLoaded() && !manager->CheckIsLockBanner() && manager->currentPromotBannerItem;
}

void PromotSystemManagers::ShowInterstitialAds() {
  bool ready = IsPromotInterstitialReady();
  PromotDebug::Log("enablePromot" + Flag(enablePromot()) + " --> IsPromotInterstitialReady:" + Flag(ready));
}

void PromotSystemManagers::ShowFullScreenInterstitialAds() {
  bool ready = IsPromotFullScreenInterstitialReady();
  PromotDebug::Log("enablePromot" + Flag(enablePromot()) + " --> IsPromotFullScreenInterstitialReady:" + Flag(ready));
}

bool PromotSystemManagers::OpenGameMarketPage() { return PromotPlatform::OpenMarketPage(promotFlag.game_url); }

bool PromotSystemManagers::OpenPromotMoreGames(bool isPublisher) {
  // Without the more-games window, only the publisher's page can open.
  bool result = isPublisher && PromotPlatform::OpenMarketPage(promotFlag.account_url);
  PromotDebug::Log("Open Promot MoreGames : isPublisher" + Flag(isPublisher) + " -> result :" + Flag(result));
  return result;
}

}  // namespace game
