#pragma once
// Routines: C++20 coroutines owned by a component, resumed by the world's frame loop.
//
//   Routine Loader::Blink() {
//     while (true) {
//       co_await WaitSeconds(0.5f);
//       light->SetEnabled(!light->enabled());
//     }
//   }
//   ... StartRoutine(Blink());
//
// A routine runs at once up to its first wait. It ends silently when stopped (even from inside itself: it then runs
// on to its next wait), when its owner's object is deactivated or destroyed, or when it returns. `co_await` another
// Routine runs that one as part of this one. An exception ends the routine and is logged with the owner's path.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class AsyncRequest;

/// Names a running routine, for StopRoutine.
struct RoutineId {
  uint64_t value = 0;
  bool operator==(const RoutineId&) const = default;
};

namespace detail {
struct RoutineState;
}

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle finished) noexcept;
    void await_resume() noexcept {}
  };

  struct promise_type {
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    std::coroutine_handle<> parent;         // the routine awaiting this one, if any
    detail::RoutineState* state = nullptr;  // the run this belongs to
    std::exception_ptr error;
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  // Awaiting a routine from another runs it in place.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(Handle awaiting) noexcept;
  void await_resume();

  Handle handle() const { return handle_; }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle handle_;
};

namespace detail {
enum class Wait : uint8_t { None, Frame, EndOfFrame, GameTime, RealTime, Until, Request };
/// Files the wait of the routine suspended at `at`.
void Suspend(Routine::Handle at, Wait wait, double seconds = 0, std::function<bool()> until = nullptr,
             std::shared_ptr<AsyncRequest> request = nullptr);

template <Wait kind>
struct SimpleWait {
  double seconds = 0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle at) const { Suspend(at, kind, seconds); }
  void await_resume() const noexcept {}
};
}  // namespace detail

/// Resumes in the next frame, after OnFrame.
inline detail::SimpleWait<detail::Wait::Frame> NextFrame() { return {}; }
/// Resumes at the end of this frame, after the overlay pass.
inline detail::SimpleWait<detail::Wait::EndOfFrame> EndOfFrame() { return {}; }
/// Resumes after `seconds` of game time (which stands still at time scale 0); at least one frame later.
inline detail::SimpleWait<detail::Wait::GameTime> WaitSeconds(float seconds) { return {seconds}; }
/// Resumes after `seconds` of real time.
inline detail::SimpleWait<detail::Wait::RealTime> WaitRealSeconds(float seconds) { return {seconds}; }

struct WaitUntil {
  explicit WaitUntil(std::function<bool()> condition) : condition(std::move(condition)) {}
  bool await_ready() const { return condition(); }
  void await_suspend(Routine::Handle at) { detail::Suspend(at, detail::Wait::Until, 0, condition); }
  void await_resume() const noexcept {}
  std::function<bool()> condition;
};

struct WaitWhile : WaitUntil {
  explicit WaitWhile(std::function<bool()> condition)
      : WaitUntil([condition = std::move(condition)] { return !condition(); }) {}
};

/// Resumes once the request is done (checked each frame).
struct WaitFor {
  explicit WaitFor(std::shared_ptr<AsyncRequest> request) : request(std::move(request)) {}
  bool await_ready() const;
  void await_suspend(Routine::Handle at) { detail::Suspend(at, detail::Wait::Request, 0, nullptr, request); }
  void await_resume() const noexcept {}
  std::shared_ptr<AsyncRequest> request;
};

}  // namespace engine
