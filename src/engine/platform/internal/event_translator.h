#pragma once
// Turns SDL's events into the engine's. Kept apart from the window so that tests can feed it made-up events.

#include <SDL.h>

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/platform/events.h"

namespace engine::platform {

class EventTranslator {
 public:
  /// The drawable size that touch coordinates (0..1) are scaled to, and the mouse's window size in points.
  void SetSize(int drawableWidth, int drawableHeight, int windowWidth, int windowHeight);

  /// Appends the engine events that `event` stands for; most SDL events stand for none.
  void Translate(const SDL_Event& event, std::vector<PlatformEvent>& out);

 private:
  int TakeFingerNumber();
  Vec2 FromWindowPoints(int x, int y) const;
  Vec2 FromTouch(float x, float y) const;
  void AddFinger(PlatformEventKind kind, int finger, Vec2 position, Vec2 delta, std::vector<PlatformEvent>& out);

  int drawableWidth_ = 1;
  int drawableHeight_ = 1;
  int windowWidth_ = 1;
  int windowHeight_ = 1;
  bool minimised_ = false;
  // The mouse's finger number while its left button is down, else -1.
  int mouseFinger_ = -1;
  Vec2 mousePosition_{0, 0};
  // Each touch by (device, finger) of SDL, with its number and last position.
  std::map<std::pair<int64_t, int64_t>, std::pair<int, Vec2>> touches_;
  std::vector<bool> numbersInUse_;
};

}  // namespace engine::platform
