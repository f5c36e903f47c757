/*
 * Drives the service layer through its facade in a simulated world: ads, banners, house-ad choice,
 * store links and version actions. A test gets the facade through sdk(), runs frames so that
 * components start and ads load, makes a call, then reads the log, the preferences or scene
 * objects found by name. An object named AdClose stands for a full-screen ad being up, and
 * pressing it is how a player ends that ad. The shared fixture reads the captured log in its
 * destructor, so a test that provokes an error must clear the log or allow errors beforehand.
 */
#include <gtest/gtest.h>

#include "engine/base/json.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/rect_transform.h"
#include "game/promotion/client/promot_system_managers.h"
#include "game/rewards/reward_watch_ad_button.h"
#include "game/services/app_infos.h"
#include "game/services/rateme/rateme_level_handler.h"
#include "game/services/sdk_manager.h"
#include "game/services/service_fixture.h"
#include "game/services/service_widgets.h"

namespace game {
namespace {

using testing_support::ServiceTest;
using AdType = SDKManager::InterstitialAdsType;

// Counts the rewards one component receives, so that with two of them in the scene a test can tell
// which was called and how often.
class RewardProbe : public SDKComponent {
 public:
  void OnRewardAdCompleted() override { ++rewards; }
  int rewards = 0;
};

class FacadeTest : public ServiceTest {
 protected:
  // Asks for the facade, which is made on the first request. A null result throws, because gtest's
  // ASSERT macros work only in functions that return void and this one returns a reference.
  SDKManager& sdk() {
    SDKManager* made = SDKManager::Instance();
    if (!made) throw std::logic_error("no facade");
    return *made;
  }
  // With no ad on screen the assertion leaves this helper alone: the test is marked as failed, but
  // its next lines still run.
  void PressClose() {
    engine::SceneObject* close = Named("AdClose");
    ASSERT_NE(close, nullptr);
    close->GetComponent<engine::Button>()->Press();
  }
};

TEST_F(FacadeTest, IsMadeOnceFromItsTemplateStartsTheServicesAndOutlivesTheScene) {
  SDKManager& made = sdk();
  EXPECT_EQ(made.sceneObject().name(), "SDKManager");
  ASSERT_NE(made.appInfos.Get(), nullptr);
  ASSERT_NE(made.publisherInfos.Get(), nullptr);
  EXPECT_NE(MediationAdsManagers::Instance(), nullptr);
  EXPECT_NE(PromotSystemManagers::Instance(), nullptr);
  EXPECT_NE(Named("AnalyticsSington"), nullptr);
  EXPECT_NE(Named("AppVersionAction"), nullptr);

  // A second copy destroys itself; a scene change leaves the facade alone.
  world().InstantiateTemplate("SDKManager");
  Run(0.1);
  // The count is taken after a few frames, when the copy has had time to remove itself.
  EXPECT_EQ(world().FindObjectsOfType<SDKManager>().size(), 1u);
  // The new scene holds one plain object and no facade, so the pointer compared below can match
  // only if the first facade survived the change.
  world().LoadSceneFromJson("Next", *engine::Json::Parse(R"({"objects": [{"name": "A"}]})", nullptr));
  Run(0.1);
  EXPECT_EQ(SDKManager::Instance(), &made);
}

TEST_F(FacadeTest, AWatchedVideoReachesItsOneReceiverOnceAndAnEarlyCloseNothing) {
  RewardProbe* first = world().CreateObject("First")->AddComponent<RewardProbe>();
  RewardProbe* second = world().CreateObject("Second")->AddComponent<RewardProbe>();
  sdk();
  // Half a second is enough for the sample network to load a clip, which the next assertion
  // requires.
  Run(0.5);
  ASSERT_TRUE(sdk().IsRewardAdReady());
  // The reward comes when the player closes the finished clip.
  sdk().WatchRewardAd(first);
  // 312 frames of 1/60 s, just past the end of the clip, which lasts about five seconds.
  Run(5.2);
  PressClose();
  Run(0.1);
  EXPECT_EQ(first->rewards, 1);
  EXPECT_EQ(second->rewards, 0);

  // Closed early: nothing.
  Run(0.5);
  ASSERT_TRUE(sdk().IsRewardAdReady());
  sdk().WatchRewardAd(second);
  Run(1);
  PressClose();
  // Six seconds exceed the whole length of the clip, so a reward that was merely late would have
  // arrived by now.
  Run(6);
  EXPECT_EQ(first->rewards, 1);
  EXPECT_EQ(second->rewards, 0);

  // A receiver gone before its reward is skipped with a line.
  Run(0.5);
  sdk().WatchRewardAd(first);
  // The receiver goes while its video is on screen. The pointer first must not be read from here
  // on, so the checks below use second and the log.
  world().Destroy(&first->sceneObject());
  Run(5.2);
  PressClose();
  Run(0.1);
  EXPECT_EQ(second->rewards, 0);
  EXPECT_EQ(log.Count("Ignore Null rewardResultMessTarget"), 1);
}

TEST_F(FacadeTest, InterstitialsOffForGoodShowNothingAndStayOffAfterARestart) {
  // Stored before the facade is made, as a restarted game would find the choice of an earlier run.
  prefs().SetInt("IsInterstitialOpen", 0);
  sdk();
  Run(0.5);
  EXPECT_FALSE(sdk().isAdmobInterstitialOpen);
  EXPECT_TRUE(sdk().isAdmobBannerOpen);
  // The switch stops the showing, not the loading. Since an ad is ready, the missing close button
  // below is due to the switch and not to an empty network.
  EXPECT_TRUE(sdk().IsInterstitialAdReady());
  sdk().ShowInterstitialAds(AdType::InterstitialAd, false);
  SDKManager::ShowInterstitialAdByCheckAllAdTypes(InterstitialAdPosition::GameFail, false);
  Run(0.5);
  EXPECT_EQ(Named("AdClose"), nullptr);
  // The positioned call still counts the ready interstitial.
  EXPECT_EQ(prefs().GetInt("GameFail_interstitial popup times {0}"), 1);

  sdk().CloseAdMobeBannerAllTheTime();
  // Reads with a default of 1, so a preference that was not written fails here instead of passing
  // as 0.
  EXPECT_EQ(prefs().GetInt("IsBannerOpen", 1), 0);
  EXPECT_FALSE(sdk().isAdmobBannerOpen);
}

TEST_F(FacadeTest, APositionedInterstitialShowsTheReadyNetworkOne) {
  sdk();
  Run(0.5);
  SDKManager::ShowInterstitialAdByCheckAllAdTypes(InterstitialAdPosition::ExitDialog, false);
  Run(0.2);
  // With the switch left alone, the call that showed nothing in the test above opens the ad, and
  // it is counted in the same way.
  EXPECT_NE(Named("AdClose"), nullptr);
  EXPECT_EQ(prefs().GetInt("ExitDialog_interstitial popup times {0}"), 1);
}

TEST_F(FacadeTest, OnlyASceneWithABannerComponentShowsTheBannerAndLeavingItTakesItDown) {
  sdk();
  Run(1);
  EXPECT_FALSE(MediationAdsManagers::IsWantShowShowBanner());
  // Named looks through active objects only, so null means that the banner is hidden or gone.
  EXPECT_EQ(Named("SampleBanner"), nullptr);

  engine::SceneObject* screen = world().CreateObject("Screen");
  screen->AddComponent<SDKBannerAdComponent>();
  Run(1);
  EXPECT_TRUE(SDKBannerAdComponent::hasInitAdmob);
  EXPECT_TRUE(MediationAdsManagers::IsInShowingBanner());
  EXPECT_NE(Named("SampleBanner"), nullptr);

  // A screen that must stay clear holds it hidden while it is up.
  engine::SceneObject* dialog = world().CreateObject("Dialog");
  BannerToggler* toggler = dialog->AddComponent<BannerToggler>();
  // The lock hides the banner without withdrawing the scene's request for it, so the unlock alone
  // brings it back.
  toggler->LockBanner();
  Run(0.2);
  EXPECT_FALSE(MediationAdsManagers::IsInShowingBanner());
  toggler->UnLockBanner();
  Run(0.2);
  EXPECT_TRUE(MediationAdsManagers::IsInShowingBanner());

  // Deactivating the screen withdraws the request itself, unlike the lock above: the wanted state
  // turns false as well as the visible one.
  screen->SetActive(false);
  Run(0.2);
  EXPECT_FALSE(MediationAdsManagers::IsWantShowShowBanner());
  EXPECT_EQ(Named("SampleBanner"), nullptr);
}

TEST_F(FacadeTest, ABannerComponentAsksForThePositionAndSizeItsSceneGivesIt) {
  sdk();
  Run(0.5);
  // The component comes from scene data here, so the names Bottom and Banner must have been read
  // into its ShowOption before it asks for a banner. The expected value below is built from the
  // same two choices in code.
  world().LoadSceneFromJson("Screen", *engine::Json::Parse(R"({"objects": [{"name": "Banner", "components": [
      {"type": "SDKBannerAdComponent", "ShowOption": {"Position": "Bottom", "Size": "Banner"}}]}]})",
                                                           nullptr));
  Run(1);
  const BannerShowOptions wanted(engine::AdBannerPosition::Bottom, PromotBannerType::Banner);
  EXPECT_EQ(MediationAdsManagers::preBannerShowOptions, wanted);
  EXPECT_TRUE(MediationAdsManagers::IsInShowingBanner());
  engine::SceneObject* strip = Named("Strip");
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(strip->GetComponent<engine::RectTransform>()->anchorMin().y, 0);  // along the bottom edge
}

