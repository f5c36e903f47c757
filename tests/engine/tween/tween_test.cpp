/*
 * Drives the tween engine by hand: a test starts tweens, advances time with Run or Step and
 * compares the numbers written back. The fixture makes its own object table the current one and
 * adds its boxes to it, so that removing a box there tells the tweens that their target is gone.
 * The getters and setters refer to the box itself, which is why its removal has to end them. Step
 * takes game time and real time separately, so a stopped game can be played out without a world.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/tween/tweens.h"

namespace engine {
namespace {

struct Box : Object {
  float x = 0;
};

class TweenTest : public ::testing::Test {
 protected:
  TweenTest() : previous_(ObjectTable::Current()) { ObjectTable::SetCurrent(&table_); }
  ~TweenTest() override { ObjectTable::SetCurrent(previous_); }

  std::unique_ptr<Box> NewBox(float x = 0) {
    auto box = std::make_unique<Box>();
    box->x = x;
    table_.Add(*box);
    return box;
  }
  void Destroy(std::unique_ptr<Box>& box) {
    // Remove takes the live box, so it has to come before the reset.
    table_.Remove(*box);
    box.reset();
  }
  /// Moves box.x linearly, so the expected values are exact.
  Tween MoveX(Box& box, float to, float seconds) {
    return tweens
        .To<float>(
            box, [&box] { return box.x; }, [&box](float x) { box.x = x; }, to, seconds)
        .SetEase(Ease::Linear);
  }
  // Steps of 0.25 add up without rounding, so Run(0.75f) makes exactly three; a length between
  // steps is rounded up to a whole step. A negative unscaledStep lets real time pass like game
  // time.
  void Run(float seconds, float step = 0.25f, float unscaledStep = -1) {
    for (float t = 0; t < seconds; t += step) tweens.Step(step, unscaledStep < 0 ? step : unscaledStep);
  }

 private:
  ObjectTable* previous_;
  // Declared before tweens, so it is built first and destroyed after them.
  ObjectTable table_;

 protected:
  Tweens tweens;
};

TEST_F(TweenTest, DelayReadsTheStartWhenItEnds) {
  auto box = NewBox(0);
  MoveX(*box, 10, 1).SetDelay(0.5f);
  Run(0.25f);
  EXPECT_EQ(box->x, 0);
  box->x = 4;  // moved by something else during the delay
  Run(0.75f);  // 0.5 s into the tween
  // 4 + (10 - 4) * 0.5 = 7; a start read at creation would have given 5.
  EXPECT_EQ(box->x, 7);
}

TEST_F(TweenTest, LoopTypes) {
  struct Case {
    LoopType type;
    float atOneAndAHalf;
    float atEnd;
  };
  for (Case c : {Case{LoopType::Restart, 5, 10}, Case{LoopType::Yoyo, 5, 0}, Case{LoopType::Incremental, 15, 20}}) {
    auto box = NewBox(0);
    int completions = 0;
    MoveX(*box, 10, 1).SetLoops(2, c.type).OnComplete([&] { ++completions; });
    Run(1.5f);
    // Half way through the second loop Restart is at 5 again, Yoyo is at 5 on its way back, and
    // Incremental has added the first loop's 10 to reach 15.
    EXPECT_EQ(box->x, c.atOneAndAHalf) << int(c.type);
    Run(1);
    EXPECT_EQ(box->x, c.atEnd) << int(c.type);
    // The last run goes 0.5 s past the end, and completion is still raised once, not once per
    // loop.
    EXPECT_EQ(completions, 1);
  }
}

TEST_F(TweenTest, RelativeAndFromValues) {
  auto by = NewBox(3);
  MoveX(*by, 5, 1).SetRelative();
  auto from = NewBox(3);
  MoveX(*from, 10, 1).From();
  EXPECT_EQ(from->x, 10);  // written at once
  auto fromBy = NewBox(3);
  // From(true) takes its value as an offset: it starts at 3 + 2 = 5 and goes back to 3.
  MoveX(*fromBy, 2, 1).From(true);
  EXPECT_EQ(fromBy->x, 5);
  Run(0.5f);
  EXPECT_EQ(by->x, 5.5f);
  EXPECT_EQ(from->x, 6.5f);
  Run(0.5f);
  EXPECT_EQ(by->x, 8);
  EXPECT_EQ(from->x, 3);
  EXPECT_EQ(fromBy->x, 3);
}

TEST_F(TweenTest, SequenceLaysOutItsTimeline) {
  auto a = NewBox(0);
  auto b = NewBox(0);
  auto c = NewBox(0);
  std::vector<std::string> events;
  Sequence sequence = tweens.NewSequence();
  sequence
      .Append(MoveX(*a, 1, 1))   // 0 to 1
      .AppendInterval(0.5f)      // 1 to 1.5
      .Append(MoveX(*b, 1, 1))   // 1.5 to 2.5
      .Join(MoveX(*c, 2, 0.5f))  // 1.5 to 2
      .InsertCallback(0.25f, [&] { events.push_back("quarter"); })
      .AppendCallback([&] { events.push_back("end"); });
  sequence.OnComplete([&] { events.push_back("complete"); });
  // The callback appended at 2.5 adds no length, and neither does the joined c, which ends at 2.
  EXPECT_EQ(sequence.Duration(), 2.5f);

  Run(0.25f);
  EXPECT_EQ(events, std::vector<std::string>{"quarter"});
  Run(1);
  EXPECT_EQ(a->x, 1);
  EXPECT_EQ(b->x, 0);
  b->x = 0.5f;  // read as b's start when the sequence reaches it
  Run(0.75f);   // 2.0
  // Half a second into b: 0.5 + (1 - 0.5) * 0.5 = 0.75.
  EXPECT_EQ(b->x, 0.75f);
  EXPECT_EQ(c->x, 2);
  Run(0.5f);
  EXPECT_EQ(b->x, 1);
  EXPECT_EQ((std::vector<std::string>{"quarter", "end", "complete"}), events);
  EXPECT_FALSE(sequence.IsActive());

  bool emptyDone = false;
  tweens.NewSequence().OnComplete([&] { emptyDone = true; });
  tweens.Step(0, 0);
  EXPECT_TRUE(emptyDone);
}

TEST_F(TweenTest, SequenceLoopsReplayChildrenAndCallbacks) {
  auto box = NewBox(0);
  int calls = 0;
  Sequence sequence = tweens.NewSequence();
  sequence.Append(MoveX(*box, 10, 1)).InsertCallback(0.5f, [&] { ++calls; });
  // The passes run forth, back and forth, so three of them end at 10. The callback sits in the
  // middle of a pass and fires in both directions, at 0.5, 1.5 and 2.5 s.
  sequence.SetLoops(3, LoopType::Yoyo);
  Run(1.25f);
  EXPECT_EQ(box->x, 7.5f);  // coming back
  Run(1.75f);
  EXPECT_EQ(box->x, 10);
  EXPECT_EQ(calls, 3);
}

TEST_F(TweenTest, KillFromInsideItsOwnCallback) {
  auto box = NewBox(0);
  int completions = 0;
  int kills = 0;
  MoveX(*box, 10, 1)
      .OnStep([&] {
        // The first tween writes 2.5, then 5, counting from its own start whatever the other wrote
        // in between. Kill then ends both tweens of the box, including the one whose callback is
        // running.
        if (box->x >= 5) tweens.Kill(*box);
      })
      .OnComplete([&] { ++completions; })
      .OnKill([&] { ++kills; });
  Tween other = MoveX(*box, 10, 4);
  Run(0.5f);
  EXPECT_EQ(box->x, 5);  // the other tween was killed before it wrote
  Run(1);
  EXPECT_EQ(box->x, 5);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(kills, 1);
  EXPECT_FALSE(other.IsActive());

  // Completing itself from its own step callback, and killing everything from a completion.
  auto second = NewBox(0);
  Tween self = MoveX(*second, 10, 1);
  self.OnStep([&] { self.Complete(); }).OnComplete([&] {
    ++completions;
    tweens.KillAll();
  });
  auto third = NewBox(0);
  Tween bystander = MoveX(*third, 1, 1);
  Run(0.25f);
  EXPECT_EQ(second->x, 10);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(bystander.IsActive());
}

TEST_F(TweenTest, DestroyedTargetOrOwnerEndsTweensSilently) {
  auto box = NewBox(0);
  auto owner = NewBox(0);
  int callbacks = 0;
  MoveX(*box, 10, 1).OnStep([&] { ++callbacks; }).OnComplete([&] { ++callbacks; }).OnKill([&] { ++callbacks; });
  tweens.DelayedCall(
      1, [&] { ++callbacks; }, *owner);
  bool ownerless = false;
  tweens.DelayedCall(1, [&] { ownerless = true; });
  Run(0.5f);
  EXPECT_EQ(callbacks, 2);
  Destroy(box);  // the setter would now write freed memory
  Destroy(owner);
  Run(1);
  // The count stays at the two steps made before: a dead target raises neither completion nor
  // kill, and the call of the dead owner is dropped.
  EXPECT_EQ(callbacks, 2);
  EXPECT_TRUE(ownerless);
  EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, KillAllKeepsPromises) {
  int wallet = 0;
  tweens.DelayedCall(2, [&] { wallet += 100; }).SetPromise();
  tweens.DelayedCall(2, [&] { wallet += 1; });
  Run(0.5f);
  // Both calls are counted, but only the promised one runs, at once. The later Run shows that it
  // is not paid twice.
  EXPECT_EQ(tweens.KillAll(), 2);
  EXPECT_EQ(wallet, 100);
  Run(3);
  EXPECT_EQ(wallet, 100);

  tweens.DelayedCall(2, [&] { wallet += 50; }).SetPromise().SetUnscaled();
  tweens.KeepPromises();  // the game quits
  EXPECT_EQ(wallet, 150);
}

TEST_F(TweenTest, UnscaledTweensRunAtTimeScaleZero) {
  auto game = NewBox(0);
  auto real = NewBox(0);
  MoveX(*game, 1, 1);
  MoveX(*real, 1, 1).SetUnscaled();
  bool called = false;
  tweens.DelayedCall(0.5f, [&] { called = true; }).SetUnscaled();
  for (int i = 0; i < 2; ++i) tweens.Step(0, 0.25f);
  EXPECT_EQ(game->x, 0);
  EXPECT_EQ(real->x, 0.5f);
  EXPECT_TRUE(called);
}

TEST_F(TweenTest, IdsGroupTweens) {
  auto box = NewBox(0);
  MoveX(*box, 10, 1).SetId("panel");
  MoveX(*box, 10, 1).SetId(int64_t{7});
  EXPECT_TRUE(tweens.IsTweeningById("panel"));
  EXPECT_EQ(tweens.CompleteById("panel"), 1);
  // Only the tween with the text id jumps to its end; the numbered one on the same box stays
  // active.
  EXPECT_EQ(box->x, 10);
  EXPECT_FALSE(tweens.IsTweeningById("panel"));
  EXPECT_TRUE(tweens.IsTweeningById(int64_t{7}));
}

struct Turner : Object {
  Quat rotation{1, 0, 0, 0};
};

TEST_F(TweenTest, RotationShortWayOrBeyond360) {
  ObjectTable& table = *ObjectTable::Current();
  Turner fast;
  Turner beyond;
  table.Add(fast);
  table.Add(beyond);
  fast.rotation = EulerToQuat({0, 350, 0});
  auto tween = [&](Turner& t, Vec3 to, RotateMode mode) {
    tweens
        .Rotate(
            t, [&t] { return t.rotation; }, [&t](Quat q) { t.rotation = q; }, to, 1, mode)
        .SetEase(Ease::Linear);
  };
  tween(fast, {0, 10, 0}, RotateMode::Fast);
  tween(beyond, {0, 720, 0}, RotateMode::Beyond360);
  // Degrees between two rotations.
  auto apart = [](Quat a, Quat b) { return glm::degrees(2 * std::acos(std::min(1.0f, std::abs(glm::dot(a, b))))); };
  Run(0.5f, 0.125f);
  EXPECT_NEAR(apart(fast.rotation, Quat(1, 0, 0, 0)), 0, 0.05f);  // through 0, not back through 180
  Run(0.25f, 0.125f);
  // At half time this one has made exactly one turn, which looks like no rotation at all. Three
  // quarters of 720 is 540 degrees, the same as 180.
  EXPECT_NEAR(apart(beyond.rotation, EulerToQuat({0, 180, 0})), 0, 0.05f);  // three quarters of two turns
  table.Remove(fast);
  table.Remove(beyond);
}

}  // namespace
}  // namespace engine
