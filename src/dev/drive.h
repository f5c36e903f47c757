#pragma once
// The drive command: a script of commands played against the running game, each answered by one JSON line.

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/json.h"
#include "engine/base/math.h"

namespace engine {
class Application;
}

namespace dev {

/// Plays one command line after another. A failed command ends the script.
class Driver {
 public:
  explicit Driver(engine::Application& app) : app_(app) {}

  /// Runs every line of `script`, writing one answer a line to `answers`; gives the program's exit status (0, or 1
  /// after the first failed command).
  int Run(std::istream& script, std::ostream& answers);

  /// Runs one command given as words; gives its answer, or throws CommandError.
  engine::Json Execute(const std::vector<std::string>& words);

  // For the autoplay driver, which decides frame by frame: the same input path as the commands, without their waits.
  /// Lets `count` frames pass (fewer when the game quits).
  void Frames(int count);
  /// A key by its SDL name goes down or up, handled at the start of the next frame.
  void KeyEvent(const std::string& name, bool down);
  /// A finger put down at a screen point (pixels from the lower left) and lifted a frame later.
  void TapAt(engine::Vec2 at);

  // For commands that build on these (the editor's).
  /// Commands tried before the drive commands: an answer, or nothing when the command is not one of theirs.
  using ExtraCommands = std::function<std::optional<engine::Json>(const std::vector<std::string>&)>;
  /// `names` ends the list of commands in the answer to an unknown one, as in ", and add, remove and save".
  void SetExtraCommands(ExtraCommands extra, std::string names) {
    extra_ = std::move(extra);
    extraNames_ = std::move(names);
  }
  /// Runs after each frame that a command lets pass.
  void SetAfterFrame(std::function<void()> step) { afterFrame_ = std::move(step); }
  /// Failed answers start with "line N: ", naming the script's line.
  void SetNumberedErrors(bool numbered) { numberedErrors_ = numbered; }
  /// One frame, then the after-frame step.
  void StepFrame();

 private:
  engine::Json Wait(const std::vector<std::string>& words);
  engine::Json Until(const std::vector<std::string>& words);
  engine::Json UntilPref(const std::vector<std::string>& words);
  engine::Json Key(const std::vector<std::string>& words);
  engine::Json Focus();
  engine::Json Pref(const std::string& key);
  // drive_pointer.cpp: real finger events at an object's place, and what the UI shows.
  engine::Json Tap(const std::vector<std::string>& words);
  engine::Json Press(const std::vector<std::string>& words);
  engine::Json Release(const std::vector<std::string>& words);
  engine::Json DragBy(const std::vector<std::string>& words);
  engine::Json Texts();
  engine::Json Buttons();
  /// Where a finger on the object lands, failing when it is hidden or something else would take the tap.
  engine::Vec2 TapPoint(const std::string& command, const std::string& path);
  void Finger(int kind, int finger, engine::Vec2 at, engine::Vec2 delta);
  int FreeFinger() const;
  engine::Json ShiftClock(const std::string& seconds);
  engine::Json Shot(const std::string& file);

  engine::Application& app_;
  struct HeldFinger {
    std::string path;
    int finger;
    engine::Vec2 at;
  };
  std::vector<HeldFinger> held_;  // fingers that `press` put down and `release` lifts
  ExtraCommands extra_;
  std::string extraNames_;
  std::function<void()> afterFrame_;
  bool numberedErrors_ = false;
};

/// A command that could not be done; its text is the answer's "error".
struct CommandError {
  std::string message;
};

/// Reads a JSON word of a command, naming the command when it is not JSON.
engine::Json ParseJsonWord(const std::string& command, const std::string& word);
/// Reads a number of seconds that is at least 0.
double ParseSeconds(const std::string& command, const std::string& word);

}  // namespace dev
