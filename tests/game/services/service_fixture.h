// A world on the shipped content (or on an empty folder, to play a missing template), with the local ad network,
// played on the virtual clock at 60 frames a second. Any error line fails the test unless it allows them.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ads/ad_provider.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "engine/temp_folder.h"
#include "game/core/test_world.h"

namespace game::testing_support {

class ServiceTest : public ::testing::Test {
 protected:
  explicit ServiceTest(bool shippedContent = true)
      : test(std::make_unique<TestWorld>(shippedContent ? ContentDir() : empty.path())) {
    engine::Ads::Of(world()).Configure(engine::AdMode::Local, "test-key");
  }
  ~ServiceTest() override {
    if (allowErrors) return;
    for (const auto& line : log.lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
  }

  engine::World& world() { return test->world(); }
  engine::Preferences& prefs() { return test->preferences(); }
  std::string scene() { return world().activeScene().name(); }
  void Run(double seconds) {
    for (long frames = std::lround(seconds * 60); frames > 0; --frames) {
      dynamic_cast<engine::VirtualClock&>(world().clock()).Advance(1.0 / 60);
      world().Frame(1.0 / 60);
    }
  }
  /// The active object of that name, wherever it lies; nullptr when none.
  engine::SceneObject* Named(std::string_view name) {
    for (engine::SceneObject* object : world().ActiveObjects()) {
      if (object->name() == name) return object;
    }
    return nullptr;
  }

  engine::LogCapture log;
  engine::TempFolder empty;
  std::unique_ptr<TestWorld> test;
  bool allowErrors = false;
};

}  // namespace game::testing_support
