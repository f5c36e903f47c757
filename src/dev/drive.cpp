/*
 * Runs a script of commands against the game, one per line, and answers each with a line of JSON.
 * Run splits a line into words, Execute picks the command, and the command acts on the world or
 * posts input events. Posted events need a frame to take effect, so commands such as key and focus
 * step frames themselves, through StepFrame. Any failure travels up as an exception, usually a
 * CommandError from Fail; Run turns it into an error answer and ends the script there.
 */
#include "dev/drive.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <istream>
#include <ostream>
#include <thread>

#include "dev/scene_access.h"
#include "engine/base/log.h"
#include "engine/platform/events.h"
#include "engine/render/picture_file.h"
#include "engine/render/renderer.h"
#include "engine/runtime/application.h"
#include "engine/runtime/shell_words.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"

namespace dev {
using engine::Json;

namespace {

// `until` gives up after this much game-clock time.
constexpr double kUntilLimitSeconds = 60;
// The longest time ParseSeconds lets through; exactly 86400 s still passes.
constexpr double kLongestWaitSeconds = 86400;

// Being marked as not returning, it can end a function that must give a value, as at the foot of
// Execute.
[[noreturn]] void Fail(std::string message) { throw CommandError{std::move(message)}; }

// Checks the count of arguments, the command word not included: "key w down" is three words and
// two arguments. `words` must hold at least the command, or the unsigned subtraction wraps.
void Expect(const std::vector<std::string>& words, size_t least, size_t most, const char* usage) {
  size_t arguments = words.size() - 1;
  if (arguments < least || arguments > most) Fail(std::string("usage: ") + usage);
}

}  // namespace

// The word arrives with its shell quotes already taken off, so a text needs JSON quotes inside
// them: '"hello"' is a text, while a bare hello is refused.
Json ParseJsonWord(const std::string& command, const std::string& word) {
  std::string error;
  auto value = Json::Parse(word, &error);
  if (!value) Fail(command + ": '" + word + "' is not JSON (" + error + "); a text needs quotes, as in '\"text\"'");
  return *value;
}

// The whole word must be a number: "5s" leaves `end` before the s and is refused. The test for
// finite values is needed because from_chars also reads "inf" and "nan".
double ParseSeconds(const std::string& command, const std::string& word) {
  double seconds = 0;
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), seconds);
  if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(seconds) || seconds < 0) {
    Fail(command + ": expected seconds (0 or more), not '" + word + "'");
  }
  if (seconds > kLongestWaitSeconds) Fail(command + ": at most one day (86400 s) at a time");
  return seconds;
}

// The hook runs after the world has moved on, so it sees the state this frame left behind.
void Driver::StepFrame() {
  app_.Step();
  if (afterFrame_) afterFrame_();
}

// Ends early, without an error, once the game has asked to quit; Run notices the quit after the
// command's answer.
void Driver::Frames(int count) {
  for (int i = 0; i < count && !app_.world().QuitRequested(); ++i) StepFrame();
}

Json Driver::Wait(const std::vector<std::string>& words) {
  Expect(words, 1, 1, "wait SECONDS");
  double seconds = ParseSeconds("wait", words[1]);
  // Part of a frame counts as a whole one, but the small subtraction keeps a rounding error from
  // adding a frame: a quotient of 60.0000000001 gives 60 frames, 60.5 gives 61. Zero seconds step
  // no frame.
  Frames(static_cast<int>(std::ceil(seconds / engine::Application::kVirtualFrameSeconds - 1e-9)));
  return true;
}

// The words "scene" and "pref" in second place select a form of the command, so an object with
// exactly such a path can't be awaited here.
Json Driver::Until(const std::vector<std::string>& words) {
  if (words.size() >= 2 && words[1] == "pref") return UntilPref(words);
  bool forScene = words.size() >= 2 && words[1] == "scene";
  if (forScene) {
    Expect(words, 2, 2, "until scene NAME");
  } else {
    Expect(words, 1, 1, "until scene NAME | until PATH | until pref KEY TEXT");
  }
  const std::string& wanted = words.back();
  auto reached = [&] { return forScene ? ActiveSceneIs(app_.world(), wanted) : IsVisible(app_.world(), wanted); };
  int limit = static_cast<int>(kUntilLimitSeconds / engine::Application::kVirtualFrameSeconds);
  // The condition is tested before each step: if it holds already, no frame passes, and if it
  // comes true in the very frame in which the game quits, that still counts as reached.
  for (int frame = 0; !reached(); ++frame) {
    if (app_.world().QuitRequested()) Fail("until " + wanted + ": the game quit first");
    if (frame >= limit) {
      Fail(forScene ? "until scene " + wanted + ": not there after 60 s; the scene is " + ActiveSceneName(app_.world())
                    : "until " + wanted + ": no visible object there after 60 s");
    }
    StepFrame();
  }
  return true;
}

