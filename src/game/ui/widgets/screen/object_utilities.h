// Small components that buttons and animation events of the screens work: switching or removing their object,
// detaching it from its parent, recording colours while authoring, and logging drags.
#pragma once

#include <string>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/ui/events.h"

namespace game {

/// Operations on its own object for buttons and animation events.
class ObjectSet : public engine::Component {
 public:
  static void Describe(engine::Type<ObjectSet>& type);

  void ToggleActive();
  /// Destroys the object after `delaytime` seconds of game time.
  void Destroy(float delaytime);
  void Destroy();
  /// Gives the game its normal speed back and destroys the object (a popup that paused the game).
  void DestroyRecovyTime();
};

/// Detaches its object from its parent when first enabled, where it stands in the world.
class SetParent : public engine::Component {
 public:
  static void Describe(engine::Type<SetParent>& type);

  void OnStart() override { Init(); }
  void Init();
};

/// Records colours as "r,g,b,255" lines while authoring.
class GetColorData : public engine::Component {
 public:
  static void Describe(engine::Type<GetColorData>& type);

  /// Appends a line for `nowColor` when it differs from the colour last recorded.
  void GetColor();

  engine::Color nowColor{0, 0, 0, 0};
  engine::Color oldColor{0, 0, 0, 0};
  std::string colordata;
};

/// Logs the dragging flag of every drag over its object, as an error line so that it stands out.
class OnDraged : public engine::Component, public engine::DragHandler {
 public:
  static void Describe(engine::Type<OnDraged>& type);

  void OnDrag(engine::PointerEventData& eventData) override;
};

}  // namespace game
