// The prize spinner: a ring or strip of prize cells, a weighted draw with a forced prize on a set spin, prizes that
// fall back to another item once sold out, and the events of a spin. The variants lay the cells out, animate the spin
// and say which cell is under the pointer.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/reflect/event_list.h"
#include "engine/reflect/object.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"
#include "engine/ui/image.h"
#include "game/core/data/records.h"
#include "game/ui/widget/ui_tween_values.h"

namespace engine {
class CanvasGroup;
class Text;
class Tween;
class Transform;
}  // namespace engine

namespace game {

class ImageSpriteSizeSetter;

/// One prize cell.
class LotteryBaseElement : public engine::Component {
 public:
  /// One prize, shared by the screen's list and its cell for the screen's life.
  struct ViewData {
    std::string key;
    std::string info;
    engine::SpritePath iconSprite;
    float probability = 0;  ///< Weight in the draw; 0 once the prize cannot be had.
    int repeatbility = -1;  ///< The spin count on which this prize is forced; -1 never.
    std::string backupUnlockItemKey;
    RecordRef<UnLockItemData> unLockItem;

    /// Switches to the fallback item, once: false when already on it.
    bool CheckUseBackupUnlockItem();
    void SetViewData(const LotteryData& record);
    std::string ToText() const;

    /// Makes a record for each prize not yet in `list`, in order; those already there stay as they are.
    static void CheckDatas(std::vector<std::shared_ptr<ViewData>>& list, const RecordList<LotteryData>& records);
    static std::shared_ptr<ViewData> CheckAndGetTargetData(std::vector<std::shared_ptr<ViewData>>& list,
                                                           const RecordRef<LotteryData>& record);
  };

  static void Describe(engine::Type<LotteryBaseElement>& type);

  void SetData(std::shared_ptr<ViewData> record);
  void FreshItem();
  void SetAvailable(bool flag);
  void ToggleSelectFlag(bool flag);
  void SetChoose(bool flag);

  std::shared_ptr<ViewData> data;
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Text> infoText;
  engine::Ref<ImageSpriteSizeSetter> iconImage;
  std::vector<engine::Ref<engine::SceneObject>> selectFlagItems;
  bool isAvailable = true;
  std::vector<engine::Ref<engine::SceneObject>> availableFlags;
  std::vector<engine::Ref<engine::SceneObject>> noAvailableFlags;
  engine::Ref<engine::Image> itemBg;
  engine::SpritePath choosedSprite;
  engine::SpritePath unChooseSprite;
};

class LotteryWheelElement : public LotteryBaseElement {
 public:
  static void Describe(engine::Type<LotteryWheelElement>& type);
  /// The sector spans `angle` degrees, centred on the cell.
  void SetAngleView(float angle);
  void SetColorView(const std::vector<engine::Color>& colours);

  engine::Ref<engine::Transform> bgItemParent;
  std::vector<engine::Ref<engine::Image>> bgFills;
};

class LotteryAxisMoveElement : public LotteryBaseElement {
 public:
  static void Describe(engine::Type<LotteryAxisMoveElement>& type) { type.Base<LotteryBaseElement>(); }
};

class LotteryFrameMoveElement : public LotteryBaseElement {
 public:
  static void Describe(engine::Type<LotteryFrameMoveElement>& type) { type.Base<LotteryBaseElement>(); }
};

class LotteryBaseControl : public engine::Component {
 public:
  struct LotteryEvents {
    static void Describe(engine::Type<LotteryEvents>& type);
    engine::EventList startEvent;
    engine::EventList knotItemEvent;    ///< The pointer passed onto another cell, given as the argument.
    engine::EventList rewardItemEvent;  ///< The spin's prize cell.
  };
  using ViewData = LotteryBaseElement::ViewData;

  static void Describe(engine::Type<LotteryBaseControl>& type);

  void OnFrame() override;

  void StartAction() { StartAction(-1); }
  /// Spins onto cell `forceRewardIndex`; -1 draws it. Refused while a spin runs.
  void StartAction(int forceRewardIndex);
  void SetDatas(const std::vector<std::shared_ptr<ViewData>>& datas);
  void FreshProbabilityList();
  /// The drawn prize's index, or -1 when the draw finds no range.
  int GetRandomActionListIndex();
  /// The index whose range holds `r`, or -1.
  int IndexOfDraw(float r) const;
  void CheckAvailable();
  bool CheckAvailable(LotteryBaseElement& cell);
  virtual bool CheckAvailable(ViewData& record);
  LotteryBaseElement* GetCurrentPointElement() const;
  void SetEase(engine::Tween& tween) const;
  void SetALllUnchoosed();
  bool inAction() const { return _inAction; }

  bool _inAction = false;  ///< A spin is running.

  LotteryEvents callbackEvents;
  engine::Ref<engine::Transform> itemsParent;
  engine::Ref<LotteryBaseElement> itemTemplate;
  std::vector<engine::Ref<LotteryBaseElement>> items;
  std::vector<std::shared_ptr<ViewData>> viewDatas;
  std::vector<engine::Vec3> actionRateList;  ///< Range start, range end and weight of each prize, as fractions.
  int targetElementIndex = -1;
  float duration = 2;
  engine::Ease tweenType = engine::Ease::OutSine;
  UIAnimationCurve tweenAnimationCurve;
  float delayInvokeRewardTime = 1;

