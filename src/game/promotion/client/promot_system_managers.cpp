/*
 * Drives the promotion client through one shared manager component: it asks the promotion server
 * for the feature flag, then for games and broadcasts, and each frame steps the delayed refreshes
 * and reports. Init stops what is running, clears the lists and event records and starts the chain
 * again. A forced Init begins with the flag request, whose success handler asks for the rest; an
 * unforced one keeps the earlier flag and asks for the lists at once. Replies arrive as callbacks
 * on the manager, and the switch getters read the last stored flag, so before a reply they answer
 * from its default values.
 */
#include "game/promotion/client/promot_system_managers.h"

#include <algorithm>
#include <cctype>

#include "engine/base/settings.h"
#include "engine/base/text_format.h"
#include "engine/reflect/type.h"
#include "engine/scene/world.h"
#include "game/promotion/client/promot_offer_wall.h"
#include "game/promotion/client/promot_orientation.h"
#include "game/promotion/client/promot_platform.h"
#include "game/promotion/protocol/json_custom.h"
#include "game/promotion/protocol/promot_debug.h"
#include "game/promotion/protocol/server_connector.h"

namespace game {
namespace {

engine::Registration<PromotSystemManagers> registration("PromotSystemManagers");
engine::EnumRegistration<PromotResourceType> resourceTypes(
    "PromotResourceType", {{"Icon", PromotResourceType::Icon},
                           {"InterstitialHouseAd", PromotResourceType::InterstitialHouseAd},
                           {"RectangleHouseAd", PromotResourceType::RectangleHouseAd},
                           {"FullScreenHouseAd", PromotResourceType::FullScreenHouseAd},
                           {"ShortVideo", PromotResourceType::ShortVideo},
                           {"BroadcastImage", PromotResourceType::BroadcastImage},
                           {"BroadcastVideo", PromotResourceType::BroadcastVideo}});
engine::EnumRegistration<PromotPlatformType> platformTypes("PromotPlatformType",
                                                           {{"Unknown", PromotPlatformType::Unknown},
                                                            {"Android", PromotPlatformType::Android},
                                                            {"IOS", PromotPlatformType::IOS},
                                                            {"Android_TapTap", PromotPlatformType::Android_TapTap}});
engine::EnumRegistration<PromotBannerType> bannerTypes("PromotBannerType",
                                                       {{"SmartBanner", PromotBannerType::SmartBanner},
                                                        {"Banner", PromotBannerType::Banner}});
engine::EnumRegistration<PromotBannerPosition> bannerPositions("PromotBannerPosition",
                                                               {{"Top", PromotBannerPosition::Top},
                                                                {"Botton", PromotBannerPosition::Botton}});

std::string Flag(bool value) { return value ? "True" : "False"; }

// Removes blanks inside the text as well as around it: " zh CN " becomes "zhCN". The parameter is
// unsigned char because std::isspace is undefined for negative values.
std::string WithoutBlanks(std::string text) {
  std::erase_if(text, [](unsigned char c) { return std::isspace(c) != 0; });
  return text;
}

// Takes the member itself by reference and empties it, so the manager holds no reference to an
// object it has given up. An empty reference is accepted.
void DestroyItem(engine::Ref<engine::SceneObject>& item) {
  if (item) item->world().Destroy(item.Get());
  item = {};
}

// An item that exists but is inactive, or sits under an inactive parent, counts as not shown.
bool Shows(const engine::Ref<engine::SceneObject>& item) { return item && item->activeInHierarchy(); }

}  // namespace

void PromotSystemManagers::Describe(engine::Type<PromotSystemManagers>& type) {
  // Fields and operations are bound to text names, so renaming a member in C++ does not rename it
  // here. Overloaded methods need their signature spelled out, as with Init, which is registered
  // twice under one name; without it the compiler cannot choose which method's address to take.
  type.Base<engine::Component>()
      .Field("nowLoadScene", &PromotSystemManagers::nowLoadScene)
      .Field("_bundle", &PromotSystemManagers::_bundle)
      .Field("_platform", &PromotSystemManagers::_platform)
      .Field("hasSetCountryAndLang", &PromotSystemManagers::hasSetCountryAndLang)
      .Field("_country", &PromotSystemManagers::_country)
      .Field("_lang", &PromotSystemManagers::_lang)
      .Field("debugFlag", &PromotSystemManagers::debugFlag)
      .Field("simulateInstallInEditor", &PromotSystemManagers::simulateInstallInEditor)
      .Field("simulateInstallPercent", &PromotSystemManagers::simulateInstallPercent)
      .Field("_cullInstalledGames", &PromotSystemManagers::_cullInstalledGames)
      .Field("_cullEmptyOfferWallReward", &PromotSystemManagers::_cullEmptyOfferWallReward)
      .Field("failReconnectDelay", &PromotSystemManagers::failReconnectDelay)
      .Field("autoFreshResourceTypeTimeInterval", &PromotSystemManagers::autoFreshResourceTypeTimeInterval)
      .Field("autoFreshResourceTypeTimeLeft", &PromotSystemManagers::autoFreshResourceTypeTimeLeft)
      .Field("requireAutoFreshResourceTypes", &PromotSystemManagers::requireAutoFreshResourceTypes)
      .Field("currentPromotBannerItem", &PromotSystemManagers::currentPromotBannerItem)
      .Field("currentPromotInterstital", &PromotSystemManagers::currentPromotInterstital)
      .Field("currentPromotFullScreenInterstital", &PromotSystemManagers::currentPromotFullScreenInterstital)
      .Field("currentPromotMoregames", &PromotSystemManagers::currentPromotMoregames)
      .Field("defaultMaxRetryCount", &PromotSystemManagers::defaultMaxRetryCount)
      .Field("hasRetryRequestPromotFlag", &PromotSystemManagers::hasRetryRequestPromotFlag)
      .Field("promotListResourceTypes", &PromotSystemManagers::promotListResourceTypes)
      .Field("promotListReplaceRequireResourceTypes", &PromotSystemManagers::promotListReplaceRequireResourceTypes)
      .Field("hasRetryRequestPromotList", &PromotSystemManagers::hasRetryRequestPromotList)
      .Field("unPromotGamesCurrentPage", &PromotSystemManagers::unPromotGamesCurrentPage)
      .Field("unPromotGamesPageElementCount", &PromotSystemManagers::unPromotGamesPageElementCount)
      .Field("promotBannerResourceTypes", &PromotSystemManagers::promotBannerResourceTypes)
      .Field("promotInterstitialResourceTypes", &PromotSystemManagers::promotInterstitialResourceTypes)
      .Field("promotFullScreenInterstitialResourceTypes",
             &PromotSystemManagers::promotFullScreenInterstitialResourceTypes)
      .Field("promotVideoResourceTypes", &PromotSystemManagers::promotVideoResourceTypes)
      .Field("unPromotResourceTypes", &PromotSystemManagers::unPromotResourceTypes)
      .Field("minSendEventOffsetTime", &PromotSystemManagers::minSendEventOffsetTime)
      .Field("maxVideoCacheResourceCount", &PromotSystemManagers::maxVideoCacheResourceCount)
      .Field("maxImageCacheResourceCount", &PromotSystemManagers::maxImageCacheResourceCount)
      .Field("preLoadPromotInterstitialResourceCount", &PromotSystemManagers::preLoadPromotInterstitialResourceCount)
      .Field("maxResourceLoading", &PromotSystemManagers::maxResourceLoading)
      .Field("expireErrorCode", &PromotSystemManagers::expireErrorCode)
      .Field("expireErrorKeyWord", &PromotSystemManagers::expireErrorKeyWord)
      .Field("maxExpiresResourceUrlCount", &PromotSystemManagers::maxExpiresResourceUrlCount)
      .Operation("hasLoadPromotGameList", &PromotSystemManagers::hasLoadPromotGameList)
      .Operation("downloadsRunning", &PromotSystemManagers::downloadsRunning)
      .Operation("CheckAndRemoveInstallGames", &PromotSystemManagers::CheckAndRemoveInstallGames)
      .Operation("CheckAllowOfferWallButton", &PromotSystemManagers::CheckAllowOfferWallButton)
      .Operation("Instance", &PromotSystemManagers::Instance)
      .Operation<void(const std::string&, const std::string&)>("Init", &PromotSystemManagers::Init)
      .Operation<void(bool)>("Init", &PromotSystemManagers::Init)
      .Operation("enablePromot", &PromotSystemManagers::enablePromot)
      .Operation("enableCashAd_Banner", &PromotSystemManagers::enableCashAd_Banner)
      .Operation("enableCashAd_Interstitial", &PromotSystemManagers::enableCashAd_Interstitial)
      .Operation("enableCashAd_RewardVideo", &PromotSystemManagers::enableCashAd_RewardVideo)
      .Operation("enableOfferWall", &PromotSystemManagers::enableOfferWall)
      .Operation("enableMoreGameInterstitial", &PromotSystemManagers::enableMoreGameInterstitial)
      .Operation("enableRewardAdInterstitial", &PromotSystemManagers::enableRewardAdInterstitial)
      .Operation("promotGamesCount", &PromotSystemManagers::promotGamesCount)
      .Operation("inActioning", &PromotSystemManagers::inActioning)
      .Operation<void()>("SetDebug", &PromotSystemManagers::SetDebug)
      .Operation("SetCullInstallFlag", &PromotSystemManagers::SetCullInstallFlag)
      .Operation("IsPromotBannerReady", &PromotSystemManagers::IsPromotBannerReady)
      .Operation("IsPromotInterstitialReady", &PromotSystemManagers::IsPromotInterstitialReady)
      .Operation("IsPromotFullScreenInterstitialReady", &PromotSystemManagers::IsPromotFullScreenInterstitialReady)
      .Operation("IsPromotVideoReady", &PromotSystemManagers::IsPromotVideoReady)
      .Operation<void()>("ShowBannerAd", &PromotSystemManagers::ShowBannerAd)
      .Operation("HideBannerAd", &PromotSystemManagers::HideBannerAd)
      .Operation("DestroyBannerAd", &PromotSystemManagers::DestroyBannerAd)
      .Operation("ShowInterstitialAds", &PromotSystemManagers::ShowInterstitialAds)
      .Operation("ShowFullScreenInterstitialAds", &PromotSystemManagers::ShowFullScreenInterstitialAds)
      .Operation("OpenGameMarketPage", &PromotSystemManagers::OpenGameMarketPage)
      .Operation("OpenPromotMoreGames", &PromotSystemManagers::OpenPromotMoreGames);
}

// --- Instance and identity ---

PromotSystemManagers* PromotSystemManagers::Instance() {
  engine::World& world = engine::World::Current();
  static engine::World* registered = nullptr;
  // The reset hook is added once per world; without this test each call to Instance() would add
  // another.
  if (registered != &world) {
    // The template is made at most once a run; a new world is a new run.
    registered = &world;
    // These values are static and would outlast the world. Restoring firstInit lets the next world
    // make its own manager, and dropping the banner wish keeps the old run from showing a banner
    // in the new one.
    world.OnReset([] {
      firstInit = true;
      isBannerWantShowNow = false;
      preBannerShowOptions = PromotBannerShowOptions();
      registered = nullptr;
    });
  }
  if (!_instance) {
    // The search comes before the template, so a manager already placed in the scene is used and
    // no second one is made. It is repeated on each call while there is no instance.
    if (PromotSystemManagers* found = world.FindObjectOfType<PromotSystemManagers>()) {
      firstInit = false;
      _instance = found;
      found->sceneObject().SetName("PromotSystemManagers");
      PromotOrientationManager::Instance();
    }
  }
  if (!_instance && firstInit) {
    // Cleared before the attempt, so a template that is missing or holds no manager is tried once.
    // Later calls then return null unless the search above finds a manager, and callers must allow
    // for that.
    firstInit = false;
    engine::SceneObject* made = world.InstantiateTemplate("PromotSystemManagers");
    PromotSystemManagers* manager = made ? made->GetComponent<PromotSystemManagers>() : nullptr;
    if (manager) {
      _instance = manager;
      manager->_bundle.clear();  // the application's own id is sent, whatever the template carried
      made->SetName("PromotSystemManagers");
      PromotOrientationManager::Instance();
    } else if (made) {
      PromotDebug::LogError("the template PromotSystemManagers holds no PromotSystemManagers");
    }
  }
  return _instance.Get();
}

// The send times kept by this class are compared with this clock, so they must be set from it too.
double PromotSystemManagers::NowTime() { return engine::World::Current().time().unscaledTime(); }

const std::string& PromotSystemManagers::bundle() {
  // An id already in the field wins. Instance() clears the field on a manager made from the
  // template, which is how such a manager comes to use kApplicationIdentifier.
  if (_bundle.empty()) _bundle = kApplicationIdentifier;
  return _bundle;
}

PromotPlatformType PromotSystemManagers::platform() {
  // Detection fills the field only while it is Unknown, so a platform set beforehand stays.
  // Android_TapTap can only come about that way, since detection does not return it.
  if (_platform == PromotPlatformType::Unknown) _platform = DetectPromotPlayformType();
  return _platform;
}

// Decided when the program is built: an Apple build gives IOS and any other build, desktop
// included, gives Android.
PromotPlatformType PromotSystemManagers::DetectPromotPlayformType() {
#if defined(__APPLE__)
  return PromotPlatformType::IOS;
#else
  return PromotPlatformType::Android;
#endif
}

const std::string& PromotSystemManagers::country() {
  // Stripped on reading as well as in SetCountry, because _country is also a described field and
  // can be filled without going through the setter.
  _country = WithoutBlanks(_country);
  return _country;
}

void PromotSystemManagers::SetCountry(std::string value) { _country = WithoutBlanks(std::move(value)); }

const std::string& PromotSystemManagers::lang() {
  // Same rule as country(): the field may have been written directly. The reference returned is to
  // the member, so a later SetLang changes what the caller sees.
  _lang = WithoutBlanks(_lang);
  return _lang;
}

void PromotSystemManagers::SetLang(std::string value) { _lang = WithoutBlanks(std::move(value)); }

// Stores the new value only; game lists that are already built are not filtered again by this
// call.
void PromotSystemManagers::SetCullInstallFlag(bool cullFlag) {
  PromotDebug::PrintMessage("Change cullInstalledGames from :" + Flag(_cullInstalledGames) + " -> To " +
                            Flag(cullFlag));
  _cullInstalledGames = cullFlag;
}

void PromotSystemManagers::SetCullEmptyOfferWallReward(bool value) {
  PromotDebug::PrintMessage("Change _cullEmptyOfferWallReward from :" + Flag(_cullEmptyOfferWallReward) + " -> To " +
                            Flag(value));
  _cullEmptyOfferWallReward = value;
}

void PromotSystemManagers::SetDebug() { PromotDebug::SetDebug(debugFlag); }
// The parameter hides the member of the same name, so this overload passes the value on and leaves
// the manager's own debugFlag as it was.
void PromotSystemManagers::SetDebug(bool debugFlag) { PromotDebug::SetDebug(debugFlag); }
bool PromotSystemManagers::inActioning() { return ServerConnector::inActioning(); }

bool PromotSystemManagers::InShowingPromotMoregames() const { return Shows(currentPromotMoregames); }

// Covers the two interstitial items; the more-games page has its own test above and does not count
// here.
bool PromotSystemManagers::InShowingInterstitalTypePromotItem() const {
  return Shows(currentPromotInterstital) || Shows(currentPromotFullScreenInterstital);
}

void PromotSystemManagers::OnCreate() {
  SetDebug();
  // The first manager to get here takes the slot, and a later one leaves it alone. OnFrame repeats
  // the test in case the slot has become empty since.
  if (!_instance) _instance = this;
  // The manager may sit below other objects, so the topmost parent is looked up and that whole
  // branch is kept when the scene changes.
  engine::SceneObject* root = &sceneObject();
  while (root->transform().parent()) root = &root->transform().parent()->sceneObject();
  world().KeepAcrossScenes(*root);
}

// --- Initialisation ---

void PromotSystemManagers::Init(const std::string& locationZone, const std::string& deviceLanguage) {
  // Logged before hasSetCountryAndLang is set, so the line shows whether it was already set when
  // this call came.
  PromotDebug::Log(
      engine::Format("PromotSystemManagers.Init. locationZone:({0}), deviceLanguage:({1}), "
                     "hasSetCountryAndLang:({2})",
                     locationZone, deviceLanguage, Flag(hasSetCountryAndLang)));
  hasSetCountryAndLang = true;
  // An empty argument is replaced by unknownCountryOrLang. Both values are in place before
  // Init(true) starts its requests.
  SetCountry(locationZone.empty() ? std::string(unknownCountryOrLang) : locationZone);
  SetLang(deviceLanguage.empty() ? std::string(unknownCountryOrLang) : deviceLanguage);
  Init(true);
}

// Starts over in two depths. With true, the stored flag and broadcasts are forgotten too and the
// chain begins at the flag request; with false, both are kept and the lists are asked for
// directly. Routines are stopped first, so no late reply can write into the lists cleared below.
void PromotSystemManagers::Init(bool forceClearAll) {
  StopAllRoutines();  // downloads and exchanges in flight end without a callback
  if (forceClearAll) ClampCacheResourceCount();
  PromotPlatform::ClearCacheInstalledInfos();
  requireAutoFreshResourceTypes.clear();
  // The countdown restarts in full; with the waiting types cleared above, it does not run until
  // new ones are added.
  autoFreshResourceTypeTimeLeft = autoFreshResourceTypeTimeInterval;
  DestroyItem(currentPromotBannerItem);
  DestroyItem(currentPromotInterstital);
  DestroyItem(currentPromotFullScreenInterstital);
  DestroyItem(currentPromotMoregames);
  // Forgetting the counts gives each action its full number of retries again.
  retryActionRecord.clear();
  if (forceClearAll) {
    promotFlag = PromotResponseBodyPromotFlag();
    // Allows the coming flag request its single retry.
    hasRetryRequestPromotFlag = false;
  }

  ResetLists();
  if (forceClearAll) broadcastsInfo = PromotResponseBodyGameBroadcasts();
  ResetLoaders(forceClearAll);

  lockBannerItems.clear();
  // A banner asked for before the reset is forgotten along with its options, so it does not appear
  // by itself once new games load.
  isBannerWantShowNow = false;
  preBannerShowOptions = PromotBannerShowOptions();

  nextSendClickEventTime = 0;
  nextSendDisplayEventTime = 0;
  currentClickEventIds.clear();
  currentDisplayedEventIds.clear();
  inSendingClickEventIds.clear();
  inSendingDisplayedEventIds.clear();
  // The exchanges these name were stopped above and will never answer; left set, they would hold the click and
  // install reports back for the rest of the run.
  nowSendFirstClickData = nullptr;
  nowSendEachClickData = nullptr;
  nowSendInstallOtherData = nullptr;
  // Their callbacks are never called.
  cacheGetPromotGameInfosCallbacks.clear();
  cacheGetUnPromotGameInfosCallbacks.clear();

  // The first branch needs no server test because RequestPromotFlagFromServer makes its own; the
  // second has to ask before it sends anything.
  if (forceClearAll) {
    RequestPromotFlagFromServer();
  } else if (HasServer()) {
    RequestPromotListFromServer();
    RequestPromotBroadcastsFromServer();
  }
}

void PromotSystemManagers::ResetLists() {
  hasRetryRequestPromotList = false;
  promotGamesInfo = PromotResponseBodyOnPromotGames();
  // A game list added to the class and filled from server replies belongs here as well, or it
  // would carry games from the previous reply past a reset.
  for (auto* list :
       {&promotGames, &promotBannerResourceReadyGames, &promotInterstitialGames, &promotInterstitialResourceReadyGames,
        &promotFullScreenInterstitialGames, &promotFullScreenInterstitialResourceReadyGames, &promotVideoGames,
        &promotVideoResourceReadyGames, &promotGames_Installed, &promotGames_Addition, &unPromotGames}) {
    list->clear();
  }
  // Only the ready games are dropped; the groups themselves stay, so pointers to them remain
  // valid.
  for (const auto& group : unSpeicalItemResourceReadyInfoList) group->resourceReadyGames.clear();
  unPromotGamesCurrentPage = 1;
  unPromotGamesPageElementCount = -1;
}

// Read from the settings on each call, so an address set later takes effect at the next request.
// An empty address means no server.
bool PromotSystemManagers::HasServer() const { return !world().settings().GetString("promotion.address").empty(); }

void PromotSystemManagers::RequestPromotFlagFromServer() {
  if (!HasServer()) {
    // Nothing is ever sent without a server: promotion stays off and every ad format stays allowed.
    PromotDebug::PrintMessage("RequestPromotFlagFromServer: no promotion server is set; promotion stays off", this);
    return;
  }
  PromotDebug::PrintMessage("RequestPromotFlagFromServer:", this);
  // Both callbacks capture this manager, so the routine must not outlive it; Init relies on
  // StopAllRoutines to end a request before starting another.
  StartRoutine(ServerConnector::RequestGamePromotFlag(
      bundle(), platform(), [this](const PromotResponseBodyPromotFlag& reply) { RequestPromotFlagSuccess(reply); },
      [this](const std::string& text) { RequestPromotFlagFail(text); }));
}

void PromotSystemManagers::RequestPromotFlagSuccess(const PromotResponseBodyPromotFlag& reply) {
  PromotDebug::PrintMessage("RequestPromotFlagSuccess:" + reply.ResponeState());
  // Stored before the calls below, so whatever they read from the switches comes from this reply.
  // An unforced Init does not pass through here, and so does not itself send the start and install
  // events again.
  promotFlag = reply;
  SendGameStartEventToServer();
  SendGameInstalledEventToServer();
  RequestPromotListFromServer();
  RequestPromotBroadcastsFromServer();
}

void PromotSystemManagers::RequestPromotFlagFail(const std::string& text) {
  PromotDebug::LogError("RequestPromotFlagFail:" + text);
  // Only a notice that an earlier exchange is still out: this one goes on and answers for itself.
  if (text == PromotDebug::WaitForLastOneRequest) return;
  // At most one retry follows a forced Init: the first failure sets the mark and asks again, and a
  // second failure stops here. The waiting notice above returns before the mark is set, so it does
  // not use up the retry.
  if (hasRetryRequestPromotFlag) return;
  hasRetryRequestPromotFlag = true;
  // A text holding both "code" and "2001", in any order and not necessarily together, is not
  // retried. The mark is already set by then, so the retry counts as used.
  if (!text.empty() && text.find("code") != std::string::npos && text.find("2001") != std::string::npos) return;
  PromotDebug::PrintMessage("Retry RequestPromotFlagFromServer");
  RequestPromotFlagFromServer();
}

// --- Server switches ---

bool PromotSystemManagers::enableCashAd_Banner() const {
  // The three cash ad switches do not ask enablePromot(), so they keep their own answer while
  // promotion is off.
  return JsonCustom::StringForceToBool(promotFlag.enable_cash_ad_banner, true);
}
bool PromotSystemManagers::enableCashAd_Interstitial() const {
  return JsonCustom::StringForceToBool(promotFlag.enable_cash_ad_interstitial, true);
}
bool PromotSystemManagers::enableCashAd_RewardVideo() const {
  return JsonCustom::StringForceToBool(promotFlag.enable_cash_ad_rewardedvideo, true);
}
bool PromotSystemManagers::enableOfferWall() const {
  // Needs promotion itself to be on; the offer wall's own value is not looked at otherwise,
  // because && stops at the first false.
  return enablePromot() && JsonCustom::StringForceToBool(promotFlag.enable_offerwall, true);
}
bool PromotSystemManagers::enableMoreGameInterstitial() const {
  return enablePromot() && JsonCustom::StringForceToBool(promotFlag.enable_moregame_interstitial, true);
}
bool PromotSystemManagers::enableRewardAdInterstitial() const {
  // Unlike the other switches this one passes false as the second argument, and it does not depend
  // on enablePromot().
  return JsonCustom::StringForceToBool(promotFlag.enable_rewardad_interstitial, false);
}

bool PromotSystemManagers::CheckAllowInterstitialAd(InterstitialAdPosition adPosition) const {
  return promotFlag.CheckAllowInterstitialAd(adPosition);
}

// Gives 0 while promotion is off, even when promotGames still holds entries.
int PromotSystemManagers::promotGamesCount() const { return enablePromot() ? static_cast<int>(promotGames.size()) : 0; }

// --- Retry records ---

bool PromotSystemManagers::CheckCanRetryAction(const std::string& action, int maxRetryCount) const {
  // A negative limit stands for defaultMaxRetryCount; zero is taken as given.
  int limit = maxRetryCount < 0 ? defaultMaxRetryCount : maxRetryCount;
  auto found = retryActionRecord.find(action);
  // With a limit of 3, an action recorded once or twice may go on and one recorded three times may
  // not. An action with no record passes whatever the limit. Nothing is counted here: the caller
  // has to call AddRetryActionRecord for each try.
  return found == retryActionRecord.end() || found->second < limit;
}

// A new action starts from zero in the map, so its first record reads 1.
void PromotSystemManagers::AddRetryActionRecord(const std::string& action) { ++retryActionRecord[action]; }

// --- Frame step ---

void PromotSystemManagers::OnFrame() {
  if (!_instance) _instance = this;
  const std::string& scene = world().activeScene().name();
  // The first frame only notes the scene's name, so the checks for a scene change do not run at
  // start.
  if (nowLoadScene.empty()) {
    nowLoadScene = scene;
  } else if (scene != nowLoadScene) {
    // If the name were not updated in this call, the branch would run again on each following
    // frame.
    CheckAndRemoveInstallGames();  // records the new scene's name
    CheckSendInnerInstallOtherEvent();
  }
  // The countdown runs only while some resource type is waiting, so an idle manager does no
  // refresh.
  if (!requireAutoFreshResourceTypes.empty()) {
    if (autoFreshResourceTypeTimeLeft > 0) autoFreshResourceTypeTimeLeft -= world().time().unscaledDeltaTime();
    // With an interval of 1 and frames of 0.4, the time left goes 0.6, 0.2, -0.2 and the refresh
    // falls on the third frame. The next countdown starts from the full interval, and the
    // overshoot is dropped.
    if (autoFreshResourceTypeTimeLeft <= 0) {
      autoFreshResourceTypeTimeLeft = autoFreshResourceTypeTimeInterval;
      FreshResourceReadyGameList(false);  // the purposes whose downloads finished
    }
  }
  CheckAutoSendDelayEvents();
  // A time of 0 means nothing is scheduled. While nowSendInstallOtherData is set a report is still
  // out, and the due one waits for a later frame; this is why Init has to clear that pointer after
  // stopping the routines.
  if (nextSendInnerInstallOtherEventTime > 0 && nextSendInnerInstallOtherEventTime <= NowTime() &&
      !nowSendInstallOtherData) {
    CheckSendInnerInstallOtherEvent();
  }
  CheckSendFirstClickAndEachClickEvent();
}

void PromotSystemManagers::OnApplicationFocus(bool focused) {
  // Losing focus needs no work. On return the install check is called directly, without waiting
  // for the time that OnFrame compares.
  if (!focused) return;
  // The player may come back from the store having installed a clicked game.
  CheckSendInnerInstallOtherEvent();
  PromotOfferWallList::CheckUpdateErrorRewardValue();
  PromotOfferWallList::CheckAutoClose();
}

}  // namespace game
