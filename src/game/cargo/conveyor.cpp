/*
 * Feeds copies of a truck's load along a belt, one at a time, and then swaps them for the truck's
 * real load. StartTransmit sets the belt running; OnFrame spawns a good and pushes it until a
 * contact or trigger exit releases it, which asks for the next. Spawning the last one starts a
 * fade whose full cover calls StopTransmit, and that shows the pieces held by GoodTriger.
 * GoodTriger counts pieces by name and fades a fill material, GoodsControl evens out sudden speed
 * changes, and Test scrolls a material by itself. Materials are looked up by name and shared, so a
 * change to one shows on everything that uses it.
 */
#include "game/cargo/conveyor.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/vehicle/wheel_vehicle.h"
#include "game/core/flow/fade_effect.h"
#include "game/level/car_park_game_rule.h"

namespace game {

namespace {
engine::Registration<TransmissionControl> conveyorRegistration("TransmissionControl");
engine::Registration<GoodTriger> goodTrigerRegistration("GoodTriger");
engine::Registration<GoodsControl> goodsControlRegistration("GoodsControl");
engine::Registration<Test> beltScrollRegistration("Test");

/// How many of the bed's load pieces the conveyor copies from.
constexpr int kCopiedPieces = 7;

// An empty name gives nullptr, so the callers' single null check also covers a material that was
// never set.
std::shared_ptr<engine::Material> SharedMaterial(engine::World& world, const std::string& name) {
  return name.empty() ? nullptr : engine::Materials::Of(world).Load(name);
}

/// The object a collider belongs to as a whole: its body's, when it has one.
engine::SceneObject& PieceOf(engine::Collider& collider) {
  if (engine::RigidBody* body = collider.attachedRigidBody()) return body->sceneObject();
  return collider.sceneObject();
}

// Finds the bed's counter by object name on each call; nullptr when the object or its component is
// absent.
GoodTriger* BedCounter(engine::World& world) {
  engine::SceneObject* object = world.Find("GoodTriger");
  return object ? object->GetComponent<GoodTriger>() : nullptr;
}
}  // namespace

// --- TransmissionControl ---

void TransmissionControl::Describe(engine::Type<TransmissionControl>& type) {
  type.Base<engine::Component>()
      .Field("transmissionCamera", &TransmissionControl::transmissionCamera)
      .Field("belt", &TransmissionControl::belt)
      .Field("speed", &TransmissionControl::speed)
      .Field("offset", &TransmissionControl::offset)
      .Field("inMoving", &TransmissionControl::inMoving)
      .Field("goodsObjects", &TransmissionControl::goodsObjects)
      .Field("objectIndex", &TransmissionControl::objectIndex)
      .Field("goodsCount", &TransmissionControl::goodsCount)
      .Field("needGoods", &TransmissionControl::needGoods)
      .Field("movingObject", &TransmissionControl::movingObject)
      .Field("goodsName", &TransmissionControl::goodsName)
      .Field("goods", &TransmissionControl::goods)
      .Field("newMaterial", &TransmissionControl::newMaterial)
      .Field("hasTransmit", &TransmissionControl::hasTransmit)
      .Field("goodslocalPosition", &TransmissionControl::goodslocalPosition)
      .Field("velocitySpeed", &TransmissionControl::velocitySpeed)
      .Field("nameList", &TransmissionControl::nameList)
      .Field("sendspeed", &TransmissionControl::sendspeed)
      .Field("localAngle", &TransmissionControl::localAngle)
      .Operation("StartTransmit", &TransmissionControl::StartTransmit)
      .Operation("StopTransmit", &TransmissionControl::StopTransmit)
      .Operation("Init", &TransmissionControl::Init);
}

void TransmissionControl::ApplyBeltOffset() {
  if (auto material = SharedMaterial(world(), belt)) material->textureOffset = offset;
}

void TransmissionControl::OnEnable() {
  // Enabling the object again must not restart the run: the code below would stop the belt and set
  // objectIndex back to 0.
  if (enabledOnce_) return;
  enabledOnce_ = true;
  instance = this;
  inMoving = false;
  if (engine::Camera* camera = transmissionCamera.Get()) camera->sceneObject().SetActive(false);
  ApplyBeltOffset();
  goodsObjects.clear();
  for (engine::SceneObject* object : world().FindAllWithTag("Goods")) goodsObjects.emplace_back(object);
  objectIndex = 0;
  Invoke("Init", 0.1f);
}

void TransmissionControl::StartTransmit() {
  // StopTransmit leaves hasTransmit set, so a second call after the run has ended does nothing
  // either.
  if (hasTransmit) return;
  inMoving = true;
  hasTransmit = true;
  if (engine::Camera* camera = transmissionCamera.Get()) camera->sceneObject().SetActive(true);
}

void TransmissionControl::OnFrame() {
  if (!inMoving) return;
  // The belt moves by the frame, as it always has.
  offset.x += speed;
  ApplyBeltOffset();
  // needGoods is the handshake between spawning and releasing. It starts true, SpawnGood clears it
  // and Release sets it again, so one good rides at a time. With goodsCount at 10, the release of
  // the tenth good leads to the else branch, and nothing is pushed any more.
  if (needGoods) {
    if (objectIndex < goodsCount) {
      SpawnGood();
    } else {
      movingObject = nullptr;
    }
  }
  if (engine::SceneObject* moving = movingObject.Get()) {
    const engine::Transform* start = transform().Find("StartPoint");
    // The velocity is set anew each frame with y at 0, so the good neither falls nor slows while
    // it is the moving one. A forward of (0.6, 0, 0.8) gives (4.2, 0, 5.6).
    const engine::Vec3 f = start ? start->forward() : transform().forward();
    if (auto* body = moving->GetComponent<engine::RigidBody>())
      body->SetVelocity({kBeltSpeed * f.x, 0, kBeltSpeed * f.z});
  }
}

void TransmissionControl::SpawnGood() {
  GoodTriger* bed = BedCounter(world());
  // A bed with 4 pieces offers those 4; one with 12 offers its first 7. No bed counts as 0 pieces.
  const int pieces = bed ? std::min(kCopiedPieces, static_cast<int>(bed->goods.size())) : 0;
  // This returns before needGoods is cleared, so the spawn is tried again on the next frame while
  // the belt runs.
  if (pieces == 0) {
    engine::LogWarning("{}: no truck load to copy onto the belt", engine::Component::Describe());
    return;
  }
  needGoods = false;
  const engine::Transform* original = bed->goods[world().random().Range(0, pieces)].Get();
  if (!original) return;
  engine::SceneObject* copy = world().Instantiate(original->sceneObject());
  if (const engine::Transform* start = transform().Find("StartPoint")) {
    copy->transform().SetForward(start->forward());
    copy->transform().SetPosition(start->position());
  }
  // GoodTriger::OnEnable switches the bed's pieces off, so the copy has to be switched on
  // explicitly.
  copy->SetActive(true);
  if (auto* collider = copy->GetComponent<engine::Collider>()) collider->material = newMaterial;
  copy->transform().SetParent(nullptr, true);
  // Release acts on this name alone, so without it the good's exit would never call for the next
  // one.
  copy->SetName(goodsName);
  ++objectIndex;
  goods.emplace_back(copy);
  // The new good is the one the belt pushes, and whose leaving lets the next one come.
  movingObject = copy;
  // The fade starts as the last good is spawned, not when it lands; the belt keeps running until
  // StopTransmit. objectIndex grows by one per spawn and spawning stops at goodsCount, so this is
  // met once.
  if (objectIndex == goodsCount) FadeEffect::DoFade(0.5f, &sceneObject(), "StopTransmit", 0.5f);
}

// Both exit callbacks end here. Renaming the piece to "Good" makes a second exit of the same piece
// fail the name check, so it is not thrown twice. The bed counts objects named "good" in lower
// case, so these copies stay out of its total.
void TransmissionControl::Release(engine::SceneObject& object) {
  if (object.name() != goodsName) return;
  if (movingObject) {
    if (auto* body = object.GetComponent<engine::RigidBody>()) {
      body->constraints = 0;
      const engine::Vec3 v = body->velocity();
      const engine::Vec3 p = object.transform().position();
      const engine::SceneObject* drop = world().Find("DropTarget");
      const engine::Vec3 t = drop ? drop->transform().position() : p;
      // Aims level at DropTarget, keeps the present vertical speed as the y part, and scales the
      // result to 70% of the present speed. With v = (7, 0, 0) and a target 3 away in x and 4 in
      // z, the new velocity is (2.94, 0, 3.92). Without a DropTarget just the vertical part is
      // left, and a zero length gives a standstill instead of a division by zero.
      const engine::Vec3 direction(t.x - p.x, v.y, t.z - p.z);
      const float length = glm::length(direction);
      body->SetVelocity(length > 0 ? direction / length * glm::length(v) * 0.7f : engine::Vec3(0));
    }
    object.transform().SetParent(nullptr, true);
    if (auto* collider = object.GetComponent<engine::Collider>()) collider->material = engine::PhysicsMaterial{};
    object.SetName("Good");
    sendspeed -= 1;
  }
  // Set even when nothing is moving; the objectIndex test in OnFrame keeps that from spawning more
  // than goodsCount.
  needGoods = true;
}

void TransmissionControl::OnCollisionExit(const engine::Collision& collision) {
  if (engine::Collider* other = collision.collider.Get()) Release(PieceOf(*other));
}

void TransmissionControl::OnTriggerExit(engine::Collider& other) { Release(PieceOf(other)); }

void TransmissionControl::StopTransmit() {
  // With inMoving off, OnFrame returns at once and no longer touches the goods destroyed below.
  inMoving = false;
  if (engine::Camera* camera = transmissionCamera.Get()) camera->sceneObject().SetActive(false);
  if (GoodTriger* bed = BedCounter(world())) bed->Show();
  for (const auto& good : goods) world().Destroy(good);
  // The truck gets its controls back just when the level has a referee with a car; otherwise this
  // step is skipped.
  const CarParkGameRule* referee = CarParkGameRule::single.Get();
  if (engine::WheelVehicle* truck = referee ? referee->userCar.Get() : nullptr) truck->canControl = true;
}

// --- GoodTriger ---

void GoodTriger::Describe(engine::Type<GoodTriger>& type) {
  // Show and Dao are overloaded, so a cast has to pick the version; the bare member address would
  // be ambiguous.
  type.Base<engine::Component>()
      .Field("totleGoods", &GoodTriger::totleGoods)
      .Field("goods", &GoodTriger::goods)
      .Field("fill", &GoodTriger::fill)
      .Field("alpha", &GoodTriger::alpha)
      .Field("inUnload", &GoodTriger::inUnload)
      .Field("totleGoodsTemp", &GoodTriger::totleGoodsTemp)
      .Operation("Show", static_cast<void (GoodTriger::*)()>(&GoodTriger::Show))
      .Operation("Show", static_cast<void (GoodTriger::*)(const engine::Notification&)>(&GoodTriger::Show))
      .Operation("FenLi", &GoodTriger::FenLi)
      .Operation("ClearTotle", &GoodTriger::ClearTotle)
      .Operation("Dao", static_cast<void (GoodTriger::*)()>(&GoodTriger::Dao))
      .Operation("CheckGoodCount", &GoodTriger::CheckGoodCount);
}

void GoodTriger::OnCreate() { world().notifications().AddObserver(*this, "Show"); }

// Hides the load until Show, once per object, so enabling it again does not hide pieces already
// shown. ClearTotle then starts the count from 0 after 0.1 s, while totleGoodsTemp keeps its
// value.
void GoodTriger::OnEnable() {
  if (enabledOnce_) return;
  enabledOnce_ = true;
  for (const auto& piece : goods) {
    if (piece) piece->sceneObject().SetActive(false);
  }
  totleGoods -= static_cast<int>(goods.size());
  world().notifications().Post("GoodChange", this);
  Invoke("ClearTotle", 0.1f);
}

// The totals change before the post, so an observer that reads them on GoodChange sees the new
// count.
void GoodTriger::Count(int change) {
  totleGoods += change;
  totleGoodsTemp += change;
  world().notifications().Post("GoodChange", this);
}

// The name tested is that of the collider's own object, not of its body as in PieceOf, so a
// collider on a child with another name is not counted.
void GoodTriger::OnTriggerEnter(engine::Collider& other) {
  if (other.sceneObject().name() == "good") Count(1);
}

void GoodTriger::OnTriggerExit(engine::Collider& other) {
  if (other.sceneObject().name() == "good") Count(-1);
}

void GoodTriger::ClearTotle() {
  totleGoods = 0;
  world().notifications().Post("GoodChange", this);
}

void GoodTriger::FenLi() {
  for (const auto& piece : goods) {
    if (piece) piece->SetParent(nullptr, true);
  }
}

void GoodTriger::Show() {
  // Detaching comes first, so that no piece becomes active while it still hangs under its old
  // parent.
  FenLi();
  for (const auto& piece : goods) {
    if (piece) piece->sceneObject().SetActive(true);
  }
  world().notifications().Post("GoodChange", this);
}

void GoodTriger::Dao(const engine::PhysicsMaterial* physicMaterial) {
  // OnFrame fades the fill out from here on, whatever the count. Pieces without a box collider
  // keep their surface.
  inUnload = true;
  for (const auto& piece : goods) {
    if (!piece) continue;
    if (auto* box = piece->GetComponent<engine::BoxCollider>()) {
      box->material = physicMaterial ? *physicMaterial : engine::PhysicsMaterial{0, 0};
    }
  }
}

void GoodTriger::CheckGoodCount() {
  // Kept for the designers' bindings: it gathers the pieces and decides nothing.
  if (const engine::Transform* parent = transform().parent()) {
    (void)parent->sceneObject().GetComponentsInChildren<class GoodsControl>(true);
  }
}

void GoodTriger::OnFrame() {
  auto material = SharedMaterial(world(), fill);
  if (!material) return;
  const float target = totleGoods != 0 && !inUnload ? 1.0f : 0.0f;
  // Alpha changes by 2 a second, so a full fade takes half a second. The min and max stop it at
  // the target: 0.95 plus a step of 0.08 ends at 1, not 1.03.
  const float step = 2 * world().time().deltaTime();
  alpha = alpha < target ? std::min(target, alpha + step) : std::max(target, alpha - step);
  material->color = {1, 1, 1, alpha};
}

void GoodTriger::OnDestroy() {
  // The material is shared: leave it as the other trucks expect it.
  if (auto material = SharedMaterial(world(), fill)) material->color = {1, 1, 1, 1};
}

// --- GoodsControl ---

void GoodsControl::Describe(engine::Type<GoodsControl>& type) {
  type.Base<engine::Component>()
      .Field("inUnloadArea", &GoodsControl::inUnloadArea)
      .Field("drop", &GoodsControl::drop)
      .Field("speedChangeLimie", &GoodsControl::speedChangeLimie)
      .Field("oldSpeed", &GoodsControl::oldSpeed);
}

void GoodsControl::OnPhysicsStep() {
  auto* body = GetComponent<engine::RigidBody>();
  if (!body) return;
  engine::Vec3 v = body->velocity();
  // Compares the lengths of the velocities, so a change of direction at equal speed passes. With
  // the limit at 10, a drop from 12 to 1 is undone and a drop from 12 to 3 is kept and becomes the
  // new reference.
  if (std::abs(glm::length(oldSpeed) - glm::length(v)) > speedChangeLimie) {
    body->SetVelocity(oldSpeed);
    v = oldSpeed;
  }
  oldSpeed = v;
}

// The flags spread by touch: a piece that meets a dropped "Good" counts as dropped too, and one
// that meets a piece in the unload area takes on both flags. They are read at the moment of
// contact, and nothing here clears them.
void GoodsControl::OnCollisionEnter(const engine::Collision& collision) {
  engine::Collider* collider = collision.collider.Get();
  if (!collider) return;
  const engine::SceneObject& other = PieceOf(*collider);
  if (other.name() == "Floor") {
    drop = true;
  } else if (other.name() == "Good") {
    if (const auto* that = other.GetComponent<GoodsControl>()) {
      if (that->drop) drop = true;
      if (that->inUnloadArea) {
        inUnloadArea = true;
        drop = true;
      }
    }
  }
}

// --- Test ---

void Test::Describe(engine::Type<Test>& type) {
  type.Base<engine::Component>()
      .Field("aa", &Test::aa)
      .Field("saveBeltMaterialOffset", &Test::saveBeltMaterialOffset)
      .Field("currentBeltMaterialOffset", &Test::currentBeltMaterialOffset)
      .Field("beltOffsetMoveSpeed", &Test::beltOffsetMoveSpeed);
}

// Remembers the shared material's offset, so that OnDisable can put it back for its other users.
void Test::OnEnable() {
  if (auto material = SharedMaterial(world(), aa)) saveBeltMaterialOffset = material->textureOffset;
  currentBeltMaterialOffset = saveBeltMaterialOffset;
}

void Test::OnFrame() {
  currentBeltMaterialOffset += beltOffsetMoveSpeed * world().time().deltaTime();
  // The end tested depends on the scroll direction: -1 when y runs down, 1 otherwise. The
  // overshoot is dropped, so 0.98 plus 0.05 restarts at 0, and x is never wrapped.
  const bool wrapped = beltOffsetMoveSpeed.y < 0 ? currentBeltMaterialOffset.y <= -1 : currentBeltMaterialOffset.y >= 1;
  if (wrapped) currentBeltMaterialOffset.y = 0;
  if (auto material = SharedMaterial(world(), aa)) material->textureOffset = currentBeltMaterialOffset;
}

void Test::OnDisable() {
  if (auto material = SharedMaterial(world(), aa)) material->textureOffset = saveBeltMaterialOffset;
}

}  // namespace game
