#pragma once
// The ad network as the game sees it: one interstitial, one rewarded video and one banner, and the 21 events by which
// the network answers. A provider never calls back from inside a request: its events wait in a queue and are handed
// to the handlers on the main thread by the event receiver (AdEventReceiver) on a later frame.

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

class World;

enum class AdUnit { RewardedVideo, Interstitial, Banner };

/// Where the banner sits, as the network numbers it.
enum class AdBannerPosition { Top = 1, Bottom = 2 };

/// A banner's size in points; an adaptive banner spans the screen's width.
struct AdBannerSize {
  int width = 320;
  int height = 50;
  bool adaptive = false;
  /// The network's standard banner.
  static AdBannerSize Standard() { return {320, 50, false}; }
  /// The full-width banner whose height follows the screen.
  static AdBannerSize Smart() { return {0, 50, true}; }
  bool operator==(const AdBannerSize&) const = default;
};

struct AdError {
  int code = 0;
  std::string description;
};

/// A rewarded video's placement and the reward it promises.
struct AdPlacement {
  std::string name;
  std::string rewardName;
  int rewardAmount = 0;
};

/// The handlers of the network's 21 events: 6 of the banner, 7 of the interstitial, 8 of the rewarded video. An empty
/// handler drops its event.
struct AdEventHandlers {
  std::function<void()> bannerAdLoaded;
  std::function<void(const AdError&)> bannerAdLoadFailed;
  std::function<void()> bannerAdClicked;
  std::function<void()> bannerAdScreenPresented;
  std::function<void()> bannerAdScreenDismissed;
  std::function<void()> bannerAdLeftApplication;

  std::function<void()> interstitialAdReady;
  std::function<void(const AdError&)> interstitialAdLoadFailed;
  std::function<void()> interstitialAdShowSucceeded;
  std::function<void(const AdError&)> interstitialAdShowFailed;
  std::function<void()> interstitialAdClicked;
  std::function<void()> interstitialAdOpened;
  std::function<void()> interstitialAdClosed;

  std::function<void(const AdPlacement&)> rewardedVideoAdRewarded;
  std::function<void(const AdError&)> rewardedVideoAdShowFailed;
  std::function<void(const AdPlacement&)> rewardedVideoAdClicked;
  std::function<void()> rewardedVideoAdOpened;
  std::function<void()> rewardedVideoAdClosed;
  std::function<void(bool available)> rewardedVideoAvailabilityChanged;
  std::function<void()> rewardedVideoAdStarted;
  std::function<void()> rewardedVideoAdEnded;
};

/// Error codes of the providers here.
enum AdErrorCode : int { kAdNoFill = 509, kAdLoadFailed = 510, kAdShowFailed = 520, kAdNotReady = 524 };

class AdProvider {
 public:
  virtual ~AdProvider() = default;

  /// Starts the network for the given units; a rewarded video then becomes available by itself.
  virtual void Init(std::string_view appKey, std::span<const AdUnit> units) = 0;
  virtual void SetClientSideCallbacks(bool on) = 0;
  virtual std::string AdvertiserId() = 0;
  virtual void SetAdaptersDebug(bool on) = 0;

  virtual void LoadInterstitial() = 0;
  virtual bool IsInterstitialReady() = 0;
  virtual void ShowInterstitial() = 0;

  virtual bool IsRewardedVideoAvailable() = 0;
  virtual void ShowRewardedVideo() = 0;

  virtual void LoadBanner(AdBannerSize size, AdBannerPosition position) = 0;
  virtual void DisplayBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void DestroyBanner() = 0;

  /// The application was paused or resumed.
  virtual void OnApplicationPause(bool paused) = 0;
  virtual void ValidateIntegration() = 0;

  /// True while a full-screen ad covers the game.
  virtual bool IsShowingFullScreen() const = 0;

  /// Hands the events due by now to the handlers, in the order they happened. The event receiver calls it each frame.
  virtual void DeliverEvents() = 0;

  AdEventHandlers events;
};

/// What the network does in this run, from the setting ads.mode: "local" fills every request with a sample ad,
/// "no-fill" answers every load with no ad, "fail" fails every load.
enum class AdMode { Local, NoFill, Fail };

/// Parses "local", "no-fill" or "fail"; false for anything else.
bool ParseAdMode(std::string_view text, AdMode* mode);

/// The ad services of a world: the provider (a local one in the configured mode, made on first use) and the
/// application key from the settings. They end with the world.
class Ads {
 public:
  static Ads& Of(World& world);

  void Configure(AdMode mode, std::string appKey);
  AdMode mode() const { return mode_; }
  /// The key given to the network; the settings hold it, the repository never does.
  const std::string& appKey() const { return appKey_; }

  /// The provider, made on first use.
  AdProvider& provider();
  /// Replaces the provider (tests hand in their own).
  void Use(std::unique_ptr<AdProvider> provider);

 private:
  friend class AdsAccess;
  World* world_ = nullptr;
  AdMode mode_ = AdMode::Local;
  std::string appKey_;
  std::unique_ptr<AdProvider> provider_;
};

/// The network's event receiver: placed under the ad wrapper, it hands the provider's events to their handlers on
/// the main thread, once a frame.
class AdEventReceiver : public Component {
 public:
  static void Describe(Type<AdEventReceiver>& type);
  void OnFrame() override;
};

}  // namespace engine
