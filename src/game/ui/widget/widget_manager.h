// The scene's screen stack: opens screens by name on top (entry 0), hides or keeps the screen underneath, reuses the
// instances the screen table marks for it, and closes screens. Nothing else of the game opens a screen.
#pragma once

#include <string>
#include <vector>

#include "engine/reflect/object.h"
#include "game/core/utility/w_singleton.h"
#include "game/ui/widget/widget.h"
#include "game/ui/widget/widget_name.h"

namespace engine {
class Canvas;
class Transform;
}  // namespace engine

namespace game {

class WidgetDatabase;
struct WidgetData;

/// A push request, as buttons and caches keep it.
struct WidgetPushData {
  static void Describe(engine::Type<WidgetPushData>& type);

  WidgetPushData() = default;
  explicit WidgetPushData(WidgetName id, bool isPlayHideTween = true, bool lastActive = false,
                          bool lastInteractive = false, bool firstChild = false, bool isPlayShowTween = true)
      : id(id),
        isPlayHideTween(isPlayHideTween),
        lastActive(lastActive),
        lastInteractive(lastInteractive),
        firstChild(firstChild),
        isPlayShowTween(isPlayShowTween) {}
  bool operator==(const WidgetPushData&) const = default;

  /// WidgetManager::Push of the composite form (a plain push when `compositieId` is None).
  Widget* Push() const;
  /// "compositieId, id, isPlayHideTween, lastActive, lastInteractive", ids by name.
  std::string ToText() const;

  WidgetName compositieId = WidgetName::None;  ///< The composite screen that hosts `id` as a tab.
  WidgetName id = WidgetName::DailyPanel;
  bool isPlayHideTween = true;
  bool lastActive = false;
  bool lastInteractive = false;
  bool firstChild = false;
  bool isPlayShowTween = true;
};

class WidgetManager : public wSingleton<WidgetManager> {
 public:
  static void Describe(engine::Type<WidgetManager>& type);

  /// Registers as the scene's manager and takes the object tagged "Parent" as the default parent.
  void OnCreate() override;

  /// Opens `id` on top. The screen below is hidden (and leaves the stack) when `lastActive` is false, or when both
  /// are dialogs; else it stays open under the new one. Either way its interactable flag becomes `lastInteractive`.
  /// Gives the screen on top; none when `id` has no row in the screen table.
  Widget* Push(WidgetName id, bool isPlayHideTween = true, bool lastActive = true, bool lastInteractive = false,
               bool firstChild = false, bool isPlayShowTween = true);
  /// Opens `id`, or the composite `compositieId` showing its tab `id` when `id` has no row of its own.
  Widget* Push(WidgetName compositieId, WidgetName id, bool isPlayHideTween = true, bool lastActive = true,
               bool lastInteractive = false, bool firstChild = false, bool isPlayShowTween = true);
  Widget* Push(const WidgetPushData* data);
  /// Closes the top screen and shows the one below again (with its tween only when it is a dialog).
  void Pop(bool isPlayShowTween = true);
  /// Closes the named screen, showing the one under the top again first.
  void Pop(WidgetName id, bool isPlayShowTween = true);
  /// Hides the named screen at once and takes it off the stack, keeping the instance.
  void SetPopOver(WidgetName id);
  /// A push without any tween.
  Widget* SetPushOver(WidgetName id, bool lastActive = true, bool lastInteractive = false, bool firstChild = false);
  /// Pushes in order without hide tweens; the last one (on top) jumps to its shown state. Gives the last one.
  Widget* PushWidgets(const std::vector<WidgetName>& ids);
  Widget* PushWidgets(bool lastActive, bool isPlayShowTween, const std::vector<WidgetName>& ids);
  Widget* PushWidgets(bool lastActive, bool lastInteractive, bool firstChild, bool isPlayShowTween,
                      const std::vector<WidgetName>& ids);
  void PushWidgets(const std::vector<WidgetPushData>& datas);

  /// The stack entry nearest the top with `name`; none when there is none.
  Widget* GetWidget(WidgetName name) const;
  /// The stack entry at `index` (0 the top); none outside the stack.
  Widget* GetWidget(int index) const;
  Widget* GetTopWidget() const;
  /// The top screen is `id`, or a composite on top shows the tab `id`.
  bool CheckTopWidget(WidgetName id) const;
  void UpdateWidget(WidgetName name);
  /// Destroys every screen instance made, and empties the stack.
  void UnWindStack();
  int nowStackSize() const { return static_cast<int>(m_stack.size()); }
  /// The template path of `id` in the screen table; empty when it has no row.
  std::string GetWidgetTemplatePath(WidgetName id);
  /// Drops destroyed screens from the stack and from the instance list.
  void ClearNullItems();

  /// The screen table, loaded from the template "WidgetDatabase" when first needed; none when it cannot be.
  WidgetDatabase* Database();
  /// The first row of `id`; none, with an error line, when there is none.
  const WidgetData* GetWidgetData(WidgetName id);
  /// The first instance made for `id` that still exists; none when there is none.
  Widget* GetPooledWidget(WidgetName id) const;
  /// The last canvas of pushed screens with their own canvas that is active; else `m_parent`.
  engine::Transform* TopAvailableParent();

  engine::Ref<engine::Transform> m_parent;  ///< Default parent of screens without a canvas of their own.
  std::vector<engine::Ref<engine::Canvas>> additionParent;
  std::vector<engine::Ref<Widget>> m_stack;  ///< Entry 0 is the top.
  /// Every screen instance made and not yet destroyed, in order of making.
  std::vector<engine::Ref<Widget>> m_pooledWidgets;
  engine::Ref<WidgetDatabase> m_database;

 private:
  /// Takes `widget` off the instance list and destroys it: when its hide tween ends, or at once without one.
  void DestroyAfterHide(Widget& widget);
};

}  // namespace game
