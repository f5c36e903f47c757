/*
 * Checks the rendering helpers through what they leave behind: values on shared materials,
 * particle positions, object names, an exported mesh file, disabled renderers and filtered result
 * lists. Most tests add a component to an object in a test world, then either advance the world by
 * frames of a third of a second or call the tool directly. Materials are looked up by name, and
 * the test and the component see the same instance, so a change made by one is visible to the
 * other. Several tests therefore also check that a tool puts a material back when it lets go.
 */
#include "game/scene_tools/render_tools.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/base/log.h"
#include "engine/render/lights.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "game/core/test_world.h"
#include "game/scene_tools/mesh_tools.h"
#include "game/scene_tools/object_selector.h"

namespace game {
namespace {

// A frame of a third of a second: the longest game step the world takes.
constexpr double kFrame = 1.0 / 3.0;

class RenderToolsTest : public ::testing::Test {
 protected:
  engine::World& world() { return test.world(); }
  // Dereferences the loaded material straight away, so the name must be one that the world can
  // load.
  engine::Material& Shared(const char* name) { return *engine::Materials::Of(world()).Load(name); }

  engine::LogCapture log;
  testing_support::TestWorld test;
};

TEST_F(RenderToolsTest, SkyRotationWrapsPastAFullTurn) {
  Shared("SkyClouds").SetFloat("_Rotation", 359.9f);
  auto* control = world().CreateObject("Sky")->AddComponent<SkyBoxRotationControl>();
  control->skybox = "SkyClouds";
  control->speed = 0.6f;
  // One frame adds 0.6 / 3 = 0.2 degrees: 359.9 becomes 360.1 and wraps to 0.1. The old value
  // keeps the unwrapped start, which is needed to restore the material later.
  world().Frame(kFrame);
  EXPECT_FLOAT_EQ(control->oldValue, 359.9f);
  EXPECT_NEAR(control->currentValue, 0.1f, 1e-3f);
  EXPECT_NEAR(Shared("SkyClouds").GetFloat("_Rotation"), 0.1f, 1e-3f);
  // Let go, the shared material gets its own rotation back.
  world().DestroyImmediate(&control->sceneObject());
  EXPECT_FLOAT_EQ(Shared("SkyClouds").GetFloat("_Rotation"), 359.9f);
}

TEST_F(RenderToolsTest, FollowingTheScenesSkyRestoresTheOldMaterialAndStartsTheNewFromItsOwn) {
  Shared("SkyClouds").SetFloat("_Rotation", 10);
  Shared("GroundDirt").SetFloat("_Rotation", 200);
  auto* sky = world().CreateObject("Sky")->AddComponent<engine::Sky>();
  sky->material = "SkyClouds";
  auto* control = sky->sceneObject().AddComponent<SkyBoxRotationControl>();
  control->detectRenderSettingSkybox = true;
  control->speed = 3;
  world().Frame(kFrame);
  // 3 degrees a second for a third of a second adds 1 to the material's own 10.
  EXPECT_NEAR(Shared("SkyClouds").GetFloat("_Rotation"), 11, 1e-4f);
  sky->material = "GroundDirt";
  // The control notices the new sky during the frame. It must first give SkyClouds its 10 back,
  // then read 200 from GroundDirt and add 1; carrying the old angle over would give 12.
  world().Frame(kFrame);
  EXPECT_FLOAT_EQ(Shared("SkyClouds").GetFloat("_Rotation"), 10);
  EXPECT_EQ(control->skybox, "GroundDirt");
  EXPECT_NEAR(control->currentValue, 201, 1e-4f);
  // A sky never read is never written back.
  control->ChangeSkyBox("");
  control->ChangeSkyBox("SkyClouds");
  control->ChangeSkyBox("GroundDirt");
  // No frame ran while SkyClouds was set, so a value remembered from another sky would show up
  // here if it were written back.
  EXPECT_NEAR(Shared("SkyClouds").GetFloat("_Rotation"), 10, 1e-4f);
}

TEST_F(RenderToolsTest, CubeIntervalCountsFrameNumbers) {
  RenderSkyboxCubemap cube;
  // Frame numbers that are multiples of the interval render. Zero and negative intervals render on
  // every frame tried: 3 is not a multiple of -2, so these cases are not settled by the remainder,
  // and zero must never become a divisor.
  for (auto [interval, frame, renders] : std::vector<std::tuple<int, int, bool>>{
           {30, 30, true}, {30, 60, true}, {30, 31, false}, {30, 1, false}, {0, 7, true}, {-2, 3, true}}) {
    cube.frameCountInterval = interval;
    EXPECT_EQ(cube.RendersOnFrame(frame), renders) << interval << " " << frame;
  }
}

TEST_F(RenderToolsTest, CubeTextureReachesEveryNamedMaterialAndSkipsGaps) {
  auto* cube = world().CreateObject("Probe")->AddComponent<RenderSkyboxCubemap>();
  // Materials and property names pair up by position. The first gets its reflection, the empty
  // name is passed over, and GroundDirt has no property name at its position, so it stays at 0.
  cube->targetMaterials = {"MirrorChrome", "", "GroundDirt"};
  cube->targetProprotyNames = {"reflection"};
  engine::TextureId made = cube->RenderCubemap();  // no camera: nothing drawn, the texture still handed out
  ASSERT_NE(made, 0u);
  EXPECT_TRUE(engine::Textures::Of(world()).IsCube(made));
  EXPECT_EQ(Shared("MirrorChrome").reflection, made);
  EXPECT_EQ(Shared("GroundDirt").reflection, 0u);
  cube->alwayCreatNew = true;
  cube->targetFormat = engine::PixelFormat::Rgba8;
  EXPECT_NE(cube->RenderCubemap(), made);
  // Destroying the component must also clear the material's reference, or the material would keep
  // the id of a texture whose owner is gone.
  world().DestroyImmediate(&cube->sceneObject());
  EXPECT_EQ(Shared("MirrorChrome").reflection, 0u);
}

TEST_F(RenderToolsTest, ParticlesMoveOnRealTimeOnlyWhileTheGameIsFrozen) {
  engine::SceneObject* smoke = world().CreateObject("Smoke");
  auto* particles = smoke->AddComponent<engine::ParticleSystem>();
  // With no emission, gravity, spread or cone, one particle rises at exactly 1 unit a second, so
  // its gain in height equals the seconds it was simulated.
  particles->emissionRate = 0;
  particles->gravity = {0, 0, 0};
  particles->speed = 1;
  particles->speedSpread = 0;
  particles->coneAngle = 0;
  particles->lifetime = 100;
  smoke->AddComponent<RealTimeParticle>();
  world().Frame(kFrame);
  particles->Emit(1);
  // Reads the first particle afresh at each call, so it may be used only once Emit has made one.
  auto height = [&] { return particles->particles().front().position.y; };
  float before = height();
  world().Frame(kFrame);
  float moved = height() - before;
  // If the real-time component also stepped the system while the game runs, the gain would be two
  // thirds.
  EXPECT_NEAR(moved, kFrame, 1e-3);  // the game's own step, once

  // Tiny but not zero: the component must leave the particles alone here, or they would rise by a
  // full third.
  world().time().SetTimeScale(0.000001f);  // not frozen yet
  before = height();
  world().Frame(kFrame);
  EXPECT_LT(height() - before, 1e-4);

  world().time().SetTimeScale(0);
  // Stopped on purpose, so the check after the frame shows that the component starts the system
  // again as well as moving it.
  particles->Stop();
  before = height();
  world().Frame(kFrame);
  EXPECT_NEAR(height() - before, kFrame, 1e-3);
  EXPECT_TRUE(particles->isPlaying());
}

TEST_F(RenderToolsTest, TriangleCounterRenamesWithTheSum) {
  engine::SceneObject* rock = world().CreateObject("Rock:120");
  rock->AddComponent<engine::MeshRenderer>()->mesh = "Cube";
  auto* counter = rock->AddComponent<TriangleCounter>();
  // A cube has six faces of two triangles each. The old ":120" is replaced by the new sum and not
  // added to it.
  EXPECT_EQ(counter->CountTriangle(), 12);
  EXPECT_EQ(rock->name(), "Rock:12");
  EXPECT_EQ(counter->filterList.size(), 1u);
  EXPECT_TRUE(counter->skinMesh.empty());
  world().CreateObject("Pebble", &rock->transform())->AddComponent<engine::MeshRenderer>()->mesh = "Cube";
  counter->includeChildrend = true;
  EXPECT_EQ(counter->CountTriangle(), 24);
  EXPECT_EQ(rock->name(), "Rock:24");
}

TEST_F(RenderToolsTest, MeshExportNumbersEachGroupsOwnVertices) {
  engine::SceneObject* yard = world().CreateObject("Yard");
  for (const char* name : {"Box", "Ball", "Box"}) {
    auto* renderer = world().CreateObject(name, &yard->transform())->AddComponent<engine::MeshRenderer>();
    renderer->mesh = std::string(name) == "Box" ? "Cube" : "Sphere";
  }
  auto* save = yard->AddComponent<SaveMesh>();
  save->combineSameNameMesh = true;  // the two boxes share a group, written before the ball's
  // The process id keeps test runs going on at the same time from writing to the same file.
  const auto file = std::filesystem::temp_directory_path() / ("haulyard_mesh_" + std::to_string(::getpid()) + ".obj");
  ASSERT_EQ(save->Export(file.string()), 3);
  std::ifstream in(file);
  std::string line, group;
  size_t vertices = 0, groupStart = 0, faces = 0;
  std::map<std::string, size_t> facesOf;
  while (std::getline(in, line)) {
    if (line.rfind("g ", 0) == 0) {
      group = line.substr(2);
      // Vertex numbers in an OBJ file start at 1 and run on through the whole file. The count at
      // the group line is thus the last number used by earlier groups: after 48 vertices, the next
      // group's faces must start from 49.
      groupStart = vertices;
    } else if (line.rfind("v ", 0) == 0) {
      ++vertices;
    } else if (line.rfind("f ", 0) == 0) {
      std::istringstream corners(line.substr(2));
      std::string corner;
      while (corners >> corner) {
        // stoul stops at the first character that is not a digit, so a corner written as "5/5/5"
        // yields its vertex number, 5.
        const size_t index = std::stoul(corner);
        EXPECT_GT(index, groupStart) << group;  // a face uses only its own group's vertices
        EXPECT_LE(index, vertices) << group;
      }
      ++faces;
      ++facesOf[group];
    }
  }
  // Both boxes land under one group name, 2 x 12 triangles; with the ball that leaves two groups
  // for three exported meshes.
  EXPECT_EQ(facesOf["Box"], 24u);
  EXPECT_EQ(facesOf.size(), 2u);
  EXPECT_TRUE(std::filesystem::exists(file.parent_path() / (file.stem().string() + ".mtl")));
  std::filesystem::remove(file);
  std::filesystem::remove(file.parent_path() / (file.stem().string() + ".mtl"));
}

TEST_F(RenderToolsTest, ColorShowRoundsChannelsHalfToEven) {
  engine::SceneObject* label = world().CreateObject("Label");
  auto* text = label->AddComponent<engine::Text>();
  text->color = {1, 0.5f, 0, 1};
  auto* show = label->AddComponent<ColorShow>();
  show->OnEditorReset();
  world().Frame(kFrame);
  // 0.5 x 255 is 127.5, which rounds to 128; cutting off the fraction would give 127.
  EXPECT_EQ(show->targetColor, (Color32{255, 128, 0, 255}));
  EXPECT_EQ(show->currentMax.value, "255, 128, 0, 255");
  show->AddColorValueStringToText();
  // Adding the same colour twice gives two lines and two list entries: repeats are kept.
  show->AddColorValueStringToText();
  EXPECT_EQ(text->text, "255, 128, 0, 255\n255, 128, 0, 255");
  EXPECT_EQ(show->colorList.size(), 2u);
  show->ClearText();
  EXPECT_EQ(text->text, "");
}

TEST_F(RenderToolsTest, BatchSceneCombinesInTheStepItIsTriggered) {
  engine::SceneObject* stack = world().CreateObject("Stack");
  std::vector<engine::MeshRenderer*> crates;
  for (int i = 0; i < 3; ++i) {
    engine::SceneObject* crate = world().CreateObject("Crate", &stack->transform());
    crate->transform().SetLocalPosition({static_cast<float>(i), 0, 0});
    crates.push_back(crate->AddComponent<engine::MeshRenderer>());
    crates.back()->mesh = "Cube";
  }
  stack->AddComponent<BatchScene>();  // delayTime -1: at once
  world().Frame(kFrame);
  // A renderer that went into the combined mesh is switched off, so that it is not drawn twice;
  // the test reads that as the sign of combining.
  for (engine::MeshRenderer* crate : crates) EXPECT_FALSE(crate->enabled());
  auto* batch = stack->AddComponent<BatchScene>();
  // The crates are already off, so a second batcher on the same stack finds nothing and returns 0.
  EXPECT_EQ(batch->BatchSceneMeshFilter(), 0);  // nothing new to combine

  engine::SceneObject* later = world().CreateObject("Later");
  auto* crate = world().CreateObject("Crate", &later->transform())->AddComponent<engine::MeshRenderer>();
  crate->mesh = "Cube";
  later->AddComponent<BatchScene>()->delayTime = 0.5f;  // half a second after its start
  // The first frame starts the component and the second brings it to 1/3 of a second, short of
  // 0.5. The third reaches 2/3 and combines.
  world().Frame(kFrame);
  world().Frame(kFrame);
  EXPECT_TRUE(crate->enabled());
  world().Frame(kFrame);
  EXPECT_FALSE(crate->enabled());
}

TEST_F(RenderToolsTest, RendererFilterCullsByTextureAndShader) {
  engine::SceneObject* yard = world().CreateObject("Yard");
  auto* selector = yard->AddComponent<SceneObjectSelector>();
  selector->OnEditorReset();
  auto* filter = yard->AddComponent<SelectorRendererCondition>();
  filter->OnEditorReset();
  auto renderer = [&](const char* name, std::vector<std::string> materials) {
    auto* made = world().CreateObject(name, &yard->transform())->AddComponent<engine::MeshRenderer>();
    made->mesh = "Cube";
    made->materials = std::move(materials);
    return made;
  };
  auto* dirt = renderer("Dirt", {"GroundDirt"});
  auto* sky = renderer("Sky", {"SkyClouds"});
  // Having no material, it passes the lists of things to exclude but fails the lists that demand a
  // texture or shader.
  auto* plain = renderer("Plain", {});
  // Set on the shared material, this makes the filter see the sky's shader as "Unlit".
  Shared("SkyClouds").unlit = true;
  struct Case {
    std::vector<std::string> exceptTextures, expectTextures, exceptShaders, expectShaders;
    std::vector<engine::MeshRenderer*> kept;
  };
  // All the lists must agree. In the last case the sky has the wanted texture but an excluded
  // shader, and the others lack the texture, so nothing is left.
  for (const Case& c : std::vector<Case>{
           {{}, {"textures/ground/dirt.png"}, {}, {}, {dirt}},
           {{"textures/ground/dirt.png"}, {}, {}, {}, {sky, plain}},
           {{}, {}, {}, {"Unlit"}, {sky}},
           {{}, {}, {"Unlit"}, {}, {dirt, plain}},
           {{}, {"textures/sky/clouds.png"}, {"Unlit"}, {}, {}},
       }) {
    filter->exceptTextures = c.exceptTextures;
    filter->expectTextures = c.expectTextures;
    filter->exceptShaders = c.exceptShaders;
    filter->expectShaders = c.expectShaders;
    // Each case needs a new search because the previous one removed entries from the list. The
    // comparison below also depends on order, so results must follow the order in which the
    // children were created.
    filter->CullResultWithResearch();
    std::vector<engine::MeshRenderer*> kept;
    for (const auto& result : selector->results) kept.push_back(dynamic_cast<engine::MeshRenderer*>(result.Get()));
    EXPECT_EQ(kept, c.kept);
  }
}

}  // namespace
}  // namespace game
