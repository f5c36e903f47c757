// A game world with a UI laid out at 1280 x 720, screens built from JSON text, and a finger to drag with.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/base/clock.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/input/pointer.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"
#include "game/core/test_world.h"

namespace game::testing_support {

class WidgetTest : public ::testing::Test {
 protected:
  WidgetTest() { engine::UiSystem::Of(world()).SetScreenSize({1280, 720}); }

  engine::World& world() { return test.world(); }
  /// Frames of `seconds` real time each, the world's clock moving on with them.
  void Frames(int count, double seconds = 1.0 / 60) {
    auto* clock = dynamic_cast<engine::VirtualClock*>(&world().clock());
    for (int i = 0; i < count; ++i) {
      if (clock) clock->Advance(seconds);
      world().Frame(seconds);
    }
  }
  /// Loads {"objects": [...]} as the scene `name` and runs one frame.
  void Load(const std::string& objects, const std::string& name = "widgets") {
    std::string error;
    auto document = engine::Json::Parse("{\"objects\": " + objects + "}", &error);
    ASSERT_TRUE(document) << error;
    world().LoadSceneFromJson(name, *document);
    Frames(1);
  }
  template <class T>
  T& Get(const std::string& path) {
    engine::SceneObject* object = world().Find(path);
    EXPECT_NE(object, nullptr) << path;
    T* component = object ? object->GetComponent<T>() : nullptr;
    if (!component) throw std::runtime_error("no component at " + path);
    return *component;
  }
  void Finger(engine::FingerEvent::Kind kind, engine::Vec2 at, engine::Vec2 delta = {0, 0}) {
    engine::Pointer::Of(world()).Feed({kind, 0, at, delta});
  }
  /// Down at `from`, `steps` moves to `from + by` a frame apart, then up there.
  void Drag(engine::Vec2 from, engine::Vec2 by, int steps) {
    Finger(engine::FingerEvent::Kind::Down, from);
    Frames(1);
    engine::Vec2 at = from;
    for (int i = 1; i <= steps; ++i) {
      const engine::Vec2 next = from + by * (static_cast<float>(i) / static_cast<float>(steps));
      Finger(engine::FingerEvent::Kind::Moved, next, next - at);
      at = next;
      Frames(1);
    }
    Finger(engine::FingerEvent::Kind::Up, at);
    Frames(1);
  }

  engine::LogCapture log;
  TestWorld test;
};

}  // namespace game::testing_support
