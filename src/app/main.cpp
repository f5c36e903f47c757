// haulyard: the player's program. The real clock, a window, and the game from its first scene.
#include <cstdio>

#include "engine/runtime/application.h"

int main(int argc, char** argv) {
  engine::CommandLine line("haulyard", "Haulyard: load, haul and tip against the clock.");
  engine::ParseOutcome parsed = line.Parse(argc, argv);
  if (!parsed.proceed) {
    std::fputs(parsed.text.c_str(), parsed.toStandardError ? stderr : stdout);
    return parsed.status;
  }
  engine::StartOptions options;
  options.program = "haulyard";
  options.openAddresses = true;
  options.sound = true;
  std::string error;
  auto app = engine::Application::Start(line.common(), options, &error);
  if (!app) return engine::ReportStartFailure(options.program, error);
  return app->Run();
}
