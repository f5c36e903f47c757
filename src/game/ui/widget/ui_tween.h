// The named UI tween: one property of its object moved between a show-start, a show-target and a hide value. Any code
// shows, hides or sets every enabled tween of a name without holding a reference, which is how screens and panels
// across the game appear and go. A show or hide sends "QELOUIShow" or "QELOUIHide" to the object after its delay, for
// the interface sounds on it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/reflect/event_list.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "game/ui/widget/ui_tween_values.h"

namespace engine {
class CanvasGroup;
class Graphic;
class RectTransform;
}  // namespace engine

namespace game {

/// The animated property.
enum class UITweenType : int32_t {
  uiPosition = 0,  ///< Anchored position, or the local position with `isTransfromPosition`.
  uiScale = 1,
  uiRotate = 2,         ///< Local Euler angles, turned the short way.
  uiRectTransfrom = 3,  ///< Size delta.
  uiColor = 4,          ///< The UI graphic's colour, or the sprite renderer's with `isSprite`.
  CanvasGroupAlpha = 5,
  uiColorGradient = 6,  ///< A position in `colorGradient`, whose colour is applied as for uiColor.
};

class UITween : public engine::Component {
 public:
  static void Describe(engine::Type<UITween>& type);

  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

  // --- This tween ---

  /// Plays from the show-start value to the show-target value after `showDelayTime`.
  void Show();
  /// Plays from the show-target value to the hide value after `hideDelayTime`.
  void Hide();
  /// Jumps to the state before showing (the show-start value).
  void SetShow();
  /// Jumps to the shown state.
  void SetTarget();
  /// Jumps to the hidden state.
  void SetHide();
  /// Plays Hide(); the callback takes no part.
  void PerformOnHideTweens(const std::function<void()>& callback = nullptr);

  // Shortcuts for buttons and events: the by-name operations with this tween's name.
  void ShowUIByName();
  void HideUIByName();
  void SetUIShowByName();
  void SetUITargetByName();
  void SetUIHideByName();
  /// ShowTween(tweenName) unless this tween is shown.
  void ShowAllThisName();
  /// HideTween(tweenName) unless this tween is hidden.
  void HideAllThisName();

  // --- Every enabled tween, by name. A name of "" does nothing. ---

  /// Show() on each tween of the name; without `ingorePreState` the shown ones are skipped.
  static void ShowTween(std::string_view tweenId, bool ingorePreState = true);
  static void ShowTween(UITween* item, bool ingorePreState = true);
  static void ShowTween(const std::vector<std::string>& tweenIds, bool ingorePreState = true);
  static void ShowTween(bool ingorePreState, const std::vector<std::string>& tweenIds);
  static void ShowTween(const std::vector<engine::Ref<UITween>>& items, bool ingorePreState = true);
  static void ShowTween(bool ingorePreState, const std::vector<engine::Ref<UITween>>& items);
  /// Hide() likewise; without `ingorePreState` the hidden ones are skipped.
  static void HideTween(std::string_view tweenId, bool ingorePreState = true);
  static void HideTween(UITween* item, bool ingorePreState = true);
  static void HideTween(const std::vector<std::string>& tweenIds, bool ingorePreState = true);
  static void HideTween(bool ingorePreState, const std::vector<std::string>& tweenIds);
  static void HideTween(const std::vector<engine::Ref<UITween>>& items, bool ingorePreState = true);
  static void HideTween(bool ingorePreState, const std::vector<engine::Ref<UITween>>& items);
  static void SetTweenShow(std::string_view tweenId);
  static void SetTweenShow(UITween* item);
  static void SetTweenShow(const std::vector<std::string>& tweenIds);
  static void SetTweenShow(const std::vector<engine::Ref<UITween>>& items);
  static void SetTweenTarget(std::string_view tweenId);
  static void SetTweenTarget(UITween* item);
  static void SetTweenTarget(const std::vector<std::string>& tweenIds);
  static void SetTweenTarget(const std::vector<engine::Ref<UITween>>& items);
  static void SetTweenHide(std::string_view tweenId);
  static void SetTweenHide(UITween* item);
  static void SetTweenHide(const std::vector<std::string>& tweenIds);
  static void SetTweenHide(const std::vector<engine::Ref<UITween>>& items);
  /// True when a tween of the name is animating (or waiting out its delay).
  static bool GetIsTweening(std::string_view tweenId);
  /// Shows (or jumps to shown, `withoutTween`) when `showFlag`, else hides (or jumps to hidden).
  static void ToggleToState(std::string_view tweenName, bool showFlag, bool ingorePreState = true,
                            bool withoutTween = false);
  static void ToggleToState(const std::vector<engine::Ref<UITween>>& items, bool showFlag, bool ingorePreState = true,
                            bool withoutTween = false);
  static void ToggleToState(bool showFlag, bool ingorePreState, bool withoutTween,
                            const std::vector<engine::Ref<UITween>>& items);

