/*
 * Tests how RewardResponses pays coins and how the money counter follows the wallet. One inline
 * panel supplies the texts that rewards are worked out from, the flying cash label and the
 * counter. Two orders of events are covered: with the label, a plain reward reaches the wallet
 * only after the flight, while a multiplied reward is paid during the call and shown later. Frame
 * counts placed just before and just after an event pin down its moment.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../ui/widgets/widget_fixture.h"
#include "engine/base/text_format.h"
#include "engine/ui/text.h"
#include "game/core/audio/sound_effects.h"
#include "game/core/main.h"
#include "game/core/time/time_manager.h"
#include "game/rewards/coins.h"
#include "game/rewards/reward_responses.h"

namespace game {
namespace {

// A result panel: base reward, its multiplier, one further reward, the "+N" label, and a money counter.
const char* kPanel = R"([
  {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
    {"name": "Counter", "components": [{"type": "RectTransform"}, {"type": "Text", "text": "?"},
       {"type": "FinalPosition"}, {"type": "moneyShow", "text": ":Text"}]},
    {"name": "Panel", "components": [{"type": "RectTransform"},
       {"type": "RewardResponses", "cashAnim": "Cash", "cashAnimText": "Cash:Text", "TargetText": "Base:Text",
        "TargetMultiText": "Multi:Text", "additionTargetText": ["Extra:Text"]}],
     "children": [
       {"name": "Base", "components": [{"type": "RectTransform"}, {"type": "Text", "text": "50"}]},
       {"name": "Multi", "components": [{"type": "RectTransform"}, {"type": "Text", "text": "x1"}]},
       {"name": "Extra", "components": [{"type": "RectTransform"}, {"type": "Text", "text": "20"}]},
       {"name": "Cash", "components": [{"type": "RectTransform"}, {"type": "Text"},
          {"type": "GetRewardAnim", "targetText": ":RectTransform"}]}]}]}])";

class PayoutTest : public testing_support::WidgetTest {
 protected:
  PayoutTest() {
    // The listener is process-wide and captures this fixture, so the destructor must replace it
    // before the list of sounds is destroyed.
    SetSoundEffectListener([this](std::string_view name) { sounds.emplace_back(name); });
  }
  ~PayoutTest() override { SetSoundEffectListener({}); }
  int Money() { return Main::Sington().GetUserData()->money.get(); }
  std::string Shown(const std::string& path) { return Get<engine::Text>(path).text; }

  std::vector<std::string> sounds;
};

TEST_F(PayoutTest, CounterFollowsTheWalletAndCountsToEachNewBalance) {
  Load(kPanel);
  Frames(31);
  EXPECT_EQ(Shown("Canvas/Counter"), engine::ToText(int64_t{Money()}));  // the first look shows it at once
  const int before = Money();
  Get<RewardResponses>("Canvas/Panel").CoinReward(250);
  // The label itself stays hidden; a copy of it flies.
  EXPECT_FALSE(world().Find("Canvas")->transform().Find("Panel/Cash")->sceneObject().activeSelf());
  // 119 frames and then 2 more bracket the payment: the wallet is unchanged just before frame 120
  // and has the 250 coins just after it.
  Frames(119);
  EXPECT_EQ(Money(), before);
  Frames(2);
  EXPECT_EQ(Money(), before + 250);
  EXPECT_EQ(sounds, std::vector<std::string>{"Buy"});
  // The counter notices within half a second and counts up over one.
  Frames(40);
  // After 40 frames the count must be under way but not finished, so both bounds are strict. The
  // 60 frames that follow cover the rest of it.
  const int counting = std::stoi(Shown("Canvas/Counter"));
  EXPECT_GT(counting, before);
  EXPECT_LT(counting, before + 250);
  Frames(60);
  EXPECT_EQ(Shown("Canvas/Counter"), engine::ToText(int64_t{before + 250}));
}

TEST_F(PayoutTest, MultipliedRewardsPayTheExtraNowAndShowItAfterTheLabel) {
  Load(kPanel);
  const int before = Money();
  // The argument 1 pays base and extra once more: (50 + 20) * 1 = 70. The final texts agree: x2
  // turns 50 into 100 and 20 into 40, together 140, which is 70 more than at the start.
  EXPECT_EQ(Get<RewardResponses>("Canvas/Panel").CoinReward_AdditionMulti(1), 70);
  EXPECT_EQ(Money(), before + 70);
  // Long enough for the label's flight, the counts and the delay before hiding, so the texts are
  // read in their final state.
  Frames(200);
  // The counts hid the panel 0.2 s after they ended; its texts keep their last values.
  auto* panel = world().Find("Canvas")->transform().Find("Panel");
  EXPECT_EQ(panel->Find("Multi")->GetComponent<engine::Text>()->text, "x2");
  EXPECT_FALSE(panel->sceneObject().activeSelf());
  EXPECT_EQ(panel->Find("Base")->GetComponent<engine::Text>()->text, "100");
  EXPECT_EQ(panel->Find("Extra")->GetComponent<engine::Text>()->text, "40");
}

TEST_F(PayoutTest, WithoutTheLabelCoinsArePaidAtOnce) {
  Load(kPanel);
  auto& panel = Get<RewardResponses>("Canvas/Panel");
  // Without a label there is no flight to wait for: the wallet and the single sound are checked
  // with no frame in between.
  panel.cashAnim = nullptr;
  const int before = Money();
  panel.CoinReward(100);
  EXPECT_EQ(Money(), before + 100);
  EXPECT_EQ(sounds, std::vector<std::string>{"Buy"});
}

}  // namespace
}  // namespace game
