/*
 * Each frame the alpha of the object's graphic moves towards 1 while the lamp should be lit and
 * towards 0 otherwise, both decided from the primary axes.
 */
#include "game/controls/back_light.h"

#include <algorithm>

#include "engine/input/input_axes.h"
#include "engine/reflect/type.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"

namespace game {
namespace {
engine::Registration<BackLight> registration("BackLight");
}  // namespace

void BackLight::Describe(engine::Type<BackLight>& type) {
  type.Base<engine::Component>().Field("isRight", &BackLight::isRight);
}

void BackLight::OnStart() { sprite_ = GetComponent<engine::Graphic>(); }

void BackLight::OnFrame() {
  engine::Graphic* sprite = sprite_.Get();
  if (!sprite) return;
  const engine::InputAxes& axes = engine::InputAxes::Of(world());
  float steer = axes.GetValue("Horizontal");
  // A negative vertical axis counts as driving too. Steering of exactly 0 lights neither side.
  bool lit = axes.GetValue("Vertical") != 0 && (isRight ? steer > 0 : steer < 0);
  // At 0.02 s a frame t is 0.1, so a lit lamp goes from 0 to 0.1, then 0.19. The upper limit keeps
  // a frame longer than 0.2 s from overshooting.
  float t = std::clamp(world().time().deltaTime() * 5.0f, 0.0f, 1.0f);
  sprite->color.a += ((lit ? 1.0f : 0.0f) - sprite->color.a) * t;
}

}  // namespace game
