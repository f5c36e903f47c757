// The referee's set-up, the hand-over of control between truck and loader, the camera presets, the tutorial tips
// and the routing of the level's notifications.
#include "game/level/car_park_game_rule.h"

#include <exception>
#include <string>

#include "engine/audio/audio_manager.h"
#include "engine/base/log.h"
#include "engine/reflect/type.h"
#include "engine/scene/notifications.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/vehicle/wheel_vehicle.h"
#include "game/cameras/smooth_follow.h"
#include "game/core/flow/fade_effect.h"
#include "game/core/main.h"
#include "game/core/time/time_manager.h"
#include "game/garage/mode_info.h"
#include "game/level/car_park_ui_ctrl.h"
#include "game/services/sdk_manager.h"
#include "game/ui/dialogs/info_windows.h"
#include "game/ui/widget/ui_tween.h"
#include "game/ui/widgets/image_slot.h"

namespace game {
namespace {
// Publishes the live referee, fades the level in, and on the first enable builds the level and
// starts listening. The layout is spawned first, then the truck, then the loader, which takes
// control. After that the level is driven by notifications: each observed name runs the operation
// of the same name, which opens or closes a vehicle's `canControl`, moves the camera and updates
// the HUD and the load counters. `canControl` is the state shared by these steps: camera selection
// reads it, so control has to change hands before the camera is aimed.
engine::Registration<CarParkGameRule> registration("CarParkGameRule");

// Real seconds a level without its layout shows why before going back to the garage.
constexpr float kMissingLayoutSeconds = 2.5f;

// The notifications the referee hears under their own names, with the operation of the same name.
constexpr const char* kObserved[] = {"ParkComplete",
                                     "BusPeopleGoInOver",
                                     "MissionComplete",
                                     "OutSide",
                                     "GoodChange",
                                     "TransmissionMove",
                                     "UnloadThings",
                                     "UnloadOres",
                                     "EndLoaderUnload",
                                     "EndLoaderLoad",
                                     "HideArrow",
                                     "AddGoodMass",
                                     "ChangeVehicle",
                                     "LoaderBeginClearMission",
                                     "LoaderClearMissionOver",
                                     "LoaderUnloadMissionOver",
                                     "DumpTruckBeginUnloadMission",
                                     "DumpTruckUnloadMissionOver"};

// The first object named `name` in the subtree of `root`, inactive ones included.
engine::Transform* FindChildNamed(engine::Transform& root, std::string_view name) {
  // The name must match exactly and the first hit wins. The result is null when nothing matches,
  // which SetCameraTarget covers by following the vehicle itself.
  for (engine::Transform* child : root.sceneObject().GetComponentsInChildren<engine::Transform>(true)) {
    if (child->sceneObject().name() == name) return child;
  }
  return nullptr;
}
}  // namespace

// Makes fields and operations reachable by their text names. The strings in `kObserved` and those
// given to Invoke and InvokeRepeating rely on this list, so renaming an operation means changing
// both places.
void CarParkGameRule::Describe(engine::Type<CarParkGameRule>& type) {
  type.Base<engine::Component>()
      .Field("followCamera", &CarParkGameRule::followCamera)
      .Field("cameraList", &CarParkGameRule::cameraList)
      .Field("nowCameraIndex", &CarParkGameRule::nowCameraIndex)
      .Field("uiCtrl", &CarParkGameRule::uiCtrl)
      .Field("arrowLookOther", &CarParkGameRule::arrowLookOther)
      .Field("startBlack", &CarParkGameRule::startBlack)
      .Field("unloadBtn", &CarParkGameRule::unloadBtn)
      .Field("finalPoint", &CarParkGameRule::finalPoint)
      .Field("userCar", &CarParkGameRule::userCar)
      .Field("userLoader", &CarParkGameRule::userLoader)
      .Field("levelObjectParent", &CarParkGameRule::levelObjectParent)
      .Field("time", &CarParkGameRule::time)
      .Field("isFail", &CarParkGameRule::isFail)
      .Field("hasWin", &CarParkGameRule::hasWin)
      .Field("EditorLevel", &CarParkGameRule::EditorLevel)
      .Field("isInLevelMode", &CarParkGameRule::isInLevelMode)
      .Field("missionCount", &CarParkGameRule::missionCount)
      .Field("nowGoods", &CarParkGameRule::nowGoods)
      .Field("nowGoodsMass", &CarParkGameRule::nowGoodsMass)
      .Field("unLoadOver", &CarParkGameRule::unLoadOver)
      .Field("hasStart", &CarParkGameRule::hasStart)
      .Field("fixTimeScaleofStartFlag", &CarParkGameRule::fixTimeScaleofStartFlag)
      .Field("truckCloseDistance", &CarParkGameRule::truckCloseDistance)
      .Field("currentTruckDistance", &CarParkGameRule::currentTruckDistance)
      .Field("dumpTruckPitAreaClearDuration", &CarParkGameRule::dumpTruckPitAreaClearDuration)
      .Field("resetPosition", &CarParkGameRule::resetPosition)
      .Field("resetAngle", &CarParkGameRule::resetAngle)
      .Field("eatNum", &CarParkGameRule::eatNum)
      .Field("eatPrice", &CarParkGameRule::eatPrice)
      .Field("addOIlPerCent", &CarParkGameRule::addOIlPerCent)
      .Field("currentLevelGoodsRation", &CarParkGameRule::currentLevelGoodsRation)
      .Operation("ShowLevelTip", &CarParkGameRule::ShowLevelTip)
      .Operation("ChangeToLoader", &CarParkGameRule::ChangeToLoader)
      .Operation("ChangeToTruck", &CarParkGameRule::ChangeToTruck)
      .Operation("CameraNextChange", &CarParkGameRule::CameraNextChange)
      .Operation("ChangeToNoraml", &CarParkGameRule::ChangeToNoraml)
      .Operation("FixTimeScaleofStart", &CarParkGameRule::FixTimeScaleofStart)
      .Operation("ToggleActionCameraView", &CarParkGameRule::ToggleActionCameraView)
      .Operation("HitSomeThing", &CarParkGameRule::HitSomeThing)
      .Operation("ResetPosition", &CarParkGameRule::ResetPosition)
      .Operation("ResetButtonState", &CarParkGameRule::ResetButtonState)
      .Operation("TargetChangeOver", &CarParkGameRule::TargetChangeOver)
      .Operation("OnTipButtonClick", &CarParkGameRule::OnTipButtonClick)
      .Operation("CheckGoodsCount", &CarParkGameRule::CheckGoodsCount)
      .Operation("SetCameraView", &CarParkGameRule::SetCameraView)
      .Operation("FreashLookTarget", &CarParkGameRule::FreashLookTarget)
      .Operation("ChangeToLookMain", &CarParkGameRule::ChangeToLookMain)
      .Operation("ChangeToLookOther", &CarParkGameRule::ChangeToLookOther)
      .Operation("PressUnloadBtn", &CarParkGameRule::PressUnloadBtn)
      .Operation("PlayMusic", &CarParkGameRule::PlayMusic)
      .Operation("PlayBGM", &CarParkGameRule::PlayBGM)
      .Operation("InstantiateTruck", &CarParkGameRule::InstantiateTruck)
      .Operation("InstantiateLoader", &CarParkGameRule::InstantiateLoader)
      .Operation("ParkComplete", &CarParkGameRule::ParkComplete)
      .Operation("BusPeopleGoInOver", &CarParkGameRule::BusPeopleGoInOver)
      .Operation("MissionComplete", &CarParkGameRule::MissionComplete)
      .Operation("OutSide", &CarParkGameRule::OutSide)
      .Operation("GoodChange", &CarParkGameRule::GoodChange)
      .Operation("TransmissionMove", &CarParkGameRule::TransmissionMove)
      .Operation("UnloadThings", &CarParkGameRule::UnloadThings)
      .Operation("UnloadOres", &CarParkGameRule::UnloadOres)
      .Operation("EndLoaderUnload", &CarParkGameRule::EndLoaderUnload)
      .Operation("EndLoaderLoad", &CarParkGameRule::EndLoaderLoad)
      .Operation("HideArrow", &CarParkGameRule::HideArrow)
      .Operation("AddGoodMass", &CarParkGameRule::AddGoodMass)
      .Operation("ChangeVehicle", &CarParkGameRule::ChangeVehicle)
      .Operation("LoaderBeginClearMission", &CarParkGameRule::LoaderBeginClearMission)
      .Operation("LoaderClearMissionOver", &CarParkGameRule::LoaderClearMissionOver)
      .Operation("LoaderBeginUnloadMission", &CarParkGameRule::LoaderBeginUnloadMission)
      .Operation("LoaderUnloadMissionOver", &CarParkGameRule::LoaderUnloadMissionOver)
      .Operation("DumpTruckBeginUnloadMission", &CarParkGameRule::DumpTruckBeginUnloadMission)
      .Operation("DumpTruckUnloadMissionOver", &CarParkGameRule::DumpTruckUnloadMissionOver)
      .Operation("CarDead", &CarParkGameRule::CarDead)
      .Operation("DeadAndSetCameraFix", &CarParkGameRule::DeadAndSetCameraFix)
      .Operation("ShowOutSideOver", &CarParkGameRule::ShowOutSideOver)
      .Operation("ShowGoodLoseOver", &CarParkGameRule::ShowGoodLoseOver)
      .Operation("ShowFail", &CarParkGameRule::ShowFail)
      .Operation("ShowFailUI", &CarParkGameRule::ShowFailUI)
      .Operation("ShowPause", &CarParkGameRule::ShowPause)
      .Operation("HidePause", &CarParkGameRule::HidePause)
      .Operation("OnMenu", &CarParkGameRule::OnMenu)
      .Operation("OnLevelSelect", &CarParkGameRule::OnLevelSelect)
      .Operation("OnGarage", &CarParkGameRule::OnGarage)
      .Operation("OnReset", &CarParkGameRule::OnReset)
      .Operation("OnNextLevel", &CarParkGameRule::OnNextLevel)
      .Operation("CanResetPosition", &CarParkGameRule::CanResetPosition)
      .Operation("ShowWinUI", &CarParkGameRule::ShowWinUI)
      .Operation("ExitMission", &CarParkGameRule::ExitMission)
      .Operation("ShowRateOver", &CarParkGameRule::ShowRateOver)
      .Operation("SetNextButton", &CarParkGameRule::SetNextButton)
      .Operation("EatGuide", &CarParkGameRule::EatGuide)
      .Operation("AddLevelId", &CarParkGameRule::AddLevelId)
      .Operation("level", &CarParkGameRule::level);
  DescribeLinks(type);
}

// Read from the player record at each call and not cached, so a change of `nowlevel` is seen at
// once by code such as the delayed tips.
int CarParkGameRule::level() const { return Main::Sington().GetUserData()->nowlevel.get(); }

void CarParkGameRule::OnCreate() {
  // Both names are set before anything else here, so whatever looks the referee up afterwards
  // finds this one.
  single = this;
  instanse = this;
  // The statics outlive a world (tests make fresh ones): they are cleared with the world that set them.
  static engine::World* resetWith = nullptr;
  // One reset callback is registered for each world, however many referees that world creates. The
  // callback also clears `resetWith`, otherwise a new world placed at the same address would be
  // taken for the old one and get no callback.
  if (resetWith != &world()) {
    resetWith = &world();
    world().OnReset([] {
      single = nullptr;
      instanse = nullptr;
      resetWith = nullptr;
    });
  }
  // Hidden until UnloadThings shows it, so the player cannot tip the bed before an unload has
  // begun.
  if (unloadBtn) unloadBtn->sceneObject().SetActive(false);
  if (engine::Image* black = startBlack.Get()) {
    black->sceneObject().SetActive(true);
    // Starts fully opaque whatever colour the scene holds, then the tween takes alpha from 1 to 0
    // over 3 seconds and ends in BlackPanelChangeOver.
    black->color = engine::Color{0, 0, 0, 1};
    world()
        .tweens()
        .To<engine::Color>(
            black, [black] { return black->color; }, [black](engine::Color c) { black->color = c; },
            engine::Color{0, 0, 0, 0}, 3)
        .OnComplete([this] { BlackPanelChangeOver(); });
  } else {
    // Without the black image there is nothing to wait for: the level runs at full speed at once.
    BlackPanelChangeOver();
  }
}

// Both start paths end here, with or without the black image. It sets the time scale to 1, so a
// start at scale 0 does not last beyond the fade.
void CarParkGameRule::BlackPanelChangeOver() {
  if (startBlack) startBlack->sceneObject().SetActive(false);
  TimeManager::SetScale(1);
}

void CarParkGameRule::OnEnable() {
  // Runs the set-up once in the component's life. Without the flag, disabling and enabling the
  // referee would request another ad, add the observers again and spawn a second layout, truck and
  // loader.
  if (started_) return;
  started_ = true;
  // An exception from the ad service is only logged, so the level still starts when no ad can be
  // shown.
  try {
    if (SDKManager* sdk = SDKManager::Instance())
      sdk->ShowInterstitialAds(SDKManager::InterstitialAdsType::InterstitialAd);
  } catch (const std::exception& error) {
    engine::LogWarning("插入广告 Error: {}", error.what());
  }
  engine::NotificationCenter& center = world().notifications();
  // Observers are added before Initialize_Start, so a notification posted while the layout and
  // vehicles are being spawned already has its handler.
  for (const char* name : kObserved) center.AddObserver(*this, name);
  InvokeRepeating("FreashLookTarget", 0.1f, 1);
  // The delay lets Initialize_Start, called just below, set `isInLevelMode` first; PlayMusic picks
  // its playlist from that flag.
  Invoke("PlayMusic", 0.1f);
  Initialize_Start();
}

// Chooses the layout and the clock's start value, then spawns in a fixed order. An editor level
// wins over the mode: it takes the numbered layout even in Career. With `nowlevel` 3, Mission mode
// loads "Level/Level3" and starts from the record's Time, while Career builds its path from
// `nowScene` and starts from 1.
void CarParkGameRule::Initialize_Start() {
  isInLevelMode = ModeInfo::GetSington().IsInMissionMode();
  Main& main = Main::Sington();
  auto user = main.GetUserData();
  auto record = main.GetNowLevelData(level());
  std::string layoutPath;
  if (EditorLevel) {
    SetMissionLevelRecord(record);
    layoutPath = "Level/Level" + std::to_string(level());
    time = 1;
  } else if (isInLevelMode) {
    layoutPath = "Level/Level" + std::to_string(user->nowlevel.get());
    // Without a record the clock keeps the value it already has, which is 100 unless the designer
    // set another.
    time = record ? record->Time.get() : time;
  } else {
    layoutPath = "Level/Career" + user->nowScene.get();
    time = 1;
  }
  // Checked before anything is spawned. On this path `userCar`, `userLoader` and
  // `levelObjectParent` stay unset, so code that uses them has to accept empty references.
  if (!world().HasTemplate(layoutPath)) {
    // A level the grid offers before its work site is built: the player is told and taken back, rather than left
    // on an empty yard with a clock running.
    engine::LogWarning("The level layout {} is not built yet; back to the garage", layoutPath);
    // The message needs an object to hang on; the referee's own object stands in when the scene
    // has no HUD.
    engine::SceneObject* shownOn = uiCtrl ? &uiCtrl->sceneObject() : &sceneObject();
    InfoWindowsCtrl::AddInfo(shownOn, "This work site is still being built.\nCome back soon!", "", true);
    // Counts real time, so the return to the garage comes even if the time scale is still 0.
    world()
        .tweens()
        .DelayedCall(
            kMissingLayoutSeconds, [this] { OnGarage(); }, this)
        .SetUnscaled();
    return;
  }
  levelObjectParent = world().InstantiateTemplate(layoutPath);
  // The truck must exist before the loader is made, because InstantiateLoader also takes control
  // away from the truck.
  InstantiateTruck();
  InstantiateLoader();
  if (SmoothFollow* camera = followCamera.Get()) {
    // The designer's starting index is applied only when it lies inside the list. This path does
    // not skip presets by vehicle as StepCameraView does.
    if (nowCameraIndex >= 0 && nowCameraIndex < static_cast<int>(cameraList.size()))
      camera->ChangeCameraByName(cameraList[static_cast<size_t>(nowCameraIndex)]);
  }
  world().tweens().DelayedCall(
      3, [this] { DelayShowTip(); }, this);
}

// Asks for the first tip of both levels; the level check inside ShowLevelTip lets through the
// matching one at most. With the 3 second wait before this call, the tip shows about 4 seconds
// after set-up.
void CarParkGameRule::DelayShowTip() {
  ShowLevelTip(1, 1, 1);
  ShowLevelTip(2, 1, 1);
}

void CarParkGameRule::InstantiateTruck() {
  // The record's car name is the template name: "car1" gives "Bus/car1". If no such template can
  // be made, `userCar` stays empty and the level goes on without a truck.
  const std::string path = "Bus/" + Main::Sington().GetUserData()->nowcar.get();
  engine::SceneObject* truck = world().InstantiateTemplate(path);
  if (!truck) {
    engine::LogError("The truck \"{}\" could not be made", path);
    return;
  }
  userCar = truck->GetComponentInChildren<engine::WheelVehicle>(true);
  FindTruckParts(*truck);
}

void CarParkGameRule::InstantiateLoader() {
  engine::SceneObject* loader = world().InstantiateTemplate("Bus/Loader");
  if (!loader) {
    engine::LogError("The loader \"Bus/Loader\" could not be made");
    return;
  }
  userLoader = loader->GetComponentInChildren<engine::WheelVehicle>(true);
  FindLoaderParts(*loader);
  // The level opens with the loader in control and the truck locked. A loader that could not be
  // made returns earlier, so the truck's gate is then left as it was.
  SetControl(userLoader.Get(), true);
  SetControl(userCar.Get(), false);
  if (CarParkUICtrl* hud = uiCtrl.Get()) hud->InitLoaderSlider();
  SetShovelFull(false);
}

void CarParkGameRule::PlayMusic() { PlayBGM(isInLevelMode ? "InGame" : "Career"); }

// A playlist that is already playing under this name goes on without a restart; a different one is
// replaced. With no "~only~" controller, the manager's default controller is used.
void CarParkGameRule::PlayBGM(const std::string& musicName) {
  engine::AudioManager* audio = engine::AudioManager::Current();
  if (!audio) return;
  engine::PlaylistController* only = audio->FindPlaylistController("~only~");
  if (!only) only = &audio->playlistController();
  if (!only->isPlaying()) only->Start(musicName);
  if (only->currentPlaylistName() != musicName) only->Start(musicName);
}

void CarParkGameRule::ShowLevelTip(int targetLevel, int index, float delay) {
  world().tweens().DelayedCall(
      delay,
      [this, targetLevel, index] {
        // Tested when the delay ends, not when the tip is asked for, so a tip is dropped if the
        // level number or mode no longer fits by then.
        if (targetLevel != level() || !isInLevelMode) return;
        std::vector<bool>* flags = targetLevel == 1   ? &hasShowLevelOneTipList
                                   : targetLevel == 2 ? &hasShowLevelTwoTipList
                                                      : nullptr;
        if (!flags || index < 1) return;
        // A list shorter than the tips in use reads as "not shown yet" for the missing ones.
        const size_t slot = static_cast<size_t>(index - 1);
        // Tip indexes start at 1 and slots at 0. Tip 4 on an empty list grows it to four flags,
        // all false, and then sets slot 3; tips 1 to 3 can still be shown later.
        if (slot >= flags->size()) flags->resize(slot + 1, false);
        if ((*flags)[slot]) return;
        (*flags)[slot] = true;
        // Names are built as level, underscore, index: level 1 with index 4 gives "LevelTip1_4",
        // which must be the template's name too.
        const std::string name = "LevelTip" + std::to_string(targetLevel) + "_" + std::to_string(index);
        engine::LogInfo("Show {}", name);
        if (Main::Sington().GetUserData()->nowlevel.get() == targetLevel) {
          if (engine::SceneObject* tip = world().InstantiateTemplate(name)) tip->SetName(name);
        }
      },
      this);
}

void CarParkGameRule::FixTimeScaleofStart() {
  if (!fixTimeScaleofStartFlag) return;
  // The flag is used up only when a scale of 0 is really found. A call at any other scale leaves
  // it set for a later call, and once it is used, later pauses at 0 are not undone here.
  if (TimeManager::scale() == 0) {
    TimeManager::SetScale(1);
    fixTimeScaleofStartFlag = false;
  }
}

// --- Vehicles and cameras ---

bool CarParkGameRule::AnyVehicleControllable() const {
  // False while both gates are closed, for example after UnloadThings has locked the truck and the
  // loader was not in control.
  return (userCar && userCar->canControl) || (userLoader && userLoader->canControl);
}

void CarParkGameRule::SetControl(engine::WheelVehicle* vehicle, bool flag) {
  if (vehicle) vehicle->canControl = flag;
}

// The posted name is not empty, so the ChangeVehicle handler reads it as a switch to the loader.
void CarParkGameRule::ChangeToLoader() { world().notifications().Post("ChangeVehicle", this); }

// Goes straight to SwitchVehicle, because a posted "ChangeVehicle" would carry its name and select
// the loader.
void CarParkGameRule::ChangeToTruck() { SwitchVehicle(false); }

void CarParkGameRule::ChangeVehicle(const engine::Notification& note) { SwitchVehicle(!note.name.empty()); }

void CarParkGameRule::SwitchVehicle(bool toLoader) {
  CarParkUICtrl* hud = uiCtrl.Get();
  if (hud) hud->ChangeVehicle(!toLoader);
  engine::WheelVehicle* chosen = toLoader ? userLoader.Get() : userCar.Get();
  // Exactly one gate is opened and the other closed, before the camera is aimed: StepCameraView
  // judges first-person presets by these two flags and would otherwise choose for the previous
  // vehicle.
  SetControl(userLoader.Get(), toLoader);
  SetControl(userCar.Get(), !toLoader);
  SetCameraTarget(chosen);
  if (hud) hud->ToggleLoaderSliderControl(toLoader, true);
  SetCameraTarget(chosen);
  world().notifications().Post("FreshAirCollider", this);
}

// Aims the camera, updates the minimap points and chooses the preset again, since the current
// first-person preset may belong to the other vehicle. A null vehicle leaves all three as they
// were.
void CarParkGameRule::SetCameraTarget(engine::WheelVehicle* carController) {
  if (!carController) return;
  if (SmoothFollow* camera = followCamera.Get()) {
    engine::Transform* target = FindChildNamed(carController->transform(), "CameraTarget");
    // A model without a "CameraTarget" child is followed by its own transform, so the camera
    // always gets a target from a valid vehicle.
    camera->target = target ? target : &carController->transform();
  }
  ToggleMapPoints(carController == userCar.Get(), carController == userLoader.Get());
  SetCameraView();
}

void CarParkGameRule::SetCameraView() {
  // The step count restarts with each new search; a leftover count would end the next search too
  // early.
  cameraSteps_ = 0;
  StepCameraView();
}

// One lap of the list at most: when no preset suits the vehicle in control, the view stays as it is.
void CarParkGameRule::StepCameraView() {
  SmoothFollow* camera = followCamera.Get();
  if (!camera || cameraList.empty()) return;
  // Wraps the index that CameraNextChange may have pushed past the end: with three presets, 3
  // becomes 0. A negative index also becomes 0.
  if (nowCameraIndex >= static_cast<int>(cameraList.size()) || nowCameraIndex < 0) nowCameraIndex = 0;
  const std::string& name = cameraList[static_cast<size_t>(nowCameraIndex)];
  const SmoothFollowData* preset = camera->ReturnCamera(name);
  bool skip = preset == nullptr;
  // Only first-person presets are tied to a vehicle, through "Truck" or "Loader" in their names.
  // With the loader in control, a first-person preset with "Truck" in its name is skipped, while
  // third-person ones suit both vehicles.
  if (preset && preset->isFirstPerson) {
    if (!(userCar && userCar->canControl) && name.find("Truck") != std::string::npos) skip = true;
    if (!(userLoader && userLoader->canControl) && name.find("Loader") != std::string::npos) skip = true;
  }
  if (skip) {
    // Ends the search after one lap. With three unsuitable presets starting at index 1, it tries
    // 1, 2 and 0 and then stops; the index stays at 0 and the camera is not changed. Without this
    // limit the recursion would not end.
    if (++cameraSteps_ >= static_cast<int>(cameraList.size())) return;
    if (!AnyVehicleControllable()) return;
    ++nowCameraIndex;
    StepCameraView();
    return;
  }
  camera->ChangeCameraByName(name);
}

void CarParkGameRule::CameraNextChange() {
  // While neither vehicle has control the player cannot cycle presets, so a view set by a mission
  // step, such as "Camera5" during tipping, is kept.
  if (!AnyVehicleControllable()) return;
  ++nowCameraIndex;
  SetCameraView();
}

void CarParkGameRule::ChangeToNoraml() {
  SmoothFollow* camera = followCamera.Get();
  // Unlike StepCameraView, an index outside the list is not wrapped: the call does nothing.
  if (!camera || nowCameraIndex < 0 || nowCameraIndex >= static_cast<int>(cameraList.size())) return;
  camera->ChangeCameraByName(cameraList[static_cast<size_t>(nowCameraIndex)]);
}

void CarParkGameRule::ToggleActionCameraView(bool) {}
void CarParkGameRule::HitSomeThing(const engine::Notification&) {}
void CarParkGameRule::ResetPosition() {}
void CarParkGameRule::ResetButtonState() {}
void CarParkGameRule::TargetChangeOver() {}

void CarParkGameRule::OnTipButtonClick(const engine::Notification& note) {
  if (uiCtrl) uiCtrl->OnTriggerTipEvent(note.name);
}

void CarParkGameRule::CheckGoodsCount() { SetControl(userCar.Get(), false); }

// --- Notifications ---

void CarParkGameRule::ParkComplete(const engine::Notification&) {
  // Chosen by name without touching `nowCameraIndex`, so BusPeopleGoInOver can bring the player's
  // own view back through ChangeToNoraml.
  if (followCamera) followCamera->ChangeCameraByName("Camera2");
  SetControl(userCar.Get(), false);
}

void CarParkGameRule::BusPeopleGoInOver(const engine::Notification&) {
  SetControl(userCar.Get(), true);
  ChangeToNoraml();
  const int before = missionCount;
  --missionCount;
  // Compares the count from before the decrement, so the final point appears on the step from 1 to
  // 0. From 3, the third boarding shows it; a count that starts at 0 goes to -1 and shows nothing.
  if (before == 1 && finalPoint) finalPoint->SetActive(true);
}

void CarParkGameRule::GoodChange(const engine::Notification& note) {
  nowGoods = GoodsOf(note);
  if (uiCtrl) uiCtrl->FreashGoodData(" " + std::to_string(nowGoods) + " t");
}

void CarParkGameRule::TransmissionMove(const engine::Notification&) {
  // The truck is locked before the belt starts, so the player cannot drive off during the
  // transfer.
  SetControl(userCar.Get(), false);
  StartBelt();
}

void CarParkGameRule::UnloadThings(const engine::Notification&) {
  // The truck must stand still while it tips, so its control goes first. With a button the tipping
  // waits for the press; without one it starts in this same call.
  SetControl(userCar.Get(), false);
  if (unloadBtn) {
    unloadBtn->sceneObject().SetActive(true);
  } else {
    PressUnloadBtn();
  }
}

void CarParkGameRule::PressUnloadBtn() {
  UITween::SetTweenHide("UnLoadff");
  OpenTruckBed();
  // Stops further presses, so one unload does not open the bed twice.
  if (unloadBtn) unloadBtn->interactable = false;
  if (followCamera) followCamera->ChangeCameraByName("Camera5");
}

void CarParkGameRule::UnloadOres(const engine::Notification&) {
  engine::Tweens& tweens = world().tweens();
  tweens
      .DelayedCall(
          0.4f, [this] { world().notifications().Post("DestroyOreInstances", this); }, this)
      .SetUnscaled();
  tweens
      .DelayedCall(
          0.5f, [this] { world().notifications().Post("Show", this); }, this)
      .SetUnscaled();
  FadeEffect::DoFade(0.5f, nullptr, "", 0.5f);
}

void CarParkGameRule::EndLoaderUnload(const engine::Notification&) {}

void CarParkGameRule::EndLoaderLoad(const engine::Notification&) {
  // Control is handed over before SetCameraTarget for the same reason as in SwitchVehicle. The
  // arrow then leads the loader to the truck until "HideArrow" lets it go.
  SetControl(userLoader.Get(), true);
  SetControl(userCar.Get(), false);
  SetCameraTarget(userLoader.Get());
  GuideArrowToTruck(true);
  world().notifications().Post("FreshAirCollider", this);
}

void CarParkGameRule::HideArrow(const engine::Notification&) { GuideArrowToTruck(false); }

// Each notification adds a fixed 0.1, so ten of them make about 1. The sum is a float and should
// not be compared for exact equality.
void CarParkGameRule::AddGoodMass(const engine::Notification&) { nowGoodsMass += 0.1f; }

// The shovel is marked empty when clearing begins and full when it ends; LoaderUnloadMissionOver
// empties it again and closes the cycle.
void CarParkGameRule::LoaderBeginClearMission(const engine::Notification&) { SetShovelFull(false); }

// The bucket is now full: the slider is switched off, the transfer to the truck's bed is shown and
// tip 4 of level 1 is asked for. LoaderUnloadMissionOver later hides the transfer.
void CarParkGameRule::LoaderClearMissionOver(const engine::Notification&) {
  UITween::ShowTween("ShovelSliderMask");
  FillBucket(1);
  SetShovelFull(true);
  if (uiCtrl) uiCtrl->ToggleLoaderSliderControl(false, true);
  ShowLevelTip(1, 4, 1);
  ToggleBedTransfer(true);
  if (uiCtrl) uiCtrl->ChangeToHide();
}

void CarParkGameRule::LoaderBeginUnloadMission(const engine::Notification&) {
  // Locks the loader and hides its controls while the bucket empties. LoaderUnloadMissionOver
  // undoes both, so the two must come as a pair or the player stays without control.
  SetControl(userLoader.Get(), false);
  if (CarParkUICtrl* hud = uiCtrl.Get()) {
    hud->ToggleControlRoot(false);
    hud->ChangeToShovel();
    hud->ToggleShovlUp(false);
  }
}

void CarParkGameRule::LoaderUnloadMissionOver(const engine::Notification&) {
  if (uiCtrl) uiCtrl->ToggleControlRoot(true);
  SetShovelFull(false);
  SetControl(userLoader.Get(), true);
  ShowLevelTip(1, 7, 1);
  ToggleBedTransfer(false);
  if (uiCtrl) uiCtrl->ChangeToCrank();
}

void CarParkGameRule::DumpTruckBeginUnloadMission(const engine::Notification& note) { UnloadThings(note); }

void CarParkGameRule::DumpTruckUnloadMissionOver(const engine::Notification&) {
  unLoadOver = true;
  // The same counter goes down in BusPeopleGoInOver. Two delivered loads and one boarded group
  // leave it at 1, and the HUD is given that balance, not the number of deliveries.
  ++missionCount;
  if (uiCtrl && uiCtrl->missionInfo) uiCtrl->missionInfo->FreshInfo(static_cast<float>(missionCount));
}

}  // namespace game
