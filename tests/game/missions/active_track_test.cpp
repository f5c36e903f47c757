// A stage that switches itself off opens the next: the loading spot of a heap level opens the unloading spot.
#include "game/missions/active_track.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/core/test_world.h"

namespace game {
namespace {

TEST(ActiveTrackTest, FollowsTheWatchedObjectBothWaysAndLeavesAloneWhatAlreadyAgrees) {
  testing_support::TestWorld test;
  engine::World& world = test.world();
  engine::SceneObject* load = world.CreateObject("LoadSpot");
  engine::SceneObject* unload = world.CreateObject("UnloadSpot");
  engine::SceneObject* marker = world.CreateObject("LoadMarker");
  engine::SceneObject* watcher = world.CreateObject("SpotOrder");
  auto* track = watcher->AddComponent<ActiveTrack>();
  track->detectItem = load;
  track->sameActiveItems = {marker};
  track->inverseActiveItems = {unload};
  track->CheckActive();
  EXPECT_TRUE(marker->activeSelf());
  EXPECT_FALSE(unload->activeSelf()) << "the next stage waits while the first is open";

  load->SetActive(false);  // the loading spot completes and switches itself off
  world.Frame(1.0 / 60);
  EXPECT_FALSE(marker->activeSelf());
  EXPECT_TRUE(unload->activeSelf());

  load->SetActive(true);
  world.Frame(1.0 / 60);
  EXPECT_TRUE(marker->activeSelf());
  EXPECT_FALSE(unload->activeSelf());

  track->detectItem = nullptr;  // nothing to watch: nothing changes
  unload->SetActive(true);
  world.Frame(1.0 / 60);
  EXPECT_TRUE(unload->activeSelf());
}

}  // namespace
}  // namespace game
