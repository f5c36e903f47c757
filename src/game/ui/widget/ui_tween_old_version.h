// The earlier form of the named UI tween, kept for objects that still carry it: the same five properties and by-name
// control, found by searching the scene, with no registry, root object, canvas alpha or gradient.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/reflect/event_list.h"
#include "engine/reflect/object.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "game/ui/widget/ui_tween_values.h"

namespace engine {
class Graphic;
class RectTransform;
}  // namespace engine

namespace game {

class UITween;

class UITween_OldVersion : public engine::Component {
 public:
  enum class UITweenType : int32_t { uiPosition = 0, uiScale = 1, uiRotate = 2, uiRectTransfrom = 3, uiColor = 4 };
  /// Raised when a show or hide animation ends.
  using TweenOverEvent = engine::EventList;

  static void Describe(engine::Type<UITween_OldVersion>& type);

  void OnCreate() override;
  void OnStart() override;

  void Show();
  void Hide();
  /// Jumps to the show-start value; the shown and hidden flags stay as they are.
  void SetShow();
  void SetTarget();
  void SetHide();
  void ShowUIByName() { ShowTween(tweenName); }
  void HideUIByName() { HideTween(tweenName); }
  void SetUIShowByName() { SetTweenShow(tweenName); }
  void SetUITargetByName() { SetTweenTarget(tweenName); }
  void SetUIHideByName() { SetTweenHide(tweenName); }
  void ShowAllThisName();
  void HideAllThisName();
  /// Puts a UITween with the same settings on this object (the same one on later calls) and gives it.
  UITween* ChangeToNewVersion();

  // Every enabled legacy tween of the scene with that name; an empty name does nothing.
  static void ShowTween(std::string_view tweenId);
  static void ShowTween(const std::vector<std::string>& tweenIds);
  static void HideTween(std::string_view tweenId);
  static void HideTween(const std::vector<std::string>& tweenIds);
  static void SetTweenShow(std::string_view tweenId);
  static void SetTweenShow(const std::vector<std::string>& tweenIds);
  static void SetTweenTarget(std::string_view tweenId);
  static void SetTweenTarget(const std::vector<std::string>& tweenIds);
  static void SetTweenHide(std::string_view tweenId);
  static void SetTweenHide(const std::vector<std::string>& tweenIds);
  static bool GetIsTweening(std::string_view tweenId);

  UITweenType tweenType = UITweenType::uiPosition;
  std::string tweenName;
  float showTime = 0.5f;
  float hideTime = 0.5f;
  float showDelayTime = 0;
  float hideDelayTime = 0;
  engine::Ease showEase = engine::Ease::Linear;
  bool useShowAnmation = false;
  bool useHideAnmation = false;
  UIAnimationCurve showAnimationCurve;
  UIAnimationCurve hideAnimationgCurve;
  engine::Ease hideEase = engine::Ease::Linear;
  bool ignoreTimeScale = true;
  int showLoopTime = 1;
  engine::LoopType showLoopType = engine::LoopType::Restart;
  int hideLoopTime = 1;
  engine::LoopType hideLoopType = engine::LoopType::Restart;
  bool autoPlay = false;
  bool autoPlayThisID = false;
  bool isTweening = false;
  bool isRelated = false;
  bool isTransfromPosition = false;
  bool isSprite = false;
  bool isShow = false;
  bool isHide = false;
  bool useTweenOverCall = false;
  std::string ShowOverNextIDToPlayer;
  std::string HideOverNextIDToPlayer;
  float ShowOverNextIDToPlayerDelay = 0;
  float HideOverNextIDToPlayerDelay = 0;
  bool showOverIsUseShow = true;
  bool HideOverIsUseShow = true;
  engine::Vec3 showStartPosition{0}, showTargetPosition{0}, hidePosition{0};
  engine::Vec3 showStartScale{0}, showTargetScale{0}, hideScale{0};
  engine::Vec3 showStartAngle{0}, showTargetAngle{0}, hideAngle{0};
  engine::Vec2 showStartSize{0}, showTargetSize{0}, hideSize{0};
  engine::Color showStartColor{0, 0, 0, 0}, showTargetColor{0, 0, 0, 0}, hideColor{0, 0, 0, 0};
  TweenOverEvent OnOver;
  engine::Ref<UITween> newVersionTween;

 private:
  enum class State { ShowStart, ShowTarget, Hide };

  UITweenProperty Property();
  UITweenValue ValueOf(State state) const;
  void Animate(bool show);
  void TweenOver();
  void Chain(const std::string& next, float delay, bool useShow);

  engine::Ref<engine::RectTransform> rectTransform_;
  engine::Ref<engine::Graphic> graphic_;
};

/// Holds a reference to one legacy tween.
class TweenSaver : public engine::Component {
 public:
  static void Describe(engine::Type<TweenSaver>& type);

  engine::Ref<UITween_OldVersion> tween;
};

}  // namespace game
