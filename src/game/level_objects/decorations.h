// Small pieces that dress a level: a door that cycles its colour, a light that cycles red, green and blue, a lamp
// that shines only while someone sees it, a placeholder that becomes a template, an object that outlives scene
// loads (with the design-time tree sweep), and a marker with no behaviour.
#pragma once

#include "engine/reflect/object.h"
#include "engine/scene/component.h"
#include "engine/scene/template_path.h"

namespace engine {
class Light;
class Material;
}  // namespace engine

namespace game {

/// Cycles its renderer's own material through dark red, dark green and amber, 0.3 s each, half transparent.
class ColorDoor : public engine::Component {
 public:
  static void Describe(engine::Type<ColorDoor>& type);

  void OnEnable() override;

  engine::Material* mat = nullptr;  ///< The renderer's own copy; owned by the renderer.

 private:
  bool enabledOnce_ = false;  // the first enabling has been seen
};

/// Cycles `slight` through red, green and blue, 0.5 s each, and back.
class LightChange : public engine::Component {
 public:
  static void Describe(engine::Type<LightChange>& type);

  void OnEnable() override;

  engine::Ref<engine::Light> slight;

 private:
  bool enabledOnce_ = false;  // the first enabling has been seen
};

/// Switches `light` on only while its object's renderer is seen by a camera: a yard of lamps lights only what is in
/// view.
class LampCull : public engine::Component {
 public:
  static void Describe(engine::Type<LampCull>& type);

  void OnEnable() override;
  void OnLateFrame() override;

  engine::Ref<engine::Light> light;

 private:
  bool enabledOnce_ = false;  // the first enabling has been seen
  bool visible_ = false;
};

/// Stands in for `replaceObj`: when created it puts a copy there, under its own parent, and removes itself.
class Replace : public engine::Component {
 public:
  static void Describe(engine::Type<Replace>& type);

  void OnCreate() override;

  engine::TemplatePath replaceObj;
};

/// Keeps its object across scene loads. `sas` is a design-time sweep that deletes every "Tree" in the open scene.
class Dontde : public engine::Component {
 public:
  static void Describe(engine::Type<Dontde>& type);

  void OnEnable() override;
  /// Deletes, at once, every active object named "Tree", one at a time until none is left.
  void sas();

 private:
  bool enabledOnce_ = false;  // the first enabling has been seen
};

/// Marks a point of a motor mission; it has no behaviour.
class MotorMissionPoint : public engine::Component {
 public:
  static void Describe(engine::Type<MotorMissionPoint>& type);
};

}  // namespace game