  /// The enabled tweens, in the order they were enabled.
  static std::vector<engine::Ref<UITween>> totalTweenList;

  // --- The property's value, for capture and for other components ---

  engine::Vec3 GetPositionValue();
  void SetPositionValue(engine::Vec3 value);
  engine::Vec3 GetRotationValue() const;
  void SetRotationValue(engine::Vec3 value);
  engine::Vec3 GetScaleValue() const;
  void SetScaleValue(engine::Vec3 value);
  engine::Vec2 GetUiRectSizeValue();
  void SetUiRectSizeValue(engine::Vec2 value);
  /// The sprite renderer's colour with `isSprite`, else the UI graphic's.
  engine::Color GetColorValue() { return uIComponentColor(); }
  void SetColorValue(engine::Color value) { SetuIComponentColor(value); }
  engine::Color uIComponentColor();
  void SetuIComponentColor(engine::Color value);
  /// The canvas group's alpha; 0 without one.
  float AlphaValue();
  void SetAlphaValue(float value);
  /// Sets `currentGradient` and applies its colour.
  void SetGradientValue(float value);
  /// Applies the colour of `colorGradient` at `currentGradient`.
  void UpdateCurrentGradientColorValue();
  static void UpdateCurrentGradientColorValue(const std::vector<engine::Ref<UITween>>& items);

  engine::RectTransform* GetRectTrandform();
  engine::Graphic* GetImage();
  engine::Component* GetSpriteRender();
  engine::CanvasGroup* GetCanvasGroup();
  /// Adds a canvas group to the object when it has none.
  engine::CanvasGroup* CheckAndAddCanvasGroup();
  UITween* GetTweenHandler() const { return m_handler.Get(); }

  // Designer aids: store the property's current value as the value of one state.
  void UpdateShowStartValue();
  void UpdateTargetValue();
  void UpdateHideValue();
  static void UpdateShowStartValue(const std::vector<engine::Ref<UITween>>& items);
  static void UpdateTargetValue(const std::vector<engine::Ref<UITween>>& items);
  static void UpdateHideValue(const std::vector<engine::Ref<UITween>>& items);

  /// Copies the settings of `source` onto `target`: all but the gradient and its positions; a root target that is
  /// the source's own object becomes the target's own object.
  static void PaterConfigureFromTemplateTween(UITween& target, const UITween& source);

