/*
 * Starts whole applications in a temporary folder and checks what they leave on disk, what they
 * report and how they pass platform events on to the game. Each test builds its options with the
 * fixture's helpers, calls Application::Start, and gets either an application or an empty result
 * with the reason in error. Posted events take effect in a later Step or Run, so the tests post,
 * step and then look. A profile serves one running application at a time, so a second start on it
 * must wait until the first application is destroyed.
 */
#include "engine/runtime/application.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/base/log.h"
#include "engine/device/installed_applications.h"
#include "engine/device/screen.h"
#include "engine/input/keyboard.h"
#include "engine/platform/window.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

// Gives each test a folder of its own, so profiles with the same name "p" in different tests never
// meet.
class ApplicationTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    auto made = MakeThrowawayFolder("haulyard-app-test", &error);
    ASSERT_TRUE(made) << error;
    dir_ = *made;
  }
  // Applications are locals of the test body and are gone by now, so none is still using the
  // folder.
  void TearDown() override { fs::remove_all(dir_); }

  // No window, no first scene and a virtual clock that does not wait for real time: frames run as
  // fast as they can, yet each counts as a sixtieth of a second.
  static StartOptions DevOptions() {
    StartOptions options;
    options.program = "haulyard";
    options.window = false;
    options.virtualClock = true;
    options.realTime = false;
    options.loadFirstScene = false;
    return options;
  }
  CommonOptions InProfile(const fs::path& profile) const {
    CommonOptions common;
    common.profile = profile;
    return common;
  }
  // A file stream does not create folders, so the parents are made first. An existing file is
  // replaced, which the installed-list test relies on.
  static void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }

  fs::path dir_;
};

TEST_F(ApplicationTest, StartsRunsFramesAndKeepsItsWrites) {
  StartOptions options = DevOptions();
  // The value's form decides its type: 5000 is an integer, quotes make a string, 0.5 is a
  // fraction, and true reads back as the integer 1.
  options.preferences = {"money=5000", "name=\"Ann\"", "ratio=0.5", "sound=true"};
  std::string error;
  {
    auto app = Application::Start(InProfile(dir_ / "p"), options, &error);
    ASSERT_TRUE(app) << error;
    EXPECT_EQ(app->screenWidth(), 1280);
    EXPECT_EQ(app->preferences().GetInt("money"), 5000);
    EXPECT_EQ(app->preferences().GetString("name"), "Ann");
    for (int i = 0; i < 30; ++i) app->Step();
    // 30 steps of 1/60 s make 0.5 s.
    EXPECT_NEAR(app->virtualClock()->RealSeconds(), 0.5, 1e-9);
    // Set just before the block ends the first run; the second start must find it on disk.
    app->preferences().SetInt("money", 6000);
  }
  for (const char* name : {"preferences.db", "haulyard.log", "cache", "pictures"}) {
    EXPECT_TRUE(fs::exists(dir_ / "p" / name)) << name;
  }
  // Left in place, money=5000 would be applied again at the second start and hide whether 6000 had
  // been kept.
  options.preferences.clear();
  auto again = Application::Start(InProfile(dir_ / "p"), options, &error);
  ASSERT_TRUE(again) << error;
  EXPECT_EQ(again->preferences().GetInt("money"), 6000);
  EXPECT_EQ(again->preferences().GetInt("sound"), 1);
  EXPECT_FLOAT_EQ(again->preferences().GetFloat("ratio"), 0.5f);
}

TEST_F(ApplicationTest, ThrowawayProfileLastsOneRun) {
  StartOptions options = DevOptions();
  options.throwawayProfile = true;
  std::string error;
  auto app = Application::Start({}, options, &error);
  ASSERT_TRUE(app) << error;
  // Copied while the application lives, because the folder has to be looked for after it is gone.
  fs::path root = app->profileDir();
  EXPECT_TRUE(fs::is_directory(root));
  app.reset();
  EXPECT_FALSE(fs::exists(root));
}

