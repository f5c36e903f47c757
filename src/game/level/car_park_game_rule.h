// The level referee: exactly one sits in the level scene. It loads the level's layout, spawns the dump truck and the
// loader, hands control between them, runs the clock, decides failure and win, and pays the stars and pickups. Every
// other component of the level reaches it through `single`. Its sources are split by job: set-up, vehicles and
// notifications (car_park_game_rule.cpp), the clock, failure, pause and exits (car_park_game_rule_clock.cpp), and
// the win, stars and rewards (car_park_game_rule_win.cpp).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/reflect/object.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class WheelVehicle;
struct Notification;
}  // namespace engine

namespace game {

class ArrowTriger;
class CarParkUICtrl;
class DumpTruckArea;
class InGameMission;
class LevelDataData;
class LoaderArea;
class LoaderAutoLoad;
class MiniMapPoint;
class MissionArrow;
class SavemePanel;
class SmoothFollow;
class SnowClearer;

class CarParkGameRule : public engine::Component {
 public:
  static void Describe(engine::Type<CarParkGameRule>& type);

  /// The live referee; a later one replaces an earlier one. Both names are used by the level's components.
  static inline engine::Ref<CarParkGameRule> single;
  static inline engine::Ref<CarParkGameRule> instanse;

  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;

  /// The current level number (the player record's `nowlevel`).
  int level() const;

  // Set-up, vehicles and notifications.
  /// After `delay` game seconds shows the tutorial tip "LevelTip<targetLevel>_<index>", once per index, on levels 1
  /// and 2 of Mission mode only.
  void ShowLevelTip(int targetLevel, int index, float delay);
  /// Posts "ChangeVehicle"; the referee's own handler gives the loader control.
  void ChangeToLoader();
  /// Gives the truck control, with no notification.
  void ChangeToTruck();
  /// The next camera preset, only while the truck or the loader has control.
  void CameraNextChange();
  /// Re-applies the preset at `nowCameraIndex`.
  void ChangeToNoraml();
  /// Once only: a time scale of 0 at the start becomes 1.
  void FixTimeScaleofStart();
  void ToggleActionCameraView(bool actionViewFlag);
  void HitSomeThing(const engine::Notification& note);
  void ResetPosition();
  void ResetButtonState();
  /// The message a mission fade sends at full cover.
  void TargetChangeOver();
  void OnTipButtonClick(const engine::Notification& note);
  /// Takes control from the truck.
  void CheckGoodsCount();
  void SetCameraTarget(engine::WheelVehicle* carController);
  void SetCameraView();
  void FreashLookTarget();
  void ChangeToLookMain();
  void ChangeToLookOther();
  /// The unload button's press: starts the truck's tipping.
  void PressUnloadBtn();
  void PlayMusic();
  void PlayBGM(const std::string& musicName);
  void InstantiateTruck();
  void InstantiateLoader();

  // Notification handlers (some are also called directly by mission nodes with an empty notification).
  void ParkComplete(const engine::Notification& note);
  void BusPeopleGoInOver(const engine::Notification& note);
  void MissionComplete(const engine::Notification& note);
  void OutSide(const engine::Notification& note);
  void GoodChange(const engine::Notification& note);
  void TransmissionMove(const engine::Notification& note);
  void UnloadThings(const engine::Notification& note);
  void UnloadOres(const engine::Notification& note);
  void EndLoaderUnload(const engine::Notification& note);
  void EndLoaderLoad(const engine::Notification& note);
  void HideArrow(const engine::Notification& note);
  void AddGoodMass(const engine::Notification& note);
  /// The loader takes control; a direct call with an empty notification (from ChangeToTruck) gives it to the truck.
  void ChangeVehicle(const engine::Notification& note);
  void LoaderBeginClearMission(const engine::Notification& note);
  void LoaderClearMissionOver(const engine::Notification& note);
  void LoaderBeginUnloadMission(const engine::Notification& note);
  void LoaderUnloadMissionOver(const engine::Notification& note);
  void DumpTruckBeginUnloadMission(const engine::Notification& note);
  void DumpTruckUnloadMissionOver(const engine::Notification& note);

  // Clock, failure, pause and exits.
  /// The vehicle crashed or entered a dead zone.
  void CarDead();
  void DeadAndSetCameraFix();
  void ShowOutSideOver();
  void ShowGoodLoseOver();
  /// The continue offer when the player can pay for it or a video is ready, else the fail step.
  void ShowFail();
  /// The fail step: music paused, an interstitial, time frozen, the fail panel.
  void ShowFailUI();
  void ShowPause();
  void HidePause();
  void OnMenu();
  void OnLevelSelect();
  void OnGarage();
  /// Restarts the level.
  void OnReset();
  void OnNextLevel();
  /// Whether the truck has control and a checkpoint pose has been recorded.
  bool CanResetPosition() const;

