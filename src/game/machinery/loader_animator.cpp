#include "game/machinery/loader_animator.h"

#include "engine/physics/rigid_body.h"
#include "engine/reflect/type.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/vehicle/wheel_vehicle.h"
#include "game/machinery/truck_ani.h"
#include "game/vehicles/attachments.h"

namespace game {

namespace {
engine::Registration<LoaderAnimator> loaderRegistration("LoaderAnimator");
engine::Registration<TruckAni> truckRegistration("TruckAni");
}  // namespace

void TruckAni::Describe(engine::Type<TruckAni>& type) {
  type.Base<engine::Component>().Field("isOpen", &TruckAni::isOpen);
}

void LoaderAnimator::Describe(engine::Type<LoaderAnimator>& type) {
  type.Base<engine::Component>()
      .Field("wheelRotationAdjustList", &LoaderAnimator::wheelRotationAdjustList)
      .Field("targetCar", &LoaderAnimator::targetCar)
      .Field("carRigidbody", &LoaderAnimator::carRigidbody)
      .Field("trashMasterRoot", &LoaderAnimator::trashMasterRoot)
      .Operation("Init", &LoaderAnimator::Init)
      .Operation("RotationWheel", &LoaderAnimator::RotationWheel)
      .Operation("EndRotationWheel", &LoaderAnimator::EndRotationWheel)
      .Operation("GetWheelRotationAdjustList", &LoaderAnimator::GetWheelRotationAdjustList)
      .Operation("ToggleCarRigidbodyIsKinematic", &LoaderAnimator::ToggleCarRigidbodyIsKinematic);
}

void LoaderAnimator::Init() {
  GetWheelRotationAdjustList();
  engine::SceneObject& root = transform().root()->sceneObject();
  targetCar = root.GetComponent<engine::WheelVehicle>();
  carRigidbody = targetCar ? targetCar->GetComponent<engine::RigidBody>() : nullptr;
  trashMasterRoot = targetCar ? &targetCar->transform() : nullptr;
}

void LoaderAnimator::GetWheelRotationAdjustList() {
  wheelRotationAdjustList.clear();
  for (WheelRotationAdjust* wheel :
       transform().root()->sceneObject().GetComponentsInChildren<WheelRotationAdjust>(true)) {
    wheelRotationAdjustList.emplace_back(wheel);
  }
}

void LoaderAnimator::RotationWheel(float distance, float time) {
  if (engine::WheelVehicle* car = targetCar.Get()) {
    car->keepEmitNormalExhaust = true;
    car->controlByOther = true;
  }
  for (const auto& wheel : wheelRotationAdjustList) {
    if (wheel) wheel->AdjustRotation(distance, time);
  }
}

void LoaderAnimator::EndRotationWheel() {
  if (engine::WheelVehicle* car = targetCar.Get()) {
    car->keepEmitNormalExhaust = false;
    car->controlByOther = false;
  }
  for (const auto& wheel : wheelRotationAdjustList) {
    if (wheel) wheel->rotationAdjustSpeed = 0;
  }
}

void LoaderAnimator::ToggleCarRigidbodyIsKinematic(bool isKinematicFlag) {
  if (engine::RigidBody* body = carRigidbody.Get()) body->isKinematic = isKinematicFlag;
}

}  // namespace game
