// The 3D arrow that floats over the truck and points at the nearest mission target, and a count display.
#pragma once

#include <string>

#include "engine/base/math.h"
#include "engine/reflect/object.h"
#include "engine/scene/component.h"

namespace engine {
class Text;
class Transform;
class World;
}  // namespace engine

namespace game {

/// Sits on `target` and points at `lookTarget`, leaning forward when the target lies ahead or behind and sideways
/// when it lies abeam. Hidden without a target, when the target is nearer than `minDitance` or farther than
/// `maxDitance`, and while `show` is off.
class MissionArrow : public engine::Component {
 public:
  static void Describe(engine::Type<MissionArrow>& type);
  void OnLateFrame() override;
  /// The colour of the arrow's material (green for main targets, red for others).
  void ChangeColor(engine::Color color);

  engine::Ref<engine::Transform> target;      ///< where the arrow sits (the vehicle)
  engine::Ref<engine::Transform> lookTarget;  ///< what it points at; set each second by the referee
  engine::Vec3 angleOffset{0, 0, 0};          ///< Euler degrees after aiming; x and z are recomputed each frame
  float value1 = 15;                          ///< pitch in degrees when pointing along or against the heading
  float value2 = 20;                          ///< roll in degrees when pointing sideways
  bool show = true;
  /// The material of the arrow's renderers that ChangeColor tints; empty for all of them.
  std::string arrowMat;
  float minDitance = 20;    ///< metres
  float maxDitance = 5000;  ///< metres
};

/// "done/total" in a text; one per scene.
class NodeCalculate : public engine::Component {
 public:
  static void Describe(engine::Type<NodeCalculate>& type);
  /// The scene's instance, found on first use; nullptr when there is none.
  static NodeCalculate* GetInstance(engine::World& world);

  void OnStart() override { Fresh(); }
  void SumNode();
  void NodeChange();

  int currnum = 0;
  int sum = 0;
  engine::Ref<engine::Text> showtext;

 private:
  void Fresh();
  static inline engine::Ref<NodeCalculate> instance;
};

}  // namespace game
