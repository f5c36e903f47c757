#include "engine/physics/character_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/colliders.h"
#include "engine/physics/internal/physics_impl.h"
#include "engine/reflect/type.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

Registration<CharacterController> registration("CharacterController");
EnumRegistration<CollisionFlags> flagNames("CollisionFlags", {{"None", CollisionFlags::None},
                                                              {"Sides", CollisionFlags::Sides},
                                                              {"Above", CollisionFlags::Above},
                                                              {"Below", CollisionFlags::Below}});

constexpr int kSlideSteps = 4;
constexpr float kShortest = 1e-5f;

}  // namespace

void CharacterController::Describe(Type<CharacterController>& type) {
  type.Base<Component>()
      .Field("center", &CharacterController::center)
      .Field("radius", &CharacterController::radius)
      .Field("height", &CharacterController::height)
      .Field("slopeLimit", &CharacterController::slopeLimit)
      .Field("stepOffset", &CharacterController::stepOffset)
      .Field("skinWidth", &CharacterController::skinWidth)
      .Operation("Move", &CharacterController::Move)
      .Operation("SimpleMove", &CharacterController::SimpleMove)
      .Operation("isGrounded", &CharacterController::isGrounded)
      .Operation("velocity", &CharacterController::velocity);
}

bool CharacterController::Sweep(Vec3 middle, Vec3 direction, float distance, Contact& contact) const {
  float half = std::max(0.0f, height * 0.5f - radius);
  Vec3 up(0, half, 0);
  Physics& physics = Physics::Of(world());
  uint32_t mask = physics.impl().MaskOf(sceneObject().layer());
  bool found = false;
  for (const RaycastHit& hit : physics.CapsuleCastAll(middle - up, middle + up, radius, direction, distance, mask)) {
    Collider* collider = hit.collider.Get();
    if (!collider || &collider->sceneObject() == &sceneObject()) continue;
    // A surface it moves away from, or slides along, does not stop it.
    if (glm::dot(hit.normal, direction) > -1e-4f) continue;
    contact = {hit.normal, hit.point, hit.distance};
    found = true;
    break;
  }
  return found;
}

int32_t CharacterController::Classify(Vec3 normal) const {
  if (normal.y >= std::cos(glm::radians(slopeLimit)) - 1e-4f) return static_cast<int32_t>(CollisionFlags::Below);
  if (normal.y < -0.7f) return static_cast<int32_t>(CollisionFlags::Above);
  return static_cast<int32_t>(CollisionFlags::Sides);
}

bool CharacterController::Slide(Vec3& middle, Vec3 motion, Pass pass, int32_t& flags, Contact* edge) const {
  constexpr auto kBelow = static_cast<int32_t>(CollisionFlags::Below);
  constexpr auto kSides = static_cast<int32_t>(CollisionFlags::Sides);
  for (int step = 0; step < kSlideSteps; ++step) {
    float length = glm::length(motion);
    if (length < kShortest) return false;
    Vec3 direction = motion / length;
    Contact contact;
    if (!Sweep(middle, direction, length + skinWidth, contact)) {
      middle += motion;
      return false;
    }
    float travel = std::clamp(contact.distance - skinWidth, 0.0f, length);
    middle += direction * travel;
    int32_t kind = Classify(contact.normal);
    // Coming down after a step up, the edge of the ledge it stepped onto holds it too.
    if (pass != Pass::Across && (kind == kBelow || (pass == Pass::Land && contact.normal.y > 0.05f))) {
      flags |= kBelow;
      if (kind != kBelow && edge) *edge = contact;
      return kind != kBelow;  // landed: no sliding down walkable ground
    }
    flags |= kind;
    Vec3 left = direction * (length - travel);
    Vec3 normal = contact.normal;
    if (pass == Pass::Across && kind == kSides) {
      // Walking into a wall takes away the motion into it; the wall never lifts the walker.
      normal.y = 0;
      float flat = glm::length(normal);
      normal = flat > kShortest ? normal / flat : contact.normal;
    }
    motion = left - normal * glm::dot(left, normal);
  }
  return false;
}

bool CharacterController::LedgeAt(Vec3 point, Vec3 across) const {
  float length = glm::length(across);
  if (length < kShortest) return false;
  Vec3 from = point + across / length * (2 * skinWidth) + Vec3(0, stepOffset + skinWidth, 0);
  Physics& physics = Physics::Of(world());
  for (const RaycastHit& hit : physics.RaycastAll(from, Vec3(0, -1, 0), 2 * (stepOffset + skinWidth),
                                                  physics.impl().MaskOf(sceneObject().layer()))) {
    Collider* collider = hit.collider.Get();
    if (!collider || &collider->sceneObject() == &sceneObject()) continue;
    return Classify(hit.normal) == static_cast<int32_t>(CollisionFlags::Below);
  }
  return false;
}

CollisionFlags CharacterController::Move(Vec3 motion) {
  Transform& own = transform();
  Vec3 start = own.position();
  Vec3 middle = start + own.rotation() * center;
  Vec3 begin = middle;
  int32_t flags = 0;
  Vec3 across(motion.x, 0, motion.z);
  bool walking = glm::length(across) > kShortest;

  // Up by the step height first, so that a low ledge is walked onto; the rest of the fall takes it back. When it
  // comes down on a face too steep to stand on rather than on a ledge's edge, the move is made again without it.
  if (walking && isGrounded() && stepOffset > 0) {
    Contact contact;
    float lifted = Sweep(middle, Vec3(0, 1, 0), stepOffset + skinWidth, contact)
                       ? std::max(0.0f, contact.distance - skinWidth)
                       : stepOffset;
    middle.y += lifted;
    Slide(middle, across, Pass::Across, flags, nullptr);
    Contact edge;
    bool onEdge = Slide(middle, Vec3(0, motion.y - lifted, 0), Pass::Land, flags, &edge);
    if (!onEdge || LedgeAt(edge.point, across)) {
      Finish(start, begin, middle, flags);
      return flags_;
    }
    middle = begin;
    flags = 0;
  }
  Slide(middle, across, Pass::Across, flags, nullptr);
  if (std::abs(motion.y) > kShortest) Slide(middle, Vec3(0, motion.y, 0), Pass::Fall, flags, nullptr);
  Finish(start, begin, middle, flags);
  return flags_;
}

void CharacterController::Finish(Vec3 start, Vec3 begin, Vec3 middle, int32_t flags) {
  transform().SetPosition(start + (middle - begin));
  flags_ = static_cast<CollisionFlags>(flags);
  float seconds = world().time().deltaTime();
  velocity_ = seconds > 0 ? (middle - begin) / seconds : Vec3(0, 0, 0);
}

bool CharacterController::SimpleMove(Vec3 velocity) {
  float seconds = world().time().deltaTime();
  // A steady fall at the speed gravity gives in one second: enough to keep it on the ground down any slope it can walk.
  Vec3 fall = Physics::Of(world()).gravity();
  Move((Vec3(velocity.x, 0, velocity.z) + fall) * seconds);
  return isGrounded();
}

}  // namespace engine
