// Small pieces of the garage scene: the pop of the unlock buttons, the swipe that changes the truck, the bystanders
// and an older row of paint, wheel and board buttons.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/reflect/object.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "game/core/data/records.h"

namespace engine {
class Animator;
class Camera;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace game {

class UITweenList;

/// Pops up to three unlock buttons from half size back to their own with an elastic ease.
class UnlockAnimate : public engine::Component {
 public:
  static void Describe(engine::Type<UnlockAnimate>& type);

  void OnStart() override;
  /// Shows the tween group, pops the second and third at once and the first 0.1 s later.
  void shake();
  void Play1() { Pop(0, s1); }
  void Play2() { Pop(1, s2); }
  void Play3() { Pop(2, s3); }

  std::vector<engine::Ref<engine::Transform>> list;
  engine::Vec3 s1{1, 1, 1}, s2{1, 1, 1}, s3{1, 1, 1};
  engine::Ref<UITweenList> tweenList;

 private:
  void Pop(size_t index, engine::Vec3 scale);
};

/// A horizontal swipe of the primary pointer anywhere on the screen shows the next or the previous truck.
class TouchMoveBtn : public engine::Component {
 public:
  static void Describe(engine::Type<TouchMoveBtn>& type);
  void OnFrame() override;

  engine::Vec3 lastTouchPos{0, 0, 0};  ///< Screen pixels.
  bool flag = false;                   ///< A swipe is being watched.
};

/// A bystander of the garage: changes gesture now and then and turns to face the camera.
class GaragePeopleAI : public engine::Component {
 public:
  static void Describe(engine::Type<GaragePeopleAI>& type);

  void OnEnable() override;
  /// The gesture now shown, one of `AnimParameters`.
  const std::string& currentGesture() const { return currentGesture_; }

  bool alwayFaceCamera = true;
  engine::Ref<engine::Animator> animator;  ///< The figure's own when none is set.
  engine::Ref<engine::Camera> _Camera;
  bool doChangeGuesture = true;
  engine::Vec2 changeGuesTimeRange{1, 6};  ///< Seconds of game time between gestures.
  bool isAnimName = false;  ///< The names below are the animator's states; else they are its bool parameters.
  std::vector<std::string> AnimParameters{"CrossArm", "Wave", "HandOnHips"};
  engine::Ref<engine::Transform> target;
  engine::Ref<engine::Transform> current;
  engine::Vec3 targetForward{0, 0, 1};
  int direction = 1;

 private:
  engine::Routine Gestures();
  engine::Routine Facing();
  std::string currentGesture_;
};

/// An older paint, wheel or board button: shows the item, and buys it with money or a video.
class ItemBuyButton : public engine::Component {
 public:
  enum class ItemType { wheel = 0, paint = 1, board = 2 };

  static void Describe(engine::Type<ItemBuyButton>& type);

  void LoadData(RecordRef<ItemData> item);
  void SetLock();
  void SetUnLock();
  void OnClick();
  void ChangeData();
  void BuyYes();
  void SuccedWatchADs();
  void GoShop();

  engine::Ref<engine::Image> paintColor;
  engine::Ref<engine::Image> button;
  engine::Ref<engine::Image> carlock;
  engine::Ref<engine::Text> needmoney;
  RecordRef<ItemData> data;
  ItemType type = ItemType::paint;

 private:
  void Unlock();
};

class ItemListCtrl : public engine::Component {
 public:
  static void Describe(engine::Type<ItemListCtrl>& type);

  void OnStart() override;
  void CreatList(const RecordList<ItemData>& items);
  void GetChildrenItemList();

  engine::Ref<engine::RectTransform> plane;
  engine::Ref<engine::SceneObject> copyobj;
  std::vector<engine::Ref<engine::SceneObject>> list;
  engine::Vec2 itemSize{100, 100};
  std::vector<engine::Ref<ItemBuyButton>> itemButtonList;
};

/// The yard round the turntable dressed as the player's chosen map: of its scenery groups, only the one of the
/// player record's `nowScene` is active (the first when none matches).
class MapScenery : public engine::Component {
 public:
  struct Group {
    static void Describe(engine::Type<Group>& type);
    std::string map;  ///< A map record's key, such as "scene2".
    engine::Ref<engine::SceneObject> root;
  };

  static void Describe(engine::Type<MapScenery>& type);

  void OnCreate() override;
  void Show(std::string_view map);

  std::vector<Group> groups;
};

}  // namespace game
