/*
 * Describes the light and sky components to reflection by their field names and keeps the world's
 * renderer told of them: each adds itself when enabled and removes itself when disabled. The sky
 * also fetches its material by name when asked for it.
 */
#include "engine/render/lights.h"

#include "engine/reflect/type.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

Registration<Light> lightRegistration("Light");
Registration<Sky> skyRegistration("Sky");
EnumRegistration<LightKind> kinds("LightKind", {{"Directional", LightKind::Directional}, {"Point", LightKind::Point}});

}  // namespace

void Light::Describe(Type<Light>& type) {
  type.Base<Component>()
      .Field("kind", &Light::kind)
      .Field("color", &Light::color)
      .Field("intensity", &Light::intensity)
      .Field("range", &Light::range)
      .Field("shadows", &Light::shadows)
      .Field("shadowDistance", &Light::shadowDistance)
      .Field("shadowStrength", &Light::shadowStrength);
}

void Light::OnEnable() { Renderer::Of(world()).Add(*this); }
void Light::OnDisable() { Renderer::Of(world()).Remove(*this); }

void Sky::Describe(Type<Sky>& type) {
  type.Base<Component>()
      .Field("topColor", &Sky::topColor)
      .Field("horizonColor", &Sky::horizonColor)
      .Field("groundColor", &Sky::groundColor)
      .Field("ambientIntensity", &Sky::ambientIntensity)
      .Field("fog", &Sky::fog)
      .Field("fogStart", &Sky::fogStart)
      .Field("fogEnd", &Sky::fogEnd)
      .Field("sunSize", &Sky::sunSize)
      .Field("material", &Sky::material);
}

// The name is compared on every call, so a changed `material` takes effect at the next one. A name
// that failed to load is remembered as well: the result stays nullptr without another attempt
// until a different name is loaded.
std::shared_ptr<Material> Sky::skyMaterial() {
  if (material.empty()) return nullptr;
  if (loadedName_ != material) {
    loadedName_ = material;
    material_ = Materials::Of(world()).Load(material);
  }
  return material_;
}

void Sky::OnEnable() { Renderer::Of(world()).Add(*this); }
void Sky::OnDisable() { Renderer::Of(world()).Remove(*this); }

}  // namespace engine
