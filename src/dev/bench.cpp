// The bench command. Its runs, in order: the first scene drawn once (start_s); the level scene loaded at once, as the
// loading screen would after its wait (level_load_s); further loads when asked (memory growth); the level played to
// its end by the autoplay driver without drawing (sim_speed); then the level played again, drawn and finished each
// frame, for the frame figures, until `drawSeconds` of play have been drawn.
#include "dev/bench.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <ostream>
#include <sstream>
#include <vector>

#include "dev/autoplay.h"
#include "dev/scene_access.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/render/renderer.h"
#include "engine/runtime/application.h"
#include "engine/scene/world.h"
#include "engine/vehicle/wheel_vehicle.h"
#include "game/core/main.h"
#include "game/garage/mode_info.h"
#include "game/level/car_park_game_rule.h"

namespace dev {
namespace {

using Clock = std::chrono::steady_clock;
constexpr const char* kLevelScene = "ingame";
constexpr int kMachinesFrameLimit = 600;  // frames for the level's machines to come up after its scene is built

double SecondsSince(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

// To `digits` decimals, as the nearest double to that decimal, so that it prints short.
double Round(double value, int digits) {
  const double scale = std::pow(10.0, digits);
  return std::round(value * scale) / scale;
}

double PeakResidentMiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kibibytes on Linux
}

double ResidentMiB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The level's referee with both machines in place: the level is in play.
bool InPlay(engine::World& world) {
  game::CarParkGameRule* rule = game::CarParkGameRule::single.Get();
  return rule && rule->userCar && rule->userLoader && ActiveSceneIs(world, kLevelScene);
}

class Bench {
 public:
  Bench(engine::Application& app, const BenchOptions& options) : app_(app), options_(options) {}

  // The level chosen as the level grid chooses it, its scene loaded outside a frame (so at once), and frames until
  // its machines stand; the wall time of all that, or a negative time when the level did not come up.
  double LoadLevel() {
    game::ModeInfo::GetSington().SetNowModeType(career() ? game::ModeInfo::ModeTypes::Career
                                                         : game::ModeInfo::ModeTypes::Mission);
    game::Main& main = game::Main::Sington();
    auto user = main.GetUserData();
    user->nowcar = options_.truck;
    if (career()) {
      user->nowScene = options_.map;
    } else {
      auto record = main.GetNowLevelData(options_.level);
      if (!record) return -1;
      user->nowlevel = options_.level;
      user->nowScene = record->belongscene.get();
    }
    game::CarParkGameRule::single = nullptr;
    Clock::time_point started = Clock::now();
    if (!world().LoadScene(kLevelScene)) return -1;
    for (int frame = 0; frame < kMachinesFrameLimit && !InPlay(world()); ++frame) app_.Step();
    return InPlay(world()) ? SecondsSince(started) : -1;
  }

  // One autoplay run of the level, with `perFrame` told the time of each frame of play; false when it was lost for
  // another reason than the bench's own stop.
  bool Play(const std::function<void(const engine::Application::StepTimes&)>& perFrame) {
    AutoplayOptions autoplay;
    if (career()) {
      autoplay.maps.push_back(options_.map);
    } else {
      autoplay.levels.push_back(options_.level);
    }
    autoplay.truck = options_.truck;
    int listener = app_.AddStepListener([this, &perFrame](const engine::Application::StepTimes& times) {
      if (InPlay(world())) perFrame(times);
    });
    std::ostringstream line;
    RunAutoplay(app_, autoplay, line);
    app_.RemoveStepListener(listener);
    std::string error;
    auto parsed = engine::Json::Parse(line.str(), &error);
    if (!parsed || !parsed->IsObject()) return false;
    const engine::Json& result = *parsed;
    if (result["won"].AsBool()) return true;
    const std::string& reason = result["reason"].AsString();
    if (reason == "the game quit" && stopped_) return true;
    engine::LogError("bench: the level was not won: {}", reason);
    return false;
  }

