/*
 * Tracks held keys for each world, along with the presses and releases of the current frame. Press
 * updates held_ and adds a mark to pressed_ or released_; the queries read those lists, and
 * EndFrame empties the two mark lists but leaves held_ alone.
 */
#include "engine/input/keyboard.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/scene/world.h"

namespace engine {
namespace {

bool SameKey(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    // Folds only the letters A to Z, so the result does not depend on the locale.
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return lower(x) == lower(y);
  });
}

}  // namespace

Keyboard& Keyboard::Of(World& world) {
  // One keyboard a world, found by the world's address and forgotten when the world ends.
  static std::vector<std::pair<const World*, std::unique_ptr<Keyboard>>> keyboards;
  for (auto& [owner, keyboard] : keyboards) {
    if (owner == &world) return *keyboard;
  }
  keyboards.emplace_back(&world, std::make_unique<Keyboard>());
  Keyboard* keyboard = keyboards.back().second.get();
  const World* owner = &world;
  // Registered once, when the keyboard is made, so that marks are cleared after the frame's
  // earlier phases could read them.
  world.AddSystem(FramePhase::EndOfFrame, [keyboard] { keyboard->EndFrame(); });
  world.OnReset([owner] { std::erase_if(keyboards, [owner](const auto& entry) { return entry.first == owner; }); });
  return *keyboard;
}

bool Keyboard::Contains(const std::vector<std::string>& keys, std::string_view key) {
  return std::ranges::any_of(keys, [key](const std::string& one) { return SameKey(one, key); });
}

bool Keyboard::GetKey(std::string_view key) const { return Contains(held_, key); }
bool Keyboard::GetKeyDown(std::string_view key) const { return Contains(pressed_, key); }
bool Keyboard::GetKeyUp(std::string_view key) const { return Contains(released_, key); }

void Keyboard::Press(std::string_view key, bool down) {
  if (down) {
    // Without this check a repeated press would set the just-pressed mark again in later frames.
    if (Contains(held_, key)) return;
    held_.emplace_back(key);
    pressed_.emplace_back(key);
  } else {
    // A release without a recorded press leaves no mark. A press and release within one frame
    // leave both marks, though GetKey is already false.
    if (!Contains(held_, key)) return;
    std::erase_if(held_, [key](const std::string& one) { return SameKey(one, key); });
    released_.emplace_back(key);
  }
}

void Keyboard::EndFrame() {
  pressed_.clear();
  released_.clear();
}

}  // namespace engine
