/*
 * Drives the shared screen stack of WidgetManager from three kinds of button. Back and push clicks
 * wait a real-time delay before they act, while the cache button acts at once. Caching pops the
 * stack into one static list, which either that button or a back action on an empty stack pushes
 * again. Stack counts go through StackSize, so destroyed screens are dropped before a decision is
 * made. The look of a push button and the visibility of a back button are polled per frame, not
 * notified.
 */
#include "game/ui/widgets/stack_buttons.h"

#include "engine/base/log.h"
#include "engine/reflect/type.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "game/core/flow/loading.h"
#include "game/garage/garage.h"
#include "game/garage/unlock_type_panel.h"
#include "game/ui/widgets/state_buttons.h"

namespace game {
namespace {

engine::Registration<MainBackButton> backRegistration("MainBackButton");
engine::Registration<WidgetButton> widgetButtonRegistration("WidgetButton");
engine::Registration<WidgetPopAndCacheButton> cacheRegistration("WidgetPopAndCacheButton");

/// The stack's size, with destroyed screens dropped first; 0 without a manager.
int StackSize() {
  WidgetManager* manager = WidgetManager::Instance();
  if (!manager) return 0;
  manager->ClearNullItems();
  return manager->nowStackSize();
}

/// Runs `call` on `self` after `seconds` of real time, unless `self` has gone by then.
template <class T>
void AfterRealSeconds(T& self, float seconds, void (T::*call)()) {
  self.world()
      .tweens()
      .DelayedCall(
          seconds, [&self, call] { (self.*call)(); }, &self)
      .SetUnscaled(true);
}

/// Adds `call` on `self` to the button's click list; the listener does nothing once `self` has gone.
template <class T>
int Listen(engine::Button& button, T& self, void (T::*call)()) {
  // Holding a Ref instead of a pointer is what lets WidgetButton and WidgetPopAndCacheButton
  // ignore the returned number and leave their listeners on the button.
  return button.onClick.AddListener([target = engine::Ref<T>(&self), call](const engine::Value&) {
    if (T* live = target.Get()) (live->*call)();
  });
}

/// The cache outlives scenes, not the world it was filled in.
void ResetCacheWithWorld() {
  static engine::World* resetWith = nullptr;
  engine::World* world = engine::World::CurrentOrNull();
  // One hook per world is enough, so repeated caching in the same world adds no further ones.
  if (!world || world == resetWith) return;
  resetWith = world;
  world->OnReset([] {
    WidgetPopAndCacheButton::cacheWidgets.clear();
    // Forgotten along with the cache; otherwise a later world at the same address would be taken
    // for this one and get no hook.
    resetWith = nullptr;
  });
}

}  // namespace

std::vector<WidgetPushData> WidgetPopAndCacheButton::cacheWidgets;

// --- Back ---

void MainBackButton::Describe(engine::Type<MainBackButton>& type) {
  type.Base<engine::Component>()
      .Field("backButton", &MainBackButton::backButton)
      .Field("actionDelayTime", &MainBackButton::actionDelayTime)
      .Field("backSceneName", &MainBackButton::backSceneName)
      .Field("clickMinInterval", &MainBackButton::clickMinInterval)
      .Field("lastClickTime", &MainBackButton::lastClickTime)
      .Field("checkifNeedItem", &MainBackButton::checkifNeedItem)
      .Field("conflitItems", &MainBackButton::conflitItems)
      .Operation("OnBackClickWithDelay", &MainBackButton::OnBackClickWithDelay)
      .Operation("OnBackClick", &MainBackButton::OnBackClick);
}

void MainBackButton::OnStart() {
  if (!backButton) backButton = GetComponent<engine::Button>();
  if (engine::Button* clicked = backButton.Get())
    listener_ = Listen(*clicked, *this, &MainBackButton::OnBackClickWithDelay);
}

void MainBackButton::OnDestroy() {
  // A listener_ of 0 means OnStart found no button, so there is nothing to remove.
  if (engine::Button* clicked = backButton.Get(); clicked && listener_) clicked->onClick.RemoveListener(listener_);
}

void MainBackButton::OnFrame() {
  if (!checkifNeedItem) return;
  const bool needed = NeedBackButton(backSceneName);
  // Hiding is done by scale and leaves the active state of this object alone; the conflicting
  // items are switched by active state instead.
  transform().SetLocalScale(engine::Vec3(needed ? 1.0f : 0.0f));
  UnlockTypePanel::ToggleOjectActive(conflitItems, !needed);
}

bool MainBackButton::NeedBackButton(const std::string& backSceneName) {
  const int stacked = StackSize();
  // These conditions match the three branches of OnBackAction, so the button shows exactly when a
  // click would do something. Passing false only asks about the cache and pushes nothing.
  return WidgetPopAndCacheButton::CheckPushCacheWidgets(false) || stacked > 0 || !backSceneName.empty();
}

// A second click during the delay schedules a second call; the interval check in OnBackClick is
// what drops it.
void MainBackButton::OnBackClickWithDelay() { AfterRealSeconds(*this, actionDelayTime, &MainBackButton::OnBackClick); }

void MainBackButton::OnBackClick() {
  const float now = world().time().realtimeSinceStartup();
  // The initial lastClickTime of -1 lets a first action at time 0 pass, since 0 - (-1) is not
  // below 1. An ignored click does not restart the interval: after one accepted at 5.0, 5.6 is
  // dropped and 6.0 passes.
  if (now - lastClickTime < clickMinInterval) {
    engine::LogError("Ignore Double Click");
    return;
  }
  lastClickTime = now;
  OnBackAction(this, backSceneName);
}

bool MainBackButton::OnBackAction(engine::Component* aSender, const std::string& backSceneName) {
  bool acted = false;
  WidgetManager* manager = WidgetManager::Instance();
  const int stacked = StackSize();
  // The cache goes back only onto an empty stack. While a screen is open, back closes that one
  // first and the cache waits.
  if (WidgetPopAndCacheButton::cacheWidgetCount() > 0 && stacked == 0) {
    WidgetPopAndCacheButton::PushCacheWidgets();
    acted = true;
  } else if (manager && stacked > 0) {
    manager->Pop(true);
    acted = true;
  } else if (!backSceneName.empty()) {
    // A previewed paint or wheel that is still locked is taken back before the garage is left.
    if (Garage* garage = Garage::instanse.Get()) garage->CheckCarSurface();
    Loading::LoadScene(backSceneName, "Loading");
    acted = true;
  }
  if (engine::World* world = engine::World::CurrentOrNull()) world->notifications().Post("SetAllUnchoosed", aSender);
  return acted;
}

// --- Push ---

void WidgetButton::Describe(engine::Type<WidgetButton>& type) {
  type.Base<engine::Component>()
      .Field("togglePushAndPopClick", &WidgetButton::togglePushAndPopClick)
      .Field("addCanvas", &WidgetButton::addCanvas)
      .Field("actionDelayTime", &WidgetButton::actionDelayTime)
      .Field("button", &WidgetButton::button)
      .Field("widgetStateItem", &WidgetButton::widgetStateItem)
      .Field("widgetData", &WidgetButton::widgetData)
      .Operation("OnButtonClickWithDelay", &WidgetButton::OnButtonClickWithDelay)
      .Operation("OnButtonClick", &WidgetButton::OnButtonClick)
      .Operation("OnPushClick", &WidgetButton::OnPushClick)
      .Operation("OnPopClick", &WidgetButton::OnPopClick)
      .Operation("OnIntiObject", &WidgetButton::OnIntiObject);
}

void WidgetButton::OnStart() {
  if (!button) button = GetComponent<engine::Button>();
  if (!widgetStateItem) widgetStateItem = GetComponent<ThreeStateButton>();
  if (engine::Button* clicked = button.Get()) Listen(*clicked, *this, &WidgetButton::OnButtonClickWithDelay);
}

void WidgetButton::OnFrame() {
  // Asked anew per frame, so the look follows screens that other code pushes or pops.
  if (ThreeStateButton* look = widgetStateItem.Get()) look->SetChoosed(CheckTopWidget(widgetData.id));
}

bool WidgetButton::CheckTopWidget(WidgetName id) {
  WidgetManager* manager = WidgetManager::Instance();
  return manager && manager->CheckTopWidget(id);
}

void WidgetButton::OnButtonClickWithDelay() { AfterRealSeconds(*this, actionDelayTime, &WidgetButton::OnButtonClick); }

void WidgetButton::OnButtonClick() {
  // addCanvas takes precedence over the toggle. A screen that is in the stack but covered is not
  // on top, so a click on its button pushes rather than pops.
  if (addCanvas) {
    OnIntiObject();
  } else if (togglePushAndPopClick && CheckTopWidget(widgetData.id)) {
    OnPopClick();
  } else {
    widgetData.Push();
  }
}

void WidgetButton::OnIntiObject() {
  WidgetManager* manager = WidgetManager::Instance();
  if (!manager) return;
  const std::string path = manager->GetWidgetTemplatePath(widgetData.id);
  if (!path.empty()) world().InstantiateTemplate(path);
}

void WidgetButton::OnPopClick() {
  WidgetManager* manager = WidgetManager::Instance();
  // Pops whatever is on top, without comparing it to widgetData. OnButtonClick checks that before
  // calling; a direct caller has to do so itself.
  if (manager && StackSize() > 0) manager->Pop(true);
}

void WidgetButton::OnPushClick() { widgetData.Push(); }

// --- Pop and cache ---

void WidgetPopAndCacheButton::Describe(engine::Type<WidgetPopAndCacheButton>& type) {
  type.Base<engine::Component>()
      .Field("button", &WidgetPopAndCacheButton::button)
      .Operation("OnButtonClick", &WidgetPopAndCacheButton::OnButtonClick);
}

void WidgetPopAndCacheButton::OnStart() {
  if (!button) button = GetComponent<engine::Button>();
  if (engine::Button* clicked = button.Get()) Listen(*clicked, *this, &WidgetPopAndCacheButton::OnButtonClick);
}

void WidgetPopAndCacheButton::OnButtonClick() {
  if (!cacheWidgets.empty()) {
    CheckPushCacheWidgets(true);
  } else {
    CacheWidgets();
  }
}

void WidgetPopAndCacheButton::CacheWidgets() {
  if (!cacheWidgets.empty()) {
    engine::LogError("Already Cache widgets before, Please push it before cache widgets again");
  }
  WidgetManager* manager = WidgetManager::Instance();
  if (!manager) return;
  ResetCacheWithWorld();
  // The size is taken again per round, which also drops destroyed screens, so index 0 is a live
  // screen inside the loop. The loop ends because Pop shrinks the stack.
  while (StackSize() > 0) {
    Widget* top = manager->GetWidget(0);
    Widget* below = manager->GetWidget(1);
    engine::CanvasGroup* belowGroup = below ? below->CanvasGroup() : nullptr;
    // Everything is read before Pop, while the screen and its neighbour are still in place.
    // Inserting at the front turns the top-first walk around: a stack A, B, C with C on top gives
    // C, then B C, then A B C. For the bottom screen there is none below, and the interactable
    // flag is stored as false.
    cacheWidgets.insert(cacheWidgets.begin(),
                        WidgetPushData(top->m_id, false, true, belowGroup && belowGroup->interactable,
                                       top->transform().GetSiblingIndex() == 0, true));
    manager->Pop(false);
  }
}

bool WidgetPopAndCacheButton::CheckPushCacheWidgets(bool pushCache) {
  // Worked out before the push, which empties the cache and fills the stack and would turn the
  // answer to false.
  const bool waiting = !cacheWidgets.empty() && StackSize() == 0;
  if (pushCache) PushCacheWidgets();
  return waiting;
}

void WidgetPopAndCacheButton::PushCacheWidgets() {
  // The list is moved out and the shared cache emptied before the first push, so code that a push
  // sets off sees no cached screens and may cache again without disturbing this loop.
  const std::vector<WidgetPushData> cached = std::move(cacheWidgets);
  cacheWidgets.clear();
  for (const WidgetPushData& data : cached) data.Push();
}

}  // namespace game
