/*
 * Drives the test screens for ads, banners, scene loading, general services and promotion, along
 * with the coloured text console that shows ad messages. Most methods are thin: a control calls
 * them, they look up a manager or a referenced widget, give up if it is missing, and otherwise
 * pass the request on. Drop-downs deliver text that is turned back into an enum and stored before
 * the banner or client is started again, as the restart reads the stored value. Controls are
 * filled before their listeners are added, so that start values do not count as user choices.
 */
#include "game/services/test_screens/service_test_screens.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/base/text_format.h"
#include "engine/input/pointer.h"
#include "engine/platform/address.h"
#include "engine/reflect/type.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "engine/tween/tweens.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "game/core/time/time_manager.h"
#include "game/promotion/client/promot_system_managers.h"
#include "game/services/ads/mediation_ads_managers.h"
#include "game/services/analytics_event.h"
#include "game/services/promot_more_games_list.h"
#include "game/services/promotion_client.h"
#include "game/services/rateme/rateme_level_handler.h"
#include "game/services/sdk_manager.h"
#include "game/services/service_widgets.h"
#include "game/services/test_screens/drop_down_item.h"
#include "game/ui/dialogs/exit_game.h"
#include "game/ui/dialogs/message_box.h"

namespace game {
namespace {

engine::Registration<ScrollableText> consoleRegistration("ScrollableText");
engine::Registration<AdsTestDemo> adsRegistration("AdsTestDemo");
engine::Registration<SDKBannarTest> bannerRegistration("SDKBannarTest");
engine::Registration<SceneLoadingList> sceneListRegistration("SceneLoadingList");
engine::Registration<SceneLoading> sceneLoadingRegistration("SceneLoading");
engine::Registration<SDKDemoScene> demoRegistration("SDKDemoScene");
engine::Registration<PromotSystemDemo> promotDemoRegistration("PromotSystemDemo");
engine::EnumRegistration<InterstitialAdPosition> positions("InterstitialAdPosition",
                                                           {{"SplashScreen", InterstitialAdPosition::SplashScreen},
                                                            {"GamePlay", InterstitialAdPosition::GamePlay},
                                                            {"GamePause", InterstitialAdPosition::GamePause},
                                                            {"GameComplete", InterstitialAdPosition::GameComplete},
                                                            {"GameFail", InterstitialAdPosition::GameFail},
                                                            {"ExitDialog", InterstitialAdPosition::ExitDialog}});

// Seconds since startup as text for log lines; 0 is converted when there is no current world.
std::string RealTime() {
  engine::World* world = engine::World::CurrentOrNull();
  return engine::ToText(world ? world->time().realtimeSinceStartup() : 0.0f);
}

std::string Flag(bool value) { return value ? "True" : "False"; }

template <class E>
std::string NameOf(E value) {
  // Looks the enum up by its C++ type at run time. An enum that is not registered, or a value
  // without a name, gives an empty string instead of failing.
  const engine::EnumInfo* info = engine::FindEnum(typeid(E));
  const std::string* name = info ? info->NameOf(static_cast<int64_t>(value)) : nullptr;
  return name ? *name : std::string();
}

// Counts letters, not bytes, so that a cut never splits one.
std::vector<std::string> Letters(const std::string& text) {
  std::vector<std::string> letters;
  for (size_t i = 0; i < text.size();) {
    size_t n = 1;
    // The first byte of a UTF-8 letter tells its length: below 0xC0 it counts as one byte, from
    // 0xC0 two, from 0xE0 three, from 0xF0 four. The bytes 61 C3 A9 E4 B8 AD therefore become
    // three letters of one, two and three bytes. If the text ends inside a letter, substr returns
    // the bytes that are left and the loop ends.
    auto lead = static_cast<unsigned char>(text[i]);
    if (lead >= 0xF0)
      n = 4;
    else if (lead >= 0xE0)
      n = 3;
    else if (lead >= 0xC0)
      n = 2;
    letters.push_back(text.substr(i, n));
    i += n;
  }
  return letters;
}

}  // namespace

// --- Console ---

void ScrollableText::Describe(engine::Type<ScrollableText>& type) {
  // Append is registered with its signature spelled out, which picks the version that takes just
  // the message.
  type.Base<engine::Component>()
      .Field("pageCount", &ScrollableText::pageCount)
      .Field("textCompoment", &ScrollableText::textCompoment)
      .Field("fontSizeScale", &ScrollableText::fontSizeScale)
      .Field("scrollbar", &ScrollableText::scrollbar)
      .Field("colorFormat", &ScrollableText::colorFormat)
      .Operation<void(const std::string&)>("Append", &ScrollableText::Append)
      .Operation("ClearMessage", &ScrollableText::ClearMessage);
}

void ScrollableText::CaculateLimitValues() {
  engine::Text* text = textCompoment.Get();
  auto* rect = text ? text->sceneObject().GetComponent<engine::RectTransform>() : nullptr;
  if (!rect) return;
  rectSize = rect->rect().size;
  // The font size times a scale estimates the room one letter takes. With a scale of 0.5, font
  // size 20 and a width of 300, a letter takes 10 and 30 letters fit. A size of 0 or less sets the
  // limit to 0, which avoids the division and makes splitMessage leave lines whole. Append does
  // not call this, so the limits stay as they are until it runs again.
  float width = fontSizeScale.x * static_cast<float>(text->fontSize);
  float height = fontSizeScale.y * static_cast<float>(text->fontSize);
  widthCharLimit = width > 0 ? static_cast<int>(rectSize.x / width) : 0;
  heightLineCountLimit = height > 0 ? static_cast<int>(rectSize.y / height) : 0;
}

float ScrollableText::GetTargetHeight(int count) const {
  float size = textCompoment ? static_cast<float>(textCompoment->fontSize) : 0;
  // The height for a number of lines: with a scale of 1.2 and font size 20, ten lines need 240.
  // Without a text component the result is 0.
  return fontSizeScale.y * size * static_cast<float>(count);
}

void ScrollableText::SetHeight(int lines) {
  engine::Text* text = textCompoment.Get();
  if (auto* rect = text ? text->sceneObject().GetComponent<engine::RectTransform>() : nullptr) {
    rect->SetSizeWithCurrentAnchors(engine::RectAxis::Vertical, GetTargetHeight(lines));
  }
}

void ScrollableText::ClearMessage() {
  if (engine::Scrollbar* bar = scrollbar.Get()) bar->SetValue(1);
  messages.clear();
  nowMessage.clear();
  if (engine::Text* text = textCompoment.Get()) text->text.clear();
  // An empty console keeps the height of pageCount lines, the same lower bound that Append uses.
  SetHeight(pageCount);
}

std::string ScrollableText::TenToHex(int value) {
  static const char digits[] = "0123456789ABCDEF";
  value = std::clamp(value, 0, 255);
  // 171 is 10 * 16 + 11 and gives "AB". The clamp above keeps both indexes inside the 16 digits,
  // so 300 gives "FF" and -5 gives "00".
  return {digits[value / 16], digits[value % 16]};
}

std::string ScrollableText::GetColorHexString(float r, float g, float b, float a) {
  std::string hex = "#";
  for (float channel : {r, g, b, a}) {
    // A channel is limited to 0..1, scaled to 0..255 and rounded to the nearest whole number. In
    // the default rounding mode 0.5 becomes 127.5, then 128, then "80", so the colour (1, 0.5, 0,
    // 1) gives "#FF8000FF".
    hex += TenToHex(static_cast<int>(std::nearbyint(std::clamp(channel, 0.0f, 1.0f) * 255)));
  }
  return hex;
}

void ScrollableText::splitMessage(const std::string& sourceStr, const std::string& colour) {
  // nowMessage holds the pieces of the latest message alone, and Append reads it right after this
  // call. It is cleared before the empty check so that an empty message does not repeat the one
  // before.
  nowMessage.clear();
  if (sourceStr.empty()) return;
  // A width under one letter cuts nothing (cutting by nothing would never end): the line stays whole.
  size_t start = 0;
  while (start <= sourceStr.size()) {
    size_t end = sourceStr.find('\n', start);
    std::string line = sourceStr.substr(start, end == std::string::npos ? std::string::npos : end - start);
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
    // A line that is blank after trimming has no letters, so the loop below adds nothing for it
    // and blank lines disappear from the output.
    std::vector<std::string> letters = Letters(line);
    size_t limit = widthCharLimit >= 1 ? static_cast<size_t>(widthCharLimit) : std::max<size_t>(letters.size(), 1);
    bool first = true;
    for (size_t at = 0; at < letters.size(); at += limit) {
      std::string piece;
      for (size_t i = at; i < std::min(at + limit, letters.size()); ++i) piece += letters[i];
      // With a limit of 4, "abcdefghij" becomes "abcd", "efgh" and "ij". The flag passed to
      // GetStringLine is false for the first piece of a line and true for the pieces that continue
      // it. The colour wraps the pieces one by one, so a cut does not fall inside the colour
      // format.
      nowMessage.push_back(engine::Format(colorFormat, colour, GetStringLine(piece, !first)));
      first = false;
    }
    if (end == std::string::npos) break;
    start = end + 1;
  }
}

void ScrollableText::Append(const std::string& messageStr, float r, float g, float b, float a) {
  // The split must come first, because the lines below take their content from nowMessage.
  splitMessage(messageStr, GetColorHexString(r, g, b, a));
  messages.insert(messages.end(), nowMessage.begin(), nowMessage.end());
  // The height follows the number of pieces, not of messages, and does not drop below pageCount
  // lines.
  SetHeight(std::max(static_cast<int>(messages.size()), pageCount));
  if (engine::Text* text = textCompoment.Get()) {
    std::string joined;
    // Just the new pieces are joined and added to the shown text; the older text is not built
    // again from messages.
    for (const std::string& line : nowMessage) joined += (joined.empty() ? "" : "\n") + line;
    text->text += "\n" + joined;
  }
}

// --- Ad test screen ---

void AdsTestDemo::Describe(engine::Type<AdsTestDemo>& type) {
  type.Base<engine::Component>()
      .Field("console", &AdsTestDemo::console)
      .Field("sdkDebugLog", &AdsTestDemo::sdkDebugLog)
      .Field("autoRefetch", &AdsTestDemo::autoRefetch)
      .Field("showHouseadWhileNoAds", &AdsTestDemo::showHouseadWhileNoAds)
      .Operation("ValidateIntegration", &AdsTestDemo::ValidateIntegration)
      .Operation("DisplayBanenrWithoutLoad", &AdsTestDemo::DisplayBanenrWithoutLoad)
      .Operation("ShowBannerAd", &AdsTestDemo::ShowBannerAd)
      .Operation("LoadBannerAd", &AdsTestDemo::LoadBannerAd)
      .Operation("HideBannerAd", &AdsTestDemo::HideBannerAd)
      .Operation("DestoryBanner", &AdsTestDemo::DestoryBanner)
      .Operation("FetchAds", &AdsTestDemo::FetchAds)
      .Operation("ShowInterstitialAd", &AdsTestDemo::ShowInterstitialAd)
      .Operation("ShowInterstitialHouseAd", &AdsTestDemo::ShowInterstitialHouseAd)
      .Operation("ShowRewardVideo", &AdsTestDemo::ShowRewardVideo)
      .Operation("ToggleAutoFetch", &AdsTestDemo::ToggleAutoFetch)
      .Operation("ToggleShowHouseAdsWhileNoInterstitialAd", &AdsTestDemo::ToggleShowHouseAdsWhileNoInterstitialAd)
      .Operation("ToggleSdkDebug", &AdsTestDemo::ToggleSdkDebug)
      .Operation("Append", &AdsTestDemo::Append);
}

void AdsTestDemo::OnStart() {
  MediationAdsManagers* wrapper = MediationAdsManagers::Instance();
  SDKManager* facade = SDKManager::Instance();
  // The toggles copy the managers' present settings without notifying, so that showing a setting
  // does not write it back.
  if (wrapper && sdkDebugLog) sdkDebugLog->SetIsOnWithoutNotify(wrapper->showDebugLog);
  if (wrapper && autoRefetch) autoRefetch->SetIsOnWithoutNotify(wrapper->autoRefetchWhileFetchFail);
  if (facade && showHouseadWhileNoAds)
    showHouseadWhileNoAds->SetIsOnWithoutNotify(facade->showHouseAdWhileNoInterstitialAds);
  alive_ = std::make_shared<bool>(true);
  if (wrapper) {
    std::weak_ptr<bool> alive = alive_;
    engine::Ref<AdsTestDemo> self(this);
    // The listener is not taken out of additionLogInfo by this class, so it has to do nothing once
    // the screen is off. It holds the flag weakly and the screen through a Ref, and writes a line
    // when both are still valid.
    wrapper->additionLogInfo.push_back([alive, self](const std::string& line) {
      if (auto flag = alive.lock(); flag && *flag && self) self->Append(line);
    });
  }
}

void AdsTestDemo::OnDisable() {
  // Clearing the flag silences the log listener at once, even if a copy of the pointer is held
  // somewhere at that moment. OnStart is where a new flag and listener are made.
  if (alive_) *alive_ = false;
  alive_.reset();
}

void AdsTestDemo::Append(const std::string& str) {
  // The number in front is the count of pieces already in the console, not of calls. If line "5-->
  // ..." is cut into two pieces, the next one starts with 7.
  if (ScrollableText* text = console.Get()) text->Append(std::to_string(text->messages.size()) + "--> " + str);
}

void AdsTestDemo::ValidateIntegration() {
  if (MediationAdsManagers* wrapper = MediationAdsManagers::Instance()) wrapper->validateIntegration();
}

// Does the same as ShowBannerAd; no separate path is taken for a banner that has not been loaded.
void AdsTestDemo::DisplayBanenrWithoutLoad() { ShowBannerAd(); }

void AdsTestDemo::ShowBannerAd() {
  if (SDKManager* facade = SDKManager::Instance()) facade->ShowBannerAd(nullptr);
}

void AdsTestDemo::LoadBannerAd(bool hide) {
  if (SDKManager* facade = SDKManager::Instance()) facade->LoadBannerAd(nullptr, hide);
}

void AdsTestDemo::HideBannerAd() {
  if (SDKManager* facade = SDKManager::Instance()) facade->HideBannerAd();
}

void AdsTestDemo::DestoryBanner() {
  if (SDKManager* facade = SDKManager::Instance()) facade->DestroyBannerAd();
}

void AdsTestDemo::FetchAds() {
  // Fetching goes straight to the mediation manager, while the show, load and hide buttons go
  // through SDKManager.
  if (MediationAdsManagers* wrapper = MediationAdsManagers::Instance()) {
    wrapper->FetchIntrstitialAd();
    wrapper->FetchBannerAd();
  }
}

void AdsTestDemo::ShowInterstitialAd() {
  if (SDKManager* facade = SDKManager::Instance())
    facade->ShowInterstitialAds(SDKManager::InterstitialAdsType::InterstitialAd);
}

void AdsTestDemo::ShowInterstitialHouseAd() {
  if (SDKManager* facade = SDKManager::Instance()) {
    facade->ShowInterstitialAds(SDKManager::InterstitialAdsType::InterstitialHouseAd);
  }
}

void AdsTestDemo::ShowRewardVideo() {
  // Hands this screen over as the receiver of the reward; OnRewardAdCompleted then leaves a line
  // in the console.
  if (SDKManager* facade = SDKManager::Instance()) facade->WatchRewardAd(this);
}

void AdsTestDemo::OnRewardAdCompleted() { Append("OnRewardAdCompleted"); }

void AdsTestDemo::ToggleAutoFetch(bool flag) {
  if (MediationAdsManagers* wrapper = MediationAdsManagers::Instance()) wrapper->autoRefetchWhileFetchFail = flag;
}

void AdsTestDemo::ToggleShowHouseAdsWhileNoInterstitialAd(bool flag) {
  if (SDKManager* facade = SDKManager::Instance()) facade->showHouseAdWhileNoInterstitialAds = flag;
}

void AdsTestDemo::ToggleSdkDebug(bool flag) {
  MediationAdsManagers* wrapper = MediationAdsManagers::Instance();
  if (!wrapper || wrapper->showDebugLog == flag) return;
  wrapper->showDebugLog = flag;
}

// --- Banner test screen ---

void SDKBannarTest::Describe(engine::Type<SDKBannarTest>& type) {
  type.Base<engine::Component>()
      .Field("admobBannerLoader", &SDKBannarTest::admobBannerLoader)
      .Field("bannerSizeTypeItemList", &SDKBannarTest::bannerSizeTypeItemList)
      .Field("positionTypeItemList", &SDKBannarTest::positionTypeItemList)
      .Field("bannerPromotOptionTypeItemList", &SDKBannarTest::bannerPromotOptionTypeItemList)
      .Operation("CloseBannerAd", &SDKBannarTest::CloseBannerAd)
      .Operation("ShowBannerAd", &SDKBannarTest::ShowBannerAd);
}

void SDKBannarTest::InitFoldItems() {
  SDKBannerAdComponent* banner = admobBannerLoader.Get();
  if (!banner) return;
  // The three lists get their start values from the banner's own options before listeners are
  // added, so this first filling does not reload the banner. Without a banner nothing is filled.
  DropDownItem::Init(DropDownItem::GetEnumStringList<PromotBannerType>(), NameOf(banner->ShowOption.Size),
                     bannerSizeTypeItemList);
  DropDownItem::Init(DropDownItem::GetEnumStringList<engine::AdBannerPosition>(), NameOf(banner->ShowOption.Position),
                     positionTypeItemList);
  DropDownItem::Init(DropDownItem::GetEnumStringList<SDKBannerAdComponent::PromotBannerOption>(),
                     NameOf(banner->promotBannerOption), bannerPromotOptionTypeItemList);
  DropDownItem::AddListener([this](DropDownItem& item) { ChangeAdmobBannerSizeType(item); }, bannerSizeTypeItemList);
  DropDownItem::AddListener([this](DropDownItem& item) { ChangeLayoutPosition(item); }, positionTypeItemList);
  DropDownItem::AddListener([this](DropDownItem& item) { ChangeAdmobBannerPromotOptionType(item); },
                            bannerPromotOptionTypeItemList);
}

namespace {
void SelectAll(const std::vector<engine::Ref<DropDownItem>>& widgets, const std::string& value) {
  for (const auto& widget : widgets) {
    // Widgets that already show the value are passed over. Should SetValue report a change that
    // leads back here, the chain ends when the widgets agree.
    if (widget && widget->Value() != value) widget->SetValue(value);
  }
}
}  // namespace

void SDKBannarTest::ChangeAdmobBannerSizeType(DropDownItem& item) {
  SDKBannerAdComponent* banner = admobBannerLoader.Get();
  if (!banner) return;
  PromotBannerType size{};
  // Text that is not a known size leaves the option and the widgets alone, but the banner is
  // loaded again all the same with the size it had.
  if (item.TryGetEnumValue(size)) {
    banner->ShowOption.Size = size;
    SelectAll(bannerSizeTypeItemList, item.Value());
  }
  banner->LoadBannerAd();
}

void SDKBannarTest::ChangeLayoutPosition(DropDownItem& item) {
  SDKBannerAdComponent* banner = admobBannerLoader.Get();
  if (!banner) return;
  engine::AdBannerPosition position{};
  if (item.TryGetEnumValue(position)) {
    // The position is stored before LoadBannerAd, so that the load below already works with it.
    banner->ShowOption.Position = position;
    SelectAll(positionTypeItemList, item.Value());
  }
  banner->LoadBannerAd();
}

void SDKBannarTest::ChangeAdmobBannerPromotOptionType(DropDownItem& item) {
  SDKBannerAdComponent* banner = admobBannerLoader.Get();
  if (!banner) return;
  try {
    // The running banner is closed before its option changes, unlike in the size and position
    // handlers, which load without closing here. If something throws after this point, the error
    // is logged and the banner stays closed.
    banner->CloseBanner();
    SDKBannerAdComponent::PromotBannerOption option{};
    if (item.TryGetEnumValue(option)) {
      banner->promotBannerOption = option;
      SelectAll(bannerPromotOptionTypeItemList, item.Value());
    }
    banner->LoadBannerAd();
    // The drop-downs are set again from the banner's own option after loading, so they show what
    // the banner holds and not what was picked. The tip says in Chinese that paid banner ads are
    // off and that just forced self-promotion banners are allowed.
    if (!PromotionClient::EnableCashAdBanner()) {
      SelectAll(bannerPromotOptionTypeItemList, NameOf(banner->promotBannerOption));
      MessageBox::ShowTip("变现横幅广告已关闭。只允许 使用 强制自宣横幅广告", "OK");
    }
  } catch (const std::exception& error) {
    engine::LogError("{}", error.what());
  }
}

void SDKBannarTest::CloseBannerAd() {
  if (SDKBannerAdComponent* banner = admobBannerLoader.Get()) banner->CloseBanner();
}

void SDKBannarTest::ShowBannerAd() {
  if (SDKBannerAdComponent* banner = admobBannerLoader.Get()) banner->LoadBannerAd();
}

// --- Scene switcher ---

void SceneLoadingList::Describe(engine::Type<SceneLoadingList>& type) {
  type.Base<engine::Component>().Field("sceneList", &SceneLoadingList::sceneList);
}

void SceneLoading::Describe(engine::Type<SceneLoading>& type) {
  type.Base<engine::Component>()
      .Field("loadingProcessInfoRoot", &SceneLoading::loadingProcessInfoRoot)
      .Field("loadingPercentText", &SceneLoading::loadingPercentText)
      .Field("loadingSprite", &SceneLoading::loadingSprite)
      .Field("sceneListTemplate", &SceneLoading::sceneListTemplate)
      .Field("changeButton", &SceneLoading::changeButton)
      .Operation("LoadScene", &SceneLoading::LoadScene)
      .Operation("Reload", &SceneLoading::Reload)
      .Operation("QuitGame", &SceneLoading::QuitGame);
}

std::string SceneLoading::GetCurrentSceneName() {
  engine::World* world = engine::World::CurrentOrNull();
  return world ? world->activeScene().name() : std::string();
}

// Progress runs from 0 to 1, so 0.9 is shown as 90 percent.
std::string SceneLoading::PercentText(float progress) { return engine::Format("{0:f2}%", progress * 100); }

void SceneLoading::OnStart() {
  if (SceneLoadingList* list = sceneListTemplate.Get()) {
    // The list opens on the scene that is running now, and the listener is added afterwards, so
    // opening the screen does not load anything.
    DropDownItem::Init(list->sceneList, GetCurrentSceneName(), changeButton);
    DropDownItem::AddListener([this](DropDownItem& item) { LoadScene(item.Value()); }, changeButton);
  }
  if (engine::Image* image = loadingSprite.Get()) image->SetFillAmount(0);
}

void SceneLoading::LoadScene(const std::string& sceneName) {
  if (sceneName.empty()) {
    // An empty name falls back to the scene with index 0. Reload ends up here too when there is no
    // current world to give a name.
    ApplicationLoadLevel(0, asyncFlag());
  } else {
    ApplicationLoadLevel(sceneName, asyncFlag());
  }
}

void SceneLoading::Reload() { LoadScene(GetCurrentSceneName()); }

void SceneLoading::QuitGame() { world().RequestQuit(); }

void SceneLoading::HoldThenActivate() {
  // The load may reach 0.9 at once; the scene comes after 1 s of real time all the same.
  std::shared_ptr<engine::SceneLoad> load = loadingAsync_;
  // The callback owns a copy of the pointer, not the member, so it releases the load it was
  // started for even if loadingAsync_ has been reset or replaced within that second. Unscaled time
  // keeps the wait going while the game's time scale is 0.
  world().tweens().DelayedCall(1, [load] { load->allowActivation = true; }).SetUnscaled();
}

void SceneLoading::ApplicationLoadLevel(const std::string& name, bool isAsync) {
  engine::LogInfo("ApplicationLoadLevel -> name:{} -> isAsync:{}-> Time {}", name, Flag(isAsync), RealTime());
  if (isAsync) {
    loadingAsync_ = world().LoadSceneAsync(name);
    if (loadingAsync_) {
      // Activation is held back right after the load starts and before the timer is set, otherwise
      // a quick load could switch scenes before the progress display was seen.
      loadingAsync_->allowActivation = false;
      HoldThenActivate();
    }
  } else {
    // A direct load has no progress to show, so an earlier handle is dropped and OnFrame hides the
    // display.
    loadingAsync_.reset();
    world().LoadScene(name);
  }
}

void SceneLoading::ApplicationLoadLevel(int index, bool isAsync) {
  engine::LogInfo("ApplicationLoadLevel -> index{} -> isAsync{} Time {}", index, Flag(isAsync), RealTime());
  if (isAsync) {
    loadingAsync_ = world().LoadSceneAsync(index);
    // A load that could not be started gives a null handle; no timer is set then, and OnFrame
    // treats it as no load running.
    if (loadingAsync_) {
      loadingAsync_->allowActivation = false;
      HoldThenActivate();
    }
  } else {
    loadingAsync_.reset();
    world().LoadScene(index);
  }
}

void SceneLoading::OnFrame() {
  engine::SceneObject* root = loadingProcessInfoRoot.Get();
  // Without the root object the bar and the percentage are not updated either.
  if (!root) return;
  float progress = loadingAsync_ ? loadingAsync_->progress() : 0;
  if (engine::Image* image = loadingSprite.Get()) image->SetFillAmount(progress);
  if (engine::Text* text = loadingPercentText.Get()) text->text = loadingAsync_ ? PercentText(progress) : "";
  // The handle decides whether the display is visible, and SetActive is called just when that
  // differs from the present state.
  if (root->activeSelf() != static_cast<bool>(loadingAsync_)) root->SetActive(static_cast<bool>(loadingAsync_));
}

// --- Service demo ---

void SDKDemoScene::Describe(engine::Type<SDKDemoScene>& type) {
  type.Base<engine::Component>()
      .Field("dot", &SDKDemoScene::dot)
      .Field("speed", &SDKDemoScene::speed)
      .Field("coverSceneName", &SDKDemoScene::coverSceneName)
      .Field("gameScenName", &SDKDemoScene::gameScenName)
      .Field("levelInputField", &SDKDemoScene::levelInputField)
      .Field("timeScaleText", &SDKDemoScene::timeScaleText)
      .Field("levelIndexInputField", &SDKDemoScene::levelIndexInputField)
      .Field("adPosition", &SDKDemoScene::adPosition)
      .Field("adPositionDownItem", &SDKDemoScene::adPositionDownItem)
      .Operation("ShowAd", &SDKDemoScene::ShowAd)
      .Operation("ShowAdByPosition", &SDKDemoScene::ShowAdByPosition)
      .Operation("LoadCoverScene", &SDKDemoScene::LoadCoverScene)
      .Operation("LoadGameScene", &SDKDemoScene::LoadGameScene)
      .Operation("LoadLevel", &SDKDemoScene::LoadLevel)
      .Operation("Reload", &SDKDemoScene::Reload)
      .Operation("TriggerComplete", &SDKDemoScene::TriggerComplete)
      .Operation("ShowWinmenuButton", &SDKDemoScene::ShowWinmenuButton)
      .Operation("ShowRateme", &SDKDemoScene::ShowRateme)
      .Operation("ResetShowRateme", &SDKDemoScene::ResetShowRateme)
      .Operation("SetTimeScaleFreeze", &SDKDemoScene::SetTimeScaleFreeze)
      .Operation("SetTimeScaleNormal", &SDKDemoScene::SetTimeScaleNormal)
      .Operation("QuitGame", &SDKDemoScene::QuitGame)
      .Operation("TestAnalytics", &SDKDemoScene::TestAnalytics)
      .Operation("LevelIndexChange", &SDKDemoScene::LevelIndexChange)
      .Operation("DeleteAllPreferences", &SDKDemoScene::DeleteAllPreferences)
      .Operation("OnOfferWallReward", &SDKDemoScene::OnOfferWallReward);
}

void SDKDemoScene::OnCreate() {
  // The scene name has to contain gameScenName, not equal it: "Game" also matches "Game_01".
  if (enabled() && world().activeScene().name().find(gameScenName) != std::string::npos) ShowAd();
}

void SDKDemoScene::OnStart() {
  engine::LogInfo("SDKDemoScene -> Start ");
  if (engine::Transform* marker = dot.Get()) {
    // A marker on a canvas has its place once the interface is laid out; the first layout of a scene is later.
    if (dynamic_cast<engine::RectTransform*>(marker)) engine::UiSystem::Of(world()).Layout();
    // The marker's own place is its first target, so it stays put until a finger goes down.
    targetPosition = marker->position();
  }
  AnalyticsEvent::LogEventHit("Change Scene", "Count:", count);
  if (engine::InputField* field = levelIndexInputField.Get()) field->SetTextWithoutNotify(std::to_string(count));
  if (DropDownItem* list = adPositionDownItem.Get()) {
    list->InitEnum(adPosition);
    // The listener checks its Ref before use, as the drop-down could be destroyed before the event
    // is raised.
    list->ValueChangeEvent.AddListener([this, ref = engine::Ref<DropDownItem>(list)](const engine::Value&) {
      if (ref) OnAdPositionChange(*ref);
    });
  }
}

void SDKDemoScene::OnFrame() {
  if (engine::Transform* marker = dot.Get()) {
    for (const engine::FingerEvent& event : engine::Pointer::Of(world()).events()) {
      // The first finger's touch-down sets the target. Of several in one frame the last one
      // counts, and the marker keeps its own depth.
      if (event.kind == engine::FingerEvent::Kind::Down && event.finger == 0) {
        targetPosition = {event.position.x, event.position.y, marker->position().z};
      }
    }
    engine::Vec3 from = marker->position();
    engine::Vec3 toward = targetPosition - from;
    float step = speed * world().time().deltaTime();
    float distance = glm::length(toward);
    // The marker moves by one step and lands exactly on the target when the rest is no longer than
    // that. With a distance of 10 and a step of 4 it covers 4, then 4, then the last 2, without
    // overshooting. The second test prevents a division by zero when a negative speed makes the
    // first one fail at the target.
    marker->SetPosition(distance <= step || distance <= 0 ? targetPosition : from + toward / distance * step);
  }
  if (engine::Text* text = timeScaleText.Get()) text->text = engine::ToText(TimeManager::scale());
}

void SDKDemoScene::OnAdPositionChange(DropDownItem& item) {
  InterstitialAdPosition position{};
  // Text that names no position keeps the previous choice, which ShowAdByPosition then uses.
  if (item.TryGetEnumValue(position)) adPosition = position;
}

void SDKDemoScene::ShowAd() { SDKManager::ShowInterstitialAdWithoutAdPosition(false, ""); }

void SDKDemoScene::ShowAdByPosition() { SDKManager::ShowInterstitialAdByCheckAllAdTypes(adPosition, false); }

void SDKDemoScene::LoadCoverScene() { world().LoadScene(coverSceneName); }
void SDKDemoScene::LoadGameScene() { world().LoadScene(gameScenName); }
void SDKDemoScene::LoadLevel(const std::string& name) { world().LoadScene(name); }
void SDKDemoScene::Reload() { world().LoadScene(world().activeScene().name()); }

void SDKDemoScene::TriggerComplete() {
  RatemeLevelHandler* rateme = RatemeLevelHandler::GetInstance();
  if (!rateme) return;
  std::string level = levelInputField ? levelInputField->text() : std::string();
  engine::Ref<SDKDemoScene> self(this);
  // The callback may come after this screen has been destroyed, so it holds a Ref and checks it.
  // Without a handler nothing happens at all, not even the step that follows a completed level.
  rateme->CompleteLevel(level, [self] {
    if (self) self->ShowWinmenuButton();
  });
}

void SDKDemoScene::ShowWinmenuButton() {
  engine::LogInfo("Show Winmenu Buttons");
  ShowRateme();
}

void SDKDemoScene::ShowRateme() {
  if (RatemeLevelHandler* rateme = RatemeLevelHandler::GetInstance()) rateme->ShowRatemeDialog();
}

void SDKDemoScene::ResetShowRateme() {
  if (SDKManager* facade = SDKManager::Instance()) facade->ResetRateme();
}

void SDKDemoScene::SetTimeScaleFreeze() { TimeManager::SetScale(0); }
void SDKDemoScene::SetTimeScaleNormal() { TimeManager::SetScale(1); }
void SDKDemoScene::QuitGame() { ExitGame::QuitGame(); }

void SDKDemoScene::TestAnalytics() {
  std::string name = levelInputField ? levelInputField->text() : std::string();
  // The count goes up before it is sent: after 7 is typed into the index field, the next event
  // carries 8. OnStart and LevelIndexChange share this number.
  ++count;
  AnalyticsEvent::LogEventHit(name, "Count:", count);
}

void SDKDemoScene::LevelIndexChange() {
  std::string text = levelIndexInputField ? levelIndexInputField->text() : std::string();
  try {
    size_t used = 0;
    int value = std::stoi(text, &used);
    // std::stoi stops at the first character that is not a digit, so the used length is compared
    // with the whole text: "12" gives 12, but "12a" uses two of three characters and gives 0.
    // Empty text and numbers too large for an int throw and also end as 0.
    count = used == text.size() ? value : 0;
  } catch (const std::exception&) {
    count = 0;
  }
}

void SDKDemoScene::DeleteAllPreferences() {
  // The data is gone before the question appears, so answering "No" does not bring it back; the
  // dialog just decides whether to quit.
  world().preferences().DeleteAll();
  // The button's callback holds the world and not this screen, so it does not depend on the screen
  // still being there when the answer comes.
  engine::World* worldPtr = &world();
  MessageBox::ShowYesNoDialog(
      "All preference data was deleted. Quit now to start again?", "Yes", [worldPtr] { worldPtr->RequestQuit(); }, "No",
      nullptr);
}

void SDKDemoScene::OnOfferWallReward(int totalReward) {
  MessageBox::ShowTip(engine::Format("Offer Wall Reward ({0})", totalReward), "OK");
}

// --- Promotion test panel ---

void PromotSystemDemo::Describe(engine::Type<PromotSystemDemo>& type) {
  type.Base<engine::Component>()
      .Field("startHead", &PromotSystemDemo::startHead)
      .Field("targetEmail", &PromotSystemDemo::targetEmail)
      .Field("bundleInput", &PromotSystemDemo::bundleInput)
      .Field("bundleDrowDown", &PromotSystemDemo::bundleDrowDown)
      .Field("platform", &PromotSystemDemo::platform)
      .Field("bannerType", &PromotSystemDemo::bannerType)
      .Field("bannerPosition", &PromotSystemDemo::bannerPosition)
      .Field("bannerAdItem", &PromotSystemDemo::bannerAdItem)
      .Field("CullInstallFlagToggle", &PromotSystemDemo::CullInstallFlagToggle)
      .Operation("Init", &PromotSystemDemo::Init)
      .Operation("AddBundle", &PromotSystemDemo::AddBundle)
      .Operation("HideBannerAd", &PromotSystemDemo::HideBannerAd)
      .Operation("ShowBannerAd", &PromotSystemDemo::ShowBannerAd)
      .Operation("MoreGamesList_InitWithCheckTimeout", &PromotSystemDemo::MoreGamesList_InitWithCheckTimeout)
      .Operation("MoreGameList_ShowAndCheck", &PromotSystemDemo::MoreGameList_ShowAndCheck)
      .Operation("MoreGameList_ShowWithDelay", &PromotSystemDemo::MoreGameList_ShowWithDelay)
      .Operation("SendEmail", &PromotSystemDemo::SendEmail)
      .Operation("ShowInterstitialAds", &PromotSystemDemo::ShowInterstitialAds);
}

void PromotSystemDemo::OnEnable() {
  // The component can be enabled many times, but filling twice would add the drop-down listeners
  // twice, so the flag lets the first call through alone. It is set at once, not when the delayed
  // fill has run, which also covers being enabled again within that second.
  if (filled_) return;
  filled_ = true;
  manager = engine::Ref<PromotSystemManagers>(PromotSystemManagers::Instance());
  world()
      .tweens()
      .DelayedCall(
          1, [this] { FillControls(); }, *this)
      .SetUnscaled();
}

void PromotSystemDemo::FillControls() {
  PromotSystemManagers* client = manager.Get();
  // The platform, bundle and install controls need the client and stay unfilled without it. The
  // two banner lists can do without and start from fixed values when no banner is set.
  if (DropDownItem* list = platform.Get(); list && client) {
    list->InitEnum(client->platform());
    list->ValueChangeEvent.AddListener([this, list](const engine::Value&) { ChangePlatform(*list); });
  }
  if (DropDownItem* list = bundleDrowDown.Get(); list && client) {
    // A list that comes without entries gets the client's present bundle as its single one;
    // otherwise its own entries are kept. In both cases the client's bundle is the one selected.
    list->Init(list->itemList.empty() ? std::vector<std::string>{client->bundle()} : list->itemList, client->bundle());
    list->ValueChangeEvent.AddListener([this, list](const engine::Value&) { ChangeBundle(*list); });
  }
  if (DropDownItem* list = bannerType.Get()) {
    list->InitEnum(bannerAdItem ? bannerAdItem->ShowOption.Size : PromotBannerType::Banner);
    list->ValueChangeEvent.AddListener([this, list](const engine::Value&) { ChangeBannerType(*list); });
  }
  if (DropDownItem* list = bannerPosition.Get()) {
    list->InitEnum(bannerAdItem ? bannerAdItem->ShowOption.Position : engine::AdBannerPosition::Top);
    list->ValueChangeEvent.AddListener([this, list](const engine::Value&) { ChangeBannerPosition(*list); });
  }
  if (engine::Toggle* toggle = CullInstallFlagToggle.Get(); toggle && client) {
    toggle->SetIsOnWithoutNotify(client->cullInstalledGames());
    toggle->onValueChanged.AddListener([this](const engine::Value& value) {
      const bool* flag = std::get_if<bool>(&value);
      // The manager is checked again at the time of the change, since it may have gone after the
      // controls were filled.
      if (flag && manager) manager->SetCullInstallFlag(*flag);
    });
  }
}

void PromotSystemDemo::ChangePlatform(DropDownItem& item) {
  PromotPlatformType type{};
  // The platform is stored before Init starts the client again, so that the new run uses it. Text
  // that names no platform skips the store, but the restart still happens.
  if (manager && item.TryGetEnumValue(type)) manager->SetPlatform(type);
  Init();
}

void PromotSystemDemo::ChangeBundle(DropDownItem& item) { ChangeBundle(item.Value()); }

void PromotSystemDemo::ChangeBundle(const std::string& bundle) {
  if (manager) manager->SetBundle(bundle);
  Init();
}

void PromotSystemDemo::Init() {
  if (manager) manager->Init(true);
}

void PromotSystemDemo::AddBundle() {
  DropDownItem* list = bundleDrowDown.Get();
  std::string bundle = bundleInput ? bundleInput->text() : std::string();
  // An empty or already listed bundle is ignored, so pressing the button twice adds one entry.
  if (!list || bundle.empty() || std::ranges::find(list->itemList, bundle) != list->itemList.end()) return;
  std::vector<std::string> items = list->itemList;
  items.push_back(bundle);
  // Init receives a separate list with the new entry at its end and the value selected so far. The
  // new bundle is thus offered but not chosen, and the client stays on its present one.
  list->Init(items, list->Value());
}

void PromotSystemDemo::ChangeBannerType(DropDownItem& item) {
  SDKBannerAdComponent* banner = bannerAdItem.Get();
  PromotBannerType size{};
  // Unlike the banner test screen, an unreadable value stops here and leaves the running banner
  // alone.
  if (!banner || !item.TryGetEnumValue(size)) return;
  banner->ShowOption.Size = size;
  // The old banner is closed before the new one is loaded, with the changed size already stored
  // for the load.
  banner->CloseBanner();
  banner->LoadBannerAd();
}

void PromotSystemDemo::ChangeBannerPosition(DropDownItem& item) {
  SDKBannerAdComponent* banner = bannerAdItem.Get();
  engine::AdBannerPosition position{};
  if (!banner || !item.TryGetEnumValue(position)) return;
  banner->ShowOption.Position = position;
  banner->CloseBanner();
  banner->LoadBannerAd();
}

void PromotSystemDemo::HideBannerAd() {
  if (SDKBannerAdComponent* banner = bannerAdItem.Get()) banner->CloseBanner();
}

void PromotSystemDemo::ShowBannerAd() {
  if (SDKBannerAdComponent* banner = bannerAdItem.Get()) banner->LoadBannerAd();
}

void PromotSystemDemo::MoreGamesList_InitWithCheckTimeout() {
  PromotMoreGamesList* overlay = PromotMoreGamesList::Instance();
  if (!overlay) {
    engine::LogError("Null Promot MoreGames List");
    return;
  }
  engine::LogError("MoreGamesList_InitWithCheckTimeout");
  overlay->InitWithCheckTimeout();
}

void PromotSystemDemo::MoreGameList_ShowAndCheck(bool forceTimeOut) {
  PromotMoreGamesList* overlay = PromotMoreGamesList::Instance();
  if (!overlay) {
    engine::LogError("Null Promot MoreGames List");
    return;
  }
  engine::LogError("MoreGameList_ShowAndCheck,  forceTimeOut{}", Flag(forceTimeOut));
  // Both callbacks keep their own copy of this text, so it is still valid if they run after the
  // method has returned.
  std::string flag = Flag(forceTimeOut);
  overlay->ShowAndCheck(
      [flag] { MessageBox::ShowTip("Show MoreGameList With forceTimeOut:" + flag + " Success", "OK"); },
      [flag] { MessageBox::ShowTip("Show MoreGameList With forceTimeOut:" + flag + " Fail", "OK"); }, forceTimeOut,
      false, false);
}

void PromotSystemDemo::MoreGameList_ShowWithDelay() {
  // The check and the display are started one directly after the other; this method adds no wait
  // of its own. Without an overlay both calls log an error and return.
  MoreGamesList_InitWithCheckTimeout();
  MoreGameList_ShowAndCheck(false);
}

void PromotSystemDemo::SendEmail() {
  // The two fields are joined as they are, so startHead has to bring the scheme, such as
  // "mailto:", and targetEmail the rest. A missing field counts as empty text.
  std::string address = (startHead ? startHead->text() : std::string()) + (targetEmail ? targetEmail->text() : "");
  engine::LogInfo("SendEmail:{} --> Time {}", address, engine::ToText(world().time().time()));
  engine::OpenAddress(address);
}

void PromotSystemDemo::ShowInterstitialAds() {
  if (SDKManager* facade = SDKManager::Instance()) {
    // Asks for the house ad type, the same request as ShowInterstitialHouseAd on the ad test
    // screen.
    facade->ShowInterstitialAds(SDKManager::InterstitialAdsType::InterstitialHouseAd);
  }
}

}  // namespace game
