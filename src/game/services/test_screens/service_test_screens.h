// The maker's test screens for the ad services and the promotion client, started by name and never shown to a
// player: a coloured log console, the ad test screen, the banner test screen, the service demo with its scene
// switcher, and the promotion test panel.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/reflect/object.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "game/promotion/client/interstitial_ad_position.h"
#include "game/services/sdk_component.h"

namespace engine {
class Image;
class InputField;
class Scrollbar;
class Text;
class Toggle;
}  // namespace engine

namespace game {

class DropDownItem;
class MediationAdsManagers;
class PromotSystemManagers;
class SDKBannerAdComponent;

/// A scrolling log of coloured lines, cut to the width of its text area.
class ScrollableText : public engine::Component {
 public:
  static void Describe(engine::Type<ScrollableText>& type);

  void Append(const std::string& message) { Append(message, 1, 1, 1, 1); }
  void Append(const std::string& messageStr, float r, float g, float b, float a);
  void ClearMessage();
  void CaculateLimitValues();
  float GetTargetHeight(int count) const;
  /// Display lines of `sourceStr`: at most `widthCharLimit` letters each (at least 1), every piece after a line's
  /// first indented by four blanks, each wrapped in `colorFormat`.
  void splitMessage(const std::string& sourceStr, const std::string& colour);
  static std::string GetColorHexString(float r, float g, float b, float a);
  static std::string TenToHex(int value);
  static std::string GetStringLine(const std::string& current, bool addTab) {
    return addTab ? "    " + current : current;
  }

  void OnStart() override { ClearMessage(); }
  void OnFrame() override { CaculateLimitValues(); }

  std::vector<std::string> messages;
  std::vector<std::string> nowMessage;
  int pageCount = 10;
  engine::Ref<engine::Text> textCompoment;
  int heightLineCountLimit = 2;
  int widthCharLimit = 0;
  engine::Vec2 fontSizeScale{1, 1};
  engine::Vec2 rectSize{0, 0};
  engine::Ref<engine::Scrollbar> scrollbar;
  std::string colorFormat = "<color={0}>{1}</color>";

 private:
  void SetHeight(int lines);
};

class AdsTestDemo : public SDKComponent {
 public:
  static void Describe(engine::Type<AdsTestDemo>& type);

  void ValidateIntegration();
  void DisplayBanenrWithoutLoad();
  void ShowBannerAd();
  void LoadBannerAd(bool hide);
  void HideBannerAd();
  void DestoryBanner();
  void FetchAds();
  void ShowInterstitialAd();
  void ShowInterstitialHouseAd();
  void ShowRewardVideo();
  void ToggleAutoFetch(bool flag);
  void ToggleShowHouseAdsWhileNoInterstitialAd(bool flag);
  void ToggleSdkDebug(bool flag);
  void Append(const std::string& str);
  void OnRewardAdCompleted() override;

  void OnStart() override;
  void OnDisable() override;

  engine::Ref<ScrollableText> console;
  engine::Ref<engine::Toggle> sdkDebugLog;
  engine::Ref<engine::Toggle> autoRefetch;
  engine::Ref<engine::Toggle> showHouseadWhileNoAds;

 private:
  std::shared_ptr<bool> alive_;  // the wrapper's log listener outlives no screen
};

class SDKBannarTest : public engine::Component {
 public:
  static void Describe(engine::Type<SDKBannarTest>& type);

  void InitFoldItems();
  void ChangeAdmobBannerPromotOptionType(DropDownItem& item);
  void ChangeAdmobBannerSizeType(DropDownItem& item);
  void ChangeLayoutPosition(DropDownItem& item);
  void CloseBannerAd();
  void ShowBannerAd();

  void OnStart() override { InitFoldItems(); }

  engine::Ref<SDKBannerAdComponent> admobBannerLoader;
  std::vector<engine::Ref<DropDownItem>> bannerSizeTypeItemList;
  std::vector<engine::Ref<DropDownItem>> positionTypeItemList;
  std::vector<engine::Ref<DropDownItem>> bannerPromotOptionTypeItemList;
};

/// A list of scene names for the scene switcher.
class SceneLoadingList : public engine::Component {
 public:
  static void Describe(engine::Type<SceneLoadingList>& type);
  std::vector<std::string> sceneList;
};

/// Switches between test scenes, at once or over frames with a progress read-out.
class SceneLoading : public engine::Component {
 public:
  static void Describe(engine::Type<SceneLoading>& type);

