// The minimap's ground picture: its camera hangs over the machine the minimap centres on, turned with it, and moves
// to the other machine when control changes hands.

#include "game/level/mini_map_camera.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "game/missions/mini_map.h"

namespace game {
namespace {

class MiniMapCameraTest : public ::testing::Test {
 protected:
  MiniMapCameraTest() {
    engine::SceneObject* panel = world.CreateObject("MiniMap", nullptr, std::make_unique<engine::RectTransform>());
    panel->SetActive(false);
    auto* map = panel->AddComponent<MiniMap>();
    map->center = Rect("Center", &panel->transform());
    map->map = Rect("Map", map->center.Get());
    for (int i = 0; i < 4; ++i) map->limits.emplace_back(Rect("Edge", &panel->transform()));
    panel->SetActive(true);
    camera = world.CreateObject("MapCamera")->AddComponent<MiniMapCamera>();
    camera->height = 80;
  }

  engine::RectTransform* Rect(const char* name, engine::Transform* parent) {
    return static_cast<engine::RectTransform*>(
        &world.CreateObject(name, parent, std::make_unique<engine::RectTransform>())->transform());
  }
  MiniMapPoint* Machine(const char* name, engine::Vec3 at, float yaw) {
    engine::SceneObject* object = world.CreateObject(name);
    object->transform().SetPosition(at);
    object->transform().SetEulerAngles({0, yaw, 0});
    object->SetActive(false);
    auto* point = object->AddComponent<MiniMapPoint>();
    point->type = MiniMapPoint::MiniPointType::Player;
    object->SetActive(true);
    return point;
  }
  void Frame() { world.Frame(1.0 / 60); }

  engine::World world{engine::WorldServices{}};
  MiniMapCamera* camera = nullptr;
};

TEST_F(MiniMapCameraTest, HangsOverTheMachineInControlTurnedWithIt) {
  MiniMapPoint* truck = Machine("Truck", {12, 1, -30}, 90);
  MiniMapPoint* loader = Machine("Loader", {-4, 0, 6}, 200);
  truck->SetEnabled(false);  // the loader drives first
  Frame();
  EXPECT_EQ(camera->transform().position(), engine::Vec3(-4, 80, 6));
  EXPECT_NEAR(camera->transform().eulerAngles().x, 90, 1e-3f);
  EXPECT_NEAR(camera->transform().eulerAngles().y, 200, 1e-3f);

  // The hand-over disables the loader's marker and enables the truck's.
  loader->SetEnabled(false);
  truck->SetEnabled(true);
  Frame();
  EXPECT_EQ(camera->transform().position(), engine::Vec3(12, 81, -30));
  EXPECT_NEAR(camera->transform().eulerAngles().y, 90, 1e-3f);

  // With no marker to follow it stays where it was.
  truck->SetEnabled(false);
  Frame();
  EXPECT_EQ(camera->transform().position(), engine::Vec3(12, 81, -30));
}

}  // namespace
}  // namespace game
