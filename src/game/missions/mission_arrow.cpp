/*
 * Aims an arrow at a target and keeps a done/total counter text. Each late frame the arrow takes
 * its carrier's place, turns toward the target, applies the lean worked out on the previous frame,
 * sets its visibility through scale and then computes the next lean. The counter redraws its text
 * after every increment and is reached through a shared static reference that is looked up lazily.
 */
#include "game/missions/mission_arrow.h"

#include <cmath>

#include "engine/reflect/type.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"

namespace game {
namespace {

engine::Registration<MissionArrow> arrowRegistration("MissionArrow");
engine::Registration<NodeCalculate> countRegistration("NodeCalculate");

// The horizontal part of `direction`, of length 1, or zero when it has (almost) none.
engine::Vec3 Flat(engine::Vec3 direction) {
  direction.y = 0;
  const float length = glm::length(direction);
  return length <= 1e-5f ? engine::Vec3(0, 0, 0) : direction / length;
}

}  // namespace

void MissionArrow::Describe(engine::Type<MissionArrow>& type) {
  type.Base<engine::Component>()
      .Field("target", &MissionArrow::target)
      .Field("lookTarget", &MissionArrow::lookTarget)
      .Field("angleOffset", &MissionArrow::angleOffset)
      .Field("value1", &MissionArrow::value1)
      .Field("value2", &MissionArrow::value2)
      .Field("show", &MissionArrow::show)
      .Field("arrowMat", &MissionArrow::arrowMat)
      .Field("minDitance", &MissionArrow::minDitance)
      .Field("maxDitance", &MissionArrow::maxDitance)
      .Operation("ChangeColor", &MissionArrow::ChangeColor);
}

void MissionArrow::OnLateFrame() {
  engine::Transform& self = transform();
  engine::Transform* looked = lookTarget.Get();
  if (!looked) {
    // Scale zero hides the arrow while this method goes on running, so it reappears once a target
    // is set and in range.
    self.SetLocalScale({0, 0, 0});
    return;
  }
  // Moving comes before aiming, because the yaw depends on where the arrow stands. Without a
  // carrier it aims from where it is.
  if (engine::Transform* carrier = target.Get()) self.SetPosition(carrier->position());
  self.LookAt(looked->position());
  // Only the yaw survives, so a target higher or lower than the arrow does not tilt it; the lean
  // then comes from angleOffset alone.
  self.SetEulerAngles({0, self.eulerAngles().y, 0});
  self.Rotate(angleOffset, engine::Space::Self);

  engine::Vec3 aim = looked->position();
  aim.y = self.position().y;
  const float distance = glm::length(aim - self.position());
  const bool visible = show && distance >= minDitance && distance <= maxDitance;
  self.SetLocalScale(visible ? engine::Vec3(1, 1, 1) : engine::Vec3(0, 0, 0));

  // The lean for the next frame: pitch when the target lies ahead or behind, roll when abeam.
  const engine::Vec3 heading = target ? Flat(target->forward()) : engine::Vec3(0, 0, 0);
  const engine::Vec3 pointing = Flat(self.forward());
  float angle = 0;
  if (glm::length(heading) > 0 && glm::length(pointing) > 0) {
    // Rounding can push the dot product of two unit vectors just past 1, where acos yields NaN,
    // which would end up in angleOffset and the rotation.
    angle = glm::degrees(std::acos(std::clamp(glm::dot(heading, pointing), -1.0f, 1.0f)));
  }
  // h is 1 at 0 and 180 degrees and 0 at 90. With value1 15 and value2 20, an angle of 45 gives h
  // 0.5, so pitch 7.5 and roll 10. With no usable heading the angle stays 0, which means full
  // pitch.
  const float h = std::abs(angle - 90) / 90;
  angleOffset.x = value1 * h;
  angleOffset.z = value2 * (1 - h);
}

void MissionArrow::ChangeColor(engine::Color color) {
  for (engine::MeshRenderer* renderer : sceneObject().GetComponentsInChildren<engine::MeshRenderer>(true)) {
    if (arrowMat.empty()) {
      const int count = static_cast<int>(renderer->drawnMaterials().size());
      for (int i = 0; i < count; ++i) {
        if (engine::Material* material = renderer->material(i)) material->SetColor("color", color);
      }
    } else if (engine::Material* material = renderer->material(std::string_view(arrowMat))) {
      material->SetColor("color", color);
    }
  }
}

// --- NodeCalculate ---

void NodeCalculate::Describe(engine::Type<NodeCalculate>& type) {
  type.Base<engine::Component>()
      .Field("currnum", &NodeCalculate::currnum)
      .Field("showtext", &NodeCalculate::showtext)
      .Operation("SumNode", &NodeCalculate::SumNode)
      .Operation("NodeChange", &NodeCalculate::NodeChange);
}

NodeCalculate* NodeCalculate::GetInstance(engine::World& world) {
  if (!instance) {
    instance = world.FindObjectOfType<NodeCalculate>();
    // The static reference would outlast the world, so a reset clears it. A failed search stores
    // nothing, and the next call searches again.
    if (instance) world.OnReset([] { instance = nullptr; });
  }
  return instance.Get();
}

void NodeCalculate::SumNode() {
  ++sum;
  Fresh();
}

void NodeCalculate::NodeChange() {
  ++currnum;
  Fresh();
}

void NodeCalculate::Fresh() {
  if (showtext) showtext->text = std::to_string(currnum) + "/" + std::to_string(sum);
}

}  // namespace game
