/*
 * Translates one SDL event at a time into at most one engine event, appended to the caller's list.
 * Mouse and touch share a pool of finger numbers: a press takes one, moves reuse it, and a release
 * gives it back. Sizes from SetSize turn both kinds of coordinates into pixels with y up, so they
 * must be current before Translate runs. A single paused flag joins application and window notices
 * into alternating Paused and Resumed events.
 */
#include "engine/platform/internal/event_translator.h"

#include <algorithm>

namespace engine::platform {

// A size of 0 becomes 1, because FromWindowPoints divides by the window size.
void EventTranslator::SetSize(int drawableWidth, int drawableHeight, int windowWidth, int windowHeight) {
  drawableWidth_ = std::max(drawableWidth, 1);
  drawableHeight_ = std::max(drawableHeight, 1);
  windowWidth_ = std::max(windowWidth, 1);
  windowHeight_ = std::max(windowHeight, 1);
}

// Hands out the lowest free number. With 0, 1 and 2 held, releasing 1 makes the next press finger
// 1 again. The list grows only when every number is taken, and never shrinks.
int EventTranslator::TakeFingerNumber() {
  auto free = std::find(numbersInUse_.begin(), numbersInUse_.end(), false);
  if (free == numbersInUse_.end()) {
    numbersInUse_.push_back(true);
    return static_cast<int>(numbersInUse_.size()) - 1;
  }
  *free = true;
  return static_cast<int>(free - numbersInUse_.begin());
}

// Mouse positions come in window points, which differ from pixels on high-density screens.
Vec2 EventTranslator::FromWindowPoints(int x, int y) const {
  // In an 800x600 point window with 1600x1200 pixels, both scales are 2, so the mouse at (100, 50)
  // becomes (200, 1100) after y is flipped.
  float sx = static_cast<float>(drawableWidth_) / static_cast<float>(windowWidth_);
  float sy = static_cast<float>(drawableHeight_) / static_cast<float>(windowHeight_);
  return {static_cast<float>(x) * sx, static_cast<float>(drawableHeight_) - static_cast<float>(y) * sy};
}

// Touch positions arrive as fractions of the window with y down: (0.25, 0.25) on 1600x1200 pixels
// becomes (400, 900).
Vec2 EventTranslator::FromTouch(float x, float y) const {
  return {x * static_cast<float>(drawableWidth_), (1.0f - y) * static_cast<float>(drawableHeight_)};
}

void EventTranslator::AddFinger(PlatformEventKind kind, int finger, Vec2 position, Vec2 delta,
                                std::vector<PlatformEvent>& out) {
  PlatformEvent event;
  event.kind = kind;
  event.finger = finger;
  event.position = position;
  event.delta = delta;
  out.push_back(std::move(event));
}

void EventTranslator::Translate(const SDL_Event& event, std::vector<PlatformEvent>& out) {
  switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      out.push_back(PlatformEvent::Simple(PlatformEventKind::Quit));
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      // Going to the background can also minimise or hide the window. The flag lets only the first
      // of these notices through, so the game gets one Paused, and one Resumed on return.
      if (!minimised_) {
        minimised_ = true;
        out.push_back(PlatformEvent::Simple(PlatformEventKind::Paused));
      }
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      if (minimised_) {
        minimised_ = false;
        out.push_back(PlatformEvent::Simple(PlatformEventKind::Resumed));
      }
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          out.push_back(PlatformEvent::Simple(PlatformEventKind::FocusGained));
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          out.push_back(PlatformEvent::Simple(PlatformEventKind::FocusLost));
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
          if (!minimised_) {
            minimised_ = true;
            out.push_back(PlatformEvent::Simple(PlatformEventKind::Paused));
          }
          break;
        // The notice for a window's first showing adds nothing, since the flag starts false and
        // Resumed needs an earlier Paused.
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
          if (minimised_) {
            minimised_ = false;
            out.push_back(PlatformEvent::Simple(PlatformEventKind::Resumed));
          }
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
          // The caller updates the sizes from the window before translating, so they are the new ones.
          PlatformEvent resized = PlatformEvent::Simple(PlatformEventKind::Resized);
          resized.width = drawableWidth_;
          resized.height = drawableHeight_;
          out.push_back(std::move(resized));
          break;
        }
        default:
          break;
      }
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      SDL_Keycode code = event.key.keysym.sym;
      const char* name = code == SDLK_AC_BACK ? "Escape" : SDL_GetKeyName(code);
      // SDL gives an empty name for keys it does not know; such presses are dropped, as nothing
      // could identify them.
      if (name == nullptr || *name == '\0') break;
      PlatformEvent key =
          PlatformEvent::Key(event.type == SDL_KEYDOWN ? PlatformEventKind::KeyDown : PlatformEventKind::KeyUp, name);
      key.repeat = event.key.repeat != 0;
      out.push_back(std::move(key));
      break;
    }
    // Touches also arrive as mouse events marked SDL_TOUCH_MOUSEID; those are skipped so that a touch counts once.
    case SDL_MOUSEBUTTONDOWN:
      // A second left press while one is held, say from another mouse, is ignored. Taking a new
      // number would overwrite mouseFinger_ and leave the old number in use for good.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || mouseFinger_ >= 0) {
        break;
      }
      mouseFinger_ = TakeFingerNumber();
      mousePosition_ = FromWindowPoints(event.button.x, event.button.y);
      AddFinger(PlatformEventKind::FingerDown, mouseFinger_, mousePosition_, {0, 0}, out);
      break;
    case SDL_MOUSEMOTION:
      // Movement with the button up belongs to no finger, so hovering produces no events.
      if (event.motion.which == SDL_TOUCH_MOUSEID || mouseFinger_ < 0) break;
      {
        Vec2 position = FromWindowPoints(event.motion.x, event.motion.y);
        // The delta needs the previous position, so mousePosition_ is updated only afterwards.
        // Moving from (200, 1100) to (210, 1090) gives (10, -10).
        AddFinger(PlatformEventKind::FingerMoved, mouseFinger_, position, position - mousePosition_, out);
        mousePosition_ = position;
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || mouseFinger_ < 0) {
        break;
      }
      mousePosition_ = FromWindowPoints(event.button.x, event.button.y);
      AddFinger(PlatformEventKind::FingerUp, mouseFinger_, mousePosition_, {0, 0}, out);
      // The number is free from here on, and the next press of mouse or touch may receive it.
      numbersInUse_[static_cast<size_t>(mouseFinger_)] = false;
      mouseFinger_ = -1;
      break;
    case SDL_FINGERDOWN: {
      auto id =
          std::make_pair(static_cast<int64_t>(event.tfinger.touchId), static_cast<int64_t>(event.tfinger.fingerId));
      // A repeated down for a touch already tracked is ignored; otherwise it would take a second
      // number that no release gives back.
      if (touches_.count(id) != 0) break;
      int number = TakeFingerNumber();
      Vec2 position = FromTouch(event.tfinger.x, event.tfinger.y);
      touches_[id] = {number, position};
      AddFinger(PlatformEventKind::FingerDown, number, position, {0, 0}, out);
      break;
    }
    case SDL_FINGERMOTION: {
      auto found = touches_.find({event.tfinger.touchId, event.tfinger.fingerId});
      // Movement of a touch whose press was not recorded is dropped, as it has neither a number
      // nor a position to measure from.
      if (found == touches_.end()) break;
      Vec2 position = FromTouch(event.tfinger.x, event.tfinger.y);
      AddFinger(PlatformEventKind::FingerMoved, found->second.first, position, position - found->second.second, out);
      found->second.second = position;
      break;
    }
    case SDL_FINGERUP: {
      auto found = touches_.find({event.tfinger.touchId, event.tfinger.fingerId});
      if (found == touches_.end()) break;
      // The number is copied out because erasing the entry below invalidates `found`.
      int number = found->second.first;
      AddFinger(PlatformEventKind::FingerUp, number, FromTouch(event.tfinger.x, event.tfinger.y), {0, 0}, out);
      numbersInUse_[static_cast<size_t>(number)] = false;
      touches_.erase(found);
      break;
    }
    default:
      break;
  }
}

}  // namespace engine::platform
