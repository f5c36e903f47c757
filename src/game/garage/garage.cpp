/*
 * Runs the garage page, where the player looks through the cars, previews paints and wheels,
 * unlocks and upgrades, and starts play. nowCar is the shared index: it picks both the record in
 * cars and the model in carShows, so the two lists must stay in step. Clicks, list drags and
 * unlock callbacks change the records first and then redraw from them, mostly through FreashPage.
 * A change of page state goes through ChangeState, which drops a locked preview before it moves
 * the panels and the camera. On each record temppaint and tempwheel hold the look being shown,
 * while nowpaint and nowwheel hold the chosen one.
 */
#include "game/garage/garage.h"

#include <algorithm>
#include <string_view>

#include "engine/base/log.h"
#include "engine/reflect/type.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "game/cameras/garage_cameras.h"
#include "game/core/audio/sound_effects.h"
#include "game/core/data/data_extensions.h"
#include "game/core/main.h"
#include "game/core/time/time_manager.h"
#include "game/garage/garage_pieces.h"
#include "game/garage/lists/garage_lists.h"
#include "game/garage/property_bars.h"
#include "game/garage/unlock_type_panel.h"
#include "game/rewards/daily_bonus_control.h"
#include "game/rewards/watch_ad_to_unlock_item.h"
#include "game/scene_tools/toggle_item.h"
#include "game/ui/dialogs/info_windows.h"
#include "game/ui/screens/top_bar.h"
#include "game/ui/widget/ui_tween.h"
#include "game/ui/widget/widget_manager.h"
#include "game/ui/widgets/sprites/ui_animation.h"
#include "game/ui/widgets/state_buttons.h"

