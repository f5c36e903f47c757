#pragma once
// The fingers as the game sees them. The mouse is one finger (finger 0), so a click and a lone touch are the same.
// The program that owns the window feeds the finger events before each frame; the UI reads them in order during the
// frame, and they are forgotten at its end.

#include <vector>

#include "engine/base/math.h"

namespace engine {

class World;

struct FingerEvent {
  enum class Kind { Down, Moved, Up };
  Kind kind = Kind::Down;
  int finger = 0;
  Vec2 position{0, 0};  ///< Screen pixels from the lower left corner, y up.
  Vec2 delta{0, 0};     ///< Moved: since the last event of this finger.
};

class Pointer {
 public:
  /// The pointer of `world`, made on first use; it ends with the world.
  static Pointer& Of(World& world);

  struct Finger {
    int id = 0;
    Vec2 position{0, 0};
    Vec2 pressPosition{0, 0};
  };
  /// The fingers down now, in the order they touched.
  const std::vector<Finger>& fingers() const { return fingers_; }
  int touchCount() const { return static_cast<int>(fingers_.size()); }
  bool IsDown(int finger) const;
  /// The events of this frame, in order.
  const std::vector<FingerEvent>& events() const { return events_; }

  /// For the program that owns the window. A move or lift of a finger that is not down is ignored.
  void Feed(const FingerEvent& event);
  /// Forgets this frame's events; the world calls it at the end of each frame.
  void EndFrame() { events_.clear(); }

 private:
  std::vector<Finger> fingers_;
  std::vector<FingerEvent> events_;
};

}  // namespace engine
