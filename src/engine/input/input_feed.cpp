/*
 * Translates window events into calls on the world's Keyboard and Pointer, creating the keyboard
 * on first use and keeping no state itself.
 */
#include "engine/input/input_feed.h"

#include "engine/input/keyboard.h"
#include "engine/input/pointer.h"
#include "engine/platform/events.h"

namespace engine {

void FeedInput(World& world, const PlatformEvent& event) {
  switch (event.kind) {
    case PlatformEventKind::KeyDown:
      // Auto-repeats are dropped here, and Press ignores a key already held as well.
      if (!event.repeat) Keyboard::Of(world).Press(event.key, true);
      break;
    case PlatformEventKind::KeyUp:
      Keyboard::Of(world).Press(event.key, false);
      break;
    case PlatformEventKind::FingerDown:
      // A finger going down or up has not travelled, so its delta is zero; only moves pass on the
      // event's own.
      Pointer::Of(world).Feed({FingerEvent::Kind::Down, event.finger, event.position, {0, 0}});
      break;
    case PlatformEventKind::FingerMoved:
      Pointer::Of(world).Feed({FingerEvent::Kind::Moved, event.finger, event.position, event.delta});
      break;
    case PlatformEventKind::FingerUp:
      Pointer::Of(world).Feed({FingerEvent::Kind::Up, event.finger, event.position, {0, 0}});
      break;
    default:
      break;
  }
}

}  // namespace engine
