// The small vehicle parts: wheel spin, the parked stand-in colliders, the layer test, the side vehicles' set-up, and
// a scripted move on a vehicle that cannot steer.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/log.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/vehicle/wheel_vehicle.h"
#include "game/machinery/truck_ani.h"
#include "game/vehicles/attachments.h"
#include "game/vehicles/side_vehicles.h"
#include "game/vehicles/vehicle_position_ai.h"

namespace game {
namespace {

// Tests small vehicle components one at a time in a bare world built on default services, with
// objects assembled in code instead of loaded from the game's templates. A test sets a component's
// fields, then calls it directly or lets Frames() run it at 60 frames a second, and reads the
// result from its public fields. The log is declared before the world, so it exists first and
// outlives it, and messages from the world's making and teardown fall within its life.
class VehiclePartsTest : public ::testing::Test {
 protected:
  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Frame(1.0 / 60);
  }
  engine::LogCapture log;
  engine::World world{engine::WorldServices{}};
};

TEST_F(VehiclePartsTest, AWheelRollsTheGivenDistanceInTheGivenTime) {
  engine::SceneObject* object = world.CreateObject("Wheel");
  auto* collider = object->AddComponent<engine::WheelCollider>();
  auto* wheel = object->AddComponent<WheelRotationAdjust>();
  wheel->CorrespondingCollider = collider;
  struct Case {
    float radius, distance, time, expected;
  };
  // A radius of 0.5 m gives a circumference of 3.14159 m, so that distance is one turn: 360
  // degrees a second over 1 s, 180 over 2 s. A time or a radius of zero must give a speed of 0,
  // not a division by zero.
  for (Case c : {Case{0.5f, 3.14159f, 1, 360}, Case{0.5f, 3.14159f, 2, 180}, Case{0.5f, 5, 0, 0}, Case{0, 5, 1, 0}}) {
    collider->radius = c.radius;
    wheel->AdjustRotation(c.distance, c.time);
    EXPECT_NEAR(wheel->rotationAdjustSpeed, c.expected, 0.01f) << c.radius << " " << c.time;
  }
  wheel->initRotationValue = {0, 90, 0};
  // The form with one argument takes the speed itself, in degrees a second: one degree a frame
  // here.
  wheel->AdjustRotation(60.0f);
  Frames(61);
  EXPECT_NEAR(wheel->rotationValue, 61, 0.01f);
  // The target angle is one frame behind the running value, hence 60 after 61 frames.
  EXPECT_NEAR(wheel->targetRotationValue.x, 60, 0.01f);
}

TEST_F(VehiclePartsTest, TheLayerTestNeverPassesTheTopLayer) {
  engine::SceneObject* object = world.CreateObject("Thing");
  for (int layer : {0, 3, 30, 31}) {
    object->SetLayer(layer);
    // A mask of -1 has all 32 bits set, yet layer 31 is still refused.
    EXPECT_EQ(VehicleEventTrigger::IsInLayerMask(*object, -1), layer != 31) << layer;
    EXPECT_EQ(VehicleEventTrigger::IsInLayerMask(*object, 1 << 3), layer == 3) << layer;
  }
}

TEST_F(VehiclePartsTest, TheStandInCollidersStandOnlyOnAParkedClosedVehicle) {
  engine::SceneObject* truck = world.CreateObject("Truck");
  truck->transform().SetPosition({4, 0, 2});
  // Kinematic, so that the truck stays where the test puts it and doesn't fall.
  truck->AddComponent<engine::RigidBody>()->isKinematic = true;
  auto* car = truck->AddComponent<engine::WheelVehicle>();
  auto* tipping = truck->AddComponent<TruckAni>();
  engine::SceneObject* holder = world.CreateObject("Air", &truck->transform());
  engine::SceneObject* group = world.CreateObject("Group", &holder->transform());
  auto* air = holder->AddComponent<VehicleAirCollider>();
  air->carTarget = car;
  air->truckAni = tipping;
  air->airCollideRoot = &group->transform();
  Frames(2);
  EXPECT_EQ(holder->name(), "TruckAirCollider");
  // The holder began as the truck's child. It detaches itself, so the move to x = 9 below shows
  // that it follows the truck by its own code and not through its parent.
  EXPECT_EQ(holder->transform().parent(), nullptr);
  EXPECT_FALSE(group->activeSelf()) << "driven by the player";
  car->canControl = false;
  truck->transform().SetPosition({9, 0, 2});
  Frames(1);
  EXPECT_TRUE(group->activeSelf());
  EXPECT_LT(glm::length(holder->transform().position() - engine::Vec3(9, 0, 2)), 1e-4f);
  tipping->isOpen = true;
  Frames(1);
  EXPECT_FALSE(group->activeSelf()) << "the bed is tipped";
  // The bed closes in the same step as the script takes over, so only controlByOther can be what
  // hides the group here.
  tipping->isOpen = false;
  car->controlByOther = true;
  Frames(1);
  EXPECT_FALSE(group->activeSelf()) << "a script drives it";
}

TEST_F(VehiclePartsTest, ASideVehicleUsesOnlyTheWheelsItHas) {
  auto make = [this](int numWheels, int listed) {
    engine::SceneObject* object = world.CreateObject("Car");
    // The car stays inactive while its fields and wheels are filled in, so its set-up on
    // activation sees the finished list.
    object->SetActive(false);
    object->AddComponent<engine::RigidBody>();
    auto* car = object->AddComponent<VehicleController>();
    car->NumWheels = numWheels;
    for (int i = 0; i < listed; ++i) {
      engine::SceneObject* mount = world.CreateObject("Mount", &object->transform());
      WheelControl wheel;
      wheel.Collider = mount->AddComponent<engine::WheelCollider>();
      wheel.Transform = &mount->transform();
      wheel.HasTorque = true;
      wheel.Torque = 100;
      car->Wheels.push_back(wheel);
    }
    car->SteeringAxisName = "";
    car->EBrakeButtonName = "";
    object->SetActive(true);
    return car;
  };
  // Two wheels wanted and four listed, then four wanted and two listed: the smaller number has to
  // win both ways.
  VehicleController* trimmed = make(2, 4);
  EXPECT_EQ(trimmed->Wheels.size(), 2u) << "the extra wheels go for good";
  EXPECT_TRUE(trimmed->IsInitialized());
  VehicleController* short_list = make(4, 2);
  EXPECT_EQ(short_list->Wheels.size(), 2u);
  EXPECT_TRUE(short_list->IsInitialized()) << "missing wheels are not read";
  EXPECT_EQ(log.Count("does not have a wheel collider", engine::LogLevel::Error), 0);
}

TEST_F(VehiclePartsTest, AScriptedMoveOnAVehicleThatCannotSteerGivesNoSteering) {
  engine::SceneObject* object = world.CreateObject("Cart");
  object->AddComponent<engine::RigidBody>();
  auto* car = object->AddComponent<engine::WheelVehicle>();
  // A steering input found by dividing by this angle would be infinite or not a number, which the
  // checks below rule out.
  car->steerAngle = 0;
  auto* driver = object->AddComponent<VehiclePositionAiControl>();
  driver->carTarget = car;
  driver->anchorPosition = &object->transform();
  engine::SceneObject* target = world.CreateObject("Target");
  // Ahead and to the right at 45 degrees, so a vehicle that could steer would be given some
  // steering.
  target->transform().SetPosition({5, 0, 5});
  driver->BeginMoveTargetPosition(&target->transform(), AiPointCondition{}, nullptr);
  Frames(3);
  EXPECT_EQ(driver->currentSteerInput, 0);
  EXPECT_FALSE(std::isnan(car->steerInput));
  // The whole text is compared, so a changed default, field order or spelling of the flags shows
  // up here.
  EXPECT_EQ(AiPointCondition{}.ToString(), " -> True -> False -> 1 -> 1 -> 1 -> 1 -> 1 -> 1");
}

}  // namespace
}  // namespace game
