/*
 * Plays scene changes frame by frame on a virtual clock and measures when the active scene
 * switches, when the cover goes and which scene names are remembered. Conditions are polled once a
 * frame, so times are exact to a frame or so, and the tolerances are given in frames. Loading,
 * ChangeScene and FadeEffect keep static values such as loadName and lastSceneName, which some
 * tests read or set directly. The last test stands outside the fixture because it brings its own
 * content folder.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/reflect/type.h"
#include "engine/scene/world.h"
#include "engine/temp_folder.h"
#include "game/core/flow/change_scene.h"
#include "game/core/flow/fade_effect.h"
#include "game/core/flow/loading.h"
#include "game/core/main.h"
#include "game/core/test_world.h"
#include "game/core/time/time_manager.h"

namespace game {
namespace {

/// Counts the calls a fade makes at full cover.
class FullCoverReceiver : public engine::Component {
 public:
  // DoFade is given the operation as text, so the registered string has to stay equal to the one
  // passed there.
  static void Describe(engine::Type<FullCoverReceiver>& type) {
    type.Base<engine::Component>().Operation("FadeChange", &FullCoverReceiver::FadeChange);
  }
  void FadeChange() { ++calls; }
  int calls = 0;
};
engine::Registration<FullCoverReceiver> receiverRegistration("FullCoverReceiver");

constexpr double kFrame = 1.0 / 60;

/// The shipped scenes, played on the world's virtual clock at 60 frames a second.
class SceneChangeTest : public ::testing::Test {
 protected:
  SceneChangeTest() { world().LoadScene("TestStart"); }
  // Fails a fixture test that leaves an Error line in the log, so a test that provokes one must
  // clear the log before it ends.
  ~SceneChangeTest() override {
    for (const auto& line : log.lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
  }

  engine::World& world() { return test.world(); }
  std::string scene() { return world().activeScene().name(); }
  double now() { return world().clock().RealSeconds(); }
  // The clock moves first, so whatever reads real time during the world's frame sees the new time.
  // Real time advances by kFrame even when the time scale is 0.
  void Frame() {
    dynamic_cast<engine::VirtualClock&>(world().clock()).Advance(kFrame);
    world().Frame(kFrame);
  }
  // Rounds to whole frames, 0.25 s to 15 and 0.2 s to 12, so a quotient just under a whole number
  // does not lose a frame.
  void Run(double seconds) {
    for (long i = std::lround(seconds / kFrame); i > 0; --i) Frame();
  }
  /// Runs frames until `done` holds, at most 10 s; gives the real time then.
  template <class F>
  double RunUntil(F done) {
    // Returns 0 without a frame when `done` already holds. Reaching the limit is no failure in
    // itself, so callers check the time or the scene afterwards.
    const double start = now();
    while (!done() && now() - start < 10) Frame();
    return now() - start;
  }

  engine::LogCapture log;
  testing_support::TestWorld test;
};

TEST_F(SceneChangeTest, LoadingCoversInHalfASecondThenLoadsTheTargetOverFramesEvenFromAFrozenGame) {
  TimeManager::SetScale(0);
  Loading::LoadScene("TestTarget", "Loading");
  const double covered = RunUntil([&] { return scene() == "Loading"; });
  EXPECT_NEAR(covered, 0.5, 2 * kFrame);
  EXPECT_EQ(ChangeScene::lastSceneName, "TestStart");
  Frame();
  EXPECT_EQ(world().time().timeScale(), 1) << "the loading scene's start delay needs game time";

  auto* loading = world().FindObjectOfType<Loading>();
  float progress = 0;
  // The added kFrame is the single frame run above, after the loading scene had appeared.
  const double uncovered = kFrame + RunUntil([&] { return world().Find("changer") == nullptr; });
  EXPECT_NEAR(uncovered, 0.5, 2 * kFrame);
  const double loaded = uncovered + RunUntil([&] {
                          // Keeps the last progress seen while the loading scene is active. The
                          // scene name is tested before `loading` is used, because the object may
                          // be gone once the scene has changed.
                          if (scene() == "Loading" && loading->async) progress = loading->async->progress();
                          return scene() == "TestTarget";
                        });
  EXPECT_NEAR(loaded, 1.0, 3 * kFrame) << "a second of game time after the loading scene started";
  EXPECT_EQ(progress, 0.9f) << "loaded over frames, held at 0.9 until activation";
}

TEST_F(SceneChangeTest, TimedLoadingWaitsItsTimeThenFadesToTheTarget) {
  // Loading the scene directly skips the covering fade, so the times below start at the loading
  // scene itself.
  Loading::loadName = "TestTarget";
  world().LoadScene("Loading");
  auto* loading = world().FindObjectOfType<Loading>();
  loading->isAsync = false;
  loading->keepTime = 0.5f;
  Run(0.25);
  // 0.25 s of a keepTime of 0.5 s gives 0.25 / 0.5 = 0.5.
  EXPECT_NEAR(loading->value, 0.5f, 0.05f);
  // The wait counts game time, then the fade covers in 0.5 s of real time.
  EXPECT_NEAR(0.25 + RunUntil([&] { return scene() == "TestTarget"; }), 1.0, 3 * kFrame);
  EXPECT_EQ(FadeEffect::LastSceneName, "Loading");
}

TEST_F(SceneChangeTest, AMissingTargetGoesBackToTheSceneBeforeTheChange) {
  Loading::LoadScene("Nowhere", "Loading");
  RunUntil([&] { return scene() == "Loading"; });
  RunUntil([&] { return scene() != "Loading"; });
  EXPECT_EQ(scene(), "TestStart");
  EXPECT_EQ(log.Count("there is no scene Nowhere", engine::LogLevel::Error), 1);

  // Come to the loading scene from itself: back to build index 0, where the game starts.
  log.Clear();
  // Written in lower case although the scene is called Loading, and still expected to lead to
  // index 0.
  ChangeScene::lastSceneName = "loading";
  Loading::loadName = "Nowhere";
  world().LoadScene("Loading");
  RunUntil([&] { return scene() != "Loading"; });
  EXPECT_EQ(scene(), world().sceneList()[0]);
  EXPECT_EQ(log.Count("there is no scene Nowhere", engine::LogLevel::Error), 1);
  // Drops the expected error line, which the fixture's destructor would otherwise report.
  log.Clear();
}

TEST_F(SceneChangeTest, ASecondLoadDuringTheCoverChangesOnlyTheTarget) {
  Loading::LoadScene("TestStart", "Loading");
  Run(0.2);
  // Comes 0.2 s into a cover of 0.5 s. TestTarget replaces the target, but the cover under way
  // still leads to Loading, not to TestStart.
  Loading::LoadScene("TestTarget", "TestStart");
  RunUntil([&] { return scene() == "Loading"; });
  EXPECT_EQ(scene(), "Loading");
  RunUntil([&] { return scene() == "TestTarget"; });
  EXPECT_EQ(scene(), "TestTarget");
}

TEST_F(SceneChangeTest, FadesRunOnRealTimeWhileTheGameIsFrozen) {
  TimeManager::SetScale(0);
  // The second argument works as a rate: 5 covers in 1 / 5 = 0.2 s and uncovers in another 0.2 s.
  ChangeScene::StartChange("TestTarget", 5);
  ChangeScene::StartChange("Loading", 5);  // ignored: the first change wins
  EXPECT_NEAR(RunUntil([&] { return scene() == "TestTarget"; }), 0.2, 2 * kFrame);
  EXPECT_NEAR(RunUntil([&] { return world().Find("changer") == nullptr; }), 0.2, 2 * kFrame);

  auto* receiver = world().CreateObject("Camera")->AddComponent<FullCoverReceiver>();
  FadeEffect::DoFade(0.5f, &receiver->sceneObject(), "FadeChange", 0.2f);
  EXPECT_NEAR(RunUntil([&] { return receiver->calls > 0; }), 0.5, 2 * kFrame);
  // Counted from full cover: the last argument, 0.2 s, plus 0.5 s of fade.
  EXPECT_NEAR(RunUntil([&] { return !FadeEffect::single; }), 0.7, 2 * kFrame);
  EXPECT_EQ(receiver->calls, 1);

  FadeEffect::DoChangeScene("TestStart", 0.5f, 0.2f);
  EXPECT_NEAR(RunUntil([&] { return scene() == "TestStart"; }), 0.5, 2 * kFrame);
  EXPECT_EQ(FadeEffect::LastSceneName, "TestTarget");
  RunUntil([&] { return !FadeEffect::single; });
  FadeEffect::BackLastScene(0.5f, 0.2f);
  RunUntil([&] { return scene() == "TestTarget"; });
  EXPECT_EQ(scene(), "TestTarget");
  EXPECT_EQ(world().time().timeScale(), 0);
}

TEST_F(SceneChangeTest, KillingEveryTweenAtFullCoverStillPaysAPromisedPayout) {
  const int before = Main::Sington().GetUserData()->money.get();
  // Both calls are due after 30 s, while the scene changes after about half a second, so neither
  // comes due by itself. The promised one must still run when the tweens are killed, and the plain
  // one must not.
  world().tweens().DelayedCall(30, [] { Main::EarnMoney(100, false, false); }).SetPromise();
  int dropped = 0;
  world().tweens().DelayedCall(30, [&] { ++dropped; });
  ChangeScene::StartChange("TestTarget", 2);
  RunUntil([&] { return scene() == "TestTarget"; });
  EXPECT_EQ(Main::Sington().GetUserData()->money.get(), before + 100);
  EXPECT_EQ(dropped, 0);
  EXPECT_EQ(world().tweens().ActiveCount(), 0);
}

TEST(FadeEffectTest, AFadeBelowTheRootOfItsTemplateRemovesTheWholeCopy) {
  engine::TempFolder content;
  std::filesystem::create_directories(content / "templates");
  // FadeEffect sits on the child, so destroying just its own object would leave FadeCanvas behind,
  // which the search by name below would find.
  content.Write("templates/FadeCanvas.json", R"({"name": "FadeCanvas", "components": [{"type": "Canvas"}],
    "children": [{"name": "Fader", "components": [{"type": "Image"}, {"type": "FadeEffect", "fader": ".:Image"}]}]})");
  testing_support::TestWorld test(content.path());
  engine::World& world = test.world();
  // The first pass lets the fade end by itself, the second kills its tweens at the start. The 30
  // frames are 0.5 s, well beyond a fade of 0.1 s each way.
  for (bool killed : {false, true}) {
    FadeEffect::DoFade(0.1f, nullptr, "", 0);
    ASSERT_TRUE(FadeEffect::single) << killed;
    if (killed) world.tweens().KillAll();
    for (int i = 0; i < 30; ++i) {
      dynamic_cast<engine::VirtualClock&>(world.clock()).Advance(kFrame);
      world.Frame(kFrame);
    }
    EXPECT_EQ(world.Find("FadeCanvas"), nullptr) << killed;
    EXPECT_FALSE(FadeEffect::single) << killed;
  }
}

}  // namespace
}  // namespace game
