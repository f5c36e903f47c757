/*
 * Drives the widget stack through pushes and pops and compares its order, the number of live
 * instances, the tweened scales and the log lines with the expected ones. The tests work on the
 * fixture's manager and world and advance the clock with Run or Frame, because hiding and
 * destruction finish some time after the call that asks for them. A last test needs no scene: it
 * looks operations up in the type registry by name and argument count.
 */
#include "game/ui/widget/widget_manager.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/canvas.h"
#include "game/core/time/time_manager.h"
#include "game/ui/widget/compositie_widget.h"
#include "game/ui/widget/ui_tween.h"
#include "game/ui/widgets/state_buttons.h"
#include "ui_fixture.h"

namespace game {
namespace {

using testing_support::UISoundProbe;
using W = WidgetName;

class WidgetManagerTest : public testing_support::UITest {};

TEST_F(WidgetManagerTest, PushAndPopKeepTheStackInOrder) {
  struct Step {
    enum { Push, PushOver, Pop } kind;
    // Stays None for a Pop step, since the loop below calls Pop without an id.
    W id = W::None;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
    std::vector<W> stack;  // top first
    // Counts widgets that still exist, which can differ from the stack's size. SettingPanel pushed
    // twice fills two of three entries but is one object, so that case expects 2; popped as the
    // last screen it is kept, so an empty stack still expects 1.
    int instances;
  };
  const std::vector<Case> cases = {
      {"a plain push keeps the screen below",
       {{Step::Push, W::DailyPanel}, {Step::Push, W::SettingPanel}},
       {W::SettingPanel, W::DailyPanel},
       2},
      {"without lastActive the screen below leaves",
       {{Step::Push, W::DailyPanel}, {Step::PushOver, W::SettingPanel}},
       {W::SettingPanel},
       2},
      {"a dialog replaces a dialog",
       {{Step::Push, W::DailyPanel}, {Step::Push, W::DialogPanel}, {Step::Push, W::InfoContact}},
       {W::InfoContact, W::DailyPanel},
       3},
      {"pushing the top again changes nothing",
       {{Step::Push, W::DailyPanel}, {Step::Push, W::DailyPanel}},
       {W::DailyPanel},
       1},
      {"a pop goes back", {{Step::Push, W::DailyPanel}, {Step::Push, W::DialogPanel}, {Step::Pop}}, {W::DailyPanel}, 1},
      {"a reused screen can stand twice",
       {{Step::Push, W::SettingPanel}, {Step::Push, W::DailyPanel}, {Step::Push, W::SettingPanel}},
       {W::SettingPanel, W::DailyPanel, W::SettingPanel},
       2},
      {"a pop of the last screen empties the stack", {{Step::Push, W::SettingPanel}, {Step::Pop}}, {}, 1},
  };
  // The cases run on one manager, so each relies on the unwinding at the end of the one before.
  // The single instance expected after pushing DailyPanel twice would not hold if earlier screens
  // were still counted.
  for (const Case& c : cases) {
    WidgetManager& stack = Manager();
    for (const Step& step : c.steps) {
      if (step.kind == Step::Push) stack.Push(step.id);
      if (step.kind == Step::PushOver) stack.Push(step.id, true, false);
      if (step.kind == Step::Pop) stack.Pop();
      // Shorter than DailyPanel's opening, so the next step meets a screen that is still on its
      // way in.
      Run(0.1);
    }
    // Long enough for the tweens to end and for popped screens to be destroyed before they are
    // counted.
    Run(1);
    EXPECT_EQ(StackIds(), c.stack) << c.name;
    EXPECT_EQ(Instances(), c.instances) << c.name;
    stack.UnWindStack();
    Frame();
  }
}

TEST_F(WidgetManagerTest, ScreenBelowStaysVisibleButLocked) {
  Widget* daily = Manager().Push(W::DailyPanel);
  Widget* setting = Manager().Push(W::SettingPanel);
  Run(1);
  EXPECT_TRUE(daily->sceneObject().activeSelf());
  // The lower screen is locked through its CanvasGroup: it stays active, yet takes no input while
  // another screen is above it.
  EXPECT_FALSE(daily->GetComponent<engine::CanvasGroup>()->interactable);
  EXPECT_TRUE(setting->GetComponent<engine::CanvasGroup>()->interactable);
  EXPECT_EQ(&setting->transform().parent()->sceneObject(), world().FindWithTag("Parent"));
}

TEST_F(WidgetManagerTest, PooledScreensAreReusedAndOthersDieAfterTheirHideTween) {
  Widget* setting = Manager().Push(W::SettingPanel);
  Run(1);
  Manager().Pop();
  Run(1);
  EXPECT_FALSE(setting->sceneObject().activeSelf());
  // The same pointer comes back because the pop merely deactivated the object. That is also why
  // the raw pointer may be used after the pop, unlike DailyPanel below.
  EXPECT_EQ(Manager().Push(W::SettingPanel), setting);

  // Held in a Ref because this widget is destroyed during the test. The Ref then tests false,
  // where a raw pointer would dangle.
  engine::Ref<Widget> daily = Manager().Push(W::DailyPanel);
  Run(1);
  Manager().Pop();
  Run(0.2);  // within its hide delay and tween
  ASSERT_TRUE(daily);
  EXPECT_TRUE(daily->sceneObject().activeSelf());
  // 0.7 s after the pop in total, when the hide has ended and the object is gone.
  Run(0.5);
  EXPECT_FALSE(daily);
  EXPECT_EQ(Instances(), 1);
  EXPECT_EQ(Manager().GetTopWidget(), setting);
  EXPECT_TRUE(setting->IsActive());
}

TEST_F(WidgetManagerTest, ScreensOpenAndCloseWithTheirTweensWhileTimeIsFrozen) {
  TimeManager::SetScale(0);
  Frame();
  engine::Ref<Widget> daily = Manager().Push(W::DailyPanel);
  auto* probe = daily->GetComponent<UISoundProbe>();
  // The start scale is set by the push itself, before the show's delay has run, so the screen does
  // not appear at full size first.
  EXPECT_EQ(daily->transform().localScale(), engine::Vec3(0.5f));
  Run(0.05);
  EXPECT_EQ(probe->shows, 0);  // the show waits its delay of 0.1 s
  Run(0.1);
  EXPECT_EQ(probe->shows, 1);
  Run(0.3);
  EXPECT_EQ(daily->transform().localScale(), engine::Vec3(1));

  Manager().Pop();
  // The hide has a delay as well: nothing is counted right after Pop, one hide is counted 0.1 s
  // later, and the widget is gone after 0.4 s.
  EXPECT_EQ(probe->hides, 0);
  Run(0.1);
  EXPECT_EQ(probe->hides, 1);
  EXPECT_EQ(world().time().time(), 0);  // none of it took game time
  Run(0.3);
  EXPECT_FALSE(daily);
}

TEST_F(WidgetManagerTest, CompositeOpensOnTheTabAskedFor) {
  // The first id names the composite and the second the tab to open. Push returns the base Widget,
  // so the cast is needed to reach the tabs.
  auto* shops = dynamic_cast<CompositieWidget*>(Manager().Push(W::CompositeShops, W::GoldShopPanel));
  ASSERT_NE(shops, nullptr);
  Run(1);
  // With a composite on top, the check answers for the tab that is open, not for a tab that merely
  // belongs to it.
  EXPECT_TRUE(Manager().CheckTopWidget(W::GoldShopPanel));
  EXPECT_FALSE(Manager().CheckTopWidget(W::ShopPanle));
  EXPECT_TRUE(shops->GetTabWidget(W::GoldShopPanel)->tabButton->choosed);
  EXPECT_FALSE(shops->GetTabWidget(W::ShopPanle)->tabWidget->sceneObject().activeSelf());

  // A tab on top of its own composite switches tabs in place.
  EXPECT_EQ(Manager().Push(W::CompositeShops, W::ShopPanle), shops);
  EXPECT_TRUE(Manager().CheckTopWidget(W::ShopPanle));
}

TEST_F(WidgetManagerTest, CompositePushOfAnUnknownScreenGivesNone) {
  // Set before the pushes because each of them logs at Error level.
  allowErrors = true;
  EXPECT_EQ(Manager().Push(W::AchievementPanel, W::StuntPanel), nullptr);
  EXPECT_EQ(Manager().Push(W::PhotoPanel), nullptr);
  EXPECT_EQ(Manager().nowStackSize(), 0);
  // The message names the composite's id; the tab asked for, StuntPanel, does not appear in it.
  EXPECT_EQ(log.Count("Didn't Find Target Widget prefab :AchievementPanel", engine::LogLevel::Error), 1);
  EXPECT_EQ(log.Count("Didn't Find Target Widget prefab :PhotoPanel", engine::LogLevel::Error), 1);
}

TEST_F(WidgetManagerTest, DestroyedStackEntriesAreSkipped) {
  Widget* daily = Manager().Push(W::DailyPanel);
  Manager().Push(W::SettingPanel);
  Manager().Push(W::DialogPanel);
  Run(1);
  // Destroyed behind the manager's back and at once, so the stack still holds a dead entry at the
  // bottom when Pop runs.
  world().DestroyImmediate(&daily->sceneObject());
  Manager().Pop(W::DialogPanel);
  Run(1);
  EXPECT_EQ(StackIds(), std::vector<W>{W::SettingPanel});
  EXPECT_TRUE(Manager().GetTopWidget()->sceneObject().activeSelf());

  world().DestroyImmediate(&Manager().GetTopWidget()->sceneObject());
  Manager().Pop();  // nothing left to close
  Manager().UnWindStack();
  // Pop and UnWindStack both meet a stack whose last screen is dead, and together they log the
  // line once.
  EXPECT_EQ(log.Count("There is no more Widget in stack:"), 1);
}

TEST_F(WidgetManagerTest, PushWidgetsShowsTheLastWithoutTween) {
  // The last id in the list ends on top. No time runs in this test, so the scales below are those
  // set by the call itself.
  Widget* last = Manager().PushWidgets({W::DailyPanel, W::SettingPanel, W::DialogPanel});
  EXPECT_EQ(last, Manager().GetTopWidget());
  EXPECT_EQ(last->transform().localScale(), engine::Vec3(1));
  EXPECT_EQ(Manager().GetWidget(1)->transform().localScale(), engine::Vec3(0.5f));  // its show tween waits
  // Indexes count down from the top: 0 is DialogPanel, 1 SettingPanel, 2 DailyPanel. One past the
  // end and a negative index both give null.
  EXPECT_EQ(Manager().GetWidget(3), nullptr);
  EXPECT_EQ(Manager().GetWidget(-1), nullptr);
  EXPECT_EQ(Manager().GetWidget(2)->m_id, W::DailyPanel);
}

TEST_F(WidgetManagerTest, PushDataTextAndLogLines) {
  WidgetPushData data(W::SettingPanel);
  data.compositieId = W::CompositeShops;
  // The composite's id comes first, although the constructor was given the screen's id; the three
  // flags show their default values.
  EXPECT_EQ(data.ToText(), "CompositeShops, SettingPanel, True, False, False");
  Manager().Push(W::DailyPanel);
  // The line contains the time, so the push has to come before any time has run.
  EXPECT_EQ(log.Count("start PushDailyPanel --> Time :0"), 1);
  Manager().Pop(W::InfoContact);
  EXPECT_EQ(log.Count("<color=red>There is no Active Widget by this Id:</color> InfoContact"), 1);
}

// Bindings in scenes reach the stack's and the tabs' operations by name and number of arguments.
TEST(WidgetRegistry, StackAndTabOperationsAreReachableByName) {
  struct {
    // A reference is enough here, since type_info objects live until the program ends.
    const std::type_info& type;
    const char* name;
    size_t arguments;
  } cases[] = {
      {typeid(WidgetManager), "PushWidgets", 1},           {typeid(WidgetManager), "PushWidgets", 3},
      {typeid(WidgetManager), "PushWidgets", 5},           {typeid(WidgetManager), "GetWidget", 1},
      {typeid(WidgetManager), "GetWidgetTemplatePath", 1}, {typeid(CompositieWidget), "ChangeToWidget", 3},
      {typeid(CompositieWidget), "ToggleTabWidget", 2},    {typeid(CompositieWidget), "GetTabWidget", 1},
  };
  for (const auto& c : cases) {
    const engine::TypeInfo* type = engine::FindType(c.type);
    ASSERT_NE(type, nullptr) << c.name;
    // The argument count is part of the lookup: PushWidgets is registered with 1, 3 and 5
    // arguments, and the name alone would not tell them apart.
    const engine::OperationInfo* operation = type->FindOperation(c.name, c.arguments);
    ASSERT_NE(operation, nullptr) << c.name;
    EXPECT_EQ(operation->parameters.size(), c.arguments) << c.name;
  }
}

}  // namespace
}  // namespace game
