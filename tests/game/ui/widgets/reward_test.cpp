/*
 * Checks that reward labels fly to their anchor and pay at the end, and that number texts count up
 * to their target. Most tests load the one screen below, start an animation, advance whole frames
 * of known length and then look at the money, the label copies or the text. The payout is made by
 * the callback handed to the animation, so when and how often it runs decides what the player
 * gets.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/text.h"
#include "game/core/main.h"
#include "game/core/time/time_manager.h"
#include "game/ui/widgets/reward/get_reward_anim.h"
#include "game/ui/widgets/reward/text_number_change_anim.h"
#include "widget_fixture.h"

namespace game {
namespace {

using Position = FinalPosition::PositionType;

// A money counter at the upper right, a second money anchor at the upper left, and a reward label in the middle
// whose copies fly.
const char* kRewardScreen = R"([
  {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
    {"name": "Counter", "components": [{"type": "RectTransform", "anchoredPosition": [400, 300]},
       {"type": "Text", "text": "0"}, {"type": "FinalPosition"}]},
    {"name": "Second", "active": false, "components": [{"type": "RectTransform", "anchoredPosition": [-400, 300]},
       {"type": "FinalPosition"}]},
    {"name": "Reward", "components": [{"type": "RectTransform"}, {"type": "GetRewardAnim", "targetText": "Label"}],
     "children": [{"name": "Label", "active": false,
                   "components": [{"type": "RectTransform"}, {"type": "Text", "text": "+250"}]}]}]}])";

class RewardTest : public testing_support::WidgetTest {
 protected:
  // Read from the global user data, so the tests compare with an amount taken beforehand instead
  // of a fixed one.
  int Money() { return Main::Sington().GetUserData()->money.get(); }
  GetRewardAnim& Anim() { return Get<GetRewardAnim>("Canvas/Reward"); }
  /// The copies of the label in flight, wherever they are.
  std::vector<engine::Text*> Copies() {
    std::vector<engine::Text*> copies;
    for (engine::Text* text : world().FindObjectsOfType<engine::Text>()) {
      // Copies keep the template's name. The template is inactive and not among the objects found,
      // which is why the list can be empty while the screen is loaded.
      if (text->sceneObject().name() == "Label") copies.push_back(text);
    }
    return copies;
  }
};

TEST_F(RewardTest, PaysAfterItsTimeOfRealTimeEvenWhileTheGameIsFrozen) {
  Load(kRewardScreen);
  const int before = Money();
  TimeManager::SetScale(0);
  // 250 is passed twice: the first goes to the animation, the second is what the callback really
  // adds.
  GetRewardAnim::PlayRewardAnim(250, nullptr, &Anim(), [] { Main::EarnMoney(250, false, false); });
  Frames(118);  // 1.97 s of the 2 s
  EXPECT_EQ(Money(), before);
  // Asserted because front() on an empty list is undefined.
  ASSERT_EQ(Copies().size(), 1u);
  // By now the copy has risen and flown: it rests under the counter, on it.
  engine::Transform& copy = Copies().front()->transform();
  // The copy has become a child of the anchor, so it no longer hangs under the reward that started
  // it.
  EXPECT_EQ(copy.parent(), &Get<FinalPosition>("Canvas/Counter").transform());
  EXPECT_NEAR(copy.position().x, Get<FinalPosition>("Canvas/Counter").transform().position().x, 0.5f);
  // 121 frames make 2.02 s, just past the payout.
  Frames(3);
  EXPECT_EQ(Money(), before + 250);
  Frames(5);
  EXPECT_TRUE(Copies().empty());
}

TEST_F(RewardTest, APromisedPayoutOutlivesTheScreenAndTheGame) {
  Load(kRewardScreen);
  const int before = Money();
  // Two different amounts tell the payouts apart in the sum: 107 comes out when each has run once.
  GetRewardAnim::PlayRewardAnim(100, nullptr, &Anim(), [] { Main::EarnMoney(100, false, false); });
  GetRewardAnim::PlayRewardAnim(7, nullptr, &Anim(), [] { Main::EarnMoney(7, false, false); });
  // Half a second, well before either payout is due.
  Frames(30);
  Load("[]", "Elsewhere");  // the reward screen and its copies go
  EXPECT_TRUE(Copies().empty());
  world().tweens().KillAll();  // quitting: what was promised is paid now
  EXPECT_EQ(Money(), before + 107);
  // Runs past the time at which the payouts were due, to show that they are not made a second
  // time.
  Frames(180);
  EXPECT_EQ(Money(), before + 107);
}

TEST_F(RewardTest, LabelsFlyToTheAnchorEnabledLastAndFadeInPlaceWithoutOne) {
  Load(kRewardScreen);
  FinalPosition& counter = Get<FinalPosition>("Canvas/Counter");
  // Second is inactive in the scene and so is enabled after Counter, which makes it the anchor
  // enabled last.
  world().Find("Canvas")->transform().Find("Second")->sceneObject().SetActive(true);
  FinalPosition& second = Get<FinalPosition>("Canvas/Second");
  EXPECT_EQ(FinalPosition::GetFinalPosition(Position::Money), &second);
  second.sceneObject().SetActive(false);
  // Disabling the later anchor brings the earlier one back, so anchors have to be remembered, not
  // just the latest.
  EXPECT_EQ(FinalPosition::GetFinalPosition(Position::Money), &counter);
  EXPECT_EQ(FinalPosition::GetFinalPosition(Position::Gold), nullptr);

  // No gold anchor: the copy rises 40 and fades where it stands, gone after 1 + 0.2 s.
  Anim().finalPositionType = Position::Gold;
  const float start = world().Find("Canvas/Reward")->transform().position().y;
  Anim().PlayAnim();
  // 66 frames fall between the end of the rise at 1 s and the end of the copy at 1.2 s; ten more
  // make 1.27 s.
  Frames(66);  // 1.1 s
  ASSERT_EQ(Copies().size(), 1u);
  EXPECT_NEAR(Copies().front()->transform().position().y, start + 40, 0.01f);
  // Without an anchor the copy keeps its parent.
  EXPECT_EQ(Copies().front()->transform().parent(), &Anim().transform());
  Frames(10);
  EXPECT_TRUE(Copies().empty());
}

TEST_F(RewardTest, ListOfAnimationsPlaysTheOneForTheAnchorOrCallsBackAtOnce) {
  Load(kRewardScreen);
  RewardAnimType money;
  money.rewardAnim = &Anim();
  money.infoText = &Get<engine::Text>("Counter");
  int called = 0;
  // No entry in the list is for Oil, so the callback runs inside the call and nothing flies. A
  // caller waiting for it is not left hanging.
  RewardAnimType::PlayRewardAnim({money}, Position::Oil, {}, "+5", [&called] { ++called; });
  EXPECT_EQ(called, 1);
  EXPECT_TRUE(Copies().empty());
  // With a matching entry the text is set at once, but the callback waits for the 2 s of the
  // flight.
  RewardAnimType::PlayRewardAnim({money}, Position::Money, {}, "+5", [&called] { ++called; });
  EXPECT_EQ(Get<engine::Text>("Counter").text, "+5");
  EXPECT_EQ(Copies().size(), 1u);
  EXPECT_EQ(called, 1);
  Frames(121);
  EXPECT_EQ(called, 2);
}

class CountTest : public testing_support::WidgetTest {
 protected:
  engine::Text& Counter() { return Get<engine::Text>("Canvas/Counter"); }
};

TEST_F(CountTest, OvershootsForOneFrameThenShowsTheTarget) {
  Load(kRewardScreen);
  // ChangeNumber takes its first step inside the call, with the length of the latest frame. This
  // frame makes that 0.3 s, so the text reads $30 before another frame has run.
  Frames(1, 0.3);
  bool done = false;
  TextNumberChangeAnim::ChangeNumber(&Counter(), 0, 100, 1, "$", [&done] { done = true; });
  std::vector<std::string> shown{Counter().text};
  for (int i = 0; i < 4; ++i) {
    Frames(1, 0.3);
    shown.push_back(Counter().text);
  }
  // Steps of 0.3 s over 1 s: the step past the end shows 120 for a frame.
  EXPECT_EQ(shown, (std::vector<std::string>{"$30", "$60", "$90", "$120", "$100"}));
  EXPECT_TRUE(done);
}

TEST_F(CountTest, CountsInGameTimeOrInRealTimeWhileFrozen) {
  struct Case {
    float scale;
    bool frozen;
    double seconds;
  };
  // At half speed a count of 2 s takes 4 s of real time. While frozen it falls back on real time
  // and takes 2 s.
  for (const Case& c : {Case{1, false, 2}, Case{0.5f, false, 4}, Case{1, true, 2}}) {
    Load(kRewardScreen);
    TimeManager::SetScale(c.scale);
    engine::SceneObject* lockHolder = world().CreateObject("Popup");
    // The freeze is tied to its holder and has to be lifted with the same one, or it would reach
    // into later cases.
    if (c.frozen) TimeManager::FreezeTime(*lockHolder);
    Frames(1, 0.02);
    int frames = 0;
    bool done = false;
    TextNumberChangeAnim::ChangeNumber(&Counter(), 0, 1000, 2, "", [&done] { done = true; });
    // The bound of 1000 frames, 20 s, ends the loop if the callback does not come.
    while (!done && frames < 1000) {
      Frames(1, 0.02);
      ++frames;
    }
    EXPECT_NEAR(frames * 0.02, c.seconds, 0.05) << c.scale << " " << c.frozen;
    EXPECT_EQ(Counter().text, "1000");
    if (c.frozen) TimeManager::UnFreezeTime(*lockHolder);
  }
}

TEST_F(CountTest, NegativeTimeShowsTheTargetAtOnceAndAStoppedTextKeepsItsValue) {
  Load(kRewardScreen);
  engine::Text& counter = Counter();
  counter.text = "Coins 40";
  int called = 0;
  // This overload takes no start number. With a negative time the target and the callback both
  // come within the call.
  TextNumberChangeAnim::ChangeNumber(&counter, 90, -1, "Coins ", [&called] { ++called; });
  EXPECT_EQ(counter.text, "Coins 90");
  EXPECT_EQ(called, 1);

  TextNumberChangeAnim::ChangeNumber(&counter, 0, 1000, 1, "", [&called] { ++called; });
  Frames(30);
  counter.sceneObject().SetActive(false);
  // A copy, since a reference would compare the text with itself.
  const std::string stopped = counter.text;
  Frames(120);
  EXPECT_EQ(counter.text, stopped);
  // Still 1: the count that was cut short by deactivating its text does not report an end.
  EXPECT_EQ(called, 1);
}

}  // namespace
}  // namespace game