 protected:
  virtual void ExcuteAction();
  virtual void ApplyLayout() {}
  virtual int GetCurrentPointElementIndex() const { return -1; }
  /// The animation has ended: the prize is the cell under the pointer now.
  void Finish();
  /// The base part of ExcuteAction: raises startEvent and marks the spin as running.
  void BeginAction();
  int CellCount() const { return static_cast<int>(items.size()); }
  engine::Transform* CellTransform(int index) const;

 private:
  engine::Ref<LotteryBaseElement> previous_;
};

/// The rotating wheel: one sector a cell round a pointer.
class LotteryWheelControl : public LotteryBaseControl {
 public:
  struct WheelColorData {
    static void Describe(engine::Type<WheelColorData>& type);
    bool operator==(const WheelColorData&) const = default;
    std::vector<engine::Color> bgColor;
  };

  static void Describe(engine::Type<LotteryWheelControl>& type);

  float selectorRotationOffset = 0;  ///< Degrees; above 0 and under half a sector.
  float elementAngleValue = 30;      ///< Degrees a cell, set by the layout.
  engine::Ref<engine::Transform> rotationRoot;
  int additionRoundCount = 2;
  std::vector<WheelColorData> wheelColorDatas;

  void ApplyLayout() override;
  int GetCurrentPointElementIndex() const override;

 protected:
  void ExcuteAction() override;

 private:
  float angle_ = 0;  ///< The root's angle as tweened, beyond 360.
};

/// One bulb round the spinner.
class FlashLight : public engine::Component {
 public:
  static void Describe(engine::Type<FlashLight>& type);
  void SetLightState(bool flag);
  std::vector<engine::Ref<engine::SceneObject>> onStateFlags;
  std::vector<engine::Ref<engine::SceneObject>> offStateFlags;
};

/// Blinks the bulbs in one of three patterns, in real time.
class FlashLightControl : public engine::Component {
 public:
  enum class LightState { Normal = 0, Random = 1, RuningHorseLamp = 2 };

  static void Describe(engine::Type<FlashLightControl>& type);
  void OnStart() override;
  void OnFrame() override;

  void GetItems();
  void ChangeState();
  void FreshState();
  void FreshNormalState();
  void FreshRandomState();
  void FreshHorseLampState();
  void ToggleAllLight(bool flag);
  static void SetLightState(FlashLight* light, bool flag);

  LightState lightState = LightState::Normal;
  engine::Ref<engine::Transform> lightsParent;
  std::vector<engine::Ref<FlashLight>> lightItems;
  int nowIndex = 0;
  int horseLampCount = 3;
  float stateInterval = 2;
  float stateTimeLeft = 0;
};

}  // namespace game

namespace game {

/// An endless strip of cells that slides past a fixed pointer, wrapping cells from one end to the other.
class LotteryAxisMoveControl : public LotteryBaseControl {
 public:
  enum class MoveDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

  static void Describe(engine::Type<LotteryAxisMoveControl>& type);

  void OnStart() override;
  void OnFrame() override;

  void ApplyLayout() override;
  int GetCurrentPointElementIndex() const override;
  void ClampItemPositions();
  int GetNearstItems(const engine::Transform& target) const;

  MoveDirection moveDirection = MoveDirection::RightToLeft;
  engine::Ref<engine::Transform> axisMoveRoot;
  engine::Ref<engine::Transform> centerPivot;
  engine::Ref<engine::Transform> minLimit;
  engine::Ref<engine::Transform> maxLimit;
  engine::Ref<engine::Transform> tempPivot;
  float elementOffset = 200;  ///< Local distance between neighbouring cells.
  int additionRoundCount = 2;
  bool keepClampItemPosition = true;

 protected:
  void ExcuteAction() override;

 private:
  bool Horizontal() const {
    return moveDirection == MoveDirection::LeftToRight || moveDirection == MoveDirection::RightToLeft;
  }
  float Sigma() const {
    return moveDirection == MoveDirection::LeftToRight || moveDirection == MoveDirection::BottomToTop ? 1.0f : -1.0f;
  }
  float Axis(engine::Vec3 v) const { return Horizontal() ? v.x : v.y; }
  void SetAxis(engine::Transform& t, float value) const;
  void AdjustAxis(engine::Transform& t, float by) const;
};

/// Cells in fixed slots and a highlight frame that hops from cell to cell.
class LotteryFrameMoveControl : public LotteryBaseControl {
 public:
  static void Describe(engine::Type<LotteryFrameMoveControl>& type);

  void OnStart() override;

  void ApplyLayout() override;
  int GetCurrentPointElementIndex() const override;
  void GetItemPositions();
  void ShowFrame(int index, std::function<void()> completion = nullptr);
  void HideFrame(std::function<void()> completion);
  void FadeFrame(float end, float seconds, std::function<void()> completion);
  void CheckChangeElement();
  int ClampElementIndex(int index) const;
  int moveDirection() const { return clockwise ? 1 : -1; }

  std::vector<engine::Ref<engine::Transform>> itemPositionParents;
  std::vector<engine::Ref<engine::Transform>> itemPositions;
  bool clockwise = true;
  float frameShowTweenDuration = 0.5f;
  float frameHideTweenDuration = 0.1f;
  engine::Ref<engine::CanvasGroup> frameCanvasGroup;
  bool skipUnavailableItems = true;
  int additionRoundCount = 2;
  float tempDuration = 0;
  int preValue = 0;
  int targetValue = 0;

 protected:
  void ExcuteAction() override;

 private:
  int fadeId_ = 0;  ///< Tells the running fade from one that was stopped.
};

}  // namespace game
