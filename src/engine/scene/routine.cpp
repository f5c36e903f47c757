// Routines, deferred calls by name, and their passes in the frame.

#include "engine/scene/routine.h"

#include "engine/reflect/event_list.h"
#include "engine/scene/async_request.h"
#include "engine/scene/internal/world_internal.h"

namespace engine {

// Frees the coroutine held so far, then takes the other's and leaves that one empty, so each frame
// has one owner and is destroyed once.
Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
  std::coroutine_handle<> parent = finished.promise().parent;
  // When an awaited routine ends, control passes straight to the one awaiting it. The outermost
  // has no parent, and the no-op handle returns control to World::Resume.
  return parent ? parent : std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Handle awaiting) noexcept {
  handle_.promise().parent = awaiting;
  // The inner routine shares the outer one's state, so a wait anywhere in the chain is recorded in
  // the same place. Returning the handle starts the inner routine at once.
  handle_.promise().state = awaiting.promise().state;
  return handle_;
}

void Routine::await_resume() {
  // Brings an inner routine's exception up into the one awaiting it. If nothing along the chain
  // catches it, it ends in the root's promise, where World::Resume logs it.
  if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
}

bool WaitFor::await_ready() const { return !request || request->isDone(); }

namespace detail {
void Suspend(Routine::Handle at, Wait wait, double seconds, std::function<bool()> until,
             std::shared_ptr<AsyncRequest> request) {
  RoutineState* state = at.promise().state;
  World* world = World::CurrentOrNull();
  if (!state || !world) return;
  // The innermost waiting coroutine is stored, not the root, so resuming continues exactly where
  // the chain stopped. Times become absolute here: a wait of 2 seconds begun at 3.0 ends at 5.0.
  state->resume = at;
  state->wait = wait;
  state->frame = world->time().frameCount();
  if (wait == Wait::GameTime) state->until = world->time().timeAsDouble() + seconds;
  if (wait == Wait::RealTime) state->until = world->time().realtimeAsDouble() + seconds;
  state->condition = std::move(until);
  state->request = std::move(request);
}
}  // namespace detail

// --- Starting and stopping ---

RoutineId Component::StartRoutine(Routine routine) {
  if (!routine.handle()) return {};
  if (!object_ || !object_->activeInHierarchy()) {
    LogWarning("{}: a routine cannot start on an inactive object", Describe());
    return {};
  }
  World& world = object_->world();
  auto state = std::make_unique<detail::RoutineState>();
  state->id = {world.nextRoutineId_++};
  state->owner = handle();
  state->root = std::move(routine);
  // The promise keeps a bare pointer to the state. Each state is allocated on its own, so the
  // pointer holds when routines_ grows and moves its entries.
  state->root.handle().promise().state = state.get();
  state->resume = state->root.handle();
  detail::RoutineState& running = *state;
  world.routines_.push_back(std::move(state));
  RoutineId id = running.id;
  // The routine runs up to its first wait before the caller gets the id, so a short one may
  // already be over by then.
  world.Resume(running);
  return id;
}

void Component::StopRoutine(RoutineId id) {
  for (auto& state : object_->world().routines_) {
    // An id that belongs to another component is ignored.
    if (state->id == id && state->owner == handle() && !state->stopped) object_->world().Finish(*state);
  }
}

void Component::StopAllRoutines() { object_->world().StopRoutinesOf(handle()); }

void World::StopRoutinesOf(ObjectHandle owner) {
  for (auto& state : routines_) {
    if (state->owner == owner && !state->stopped) Finish(*state);
  }
}

// Ends a routine. One that is running (it stopped itself, or its owner went) is freed when it next waits.
void World::Finish(detail::RoutineState& state) {
  // The entry itself stays in routines_ until the end of ResumeRoutines, so routines can be
  // stopped while that list is being walked.
  state.stopped = true;
  if (!state.running) state.root = Routine();
}

void World::Resume(detail::RoutineState& state) {
  state.running = true;
  // Cleared before resuming, so an old wait cannot count again; the next Suspend sets a new one.
  state.wait = detail::Wait::None;
  ++callbackDepth_;
  state.resume.resume();
  --callbackDepth_;
  state.running = false;
  Routine::Handle root = state.root.handle();
  if (!state.stopped && root.done() && root.promise().error) {
    Object* owner = objects_.Find(state.owner);
    try {
      std::rethrow_exception(root.promise().error);
    } catch (const std::exception& error) {
      LogError("{}: routine: {}", owner ? owner->Describe() : std::string("(gone)"), error.what());
    } catch (...) {
      LogError("{}: routine: unknown exception", owner ? owner->Describe() : std::string("(gone)"));
    }
  }
  if (state.stopped || root.done()) {
    state.stopped = true;
    state.root = Routine();
  }
}

