/*
 * Puts one component in front of a mediation SDK for interstitial, rewarded and banner ads.
 * Instance finds the component or makes it from a template, and its OnCreate starts the SDK,
 * registers the event handlers and requests the first ads. Requests go out through Sdk(), and
 * results come back through the handlers, which update the banner state, fetch again or run the
 * reward callback. The banner rests on class-wide state (wanted, loaded and the last options) and
 * on the lock list of the live instance. A lock hides the banner without dropping the wish to show
 * it, so unlocking can bring it back.
 */
#include "game/services/ads/mediation_ads_managers.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/base/log.h"
#include "engine/reflect/type.h"
#include "engine/runtime/command_line.h"
#include "engine/scene/world.h"

namespace game {
namespace {

engine::Registration<MediationAdsManagers> registration("MediationAdsManagers");
engine::Registration<BannerShowOptions> optionsRegistration("BannerShowOptions");

constexpr const char* kClassName = "MediationAdsManagers";

std::string Flag(bool value) { return value ? "True" : "False"; }

// The class-wide state belongs to one world; a fresh world starts it anew.
void ResetWithWorld() {
  static const engine::World* registeredFor = nullptr;
  engine::World& world = engine::World::Current();
  // Remembers the world that already has the hook, so repeated calls add it once. The hook clears
  // the mark again, which lets the next world register its own.
  if (registeredFor == &world) return;
  registeredFor = &world;
  world.OnReset([] {
    registeredFor = nullptr;
    MediationAdsManagers::isBannerWantShowNow = false;
    MediationAdsManagers::bannerLoaded = false;
    MediationAdsManagers::preBannerShowOptions = {};
    // Allows Instance to try the template once more in the new world.
    MediationAdsManagers::firstInit = true;
  });
}

}  // namespace

void BannerShowOptions::Describe(engine::Type<BannerShowOptions>& type) {
  type.Field("Position", &BannerShowOptions::Position).Field("Size", &BannerShowOptions::Size);
}

engine::AdBannerSize BannerShowOptions::GetBannerSize() const {
  // Any size other than Banner maps to the smart size.
  return Size == PromotBannerType::Banner ? engine::AdBannerSize::Standard() : engine::AdBannerSize::Smart();
}

void MediationAdsManagers::Describe(engine::Type<MediationAdsManagers>& type) {
  // Keeping inited out of saved data matters: an instance loaded with it already true would be
  // destroyed by InitMediationSdk. The entries for ShowBannerAd and IsBannerAdReady spell out a
  // signature because both are overloaded and the bare name would be ambiguous.
  type.Base<engine::Component>()
      .Field("sdkEventsTemplate", &MediationAdsManagers::sdkEventsTemplate)
      .Field("appKey", &MediationAdsManagers::appKey)
      .Field("autoRefetchWhileFetchFail", &MediationAdsManagers::autoRefetchWhileFetchFail)
      .Field("showDebugLog", &MediationAdsManagers::showDebugLog)
      .Field("lockBannerItems", &MediationAdsManagers::lockBannerItems)
      .Field("inited", &MediationAdsManagers::inited)
      .NotSaved()
      .Operation("Instance", &MediationAdsManagers::Instance)
      .Operation("FetchIntrstitialAd", &MediationAdsManagers::FetchIntrstitialAd)
      .Operation("FetchBannerAd", &MediationAdsManagers::FetchBannerAd)
      .Operation("FetchAds", &MediationAdsManagers::FetchAds)
      .Operation("ShowInterstitialAds", &MediationAdsManagers::ShowInterstitialAds)
      .Operation("ShowInterstitialHouseAd", &MediationAdsManagers::ShowInterstitialHouseAd)
      .Operation("IsInterstitialAdReady", &MediationAdsManagers::IsInterstitialAdReady)
      .Operation("IsRewardAdReady", &MediationAdsManagers::IsRewardAdReady)
      .Operation("CompleteRewardVideo", &MediationAdsManagers::CompleteRewardVideo)
      .Operation<void()>("ShowBannerAd", &MediationAdsManagers::ShowBannerAd)
      .Operation<void(const BannerShowOptions&)>("ShowBannerAd", &MediationAdsManagers::ShowBannerAd)
      .Operation("LoadBanner", &MediationAdsManagers::LoadBanner)
      .Operation("HideBannerAd", &MediationAdsManagers::HideBannerAd)
      .Operation("DestroyBannerAd", &MediationAdsManagers::DestroyBannerAd)
      .Operation<bool()>("IsBannerAdReady", &MediationAdsManagers::IsBannerAdReady)
      .Operation<bool(const BannerShowOptions&)>("IsBannerAdReady", &MediationAdsManagers::IsBannerAdReady)
      .Operation("IsWaitingBySpecialItem", &MediationAdsManagers::IsWaitingBySpecialItem)
      .Operation("CheckIsOnlyLockBySpecialItem", &MediationAdsManagers::CheckIsOnlyLockBySpecialItem)
      .Operation("CompareShowOptions", &MediationAdsManagers::CompareShowOptions)
      .Operation("GetOptionsInfo", &MediationAdsManagers::GetOptionsInfo)
      .Operation("Append", &MediationAdsManagers::Append)
      .Operation("IsWantShowShowBanner", &MediationAdsManagers::IsWantShowShowBanner)
      .Operation("IsWaitingLoadingBanner", &MediationAdsManagers::IsWaitingLoadingBanner)
      .Operation("IsInShowingBanner", &MediationAdsManagers::IsInShowingBanner)
      .Operation("HasLockByItems", &MediationAdsManagers::HasLockByItems)
      .Operation("LockBanner", &MediationAdsManagers::LockBanner)
      .Operation("UnLockBanner", &MediationAdsManagers::UnLockBanner)
      .Operation("CheckIsLockBanner", &MediationAdsManagers::CheckIsLockBanner)
      .Operation("ClearNullLockBannerItems", &MediationAdsManagers::ClearNullLockBannerItems)
      .Operation("validateIntegration", &MediationAdsManagers::validateIntegration);
}

// Looked up on each call, so it follows the current world instead of holding on to an earlier
// provider.
engine::AdProvider& MediationAdsManagers::Sdk() { return engine::Ads::Of(engine::World::Current()).provider(); }

// Tries the remembered instance, then one already in the world, then the template. The result can
// be null, so callers have to check it.
MediationAdsManagers* MediationAdsManagers::Instance() {
  ResetWithWorld();
  engine::World& world = engine::World::Current();
  if (!_instance) {
    if (auto* found = world.FindObjectOfType<MediationAdsManagers>()) {
      _instance = found;
      // Finding one in the world also uses up the template attempt: if that object is destroyed
      // later, no replacement is made from the template in this world.
      firstInit = false;
    }
  }
  if (!_instance && firstInit) {
    // Cleared before the template is instantiated, so a nested call can't start a second one, and
    // a failed attempt isn't repeated on every call.
    firstInit = false;
    // The template must exist: there is no wrapper without it.
    if (engine::SceneObject* made = world.InstantiateTemplate(kClassName)) {
      if (auto* wrapper = made->GetComponent<MediationAdsManagers>()) {
        // InitMediationSdk, run from OnCreate, may have set the instance already, and that one is
        // kept.
        if (!_instance) _instance = wrapper;
      } else {
        engine::LogError("the template {} has no {} on its root", kClassName, kClassName);
      }
    }
  }
  if (MediationAdsManagers* live = _instance.Get()) {
    live->sceneObject().SetName(kClassName);
    return live;
  }
  return nullptr;
}

void MediationAdsManagers::OnCreate() {
  // The class-wide state has to belong to this world before the fetches below read it, and the SDK
  // is initialised before ads are requested from it.
  ResetWithWorld();
  InitMediationSdk();
  FetchIntrstitialAd();
  FetchBannerAd();
}

void MediationAdsManagers::InitMediationSdk() {
  MediationAdsManagers* live = _instance.Get();
  // Allows one live wrapper: a second one, or a second initialisation of the same one, destroys
  // its object and leaves the SDK alone.
  if (inited || (live != nullptr && live != this)) {
    world().Destroy(&sceneObject());
    return;
  }
  inited = true;
  _instance = this;
  engine::SceneObject& root = sceneObject();
  // Just an object without a parent is kept across scenes; under a parent, that step is skipped.
  if (root.transform().parent() == nullptr) world().KeepAcrossScenes(root);

  // The event receiver becomes a child of the wrapper at its local origin.
  if (engine::SceneObject* receiver = sdkEventsTemplate.Instantiate(world(), &root.transform())) {
    receiver->transform().SetLocalPosition({0, 0, 0});
  }
  const std::string& configuredKey = engine::Ads::Of(world()).appKey();
  // A key configured for the world wins over the one in the field; an empty one leaves the field's
  // value in use.
  if (!configuredKey.empty()) appKey = configuredKey;

  engine::AdProvider& sdk = Sdk();
  sdk.SetClientSideCallbacks(true);
  (void)sdk.AdvertiserId();
  Append("engine version " + std::string(engine::ProgramVersion()));
  Append("Start init mediation sdk");
  constexpr std::array units{engine::AdUnit::RewardedVideo, engine::AdUnit::Interstitial, engine::AdUnit::Banner};
  sdk.Init(appKey, units);
  RegisterEvents(sdk);
  if (showDebugLog) sdk.SetAdaptersDebug(true);
}

void MediationAdsManagers::RegisterEvents(engine::AdProvider& provider) {
  // The handlers hold a reference that can go empty, not a plain this, because the provider may
  // outlive the wrapper. They are assigned, not appended, so a later wrapper's registration
  // replaces them.
  engine::Ref<MediationAdsManagers> self = this;
  // Each handler reaches the wrapper that registered it, and nothing once it is gone.
  auto with = [self](auto act) {
    // Takes whatever arguments the event has and passes them on after the wrapper, so one helper
    // serves events with no arguments, with an error, with a placement or with a flag.
    return [self, act](auto&&... arguments) {
      if (MediationAdsManagers* wrapper = self.Get()) act(*wrapper, arguments...);
    };
  };
  // Code 7 with the text "no fill" becomes "7, description : no fill".
  auto code = [](const engine::AdError& error) {
    return std::to_string(error.code) + ", description : " + error.description;
  };
  using W = MediationAdsManagers;
  engine::AdEventHandlers& on = provider.events;
  on.bannerAdLoaded = with([](W& w) {
    w.Append("BannerAdLoadedEvent:" + GetOptionsInfo(preBannerShowOptions));
    bannerLoaded = true;
    // The lock may have been taken while the banner was still loading, so it is checked again on
    // arrival.
    if (w.CheckIsLockBanner()) Sdk().HideBanner();
  });
  on.bannerAdLoadFailed = with([code](W& w, const engine::AdError& error) {
    w.Append("BannerAdLoadFailedEvent, code: " + code(error));
    // Has to be cleared before the refetch, because FetchBannerAd returns early while the banner
    // counts as loaded.
    bannerLoaded = false;
    if (w.autoRefetchWhileFetchFail) w.FetchBannerAd();
  });
  on.bannerAdClicked = with([](W& w) { w.Append("BannerAdClickedEvent"); });
  on.bannerAdScreenPresented = with([](W& w) { w.Append("BannerAdScreenPresentedEvent"); });
  on.bannerAdScreenDismissed = with([](W& w) { w.Append("BannerAdScreenDismissedEvent"); });
  on.bannerAdLeftApplication = with([](W& w) { w.Append("BannerAdLeftApplicationEvent"); });

  on.interstitialAdReady = with([](W& w) { w.Append("InterstitialAdReadyEvent"); });
  on.interstitialAdLoadFailed = with([code](W& w, const engine::AdError& error) {
    w.Append("InterstitialAdLoadFailedEvent, code: " + code(error));
    // A failed load is retried only when autoRefetchWhileFetchFail is on, whereas a failed show
    // and a closed ad below always request the next one.
    if (w.autoRefetchWhileFetchFail) w.FetchIntrstitialAd();
  });
  on.interstitialAdShowSucceeded = with([](W& w) { w.Append("InterstitialAdShowSucceededEvent"); });
  on.interstitialAdShowFailed = with([code](W& w, const engine::AdError& error) {
    w.Append("InterstitialAdShowFailEvent, code :  " + code(error));
    w.FetchIntrstitialAd();
  });
  on.interstitialAdClicked = with([](W& w) { w.Append("InterstitialAdClickedEvent"); });
  on.interstitialAdOpened = with([](W& w) { w.Append("InterstitialAdOpenedEvent"); });
  on.interstitialAdClosed = with([](W& w) {
    w.Append("InterstitialAdClosedEvent");
    // Requests the next interstitial as soon as this one is closed, so that a later
    // ShowInterstitialAds can find one ready.
    w.FetchIntrstitialAd();
  });

  on.rewardedVideoAdRewarded = with([](W& w, const engine::AdPlacement& placement) {
    w.Append("RewardedVideoAdRewardedEvent, amount = " + std::to_string(placement.rewardAmount) +
             " name = " + placement.rewardName);
    // The reward is paid on this event; the closed and ended events just log.
    w.CompleteRewardVideo();
  });
  on.rewardedVideoAdShowFailed = with([code](W& w, const engine::AdError& error) {
    w.Append("RewardedVideoAdShowFailedEvent, code :  " + code(error));
  });
  on.rewardedVideoAdClicked = with([](W& w, const engine::AdPlacement& placement) {
    w.Append("RewardedVideoAdClickedEvent, name = " + placement.name);
  });
  on.rewardedVideoAdOpened = with([](W& w) { w.Append("RewardedVideoAdOpenedEvent"); });
  on.rewardedVideoAdClosed = with([](W& w) { w.Append("RewardedVideoAdClosedEvent"); });
  on.rewardedVideoAvailabilityChanged =
      with([](W& w, bool available) { w.Append("RewardedVideoAvailabilityChangedEvent, value = " + Flag(available)); });
  on.rewardedVideoAdStarted = with([](W& w) { w.Append("RewardedVideoAdStartedEvent"); });
  on.rewardedVideoAdEnded = with([](W& w) { w.Append("RewardedVideoAdEndedEvent"); });
}

void MediationAdsManagers::Append(std::string_view str) {
  // Without the debug flag the listeners in additionLogInfo get nothing either, so they can't be
  // used for anything that must happen in normal play.
  if (!showDebugLog) return;
  // At 12.5 seconds the text "Fetch IntrstitialAd" becomes "MediationAdsManagers.Fetch
  // IntrstitialAd --> Time:12.5".
  const std::string line = fmt::format("{0}.{1} --> Time:{2}", kClassName, str, world().time().realtimeSinceStartup());
  engine::LogInfo("{}", line);
  const auto listeners = additionLogInfo;  // a listener may add or remove listeners
  for (const auto& listener : listeners) {
    if (listener) listener(line);
  }
}

void MediationAdsManagers::OnApplicationPause(bool paused) {
  Append("OnApplicationPause = " + Flag(paused));
  Sdk().OnApplicationPause(paused);
}

// --- Interstitial and rewarded video ---

void MediationAdsManagers::FetchIntrstitialAd() {
  Append("Fetch IntrstitialAd");
  Sdk().LoadInterstitial();
}

void MediationAdsManagers::FetchAds() {
  FetchIntrstitialAd();
  FetchBannerAd();
}

void MediationAdsManagers::ShowInterstitialAds() {
  Append("ShowInterstitialAds");
  // If no ad is ready, this call shows nothing and merely starts a load for a later one.
  if (Sdk().IsInterstitialReady()) {
    Sdk().ShowInterstitial();
  } else {
    FetchIntrstitialAd();
  }
}

void MediationAdsManagers::ShowInterstitialHouseAd() { Append("ShowInterstitialHouseAd"); }

bool MediationAdsManagers::IsInterstitialAdReady() {
  // Called for its effect, not its result: it brings the wrapper into being, and with it the SDK,
  // before the provider is asked.
  Instance();
  return Sdk().IsInterstitialReady();
}

bool MediationAdsManagers::IsRewardAdReady() {
  Instance();
  return Sdk().IsRewardedVideoAvailable();
}

void MediationAdsManagers::ShowRewardAd(std::function<void()> rewardCallback) {
  // Stored before the video starts because the reward event finds it here. There is a single slot,
  // so a new call replaces a callback that is still waiting.
  rewardVideoCompleteCallBack = std::move(rewardCallback);
  const bool available = Sdk().IsRewardedVideoAvailable();
  Append("ShowRewardVideo : " + Flag(available));
  if (available) Sdk().ShowRewardedVideo();
}

void MediationAdsManagers::CompleteRewardVideo() {
  Append("ShowRewardVideo : Complete  ");
  if (!rewardVideoCompleteCallBack) return;
  // Taken out of the slot before it runs, so a second reward event can't run it again and the
  // callback may itself call ShowRewardAd and store a new one.
  auto callback = std::move(rewardVideoCompleteCallBack);
  // A moved-from std::function isn't guaranteed to be empty, so the slot is cleared explicitly.
  rewardVideoCompleteCallBack = nullptr;
  callback();
}

// --- Banner ---

void MediationAdsManagers::ShowBannerAd(const BannerShowOptions& options) {
  const BannerShowOptions wanted = options;  // may be the last options themselves
  isBannerWantShowNow = true;
  Append("Show Banner Ad:" + GetOptionsInfo(wanted));
  // A loaded banner is reused only for the same position and size. With a bottom banner loaded, a
  // request for the top destroys it and loads anew; so does a repeated request made before the
  // first load has finished.
  if (bannerLoaded && wanted == preBannerShowOptions) {
    Sdk().DisplayBanner();
  } else {
    Append("DestroyBannerAd To Reload:Banner Loaded " + Flag(bannerLoaded) +
           " --> PreOption :" + GetOptionsInfo(preBannerShowOptions) + " --> now Option " + GetOptionsInfo(wanted));
    Sdk().DestroyBanner();
    // Stored before the load, which reads them, and kept as the options that IsBannerAdReady and a
    // plain ShowBannerAd() refer to.
    CopyShowOptions(preBannerShowOptions, wanted);
    Sdk().LoadBanner(preBannerShowOptions.GetBannerSize(), preBannerShowOptions.Position);
  }
  // A lock beats the request, but the wish stays recorded, so UnLockBanner can show the banner
  // later.
  if (CheckIsLockBanner()) Sdk().HideBanner();
}

// Repeats the last requested options, or the defaults when there has been no request yet.
void MediationAdsManagers::ShowBannerAd() { ShowBannerAd(preBannerShowOptions); }

void MediationAdsManagers::HideBannerAd() {
  // The loaded flag is left alone, so a later request with the same options displays the banner
  // without a reload.
  isBannerWantShowNow = false;
  Append("HideBannerAd:");
  Sdk().HideBanner();
}

void MediationAdsManagers::DestroyBannerAd() {
  Append("DestroyBannerAd:");
  isBannerWantShowNow = false;
  // Unlike hiding, this forgets the loaded banner, so the next request has to load again. The
  // options stay and can be repeated.
  bannerLoaded = false;
  Sdk().DestroyBanner();
}

void MediationAdsManagers::LoadBanner(const BannerShowOptions& options, bool hide) {
  // Loading goes through the same path as showing, so a banner wanted only in advance is requested
  // first and then hidden, which also withdraws the wish.
  ShowBannerAd(options);
  if (hide) HideBannerAd();
}

void MediationAdsManagers::FetchBannerAd() {
  Append("Fetch FetchBannerAd");
  if (IsBannerAdReady()) return;
  // A reload never puts the banner on screen by itself.
  const bool wanted = isBannerWantShowNow;
  ShowBannerAd(preBannerShowOptions);
  if (!wanted) HideBannerAd();
}

bool MediationAdsManagers::IsBannerAdReady() { return IsBannerAdReady(preBannerShowOptions); }

bool MediationAdsManagers::IsBannerAdReady(const BannerShowOptions& targetShowOptions) {
  // The loaded flag speaks for the last requested options alone, so other options count as not
  // ready even while a banner is loaded.
  return targetShowOptions == preBannerShowOptions && bannerLoaded;
}

bool MediationAdsManagers::IsWantShowShowBanner() { return isBannerWantShowNow; }

bool MediationAdsManagers::IsWaitingLoadingBanner() {
  // A locked banner doesn't count as waiting, since the end of loading wouldn't put it on screen.
  return isBannerWantShowNow && !IsBannerAdReady() && !HasLockByItems();
}

bool MediationAdsManagers::IsInShowingBanner() { return isBannerWantShowNow && IsBannerAdReady() && !HasLockByItems(); }

bool MediationAdsManagers::HasLockByItems() {
  // Reads the remembered instance instead of calling Instance(), so a mere query doesn't create
  // the wrapper. Without a wrapper there are no locks.
  MediationAdsManagers* live = _instance.Get();
  return live != nullptr && live->CheckIsLockBanner();
}

bool MediationAdsManagers::IsWaitingBySpecialItem(const engine::SceneObject* item) {
  MediationAdsManagers* live = _instance.Get();
  return isBannerWantShowNow && live != nullptr && live->CheckIsOnlyLockBySpecialItem(item);
}

void MediationAdsManagers::LockBanner(engine::SceneObject& item) {
  MediationAdsManagers* live = Instance();
  if (live == nullptr) return;
  auto& items = live->lockBannerItems;
  // An item holds at most one lock however often it asks, so a single UnLockBanner releases it.
  if (std::ranges::any_of(items, [&item](const auto& held) { return held.Get() == &item; })) return;
  // Calls the SDK directly and not HideBannerAd, which would clear isBannerWantShowNow and leave
  // UnLockBanner with nothing to restore.
  Sdk().HideBanner();
  items.emplace_back(&item);
}

void MediationAdsManagers::UnLockBanner(engine::SceneObject& item) {
  MediationAdsManagers* live = _instance.Get();
  if (live == nullptr) return;
  auto& items = live->lockBannerItems;
  auto at = std::ranges::find_if(items, [&item](const auto& held) { return held.Get() == &item; });
  // An item that holds no lock changes nothing, so a stray unlock can't bring up the banner.
  if (at == items.end()) return;
  items.erase(at);
  // The banner returns when the last lock goes and it is still wanted. With items A and B locking,
  // releasing A leaves it hidden and releasing B shows it with the last options.
  if (isBannerWantShowNow && !live->CheckIsLockBanner()) live->ShowBannerAd();
}

void MediationAdsManagers::ClearNullLockBannerItems() {
  // The list doesn't keep its items alive; an entry whose object is gone is dropped here, so an
  // item destroyed without unlocking doesn't block the banner for good.
  std::erase_if(lockBannerItems, [](const auto& held) { return !held; });
}

bool MediationAdsManagers::CheckIsLockBanner() {
  ClearNullLockBannerItems();
  return !lockBannerItems.empty();
}

bool MediationAdsManagers::CheckIsOnlyLockBySpecialItem(const engine::SceneObject* item) {
  // CheckIsLockBanner has to come before the size test, because it removes the dead entries and
  // the size then counts live items only.
  return item != nullptr && CheckIsLockBanner() && lockBannerItems.size() == 1 && lockBannerItems[0].Get() == item;
}

// --- Options ---

void MediationAdsManagers::CopyShowOptions(BannerShowOptions& old, const BannerShowOptions& value) {
  old.Position = value.Position;
  old.Size = value.Size;
}

std::string MediationAdsManagers::GetOptionsInfo(const BannerShowOptions& options) {
  // Gives text such as "TOP,SmartBanner"; a position other than Top is printed as BOTTOM.
  const char* position = options.Position == engine::AdBannerPosition::Top ? "TOP" : "BOTTOM";
  const char* size = options.Size == PromotBannerType::Banner ? "Banner" : "SmartBanner";
  return fmt::format("{0},{1}", position, size);
}

void MediationAdsManagers::validateIntegration() {
  Append("validateIntegration");
  Sdk().ValidateIntegration();
}

}  // namespace game
