// The one live object of the cross-promotion client: a persistent component, made from the template
// "PromotSystemManagers" by the service facade at start-up and initialised with the device's location zone and
// language. It owns what the client reports to the promotion server (application id, platform, country, language),
// the last flag record with the switches that steer the game's ads, the game lists, the house-ad items and the event
// queues. Its timers run on real time, so it goes on while the game's time is frozen.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"
#include "game/promotion/client/interstitial_ad_position.h"
#include "game/promotion/client/promot_banner_options.h"
#include "game/promotion/client/promot_resource_loader.h"
#include "game/promotion/protocol/promot_messages.h"
#include "game/promotion/protocol/promot_prefs.h"

namespace engine {
class HttpRequest;
}

namespace game {

using PromotGame = PromotResponseGameInfoAndResource;
using PromotGameList = std::vector<PromotGame>;

/// One pending request for a game list: answered once the list can answer it, dropped unanswered when its object
/// is gone. The callback receives the games; a non-promoted request that reaches the end of the list receives a
/// second call with nullptr, the end marker.
struct GetGameInfoRequest {
  using Callback = std::function<void(const PromotGameList* games)>;
  engine::Ref<engine::SceneObject> item;
  Callback callback;
  int targetIndex = 0;  ///< First wanted position in the non-promoted list; 0 for the promoted list.
  int state = 0;        ///< A PromotResourceInfoLoaderState value: None, InRequesting, then Success once answered.
  bool isDone() const { return state == static_cast<int>(PromotResourceInfoLoaderState::Success); }
  bool InRequesting() const {
    return state == static_cast<int>(PromotResourceInfoLoaderState::InRequesting) ||
           state == static_cast<int>(PromotResourceInfoLoaderState::DelayInRequesting);
  }
};

/// The games whose resources of these types are all loaded.
struct PromotResourceReadyInfo {
  std::vector<PromotResourceType> resourceTypes;  ///< Ascending.
  PromotGameList resourceReadyGames;
};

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

  // --- Game lists and broadcasts ---

  void RequestPromotListFromServer();
  void RequestUnPromotListFromServer();
  void RequestAdditionResourceFromServer(const PromotGameList& addition);
  void RequestPromotBroadcastsFromServer();
  /// The promoted games have come.
  bool hasLoadPromotGameList() const { return !promotGames.empty(); }
  /// Asks for the whole promoted list; `item` is the asking object (a request without one is dropped).
  std::shared_ptr<GetGameInfoRequest> GetPromotGameInfos(engine::SceneObject* item,
                                                         GetGameInfoRequest::Callback callback);
  /// Asks for one page of the non-promoted list from `startIndex`; at the end a second call brings nullptr.
  std::shared_ptr<GetGameInfoRequest> GetUnPromotGameInfos(engine::SceneObject* item,
                                                           GetGameInfoRequest::Callback callback, int startIndex);
  void InvokePromotGameInfosCallback();
  void InvokeUnPromotGameInfosCallback();
  bool NeedLoadMore(int currentCount, int targetIndex, int targetCount) const;
  bool HasReachUnPromotListEnd() const { return unPromotGamesCurrentPage == -1; }
  /// The non-promoted page size once known, else -1.
  int unPromotPageSize() const { return unPromotGamesPageElementCount; }
  /// The next ready broadcast after `preShowItem` (by id; empty for the first), among the kinds `displayTypes` takes.
  std::optional<PromotResponseBroadcastInfo> GetPromotBroadcastInfo(
      const std::string& preShowItemId, const std::vector<PromotBroadcastType>& displayTypes);
  const PromotResponseBodyGameBroadcasts& promotBroadcasts() const { return broadcastsInfo; }
  void CullInstallBroadcastGame();
  static void RemoveInstallGameFromList(PromotGameList& list, const std::string& gameid);
  static int FindGameInfoListIndex(const PromotGameList& list, const std::string& gameId);
  /// The first game with that id in the promoted list, else in the non-promoted one.
  std::optional<PromotGame> GetGameInfoFromAllGameList(const std::string& gameId) const;
  int GetAdditionGameIndex(const std::string& game_id) const;
  /// The record has a resource of every listed type (true for none).
  template <class Record>
  static bool ContainTargetResourceTypes(const Record& info, const std::vector<PromotResourceType>& types);
  template <class Record>
  static void CullUnMatchResourceTypesGameList(std::vector<Record>& list, const std::vector<PromotResourceType>& types);

  // --- Resource loading ---

