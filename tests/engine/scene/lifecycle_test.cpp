/*
 * Checks when a world calls back its components and what becomes of references to destroyed ones.
 * Most tests build a few objects, change them, step the world and compare the journal, a static
 * list to which each Recorder adds its object's name and the callback. Since the journal keeps
 * growing, tests clear it before the stretch they want to judge. Immediate effects, such as
 * activation, are checked without a step; starts and deferred destruction need a frame.
 */
#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "world_fixture.h"

namespace engine::testing {
namespace {

using Journal = std::vector<std::string>;

class LifecycleTest : public WorldTest {
 protected:
  // A (B below it) and C, all inactive until the test activates them.
  void BuildTree() {
    a = world->CreateObject("A");
    // Switched off before its Recorder is added, so that no OnCreate or OnEnable runs yet. B stays
    // active itself and is held back by its parent alone.
    a->SetActive(false);
    a->AddComponent<Recorder>();
    b = world->CreateObject("B", &a->transform());
    b->AddComponent<Recorder>();
    c = world->CreateObject("C");
    c->SetActive(false);
    c->AddComponent<Recorder>();
  }
  SceneObject* a = nullptr;
  SceneObject* b = nullptr;
  SceneObject* c = nullptr;
};

TEST_F(LifecycleTest, CallbacksComeInAFixedOrder) {
  BuildTree();
  EXPECT_TRUE(Recorder::journal.empty()) << "nothing runs on inactive objects";
  c->SetActive(true);
  a->SetActive(true);
  // SetActive runs these callbacks before it returns, so C comes first because it was activated
  // first. A parent gets both of its callbacks before its child gets any.
  EXPECT_EQ(Recorder::journal,
            (Journal{"C.OnCreate", "C.OnEnable", "A.OnCreate", "A.OnEnable", "B.OnCreate", "B.OnEnable"}));
  Recorder::journal.clear();
  world->Frame(0.02);  // exactly one physics step
  // Starts follow the order of activation (C, A, B), but the later passes follow the hierarchy (A,
  // B, C). Each pass goes over all objects before the next pass begins.
  EXPECT_EQ(Recorder::journal,
            (Journal{"C.OnStart", "A.OnStart", "B.OnStart", "A.OnPhysicsStep", "B.OnPhysicsStep", "C.OnPhysicsStep",
                     "A.OnFrame", "B.OnFrame", "C.OnFrame", "A.OnLateFrame", "B.OnLateFrame", "C.OnLateFrame"}));
  Recorder::journal.clear();
  world->Destroy(a);
  EXPECT_TRUE(Recorder::journal.empty()) << "destroy waits for the end of the frame";
  world->time().SetTimeScale(0);
  Frames(1);
  // Destroying A takes its child B along. Both are disabled before either is destroyed, and this
  // comes after C's late frame.
  EXPECT_EQ(Recorder::journal,
            (Journal{"C.OnFrame", "C.OnLateFrame", "A.OnDisable", "B.OnDisable", "A.OnDestroy", "B.OnDestroy"}))
      << "at time scale 0 frames go on and physics steps do not; doomed objects get no more frame callbacks";
}

TEST_F(LifecycleTest, EnablingAndActivatingAgainRepeatOnlyEnableAndDisable) {
  BuildTree();
  a->SetActive(true);
  Frames(1);
  struct Case {
    std::function<void()> act;
    Journal expected;
  };
  auto* recorderB = b->GetComponent<Recorder>();
  // The cases build on each other, so their order matters. B is disabled when A goes off, hence
  // A.OnDisable alone; enabling B under the inactive A then calls nothing. Moving B below the
  // inactive C disables it, and activating C creates C for the first time while B, created long
  // ago, is merely enabled.
  std::vector<Case> cases = {
      {[&] { recorderB->SetEnabled(false); }, {"B.OnDisable"}},
      {[&] { recorderB->SetEnabled(false); }, {}},
      {[&] { a->SetActive(false); }, {"A.OnDisable"}},
      {[&] { recorderB->SetEnabled(true); }, {}},
      {[&] { a->SetActive(true); }, {"A.OnEnable", "B.OnEnable"}},
      {[&] { b->transform().SetParent(&c->transform()); }, {"B.OnDisable"}},
      {[&] { c->SetActive(true); }, {"C.OnCreate", "C.OnEnable", "B.OnEnable"}},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    Recorder::journal.clear();
    cases[i].act();
    EXPECT_EQ(Recorder::journal, cases[i].expected) << "case " << i;
  }
}

TEST_F(LifecycleTest, StartRunsOnceAfterTheCallerSetsFields) {
  // OnStart copies speed into seen, which shows the value the field had at that moment.
  struct Starter : Component {
    int speed = 1;
    int seen = 0;
    int starts = 0;
    void OnStart() override {
      seen = speed;
      ++starts;
    }
  };
  auto* starter = world->CreateObject("S")->AddComponent<Starter>();
  // Set after AddComponent has returned but before the first frame, where OnStart runs, so seen
  // becomes 5 and not the initial 1.
  starter->speed = 5;
  Frames(2);
  // Turning the component off and on again must not bring a second start, so starts stays 1.
  starter->SetEnabled(false);
  starter->SetEnabled(true);
  Frames(1);
  EXPECT_EQ(starter->seen, 5);
  EXPECT_EQ(starter->starts, 1);
}

TEST_F(LifecycleTest, DestroyingInsideCallbacksIsSafe) {
  struct Killer : Component {
    Ref<SceneObject> victim;
    bool immediate = false;
    bool self = false;
    void OnFrame() override {
      if (self) {
        // This destroys the component whose method is running, so the method must return at once
        // and touch no member afterwards.
        world().DestroyImmediate(&sceneObject());
        return;
      }
      if (immediate) {
        world().DestroyImmediate(victim.Get());
      } else {
        world().Destroy(victim.Get());
      }
    }
  };
  SceneObject* killerObject = world->CreateObject("Killer");
  auto* killer = killerObject->AddComponent<Killer>();
  SceneObject* victim = world->CreateObject("Victim");
  victim->AddComponent<Recorder>();
  killer->victim = victim;
  // Held as a Ref, because a raw pointer could not be asked whether the component still exists
  // after the frame.
  Ref<Recorder> victimRecorder = victim->GetComponent<Recorder>();
  Frames(1);
  EXPECT_FALSE(killer->victim) << "gone at the end of the frame";
  EXPECT_FALSE(victimRecorder);
  EXPECT_EQ(Recorder::journal.back(), "Victim.OnDestroy");
  // The killer was created first, so its OnFrame runs before the victim's in the same pass, and
  // the victim is already doomed when its turn comes.
  EXPECT_EQ(std::count(Recorder::journal.begin(), Recorder::journal.end(), "Victim.OnFrame"), 0)
      << "a doomed object gets no callbacks after its destroy";

  SceneObject* second = world->CreateObject("Second");
  second->AddComponent<Recorder>();
  killer->victim = second;
  killer->immediate = true;
  Frames(1);
  EXPECT_FALSE(killer->victim);

  // The plain pointer killer dangles once the object destroys itself, so the check goes through a
  // Ref. The second frame shows that the loop carries on without it.
  Ref<Killer> suicidal = killer;
  killer->self = true;
  Frames(2);
  EXPECT_FALSE(suicidal);
}

TEST_F(LifecycleTest, AnExceptionIsLoggedWithThePathAndTheLoopGoesOn) {
  allowErrors = true;
  struct Thrower : Component {
    Ref<Transform> missing;
    // The reference was never set, so using it throws instead of reading through null, and the
    // world turns the exception into a log line with path, class and callback.
    void OnFrame() override { missing->SetLocalPosition({1, 0, 0}); }
  };
  SceneObject* parent = world->CreateObject("Level");
  world->CreateObject("Truck", &parent->transform())->AddComponent<Thrower>();
  world->CreateObject("After")->AddComponent<Recorder>();
  Frames(2);
  // Two frames give two lines: a component that throws is not switched off. The object after it
  // still gets both of its frames.
  EXPECT_EQ(ErrorLines("Level/Truck:Thrower: OnFrame: reference to Transform is none"), 2);
  EXPECT_EQ(std::count(Recorder::journal.begin(), Recorder::journal.end(), "After.OnFrame"), 2);
}

TEST_F(LifecycleTest, ReferencesReadAsNoneOnceTheTargetIsDestroyed) {
  struct Holder : Component {
    Ref<Transform> one;
    std::vector<Ref<SceneObject>> many;
  };
  auto* holder = world->CreateObject("Holder")->AddComponent<Holder>();
  SceneObject* target = world->CreateObject("Target");
  SceneObject* other = world->CreateObject("Other");
  holder->one = &target->transform();
  holder->many = {target, other};
  world->DestroyImmediate(target);
  EXPECT_FALSE(holder->one);
  EXPECT_TRUE(holder->one == nullptr);
  // The list keeps its two entries; the one for the destroyed object now reads as none and its
  // neighbour still resolves.
  EXPECT_FALSE(holder->many[0]);
  EXPECT_EQ(holder->many[1].Get(), other);
  EXPECT_THROW(holder->one->position(), NullReference);
  SceneObject* newcomer = world->CreateObject("Newcomer");
  EXPECT_NE(holder->many[0].Get(), newcomer) << "a freed slot is never found through an old handle";
}

TEST_F(LifecycleTest, RemovingOneComponentLeavesTheRest) {
  SceneObject* object = world->CreateObject("Object");
  auto* recorder = object->AddComponent<Recorder>();
  Frames(1);
  Recorder::journal.clear();
  world->Destroy(recorder);
  // The component is hidden from GetComponent at once, although its OnDisable and OnDestroy wait
  // for the end of the frame.
  EXPECT_EQ(object->GetComponent<Recorder>(), nullptr);
  Frames(1);
  EXPECT_EQ(Recorder::journal, (Journal{"Object.OnDisable", "Object.OnDestroy"}));
  // What remains is the transform, which counts as a component. Asking to destroy it is refused
  // with an error line.
  EXPECT_EQ(object->components().size(), 1u);
  world->Destroy(&object->transform());
  EXPECT_EQ(ErrorLines("a transform is removed only with its object"), 1);
  allowErrors = true;
}

TEST_F(LifecycleTest, FindSeesActiveObjectsOnlyAndChildSearchSeesAll) {
  SceneObject* canvas = world->CreateObject("Canvas");
  SceneObject* panel = world->CreateObject("Panel", &canvas->transform());
  panel->SetTag("Finish");
  panel->AddComponent<Recorder>();
  // A bare name finds an object at any depth, and a path with slashes also works, starting here
  // from a root.
  EXPECT_EQ(world->Find("Panel"), panel);
  EXPECT_EQ(world->Find("Canvas/Panel"), panel);
  EXPECT_EQ(world->FindWithTag("Finish"), panel);
  EXPECT_EQ(canvas->tag(), "") << "an object starts with no tag";
  EXPECT_EQ(world->FindWithTag(""), nullptr) << "no tag is not a tag to find by";
  EXPECT_TRUE(world->FindAllWithTag("").empty());
  EXPECT_EQ(world->FindObjectOfType<Recorder>(), panel->GetComponent<Recorder>());
  panel->SetActive(false);
  EXPECT_EQ(world->Find("Panel"), nullptr);
  EXPECT_EQ(world->FindWithTag("Finish"), nullptr);
  EXPECT_EQ(world->FindObjectOfType<Recorder>(), nullptr);
  // Searching below a given transform ignores activity, while GetComponentInChildren skips
  // inactive objects unless it is passed true.
  EXPECT_EQ(canvas->transform().Find("Panel"), &panel->transform());
  EXPECT_EQ(canvas->GetComponentInChildren<Recorder>(true), panel->GetComponent<Recorder>());
  EXPECT_EQ(canvas->GetComponentInChildren<Recorder>(), nullptr);
}

TEST_F(LifecycleTest, TheWorldTearsDownWithDisableThenDestroy) {
  BuildTree();
  a->SetActive(true);
  Recorder::journal.clear();
  world.reset();
  // C was never activated, so it had no OnCreate and gets neither OnDisable nor OnDestroy.
  EXPECT_EQ(Recorder::journal, (Journal{"A.OnDisable", "B.OnDisable", "A.OnDestroy", "B.OnDestroy"}));
  // With the world gone there is no current one: the first accessor answers null, the second
  // throws.
  EXPECT_EQ(World::CurrentOrNull(), nullptr);
  EXPECT_THROW(World::Current(), std::logic_error);
}

}  // namespace
}  // namespace engine::testing
