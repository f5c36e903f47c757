// A world on a throwaway content folder holding small screen templates and a screen table, played on the virtual
// clock at 60 frames a second.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/reflect/type.h"
#include "engine/scene/world.h"
#include "engine/temp_folder.h"
#include "engine/ui/canvas.h"
#include "game/core/test_world.h"
#include "game/ui/widget/widget_manager.h"

namespace game::testing_support {

/// Counts the interface sound messages its object receives.
class UISoundProbe : public engine::Component {
 public:
  static void Describe(engine::Type<UISoundProbe>& type) {
    type.Base<engine::Component>()
        .Operation("QELOUIShow", &UISoundProbe::QELOUIShow)
        .Operation("QELOUIHide", &UISoundProbe::QELOUIHide);
  }
  void QELOUIShow() { ++shows; }
  void QELOUIHide() { ++hides; }
  int shows = 0;
  int hides = 0;
};

// Being inline, the variable is one object however many test sources include this header, so the
// type is registered once per program.
inline engine::Registration<UISoundProbe> uiSoundProbeRegistration("UISoundProbe");

/// A screen template: a canvas group, a scale tween named after the screen, its widget component and a probe.
inline std::string ScreenTemplate(const std::string& name, const std::string& widget = R"({"type": "Widget"})",
                                  const std::string& children = "[]") {
  // The widget text must be one or more complete JSON components without a trailing comma, and
  // children a complete array. With these times, a show takes 0.1 + 0.25 = 0.35 s (21 frames) and
  // a hide 0.05 + 0.25 = 0.3 s (18 frames), which sets how long a test must run before a screen
  // has settled.
  return R"({"name": ")" + name + R"(", "components": [{"type": "CanvasGroup"},
    {"type": "UITween", "tweenType": "uiScale", "tweenName": ")" +
         name + R"(", "showTime": 0.25, "hideTime": 0.25,
     "showDelayTime": 0.1, "hideDelayTime": 0.05, "showStartScale": [0.5, 0.5, 0.5],
     "showTargetScale": [1, 1, 1], "hideScale": [0.5, 0.5, 0.5]},
    )" + widget +
         R"(, {"type": "UISoundProbe"}],
    "children": )" +
         children + "}";
}

class UITest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  // Members are initialized in the order they are declared, so the folder exists before the world
  // gets its path. The templates are written after the world is built and are there by the time a
  // test asks for a screen.
  UITest() : test(folder.path()) {
    std::filesystem::create_directories(folder / "templates/Screens");
    // Each path is relative to the templates folder and lacks the extension: "Screens/Daily" is
    // the file Screens/Daily.json written below. A new screen needs both an entry and a file.
    folder.Write("templates/WidgetDatabase.json",
                 R"({"name": "WidgetDatabase", "components": [{"type": "WidgetDatabase",
      "database": [{"Id": "DailyPanel", "perfabPath": "Screens/Daily"},
                   {"Id": "SettingPanel", "perfabPath": "Screens/Setting", "PoolOnLoad": true},
                   {"Id": "DialogPanel", "perfabPath": "Screens/Dialog", "dialogWidget": true},
                   {"Id": "InfoContact", "perfabPath": "Screens/Info", "dialogWidget": true},
                   {"Id": "CompositeShops", "perfabPath": "Screens/Shops"}]}]})");
    folder.Write("templates/Screens/Daily.json", ScreenTemplate("Daily"));
    folder.Write("templates/Screens/Setting.json", ScreenTemplate("Setting"));
    folder.Write("templates/Screens/Dialog.json", ScreenTemplate("Dialog"));
    folder.Write("templates/Screens/Info.json", ScreenTemplate("Info"));
    // A tab refers to its parts as "object path:component type". The paths must match the children
    // given below, where Coins and Gold each occur twice: under Tabs as the button and at the top
    // level as the page.
    folder.Write("templates/Screens/Shops.json", ScreenTemplate("Shops", R"({"type": "CompositieWidget", "tabWidgets": [
                     {"id": "ShopPanle", "tabButton": "Tabs/Coins:ThreeStateButton", "tabWidget": "Coins:Widget"},
                     {"id": "GoldShopPanel", "tabButton": "Tabs/Gold:ThreeStateButton", "tabWidget": "Gold:Widget"}]})",
                                                                R"([{"name": "Tabs", "children": [
                                      {"name": "Coins", "components": [{"type": "ThreeStateButton"}]},
                                      {"name": "Gold", "components": [{"type": "ThreeStateButton"}]}]},
                                    {"name": "Coins", "components": [{"type": "Widget"}]},
                                    {"name": "Gold", "components": [{"type": "Widget"}]}])"));
  }
  ~UITest() override {
    // The log is still alive here, since members are destroyed after this body. A test that
    // provokes an error on purpose sets allowErrors; in the others an error line fails the test.
    if (allowErrors) return;
    for (const auto& line : log.lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
  }

  engine::World& world() { return test.world(); }
  void Frame() {
    dynamic_cast<engine::VirtualClock&>(world().clock()).Advance(kFrame);
    world().Frame(kFrame);
  }
  void Run(double seconds) {
    // Rounds to whole frames, so 0.1 s is 6 frames, and a time under half a frame runs none.
    for (long i = std::lround(seconds / kFrame); i > 0; --i) Frame();
  }

  /// The canvas tagged "Parent" and the scene's manager.
  WidgetManager& Manager() {
    // Made on the first call and reused afterwards, so a test can also run without a manager. The
    // tagged canvas comes first, to be in place when the manager is added.
    if (!manager) {
      engine::SceneObject* canvas = world().CreateObject("Canvas");
      canvas->SetTag("Parent");
      canvas->AddComponent<engine::Canvas>();
      manager = world().CreateObject("WidgetManager")->AddComponent<WidgetManager>();
    }
    return *manager;
  }
  /// The ids on the stack, top first.
  std::vector<WidgetName> StackIds() {
    std::vector<WidgetName> ids;
    // An entry whose screen is gone is reported as None and not skipped, so the positions stay
    // true to the stack.
    for (const auto& entry : Manager().m_stack) ids.push_back(entry ? entry->m_id : WidgetName::None);
    return ids;
  }
  int Instances() {
    // Empty entries are cleared first, so that destroyed screens are not counted.
    Manager().ClearNullItems();
    return static_cast<int>(Manager().m_pooledWidgets.size());
  }

  // The order matters: the world is destroyed first, while the log and the folder it uses still
  // exist.
  engine::TempFolder folder;
  engine::LogCapture log;
  TestWorld test;
  WidgetManager* manager = nullptr;
  bool allowErrors = false;
};

}  // namespace game::testing_support
