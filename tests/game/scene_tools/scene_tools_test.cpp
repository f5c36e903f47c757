/*
 * Checks the small scene helpers: panels that toggle between two values, the downward probe for
 * ground, saved transforms and access to a vector by axis. The fixture builds its panels and slabs
 * in a new world for each test, and Frames moves that world on in fixed steps so that distances
 * can be worked out from speeds. The probe and the snap act at once and need no frames, while a
 * toggle moves with them unless it is told to jump. Bad input is expected to give a harmless
 * value, in some cases with a log entry that the capture counts.
 */
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/physics/colliders.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/core/test_world.h"
#include "game/scene_tools/set_ground_position.h"
#include "game/scene_tools/toggle_item.h"
#include "game/scene_tools/transform_info.h"

namespace game {
namespace {

using engine::Vec2;
using engine::Vec3;
using Band = SetGroundPosition::GroundPositionType;

class SceneToolsTest : public ::testing::Test {
 protected:
  engine::World& world() { return test.world(); }
  void Frames(int count, double seconds = 1.0 / 60) {
    for (int i = 0; i < count; ++i) world().Frame(seconds);
  }
  // The item moves its own transform, so a test can read the result from the item. The world owns
  // the object; the reference is good for as long as the object exists.
  ToggleItem& Toggle(ToggleItem::ItemType type, Vec3 show, Vec3 hide) {
    auto* item = world().CreateObject("Panel")->AddComponent<ToggleItem>();
    item->tweenItemRoot = &item->transform();
    item->itemType = type;
    item->showValue = show;
    item->hideValue = hide;
    return *item;
  }
  /// A flat slab whose top lies at `height`.
  engine::SceneObject* Slab(float height, bool trigger = false, int layer = 0) {
    engine::SceneObject* slab = world().CreateObject("Slab");
    // The slab is 1 m thick, so its centre lies half a metre below the top: a height of 3 puts the
    // centre at 2.5 and the slab between 2 and 3.
    slab->transform().SetPosition({0, height - 0.5f, 0});
    slab->transform().SetLocalScale({10, 1, 10});
    slab->SetLayer(layer);
    slab->AddComponent<engine::BoxCollider>()->isTrigger = trigger;
    return slab;
  }

