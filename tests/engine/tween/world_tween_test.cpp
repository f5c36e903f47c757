/*
 * Checks how tweens behave when a world steps them as part of its frames. The tests start tweens
 * through the world, then switch objects off, destroy them, stop game time or quit, and look at
 * what the tweens did. Watcher records a position at two points of the frame, which shows where
 * the tween step falls.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/world.h"
#include "engine/scene/world_fixture.h"

namespace engine {
namespace {

using testing::WorldTest;

class Watcher : public Component {
 public:
  Transform* watched = nullptr;
  std::vector<float> onFrame;
  std::vector<float> onLateFrame;

  void OnFrame() override { onFrame.push_back(watched->localPosition().x); }
  void OnLateFrame() override { onLateFrame.push_back(watched->localPosition().x); }
};

TEST_F(WorldTest, TweensStepBetweenFrameAndLateFrameAlsoOnInactiveObjects) {
  SceneObject* mover = world->CreateObject("Mover");
  auto* watcher = world->CreateObject("Watcher")->AddComponent<Watcher>();
  watcher->watched = &mover->transform();
  world->tweens().MoveLocal(mover->transform(), {1, 0, 0}, 2.0f / 60).SetEase(Ease::Linear);
  mover->SetActive(false);
  Frames(2);
  // The two frames fill the tween, 0.5 each. OnFrame sees the value from before the frame's step,
  // OnLateFrame the one after it.
  EXPECT_EQ(watcher->onFrame, (std::vector<float>{0, 0.5f}));
  EXPECT_EQ(watcher->onLateFrame, (std::vector<float>{0.5f, 1}));
}

TEST_F(WorldTest, DestroyedTargetEndsItsTweenAndQuittingKeepsPromises) {
  SceneObject* crate = world->CreateObject("Crate");
  int steps = 0;
  world->tweens().Scale(crate->transform(), 2, 1).OnStep([&] { ++steps; });
  int paid = 0;
  world->tweens().DelayedCall(5, [&] { paid += 100; }).SetPromise();
  world->time().SetTimeScale(0);
  Frames(1);
  EXPECT_EQ(crate->transform().localScale(), Vec3(1));  // game time stands still
  world->DestroyImmediate(crate);
  Frames(1);
  // The one step came while game time stood still: OnStep is raised even then. The destroyed crate
  // adds no second.
  EXPECT_EQ(steps, 1);
  EXPECT_EQ(world->tweens().ActiveCount(), 1);
  world->RequestQuit();
  EXPECT_EQ(paid, 100);
}

TEST_F(WorldTest, FailingGetterIsLoggedOnceAndEndsItsTween) {
  allowErrors = true;
  Ref<Transform> none;
  float value = 0;
  world->tweens().To<float>(
      {}, [&] { return none->localPosition().x; }, [&](float v) { value = v; }, 1, 1);
  Frames(3);
  // Three frames, one error: the tween ends at its first failure instead of trying again.
  EXPECT_EQ(ErrorLines("tween value"), 1);
  EXPECT_EQ(world->tweens().ActiveCount(), 0);
}

}  // namespace
}  // namespace engine
