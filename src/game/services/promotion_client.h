// What the facade asks of the promotion client, in one place: its start, the server's switches, the house ads and
// the store pages. Every answer is the one of a client whose server never answered while there is no client.
#pragma once

#include <string>

#include "game/promotion/client/interstitial_ad_position.h"
#include "game/promotion/client/promot_banner_options.h"

namespace game {

class PromotSystemManagers;

struct PromotionClient {
  /// The client, made on first need; nullptr when it cannot be made or is gone.
  static PromotSystemManagers* Get();
  /// Starts the client with the device's location zone and language.
  static void Init(const std::string& locationZone, const std::string& language);

  static bool EnablePromot();
  static bool EnableCashAdBanner();
  static bool EnableCashAdInterstitial();
  static bool EnableCashAdRewardVideo();
  static bool EnableMoreGameInterstitial();
  static bool EnableRewardAdInterstitial();
  static bool CheckAllowInterstitialAd(InterstitialAdPosition position);
  /// The store pages that the server's flag record names; empty until it answered.
  static std::string GameUrl();
  static std::string AccountUrl();

  static bool HasLoadPromotGameList();
  static bool IsInterstitialReady();
  static bool IsFullScreenInterstitialReady();
  static void ShowInterstitialAds();
  static void ShowFullScreenInterstitialAds();
  static bool IsBannerReady();
  static bool IsInShowingBanner();
  static void ShowBannerAd();
  static void HideBannerAd();
  /// The house banner's last options.
  static PromotBannerShowOptions& BannerOptions();
  /// The client's more-games window or one of its interstitials is on screen.
  static bool InShowingPromotItems();
  static bool OpenGameMarketPage();
  static bool OpenPromotMoreGames(bool isPublisher);
  /// Opens a store address in the platform's store.
  static bool OpenMarketPage(const std::string& url);
};

}  // namespace game
