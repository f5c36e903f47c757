/*
 * Each frame the sign of the steering axis picks one of three animator states, and the figure is
 * faded to it; without an Animator on the object nothing happens.
 */
#include "game/controls/driver_man.h"

#include "engine/input/input_axes.h"
#include "engine/reflect/type.h"
#include "engine/render/animator.h"
#include "engine/scene/world.h"

namespace game {
namespace {
engine::Registration<DriverMan> registration("DriverMan");
}  // namespace

void DriverMan::Describe(engine::Type<DriverMan>& type) { type.Base<engine::Component>(); }

void DriverMan::OnStart() { animator_ = GetComponent<engine::Animator>(); }

void DriverMan::OnFrame() {
  engine::Animator* animator = animator_.Get();
  if (!animator) return;
  const float steer = engine::InputAxes::Of(world()).GetValue("Horizontal");
  const char* wanted = steer > 0 ? "DriveTurnRight" : steer < 0 ? "DriveTurnLeft" : "IdleDrive";
  // A fade is asked for only when the state differs, not again in each frame of a held turn.
  if (animator->currentState() != wanted) animator->CrossFade(wanted, kFadeSeconds);
}

}  // namespace game
