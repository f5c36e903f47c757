// Counting a number shown in a text from one value to another, for counters and result lines.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/routine.h"

namespace engine {
class Text;
}

namespace game {

class TextNumberChangeAnim {
 public:
  /// Shows `headStr` and `oldNumber`, then counts to `targetNumber` over `changeTime` seconds and runs `callback`.
  /// The count runs on the text's own object (it stops, with no final value or callback, when that object is
  /// deactivated or destroyed) and takes its first step now. Seconds are game seconds, or real ones while the game's
  /// time is frozen.
  static void ChangeNumber(engine::Text* text, int oldNumber, int targetNumber, float changeTime = 2,
                           const std::string& headStr = "", std::function<void()> callback = nullptr);
  /// The same from the number the text shows after `headStr`; a text that holds no number counts from 0.
  static void ChangeNumber(engine::Text* text, int targetNumber, float changeTime = 1, const std::string& headStr = "",
                           std::function<void()> callback = nullptr);
  /// The count itself. Each frame until the time is over the text shows the value reached, truncated toward zero, so
  /// the frame that passes the end may show a little beyond the target; the next frame shows the target exactly.
  static engine::Routine DoAnim(engine::Text* numberText, int from, int to, float time = 2, std::string headStr = "",
                                std::function<void()> callback = nullptr);
};

}  // namespace game
