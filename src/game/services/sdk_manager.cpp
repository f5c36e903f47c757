/*
 * Puts ads, store pages and the rating flag behind one object that lives across scenes. Instance
 * finds or makes the manager, and its OnCreate starts the promotion client, analytics and the ad
 * network wrapper. Requests then pass two kinds of switch: the permanent local ones kept in the
 * preferences and the server's, asked through PromotionClient. Interstitial requests are settled
 * by readiness, with house ads and network ads standing in for each other. The banner is
 * different: OnFrame compares the wanted state with the shown one again and again and corrects the
 * house banner.
 */
#include "game/services/sdk_manager.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/text_format.h"
#include "engine/device/identity.h"
#include "engine/platform/address.h"
#include "engine/reflect/type.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "game/services/analytics/analytics_sington.h"
#include "game/services/analytics_event.h"
#include "game/services/app_infos.h"
#include "game/services/promot_more_games_list.h"
#include "game/services/promotion_client.h"
#include "game/services/service_widgets.h"

namespace game {
namespace {

// SDKComponent is registered here too, next to its Describe further down.
engine::Registration<SDKComponent> sdkComponentRegistration("SDKComponent");
engine::Registration<SDKManager> sdkManagerRegistration("SDKManager");
engine::EnumRegistration<SDKManager::InterstitialAdsType> adTypeNames(
    "SDKManager.InterstitialAdsType",
    {{"InterstitialHouseAd", SDKManager::InterstitialAdsType::InterstitialHouseAd},
     {"InterstitialAd", SDKManager::InterstitialAdsType::InterstitialAd},
     {"FullScreenInterstitialHouseAd", SDKManager::InterstitialAdsType::FullScreenInterstitialHouseAd}});
engine::EnumRegistration<MoreGameDialogType> dialogTypeNames(
    "MoreGameDialogType", {{"TapSperatorMoreGame", MoreGameDialogType::TapSperatorMoreGame},
                           {"SplashMoreGameList", MoreGameDialogType::SplashMoreGameList}});

// Stored as 1 for open and 0 for closed. A missing key means that the switch was never changed,
// and OnCreate then keeps the field's own value.
constexpr std::string_view kBannerOpenKey = "IsBannerOpen";
constexpr std::string_view kInterstitialOpenKey = "IsInterstitialOpen";

// Used for log lines, so it answers 0 without a world instead of requiring one.
float Realtime() {
  engine::World* world = engine::World::CurrentOrNull();
  return world ? world->time().realtimeSinceStartup() : 0;
}

float GameClock() {
  engine::World* world = engine::World::CurrentOrNull();
  return world ? world->time().time() : 0;
}

// Text for the log; a value outside the enum gives "?".
const char* TypeName(SDKManager::InterstitialAdsType type) {
  switch (type) {
    case SDKManager::InterstitialAdsType::InterstitialHouseAd:
      return "InterstitialHouseAd";
    case SDKManager::InterstitialAdsType::InterstitialAd:
      return "InterstitialAd";
    case SDKManager::InterstitialAdsType::FullScreenInterstitialHouseAd:
      return "FullScreenInterstitialHouseAd";
  }
  return "?";
}

// The name becomes the analytics event name for an ad at this position. A value outside the listed
// ones is written as its number, so 42 gives "42" and still produces a usable name.
std::string PositionName(InterstitialAdPosition position) {
  switch (position) {
    case InterstitialAdPosition::SplashScreen:
      return "SplashScreen";
    case InterstitialAdPosition::GamePlay:
      return "GamePlay";
    case InterstitialAdPosition::GamePause:
      return "GamePause";
    case InterstitialAdPosition::GameComplete:
      return "GameComplete";
    case InterstitialAdPosition::GameFail:
      return "GameFail";
    case InterstitialAdPosition::ExitDialog:
      return "ExitDialog";
  }
  return std::to_string(static_cast<int>(position));
}

// The line is passed as an argument and not as the format, so braces inside it are printed as they
// are.
void Log(const std::string& line) { engine::LogInfo("{}", line); }

// Unlike the two clocks above, this needs a current world.
engine::Preferences& Prefs() { return engine::World::Current().preferences(); }

}  // namespace

void SDKComponent::Describe(engine::Type<SDKComponent>& type) {
  type.Base<engine::Component>()
      .Operation("FreashData", &SDKComponent::FreashData)
      .Operation("TwPostSucceeded", &SDKComponent::TwPostSucceeded)
      .Operation("FBPostSucceeded", &SDKComponent::FBPostSucceeded)
      .Operation("OnRewardAdCompleted", &SDKComponent::OnRewardAdCompleted);
}

// Overloaded operations name their signature explicitly, since the bare member name would be
// ambiguous. The two entries marked NotSaved are references set while the game runs.
void SDKManager::Describe(engine::Type<SDKManager>& type) {
  type.Base<engine::Component>()
      .Field("showHouseAdWhileNoInterstitialAds", &SDKManager::showHouseAdWhileNoInterstitialAds)
      .Field("isAdmobBannerOpen", &SDKManager::isAdmobBannerOpen)
      .Field("isAdmobInterstitialOpen", &SDKManager::isAdmobInterstitialOpen)
      .Field("publisherInfos", &SDKManager::publisherInfos)
      .Field("appInfos", &SDKManager::appInfos)
      .Field("specialPromotBannerOptionBanenr", &SDKManager::specialPromotBannerOptionBanenr)
      .NotSaved()
      .Field("rewardResultMessTarget", &SDKManager::rewardResultMessTarget)
      .NotSaved()
      .Operation("Instance", &SDKManager::Instance)
      .Operation("FreashSDKComponents", &SDKManager::FreashSDKComponents)
      .Operation("CloseAdMobeBannerAllTheTime", &SDKManager::CloseAdMobeBannerAllTheTime)
      .Operation("CloseAdMobeInterstitialAllTheTime", &SDKManager::CloseAdMobeInterstitialAllTheTime)
      .Operation("OpenAdMobeBannerAllTheTime", &SDKManager::OpenAdMobeBannerAllTheTime)
      .Operation("OpenAdMobeInterstitialAllTheTime", &SDKManager::OpenAdMobeInterstitialAllTheTime)
      .Operation("CheckIfEnableCashAd_Banner", &SDKManager::CheckIfEnableCashAd_Banner)
      .Operation("CheckIfEnableCashAd_Interstitial", &SDKManager::CheckIfEnableCashAd_Interstitial)
      .Operation("CheckIfEnableCashAd_RewardVideo", &SDKManager::CheckIfEnableCashAd_RewardVideo)
      .Operation("CheckIfEnableMoregameInterstitial", &SDKManager::CheckIfEnableMoregameInterstitial)
      .Operation("CheckIfEnableRewardAdInterstitial", &SDKManager::CheckIfEnableRewardAdInterstitial)
      .Operation("IsInterstitialAdReady", &SDKManager::IsInterstitialAdReady)
      .Operation("IsInterstitialHouseAdReady", &SDKManager::IsInterstitialHouseAdReady)
      .Operation("IsFullScreenInterstitialHouseAdReady", &SDKManager::IsFullScreenInterstitialHouseAdReady)
      .Operation("IsRewardAdReady", &SDKManager::IsRewardAdReady)
      .Operation<void(InterstitialAdsType, bool)>("ShowInterstitialAds", &SDKManager::ShowInterstitialAds)
      .Operation<void(InterstitialAdsType)>("ShowInterstitialAds", &SDKManager::ShowInterstitialAds)
      .Operation("DetectTargetAdType", &SDKManager::DetectTargetAdType)
      .Operation("ShowInterstitialAdByCheckAllAdTypes", &SDKManager::ShowInterstitialAdByCheckAllAdTypes)
      .Operation("ShowInterstitialAdWithoutAdPosition", &SDKManager::ShowInterstitialAdWithoutAdPosition)
      .Operation("WatchRewardAd", &SDKManager::WatchRewardAd)
      .Operation("WatchRewardAdComplete", &SDKManager::WatchRewardAdComplete)
      .Operation("LoadBannerAd", &SDKManager::LoadBannerAd)
      .Operation("ShowBannerAd", &SDKManager::ShowBannerAd)
      .Operation("HideBannerAd", &SDKManager::HideBannerAd)
      .Operation("DestroyBannerAd", &SDKManager::DestroyBannerAd)
      .Operation("IsBannerAdReady", static_cast<bool (SDKManager::*)() const>(&SDKManager::IsBannerAdReady))
      .Operation("IsBannerAdReady",
                 static_cast<bool (SDKManager::*)(const BannerShowOptions&) const>(&SDKManager::IsBannerAdReady))
      .Operation("LockBanner", &SDKManager::LockBanner)
      .Operation("UnLockBanner", &SDKManager::UnLockBanner)
      .Operation("CheckPromotBannerState", &SDKManager::CheckPromotBannerState)
      .Operation("CheckMoreGameHadLoadPromot", &SDKManager::CheckMoreGameHadLoadPromot)
      .Operation("OpenMoreGames", &SDKManager::OpenMoreGames)
      .Operation("OpenGameList", &SDKManager::OpenGameList)
      .Operation("GoToPublisherPage", &SDKManager::GoToPublisherPage)
      .Operation("ShowGameRatePage", &SDKManager::ShowGameRatePage)
      .Operation("GetGameMarketUrl", &SDKManager::GetGameMarketUrl)
      .Operation("IsRatemeDisabled", &SDKManager::IsRatemeDisabled)
      .Operation("ResetRateme", &SDKManager::ResetRateme)
      .Operation("OpenFacebook", &SDKManager::OpenFacebook)
      .Operation("OpenTwitter", &SDKManager::OpenTwitter)
      .Operation<long long()>("TotalSecondFormTimeStart", &SDKManager::TotalSecondFormTimeStart)
      .Operation<long long(double, double)>("TotalSecondFormTimeStart", &SDKManager::TotalSecondFormTimeStart)
      .Operation("DateTimeToFullString", &SDKManager::DateTimeToFullString);
}

// --- Access and life ---

void SDKManager::RegisterReset(engine::World& world) {
  // Remembers which world already has the reset handler, because both Instance and OnCreate call
  // this and either may come first.
  static engine::World* registered = nullptr;
  if (registered == &world) return;
  registered = &world;
  // Statics outlive a world, so they return to their starting values here. With firstInit true the
  // next world may make a manager again. Clearing `registered` matters because a new world could
  // lie at the same address and would otherwise be taken for the old one.
  world.OnReset([] {
    instance = {};
    firstInit = true;
    SDKBannerAdComponent::hasInitAdmob = false;
    registered = nullptr;
  });
}

// Tries three sources in order: the remembered manager, one already present in the world, and a
// new one from the template. The last is allowed once per world; after that manager is gone the
// answer is nullptr unless another is found, so callers have to test it.
SDKManager* SDKManager::Instance() {
  engine::World* world = engine::World::CurrentOrNull();
  if (!world) return nullptr;
  RegisterReset(*world);
  if (SDKManager* live = instance.Get(); live && !live->destroying()) return live;
  instance = {};
  if (SDKManager* found = world->FindObjectOfType<SDKManager>(); found && !found->destroying()) {
    // A manager found in the world uses up the one permitted creation as well.
    firstInit = false;
    instance = found;
  }
  if (!instance && firstInit) {
    // Cleared before the copy is made, because creation starts other services and a nested call to
    // Instance must not begin a second manager.
    firstInit = false;
    SDKManager* made = nullptr;
    if (world->LoadTemplate("SDKManager")) {
      if (engine::SceneObject* copy = world->InstantiateTemplate("SDKManager")) made = copy->GetComponent<SDKManager>();
    }
    // Reached when the template is missing or lacks the component. A bare manager still serves
    // ads, but has no publisherInfos or appInfos to fall back on for pages.
    if (!made) {
      engine::LogWarning("SDKManager: no template SDKManager; the store and publisher pages have nothing to open");
      made = world->CreateObject("SDKManager")->AddComponent<SDKManager>();
    }
    if (made && !made->duplicate_) instance = made;
    if (made) made->sceneObject().SetName("SDKManager");
  }
  return instance.Get();
}

void SDKManager::OnCreate() {
  RegisterReset(world());
  // A second manager marks itself and goes at once, before it starts the services a second time.
  if (SDKManager* other = instance.Get(); other && other != this && !other->destroying()) {
    duplicate_ = true;
    world().DestroyImmediate(&sceneObject());
    return;
  }
  // Set before the services start, so that a call to Instance during their start finds this
  // manager.
  instance = this;
  firstInit = false;
  engine::SceneObject* root = &sceneObject();
  while (root->transform().parent()) root = &root->transform().parent()->sceneObject();
  // The root is kept rather than this object alone, so the rest of its tree stays across scene
  // loads as well.
  world().KeepAcrossScenes(*root);

  // Zone and language are handed over before the other start-up steps, and before Get asks for the
  // client below.
  PromotionClient::Init(engine::LocationZoneName(), engine::SystemLanguage());

  engine::Preferences& preferences = world().preferences();
  // A saved choice overrides the value from the template; a stored value other than 1 reads as
  // closed.
  if (preferences.HasKey(kBannerOpenKey)) isAdmobBannerOpen = preferences.GetInt(kBannerOpenKey) == 1;
  if (preferences.HasKey(kInterstitialOpenKey)) isAdmobInterstitialOpen = preferences.GetInt(kInterstitialOpenKey) == 1;

  AnalyticsSington::Sington();
  MediationAdsManagers::Instance();
  PromotionClient::Get();
  // Made as a child of the manager, so it belongs to the tree that is kept.
  engine::SceneObject* versions = world().CreateObject("AppVersionAction", &transform());
  versions->AddComponent<AppVersionAction>();
}

void SDKManager::OnDestroy() {
  // A duplicate on its way out must leave the reference to the live manager alone.
  if (instance.Get() == this) instance = {};
}

// Tells the enabled components that the ad switches changed. The four switch methods below do not
// call it, so a caller that wants the components informed does so after them.
void SDKManager::FreashSDKComponents() {
  for (SDKComponent* component : world().FindObjectsOfType<SDKComponent>()) {
    if (component->isActiveAndEnabled()) component->FreashData();
  }
}

// --- Permanent switches ---

void SDKManager::CloseAdMobeBannerAllTheTime() {
  // The preference carries the choice to the next start, the field makes it count now. With the
  // field false, the next OnFrame hides a house banner that is showing.
  world().preferences().SetInt(kBannerOpenKey, 0);
  isAdmobBannerOpen = false;
  engine::LogInfo("SDKManager - CloseAdMobeBannerAllTheTime() Fired");
}

void SDKManager::CloseAdMobeInterstitialAllTheTime() {
  // ShowInterstitialAds returns early from now on, for house ads as well as network ads. A
  // rewarded video asked for through WatchRewardAd does not look at this switch.
  world().preferences().SetInt(kInterstitialOpenKey, 0);
  isAdmobInterstitialOpen = false;
  engine::LogInfo("SDKManager - CloseAdMobeInterstitialAllTheTime() Fired");
}

void SDKManager::OpenAdMobeBannerAllTheTime() {
  // Writes 1 instead of deleting the key, so the choice also wins over a template whose field is
  // false.
  world().preferences().SetInt(kBannerOpenKey, 1);
  isAdmobBannerOpen = true;
  engine::LogInfo("SDKManager - OpenAdMobeBannerAllTheTime() Fired");
}

void SDKManager::OpenAdMobeInterstitialAllTheTime() {
  // Allows interstitials again but shows none; the server's switches still apply to each request.
  world().preferences().SetInt(kInterstitialOpenKey, 1);
  isAdmobInterstitialOpen = true;
  engine::LogInfo("SDKManager - OpenAdMobeInterstitialAllTheTime() Fired");
}

// --- Remote switches ---

bool SDKManager::CheckIfEnableCashAd_Banner() { return PromotionClient::EnableCashAdBanner(); }
// These are the server's answers and say nothing about the local permanent switches, so a caller
// may have to test both.
bool SDKManager::CheckIfEnableCashAd_Interstitial() { return PromotionClient::EnableCashAdInterstitial(); }
bool SDKManager::CheckIfEnableCashAd_RewardVideo() { return PromotionClient::EnableCashAdRewardVideo(); }
bool SDKManager::CheckIfEnableMoregameInterstitial() { return PromotionClient::EnableMoreGameInterstitial(); }
bool SDKManager::CheckIfEnableRewardAdInterstitial() { return PromotionClient::EnableRewardAdInterstitial(); }

// --- Readiness ---

bool SDKManager::IsInterstitialAdReady() const {
  // The server's switch and a loaded ad are both needed. isAdmobInterstitialOpen is left out,
  // which is why the show methods test it themselves.
  return CheckIfEnableCashAd_Interstitial() && MediationAdsManagers::IsInterstitialAdReady();
}

// Asks the client only; whether house ads are enabled is tested at the moment of showing.
bool SDKManager::IsInterstitialHouseAdReady() const { return PromotionClient::IsInterstitialReady(); }

bool SDKManager::IsFullScreenInterstitialHouseAdReady() const {
  return PromotionClient::IsFullScreenInterstitialReady();
}

bool SDKManager::IsRewardAdReady() const {
  // The server's switch comes first; when it is off the network wrapper is not asked.
  return CheckIfEnableCashAd_RewardVideo() && MediationAdsManagers::IsRewardAdReady();
}

bool SDKManager::IsBannerAdReady(const BannerShowOptions& options) const {
  // Readiness for these particular options, while the overload below asks without naming any.
  return CheckIfEnableCashAd_Banner() && MediationAdsManagers::IsBannerAdReady(options);
}

bool SDKManager::IsBannerAdReady() const {
  return CheckIfEnableCashAd_Banner() && MediationAdsManagers::IsBannerAdReady();
}

// --- Interstitials ---

void SDKManager::ShowInterstitialAds(InterstitialAdsType adType) {
  // Without an explicit choice, the manager's own setting decides whether another ad type may
  // stand in.
  ShowInterstitialAds(adType, showHouseAdWhileNoInterstitialAds);
}

// Settles the type, then shows it. With detection on, readiness decides. With detection off, the
// requested type is kept unless the server has switched its kind off, and then a substitute is
// looked for. If network ads are off and only the full-screen house ad is ready, a request for
// InterstitialAd ends as FullScreenInterstitialHouseAd.
void SDKManager::ShowInterstitialAds(InterstitialAdsType adType, bool autoDetectAdStateAndChangeType) {
  Log(engine::Format(
      "ShowInterstitialAds : {0} --> ad type :{1}, interstital Ad State: {2}, autoDetectAdStateAndChangeType:{3}, "
      "--> Time : {4}",
      isAdmobInterstitialOpen, TypeName(adType), IsInterstitialAdReady(), autoDetectAdStateAndChangeType, Realtime()));
  // The local switch stops all three types, after the request has been logged.
  if (!isAdmobInterstitialOpen) return;
  InterstitialAdsType type = adType;
  if (autoDetectAdStateAndChangeType) {
    type = DetectTargetAdType(adType);
  } else if (adType == InterstitialAdsType::InterstitialAd) {
    if (CheckIfEnableCashAd_Interstitial()) {
      // The wrapper shows a loaded one, or starts a load.
      if (MediationAdsManagers* ads = MediationAdsManagers::Instance()) ads->ShowInterstitialAds();
      return;
    }
    // Network ads are off here, so their readiness is false and a ready house ad is taken. If
    // there is none, the type stays InterstitialAd and the switch below shows nothing.
    type = DetectTargetAdType(InterstitialAdsType::InterstitialAd);
  } else if (!PromotionClient::EnablePromot()) {
    // House ads are off, so detection gets a chance to move to the network ad.
    type = DetectTargetAdType(adType);
  }
  // Each case tests its server switch again, because detection returns the source type unchanged
  // when nothing is ready.
  switch (type) {
    case InterstitialAdsType::InterstitialHouseAd:
      if (PromotionClient::EnablePromot()) PromotionClient::ShowInterstitialAds();
      break;
    case InterstitialAdsType::FullScreenInterstitialHouseAd:
      if (PromotionClient::EnablePromot()) PromotionClient::ShowFullScreenInterstitialAds();
      break;
    case InterstitialAdsType::InterstitialAd:
      if (CheckIfEnableCashAd_Interstitial()) {
        if (MediationAdsManagers* ads = MediationAdsManagers::Instance()) ads->ShowInterstitialAds();
      }
      break;
  }
}

// Keeps the source type if it is ready, else takes a ready substitute. A network request tries the
// normal house ad before the full-screen one; a house request tries the other house form before
// the network. With only the network ready, InterstitialHouseAd becomes InterstitialAd. With
// nothing ready the source type comes back, so the result is no promise that an ad can be shown.
SDKManager::InterstitialAdsType SDKManager::DetectTargetAdType(InterstitialAdsType sourceAdType) const {
  const bool network = IsInterstitialAdReady();
  const bool house = IsInterstitialHouseAdReady();
  const bool fullScreen = IsFullScreenInterstitialHouseAdReady();
  InterstitialAdsType type = sourceAdType;
  switch (sourceAdType) {
    case InterstitialAdsType::InterstitialAd:
      if (!network) {
        if (house) {
          type = InterstitialAdsType::InterstitialHouseAd;
        } else if (fullScreen) {
          type = InterstitialAdsType::FullScreenInterstitialHouseAd;
        }
      }
      break;
    case InterstitialAdsType::InterstitialHouseAd:
      if (!house) {
        if (fullScreen) {
          type = InterstitialAdsType::FullScreenInterstitialHouseAd;
        } else if (network) {
          type = InterstitialAdsType::InterstitialAd;
        }
      }
      break;
    case InterstitialAdsType::FullScreenInterstitialHouseAd:
      if (!fullScreen) {
        if (house) {
          type = InterstitialAdsType::InterstitialHouseAd;
        } else if (network) {
          type = InterstitialAdsType::InterstitialAd;
        }
      }
      break;
  }
  // A house result may still change its form here; a network result passes unchanged.
  CheckRandomHouseAdType(type, house, fullScreen);
  Log(engine::Format("DetectTargetAdType: Ad State {0}, {1}, {2}, SourceType{3}, TargetType {4} -- -> Time : {5}",
                     network, house, fullScreen, TypeName(sourceAdType), TypeName(type), Realtime()));
  return type;
}

// Varies the two house forms. A draw up to and including 50 prefers the other form, a higher one
// the given form, and readiness then decides. Starting from InterstitialHouseAd with both ready,
// 20 gives the full-screen form and 73 keeps the normal one. If only the normal one is ready, both
// draws give the normal one.
void SDKManager::CheckRandomHouseAdType(InterstitialAdsType& type, bool houseReady, bool fullScreenReady) {
  // Returns before the draw, so a network ad takes no number from the random generator.
  if (type == InterstitialAdsType::InterstitialAd) return;
  const int draw = engine::World::Current().random().Range(0, 100);
  const InterstitialAdsType other = type == InterstitialAdsType::InterstitialHouseAd
                                        ? InterstitialAdsType::FullScreenInterstitialHouseAd
                                        : InterstitialAdsType::InterstitialHouseAd;
  const InterstitialAdsType preferred = draw <= 50 ? other : type;
  const InterstitialAdsType second = draw <= 50 ? type : other;
  auto ready = [&](InterstitialAdsType t) {
    return t == InterstitialAdsType::InterstitialHouseAd ? houseReady : fullScreenReady;
  };
  if (ready(preferred)) {
    // When neither form is ready, `type` keeps the value it came with.
    type = preferred;
  } else if (ready(second)) {
    type = second;
  }
}

void SDKManager::ShowInterstitialAdByCheckAllAdTypes(InterstitialAdPosition adPosition, bool ignoreMoreGameList) {
  // The server can forbid ads at single positions; a refusal ends the request before anything is
  // logged or counted.
  if (!PromotionClient::CheckAllowInterstitialAd(adPosition)) return;
  ShowInterstitialAdWithoutAdPosition(ignoreMoreGameList, PositionName(adPosition));
}

// Works down a list: a network interstitial first, then the more-games page, then a house
// interstitial. The latter two are reached only when no network interstitial is ready. The name
// serves analytics alone and has no influence on the choice.
void SDKManager::ShowInterstitialAdWithoutAdPosition(bool ignoreMoreGameList, std::string_view menuAnalyticsName) {
  SDKManager* sdk = Instance();
  if (!sdk) return;
  const std::string indent = "\n    ";
  Log("ShowInterstitialAdByCheckAllAdTypes:" + indent +
      engine::Format("isAdmobInterstitialOpen:({0})", sdk->isAdmobInterstitialOpen) + indent +
      engine::Format("CheckIfEnableRewardAdInterstitial:({0}), IsRewardAdReady:({1})",
                     CheckIfEnableRewardAdInterstitial(), sdk->IsRewardAdReady()) +
      indent +
      engine::Format("IsInterstitialAdReady:({0}), CheckIfEnableCashAd_Interstitial:({1})",
                     sdk->IsInterstitialAdReady(), CheckIfEnableCashAd_Interstitial()) +
      indent +
      engine::Format("ignoreMoreGameList:({0}), CheckIfEnableMoregameInterstitial:({1})", ignoreMoreGameList,
                     CheckIfEnableMoregameInterstitial()) +
      indent +
      engine::Format("IsInterstitialHouseAdReady:({0}), IsFullScreenInterstitialHouseAdReady:({1})",
                     sdk->IsInterstitialHouseAdReady(), sdk->IsFullScreenInterstitialHouseAdReady()) +
      indent + engine::Format("->Time:({0})", Realtime()));
  // An empty name switches the counting off for this request.
  auto count = [&](std::string_view counter) {
    if (!menuAnalyticsName.empty()) AnalyticsEvent::LogEventCount(std::string(menuAnalyticsName), std::string(counter));
  };
  if (sdk->isAdmobInterstitialOpen && CheckIfEnableRewardAdInterstitial() && sdk->IsRewardAdReady()) {
    // No component asked for this video, so there is no receiver and WatchRewardAdComplete only
    // logs its end.
    sdk->rewardResultMessTarget = {};
    sdk->WatchRewardAd(nullptr);
  }
  if (sdk->IsInterstitialAdReady()) {
    count("interstitial popup times {0}");
    // Readiness was tested just above, so detection is left off and the network ad keeps its type.
    sdk->ShowInterstitialAds(InterstitialAdsType::InterstitialAd, false);
    return;
  }
  // The caller can rule the page out with ignoreMoreGameList. Otherwise it needs the server's
  // switch, the local switch and an overlay that is ready.
  if (!ignoreMoreGameList && CheckIfEnableMoregameInterstitial() && sdk->isAdmobInterstitialOpen &&
      PromotMoreGamesList::Instance() && PromotMoreGamesList::Instance()->readyToShow()) {
    count("house-ad page popup times {0}");
    PromotMoreGamesList::Instance()->ShowAndCheckRightNow(nullptr, nullptr, false);
    return;
  }
  const bool house = sdk->IsInterstitialHouseAdReady();
  const bool fullScreen = sdk->IsFullScreenInterstitialHouseAdReady();
  // Leaves before counting, so a request with nothing to show is not recorded as a popup.
  if (!house && !fullScreen) return;
  count("house interstitial popup times {0}");
  InterstitialAdsType type = InterstitialAdsType::InterstitialHouseAd;
  // Starts from the normal house form and lets the draw choose. At least one form is ready here,
  // so the result is a ready one.
  CheckRandomHouseAdType(type, house, fullScreen);
  sdk->ShowInterstitialAds(type, false);
}

// --- Rewarded video ---

void SDKManager::WatchRewardAd(SDKComponent* target) {
  // Tested before the receiver is stored, so a refused request does not displace an earlier one
  // that still waits.
  if (!IsRewardAdReady()) {
    engine::LogInfo("ignore WatchRewardAd action while reward ad didn't ready yet.");
    return;
  }
  // Set before the video starts, because the completion reads it. A new request replaces the
  // previous receiver.
  rewardResultMessTarget = target;
  MediationAdsManagers* ads = MediationAdsManagers::Instance();
  if (!ads) return;
  // The callback holds a Ref, so a reward that arrives after the manager's end is dropped.
  ads->ShowRewardAd([self = engine::Ref<SDKManager>(this)] {
    if (SDKManager* sdk = self.Get()) sdk->WatchRewardAdComplete();
  });
}

void SDKManager::WatchRewardAdComplete() {
  // The receiver may have been destroyed while the video ran; the Ref then gives null and the
  // reward is only logged.
  if (SDKComponent* target = rewardResultMessTarget.Get()) {
    target->OnRewardAdCompleted();
  } else {
    Log("Ignore Null rewardResultMessTarget" + engine::ToText(GameClock()));
  }
}

// --- Banner ---

void SDKManager::LoadBannerAd(const BannerShowOptions* options, bool hide) {
  Log(engine::Format("LoadBannerAd : {0} --> Hide : {1} --> Time :{2}", isAdmobBannerOpen, hide, Realtime()));
  // With the local banner switch closed nothing is loaded, not even hidden for later use.
  if (!isAdmobBannerOpen) return;
  if (MediationAdsManagers* ads = MediationAdsManagers::Instance()) {
    // Null options mean the wrapper's remembered ones, so a caller can reload a banner without
    // knowing its position or size.
    ads->LoadBanner(options ? *options : MediationAdsManagers::preBannerShowOptions, hide);
  }
}

void SDKManager::ShowBannerAd(const BannerShowOptions* options) {
  Log("ShowBanner : " + engine::ToText(isAdmobBannerOpen) + "--> Time :" + engine::ToText(Realtime()));
  if (!isAdmobBannerOpen) return;
  if (MediationAdsManagers* ads = MediationAdsManagers::Instance()) {
    // Null falls back to the remembered options here too, so show and load agree on the same
    // banner.
    ads->ShowBannerAd(options ? *options : MediationAdsManagers::preBannerShowOptions);
  }
}

void SDKManager::HideBannerAd() {
  Log("HideBannerAd : --> Time :" + engine::ToText(Realtime()));
  // Hiding does not depend on isAdmobBannerOpen, so a banner can still be taken away after the
  // switch was closed.
  if (MediationAdsManagers* ads = MediationAdsManagers::Instance()) ads->HideBannerAd();
}

void SDKManager::DestroyBannerAd() {
  Log("DestroyBannerAd : --> Time :" + engine::ToText(Realtime()));
  // Like hiding, this works with the switch closed.
  if (MediationAdsManagers* ads = MediationAdsManagers::Instance()) ads->DestroyBannerAd();
}

// `item` is recorded as the holder of the lock, and the same item has to be passed to
// UnLockBanner. The house banner is hidden along with it; CheckPromotBannerState may show it again
// in the same pass.
void SDKManager::LockBanner(engine::SceneObject& item) {
  MediationAdsManagers::LockBanner(item);
  PromotionClient::HideBannerAd();
}

// Releases this item's lock and shows nothing by itself; the following OnFrame looks at the house
// banner again.
void SDKManager::UnLockBanner(engine::SceneObject& item) { MediationAdsManagers::UnLockBanner(item); }

namespace {
const char* OptionName(SDKBannerAdComponent::PromotBannerOption option) {
  return option == SDKBannerAdComponent::PromotBannerOption::ForcePromotBanner ? "ForcePromotBanner" : "None";
}
}  // namespace

void SDKManager::AddSpecialPromotBannerOptionComponent(SDKBannerAdComponent& target) {
  engine::SceneObject* special = specialPromotBannerOptionBanenr.Get();
  Log(std::string("AddSpecialPromotBannerOption :") + OptionName(target.promotBannerOption) +
      " --> Pre Special :" + (special ? special->name() : " null") + " --> Time :" + engine::ToText(Realtime()));
  // Only a component that forces the house banner becomes the special item; for others the call
  // just logs. A later one takes the place of an earlier one.
  if (target.promotBannerOption == SDKBannerAdComponent::PromotBannerOption::ForcePromotBanner) {
    specialPromotBannerOptionBanenr = &target.sceneObject();
    LockBanner(target.sceneObject());
  }
}

void SDKManager::RemoveSpecialPromotBannerOptionComponent(SDKBannerAdComponent& target) {
  engine::SceneObject* special = specialPromotBannerOptionBanenr.Get();
  Log(std::string("RemoveSpecialPromotBannerOption ") + OptionName(target.promotBannerOption) + " --> Pre Special" +
      (special ? special->name() : " null") + " --> Time " + engine::ToText(Realtime()));
  // Only the current special item is released. A component that was replaced in the meantime
  // leaves its successor in place.
  if (special && special == &target.sceneObject()) {
    UnLockBanner(*special);
    specialPromotBannerOptionBanenr = {};
  }
}

// Checked in each frame, since loading, locks and server answers change without notifying the
// manager.
void SDKManager::OnFrame() { CheckPromotBannerState(specialPromotBannerOptionBanenr.Get()); }

// Decides whether the house banner belongs on screen. It may fill in while the network banner is
// still loading. Once that wait is over it stays only for a special item that is the sole holder
// of the banner lock. In the other cases it is hidden.
void SDKManager::CheckPromotBannerState(engine::SceneObject* specialItem) {
  // Reads the reference directly, so a check in each frame does not search for or make a manager.
  SDKManager* sdk = instance.Get();
  MediationAdsManagers* ads = MediationAdsManagers::Instance();
  auto hideHouse = [] {
    // Hides only what is showing, so repeated passes send no needless calls.
    if (PromotionClient::IsInShowingBanner()) PromotionClient::HideBannerAd();
  };
  if (!sdk || !sdk->isAdmobBannerOpen || !ads || !MediationAdsManagers::IsWantShowShowBanner()) return hideHouse();
  if (!MediationAdsManagers::IsWaitingLoadingBanner()) {
    if (!specialItem) return hideHouse();
    // The special item wants a house banner but none is ready. If network banners are enabled, its
    // lock is given up so that it does not hold the network banner back.
    if (!PromotionClient::IsBannerReady() && CheckIfEnableCashAd_Banner()) {
      UnLockBanner(*specialItem);
      return hideHouse();
    }
    // Takes the lock when nobody holds it. If something else holds one as well, that holder wants
    // no banner, so the house banner goes too.
    if (!ads->CheckIsLockBanner()) {
      LockBanner(*specialItem);
    } else if (!ads->CheckIsOnlyLockBySpecialItem(specialItem)) {
      return hideHouse();
    }
  }
  // Called before the visibility test because it also stores the wanted options, which the banner
  // needs when it is shown below.
  const bool same = CheckBannerOptions(MediationAdsManagers::preBannerPosition(), MediationAdsManagers::preBannerSize(),
                                       PromotionClient::BannerOptions());
  // Already showing with the same options, so it is not shown again in each frame.
  if (same && PromotionClient::IsInShowingBanner()) return;
  if (PromotionClient::IsBannerReady()) PromotionClient::ShowBannerAd();
}

// Tells whether the options already matched and then overwrites them. After a move from Top to
// another position the first call gives false and the next one true, so the banner is shown anew
// once.
bool SDKManager::CheckBannerOptions(engine::AdBannerPosition position, PromotBannerType size,
                                    PromotBannerShowOptions& options) {
  // Only Top maps to Top; the remaining positions all become Botton.
  const PromotBannerShowOptions wanted(
      position == engine::AdBannerPosition::Top ? PromotBannerPosition::Top : PromotBannerPosition::Botton, size);
  // Must be compared before the assignment, or the answer would be true each time.
  const bool same = options == wanted;
  options = wanted;
  return same;
}

// --- More games, pages and links ---

bool SDKManager::CheckMoreGameHadLoadPromot(MoreGameDialogType dialogType) {
  // The splash list is an overlay with its own readiness; the other dialog depends on the client's
  // loaded game list.
  if (dialogType == MoreGameDialogType::SplashMoreGameList) {
    PromotMoreGamesList* overlay = PromotMoreGamesList::Instance();
    return overlay && overlay->readyToShow();
  }
  return PromotionClient::HasLoadPromotGameList();
}

void SDKManager::OpenMoreGames(bool publisherPageFlag, MoreGameDialogType dialogType, std::string_view keyWrod) {
  // The key word only labels the analytics event; an empty one skips the event and the page still
  // opens.
  if (!keyWrod.empty()) AnalyticsEvent::LogEventCount(std::string(keyWrod) + " tap times {0}");
  // Without a loaded list the publisher page stands in, so the tap still leads somewhere.
  if (publisherPageFlag || !PromotionClient::HasLoadPromotGameList()) {
    GoToPublisherPage();
  } else {
    OpenGameList(dialogType);
  }
}

void SDKManager::OpenGameList(MoreGameDialogType moreGameDialogType) {
  engine::LogInfo("OpenGameList");
  // With house promotion switched off by the server, no list is opened.
  if (!PromotionClient::EnablePromot()) return;
  if (moreGameDialogType == MoreGameDialogType::SplashMoreGameList) {
    if (PromotMoreGamesList* overlay = PromotMoreGamesList::Instance()) {
      overlay->ShowAndCheck(
          nullptr,
          [self = engine::Ref<SDKManager>(this)] {
            // The overlay keeps this callback, so it holds a Ref and does nothing if the manager
            // is gone by then.
            if (SDKManager* sdk = self.Get()) sdk->GoToPublisherPage();
          },
          false, false, false);
    }
  } else {
    PromotionClient::OpenPromotMoreGames(false);
  }
}

void SDKManager::GoToPublisherPage() {
  // The account address is empty until the server has answered, and the local PublisherInfos then
  // supplies the page. The same path serves when house promotion is off.
  if (PromotionClient::AccountUrl().empty() || !PromotionClient::EnablePromot()) {
    if (PublisherInfos* publisher = publisherInfos.Get()) {
      publisher->GoToPublisherPage();
    } else {
      engine::LogWarning("SDKManager: no PublisherInfos; the publisher page has no address");
    }
    return;
  }
  PromotionClient::OpenPromotMoreGames(true);
}

// The server's address wins over the one from AppInfos. With neither, the result is empty and the
// caller has to handle that.
std::string SDKManager::GetGameMarketUrl() {
  std::string url = PromotionClient::GameUrl();
  if (!url.empty()) return url;
  if (AppInfos* app = appInfos.Get()) return app->GetGameMarketUrl();
  return {};
}

void SDKManager::ShowGameRatePage() {
  // Without a server address, AppInfos takes over the whole request when it is present.
  if (PromotionClient::GameUrl().empty()) {
    if (AppInfos* app = appInfos.Get()) {
      app->ShowGameRatePage();
    } else {
      // Without the template there is no page to open; the player still answered, so the prompt stays away.
      Prefs().SetInt(ratemePrefsKey(), 1);
      engine::LogWarning("SDKManager: no AppInfos; the store page has no address");
    }
    return;
  }
  // Written before the store opens, so the prompt is off even if the player does not come back to
  // the game. The result of opening the page does not change it.
  Prefs().SetInt(ratemePrefsKey(), 1);
  PromotionClient::OpenGameMarketPage();
}

// The one place that chooses the key, so the writers and readers of the flag agree. An empty key
// in AppInfos counts as none and gives the default.
std::string SDKManager::ratemePrefsKey() const {
  if (const AppInfos* app = appInfos.Get(); app && !app->ratemePrefsKey.empty()) return app->ratemePrefsKey;
  return std::string(kDefaultRatemePrefsKey);
}

bool SDKManager::IsRatemeDisabled() const { return Prefs().GetInt(ratemePrefsKey(), 0) == 1; }

// Stores 0, which reads the same as a missing key, so the prompt is allowed again.
void SDKManager::ResetRateme() { Prefs().SetInt(ratemePrefsKey(), 0); }

void SDKManager::OpenFacebook() {
  // The tap is logged even when no address is set and nothing opens.
  AnalyticsEvent::LogEventName("OpenFacebookWebsite");
  if (PublisherInfos* publisher = publisherInfos.Get(); publisher && !publisher->facebookWebsiteLink.empty()) {
    engine::OpenAddress(publisher->facebookWebsiteLink);
  }
}

void SDKManager::OpenTwitter() {
  AnalyticsEvent::LogEventName("OpenTwitterWebsite");
  // Needs both the PublisherInfos and a non-empty link; otherwise the tap is only logged.
  if (PublisherInfos* publisher = publisherInfos.Get(); publisher && !publisher->twitterWebsiteLink.empty()) {
    engine::OpenAddress(publisher->twitterWebsiteLink);
  }
}

bool SDKManager::GetPreLoadInterstitialAdsInfo(std::string& picture, std::string& link) {
  (void)picture;
  (void)link;
  return false;
}

// --- Time utilities ---

long long SDKManager::TotalSecondFormTimeStart() {
  // Counted from the epoch of the system clock. The cast drops the fraction, so 7.9 seconds count
  // as 7.
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::seconds>(now).count();
}

long long SDKManager::TotalSecondFormTimeStart(double nowSeconds, double startSeconds) {
  // Cuts toward zero on both sides: 10.5 - 3 = 7.5 gives 7, and 3 - 10.5 = -7.5 gives -7.
  return static_cast<long long>(std::trunc(nowSeconds - startSeconds));
}

std::string SDKManager::DateTimeToFullString(double secondsSinceEpoch) {
  // Floor instead of a plain cast keeps the millisecond part from going negative before the epoch.
  // 12.25 gives second 12 and 250 ms; -0.25 gives second -1 and 750 ms.
  const auto whole = static_cast<std::time_t>(std::floor(secondsSinceEpoch));
  const int millis = static_cast<int>(std::floor((secondsSinceEpoch - static_cast<double>(whole)) * 1000));
  std::tm parts{};
  // Converts to UTC, so the text does not depend on the device's time zone. The `_r` form fills
  // the local `parts` and shares no static buffer.
  gmtime_r(&whole, &parts);
  // std::tm counts years from 1900 and months from 0, hence the two additions. The argument order
  // has to match the placeholders of dateTimeFullStringFormat.
  return engine::Format(dateTimeFullStringFormat, parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour,
                        parts.tm_min, parts.tm_sec, millis);
}

}  // namespace game
