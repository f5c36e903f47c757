/*
 * Switches a figure's renderers off while an enabled camera is close to a view point, and on again
 * when none is. OnStart gathers the renderers, OnLateFrame measures the distances, and `hidden_`
 * lets Show run only on a change.
 */
#include "game/cameras/cab_view_hide.h"

#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace game {
namespace {
engine::Registration<CabViewHide> registration("CabViewHide");
}  // namespace

void CabViewHide::Describe(engine::Type<CabViewHide>& type) {
  type.Base<engine::Component>().Field("viewPoint", &CabViewHide::viewPoint).Field("radius", &CabViewHide::radius);
}

void CabViewHide::OnStart() {
  // Gathered once, so renderers added below this object later are not hidden.
  for (engine::MeshRenderer* renderer : sceneObject().GetComponentsInChildren<engine::MeshRenderer>(true)) {
    renderers_.emplace_back(renderer);
  }
}

void CabViewHide::OnLateFrame() {
  const engine::Transform* point = viewPoint ? viewPoint.Get() : &transform();
  const engine::Vec3 eye = point->position();
  bool inside = false;
  // The renderer's list holds the enabled cameras only: no search of the world.
  for (const engine::Camera* camera : engine::Renderer::Of(world()).scene().cameras) {
    // Strictly less, so a radius of 0 never hides. One near camera is enough, and the figure then
    // vanishes for every camera.
    if (glm::length(camera->transform().position() - eye) < radius) inside = true;
  }
  if (inside != hidden_) Show(!inside);
}

void CabViewHide::OnDisable() {
  // No later frame would bring the figure back once this component is off.
  if (hidden_) Show(true);
}

void CabViewHide::Show(bool shown) {
  hidden_ = !shown;
  for (const engine::Ref<engine::MeshRenderer>& renderer : renderers_) {
    // A renderer may be gone since OnStart, so each reference is tested.
    if (renderer) renderer->SetEnabled(shown);
  }
}

}  // namespace game
