/*
 * Drives TimeManager and its TimeFreezer component inside a real World, reading the scale both
 * from TimeManager and from the engine. Enabling or disabling a popup takes or drops locks, and
 * TimeManager answers for them at once. The engine's own scale is compared only after Frames has
 * run. The captured log tells how many corrections were made.
 */
#include "game/core/time/time_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/log.h"
#include "game/core/test_world.h"

namespace game {
namespace {

class TimeManagerTest : public ::testing::Test {
 protected:
  engine::World& world() { return test.world(); }
  float engineScale() { return world().time().timeScale(); }
  void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) world().Frame(1.0 / 60);
  }
  /// A popup carrying a freezer set up before it is first enabled.
  engine::SceneObject* Popup(bool alwaysFreeze, bool alwaysUnFreeze, std::vector<std::string> keywords = {}) {
    engine::SceneObject* popup = world().CreateObject("Popup");
    // An active object would enable the freezer as soon as it is added, before its flags and
    // keywords are filled in.
    popup->SetActive(false);
    auto* freezer = popup->AddComponent<TimeFreezer>();
    freezer->alwaysFreeze = alwaysFreeze;
    freezer->alwaysUnFreeze = alwaysUnFreeze;
    freezer->freezeTimeSceneKeywords = std::move(keywords);
    popup->SetActive(true);
    return popup;
  }

  // Declared before the world, so it is constructed earlier and destroyed later than everything
  // the world does.
  engine::LogCapture log;
  testing_support::TestWorld test;
};

TEST_F(TimeManagerTest, RequestWhileFrozenTakesEffectWhenTheLastLockGoes) {
  engine::SceneObject* popup = Popup(true, true);
  TimeManager::SetScale(0.5f);
  Frames();
  EXPECT_EQ(engineScale(), 0);
  EXPECT_EQ(TimeManager::scale(), 0);
  EXPECT_TRUE(TimeManager::IsTimeFreeze());

  popup->SetActive(false);
  // The 0.5 asked for under the lock was kept, and scale() gives it back before any frame runs.
  EXPECT_EQ(TimeManager::scale(), 0.5f);
  Frames();
  EXPECT_EQ(engineScale(), 0.5f);
  EXPECT_EQ(log.Count("Fix TimeSale :0.5"), 1);
  // The engine is already at 0.5 in this frame, so a second log line would mean a correction
  // without a difference.
  Frames();
  EXPECT_EQ(log.Count("Fix TimeSale"), 1);
}

TEST_F(TimeManagerTest, DestroyedHolderReleasesItsLockOverTwoFrames) {
  engine::SceneObject* popup = Popup(true, false);
  popup->SetActive(false);  // no unlock on disable without alwaysUnFreeze or a keyword
  popup->SetActive(true);
  // The lock survived the disable, and enabling the same holder again did not add a second one.
  EXPECT_EQ(TimeManager::Instance().lockTimeFreezeItemsCount(), 1);
  world().DestroyImmediate(popup);
  Frames();
  EXPECT_EQ(engineScale(), 0);
  EXPECT_EQ(TimeManager::Instance().lockTimeFreezeItemsCount(), 0);
  Frames();
  EXPECT_EQ(engineScale(), 1);
  EXPECT_EQ(log.Count("Fix TimeSale :1"), 1);
}

TEST_F(TimeManagerTest, SceneKeywordsMatchInAnyLetterCase) {
  struct Case {
    const char* scene;
    const char* keyword;
    bool locks;
  };
  for (const Case& c :
       {Case{"Ingame", "ingame", true}, Case{"Garage", "ingame", false}, Case{"SceneSelect", "SELECT", true}}) {
    world().SetActiveScene(world().CreateScene(c.scene));
    engine::SceneObject* popup = Popup(false, false, {"other", c.keyword});
    // "SELECT" matches only a part of "SceneSelect", so the whole name need not be equal. The
    // keyword stands second in the list, so entries after the first count too.
    EXPECT_EQ(TimeManager::Instance().lockTimeFreezeItemsCount(), c.locks ? 1 : 0) << c.scene;
    popup->SetActive(false);
    EXPECT_EQ(TimeManager::Instance().lockTimeFreezeItemsCount(), 0) << c.scene;
  }
}

TEST_F(TimeManagerTest, OutsideChangeOfTheEngineScaleIsUndoneWithALogLine) {
  TimeManager::SetScale(1);
  Frames();
  world().time().SetTimeScale(2);
  Frames();
  EXPECT_EQ(engineScale(), 1);
  EXPECT_EQ(log.Count("Fix TimeSale :1"), 1);
}

TEST_F(TimeManagerTest, TinyScaleCountsAsFrozen) {
  // The limit for frozen lies between 0.0005 and 0.002; no lock is involved here.
  TimeManager::SetScale(0.0005f);
  EXPECT_TRUE(TimeManager::IsTimeFreeze());
  TimeManager::SetScale(0.002f);
  EXPECT_FALSE(TimeManager::IsTimeFreeze());
}

TEST_F(TimeManagerTest, OneInstanceSharedLocksAndNoManagerMadeByAnUnlock) {
  engine::SceneObject* holder = world().CreateObject("Holder");
  TimeManager::UnFreezeTime(*holder);
  EXPECT_EQ(TimeManager::UnSafeInstance(), nullptr);

  TimeManager::FreezeTime(*holder);
  // Locks count holders, not calls: freezing twice leaves one lock, and the single unfreeze at the
  // end releases it.
  TimeManager::FreezeTime(*holder);
  TimeManager& manager = TimeManager::Instance();
  EXPECT_EQ(manager.lockTimeFreezeItemsCount(), 1);
  EXPECT_EQ(manager.sceneObject().name(), "TimeManager");

  // A second manager is marked for destruction as soon as it is added, and the first keeps its
  // place and its lock.
  auto* surplus = world().CreateObject("Later")->AddComponent<TimeManager>();
  EXPECT_TRUE(surplus->WillBeDestroyed());
  EXPECT_EQ(&TimeManager::Instance(), &manager);
  TimeManager::UnFreezeTime(*holder);
  EXPECT_EQ(manager.lockTimeFreezeItemsCount(), 0);
}

}  // namespace
}  // namespace game