// Each start-up failure: one message that names the file or option, and no World.
TEST_F(ApplicationTest, EachStartFailureNamesItsCause) {
  // A plain file where a folder is needed: "file/p" cannot be created below it.
  Write(dir_ / "file", "x");
  fs::create_directories(dir_ / "full");
  // On Linux /dev/full opens normally but fails each write with "No space left on device", which
  // imitates a full disk without filling one.
  fs::create_symlink("/dev/full", dir_ / "full/haulyard.log");
  fs::create_directories(dir_ / "fullprefs");
  fs::create_symlink("/dev/full", dir_ / "fullprefs/preferences.db");
  Write(dir_ / "badsettings/settings.json", R"({"ads.mode": "sometimes"})");
  // The comma after 180 makes this invalid JSON.
  Write(dir_ / "content/data/game_data.json", R"({"level1": {"schema": "LevelData", "Time": 180,}})");

  // One row for each way to fail. An empty list or path leaves that option unused, so each row
  // brings in a single cause.
  struct Case {
    const char* name;
    fs::path profile;
    std::vector<std::string> settings;
    std::vector<std::string> preferences;
    fs::path content;
    std::string expected;  // a part of the one message
  };
  Case cases[] = {
      {"UnwritableProfile", dir_ / "file/p", {}, {}, {}, (dir_ / "file/p").string()},
      {"FullDisk", dir_ / "full", {}, {}, {}, (dir_ / "full/haulyard.log").string() + ": No space left on device"},
      {"UnwritablePreferences", dir_ / "fullprefs", {}, {}, {}, (dir_ / "fullprefs/preferences.db").string()},
      {"BadSettingsFile", dir_ / "badsettings", {}, {}, {}, (dir_ / "badsettings/settings.json").string()},
      {"BadSetOption", dir_ / "p1", {"ads.mode=sometimes"}, {}, {}, "--set ads.mode=sometimes"},
      {"UnknownSetting", dir_ / "p2", {"no.such=1"}, {}, {}, "--set no.such=1"},
      {"MissingContent", dir_ / "p3", {}, {}, dir_ / "nothing", "--content: no folder " + (dir_ / "nothing").string()},
      {"BrokenContentFile", dir_ / "p4", {}, {}, dir_ / "content", (dir_ / "content/data/game_data.json").string()},
      {"BadPrefOption", dir_ / "p5", {}, {"money=lots"}, {}, "--pref money=lots"},
      {"PrefWithoutKey", dir_ / "p6", {}, {"=1"}, {}, "--pref =1"},
  };
  // Besides naming its cause, each message must be a single line and must not promise that the run
  // goes on unsaved. A failed start also leaves no current World, which would otherwise be in the
  // way of the next row.
  for (const Case& c : cases) {
    CommonOptions common = InProfile(c.profile);
    common.settings = c.settings;
    common.content = c.content;
    StartOptions options = DevOptions();
    options.preferences = c.preferences;
    std::string error;
    auto app = Application::Start(common, options, &error);
    EXPECT_FALSE(app) << c.name;
    EXPECT_NE(error.find(c.expected), std::string::npos) << c.name << ": " << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << c.name << ": one line: " << error;
    EXPECT_EQ(error.find("will not be saved"), std::string::npos) << c.name << ": the run does not go on: " << error;
    EXPECT_EQ(World::CurrentOrNull(), nullptr) << c.name;
  }
  // Once the log is open, the message is in it too.
  std::ifstream file(dir_ / "p1/haulyard.log");
  // p1 is the profile of the BadSetOption row, which fails after the log has been opened.
  std::string log((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  EXPECT_NE(log.find("error: --set ads.mode=sometimes"), std::string::npos) << log;
}

TEST_F(ApplicationTest, RefusesASecondCopyOnOneProfile) {
  std::string error;
  auto first = Application::Start(InProfile(dir_ / "p"), DevOptions(), &error);
  ASSERT_TRUE(first) << error;
  // The first application is still alive here and holds the profile.
  auto second = Application::Start(InProfile(dir_ / "p"), DevOptions(), &error);
  EXPECT_FALSE(second);
  EXPECT_EQ(error, "another copy of the game (haulyard or haulyard-dev) is using the profile " + (dir_ / "p").string());
  // The first copy's log is untouched by the second.
  first->Step();
  // This line comes from the first copy's start. Finding it now shows that the refused start did
  // not empty or replace the log.
  std::ifstream file(dir_ / "p/haulyard.log");
  std::string log((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  EXPECT_NE(log.find("on the profile"), std::string::npos) << log;
}

TEST_F(ApplicationTest, MovesADamagedPreferencesFileAsideAndStarts) {
  // 4096 bytes of x are no readable preferences file, though the size alone would not show it.
  Write(dir_ / "p/preferences.db", std::string(4096, 'x'));
  // Made before Start, because the warning is logged during it.
  LogCapture log;
  std::string error;
  auto app = Application::Start(InProfile(dir_ / "p"), DevOptions(), &error);
  ASSERT_TRUE(app) << error;
  int aside = 0;
  for (const auto& entry : fs::directory_iterator(dir_ / "p")) {
    // rfind with position 0 matches only at the start of the name, so whatever follows "damaged"
    // does not matter.
    if (entry.path().filename().string().rfind("preferences.db.damaged", 0) == 0) ++aside;
  }
  // The damaged file is kept under a new name, once, and the player's start goes on with a single
  // warning.
  EXPECT_EQ(aside, 1);
  EXPECT_EQ(log.Count("preferences.db", LogLevel::Warning), 1);
}

// Remembers the application callbacks it gets, in order.
class ApplicationWatcher : public Component {
 public:
  void OnApplicationPause(bool paused) override { seen += paused ? "pause " : "resume "; }
  void OnApplicationFocus(bool focused) override { seen += focused ? "focus " : "blur "; }
  void OnApplicationQuit() override { seen += "quit "; }
  void OnFrame() override { ++frames; }
  // Each callback adds a word and a space, so one string comparison checks both which callbacks
  // came and their order.
  std::string seen;
  int frames = 0;
};

TEST_F(ApplicationTest, TurnsPlatformEventsIntoTheGamesCallbacks) {
  std::string error;
  auto app = Application::Start(InProfile(dir_ / "p"), DevOptions(), &error);
  ASSERT_TRUE(app) << error;
  auto* watcher = app->world().CreateObject("Watcher")->AddComponent<ApplicationWatcher>();
  std::vector<std::string> keys;
  // The listener notes each event it is given. Just the two key events are expected in the end, so
  // focus, pause and quit must not reach it.
  app->AddInputListener([&](const PlatformEvent& e) { keys.push_back(PlatformEventName(e.kind) + (" " + e.key)); });
  app->Step();
  EXPECT_EQ(watcher->frames, 1);

  app->Post(PlatformEvent::Simple(PlatformEventKind::FocusLost));
  app->Post(PlatformEvent::Key(PlatformEventKind::KeyDown, "Escape"));
  app->Post(PlatformEvent::Simple(PlatformEventKind::FocusGained));
  // All three events are handled in this one step, in the order posted, and the frame still runs:
  // the count goes from 1 to 2.
  app->Step();
  // A paused game runs no frames and its clock stands still.
  app->Post(PlatformEvent::Simple(PlatformEventKind::Paused));
  // Read before the step that handles the pause, so that step too must leave the clock alone.
  double before = app->virtualClock()->RealSeconds();
  app->Step();
  app->Step();
  EXPECT_EQ(watcher->frames, 2);
  EXPECT_EQ(app->virtualClock()->RealSeconds(), before);
  app->Post(PlatformEvent::Simple(PlatformEventKind::Resumed));
  app->Post(PlatformEvent::Key(PlatformEventKind::KeyUp, "Escape"));
  // Resuming takes effect within the same step, which already runs a frame: the count goes from 2
  // to 3.
  app->Step();
  EXPECT_EQ(watcher->frames, 3);

  app->Post(PlatformEvent::Simple(PlatformEventKind::Quit));
  // Run handles the waiting Quit and returns exit code 0; without that event its loop would have
  // no reason to end here.
  EXPECT_EQ(app->Run(), 0);
  EXPECT_TRUE(app->world().QuitRequested());
  EXPECT_EQ(watcher->seen, "blur focus pause resume quit ");
  EXPECT_EQ(keys, (std::vector<std::string>{"KeyDown Escape", "KeyUp Escape"}));
}

// With no window to measure, the width and height options alone set the screen's size. Key state
// changes in Step, not in Post, so each event is followed by a step before the keyboard is asked.
TEST_F(ApplicationTest, TheScreenFollowsTheSizeWithoutAWindowAndKeysReachTheKeyboard) {
  std::string error;
  CommonOptions common = InProfile(dir_ / "p");
  common.width = 2400;
  common.height = 1080;
  auto app = Application::Start(common, DevOptions(), &error);
  ASSERT_TRUE(app) << error;
  Screen& screen = Screen::Of(app->world());
  EXPECT_EQ(screen.displayWidth(), 2400);
  EXPECT_EQ(screen.height(), 1080);

  Keyboard& keyboard = Keyboard::Of(app->world());
  app->Post(PlatformEvent::Key(PlatformEventKind::KeyDown, "F5"));
  app->Step();
  EXPECT_TRUE(keyboard.GetKey("F5"));
  app->Post(PlatformEvent::Key(PlatformEventKind::KeyUp, "F5"));
  app->Step();
  EXPECT_FALSE(keyboard.GetKey("F5"));
}

// A tool's window, drawn offscreen where there is no display.
TEST_F(ApplicationTest, TheGamesScreenWishesReachTheWindow) {
  std::string error;
  CommonOptions common = InProfile(dir_ / "p");
  common.width = 320;
  common.height = 200;
  StartOptions options = DevOptions();
  options.window = true;
  options.offscreenFallback = true;
  options.vsync = false;
  auto app = Application::Start(common, options, &error);
  ASSERT_TRUE(app) << error;
  Screen& screen = Screen::Of(app->world());
  Window& window = *app->window();
  // Compared with the window itself and not with 320 by 200, since the window has the last word on
  // its size.
  EXPECT_EQ(screen.displayWidth(), window.width());
  EXPECT_EQ(screen.displayHeight(), window.height());
  EXPECT_TRUE(window.ScreenSaverAllowed()) << "the system's setting until the game asks";

  screen.SetResolution(200, 160, false);
  // The new size may need a few frames to come back from the window. The limit of five ends the
  // wait if it never does, and the checks below then fail.
  for (int i = 0; i < 5 && screen.displayWidth() != 200; ++i) app->Step();
  EXPECT_EQ(window.width(), 200);
  EXPECT_EQ(screen.displayWidth(), 200);
  EXPECT_EQ(screen.displayHeight(), 160);

  // The sleep setting reaches the window at once, without a step in between.
  screen.SetSleepTimeout(Screen::kNeverSleep);
  EXPECT_FALSE(window.ScreenSaverAllowed());
  screen.SetSleepTimeout(Screen::kSystemSetting);
  EXPECT_TRUE(window.ScreenSaverAllowed());
}

TEST_F(ApplicationTest, TheInstalledListIsReadAgainWhenFocusReturns) {
  fs::path list = dir_ / "installed.txt";
  Write(list, "com.example.one\n");
  CommonOptions common = InProfile(dir_ / "p");
  // The setting points the installed list at a file the test can rewrite while the application
  // runs.
  common.settings = {"device.installed_file=" + list.string()};
  std::string error;
  auto app = Application::Start(common, DevOptions(), &error);
  ASSERT_TRUE(app) << error;
  InstalledApplications& installed = InstalledApplications::Of(app->world());
  EXPECT_TRUE(installed.IsInstalled("com.example.one"));
  Write(list, "com.example.two\n");
  app->Post(PlatformEvent::Simple(PlatformEventKind::FocusLost));
  app->Step();
  // The file already names the other application, but losing focus does not read it again; the old
  // answer holds until focus returns.
  EXPECT_TRUE(installed.IsInstalled("com.example.one"));
  app->Post(PlatformEvent::Simple(PlatformEventKind::FocusGained));
  app->Step();
  EXPECT_FALSE(installed.IsInstalled("com.example.one"));
  EXPECT_TRUE(installed.IsInstalled("com.example.two"));
}

}  // namespace
}  // namespace engine
