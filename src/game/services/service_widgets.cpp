/*
 * Connects scene objects to the service facade: banner slots, interstitial and more-games buttons,
 * a house-ad panel and link buttons turn start, frame, enable and click events into SDKManager
 * calls. The methods look the facade up again at the moment of use and test it for null, so
 * without one a request is dropped and an interstitial counts as not ready. State that can change
 * while a screen is open, such as ad readiness or the server's banner switch, is polled in
 * OnFrame. The panel is the exception to direct calls: callers reach it through a static reference
 * recorded at creation, and it can pass a request on to MoreGameButton.
 */
#include "game/services/service_widgets.h"

#include <utility>

#include "engine/base/log.h"
#include "engine/platform/address.h"
#include "engine/reflect/type.h"
#include "engine/scene/world.h"
#include "game/rewards/watch_ad_button_with_two_states.h"
#include "game/services/app_infos.h"

namespace game {
namespace {

// The registered name is a string separate from the C++ identifier, so renaming a class does not
// change the name it is registered under.
engine::Registration<SDKBannerAdComponent> bannerRegistration("SDKBannerAdComponent");
engine::Registration<BannerToggler> togglerRegistration("BannerToggler");
engine::Registration<InterstitialAdStateButton> stateButtonRegistration("InterstitialAdStateButton");
engine::Registration<MoreGameButton> moreGameRegistration("MoreGameButton");
engine::Registration<InterstitalHouseAdPanel> panelRegistration("InterstitalHouseAdPanel");
engine::Registration<InterstitalHouseAdPanelButton> panelButtonRegistration("InterstitalHouseAdPanelButton");
engine::Registration<FaceBookButton> facebookRegistration("FaceBookButton");
engine::Registration<TwitterButton> twitterRegistration("TwitterButton");
engine::Registration<RatemeButton> ratemeRegistration("RatemeButton");
engine::Registration<showad> showadRegistration("showad");
// An enumerator added to PromotBannerOption has no name in this table until it is listed here as
// well.
engine::EnumRegistration<SDKBannerAdComponent::PromotBannerOption> optionNames(
    "SDKBannerAdComponent.PromotBannerOption",
    {{"None", SDKBannerAdComponent::PromotBannerOption::None},
     {"ForcePromotBanner", SDKBannerAdComponent::PromotBannerOption::ForcePromotBanner}});

// A null object is skipped, so callers can pass the result of Ref::Get() unchecked. An object
// already in the wanted state gets no second SetActive call.
void SetActive(engine::SceneObject* object, bool active) {
  if (object && object->activeSelf() != active) object->SetActive(active);
}

float GameClock() { return engine::World::Current().time().time(); }

}  // namespace

// --- Banner component ---

void SDKBannerAdComponent::Describe(engine::Type<SDKBannerAdComponent>& type) {
  type.Base<SDKComponent>()
      .Field("destroyToClose", &SDKBannerAdComponent::destroyToClose)
      .Field("promotBannerOption", &SDKBannerAdComponent::promotBannerOption)
      .Field("ShowOption", &SDKBannerAdComponent::ShowOption)
      .Operation("LoadBannerAd", &SDKBannerAdComponent::LoadBannerAd)
      .Operation("CloseBanner", &SDKBannerAdComponent::CloseBanner)
      .Operation("isBannerAdReadyFlag", &SDKBannerAdComponent::isBannerAdReadyFlag);
}

// Asks about this component's own ShowOption, not about the options the wrapper used last, which
// may come from another banner.
bool SDKBannerAdComponent::isBannerAdReadyFlag() const {
  SDKManager* sdk = SDKManager::Instance();
  return sdk && sdk->IsBannerAdReady(ShowOption);
}

void SDKBannerAdComponent::OnStart() { LoadBannerAd(); }

// Serves both the first load and every later refresh. The first call always loads; a later one,
// for example from FreashData, only shows the banner if it is ready for ShowOption and loads it
// again if not.
void SDKBannerAdComponent::LoadBannerAd() {
  SDKManager* sdk = SDKManager::Instance();
  if (!sdk) return;
  // With the option at None and the server's banner switch off, the component changes itself to
  // ForcePromotBanner. The change is one-way here: if the switch comes on later, the component
  // still forces the house banner.
  if (promotBannerOption != PromotBannerOption::ForcePromotBanner && !SDKManager::CheckIfEnableCashAd_Banner()) {
    promotBannerOption = PromotBannerOption::ForcePromotBanner;
  }
  // hasInitAdmob is tested first, so a banner that is ready because of another component does not
  // spare this one its own first load.
  if (hasInitAdmob && isBannerAdReadyFlag()) {
    sdk->ShowBannerAd(&ShowOption);
  } else {
    hasInitAdmob = true;
    sdk->LoadBannerAd(&ShowOption, false);
  }
  // Comes last so that the facade is handed the component with its promotBannerOption already
  // settled by the check above.
  sdk->AddSpecialPromotBannerOptionComponent(*this);
}

// Undoes LoadBannerAd in one of two ways. With destroyToClose the banner is destroyed and a new
// one is requested hidden (second argument true); otherwise the existing one is only hidden.
// hasInitAdmob stays set, so the next LoadBannerAd can show the banner directly if it is ready.
void SDKBannerAdComponent::CloseBanner() {
  SDKManager* sdk = SDKManager::Instance();
  if (!sdk) return;
  if (destroyToClose) {
    sdk->DestroyBannerAd();
    sdk->LoadBannerAd(&ShowOption, true);
  } else {
    sdk->HideBannerAd();
  }
  sdk->RemoveSpecialPromotBannerOptionComponent(*this);
}

void SDKBannerAdComponent::OnDisable() { CloseBanner(); }

// Catches the server switching the network banner off after this component has loaded it. The
// banner is closed and loaded again as a forced house banner.
void SDKBannerAdComponent::OnFrame() {
  if (promotBannerOption == PromotBannerOption::ForcePromotBanner || SDKManager::CheckIfEnableCashAd_Banner()) return;
  CloseBanner();
  // LoadBannerAd would make the same change, but it returns earlier when there is no facade.
  // Setting the option here makes the test at the top return from the next frame on, so the swap
  // is not repeated every frame.
  promotBannerOption = PromotBannerOption::ForcePromotBanner;
  LoadBannerAd();
}

// Follows the permanent switch of this installation: on means load or show again, off means close.
// This is how a visible banner disappears once the player has removed ads and the facade refreshes
// its components.
void SDKBannerAdComponent::FreashData() {
  SDKManager* sdk = SDKManager::Instance();
  if (sdk && sdk->isAdmobBannerOpen) {
    LoadBannerAd();
  } else {
    CloseBanner();
  }
}

// --- Banner lock ---

void BannerToggler::Describe(engine::Type<BannerToggler>& type) {
  // LockBanner and UnLockBanner are overloaded, so the explicit void() signature is needed to pick
  // the versions without an argument.
  type.Base<engine::Component>()
      .Field("autoLockBanner", &BannerToggler::autoLockBanner)
      .Field("autoUnLockBanner", &BannerToggler::autoUnLockBanner)
      .Operation<void()>("LockBanner", &BannerToggler::LockBanner)
      .Operation<void()>("UnLockBanner", &BannerToggler::UnLockBanner);
}

// The two auto flags are independent. With autoLockBanner alone, disabling the object does not
// unlock; UnLockBanner must then be called explicitly.
void BannerToggler::OnEnable() {
  if (autoLockBanner) LockBanner();
}

void BannerToggler::OnDisable() {
  if (autoUnLockBanner) UnLockBanner();
}

// Locks under this component's own scene object, and UnLockBanner passes the same one, so both
// calls name the same item.
void BannerToggler::LockBanner() { LockBanner(&sceneObject()); }

void BannerToggler::UnLockBanner() { UnLockBanner(&sceneObject()); }

void BannerToggler::LockBanner(engine::SceneObject* item) {
  if (item) SDKManager::LockBanner(*item);
}

void BannerToggler::UnLockBanner(engine::SceneObject* item) {
  if (item) SDKManager::UnLockBanner(*item);
}

// --- Interstitial state button ---

void InterstitialAdStateButton::Describe(engine::Type<InterstitialAdStateButton>& type) {
  type.Base<engine::Component>()
      .Field("adStateFlag", &InterstitialAdStateButton::adStateFlag)
      .Field("preAdStateFalg", &InterstitialAdStateButton::preAdStateFalg)
      .Field("adType", &InterstitialAdStateButton::adType)
      .Field("autoDetectAdStateAndChangeType", &InterstitialAdStateButton::autoDetectAdStateAndChangeType)
      .Field("isInterstitialAdReadyFlag", &InterstitialAdStateButton::isInterstitialAdReadyFlag)
      .Field("isInterstitialHouseAdReadyFlag", &InterstitialAdStateButton::isInterstitialHouseAdReadyFlag)
      .Field("isFullScreenInterstitialHouseAdReadyFlag",
             &InterstitialAdStateButton::isFullScreenInterstitialHouseAdReadyFlag)
      .Field("availableStateItems", &InterstitialAdStateButton::availableStateItems)
      .Field("noAvailableStateItems", &InterstitialAdStateButton::noAvailableStateItems)
      .Operation("DetectAdState", &InterstitialAdStateButton::DetectAdState)
      .Operation<void(bool)>("SetAdState", &InterstitialAdStateButton::SetAdState)
      .Operation("CheckAdState", &InterstitialAdStateButton::CheckAdState)
      .Operation("ShowInterstitialAds", &InterstitialAdStateButton::ShowInterstitialAds);
}

// Refreshes all three readiness flags even when only one decides the result, because they are
// exposed as fields. Example: adType is InterstitialAd and only the house ad is ready. The result
// is false with autoDetectAdStateAndChangeType off and true with it on, since any ready type then
// counts.
bool InterstitialAdStateButton::DetectAdState() {
  SDKManager* sdk = SDKManager::Instance();
  isInterstitialAdReadyFlag = sdk && sdk->IsInterstitialAdReady();
  isInterstitialHouseAdReadyFlag = sdk && sdk->IsInterstitialHouseAdReady();
  isFullScreenInterstitialHouseAdReadyFlag = sdk && sdk->IsFullScreenInterstitialHouseAdReady();
  if (autoDetectAdStateAndChangeType) {
    return isInterstitialAdReadyFlag || isInterstitialHouseAdReadyFlag || isFullScreenInterstitialHouseAdReadyFlag;
  }
  switch (adType) {
    case SDKManager::InterstitialAdsType::InterstitialHouseAd:
      return isInterstitialHouseAdReadyFlag;
    case SDKManager::InterstitialAdsType::InterstitialAd:
      return isInterstitialAdReadyFlag;
    case SDKManager::InterstitialAdsType::FullScreenInterstitialHouseAd:
      return isFullScreenInterstitialHouseAdReadyFlag;
  }
  return false;
}

// Applies the state without comparing it first. Otherwise a first result equal to the initial
// preAdStateFalg would leave the item lists as the scene set them.
void InterstitialAdStateButton::OnStart() { SetAdState(DetectAdState()); }

void InterstitialAdStateButton::OnFrame() { CheckAdState(); }

// Touches the item lists only when readiness flips. A state forced from outside through SetAdState
// lasts only until the next check: forcing true while no ad is ready gives false against a stored
// true, and the items switch back.
void InterstitialAdStateButton::CheckAdState() {
  adStateFlag = DetectAdState();
  if (adStateFlag != preAdStateFalg) SetAdState(adStateFlag);
}

// Writes both flags together so that the next CheckAdState compares against what the items really
// show.
void InterstitialAdStateButton::SetAdState(bool flag) {
  adStateFlag = flag;
  preAdStateFalg = flag;
  ToggleActive(availableStateItems, flag);
  ToggleActive(noAvailableStateItems, !flag);
}

void InterstitialAdStateButton::ToggleActive(const std::vector<engine::Ref<engine::SceneObject>>& list, bool flag) {
  for (const auto& item : list) SetActive(item.Get(), flag);
}

// Passes on the same auto flag that DetectAdState used, so a button that is available only because
// another type is ready also lets the facade change to that type.
void InterstitialAdStateButton::ShowInterstitialAds() {
  if (SDKManager* sdk = SDKManager::Instance()) sdk->ShowInterstitialAds(adType, autoDetectAdStateAndChangeType);
}

// --- More-games button ---

void MoreGameButton::Describe(engine::Type<MoreGameButton>& type) {
  type.Base<engine::Component>()
      .Field("currentPromotFlag", &MoreGameButton::currentPromotFlag)
      .Field("promotStateObject", &MoreGameButton::promotStateObject)
      .Field("unPromotStateObject", &MoreGameButton::unPromotStateObject)
      .Field("analyticsKeyWord", &MoreGameButton::analyticsKeyWord)
      .Field("showPublisherPage", &MoreGameButton::showPublisherPage)
      .Field("dialogType", &MoreGameButton::dialogType)
      .Operation("FreshPromotState", &MoreGameButton::FreshPromotState)
      .Operation("OpenMoreGames", &MoreGameButton::OpenMoreGames);
}

void MoreGameButton::OnStart() { FreshPromotState(); }

void MoreGameButton::OnFrame() { FreshPromotState(); }

// Runs every frame because the promotion data can arrive after the button has started. The two
// state objects get opposite values, so one is shown in place of the other.
void MoreGameButton::FreshPromotState() {
  currentPromotFlag = SDKManager::CheckMoreGameHadLoadPromot(dialogType);
  SetStateObject();
}

void MoreGameButton::SetStateObject() {
  ToggleActive(promotStateObject.Get(), currentPromotFlag);
  ToggleActive(unPromotStateObject.Get(), !currentPromotFlag);
}

void MoreGameButton::ToggleActive(engine::SceneObject* item, bool flag) {
  WatchAdButtonWithTwoStates::ToggleActive(item, flag);
}

// Does not look at currentPromotFlag: the click is forwarded in both states, and the flag only
// decides which object is visible.
void MoreGameButton::OnPointerClick(engine::PointerEventData& event) {
  (void)event;
  OpenMoreGames(showPublisherPage, dialogType, analyticsKeyWord);
}

// The dialogType parameter hides the field of the same name, so the caller's value is used.
// InterstitalHouseAdPanel relies on this to open its own kind of list without having a button.
void MoreGameButton::OpenMoreGames(bool publisherPageFlag, MoreGameDialogType dialogType, std::string_view keyWrod) {
  if (SDKManager* sdk = SDKManager::Instance()) sdk->OpenMoreGames(publisherPageFlag, dialogType, keyWrod);
}

// --- New-game house-ad panel ---

void InterstitalHouseAdPanel::Describe(engine::Type<InterstitalHouseAdPanel>& type) {
  type.Base<AnalyticsEvent>()
      .Field("itemRoot", &InterstitalHouseAdPanel::itemRoot)
      .Field("newGamePanelImage", &InterstitalHouseAdPanel::newGamePanelImage)
      .Field("setNativeSize", &InterstitalHouseAdPanel::setNativeSize)
      .Field("newGamePanelImageSprite", &InterstitalHouseAdPanel::newGamePanelImageSprite)
      .Field("newGamePanelGameLink", &InterstitalHouseAdPanel::newGamePanelGameLink)
      .Field("newGameReadyItems", &InterstitalHouseAdPanel::newGameReadyItems)
      .Field("newGameNoReadyItems", &InterstitalHouseAdPanel::newGameNoReadyItems)
      .Field("initHide", &InterstitalHouseAdPanel::initHide)
      .Operation("TogglePanel", &InterstitalHouseAdPanel::TogglePanel)
      .Operation("OnClickNewGame", &InterstitalHouseAdPanel::OnClickNewGame)
      .Operation("CloseNewGamesPanel", &InterstitalHouseAdPanel::CloseNewGamesPanel);
}

// A panel created later replaces an earlier one as the target of Show. The reset handler clears
// the static reference so that it does not carry over into a new run of the world.
void InterstitalHouseAdPanel::OnCreate() {
  instance = this;
  world().OnReset([] { instance = {}; });
}

// Hides the panel at start only if nothing has opened or closed it before. If it was shown before
// OnStart ran, initHide is already false and the panel stays visible.
void InterstitalHouseAdPanel::OnStart() {
  if (!initHide) return;
  initHide = false;
  ToggleOjectActive(itemRoot.Get(), false);
}

// Static entry for callers that hold no panel. A non-empty keyword overwrites the panel's own and
// stays for later events; an empty one keeps the current keyword. Without a panel only an error is
// logged, and actionAfterClose is not called.
void InterstitalHouseAdPanel::Show(std::string_view analyticsKeyWord, std::function<void()> actionAfterClose,
                                   bool showMoreGamesWhileNoReady, bool showPublisherPage) {
  InterstitalHouseAdPanel* panel = instance.Get();
  if (!panel) {
    engine::LogError("Null InterstitalHouseAdPanel{}", GameClock());
    return;
  }
  if (!analyticsKeyWord.empty()) panel->analyticsKeyWord = std::string(analyticsKeyWord);
  panel->ShowNewGamesPanel(std::move(actionAfterClose), showMoreGamesWhileNoReady, showPublisherPage);
}

void InterstitalHouseAdPanel::ShowNewGamesPanel(std::function<void()> actionAfterClose, bool showMoreGamesWhileNoReady,
                                                bool showPublisherPage) {
  // Replaces the callback of an earlier show; a null one, as the panel button passes, clears it.
  onCloseCallback = std::move(actionAfterClose);
  // The facade has no picture or link for the panel (GetPreLoadInterstitialAdsInfo), so it is never ready.
  if (showMoreGamesWhileNoReady) {
    MoreGameButton::OpenMoreGames(showPublisherPage, MoreGameDialogType::SplashMoreGameList, analyticsKeyWord);
    return;
  }
  // The item lists are set before the root becomes active, so the panel appears with the right
  // items from the start.
  ToggleOjectActive(newGameReadyItems, false);
  ToggleOjectActive(newGameNoReadyItems, true);
  initHide = false;
  ToggleOjectActive(itemRoot.Get(), true);
  // The readiness text is fixed, as the panel is only shown in its not-ready form. With keyword
  // "Shop" and an empty link the event text is "Shopready:FalseGameLink:".
  if (sendAnalyticsEvnet) {
    AnalyticsEvent::LogItemClickEvent("HouseAdNewsPanel",
                                      analyticsKeyWord + "ready:" + "False" + "GameLink:" + newGamePanelGameLink);
  }
}

// Changes visibility only: unlike ShowNewGamesPanel and CloseNewGamesPanel, it logs no event and
// does not run the close callback.
void InterstitalHouseAdPanel::TogglePanel(bool flag) {
  initHide = false;
  ToggleOjectActive(itemRoot.Get(), flag);
}

void InterstitalHouseAdPanel::OnClickNewGame() {
  // Logged before the link is checked, so a click with an empty link is still counted.
  if (sendAnalyticsEvnet) {
    AnalyticsEvent::LogItemClickEvent("HouseAdNewsPanel", analyticsKeyWord + "_OnClickNewGame:" + newGamePanelGameLink);
  }
  if (newGamePanelGameLink.empty()) {
    engine::LogInfo("New Game Panel Game Link : is empty . Should not have this event --> Time {}", GameClock());
    return;
  }
  engine::LogInfo("New Game Panel Game Link :({}) --> Time {}", newGamePanelGameLink, GameClock());
  engine::OpenAddress(newGamePanelGameLink);
}

// The panel is hidden before the callback runs, so the callback already finds it closed. The test
// is needed because calling an empty std::function throws.
void InterstitalHouseAdPanel::CloseNewGamesPanel() {
  initHide = false;
  ToggleOjectActive(itemRoot.Get(), false);
  if (onCloseCallback) onCloseCallback();
}

void InterstitalHouseAdPanel::ToggleOjectActive(engine::SceneObject* object, bool flag) { SetActive(object, flag); }

void InterstitalHouseAdPanel::ToggleOjectActive(const std::vector<engine::Ref<engine::SceneObject>>& list, bool flag) {
  for (const auto& item : list) SetActive(item.Get(), flag);
}

void InterstitalHouseAdPanelButton::Describe(engine::Type<InterstitalHouseAdPanelButton>& type) {
  type.Base<engine::Component>()
      .Field("analyticsKeyWord", &InterstitalHouseAdPanelButton::analyticsKeyWord)
      .Field("showMoreGamesWhileNoReady", &InterstitalHouseAdPanelButton::showMoreGamesWhileNoReady)
      .Field("showPublisherPage", &InterstitalHouseAdPanelButton::showPublisherPage);
}

void InterstitalHouseAdPanelButton::OnPointerClick(engine::PointerEventData& event) {
  (void)event;
  InterstitalHouseAdPanel::Show(analyticsKeyWord, nullptr, showMoreGamesWhileNoReady, showPublisherPage);
}

// --- Link buttons ---

void FaceBookButton::Describe(engine::Type<FaceBookButton>& type) {
  type.Base<engine::Component>().Operation("OpenFacebook", &FaceBookButton::OpenFacebook);
}
void FaceBookButton::OnPointerClick(engine::PointerEventData& event) {
  (void)event;
  OpenFacebook();
}
// A click without a facade does nothing; the Twitter and rate-me buttons below work the same way.
void FaceBookButton::OpenFacebook() {
  if (SDKManager* sdk = SDKManager::Instance()) sdk->OpenFacebook();
}

void TwitterButton::Describe(engine::Type<TwitterButton>& type) {
  type.Base<engine::Component>().Operation("OpenTwitter", &TwitterButton::OpenTwitter);
}
void TwitterButton::OnPointerClick(engine::PointerEventData& event) {
  (void)event;
  OpenTwitter();
}
void TwitterButton::OpenTwitter() {
  if (SDKManager* sdk = SDKManager::Instance()) sdk->OpenTwitter();
}

void RatemeButton::Describe(engine::Type<RatemeButton>& type) {
  type.Base<engine::Component>().Operation("ShowGameRatePage", &RatemeButton::ShowGameRatePage);
}
void RatemeButton::OnPointerClick(engine::PointerEventData& event) {
  (void)event;
  ShowGameRatePage();
}
void RatemeButton::ShowGameRatePage() {
  if (SDKManager* sdk = SDKManager::Instance()) sdk->ShowGameRatePage();
}

void showad::Describe(engine::Type<showad>& type) { type.Base<engine::Component>(); }

// Requests the network interstitial once, when the object starts. This one-argument call leaves
// the choice of falling back to another type to the facade's showHouseAdWhileNoInterstitialAds.
void showad::OnStart() {
  if (SDKManager* sdk = SDKManager::Instance())
    sdk->ShowInterstitialAds(SDKManager::InterstitialAdsType::InterstitialAd);
}

}  // namespace game
