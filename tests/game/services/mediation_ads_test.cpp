/*
 * Runs the ad wrapper against a local sample network, frame by frame on a virtual clock. The
 * fixture configures the network before a test first calls ads(), Run moves loads and clips
 * forward, and the tap helpers press the buttons of the sample ads. Results are read from several
 * sides: the reward callbacks, the log lines of the network's events, the provider's own state,
 * and a probe that counts pause and focus calls. A parameterised suite makes the same requests of
 * a network that delivers no ads.
 */
#include <gtest/gtest.h>

#include "engine/ads/local_ad_provider.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "engine/ui/controls/button.h"
#include "game/core/test_world.h"
#include "game/services/ads/mediation_ads_managers.h"

namespace game {
namespace {

// Counts the application callbacks that a full-screen ad sends to every component.
class AppProbe : public engine::Component {
 public:
  // Each direction has its own counter, so a doubled pause or a missing resume shows up as a
  // number.
  void OnApplicationPause(bool paused) override { paused ? ++pauses : ++resumes; }
  void OnApplicationFocus(bool focused) override { focused ? ++focusGained : ++focusLost; }
  int pauses = 0, resumes = 0, focusLost = 0, focusGained = 0;
};

class MediationAdsTest : public ::testing::Test {
 protected:
  // The mode and key are set before the wrapper exists, so it starts with them. The members below
  // are already built when this body runs, which makes world() usable here.
  explicit MediationAdsTest(engine::AdMode mode = engine::AdMode::Local) {
    engine::Ads::Of(world()).Configure(mode, "test-key");
    probe = world().CreateObject("Probe")->AddComponent<AppProbe>();
  }

  engine::World& world() { return test.world(); }
  // Gives access to what only the local network can tell, such as the seconds left in a clip. A
  // different provider makes the reference cast throw std::bad_cast.
  engine::LocalAdProvider& provider() {
    return dynamic_cast<engine::LocalAdProvider&>(engine::Ads::Of(world()).provider());
  }
  MediationAdsManagers& ads() {
    MediationAdsManagers* wrapper = MediationAdsManagers::Instance();
    if (wrapper == nullptr) throw std::logic_error("no wrapper");
    return *wrapper;
  }
  // Frames of 1/60 s on the virtual clock.
  void Run(double seconds) {
    // Adding 0.5 rounds to the nearest frame: 5.2 s gives 312, even if the product comes out
    // slightly below it. The clock moves first, so the frame sees the new time.
    for (int frames = static_cast<int>(seconds * 60 + 0.5); frames > 0; --frames) {
      dynamic_cast<engine::VirtualClock&>(world().clock()).Advance(1.0 / 60);
      world().Frame(1.0 / 60);
    }
  }
  void TapClose() {
    // The lookup by name is tried first; if it finds nothing, the active objects are searched and
    // the last match is taken.
    engine::SceneObject* close = world().Find("AdClose");
    if (close == nullptr) {
      for (engine::SceneObject* object : world().ActiveObjects()) {
        if (object->name() == "AdClose") close = object;
      }
    }
    ASSERT_NE(close, nullptr);
    close->GetComponent<engine::Button>()->Press();
  }
  void Tap(std::string_view name) {
    engine::SceneObject* found = nullptr;
    for (engine::SceneObject* object : world().ActiveObjects()) {
      // An object of the same name without a button is passed over, and the last match wins.
      if (object->name() == name && object->GetComponent<engine::Button>()) found = object;
    }
    ASSERT_NE(found, nullptr) << name;
    found->GetComponent<engine::Button>()->Press();
  }
  bool AdOnScreen() {
    for (engine::SceneObject* object : world().ActiveObjects()) {
      if (object->name() == "AdClose") return true;
    }
    return false;
  }