// A preference that the network's answer writes: on the virtual clock a minute of frames can pass in a fraction of a
// second on a busy machine, so this also waits a minute of the wall clock before it gives up.
Json Driver::UntilPref(const std::vector<std::string>& words) {
  Expect(words, 3, 3, "until pref KEY TEXT");
  const std::string& key = words[2];
  const std::string& wanted = words[3];
  auto reached = [&] {
    const engine::Preferences& preferences = app_.preferences();
    // The value's JSON text is handed along as the fallback, so that values other than texts can
    // be searched too. A match anywhere is enough: 12 is found in 3125, and an empty TEXT matches
    // at once.
    return preferences.GetString(key, preferences.ValueAsJson(key).Dump()).find(wanted) != std::string::npos;
  };
  int limit = static_cast<int>(kUntilLimitSeconds / engine::Application::kVirtualFrameSeconds);
  auto start = std::chrono::steady_clock::now();
  for (int frame = 0; !reached(); ++frame) {
    if (app_.world().QuitRequested()) Fail("until pref " + key + ": the game quit first");
    // Both limits must have run out, the frames and the wall clock, before it gives up.
    if (frame >= limit &&
        std::chrono::steady_clock::now() - start >= std::chrono::duration<double>(kUntilLimitSeconds)) {
      Fail("until pref " + key + ": no '" + wanted + "' in it after 60 s");
    }
    StepFrame();
    // Past the frame limit only the wall clock is being waited for. Frames go on, so an answer can
    // still be taken in, but the short sleep keeps the loop from spinning at full speed.
    if (frame >= limit) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// Only posts the event; the caller has to step a frame for the game to see it.
void Driver::KeyEvent(const std::string& name, bool down) {
  app_.Post(engine::PlatformEvent::Key(down ? engine::PlatformEventKind::KeyDown : engine::PlatformEventKind::KeyUp,
                                       engine::CanonicalKeyName(name)));
}

// "key w" presses, steps a frame, lets go and steps another, so the game has a frame with the key
// down. "key w down" leaves it held until a later "key w up".
Json Driver::Key(const std::vector<std::string>& words) {
  Expect(words, 1, 2, "key NAME [down|up]");
  std::string name = engine::CanonicalKeyName(words[1]);
  if (name.empty()) Fail("key: no key is called '" + words[1] + "'");
  std::string how = words.size() == 3 ? words[2] : "";
  if (!how.empty() && how != "down" && how != "up") Fail("key: expected down or up, not '" + how + "'");
  if (how != "up") {
    app_.Post(engine::PlatformEvent::Key(engine::PlatformEventKind::KeyDown, name));
    Frames(1);
  }
  if (how != "down") {
    app_.Post(engine::PlatformEvent::Key(engine::PlatformEventKind::KeyUp, name));
    Frames(1);
  }
  return true;
}

// The loss and the return each get their own frame; posted together, they would both fall into a
// single one.
Json Driver::Focus() {
  app_.Post(engine::PlatformEvent::Simple(engine::PlatformEventKind::FocusLost));
  Frames(1);
  app_.Post(engine::PlatformEvent::Simple(engine::PlatformEventKind::FocusGained));
  Frames(1);
  return true;
}

Json Driver::Pref(const std::string& key) { return app_.preferences().ValueAsJson(key); }

// Unlike ParseSeconds this takes negative numbers, so the shift can go either way, and it sets no
// upper bound. It needs the virtual clock and steps no frame.
Json Driver::ShiftClock(const std::string& seconds) {
  double shift = 0;
  auto [end, ec] = std::from_chars(seconds.data(), seconds.data() + seconds.size(), shift);
  if (ec != std::errc() || end != seconds.data() + seconds.size() || !std::isfinite(shift)) {
    Fail("clock: expected seconds, not '" + seconds + "'");
  }
  engine::VirtualClock* clock = app_.virtualClock();
  if (clock == nullptr) Fail("clock: the game runs on the real clock");
  clock->ShiftCalendar(shift);
  return true;
}

// One frame drawn offscreen at the screen's size (the window's, or --size), as the world stands after the last frame.
Json Driver::Shot(const std::string& file) {
  std::string error;
  if (!app_.EnsureGraphics(&error)) Fail("shot: " + error);
  engine::Renderer& renderer = engine::Renderer::Of(app_.world());
  engine::PixelImage image = renderer.Capture(app_.screenWidth(), app_.screenHeight());
  if (!engine::SavePng(file, image, &error)) Fail("shot: " + error);
  // Read after Capture with no frame stepped in between, so that the logged counts belong to this
  // picture.
  const engine::RenderStats& stats = renderer.stats();
  engine::LogInfo("shot {}: {}x{}, {} triangles in {} draw calls", file, image.width, image.height, stats.triangles,
                  stats.drawCalls);
  return true;
}

// `words` must not be empty; Run skips blank lines before it calls this. The extra commands are
// asked first and can thus take over a built-in name; when they give no answer, the built-in ones
// are tried.
Json Driver::Execute(const std::vector<std::string>& words) {
  const std::string& command = words.front();
  if (extra_) {
    if (auto answer = extra_(words)) return *answer;
  }
  engine::World& world = app_.world();
  if (command == "wait") return Wait(words);
  if (command == "until") return Until(words);
  if (command == "scene") {
    Expect(words, 0, 0, "scene");
    return ActiveSceneName(world);
  }
  if (command == "tree") {
    Expect(words, 0, 1, "tree [PATH]");
    return words.size() == 2 ? Tree(world, words[1]) : Tree(world);
  }
  if (command == "get") {
    Expect(words, 2, 2, "get TARGET FIELD");
    return GetField(world, words[1], words[2]);
  }
  if (command == "set") {
    Expect(words, 3, 3, "set TARGET FIELD JSON");
    SetField(world, words[1], words[2], ParseJsonWord("set", words[3]));
    return true;
  }
  if (command == "call") {
    Expect(words, 2, 64, "call TARGET OPERATION [JSON...]");
    std::vector<Json> arguments;
    // The JSON values start at the fourth word, after the command, the target and the operation.
    // All are parsed before the call is made, so a bad one fails with nothing done.
    for (size_t i = 3; i < words.size(); ++i) arguments.push_back(ParseJsonWord("call", words[i]));
    return Call(world, words[1], words[2], arguments);
  }
  if (command == "post") {
    Expect(words, 1, 1, "post NAME");
    Post(world, words[1]);
    return true;
  }
  if (command == "key") return Key(words);
  if (command == "focus") {
    Expect(words, 0, 0, "focus");
    return Focus();
  }
  if (command == "pref") {
    Expect(words, 1, 1, "pref KEY");
    return Pref(words[1]);
  }
  if (command == "clock") {
    Expect(words, 1, 1, "clock SECONDS");
    return ShiftClock(words[1]);
  }
  if (command == "tap") return Tap(words);
  if (command == "press") return Press(words);
  if (command == "release") return Release(words);
  if (command == "drag") return DragBy(words);
  if (command == "texts") {
    Expect(words, 0, 0, "texts");
    return Texts();
  }
  if (command == "buttons") {
    Expect(words, 0, 0, "buttons");
    return Buttons();
  }
  if (command == "shot") {
    Expect(words, 1, 1, "shot FILE.png");
    return Shot(words[1]);
  }
  Fail("no command '" + command +
       "'; the commands are wait, until, scene, tree, texts, buttons, tap, press, release, drag, get, set, call, post, "
       "key, focus, pref, clock and shot" +
       extraNames_);
}

// Gives 1 at the first failed line and leaves the rest unread; gives 0 at the end of the script or
// when the game quits after a command that succeeded.
int Driver::Run(std::istream& script, std::ostream& answers) {
  std::string line;
  int number = 0;
  while (std::getline(script, line)) {
    ++number;
    std::string error;
    auto words = engine::SplitShellWords(line, &error);
    Json answer;
    bool failed = false;
    if (!words) {
      answer = Json::MakeObject();
      answer["error"] = error;
      failed = true;
    } else if (words->empty()) {
      // A blank line gets no answer, though it still counts towards the line number.
      continue;
    } else {
      try {
        answer = Execute(*words);
      } catch (const CommandError& e) {
        answer = Json::MakeObject();
        answer["error"] = e.message;
        failed = true;
      } catch (const std::exception& e) {
        answer = Json::MakeObject();
        // A general exception doesn't know which command was running, so the command's name is put
        // in front of its text.
        answer["error"] = words->front() + ": " + e.what();
        failed = true;
      }
    }
    if (failed && (numberedErrors_ || !words)) {
      answer["error"] = "line " + std::to_string(number) + ": " + answer["error"].AsString();
    }
    // Flushed line by line, so that a program reading the answers gets this one before the next
    // command runs.
    answers << answer.Dump() << '\n' << std::flush;
    if (failed) {
      engine::LogError("drive: line {}: {}", number, line);
      return 1;
    }
    if (app_.world().QuitRequested()) break;
  }
  return 0;
}

}  // namespace dev
