/*
 * Builds a running game from command-line options, drives it one frame at a time and takes it down
 * again. Start calls Open, which works in a fixed order: profile, lock and log, then settings,
 * content folder, clock, random numbers, stores, window, World and first scene. The World borrows
 * raw pointers to the services made before it, so the destructor ends it before them. Run repeats
 * Step until the World is asked to quit; Step gathers posted and window events, hands them to
 * Handle, advances time and runs the World's frame. Both kinds of listener draw their ids from one
 * counter.
 */
#include "engine/runtime/application.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <exception>
#include <system_error>
#include <thread>

#include "engine/ads/ad_provider.h"
#include "engine/audio/audio_device.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/settings.h"
#include "engine/device/installed_applications.h"
#include "engine/device/screen.h"
#include "engine/input/input_feed.h"
#include "engine/input/motion.h"
#include "engine/net/http.h"
#include "engine/physics/physics.h"
#include "engine/platform/address.h"
#include "engine/platform/motion_sensors.h"
#include "engine/platform/window.h"
#include "engine/render/model.h"
#include "engine/render/renderer.h"
#include "engine/runtime/model_meshes.h"
#include "engine/scene/world.h"
#include "engine/storage/game_data_store.h"
#include "engine/storage/preferences.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// Counts from an arbitrary starting point, so only the difference of two readings means anything;
// a change of the system's time of day does not disturb it.
double WallSeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Processor time of the calling thread, which stands still while that thread sleeps. Both readings
// of a pair must come from the same thread. Whole seconds and nanoseconds are joined, so 2 s and
// 500,000,000 ns give 2.5.
double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Stores one --pref KEY=JSON: numbers, texts and flags as the preference types they are, lists and objects as their
// JSON text (the way the game-data store keeps lists), null removes the key.
bool StorePreference(Preferences& preferences, const std::string& assignment, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = "--pref " + assignment + ": " + why;
    return false;
  };
  // The first equals sign divides key from value, so the value may hold more of them: note="a=b"
  // gives the key note and the JSON text "a=b". A position of 0 means an empty key and is refused.
  auto equals = assignment.find('=');
  if (equals == std::string::npos || equals == 0) return fail("expected KEY=JSON, such as money=5000");
  std::string key = assignment.substr(0, equals);
  std::string parseError;
  auto value = Json::Parse(std::string_view(assignment).substr(equals + 1), &parseError);
  if (!value) return fail("the value is not JSON (" + parseError + "); a text needs quotes: name='\"text\"'");
  if (value->IsNull()) {
    preferences.DeleteKey(key);
  } else if (value->IsArray() || value->IsObject()) {
    preferences.SetString(key, value->Dump());
  } else if (!preferences.SetFromJson(key, *value)) {
    return fail("a preference holds an integer, a number, a text or a flag");
  }
  // The change is not committed here; OpenStores commits once after the last assignment.
  return true;
}

// The log's first line, written by hand so that a profile that cannot take it is told at once.
bool StartLog(const fs::path& file, const std::string& line, std::string* error) {
  // Opening with "w" empties the log of an earlier run, so the caller must hold the profile's lock
  // by now.
  std::FILE* f = std::fopen(file.c_str(), "w");
  if (f == nullptr) {
    if (error) *error = "cannot write " + file.string() + ": " + std::strerror(errno);
    return false;
  }
  bool bad = std::fputs(line.c_str(), f) < 0 || std::fputc('\n', f) < 0 || std::fflush(f) != 0;
  int code = errno;
  // The call stands left of the || so that the file is closed even when a write has already
  // failed.
  bad = std::fclose(f) != 0 || bad;
  if (bad) {
    if (error) *error = "cannot write " + file.string() + ": " + std::strerror(code);
    return false;
  }
  return true;
}

}  // namespace

int ReportStartFailure(const std::string& program, const std::string& message) {
  std::fprintf(stderr, "%s: %s\n", program.c_str(), message.c_str());
  return 1;
}

Application::Application() = default;

std::unique_ptr<Application> Application::Start(const CommonOptions& common, const StartOptions& options,
                                                std::string* error) {
  // The constructor is private, which std::make_unique could not reach.
  std::unique_ptr<Application> app(new Application());
  std::string problem;
  // Exceptions from any stage of Open become an ordinary message here, so the caller has one way
  // of failing to deal with.
  try {
    if (app->Open(common, options, &problem)) return app;
  } catch (const std::exception& e) {
    problem = std::string("start-up failed: ") + e.what();
  }
  // Into the log file when one is open; standard error gets the message once, from the program.
  LogToStderr(false);
  // Logged while the half-built application still exists: its destructor, which runs on return,
  // detaches the log file and removes a throwaway profile.
  LogError("{}", problem);
  if (error) *error = problem;
  return nullptr;
}