void World::ResumeRoutines(bool endOfFrame) {
  // Routines started during this pass lie beyond `count` and are left for a later one; they have
  // already run their first part in StartRoutine.
  size_t count = routines_.size();
  for (size_t i = 0; i < count && i < routines_.size(); ++i) {
    detail::RoutineState& state = *routines_[i];
    if (state.stopped || state.running) continue;
    auto* owner = static_cast<Component*>(objects_.Find(state.owner));
    if (!owner || owner->destroying() || !owner->sceneObject().activeInHierarchy()) {
      Finish(state);
      continue;
    }
    bool ready = false;
    // Keeps a routine from resuming in the frame in which it began to wait: one that waits in
    // frame 7 resumes in frame 8 at the earliest, even for a time of zero. End-of-frame and
    // request waits do not need a later frame.
    bool later = state.frame < time_.frameCount_;
    switch (state.wait) {
      case detail::Wait::EndOfFrame:
        ready = endOfFrame;
        break;
      case detail::Wait::Frame:
        ready = !endOfFrame && later;
        break;
      case detail::Wait::GameTime:
        ready = !endOfFrame && later && time_.time_ >= state.until;
        break;
      case detail::Wait::RealTime:
        ready = !endOfFrame && later && time_.realtime_ >= state.until;
        break;
      case detail::Wait::Request:
        ready = !endOfFrame && (!state.request || state.request->isDone());
        break;
      case detail::Wait::Until:
        if (!endOfFrame) {
          bool met = false;
          // A condition that throws is logged by Call and leaves `met` false, so the routine goes
          // on waiting and the condition is asked again in the next pass.
          Call(owner, "routine condition", [&] { met = state.condition(); });
          ready = met;
        }
        break;
      case detail::Wait::None:
        break;
    }
    if (ready) Resume(state);
  }
  std::erase_if(routines_, [](const auto& state) { return state->stopped && !state->running; });
}

// --- Deferred calls ---

void Component::Invoke(std::string_view name, float delaySeconds) { InvokeRepeating(name, delaySeconds, 0); }

// A rate of zero means a single call, which is how Invoke uses it. Negative delays and rates are
// raised to zero.
void Component::InvokeRepeating(std::string_view name, float delaySeconds, float rateSeconds) {
  World& world = object_->world();
  world.deferred_.push_back({world.nextDeferredId_++, handle(), std::string(name),
                             world.time().timeAsDouble() + std::max(0.0f, delaySeconds), std::max(0.0f, rateSeconds)});
}

void Component::CancelInvoke() {
  for (auto& call : object_->world().deferred_) {
    // Cancelling only clears the owner, so the list does not shift while deferred calls are
    // running. RunDeferredCalls skips such entries and removes them at its end.
    if (call.owner == handle()) call.owner = {};
  }
}

void Component::CancelInvoke(std::string_view name) {
  for (auto& call : object_->world().deferred_) {
    if (call.owner == handle() && call.name == name) call.owner = {};
  }
}

bool Component::IsInvoking(std::string_view name) const {
  for (const auto& call : object_->world().deferred_) {
    if (call.owner == handle() && call.name == name) return true;
  }
  return false;
}

bool Component::IsInvoking() const {
  for (const auto& call : object_->world().deferred_) {
    if (call.owner == handle()) return true;
  }
  return false;
}

void World::RunDeferredCalls() {
  // The due calls are listed by id first, because a callback may grow deferred_ and move its
  // entries. A call added during the pass waits for the next one, even with no delay.
  std::vector<uint64_t> due;
  for (const DeferredCall& call : deferred_) {
    if (!call.owner.IsNone() && call.due <= time_.time_) due.push_back(call.id);
  }
  for (uint64_t id : due) {
    auto at =
        std::find_if(deferred_.begin(), deferred_.end(), [id](const DeferredCall& call) { return call.id == id; });
    if (at == deferred_.end() || at->owner.IsNone()) continue;
    auto* owner = static_cast<Component*>(objects_.Find(at->owner));
    // Copied out, since `at` and the name in it may not outlast the call below.
    std::string name = at->name;
    if (at->rate > 0) {
      // Moves on by one period and runs once per pass, so missed calls are caught up over later
      // passes: due at 1.0 with a rate of 0.5, at time 2.2 it runs once and is next due at 1.5.
      at->due += at->rate;
    } else {
      // A single call is spent before it runs, so the operation may queue itself again under the
      // same name and IsInvoking does not count the old entry.
      at->owner = {};
    }
    if (!owner || owner->destroying()) continue;
    Call(owner, name, [owner, &name] {
      // The exception does not leave this pass: Call catches it and logs it against the owner.
      if (!CallOperation(*owner, name, {})) throw std::invalid_argument("no operation " + name + " to call");
    });
  }
  std::erase_if(deferred_,
                [this](const DeferredCall& call) { return call.owner.IsNone() || !objects_.Find(call.owner); });
}

}  // namespace engine
