#include "engine/render/animator.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/base/log.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

class AnimatorTest : public ::testing::Test {
 protected:
  AnimatorTest() {
    SceneObject* driver = world.CreateObject("Driver");
    renderer = driver->AddComponent<MeshRenderer>();
    renderer->model.path = "models/machines/driver.glb";
    renderer->mesh = "Body";
    animator = driver->AddComponent<Animator>();
    animator->model.path = "models/machines/driver.glb";
    animator->mesh = "Body";
    animator->states = {{"Idle", "Idle"}, {"Steer", "Steer"}, {"Rest", ""}};
    animator->defaultState = "Idle";
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Frame(1.0 / 60);
  }
  /// Where the left hand's first vertex is drawn now.
  Vec3 Vertex(size_t index) { return renderer->drawnMesh()->vertices[index].position; }

  World world{
      WorldServices{.contentDir = std::getenv("HAULYARD_CONTENT") ? std::getenv("HAULYARD_CONTENT") : "content"}};
  MeshRenderer* renderer;
  Animator* animator;
  LogCapture log;
};

TEST_F(AnimatorTest, PlaysItsDefaultStateAndCrossFadesIntoAnother) {
  Frames(1);
  EXPECT_EQ(animator->currentState(), "Idle");
  std::shared_ptr<Mesh> rest = Models::Of(world).Load("models/machines/driver.glb")->MeshOf("Body");
  ASSERT_TRUE(rest && !rest->skin.empty());
  ASSERT_NE(renderer->drawnMesh(), rest) << "a skinned copy is drawn";
  EXPECT_EQ(renderer->drawnMesh()->subMeshes.size(), rest->subMeshes.size());
  // The head turns during Idle: some vertex moves between frames.
  auto moved = [&](int frames) {
    std::vector<MeshVertex> before = renderer->drawnMesh()->vertices;
    Frames(frames);
    float most = 0;
    for (size_t i = 0; i < before.size(); ++i) most = std::max(most, glm::length(Vertex(i) - before[i].position));
    return most;
  };
  EXPECT_GT(moved(30), 0.01f);
  EXPECT_TRUE(animator->CrossFade("Steer", 0.5f));
  EXPECT_EQ(animator->currentState(), "Steer");
  EXPECT_GT(moved(20), 0.01f);
  // A state without a clip holds the bind pose, where the drawn mesh is the model's own.
  animator->Play("Rest");
  Frames(1);
  for (size_t i = 0; i < rest->vertices.size(); ++i)
    ASSERT_NEAR(glm::length(Vertex(i) - rest->vertices[i].position), 0, 1e-4f);
  EXPECT_FALSE(animator->Play("Dance"));
  EXPECT_EQ(log.Count("no animation state Dance", LogLevel::Error), 1);
  EXPECT_EQ(animator->currentState(), "Rest");
}

TEST_F(AnimatorTest, StartsPartWayThroughAStateAndPacesEveryStateTogether) {
  const float length = animator->StateLength("Idle");
  ASSERT_GT(length, 0);
  EXPECT_EQ(animator->StateLength("Rest"), 0) << "no animation";
  EXPECT_TRUE(animator->Play("Idle", 0.5f));
  EXPECT_NEAR(animator->stateTime(), length / 2, 1e-5f);
  // Half a pass in, the pose is that of the same state played from the start for half its length.
  Frames(1);
  std::vector<MeshVertex> partWay = renderer->drawnMesh()->vertices;
  animator->speed = 0;
  animator->Play("Idle");
  Frames(5);
  EXPECT_EQ(animator->stateTime(), 0) << "a pace of 0 holds the pose";
  animator->speed = 1;
  animator->Play("Idle", 0);
  while (animator->stateTime() + 1.0f / 120 < length / 2 + 1.0f / 60) Frames(1);
  float most = 0;
  for (size_t i = 0; i < partWay.size(); ++i) most = std::max(most, glm::length(Vertex(i) - partWay[i].position));
  EXPECT_LT(most, 0.02f);
}

TEST_F(AnimatorTest, BoolParametersLeadIntoTheirStatesTogetherAndBackToTheDefault) {
  animator->states = {{"Idle", "Idle"}, {"Steer", "Steer", 1, true, "steering"}, {"Rest", "", 1, true, "resting"}};
  animator->parameters = {{"steering"}, {"resting"}};
  Frames(1);
  EXPECT_EQ(animator->currentState(), "Idle");
  // Set in one frame, the last word counts and only the chosen state is faded into.
  EXPECT_TRUE(animator->SetBool("resting", true));
  EXPECT_TRUE(animator->SetBool("resting", false));
  EXPECT_TRUE(animator->SetBool("steering", true));
  EXPECT_EQ(animator->currentState(), "Idle") << "the state follows at the end of the frame";
  Frames(1);
  EXPECT_EQ(animator->currentState(), "Steer");
  EXPECT_TRUE(animator->GetBool("steering"));
  // The first state in the list wins when two parameters are true; with none true the default comes back.
  animator->SetBool("resting", true);
  Frames(1);
  EXPECT_EQ(animator->currentState(), "Steer");
  animator->SetBool("steering", false);
  Frames(1);
  EXPECT_EQ(animator->currentState(), "Rest");
  animator->SetBool("resting", false);
  Frames(1);
  EXPECT_EQ(animator->currentState(), "Idle");
  EXPECT_FALSE(animator->SetBool("dancing", true));
  EXPECT_FALSE(animator->GetBool("dancing"));
  EXPECT_EQ(log.Count("no animation parameter dancing", LogLevel::Error), 1);
}

}  // namespace
}  // namespace engine
