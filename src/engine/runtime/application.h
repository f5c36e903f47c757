#pragma once
// What both programs share: start-up from the command line to a running World, the frame loop that drives it, and
// an orderly end. Each start-up failure comes back as one message naming the file or option at fault.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/clock.h"
#include "engine/platform/events.h"
#include "engine/runtime/command_line.h"
#include "engine/runtime/profile.h"
#include "engine/storage/files.h"

namespace engine {

class GameDataStore;
class Preferences;
class Random;
class Settings;
class Window;
class MotionSensors;
class World;

/// What a program decides beyond the common options.
struct StartOptions {
  std::string program = "haulyard";  ///< In messages, the log and the window's title.
  /// Without --profile: a new folder for this run alone, removed at the end, instead of the user's own folders.
  bool throwawayProfile = false;
  bool window = true;
  /// Without a display, draws offscreen instead of failing to start: for the tools, never the player's program.
  bool offscreenFallback = false;
  bool vsync = true;
  bool logToStandardError = false;
  /// Whether the game's web and store addresses open in the system's browser; without, they are only logged.
  bool openAddresses = false;
  /// Whether the system's sound device is opened; without, sound runs silently (every call works, nothing is heard).
  bool sound = false;
  /// A virtual clock of 60 frames a second instead of the real one. `realTime` paces it to the wall clock; without,
  /// frames run as fast as they can.
  bool virtualClock = false;
  bool realTime = true;
  std::optional<LocalTime> calendar;  ///< Where the virtual calendar starts.
  std::optional<uint64_t> seed;       ///< Without, the virtual clock takes the fixed default, the real one the time.
  /// Stored before the first scene starts; each "KEY=JSON" with a number, text or flag.
  std::vector<std::string> preferences;
  /// The scene to start in, by name; empty for the first of the scene list.
  std::string firstScene;
  /// False to start with no scene, for tools that load content themselves.
  bool loadFirstScene = true;
};

class Application {
 public:
  /// Seconds of one frame on the virtual clock.
  static constexpr double kVirtualFrameSeconds = 1.0 / 60.0;

  /// Prepares the profile, the log, the settings, the preferences and the game data, makes the World and loads the
  /// first scene. On failure gives nullptr and one message in `error` that names the file or option at fault.
  static std::unique_ptr<Application> Start(const CommonOptions& common, const StartOptions& options,
                                            std::string* error);
  /// Ends the World (quit callbacks, then every object's end), commits the preferences and closes the window; a
  /// throwaway profile is removed.
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  World& world() { return *world_; }
  Settings& settings() { return *settings_; }
  Preferences& preferences() { return *preferences_; }
  /// Nullptr when running without a window.
  Window* window() { return window_.get(); }
  /// Makes sure a graphics context is current, opening an offscreen one for a program without a window (a
  /// screenshot of haulyard-dev). False, with the reason in `error`, when none can be had.
  bool EnsureGraphics(std::string* error);
  /// Nullptr on the real clock.
  VirtualClock* virtualClock() { return virtualClock_; }
  const ProfilePaths& profile() const { return profile_; }
  /// The folder handed to the game as its profile folder: the one that holds preferences.db.
  std::filesystem::path profileDir() const { return profile_.preferences.parent_path(); }
  const std::filesystem::path& contentDir() const { return contentDir_; }
  /// The size the game lays its screens out for: the window's drawable size, or --size without a window.
  int screenWidth() const { return screenWidth_; }
  int screenHeight() const { return screenHeight_; }

  /// One frame: the events since the last one, the World's frame, and the picture shown. On the virtual clock the
  /// frame is 1/60 s long; on the real one it is the time since the last frame. While the game is paused (minimised)
  /// it only handles events.
  void Step();
  /// Frames until the game asks to quit (or the window is closed); gives the program's exit status.
  int Run();
  /// From now on each Step draws its frame into the graphics context (the window's, or an offscreen one for a
  /// program without a window) and waits until the driver has finished it, so that a frame's time is the time to a
  /// finished picture: for measuring. False, with the reason in `error`, when no context can be had.
  bool DrawEveryFrame(std::string* error);
  /// What one Step took: its events, the World's frame and the drawing.
  struct StepTimes {
    double wallSeconds = 0;
    /// Processor time of the thread that stepped: the same as the wall time on an idle machine, less on a busy one.
    double threadSeconds = 0;
  };
  /// Called at the end of each Step with what it took.
  int AddStepListener(std::function<void(const StepTimes&)> listener);
  void RemoveStepListener(int id);
  /// Takes an event that did not come from the window (a script's key or focus change); it is handled with the
  /// window's events at the start of the next frame.
  void Post(PlatformEvent event);
  /// Receives every key and finger event, in order, before the frame that they belong to.
  int AddInputListener(std::function<void(const PlatformEvent&)> listener);
  void RemoveInputListener(int id);

 private:
  Application();
  bool Open(const CommonOptions& common, const StartOptions& options, std::string* error);
  bool OpenProfile(const CommonOptions& common, std::string* error);
  bool OpenStores(std::string* error);
  bool LoadFirstScene(std::string* error);
  void Handle(const PlatformEvent& event);
  void ApplyScreen();

  struct Listener {
    int id;
    std::function<void(const PlatformEvent&)> call;
  };
  struct ScreenMode {
    int width;
    int height;
    bool fullScreen;
    bool operator==(const ScreenMode&) const = default;
  };

  StartOptions options_;
  ProfilePaths profile_;
  std::filesystem::path throwaway_;
  std::filesystem::path contentDir_;
  std::unique_ptr<ProfileLock> lock_;
  std::unique_ptr<Settings> settings_;
  std::unique_ptr<Clock> clock_;
  VirtualClock* virtualClock_ = nullptr;
  std::unique_ptr<Random> random_;
  std::unique_ptr<Preferences> preferences_;
  std::unique_ptr<GameDataStore> gameData_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<Window> offscreen_;
  std::unique_ptr<MotionSensors> motion_;  // the player's accelerometer and vibration, where there are any  // a
                                           // context for screenshots without a window
  std::unique_ptr<World> world_;
  std::vector<PlatformEvent> events_;
  std::vector<Listener> listeners_;
  int nextListener_ = 1;
  std::vector<std::pair<int, std::function<void(const StepTimes&)>>> stepListeners_;
  bool finishEachFrame_ = false;
  int screenWidth_ = 0;
  int screenHeight_ = 0;
  std::optional<ScreenMode> appliedMode_;  // the resolution last given to the window
  double lastFrame_ = 0;
  double wallStart_ = 0;
  int64_t frames_ = 0;
  bool paused_ = false;
  bool started_ = false;
};

/// Prints "program: message" on standard error; gives 1 for the exit status.
int ReportStartFailure(const std::string& program, const std::string& message);

}  // namespace engine
