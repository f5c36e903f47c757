// The one live object of the cross-promotion client: a persistent component, made from the template
// "PromotSystemManagers" by the service facade at start-up and initialised with the device's location zone and
// language. It owns what the client reports to the promotion server (application id, platform, country, language),
// the last flag record with the switches that steer the game's ads, the game lists, the house-ad items and the event
// queues. Its timers run on real time, so it goes on while the game's time is frozen.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "game/promotion/client/interstitial_ad_position.h"
#include "game/promotion/client/promot_banner_options.h"
#include "game/promotion/protocol/promot_messages.h"
#include "game/promotion/protocol/promot_prefs.h"

namespace game {

class PromotSystemManagers : public engine::Component {
 public:
  static void Describe(engine::Type<PromotSystemManagers>& type);

  // --- Instance and identity ---

  /// The manager: a live one found in the scenes, else (once a run) one made from the template
  /// "PromotSystemManagers". nullptr once the made one is gone and no other exists.
  static PromotSystemManagers* Instance();
  /// The engine's real time since start-up, in seconds: the clock of the client's timers.
  static double NowTime();

  /// The application id sent to the server; an empty value reads as this game's id.
  const std::string& bundle();
  void SetBundle(std::string value) { _bundle = std::move(value); }
  /// Decided once, while Unknown, as for this device (Android everywhere but iOS).
  PromotPlatformType platform();
  void SetPlatform(PromotPlatformType value) { _platform = value; }
  static PromotPlatformType DetectPromotPlayformType();
  /// Blanks are removed on both reading and writing.
  const std::string& country();
  void SetCountry(std::string value);
  const std::string& lang();
  void SetLang(std::string value);

  bool cullInstalledGames() const { return _cullInstalledGames; }
  void SetCullInstallFlag(bool cullFlag);
  bool cullEmptyOfferWallReward() const { return _cullEmptyOfferWallReward; }
  void SetCullEmptyOfferWallReward(bool value);

  /// Copies `debugFlag` into the library log's switch.
  void SetDebug();
  static void SetDebug(bool debugFlag);
  /// The server client's single-flight flag.
  static bool inActioning();

  /// The more-games window shows.
  bool InShowingPromotMoregames() const;
  /// The interstitial or the full-screen interstitial shows.
  bool InShowingInterstitalTypePromotItem() const;

  // --- Initialisation ---

  /// The start-up form, called once by the service facade: keeps the zone and language ("Unknown" when empty) and
  /// restarts with the flag request.
  void Init(const std::string& locationZone, const std::string& deviceLanguage);
  /// The restart. `forceClearAll` also forgets the flag record and asks for it again; without, the flag is kept and
  /// only the lists are fetched again.
  void Init(bool forceClearAll = true);

  // --- Server switches: all read the last flag record ---

  /// Cross-promotion is on; false until a flag reply arrives.
  bool enablePromot() const { return promotFlag.enable_promote_other; }
  void SetEnablePromot(bool value) { promotFlag.enable_promote_other = value; }
  /// The network ad formats: allowed unless the server says otherwise.
  bool enableCashAd_Banner() const;
  bool enableCashAd_Interstitial() const;
  bool enableCashAd_RewardVideo() const;
  bool enableOfferWall() const;
  bool enableMoreGameInterstitial() const;
  /// Off unless the server turns it on.
  bool enableRewardAdInterstitial() const;
  /// Every position is allowed until the server lists some.
  bool CheckAllowInterstitialAd(InterstitialAdPosition adPosition) const;
  /// The promoted games while promotion is on, else 0.
  int promotGamesCount() const;

  // --- Retry records ---

  /// A negative limit means `defaultMaxRetryCount`.
  bool CheckCanRetryAction(const std::string& action, int maxRetryCount = -1) const;
  void AddRetryActionRecord(const std::string& action);

  // --- House ads, for the service facade ---

  /// A house ad of that kind has a game whose pictures are on the device; false while promotion is off.
  bool IsPromotBannerReady();
  bool IsPromotInterstitialReady();
  bool IsPromotFullScreenInterstitialReady();
  bool IsPromotVideoReady();
  /// Shows the house banner with `options`, or the last ones.
  void ShowBannerAd(const PromotBannerShowOptions& options);
  void ShowBannerAd();
  void LoadBanner(const PromotBannerShowOptions& options, bool hide = false);
  void HideBannerAd();
  void DestroyBannerAd();
  /// While any live object holds a lock, the house banner stays hidden.
  static void LockBanner(engine::SceneObject& item);
  static void UnLockBanner(engine::SceneObject& item);
  bool CheckIsLockBanner();
  static bool bannerLoaded();
  /// The banner is wanted, loaded, not locked and its item exists.
  static bool IsInShowingBanner();
  void ShowInterstitialAds();
  void ShowFullScreenInterstitialAds();
  /// This game's store page from the flag record; false when there is none.
  bool OpenGameMarketPage();
  /// The publisher's store page with `isPublisher`, else the more-games window; false when nothing opened.
  bool OpenPromotMoreGames(bool isPublisher);

  // --- Events sent by the manager itself ---

  void SendGameStartEventToServer();
  /// Once per device; needs the country and language of Init.
  void SendGameInstalledEventToServer();