  void StopAtEndOfFrame() {
    stopped_ = true;
    world().RequestQuit();
  }

 private:
  bool career() const { return !options_.map.empty(); }
  engine::World& world() { return app_.world(); }

  engine::Application& app_;
  const BenchOptions& options_;
  bool stopped_ = false;
};

}  // namespace

int RunBench(engine::Application& app, const BenchOptions& options, Clock::time_point launched, std::ostream& out) {
  engine::Json result = engine::Json::MakeObject();
  result["level"] = options.map.empty() ? engine::Json(options.level) : engine::Json(options.map);
  engine::Renderer& renderer = engine::Renderer::Of(app.world());

  // The first scene's first frame, drawn and read back as a window's program would show it.
  std::string error;
  if (!app.EnsureGraphics(&error)) {
    engine::LogError("bench: cannot draw: {}", error);
    return 1;
  }
  app.Step();
  engine::PixelImage first = renderer.Capture(app.screenWidth(), app.screenHeight());
  if (first.rgba.empty()) return 1;
  result["start_s"] = Round(SecondsSince(launched), 3);

  Bench bench(app, options);
  double load = bench.LoadLevel();
  if (load < 0) {
    engine::LogError("bench: the level did not come up");
    return 1;
  }
  result["level_load_s"] = Round(load, 3);

  if (options.loads > 0) {
    double before = ResidentMiB();
    for (int i = 0; i < options.loads; ++i) {
      if (bench.LoadLevel() < 0) return 1;
    }
    result["load_growth_mib"] = Round(ResidentMiB() - before, 1);
  }

  // The whole level without drawing.
  double simWall = 0;
  double simThread = 0;
  int64_t simFrames = 0;
  if (!bench.Play([&](const engine::Application::StepTimes& times) {
        simWall += times.wallSeconds;
        simThread += times.threadSeconds;
        ++simFrames;
      })) {
    return 1;
  }
  double simGame = static_cast<double>(simFrames) * engine::Application::kVirtualFrameSeconds;

  // The level again, each frame drawn and finished, until enough of it has been drawn.
  if (!app.DrawEveryFrame(&error)) {
    engine::LogError("bench: cannot draw: {}", error);
    return 1;
  }
  std::vector<double> frames;
  int triangles = 0;
  int drawCalls = 0;
  const auto wanted = static_cast<size_t>(options.drawSeconds / engine::Application::kVirtualFrameSeconds);
  if (!bench.Play([&](const engine::Application::StepTimes& times) {
        frames.push_back(times.wallSeconds);
        triangles = std::max(triangles, renderer.stats().triangles);
        drawCalls = std::max(drawCalls, renderer.stats().drawCalls);
        if (frames.size() == wanted) bench.StopAtEndOfFrame();
      }) ||
      frames.empty()) {
    return 1;
  }
  double drawWall = 0;
  for (double seconds : frames) drawWall += seconds;
  std::vector<double> sorted = frames;
  std::sort(sorted.begin(), sorted.end());
  size_t slowest = static_cast<size_t>(std::ceil(0.99 * static_cast<double>(sorted.size()))) - 1;

  result["fps"] = Round(static_cast<double>(frames.size()) / drawWall, 1);
  result["p99_ms"] = Round(sorted[slowest] * 1000, 1);
  result["triangles"] = triangles;
  result["draw_calls"] = drawCalls;
  result["sim_speed"] = simWall > 0 ? Round(simGame / simWall, 1) : 0.0;
  // On a busy machine the wall figure counts the time other programs took the processor; the thread's own time does
  // not.
  result["sim_speed_thread"] = simThread > 0 ? Round(simGame / simThread, 1) : 0.0;
  result["sim_game_s"] = Round(simGame, 1);
  result["rss_mib"] = Round(PeakResidentMiB(), 1);
  out << result.Dump() << '\n' << std::flush;
  return 0;
}

}  // namespace dev
