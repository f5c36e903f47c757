/*
 * Normalises key names through SDL's key table and gives platform event kinds fixed names for
 * printing.
 */
#include "engine/platform/events.h"

#include <SDL.h>

namespace engine {

std::string CanonicalKeyName(std::string_view name) {
  std::string text(name);
  // SDL matches names without regard to case, so "space" finds the key that is spelled back as
  // "Space".
  SDL_Keycode code = SDL_GetKeyFromName(text.c_str());
  if (code == SDLK_UNKNOWN) return {};
  // EventTranslator reports the system back key as "Escape" too, so a name from here matches the
  // events.
  if (code == SDLK_AC_BACK) return "Escape";
  return SDL_GetKeyName(code);
}

const char* PlatformEventName(PlatformEventKind kind) {
  // Without a default case, compilers can warn when a new kind has no name here.
  switch (kind) {
    case PlatformEventKind::Quit:
      return "Quit";
    case PlatformEventKind::FocusGained:
      return "FocusGained";
    case PlatformEventKind::FocusLost:
      return "FocusLost";
    case PlatformEventKind::Paused:
      return "Paused";
    case PlatformEventKind::Resumed:
      return "Resumed";
    case PlatformEventKind::Resized:
      return "Resized";
    case PlatformEventKind::KeyDown:
      return "KeyDown";
    case PlatformEventKind::KeyUp:
      return "KeyUp";
    case PlatformEventKind::FingerDown:
      return "FingerDown";
    case PlatformEventKind::FingerMoved:
      return "FingerMoved";
    case PlatformEventKind::FingerUp:
      return "FingerUp";
  }
  return "?";
}

}  // namespace engine