TEST_F(FacadeTest, WithNetworkBannersOffRemotelyABannerComponentForcesTheHouseBanner) {
  sdk();
  // The flag is a string, and it is set before the component is added so that it is in place when
  // the component picks its banner option.
  PromotSystemManagers::Instance()->promotFlag.enable_cash_ad_banner = "0";
  SDKBannerAdComponent* banner = world().CreateObject("Screen")->AddComponent<SDKBannerAdComponent>();
  Run(0.5);
  EXPECT_EQ(banner->promotBannerOption, SDKBannerAdComponent::PromotBannerOption::ForcePromotBanner);
  // The facade keeps the object that forces the house banner, and CloseBanner below must empty
  // this slot again.
  EXPECT_EQ(sdk().specialPromotBannerOptionBanenr.Get(), &banner->sceneObject());
  // The network banner is held hidden by the forcing screen alone; no house game is ready, so none shows either.
  EXPECT_TRUE(MediationAdsManagers::HasLockByItems());
  EXPECT_FALSE(MediationAdsManagers::IsInShowingBanner());
  EXPECT_FALSE(PromotSystemManagers::IsInShowingBanner());
  banner->CloseBanner();
  EXPECT_EQ(sdk().specialPromotBannerOptionBanenr.Get(), nullptr);
}

