// The garage scene's controller: one truck shown at a time on the turntable, switched by the truck list, a swipe or
// the arrows; unlocked and upgraded through two unlock widgets; paints and wheels previewed and applied through their
// lists. The screen moves through the GarageState machine; each state has a camera pose and a row of buttons and
// panels.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/object.h"
#include "engine/scene/component.h"
#include "engine/scene/notifications.h"
#include "game/core/data/records.h"
#include "game/services/sdk_manager.h"
#include "game/ui/widget/widget_name.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace game {

class AutoRotation;
class BuyCarControl;
class CameraTouchCtrl;
class PaintItemControl;
class PropertyDisplayer;
class ScrollerControl;
class ThreeStateButton;
class ToggleItem;
class UITween;
class UiAnimation;
class UnlockAnimate;
class UnlockTypePanel;
class WheelItemControl;

enum class GarageState {
  Overview = 0,
  Detail = 1,
  WheelCustom = 2,
  PaintCustom = 3,
  EngineCustom = 4,
  UpgradeCustom = 5,
  DecalCustom = 6,
  CustomMenu = 7,
  BoardCustom = 8
};
std::string ToText(GarageState state);

/// One row per state: its button, its panel's tween and what a change of paint or wheel plays and posts.
struct CustomTypeConfig {
  static void Describe(engine::Type<CustomTypeConfig>& type);

  /// Marks the rows' buttons chosen or not and shows the target row's panel, hiding the others.
  static void ChangeToState(const std::vector<CustomTypeConfig>& configs, GarageState target);
  static const CustomTypeConfig* GetCustomConfig(const std::vector<CustomTypeConfig>& configs, GarageState state);
  /// The items each followed by ",".
  static std::string GetString(const std::vector<std::string>& items);

  GarageState customType = GarageState::Overview;
  engine::Ref<ThreeStateButton> customButton;
  bool withoutTween = false;
  bool ignorePreState = false;
  std::string customPanelTweenId;
  std::string customButtonTweenId;
  std::string changeDataSoundEffect;
  std::string refreshDataMessage;
  std::string refreshTempDataMessage;
};

/// A camera pose for one state.
struct CameraState {
  static void Describe(engine::Type<CameraState>& type);

  /// Tweens camera rig, camera and turntable to the first pose of `list` for `target`; none keeps them where they are.
  static void TweenTo(const std::vector<CameraState>& list, GarageState target, CameraTouchCtrl* camera,
                      AutoRotation* floor, float tweenTime);

  GarageState state = GarageState::Overview;
  bool allowCameraTouchRotation = true;
  bool allowCameraAutoRotation = true;
  engine::Ref<engine::Transform> cameraParentInfo;  ///< Its local rotation is the rig's.
  engine::Ref<engine::Transform> cameraInfo;        ///< Its local position and rotation are the camera's.
  bool allowFloorAutoRotation = true;
  engine::Ref<engine::Transform> floorInfo;  ///< Its local rotation is the turntable's.
};

class GarageCamera : public engine::Component {
 public:
  static void Describe(engine::Type<GarageCamera>& type);

  void TweenTo(GarageState state);

  GarageState targetState = GarageState::Overview;
  engine::Ref<CameraTouchCtrl> cameraControl;
  engine::Ref<AutoRotation> autoRotationFloor;
  float cameraTweenDuration = 0.5f;  ///< Seconds of real time.
  std::vector<CameraState> cameraStateList;
};

class Garage : public SDKComponent {
 public:
  static void Describe(engine::Type<Garage>& type);

  /// Becomes the scene's garage and makes one display model per truck under `busSpace`.
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;

  // Buttons.
  void Play();
  void OnLeft();
  void OnRight();
  void ChangeCarByStepOffset(int indexOffset);
  /// Shows the truck at `targetCarIndex` wrapped into the list; gives the wrapped index.
  int JumpToCar(int targetCarIndex);
  void JumpToNowCar();
  void Detail();
  /// The Overview state's button: opens or closes the detail panel.
  void BuyCarClick();
  /// A pointer down on the truck area; two within `doubleClickMaxInterval` are a double tap.
  void AreaClickDown();
  void PaintClick();
  void WheelClick();
  void UpgradeClick();
  /// Leaves customisation, asking first when a locked preview could still be unlocked by a video.
  void CustomMenu();
  void CustomMenuWithoutUnlockCheck();
  /// Enters the first customisation that has something to unlock, else leaves customisation.
  void OnCustomClick();
  void TestCheckInitWidget();
  void UnlockTempColorAndFreshView();
  void UnlockTempWheelAndFreshView();

