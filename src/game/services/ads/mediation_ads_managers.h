// The only component that talks to the ad network: it starts the network, keeps one interstitial and one banner
// loaded, shows the interstitial and the rewarded video on request, keeps the banner's wanted position and size (and
// reloads only when they change), lets any number of scene objects hold the banner hidden, and logs every event.
// Only the service facade and the ad test screen call it; the facade adds the player's and the server's switches.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ads/ad_provider.h"
#include "engine/reflect/object.h"
#include "engine/scene/component.h"
#include "engine/scene/template_path.h"
#include "game/promotion/client/promot_banner_options.h"

namespace engine {
class SceneObject;
}

namespace game {

/// Where and how large the network's banner is wanted; a banner component in a scene sets it as
/// `"ShowOption": {"Position": "Bottom", "Size": "Banner"}`.
struct BannerShowOptions {
  static void Describe(engine::Type<BannerShowOptions>& type);

  BannerShowOptions() = default;
  BannerShowOptions(engine::AdBannerPosition position, PromotBannerType size) : Position(position), Size(size) {}

  /// The network's standard size for `Banner`, its smart size otherwise.
  engine::AdBannerSize GetBannerSize() const;
  bool operator==(const BannerShowOptions&) const = default;

  engine::AdBannerPosition Position = engine::AdBannerPosition::Top;
  PromotBannerType Size = PromotBannerType::SmartBanner;
};

class MediationAdsManagers : public engine::Component {
 public:
  static void Describe(engine::Type<MediationAdsManagers>& type);

  /// The live wrapper: one found in the scenes, else (the first time only) one made from the template
  /// "MediationAdsManagers". Nullptr when neither gives one.
  static MediationAdsManagers* Instance();

  void OnCreate() override;
  void OnApplicationPause(bool paused) override;

  // --- Interstitial and rewarded video ---
  void FetchIntrstitialAd();
  void FetchBannerAd();
  void FetchAds();
  void ShowInterstitialAds();
  void ShowInterstitialHouseAd();
  static bool IsInterstitialAdReady();

  /// Shows a rewarded video; `rewardCallback` (replacing any earlier one) runs once when it is watched to its reward.
  /// Without a video nothing is shown and the callback waits for the next show.
  void ShowRewardAd(std::function<void()> rewardCallback);
  static bool IsRewardAdReady();
  /// Runs and clears the stored reward callback.
  void CompleteRewardVideo();

  // --- Banner ---
  void LoadBanner(const BannerShowOptions& options, bool hide);
  void ShowBannerAd(const BannerShowOptions& options);
  /// With the last options.
  void ShowBannerAd();
  void HideBannerAd();
  void DestroyBannerAd();

  static bool IsBannerAdReady();
  static bool IsBannerAdReady(const BannerShowOptions& targetShowOptions);
  static bool IsWantShowShowBanner();
  static bool IsWaitingLoadingBanner();
  static bool IsInShowingBanner();
  static bool HasLockByItems();
  static bool IsWaitingBySpecialItem(const engine::SceneObject* item);
  static engine::AdBannerPosition preBannerPosition() { return preBannerShowOptions.Position; }
  static PromotBannerType preBannerSize() { return preBannerShowOptions.Size; }

  /// Holds the banner hidden while `item` lives and stays in the list.
  static void LockBanner(engine::SceneObject& item);
  static void UnLockBanner(engine::SceneObject& item);
  bool CheckIsLockBanner();
  bool CheckIsOnlyLockBySpecialItem(const engine::SceneObject* item);
  void ClearNullLockBannerItems();

  // --- Options ---
  static bool CompareShowOptions(const BannerShowOptions& a, const BannerShowOptions& b) { return a == b; }
  static void CopyShowOptions(BannerShowOptions& old, const BannerShowOptions& value);
  /// "Top,SmartBanner": the position as the network names it, then the size.
  static std::string GetOptionsInfo(const BannerShowOptions& options);

  void validateIntegration();
  /// One line of the wrapper's log, with the real time; only with showDebugLog.
  void Append(std::string_view str);

  engine::TemplatePath sdkEventsTemplate;  ///< The network's event receiver, made under the wrapper.
  /// Given to the network. Filled from the setting ads.app_key when that is set; the template holds none.
  std::string appKey;
  bool autoRefetchWhileFetchFail = true;
  bool showDebugLog = true;
  std::vector<engine::Ref<engine::SceneObject>> lockBannerItems;

  static inline bool isBannerWantShowNow = false;
  static inline bool bannerLoaded = false;
  static inline BannerShowOptions preBannerShowOptions{};
  static inline bool firstInit = true;

  bool inited = false;
  std::function<void()> rewardVideoCompleteCallBack;
  /// Further receivers of every log line (the ad test screen's console).
  std::vector<std::function<void(const std::string&)>> additionLogInfo;

 private:
  void InitMediationSdk();
  void RegisterEvents(engine::AdProvider& provider);
  static engine::AdProvider& Sdk();

  static inline engine::Ref<MediationAdsManagers> _instance;
};

}  // namespace game
