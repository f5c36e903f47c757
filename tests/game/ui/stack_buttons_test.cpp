/*
 * Checks the back button, the button that sets the whole screen stack aside, and the detector that
 * switches objects by the screens shown. They all act on the one WidgetManager the fixture makes
 * on first use, and cached screens sit in a static list until a back action returns them. Screens
 * animate, so the tests run the clock between a change and the next action.
 */
#include "game/ui/widgets/stack_buttons.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/notifications.h"
#include "game/ui/widgets/widget_conflict_detect.h"
#include "ui_fixture.h"

namespace game {
namespace {

using W = WidgetName;

/// Hears "SetAllUnchoosed", as the top bar does.
class UnchooseListener : public engine::Component {
 public:
  // Notifications find the method by this name, so it must match the one passed to AddObserver.
  static void Describe(engine::Type<UnchooseListener>& type) {
    type.Base<engine::Component>().Operation("SetAllUnchoosed", &UnchooseListener::SetAllUnchoosed);
  }
  void SetAllUnchoosed() { ++heard; }
  int heard = 0;
};
engine::Registration<UnchooseListener> listenerRegistration("UnchooseListener");

class StackButtonsTest : public testing_support::UITest {};

TEST_F(StackButtonsTest, BackWithNothingToCloseStillResetsTheTopBar) {
  auto* listener = world().CreateObject("TopBar")->AddComponent<UnchooseListener>();
  world().notifications().AddObserver(*listener, "SetAllUnchoosed");
  // Called only to create the manager, with an empty stack.
  Manager();
  EXPECT_FALSE(MainBackButton::NeedBackButton(""));
  EXPECT_FALSE(MainBackButton::OnBackAction(nullptr));
  EXPECT_EQ(listener->heard, 1);
  EXPECT_TRUE(MainBackButton::NeedBackButton("Cover"));
}

TEST_F(StackButtonsTest, CacheTakesTheStackOffAndBackPutsItBack) {
  Manager().Push(W::DailyPanel);
  Manager().Push(W::SettingPanel);
  Manager().Push(W::DialogPanel);
  Run(1);
  WidgetPopAndCacheButton::CacheWidgets();
  EXPECT_EQ(Manager().nowStackSize(), 0);
  EXPECT_EQ(WidgetPopAndCacheButton::cacheWidgetCount(), 3);
  // The cache keeps the bottom screen first, so putting the screens back from the front rebuilds
  // the stack in its old order.
  EXPECT_EQ(WidgetPopAndCacheButton::cacheWidgets.front().id, W::DailyPanel);
  // The stack is empty here; the cached screens alone call for a back button.
  EXPECT_TRUE(MainBackButton::NeedBackButton(""));
  Run(1);

  EXPECT_TRUE(MainBackButton::OnBackAction(nullptr));
  EXPECT_EQ(StackIds(), (std::vector<W>{W::DialogPanel, W::SettingPanel, W::DailyPanel}));
  EXPECT_EQ(WidgetPopAndCacheButton::cacheWidgetCount(), 0);
  // Of three screens, index 1 is the middle one, SettingPanel. It lies under the restored dialog
  // and must not take input.
  EXPECT_FALSE(Manager().GetWidget(1)->GetComponent<engine::CanvasGroup>()->interactable);
}

TEST_F(StackButtonsTest, SecondBackWithinTheIntervalIsRefused) {
  // The refused click is logged as an error, which would otherwise fail the test in the fixture's
  // destructor.
  allowErrors = true;
  Manager().Push(W::DailyPanel);
  Manager().Push(W::SettingPanel);
  auto* back = world().CreateObject("Back")->AddComponent<MainBackButton>();
  back->OnBackClickWithDelay();
  Run(0.5);
  EXPECT_EQ(Manager().nowStackSize(), 1);
  // Comes 0.5 s after the first click, still within the interval, so the stack stays at the 1 the
  // first click left.
  back->OnBackClickWithDelay();
  Run(0.5);
  EXPECT_EQ(Manager().nowStackSize(), 1);
  EXPECT_EQ(log.Count("Ignore Double Click", engine::LogLevel::Error), 1);
}

TEST_F(StackButtonsTest, ConflictDetectorFollowsTheTopScreen) {
  engine::SceneObject* free = world().CreateObject("Free");
  engine::SceneObject* blocked = world().CreateObject("Blocked");
  engine::SceneObject* detectorObject = world().CreateObject("Detector");
  // Kept inactive until its fields are filled, so the detector does not start with empty lists.
  detectorObject->SetActive(false);
  auto* detector = detectorObject->AddComponent<WidgetConflictDetect>();
  detector->setActiveItems = {free};
  detector->setInverseActiveItems = {blocked};
  detector->conflictWidgets = {W::SettingPanel};
  detectorObject->SetActive(true);
  // The fixture's manager is first made by the Push below, so this frame shows the detector
  // without one: that counts as no conflict.
  Frame();
  EXPECT_TRUE(free->activeSelf());
  EXPECT_FALSE(blocked->activeSelf());

  Manager().Push(W::SettingPanel);
  Frame();
  EXPECT_FALSE(free->activeSelf());
  EXPECT_TRUE(blocked->activeSelf());
  Manager().Push(W::DailyPanel);  // no longer on top
  Frame();
  EXPECT_TRUE(free->activeSelf());
  detector->requireTopWidget = false;  // but still in the stack
  Frame();
  EXPECT_FALSE(free->activeSelf());
}

}  // namespace
}  // namespace game
