// The small pieces through which screens take part in the service layer: the banner component and the banner lock,
// the interstitial and more-games buttons, the new-game house-ad panel, the link buttons, and the interstitial that
// a scene opens with. All of them reach ads and pages only through the facade; their button operations run when the
// finger is lifted on the button.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/reflect/object.h"
#include "engine/scene/component.h"
#include "engine/ui/events.h"
#include "engine/ui/image.h"
#include "game/services/analytics_event.h"
#include "game/services/sdk_manager.h"

namespace game {

/// Puts the banner up while its object is alive, and takes it down when disabled.
class SDKBannerAdComponent : public SDKComponent {
 public:
  /// `ForcePromotBanner`: the house banner takes the network banner's place.
  enum class PromotBannerOption { None = 0, ForcePromotBanner = 1 };

  static void Describe(engine::Type<SDKBannerAdComponent>& type);

  void OnStart() override;
  void OnDisable() override;
  void OnFrame() override;
  void FreashData() override;

  bool isBannerAdReadyFlag() const;
  void LoadBannerAd();
  void CloseBanner();

  bool destroyToClose = false;  ///< Closing destroys the network banner and reloads it hidden.
  PromotBannerOption promotBannerOption = PromotBannerOption::None;
  BannerShowOptions ShowOption;

  /// Set by the first load of any banner component in the run.
  static inline bool hasInitAdmob = false;
};

/// A screen that must not be covered by the banner carries one.
class BannerToggler : public engine::Component {
 public:
  static void Describe(engine::Type<BannerToggler>& type);

  void OnEnable() override;
  void OnDisable() override;

  void LockBanner();
  void UnLockBanner();
  static void LockBanner(engine::SceneObject* item);
  static void UnLockBanner(engine::SceneObject* item);

  bool autoLockBanner = false;
  bool autoUnLockBanner = false;
};

/// Shows one set of objects while an interstitial is ready and another while none is; its button shows one.
class InterstitialAdStateButton : public engine::Component {
 public:
  static void Describe(engine::Type<InterstitialAdStateButton>& type);

  void OnStart() override;
  void OnFrame() override;

  bool DetectAdState();
  void SetAdState(bool flag);
  void SetAdState() { SetAdState(adStateFlag); }
  void CheckAdState();
  static void ToggleActive(const std::vector<engine::Ref<engine::SceneObject>>& list, bool flag);
  void ShowInterstitialAds();

  bool adStateFlag = false;
  bool preAdStateFalg = true;
  SDKManager::InterstitialAdsType adType = SDKManager::InterstitialAdsType::InterstitialHouseAd;
  bool autoDetectAdStateAndChangeType = true;
  bool isInterstitialAdReadyFlag = false;
  bool isInterstitialHouseAdReadyFlag = false;
  bool isFullScreenInterstitialHouseAdReadyFlag = false;
  std::vector<engine::Ref<engine::SceneObject>> availableStateItems;
  std::vector<engine::Ref<engine::SceneObject>> noAvailableStateItems;
};

/// Opens the more-games list, or the maker's store page while no list is loaded.
class MoreGameButton : public engine::Component, public engine::PointerClickHandler {
 public:
  static void Describe(engine::Type<MoreGameButton>& type);

  void OnStart() override;
  void OnFrame() override;
  void OnPointerClick(engine::PointerEventData& event) override;

  void FreshPromotState();
  void SetStateObject();
  static void ToggleActive(engine::SceneObject* item, bool flag);
  /// Straight to the facade's OpenMoreGames; nothing without a facade.
  static void OpenMoreGames(bool publisherPageFlag, MoreGameDialogType dialogType, std::string_view keyWrod);

  bool currentPromotFlag = false;
  engine::Ref<engine::SceneObject> promotStateObject;
  engine::Ref<engine::SceneObject> unPromotStateObject;
  std::string analyticsKeyWord;
  bool showPublisherPage = false;
  MoreGameDialogType dialogType = MoreGameDialogType::SplashMoreGameList;
};

/// The new-game house-ad panel. Its content is never ready, so by default it opens the more-games list instead.
class InterstitalHouseAdPanel : public AnalyticsEvent {
 public:
  static void Describe(engine::Type<InterstitalHouseAdPanel>& type);

  void OnCreate() override;
  void OnStart() override;

  static void Show(std::string_view analyticsKeyWord, std::function<void()> actionAfterClose,
                   bool showMoreGamesWhileNoReady, bool showPublisherPage);
  void ShowNewGamesPanel(std::function<void()> actionAfterClose, bool showMoreGamesWhileNoReady,
                         bool showPublisherPage);
  void TogglePanel(bool flag);
  void OnClickNewGame();
  void CloseNewGamesPanel();
  static void ToggleOjectActive(engine::SceneObject* object, bool flag);
  static void ToggleOjectActive(const std::vector<engine::Ref<engine::SceneObject>>& list, bool flag);

  engine::Ref<engine::SceneObject> itemRoot;
  engine::Ref<engine::Image> newGamePanelImage;
  bool setNativeSize = true;
  engine::SpritePath newGamePanelImageSprite;
  std::string newGamePanelGameLink;
  std::vector<engine::Ref<engine::SceneObject>> newGameReadyItems;
  std::vector<engine::Ref<engine::SceneObject>> newGameNoReadyItems;
  std::function<void()> onCloseCallback;
  bool initHide = true;

  static inline engine::Ref<InterstitalHouseAdPanel> instance;
};

class InterstitalHouseAdPanelButton : public engine::Component, public engine::PointerClickHandler {
 public:
  static void Describe(engine::Type<InterstitalHouseAdPanelButton>& type);
  void OnPointerClick(engine::PointerEventData& event) override;

  std::string analyticsKeyWord;
  bool showMoreGamesWhileNoReady = true;
  bool showPublisherPage = false;
};

class FaceBookButton : public engine::Component, public engine::PointerClickHandler {
 public:
  static void Describe(engine::Type<FaceBookButton>& type);
  void OnPointerClick(engine::PointerEventData& event) override;
  static void OpenFacebook();
};

class TwitterButton : public engine::Component, public engine::PointerClickHandler {
 public:
  static void Describe(engine::Type<TwitterButton>& type);
  void OnPointerClick(engine::PointerEventData& event) override;
  static void OpenTwitter();
};

class RatemeButton : public engine::Component, public engine::PointerClickHandler {
 public:
  static void Describe(engine::Type<RatemeButton>& type);
  void OnPointerClick(engine::PointerEventData& event) override;
  static void ShowGameRatePage();
};

/// A scene that should open with an interstitial carries one.
class showad : public engine::Component {
 public:
  static void Describe(engine::Type<showad>& type);
  void OnStart() override;
};

}  // namespace game
