// Hides the parts of a screen that belong to the mode not being played.
#pragma once

#include <vector>

#include "engine/reflect/object.h"
#include "engine/scene/component.h"

namespace game {

class ModeUIManage : public engine::Component {
 public:
  static void Describe(engine::Type<ModeUIManage>& type);

  void OnCreate() override { SetModeUI(); }

  /// Career hides `careerModeUI`; Mission hides `levelModeUI`.
  void SetModeUI();
  /// Shows the objects of both lists.
  void ShowAllUIItems();

  std::vector<engine::Ref<engine::SceneObject>> levelModeUI;   ///< Hidden in Mission mode.
  std::vector<engine::Ref<engine::SceneObject>> careerModeUI;  ///< Hidden in Career mode.
};

}  // namespace game
