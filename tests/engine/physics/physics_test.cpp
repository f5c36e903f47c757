/*
 * Runs small scenes step by step and checks where bodies end up, which events are heard and what
 * casts hit. The fixture lays a ground whose top is at y 0, Steps() advances in frames of one
 * physics step, 0.02 s, and Crate() adds bodies with a one metre box, so a crate on the ground
 * rests at y 0.5. RigidBody::position() gives the simulated pose and transform().position() the
 * drawn one; they can differ in a frame without a step. Event tests put a Listener on an object
 * and compare its whole list, so order and repeats count.
 */
#include "engine/physics/physics.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/colliders.h"
#include "engine/physics/contacts.h"
#include "engine/physics/joints.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_fixture.h"

namespace engine {
namespace {

/// Counts the events it hears, with the other collider's object name.
class Listener : public Component, public CollisionListener {
 public:
  std::vector<std::string> events;
  void OnTriggerEnter(Collider& other) override { events.push_back("enter " + other.sceneObject().name()); }
  void OnTriggerExit(Collider& other) override { events.push_back("exit " + other.sceneObject().name()); }
  // Only counted, since stays come again and again while a pair touches and would drown the enters
  // and exits in the list.
  void OnTriggerStay(Collider&) override { ++stays; }
  void OnCollisionEnter(const Collision& c) override { events.push_back("hit " + c.collider->sceneObject().name()); }
  void OnCollisionExit(const Collision& c) override { events.push_back("left " + c.collider->sceneObject().name()); }
  int stays = 0;
};

class PhysicsTest : public testing::WorldTest {
 protected:
  PhysicsTest() {
    ground = world->CreateObject("Ground");
    // Half the thickness below zero, which brings the top face to y 0.
    ground->transform().SetPosition({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->size = {100, 1, 100};
  }
  void Steps(int count) {
    for (int i = 0; i < count; ++i) world->Frame(0.02);
  }
  // `position` is the middle of the crate, and the box keeps its default size of one metre. The
  // body belongs to its scene object: destroy that object to be rid of both.
  RigidBody* Crate(std::string name, Vec3 position, float mass = 10) {
    SceneObject* object = world->CreateObject(std::move(name));
    object->transform().SetPosition(position);
    object->AddComponent<BoxCollider>();
    auto* body = object->AddComponent<RigidBody>();
    body->mass = mass;
    return body;
  }
  Physics& physics() { return Physics::Of(*world); }
  SceneObject* ground;
};

TEST_F(PhysicsTest, ACrateFallsAndRestsOnTheGroundThenSleeps) {
  RigidBody* crate = Crate("Crate", {0, 3, 0});
  // One second; the fall of 2.5 m takes about 0.7 s of it.
  Steps(50);
  EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.03f);
  Steps(200);
  EXPECT_TRUE(crate->IsSleeping());
  EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.03f);
}

TEST_F(PhysicsTest, AStaticColliderThatMovesWakesWhatSleepsOnIt) {
  SceneObject* shelf = world->CreateObject("Shelf");
  shelf->transform().SetPosition({0, 2, 0});
  shelf->AddComponent<BoxCollider>()->size = {2, 0.2f, 2};
  // The shelf's top is at 2.1, so a crate with its middle at 2.6 starts right on it.
  RigidBody* crate = Crate("Crate", {0, 2.6f, 0});
  Steps(200);
  // Asserted, because a crate still awake would fall anyway and the rest would prove nothing.
  ASSERT_TRUE(crate->IsSleeping());
  shelf->transform().SetPosition({0, 2, 5});  // slides away from under it
  Steps(60);
  EXPECT_NEAR(crate->position().y, 0.5f, 0.05f);
}

TEST_F(PhysicsTest, WritingThePoseTeleportsAndForcesMove) {
  RigidBody* crate = Crate("Crate", {0, 0.5f, 0});
  Steps(5);
  // Written to the transform, not the body: the next step must take it over as a jump, leaving no
  // speed behind.
  crate->transform().SetPosition({10, 0.5f, 0});
  Steps(1);
  EXPECT_NEAR(crate->position().x, 10, 1e-3f);
  crate->AddForce({0, 0, 200}, ForceMode::Impulse);
  // 200 divided by a mass of 10 is 20 m/s, and it can be read before any step has run.
  EXPECT_NEAR(crate->velocity().z, 20, 1e-3f);
  crate->SetVelocity({0, 0, 0});
  crate->useGravity = false;
  // With neither speed nor gravity the crate must hang where it was put, so any drift comes from
  // the teleport.
  crate->transform().SetPosition({10, 5, 0});
  Steps(10);
  EXPECT_NEAR(crate->position().y, 5, 1e-3f);
}

TEST_F(PhysicsTest, FrozenAxesNeitherMoveNorTurn) {
  RigidBody* crate = Crate("Crate", {0, 3, 0});
  crate->constraints = Freeze::kPositionY | Freeze::kRotation;
  Steps(1);
  // The point is half a metre above and in front of the middle, so free axes would turn about y
  // and z. The push itself gives 100 / 10 = 10 m/s, or about 2 m along x in the ten steps.
  crate->AddForceAtPosition({100, 0, 0}, {0, 3.5f, 0.5f}, ForceMode::Impulse);  // off centre
  crate->AddTorque({0, 50, 0}, ForceMode::Impulse);
  Steps(10);
  EXPECT_NEAR(crate->position().y, 3, 1e-4f);
  EXPECT_GT(crate->position().x, 1);
  EXPECT_LT(glm::length(crate->angularVelocity()), 1e-5f);
  // Compared exactly: a frozen rotation may not pick up even a rounding error.
  EXPECT_EQ(crate->rotation(), Quat(1, 0, 0, 0));
}

TEST_F(PhysicsTest, DrawnPosesAreInterpolatedBetweenSteps) {
  RigidBody* ball = Crate("Ball", {0, 50, 0});
  ball->useGravity = false;
  Steps(1);
  ball->SetVelocity({1, 0, 0});
  Steps(2);
  float stepped = ball->position().x;
  world->Frame(0.01);  // half a step: no physics step, the drawn pose moves on half way
  // The drawn pose lies between the last two steps and so trails the body. At 1 m/s a step covers
  // 0.02 m; half way between them is 0.01 m short of the newest.
  EXPECT_NEAR(ball->transform().position().x, stepped - 0.01f, 1e-4f);
  EXPECT_NEAR(ball->position().x, stepped, 1e-6f);
}

TEST_F(PhysicsTest, ATeleportOfAMovingBodySurvivesAFrameWithoutAStep) {
  RigidBody* ball = Crate("Ball", {0, 50, 0});
  ball->useGravity = false;
  Steps(1);
  ball->SetVelocity({1, 0, 0});
  Steps(2);
  // The ball is moving, so there are two different step poses to blend between, and neither is the
  // new place.
  ball->transform().SetPosition({-40, 50, 0});
  world->Frame(0.01);  // no step: the drawn pose must not undo the jump
  EXPECT_EQ(ball->transform().position().x, -40);
  // Completes the step. The ball keeps its speed across the jump and moves on 0.02 m, which the
  // tolerance allows for.
  world->Frame(0.01);
  EXPECT_NEAR(ball->position().x, -40, 0.05f);
}

TEST_F(PhysicsTest, CastsHonourMasksAndSkipWhatTheyStartInside) {
  SceneObject* wall = world->CreateObject("Wall");
  wall->transform().SetPosition({0, 1, 5});
  wall->AddComponent<BoxCollider>();
  wall->SetLayer(3);
  SceneObject* box = world->CreateObject("Box");
  box->transform().SetPosition({0, 1, 0});
  box->AddComponent<BoxCollider>();
  RaycastHit hit;
  // The ray starts in the middle of Box and must pass out of it unseen, to reach the wall's near
  // face at z 4.5.
  ASSERT_TRUE(physics().Raycast({0, 1, 0}, {0, 0, 1}, &hit));
  EXPECT_EQ(hit.collider->sceneObject().name(), "Wall");
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
  EXPECT_NEAR(hit.normal.z, -1, 1e-3f);
  // A mask with every bit set but 3 leaves out the wall's layer, and nothing else is in the way.
  EXPECT_FALSE(physics().Raycast({0, 1, 0}, {0, 0, 1}, &hit, 100, ~(1u << 3)));
  // The hits come nearest first: Box's top at y 1.5, then the ground at 0.
  std::vector<RaycastHit> down = physics().RaycastAll({0, 5, 0}, {0, -1, 0});
  ASSERT_EQ(down.size(), 2u);
  EXPECT_EQ(down[0].collider->sceneObject().name(), "Box");
  EXPECT_EQ(down[1].collider->sceneObject().name(), "Ground");
  ASSERT_TRUE(physics().SphereCast({0, 1, -5}, 0.25f, {0, 0, 1}, &hit));
  EXPECT_EQ(hit.collider->sceneObject().name(), "Box");
  // The distance is how far the sphere's middle travels: 4.5 m to the face at z -0.5, less its
  // radius of 0.25.
  EXPECT_NEAR(hit.distance, 4.25f, 0.02f);
  // The sphere reaches back to z 0.4, just inside Box, but down only to y 0.5, so the ground is
  // not counted.
  EXPECT_EQ(physics().OverlapSphere({0, 1, 0.9f}, 0.5f).size(), 1u);
}

TEST_F(PhysicsTest, LayersThatIgnoreEachOtherPassThrough) {
  physics().IgnoreLayerCollision(0, 5);
  RigidBody* ghost = Crate("Ghost", {0, 2, 0});
  ghost->sceneObject().SetLayer(5);
  Steps(50);
  // A second of free fall from y 2 ends near -2.9, below the ground's underside at -1.
  EXPECT_LT(ghost->position().y, -2);
  // Asked with the layers the other way round: the pair has no order.
  EXPECT_TRUE(physics().GetIgnoreLayerCollision(5, 0));
}

TEST_F(PhysicsTest, FrictionIsTheProductOfBothMaterials) {
  // On a 20 degree slope a crate slides when the product is below tan 20 = 0.36, and stays when above.
  ground->transform().SetEulerAngles({20, 0, 0});
  struct Case {
    float ground, crate;
    bool slides;
  };
  // The products are 0.30 and 0.64. In the first case the mean, 0.55, and the smaller value, 0.5,
  // would both hold the crate, so only a product lets it slide.
  for (Case c : {Case{0.6f, 0.5f, true}, Case{0.8f, 0.8f, false}}) {
    ground->GetComponent<BoxCollider>()->material.friction = c.ground;
    RigidBody* crate = Crate("Crate", {0, 1.2f, 0});
    crate->GetComponent<BoxCollider>()->material.friction = c.crate;
    crate->transform().SetEulerAngles({20, 0, 0});
    Steps(100);
    // Measured after two seconds, so that the drop and the settling don't count as sliding.
    Vec3 start = crate->position();
    Steps(50);
    EXPECT_EQ(glm::length(crate->position() - start) > 0.05f, c.slides) << c.ground << " x " << c.crate;
    world->DestroyImmediate(&crate->sceneObject());
  }
}

TEST_F(PhysicsTest, TriggersReportEachPairOnceWithTheChildsOwnName) {
  SceneObject* zone = world->CreateObject("Zone");
  zone->transform().SetPosition({0, 0.5f, 0});
  auto* zoneBox = zone->AddComponent<BoxCollider>();
  zoneBox->isTrigger = true;
  zoneBox->size = {4, 1, 4};
  auto* zoneEars = zone->AddComponent<Listener>();

  RigidBody* truck = Crate("Truck", {0, 0.5f, 10});
  // Bed has a collider but no body of its own, so it moves with the truck's body and still reports
  // under its own name.
  SceneObject* bed = world->CreateObject("Bed", &truck->transform());
  bed->SetTag("Bed");
  bed->transform().SetLocalPosition({0, 0, 1});
  bed->AddComponent<BoxCollider>();
  auto* truckEars = truck->sceneObject().AddComponent<Listener>();
  Steps(30);  // resting, far away
  EXPECT_TRUE(zoneEars->events.empty());

  truck->transform().SetPosition({0, 0.5f, 0});  // a teleport into the zone
  Steps(200);                                    // it comes to rest, falls asleep, and still stays in
  EXPECT_TRUE(truck->IsSleeping());
  EXPECT_EQ(zoneEars->events, (std::vector<std::string>{"enter Truck", "enter Bed"}));
  // The body's object hears for its child's collider too, hence each event twice: once for Truck's
  // box and once for Bed's.
  EXPECT_EQ(truckEars->events, (std::vector<std::string>{"hit Ground", "hit Ground", "enter Zone", "enter Zone"}));
  // Two pairs over 200 steps make about 400 stays. The margin covers the first steps, but not
  // stays that stop when the truck falls asleep.
  EXPECT_GT(zoneEars->stays, 350);

  // Kinematic and back, and moved by its transform inside the zone: no exit.
  truck->isKinematic = true;
  Steps(5);
  // The zone reaches 2 m either way along x, and the truck now covers 0 to 1, so both colliders
  // stay well inside.
  truck->transform().SetPosition({0.5f, 0.5f, 0});
  Steps(5);
  truck->isKinematic = false;
  Steps(20);
  EXPECT_EQ(zoneEars->events, (std::vector<std::string>{"enter Truck", "enter Bed"}));

  // Switched off inside, it leaves quietly; switched on again, it enters again.
  bed->SetActive(false);
  Steps(2);
  bed->SetActive(true);
  Steps(2);
  // A second "enter Bed" with no "exit Bed" before it: switching off forgets the pair without an
  // event.
  EXPECT_EQ(zoneEars->events, (std::vector<std::string>{"enter Truck", "enter Bed", "enter Bed"}));

  truck->transform().SetPosition({0, 0.5f, 20});
  Steps(2);
  EXPECT_EQ(zoneEars->events,
            (std::vector<std::string>{"enter Truck", "enter Bed", "enter Bed", "exit Truck", "exit Bed"}));
}

TEST_F(PhysicsTest, StaticCollidersMeetMovingTriggersAndTriggersMeetTriggers) {
  SceneObject* post = world->CreateObject("Post");
  post->transform().SetPosition({0, 1, 0});
  post->AddComponent<BoxCollider>();
  SceneObject* sensor = world->CreateObject("Sensor");
  sensor->transform().SetPosition({5, 1, 0});
  sensor->AddComponent<SphereCollider>()->isTrigger = true;
  auto* ears = sensor->AddComponent<Listener>();
  SceneObject* other = world->CreateObject("Beam");
  other->transform().SetPosition({0, 1, 3});
  other->AddComponent<SphereCollider>()->isTrigger = true;
  Steps(3);
  EXPECT_TRUE(ears->events.empty());  // the ground and the sensor, both still, never meet
  // There is no rigid body in this test. Moving the transform is all that brings the sensor to the
  // post.
  sensor->transform().SetPosition({0, 1, 0.5f});
  Steps(2);
  sensor->transform().SetPosition({0, 1, 2.8f});
  Steps(2);
  // One jump both leaves the post and reaches the beam, and the exit is heard before the enter.
  EXPECT_EQ(ears->events, (std::vector<std::string>{"enter Post", "exit Post", "enter Beam"}));
}

// A trigger meets a shape once they overlap or lie within a millimetre, whatever the shapes; the shapes' margins
// and a turned box's corners count as they are drawn.
TEST_F(PhysicsTest, TriggersMeetBoxesAndRoundShapesAtTheirTrueOutline) {
  SceneObject* zone = world->CreateObject("Zone");
  zone->transform().SetPosition({0, 1.5f, 0});
  auto* zoneBox = zone->AddComponent<BoxCollider>();
  zoneBox->isTrigger = true;
  zoneBox->size = {2, 2, 2};
  auto* ears = zone->AddComponent<Listener>();
  struct Case {
    const char* name;
    bool capsule;
    float turn;  // degrees about y
    float x;     // of the probe's middle
    bool meets;
  };
  const float diagonal = 0.5f * std::sqrt(2.0f);  // half the width of a turned unit box
  // The zone's face is at x 1. A straight box reaches 0.5 towards it, so from 1.49 it overlaps by
  // 0.01 and from 1.51 it stays 0.01 away. Turned by 45 degrees it reaches about 0.707 with its
  // edge, and the capsule reaches its radius of 0.25.
  const std::vector<Case> cases = {
      {"box inside", false, 0, 0.5f, true},
      {"box overlapping", false, 0, 1.49f, true},
      {"box apart", false, 0, 1.51f, false},
      {"turned box touching", false, 45, 1 + diagonal - 0.005f, true},
      {"turned box apart", false, 45, 1 + diagonal + 0.01f, false},
      {"capsule overlapping", true, 0, 1.24f, true},
      {"capsule apart", true, 0, 1.27f, false},
  };
  for (const Case& test : cases) {
    SceneObject* probe = world->CreateObject("Probe");
    probe->transform().SetPosition({test.x, 1.5f, 0});
    probe->transform().SetEulerAngles({0, test.turn, 0});
    if (test.capsule) {
      auto* capsule = probe->AddComponent<CapsuleCollider>();
      capsule->radius = 0.25f;
      capsule->height = 1;
    } else {
      probe->AddComponent<BoxCollider>();
    }
    // Kinematic, so gravity can't pull the probe away from the height it is tested at.
    probe->AddComponent<RigidBody>()->isKinematic = true;
    // Drops what the last probe left in the list, its exit included, so that only this probe can
    // count.
    ears->events.clear();
    Steps(2);
    EXPECT_EQ(!ears->events.empty(), test.meets) << test.name;
    world->DestroyImmediate(probe);
    // Lets the zone notice that the probe is gone before the next one comes.
    Steps(1);
  }
}

TEST_F(PhysicsTest, CollisionsEnterAndExitWithoutFlicker) {
  RigidBody* crate = Crate("Crate", {0, 1, 0});
  auto* ears = crate->sceneObject().AddComponent<Listener>();
  Steps(150);
  // Turning kinematic and back while resting must not break the contact, or a second "hit Ground"
  // would show below.
  crate->isKinematic = true;
  Steps(3);
  crate->isKinematic = false;
  Steps(30);
  EXPECT_EQ(ears->events, (std::vector<std::string>{"hit Ground"}));
  crate->SetVelocity({0, 6, 0});
  // At 6 m/s the crate is in the air for about 1.2 s; after 0.4 s it is still up, so it has left
  // but not landed again.
  Steps(20);
  EXPECT_EQ(ears->events, (std::vector<std::string>{"hit Ground", "left Ground"}));
}

TEST_F(PhysicsTest, ChildCollidersFollowTheirJoints) {
  RigidBody* body = Crate("Loader", {0, 0.5f, 0}, 1000);
  body->isKinematic = true;
  SceneObject* arm = world->CreateObject("Arm", &body->transform());
  arm->transform().SetLocalPosition({0, 1, 0});
  SceneObject* bucket = world->CreateObject("Bucket", &arm->transform());
  bucket->transform().SetLocalPosition({0, 0, 2});
  bucket->AddComponent<BoxCollider>()->size = {2, 0.2f, 1};
  Steps(10);
  RaycastHit hit;
  ASSERT_TRUE(physics().Raycast({0, 5, 2}, {0, -1, 0}, &hit));
  EXPECT_EQ(hit.collider->sceneObject().name(), "Bucket");
  // The arm turns about its own origin at y 1.5, z 0, so the bucket's middle goes from z 2 to 2 *
  // cos 60 = 1. The ray at z 2 then misses it and the one at z 1 finds it.
  arm->transform().SetLocalEulerAngles({-60, 0, 0});  // lifts the bucket up and back
  Steps(1);
  ASSERT_TRUE(physics().Raycast({0, 5, 2}, {0, -1, 0}, &hit));
  EXPECT_EQ(hit.collider->sceneObject().name(), "Ground");
  ASSERT_TRUE(physics().Raycast({0, 5, 1}, {0, -1, 0}, &hit));
  EXPECT_EQ(hit.collider->sceneObject().name(), "Bucket");
  // The bucket's middle is 2 m out along the raised arm; its top face, tilted by 60 degrees, 0.2 m above that.
  EXPECT_NEAR(hit.point.y, 0.5f + 1 + 2 * std::sin(glm::radians(60.0f)) + 0.2f, 0.01f);
}

TEST_F(PhysicsTest, AHingeSwingsADoorAndAFixedJointHolds) {
  RigidBody* door = Crate("Door", {0, 3, 0});
  door->transform().SetLocalScale({0.1f, 1, 2});
  auto* hinge = door->sceneObject().AddComponent<HingeJoint>();
  hinge->anchor = {0, 0, -0.5f};  // a hinge along the door's back edge, in its own frame
  hinge->axis = {0, 1, 0};
  hinge->useMotor = true;
  hinge->motorSpeed = 90;
  hinge->motorForce = 500;
  door->useGravity = false;
  Steps(25);
  // Half a second at 90 degrees a second. The tolerance leaves room for the motor to get up to
  // speed, and fabs leaves the direction open.
  EXPECT_NEAR(std::fabs(hinge->angle()), 45, 8);
  EXPECT_NEAR(door->position().y, 3, 0.01f);

  RigidBody* base = Crate("Base", {5, 3, 0});
  base->useGravity = false;
  // There is a gap of 0.2 m between the two crates, so only the joint can pass the push on, not
  // contact.
  RigidBody* top = Crate("Top", {5, 4.2f, 0});
  top->sceneObject().AddComponent<FixedJoint>()->connectedBody = base;
  base->AddForce({0, 0, 100}, ForceMode::Impulse);
  Steps(50);
  EXPECT_NEAR(top->position().z, base->position().z, 0.05f);
}

TEST_F(PhysicsTest, MeshCollidersTakeTrianglesFromTheModelOrFromCode) {
  // A ramp of two triangles rising to 2 m over 4 m of z, named by a model, and a falling convex pyramid.
  MeshGeometry ramp{{{-2, 0, 0}, {2, 0, 0}, {2, 2, 4}, {-2, 2, 4}}, {0, 1, 2, 0, 2, 3}};
  int asked = 0;
  physics().SetMeshSource([&](std::string_view model, std::string_view node, MeshGeometry& geometry) {
    // Counts refused requests as well, so the check below would also notice a lookup under a wrong
    // name.
    ++asked;
    if (model != "models/props/ramp.glb" || node != "Ramp") return false;
    geometry = ramp;
    return true;
  });
  SceneObject* object = world->CreateObject("Ramp");
  object->transform().SetPosition({0, 0, 10});
  auto* mesh = object->AddComponent<MeshCollider>();
  mesh->model = "models/props/ramp.glb";
  mesh->mesh = "Ramp";
  RaycastHit hit;
  ASSERT_TRUE(physics().Raycast({0, 5, 12}, {0, -1, 0}, &hit));
  EXPECT_EQ(hit.collider.Get(), mesh);
  // z 12 is 2 m into a ramp that starts at z 10 and rises 2 m over 4, so its surface there is at y
  // 1.
  EXPECT_NEAR(hit.point.y, 1, 1e-4f);
  EXPECT_GT(hit.normal.y, 0.8f);
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(physics().Raycast({0, -1, 12}, {0, 1, 0}, &hit, 1.5f));  // from below: the back of the ramp

  SceneObject* rock = world->CreateObject("Rock");
  rock->transform().SetPosition({20, 2, 0});
  auto* hull = rock->AddComponent<MeshCollider>();
  hull->convex = true;
  // Points alone, with an empty triangle list: a convex collider needs no faces. The origin lies
  // in the base, so the rock rests at y 0 and not at half its height.
  hull->SetGeometry({{{-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, {-0.5f, 0, 0.5f}, {0, 1, 0}}, {}});
  rock->AddComponent<RigidBody>();
  Steps(100);
  EXPECT_NEAR(rock->transform().position().y, 0, 0.05f);
}

TEST_F(PhysicsTest, TheSameStartAndInputsGiveTheSameRun) {
  // Captures nothing and builds its own World, so the second run can't inherit anything from the
  // first or from the fixture.
  auto run = [] {
    World other{WorldServices{}};
    SceneObject* floor = other.CreateObject("Ground");
    floor->transform().SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->size = {100, 1, 100};
    std::vector<RigidBody*> crates;
    for (int i = 0; i < 6; ++i) {
      SceneObject* crate = other.CreateObject("Crate");
      // Shifted and tilted a bit more each time, so the crates knock into one another and a tiny
      // difference early on would grow. Crate 3 starts at x 0.9, y 4.3, z 0.6.
      crate->transform().SetPosition({0.3f * i, 1 + 1.1f * i, 0.2f * i});
      crate->transform().SetEulerAngles({10.0f * i, 5.0f * i, 0});
      crate->AddComponent<BoxCollider>();
      crates.push_back(crate->AddComponent<RigidBody>());
    }
    // These frames are shorter than a physics step, so how time is carried from frame to frame is
    // part of what must repeat.
    for (int i = 0; i < 200; ++i) other.Frame(1.0 / 60);
    std::vector<float> poses;
    for (RigidBody* crate : crates) {
      Vec3 p = crate->position();
      poses.insert(poses.end(), {p.x, p.y, p.z});
    }
    return poses;
  };
  // The floats are compared exactly; close is not enough here.
  EXPECT_EQ(run(), run());
}

}  // namespace
}  // namespace engine
