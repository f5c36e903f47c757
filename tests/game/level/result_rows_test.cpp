/*
 * Loads a small canvas from scene JSON, sends a single reward kind through
 * AdditionResultReward::ShowInfo in each test and reads back the texts its lines show. The total
 * lines are checked right after the call, with no frame run in between. The counted line needs
 * frames to reach its figure, so it is sampled once on the way and once after its duration has
 * passed.
 */
#include "game/level/result_rows.h"

#include <gtest/gtest.h>

#include <string>

#include "../ui/widgets/widget_fixture.h"
#include "engine/ui/text.h"

namespace game {
namespace {

// A two-sided result block with a total line on each side.
const char* kBlock = R"([
  {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
    {"name": "Block", "components": [{"type": "RectTransform"},
       {"type": "AdditionResultReward", "normalTotalInfoDetail": "Plain:ResultInfoDetail",
        "additionRewardTotalInfoDetail": "Video:ResultInfoDetail",
        "normalInfoDetail": ["Seconds:ResultInfoDetail"]}],
     "children": [
       {"name": "Plain", "components": [{"type": "RectTransform"},
          {"type": "ResultInfoDetail", "infoType": "TotalReward", "rewardInfo": "Reward:Text", "ratioInfo": "Ratio:Text"}],
        "children": [{"name": "Reward", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
                     {"name": "Ratio", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]},
       {"name": "Video", "components": [{"type": "RectTransform"},
          {"type": "ResultInfoDetail", "infoType": "TotalReward", "rewardInfo": "Reward:Text"}],
        "children": [{"name": "Reward", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]},
       {"name": "Seconds", "components": [{"type": "RectTransform"},
          {"type": "ResultInfoDetail", "infoType": "TimeReward", "numberAnimDuration": 1.5,
           "countInfo": "Count:Text", "rewardInfoHead": "+", "rewardInfo": "Reward:Text"}],
        "children": [{"name": "Count", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
                     {"name": "Reward", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}]}]}])";

class ResultRowsTest : public testing_support::WidgetTest {
 protected:
  std::string Shown(const std::string& path) { return Get<engine::Text>(path).text; }
};

TEST_F(ResultRowsTest, TotalLinesShowThePlainAndTwiceTheAmountAndKeepTheExtraToPay) {
  Load(kBlock);
  auto& block = Get<AdditionResultReward>("Canvas/Block");
  // The amount is count times ratio, here 1 * 394 = 394 on the plain side and twice that, 788, on
  // the video side.
  block.ShowInfo(ResultInfoDetailType::TotalReward, 1, 394);
  EXPECT_EQ(Shown("Canvas/Block/Plain/Reward"), "394");
  EXPECT_EQ(Shown("Canvas/Block/Plain/Ratio"), "x394");
  EXPECT_EQ(Shown("Canvas/Block/Video/Reward"), "788");
  // What is kept is the difference between the two sides, 788 - 394 = 394, and not the doubled
  // sum.
  EXPECT_EQ(block.targetReward, 394);
}

TEST_F(ResultRowsTest, CountedLinesCountUpOverTheirDurationWhileTheRatioIsSetAtOnce) {
  Load(kBlock);
  auto& block = Get<AdditionResultReward>("Canvas/Block");
  block.ShowInfo(ResultInfoDetailType::TimeReward, 47, 2);
  // At 60 frames a second this is 0.75 s, half of the line's numberAnimDuration of 1.5, so the
  // count must be strictly between 0 and 47.
  Frames(45);
  const int halfway = std::stoi(Shown("Canvas/Block/Seconds/Count"));
  EXPECT_GT(halfway, 0);
  EXPECT_LT(halfway, 47);
  // Together 105 frames, or 1.75 s, which is past the duration; the reward then reads 47 * 2 = 94
  // behind its "+" head.
  Frames(60);
  EXPECT_EQ(Shown("Canvas/Block/Seconds/Count"), "47");
  EXPECT_EQ(Shown("Canvas/Block/Seconds/Reward"), "+94");
}

}  // namespace
}  // namespace game