  // Success callbacks of the two unlock widgets.
  void UnlockVehicleSuccess();
  void UpgradeVehicleSuccess();

  // Notifications.
  void ChangeColorNote(const engine::Notification& note);
  void ChangeWheelNote(const engine::Notification& note);
  void ChangeColor(const RecordRef<ItemData>& item);
  void ChangeWheel(const RecordRef<ItemData>& item);
  void FreashPage();

  void BuyCarDragEnd(int i);
  void PaintDragEnd(int i);
  void WheelDragEnd(int i);
  void ChangeState(GarageState target);
  void OnCustom(GarageState target, ScrollerControl* list, int number);
  /// Before a game: locked previews fall back to the applied paint and wheel; then the models are refreshed.
  void CheckCarSurface();
  void FreshVehicleInfos();

  RecordRef<CarData> GetNowCar() const;
  RecordRef<CarData> GetCarData(std::string_view key) const;
  const CustomTypeConfig* GetCustomConfig(GarageState state) const;

  static engine::Ref<Garage> instanse;
  static bool initWidgets;
  static WidgetName initWidgetType;

  WidgetName testInitWidget = WidgetName::LevelSelectPanel;
  int nowCar = 0;
  RecordList<CarData> cars;
  std::vector<engine::Ref<engine::SceneObject>> carShows;
  engine::Ref<engine::Transform> busSpace;
  bool isnowPageLock = false;
  engine::Ref<engine::Text> nowCarIndex_text;
  engine::Ref<UnlockAnimate> _UnlockAnimate;
  engine::Ref<UnlockTypePanel> unlockPanel;
  engine::Ref<UiAnimation> upgradeFullAnim;
  engine::Ref<UnlockTypePanel> upgradePanel;
  std::vector<engine::Ref<PropertyDisplayer>> upgradeProperty;
  int fullSpeedValue = 70;
  std::vector<engine::Ref<PropertyDisplayer>> speedProperty;
  int fullHandleValue = 60;
  std::vector<engine::Ref<PropertyDisplayer>> handleProperty;
  engine::Ref<BuyCarControl> CarControl;
  engine::Ref<PaintItemControl> paintItemControl;
  engine::Ref<WheelItemControl> wheelControl;
  std::vector<engine::Ref<ToggleItem>> hideInDetailStateUI;
  std::vector<engine::Ref<ToggleItem>> hideInCustomStateUI;
  GarageState currentState = GarageState::Overview;
  std::vector<GarageState> onCustomTypeOrder;
  engine::Ref<GarageCamera> garageCamera;
  float customItemTweeningTimeLeft = 0;
  float customItemTweeningDuration = 0.5f;
  std::vector<CustomTypeConfig> customTypeConfigs;
  float doubleClickMaxInterval = 0.5f;
  float nextClickTimeLeft = 0;
  engine::Ref<UITween> detailTween;
  std::vector<engine::Ref<UITween>> detailTweens;

 private:
  void PopupsOnEntry();
  /// The day's first visit opens the calendar, but only over the garage's own screen: while another screen is in
  /// front it looks again shortly after, and the visit stays unspent when the garage is left first.
  void OfferTheDayWhenInFront();
  /// Leaving the paint or wheel state: a locked preview goes back to the applied paint or wheel.
  void RestoreOwnedLook(GarageState leaving);
  bool HasLockItem(GarageState state) const;
  void InvokeCustomEvent(GarageState state);
  static RecordRef<ItemData> ItemOfSender(const engine::Notification& note);
  void ListDragEnd(ScrollerControl* list, const SavedList<ItemData>& items, int i, int itemType);

  struct Listener {
    engine::Ref<ThreeStateButton> button;
    int id;
  };
  std::vector<Listener> listeners_;
  std::vector<std::pair<engine::Ref<ScrollerControl>, int>> dragListeners_;
  double startTime_ = 0;
};

}  // namespace game
