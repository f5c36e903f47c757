/*
 * Switches off the objects of a screen that do not fit the mode reported by ModeInfo, once on
 * creation and again whenever SetModeUI is called. Nothing here follows later mode changes.
 */
#include "game/ui/widgets/screen/mode_ui_manage.h"

#include "engine/reflect/type.h"
#include "engine/scene/world.h"
#include "game/garage/mode_info.h"

namespace game {
namespace {

engine::Registration<ModeUIManage> registration("ModeUIManage");

void SetAllActive(const std::vector<engine::Ref<engine::SceneObject>>& objects, bool active) {
  for (const auto& object : objects) {
    // References that no longer lead to an object are skipped, so a list may have gaps.
    if (engine::SceneObject* one = object.Get()) one->SetActive(active);
  }
}

}  // namespace

void ModeUIManage::Describe(engine::Type<ModeUIManage>& type) {
  type.Base<engine::Component>()
      .Field("levelModeUI", &ModeUIManage::levelModeUI)
      .Field("careerModeUI", &ModeUIManage::careerModeUI)
      .Operation("SetModeUI", &ModeUIManage::SetModeUI)
      .Operation("ShowAllUIItems", &ModeUIManage::ShowAllUIItems);
}

// This only hides and never shows. After a mode change, objects hidden earlier stay hidden until
// ShowAllUIItems runs, and in neither mode both lists are left as they are.
void ModeUIManage::SetModeUI() {
  const ModeInfo& mode = ModeInfo::GetSington();
  if (mode.IsInCareerMode()) SetAllActive(careerModeUI, false);
  if (mode.IsInMissionMode()) SetAllActive(levelModeUI, false);
}

void ModeUIManage::ShowAllUIItems() {
  SetAllActive(levelModeUI, true);
  SetAllActive(careerModeUI, true);
}

}  // namespace game
