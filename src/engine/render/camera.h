#pragma once
// A camera: where the renderer looks from and how far it draws. Data only; the renderer reads it each frame.

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

template <class T>
class Type;

/// What a camera does to the frame before it draws.
enum class CameraClear {
  Sky,    ///< The sky of the scene (its colour where it has none).
  Color,  ///< `backgroundColor`.
  Depth,  ///< Keeps the picture of the cameras before it and draws over it.
  Nothing,
};

class Camera : public Component {
 public:
  static constexpr int kLayerCount = 32;

  static void Describe(Type<Camera>& type);
  void OnEnable() override;
  void OnDisable() override;

  /// The cull distance of `layer` (0 to 31): its own when above 0, else the far plane. Metres.
  float CullDistanceOf(int layer) const;
  /// Gives each layer its own cull distance, by layer number; missing entries become 0 (the far plane).
  void SetLayerCullDistances(std::vector<float> distances);

  float fieldOfView = 60;      ///< Vertical, in degrees.
  float nearClipPlane = 0.3f;  ///< Metres.
  float farClipPlane = 1000;   ///< Metres; nothing farther is drawn.
  float depth = 0;             ///< Cameras draw in order of depth, the highest last (on top).
  /// Metres, by layer number; 0 or less (or a missing entry) means the far plane.
  std::vector<float> layerCullDistances = std::vector<float>(kLayerCount, 0.0f);
  /// The layers drawn, a bit each (bit 0 for layer 0); -1 for all.
  int cullingMask = -1;
  CameraClear clearFlags = CameraClear::Sky;
  Color backgroundColor{0.12f, 0.14f, 0.16f, 1};  ///< For CameraClear::Color; sRGB.
  bool orthographic = false;
  float orthographicSize = 5;  ///< Orthographic cameras: metres from the middle to the top of the picture.
  /// Draws into the texture of this name ("camera:minimap") instead of the screen, each frame that is drawn; a UI
  /// picture whose sprite is that name shows it. Its rows run bottom first, as the camera saw them, so the picture
  /// showing it is turned over (a y scale of -1). Empty: the screen.
  std::string targetTexture;
  Vec2 targetSize{256, 256};  ///< Pixels of the target texture.
};

}  // namespace engine
