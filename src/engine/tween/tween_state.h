#pragma once
// The tween module's own view of a tween: its settings and progress, and the operations that move it. Not for users
// of the module, who hold `Tween` handles.

#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/tween/tween.h"

namespace engine::detail {

/// Callbacks are shared so that one running keeps itself alive even if it replaces or releases its tween's copy.
using Callback = std::shared_ptr<const std::function<void()>>;

inline Callback MakeCallback(std::function<void()> f) {
  return f ? std::make_shared<const std::function<void()>>(std::move(f)) : nullptr;
}

struct SequenceItem {
  double at = 0;  ///< Seconds from the start of the sequence's timeline.
  std::shared_ptr<TweenState> tween;
  Callback call;  ///< Set for a callback item instead of `tween`.
};

struct TweenState {
  TweenState() = default;
  TweenState(const TweenState&) = delete;
  TweenState& operator=(const TweenState&) = delete;
  ~TweenState();

  Tweens* service = nullptr;  ///< None once the service is gone.
  ObjectHandle target;
  ObjectHandle link;
  TweenId id;

  double delay = 0;
  double duration = 0;  ///< One pass.
  int loops = 1;        ///< -1 endless.
  LoopType loopType = LoopType::Restart;
  Ease ease = kDefaultEase;
  EaseShape shape;
  std::shared_ptr<const EaseCurve> curve;
  bool unscaled = false;
  bool relative = false;
  bool promise = false;

  Callback onStep;
  Callback onComplete;
  Callback onKill;

  std::unique_ptr<TweenDriver> driver;  ///< None for sequences and delayed calls.

  bool isSequence = false;
  std::vector<SequenceItem> items;
  double lastPlacedAt = 0;       ///< Where `Join` places.
  TweenState* parent = nullptr;  ///< The sequence that drives this tween (it owns this tween through `items`).

  double elapsed = 0;     ///< Seconds played, delay included.
  int loop = 0;           ///< The pass being played.
  double position = -1;   ///< Sequences: the timeline position reached in this pass; -1 before its start.
  bool started = false;   ///< Updated at least once.
  bool begun = false;     ///< The delay is over and the start values are read.
  bool finished = false;  ///< At the end of its last pass.
  bool killed = false;    ///< Ended: does nothing more and is swept.
  bool busy = false;      ///< Inside its own update, so a completion asked for now waits for that to return.
  bool completeAsked = false;

  double FullDuration() const { return loops < 0 ? std::numeric_limits<double>::infinity() : delay + duration * loops; }
};

/// The target and link of `t` both exist (or are none).
bool Alive(const TweenState& t);
/// Moves `t` to `time` seconds after its start: reads its start when the delay ends, writes its value, runs its
/// callbacks and, at the end of its last pass, completes it.
void Goto(TweenState& t, double time);
/// Ends `t` at its end, with its completion callbacks.
void Complete(TweenState& t);
/// Ends `t`; a promise or `complete` completes it instead.
void Kill(TweenState& t, bool complete);
/// Makes `t` play from its given value to the current one.
void From(TweenState& t, bool relative);
/// Forgets the callbacks, driver and items of an ended tween, so what they hold is released.
void Release(TweenState& t);

}  // namespace engine::detail