  UITweenType tweenType = UITweenType::uiPosition;
  std::string tweenName;  ///< Matched exactly by the by-name operations.
  float showTime = 0.5f;  ///< Seconds of one show pass.
  float hideTime = 0.5f;
  float showDelayTime = 0;  ///< Seconds before the show starts; also the wait of its message and start event.
  float hideDelayTime = 0;
  engine::Ease showEase = engine::Ease::Linear;
  bool useShowAnmation = false;  ///< Ease the show with `showAnimationCurve`.
  bool useHideAnmation = false;
  UIAnimationCurve showAnimationCurve;
  UIAnimationCurve hideAnimationgCurve;
  engine::Ease hideEase = engine::Ease::Linear;
  bool ignoreTimeScale = true;  ///< Animations and delays run on real time, so menus move while the game is frozen.
  int showLoopTime = 1;         ///< Passes; -1 endless.
  int hideLoopTime = 1;
  engine::LoopType showLoopType = engine::LoopType::Restart;
  engine::LoopType hideLoopType = engine::LoopType::Restart;
  bool autoPlay = false;        ///< Show this tween at start.
  bool autoPlayThisID = false;  ///< Show every tween of this name at start.
  bool isTweening = false;
  bool isRelated = false;  ///< The end value is an offset from the current one, and nothing jumps to a start value.
  bool isTransfromPosition = false;
  bool isSprite = false;
  bool isShow = false;  ///< Last state entered; both flags are false at first.
  bool isHide = false;
  bool useTweenOverCall = false;  ///< Chain to the tweens named below when an animation ends.
  std::string ShowOverNextIDToPlayer;
  std::string HideOverNextIDToPlayer;
  float ShowOverNextIDToPlayerDelay = 0;
  float HideOverNextIDToPlayerDelay = 0;
  bool showOverIsUseShow = true;  ///< The chained call shows (else hides) the named tweens.
  bool HideOverIsUseShow = true;
  engine::Vec3 showStartPosition{0}, showTargetPosition{0}, hidePosition{0};
  engine::Vec3 showStartScale{0}, showTargetScale{0}, hideScale{0};
  engine::Vec3 showStartAngle{0}, showTargetAngle{0}, hideAngle{0};  ///< Degrees.
  engine::Vec2 showStartSize{0}, showTargetSize{0}, hideSize{0};
  engine::Color showStartColor{0, 0, 0, 0}, showTargetColor{0, 0, 0, 0}, hideColor{0, 0, 0, 0};
  float startAlpha = 0, showTargetAlpha = 0, hideAlpha = 0;
  ColorGradient colorGradient;
  float currentGradient = 0;  ///< 0 to 1.
  float showStartColorGradient = 0, showTargetColorGradient = 0, hideColorGradient = 0;
  bool hideActive = false;                      ///< `rootTarget`'s active flag after a hide.
  bool showActive = true;                       ///< `rootTarget`'s active flag after a show.
  engine::Ref<engine::SceneObject> rootTarget;  ///< Switched with the tween's state.
  /// Runs once, when the next animation ends. Set by code only.
  std::function<void()> OverCallBack;
  engine::EventList TweenStartEvent;  ///< After a show's delay, and at SetShow.
  engine::EventList TweenOverEvent;   ///< When an animation ends, and at SetHide.

 private:
  enum class State { ShowStart, ShowTarget, Hide };

  UITweenProperty Property();
  UITweenValue ValueOf(State state) const;
  float GradientOf(State state) const;
  void Jump(State state);
  void Animate(bool show);
  void Stop();
  void ApplyRoot();
  void TweenOver();
  void Chain(const std::string& next, float delay, bool useShow);
  void Capture(State state);
  /// The id of the gradient tween: this component.
  engine::TweenId GradientTweenId() const;

  /// Every registered tween of `name`, as the call begins; each then acts even if the walk disables it.
  static std::vector<engine::Ref<UITween>> Named(std::string_view name);
  static void Register(UITween& tween);
  static void JumpEach(const std::vector<engine::Ref<UITween>>& items, void (UITween::*jump)());

  engine::Ref<UITween> m_handler;
  engine::Ref<engine::RectTransform> rectTransform_;
  engine::Ref<engine::Graphic> graphic_;
  engine::Ref<engine::Component> spriteRenderer_;
  engine::Ref<engine::CanvasGroup> canvasGroup_;
};

}  // namespace game
