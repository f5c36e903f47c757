// The more-games overlay as the splash and the facade see it: a readiness check with a time-out, and a show request
// that ends in its success or its failure callback.
//
// TODO: the overlay itself (its cards, lists and close control, the time-out window and the wait for a splash ad)
// comes with the house ads and game lists. Until then no game list is ever loaded, so the overlay is never ready and
// every show request fails at once.
#pragma once

#include <functional>

#include "engine/reflect/object.h"
#include "engine/scene/component.h"

namespace game {

class PromotMoreGamesList : public engine::Component {
 public:
  using Callback = std::function<void()>;
  static void Describe(engine::Type<PromotMoreGamesList>& type);

  /// The overlay, made persistent on first need.
  static PromotMoreGamesList* Instance();

  void OnDestroy() override;

  /// The list is loaded and ready to show.
  bool readyToShow();
  bool InShowingPromotMoregameList() const;

  void InitWithCheckTimeout() { InitWithCheckTimeout(defaultMaxTimeout); }
  void InitWithCheckTimeout(float maxTimeoutDuratio);
  /// Arms a show: `showSuccessCallback` once the shown overlay is closed, `showFailCallback` when it cannot show.
  void ShowAndCheck(Callback showSuccessCallback, Callback showFailCallback, bool forceTimeOut,
                    bool checkAllowMoregameInterstitial, bool checkSpalshAd);
  void ShowAndCheckAfterTimeout(Callback success, Callback fail, bool checkAllowMoregameInterstitial,
                                bool checkSpalshAd) {
    ShowAndCheck(std::move(success), std::move(fail), false, checkAllowMoregameInterstitial, checkSpalshAd);
  }
  void ShowAndCheckRightNow(Callback success, Callback fail, bool checkAllowMoregameInterstitial) {
    ShowAndCheck(std::move(success), std::move(fail), true, checkAllowMoregameInterstitial, false);
  }
  /// Ends a request: its success callback when the overlay was shown, else its failure callback.
  void CloseGameList();

  float defaultMaxTimeout = 10;
  float currentMaxTimeout = 0;
  bool needCheckAllowMoreGameInsterstitial = false;
  bool needCheckAllowSplashAd = false;

 private:
  static inline engine::Ref<PromotMoreGamesList> instance_;
  bool readyToShow_ = false;
  Callback showSuccessCallback_;
  Callback showFailCallback_;
};

}  // namespace game
