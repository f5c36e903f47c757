// The full-screen more-games overlay: it decides under a time-out whether the promoted list and the pictures it
// needs are ready, shows itself only then and when the server's switches allow it, and tells its caller how it ended
// through one of two callbacks. At start-up the splash holds the next scene until one of them has run.
#pragma once

#include <functional>
#include <vector>

#include "engine/reflect/object.h"
#include "engine/scene/component.h"
#include "game/promotion/protocol/promot_messages.h"

namespace engine {
class Text;
}

namespace game {

class PromotCanvasOrientation;
class TimeFreezer;

class PromotMoreGamesList : public engine::Component {
 public:
  using Callback = std::function<void()>;
  static void Describe(engine::Type<PromotMoreGamesList>& type);

  /// Promoted games that must have these resources loaded before the overlay shows.
  struct ResourceReadyConfig {
    static void Describe(engine::Type<ResourceReadyConfig>& type);
    bool operator==(const ResourceReadyConfig&) const = default;
    int gameCount = 0;
    std::vector<PromotResourceType> resourceTypes;
  };

  /// The overlay, made from its template on first need and kept across scenes; its picture starts hidden.
  static PromotMoreGamesList* Instance();

  /// The list is loaded and ready to show; once ready it stays so for the run while the list is loaded.
  bool readyToShow();
  void SetReadyToShow(bool value);
  bool InShowingPromotMoregameList() const;
  static float TimeValue();

  void InitWithCheckTimeout() { InitWithCheckTimeout(defaultMaxTimeout); }
  /// Opens a window of `maxTimeoutDuratio` real seconds in which the list may become ready.
  void InitWithCheckTimeout(float maxTimeoutDuratio);
  /// Arms a show: `showSuccessCallback` once the shown overlay is closed, `showFailCallback` when it cannot show. A
  /// new request replaces the callbacks of the last.
  void ShowAndCheck(Callback showSuccessCallback, Callback showFailCallback, bool forceTimeOut,
                    bool checkAllowMoregameInterstitial, bool checkSpalshAd);
  void ShowAndCheckAfterTimeout(Callback success, Callback fail, bool checkAllowMoregameInterstitial,
                                bool checkSpalshAd) {
    ShowAndCheck(std::move(success), std::move(fail), false, checkAllowMoregameInterstitial, checkSpalshAd);
  }
  void ShowAndCheckRightNow(Callback success, Callback fail, bool checkAllowMoregameInterstitial) {
    ShowAndCheck(std::move(success), std::move(fail), true, checkAllowMoregameInterstitial, false);
  }
  void DisplayGameList();
  /// Ends a request: its success callback when the overlay was ready and allowed, else its failure callback.
  void CloseGameList();
  bool CheckGameListReadyToShow();
  bool CheckGameResouceReadyCondition();
  /// The start-up wait: true while it goes on; every call uses up one frame's time.
  static bool CheckWaitTime();

  void OnCreate() override;
  void OnDestroy() override;
  void OnFrame() override;

  std::vector<engine::Ref<engine::Text>> gameTitles;
  bool allowEscapeToClose = false;
  bool destroyToClose = true;
  engine::Ref<TimeFreezer> timeFreezer;
  float hideItemDelay = 0.5f;
  engine::Ref<engine::SceneObject> rootItem;
  engine::Ref<PromotCanvasOrientation> canvasOrientation;
  static inline bool cachePreReadyToShow = false;
  bool needCheckAllowMoreGameInsterstitial = false;
  bool needCheckAllowSplashAd = false;
  int forceWaitSplashAdDelay = 1;
  float forceWaitSplashAdDuration = 0;
  static inline float minWaitForInit = 2;
  float defaultMaxTimeout = 10;
  float currentMaxTimeout = 0;
  bool requireResourceReady = false;
  bool inCheckShowTimeoutCondition = true;
  float startCheckTime = 0;
  float currentCheckTime = 0;
  bool waitForOtherAction = true;
  std::vector<ResourceReadyConfig> landscapeResourceReadyConfig;
  std::vector<ResourceReadyConfig> portraitResourceReadyConfig;

 private:
  void HideItems();
  void CancelPendingHide();
  void SetRootActive(bool active);

  static inline engine::Ref<PromotMoreGamesList> instance_;
  bool _readyToShow = false;
  Callback _showSuccessCallback;
  Callback _showFailCallback;
};

}  // namespace game
