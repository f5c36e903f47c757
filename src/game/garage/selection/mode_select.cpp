/*
 * Runs the choice of a game mode, from the cards on the mode screen to the scene objects that
 * depend on the mode. ModeSelect picks an opening card and keeps one selected, while each
 * ModeSelectBaseButton draws its own lock state and binds the unlock panel. Playing a level or
 * career card stores the mode in ModeInfo, posts "SetModeUI" and swaps the mode panel for the
 * level panel. ModeSelectUISetter observes that notification and switches its objects by the
 * current mode, and ModeUnlockStateItems switches those of several cards by their lock state.
 */
#include "game/garage/selection/mode_select.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/reflect/type.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "engine/ui/text.h"
#include "game/core/data/data_extensions.h"
#include "game/core/flow/loading.h"
#include "game/garage/mode_unlock_state_items.h"
#include "game/garage/unlock_type_panel.h"
#include "game/services/analytics_event.h"
#include "game/ui/widget/ui_tween.h"
#include "game/ui/widget/widget_manager.h"

namespace game {
namespace {

engine::Registration<ModeSelectBaseButton> baseRegistration("ModeSelectBaseButton");
engine::Registration<ModeSelect_Level> levelRegistration("ModeSelect_Level");
engine::Registration<ModeSelect_Career> careerRegistration("ModeSelect_Career");
engine::Registration<ModeSelect_FreeRide> freeRideRegistration("ModeSelect_FreeRide");
engine::Registration<ModeSelect> selectRegistration("ModeSelect");
engine::Registration<ModeItems> itemsRegistration("ModeItems");
engine::Registration<ModeSelectUISetter> setterRegistration("ModeSelectUISetter");
engine::Registration<ModeUnlockStateItems> stateRegistration("ModeUnlockStateItems");

// Only the first "{0}" is replaced, and a format without one comes back unchanged: "Unlock {0}
// Now?" with "Career" gives "Unlock Career Now?".
std::string Replace(std::string format, const std::string& value) {
  const size_t at = format.find("{0}");
  if (at != std::string::npos) format.replace(at, 3, value);
  return format;
}

/// The mode buttons among the children of `root`, inactive ones included, from left to right.
std::vector<engine::Ref<ModeSelectBaseButton>> ButtonsLeftToRight(engine::SceneObject& root) {
  std::vector<ModeSelectBaseButton*> found = root.GetComponentsInChildren<ModeSelectBaseButton>(true);
  // The stable sort keeps cards with equal x in the order they were found. The order matters
  // beyond looks: ModeSelect stores the chosen card as an index into this list, so moving cards
  // changes which one a stored index means.
  std::ranges::stable_sort(found, [](ModeSelectBaseButton* a, ModeSelectBaseButton* b) {
    return a->transform().position().x < b->transform().position().x;
  });
  return {found.begin(), found.end()};
}

}  // namespace

// Static, so all ModeSelect instances share it and a reloaded scene does not reset it. InitSelect
// clears it for the rest of the run.
bool ModeSelect::isFirstShowUp = true;

void ModeSelectBaseButton::Describe(engine::Type<ModeSelectBaseButton>& type) {
  type.Base<engine::Component>()
      .Field("modeName", &ModeSelectBaseButton::modeName)
      .Field("modeNameTexts", &ModeSelectBaseButton::modeNameTexts)
      .Field("autoEnterModeAfterUnlock", &ModeSelectBaseButton::autoEnterModeAfterUnlock)
      .Field("unlockStateDescribleText", &ModeSelectBaseButton::unlockStateDescribleText)
      .Field("lockDescribleFormat", &ModeSelectBaseButton::lockDescribleFormat)
      .Field("hasUnLockDescribleFormat", &ModeSelectBaseButton::hasUnLockDescribleFormat)
      .Field("unLockType", &ModeSelectBaseButton::unLockType)
      .Field("unLockItemKey", &ModeSelectBaseButton::unLockItemKey)
      .Field("lockStateItems", &ModeSelectBaseButton::lockStateItems)
      .Field("hasUnLockStateItems", &ModeSelectBaseButton::hasUnLockStateItems)
      .Field("selectFlags", &ModeSelectBaseButton::selectFlags)
      .Field("unSelectFlags", &ModeSelectBaseButton::unSelectFlags)
      .Operation("PlayMode", &ModeSelectBaseButton::PlayMode)
      .Operation("FreshModeInfo", &ModeSelectBaseButton::FreshModeInfo)
      .Operation("FreshSelectState", &ModeSelectBaseButton::FreshSelectState)
      .Operation("UnlockSuccess", &ModeSelectBaseButton::UnlockSuccess)
      .Operation("isUnlock", &ModeSelectBaseButton::isUnlock)
      .Operation("IsCurrentMode", &ModeSelectBaseButton::IsCurrentMode);
}

void ModeSelectBaseButton::PlayMode() { AnalyticsEvent::LogItemClickEvent(modeName + " Enter"); }

// Overrides must store the mode before calling this, because observers respond by asking which
// mode is current.
void ModeSelectBaseButton::SaveChangeMode() { world().notifications().Post("SetModeUI", this); }

// The argument is not read. The mode gets stored by the virtual SaveChangeMode, which uses the
// subclass's own modeType, the same value its PlayMode passes here. Without a widget manager the
// mode is still stored and the event logged, but no panel changes.
void ModeSelectBaseButton::EnterMode(ModeInfo::ModeTypes) {
  SaveChangeMode();
  if (WidgetManager* manager = WidgetManager::Instance()) {
    manager->Pop(WidgetName::ModesSelectPanel, true);
    manager->Push(WidgetName::LevelSelectPanel, true, false, false);
  }
  AnalyticsEvent::LogItemClickEvent(modeName + " Enter");
}

// An empty name leaves both the scene object's name and the labels as the scene set them.
void ModeSelectBaseButton::FreshModeNameText() {
  if (modeName.empty()) return;
  sceneObject().SetName(modeName);
  for (const auto& text : modeNameTexts) {
    if (engine::Text* label = text.Get()) label->text = modeName;
  }
}

// Only selecting refreshes the card's information; deselecting just switches the flag objects, so
// it logs no click.
void ModeSelectBaseButton::FreshSelectState(bool flag) {
  if (flag) FreshModeInfo();
  UnlockTypePanel::ToggleOjectActive(selectFlags, flag);
  UnlockTypePanel::ToggleOjectActive(unSelectFlags, !flag);
}

// Logs a "Click" on each call, including the opening selection and the refresh after an unlock.
// Use FreshLockState where no event is wanted.
void ModeSelectBaseButton::FreshModeInfo() {
  FreshModeNameText();
  AnalyticsEvent::LogItemClickEvent(modeName + " Click");
  FreshLockState();
}

void ModeSelectBaseButton::FreshLockState() {
  const bool unlocked = isUnlock();
  UnlockTypePanel::ToggleOjectActive(lockStateItems, !unlocked);
  UnlockTypePanel::ToggleOjectActive(hasUnLockStateItems, unlocked);
  if (!unlocked) {
    // The price record is looked up once, on the first refresh that finds the mode locked, and
    // then kept. An empty key or an assigned record skips the lookup.
    if (!unLockItemPrice && !unLockItemKey.empty()) {
      unLockItemPrice = DataExtensions::TryGetCustom<UnLockItemData>(unLockItemKey);
    }
    if (UnlockTypePanel* panel = unLockType.Get()) {
      // The panel keeps these callbacks beyond this call, so they hold a Ref and do nothing if the
      // button can no longer be reached.
      const engine::Ref<ModeSelectBaseButton> self(this);
      UnlockTypePanel::Callback after;
      // Left empty unless the card enters its mode by itself. PlayMode is virtual, so the subclass
      // decides what entering means.
      if (autoEnterModeAfterUnlock) {
        after = [self] {
          if (ModeSelectBaseButton* button = self.Get()) button->PlayMode();
        };
      }
      panel->SetUnlockType(
          unLockItemPrice,
          [self] {
            if (ModeSelectBaseButton* button = self.Get()) button->UnlockSuccess();
          },
          true, after);
      panel->SetUnlockAnalyticsAction(modeName);
    }
  }
  if (engine::Text* text = unlockStateDescribleText.Get()) {
    // The text is rebuilt on every refresh, so after an unlock it changes from the lock format to
    // the unlocked one.
    text->text = Replace(unlocked ? hasUnLockDescribleFormat : lockDescribleFormat, modeName);
  }
}

// The state has to be set first, since FreshModeInfo asks isUnlock again to choose the objects and
// the text.
void ModeSelectBaseButton::UnlockSuccess() {
  SetIsUnlock(true);
  FreshModeInfo();
}

void ModeSelectBaseButton::LoadGameScene(const std::string& sceneName) { Loading::LoadScene(sceneName, "Loading"); }

void ModeSelect_Level::Describe(engine::Type<ModeSelect_Level>& type) {
  type.Base<ModeSelectBaseButton>().Field("modeType", &ModeSelect_Level::modeType);
}

bool ModeSelect_Level::IsCurrentMode() const { return ModeInfo::GetSington().nowModeType() == modeType; }

void ModeSelect_Level::SaveChangeMode() {
  // Stored before the base posts "SetModeUI"; in the other order, observers would still see the
  // previous mode.
  ModeInfo::GetSington().SetNowModeType(modeType);
  ModeSelectBaseButton::SaveChangeMode();
}

void ModeSelect_Career::Describe(engine::Type<ModeSelect_Career>& type) {
  type.Base<ModeSelectBaseButton>().Field("modeType", &ModeSelect_Career::modeType);
}

bool ModeSelect_Career::isUnlock() const { return ModeInfo::GetSington().CareerIsUnlock(); }

void ModeSelect_Career::SetIsUnlock(bool flag) { ModeInfo::GetSington().SetCareerIsUnlock(flag); }

bool ModeSelect_Career::IsCurrentMode() const { return ModeInfo::GetSington().nowModeType() == modeType; }

void ModeSelect_Career::SaveChangeMode() {
  ModeInfo::GetSington().SetNowModeType(modeType);
  ModeSelectBaseButton::SaveChangeMode();
}

void ModeSelect_FreeRide::Describe(engine::Type<ModeSelect_FreeRide>& type) { type.Base<ModeSelectBaseButton>(); }

void ModeSelect::Describe(engine::Type<ModeSelect>& type) {
  // The operations "TogglePanel" and "OnModeSelect" are bound to the wrappers with one argument,
  // so calls from a scene animate the panel and do not force a refresh.
  type.Base<engine::Component>()
      .Field("autoHideInStart", &ModeSelect::autoHideInStart)
      .Field("initWithLockMode", &ModeSelect::initWithLockMode)
      .Field("onlyFirstShowInitWithLockMode", &ModeSelect::onlyFirstShowInitWithLockMode)
      .Field("initWithLastMode", &ModeSelect::initWithLastMode)
      .Field("currentModeButton", &ModeSelect::currentModeButton)
      .Field("modeList", &ModeSelect::modeList)
      .Operation("TogglePanel", &ModeSelect::TogglePanelButton)
      .Operation("InitSelect", &ModeSelect::InitSelect)
      .Operation("OnModeSelect", &ModeSelect::OnModeSelectButton)
      .Operation("OnPlayCurrentSeelctMode", &ModeSelect::OnPlayCurrentSeelctMode)
      .Operation("LastChooseModeIndex", &ModeSelect::LastChooseModeIndex);
}

// The list must be filled before InitSelect, which picks the opening card from it. A list set in
// the scene keeps its own order, and only an empty one is built from left to right.
void ModeSelect::OnStart() {
  if (autoHideInStart) TogglePanel(false, true);
  if (modeList.empty()) GetModeList();
  InitSelect();
}

// With nothing stored the index is 0, so initWithLastMode then opens on the first card and not on
// InitSelect's default, the last one.
int ModeSelect::LastChooseModeIndex() const { return world().preferences().GetInt(LastChooseModeIndexPrefKey, 0); }

void ModeSelect::SetLastChooseModeIndex(int index) { world().preferences().SetInt(LastChooseModeIndexPrefKey, index); }

void ModeSelect::GetModeList() { modeList = ButtonsLeftToRight(sceneObject()); }

void ModeSelect::TogglePanel(bool flag, bool init) {
  // Setting the opening state returns here, before the analytics events, so only later toggles are
  // logged as shown or hidden.
  if (init) {
    if (flag) {
      UITween::SetTweenTarget("ModelPanel");
    } else {
      UITween::SetTweenHide("ModelPanel");
    }
    return;
  }
  if (flag) {
    AnalyticsEvent::LogItemShowEvent("Unlock Mode panel");
    UITween::ShowTween("ModelPanel", true);
  } else {
    AnalyticsEvent::LogEventName("Hide Unlock Mode panel");
    UITween::HideTween("ModelPanel", true);
  }
}

// Starts from the assigned button, or else the last in the list, and lets one of two rules replace
// it. When the lock rule applies, the stored index is not consulted, even if no card is locked.
// With onlyFirstShowInitWithLockMode set, later calls skip the lock rule and can fall through to
// the stored index.
void ModeSelect::InitSelect() {
  ModeSelectBaseButton* button = currentModeButton.Get();
  if (!button && !modeList.empty()) button = modeList.back().Get();
  if (initWithLockMode && (isFirstShowUp || !onlyFirstShowInitWithLockMode)) {
    for (const auto& one : modeList) {
      if (one.Get() && !one->isUnlock()) {
        button = one.Get();
        break;
      }
    }
  } else if (initWithLastMode) {
    // A stored index beyond the list keeps the default button.
    const int index = LastChooseModeIndex();
    if (index >= 0 && index < static_cast<int>(modeList.size()) && modeList[static_cast<size_t>(index)].Get()) {
      button = modeList[static_cast<size_t>(index)].Get();
    }
  }
  isFirstShowUp = false;
  // Forced, because the button may already be currentModeButton, and the shortcut for a repeated
  // choice would leave the selection flags unset. With no button at all, OnModeSelect logs an
  // error.
  OnModeSelect(button, true);
}

void ModeSelect::OnModeSelect(ModeSelectBaseButton* evt, bool forceFresh) {
  if (!evt) {
    engine::LogError("Null evt Error {}", sceneObject().Path());
    return;
  }
  // Choosing the selected card again refreshes its information and logs the click, but leaves the
  // flags and the stored index alone.
  if (!forceFresh && evt == currentModeButton.Get()) {
    evt->FreshModeInfo();
    return;
  }
  // The others are deselected first, so an object shared between cards ends up as the chosen card
  // sets it.
  for (const auto& one : modeList) {
    if (one.Get() && one.Get() != evt) one->FreshSelectState(false);
  }
  for (size_t i = 0; i < modeList.size(); ++i) {
    // The opening selection is stored here too. A button outside the list is still selected but
    // leaves the stored index as it was.
    if (modeList[i].Get() == evt) SetLastChooseModeIndex(static_cast<int>(i));
  }
  evt->FreshSelectState(true);
  currentModeButton = evt;
}

void ModeSelect::OnPlayCurrentSeelctMode() {
  if (ModeSelectBaseButton* button = currentModeButton.Get()) button->PlayMode();
}

void ModeItems::Describe(engine::Type<ModeItems>& type) {
  type.Field("modeType", &ModeItems::modeType)
      .Field("initAction", &ModeItems::initAction)
      .Field("items", &ModeItems::items);
}

void ModeSelectUISetter::Describe(engine::Type<ModeSelectUISetter>& type) {
  // The cast picks the overload without arguments, as SetModeUI has two.
  type.Base<engine::Component>()
      .Field("setInAwake", &ModeSelectUISetter::setInAwake)
      .Field("modeItems", &ModeSelectUISetter::modeItems)
      .Operation("SetModeUI", static_cast<void (ModeSelectUISetter::*)()>(&ModeSelectUISetter::SetModeUI));
}

void ModeSelectUISetter::OnCreate() {
  if (setInAwake) SetModeUI();
}

void ModeSelectUISetter::OnStart() {
  // Observing starts here, so a mode change posted earlier is not received; the refresh in
  // OnCreate or on the next line covers the state up to then.
  world().notifications().AddObserver(*this, "SetModeUI");
  if (!setInAwake) SetModeUI();
}

// An entry without a modeType counts as not current, so its flag is false.
void ModeSelectUISetter::SetModeUI() {
  flags.clear();
  for (const ModeItems& entry : modeItems) flags.push_back(entry.IsCurrentMode());
  SetModeUI(flags, false);
}

// Entries beyond the end of `on` count as off. With `all` set, every entry is shown but no init
// action runs, since those belong to the current mode only.
void ModeSelectUISetter::SetModeUI(const std::vector<bool>& on, bool all) {
  ModeUnlockStateItems::Items show, hide;
  for (size_t i = 0; i < modeItems.size(); ++i) {
    const bool flag = all || (i < on.size() && on[i]);
    ModeUnlockStateItems::AddItem(show, hide, flag, modeItems[i].items);
    if (flag && !all) modeItems[i].InvokeInit();
  }
  // Hiding comes before showing, so an object in both lists ends up active. This lets two modes
  // share an object.
  UnlockTypePanel::ToggleOjectActive(hide, false);
  UnlockTypePanel::ToggleOjectActive(show, true);
}

void ModeUnlockStateItems::Describe(engine::Type<ModeUnlockStateItems>& type) {
  type.Base<engine::Component>()
      .Field("modeList", &ModeUnlockStateItems::modeList)
      .Operation("CheckShowItems", &ModeUnlockStateItems::CheckShowItems);
}

void ModeUnlockStateItems::GetModeList() { modeList = ButtonsLeftToRight(sceneObject()); }

// Gathers the objects of all cards before switching any, so that one card does not undo another's
// result halfway. An unlocked card offers its hasUnLockStateItems to be shown and its
// lockStateItems to be hidden; a locked card does the reverse.
void ModeUnlockStateItems::CheckShowItems() {
  // Both lists are members and would otherwise still hold the entries of the previous check, made
  // under older lock states.
  showItems.clear();
  hideItems.clear();
  for (const auto& one : modeList) {
    ModeSelectBaseButton* button = one.Get();
    if (!button) continue;
    const bool unlocked = button->isUnlock();
    AddItem(showItems, hideItems, unlocked, button->hasUnLockStateItems);
    AddItem(showItems, hideItems, !unlocked, button->lockStateItems);
  }
  CullItems(hideItems, showItems);
  UnlockTypePanel::ToggleOjectActive(hideItems, false);
  UnlockTypePanel::ToggleOjectActive(showItems, true);
}

}  // namespace game
