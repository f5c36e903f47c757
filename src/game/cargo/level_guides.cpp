/*
 * Reacts to the vehicle while a level runs, and copies poses between scene objects and stored
 * fields for level authoring. The fence only posts a notification and leaves the response to its
 * listeners. The arrow works out its pose afresh from two referenced transforms on each call, so
 * changing those references is enough to redirect it. In ManyPos both directions first fill the
 * object references. Save then reads poses out of those objects and Load writes them back, so the
 * two must agree on which poses are local and which are world.
 */
#include "game/cargo/level_guides.h"

#include <string_view>

#include "engine/input/input_axes.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/reflect/type.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/cargo/conveyor.h"
#include "game/cargo/stock_heap.h"

namespace game {

namespace {
// Namespace-scope objects, constructed during static initialization, so the types are registered
// without a call from other code.
engine::Registration<OutSideTriger> outSideRegistration("OutSideTriger");
engine::Registration<Arrow> arrowRegistration("Arrow");
engine::Registration<CarMachine> carMachineRegistration("CarMachine");
engine::Registration<ManyPos> manyPosRegistration("ManyPos");

/// An object by name anywhere in the loaded scenes, inactive ones included; nullptr when there is none.
engine::SceneObject* FindAnyObject(engine::World& world, std::string_view name) {
  // Walks root by root and returns the first match, so with duplicate names the earlier root wins.
  // The `true` is what brings inactive objects into the search.
  for (engine::SceneObject* root : world.RootObjects()) {
    for (engine::Transform* each : root->GetComponentsInChildren<engine::Transform>(true)) {
      if (each->sceneObject().name() == name) return &each->sceneObject();
    }
  }
  return nullptr;
}

// The same root-by-root search by component type; the first one found wins and the rest are
// ignored.
template <class T>
T* FindAnyComponent(engine::World& world) {
  for (engine::SceneObject* root : world.RootObjects()) {
    if (T* found = root->GetComponentInChildren<T>(true)) return found;
  }
  return nullptr;
}

// Compares the squared length, so a vector shorter than about 0.00001 counts as zero. Load uses
// this to recognise a position that was never stored.
bool IsZero(engine::Vec3 v) { return glm::dot(v, v) < 1e-10f; }
}  // namespace

// --- OutSideTriger ---

void OutSideTriger::Describe(engine::Type<OutSideTriger>& type) { type.Base<engine::Component>(); }

void OutSideTriger::OnTriggerEnter(engine::Collider& other) {
  // The tag is read from the collider's own object, not from its rigid body, so the collider that
  // crosses must itself carry "Player". Each such entry posts again.
  if (other.sceneObject().CompareTag("Player")) world().notifications().Post("OutSide", this);
}

// --- Arrow ---

void Arrow::Describe(engine::Type<Arrow>& type) {
  type.Base<engine::Component>()
      .Field("target", &Arrow::target)
      .Field("followtarget", &Arrow::followtarget)
      .Field("isloaderTarget", &Arrow::isloaderTarget)
      .Field("height", &Arrow::height)
      .Field("offset", &Arrow::offset)
      .Field("loaderOffset", &Arrow::loaderOffset)
      .Operation("GetPlayer", &Arrow::GetPlayer)
      .Operation("UpdateArrow", &Arrow::UpdateArrow);
}

// Without a parent the local scale is also the world scale, so the 0 and 1 written by UpdateArrow
// hide and show the arrow at its true size, whatever it was placed under.
void Arrow::OnCreate() { transform().SetParent(nullptr, true); }

void Arrow::GetPlayer() {
  engine::SceneObject* player = world().FindWithTag("Player");
  // With no tagged object the reference is cleared; UpdateArrow then still turns the arrow but
  // leaves it where it stands.
  followtarget = player ? &player->transform() : nullptr;
}

void Arrow::UpdateArrow() {
  const engine::Transform* aim = target.Get();
  if (!aim) {
    // Hiding by scale leaves the object active, so a later call that finds a target can bring the
    // arrow back through the last line of this method.
    transform().SetLocalScale({0, 0, 0});
    return;
  }
  transform().LookAt(aim->position());
  // LookAt also pitches the arrow towards a higher or lower target; keeping only the yaw holds it
  // level.
  transform().SetEulerAngles({0, transform().eulerAngles().y, 0});
  if (const engine::Transform* follow = followtarget.Get()) {
    transform().SetPosition(follow->TransformPoint(isloaderTarget ? loaderOffset : offset));
  }
  // Measured after the move, from the hover point, and with height left out. A gap of (6, 30, 7)
  // is about 9.2 on the ground and hides the arrow, while (6, 0, 9) is about 10.8 and shows it.
  const engine::Vec3 gap = aim->position() - transform().position();
  const bool close = glm::length(engine::Vec2(gap.x, gap.z)) < kHideDistance;
  transform().SetLocalScale(close ? engine::Vec3(0) : engine::Vec3(1));
}

// --- CarMachine ---

void CarMachine::Describe(engine::Type<CarMachine>& type) { type.Base<engine::Component>(); }

// Looks the body up on first use and keeps it; while none is found, each call searches again.
engine::RigidBody* CarMachine::Rigid() {
  if (!rigid_) rigid_ = GetComponent<engine::RigidBody>();
  return rigid_.Get();
}

void CarMachine::OnFrame() {
  if (engine::InputAxes::Of(world()).GetValue("Stop") > 0) {
    // Repeated on every frame with the axis above zero, so speed gained from forces in between is
    // removed again.
    if (engine::RigidBody* body = Rigid()) body->SetVelocity({0, 0, 0});
  }
}

// --- ManyPos ---

void ManyPos::Describe(engine::Type<ManyPos>& type) {
  type.Base<engine::Component>()
      .Field("startParkPos", &ManyPos::startParkPos)
      .Field("startParkRotation", &ManyPos::startParkRotation)
      .Field("transmissionPos", &ManyPos::transmissionPos)
      .Field("transmissionRotation", &ManyPos::transmissionRotation)
      .Field("endParkPos", &ManyPos::endParkPos)
      .Field("endParkRotation", &ManyPos::endParkRotation)
      .Field("carPos", &ManyPos::carPos)
      .Field("carRotation", &ManyPos::carRotation)
      .Field("loaderPos", &ManyPos::loaderPos)
      .Field("loaderRotation", &ManyPos::loaderRotation)
      .Field("startPointStockHeapPos", &ManyPos::startPointStockHeapPos)
      .Field("startPointStockHeapRotation", &ManyPos::startPointStockHeapRotation)
      .Field("carHeight", &ManyPos::carHeight)
      .Field("testCarStartPositon", &ManyPos::testCarStartPositon)
      .Field("carstarPositionObject", &ManyPos::carstarPositionObject)
      .Field("StartFinalPointLoad", &ManyPos::StartFinalPointLoad)
      .Field("EndFinalPointLoad", &ManyPos::EndFinalPointLoad)
      .Field("transmission", &ManyPos::transmission)
      .Field("startPointStockHeap", &ManyPos::startPointStockHeap)
      .Operation("Save", &ManyPos::Save)
      .Operation("Load", &ManyPos::Load);
}

void ManyPos::FindObjects() {
  // Kept from the first search: a marker that Load switched off is no longer found by name among active objects.
  if (!carstarPositionObject) carstarPositionObject = FindAnyObject(world(), "CarPositionCube");
  // Each reference is searched for only while empty, so an object assigned through the described
  // fields takes precedence over one found by name or type.
  if (!StartFinalPointLoad) StartFinalPointLoad = FindAnyObject(world(), "StartFinalPointLoad");
  if (!EndFinalPointLoad) EndFinalPointLoad = FindAnyObject(world(), "EndFinalPointLoad");
  if (!transmission) transmission = FindAnyComponent<TransmissionControl>(world());
  if (!startPointStockHeap) startPointStockHeap = FindAnyComponent<StartPointStockHeap>(world());
}

// An object that isn't found leaves its stored pose as it was. The two park points and the
// conveyor are stored in their parents' frames, the car marker and the stock heap in world space;
// Load has to write each back the same way.
void ManyPos::Save() {
  FindObjects();
  if (const engine::SceneObject* start = StartFinalPointLoad.Get()) {
    startParkPos = start->transform().localPosition();
    startParkRotation = start->transform().localEulerAngles();
  }
  if (const engine::SceneObject* end = EndFinalPointLoad.Get()) {
    endParkPos = end->transform().localPosition();
    endParkRotation = end->transform().localEulerAngles();
  }
  if (const TransmissionControl* conveyor = transmission.Get()) {
    transmissionPos = conveyor->transform().localPosition();
    transmissionRotation = conveyor->transform().localEulerAngles();
  }
  if (const engine::SceneObject* car = carstarPositionObject.Get()) {
    carPos = car->transform().position();
    const engine::Vec3 up(0, 1, 0);
    engine::RaycastHit hit;
    // Probes from carHeight above the marker to carHeight below it, then stores a centre half a
    // height over the ground. With carHeight 4 and the marker at y = 1, the line runs from 5 to
    // -3. Ground at 0 lies above the limit of -1, so 2 is stored; ground at -2 lies below it and 1
    // is kept. The marker itself doesn't move until Load.
    const engine::Vec3 from = carPos + carHeight * up;
    const engine::Vec3 to = carPos - carHeight * up;
    if (engine::Physics::Of(world()).Raycast(from, to - from, &hit, glm::length(to - from)) &&
        hit.point.y > carPos.y - carHeight / 2) {
      carPos.y = hit.point.y + carHeight / 2;
    }
    carRotation = car->transform().eulerAngles();
  }
  if (const StartPointStockHeap* heap = startPointStockHeap.Get()) {
    startPointStockHeapPos = heap->transform().position();
    startPointStockHeapRotation = heap->transform().eulerAngles();
  }
}

void ManyPos::Load() {
  FindObjects();
  if (engine::SceneObject* car = carstarPositionObject.Get()) {
    // The marker is switched off but still gets its pose, so it remains usable as a record of the
    // start position.
    car->SetActive(false);
    car->transform().SetPosition(carPos);
    car->transform().SetEulerAngles(carRotation);
  }
  if (engine::SceneObject* start = StartFinalPointLoad.Get()) {
    start->transform().SetLocalPosition(startParkPos);
    start->transform().SetLocalEulerAngles(startParkRotation);
  }
  if (engine::SceneObject* end = EndFinalPointLoad.Get()) {
    // A zero position means that no end point was stored, so the object is switched off instead of
    // being moved to its parent's origin. The start point, the conveyor and the car marker have no
    // such test and are moved even to zero.
    if (IsZero(endParkPos)) {
      end->SetActive(false);
    } else {
      end->transform().SetLocalPosition(endParkPos);
      end->transform().SetLocalEulerAngles(endParkRotation);
    }
  }
  if (TransmissionControl* conveyor = transmission.Get()) {
    conveyor->transform().SetLocalPosition(transmissionPos);
    conveyor->transform().SetLocalEulerAngles(transmissionRotation);
  }
  if (StartPointStockHeap* heap = startPointStockHeap.Get()) {
    // The same convention in world space: a level saved without a heap keeps zero here, and a heap
    // found on loading is switched off.
    if (IsZero(startPointStockHeapPos)) {
      heap->sceneObject().SetActive(false);
    } else {
      heap->transform().SetPosition(startPointStockHeapPos);
      heap->transform().SetEulerAngles(startPointStockHeapRotation);
    }
  }
}

// Only y can change. With ground at 3, minHeight 1, maxHeight 5 and detection 10, a source at y =
// 0 is raised to 4 and one at y = 12 is lowered to 8. The upper limit is applied last, so it wins
// if the two limits are given in the wrong order.
engine::Vec3 ManyPos::GetTargetPosition(engine::World& world, engine::Vec3 source, float minHeight, float maxHeight,
                                        float detection) {
  const engine::Vec3 up(0, 1, 0);
  const engine::Vec3 from = source + detection * up;
  const engine::Vec3 to = source - detection * up;
  engine::RaycastHit hit;
  if (!engine::Physics::Of(world).Raycast(from, to - from, &hit, glm::length(to - from))) return source;
  engine::Vec3 result = source;
  if (result.y < hit.point.y + minHeight) result.y = hit.point.y + minHeight;
  if (result.y > hit.point.y + maxHeight) result.y = hit.point.y + maxHeight;
  return result;
}

}  // namespace game