bool Application::Open(const CommonOptions& common, const StartOptions& options, std::string* error) {
  // Kept first, because OpenProfile, OpenStores and LoadFirstScene read options_ rather than take
  // the options as a parameter.
  options_ = options;
  if (!OpenProfile(common, error)) return false;
  SetAddressOpening(options.openAddresses ? AddressOpening::System : AddressOpening::LogOnly);

  settings_ = std::make_unique<Settings>();
  if (!settings_->LoadFile(profile_.settings, error)) return false;
  // Applied after the file has been loaded, in the order given; the first one refused ends the
  // start.
  for (const std::string& assignment : common.settings) {
    if (!settings_->Apply(assignment, error)) return false;
  }

  auto content = FindContentFolder(common.content, error);
  if (!content) return false;
  contentDir_ = *content;
  LogInfo("content from {}", contentDir_.string());

  if (options.virtualClock) {
    auto clock = std::make_unique<VirtualClock>();
    if (options.calendar) clock->SetCalendar(*options.calendar);
    // The plain pointer is taken before the move, which leaves the local clock null. clock_ owns
    // the object; virtualClock_ is a second view of it and also tells Step which kind of time to
    // use.
    virtualClock_ = clock.get();
    clock_ = std::move(clock);
  } else {
    clock_ = std::make_unique<RealClock>();
  }
  // A given seed wins. Otherwise virtual runs repeat the same default, while real runs take the
  // time in whole seconds, so two started within the same second share a seed.
  uint64_t seed =
      options.seed.value_or(options.virtualClock ? Random::kDefaultSeed : static_cast<uint64_t>(std::time(nullptr)));
  random_ = std::make_unique<Random>(seed);

  if (!OpenStores(error)) return false;

  // The requested size stands when there is no window; otherwise the size the window really got
  // replaces it below.
  screenWidth_ = common.width;
  screenHeight_ = common.height;
  if (options.window) {
    WindowOptions windowOptions;
    windowOptions.title = options.program == "haulyard" ? "Haulyard" : options.program;
    windowOptions.width = common.width;
    windowOptions.height = common.height;
    windowOptions.vsync = options.vsync;
    windowOptions.offscreenFallback = options.offscreenFallback;
    window_ = Window::Open(windowOptions, error);
    if (!window_) return false;
    screenWidth_ = window_->width();
    screenHeight_ = window_->height();
  }

  // The clock, random numbers, settings and stores are passed as raw pointers, so they must exist
  // by now and outlive the World.
  world_ = std::make_unique<World>(WorldServices{clock_.get(), random_.get(), settings_.get(), preferences_.get(),
                                                 gameData_.get(), contentDir_, profileDir()});
  AudioDevice::Start(*world_, AudioOptions{.sound = options.sound});
  Renderer& renderer = Renderer::Of(*world_);
  RenderSettings graphics;
  graphics.shadows = settings_->GetBool("graphics.shadows");
  graphics.msaa = settings_->GetInt("graphics.msaa");
  renderer.Configure(graphics);
  renderer.SetScreenSize(screenWidth_, screenHeight_);
  InstallModelMeshes(*world_);
  if (window_) renderer.DrawEveryFrame(screenWidth_, screenHeight_);
  // A picture the game asks for in a program without a window is drawn in an offscreen context.
  renderer.SetContextSource([this](std::string* error) { return EnsureGraphics(error); });
  // The player's tilt and vibration; the tools keep to the keys, so that a run is the same on every machine.
  if (window_ && window_->HasDisplay() && !options.virtualClock) {
    motion_ = MotionSensors::Open();
    // The callback captures the raw pointer, since motion_ keeps ownership. The destructor
    // therefore resets motion_ after the World that holds the callback.
    MotionSensors* motion = motion_.get();
    Vibration::Of(*world_).SetMotor([motion](float strength, int ms) { return motion->Vibrate(strength, ms); });
  }
  Screen& screen = Screen::Of(*world_);
  screen.SetDisplaySize(screenWidth_, screenHeight_);
  if (window_) {
    // Applied once by hand, because the listener added next hears nothing of wishes already made.
    ApplyScreen();
    screen.AddListener([this] { ApplyScreen(); });
  }
  HttpClient::Of(*world_).SetTrustedCertificates(settings_->GetString("promotion.ca_file"));
  InstalledApplications::Of(*world_).SetFile(settings_->GetString("device.installed_file"));
  AdMode adMode = AdMode::Local;
  ParseAdMode(settings_->GetString("ads.mode"), &adMode);  // the settings have checked the value
  Ads::Of(*world_).Configure(adMode, settings_->GetString("ads.app_key"));
  if (options.loadFirstScene && !LoadFirstScene(error)) return false;
  // Read after the first scene has loaded, so that the loading time does not enter the first
  // frame's delta or the pacing of the virtual clock.
  lastFrame_ = clock_->RealSeconds();
  wallStart_ = WallSeconds();
  // Set last, so that the destructor writes its closing log line just for a start that succeeded.
  started_ = true;
  return true;
}