  /// The shared loader of the resource, started when not loaded; a new one only with `forceLoad`. nullptr for none.
  std::shared_ptr<PromotResourceInfoLoader> GetResourceLoader(bool forceLoad, const PromotResponseResourceInfo* info);
  void StartLoadResourceDatas(const std::shared_ptr<PromotResourceInfoLoader>& loader, float delay = 0);
  /// Restarts a failed loader after `failReconnectDelay`.
  void StartReLoadFailResourceDatas(const std::shared_ptr<PromotResourceInfoLoader>& loader) {
    StartLoadResourceDatas(loader, static_cast<float>(failReconnectDelay));
  }
  void StartLoadNextResourceDatas(bool reloadFail = false);
  /// Trims the file cache to its limits.
  void ClampCacheResourceCount();
  /// Downloads running now.
  int downloadsRunning() const { return static_cast<int>(inRequestingInfoLoaderList.size()); }

  // --- Readiness and house ads ---

  bool IsResourceReady(bool forceLoad, const PromotResponseResourceInfo* resource);
  bool IsResourceReady(bool forceLoad, const PromotGame& game, const std::vector<PromotResourceType>& types);
  /// A house ad of that kind has a game whose pictures are on the device; false while promotion is off.
  bool IsPromotBannerReady();
  bool IsPromotInterstitialReady();
  bool IsPromotFullScreenInterstitialReady();
  bool IsPromotVideoReady();
  /// A random ready game of that kind other than `cullItem` when there is another; with `requireReady` false and
  /// none ready, any candidate.
  std::optional<PromotGame> GetPromotBannerInfo(bool requireReady, const PromotGame* cullItem);
  std::optional<PromotGame> GetPromotInterstitialInfo(bool requireReady, const PromotGame* cullItem);
  std::optional<PromotGame> GetPromotFullScreenInterstitialInfo(bool requireReady, const PromotGame* cullItem);
  std::optional<PromotGame> GetPromotVideoInfo(bool requireReady, const PromotGame* cullItem);
  /// The same for any group of resource types: `group` is the caller's, filled on first use.
  bool IsPromotResourceReady(std::shared_ptr<PromotResourceReadyInfo>& group, std::vector<PromotResourceType>& types);
  std::optional<PromotGame> GetPromotResourceInfo(std::shared_ptr<PromotResourceReadyInfo>& group, bool requireReady,
                                                  std::vector<PromotResourceType>& types, const PromotGame* cullItem);
  /// At least `gameCount` (at least one) promoted games have every listed resource loaded.
  bool IsPromotResourceReady(int gameCount, const std::vector<PromotResourceType>& resourceTypes);
  void FreshResourceReadyGameList(bool forceFresh);

  /// Shows the house banner with `options`, or the last ones. The banner item lays itself out by
  /// `preBannerShowOptions`.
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
  /// Makes the item from the template `templateName` when `item` is empty (kept across scenes), activates it and
  /// sends it the message "Display", by which the item picks its game.
  void DisplayItem(engine::Ref<engine::SceneObject>& item, std::string_view templateName);

  // --- Events (cards, broadcast banner) ---

  /// Queues a card's impression; with `checkSendCondition` the batch may leave at once.
  void AddDisplayedEvent(const PromotGame& gameInfo, const std::vector<std::string>& resourceIds,
                         bool checkSendCondition = false);
  /// Records a card's click: the click batch, the first-click, each-click and install reports, the game's tags and,
  /// for an offer-wall card, the offer wall.
  void AddClickEvent(const PromotGame& gameInfo, const std::vector<std::string>& resourceIds,
                     bool isOfferWallRewardItem);
  void SendBroadcastClickEvent(const PromotResponseBroadcastInfo& broadcastInfo);
  void SendBroadcastDisplayEvent(const PromotResponseBroadcastInfo& broadcastInfo);
  void SendGameStartEventToServer();
  /// Once per device; needs the country and language of Init.
  void SendGameInstalledEventToServer();
  void CheckSendInnerInstallOtherEvent();
  void CheckAddInnerInstallOtherAndClickEvent(const PromotGame* gameInfo, const std::string& broadcast_Id);
  void CheckAddBroadcastClickEvent(const std::string& broadcast_Id);
  void SendFavoriteTagEventToServer(const PromotGame& gameInfo);

  // --- Offer wall and installed games ---

