#pragma once
// The bench command: the real game in its heaviest level, played as the autoplay driver plays it, measured. It
// prints one JSON object: start_s (launch to the first drawn frame), level_load_s (the level scene built and its
// machines in place, without fades or the loading screen's wait), fps and p99_ms (frames drawn and finished while
// the level is played), triangles and draw_calls (the most in one of those frames), sim_speed (game time over wall
// time while the whole level is played without drawing) and rss_mib (peak resident memory, the driver's included).

#include <chrono>
#include <iosfwd>
#include <string>

namespace engine {
class Application;
}

namespace dev {

struct BenchOptions {
  int level = 3;               ///< The Mission level to measure; 0 when a Career map is.
  std::string map;             ///< A Career map to measure instead, such as scene1.
  std::string truck = "car1";  ///< The truck's key.
  double drawSeconds = 20;     ///< Seconds of play drawn for the frame figures.
  int loads = 0;               ///< Further loads of the level, to see whether memory grows with them.
};

/// Measures and writes the one JSON line to `out`; gives 0, or 1 when a run could not be played.
int RunBench(engine::Application& app, const BenchOptions& options, std::chrono::steady_clock::time_point launched,
             std::ostream& out);

}  // namespace dev