  engine::LogCapture log;
  testing_support::TestWorld test;
};

TEST_F(SceneToolsTest, ToggleMovesAtItsSpeedOnRealTimeOrAtOnce) {
  ToggleItem& item = Toggle(ToggleItem::ItemType::LocalPosition, {100, 0, 0}, {0, 0, 0});
  item.Toggle(true, true);
  EXPECT_EQ(item.transform().localPosition(), Vec3(100, 0, 0));
  EXPECT_TRUE(ToggleItem::InActioning(&item, 0.01f));
  // Hiding at the show speed (hide speed 0), then five times slower with a hide speed of 100.
  world().time().SetTimeScale(0);
  Frames(1);
  item.showSpeed = 480;
  item.Toggle(false);
  // At 480 units a second a frame covers 8, so the call itself leaves the panel at 92.
  EXPECT_NEAR(item.transform().localPosition().x, 100 - 480.0f / 60, 1e-3f) << "one step in the call";
  EXPECT_FALSE(ToggleItem::InActioning(&item, 0.01f));
  // Twelve steps of 8 make 96 and leave 4 to go; the thirteenth would overshoot and is held at
  // exactly 0.
  Frames(11);
  EXPECT_GT(item.transform().localPosition().x, 0);
  Frames(1);
  EXPECT_EQ(item.transform().localPosition().x, 0) << "moves while the game is frozen";
  item.hideSpeed = 96;
  item.Toggle(true, true);
  item.Toggle(false);
  // A speed of 96 covers 1.6 a frame. The step in the call and 60 frames make 97.6, just short of
  // 100, and the next two frames finish it.
  Frames(60);
  EXPECT_GT(item.transform().localPosition().x, 0);
  Frames(2);
  EXPECT_EQ(item.transform().localPosition().x, 0);
  EXPECT_FALSE(ToggleItem::InActioning(nullptr, 1));
}

// The two values are the same orientation, so a turn by the shortest way would not move at all.
// The item has to interpolate the plain numbers and report its own value, since angles read from
// the transform lie in [0, 360) and could not show -90.
TEST_F(SceneToolsTest, ToggledAnglesRunThroughEveryValueBetween) {
  ToggleItem& item = Toggle(ToggleItem::ItemType::LocalEulerAngle, {0, 0, 270}, {0, 0, -90});
  item.showSpeed = 360;
  item.SetToHideValue();
  item.Toggle(true);
  float last = item.nowValue().z;
  EXPECT_LT(last, 0);
  // At 360 degrees a second each frame adds 6, so 60 frames cover the whole way from -90 to 270,
  // rising every time.
  for (int i = 0; i < 60; ++i) {
    Frames(1);
    float now = item.nowValue().z;
    ASSERT_GT(now, last);
    last = now;
  }
  EXPECT_EQ(last, 270);
  // A cached zero reads the transform again, in [0, 360).
  ToggleItem& other = Toggle(ToggleItem::ItemType::LocalEulerAngle, {0, 0, 0}, {0, 0, 0});
  other.transform().SetLocalEulerAngles({0, -30, 0});
  EXPECT_NEAR(other.nowValue().y, 330, 1e-3f);
}

// Null entries in a list are skipped and the items after them are still toggled, while an empty
// list changes nothing.
TEST_F(SceneToolsTest, ToggleListsAndMissingPartsAreQuiet) {
  ToggleItem& a = Toggle(ToggleItem::ItemType::LocalScale, {1, 1, 1}, {0, 0, 0});
  ToggleItem& b = Toggle(ToggleItem::ItemType::LocalScale, {2, 2, 2}, {0, 0, 0});
  ToggleItem::Toggle({&a, nullptr, &b}, true, true);
  EXPECT_EQ(b.transform().localScale(), Vec3(2, 2, 2));
  ToggleItem::Toggle({}, false, true);
  EXPECT_EQ(a.transform().localScale(), Vec3(1, 1, 1));
  a.tweenItemRoot = nullptr;
  EXPECT_EQ(a.nowValue(), Vec3(0, 0, 0));
  // An unknown type gives zero as a missing root does, but it also leaves a log entry.
  a.itemType = static_cast<ToggleItem::ItemType>(9);
  a.tweenItemRoot = &a.transform();
  EXPECT_EQ(a.nowValue(), Vec3(0, 0, 0));
  EXPECT_EQ(log.Count("Unknow Type"), 1);
}

// The probe looks from above the source point to below it and keeps the highest hit its band
// allows. With tops at 1 and 3 and a source at 2, Lower has to look past the upper slab to find 1,
// so stopping at the first hit would not do.
TEST_F(SceneToolsTest, GroundProbeKeepsTheHighestHitInItsBand) {
  Slab(1);
  Slab(3);
  Slab(2.5f, true);   // a trigger never counts
  Slab(4, false, 5);  // another layer
  struct Case {
    // Printed with every failed check, since all the cases share one loop.
    const char* what;
    float sourceHeight;
    // Each bit stands for a layer: 1 is layer 0 and 1 << 5 is layer 5, while 0 and -1 both let
    // every layer through.
    int mask;
    Band band;
    float found;
    bool hit = true;
  };
  const Case cases[] = {
      {"both bands: the higher of 1 and 3", 2, 1, Band::Both, 3},
      {"lower than 2: the hit at 1", 2, 1, Band::Lower, 1},
      {"higher than 2: the hit at 3", 2, 1, Band::Higher, 3},
      {"higher counts a hit at the very height", 3, 1, Band::Higher, 3},
      {"lower counts a hit at the very height", 1, 1, Band::Lower, 1},
      {"a mask of 0 means every layer", 2, 0, Band::Both, 4},
      {"a mask of -1 too", 2, -1, Band::Both, 4},
      {"only layer 5", 2, 1 << 5, Band::Both, 4},
      {"an unknown band keeps nothing", 2, 0, static_cast<Band>(7), 2, false},
  };
  for (const Case& c : cases) {
    // This is no possible normal, so finding it unchanged shows that a miss leaves the output
    // alone. A miss also returns the source height.
    Vec3 normal(9, 9, 9);
    engine::Ref<engine::Collider> collider;
    Vec3 found = SetGroundPosition::GetGroundPosition({1, c.sourceHeight, 1}, 5, c.mask, normal, collider, c.band);
    EXPECT_NEAR(found.y, c.found, 1e-3f) << c.what;
    EXPECT_EQ(found.x, 1) << c.what;
    EXPECT_EQ(bool(collider), c.hit) << c.what;
    EXPECT_EQ(normal, c.hit ? Vec3(0, 1, 0) : Vec3(9, 9, 9)) << c.what;
  }
}

// Without an offset, or with -1, the probe reaches as far as it can. An infinite distance carried
// into the sums would spoil the returned height, so the ground 5000 m below has to come back as an
// ordinary number.
TEST_F(SceneToolsTest, GroundProbeAsFarAsThereIsStaysFinite) {
  Slab(-2000);
  Vec3 found = SetGroundPosition::GetGroundPosition({0, 3000, 0}, Band::Both);
  EXPECT_NEAR(found.y, -2000, 1e-2f);
  EXPECT_NEAR(SetGroundPosition::GetGroundPosition({0, 3000, 0}, -1, Band::Lower).y, -2000, 1e-2f);
}

// The prop's own box reaches from 1 to 2. If it counted as ground the prop would land at 2.05;
// instead it rests 0.05 above the slab, at 1.05.
TEST_F(SceneToolsTest, GroundSnapDropsAnObjectOntoTheGroundIgnoringItsOwnColliders) {
  Slab(1);
  engine::SceneObject* prop = world().CreateObject("Cone");
  prop->transform().SetPosition({0, 1.5f, 0});
  prop->AddComponent<engine::BoxCollider>();
  auto* snap = prop->AddComponent<SetGroundPosition>();
  snap->groundDetectOffset = 3;
  EXPECT_NEAR(snap->SetTOGround().y, 1.05f, 1e-4f);
  EXPECT_NEAR(prop->transform().position().y, 1.05f, 1e-4f);
  // Whatever the snap does to leave out its own colliders, the object has to be active again
  // afterwards.
  EXPECT_TRUE(prop->activeSelf());
  // No ground within reach: each snap lifts it by the offset.
  snap->groundDetectOffset = 0;
  snap->SetTOGround();
  EXPECT_NEAR(prop->transform().position().y, 1.10f, 1e-4f);
}

// The first flag chooses local space and the second leaves out the scale. Saved in world space,
// the point lies at 10 + 1 = 11 and its turn of -90 reads as 270, while the scale keeps its
// initial 1.
TEST_F(SceneToolsTest, TransformSnapshotSavesLoadsAndResets) {
  engine::SceneObject* parent = world().CreateObject("Parent");
  parent->transform().SetPosition({10, 0, 0});
  engine::SceneObject* object = world().CreateObject("Point", &parent->transform());
  object->transform().SetLocalPosition({1, 2, 3});
  object->transform().SetLocalEulerAngles({0, -90, 0});
  object->transform().SetLocalScale({2, 2, 2});
  TransformInfo info;
  info.SaveInfo(object->transform(), false, true);
  EXPECT_NEAR(info.position.x, 11, 1e-5f);
  EXPECT_NEAR(info.rotation.y, 270, 1e-3f);
  EXPECT_EQ(info.scale, Vec3(1, 1, 1));
  engine::SceneObject* copy = world().CreateObject("Copy");
  info.LoadInfo(copy->transform());
  EXPECT_NEAR(copy->transform().position().x, 11, 1e-5f);
  EXPECT_EQ(copy->transform().localScale(), Vec3(1, 1, 1));
  info.SaveInfo(object->transform(), true, false);
  EXPECT_EQ(info.scale, Vec3(2, 2, 2));
  // Reset clears the position and the flags but keeps the last saved scale.
  info.Reset();
  EXPECT_EQ(info.position, Vec3(0, 0, 0));
  EXPECT_FALSE(info.useLocalSpace);
  EXPECT_FALSE(info.ignoreScale);
  EXPECT_EQ(info.scale, Vec3(2, 2, 2));
}

// An axis that does not fit is reported and then ignored: reading Z from a flat vector gives 0,
// and writing to an unknown axis leaves the vector as it was.
TEST_F(SceneToolsTest, VectorAxisReportsAnAxisTheVectorLacks) {
  Vec3 v(1, 2, 3);
  VectorAxis::AdjustValue(v, VectorAxis::Axis::Z, 1);
  VectorAxis::SetValue(v, VectorAxis::Axis::X, 5);
  EXPECT_EQ(v, Vec3(5, 2, 4));
  EXPECT_EQ(VectorAxis::GetValue(v, VectorAxis::Axis::Y), 2);
  Vec2 flat(1, 2);
  EXPECT_EQ(VectorAxis::GetValue(flat, VectorAxis::Axis::Z), 0);
  EXPECT_EQ(log.Count("Error Axis :Z", engine::LogLevel::Error), 1);
  VectorAxis::SetValue(v, static_cast<VectorAxis::Axis>(7), 1);
  EXPECT_EQ(v, Vec3(5, 2, 4));
  EXPECT_EQ(log.Count("Error Axis :7", engine::LogLevel::Error), 1);
}

}  // namespace
}  // namespace game