  bool IsInstalled(const std::string& gameUrl);
  bool IsInstalled(const PromotResponseGameInfo& gameInfo) { return IsInstalled(gameInfo.url); }
  bool CheckAllowOfferWallButton();
  void CheckAndRemoveInstallGames();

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
  engine::Ref<engine::SceneObject> currentPromotBannerItem;
  engine::Ref<engine::SceneObject> currentPromotInterstital;
  engine::Ref<engine::SceneObject> currentPromotFullScreenInterstital;
  engine::Ref<engine::SceneObject> currentPromotMoregames;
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
  std::vector<std::shared_ptr<GetGameInfoRequest>> cacheGetPromotGameInfosCallbacks;
  std::vector<std::shared_ptr<GetGameInfoRequest>> cacheGetUnPromotGameInfosCallbacks;

  // The resource loaders.
  int maxVideoCacheResourceCount = 10;
  int maxImageCacheResourceCount = 200;
  int preLoadPromotInterstitialResourceCount = 5;
  int maxResourceLoading = 5;  ///< Downloads at once; 0 or less: no limit.
  std::vector<std::shared_ptr<PromotResourceInfoLoader>> inRequestingInfoLoaderList;
  std::vector<std::shared_ptr<PromotResourceInfoLoader>> waitingInfoLoaderList;
  std::vector<PromotResourceInfoLoaderArray> items;
  std::string expireErrorCode = "403";
  std::string expireErrorKeyWord = "<Expires>";
  int maxExpiresResourceUrlCount = 0;  ///< Expired addresses tolerated before the lists are fetched anew.
  std::vector<std::shared_ptr<PromotResourceInfoLoader>> expiresUrlInfoLoaderList;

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
  std::vector<std::shared_ptr<PromotResourceReadyInfo>> unSpeicalItemResourceReadyInfoList;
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
  void RequestPromotListSuccess(const PromotResponseBodyOnPromotGames& reply);
  void RequestPromotListFail(const std::string& text);
  void RequestUnPromotListSuccess(const PromotResponseBodyUnPromotGames& reply);
  void RequestAdditionResourceSuccess(const PromotResponseBodyPromotResources& reply);
  void RequestAdditionResourceFail(const std::string& text);
  void RequestPromotBroadcastsSuccess(const PromotResponseBodyGameBroadcasts& reply);
  void ResetLists();
  bool HasServer() const;
  void ResetLoaders(bool forceClearAll);

  engine::Routine LoadResourceDatas(std::shared_ptr<PromotResourceInfoLoader> loader, float delay);
  void EndLoadResourceDatas(const std::shared_ptr<PromotResourceInfoLoader>& loader);
  bool CheckExpireResourceUrl(const engine::HttpRequest& request) const;
  void AddExpireResourceUrl(const std::shared_ptr<PromotResourceInfoLoader>& loader);
  void AddNewResourceLoad(PromotResourceType type);

  void CheckResourceReady(PromotGameList& ready, const PromotGameList& candidates, int limit,
                          const std::vector<PromotResourceType>& types);
  std::optional<PromotGame> GetPromotInfo(bool requireReady, const PromotGame* cullItem, int limit,
                                          const PromotGameList& candidates, PromotGameList& ready,
                                          const std::vector<PromotResourceType>& types);
  bool ReadyQuery(PromotGameList& ready, const std::function<std::optional<PromotGame>()>& pick) const;
  std::shared_ptr<PromotResourceReadyInfo> CheckTargetTypeGroup(std::shared_ptr<PromotResourceReadyInfo>& group,
                                                                std::vector<PromotResourceType>& types);

  void AddPromotEvents(std::vector<PromotEventBodyPromotIDs>& queue, const PromotGame& gameInfo,
                       const std::vector<std::string>& resourceIds);
  void CheckSendPromotEventsToServer(bool clicks);
  void CheckAutoSendDelayEvents();
  void CheckSendFirstClickAndEachClickEvent();
  void SendGameInnerFirstClickEvent(std::shared_ptr<InnerInstallOtherRecordData> data);
  void SendGameInnerEachClickEvent(std::shared_ptr<InnerInstallOtherRecordData> data);

  static inline engine::Ref<PromotSystemManagers> _instance;
  static inline bool firstInit = true;
};

template <class Record>
bool PromotSystemManagers::ContainTargetResourceTypes(const Record& info,
                                                      const std::vector<PromotResourceType>& types) {
  for (PromotResourceType type : types) {
    if (!info.GetResource(type, true)) return false;
  }
  return true;
}

template <class Record>
void PromotSystemManagers::CullUnMatchResourceTypesGameList(std::vector<Record>& list,
                                                            const std::vector<PromotResourceType>& types) {
  std::erase_if(list, [&types](const Record& record) { return !ContainTargetResourceTypes(record, types); });
}

}  // namespace game
