/*
 * Opens, stacks and closes screens using two lists: m_stack holds the open screens, top first, and
 * m_pooledWidgets holds the instances made, open or not. Push takes an instance from the second
 * list or makes one from its table row, shows it and puts it at the front of the stack. Pop shows
 * the screen below, hides the closing one and either keeps it for reuse or has it destroyed after
 * its tween. Screens can also be destroyed elsewhere, which leaves null references, so Push, Pop
 * and SetPopOver purge both lists before using them.
 */
#include "game/ui/widget/widget_manager.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/text_format.h"
#include "engine/reflect/type.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "game/core/utility/extensity_lists.h"
#include "game/ui/widget/compositie_widget.h"
#include "game/ui/widget/ui_tween.h"
#include "game/ui/widget/widget_database.h"

namespace game {
namespace {

engine::Registration<WidgetPushData> pushDataRegistration("WidgetPushData");
engine::Registration<WidgetManager> managerRegistration("WidgetManager");

using Lists = ExtensityMethodLibrary::ExtensityLists;

void SetInteractable(Widget& widget, bool interactable) {
  if (engine::CanvasGroup* group = widget.CanvasGroup()) group->interactable = interactable;
}

}  // namespace

void WidgetPushData::Describe(engine::Type<WidgetPushData>& type) {
  type.Field("compositieId", &WidgetPushData::compositieId)
      .Field("id", &WidgetPushData::id)
      .Field("isPlayHideTween", &WidgetPushData::isPlayHideTween)
      .Field("lastActive", &WidgetPushData::lastActive)
      .Field("lastInteractive", &WidgetPushData::lastInteractive)
      .Field("firstChild", &WidgetPushData::firstChild)
      .Field("isPlayShowTween", &WidgetPushData::isPlayShowTween);
}

Widget* WidgetPushData::Push() const {
  WidgetManager* manager = WidgetManager::Instance();
  if (!manager) {
    engine::LogError("There is no WidgetManager in the scene to push {}", game::ToText(id));
    return nullptr;
  }
  return manager->Push(compositieId, id, isPlayHideTween, lastActive, lastInteractive, firstChild, isPlayShowTween);
}

std::string WidgetPushData::ToText() const {
  // The game:: prefix is needed because inside this struct the member ToText hides the free
  // function of that name. firstChild and isPlayShowTween are not part of the text.
  return engine::Format("{0}, {1}, {2}, {3}, {4}", game::ToText(compositieId), game::ToText(id),
                        engine::ToText(isPlayHideTween), engine::ToText(lastActive), engine::ToText(lastInteractive));
}

// Push, Pop, UpdateWidget, PushWidgets and GetWidget are spelled with a signature or a cast
// wherever the name alone would not tell the compiler which overload is meant. A changed parameter
// list must be changed here too. The Push that takes a WidgetPushData pointer is not registered.
void WidgetManager::Describe(engine::Type<WidgetManager>& type) {
  type.Base<engine::Component>()
      .Field("m_parent", &WidgetManager::m_parent)
      .Field("additionParent", &WidgetManager::additionParent)
      .Field("m_stack", &WidgetManager::m_stack)
      .Field("m_pooledWidgets", &WidgetManager::m_pooledWidgets)
      .Field("m_database", &WidgetManager::m_database)
      .Operation<Widget*(WidgetName, bool, bool, bool, bool, bool)>("Push", &WidgetManager::Push)
      .Operation<Widget*(WidgetName, WidgetName, bool, bool, bool, bool, bool)>("Push", &WidgetManager::Push)
      .Operation<void(bool)>("Pop", &WidgetManager::Pop)
      .Operation<void(WidgetName, bool)>("Pop", &WidgetManager::Pop)
      .Operation("SetPopOver", &WidgetManager::SetPopOver)
      .Operation("SetPushOver", &WidgetManager::SetPushOver)
      .Operation("CheckTopWidget", &WidgetManager::CheckTopWidget)
      .Operation("GetTopWidget", &WidgetManager::GetTopWidget)
      .Operation<void(WidgetName)>("UpdateWidget", &WidgetManager::UpdateWidget)
      .Operation("UnWindStack", &WidgetManager::UnWindStack)
      .Operation("ClearNullItems", &WidgetManager::ClearNullItems)
      .Operation("nowStackSize", &WidgetManager::nowStackSize)
      .Operation<Widget*(const std::vector<WidgetName>&)>("PushWidgets", &WidgetManager::PushWidgets)
      .Operation<Widget*(bool, bool, const std::vector<WidgetName>&)>("PushWidgets", &WidgetManager::PushWidgets)
      .Operation<Widget*(bool, bool, bool, bool, const std::vector<WidgetName>&)>("PushWidgets",
                                                                                  &WidgetManager::PushWidgets)
      .Operation<void(const std::vector<WidgetPushData>&)>("PushWidgets", &WidgetManager::PushWidgets)
      .Operation("GetWidget", static_cast<Widget* (WidgetManager::*)(WidgetName) const>(&WidgetManager::GetWidget))
      .Operation("GetWidget", static_cast<Widget* (WidgetManager::*)(int) const>(&WidgetManager::GetWidget))
      .Operation("GetWidgetTemplatePath", &WidgetManager::GetWidgetTemplatePath);
}

void WidgetManager::OnCreate() {
  wSingleton<WidgetManager>::OnCreate();
  if (m_instance.Get() != this) return;  // a second manager, on its way out
  if (!m_parent) {
    engine::SceneObject* parent = world().FindWithTag("Parent");
    if (!parent) {
      engine::LogError("<color=red>Create new tag Parent & assign it to Canvas(parent):</color>");
      return;
    }
    m_parent = &parent->transform();
  }
  // m_stack is a reflected field and could arrive filled from data; no screen counts as open at
  // the start.
  m_stack.clear();
}

// --- The table ---

WidgetDatabase* WidgetManager::Database() {
  // A failed load leaves the reference null, so the next call tries again.
  if (!m_database) {
    if (engine::SceneObject* table = world().LoadTemplate("WidgetDatabase")) {
      m_database = table->GetComponent<WidgetDatabase>();
    }
  }
  return m_database.Get();
}

// The result points into the table's vector, so use it before the table's rows change.
const WidgetData* WidgetManager::GetWidgetData(WidgetName id) {
  WidgetDatabase* table = Database();
  const WidgetData* row = table ? table->Find(id) : nullptr;
  if (!row) engine::LogError("Didn't Find Target Widget prefab :{}", game::ToText(id));
  return row;
}

std::string WidgetManager::GetWidgetTemplatePath(WidgetName id) {
  const WidgetData* row = GetWidgetData(id);
  return row ? row->perfabPath.path : std::string();
}

Widget* WidgetManager::GetPooledWidget(WidgetName id) const {
  for (const engine::Ref<Widget>& entry : m_pooledWidgets) {
    // Null entries are stepped over, since this const lookup does not purge the list itself.
    if (Widget* widget = entry.Get(); widget && widget->m_id == id) return widget;
  }
  return nullptr;
}

// Walks from the newest canvas back to the oldest. With canvases A then B listed and B's object
// inactive, the result is A's transform; with neither active it is m_parent.
engine::Transform* WidgetManager::TopAvailableParent() {
  Lists::ClearNullItem(additionParent);
  for (auto at = additionParent.rbegin(); at != additionParent.rend(); ++at) {
    if (engine::Canvas* canvas = at->Get(); canvas && canvas->sceneObject().activeInHierarchy()) {
      return &canvas->transform();
    }
  }
  return m_parent.Get();
}

// --- Push ---

Widget* WidgetManager::Push(WidgetName id, bool isPlayHideTween, bool lastActive, bool lastInteractive, bool firstChild,
                            bool isPlayShowTween) {
  engine::LogInfo("start Push{} --> Time :{}", game::ToText(id), engine::ToText(world().time().time()));
  ClearNullItems();
  Widget* top = GetTopWidget();
  // Pushing the screen that is already on top changes nothing: neither Init nor Show runs, and the
  // other arguments are ignored.
  if (top && top->m_id == id) return top;
  const WidgetData* row = GetWidgetData(id);
  if (!row) return nullptr;  // nothing changes for a screen the table does not know

  if (top) {
    // The new screen's dialog flag comes from its table row because its instance may not exist
    // yet. With lastActive true, a dialog over a dialog hides the lower one, while a dialog over
    // an ordinary screen leaves it open.
    const bool hide = !lastActive || (row->dialogWidget && top->m_isDialog);
    if (hide) top->Hide(isPlayHideTween);
    // Applies to a screen that stays open as well as to a hidden one. Show sets the flag back to
    // true when the screen is shown again.
    SetInteractable(*top, lastInteractive);
    if (hide) m_stack.erase(m_stack.begin());
  }

  Widget* widget = GetPooledWidget(id);
  // Only instances marked m_isPool are reused. Another instance with this id may still be in the
  // list while its hide tween runs and its destruction is pending, so a fresh copy is made
  // instead.
  if (!widget || !widget->m_isPool) {
    engine::SceneObject* copy = row->perfabPath.Instantiate(world());
    widget = copy ? copy->GetComponent<Widget>() : nullptr;
    if (!widget) {
      if (copy) {
        engine::LogError("templates/{}.json: the screen {} needs a Widget on its root", row->perfabPath.path,
                         game::ToText(id));
        // Nothing else refers to this copy, so it would otherwise stay in the world.
        world().Destroy(copy);
      }
      return nullptr;
    }
    // The table row overrides whatever the template set in these three fields. The id must be set
    // before the instance is listed, since GetPooledWidget and GetWidget match on it.
    widget->m_isPool = row->PoolOnLoad;
    widget->m_isDialog = row->dialogWidget;
    widget->m_id = id;
    // Listed even when PoolOnLoad is false, so that UnWindStack can reach every instance made
    // here.
    m_pooledWidgets.emplace_back(widget);
  }

  // A screen with its own canvas keeps its place in the hierarchy and becomes a candidate parent
  // for later screens. One without a canvas is attached below the newest active canvas, and this
  // is redone when an instance is reused.
  if (engine::Canvas* canvas = widget->GetComponent<engine::Canvas>()) {
    additionParent.emplace_back(canvas);
  } else {
    widget->transform().SetParent(TopAvailableParent(), false);
  }
  if (firstChild) {
    widget->transform().SetAsFirstSibling();
  } else {
    widget->transform().SetAsLastSibling();
  }

  // Init and Show run screen code and OnShow listeners, which may destroy the screen. The raw
  // pointer is therefore used again only after this Ref has been checked.
  const engine::Ref<Widget> pushed(widget);
  widget->Init();
  if (pushed) widget->Show(isPlayShowTween);
  if (!pushed) return nullptr;
  // Inserted only after Show, so during Init and OnShow GetTopWidget does not yet give this
  // screen. If an OnShow listener of A pushes B, B enters the stack first and A then lands above
  // it: A, B.
  m_stack.insert(m_stack.begin(), pushed);
  return widget;
}

Widget* WidgetManager::Push(WidgetName compositieId, WidgetName id, bool isPlayHideTween, bool lastActive,
                            bool lastInteractive, bool firstChild, bool isPlayShowTween) {
  WidgetDatabase* table = Database();
  // Asks the table directly rather than through GetWidgetData, because a tab without a row of its
  // own is a normal case here and should not log an error.
  const bool ownRow = table && table->Find(id);
  const WidgetName pushed = compositieId != WidgetName::None && !ownRow ? compositieId : id;
  Widget* widget = Push(pushed, isPlayHideTween, lastActive, lastInteractive, firstChild, isPlayShowTween);
  if (!widget) return nullptr;
  // Skipped when id was opened as a screen of its own. If the composite was already on top, Push
  // returned it untouched and only its tab changes here.
  if (widget->m_id == compositieId) {
    if (auto* composite = dynamic_cast<CompositieWidget*>(widget)) {
      composite->ChangeToWidget(id, isPlayHideTween, isPlayShowTween);
    } else {
      engine::LogError("{} is pushed as a composite screen but is none", game::ToText(compositieId));
    }
  }
  return widget;
}

Widget* WidgetManager::Push(const WidgetPushData* data) { return data ? data->Push() : nullptr; }

Widget* WidgetManager::SetPushOver(WidgetName id, bool lastActive, bool lastInteractive, bool firstChild) {
  return Push(id, false, lastActive, lastInteractive, firstChild, false);
}

Widget* WidgetManager::PushWidgets(const std::vector<WidgetName>& ids) {
  return PushWidgets(true, false, false, true, ids);
}

Widget* WidgetManager::PushWidgets(bool lastActive, bool isPlayShowTween, const std::vector<WidgetName>& ids) {
  return PushWidgets(lastActive, false, false, isPlayShowTween, ids);
}

Widget* WidgetManager::PushWidgets(bool lastActive, bool lastInteractive, bool firstChild, bool isPlayShowTween,
                                   const std::vector<WidgetName>& ids) {
  Widget* last = nullptr;
  for (size_t i = 0; i < ids.size(); ++i) {
    // With three ids and isPlayShowTween true, the first two play their show tween and the third
    // jumps. The return value is that of the final push alone, so it is null for an empty list or
    // when the last id could not be opened.
    last = Push(ids[i], false, lastActive, lastInteractive, firstChild, isPlayShowTween && i + 1 != ids.size());
  }
  return last;
}

void WidgetManager::PushWidgets(const std::vector<WidgetPushData>& datas) {
  // Each entry brings its own flags and goes through WidgetManager::Instance(), not through this
  // object.
  for (const WidgetPushData& data : datas) data.Push();
}

// --- Pop ---

void WidgetManager::DestroyAfterHide(Widget& widget) {
  // Call this after Hide(true), which assigns the same OverCallBack and would overwrite this one.
  // Both captures are Refs because the manager or the screen may be gone when the tween ends; a
  // missing screen ends the callback, a missing manager only skips the list removal.
  auto destroy = [manager = engine::Ref<WidgetManager>(this), screen = engine::Ref<Widget>(&widget)] {
    Widget* doomed = screen.Get();
    if (!doomed) return;
    if (WidgetManager* owner = manager.Get()) Lists::RemoveListElement(owner->m_pooledWidgets, screen);
    doomed->DestroyWidget();
  };
  if (UITween* own = widget.UITweens()) {
    own->OverCallBack = destroy;  // in place of the deactivation that Hide set
  } else {
    // Without an own tween there is no end to wait for, so the tweens in uiTweenList are not
    // awaited either.
    destroy();
  }
}

void WidgetManager::Pop(bool isPlayShowTween) {
  ClearNullItems();
  if (m_stack.empty()) {
    engine::LogInfo("<color=red>There is no more Widget in stack:</color>");
    return;
  }
  // Kept as a Ref and later removed by value, because the Show and Hide below run listeners that
  // may change the stack or destroy this screen.
  const engine::Ref<Widget> top = m_stack.front();
  if (m_stack.size() >= 2) {
    Widget* below = m_stack[1].Get();
    // Push takes hidden screens off the stack, so this one was left open under the top. Show
    // raises its OnShow again and makes it interactable once more.
    below->Show(isPlayShowTween && below->m_isDialog);
  }
  if (Widget* closing = top.Get()) {
    closing->Hide(true);
    // A pooled screen stays in m_pooledWidgets, where the next Push of its id finds it.
    if (!closing->m_isPool) DestroyAfterHide(*closing);
  }
  Lists::RemoveListElement(m_stack, top);
}

void WidgetManager::Pop(WidgetName id, bool isPlayShowTween) {
  // Screens destroyed by other means are skipped rather than used.
  ClearNullItems();
  if (m_stack.empty()) {
    engine::LogInfo("<color=red>There is no more item in stack:</color>");
    return;
  }
  if (m_stack.size() >= 2) m_stack[1]->Show(isPlayShowTween);
  Widget* widget = GetWidget(id);
  if (!widget) {
    engine::LogInfo("<color=red>There is no Active Widget by this Id:</color> {}", game::ToText(id));
    return;
  }
  // Hide raises OnHide, whose listeners may destroy the screen, so it is checked through this Ref
  // before its flag is read.
  const engine::Ref<Widget> closing(widget);
  widget->Hide(true);
  if (closing && !closing->m_isPool) DestroyAfterHide(*closing);
  Lists::RemoveListElement(m_stack, closing);
}

// Unlike Pop, this neither shows the screen below nor destroys the closed one, whatever its
// m_isPool says.
void WidgetManager::SetPopOver(WidgetName id) {
  ClearNullItems();
  if (m_stack.empty()) {
    engine::LogInfo("<color=red>There is no more item in stack:</color>");
    return;
  }
  Widget* widget = GetWidget(id);
  if (!widget) {
    engine::LogInfo("<color=red>There is no Active Widget by this Id:</color> {}", game::ToText(id));
    return;
  }
  const engine::Ref<Widget> closing(widget);
  widget->Hide(false);
  Lists::RemoveListElement(m_stack, closing);
}

// --- Queries ---

Widget* WidgetManager::GetWidget(WidgetName name) const {
  for (const engine::Ref<Widget>& entry : m_stack) {
    if (Widget* widget = entry.Get(); widget && widget->m_id == name) return widget;
  }
  return nullptr;
}

Widget* WidgetManager::GetWidget(int index) const {
  return index >= 0 && index < nowStackSize() ? m_stack[static_cast<size_t>(index)].Get() : nullptr;
}

// Can be null with a non-empty stack too, when the top screen was destroyed and the list has not
// been purged since.
Widget* WidgetManager::GetTopWidget() const { return m_stack.empty() ? nullptr : m_stack.front().Get(); }

bool WidgetManager::CheckTopWidget(WidgetName id) const {
  const Widget* top = GetTopWidget();
  if (!top) return false;
  if (top->m_id == id) return true;
  const auto* composite = dynamic_cast<const CompositieWidget*>(top);
  // currentElement.tabWidget may be null, in which case only the composite's own id matches.
  const Widget* tab = composite ? composite->currentElement.tabWidget.Get() : nullptr;
  return tab && tab->m_id == id;
}

void WidgetManager::UpdateWidget(WidgetName name) {
  if (Widget* widget = GetWidget(name)) widget->UpdateWidget();
}

void WidgetManager::UnWindStack() {
  // Iterates over a copy because destroying a screen can run code that changes m_pooledWidgets.
  // Going through this list rather than m_stack also reaches screens that are hidden and no longer
  // stacked.
  const std::vector<engine::Ref<Widget>> made = m_pooledWidgets;
  for (const engine::Ref<Widget>& entry : made) {
    if (Widget* widget = entry.Get()) widget->DestroyWidget();
  }
  m_stack.clear();
  m_pooledWidgets.clear();
}

// additionParent is not purged here; TopAvailableParent does that just before it reads the list.
void WidgetManager::ClearNullItems() {
  Lists::ClearNullItem(m_stack);
  Lists::ClearNullItem(m_pooledWidgets);
}

}  // namespace game