  void OnCreate() override;
  void OnFrame() override;
  void OnApplicationFocus(bool focused) override;

  // --- Fields, as the template sets them ---

  std::string nowLoadScene;
  std::string _bundle;
  PromotPlatformType _platform = PromotPlatformType::Unknown;
  bool hasSetCountryAndLang = false;
  static constexpr std::string_view unknownCountryOrLang = "Unknown";
  std::string _country = "Unknown";
  std::string _lang = "Unknown";
  bool debugFlag = false;
  bool simulateInstallInEditor = false;
  float simulateInstallPercent = 0.25f;
  bool _cullInstalledGames = true;
  bool _cullEmptyOfferWallReward = true;
  int failReconnectDelay = 10;                   ///< Seconds before a failed download is tried again.
  float autoFreshResourceTypeTimeInterval = 10;  ///< Seconds between readiness refreshes.
  float autoFreshResourceTypeTimeLeft = 0;
  /// Types whose downloads finished since the last readiness refresh.
  std::vector<PromotResourceType> requireAutoFreshResourceTypes;
  /// The house-ad items and the more-games window, made on first show.
  engine::Ref<engine::Component> currentPromotBannerItem;
  engine::Ref<engine::Component> currentPromotInterstital;
  engine::Ref<engine::Component> currentPromotFullScreenInterstital;
  engine::Ref<engine::Component> currentPromotMoregames;
  int defaultMaxRetryCount = 1;
  std::map<std::string, int> retryActionRecord;
  /// The last flag reply; the facade reads its `game_url` and `account_url`.
  PromotResponseBodyPromotFlag promotFlag;
  bool hasRetryRequestPromotFlag = false;

  // The game lists.
  std::vector<PromotResourceType> promotListResourceTypes;
  std::vector<PromotResourceType> promotListReplaceRequireResourceTypes;
  bool hasRetryRequestPromotList = false;
  PromotResponseBodyOnPromotGames promotGamesInfo;
  std::vector<PromotResponseGameInfoAndResource> promotGames;
  std::vector<PromotResponseGameInfoAndResource> promotInterstitialGames;
  std::vector<PromotResponseGameInfoAndResource> promotFullScreenInterstitialGames;
  std::vector<PromotResponseGameInfoAndResource> promotVideoGames;
  std::vector<PromotResponseGameInfoAndResource> promotGames_Installed;
  std::vector<PromotResponseGameInfoAndResource> promotGames_Addition;
  int unPromotGamesCurrentPage = 1;        ///< Next page, from 1; -1 after the last.
  int unPromotGamesPageElementCount = -1;  ///< -1 while unknown.
  std::vector<PromotResponseGameInfoAndResource> unPromotGames;
  PromotResponseBodyGameBroadcasts broadcastsInfo;

  // The house ads' ready lists.
  std::vector<PromotResourceType> promotBannerResourceTypes{PromotResourceType::Icon};
  std::vector<PromotResourceType> promotInterstitialResourceTypes;
  std::vector<PromotResourceType> promotFullScreenInterstitialResourceTypes;
  std::vector<PromotResourceType> promotVideoResourceTypes;
  std::vector<PromotResourceType> unPromotResourceTypes{PromotResourceType::Icon};
  std::vector<PromotResponseGameInfoAndResource> promotBannerResourceReadyGames;
  std::vector<PromotResponseGameInfoAndResource> promotInterstitialResourceReadyGames;
  std::vector<PromotResponseGameInfoAndResource> promotFullScreenInterstitialResourceReadyGames;
  std::vector<PromotResponseGameInfoAndResource> promotVideoResourceReadyGames;
  std::vector<engine::Ref<engine::SceneObject>> lockBannerItems;
  static inline bool isBannerWantShowNow = false;
  static inline PromotBannerShowOptions preBannerShowOptions;

  // The event queues.
  float minSendEventOffsetTime = 60;  ///< Seconds between two batches of one kind.
  double checkAutoSendTime = 0;
  double nextSendClickEventTime = 0;
  double nextSendDisplayEventTime = 0;
  std::vector<PromotEventBodyPromotIDs> currentClickEventIds;
  std::vector<PromotEventBodyPromotIDs> currentDisplayedEventIds;
  std::vector<PromotEventBodyPromotIDs> inSendingClickEventIds;
  std::vector<PromotEventBodyPromotIDs> inSendingDisplayedEventIds;
  double nextSendInnerInstallOtherEventTime = -1;  ///< Not positive: no check planned.
  std::shared_ptr<InnerInstallOtherRecordData> nowSendInstallOtherData;
  InnerInstallOtherRecordData::List waitForSendFirstClickDatas;
  InnerInstallOtherRecordData::List waitForSendEachClickDatas;
  std::shared_ptr<InnerInstallOtherRecordData> nowSendFirstClickData;
  std::shared_ptr<InnerInstallOtherRecordData> nowSendEachClickData;

 private:
  void RequestPromotFlagFromServer();
  void RequestPromotFlagSuccess(const PromotResponseBodyPromotFlag& reply);
  void RequestPromotFlagFail(const std::string& text);
  bool ReadyQuery(const std::vector<PromotResponseGameInfoAndResource>& readyList) const;

  static inline engine::Ref<PromotSystemManagers> _instance;
  static inline bool firstInit = true;
};

}  // namespace game
