/*
 * Checks the tweens that show and hide screens: reaching them by name, their delays, the order of
 * messages, events and callbacks on completion, and starting them in turn from a list. Most tests
 * build scale tweens with MakeTween, call Show or Hide, then run the virtual clock to a point just
 * before or after an expected change. Each tween object also carries a UISoundProbe, which counts
 * the show and hide messages sent to it.
 */
#include "game/ui/widget/ui_tween.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/json.h"
#include "game/ui/widget/ui_tween_list.h"
#include "game/ui/widget/ui_tween_old_version.h"
#include "ui_fixture.h"

namespace game {
namespace {

using testing_support::UISoundProbe;

class UITweenTest : public testing_support::UITest {
 protected:
  /// A scale tween from 0 to 1 and back to 0, on a new active object.
  UITween* MakeTween(const std::string& name, float delay = 0) {
    engine::SceneObject* object = world().CreateObject(name);
    // Inactive while the fields are set, so the tween first wakes with its final name, delays and
    // scales.
    object->SetActive(false);
    auto* tween = object->AddComponent<UITween>();
    tween->tweenType = UITweenType::uiScale;
    tween->tweenName = name;
    tween->showDelayTime = tween->hideDelayTime = delay;
    tween->showStartScale = engine::Vec3(0);
    tween->showTargetScale = engine::Vec3(1);
    tween->hideScale = engine::Vec3(0);
    object->AddComponent<UISoundProbe>();
    object->SetActive(true);
    return tween;
  }
};

TEST_F(UITweenTest, ByNameReachesEnabledTweensOnly) {
  UITween* first = MakeTween("X");
  UITween* second = MakeTween("X");
  UITween* disabled = MakeTween("X");
  disabled->SetEnabled(false);
  UITween* inactive = MakeTween("X");
  inactive->sceneObject().SetActive(false);
  UITween* other = MakeTween("Y");

  // Of the four tweens named X, the disabled one and the one on an inactive object are passed
  // over, though the name matches.
  UITween::ShowTween("X");
  for (auto [tween, shown] :
       {std::pair{first, true}, {second, true}, {disabled, false}, {inactive, false}, {other, false}}) {
    EXPECT_EQ(tween->isShow, shown) << tween->sceneObject().name();
  }
  EXPECT_TRUE(UITween::GetIsTweening("X"));
  EXPECT_FALSE(UITween::GetIsTweening("Y"));

  // Without ingorePreState the tweens already shown are skipped.
  first->SetTarget();
  // SetTarget leaves the first tween counted as shown and SetShow leaves the second one to be
  // played, so the call below starts the second and skips the first.
  second->SetShow();
  UITween::ShowTween("X", false);
  EXPECT_FALSE(first->isTweening);
  EXPECT_TRUE(second->isTweening);

  // An empty name matches nothing; it does not stand for all tweens.
  UITween::HideTween("");
  EXPECT_FALSE(UITween::GetIsTweening(""));
  EXPECT_TRUE(first->isShow);
}

TEST_F(UITweenTest, MessagesAndStartEventComeAfterTheDelays) {
  UITween* tween = MakeTween("Panel", 0.2f);
  tween->ignoreTimeScale = false;  // the message and the animation wait in game time; the start event does not
  auto* probe = tween->GetComponent<UISoundProbe>();
  int starts = 0;
  tween->TweenStartEvent.AddListener([&starts](const engine::Value&) { ++starts; });
  // Game time stands still while the virtual clock goes on, which separates the two kinds of
  // waiting.
  world().time().SetTimeScale(0);

  tween->Show();
  Run(0.1);
  EXPECT_EQ(starts, 0);
  // 0.3 s have now passed against a delay of 0.2 s, so the start event has come, while the message
  // still waits for game time to move.
  Run(0.2);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(probe->shows, 0);
  world().time().SetTimeScale(1);
  // Game time only starts counting here, so the message needs its full 0.2 s from this point; the
  // 0.5 s after it let the animation reach its end.
  Run(0.3);
  EXPECT_EQ(probe->shows, 1);
  Run(0.5);
  EXPECT_EQ(tween->transform().localScale(), engine::Vec3(1));

  tween->Hide();
  Run(0.1);
  EXPECT_EQ(probe->hides, 0);
  Run(0.2);
  EXPECT_EQ(probe->hides, 1);
  EXPECT_EQ(starts, 1);  // a hide raises no start event
}

TEST_F(UITweenTest, DelayedStartEventAndMessageDieWithTheirObject) {
  UITween* tween = MakeTween("Panel", 0.3f);
  int starts = 0;
  tween->TweenStartEvent.AddListener([&starts](const engine::Value&) { ++starts; });
  tween->Show();
  Run(0.1);
  // Destroyed 0.1 s into a delay of 0.3 s. The run that follows goes past the moment the event was
  // due.
  world().Destroy(&tween->sceneObject());
  Run(0.5);
  EXPECT_EQ(starts, 0);
}

TEST_F(UITweenTest, CompletionRunsTheCallbackOnceThenChains) {
  UITween* panel = MakeTween("Panel");
  UITween* next = MakeTween("Next");
  panel->showTime = 0.2f;
  // Turns on the OverCallBack set below. The callback runs first, then TweenOverEvent, and the
  // tween named in ShowOverNextIDToPlayer is shown as well.
  panel->useTweenOverCall = true;
  panel->ShowOverNextIDToPlayer = "Next";
  std::vector<std::string> journal;
  panel->OverCallBack = [&journal] { journal.push_back("callback"); };
  panel->TweenOverEvent.AddListener([&journal](const engine::Value&) { journal.push_back("over"); });

  panel->Show();
  Run(0.5);
  EXPECT_EQ(journal, (std::vector<std::string>{"callback", "over"}));
  EXPECT_TRUE(next->isShow);
  // The callback is cleared once it has run, so a caller who wants it for the next show must set
  // it again.
  EXPECT_FALSE(panel->OverCallBack);
}

TEST_F(UITweenTest, RootTargetFollowsTheState) {
  UITween* tween = MakeTween("Panel");
  engine::SceneObject* root = world().CreateObject("Root");
  root->SetActive(false);
  tween->rootTarget = root;
  tween->Show();
  // No frame has run yet: Show activates the root at once, so that the animation is visible from
  // its beginning.
  EXPECT_TRUE(root->activeSelf());
  Run(1);
  tween->Hide();
  // Hiding works the other way round: the root has to stay active until the animation is over, or
  // the panel would vanish at once.
  Run(0.2);
  EXPECT_TRUE(root->activeSelf());  // through the hide animation
  Run(0.5);
  EXPECT_FALSE(root->activeSelf());
}

// Steps that show tweens by name at start reach the tweens placed after them in the scene too.
TEST_F(UITweenTest, StartStepsReachNamedTweensPlacedAfterTheCaller) {
  // Both are pasted into a components array, so each must be complete JSON.
  struct Case {
    std::string caller;  // the components of the first object
    std::string tween;   // the component on the object after it
  };
  const Case cases[] = {
      {R"({"type": "UITween", "tweenName": "Panel", "autoPlayThisID": true})",
       R"({"type": "UITween", "tweenName": "Panel"})"},
      {R"({"type": "UITween_OldVersion", "tweenName": "Panel", "autoPlayThisID": true})",
       R"({"type": "UITween_OldVersion", "tweenName": "Panel"})"},
      {R"({"type": "Cover"})", R"({"type": "UITween", "tweenName": "Cover"})"},
  };
  test.LoadDocument("{}");  // the title touches the game's access point
  // Within the loop, `test` is the case and hides the fixture's member of that name, so calls on
  // the test world belong before it.
  for (const Case& test : cases) {
    std::string error;
    auto scene = engine::Json::Parse(R"({"objects": [{"name": "Caller", "components": [)" + test.caller +
                                         R"(]}, {"name": "Later", "components": [)" + test.tween + "]}]}",
                                     &error);
    ASSERT_TRUE(scene) << error;
    world().LoadSceneFromJson("Order", *scene);
    // The later object's tween must be reached by the end of this first frame.
    Frame();
    engine::SceneObject* later = world().Find("Later");
    ASSERT_NE(later, nullptr);
    // The cases use two unrelated lookups: the object carries either a UITween or a
    // UITween_OldVersion, and the one found is checked.
    if (auto* tween = later->GetComponent<UITween>()) {
      EXPECT_TRUE(tween->isShow) << test.caller;
    } else {
      EXPECT_TRUE(later->GetComponent<UITween_OldVersion>()->isShow) << test.caller;
    }
  }
}

TEST_F(UITweenTest, GroupsStartInTurn) {
  struct Case {
    float interval;
    bool ignoreInactive;
    float total;
  };
  // The total is the interval times the tweens counted. With B inactive and ignored it is 2 x 0.3
  // = 0.6 s, with B counted 3 x 0.3 = 0.9 s, and a negative interval starts them together with a
  // total of 0.
  for (const Case& c : {Case{0.3f, true, 0.6f}, Case{0.3f, false, 0.9f}, Case{-1, true, 0}}) {
    std::vector<UITween*> tweens = {MakeTween("A"), MakeTween("B"), MakeTween("C")};
    tweens[1]->sceneObject().SetActive(false);
    auto* list = world().CreateObject("List")->AddComponent<UITweenList>();
    list->showInterval = c.interval;
    list->ignoreInactiveItemDelay = c.ignoreInactive;
    // Each tween forms a group of its own, so they start one after another and not side by side.
    for (UITween* tween : tweens) list->elementList.push_back({{tween}});
    EXPECT_FLOAT_EQ(list->ShowTweens(), c.total) << c.interval;
    EXPECT_TRUE(tweens[0]->isShow);
    // Right after the call C has started only when there is no interval; otherwise it waits its
    // turn and has started by the end of the 0.7 s run.
    EXPECT_EQ(tweens[2]->isShow, c.interval <= 0) << c.interval;
    Run(0.7);
    EXPECT_TRUE(tweens[2]->isShow) << c.interval;
    EXPECT_EQ(list->HideTweens(false), 0);  // no hide list built yet
  }
}

}  // namespace
}  // namespace game