// The profile: made, locked against a second copy, and its log started.
bool Application::OpenProfile(const CommonOptions& common, std::string* error) {
  const StartOptions& options = options_;
  // An explicit profile takes precedence over a throwaway one, and the user's own folders are the
  // last choice.
  if (!common.profile.empty()) {
    std::error_code ec;
    // The path is made absolute, then tidied as text without looking at the disk: from /home,
    // a/../b becomes /home/b.
    profile_ = ProfileIn(fs::absolute(common.profile, ec).lexically_normal());
  } else if (options.throwawayProfile) {
    auto folder = MakeThrowawayFolder(options.program, error);
    if (!folder) return false;
    // Set in this branch alone, so the destructor never deletes a folder named with --profile or
    // the user's own.
    throwaway_ = *folder;
    profile_ = ProfileIn(throwaway_);
  } else {
    profile_ = DefaultProfile();
  }
  if (!CreateProfileFolders(profile_, error)) return false;
  // The lock comes before StartLog, which empties the log file; the other way round, a second copy
  // would wipe the first one's log before being turned away.
  lock_ = ProfileLock::Take(profileDir(), error);
  if (!lock_) return false;
  if (!StartLog(profile_.log, options.program + " " + ProgramVersion(), error)) return false;
  LogToStderr(options.logToStandardError);
  if (!LogToFile(profile_.log)) {
    if (error) *error = "cannot write " + profile_.log.string();
    return false;
  }
  LogInfo("{} {} on the profile {}", options.program, ProgramVersion(), profileDir().string());
  return true;
}

// The preferences, with the values given before start, and the game data.
bool Application::OpenStores(std::string* error) {
  // The store could go on in memory when its file cannot be written; at start that is a profile that cannot be used,
  // and the start is refused.
  preferences_ = Preferences::Open(profile_.preferences, error);
  if (!preferences_) return false;
  if (!preferences_->IsPersistent()) {
    if (error) {
      const std::string& reason = preferences_->unwritableReason();
      *error = reason.empty() ? "cannot write " + profile_.preferences.string() : reason;
    }
    return false;
  }
  for (const std::string& assignment : options_.preferences) {
    if (!StorePreference(*preferences_, assignment, error)) return false;
  }
  // One commit covers the assignments above, so a profile that cannot store them stops the start
  // before the game data is loaded.
  if (!preferences_->Commit(error)) return false;

  gameData_ = std::make_unique<GameDataStore>(*preferences_);
  if (!gameData_->Load(contentDir_ / "data" / "game_data.json", false, error)) return false;
  return true;
}

