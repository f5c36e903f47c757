// A screen of the screen stack: the component on the root object of a screen template. The manager makes it, gives
// it its id and flags, and opens and closes it; the screen animates with the tween on its own object and a list of
// further tweens.
#pragma once

#include <vector>

#include "engine/reflect/event_list.h"
#include "engine/reflect/object.h"
#include "engine/scene/component.h"
#include "game/ui/widget/widget_name.h"

namespace engine {
class CanvasGroup;
}

namespace game {

class UITween;

/// The screen contract.
class IWidget {
 public:
  virtual ~IWidget() = default;
  virtual WidgetName Id() const = 0;
  virtual void SetId(WidgetName id) = 0;
  virtual bool IsActive() const = 0;
  virtual void SetIsActive(bool active) = 0;
  virtual bool IsPoolOnLoad() const = 0;
  virtual void SetIsPoolOnLoad(bool pool) = 0;
  virtual void Init() = 0;
  virtual void Show(bool IsPlayTween = true) = 0;
  virtual void Hide(bool IsPlayTween = true) = 0;
  virtual void UpdateWidget() = 0;
  virtual void DestroyWidget() = 0;
};

/// A parameterless event that screens and their templates listen to.
using WidgetEvent = engine::EventList;

class Widget : public engine::Component, public IWidget {
 public:
  static void Describe(engine::Type<Widget>& type);

  WidgetName Id() const override { return m_id; }
  void SetId(WidgetName id) override { m_id = id; }
  bool IsActive() const override { return m_isActive; }
  void SetIsActive(bool active) override { m_isActive = active; }
  bool IsPoolOnLoad() const override { return m_isPool; }
  void SetIsPoolOnLoad(bool pool) override { m_isPool = pool; }
  bool IsDialogWidget() const { return m_isDialog; }
  void SetIsDialogWidget(bool dialog) { m_isDialog = dialog; }

  /// The creation step: takes the UITween of the screen's own object. Screens that override it call this first.
  void OnCreate() override;
  /// Runs before each show of a push. Empty here.
  void Init() override {}
  /// Raises OnShow, activates the object and plays (or, without `IsPlayTween`, jumps to) the shown state of its
  /// tweens; the screen becomes interactable.
  void Show(bool IsPlayTween = true) final;
  /// Raises OnHide and plays the hide of its tweens, deactivating the object when its own tween ends (a screen
  /// without one stays active); without `IsPlayTween` it jumps to hidden and deactivates at once.
  void Hide(bool IsPlayTween = true) final;
  void SetShow() { Show(false); }
  void SetHide() { Hide(false); }
  void UpdateWidget() override {}
  /// Destroys the screen's object.
  void DestroyWidget() override;

  /// The tween on the screen's own object, looked up while none is known.
  UITween* UITweens();
  /// The canvas group on the screen's own object; logs when there is none.
  engine::CanvasGroup* CanvasGroup();

  WidgetName m_id = WidgetName::None;
  bool m_isActive = false;
  bool m_isPool = false;
  bool m_isDialog = false;
  engine::Ref<UITween> m_tween;
  std::vector<engine::Ref<UITween>> uiTweenList;  ///< Played with the screen.
  engine::Ref<engine::CanvasGroup> m_canvasGroup;
  WidgetEvent OnShow;  ///< At the start of every Show.
  WidgetEvent OnHide;  ///< At the start of every Hide.
};

}  // namespace game
