/*
 * Holds each world's display size, drawing resolution, sleep time-out and requested orientation,
 * and tells listeners when they change. The setters drop bad or unchanged input where they test
 * for it, store the rest and end in Changed, which calls the listeners. The orientation shown is
 * not stored but worked out from the display's shape and the request.
 */
#include "engine/device/screen.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/scene/world.h"

namespace engine {

Screen& Screen::Of(World& world) {
  // One screen a world, found by the world's address and forgotten when the world ends.
  static std::vector<std::pair<const World*, std::unique_ptr<Screen>>> screens;
  for (auto& [owner, screen] : screens) {
    if (owner == &world) return *screen;
  }
  // The screen is held by pointer, so references handed out earlier stay good when the vector
  // grows.
  screens.emplace_back(&world, std::make_unique<Screen>());
  const World* owner = &world;
  world.OnReset([owner] { std::erase_if(screens, [owner](const auto& entry) { return entry.first == owner; }); });
  return *screens.back().second;
}

void Screen::SetResolution(int width, int height, bool fullScreen) {
  if (width < 1 || height < 1) return;
  width_ = width;
  height_ = height;
  fullScreen_ = fullScreen;
  // From here on SetDisplaySize leaves the resolution alone; nothing in this class turns the flag
  // back.
  resolutionSet_ = true;
  Changed();
}

void Screen::SetSleepTimeout(int timeout) {
  if (timeout == sleepTimeout_) return;
  sleepTimeout_ = timeout;
  Changed();
}

void Screen::SetDisplaySize(int width, int height) {
  if (width < 1 || height < 1) return;
  // Taken before the new size is stored, since orientation() depends on it.
  ScreenOrientation before = orientation();
  displayWidth_ = width;
  displayHeight_ = height;
  if (!resolutionSet_ && (width_ != width || height_ != height)) {
    width_ = width;
    height_ = height;
    Changed();
  } else if (orientation() != before) {
    // With a resolution set by the game, listeners hear of a resize only if it turns the screen:
    // 1280 x 720 to 720 x 1280 does, 1280 x 720 to 1600 x 900 does not.
    Changed();
  }
}

ScreenOrientation Screen::orientation() const {
  if (displayHeight_ > displayWidth_) {
    bool upsideDown =
        requested_ == ScreenOrientation::PortraitUpsideDown ||
        (requested_ == ScreenOrientation::AutoRotation && !autorotateToPortrait && autorotateToPortraitUpsideDown);
    return upsideDown ? ScreenOrientation::PortraitUpsideDown : ScreenOrientation::Portrait;
  }
  // Auto-rotation picks right only when left is barred and right allowed, so with the default
  // flags a 1280 x 720 display gives LandscapeLeft. A square display counts as landscape.
  bool right =
      requested_ == ScreenOrientation::LandscapeRight ||
      (requested_ == ScreenOrientation::AutoRotation && !autorotateToLandscapeLeft && autorotateToLandscapeRight);
  return right ? ScreenOrientation::LandscapeRight : ScreenOrientation::LandscapeLeft;
}

void Screen::RequestOrientation(ScreenOrientation orientation) {
  if (orientation == ScreenOrientation::Unknown || orientation == requested_) return;
  requested_ = orientation;
  Changed();
}

int Screen::AddListener(std::function<void()> listener) {
  listeners_.push_back({nextListener_, std::move(listener)});
  // Ids count up from 1 and are not reused after a removal.
  return nextListener_++;
}

void Screen::RemoveListener(int id) {
  std::erase_if(listeners_, [id](const Listener& listener) { return listener.id == id; });
}

void Screen::Changed() {
  // A copy, so that a listener may add or remove listeners.
  std::vector<Listener> listeners = listeners_;
  // A listener removed during this round is still called once from the copy; one added waits for
  // the next change.
  for (const Listener& listener : listeners) listener.call();
}

}  // namespace engine
