// Shows, hides, scales or moves UI items while chosen screens stand in the way, such as a top-bar button that makes
// room while its own screen is open.
#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/reflect/object.h"
#include "engine/scene/component.h"
#include "game/ui/widget/widget_name.h"

namespace engine {
class RectTransform;
}

namespace game {

class WidgetConflictDetect : public engine::Component {
 public:
  static void Describe(engine::Type<WidgetConflictDetect>& type);

  void OnStart() override;
  void OnFrame() override { CheckState(); }

  /// No screen of `conflictWidgets` stands in the way (true for an empty list).
  bool CheckAvailable() const;
  /// `id` is not on top (nor anywhere in the stack, without `requireTopWidget`).
  bool CheckAvailable(WidgetName id) const;
  /// Applies the state when it changed since it was last applied.
  void CheckState();
  void SetState(bool flag);
  /// Applies `stateFlag` and records it as applied.
  void SetState();
  void SetScale(engine::Vec3 scale);
  void SetPosition(engine::Vec3 position);

  bool stateFlag = false;                                               ///< Last computed: true while available.
  bool preStateFlag = true;                                             ///< Last applied.
  std::vector<engine::Ref<engine::SceneObject>> setActiveItems;         ///< Shown while available.
  std::vector<engine::Ref<engine::SceneObject>> setInverseActiveItems;  ///< Shown while not.
  std::vector<engine::Ref<engine::RectTransform>> scaleItems;
  engine::Vec3 availableStateScale{1, 1, 1};
  engine::Vec3 unAvailableStateScale{1, 1, 1};
  std::vector<engine::Ref<engine::RectTransform>> positionItems;  ///< Anchored positions.
  engine::Vec3 availableStatePosition{0};
  engine::Vec3 unAvailableStatePosition{0};
  bool requireTopWidget = true;  ///< Only a conflicting screen on top counts; else one anywhere in the stack.
  std::vector<WidgetName> conflictWidgets;

 private:
};

}  // namespace game
