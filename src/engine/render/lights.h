#pragma once
// What lights a scene: the sun and a few point lights (Light), and the sky (Sky), which gives the ambient light from
// above and below, the colour behind everything and the fog that fades the world into it.

#include <memory>
#include <string>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

class Material;

enum class LightKind { Directional, Point };

class Light : public Component {
 public:
  static void Describe(Type<Light>& type);
  void OnEnable() override;
  void OnDisable() override;

  /// Directional lights shine along the object's forward (+z); point lights from its position.
  LightKind kind = LightKind::Directional;
  Color color{1, 0.96f, 0.88f, 1};  ///< sRGB.
  float intensity = 1;
  float range = 10;  ///< Point lights: metres to where the light has faded out.
  /// Directional lights: the first with shadows casts the one shadow map (when graphics.shadows is on).
  bool shadows = true;
  float shadowDistance = 45;    ///< Metres from the camera that shadows reach; they fade out before it.
  float shadowStrength = 0.8f;  ///< 0 no shadow, 1 the sun fully blocked.
};

class Sky : public Component {
 public:
  static void Describe(Type<Sky>& type);
  void OnEnable() override;
  void OnDisable() override;

  Color topColor{0.35f, 0.58f, 0.9f, 1};       ///< Straight up; sRGB.
  Color horizonColor{0.78f, 0.86f, 0.93f, 1};  ///< At the horizon, and the colour of the fog.
  Color groundColor{0.42f, 0.4f, 0.36f, 1};    ///< Below the horizon, and the ambient light from below.
  float ambientIntensity = 1;                  ///< How much the sky lights what the sun does not.
  bool fog = true;
  float fogStart = 40;  ///< Metres from the camera where fog begins.
  float fogEnd = 220;   ///< Metres from the camera where only the sky shows.
  float sunSize = 1;    ///< Size of the sun's disc and glow in the sky; 0 hides it.
  /// A sky material (content/materials/NAME.json): its picture, a panorama round the horizon, is laid over the
  /// gradient by its alpha, turned about the vertical by the material's "_Rotation" and tinted by its colour. Empty:
  /// the gradient alone.
  std::string material;

  /// The shared material named by `material`, loaded on first use; nullptr when there is none.
  std::shared_ptr<Material> skyMaterial();

 private:
  std::shared_ptr<Material> material_;
  std::string loadedName_;
};

}  // namespace engine
