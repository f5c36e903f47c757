#pragma once
// What the operating system tells the game, in the engine's own terms: the window, the keys and the fingers.

#include <string>

#include "engine/base/math.h"

namespace engine {

enum class PlatformEventKind {
  Quit,         ///< The player closed the window or the system ends the program.
  FocusGained,  ///< The window takes keyboard focus again.
  FocusLost,    ///< Another window took keyboard focus.
  Paused,       ///< Minimised or sent to the background: the game should rest.
  Resumed,      ///< Back from Paused.
  Resized,      ///< The drawable size changed; `width` and `height` hold the new one.
  KeyDown,      ///< `key` went down (or repeats, see `repeat`).
  KeyUp,        ///< `key` was let go.
  FingerDown,   ///< A finger (or the left mouse button) touched at `position`.
  FingerMoved,  ///< A finger that is down moved by `delta` to `position`.
  FingerUp,     ///< A finger left the screen at `position`.
};

struct PlatformEvent {
  PlatformEventKind kind = PlatformEventKind::Quit;
  /// Key events: the key's name as SDL spells it ("Escape", "Space", "Left", "A", "F5"). The system back key
  /// arrives as "Escape".
  std::string key;
  bool repeat = false;  ///< KeyDown: the key is held and the system repeats it.
  /// Finger events: the smallest number not held by another finger when it went down. The mouse is one finger, so a
  /// lone click is finger 0 just like a lone touch.
  int finger = 0;
  Vec2 position{0, 0};  ///< Finger events: pixels from the bottom-left corner, y up.
  Vec2 delta{0, 0};     ///< FingerMoved: pixels moved since the last event of this finger, y up.
  int width = 0;        ///< Resized: the new drawable width in pixels.
  int height = 0;       ///< Resized: the new drawable height in pixels.

  static PlatformEvent Key(PlatformEventKind kind, std::string name) {
    PlatformEvent event;
    event.kind = kind;
    event.key = std::move(name);
    return event;
  }
  static PlatformEvent Simple(PlatformEventKind kind) {
    PlatformEvent event;
    event.kind = kind;
    return event;
  }
};

/// The standard spelling of a key name given in any letter case ("escape" -> "Escape", "a" -> "A"), or an empty text
/// when no key has that name. Works without a window.
std::string CanonicalKeyName(std::string_view name);

/// "Quit", "FocusLost", ...: for logs and test output.
const char* PlatformEventName(PlatformEventKind kind);

}  // namespace engine
