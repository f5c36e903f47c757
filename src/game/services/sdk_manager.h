// The service facade that screens ask for ads, store pages and the more-games list, and the base of the components
// that hear its answers.
//
// TODO: the facade itself, the persistent object that starts the ad, analytics and promotion services and shows what
// they have ready, comes with the ad layer. Until then every request is answered as by a facade that has nothing
// ready: no video, no interstitial.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace game {

/// Where in the game an interstitial is asked for; the promotion server's switches allow or forbid each.
enum class InterstitialAdPosition {
  SplashScreen = 1,
  GamePlay = 2,
  GamePause = 3,
  GameComplete = 4,
  GameFail = 5,
  ExitDialog = 6
};

enum class MoreGameDialogType { TapSperatorMoreGame = 0, SplashMoreGameList = 1 };

/// A component that receives the facade's callbacks. One receiver of each kind is pending at a time: the last caller.
class SDKComponent : public engine::Component {
 public:
  static void Describe(engine::Type<SDKComponent>& type);

  virtual void FreashData() {}
  virtual void TwPostSucceeded() {}
  virtual void FBPostSucceeded() {}
  /// A rewarded video asked for by this component was watched to its reward.
  virtual void OnRewardAdCompleted() {}
};

class SDKManager {
 public:
  /// A rewarded video is loaded and the promotion server allows it.
  static bool IsRewardAdReady();
  /// Shows a rewarded video for `target`, which hears OnRewardAdCompleted when it is watched to its reward. Without a
  /// ready video it logs so and does nothing.
  static void WatchRewardAd(SDKComponent& target);
  /// Shows an interstitial of whichever kind is ready, when the promotion client allows one at `adPosition`.
  static void ShowInterstitialAdByCheckAllAdTypes(InterstitialAdPosition adPosition, bool ignoreMoreGameList = false);
};

class MoreGameButton {
 public:
  /// Counts a non-empty `keyWrod` as "<keyWrod> tap times {0}", then opens the more-games list of `dialogType`, or
  /// the maker's store page with `publisherPageFlag` or while no game list is loaded.
  static void OpenMoreGames(bool publisherPageFlag, MoreGameDialogType dialogType, std::string_view keyWrod = "");
  /// The maker's page in the platform's store.
  static constexpr std::string_view kPublisherPage = "market://search?q=pub:Haulyard";
};

class SceneLoading {
 public:
  /// The name of the active scene.
  static std::string GetCurrentSceneName();
};

}  // namespace game
