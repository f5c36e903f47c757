/*
 * Lets the player pick one of three control schemes, keeps the pick in the preferences and shows
 * the scene objects that belong to it. A pick stores its number first, then switches the tick
 * marks and posts "FreshCtrlType". The observer of that notification reads the number back from
 * the preferences, not from the sender, so the store has to come before the post.
 */
#include "game/gameplay/ctrl_choose.h"

#include "engine/base/log.h"
#include "engine/reflect/type.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "game/garage/unlock_type_panel.h"

namespace game {
namespace {
engine::Registration<CtrlChoose> registration("CtrlChoose");
}  // namespace

void CtrlChoose::Describe(engine::Type<CtrlChoose>& type) {
  type.Base<engine::Component>()
      .Field("yess", &CtrlChoose::yess)
      .Field("firstSetControlType", &CtrlChoose::firstSetControlType)
      .Field("hasSetControlType", &CtrlChoose::hasSetControlType)
      .Field("nowChoose", &CtrlChoose::nowChoose)
      .Field("controlTypes", &CtrlChoose::controlTypes)
      .Operation("Choose1", &CtrlChoose::Choose1)
      .Operation("Choose2", &CtrlChoose::Choose2)
      .Operation("Choose3", &CtrlChoose::Choose3)
      .Operation("CtrlButtonClicked", &CtrlChoose::CtrlButtonClicked)
      .Operation("ToggleChooseControlType", &CtrlChoose::ToggleChooseControlType)
      .Operation("Freash", &CtrlChoose::Freash)
      .Operation("FreshCtrlType", &CtrlChoose::FreshCtrlType)
      .Operation("GetButtonType", &CtrlChoose::GetButtonType);
}

int CtrlChoose::GetButtonType(int defaultValue) {
  const engine::Preferences& preferences = engine::World::Current().preferences();
  if (!preferences.HasKey(kPrefsKey)) return defaultValue;
  int stored = preferences.GetInt(kPrefsKey, defaultValue);
  return stored >= 0 && stored < kSchemes ? stored : 0;
}

void CtrlChoose::OnStart() {
  // Observing starts before Freash posts further down, because controlTypes is switched only in
  // FreshCtrlType.
  world().notifications().AddObserver(*this, "FreshCtrlType");
  // Here -1 can only mean that nothing is stored, since GetButtonType turns any stored number into
  // 0, 1 or 2.
  nowChoose = GetButtonType(-1);
  if (nowChoose == -1) {
    ToggleChooseControlType(true);
    Choose1();
  } else {
    ToggleChooseControlType(false);
    Freash();
  }
}

void CtrlChoose::Choose(int scheme) {
  nowChoose = scheme;
  world().preferences().SetInt(kPrefsKey, nowChoose);
  Freash();
}

void CtrlChoose::Choose1() { Choose(0); }
void CtrlChoose::Choose2() { Choose(1); }
void CtrlChoose::Choose3() { Choose(2); }

// From the third scheme (2) the sum is 3, and 3 % 3 gives 0, the first.
void CtrlChoose::CtrlButtonClicked() { Choose((nowChoose + 1) % kSchemes); }

void CtrlChoose::ToggleChooseControlType(bool isFirstStartGame) {
  engine::LogInfo("Toggle Choose Control : {}", isFirstStartGame ? "True" : "False");
  UnlockTypePanel::ToggleOjectActive(firstSetControlType, isFirstStartGame);
  UnlockTypePanel::ToggleOjectActive(hasSetControlType, !isFirstStartGame);
}

// Hides all items, then shows the one at `index`; an index outside the list leaves all of them
// hidden.
void CtrlChoose::ShowOnly(const std::vector<engine::Ref<engine::SceneObject>>& items, int index) {
  if (items.empty()) return;
  UnlockTypePanel::ToggleOjectActive(items, false);
  if (index >= 0 && index < static_cast<int>(items.size())) UnlockTypePanel::ToggleOjectActive(items[index], true);
}

void CtrlChoose::Freash() {
  ShowOnly(yess, nowChoose);
  world().notifications().Post("FreshCtrlType", this);
}

void CtrlChoose::FreshCtrlType(const engine::Notification&) {
  nowChoose = GetButtonType(0);
  ShowOnly(controlTypes, nowChoose);
}

}  // namespace game