// A broken scene still loads what it can, logging each fault; at start any fault ends the start with its message.
bool Application::LoadFirstScene(std::string* error) {
  // Declared before the scene list is consulted, so that errors logged from then on can become the
  // start's message.
  LogCapture log;
  // Gives the first line logged as an error, since later ones may merely follow from it, or the
  // fallback when there is none.
  auto firstError = [&](const std::string& fallback) {
    for (const LogCapture::Line& line : log.lines()) {
      if (line.level == LogLevel::Error) return line.text;
    }
    return fallback;
  };
  if (world_->sceneList().empty()) {
    if (error) *error = firstError("scenes/scenes.json in " + contentDir_.string() + " lists no scene");
    return false;
  }
  const std::string& name = options_.firstScene;
  // Checked ahead of loading so that an unknown name gets its own message. An empty name skips
  // this and loads scene 0.
  if (!name.empty() && world_->SceneIndex(name) < 0) {
    if (error) *error = "the scene " + name + " is not in scenes/scenes.json";
    return false;
  }
  bool loaded = name.empty() ? world_->LoadScene(0) : world_->LoadScene(name);
  if (!loaded) {
    if (error) *error = firstError("the scene " + name + " is not in scenes/scenes.json");
    return false;
  }
  // LoadScene can succeed with faults logged along the way. An empty fallback makes an empty
  // result mean that no error was logged.
  std::string problem = firstError("");
  if (!problem.empty()) {
    if (error) *error = problem;
    return false;
  }
  LogInfo("first scene {}", world_->activeScene().name());
  return true;
}

// Also runs after a failed start, so members may still be null. The World goes first because it
// borrows the others, and the preferences are committed after it so that what objects store while
// ending is kept.
Application::~Application() {
  if (world_) {
    if (!world_->QuitRequested()) world_->RequestQuit();
    world_.reset();
  }
  if (preferences_) {
    std::string error;
    if (!preferences_->Commit(&error)) LogError("{}", error);
  }
  motion_.reset();
  window_.reset();
  offscreen_.reset();
  gameData_.reset();
  preferences_.reset();
  if (started_) LogInfo("{} ends", options_.program);
  // The file is let go before the lock, so another copy cannot take the profile while this one
  // still logs to it, and before the folder holding it is removed.
  LogToFile({});
  lock_.reset();
  if (!throwaway_.empty()) {
    std::error_code ec;
    // The error_code form reports failure without throwing, which matters in a destructor.
    fs::remove_all(throwaway_, ec);
  }
}

bool Application::EnsureGraphics(std::string* error) {
  // Repeated calls cost nothing once a context exists. A failed attempt leaves offscreen_ null, so
  // the next call tries again.
  if (window_ || offscreen_) return true;
  WindowOptions options;
  options.title = options_.program;
  options.width = screenWidth_;
  options.height = screenHeight_;
  options.vsync = false;
  options.resizable = false;
  options.offscreen = true;
  offscreen_ = Window::Open(options, error);
  return offscreen_ != nullptr;
}

void Application::Post(PlatformEvent event) { events_.push_back(std::move(event)); }

int Application::AddInputListener(std::function<void(const PlatformEvent&)> listener) {
  // Stores the current number, then the return hands out the same one and moves on: the first
  // listener gets 1 and the counter becomes 2.
  listeners_.push_back({nextListener_, std::move(listener)});
  return nextListener_++;
}

