// The cab views put the camera in the driver's seat, inside his own figure: while a camera rides there, the figure
// is not drawn.
#pragma once

#include <vector>

#include "engine/reflect/object.h"
#include "engine/scene/component.h"

namespace engine {
class MeshRenderer;
class Transform;
}  // namespace engine

namespace game {

/// Hides the renderers of its object and those below while a camera stands within `radius` metres of `viewPoint`.
class CabViewHide : public engine::Component {
 public:
  static void Describe(engine::Type<CabViewHide>& type);
  void OnStart() override;
  void OnLateFrame() override;
  void OnDisable() override;

  engine::Ref<engine::Transform> viewPoint;  ///< The seat's eye point; this object's own place when none.
  float radius = 0.5f;                       ///< Metres.

 private:
  void Show(bool shown);
  std::vector<engine::Ref<engine::MeshRenderer>> renderers_;
  bool hidden_ = false;
};

}  // namespace game
