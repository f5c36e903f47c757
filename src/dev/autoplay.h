#pragma once
// The autoplay command: a test driver that starts levels as the game does and plays them to their end with a
// player's inputs only (the driving keys, and fingers on the HUD's buttons and sliders), following the mission's
// targets and the route hints stored with the levels. It never moves a vehicle, completes a mission step or touches
// the clock. One JSON line a run: {"level", "won", "seconds", "stars"}.

#include <iosfwd>
#include <string>
#include <vector>

namespace engine {
class Application;
}

namespace dev {

struct AutoplayOptions {
  std::vector<int> levels;        ///< Mission levels to play, in order.
  std::vector<std::string> maps;  ///< Career maps to play after them ("scene1").
  bool all = false;               ///< Every Mission level and Career map whose layout exists.
  std::string truck = "car1";     ///< The truck's key.
  std::string scene = "ingame";   ///< The level scene; a sample scene that chooses its own level may stand in.
  bool trace = false;             ///< Logs where the driven machine is and where it heads, once a game second.
  /// A folder for screenshots: one as each new target is headed for (a phase of the level) and one of the end
  /// panel, named by run, order and target. Empty takes none.
  std::string shots;
};

/// Plays each run and writes its line to `out`; gives 0 when every run was won, 1 when one was lost, 2 when there
/// was nothing to play.
int RunAutoplay(engine::Application& app, const AutoplayOptions& options, std::ostream& out);

}  // namespace dev