TEST_F(FacadeTest, HouseTypesAreMixedOnlyAmongReadyOnes) {
  // One draw: the type passed in, which of the two house types are ready, and the one result
  // allowed.
  struct Case {
    AdType given;
    bool house, fullScreen;
    AdType expected;
  };
  // Rows whose outcome is fixed. A network interstitial passes through even with both house types
  // ready, and a house type stays as it is when neither is ready. With one ready, that one comes
  // out: full-screen given with only the plain type ready becomes plain.
  const Case cases[] = {
      {AdType::InterstitialAd, true, true, AdType::InterstitialAd},
      {AdType::InterstitialHouseAd, false, false, AdType::InterstitialHouseAd},
      {AdType::InterstitialHouseAd, true, false, AdType::InterstitialHouseAd},
      {AdType::InterstitialHouseAd, false, true, AdType::FullScreenInterstitialHouseAd},
      {AdType::FullScreenInterstitialHouseAd, true, false, AdType::InterstitialHouseAd},
  };
  for (const Case& c : cases) {
    // Repeated because the choice can be random. A swap with a chance of 0.51 would escape twenty
    // draws less than once in a million.
    for (int draw = 0; draw < 20; ++draw) {
      // The call changes its argument in place, so each draw needs a fresh copy of the given type.
      AdType type = c.given;
      SDKManager::CheckRandomHouseAdType(type, c.house, c.fullScreen);
      EXPECT_EQ(type, c.expected) << static_cast<int>(c.given) << c.house << c.fullScreen;
    }
  }
  // With both ready, the other type wins 51 draws in 100.
  int swapped = 0;
  for (int draw = 0; draw < 2000; ++draw) {
    AdType type = AdType::InterstitialHouseAd;
    SDKManager::CheckRandomHouseAdType(type, true, true);
    swapped += type == AdType::FullScreenInterstitialHouseAd;
  }
  // For 2000 draws at 0.51 the standard deviation of the share is about 0.011, so the tolerance of
  // 0.05 is more than four deviations wide and a chance failure is very rare.
  EXPECT_NEAR(swapped / 2000.0, 0.51, 0.05);
}

