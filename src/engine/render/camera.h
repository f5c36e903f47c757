#pragma once
// A camera: where the renderer looks from and how far it draws. Data only; the renderer reads it each frame.

#include <vector>

#include "engine/scene/component.h"

namespace engine {

template <class T>
class Type;

class Camera : public Component {
 public:
  static constexpr int kLayerCount = 32;

  static void Describe(Type<Camera>& type);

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
};

}  // namespace engine
