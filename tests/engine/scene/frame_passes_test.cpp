// The frame passes call only the callbacks a class defines, and keep their lists of components between frames: these
// check that what they call, and in which order, is what a fresh walk over the hierarchy would give.
#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "world_fixture.h"

namespace engine::testing {
namespace {

using Journal = std::vector<std::string>;

class FramePassTest : public WorldTest {
 protected:
  Journal FrameJournal() {
    Recorder::journal.clear();
    Frames(1);
    Journal frames;
    for (const std::string& line : Recorder::journal) {
      if (line.ends_with(".OnFrame")) frames.push_back(line.substr(0, line.find('.')));
    }
    return frames;
  }
};

TEST_F(FramePassTest, TheOrderFollowsEveryChangeOfTheHierarchyBetweenFrames) {
  SceneObject* a = world->CreateObject("A");
  SceneObject* b = world->CreateObject("B");
  SceneObject* c = world->CreateObject("C");
  for (SceneObject* object : {a, b, c}) object->AddComponent<Recorder>();
  SceneObject* d = nullptr;
  struct Case {
    std::function<void()> change;
    Journal expected;
  };
  std::vector<Case> cases = {
      {[] {}, {"A", "B", "C"}},
      {[&] { c->transform().SetSiblingIndex(0); }, {"C", "A", "B"}},
      {[&] { a->transform().SetParent(&b->transform()); }, {"C", "B", "A"}},
      {[&] { b->SetActive(false); }, {"C"}},
      {[&] { b->SetActive(true); }, {"C", "B", "A"}},
      {[&] {
         d = world->CreateObject("D", &c->transform());
         d->AddComponent<Recorder>();
       },
       {"C", "D", "B", "A"}},
      {[&] { world->DestroyImmediate(c); }, {"B", "A"}},
      {[&] { a->transform().SetParent(nullptr); }, {"B", "A"}},
      {[&] { a->transform().SetSiblingIndex(0); }, {"A", "B"}},
      {[&] { world->Destroy(a->GetComponent<Recorder>()); }, {"B"}},  // doomed at once, removed at the frame's end
      {[] {}, {"B"}},
  };
  Frames(1);  // the starts
  for (size_t i = 0; i < cases.size(); ++i) {
    cases[i].change();
    EXPECT_EQ(FrameJournal(), cases[i].expected) << "case " << i;
  }
}

TEST_F(FramePassTest, WhatACallbackMakesOrMovesCountsFromTheNextPass) {
  struct Maker : Component {
    int frames = 0;
    void OnFrame() override {
      if (++frames == 1) world().CreateObject("Made")->AddComponent<Recorder>();
    }
  };
  world->CreateObject("Maker")->AddComponent<Maker>();
  world->CreateObject("Old")->AddComponent<Recorder>();
  Recorder::journal.clear();
  Frames(1);
  Journal seen = Recorder::journal;
  EXPECT_EQ(seen, (Journal{"Old.OnStart", "Made.OnCreate", "Made.OnEnable", "Old.OnFrame", "Old.OnLateFrame"}))
      << "made during OnFrame: no frame callback before its start at the beginning of the next frame";
  EXPECT_EQ(FrameJournal(), (Journal{"Old", "Made"}));
}

// Classes that define some callbacks themselves, through a base, or privately.
struct LateOnly : Component {
  int late = 0;
  void OnLateFrame() override { ++late; }
};
struct FrameBase : Component {
  int frames = 0;
  void OnFrame() override { ++frames; }
};
struct FromBase : FrameBase {};
class Private : public Component {
 public:
  int steps = 0;

 private:
  void OnPhysicsStep() override { ++steps; }
};

TEST_F(FramePassTest, EachClassGetsTheCallbacksItDefinesWhereverTheyAreDefined) {
  EXPECT_EQ(detail::FrameCallbacksOf<LateOnly>(), kOnLateFrame);
  EXPECT_EQ(detail::FrameCallbacksOf<FromBase>(), kOnFrame);
  EXPECT_EQ(detail::FrameCallbacksOf<Component>(), 0);
  // A private definition cannot be seen from outside the class: it is called, as if every callback were defined.
  EXPECT_NE(detail::FrameCallbacksOf<Private>() & kOnPhysicsStep, 0);

  SceneObject* object = world->CreateObject("O");
  auto* late = object->AddComponent<LateOnly>();
  auto* fromBase = object->AddComponent<FromBase>();
  auto* hidden = object->AddComponent<Private>();
  world->Frame(0.02);
  world->Frame(0.02);
  EXPECT_EQ(late->late, 2);
  EXPECT_EQ(fromBase->frames, 2);
  EXPECT_EQ(hidden->steps, 2);
}

}  // namespace
}  // namespace engine::testing
