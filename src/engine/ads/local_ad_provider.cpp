/*
 * Plays an ad network inside the game: requests put their answers in a timed queue, and
 * DeliverEvents fires those that are due. ShowView builds the views from templates and wires their
 * close and tap buttons. Interstitial, video and banner page share one full-screen slot, so a
 * second is refused while one is up; opening one suspends the game, and CloseFullScreen frees the
 * slot and resumes. Step runs before each frame to advance the clip. The banner has its own view
 * and a generation counter that voids answers to outdated loads.
 */
#include "engine/ads/local_ad_provider.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/clock.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "engine/storage/files.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {

namespace {

// These templates and the part names below must agree with the content. A part that is not found
// is passed over without a log line, so an ad lacking AdClose would show with no close button
// wired.
constexpr std::string_view kBannerTemplate = "ads/SampleBanner";
constexpr std::string_view kInterstitialTemplate = "ads/SampleInterstitial";
constexpr std::string_view kVideoTemplate = "ads/SampleRewardedVideo";
constexpr std::string_view kCloseName = "AdClose";
// The part of each view that takes the player's tap on the ad itself.
constexpr std::string_view kCardName = "Card";
constexpr std::string_view kStripName = "Strip";
const AdPlacement kPlacement{"DefaultRewardedVideo", "Reward", 1};

// Depth first, so the first match in hierarchy order wins; the root's own name is never tested.
// Null when nothing matches.
SceneObject* FindNamed(const Transform& root, std::string_view name) {
  for (int i = 0; i < root.childCount(); ++i) {
    Transform* child = root.GetChild(i);
    if (child->sceneObject().name() == name) return &child->sceneObject();
    if (SceneObject* found = FindNamed(*child, name)) return found;
  }
  return nullptr;
}

}  // namespace

LocalAdProvider::LocalAdProvider(World& world, AdMode mode) : world_(world), mode_(mode) {
  // Runs whether or not an ad is up; Step returns at once when none is. The callback holds this,
  // so the destructor has to remove the system.
  system_ = world_.AddSystem(FramePhase::BeforeFrame, [this] { Step(); });
  std::string error;
  const auto file = world_.contentDir() / "data" / "sample_ads.json";
  if (auto text = ReadTextFile(file, &error)) {
    if (auto document = Json::Parse(*text, &error)) {
      for (const Json& tip : (*document)["tips"].items()) {
        tips_.push_back({tip["title"].AsString(), tip["text"].AsString()});
      }
    } else {
      LogError("{}: {}", file.string(), error);
    }
  }
  // NextTip takes a remainder by the number of tips, so the list must hold at least one entry even
  // when the file is unreadable, malformed or has no tips.
  if (tips_.empty()) tips_.push_back({"Sample ad", "This space shows a sample ad."});
}

LocalAdProvider::~LocalAdProvider() { world_.RemoveSystem(system_); }

// The clock itself: the world's real time stands still while an ad holds the game.
double LocalAdProvider::Now() const { return world_.clock().RealSeconds(); }

void LocalAdProvider::Queue(double delaySeconds, std::function<void()> fire) {
  // The frame is kept beside the due time so that even a zero delay waits for a later frame:
  // queued in frame 10, an event fires in frame 11 at the earliest.
  pending_.push_back({Now() + delaySeconds, world_.time().frameCount(), std::move(fire)});
}