void Application::RemoveInputListener(int id) {
  std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

void Application::Handle(const PlatformEvent& event) {
  switch (event.kind) {
    case PlatformEventKind::Quit:
      world_->RequestQuit();
      break;
    case PlatformEventKind::FocusGained:
    case PlatformEventKind::FocusLost:
      // The player may have installed something while away.
      if (event.kind == PlatformEventKind::FocusGained) InstalledApplications::Of(*world_).Reload();
      world_->SetApplicationFocus(event.kind == PlatformEventKind::FocusGained);
      break;
    case PlatformEventKind::Paused:
    case PlatformEventKind::Resumed:
      // Step reads this after handling its events, so a pause takes effect in the same Step and a
      // resume lets that Step run a frame.
      paused_ = event.kind == PlatformEventKind::Paused;
      world_->SetApplicationPaused(paused_);
      break;
    case PlatformEventKind::Resized:
      screenWidth_ = event.width;
      screenHeight_ = event.height;
      Renderer::Of(*world_).DrawEveryFrame(screenWidth_, screenHeight_);
      Screen::Of(*world_).SetDisplaySize(screenWidth_, screenHeight_);
      break;
    default: {
      FeedInput(*world_, event);
      // A listener may add or remove listeners; those take effect from the next event.
      std::vector<Listener> listeners = listeners_;
      for (const Listener& listener : listeners) listener.call(event);
      break;
    }
  }
}

// The game's wishes for the screen, carried out on the window: the sleep setting always, the resolution once the
// game has set one and only when it changed (until then the window's own size is the game's).
void Application::ApplyScreen() {
  const Screen& screen = Screen::Of(*world_);
  window_->AllowScreenSaver(screen.sleepTimeout() != Screen::kNeverSleep);
  if (!screen.resolutionSet()) return;
  const ScreenMode wanted{screen.width(), screen.height(), screen.fullScreen()};
  // appliedMode_ is empty until the first wish, which therefore always goes through. Asking for
  // 1280 by 720 windowed twice calls SetMode once. A resize event does not touch the record, so
  // repeating the old wish afterwards changes nothing.
  if (appliedMode_ && *appliedMode_ == wanted) return;
  appliedMode_ = wanted;
  window_->SetMode(wanted.width, wanted.height, wanted.fullScreen);
}

void Application::Step() {
  // Decided once at the start: if there is no listener yet, this Step is not measured, and one
  // added during it first hears of the next.
  const bool timed = !stepListeners_.empty();
  const double wallStarted = timed ? WallSeconds() : 0.0;
  const double threadStarted = timed ? ThreadSeconds() : 0.0;
  std::vector<PlatformEvent> events;
  // Swapping empties the queue before handling starts, so an event posted by a handler waits for
  // the next Step instead of growing the list being walked.
  events.swap(events_);
  if (window_) window_->PollEvents(events);
  for (const PlatformEvent& event : events) Handle(event);
  // A minimised game rests: no frames, only the events that wake it, and no jump in time afterwards.
  if (paused_) {
    if (window_) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // Keeps the reading fresh while paused: after ten minutes away the next delta covers the last
    // short rest, not 600 seconds. This return also skips the frame count and the step listeners.
    lastFrame_ = clock_->RealSeconds();
    return;
  }

  double delta = 0;
  if (virtualClock_) {
    virtualClock_->Advance(kVirtualFrameSeconds);
    delta = kVirtualFrameSeconds;
    if (options_.realTime) {
      // The due time is counted from the start, not from the previous frame, so small oversleeps
      // do not add up. With frames_ at 59 the frame is due 1.0 s after wallStart_; at 0.98 s it
      // waits 0.02 s, and a late frame does not wait.
      double due = wallStart_ + static_cast<double>(frames_ + 1) * kVirtualFrameSeconds;
      double wait = due - WallSeconds();
      if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
    }
  } else {
    double now = clock_->RealSeconds();
    delta = now - lastFrame_;
    lastFrame_ = now;
  }
  // Handed over before the World's frame, so the game reacts to the tilt in this frame.
  if (motion_) Tilt::Of(*world_).SetSensorReading(motion_->Acceleration());
  world_->Frame(delta);
  if (window_) window_->Swap();
  if (finishEachFrame_) Renderer::Of(*world_).Finish();
  ++frames_;
  if (timed) {
    // Taken after Swap and Finish, so both count. Waiting, such as the pacing sleep above, adds to
    // the wall time but not to the thread's.
    const StepTimes times{WallSeconds() - wallStarted, ThreadSeconds() - threadStarted};
    auto listeners = stepListeners_;  // a listener may add or remove listeners
    for (auto& [id, listener] : listeners) listener(times);
  }
}

bool Application::DrawEveryFrame(std::string* error) {
  // The context is secured first; when that fails, neither the renderer nor finishEachFrame_ has
  // been changed.
  if (!EnsureGraphics(error)) return false;
  Renderer::Of(*world_).DrawEveryFrame(screenWidth_, screenHeight_);
  finishEachFrame_ = true;
  return true;
}

int Application::AddStepListener(std::function<void(const StepTimes&)> listener) {
  // Shares nextListener_ with the input listeners, so ids are unique across both lists, but each
  // must go back to its own Remove method.
  stepListeners_.emplace_back(nextListener_, std::move(listener));
  return nextListener_++;
}

void Application::RemoveStepListener(int id) {
  std::erase_if(stepListeners_, [id](const auto& entry) { return entry.first == id; });
}

int Application::Run() {
  // Tested before stepping, so a quit requested while the first scene loads ends the run without a
  // frame.
  while (!world_->QuitRequested()) {
    double started = WallSeconds();
    Step();
    // When swapping does not wait for the screen (no display, or no vsync there), keep to 60 frames a second.
    if (!virtualClock_ && window_ && options_.vsync && !window_->vsync()) {
      // The wait fills up the rest of the frame: a Step of 5 ms leaves about 11.7 ms, and one
      // longer than 16.7 ms leaves none.
      double wait = started + kVirtualFrameSeconds - WallSeconds();
      if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
    }
  }
  return 0;
}

}  // namespace engine
