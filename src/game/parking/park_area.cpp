/*
 * Decides when a vehicle has stayed long enough in a parking spot. ParkTriger counts the probes
 * inside the centre, and ParkArea adds up frame time while one is there, showing the progress on a
 * ParkInfo bar that it creates and destroys. A full dwell sets succeed, sends "ParkOK" and posts
 * the area's notification. Apart from this, Pai pulses the colour of a material.
 */
#include "game/parking/park_area.h"

#include <cmath>

#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "engine/reflect/type.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/notifications.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"

namespace game {
namespace {

engine::Registration<ParkTriger> parkTriger("ParkTriger");
engine::Registration<ParkArea> parkArea("ParkArea");
engine::Registration<ParkInfo> parkInfo("ParkInfo");
engine::Registration<Pai> pai("Pai");

}  // namespace

void ParkTriger::Describe(engine::Type<ParkTriger>& type) {
  type.Base<engine::Component>().Field("hitCount", &ParkTriger::hitCount).Field("target", &ParkTriger::target);
}

void ParkTriger::OnTriggerEnter(engine::Collider& other) {
  if (other.sceneObject().name() != kProbeName) return;
  ++hitCount;
  target = &other.transform();
}

void ParkTriger::OnTriggerExit(engine::Collider& other) {
  if (other.sceneObject().name() != kProbeName) return;
  // Cleared whichever probe leaves: with two inside, hitCount drops from 2 to 1 and target stays
  // null until another one enters.
  target = nullptr;
  --hitCount;
}

void ParkArea::Describe(engine::Type<ParkArea>& type) {
  type.Base<engine::Component>()
      .Field("Sides", &ParkArea::Sides)
      .Field("center", &ParkArea::center)
      .Field("angle", &ParkArea::angle)
      .Field("time", &ParkArea::time)
      .Field("completeTime", &ParkArea::completeTime)
      .Field("progress", &ParkArea::progress)
      .Field("succeed", &ParkArea::succeed)
      .Field("ParkCompleteSendMessge", &ParkArea::ParkCompleteSendMessge)
      .Field("targetSpeed", &ParkArea::targetSpeed)
      .Field("bar", &ParkArea::bar)
      .Field("setActiveFalse", &ParkArea::setActiveFalse)
      .Field("effectTransfrom", &ParkArea::effectTransfrom)
      .Operation("TogleEffect", &ParkArea::TogleEffect);
}

void ParkArea::OnFrame() {
  if (succeed) return;
  // `center` has to be assigned before the first frame, as it is used here directly.
  if (center->hitCount <= 0) {
    DestroyBar();  // the dwell so far is kept, so a vehicle that comes back resumes it
    return;
  }
  engine::Transform* probe = center->target.Get();
  if (!probe) return;  // the last probe to enter has left while another is still inside

  if (engine::Transform* body = probe->parent()) {
    if (auto* rigidBody = body->GetComponent<engine::RigidBody>()) {
      const engine::Vec3 velocity = rigidBody->velocity();
      // Speed over the ground, without the vertical part: a velocity of (3, -2, 4) gives 5. It is
      // recorded only; the dwell below counts at any speed.
      targetSpeed = std::sqrt(velocity.x * velocity.x + velocity.z * velocity.z);
    }
  }
  // Made on the first counting frame, and again when a vehicle returns after the bar was
  // destroyed.
  if (!bar) {
    if (engine::SceneObject* made = world().InstantiateTemplate("ParkInfo")) bar = made->GetComponent<ParkInfo>();
  }
  time += world().time().deltaTime();
  if (time >= completeTime) {
    // The clamp makes progress end at exactly 1. succeed is set before the message and the
    // notification go out, so receivers already see the area as done, and later frames return at
    // the top. With the bar destroyed, SetBar is skipped on this frame.
    time = completeTime;
    succeed = true;
    DestroyBar();
    SendMessage("ParkOK", probe->sceneObject().handle(), engine::Receiver::Optional);
    world().notifications().Post(ParkCompleteSendMessge, this);
    TogleEffect(false);
    if (setActiveFalse) sceneObject().SetActive(false);
  }
  // The bar shows the progress of the previous counting frame.
  if (ParkInfo* shown = bar.Get()) shown->SetBar(progress);
  // With completeTime at 2 and 0.5 s counted, this gives 0.25.
  progress = time / completeTime;
}

void ParkArea::OnDestroy() { DestroyBar(); }

void ParkArea::DestroyBar() {
  if (ParkInfo* shown = bar.Get()) world().Destroy(&shown->sceneObject());
  bar = nullptr;
}

void ParkArea::TogleEffect(bool flag) {
  // The search for the "effect" child is made at most once, even if it finds nothing; an effect
  // assigned beforehand is kept.
  if (!effectLookedUp_ && !effectTransfrom) {
    effectLookedUp_ = true;
    effectTransfrom = transform().Find("effect");
  }
  if (engine::Transform* effect = effectTransfrom.Get()) effect->sceneObject().SetActive(flag);
}

void ParkInfo::Describe(engine::Type<ParkInfo>& type) {
  type.Base<engine::Component>().Field("bar", &ParkInfo::bar).Operation("SetBar", &ParkInfo::SetBar);
}

void ParkInfo::SetBar(float t) {
  if (engine::Image* image = bar.Get()) image->SetFillAmount(t);
}

void Pai::Describe(engine::Type<Pai>& type) { type.Base<engine::Component>(); }

// pulsing_ is not reset here, so enabling the object again does not stack a second tween on the
// same colour. The tween goes from the material's own colour to half grey in 0.8 s and back in
// another 0.8 s, a cycle of 1.6 s.
void Pai::OnEnable() {
  if (pulsing_) return;
  pulsing_ = true;
  auto* renderer = GetComponent<engine::MeshRenderer>();
  mat = renderer ? renderer->material() : nullptr;
  if (!mat) return;
  // The renderer owns the material; the tween dies with this component.
  world()
      .tweens()
      .To<engine::Color>(
          *this, [material = mat] { return material->color; },
          [material = mat](engine::Color c) { material->color = c; }, engine::Color{0.5f, 0.5f, 0.5f, 0.5f}, 0.8f)
      .SetLoops(-1, engine::LoopType::Yoyo)
      .SetEase(engine::Ease::InOutSine);
}

}  // namespace game
