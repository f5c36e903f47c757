#pragma once
// The keys as the game sees them in a frame: held, just pressed, just released. The program that owns the window
// feeds it the key events before each frame; the marks of presses and releases last until the end of that frame.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class World;

class Keyboard {
 public:
  /// The keyboard of `world`, made on first use; it ends with the world.
  static Keyboard& Of(World& world);

  // Keys are named as the platform spells them ("F5", "Escape", "Space", "A"), in any letter case.

  /// The key is held down.
  bool GetKey(std::string_view key) const;
  /// The key went down since the last frame.
  bool GetKeyDown(std::string_view key) const;
  /// The key was let go since the last frame.
  bool GetKeyUp(std::string_view key) const;
  /// Some key went down or up since the last frame.
  bool anyKeyChanged() const { return !pressed_.empty() || !released_.empty(); }

  /// The back key: Escape on a desktop; the system's back button arrives as Escape too.
  static constexpr const char* kBackKey = "Escape";
  /// The back key went down since the last frame: what the game's exit checker and dialogs listen for.
  bool GetBackKeyDown() const { return GetKeyDown(kBackKey); }

  /// For the program that owns the window: a key went down (`down`) or up. Repeats of a held key change nothing.
  void Press(std::string_view key, bool down);
  /// Forgets this frame's presses and releases; the world calls it at the end of each frame.
  void EndFrame();

 private:
  static bool Contains(const std::vector<std::string>& keys, std::string_view key);
  std::vector<std::string> held_;
  std::vector<std::string> pressed_;
  std::vector<std::string> released_;
};

}  // namespace engine
