// haulyard-dev: the game's own code on a virtual clock of 60 frames a second, as fast as it can, with no window or
// sound unless asked; for scripts, checks and tests.
#include <charconv>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>

#include "dev/autoplay.h"
#include "dev/bench.h"
#include "dev/check.h"
#include "dev/drive.h"
#include "dev/edit.h"
#include "dev/import_model.h"
#include "dev/promo_server_command.h"
#include "engine/base/clock.h"
#include "engine/runtime/application.h"

// Works in a fixed order: declare and parse the command line, run promo-server if chosen, check
// the remaining input, and only then start the game and hand it to the chosen command. Wrong
// option values give status 2.
int main(int argc, char** argv) {
  // Taken before anything else, because bench is given this moment as the launch of the program.
  const auto launched = std::chrono::steady_clock::now();
  const std::string program = "haulyard-dev";
  engine::CommandLine line(program, "Haulyard's development tool: the game on a virtual clock.");
  bool window = false;
  bool realTime = false;
  // Seed and clock are kept as text so that an empty string can mean "not given"; a seed of 0 is
  // then still a seed.
  std::string seed;
  std::string clock;
  std::vector<std::string> preferences;
  line.AddFlag("--window", window, "Show the game in a window");
  line.AddFlag("--real-time", realTime, "Keep the virtual clock to the wall clock");
  line.AddOption("--seed", seed, "N", "Seed of the random source");
  line.AddOption("--clock", clock, "TIME", "Local time to start at, such as 2026-03-01T09:00:00");
  line.AddList("--pref", preferences, "KEY=JSON", "A preference stored before start, such as money=5000");

  engine::CommandLine& drive = line.AddCommand("drive", "Plays a script of commands, one JSON answer a line");
  std::string firstScene;
  std::string script;
  drive.AddOption("--scene", firstScene, "NAME", "Scene to start in");
  drive.AddPositional("FILE", script, "The script, or - for standard input");
  engine::CommandLine& edit =
      line.AddCommand("edit", "Opens a scene or template file without playing it and runs a script of commands on it");
  std::string editFile;
  std::string editScript;
  edit.AddPositional("FILE", editFile, "The scene or template file, such as content/scenes/ingame.json");
  edit.AddPositional("SCRIPT", editScript, "The script, or - for standard input");
  engine::CommandLine& check = line.AddCommand("check", "Loads all content and reports what is broken");
  engine::CommandLine& importModel =
      line.AddCommand("import-model", "Writes a template of a model's node tree, one object a moving part");
  std::string modelPath;
  std::string templatePath;
  importModel.AddPositional("MODEL", modelPath,
                            "The model under the content folder, such as models/machines/loader.glb");
  importModel.AddPositional("TEMPLATE", templatePath,
                            "The template to write under content/templates, such as models/loader");
  engine::CommandLine& autoplay =
      line.AddCommand("autoplay", "Plays levels to their end with a player's inputs only, one JSON line a run");
  // Levels arrive as words and are turned into numbers after parsing, where a bad one can be named
  // in the message.
  std::vector<std::string> autoplayLevels;
  dev::AutoplayOptions autoplayOptions;
  autoplay.AddList("--level", autoplayLevels, "N", "A Mission level to play (may be repeated)");
  autoplay.AddList("--career", autoplayOptions.maps, "MAP", "A Career map to play, such as scene1 (may be repeated)");
  autoplay.AddFlag("--all", autoplayOptions.all, "Every level and Career map whose layout exists");
  autoplay.AddOption("--truck", autoplayOptions.truck, "KEY", "The truck to drive, such as car1");
  autoplay.AddFlag("--trace", autoplayOptions.trace, "Log the driven machine's place and goal once a game second");
  autoplay.AddOption("--shots", autoplayOptions.shots, "DIR",
                     "A screenshot into DIR at each new target and of the end panel");
  autoplay.AddOption("--scene", autoplayOptions.scene, "NAME", "The level scene (a sample that picks its own level)");
  engine::CommandLine& bench =
      line.AddCommand("bench", "Measures the game in its heaviest level while the autoplay driver plays it");
  dev::BenchOptions benchOptions;
  // Starts from the default in BenchOptions, so leaving out --level keeps that level.
  int64_t benchLevel = benchOptions.level;
  int64_t benchLoads = 0;
  int64_t benchDraw = 20;
  bench.AddOption("--level", benchLevel, "N", "The Mission level to measure (3)");
  bench.AddOption("--career", benchOptions.map, "MAP", "A Career map to measure instead, such as scene1");
  bench.AddOption("--truck", benchOptions.truck, "KEY", "The truck to drive, such as car1");
  bench.AddOption("--draw-seconds", benchDraw, "S", "Seconds of play drawn for the frame figures (20)");
  bench.AddOption("--loads", benchLoads, "N", "Further loads of the level, to see whether memory grows (0)");
  engine::CommandLine& promoServer =
      line.AddCommand("promo-server", "A promotion server on loopback, for development and tests");
  int64_t promoPort = 8090;
  std::string promoFolder;
  std::vector<std::string> promoFlags;
  promoServer.AddOption("--port", promoPort, "N", "Port on 127.0.0.1 (8090)");
  promoServer.AddOption("--folder", promoFolder, "DIR", "Where the certificate and the secret are written");
  promoServer.AddList("--flag", promoFlags, "KEY=VALUE",
                      "A switch of the flag record, such as enable_cash_ad_banner=0 or enable_interstitial_pos=2,4");
  line.RequireCommand();

  // When parsing ends the run, the outcome carries the text to print, the stream it belongs on and
  // the exit status.
  engine::ParseOutcome parsed = line.Parse(argc, argv);
  if (!parsed.proceed) {
    std::fputs(parsed.text.c_str(), parsed.toStandardError ? stderr : stdout);
    return parsed.status;
  }

  // Handled before Application::Start, since the promotion server needs the content folder but no
  // running game.
  if (promoServer.chosen()) {
    if (promoPort < 0 || promoPort > 65535) {
      std::fprintf(stderr, "%s: --port: expected 0 to 65535\n", program.c_str());
      return 2;
    }
    return dev::RunPromoServer({static_cast<int>(promoPort), promoFolder, promoFlags}, line.common().content);
  }

  // Most of these settings are fixed for every command; the window, real time, preferences, first
  // scene, seed and calendar come from the command line.
  engine::StartOptions options;
  options.program = program;
  options.throwawayProfile = true;
  options.window = window;
  options.offscreenFallback = true;
  options.vsync = false;
  options.logToStandardError = true;
  options.virtualClock = true;
  options.realTime = realTime;
  options.preferences = preferences;
  options.firstScene = firstScene;
  if (!seed.empty()) {
    uint64_t value = 0;
    // The whole word must be used up, so "12x" is refused although 12 was read. The unsigned type
    // also refuses "-1", and a number too big for 64 bits comes back as an error in ec.
    auto [end, ec] = std::from_chars(seed.data(), seed.data() + seed.size(), value);
    if (ec != std::errc() || end != seed.data() + seed.size()) {
      std::fprintf(stderr, "%s: --seed: expected a whole number 0 or more, not '%s'\n", program.c_str(), seed.c_str());
      return 2;
    }
    options.seed = value;
  }
  // Without --clock the calendar in the options is left untouched.
  if (!clock.empty()) {
    engine::LocalTime time;
    if (!engine::ParseLocalTime(clock, time)) {
      std::fprintf(stderr, "%s: --clock: expected a local time such as 2026-03-01T09:00:00, not '%s'\n",
                   program.c_str(), clock.c_str());
      return 2;
    }
    options.calendar = time;
  }

  // Scripts are opened before the game starts, so a wrong path fails at once instead of after
  // loading. For "-" the stream stays closed and standard input is read instead. It is declared
  // here because it must live until the command has run.
  std::ifstream file;
  if (drive.chosen() && script != "-") {
    file.open(script);
    if (!file) return engine::ReportStartFailure(program, "cannot read the script " + script);
  }
  if (edit.chosen() && editScript != "-") {
    file.open(editScript);
    if (!file) return engine::ReportStartFailure(program, "cannot read the script " + editScript);
  }
  for (const std::string& word : autoplayLevels) {
    int level = 0;
    // Same rule as for the seed: "3,4" is refused, not read as 3. Several levels need --level
    // several times.
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), level);
    if (ec != std::errc() || end != word.data() + word.size() || level < 1) {
      std::fprintf(stderr, "%s: --level: expected a level number from 1, not '%s'\n", program.c_str(), word.c_str());
      return 2;
    }
    autoplayOptions.levels.push_back(level);
  }
  // Without a level, a map or --all there would be nothing to play, so that is a usage error and
  // not an empty run.
  if (autoplay.chosen() && autoplayLevels.empty() && autoplayOptions.maps.empty() && !autoplayOptions.all) {
    std::fprintf(stderr, "%s: autoplay: give --level N, --career MAP or --all\n", program.c_str());
    return 2;
  }
  if (bench.chosen()) {
    // Checked only for bench, whose numbers are copied into its options once all three are in
    // range; --loads may be 0, the other two may not.
    if (benchLevel < 1 || benchLoads < 0 || benchDraw < 1) {
      std::fprintf(stderr, "%s: bench: --level from 1, --loads from 0 and --draw-seconds from 1\n", program.c_str());
      return 2;
    }
    benchOptions.level = static_cast<int>(benchLevel);
    benchOptions.loads = static_cast<int>(benchLoads);
    benchOptions.drawSeconds = static_cast<double>(benchDraw);
  }
  // These four commands choose for themselves what to open, so no first scene is loaded for them.
  // For drive and bench the option keeps its default.
  if (check.chosen() || importModel.chosen() || autoplay.chosen() || edit.chosen()) options.loadFirstScene = false;

  std::string error;
  // From here on a failure is one of starting, not of usage, and is reported through
  // ReportStartFailure. The app lives until main returns, so each command may borrow it by
  // reference.
  auto app = engine::Application::Start(line.common(), options, &error);
  if (!app) return engine::ReportStartFailure(program, error);
  if (check.chosen()) return dev::RunCheck(*app, std::cout);
  if (importModel.chosen()) return dev::RunImportModel(*app, modelPath, templatePath, std::cerr);
  if (autoplay.chosen()) return dev::RunAutoplay(*app, autoplayOptions, std::cout);
  // The launch time goes along, so the measurement can reach back to before the start of the
  // engine.
  if (bench.chosen()) return dev::RunBench(*app, benchOptions, launched, std::cout);
  if (edit.chosen()) return dev::RunEdit(*app, editFile, editScript == "-" ? std::cin : file, std::cout);
  // Every other command has returned by now, so what is left is drive. It reads the script opened
  // above, or standard input for "-".
  dev::Driver driver(*app);
  return driver.Run(script == "-" ? std::cin : file, std::cout);
}