void LocalAdProvider::DeliverEvents() {
  // Handlers may ask for more (a reload from a failure handler); those wait for a later frame.
  const int frame = world_.time().frameCount();
  const double now = Now();
  // Due events move out of the queue before the first one fires, since a handler may call Queue
  // and grow pending_ during the loop. They keep the order in which they were queued, not that of
  // their due times.
  std::vector<Pending> due;
  for (auto it = pending_.begin(); it != pending_.end();) {
    if (it->frame < frame && it->due <= now) {
      due.push_back(std::move(*it));
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
  for (Pending& event : due) event.fire();
}

AdError LocalAdProvider::LoadFailure() const {
  if (mode_ == AdMode::NoFill) return {kAdNoFill, "No fill: the sample network has no ad for this request"};
  return {kAdLoadFailed, "Load failed: the ad network cannot be reached"};
}

void LocalAdProvider::Init(std::string_view appKey, std::span<const AdUnit> units) {
  if (inited_) return;
  inited_ = true;
  LogInfo("local ad network ({}) starts for {} ad units{}",
          mode_ == AdMode::Local    ? "local"
          : mode_ == AdMode::NoFill ? "no-fill"
                                    : "fail",
          units.size(), appKey.empty() ? ", with no application key" : "");
  if (std::ranges::find(units, AdUnit::RewardedVideo) == units.end()) return;
  if (mode_ == AdMode::Local) {
    MakeVideoAvailable();
  } else {
    // The failing modes report once that no video is available; videoAvailable_ then stays false,
    // so a show ends in the not-ready error.
    Queue(kFailureSeconds, [this] {
      if (events.rewardedVideoAvailabilityChanged) events.rewardedVideoAvailabilityChanged(false);
    });
  }
}

// The network keeps one rewarded video loaded by itself.
void LocalAdProvider::MakeVideoAvailable() {
  // Called from Init and after a clip closes; the flags keep a second load from being queued while
  // one is under way or a video is waiting.
  if (videoLoading_ || videoAvailable_) return;
  videoLoading_ = true;
  Queue(kLoadSeconds, [this] {
    videoLoading_ = false;
    videoAvailable_ = true;
    if (events.rewardedVideoAvailabilityChanged) events.rewardedVideoAvailabilityChanged(true);
  });
}

void LocalAdProvider::LoadInterstitial() {
  if (interstitial_ != State::None || fullScreen_ == FullScreen::Interstitial) return;
  interstitial_ = State::Loading;
  if (mode_ == AdMode::Local) {
    Queue(kLoadSeconds, [this] {
      interstitial_ = State::Ready;
      if (events.interstitialAdReady) events.interstitialAdReady();
    });
  } else {
    Queue(kFailureSeconds, [this] {
      // Back to None before the handler runs, so a reload from inside it is accepted.
      interstitial_ = State::None;
      if (events.interstitialAdLoadFailed) events.interstitialAdLoadFailed(LoadFailure());
    });
  }
}

void LocalAdProvider::ShowInterstitial() {
  AdError error;
  // The tests run in order, and ShowView comes last because it creates the view. A failure falls
  // through to the shared error event after kFailureSeconds, and an ad that was loaded stays
  // loaded.
  if (fullScreen_ != FullScreen::None) {
    error = {kAdShowFailed, "Another ad is on screen"};
  } else if (interstitial_ != State::Ready) {
    error = {kAdNotReady, "No interstitial is loaded"};
  } else if (SceneObject* view = ShowView(kInterstitialTemplate, kCardName, [this] {
               Queue(0, [this] {
                 if (events.interstitialAdClicked) events.interstitialAdClicked();
               });
             })) {
    interstitial_ = State::None;
    fullScreen_ = FullScreen::Interstitial;
    fullScreenView_ = view;
    Suspend();
    Queue(0, [this] {
      if (events.interstitialAdOpened) events.interstitialAdOpened();
      if (events.interstitialAdShowSucceeded) events.interstitialAdShowSucceeded();
    });
    return;
  } else {
    error = {kAdShowFailed, "The sample interstitial cannot be drawn"};
  }
  Queue(kFailureSeconds, [this, error] {
    if (events.interstitialAdShowFailed) events.interstitialAdShowFailed(error);
  });
}

void LocalAdProvider::ShowRewardedVideo() {
  AdError error;
  if (fullScreen_ != FullScreen::None) {
    error = {kAdShowFailed, "Another ad is on screen"};
  } else if (!videoAvailable_) {
    error = {kAdNotReady, "No rewarded video is available"};
  } else if (SceneObject* view = ShowView(kVideoTemplate, kCardName, [this] {
               Queue(0, [this] {
                 if (events.rewardedVideoAdClicked) events.rewardedVideoAdClicked(kPlacement);
               });
             })) {
    videoAvailable_ = false;
    // Step reads the slot, the view and the clip's state, so all of them are set before the direct
    // call.
    fullScreen_ = FullScreen::Video;
    fullScreenView_ = view;
    clipStart_ = Now();
    clipDone_ = false;
    Step();  // the countdown shows its first number at once
    Suspend();
    Queue(0, [this] {
      if (events.rewardedVideoAdOpened) events.rewardedVideoAdOpened();
      if (events.rewardedVideoAvailabilityChanged) events.rewardedVideoAvailabilityChanged(false);
      if (events.rewardedVideoAdStarted) events.rewardedVideoAdStarted();
    });
    return;
  } else {
    error = {kAdShowFailed, "The sample video cannot be drawn"};
  }
  Queue(kFailureSeconds, [this, error] {
    if (events.rewardedVideoAdShowFailed) events.rewardedVideoAdShowFailed(error);
  });
}

double LocalAdProvider::ClipSecondsLeft() const {
  if (fullScreen_ != FullScreen::Video) return 0;
  return std::max(0.0, kClipSeconds - (Now() - clipStart_));
}

void LocalAdProvider::Step() {
  if (fullScreen_ == FullScreen::None) return;
  SceneObject* view = fullScreenView_.Get();
  if (view == nullptr) {
    CloseFullScreen();  // the view went with the world's end or a tool; the game must not stay suspended
    return;
  }
  if (fullScreen_ != FullScreen::Video || clipDone_) return;
  // At 3.2 s into the 5 s clip 1.8 s are left: the bar fills to 0.64 and the text, rounded up,
  // says 2 s.
  const double left = ClipSecondsLeft();
  if (SceneObject* progress = FindNamed(view->transform(), "Progress")) {
    if (auto* bar = progress->GetComponent<Image>()) bar->SetFillAmount(static_cast<float>(1 - left / kClipSeconds));
  }
  if (left > 0) {
    SetText(*view, "Countdown", fmt::format("Reward in {} s", static_cast<int>(std::ceil(left))));
    return;
  }
  // Set once a clip, so the end texts and the ended event come a single time; CloseFullScreen
  // reads it to decide on the reward.
  clipDone_ = true;
  SetText(*view, "Countdown", "Reward earned");
  if (SceneObject* close = FindNamed(view->transform(), kCloseName)) SetText(*close, "Label", "CLOSE");
  SetText(*view, "Footer", "Close to collect it.");
  Queue(0, [this] {
    if (events.rewardedVideoAdEnded) events.rewardedVideoAdEnded();
  });
}

void LocalAdProvider::CloseFullScreen() {
  if (fullScreen_ == FullScreen::None) return;
  const FullScreen closed = fullScreen_;
  // The slot is cleared before the view goes, so a repeated call returns at the top and no closing
  // event is queued twice.
  fullScreen_ = FullScreen::None;
  if (SceneObject* view = fullScreenView_.Get()) world_.Destroy(view);
  fullScreenView_ = nullptr;
  Resume();
  if (closed == FullScreen::Interstitial) {
    Queue(0, [this] {
      if (events.interstitialAdClosed) events.interstitialAdClosed();
    });
    return;
  }
  if (closed == FullScreen::BannerPage) {
    Queue(0, [this] {
      if (events.bannerAdScreenDismissed) events.bannerAdScreenDismissed();
    });
    return;
  }
  // Closing at 3 s leaves clipDone_ false and sends only the closed event; after the full 5 s the
  // reward event goes out just before it. The value is captured at closing, so the event does not
  // depend on later state.
  const bool rewarded = clipDone_;
  Queue(0, [this, rewarded] {
    if (rewarded && events.rewardedVideoAdRewarded) events.rewardedVideoAdRewarded(kPlacement);
    if (events.rewardedVideoAdClosed) events.rewardedVideoAdClosed();
  });
  MakeVideoAvailable();
}

// Focus goes before the pause, and Resume undoes the two in reverse order. Resume is called from
// CloseFullScreen alone, so an ad that suspends the game must end through that method.
void LocalAdProvider::Suspend() {
  world_.SetApplicationFocus(false);
  world_.SetApplicationPaused(true);
}

void LocalAdProvider::Resume() {
  world_.SetApplicationPaused(false);
  world_.SetApplicationFocus(true);
}

SceneObject* LocalAdProvider::ShowView(std::string_view templatePath, std::string_view tapTarget,
                                       std::function<void()> onTap) {
  SceneObject* view = world_.InstantiateTemplate(templatePath);
  if (view == nullptr) return nullptr;
  world_.KeepAcrossScenes(*view);
  std::string title;
  std::string tip = NextTip(&title);
  SetText(*view, "Title", title);
  SetText(*view, "Tip", tip);
  if (SceneObject* close = FindNamed(view->transform(), kCloseName)) {
    if (auto* button = close->GetComponent<Button>())
      button->onClick.AddListener([this](const Value&) { CloseFullScreen(); });
  }
  if (SceneObject* card = FindNamed(view->transform(), tapTarget)) {
    if (auto* button = card->GetComponent<Button>()) {
      button->onClick.AddListener([tap = std::move(onTap)](const Value&) { tap(); });
    }
  }
  return view;
}

void LocalAdProvider::SetText(SceneObject& view, std::string_view name, const std::string& text) {
  if (SceneObject* found = FindNamed(view.transform(), name)) {
    if (auto* label = found->GetComponent<Text>()) label->text = text;
  }
}

std::string LocalAdProvider::NextTip(std::string* title) {
  // Wraps round: with 3 tips, successive views take 0, 1, 2, 0. The counter is shared by all kinds
  // of ad.
  const Tip& tip = tips_[nextTip_++ % tips_.size()];
  *title = tip.title;
  return tip.text;
}

void LocalAdProvider::LoadBanner(AdBannerSize size, AdBannerPosition position) {
  if (SceneObject* view = bannerView_.Get()) world_.Destroy(view);
  bannerView_ = nullptr;
  // Each load gets a new number and its callback compares: after two quick loads the first holds
  // 1, the counter stands at 2, and the first answer is dropped without an event.
  const int generation = ++bannerGeneration_;
  banner_ = State::Loading;
  bannerHidden_ = false;
  bannerSize_ = size;
  bannerPosition_ = position;
  if (mode_ != AdMode::Local) {
    Queue(kFailureSeconds, [this, generation] {
      if (generation != bannerGeneration_) return;  // destroyed or reloaded since
      banner_ = State::None;
      if (events.bannerAdLoadFailed) events.bannerAdLoadFailed(LoadFailure());
    });
    return;
  }
  Queue(kLoadSeconds, [this, generation] {
    if (generation != bannerGeneration_) return;
    banner_ = State::Ready;
    if (SceneObject* view = ShowView(kBannerTemplate, kStripName, [this] { OpenBannerPage(); })) {
      bannerView_ = view;
      PlaceBanner();
      // Applies a HideBanner or DisplayBanner that came while the load was under way; the loaded
      // event follows even for a hidden banner.
      view->SetActive(!bannerHidden_);
    }
    if (events.bannerAdLoaded) events.bannerAdLoaded();
  });
}

// The banner's strip along the top or bottom edge, centred.
void LocalAdProvider::PlaceBanner() {
  SceneObject* view = bannerView_.Get();
  if (view == nullptr) return;
  SceneObject* strip = FindNamed(view->transform(), "Strip");
  auto* rect = strip ? strip->GetComponent<RectTransform>() : nullptr;
  if (rect == nullptr) return;
  // Anchor and pivot share the same y, 1 at the top and 0 at the bottom, so a zero position sets
  // the strip's edge flush with its parent's.
  const float y = bannerPosition_ == AdBannerPosition::Top ? 1.0f : 0.0f;
  rect->SetAnchorMin({0.5f, y});
  rect->SetAnchorMax({0.5f, y});
  rect->SetPivot({0.5f, y});
  rect->SetAnchoredPosition({0, 0});
  // Drawn in canvas units: the smart banner is a wide strip, the standard one the network's 320 by 50 doubled.
  rect->SetSizeDelta(bannerSize_.adaptive ? Vec2{728, 90} : Vec2{640, 100});
}

// The banner's click opens its page over the game, as a network's in-game browser does.
void LocalAdProvider::OpenBannerPage() {
  // The click is reported even when another full-screen ad keeps the page from opening.
  Queue(0, [this] {
    if (events.bannerAdClicked) events.bannerAdClicked();
  });
  if (fullScreen_ != FullScreen::None) return;
  SceneObject* page = ShowView(kInterstitialTemplate, kCardName, [this] {
    LogInfo("local ad network: the player leaves for the sample advertiser, who has no page to open");
    // Queued ahead of CloseFullScreen so that the left-application event is delivered before the
    // dismissed one.
    Queue(0, [this] {
      if (events.bannerAdLeftApplication) events.bannerAdLeftApplication();
    });
    CloseFullScreen();
  });
  if (page == nullptr) return;
  // The page tells more of what the banner showed.
  if (SceneObject* banner = bannerView_.Get()) {
    for (std::string_view part : {"Title", "Tip"}) {
      SceneObject* from = FindNamed(banner->transform(), part);
      if (auto* text = from ? from->GetComponent<Text>() : nullptr) SetText(*page, part, text->text);
    }
  }
  fullScreen_ = FullScreen::BannerPage;
  fullScreenView_ = page;
  Suspend();
  Queue(0, [this] {
    if (events.bannerAdScreenPresented) events.bannerAdScreenPresented();
  });
}

void LocalAdProvider::DisplayBanner() {
  bannerHidden_ = false;
  if (SceneObject* view = bannerView_.Get()) view->SetActive(true);
}

void LocalAdProvider::HideBanner() {
  bannerHidden_ = true;  // holds through a load still under way
  if (SceneObject* view = bannerView_.Get()) view->SetActive(false);
}

void LocalAdProvider::DestroyBanner() {
  // Raising the number voids a load still under way, which would otherwise bring the banner back.
  ++bannerGeneration_;
  banner_ = State::None;
  if (SceneObject* view = bannerView_.Get()) world_.Destroy(view);
  bannerView_ = nullptr;
}

bool LocalAdProvider::IsBannerVisible() const {
  const SceneObject* view = bannerView_.Get();
  return view != nullptr && view->activeSelf() && !view->destroying();
}

void LocalAdProvider::ValidateIntegration() { LogInfo("local ad network: integration complete, nothing to check"); }

}  // namespace engine