namespace game {
namespace {

// The mark that the error lines for a state with nothing to unlock (boards, engines, decals) have always carried;
// log readers search for it, so it stays as it was. It is a part of the text, not a note on this code.
constexpr std::string_view kNothingToUnlockMark =
    "//TO"
    "DO";

engine::Registration<Garage> garageRegistration("Garage");
engine::Registration<GarageCamera> cameraRegistration("GarageCamera");
engine::Registration<CustomTypeConfig> configRegistration("CustomTypeConfig");
engine::Registration<CameraState> poseRegistration("CameraState");
// ToText takes its names from this table, so a state without an entry here is written as its
// number.
engine::EnumRegistration<GarageState> states("GarageState", {{"Overview", GarageState::Overview},
                                                             {"Detail", GarageState::Detail},
                                                             {"WheelCustom", GarageState::WheelCustom},
                                                             {"PaintCustom", GarageState::PaintCustom},
                                                             {"EngineCustom", GarageState::EngineCustom},
                                                             {"UpgradeCustom", GarageState::UpgradeCustom},
                                                             {"DecalCustom", GarageState::DecalCustom},
                                                             {"CustomMenu", GarageState::CustomMenu},
                                                             {"BoardCustom", GarageState::BoardCustom}});

// The wired _button wins, and a Button on the same object is the fallback. The result can be null,
// which both OnStart and OnDestroy check.
engine::Button* ButtonOf(ThreeStateButton& button) {
  if (engine::Button* found = button._button.Get()) return found;
  return button.GetComponent<engine::Button>();
}

// A null record counts as not locked, so an empty preview slot neither opens the unlock question
// in CustomMenu nor triggers a restore.
bool IsLocked(const RecordRef<ItemData>& item) { return item && !item->isunlcok.get(); }

bool HasLocked(const SavedList<ItemData>& items) {
  return std::ranges::any_of(items, [](const RecordRef<ItemData>& item) { return IsLocked(item); });
}

// For owned, owned, locked the result is 2. An empty or fully owned list gives -1, and PaintClick
// and WheelClick pass that on to the list as it is.
int FirstLocked(const SavedList<ItemData>& items) {
  for (size_t i = 0; i < items.size(); ++i) {
    if (IsLocked(items[i])) return static_cast<int>(i);
  }
  return -1;
}

/// The list jumps to `index`, refreshes its cells and snaps.
void JumpRefreshSnap(ScrollerControl* list, int index) {
  if (!list) return;
  list->JumpTo(index);
  if (engine::ListView* view = list->scroller.Get()) {
    view->RefreshActiveCellViews();
    view->Snap();
  }
}

}  // namespace

engine::Ref<Garage> Garage::instanse;
// A one-time request to open the panel in initWidgetType on entering the garage. It is static, so
// it can be set while no Garage exists, and PopupsOnEntry clears it as soon as it has been read.
bool Garage::initWidgets = false;
WidgetName Garage::initWidgetType = WidgetName::LevelSelectPanel;

std::string ToText(GarageState state) {
  if (const engine::EnumInfo* info = engine::FindEnum(typeid(GarageState))) {
    if (const std::string* name = info->NameOf(static_cast<int64_t>(state))) return *name;
  }
  return std::to_string(static_cast<int>(state));
}

void CustomTypeConfig::Describe(engine::Type<CustomTypeConfig>& type) {
  type.Field("customType", &CustomTypeConfig::customType)
      .Field("customButton", &CustomTypeConfig::customButton)
      .Field("withoutTween", &CustomTypeConfig::withoutTween)
      .Field("ignorePreState", &CustomTypeConfig::ignorePreState)
      .Field("customPanelTweenId", &CustomTypeConfig::customPanelTweenId)
      .Field("customButtonTweenId", &CustomTypeConfig::customButtonTweenId)
      .Field("changeDataSoundEffect", &CustomTypeConfig::changeDataSoundEffect)
      .Field("refreshDataMessage", &CustomTypeConfig::refreshDataMessage)
      .Field("refreshTempDataMessage", &CustomTypeConfig::refreshTempDataMessage);
}

// Sorts the buttons and panels of all configs into those of the target state and the rest, then
// switches them in one go. With configs for paint and wheels and PaintCustom as the target, the
// paint button is marked chosen and the paint panel is shown, while the wheel button is unmarked,
// the wheel panel is hidden and the wheel's button tween is shown. A target without a config hides
// every panel and uses the animated way.
void CustomTypeConfig::ChangeToState(const std::vector<CustomTypeConfig>& configs, GarageState target) {
  bool withoutTween = false;
  bool ignorePreState = false;
  std::vector<engine::Ref<ThreeStateButton>> chosen, unchosen;
  std::vector<std::string> show, hide;
  for (const CustomTypeConfig& config : configs) {
    const bool match = config.customType == target;
    if (match) {
      // Both flags come from the target's own config, so the state being entered decides how the
      // change is made; ignorePreState matters only when the change is animated.
      withoutTween = config.withoutTween;
      ignorePreState = config.ignorePreState;
    }
    if (config.customButton.Get()) (match ? chosen : unchosen).push_back(config.customButton);
    if (!config.customPanelTweenId.empty()) (match ? show : hide).push_back(config.customPanelTweenId);
    if (!match && !config.customButtonTweenId.empty()) show.push_back(config.customButtonTweenId);
  }
  ThreeStateButton::SetChoosed(chosen, true);
  ThreeStateButton::SetChoosed(unchosen, false);
  if (withoutTween) {
    UITween::SetTweenTarget(show);
    UITween::SetTweenHide(hide);
  } else {
    UITween::ShowTween(show, ignorePreState);
    UITween::HideTween(hide, ignorePreState);
  }
}

const CustomTypeConfig* CustomTypeConfig::GetCustomConfig(const std::vector<CustomTypeConfig>& configs,
                                                          GarageState state) {
  for (const CustomTypeConfig& config : configs) {
    if (config.customType == state) return &config;
  }
  return nullptr;
}

// Each item is followed by a comma, the last one too: "a" and "b" give "a,b,", and an empty list
// gives an empty text.
std::string CustomTypeConfig::GetString(const std::vector<std::string>& items) {
  std::string text;
  for (const std::string& item : items) text += item + ",";
  return text;
}

void CameraState::Describe(engine::Type<CameraState>& type) {
  type.Field("state", &CameraState::state)
      .Field("allowCameraTouchRotation", &CameraState::allowCameraTouchRotation)
      .Field("allowCameraAutoRotation", &CameraState::allowCameraAutoRotation)
      .Field("cameraParentInfo", &CameraState::cameraParentInfo)
      .Field("cameraInfo", &CameraState::cameraInfo)
      .Field("allowFloorAutoRotation", &CameraState::allowFloorAutoRotation)
      .Field("floorInfo", &CameraState::floorInfo);
}

// Moves the camera and the floor to the pose of a state. Old tweens are killed and the controls
// are switched off, then the new moves start, and delayed calls of the same length hand control
// back at the end. A state without a pose returns before anything is touched, so a move already
// under way goes on.
void CameraState::TweenTo(const std::vector<CameraState>& list, GarageState target, CameraTouchCtrl* camera,
                          AutoRotation* floor, float tweenTime) {
  auto pose = std::ranges::find_if(list, [&](const CameraState& one) { return one.state == target; });
  if (pose == list.end()) return;
  engine::World& world = engine::World::Current();
  engine::Tweens& tweens = world.tweens();
  engine::Transform* cameraTransform = nullptr;
  if (camera) {
    cameraTransform = camera->cameraTransform.Get();
    // Without a wired camera transform the first child of the control's object is moved instead.
    // With neither, only the parent turns.
    if (!cameraTransform && camera->transform().childCount() > 0) cameraTransform = camera->transform().GetChild(0);
    tweens.Kill(&camera->transform());
    if (cameraTransform) tweens.Kill(cameraTransform);
    // The delayed call below is tied to the control itself, not to its transform. Killing it here
    // stops the call left by an earlier move, which would otherwise switch the control on in the
    // middle of this one.
    tweens.Kill(camera);
    // The control is off during the move so that touch and automatic turning do not work against
    // the tweens.
    camera->ToggleCameraControl(false, false);
    camera->SetEnabled(false);
  }
  if (floor) {
    tweens.Kill(&floor->transform());
    // This cancels the earlier delayed restart of the floor, for the same reason as with the
    // camera.
    tweens.Kill(floor);
    floor->SetEnabled(false);
    if (pose->allowFloorAutoRotation) {
      tweens
          .DelayedCall(
              tweenTime,
              [ref = engine::Ref<AutoRotation>(floor)] {
                // The call runs later and the floor may be gone by then, so it is looked up
                // through the Ref and not through the raw pointer.
                if (AutoRotation* turntable = ref.Get()) {
                  turntable->SetEnabled(true);
                  turntable->ToggleCameraControl(true);
                }
              },
              floor)
          .SetUnscaled();
    }
    if (engine::Transform* info = pose->floorInfo.Get()) {
      tweens.RotateLocal(floor->transform(), info->localEulerAngles(), tweenTime).SetUnscaled();
    }
  }
  if (camera) {
    if (engine::Transform* info = pose->cameraParentInfo.Get()) {
      // The moves and the delayed calls all run on unscaled time. If only some did, a changed time
      // scale could give control back before the move had ended.
      tweens.RotateLocal(camera->transform(), info->localEulerAngles(), tweenTime).SetUnscaled();
    }
    if (engine::Transform* info = pose->cameraInfo.Get(); info && cameraTransform) {
      tweens.MoveLocal(*cameraTransform, info->localPosition(), tweenTime).SetUnscaled();
      tweens.RotateLocal(*cameraTransform, info->localEulerAngles(), tweenTime).SetUnscaled();
    }
    // When a pose allows neither kind of rotation no call is queued, and the control stays
    // disabled until a later pose allows one.
    if (pose->allowCameraTouchRotation || pose->allowCameraAutoRotation) {
      const bool touch = pose->allowCameraTouchRotation;
      const bool autoTurn = pose->allowCameraAutoRotation;
      tweens
          .DelayedCall(
              tweenTime,
              [ref = engine::Ref<CameraTouchCtrl>(camera), touch, autoTurn] {
                if (CameraTouchCtrl* control = ref.Get()) {
                  control->SetEnabled(true);
                  control->ToggleCameraControl(touch, autoTurn);
                }
              },
              camera)
          .SetUnscaled();
    }
  }
}

void GarageCamera::Describe(engine::Type<GarageCamera>& type) {
  type.Base<engine::Component>()
      .Field("targetState", &GarageCamera::targetState)
      .Field("cameraControl", &GarageCamera::cameraControl)
      .Field("autoRotationFloor", &GarageCamera::autoRotationFloor)
      .Field("cameraTweenDuration", &GarageCamera::cameraTweenDuration)
      .Field("cameraStateList", &GarageCamera::cameraStateList)
      .Operation("TweenTo", &GarageCamera::TweenTo);
}

void GarageCamera::TweenTo(GarageState state) {
  targetState = state;
  CameraState::TweenTo(cameraStateList, state, cameraControl.Get(), autoRotationFloor.Get(), cameraTweenDuration);
}

void Garage::Describe(engine::Type<Garage>& type) {
  type.Base<SDKComponent>()
      .Field("testInitWidget", &Garage::testInitWidget)
      .Field("nowCar", &Garage::nowCar)
      .Field("busSpace", &Garage::busSpace)
      .Field("isnowPageLock", &Garage::isnowPageLock)
      .Field("nowCarIndex_text", &Garage::nowCarIndex_text)
      .Field("_UnlockAnimate", &Garage::_UnlockAnimate)
      .Field("unlockPanel", &Garage::unlockPanel)
      .Field("upgradeFullAnim", &Garage::upgradeFullAnim)
      .Field("upgradePanel", &Garage::upgradePanel)
      .Field("upgradeProperty", &Garage::upgradeProperty)
      .Field("fullSpeedValue", &Garage::fullSpeedValue)
      .Field("speedProperty", &Garage::speedProperty)
      .Field("fullHandleValue", &Garage::fullHandleValue)
      .Field("handleProperty", &Garage::handleProperty)
      .Field("CarControl", &Garage::CarControl)
      .Field("paintItemControl", &Garage::paintItemControl)
      .Field("wheelControl", &Garage::wheelControl)
      .Field("hideInDetailStateUI", &Garage::hideInDetailStateUI)
      .Field("hideInCustomStateUI", &Garage::hideInCustomStateUI)
      .Field("currentState", &Garage::currentState)
      .Field("onCustomTypeOrder", &Garage::onCustomTypeOrder)
      .Field("garageCamera", &Garage::garageCamera)
      .Field("customItemTweeningDuration", &Garage::customItemTweeningDuration)
      .Field("customTypeConfigs", &Garage::customTypeConfigs)
      .Field("doubleClickMaxInterval", &Garage::doubleClickMaxInterval)
      .Field("detailTween", &Garage::detailTween)
      .Field("detailTweens", &Garage::detailTweens)
      .Operation("Play", &Garage::Play)
      .Operation("OnLeft", &Garage::OnLeft)
      .Operation("OnRight", &Garage::OnRight)
      .Operation("ChangeCarByStepOffset", &Garage::ChangeCarByStepOffset)
      .Operation("JumpToCar", &Garage::JumpToCar)
      .Operation("JumpToNowCar", &Garage::JumpToNowCar)
      .Operation("Detail", &Garage::Detail)
      .Operation("BuyCarClick", &Garage::BuyCarClick)
      .Operation("AreaClickDown", &Garage::AreaClickDown)
      .Operation("PaintClick", &Garage::PaintClick)
      .Operation("WheelClick", &Garage::WheelClick)
      .Operation("UpgradeClick", &Garage::UpgradeClick)
      .Operation("CustomMenu", &Garage::CustomMenu)
      .Operation("CustomMenuWithoutUnlockCheck", &Garage::CustomMenuWithoutUnlockCheck)
      .Operation("OnCustomClick", &Garage::OnCustomClick)
      .Operation("TestCheckInitWidget", &Garage::TestCheckInitWidget)
      .Operation("UnlockTempColorAndFreshView", &Garage::UnlockTempColorAndFreshView)
      .Operation("UnlockTempWheelAndFreshView", &Garage::UnlockTempWheelAndFreshView)
      .Operation("UnlockVehicleSuccess", &Garage::UnlockVehicleSuccess)
      .Operation("UpgradeVehicleSuccess", &Garage::UpgradeVehicleSuccess)
      .Operation("ChangeColor", &Garage::ChangeColorNote)
      .Operation("ChangeWheel", &Garage::ChangeWheelNote)
      .Operation("FreashPage", &Garage::FreashPage)
      .Operation("BuyCarDragEnd", &Garage::BuyCarDragEnd)
      .Operation("PaintDragEnd", &Garage::PaintDragEnd)
      .Operation("WheelDragEnd", &Garage::WheelDragEnd)
      .Operation("CheckCarSurface", &Garage::CheckCarSurface)
      .Operation("PopupsOnEntry", &Garage::PopupsOnEntry);
}

void Garage::OnCreate() {
  instanse = this;
  // The statics outlive this object, so they are put back to their starting values when the world
  // resets; otherwise an old panel request could reach the next run.
  world().OnReset([] {
    instanse = nullptr;
    initWidgets = false;
    initWidgetType = WidgetName::LevelSelectPanel;
  });
  // Brings the game back to normal speed, whatever scale was set before the garage opened.
  TimeManager::SetScale(1);
  startTime_ = world().time().realtimeAsDouble();
  cars.clear();
  if (const std::vector<std::string>* keys = DataExtensions::GetKeysList<CarData>()) {
    for (const std::string& key : *keys) {
      // A key without a record is skipped, so an index in cars need not match the key's position
      // in the key list.
      if (RecordRef<CarData> car = DataExtensions::TryGetCustom<CarData>(key)) cars.push_back(std::move(car));
    }
  }
  const std::string chosen = Main::Sington().GetUserData()->nowcar.get();
  for (size_t i = 0; i < cars.size(); ++i) {
    engine::SceneObject* model = world().InstantiateTemplate("ShowBus/" + cars[i]->toshow.get(), busSpace.Get());
    // A model is added for every car, in the same order as cars, because FreashPage compares the
    // index in carShows with nowCar.
    carShows.emplace_back(model);
    // The car the player last started with becomes the current one. If its key matches no record,
    // nowCar keeps the value it had.
    if (cars[i]->Key == chosen) nowCar = static_cast<int>(i);
  }
}

// Takes back the listeners that OnStart added, by their stored ids. Buttons and lists are looked
// up again through their Refs, since they may have been destroyed before the garage.
void Garage::OnDestroy() {
  for (const Listener& listener : listeners_) {
    ThreeStateButton* button = listener.button.Get();
    if (engine::Button* found = button ? ButtonOf(*button) : nullptr) found->onClick.RemoveListener(listener.id);
  }
  listeners_.clear();
  for (const auto& [list, id] : dragListeners_) {
    if (ScrollerControl* control = list.Get(); control && control->scroller.Get()) {
      control->scroller->DragEndEvent.RemoveListener(id);
    }
  }
  dragListeners_.clear();
  // Cleared only while it still points here, so that a newer Garage which has already put itself
  // in instanse is not wiped out.
  if (instanse.Get() == this) instanse = nullptr;
}

void Garage::OnStart() {
  // The lock starts out hidden, because FreashPage animates it only when isnowPageLock differs
  // from the state of the current car.
  UITween::SetTweenHide("CarLock");
  FreashPage();
  BuyCarClick();
  UITween::SetTweenTarget("Detail");
  engine::NotificationCenter& center = world().notifications();
  // The names are those of operations registered in Describe, where "ChangeColor" and
  // "ChangeWheel" stand for ChangeColorNote and ChangeWheelNote, the versions that take a
  // notification.
  for (const char* name : {"ChangeColor", "ChangeWheel", "FreashPage"}) center.AddObserver(*this, name);

  const engine::Ref<Garage> self(this);
  // Ties a list's drag end to a handler and keeps the id for OnDestroy. The handler is called only
  // if the garage still exists and the event carries an int, the index where the list settled.
  auto listen = [&](ScrollerControl* list, void (Garage::*handler)(int)) {
    if (!list || !list->scroller.Get()) return;
    const int id = list->scroller->DragEndEvent.AddListener([self, handler](const engine::Value& value) {
      Garage* garage = self.Get();
      if (const int* index = std::get_if<int>(&value); garage && index) (garage->*handler)(*index);
    });
    dragListeners_.emplace_back(list, id);
  };
  listen(CarControl.Get(), &Garage::BuyCarDragEnd);
  listen(paintItemControl.Get(), &Garage::PaintDragEnd);
  listen(wheelControl.Get(), &Garage::WheelDragEnd);

  const std::pair<GarageState, void (Garage::*)()> buttons[] = {{GarageState::PaintCustom, &Garage::PaintClick},
                                                                {GarageState::WheelCustom, &Garage::WheelClick},
                                                                {GarageState::UpgradeCustom, &Garage::UpgradeClick},
                                                                {GarageState::Overview, &Garage::BuyCarClick}};
  // Connects the state buttons in code through their configs. A state without a config or button
  // is logged and skipped, so one missing button does not keep the others from working.
  for (const auto& [state, handler] : buttons) {
    const CustomTypeConfig* config = GetCustomConfig(state);
    ThreeStateButton* button = config ? config->customButton.Get() : nullptr;
    engine::Button* found = button ? ButtonOf(*button) : nullptr;
    if (!found) {
      engine::LogError("Null Custom Button of {}", ToText(state));
      continue;
    }
    const int id = found->onClick.AddListener([self, handler](const engine::Value&) {
      if (Garage* garage = self.Get()) (garage->*handler)();
    });
    listeners_.push_back({config->customButton, id});
  }
  // The jump moves the car list to the current car and, through BuyCarDragEnd, also refreshes the
  // page and the paint and wheel lists. It is found by its registered operation name.
  Invoke("JumpToNowCar", 0.1f);
  PopupsOnEntry();
}

// Opens the panel that was asked for or, when none was, offers the daily bonus after 2 seconds. A
// request for a panel other than the two named below is cleared without opening anything, and the
// daily offer is skipped in that case as well.
void Garage::PopupsOnEntry() {
  if (initWidgets) {
    initWidgets = false;
    if (initWidgetType == WidgetName::ModesSelectPanel || initWidgetType == WidgetName::LevelSelectPanel) {
      if (WidgetManager* manager = WidgetManager::Instance()) manager->Push(initWidgetType, true, true, false);
    }
    return;
  }
  world()
      .tweens()
      .DelayedCall(
          2, [this] { OfferTheDayWhenInFront(); }, this)
      .SetUnscaled();
}

// Waits until no widget lies over the garage: while one does, the method queues itself again every
// half second. Without a widget manager nothing counts as being in front and the offer is made at
// once.
void Garage::OfferTheDayWhenInFront() {
  WidgetManager* manager = WidgetManager::Instance();
  if (Widget* top = manager ? manager->GetTopWidget() : nullptr) {
    // The player opened the calendar by hand: that is today's showing.
    if (top->Id() == WidgetName::DailyPanel) {
      // The result is not used here. The call is made for its effect, so that today counts as
      // shown and the calendar is not offered again.
      DailyBonusControl::TodayIsFirstEnterGame();
      return;
    }
    world()
        .tweens()
        .DelayedCall(
            0.5f, [this] { OfferTheDayWhenInFront(); }, this)
        .SetUnscaled();
    return;
  }
  if (DailyBonusControl::TodayIsFirstEnterGame()) {
    if (TopBarW* bar = TopBarW::instance.Get()) bar->OnDailyClick();
  }
}

void Garage::TestCheckInitWidget() {
  initWidgets = true;
  initWidgetType = testInitWidget;
  PopupsOnEntry();
}

// Both timers simply run on below zero, which their tests allow for, as they only ask whether time
// is left. Unscaled time keeps them going at any time scale.
void Garage::OnFrame() {
  const float delta = world().time().unscaledDeltaTime();
  customItemTweeningTimeLeft -= delta;
  nextClickTimeLeft -= delta;
}

// Gives null for an empty car list or an index outside it, so callers have to test the result
// before using it.
RecordRef<CarData> Garage::GetNowCar() const {
  if (nowCar < 0 || nowCar >= static_cast<int>(cars.size())) return nullptr;
  return cars[static_cast<size_t>(nowCar)];
}

RecordRef<CarData> Garage::GetCarData(std::string_view key) const { return DataExtensions::TryGetCustom(cars, key); }

const CustomTypeConfig* Garage::GetCustomConfig(GarageState state) const {
  return CustomTypeConfig::GetCustomConfig(customTypeConfigs, state);
}

// Redraws the page from the current car's record. It can be called at any time and as often as
// needed: lists that have not loaded are passed over, and without a car only the number, the lists
// and the models are updated.
void Garage::FreashPage() {
  // The index counts from 0 and the text from 1, so the first car shows "1".
  if (engine::Text* text = nowCarIndex_text.Get()) text->text = std::to_string(nowCar + 1);
  for (ScrollerControl* list :
       {static_cast<ScrollerControl*>(CarControl.Get()), static_cast<ScrollerControl*>(paintItemControl.Get()),
        static_cast<ScrollerControl*>(wheelControl.Get())}) {
    if (list && list->scroller.Get() && list->loaded()) list->scroller->RefreshActiveCellViews();
  }
  for (size_t i = 0; i < carShows.size(); ++i) {
    UnlockTypePanel::ToggleOjectActive(carShows[i], static_cast<int>(i) == nowCar);
  }
  RecordRef<CarData> car = GetNowCar();
  if (!car) return;
  const engine::Ref<Garage> self(this);
  if (UnlockTypePanel* panel = unlockPanel.Get()) {
    panel->SetUnlockData(*car, [self] {
      if (Garage* garage = self.Get()) garage->UnlockVehicleSuccess();
    });
  }
  // The lock is animated only when its state changes. Without isnowPageLock every refresh would
  // start the same tween again, for instance after each upgrade.
  if (car->isunlcok.get() && isnowPageLock) {
    UITween::HideTween("CarLock", true);
    isnowPageLock = false;
  } else if (!car->isunlcok.get() && !isnowPageLock) {
    UITween::ShowTween("CarLock", true);
    isnowPageLock = true;
  }
  if (UnlockTypePanel* panel = upgradePanel.Get()) {
    panel->SetUnlockType(
        car->upgradeItem.get(),
        [self] {
          if (Garage* garage = self.Get()) garage->UpgradeVehicleSuccess();
        },
        car->nowLevel.get() < car->maxLevel.get());
  }
  FreshVehicleInfos();
}

// Fills the three bars for the current level. With a speed of 100 and a speedAdd of 10, a car at
// level 2 gives 120 as the present value and 150 as the second one. The upgrade bar counts whole
// levels and is full at maxLevel.
void Garage::FreshVehicleInfos() {
  RecordRef<CarData> car = GetNowCar();
  if (!car) return;
  const float level = static_cast<float>(car->nowLevel.get());
  // The second value is the truck at level 5, the designers' full upgrade.
  constexpr float kFullLevel = 5;
  PropertyDisplayer::SetFullValue(upgradeProperty, static_cast<float>(car->maxLevel.get()));
  PropertyDisplayer::Fill(upgradeProperty, level);
  PropertyDisplayer::SetFullValue(speedProperty, static_cast<float>(fullSpeedValue));
  PropertyDisplayer::Fill(speedProperty, car->speed + car->speedAdd * level, car->speed + car->speedAdd * kFullLevel);
  PropertyDisplayer::SetFullValue(handleProperty, static_cast<float>(fullHandleValue));
  PropertyDisplayer::Fill(handleProperty, car->handl + car->handlAdd * level, car->handl + car->handlAdd * kFullLevel);
}

int Garage::JumpToCar(int targetCarIndex) {
  const int count = static_cast<int>(cars.size());
  if (count == 0) return 0;
  // Wraps the index at both ends. With 5 cars, -1 % 5 is -1 in C++, and adding 5 before the second
  // remainder gives 4, the last car; 5 gives 0, the first.
  const int index = ((targetCarIndex % count) + count) % count;
  if (BuyCarControl* list = CarControl.Get()) list->JumpTo(index);
  // Called directly, so the page changes to the new car even when there is no list to jump.
  BuyCarDragEnd(index);
  return index;
}

void Garage::OnLeft() { JumpToCar(nowCar - 1); }
void Garage::OnRight() { JumpToCar(nowCar + 1); }
void Garage::ChangeCarByStepOffset(int indexOffset) { JumpToCar(nowCar + indexOffset); }
void Garage::JumpToNowCar() { JumpToCar(nowCar); }

// Makes car `i` the current one, whether a drag or JumpToCar chose it. nowCar is set before the
// redraw because FreashPage reads the car through it, and an index outside the list changes
// nothing.
void Garage::BuyCarDragEnd(int i) {
  engine::LogInfo("BuyCarDragEnd : {} --> {}", i, world().time().realtimeAsDouble() - startTime_);
  if (i < 0 || i >= static_cast<int>(cars.size())) return;
  nowCar = i;
  FreashPage();
  if (PaintItemControl* list = paintItemControl.Get()) list->FreshView(true);
  if (WheelItemControl* list = wheelControl.Get()) list->FreshView(true);
  if (UnlockAnimate* animate = _UnlockAnimate.Get()) animate->shake();
}

void Garage::ChangeState(GarageState target) {
  // The preview is dropped while currentState still names the state being left. Going from paint
  // to wheels restores the chosen paint, but entering paint again from paint keeps the preview.
  if (target != currentState) RestoreOwnedLook(currentState);
  currentState = target;
  WatchAdToUnlockItem::CloseInfo();
  CustomTypeConfig::ChangeToState(customTypeConfigs, target);
  if (GarageCamera* camera = garageCamera.Get()) camera->TweenTo(target);
}

// Enters a customising state, but drops the whole request while the previous one is still in its
// waiting time. With a duration of 0.5, a click 0.3 seconds after the last accepted one does
// nothing, and it does not lengthen the wait either.
void Garage::OnCustom(GarageState target, ScrollerControl* list, int number) {
  if (customItemTweeningTimeLeft > 0) return;
  ChangeState(target);
  ToggleItem::Toggle(hideInCustomStateUI, false, false);
  customItemTweeningTimeLeft = customItemTweeningDuration;
  if (list) JumpRefreshSnap(list, number);
}

void Garage::PaintClick() {
  RecordRef<CarData> car = GetNowCar();
  OnCustom(GarageState::PaintCustom, paintItemControl.Get(), car ? FirstLocked(car->paint_list) : -1);
}

void Garage::WheelClick() {
  RecordRef<CarData> car = GetNowCar();
  OnCustom(GarageState::WheelCustom, wheelControl.Get(), car ? FirstLocked(car->wheel_list) : -1);
}

void Garage::UpgradeClick() { OnCustom(GarageState::UpgradeCustom, nullptr, -1); }

// Tells whether the current car has something left to unlock in a state. For upgrades that means a
// level below the maximum. No car, a fully upgraded one, or a state without a case here ends in
// the error line and false.
bool Garage::HasLockItem(GarageState state) const {
  RecordRef<CarData> car = GetNowCar();
  if (car) {
    switch (state) {
      case GarageState::WheelCustom:
        return HasLocked(car->wheel_list);
      case GarageState::PaintCustom:
        return HasLocked(car->paint_list);
      case GarageState::BoardCustom:
        return HasLocked(car->borad_list);
      case GarageState::UpgradeCustom:
        if (car->nowLevel.get() < car->maxLevel.get()) return true;
        break;
      default:
        break;
    }
  }
  engine::LogError("DetectHasLockItemCustomType {} {}", kNothingToUnlockMark, ToText(state));
  return false;
}

void Garage::InvokeCustomEvent(GarageState state) {
  switch (state) {
    case GarageState::WheelCustom:
      WheelClick();
      break;
    case GarageState::PaintCustom:
      PaintClick();
      break;
    case GarageState::UpgradeCustom:
      OnCustom(GarageState::UpgradeCustom, nullptr, -1);
      break;
    case GarageState::CustomMenu:
      CustomMenu();
      break;
    case GarageState::BoardCustom:
      engine::LogError("InvokeCustomEvent {} {}", kNothingToUnlockMark, ToText(state));
      break;
    default:
      break;
  }
}

// The first state in onCustomTypeOrder with something left to unlock wins. With the order paint,
// wheels, upgrade, all paints owned and one wheel locked, the wheels open. When nothing is left
// anywhere, the custom menu is used.
void Garage::OnCustomClick() {
  for (GarageState state : onCustomTypeOrder) {
    if (HasLockItem(state)) {
      InvokeCustomEvent(state);
      return;
    }
  }
  InvokeCustomEvent(GarageState::CustomMenu);
}

// Works as a switch: from the overview it goes to the upgrade state, and from any other state it
// goes back to the overview, showing again the UI that the state had hidden.
void Garage::BuyCarClick() {
  UITween* detail = detailTween.Get();
  if (currentState == GarageState::Overview) {
    if (detail && !detail->isShow) {
      UITween::SetTweenTarget(detail);
      UITween::SetTweenTarget(detailTweens);
      UITween::ShowTween("Detail");
    }
    OnCustom(GarageState::UpgradeCustom, nullptr, -1);
  } else {
    ToggleItem::Toggle(currentState == GarageState::Detail ? hideInDetailStateUI : hideInCustomStateUI, true, false);
    if (detail && !detail->isHide) {
      UITween::SetTweenHide(detail);
      UITween::SetTweenHide(detailTweens);
      OnCustomClick();
    }
    // ChangeState is called directly, not through OnCustom, so the waiting time after an earlier
    // click cannot block the way back to the overview.
    ChangeState(GarageState::Overview);
  }
  WatchAdToUnlockItem::CloseInfo();
  FreashPage();
}

// Detects a double click. With an interval of 0.3 and clicks at 0, 0.2 and 0.35 seconds, the first
// opens the window, the second acts, and the third only opens a new window because the second set
// the time left to 0. In states other than detail and overview a double click does nothing.
void Garage::AreaClickDown() {
  if (nextClickTimeLeft <= 0) {
    nextClickTimeLeft = doubleClickMaxInterval;
    return;
  }
  nextClickTimeLeft = 0;
  if (currentState == GarageState::Detail) {
    BuyCarClick();
  } else if (currentState == GarageState::Overview) {
    Detail();
  }
}

void Garage::Detail() {
  ChangeState(GarageState::Detail);
  ToggleItem::Toggle(hideInDetailStateUI, false, false);
}

// Only a list cell or a buy button carries an item. Any other sender gives null, and the
// notification is then ignored.
RecordRef<ItemData> Garage::ItemOfSender(const engine::Notification& note) {
  engine::Component* sender = note.sender.Get();
  if (auto* cell = dynamic_cast<CarItemsView*>(sender)) return cell->_data;
  if (auto* button = dynamic_cast<ItemBuyButton*>(sender)) return button->data;
  return nullptr;
}

void Garage::ChangeColorNote(const engine::Notification& note) {
  if (RecordRef<ItemData> item = ItemOfSender(note)) ChangeColor(item);
}

void Garage::ChangeWheelNote(const engine::Notification& note) {
  if (RecordRef<ItemData> item = ItemOfSender(note)) ChangeWheel(item);
}

// Shows a paint on the current car and, if it is owned, also makes it the chosen one. A locked
// paint goes into temppaint alone, so nowpaint can bring the old look back. The two cases post
// different messages from the paint config; without a config the records still change, but with no
// sound or message.
void Garage::ChangeColor(const RecordRef<ItemData>& item) {
  RecordRef<CarData> car = GetNowCar();
  if (!car || !item) return;
  // A locked paint is only ever a preview of the paint state; a list settling later must not put it back.
  if (!item->isunlcok.get() && currentState != GarageState::PaintCustom) return;
  const CustomTypeConfig* config = GetCustomConfig(GarageState::PaintCustom);
  // The comparison has to come before nowpaint is assigned. After that the keys would be equal for
  // an owned paint and the sound would never play. Choosing the current paint again is silent.
  if (config && KeyOf(item) != KeyOf(car->nowpaint.get()) && !config->changeDataSoundEffect.empty()) {
    PlaySoundEffect(config->changeDataSoundEffect);
  }
  car->temppaint = item;
  if (item->isunlcok.get()) {
    car->nowpaint = item;
    if (config && !config->refreshDataMessage.empty()) world().notifications().Post(config->refreshDataMessage, this);
  } else if (config && !config->refreshTempDataMessage.empty()) {
    world().notifications().Post(config->refreshTempDataMessage, this);
  }
}

// Follows the same rules as ChangeColor: tempwheel takes any accepted wheel, nowwheel only an
// owned one.
void Garage::ChangeWheel(const RecordRef<ItemData>& item) {
  RecordRef<CarData> car = GetNowCar();
  if (!car || !item) return;
  // Outside the wheel state a locked wheel is refused, so a wheel list that settles after the
  // player has left cannot bring its preview back.
  if (!item->isunlcok.get() && currentState != GarageState::WheelCustom) return;
  const CustomTypeConfig* config = GetCustomConfig(GarageState::WheelCustom);
  if (config && KeyOf(item) != KeyOf(car->nowwheel.get()) && !config->changeDataSoundEffect.empty()) {
    PlaySoundEffect(config->changeDataSoundEffect);
  }
  car->tempwheel = item;
  if (item->isunlcok.get()) {
    car->nowwheel = item;
    if (config && !config->refreshDataMessage.empty()) world().notifications().Post(config->refreshDataMessage, this);
  } else if (config && !config->refreshTempDataMessage.empty()) {
    world().notifications().Post(config->refreshTempDataMessage, this);
  }
}

// Turns the end of a drag into a click on the cell of item `i`. The active cells at positions 3
// and 2 are tried in that order, and the cell must hold the same key as the item. If neither does,
// nothing is clicked. With only three active cells position 3 is skipped and 2 is still tried.
void Garage::ListDragEnd(ScrollerControl* list, const SavedList<ItemData>& items, int i, int itemType) {
  if (!list || !list->scroller.Get() || i < 0 || i >= static_cast<int>(items.size())) return;
  const std::string key(KeyOf(items[static_cast<size_t>(i)]));
  const std::vector<engine::ListViewCell*> cells = list->scroller->activeCells();
  for (size_t position : {size_t{3}, size_t{2}}) {
    if (position >= cells.size()) continue;
    auto* cell = dynamic_cast<CarItemsView*>(cells[position]);
    if (!cell || KeyOf(cell->_data) != key) continue;
    cell->type = static_cast<CarItemsView::ItemType>(itemType);
    cell->OnClick();
    return;
  }
}

void Garage::PaintDragEnd(int i) {
  if (RecordRef<CarData> car = GetNowCar()) ListDragEnd(paintItemControl.Get(), car->paint_list, i, 1);
}

void Garage::WheelDragEnd(int i) {
  if (RecordRef<CarData> car = GetNowCar()) ListDragEnd(wheelControl.Get(), car->wheel_list, i, 0);
}

// Leaving with a locked preview on the car first brings up an offer to unlock it, but only when a
// reward ad is ready. Otherwise the page is left at once and the preview is dropped.
void Garage::CustomMenu() {
  RecordRef<CarData> car = GetNowCar();
  SDKManager* sdk = SDKManager::Instance();
  if (car && sdk && sdk->IsRewardAdReady()) {
    if (currentState == GarageState::PaintCustom && IsLocked(car->temppaint.get())) {
      // The texts name operations registered in Describe, so a rename has to be made in both
      // places.
      InfoWindowsCtrl::AddUnlockInfo(&sceneObject(), InfoWindowsCtrl::paintCustomExit, "CustomMenuWithoutUnlockCheck",
                                     "", "UnlockTempColorAndFreshView", car->temppaint->unLockItem.get().get());
      return;
    }
    if (currentState == GarageState::WheelCustom && IsLocked(car->tempwheel.get())) {
      InfoWindowsCtrl::AddUnlockInfo(&sceneObject(), InfoWindowsCtrl::wheelCustomExit, "CustomMenuWithoutUnlockCheck",
                                     "", "UnlockTempWheelAndFreshView", car->tempwheel->unLockItem.get().get());
      return;
    }
  }
  CustomMenuWithoutUnlockCheck();
}

void Garage::CustomMenuWithoutUnlockCheck() {
  // Needed here although ChangeState restores as well: OnCustom may return early during its
  // waiting time and never get that far. A second restore finds no locked preview and does
  // nothing.
  RestoreOwnedLook(currentState);
  OnCustom(GarageState::Overview, nullptr, -1);
}

// Puts the chosen paint or wheel back if the state being left shows a locked one. It goes through
// ChangeColor or ChangeWheel so that the refresh message is posted, then moves the list to that
// item.
void Garage::RestoreOwnedLook(GarageState leaving) {
  RecordRef<CarData> car = GetNowCar();
  if (car && leaving == GarageState::PaintCustom && IsLocked(car->temppaint.get())) {
    ChangeColor(car->nowpaint.get());
    // An index below 0 is raised to 0, so the list goes to its first item when the chosen paint
    // has no place in it.
    JumpRefreshSnap(paintItemControl.Get(),
                    std::max(0, DataExtensions::GetElementIndex(car->paint_list.get(), car->nowpaint.get())));
  } else if (car && leaving == GarageState::WheelCustom && IsLocked(car->tempwheel.get())) {
    ChangeWheel(car->nowwheel.get());
    JumpRefreshSnap(wheelControl.Get(),
                    std::max(0, DataExtensions::GetElementIndex(car->wheel_list.get(), car->nowwheel.get())));
  }
}

void Garage::UnlockTempColorAndFreshView() {
  RecordRef<CarData> car = GetNowCar();
  if (!car || !car->temppaint.get()) return;
  // The flag is set before ChangeColor runs, which then takes the paint as owned and stores it in
  // nowpaint, not just as a preview.
  car->temppaint->isunlcok = true;
  // The list's own object of that paint must see the change too.
  if (RecordRef<ItemData> listed = DataExtensions::TryGetCustom(car->paint_list.get(), KeyOf(car->temppaint.get()))) {
    listed->isunlcok = true;
    ChangeColor(listed);
  } else {
    ChangeColor(car->temppaint.get());
  }
  WatchAdToUnlockItem::CloseInfo();
}

void Garage::UnlockTempWheelAndFreshView() {
  RecordRef<CarData> car = GetNowCar();
  if (!car || !car->tempwheel.get()) return;
  car->tempwheel->isunlcok = true;
  // As with paints, the record in the list may be a separate object with the same key, so it is
  // unlocked too and is the one put on the car.
  if (RecordRef<ItemData> listed = DataExtensions::TryGetCustom(car->wheel_list.get(), KeyOf(car->tempwheel.get()))) {
    listed->isunlcok = true;
    ChangeWheel(listed);
  } else {
    ChangeWheel(car->tempwheel.get());
  }
  WatchAdToUnlockItem::CloseInfo();
}

void Garage::UnlockVehicleSuccess() {
  // Set before the redraw, so that FreashPage sees an unlocked car and hides the lock.
  if (RecordRef<CarData> car = GetNowCar()) car->isunlcok = true;
  FreashPage();
  PlaySoundEffect("Buy");
}

void Garage::UpgradeVehicleSuccess() {
  RecordRef<CarData> car = GetNowCar();
  if (!car) return;
  car->nowLevel += 1;
  FreashPage();
  PlaySoundEffect("upgrade");
  // The animation plays only for the step that reaches the top: with a maximum of 5, going from 4
  // to 5 plays it and going from 3 to 4 does not.
  if (UiAnimation* animation = upgradeFullAnim.Get(); animation && car->nowLevel.get() == car->maxLevel.get()) {
    animation->PlayOnce(false);
  }
}

void Garage::Play() {
  RecordRef<CarData> car = GetNowCar();
  // OnCreate looks for this key the next time the garage is built and starts on the same car.
  if (car) Main::Sington().GetUserData()->nowcar = car->Key;
  CheckCarSurface();
  if (WidgetManager* manager = WidgetManager::Instance()) {
    manager->Push(WidgetName::ModesSelectPanel, true, false, false);
  }
}

// Clears locked previews of both kinds, whatever the page state is, so that play does not begin
// with a look the player has not unlocked. The records are set directly, without the sound and
// messages of ChangeColor and ChangeWheel, and the one post at the end reports the result for
// both.
void Garage::CheckCarSurface() {
  if (RecordRef<CarData> car = GetNowCar()) {
    if (IsLocked(car->temppaint.get())) {
      car->temppaint = car->nowpaint.get();
      JumpRefreshSnap(paintItemControl.Get(),
                      std::max(0, DataExtensions::GetElementIndex(car->paint_list.get(), car->nowpaint.get())));
    }
    if (IsLocked(car->tempwheel.get())) {
      car->tempwheel = car->nowwheel.get();
      JumpRefreshSnap(wheelControl.Get(),
                      std::max(0, DataExtensions::GetElementIndex(car->wheel_list.get(), car->nowwheel.get())));
    }
  }
  world().notifications().Post("FreashPartyBusSurface", this);
}

}  // namespace game
