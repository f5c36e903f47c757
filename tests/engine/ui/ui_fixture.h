#pragma once
// A world with a UI laid out for a chosen screen, scenes built from JSON text, and fingers to tap and drag with.

#include <string>

#include "engine/base/json.h"
#include "engine/input/pointer.h"
#include "engine/scene/world_fixture.h"
#include "engine/ui/ui_system.h"

namespace engine::testing {

class UiTest : public WorldTest {
 protected:
  UiTest() { UiSystem::Of(*world).SetScreenSize({1280, 720}); }

  UiSystem& ui() { return UiSystem::Of(*world); }
  void Screen(float width, float height) {
    ui().SetScreenSize({width, height});
    ui().Layout();
  }
  /// Loads {"objects": [...]} and lays it out.
  void Load(const std::string& objects) {
    std::string error;
    auto document = Json::Parse("{\"objects\": " + objects + "}", &error);
    ASSERT_TRUE(document) << error;
    world->LoadSceneFromJson("ui", *document);
    Frames(1);
  }
  template <class T>
  T& Get(const std::string& path) {
    SceneObject* object = world->Find(path);
    EXPECT_NE(object, nullptr) << path;
    T* component = object ? object->GetComponent<T>() : nullptr;
    EXPECT_NE(component, nullptr) << path;
    return *component;
  }
  void Finger(FingerEvent::Kind kind, Vec2 at, int finger = 0, Vec2 delta = {0, 0}) {
    Pointer::Of(*world).Feed({kind, finger, at, delta});
  }
  void Tap(Vec2 at, int finger = 0) {
    Finger(FingerEvent::Kind::Down, at, finger);
    Frames(1);
    Finger(FingerEvent::Kind::Up, at, finger);
    Frames(1);
  }
  /// Down at `from`, `steps` moves to `from + by`, up there; a frame after each.
  void Drag(Vec2 from, Vec2 by, int steps = 5, int finger = 0) {
    Finger(FingerEvent::Kind::Down, from, finger);
    Frames(1);
    Vec2 at = from;
    for (int i = 1; i <= steps; ++i) {
      Vec2 next = from + by * (static_cast<float>(i) / static_cast<float>(steps));
      Finger(FingerEvent::Kind::Moved, next, finger, next - at);
      at = next;
      Frames(1);
    }
    Finger(FingerEvent::Kind::Up, at, finger);
    Frames(1);
  }
};

}  // namespace engine::testing