  bool asyncFlag() const { return static_cast<bool>(loadingProcessInfoRoot); }
  static std::string GetCurrentSceneName();
  void LoadScene(const std::string& sceneName);
  void Reload();
  void QuitGame();
  void ApplicationLoadLevel(const std::string& name, bool isAsync);
  void ApplicationLoadLevel(int index, bool isAsync);
  /// "45.00%" for 0.45.
  static std::string PercentText(float progress);

  void OnStart() override;
  void OnFrame() override;

  engine::Ref<engine::SceneObject> loadingProcessInfoRoot;
  engine::Ref<engine::Text> loadingPercentText;
  engine::Ref<engine::Image> loadingSprite;
  engine::Ref<SceneLoadingList> sceneListTemplate;
  std::vector<engine::Ref<DropDownItem>> changeButton;

 private:
  void HoldThenActivate();
  std::shared_ptr<engine::SceneLoad> loadingAsync_;
};

/// The service demo: the facade, rate-me, analytics and the time scale from buttons and fields.
class SDKDemoScene : public engine::Component {
 public:
  static void Describe(engine::Type<SDKDemoScene>& type);

  void ShowAd();
  void ShowAdByPosition();
  void LoadCoverScene();
  void LoadGameScene();
  void LoadLevel(const std::string& gameScenName);
  void Reload();
  void TriggerComplete();
  void ShowWinmenuButton();
  void ShowRateme();
  void ResetShowRateme();
  void SetTimeScaleFreeze();
  void SetTimeScaleNormal();
  void QuitGame();
  void TestAnalytics();
  void LevelIndexChange();
  void DeleteAllPreferences();
  void OnOfferWallReward(int totalReward);
  void OnAdPositionChange(DropDownItem& item);

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  engine::Ref<engine::Transform> dot;
  float speed = 30;
  std::string coverSceneName;
  std::string gameScenName;
  engine::Vec3 targetPosition{0};
  static inline int count = 0;
  engine::Ref<engine::InputField> levelInputField;
  engine::Ref<engine::Text> timeScaleText;
  engine::Ref<engine::InputField> levelIndexInputField;
  InterstitialAdPosition adPosition = InterstitialAdPosition::SplashScreen;
  engine::Ref<DropDownItem> adPositionDownItem;
};

/// The promotion test panel: platform and bundle id, the overlay, the banner options, house interstitials, mail.
class PromotSystemDemo : public engine::Component {
 public:
  static void Describe(engine::Type<PromotSystemDemo>& type);

  void ChangePlatform(DropDownItem& item);
  void ChangeBundle(DropDownItem& item);
  void ChangeBundle(const std::string& bundle);
  void Init();
  void AddBundle();
  void ChangeBannerType(DropDownItem& item);
  void ChangeBannerPosition(DropDownItem& item);
  void HideBannerAd();
  void ShowBannerAd();
  void MoreGamesList_InitWithCheckTimeout();
  void MoreGameList_ShowAndCheck(bool forceTimeOut);
  void MoreGameList_ShowWithDelay();
  void SendEmail();
  void ShowInterstitialAds();

  void OnEnable() override;

  engine::Ref<engine::InputField> startHead;
  engine::Ref<engine::InputField> targetEmail;
  engine::Ref<engine::InputField> bundleInput;
  engine::Ref<DropDownItem> bundleDrowDown;
  engine::Ref<DropDownItem> platform;
  engine::Ref<DropDownItem> bannerType;
  engine::Ref<DropDownItem> bannerPosition;
  engine::Ref<PromotSystemManagers> manager;
  engine::Ref<SDKBannerAdComponent> bannerAdItem;
  engine::Ref<engine::Toggle> CullInstallFlagToggle;

 private:
  void FillControls();
  bool filled_ = false;
};

}  // namespace game
