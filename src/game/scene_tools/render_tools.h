// What the player sees round the scene: a sky that slowly turns, surroundings drawn into a cube for reflections,
// particles that keep moving while the game is frozen, and a text's colour shown as numbers.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/object.h"
#include "engine/render/textures.h"
#include "engine/scene/component.h"
#include "game/ui/widgets/color_value.h"

namespace engine {
class Camera;
class Material;
class ParticleSystem;
class Text;
}  // namespace engine

namespace game {

/// Turns a sky material about the vertical through its "_Rotation", and gives the material its own rotation back when
/// it is let go, so that a shared sky is left as it was found.
class SkyBoxRotationControl : public engine::Component {
 public:
  static constexpr const char* kRotationProperty = "_Rotation";

  static void Describe(engine::Type<SkyBoxRotationControl>& type);
  void OnFrame() override;
  void OnDestroy() override;

  /// Turns `targetSkyBox` (a material's name) from now on, after giving the one turned so far its rotation back.
  void ChangeSkyBox(std::string targetSkyBox);
  void UpdateSkypboxRotation();

  bool detectRenderSettingSkybox = false;  ///< Follow the scene's sky material (the first Sky's).
  float speed = 0.5f;                      ///< Degrees a second of game time.
  std::string skybox;                      ///< The sky material turned, by name.
  float oldValue = -1;                     ///< Its rotation before it was touched; below 0 until read.
  float currentValue = 0;                  ///< The rotation last written, degrees in [0, 360].

 private:
  engine::Material* Skybox();
  std::shared_ptr<engine::Material> material_;
  std::string materialName_;
};

/// Draws the surroundings of a camera into a cube texture that materials mirror.
class RenderSkyboxCubemap : public engine::Component {
 public:
  static void Describe(engine::Type<RenderSkyboxCubemap>& type);
  void OnFrame() override;
  void OnDestroy() override;

  /// Whether frame number `frame` draws the cube: every `frameCountInterval`-th, or every one at 0 or less.
  bool RendersOnFrame(int frame) const;
  /// Draws the cube (made first when there is none) and hands it to the materials; gives the texture.
  engine::TextureId RenderCubemap();
  /// Draws the cube when there is none yet and writes its six faces as PNG files into `saveTexturesPath` (made when
  /// missing): NAME_px.png, NAME_nx.png, ... for the object's name. Gives the number of files written.
  int SaveCubemapFaces();

  bool useRealtimeReflection = false;
  int frameCountInterval = 30;
  int textureSize = 128;  ///< Pixels along each face.
  engine::Ref<engine::Camera> renderCamera;
  bool alwayCreatNew = true;
  engine::TextureId cubemap = 0;  ///< Made at run time; not saved.
  engine::PixelFormat targetFormat = engine::PixelFormat::Rgb8;
  std::vector<std::string> targetMaterials;  ///< Shared materials by name.
  std::vector<std::string> targetProprotyNames;
  std::string saveTexturesPath;
};

/// Keeps a particle system moving on real time while the game's time scale is frozen (a pause menu's sparkle).
class RealTimeParticle : public engine::Component {
 public:
  static constexpr float kFrozenScale = 0.000001f;

  static void Describe(engine::Type<RealTimeParticle>& type);
  void OnCreate() override;
  void OnEditorReset() override;
  void OnFrame() override;

  bool useUnscaleDelta = true;

 private:
  engine::Ref<engine::ParticleSystem> _particle;
  float _deltaTime = 0;
  float _timeAtLastFrame = 0;
};

/// Shows a UI text's colour as four channel numbers and collects picked colours.
class ColorShow : public engine::Component {
 public:
  static void Describe(engine::Type<ColorShow>& type);
  void OnEditorReset() override;
  void OnFrame() override;

  /// The colour as bytes: each channel clamped to [0, 1], times 255, rounded half to even.
  static Color32 ToColor32(engine::Color color);

  void AddColorValueStringToText();
  void AddColorToList();
  void ClearText();

  engine::Ref<engine::Text> targetText;
  Color32 targetColor;
  ColorValue currentMax;
  std::vector<ColorValue> colorList;
};

}  // namespace game