  // Declared before the world, so it is built earlier and destroyed later, and is in place while
  // the world is set up and torn down.
  engine::LogCapture log;
  testing_support::TestWorld test;
  AppProbe* probe = nullptr;
};

TEST_F(MediationAdsTest, AWatchedVideoCallsItsOneReceiverOnceAndSuspendsTheGameMeanwhile) {
  ads();
  Run(0.5);
  ASSERT_TRUE(MediationAdsManagers::IsRewardAdReady());
  int first = 0, second = 0;
  ads().ShowRewardAd([&first] { ++first; });
  ads().ShowRewardAd([&second] { ++second; });  // the last asker wins; the video already on screen goes on
  ASSERT_TRUE(AdOnScreen());
  // Two requests were made but one ad opened: a second one on top would have paused the game
  // twice.
  EXPECT_EQ(probe->pauses, 1);
  EXPECT_EQ(probe->focusLost, 1);

  // Three clocks noted while the ad is up. Run then moves the virtual clock by 5.2 s, yet game
  // time and unscaled time must not change at all and real time by no more than 0.02 s, or timers
  // in the game would run out behind the ad.
  const float gameTime = world().time().time();
  const float unscaledTime = world().time().unscaledTime();
  const double realTime = world().time().realtimeAsDouble();
  Run(5.2);
  EXPECT_EQ(world().time().time(), gameTime);
  EXPECT_EQ(world().time().unscaledTime(), unscaledTime);
  EXPECT_NEAR(world().time().realtimeAsDouble(), realTime, 0.02);  // waits in real seconds hold too
  EXPECT_EQ(second, 0);  // the reward comes when the player closes the finished clip
  TapClose();
  Run(0.1);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(probe->resumes, 1);
  EXPECT_EQ(probe->focusGained, 1);
  EXPECT_GT(world().time().time(), gameTime);
  EXPECT_EQ(log.Count("RewardedVideoAdRewardedEvent, amount = 1 name = Reward"), 1);

  ads().CompleteRewardVideo();  // a stray second reward event finds no receiver
  Run(1);
  EXPECT_EQ(second, 1);
  EXPECT_FALSE(AdOnScreen());
  EXPECT_EQ(log.Count("", engine::LogLevel::Error), 0);
}

TEST_F(MediationAdsTest, AVideoClosedEarlyCallsNothingAndTheNextShowReplacesTheReceiver) {
  ads();
  Run(0.5);
  int early = 0, later = 0;
  ads().ShowRewardAd([&early] { ++early; });
  Run(2);
  // With more than 2.5 s of the clip left, the close comes well before the reward is earned.
  EXPECT_GT(provider().ClipSecondsLeft(), 2.5);
  TapClose();
  Run(1);
  EXPECT_EQ(early, 0);
  EXPECT_FALSE(AdOnScreen());
  // The game resumes after an early close as well; only the reward is lost.
  EXPECT_EQ(probe->resumes, 1);

  ASSERT_TRUE(MediationAdsManagers::IsRewardAdReady());  // the network loads another by itself
  ads().ShowRewardAd([&later] { ++later; });
  Run(5.1);
  TapClose();
  Run(0.1);
  // The early receiver stays at 0 through a clip watched to its end, so the new request replaced
  // it and did not join it.
  EXPECT_EQ(early, 0);
  EXPECT_EQ(later, 1);
}

TEST_F(MediationAdsTest, AnInterstitialAskedForDuringAVideoDoesNoHarm) {
  ads();
  Run(0.5);
  ASSERT_TRUE(MediationAdsManagers::IsInterstitialAdReady());
  int rewards = 0;
  ads().ShowRewardAd([&rewards] { ++rewards; });
  // An interstitial is ready, but the video holds the screen. This request must fail without a
  // second pause and without touching the video's receiver.
  ads().ShowInterstitialAds();
  Run(5.2);
  TapClose();
  Run(0.1);
  EXPECT_EQ(rewards, 1);
  // One close empties the screen, so no interstitial was waiting behind the video.
  EXPECT_FALSE(AdOnScreen());
  EXPECT_EQ(probe->pauses, 1);
  EXPECT_EQ(probe->resumes, 1);
  Run(2.5);  // the failed show reloads; the interstitial is ready again and opens and closes as usual
  ASSERT_TRUE(MediationAdsManagers::IsInterstitialAdReady());
  ads().ShowInterstitialAds();
  ASSERT_TRUE(AdOnScreen());
  TapClose();
  Run(0.5);
  // One closed event in the whole test: the request that failed during the video must not have
  // produced another.
  EXPECT_EQ(log.Count("InterstitialAdClosedEvent"), 1);
  EXPECT_TRUE(MediationAdsManagers::IsInterstitialAdReady());
  EXPECT_EQ(probe->resumes, 2);
}

TEST_F(MediationAdsTest, AHideGivenDuringALoadHoldsAndLocksKeepTheBannerHidden) {
  ads();
  Run(0.5);  // the first fetch loads the banner hidden: nobody wanted it
  EXPECT_TRUE(MediationAdsManagers::bannerLoaded);
  // Loaded and visible are separate states: the wrapper keeps the first, and the provider is asked
  // for the second.
  EXPECT_FALSE(provider().IsBannerVisible());

  const BannerShowOptions bottom(engine::AdBannerPosition::Bottom, PromotBannerType::Banner);
  ads().ShowBannerAd(bottom);  // other options: a reload
  // This comes while the reload is still under way. The load finishes during the next half second
  // and must not put the banner on screen.
  ads().HideBannerAd();
  Run(0.5);
  EXPECT_FALSE(provider().IsBannerVisible());
  ads().ShowBannerAd(bottom);  // loaded with these options: only displayed
  // Visible without a frame in between, so a fresh load cannot be what brought it up.
  EXPECT_TRUE(provider().IsBannerVisible());
  EXPECT_TRUE(MediationAdsManagers::IsInShowingBanner());

  engine::SceneObject* a = world().CreateObject("A");
  engine::SceneObject* b = world().CreateObject("B");
  MediationAdsManagers::LockBanner(*a);
  MediationAdsManagers::LockBanner(*b);
  // Locks are held per object: after A lets go, B's lock still hides the banner.
  MediationAdsManagers::UnLockBanner(*a);
  EXPECT_FALSE(provider().IsBannerVisible());
  EXPECT_TRUE(MediationAdsManagers::IsWaitingBySpecialItem(b));
  world().DestroyImmediate(b);  // a destroyed holder drops out at the next test
  EXPECT_FALSE(MediationAdsManagers::HasLockByItems());
  // A locks and unlocks once more now that B is gone. The unlock finds no other holder and
  // displays the banner.
  MediationAdsManagers::LockBanner(*a);
  MediationAdsManagers::UnLockBanner(*a);
  EXPECT_TRUE(provider().IsBannerVisible());
}

TEST_F(MediationAdsTest, TapsOnTheSampleAdsAreTheNetworksClicksAndTheBannersPageSuspendsTheGame) {
  // This call makes the wrapper and asks before a frame has run; by the second request the ad has
  // had half a second to load.
  ads().ShowInterstitialAds();
  Run(0.5);
  ads().ShowInterstitialAds();
  Run(0.1);
  Tap("Card");
  Run(0.1);
  EXPECT_EQ(log.Count("InterstitialAdClickedEvent"), 1);
  TapClose();
  Run(0.5);

  ads().ShowRewardAd([] {});
  Run(0.1);
  Tap("Card");
  Run(0.1);
  EXPECT_EQ(log.Count("RewardedVideoAdClickedEvent, name = DefaultRewardedVideo"), 1);
  TapClose();
  Run(0.5);

  ads().ShowBannerAd();
  Run(0.5);
  ASSERT_TRUE(provider().IsBannerVisible());
  // The two earlier ads have each paused and resumed the game, so after the banner's page closes
  // both counters must stand one above this number.
  const int pauses = probe->pauses;
  Tap("Strip");
  Run(0.1);
  EXPECT_EQ(log.Count("BannerAdClickedEvent"), 1);
  EXPECT_EQ(log.Count("BannerAdScreenPresentedEvent"), 1);
  EXPECT_TRUE(provider().IsShowingFullScreen());
  EXPECT_EQ(probe->pauses, pauses + 1);
  Tap("Card");  // leaves for the advertiser
  Run(0.1);
  EXPECT_EQ(log.Count("BannerAdLeftApplicationEvent"), 1);
  EXPECT_EQ(log.Count("BannerAdScreenDismissedEvent"), 1);
  EXPECT_FALSE(provider().IsShowingFullScreen());
  EXPECT_EQ(probe->resumes, pauses + 1);

  // The second visit ends with the close button instead of the card. The page is dismissed again,
  // making two, but the player has not left for the advertiser, so that count stays at one.
  Tap("Strip");
  Run(0.1);
  TapClose();
  Run(0.1);
  EXPECT_EQ(log.Count("BannerAdScreenDismissedEvent"), 2);
  EXPECT_EQ(log.Count("BannerAdLeftApplicationEvent"), 1);
  EXPECT_FALSE(AdOnScreen());
}

class MediationAdsEmptyTest : public MediationAdsTest, public ::testing::WithParamInterface<engine::AdMode> {
 protected:
  // GetParam is already valid while the fixture is being constructed, so the mode can be handed to
  // the base, which needs it before the wrapper is made.
  MediationAdsEmptyTest() : MediationAdsTest(GetParam()) {}
};

TEST_P(MediationAdsEmptyTest, NothingHangsOrSpinsAndTheWrapperKeepsReloadingAtItsPace) {
  ads();
  int rewards = 0;
  // Twelve rounds of both requests, each followed by 60 frames. As no ad opens, the game is not
  // suspended, and its own time must reach about 12 s.
  for (int second = 0; second < 12; ++second) {
    ads().ShowRewardAd([&rewards] { ++rewards; });
    ads().ShowInterstitialAds();
    Run(1);
  }
  EXPECT_EQ(rewards, 0);
  EXPECT_FALSE(AdOnScreen());
  EXPECT_FALSE(MediationAdsManagers::IsRewardAdReady());
  EXPECT_FALSE(MediationAdsManagers::bannerLoaded);
  EXPECT_EQ(probe->pauses, 0);
  EXPECT_NEAR(world().time().time(), 12, 0.1);
  // One failed load every 2 s, each followed by a new request: about six in 12 s, never one a frame.
  const int failures = log.Count("InterstitialAdLoadFailedEvent, code: ");
  // The range allows for where the first load falls within the two seconds. A retry in each frame
  // would give about 720 failures instead.
  EXPECT_GE(failures, 4);
  EXPECT_LE(failures, 7);
  const int bannerFailures = log.Count("BannerAdLoadFailedEvent, code: ");
  EXPECT_GE(bannerFailures, 4);
  EXPECT_LE(bannerFailures, 7);
  EXPECT_EQ(log.Count("", engine::LogLevel::Error), 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, MediationAdsEmptyTest, ::testing::Values(engine::AdMode::NoFill, engine::AdMode::Fail));

TEST_F(MediationAdsTest, TheSettingsKeyReachesTheNetworkAndASecondWrapperRemovesItself) {
  EXPECT_EQ(ads().appKey, "test-key");
  engine::SceneObject* copy = world().InstantiateTemplate("MediationAdsManagers");
  ASSERT_NE(copy, nullptr);
  Run(0.1);
  EXPECT_EQ(MediationAdsManagers::Instance(), &ads());
  int wrappers = 0;
  for (engine::SceneObject* object : world().ActiveObjects()) {
    // Each object carrying the component adds one, so a copy would be found under whatever name it
    // has.
    wrappers += object->GetComponent<MediationAdsManagers>() != nullptr;
  }
  EXPECT_EQ(wrappers, 1);
}

}  // namespace
}  // namespace game
