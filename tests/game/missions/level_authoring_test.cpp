// Level authoring and the floor arrows: a random level built from candidate spots, kept as snapshots and rebuilt,
// markers shown and hidden by index, and a shared arrow material scrolled once.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/render/material.h"
#include "engine/scene/world.h"
#include "engine/temp_folder.h"
#include "game/missions/level_creater.h"
#include "game/missions/level_markers.h"

namespace game {
namespace {

// The fixture writes small templates and a material into a temporary folder and opens a world on
// it, so the tests use the real loading path with known content. A LevelMap holds the candidate
// spots, and a LevelCreater_H draws from them, builds the markers as its own children and later
// saves or rebuilds them. Candidates differ in their coordinates, which lets a test tell from a
// marker's position which spot was drawn. The arrow test uses the same folder for a material whose
// offset two controls share.
class LevelAuthoringTest : public ::testing::Test {
 protected:
  LevelAuthoringTest() {
    std::filesystem::create_directories(folder / "templates/Marks");
    std::filesystem::create_directories(folder / "materials");
    // Each template holds nothing but its name; Start.json, for example, reads {"name": "Start"}.
    for (const char* name : {"Start", "Final", "GetOn", "GetOff"}) {
      folder.Write(std::string("templates/Marks/") + name + ".json", std::string(R"({"name": ")") + name + "\"}");
    }
    // The offset starts away from zero, so that putting it back can be told from clearing it.
    folder.Write("materials/FloorArrow.json", R"({"textureOffset": [0.25, 0.5]})");
  }
  // An error logged during a test fails it here, even if the test's own checks all passed.
  ~LevelAuthoringTest() override {
    for (const auto& line : log.lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
  }

  engine::Ref<engine::SceneObject> Spot(engine::Vec3 at, float yaw) {
    engine::SceneObject* spot = world.CreateObject("Spot");
    spot->transform().SetPosition(at);
    spot->transform().SetEulerAngles({0, yaw, 0});
    return spot;
  }

  // The three mission candidates stand at x 0, 10 and 20 with yaw 0, 30 and 60, and each has an
  // off point at the same x but at z 20. The shared x is what shows later that the two lists were
  // drawn with the same index.
  LevelMap* Map() {
    LevelMap* map = world.CreateObject("Map")->AddComponent<LevelMap>();
    map->carStartPointTemplate.path = "Marks/Start";
    map->finalPointTemplate.path = "Marks/Final";
    map->getOnAreaTemplate.path = "Marks/GetOn";
    map->getOffAreaTemplate.path = "Marks/GetOff";
    map->finallist = {Spot({0, 0, 100}, 0), Spot({0, 0, 200}, 0)};
    for (int i = 0; i < 3; ++i) {
      map->missionlist.push_back(Spot({10.0f * i, 0, 0}, 30.0f * i));
      map->missionPointOffList.push_back(Spot({10.0f * i, 0, 20}, 0));
    }
    return map;
  }

  // The names come in sibling order, so comparing two lists checks the order of the children as
  // well.
  std::vector<std::string> ChildNames(const engine::Transform& parent) {
    std::vector<std::string> names;
    for (const engine::Transform* child : parent.children()) names.push_back(child->sceneObject().name());
    return names;
  }

  // Members are built in this order: the capture must listen before the world exists, and the
  // world needs the folder's path.
  engine::LogCapture log;
  engine::TempFolder folder;
  engine::World world{engine::WorldServices{.contentDir = folder.path()}};
};

TEST_F(LevelAuthoringTest, ARandomLevelUsesEverySpotOnceAndComesBackFromItsSnapshots) {
  LevelMap* map = Map();
  EXPECT_EQ(LevelMap::GetInstance(), map);
  LevelCreater_H* creator = world.CreateObject("Level")->AddComponent<LevelCreater_H>();
  creator->levelMap = map;
  // The draw is random, so one round could pass by luck. Repeating it also shows that a new level
  // replaces the old children, since otherwise the second round would list twelve names.
  for (int round = 0; round < 5; ++round) {
    creator->CreartLevel();
    const std::vector<std::string> expected = {"finalPoint",  "loaderStartPoint", "MissionPoint0",
                                               "TruckPoint0", "MissionPoint1",    "TruckPoint1"};
    ASSERT_EQ(ChildNames(creator->transform()), expected);
    EXPECT_EQ(creator->finalPoint->transform().position(), engine::Vec3(0, 0, 100)) << "the last is never drawn";
    // The loader and the two mission points must fill the set with 0, 10 and 20; a spot drawn
    // twice would leave only two values.
    std::set<float> used = {creator->loaderStartPoint->transform().position().x};
    for (int i = 0; i < 2; ++i) {
      used.insert(creator->missionPointList[i]->transform().position().x);
      EXPECT_EQ(creator->truckPointList[i]->transform().position().x,
                creator->missionPointList[i]->transform().position().x)
          << "markers pair by index";
    }
    EXPECT_EQ(used.size(), 3u);
    EXPECT_NE(creator->loaderStartPoint->transform().position().x, 20) << "the loader never starts on the last";
    EXPECT_EQ(creator->carStartPoint(), creator->truckPointList[0].Get());
  }

  // Poses are copied out by value, so the comparison does not depend on the old children outliving
  // the rebuild.
  creator->SavePointPosition();
  std::vector<engine::Vec3> poses;
  std::vector<float> yaws;
  for (const engine::Transform* child : creator->transform().children()) {
    poses.push_back(child->position());
    yaws.push_back(child->eulerAngles().y);
  }
  const std::vector<std::string> names = ChildNames(creator->transform());
  creator->InstantiateLevel();
  EXPECT_EQ(ChildNames(creator->transform()), names);
  for (int i = 0; i < creator->transform().childCount(); ++i) {
    EXPECT_LT(glm::length(creator->transform().GetChild(i)->position() - poses[i]), 1e-4f) << i;
    EXPECT_NEAR(creator->transform().GetChild(i)->eulerAngles().y, yaws[i], 1e-3f) << i;
  }
}

TEST_F(LevelAuthoringTest, MarkersAreShownByIndexAndAnIndexOutsideTheListAnswersFalse) {
  LevelCreater_H* creator = world.CreateObject("Level")->AddComponent<LevelCreater_H>();
  creator->levelMap = Map();
  creator->CreartLevel();
  struct Case {
    int index;
    bool answer;
  };
  // Three candidates less the loader's leave two pairs, so 0 and 1 exist, 2 is one past the end
  // and -1 lies before it. The answer tells whether the index exists, not whether the marker is
  // now shown: hiding marker 0 answers true.
  for (Case c : {Case{0, true}, Case{1, true}, Case{2, false}, Case{-1, false}}) {
    EXPECT_EQ(creator->ToggleClearMissionPoint(c.index, false), c.answer) << c.index;
    EXPECT_EQ(creator->ToggleTruckPoint(c.index, false), c.answer) << c.index;
  }
  EXPECT_FALSE(creator->missionPointList[1]->activeSelf());
  creator->ToggleClearMissionPoint(1, true);
  EXPECT_TRUE(creator->missionPointList[1]->activeSelf());
  creator->HideAll();
  EXPECT_FALSE(creator->missionPointList[1]->activeSelf());
  creator->ToggleFinalPoint(false);
  EXPECT_FALSE(creator->finalPoint->activeSelf());

  // With the reference dropped, the save has to search the children, and it must find the point
  // although it was just hidden.
  creator->finalPoint = nullptr;
  creator->SavePointPosition();
  EXPECT_EQ(creator->finalPointInfo.position, engine::Vec3(0, 0, 100)) << "found again by its name";
}

TEST_F(LevelAuthoringTest, ArrowsSharingAMaterialScrollItOnceAndPutItBack) {
  auto arrow = [&](float speed) {
    engine::SceneObject* object = world.CreateObject("Arrow");
    // The object stays inactive until its fields are set, so that enabling the control already
    // sees the material name and the speed.
    object->SetActive(false);
    auto* control = object->AddComponent<ArrowControl>();
    control->arrow = "FloorArrow";
    control->offsetSpeed = speed;
    object->SetActive(true);
    return control;
  };
  ArrowControl* first = arrow(3);
  ArrowControl* second = arrow(3);
  EXPECT_TRUE(first->moveMaterial);
  EXPECT_FALSE(second->moveMaterial);
  auto material = engine::Materials::Of(world).Load("FloorArrow");
  // Six frames are 0.1 s, and at speed 3 that adds 0.3 to the starting 0.5. If both arrows
  // scrolled, the sum would be 1.1 instead.
  for (int i = 0; i < 6; ++i) world.Frame(1.0 / 60);
  EXPECT_NEAR(material->textureOffset.y, 0.8f, 1e-4f) << "once a frame, not twice";
  EXPECT_NEAR(material->textureOffset.x, 0.25f, 1e-6f);
  // Four more frames add 0.2, which takes 0.8 to 1.0, where the offset starts again near 0.
  for (int i = 0; i < 4; ++i) world.Frame(1.0 / 60);
  EXPECT_LT(material->textureOffset.y, 0.1f) << "wraps at 1";
  // Only the arrow that moves the material is switched off; the other stays active, yet the offset
  // returns to its loaded value and the shared list empties.
  first->sceneObject().SetActive(false);
  EXPECT_EQ(material->textureOffset, engine::Vec2(0.25f, 0.5f));
  EXPECT_TRUE(ArrowControl::arrowMaterialList.empty());
}

}  // namespace
}  // namespace game