TEST_F(FacadeTest, StorePagesFollowTheTemplate) {
  EXPECT_EQ(sdk().GetGameMarketUrl(), "market://details?id=com.haulyard.game");
  sdk().ShowGameRatePage();
  EXPECT_TRUE(sdk().IsRatemeDisabled());
  // The address the facade hands out has the market form, while the one opened is the web page of
  // the same package.
  EXPECT_EQ(log.Count("play.google.com/store/apps/details?id=com.haulyard.game"), 1);
  sdk().ResetRateme();
  EXPECT_FALSE(sdk().IsRatemeDisabled());

  PublisherInfos& publisher = *sdk().publisherInfos.Get();
  EXPECT_EQ(publisher.PublisherPageUrl(), "market://search?q=pub:Haulyard");
  // Setting the id turns the page from a search by name into the page of that id. The reference
  // reaches the facade's own data, so the more-games call below opens the new page too.
  publisher.AndroidPublisherID = "123";
  EXPECT_EQ(publisher.PublisherPageUrl(), "https://play.google.com/store/apps/dev?id=123");
  // No game list is loaded, so more games lead to the publisher's page, and a keyword is counted.
  MoreGameButton::OpenMoreGames(false, MoreGameDialogType::SplashMoreGameList, "title");
  EXPECT_EQ(prefs().GetInt("title tap times {0}"), 1);
  EXPECT_EQ(log.Count("open address https://play.google.com/store/apps/dev?id=123"), 1);
}

class MissingTemplateTest : public ServiceTest {
 protected:
  // False puts the world on an empty folder, where missing content may be logged as an error. The
  // flag is read in the fixture's destructor, so setting it in this body is early enough.
  MissingTemplateTest() : ServiceTest(false) { allowErrors = true; }
};

TEST_F(MissingTemplateTest, TheFacadeStillWorksWithTheDefaultKeyAndOpensNoLink) {
  SDKManager* sdk = SDKManager::Instance();
  ASSERT_NE(sdk, nullptr);
  EXPECT_EQ(sdk->ratemePrefsKey(), "ratemeDisabled");
  EXPECT_FALSE(sdk->IsRewardAdReady());  // no wrapper without its template
  // With no template there are no addresses to open, and these calls must return quietly. The
  // rating page still stores its disabled flag, under the default key.
  sdk->WatchRewardAd(nullptr);
  sdk->ShowGameRatePage();
  sdk->GoToPublisherPage();
  sdk->OpenFacebook();
  EXPECT_EQ(prefs().GetInt("ratemeDisabled"), 1);
  EXPECT_TRUE(sdk->IsRatemeDisabled());
  EXPECT_EQ(log.Count("open address"), 0);
  // The rate-me handler has no fallback.
  EXPECT_EQ(RatemeLevelHandler::GetInstance(), nullptr);
}

TEST_F(FacadeTest, CallersSkipAMissingFacade) {
  // Removes the facade within the call, so the next line sees the null without a frame in between.
  world().DestroyImmediate(&sdk().sceneObject());
  ASSERT_EQ(SDKManager::Instance(), nullptr);  // made once a run, never again
  RewardWatchAdButton* button = world().CreateObject("Watch")->AddComponent<RewardWatchAdButton>();
  Run(0.1);
  // From here to the banner component, each caller has to do without the facade: no crash, no link
  // opened, and no ad reported as ready by the button.
  button->OnClickWatchVideo();
  MoreGameButton::OpenMoreGames(true, MoreGameDialogType::TapSperatorMoreGame, "");
  RatemeButton::ShowGameRatePage();
  world().CreateObject("Banner")->AddComponent<SDKBannerAdComponent>();
  Run(0.1);
  EXPECT_FALSE(button->adStateFlag);
  EXPECT_EQ(log.Count("open address"), 0);
}

TEST_F(FacadeTest, AVersionActionRunsOnceEvenWhenItThrows) {
  int runs = 0;
  // Both actions belong to version 1.0 and differ in the second field, which is part of the stored
  // key, so running one doesn't mark the other as done.
  const std::vector<AppVersionAction::VersionAction> actions = {{"1.0", "1", [&runs] { ++runs; }},
                                                                {"1.0", "2", [&runs] {
                                                                   ++runs;
                                                                   throw std::runtime_error("no disk");
                                                                 }}};
  AppVersionAction::VersionAction::CheckAndInvoke(actions);
  // The second pass must find both marked. Runs stays at 2; it would be 3 if the action that threw
  // were tried again, and 4 if nothing were remembered.
  AppVersionAction::VersionAction::CheckAndInvoke(actions);
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(prefs().GetInt("VersionAction (1.0:2)"), 1);
  EXPECT_EQ(log.Count("VersionAction (1.0:2) exception Invoke Addition Action : no disk", engine::LogLevel::Error), 1);
  EXPECT_EQ(log.Count("VersionAction (1.0:1) Has Been Invoke Addition Action"), 1);
  log.Clear();  // the caught exception is the point of this test
}

}  // namespace
}  // namespace game
