/*
 * Shows and hides a single screen: raises its event, drives its tweens, then switches the object,
 * the m_isActive flag and the canvas group. Show activates the object before any tween starts,
 * while an animated Hide leaves deactivation to a callback on the screen's own tween. The tween
 * and canvas group references are filled on first use and looked up again once they are null.
 */
#include "game/ui/widget/widget.h"

#include "engine/base/log.h"
#include "engine/reflect/type.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "game/ui/widget/ui_tween.h"

namespace game {
namespace {

engine::Registration<Widget> registration("Widget");

}  // namespace

void Widget::Describe(engine::Type<Widget>& type) {
  type.Base<engine::Component>()
      .Field("m_id", &Widget::m_id)
      .Field("m_isActive", &Widget::m_isActive)
      .Field("m_isPool", &Widget::m_isPool)
      .Field("m_isDialog", &Widget::m_isDialog)
      .Field("m_tween", &Widget::m_tween)
      .Field("uiTweenList", &Widget::uiTweenList)
      .Field("m_canvasGroup", &Widget::m_canvasGroup)
      .Field("OnShow", &Widget::OnShow)
      .Field("OnHide", &Widget::OnHide)
      .Operation("Init", &Widget::Init)
      .Operation("Show", &Widget::Show)
      .Operation("Hide", &Widget::Hide)
      .Operation("SetShow", &Widget::SetShow)
      .Operation("SetHide", &Widget::SetHide)
      .Operation("UpdateWidget", &Widget::UpdateWidget)
      .Operation("DestroyWidget", &Widget::DestroyWidget);
}

void Widget::OnCreate() {
  // Without a UITween on the object, a reference already in m_tween is kept, and UITweens() goes
  // on returning it.
  if (UITween* own = GetComponent<UITween>()) m_tween = own;
}

UITween* Widget::UITweens() {
  if (!m_tween) m_tween = GetComponent<UITween>();
  return m_tween.Get();
}

engine::CanvasGroup* Widget::CanvasGroup() {
  if (!m_canvasGroup) m_canvasGroup = GetComponent<engine::CanvasGroup>();
  if (!m_canvasGroup) engine::LogInfo("<color=red>Attach CanvasGroup with Widget GameObject:</color>");
  return m_canvasGroup.Get();
}

void Widget::Show(bool IsPlayTween) {
  OnShow.Invoke();
  sceneObject().SetActive(true);
  UITween* own = UITweens();
  if (IsPlayTween) {
    if (own) own->Show();
    UITween::ShowTween(uiTweenList, true);
  } else {
    if (own) own->SetTarget();
    UITween::SetTweenTarget(uiTweenList);
  }
  m_isActive = true;
  if (engine::CanvasGroup* group = CanvasGroup()) group->interactable = true;
}

void Widget::Hide(bool IsPlayTween) {
  OnHide.Invoke();
  UITween* own = UITweens();
  if (IsPlayTween) {
    if (own) {
      // Set before the hide starts, so it is in place however soon the tween ends. The callback
      // holds a Ref, since the object may be destroyed while the tween still runs.
      own->OverCallBack = [screen = engine::Ref<engine::SceneObject>(&sceneObject())] {
        if (engine::SceneObject* object = screen.Get()) object->SetActive(false);
      };
      own->Hide();
    }
    UITween::HideTween(uiTweenList, true);
  } else {
    if (own) own->SetHide();
    UITween::SetTweenHide(uiTweenList);
    sceneObject().SetActive(false);
  }
  // False from here on, even though the object stays active until an animated hide ends.
  m_isActive = false;
}

void Widget::DestroyWidget() { world().Destroy(&sceneObject()); }

}  // namespace game
