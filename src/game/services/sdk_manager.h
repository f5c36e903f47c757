// The service facade: the one persistent object through which every screen shows ads and reaches the store pages,
// the more-games list and the rate-me prompt. Screens never talk to the ad network or the promotion client; they ask
// the facade, and rewarded-video results come back through the callback base SDKComponent.
//
// An ad passes up to three layers of switches, in this order: the permanent switches of this installation (stored;
// the remove-ads prize turns them off for good; rewarded videos have none), the promotion server's switches, and the
// readiness of the ad itself.
#pragma once

#include <string>
#include <string_view>

#include "engine/reflect/object.h"
#include "engine/scene/component.h"
#include "game/promotion/client/interstitial_ad_position.h"
#include "game/promotion/client/promot_banner_options.h"
#include "game/services/ads/mediation_ads_managers.h"
#include "game/services/sdk_component.h"

namespace game {

class AppInfos;
class PublisherInfos;
class SDKBannerAdComponent;

enum class MoreGameDialogType { TapSperatorMoreGame = 0, SplashMoreGameList = 1 };

class SDKManager : public engine::Component {
 public:
  /// Which interstitial: the promotion client's, the ad network's, or the promotion client's full-screen one.
  enum class InterstitialAdsType { InterstitialHouseAd = 0, InterstitialAd = 1, FullScreenInterstitialHouseAd = 2 };

  static void Describe(engine::Type<SDKManager>& type);

  /// The facade: the recorded one, else one in the scenes, else (once per run) one made from the template
  /// "SDKManager", or an empty one without it. Nullptr once the made one is gone.
  static SDKManager* Instance();

  /// A second copy destroys itself; the first becomes persistent and starts the services.
  void OnCreate() override;
  void OnDestroy() override;
  /// Keeps the house banner in step with the network banner.
  void OnFrame() override;

  /// Calls FreashData on every active SDKComponent; after the ad switches changed.
  void FreashSDKComponents();

  // --- Permanent switches ---
  void CloseAdMobeBannerAllTheTime();
  void CloseAdMobeInterstitialAllTheTime();
  void OpenAdMobeBannerAllTheTime();
  void OpenAdMobeInterstitialAllTheTime();

  // --- The promotion server's switches (all on while it has not answered, but the more-games and reward ones) ---
  static bool CheckIfEnableCashAd_Banner();
  static bool CheckIfEnableCashAd_Interstitial();
  static bool CheckIfEnableCashAd_RewardVideo();
  static bool CheckIfEnableMoregameInterstitial();
  static bool CheckIfEnableRewardAdInterstitial();

  // --- Readiness ---
  bool IsInterstitialAdReady() const;
  bool IsInterstitialHouseAdReady() const;
  bool IsFullScreenInterstitialHouseAdReady() const;
  bool IsRewardAdReady() const;
  bool IsBannerAdReady(const BannerShowOptions& options) const;
  /// With the wrapper's last options.
  bool IsBannerAdReady() const;

  // --- Interstitials ---
  /// With `showHouseAdWhileNoInterstitialAds` as the second argument.
  void ShowInterstitialAds(InterstitialAdsType adType);
  void ShowInterstitialAds(InterstitialAdsType adType, bool autoDetectAdStateAndChangeType);
  /// The type to show instead of `sourceAdType` when that one is not ready.
  InterstitialAdsType DetectTargetAdType(InterstitialAdsType sourceAdType) const;
  /// Mixes the two house interstitials: for draws 0 to 50 the other house type is preferred.
  static void CheckRandomHouseAdType(InterstitialAdsType& type, bool houseReady, bool fullScreenReady);
  /// Shows whatever interstitial is ready when the promotion server allows one at `adPosition`.
  static void ShowInterstitialAdByCheckAllAdTypes(InterstitialAdPosition adPosition, bool ignoreMoreGameList);
  static void ShowInterstitialAdWithoutAdPosition(bool ignoreMoreGameList, std::string_view menuAnalyticsName);

  // --- Rewarded video ---
  /// Records `target` (may be none) as the one pending receiver and shows the video; without a ready video only logs.
  void WatchRewardAd(SDKComponent* target);
  /// The wrapper's completion: OnRewardAdCompleted on the pending receiver.
  void WatchRewardAdComplete();

  // --- Banner ---
  void LoadBannerAd(const BannerShowOptions* options, bool hide);
  void ShowBannerAd(const BannerShowOptions* options);
  void HideBannerAd();
  void DestroyBannerAd();
  static void LockBanner(engine::SceneObject& item);
  static void UnLockBanner(engine::SceneObject& item);
  void AddSpecialPromotBannerOptionComponent(SDKBannerAdComponent& target);
  void RemoveSpecialPromotBannerOptionComponent(SDKBannerAdComponent& target);
  /// The per-frame rule that puts the house banner in the network banner's place.
  static void CheckPromotBannerState(engine::SceneObject* specialItem);
  /// Copies the network banner's position and size into the house banner's last options; true when nothing changed.
  static bool CheckBannerOptions(engine::AdBannerPosition position, PromotBannerType size,
                                 PromotBannerShowOptions& options);

  // --- More games, pages and links ---
  static bool CheckMoreGameHadLoadPromot(MoreGameDialogType dialogType);
  void OpenMoreGames(bool publisherPageFlag, MoreGameDialogType dialogType, std::string_view keyWrod);
  void OpenGameList(MoreGameDialogType moreGameDialogType);
  void GoToPublisherPage();
  void ShowGameRatePage();
  std::string GetGameMarketUrl();
  bool IsRatemeDisabled() const;
  void ResetRateme();
  void OpenFacebook();
  void OpenTwitter();
  /// The house-ad panel's picture and link: there are none, so always false.
  static bool GetPreLoadInterstitialAdsInfo(std::string& picture, std::string& link);

  // --- Time utilities ---
  static long long TotalSecondFormTimeStart();
  static long long TotalSecondFormTimeStart(double nowSeconds, double startSeconds);
  /// Year/month/day hour:minute:second.millisecond of a time in seconds since 1970 (UTC).
  static std::string DateTimeToFullString(double secondsSinceEpoch);

  /// The rate-me key: that of AppInfos, or "ratemeDisabled" without the template.
  std::string ratemePrefsKey() const;

  bool showHouseAdWhileNoInterstitialAds = false;
  bool isAdmobBannerOpen = true;        ///< From "IsBannerOpen"; off for good once the player removed ads.
  bool isAdmobInterstitialOpen = true;  ///< From "IsInterstitialOpen".
  engine::Ref<PublisherInfos> publisherInfos;
  engine::Ref<AppInfos> appInfos;
  /// The object of the banner component that forces the house banner now.
  engine::Ref<engine::SceneObject> specialPromotBannerOptionBanenr;
  /// The one pending receiver of a rewarded-video result.
  engine::Ref<SDKComponent> rewardResultMessTarget;

  static constexpr std::string_view dateTimeFullStringFormat = "{0}/{1:D2}/{2:D2} {3:D2}:{4:D2}:{5:D2}.{6:D3}";
  static constexpr std::string_view kDefaultRatemePrefsKey = "ratemeDisabled";

 private:
  static void RegisterReset(engine::World& world);

  static inline engine::Ref<SDKManager> instance;
  static inline bool firstInit = true;
  bool duplicate_ = false;
};

}  // namespace game
