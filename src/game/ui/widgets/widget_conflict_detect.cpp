/*
 * Switches, scales and moves UI items depending on whether conflicting screens are in the stack.
 * OnFrame calls CheckState, which recomputes availability and applies it only on a change from
 * preStateFlag. SetState does the applying and writes fixed values, so repeating it with the same
 * flag gives the same result.
 */
#include "game/ui/widgets/widget_conflict_detect.h"

#include <algorithm>

#include "engine/reflect/type.h"
#include "engine/ui/rect_transform.h"
#include "game/garage/unlock_type_panel.h"
#include "game/ui/widget/widget_manager.h"

namespace game {
namespace {

engine::Registration<WidgetConflictDetect> registration("WidgetConflictDetect");

}  // namespace

void WidgetConflictDetect::Describe(engine::Type<WidgetConflictDetect>& type) {
  type.Base<engine::Component>()
      .Field("stateFlag", &WidgetConflictDetect::stateFlag)
      .Field("preStateFlag", &WidgetConflictDetect::preStateFlag)
      .Field("setActiveItems", &WidgetConflictDetect::setActiveItems)
      .Field("setInverseActiveItems", &WidgetConflictDetect::setInverseActiveItems)
      .Field("scaleItems", &WidgetConflictDetect::scaleItems)
      .Field("availableStateScale", &WidgetConflictDetect::availableStateScale)
      .Field("unAvailableStateScale", &WidgetConflictDetect::unAvailableStateScale)
      .Field("positionItems", &WidgetConflictDetect::positionItems)
      .Field("availableStatePosition", &WidgetConflictDetect::availableStatePosition)
      .Field("unAvailableStatePosition", &WidgetConflictDetect::unAvailableStatePosition)
      .Field("requireTopWidget", &WidgetConflictDetect::requireTopWidget)
      .Field("conflictWidgets", &WidgetConflictDetect::conflictWidgets)
      .Operation("CheckState", &WidgetConflictDetect::CheckState)
      .Operation<void(bool)>("SetState", &WidgetConflictDetect::SetState)
      .Operation("SetScale", &WidgetConflictDetect::SetScale)
      .Operation("SetPosition", &WidgetConflictDetect::SetPosition);
}

// Needed because preStateFlag starts as true: when nothing conflicts at the start, CheckState sees
// no change and would leave the items as authored.
void WidgetConflictDetect::OnStart() { SetState(CheckAvailable()); }

bool WidgetConflictDetect::CheckAvailable() const {
  return std::ranges::all_of(conflictWidgets, [this](WidgetName id) { return CheckAvailable(id); });
}

bool WidgetConflictDetect::CheckAvailable(WidgetName id) const {
  const WidgetManager* manager = WidgetManager::Instance();
  // Without a manager there is no stack, so nothing can conflict.
  if (!manager) return true;
  if (manager->CheckTopWidget(id)) return false;
  // Example: with A on top of B and B listed as conflicting, the items stay available when
  // requireTopWidget is set and become unavailable when it is not.
  return requireTopWidget || !manager->GetWidget(id);
}

void WidgetConflictDetect::CheckState() {
  stateFlag = CheckAvailable();
  // Returning here leaves the items untouched between changes, so scales or positions set by other
  // code hold until the state flips.
  if (stateFlag == preStateFlag) return;
  preStateFlag = stateFlag;
  SetState(stateFlag);
}

void WidgetConflictDetect::SetState() {
  preStateFlag = stateFlag;
  SetState(stateFlag);
}

// Leaves preStateFlag alone, so a state forced through this overload stays until the computed one
// changes.
void WidgetConflictDetect::SetState(bool flag) {
  UnlockTypePanel::ToggleOjectActive(setActiveItems, flag);
  UnlockTypePanel::ToggleOjectActive(setInverseActiveItems, !flag);
  SetScale(flag ? availableStateScale : unAvailableStateScale);
  SetPosition(flag ? availableStatePosition : unAvailableStatePosition);
}

void WidgetConflictDetect::SetScale(engine::Vec3 scale) {
  for (const engine::Ref<engine::RectTransform>& entry : scaleItems) {
    if (engine::RectTransform* item = entry.Get()) item->SetLocalScale(scale);
  }
}

// The same anchored position goes to each listed item, so items with equal anchors end up on one
// spot.
void WidgetConflictDetect::SetPosition(engine::Vec3 position) {
  for (const engine::Ref<engine::RectTransform>& entry : positionItems) {
    if (engine::RectTransform* item = entry.Get()) item->SetAnchoredPosition3D(position);
  }
}

}  // namespace game
