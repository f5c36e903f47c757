/*
 * Describes the canvas components to the reflection system and computes what the UI needs from the
 * object tree. Canvases join the world's `UiSystem` when enabled and leave it when disabled.
 * Questions about roots and groups are answered by walking up the parents at each call, with
 * nothing cached, so moving an object needs no update here. The scale is the exception:
 * `scaleFactor` reads a value stored on the root canvas.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"

namespace engine {

static Registration<Canvas> canvasRegistration("Canvas");
static Registration<CanvasScaler> scalerRegistration("CanvasScaler");
static Registration<CanvasGroup> groupRegistration("CanvasGroup");
static EnumRegistration<CanvasRenderMode> renderModes("CanvasRenderMode",
                                                      {{"ScreenSpaceOverlay", CanvasRenderMode::ScreenSpaceOverlay},
                                                       {"ScreenSpaceCamera", CanvasRenderMode::ScreenSpaceCamera}});
static EnumRegistration<CanvasScaleMode> scaleModes("CanvasScaleMode",
                                                    {{"ConstantPixelSize", CanvasScaleMode::ConstantPixelSize},
                                                     {"ScaleWithScreenSize", CanvasScaleMode::ScaleWithScreenSize}});
static EnumRegistration<ScreenMatchMode> matchModes("ScreenMatchMode",
                                                    {{"MatchWidthOrHeight", ScreenMatchMode::MatchWidthOrHeight},
                                                     {"Expand", ScreenMatchMode::Expand},
                                                     {"Shrink", ScreenMatchMode::Shrink}});

// `scaleFactor_` and `size_` are left out, being results of the layout rather than settings.
void Canvas::Describe(Type<Canvas>& type) {
  type.Base<Component>()
      .Field("sortingOrder", &Canvas::sortingOrder)
      .Field("renderMode", &Canvas::renderMode)
      .Field("worldCamera", &Canvas::worldCamera)
      .Field("planeDistance", &Canvas::planeDistance)
      .Field("overrideSorting", &Canvas::overrideSorting);
}

void Canvas::OnEnable() { UiSystem::Of(world()).AddCanvas(*this); }

void Canvas::OnDisable() {
  if (UiSystem* ui = UiSystem::Find(world())) ui->RemoveCanvas(*this);
}

bool Canvas::isRootCanvas() const {
  SceneObject* parent = sceneObject().parentObject();
  // The search starts at the parent, or the canvas would find itself and never count as a root.
  return !parent || !parent->GetComponentInParent<Canvas>();
}

Canvas* Canvas::rootCanvas() const {
  const Canvas* top = this;
  for (SceneObject* at = sceneObject().parentObject(); at; at = at->parentObject()) {
    // Each canvas found replaces the one before, so the topmost wins, whatever lies between.
    if (Canvas* canvas = at->GetComponent<Canvas>()) top = canvas;
  }
  return const_cast<Canvas*>(top);
}

float Canvas::scaleFactor() const { return rootCanvas()->scaleFactor_; }

void CanvasScaler::Describe(Type<CanvasScaler>& type) {
  type.Base<Component>()
      .Field("uiScaleMode", &CanvasScaler::uiScaleMode)
      .Field("scaleFactor", &CanvasScaler::scaleFactor)
      .Field("referenceResolution", &CanvasScaler::referenceResolution)
      .Field("screenMatchMode", &CanvasScaler::screenMatchMode)
      .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
}

// With the reference 1280 x 720, a screen of 2560 x 720 has the ratios 2 and 1. Expand gives 1,
// Shrink 2, and a match of 0.5 gives 2 to the power 0.5, about 1.41.
float CanvasScaler::ScaleFor(float width, float height) const {
  if (uiScaleMode == CanvasScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1;
  // The result is a usable scale even for a screen without area. Past this line a height of 0 with
  // a match of 0 would multiply an infinite logarithm by 0 and give NaN.
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || width <= 0 || height <= 0) return 1;
  float byWidth = width / referenceResolution.x;
  float byHeight = height / referenceResolution.y;
  switch (screenMatchMode) {
    case ScreenMatchMode::Expand:
      return std::min(byWidth, byHeight);
    case ScreenMatchMode::Shrink:
      return std::max(byWidth, byHeight);
    case ScreenMatchMode::MatchWidthOrHeight:
      break;
  }
  // Blended in powers of two, so that a screen twice as wide and half as high keeps the scale at a match of 0.5.
  float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  float logScale = std::log2(byWidth) * (1 - match) + std::log2(byHeight) * match;
  return std::exp2(logScale);
}

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
  type.Base<Component>()
      .Field("alpha", &CanvasGroup::alpha)
      .Field("interactable", &CanvasGroup::interactable)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
      .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

// Alphas multiply and flags must hold in every group counted: an alpha of 0.5 on the object and
// 0.5 on its parent give 0.25. An object with no enabled group on it or above keeps the defaults,
// fully visible and reacting.
GroupState GroupStateOf(const SceneObject& object) {
  GroupState state;
  for (const SceneObject* at = &object; at; at = at->parentObject()) {
    bool stop = false;
    for (CanvasGroup* group : at->GetComponents<CanvasGroup>()) {
      // A disabled group is passed over whole, so its `ignoreParentGroups` does not end the walk
      // either.
      if (!group->enabled()) continue;
      state.alpha *= group->alpha;
      state.interactable = state.interactable && group->interactable;
      state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
      stop = stop || group->ignoreParentGroups;
    }
    // Checked after the inner loop, so the other groups on the same object still count; only those
    // further up are ignored.
    if (stop) break;
  }
  return state;
}

}  // namespace engine
