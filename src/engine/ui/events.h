#pragma once
// Pointer events as the UI hands them to components. A component receives an event by deriving from its handler; the
// event goes to the first object, from the one under the finger up through its parents, that has a handler for it,
// and every handler on that object receives it.

#include "engine/base/math.h"
#include "engine/reflect/object.h"

namespace engine {

class SceneObject;

/// One finger's state as the UI tracks it, handed to each handler. Positions are screen pixels from the lower left.
struct PointerEventData {
  int pointerId = 0;
  Vec2 position{0, 0};
  Vec2 delta{0, 0};                  ///< Moved since the last event of this finger.
  Vec2 pressPosition{0, 0};          ///< Where the finger went down.
  Ref<SceneObject> pointerEnter;     ///< What the finger is over (the object that took the enter event).
  Ref<SceneObject> pointerPress;     ///< What took the down event; none once a drag took the finger over.
  Ref<SceneObject> rawPointerPress;  ///< What lay under the finger when it went down.
  Ref<SceneObject> pointerDrag;      ///< What the drag events go to.
  Ref<SceneObject> hit;              ///< The topmost element under the finger now.
  bool dragging = false;
  bool eligibleForClick = false;
  int clickCount = 0;
  double clickTime = 0;  ///< Real seconds of the last click.
  Vec2 scrollDelta{0, 0};
  bool used = false;

  void Use() { used = true; }
};

class PointerEnterHandler {
 public:
  virtual ~PointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& event) = 0;
};
class PointerExitHandler {
 public:
  virtual ~PointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& event) = 0;
};
class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& event) = 0;
};
class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& event) = 0;
};
class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& event) = 0;
};
/// Told when a finger goes down over it that a drag may begin (before any movement).
class InitializePotentialDragHandler {
 public:
  virtual ~InitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& event) = 0;
};
class BeginDragHandler {
 public:
  virtual ~BeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& event) = 0;
};
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnDrag(PointerEventData& event) = 0;
};
class EndDragHandler {
 public:
  virtual ~EndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& event) = 0;
};
class ScrollHandler {
 public:
  virtual ~ScrollHandler() = default;
  virtual void OnScroll(PointerEventData& event) = 0;
};

}  // namespace engine
