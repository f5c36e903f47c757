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
    contact = {hit.normal, hit.distance};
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

void CharacterController::Slide(Vec3& middle, Vec3 motion, bool climb, int32_t& flags) const {
  for (int step = 0; step < kSlideSteps; ++step) {
    float length = glm::length(motion);
    if (length < kShortest) return;
    Vec3 direction = motion / length;
    Contact contact;
    if (!Sweep(middle, direction, length + skinWidth, contact)) {
      middle += motion;
      return;
    }
    float travel = std::clamp(contact.distance - skinWidth, 0.0f, length);
    middle += direction * travel;
    int32_t kind = Classify(contact.normal);
    flags |= kind;
    Vec3 left = direction * (length - travel);
    Vec3 normal = contact.normal;
    if (kind != static_cast<int32_t>(CollisionFlags::Below) || !climb) {
      // A wall or a ceiling only takes away the motion into it; it never lifts the walker.
      if (kind == static_cast<int32_t>(CollisionFlags::Sides)) {
        normal.y = 0;
        float flat = glm::length(normal);
        normal = flat > kShortest ? normal / flat : contact.normal;
      }
      if (kind == static_cast<int32_t>(CollisionFlags::Below)) return;  // landed: no sliding down walkable ground
    }
    motion = left - normal * glm::dot(left, normal);
  }
}

CollisionFlags CharacterController::Move(Vec3 motion) {
  Transform& own = transform();
  Vec3 start = own.position();
  Vec3 middle = start + own.rotation() * center;
  Vec3 begin = middle;
  int32_t flags = 0;
  Vec3 across(motion.x, 0, motion.z);
  bool walking = glm::length(across) > kShortest;

  // Up by the step height first, so that a low ledge is walked onto; the rest of the fall takes it back.
  float lifted = 0;
  if (walking && isGrounded() && stepOffset > 0) {
    Contact contact;
    lifted = Sweep(middle, Vec3(0, 1, 0), stepOffset + skinWidth, contact)
                 ? std::max(0.0f, contact.distance - skinWidth)
                 : stepOffset;
    middle.y += lifted;
  }
  Slide(middle, across, true, flags);
  float down = motion.y - lifted;
  if (std::abs(down) > kShortest) {
    int32_t vertical = 0;
    Slide(middle, Vec3(0, down, 0), false, vertical);
    flags |= vertical;
  }
  own.SetPosition(start + (middle - begin));
  flags_ = static_cast<CollisionFlags>(flags);
  float seconds = world().time().deltaTime();
  velocity_ = seconds > 0 ? (middle - begin) / seconds : Vec3(0, 0, 0);
  return flags_;
}

bool CharacterController::SimpleMove(Vec3 velocity) {
  float seconds = world().time().deltaTime();
  // A steady fall at the speed gravity gives in one second: enough to keep it on the ground down any slope it can walk.
  Vec3 fall = Physics::Of(world()).gravity();
  Move((Vec3(velocity.x, 0, velocity.z) + fall) * seconds);
  return isGrounded();
}

}  // namespace engine
