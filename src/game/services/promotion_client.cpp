/*
 * Forwards static calls to the promotion manager so that callers need not handle a null one. Most
 * methods fetch the manager through Get, and without it an action does nothing and a query returns
 * a fixed default. That default is permissive for network ads and negative or empty for promoted
 * content. The class keeps no state of its own here.
 */
#include "game/services/promotion_client.h"

#include "game/promotion/client/promot_platform.h"
#include "game/promotion/client/promot_system_managers.h"

namespace game {

// May return null, so each use tests the pointer and none keeps it between calls.
PromotSystemManagers* PromotionClient::Get() { return PromotSystemManagers::Instance(); }

void PromotionClient::Init(const std::string& locationZone, const std::string& language) {
  // Without a manager the zone and language are dropped, not kept for later.
  if (PromotSystemManagers* client = Get()) client->Init(locationZone, language);
}

bool PromotionClient::EnablePromot() {
  PromotSystemManagers* client = Get();
  return client && client->enablePromot();
}

// Without a client the network ads are allowed, as they are while the server has not answered.
bool PromotionClient::EnableCashAdBanner() {
  PromotSystemManagers* client = Get();
  return !client || client->enableCashAd_Banner();
}

bool PromotionClient::EnableCashAdInterstitial() {
  PromotSystemManagers* client = Get();
  return !client || client->enableCashAd_Interstitial();
}

bool PromotionClient::EnableCashAdRewardVideo() {
  PromotSystemManagers* client = Get();
  return !client || client->enableCashAd_RewardVideo();
}

// Off without a client, unlike the network ads above. PromotMoreGamesList therefore closes instead
// of showing when a request asks for this check.
bool PromotionClient::EnableMoreGameInterstitial() {
  PromotSystemManagers* client = Get();
  return client && client->enableMoreGameInterstitial();
}

bool PromotionClient::EnableRewardAdInterstitial() {
  PromotSystemManagers* client = Get();
  return client && client->enableRewardAdInterstitial();
}

// Allowed without a client, so the splash check in PromotMoreGamesList does not refuse a show for
// that reason alone.
bool PromotionClient::CheckAllowInterstitialAd(InterstitialAdPosition position) {
  PromotSystemManagers* client = Get();
  return !client || client->CheckAllowInterstitialAd(position);
}

std::string PromotionClient::GameUrl() {
  PromotSystemManagers* client = Get();
  // Returns a copy, so the text stays valid whatever later happens to the manager's flags. Empty
  // means that there is no client or no address.
  return client ? client->promotFlag.game_url : std::string();
}

std::string PromotionClient::AccountUrl() {
  PromotSystemManagers* client = Get();
  return client ? client->promotFlag.account_url : std::string();
}

// False covers both a missing client and a list not loaded; PromotMoreGamesList::readyToShow then
// withdraws its readiness.
bool PromotionClient::HasLoadPromotGameList() {
  PromotSystemManagers* client = Get();
  return client && client->hasLoadPromotGameList();
}

bool PromotionClient::IsInterstitialReady() {
  PromotSystemManagers* client = Get();
  return client && client->IsPromotInterstitialReady();
}

bool PromotionClient::IsFullScreenInterstitialReady() {
  PromotSystemManagers* client = Get();
  return client && client->IsPromotFullScreenInterstitialReady();
}

void PromotionClient::ShowInterstitialAds() {
  if (PromotSystemManagers* client = Get()) client->ShowInterstitialAds();
}

void PromotionClient::ShowFullScreenInterstitialAds() {
  if (PromotSystemManagers* client = Get()) client->ShowFullScreenInterstitialAds();
}

bool PromotionClient::IsBannerReady() {
  PromotSystemManagers* client = Get();
  return client && client->IsPromotBannerReady();
}

// The manager's query is static, but a client is still required, so the answer without one is
// false.
bool PromotionClient::IsInShowingBanner() { return Get() && PromotSystemManagers::IsInShowingBanner(); }

void PromotionClient::ShowBannerAd() {
  if (PromotSystemManagers* client = Get()) client->ShowBannerAd();
}

void PromotionClient::HideBannerAd() {
  if (PromotSystemManagers* client = Get()) client->HideBannerAd();
}

// A reference to the manager's static options: it needs no client, and a change made through it is
// seen by everyone who reads them.
PromotBannerShowOptions& PromotionClient::BannerOptions() { return PromotSystemManagers::preBannerShowOptions; }

bool PromotionClient::InShowingPromotItems() {
  PromotSystemManagers* client = Get();
  // Either the more-games display or an interstitial-type item is enough.
  return client && (client->InShowingPromotMoregames() || client->InShowingInterstitalTypePromotItem());
}

bool PromotionClient::OpenGameMarketPage() {
  PromotSystemManagers* client = Get();
  // False can mean that there is no client or that the client reported failure; the two are not
  // told apart.
  return client && client->OpenGameMarketPage();
}

bool PromotionClient::OpenPromotMoreGames(bool isPublisher) {
  PromotSystemManagers* client = Get();
  return client && client->OpenPromotMoreGames(isPublisher);
}

// Goes to the platform directly, so store pages can be opened without a promotion client.
bool PromotionClient::OpenMarketPage(const std::string& url) { return PromotPlatform::OpenMarketPage(url); }

}  // namespace game
