#pragma once
// The UI of a world: it lays out every canvas, turns fingers and keys into pointer events, and draws into the
// renderer's UI batch. It is made by the first canvas or graphic that is enabled.
//
// Each frame, after the frame callbacks and the tweens: layout, then the finger events of the frame in order, then
// the keys that buttons name. After the late frame callbacks: layout again, so drawing shows this frame's state.
//
// Screen positions are pixels from the lower left corner, y up, the same as the finger events.

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "engine/reflect/object.h"
#include "engine/render/ui_batch.h"
#include "engine/ui/events.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class Canvas;
class Graphic;
class SceneObject;
class Text;
class World;

class UiSystem {
 public:
  /// The UI of `world`, made on first use; it ends with the world.
  static UiSystem& Of(World& world);
  /// The UI of `world` if it has been made, else nullptr.
  static UiSystem* Find(World& world);
  explicit UiSystem(World& world);
  ~UiSystem();
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;

  /// The screen the UI lays out for, in pixels: the game's screen resolution unless a size is set here.
  Vec2 screenSize() const;
  /// Lays out for this size from now on, whatever the screen says (tests and tools); 0,0 follows the screen again.
  void SetScreenSize(Vec2 size) { screenOverride_ = size; }

  /// Lays out every canvas now. Runs by itself twice a frame; call it after changing the UI to read the result.
  void Layout();
  /// Fills `batch` with every canvas, in drawing order. `pixels` is the size drawn at; it is scaled to when it differs
  /// from the layout's screen.
  void Draw(UiBatch& batch, Vec2 pixels);
  /// Draw calls of the last Draw: one a command.
  int lastDrawCalls() const { return lastDrawCalls_; }

  /// Canvases enrol as they are enabled and leave as they are disabled, so that a frame never searches the world.
  void AddCanvas(Canvas& canvas);
  void RemoveCanvas(Canvas& canvas);

  // --- What the pointer finds ---

  /// The topmost element that takes taps at `point`, or nullptr.
  SceneObject* Raycast(Vec2 point) const;
  /// The object a tap at `point` would reach: the first, from the topmost element up, with a click or down handler.
  SceneObject* TapTarget(Vec2 point) const;
  /// The finger's state while it is down, or nullptr.
  const PointerEventData* FingerData(int finger) const;

  // --- What a person sees (for tools) ---

  /// Active; under a canvas: no zero scale up its chain, its rectangle on the screen and not clipped away, and the
  /// alpha of its canvas groups above 0.
  bool IsVisible(const SceneObject& object) const;
  /// The middle of the visible part of the object's rectangle, in screen pixels; nothing when it is not visible.
  std::optional<Vec2> ScreenPoint(const SceneObject& object) const;
  /// The object's rectangle on the screen (the bounds of its corners).
  Rect ScreenRect(const SceneObject& object) const;
  /// Visible texts with something to show, in drawing order.
  std::vector<const Text*> VisibleTexts() const;
  /// Objects that a tap at their middle reaches now: visible, interactable, not covered.
  std::vector<SceneObject*> Tappables() const;

  /// Called with every pointer event after it was handled: for tools that follow what the player does.
  std::function<void(const PointerEventData&, const char* kind)> onPointerEvent;

 private:
  struct Element {
    ObjectHandle object;
    ObjectHandle graphic;  // none for objects without a graphic
    Rect clip;             // screen; size below 0 means none
    float alpha = 1;
    bool blocksRaycasts = true;
    bool drawn = true;
  };
  struct Group {
    ObjectHandle canvas;
    int mode = 0;
    float cameraDepth = 0;
    int order = 0;
    int sequence = 0;
    std::vector<Element> elements;
  };

  void Frame();
  /// The enrolled canvases that are live now, in hierarchy order.
  std::vector<Canvas*> Canvases() const;
  void Collect();
  void Walk(SceneObject& object, Group& group, Rect clip, float alpha, bool blocks, bool root);
  void LayoutTree(SceneObject& object);
  void HandleFinger(const struct FingerEvent& event);
  void HandleKeys();
  void EnterExit(PointerEventData& data, SceneObject* over);
  const Element* FindElement(const SceneObject& object) const;
  Rect ClipOf(const SceneObject& object) const;

  World& world_;
  Vec2 screenOverride_{0, 0};
  std::vector<Group> groups_;
  std::vector<Ref<Canvas>> canvases_;
  std::map<int, PointerEventData> fingers_;
  std::vector<ObjectHandle> keyHeld_;
  int lastDrawCalls_ = 0;
  std::vector<int> systems_;
};

/// A screen point in the space of `rect` (its own, pivot at 0,0), through its rotation and scale; nothing when a zero
/// scale makes it meaningless.
std::optional<Vec2> ScreenToLocal(const Transform& rect, Vec2 screenPoint);

/// Calls `call` on every enabled component of type H on the first object from `object` up that has one; gives that
/// object, or nullptr. Each call is guarded.
template <class H>
SceneObject* ExecuteUpwards(SceneObject* object, const std::function<void(H&)>& call);
/// The same on `object` alone.
template <class H>
bool Execute(SceneObject* object, const std::function<void(H&)>& call);
/// The first object from `object` up that has an enabled H, or nullptr.
template <class H>
SceneObject* HandlerUpwards(SceneObject* object);

}  // namespace engine

#include "engine/ui/ui_system_inl.h"  // IWYU pragma: export
