/*
 * Turns taps on the menu's tab buttons into pushes and pops on the WidgetManager stack, and lets
 * screens beneath adapt to the bar. A tap runs a handler bound in TopBarW::OnCreate, the handler
 * passes a tab and a screen id to WidgetDialogButtonClick, and a check after a delay of 0.6 brings
 * the tabs back in line with the stack. TopBarW::instance is shared state: WidgetConflictTopBarW
 * reads it to choose between two layouts, so the bar must exist before such a screen is created,
 * or the screen must run CheckAdjust again.
 */
#include "game/ui/screens/top_bar.h"

#include "engine/base/log.h"
#include "engine/reflect/type.h"
#include "engine/scene/world.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/rect_transform.h"
#include "game/garage/garage_unlock_check.h"
#include "game/rewards/daily_bonus_control.h"
#include "game/services/app_infos.h"
#include "game/ui/widget/ui_tween.h"
#include "game/ui/widget/widget_manager.h"
#include "game/ui/widgets/state_buttons.h"

namespace game {
namespace {

// Nothing here reads these objects again; they exist for their constructors, which receive a type
// and the name it goes by during static initialisation.
engine::Registration<TopBarW> topBarRegistration("TopBarW");
engine::Registration<WidgetConflictTopBarW> conflictRegistration("WidgetConflictTopBarW");
engine::Registration<DailyPanelW> dailyRegistration("DailyPanelW");
engine::Registration<LevelSelectW> levelSelectRegistration("LevelSelectW");
engine::Registration<SettingPanelW> settingRegistration("SettingPanelW");
engine::Registration<ShopW> shopRegistration("ShopW");

// Prefers the button assigned to the tab and falls back to one on the tab's own object. The result
// can be null, so callers test it.
engine::Button* ButtonOf(ThreeStateButton& tab) {
  if (engine::Button* button = tab._button.Get()) return button;
  return tab.GetComponent<engine::Button>();
}

// Ignores null and leaves an object alone when its own flag already has the wanted value. That
// flag says nothing about inactive parents.
void SetActive(engine::SceneObject* object, bool active) {
  if (object && object->activeSelf() != active) object->SetActive(active);
}

}  // namespace

engine::Ref<TopBarW> TopBarW::instance;

void TopBarW::Describe(engine::Type<TopBarW>& type) {
  type.Base<Widget>()
      .Field("dailyButton", &TopBarW::dailyButton)
      .Field("dailySpinButton", &TopBarW::dailySpinButton)
      .Field("photosButton", &TopBarW::photosButton)
      .Field("infoButton", &TopBarW::infoButton)
      .Field("settingButton", &TopBarW::settingButton)
      .Field("newsButton", &TopBarW::newsButton)
      .Operation("OnDailyClick", &TopBarW::OnDailyClick)
      .Operation("OnDailySpinClick", &TopBarW::OnDailySpinClick)
      .Operation("OnSettingClick", &TopBarW::OnSettingClick)
      .Operation("OnPhotoClick", &TopBarW::OnPhotoClick)
      .Operation("OpenNewsPanel", &TopBarW::OpenNewsPanel)
      .Operation("OnInfoClicked", &TopBarW::OnInfoClicked)
      .Operation("WidgetDialogButtonClick", &TopBarW::WidgetDialogButtonClick)
      .Operation("SetAllUnchoosed", &TopBarW::SetAllUnchoosed)
      .Operation("OnBack", &TopBarW::OnBack)
      .Operation("FreshDailyLightState", &TopBarW::FreshDailyLightState)
      .Operation("FreshRedPointSymbol", &TopBarW::FreshRedPointSymbol)
      .Operation("FreshDailySpinButton", &TopBarW::FreshDailySpinButton)
      .Operation("ChechTweenOverButtonState", &TopBarW::ChechTweenOverButtonState);
}

void TopBarW::OnCreate() {
  Widget::OnCreate();
  // A second bar is reported but still takes over: the assignment below runs in either case.
  if (TopBarW* other = instance.Get(); other && other != this) {
    engine::LogError("Conflict TopBarW Items {}", sceneObject().Path());
  }
  instance = this;
  if (engine::World* world = engine::World::CurrentOrNull()) {
    // Remembers the world that already holds the reset callback, so several bars in one world add
    // it once. The callback clears this pointer too; otherwise a later world at the same address
    // would be taken for the old one and get no callback.
    static engine::World* resetWith = nullptr;
    if (resetWith != world) {
      resetWith = world;
      world->OnReset([] {
        instance = nullptr;
        resetWith = nullptr;
      });
    }
  }
  const std::pair<engine::Ref<ThreeStateButton>, void (TopBarW::*)()> handlers[] = {
      {dailyButton, &TopBarW::OnDailyClick},  {dailySpinButton, &TopBarW::OnDailySpinClick},
      {photosButton, &TopBarW::OnPhotoClick}, {settingButton, &TopBarW::OnSettingClick},
      {infoButton, &TopBarW::OnInfoClicked},  {newsButton, &TopBarW::OpenNewsPanel}};
  // Tabs that are unassigned or have no button are skipped, so a scene may place only some of the
  // six.
  for (const auto& [tab, handler] : handlers) {
    ThreeStateButton* found = tab.Get();
    engine::Button* button = found ? ButtonOf(*found) : nullptr;
    if (!button) continue;
    // The listener holds a Ref and looks the bar up at each click, so a click that arrives after
    // the bar is gone does nothing. The id is kept with its tab because OnDestroy needs both to
    // remove the listener.
    const int id = button->onClick.AddListener([self = engine::Ref<TopBarW>(this), handler](const engine::Value&) {
      if (TopBarW* bar = self.Get()) (bar->*handler)();
    });
    listeners_.push_back({tab, id});
  }
}

void TopBarW::OnEnable() {
  // The body may run once only: a second pass would overwrite rewardHandler_, and OnDestroy could
  // then remove just the later of two reward handlers.
  if (enabledOnce_) return;
  enabledOnce_ = true;
  SetAllUnchoosed();
  engine::NotificationCenter& center = world().notifications();
  for (const char* name : {"SetAllUnchoosed", "FreshRedPointSymbol", "FreshDailySpinButton"}) {
    center.AddObserver(*this, name);
  }
  rewardHandler_ = DailyBonusControl::AddOnGetReward([self = engine::Ref<TopBarW>(this)] {
    if (TopBarW* bar = self.Get()) bar->FreshRedPointSymbol();
  });
  FreshDailyLightState();
}

void TopBarW::OnDestroy() {
  for (const Listener& listener : listeners_) {
    ThreeStateButton* tab = listener.button.Get();
    if (engine::Button* button = tab ? ButtonOf(*tab) : nullptr) button->onClick.RemoveListener(listener.id);
  }
  listeners_.clear();
  // Zero stands for no handler, which is the case when the bar is destroyed before it was ever
  // enabled.
  if (rewardHandler_ != 0) DailyBonusControl::RemoveOnGetReward(rewardHandler_);
  rewardHandler_ = 0;
  DestroyWidget();
}

void TopBarW::FreshDailyLightState() {
  if (ThreeStateButton* daily = dailyButton.Get()) daily->SetLight(!DailyBonusControl::HasGotAdsReward());
}

void TopBarW::FreshRedPointSymbol() {
  // Each call schedules its own refresh. Several within the 3 seconds do no harm, because
  // FreshDailyLightState reads the reward state anew and does not toggle anything. Unscaled time
  // lets it run while the game time stands still.
  world()
      .tweens()
      .DelayedCall(
          3,
          [self = engine::Ref<TopBarW>(this)] {
            if (TopBarW* bar = self.Get()) bar->FreshDailyLightState();
          },
          this)
      .SetUnscaled();
}

void TopBarW::SetAllUnchoosed() {
  // The info and news buttons are left out because their clicks mark photosButton, so this class
  // never sets those two chosen.
  for (const auto& tab : {dailyButton, dailySpinButton, settingButton, photosButton}) {
    if (ThreeStateButton* button = tab.Get()) button->SetChoosed(false);
  }
}

void TopBarW::OnBack() {
  SetAllUnchoosed();
  WidgetManager* manager = WidgetManager::Instance();
  // With an empty stack only the tabs are reset; there is nothing to pop.
  if (manager && manager->nowStackSize() >= 1) manager->Pop(true);
}

void TopBarW::WidgetDialogButtonClick(ThreeStateButton* dialogButton, WidgetName id, const std::string& tweenName) {
  WidgetManager* manager = WidgetManager::Instance();
  if (!dialogButton) {
    if (manager) manager->Push(id, true, false, false, false, true);
    return;
  }
  // The tab's own mark decides between closing and opening, not the id on top of the stack. That
  // is why the mark must follow the stack, which ChechTweenOverButtonState sees to.
  if (dialogButton->choosed) {
    OnBack();
    if (!tweenName.empty()) UITween::HideTween(tweenName);
  } else {
    if (manager) manager->Push(id, true, true, false, false, true);
    // The reset has to come before the mark, or it would clear the tab just chosen. With settings
    // chosen, a tap on daily pushes the daily panel, clears the tabs and then marks daily alone.
    SetAllUnchoosed();
    dialogButton->SetChoosed(true);
    if (!tweenName.empty()) UITween::ShowTween(tweenName);
  }
  // Scheduled after opening as well as closing; the path without a button returns earlier and
  // schedules nothing.
  Invoke("ChechTweenOverButtonState", 0.6f);
}

void TopBarW::ChechTweenOverButtonState() {
  WidgetManager* manager = WidgetManager::Instance();
  if (!manager || manager->nowStackSize() == 0) return;
  Widget* top = manager->GetTopWidget();
  // A top screen that is still active is in use and keeps its tab. Only an inactive one is taken
  // off, and then the tabs are cleared, as the chosen one no longer has a screen.
  if (!top || top->sceneObject().activeSelf()) return;
  manager->SetPopOver(top->Id());
  SetAllUnchoosed();
}

void TopBarW::OnDailyClick() { WidgetDialogButtonClick(dailyButton.Get(), WidgetName::DailyPanel); }
void TopBarW::OnDailySpinClick() { WidgetDialogButtonClick(dailySpinButton.Get(), WidgetName::SpinPrizeWheelPanel); }
void TopBarW::OnSettingClick() {
  WidgetDialogButtonClick(settingButton.Get(), WidgetName::SettingPanel, "SettingButton");
}
void TopBarW::OnPhotoClick() { WidgetDialogButtonClick(photosButton.Get(), WidgetName::PhotoPanel); }
// The news and info screens share the photo button's state on purpose: one of the three is open at a time.
void TopBarW::OpenNewsPanel() { WidgetDialogButtonClick(photosButton.Get(), WidgetName::NewsPanel); }
// Since the button is shared, a tap on info while the photo screen's tab is chosen closes the top
// screen and does not open the info screen; a second tap opens it.
void TopBarW::OnInfoClicked() { WidgetDialogButtonClick(photosButton.Get(), WidgetName::InfoContact); }

// --- WidgetConflictTopBarW ---

void WidgetConflictTopBarW::Describe(engine::Type<WidgetConflictTopBarW>& type) {
  type.Base<Widget>()
      .Field("panelRootAdjustTopAnchor", &WidgetConflictTopBarW::panelRootAdjustTopAnchor)
      .Field("topBarTopAdjustValue", &WidgetConflictTopBarW::topBarTopAdjustValue)
      .Field("closeButton", &WidgetConflictTopBarW::closeButton)
      .Field("itemWithTopbar", &WidgetConflictTopBarW::itemWithTopbar)
      .Field("itemsWithoutTopbar", &WidgetConflictTopBarW::itemsWithoutTopbar)
      .Field("hasTopBar", &WidgetConflictTopBarW::hasTopBar)
      .Operation("CheckAdjust", &WidgetConflictTopBarW::CheckAdjust)
      .Operation("SetState", &WidgetConflictTopBarW::SetState);
}

void WidgetConflictTopBarW::OnCreate() {
  Widget::OnCreate();
  CheckAdjust();
}

// Looks at the bar at this moment only. A bar that comes or goes later changes nothing until this
// or SetState is called again.
void WidgetConflictTopBarW::CheckAdjust() { SetState(TopBarW::instance.Get() != nullptr); }

void WidgetConflictTopBarW::SetState(bool flag) {
  hasTopBar = flag;
  if (engine::RectTransform* panel = panelRootAdjustTopAnchor.Get()) {
    // With the default of -80 the offset becomes (0, -80) under a bar and (0, 0) without one. The
    // horizontal part is set to 0 both times, so a right offset given in the scene is lost.
    panel->SetOffsetMax({0, flag ? topBarTopAdjustValue : 0});
  }
  SetActive(closeButton.Get(), !flag);
  // The two lists are opposites: for true the first is shown and the second hidden, for false the
  // reverse. An object in both lists would follow the second.
  for (const auto& item : itemWithTopbar) SetActive(item.Get(), flag);
  for (const auto& item : itemsWithoutTopbar) SetActive(item.Get(), !flag);
}

// --- The thin screens ---

void DailyPanelW::Describe(engine::Type<DailyPanelW>& type) { type.Base<Widget>(); }

void LevelSelectW::Describe(engine::Type<LevelSelectW>& type) { type.Base<Widget>(); }

void SettingPanelW::Describe(engine::Type<SettingPanelW>& type) {
  type.Base<Widget>()
      .Field("dailyPoint", &SettingPanelW::dailyPoint)
      .Operation("ShowHoused", &SettingPanelW::ShowHoused)
      .Operation("HideHoused", &SettingPanelW::HideHoused);
}

void SettingPanelW::OnEnable() { SetActive(dailyPoint.Get(), GarageUnlockCheck::CheckDailyShow()); }

// The call goes by name, so it reaches the enabled tweens called "HousedHide" and does nothing
// when there are none.
void SettingPanelW::ShowHoused() { UITween::HideTween("HousedHide"); }

void SettingPanelW::HideHoused() { UITween::ShowTween("HousedHide"); }

void ShopW::Describe(engine::Type<ShopW>& type) { type.Base<Widget>(); }

void ShopW::OnCreate() {
  Widget::OnCreate();
  // The listeners capture nothing, so they do not depend on the shop's lifetime. The scene name is
  // read at each showing, not once at creation.
  OnShow.AddListener([](const engine::Value&) {
    UITween::HideTween("CoinAdder");
    if (AppInfos::GetCurrentSceneName() == "ingame") UITween::ShowTween("Shopmove");
  });
  OnHide.AddListener([](const engine::Value&) { UITween::ShowTween("CoinAdder"); });
}

}  // namespace game
