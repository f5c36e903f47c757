#pragma once
// A fresh world for each test, failing the test on any error line that the test did not expect.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace engine::testing {

/// Appends "ObjectName.Event" to one journal for each callback, to check the order of a lifecycle.
class Recorder : public Component {
 public:
  static inline std::vector<std::string> journal;

  void Note(const char* event) { journal.push_back(sceneObject().name() + "." + event); }
  void OnCreate() override { Note("OnCreate"); }
  void OnEnable() override { Note("OnEnable"); }
  void OnStart() override { Note("OnStart"); }
  void OnPhysicsStep() override { Note("OnPhysicsStep"); }
  void OnFrame() override { Note("OnFrame"); }
  void OnLateFrame() override { Note("OnLateFrame"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
};

class WorldTest : public ::testing::Test {
 protected:
  WorldTest() : world(std::make_unique<World>(WorldServices{})) { Recorder::journal.clear(); }
  ~WorldTest() override {
    world.reset();
    if (!allowErrors) {
      for (const auto& line : log.lines()) {
        EXPECT_NE(line.level, LogLevel::Error) << line.text;
      }
    }
  }
  /// Runs frames of 1/60 s.
  void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) world->Frame(1.0 / 60);
  }
  int ErrorLines(std::string_view part) const { return log.Count(part, LogLevel::Error); }

  LogCapture log;
  std::unique_ptr<World> world;
  bool allowErrors = false;
};

}  // namespace engine::testing
