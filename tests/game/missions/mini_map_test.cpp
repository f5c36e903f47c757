// The minimap: markers projected from the ground plane, held inside the frame or a circle, the map scrolling and
// turning with the player, ground blocks, and trackers that follow a marker.

#include "game/missions/mini_map.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"

namespace game {
namespace {

// The fixture builds a minimap panel by hand, with a centre, a map beneath it and four limits, and
// the tests then place objects on the ground and read where their pictures land. A point registers
// with the map when it is enabled and owns a marker until it is disabled; frames then move the
// marker. Ground x and z become map x and y, and height plays no part. Objects are wired while
// inactive, because enabling them is what makes them register.
class MiniMapTest : public ::testing::Test {
 protected:
  MiniMapTest() {
    engine::SceneObject* panel = world.CreateObject("MiniMap", nullptr, std::make_unique<engine::RectTransform>());
    panel->SetActive(false);
    miniMap = panel->AddComponent<MiniMap>();
    center = Rect("Center", &panel->transform());
    map = Rect("Map", center);
    miniMap->center = center;
    miniMap->map = map;
    // The limits go in as top, bottom, left and right, which makes a frame 300 wide and 200 high
    // around the origin.
    for (engine::Vec3 edge :
         {engine::Vec3(0, 100, 0), engine::Vec3(0, -100, 0), engine::Vec3(-150, 0, 0), engine::Vec3(150, 0, 0)}) {
      engine::RectTransform* limit = Rect("Limit", &panel->transform());
      limit->SetPosition(edge);
      miniMap->limits.emplace_back(limit);
    }
    panel->SetActive(true);
  }
  ~MiniMapTest() override {
    for (const auto& line : log.lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
  }

  // The cast is valid because the object is created with a RectTransform as its transform.
  engine::RectTransform* Rect(const char* name, engine::Transform* parent) {
    return static_cast<engine::RectTransform*>(
        &world.CreateObject(name, parent, std::make_unique<engine::RectTransform>())->transform());
  }
  MiniMapPoint* Point(const char* name, engine::Vec3 at, float yaw = 0,
                      MiniMapPoint::MiniPointType type = MiniMapPoint::MiniPointType::Other) {
    engine::SceneObject* object = world.CreateObject(name);
    object->transform().SetPosition(at);
    object->transform().SetEulerAngles({0, yaw, 0});
    // The type has to be in place before the point is enabled, so the object is switched off while
    // it is set.
    object->SetActive(false);
    auto* point = object->AddComponent<MiniMapPoint>();
    point->type = type;
    object->SetActive(true);
    return point;
  }
  // Answers null while the point has no marker, so callers assert before reading through it where
  // that is in question.
  engine::RectTransform* Marker(const MiniMapPoint* point) {
    return point->inMiniMapUI ? dynamic_cast<engine::RectTransform*>(&point->inMiniMapUI->transform()) : nullptr;
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Frame(1.0 / 60);
  }

  // The capture is declared before the world, so it is already listening when the world is built.
  engine::LogCapture log;
  engine::World world{engine::WorldServices{}};
  MiniMap* miniMap = nullptr;
  engine::RectTransform* center = nullptr;
  engine::RectTransform* map = nullptr;
};

TEST_F(MiniMapTest, AMarkerSitsAtItsGroundPositionTurnedAgainstItsHeading) {
  EXPECT_EQ(MiniMap::single.Get(), miniMap);
  EXPECT_FLOAT_EQ(miniMap->range, 100);
  miniMap->scale = 0.5f;
  miniMap->centeroffset = {10, 10};
  MiniMapPoint* point = Point("Cone", {100, 5, -40}, 90);
  point->alwaysShow = false;
  Frames(1);
  ASSERT_NE(Marker(point), nullptr);
  // The x is 100 * 0.5 + 10 = 60 and the y is -40 * 0.5 + 10 = -10; the height of 5 does not
  // enter.
  EXPECT_EQ(Marker(point)->anchoredPosition(), engine::Vec2(60, -10));
  EXPECT_NEAR(Marker(point)->localEulerAngles().z, 270, 1e-3f) << "yaw 90 shows as -90";
  EXPECT_EQ(Marker(point)->sceneObject().name(), "Cone");
}

TEST_F(MiniMapTest, HeldMarkersStayInsideTheCircleOrTheFrame) {
  MiniMapPoint* far = Point("Far", {300, 0, 0});
  miniMap->useRange = true;
  Frames(1);
  // The point lies 300 out along x and is pulled back to the circle's radius of 100.
  EXPECT_NEAR(Marker(far)->position().x, 100, 1e-3f);
  EXPECT_NEAR(Marker(far)->position().y, 0, 1e-3f);
  miniMap->useRange = false;
  far->transform().SetPosition({300, 0, -300});
  Frames(1);
  // In the frame each axis is limited by itself: 300 stops at 150 and -300 at -100. Shortening the
  // whole vector instead would give (100, -100).
  EXPECT_NEAR(Marker(far)->position().x, 150, 1e-3f);
  EXPECT_NEAR(Marker(far)->position().y, -100, 1e-3f);
}

TEST_F(MiniMapTest, TheMapScrollsAndTurnsWithThePlayer) {
  miniMap->followPlayer = true;
  miniMap->isAngleFollowPlayer = true;
  MiniMapPoint* player = Point("Truck", {20, 0, 30}, 45, MiniMapPoint::MiniPointType::Player);
  player->alwaysShow = false;
  Frames(1);
  // The map moves against the player, so that the player's place on it stays at the centre:
  // standing at (20, 30) shifts it by (-20, -30).
  EXPECT_EQ(map->anchoredPosition(), engine::Vec2(-20, -30));
  player->transform().SetPosition({-5, 0, 8});
  Frames(1);
  EXPECT_EQ(map->anchoredPosition(), engine::Vec2(5, -8));
  // The centre turns by plus the heading, where a marker turns by minus its own.
  EXPECT_NEAR(center->localEulerAngles().z, 45, 1e-3f);
}

TEST_F(MiniMapTest, PointsAreRegisteredOnceAndGetANewMarkerWhenEnabledAgain) {
  MiniMapPoint* point = Point("Cone", {0, 0, 0});
  // Enabling has already registered the point, so this second call must change nothing.
  miniMap->AddPoint(*point);
  EXPECT_EQ(miniMap->points.size(), 1u);
  // Kept only to compare addresses; it is not read through once the point is disabled.
  const engine::Image* first = point->inMiniMapUI.Get();
  point->SetEnabled(false);
  EXPECT_TRUE(miniMap->points.empty());
  EXPECT_EQ(point->inMiniMapUI.Get(), nullptr);
  point->SetEnabled(true);
  ASSERT_NE(point->inMiniMapUI.Get(), nullptr);
  EXPECT_NE(point->inMiniMapUI.Get(), first);
  EXPECT_EQ(miniMap->points.size(), 1u);
}

TEST_F(MiniMapTest, ABlockDrawsBeneathTheMarkersUntilItIsDisabled) {
  // Gives the map a marker first, so that the block's place at sibling index 0 shows it was put
  // beneath and not merely added first.
  Point("Cone", {0, 0, 0});
  engine::SceneObject* ground = world.CreateObject("Ground");
  ground->transform().SetPosition({40, 0, 60});
  ground->transform().SetEulerAngles({0, 90, 0});
  ground->SetActive(false);
  auto* block = ground->AddComponent<MiniMapKuai>();
  block->offset = {0, 10};
  ground->SetActive(true);
  ASSERT_NE(block->inMiniMapUI.Get(), nullptr);
  engine::Transform& picture = block->inMiniMapUI->transform();
  EXPECT_EQ(picture.GetSiblingIndex(), 0);
  // At yaw 90 the block's forward direction is +x, so the offset of 10 adds to x: 40 + 10 = 50,
  // while y stays 60.
  EXPECT_NEAR(picture.localPosition().x, 50, 1e-3f) << "the offset turns with the block";
  EXPECT_NEAR(picture.localPosition().y, 60, 1e-3f);
  ground->SetActive(false);
  Frames(1);
  EXPECT_EQ(block->inMiniMapUI.Get(), nullptr);
  // Unlike a point, a block does not get a new picture when it is enabled again.
  ground->SetActive(true);
  EXPECT_EQ(block->inMiniMapUI.Get(), nullptr) << "gone for good";
}

TEST_F(MiniMapTest, ATrackerFollowsTheLastMatchingMarkerUntilItGoes) {
  MiniMapPoint* first = Point("TruckA", {10, 0, 0}, 0, MiniMapPoint::MiniPointType::Player);
  MiniMapPoint* second = Point("TruckB", {-10, 0, 0}, 0, MiniMapPoint::MiniPointType::Player);
  Point("Cone", {0, 0, 50});
  Frames(1);
  engine::RectTransform* label = Rect("Label", map);
  label->SetPosition({0, 0, 7});
  label->sceneObject().SetActive(false);
  auto* track = label->sceneObject().AddComponent<MiniMapPointTrack>();
  track->keyWord = "Truck";
  track->alwayTrack = true;
  label->sceneObject().SetActive(true);
  // No frame has run since the label was enabled, so the target is chosen on enabling. Both trucks
  // match the key word, and the later one wins.
  EXPECT_EQ(track->targetMiniMapPoint.Get(), second);
  Frames(1);
  EXPECT_NEAR(label->position().x, Marker(second)->position().x, 1e-3f);
  EXPECT_NEAR(label->position().z, 7, 1e-3f) << "keeps its own depth";
  first->transform().SetPosition({-10, 0, 0});
  world.Destroy(&second->sceneObject());
  // The frames let the destroyed truck's point go and the tracker search again, which leaves the
  // first truck as the only match.
  Frames(2);
  EXPECT_EQ(track->targetMiniMapPoint.Get(), first);
}

}  // namespace
}  // namespace game