  // Win, stars and rewards.
  /// The Mission ending: stars, progress and the reward panel.
  void ShowWinUI();
  /// The Career ending, won or not.
  void ExitMission();
  void ShowRateOver();
  void SetNextButton();
  /// A pickup was collected: money when `isMoney`, else fuel.
  void EatGuide(bool isMoney);
  void AddLevelId();

  // Designer-set.
  engine::Ref<SmoothFollow> followCamera;
  std::vector<std::string> cameraList;
  int nowCameraIndex = 0;
  engine::Ref<CarParkUICtrl> uiCtrl;
  engine::Ref<InGameMission> ingameMission;
  engine::Ref<MissionArrow> arrow;
  bool arrowLookOther = false;  ///< The arrow points at the other target list.
  engine::Ref<ArrowTriger> arrowTrigger;
  engine::Ref<SavemePanel> savemePanel;
  engine::Ref<engine::Image> startBlack;
  engine::Ref<engine::Button> unloadBtn;  ///< May be absent: unloading then starts at once.
  engine::Ref<engine::SceneObject> finalPoint;

  // Set at spawn.
  engine::Ref<engine::WheelVehicle> userCar;
  engine::Ref<engine::WheelVehicle> userLoader;
  engine::Ref<MiniMapPoint> userCarMapPoint;
  engine::Ref<MiniMapPoint> userLoaderMapPoint;
  engine::Ref<DumpTruckArea> userDumpArea;
  engine::Ref<LoaderArea> loaderShovelArea;
  engine::Ref<SnowClearer> loaderSnowClearer;
  engine::Ref<LoaderAutoLoad> loaderAutoLoad;
  engine::Ref<engine::SceneObject> levelObjectParent;

  float time = 100;  ///< Seconds: left in Mission mode, used in Career mode and in an editor level.
  bool isFail = false;
  bool hasWin = false;
  bool EditorLevel = false;  ///< A test level: numbered layout, clock counting up.
  bool isInLevelMode = true;
  int missionCount = 0;  ///< Delivered loads minus boarded passenger groups.
  int nowGoods = 0;
  float nowGoodsMass = 0;
  bool unLoadOver = false;
  bool hasStart = false;
  bool fixTimeScaleofStartFlag = true;
  float truckCloseDistance = 10;  ///< Metres.
  engine::Vec3 currentTruckDistance{0, 0, 0};
  float dumpTruckPitAreaClearDuration = 2;  ///< Seconds the tipped bed needs to empty.
  /// One flag a tip index of levels 1 and 2, set once the tip was shown; a missing flag reads as not shown, so a
  /// level needs no list of its own (and flag lists are not read from content).
  std::vector<bool> hasShowLevelOneTipList;
  std::vector<bool> hasShowLevelTwoTipList;
  engine::Vec3 resetPosition{0, 0, 0};  ///< The last passed checkpoint; zero when none.
  engine::Vec3 resetAngle{0, 0, 0};     ///< Its Euler angles, degrees.
  int eatNum = 0;
  int eatPrice = 100;
  int addOIlPerCent = 10;
  int currentLevelGoodsRation = 0;

 private:
  // What the referee asks of the level's other parts (mission targets, arrows, bucket and bed, blade, minimap,
  // belt, continue offer, fuel); level_links.cpp.
  static void DescribeLinks(engine::Type<CarParkGameRule>& type);
  void SetMissionLevelRecord(const std::shared_ptr<LevelDataData>& record);
  void FindTruckParts(engine::SceneObject& truck);
  void FindLoaderParts(engine::SceneObject& loader);
  void SetShovelFull(bool full);
  void FillBucket(float value);
  void ToggleBedTransfer(bool show);
  void ToggleMapPoints(bool truck, bool loader);
  int GoodsOf(const engine::Notification& note) const;
  void StartBelt();
  void OpenTruckBed();
  /// Points the loader's guide arrow at the truck, or (with false) lets it go.
  void GuideArrowToTruck(bool follow);
  bool ContinueOffered() const;
  void OpenContinue();
  /// Outlives the scene: the fuel holder is persistent.
  static void AddFuel(int units);
  bool LoaderBucketFull() const;

  void BlackPanelChangeOver();
  void DelayShowTip();
  void Initialize_Start();
  /// Whether either vehicle's input gate is open.
  bool AnyVehicleControllable() const;
  void SetControl(engine::WheelVehicle* vehicle, bool flag);
  void SwitchVehicle(bool toLoader);
  void StepCameraView();
  void Crash(bool truckOnly);
  void LeaveTo(const std::string& scene);

  // The win is handled once; a later "MissionComplete" must pay nothing.
  bool winHandled_ = false;
  bool started_ = false;
  int cameraSteps_ = 0;  // guards the preset advance against a list with no suitable preset
};

}  // namespace game
