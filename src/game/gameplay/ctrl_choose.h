// The three-way control chooser of the help scene. The choice is stored under "CtrlType" (0, 1 or 2); a player who
// never chose one is sent here by the title's Play, and the chooser stores the first scheme as soon as it starts.
#pragma once

#include <vector>

#include "engine/reflect/object.h"
#include "engine/scene/component.h"
#include "engine/scene/notifications.h"

namespace game {

class CtrlChoose : public engine::Component {
 public:
  static void Describe(engine::Type<CtrlChoose>& type);
  void OnStart() override;

  /// The scheme stored under "CtrlType", or `defaultValue` when none was ever chosen. A stored number outside 0 to 2
  /// (an old or damaged value) counts as 0.
  static int GetButtonType(int defaultValue);

  void Choose1();
  void Choose2();
  void Choose3();
  /// The next scheme, round from the third to the first.
  void CtrlButtonClicked();
  void ToggleChooseControlType(bool isFirstStartGame);
  /// Shows the tick of the chosen scheme and tells every chooser.
  void Freash();
  void FreshCtrlType(const engine::Notification& note);

  std::vector<engine::Ref<engine::SceneObject>> yess;  ///< One tick mark a scheme.
  engine::Ref<engine::SceneObject> firstSetControlType;
  engine::Ref<engine::SceneObject> hasSetControlType;
  int nowChoose = 0;
  std::vector<engine::Ref<engine::SceneObject>> controlTypes;  ///< One control set a scheme.

  static constexpr const char* kPrefsKey = "CtrlType";
  static constexpr int kSchemes = 3;

 private:
  void Choose(int scheme);
  static void ShowOnly(const std::vector<engine::Ref<engine::SceneObject>>& items, int index);
};

}  // namespace game
