// The cargo parts that every level leans on, on every machine the player may bring: a bed that takes a load and
// tips it on each map, a bed counter with the goods the belt copies, and the loader's blade, bucket and runs. The
// driving templates are written by more than one generator; this catches one that drops another's parts.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/vehicle/skid_marks.h"
#include "game/cargo/conveyor.h"
#include "game/cargo/load_areas.h"
#include "game/cargo/snow_clearer.h"
#include "game/core/test_world.h"
#include "game/machinery/loader_animator.h"
#include "game/machinery/truck_ani.h"
#include "game/rig/joint_item.h"
#include "game/vehicles/vehicle_position_ai.h"

namespace game {
namespace {

// Each test builds vehicles from their templates in a new world and inspects them straight away,
// without running a frame, so what is judged is the state right after instantiation. Pointers and
// list sizes are asserted before anything is read through them, while single wrong values are only
// expected, so that one run reports as many of them as it can. Both tests walk these map ids: the
// truck is asked for its entry by id, the loader's entries are searched for it.
constexpr const char* kMaps[] = {"scene1", "scene2", "scene3", "scene4"};

TEST(MachineTemplatesTest, EveryTruckCarriesItsBedLoadGoodsAndTippingForEachMap) {
  testing_support::TestWorld test;
  for (int n = 1; n <= 8; ++n) {
    // The keys run from Bus/car1 to Bus/car8, and the trace puts the key into each failure, which
    // otherwise would not tell the trucks apart.
    const std::string key = "Bus/car" + std::to_string(n);
    SCOPED_TRACE(key);
    engine::SceneObject* truck = test.world().InstantiateTemplate(key);
    ASSERT_NE(truck, nullptr);
    auto* tipping = truck->GetComponentInChildren<TruckAni>(true);
    auto* bed = truck->GetComponentInChildren<DumpTruckArea>(true);
    auto* counter = truck->GetComponentInChildren<GoodTriger>(true);
    ASSERT_NE(tipping, nullptr);
    ASSERT_NE(bed, nullptr);
    ASSERT_NE(counter, nullptr);
    EXPECT_TRUE(tipping->container && tipping->aiControl && tipping->targetPosition);
    // Having some bed is not enough: the tipping must refer to the very bed found in this truck.
    EXPECT_EQ(tipping->dumpTruckArea.Get(), bed);
    for (const char* map : kMaps) {
      const TruckInfo* look = tipping->GetTruckInfo(map);
      ASSERT_NE(look, nullptr) << map;
      EXPECT_TRUE(look->truckArea) << map << ": a bed load to fill";
    }
    // The points lie flat in one list, two to a pair, so an odd count leaves one without a
    // partner. Zero is even too, hence the separate check for an empty list.
    EXPECT_EQ(bed->boardPointPairs.size() % 2, 0u);
    EXPECT_FALSE(bed->boardPointPairs.empty());
    EXPECT_TRUE(bed->transfer);
    EXPECT_EQ(counter->sceneObject().name(), "GoodTriger");
    ASSERT_GE(counter->goods.size(), 7u) << "the belt copies one of the first seven";
    for (const auto& good : counter->goods) {
      ASSERT_TRUE(good);
      EXPECT_EQ(good->sceneObject().name(), "good");
    }
    test.world().DestroyImmediate(truck);
  }
}

TEST(MachineTemplatesTest, TheLoaderCarriesItsBladeBucketAndRunsForEachMap) {
  testing_support::TestWorld test;
  engine::SceneObject* loader = test.world().InstantiateTemplate("Bus/Loader");
  ASSERT_NE(loader, nullptr);
  auto* clearer = loader->GetComponent<SnowClearer>();
  auto* bucket = loader->GetComponentInChildren<LoaderArea>(true);
  auto* runs = loader->GetComponentInChildren<LoaderJointAnimator>(true);
  ASSERT_NE(clearer, nullptr);
  ASSERT_NE(bucket, nullptr);
  ASSERT_NE(runs, nullptr);
  for (const char* map : kMaps) {
    // Without this flag a map that has no entry would pass, because the inner loop would then
    // check nothing.
    bool found = false;
    for (const LoaderInfo& look : clearer->loadInfos) {
      if (look.id != map) continue;
      found = true;
      EXPECT_TRUE(look.loadSkidmarks) << map << ": a road to lay, or nothing can be cleared";
      EXPECT_TRUE(look.scenePitArea) << map;
    }
    EXPECT_TRUE(found) << map;
  }
  EXPECT_FALSE(bucket->loaderLimitPoints.empty());
  EXPECT_EQ(bucket->valueDownSpeedRange.x, 0) << "a level bucket must not drain";
  EXPECT_TRUE(runs->targetLoadPosition && runs->targetUnloadPosition);
  EXPECT_EQ(runs->carsMoveOffsetValue.size(), 8u);
  EXPECT_TRUE(runs->downShovelToBottomSequence && runs->upShovelToHoldSequence && runs->upShovelToTopSequence &&
              runs->upShovelToUnloadSequence && runs->downShovelToHoldSequence);
}

}  // namespace
}  // namespace game
