/*
 * Checks the ways a component can act later or at a distance: coroutines, deferred calls by name,
 * notifications and messages. Listener offers small operations that write to the shared journal,
 * and the tests step the world and compare what was written and when. Game time follows the time
 * scale and stands still at 0, while real time comes from the virtual clock, which a test can
 * advance by hand. Routines belong to the component that starts them and end with it.
 */
#include <gtest/gtest.h>

#include "engine/base/clock.h"
#include "engine/reflect/type.h"
#include "engine/scene/world.h"
#include "world_fixture.h"

namespace engine::testing {

/// Observes notifications and messages, and runs routines, writing what happened to the journal.
class Listener : public Component {
 public:
  // The names given here are the ones by which Invoke, the notification centre and SendMessage
  // reach the methods.
  static void Describe(Type<Listener>& type) {
    type.Base<Component>()
        .Operation("Ping", &Listener::Ping)
        .Operation("Tick", &Listener::Tick)
        .Operation("ParkOK", &Listener::ParkOK)
        .Operation("Nest", &Listener::Nest)
        .Operation("Vanish", &Listener::Vanish);
  }
  void Note(const std::string& text) { Recorder::journal.push_back(sceneObject().name() + "." + text); }
  void Ping(const Notification& note) {
    Note("Ping from " + (note.sender ? note.sender->sceneObject().name() : std::string("none")));
  }
  void Tick() { Note("Tick@" + std::to_string(world().time().frameCount())); }
  void ParkOK(SceneObject* probe) { Note("ParkOK " + (probe ? probe->name() : std::string("none"))); }
  void Nest(const Notification&) {
    Note("Nest");
    // Posting from inside a handler runs the observers of Ping before this call returns, with this
    // component as the sender.
    world().notifications().Post("Ping", this);
  }
  void Vanish(const Notification&) {
    // Written first, because Note reads the object's name and the object is gone after the next
    // call.
    Note("Vanish");
    world().DestroyImmediate(&sceneObject());
  }
};

namespace {

Registration<Listener> listenerRegistration("Listener");
using Journal = std::vector<std::string>;

class RoutineTest : public WorldTest {
 protected:
  Listener* Make(const char* name) { return world->CreateObject(name)->AddComponent<Listener>(); }
};

// Each wait is of another kind, and the note after it shows when that wait ended. The component is
// held by reference and must exist whenever the routine resumes.
Routine Steps(Listener& self) {
  self.Note("start");
  co_await NextFrame();
  self.Note("frame " + std::to_string(self.world().time().frameCount()));
  co_await WaitSeconds(0.1f);
  self.Note("game seconds");
  co_await WaitRealSeconds(0.1f);
  self.Note("real seconds");
}

TEST_F(RoutineTest, RunsToItsFirstWaitAndResumesInGameOrRealTime) {
  Listener* listener = Make("L");
  listener->StartRoutine(Steps(*listener));
  // StartRoutine runs the body up to its first wait before returning, so the first note is there
  // without a frame.
  EXPECT_EQ(Recorder::journal, (Journal{"L.start"}));
  Frames(1);
  EXPECT_EQ(Recorder::journal.back(), "L.frame 1");
  world->time().SetTimeScale(0);
  Frames(20);
  EXPECT_EQ(Recorder::journal.back(), "L.frame 1") << "game time stands still at scale 0";
  world->time().SetTimeScale(1);
  // Seven frames of 1/60 s make about 0.117 s, just past the wait of 0.1 s.
  Frames(7);
  EXPECT_EQ(Recorder::journal.back(), "L.game seconds");
  world->time().SetTimeScale(0);
  // Frames at scale 0 do not help a real-time wait, so the clock is moved by 0.2 s, more than the
  // 0.1 s needed. The frame after it resumes the routine.
  dynamic_cast<VirtualClock&>(world->clock()).Advance(0.2);
  Frames(1);
  EXPECT_EQ(Recorder::journal.back(), "L.real seconds") << "real time goes on at scale 0";
}

Routine Inner(Listener& self, bool* flag) {
  // The lambda copies the pointer, not the value, so the flag must outlive the routine and a later
  // change to it is seen.
  co_await WaitUntil([flag] { return *flag; });
  self.Note("inner done");
}

Routine Outer(Listener& self, bool* flag) {
  co_await Inner(self, flag);
  self.Note("outer done");
  co_await EndOfFrame();
  self.Note("end of frame");
}

TEST_F(RoutineTest, AwaitingARoutineRunsItInPlace) {
  Listener* listener = Make("L");
  bool flag = false;
  listener->StartRoutine(Outer(*listener, &flag));
  Frames(3);
  EXPECT_TRUE(Recorder::journal.empty());
  flag = true;
  // One frame carries it all: the condition holds, Inner finishes, Outer goes on without waiting
  // for another frame, and EndOfFrame resumes before that same frame is over.
  Frames(1);
  EXPECT_EQ(Recorder::journal, (Journal{"L.inner done", "L.outer done", "L.end of frame"}));
}

Routine StopsItself(Listener& self) {
  self.Note("before");
  // The routine is still running when it stops itself, so it goes on to its next wait and is then
  // not resumed.
  self.StopAllRoutines();
  co_await NextFrame();
  self.Note("never");
}

Routine Forever(Listener& self) {
  while (true) {
    co_await NextFrame();
    self.Note("beat");
  }
}

Routine Throws(Listener& self) {
  co_await NextFrame();
  (void)self;
  throw std::runtime_error("bucket jammed");
}

TEST_F(RoutineTest, EndsSilentlyWhenStoppedDeactivatedOrDestroyed) {
  Listener* self = Make("Self");
  self->StartRoutine(StopsItself(*self));
  Listener* deactivated = Make("Off");
  deactivated->StartRoutine(Forever(*deactivated));
  Listener* destroyed = Make("Gone");
  destroyed->StartRoutine(Forever(*destroyed));
  Frames(1);
  EXPECT_EQ(Recorder::journal, (Journal{"Self.before", "Off.beat", "Gone.beat"}));
  Recorder::journal.clear();
  deactivated->sceneObject().SetActive(false);
  // Destruction waits for the end of the frame, yet the doomed object's routine gets no further
  // beat in it.
  world->Destroy(&destroyed->sceneObject());
  Frames(3);
  deactivated->sceneObject().SetActive(true);
  Frames(2);
  EXPECT_TRUE(Recorder::journal.empty()) << "a routine does not come back with its owner";

  allowErrors = true;
  Listener* thrower = Make("Thrower");
  thrower->StartRoutine(Throws(*thrower));
  // The first frame resumes the routine, which throws; the second shows that it has ended and is
  // logged once.
  Frames(2);
  EXPECT_EQ(ErrorLines("Thrower:Listener: routine: bucket jammed"), 1);
}

TEST_F(RoutineTest, DeferredCallsRunByNameInGameTime) {
  Listener* listener = Make("L");
  // At 1/60 s a frame, 0.04 s is 2.4 frames, so this call falls in the third. The repeating one is
  // due at 0.09 s (5.4 frames, the sixth) and at 0.19 s (11.4 frames, the twelfth).
  listener->Invoke("Tick", 0.04f);
  listener->InvokeRepeating("Tick", 0.09f, 0.1f);
  EXPECT_TRUE(listener->IsInvoking("Tick"));
  world->time().SetTimeScale(0);
  Frames(30);
  EXPECT_TRUE(Recorder::journal.empty()) << "deferred calls stand still at time scale 0";
  world->time().SetTimeScale(1);
  Frames(13);  // to 13/60 s: the single call after 3 frames, the repeating one after 6 and 12
  // The frame counter went on during the 30 frames at scale 0, hence 33, 36 and 42.
  EXPECT_EQ(Recorder::journal, (Journal{"L.Tick@33", "L.Tick@36", "L.Tick@42"}));
  // The single call has already run, so this ends the repeating one and nothing is left pending.
  listener->CancelInvoke("Tick");
  EXPECT_FALSE(listener->IsInvoking());
  Frames(12);
  EXPECT_EQ(Recorder::journal.size(), 3u);
}

TEST_F(RoutineTest, NotificationsAreSynchronousNestAndDropDestroyedObservers) {
  Listener* a = Make("A");
  Listener* b = Make("B");
  Listener* nester = Make("Nester");
  Listener* vanisher = Make("Vanisher");
  NotificationCenter& centre = world->notifications();
  centre.AddObserver(*a, "Ping");
  centre.AddObserver(*b, "Ping");
  centre.AddObserver(*nester, "Nest");
  centre.AddObserver(*vanisher, "Vanish");
  centre.AddObserver(*vanisher, "Ping");
  centre.Post("Ping");
  centre.Post("Nest", a);
  // Observers are called in the order they were added. The nested Ping names Nester as its sender,
  // not A, which had sent the outer Nest.
  EXPECT_EQ(Recorder::journal,
            (Journal{"A.Ping from none", "B.Ping from none", "Vanisher.Ping from none", "Nester.Nest",
                     "A.Ping from Nester", "B.Ping from Nester", "Vanisher.Ping from Nester"}));
  Recorder::journal.clear();
  centre.AddObserver(*a, "Vanish");
  // Vanisher was added first and destroys itself; A, added later, must still be called and then
  // destroys itself too.
  centre.Post("Vanish", b);
  EXPECT_EQ(Recorder::journal, (Journal{"Vanisher.Vanish", "A.Vanish"}))
      << "an observer that destroys its own object mid-post does not stop the rest";
  Recorder::journal.clear();
  centre.Post("Ping");
  EXPECT_EQ(Recorder::journal, (Journal{"B.Ping from none"})) << "both destroyed observers drop out";
  EXPECT_EQ(centre.ObserverCount("Ping"), 1u);
}

TEST_F(RoutineTest, MessagesByNameReachTheObjectOrItsAncestors) {
  SceneObject* spot = world->CreateObject("Spot");
  spot->AddComponent<Listener>();
  SceneObject* child = world->CreateObject("Probe", &spot->transform());
  child->SendMessageUpwards("ParkOK", child->handle(), Receiver::Optional);
  // SendMessage asks the object alone, which has no Listener, so the journal keeps the single line
  // from the upward call. Receiver::Optional keeps the miss out of the log.
  child->SendMessage("ParkOK", child->handle(), Receiver::Optional);
  EXPECT_EQ(Recorder::journal, (Journal{"Spot.ParkOK Probe"}));
  allowErrors = true;
  // Without Receiver::Optional, a message nobody takes returns false and logs an error.
  EXPECT_FALSE(child->SendMessage("ParkOK"));
  EXPECT_EQ(ErrorLines("Spot/Probe: message ParkOK has no receiver"), 1);
}

}  // namespace
}  // namespace engine::testing
