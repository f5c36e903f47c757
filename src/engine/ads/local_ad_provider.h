#pragma once
// An ad network of our own for a machine with no network: it fills requests with sample ads drawn from
// content/data/sample_ads.json, or (by mode) answers every load with no fill or a failure. Successes arrive on the
// next frame after a short load, failures after a longer delay, so a caller that reloads from its failure handler
// retries at a calm pace instead of every frame.
//
// A tap on an ad is the player's click: on the interstitial or the clip it is reported as their click; on the banner
// it opens the sample advertiser's page over the game (presented, and dismissed with its close control), and a tap
// on that page stands for leaving the game for the advertiser (no address is opened).
//
// A full-screen ad suspends the game as a device does: focus goes and the application pauses (every component hears
// it) until the ad closes, and while paused the world's game and unscaled clocks stand still. The ad itself counts
// real time.

#include <functional>
#include <string>
#include <vector>

#include "engine/ads/ad_provider.h"
#include "engine/reflect/object.h"

namespace engine {

class SceneObject;
class Text;
class World;

class LocalAdProvider : public AdProvider {
 public:
  /// Seconds from a request to its answer: a load that fills, and one that fails.
  static constexpr double kLoadSeconds = 0.25;
  static constexpr double kFailureSeconds = 2.0;
  /// Seconds of a rewarded clip.
  static constexpr double kClipSeconds = 5.0;

  LocalAdProvider(World& world, AdMode mode);
  ~LocalAdProvider() override;
  LocalAdProvider(const LocalAdProvider&) = delete;
  LocalAdProvider& operator=(const LocalAdProvider&) = delete;

  void Init(std::string_view appKey, std::span<const AdUnit> units) override;
  void SetClientSideCallbacks(bool on) override { (void)on; }
  std::string AdvertiserId() override { return "00000000-0000-0000-0000-000000000000"; }
  void SetAdaptersDebug(bool on) override { (void)on; }

  void LoadInterstitial() override;
  bool IsInterstitialReady() override { return interstitial_ == State::Ready; }
  void ShowInterstitial() override;

  bool IsRewardedVideoAvailable() override { return videoAvailable_; }
  void ShowRewardedVideo() override;

  void LoadBanner(AdBannerSize size, AdBannerPosition position) override;
  void DisplayBanner() override;
  void HideBanner() override;
  void DestroyBanner() override;

  void OnApplicationPause(bool paused) override { (void)paused; }
  void ValidateIntegration() override;
  bool IsShowingFullScreen() const override { return fullScreen_ != FullScreen::None; }
  void DeliverEvents() override;

  AdMode mode() const { return mode_; }
  /// True while the banner is on screen.
  bool IsBannerVisible() const;
  /// Real seconds left of the rewarded clip on screen; 0 when none.
  double ClipSecondsLeft() const;
  /// The close control of the full-screen ad, as a tap does.
  void CloseFullScreen();

 private:
  enum class State { None, Loading, Ready };
  enum class FullScreen { None, Interstitial, Video, BannerPage };
  struct Pending {
    double due;
    int frame;
    std::function<void()> fire;
  };

  void Queue(double delaySeconds, std::function<void()> fire);
  double Now() const;
  AdError LoadFailure() const;
  void Step();
  void MakeVideoAvailable();
  /// A copy of the ad's template with the next tip; `onTap` runs when the player taps the ad itself.
  SceneObject* ShowView(std::string_view templatePath, std::string_view tapTarget, std::function<void()> onTap);
  void OpenBannerPage();
  void SetText(SceneObject& view, std::string_view path, const std::string& text);
  void Suspend();
  void Resume();
  void PlaceBanner();
  std::string NextTip(std::string* title);

  World& world_;
  AdMode mode_;
  int system_ = 0;
  bool inited_ = false;
  std::vector<Pending> pending_;

  State interstitial_ = State::None;
  bool videoAvailable_ = false;
  bool videoLoading_ = false;
  FullScreen fullScreen_ = FullScreen::None;
  Ref<SceneObject> fullScreenView_;
  double clipStart_ = 0;
  bool clipDone_ = false;

  State banner_ = State::None;
  int bannerGeneration_ = 0;
  bool bannerHidden_ = false;
  AdBannerSize bannerSize_;
  AdBannerPosition bannerPosition_ = AdBannerPosition::Top;
  Ref<SceneObject> bannerView_;

  struct Tip {
    std::string title;
    std::string text;
  };
  std::vector<Tip> tips_;
  size_t nextTip_ = 0;
};

}  // namespace engine
