/*
 * Plays tweens by absolute time: Goto guards against dead and re-entered tweens, Play turns the
 * time into a pass and an eased progress, and a driver writes the value. A sequence has no driver;
 * its progress becomes a position on its timeline, from which it calls Goto on its children, so
 * nesting is plain recursion. Game code runs in the middle of this and may kill, complete or
 * destroy things, so the killed, busy and completeAsked flags are tested again after such calls.
 * The handle methods at the end edit the shared state until it is killed, and sequences are filled
 * before they play.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <string_view>

#include "engine/base/log.h"
#include "engine/tween/tween_state.h"

namespace engine {
namespace detail {
namespace {

// A none handle counts as present, so a tween without a target or link is not ended by the lack of
// it.
bool Exists(ObjectHandle handle) { return handle.IsNone() || FindObject(handle) != nullptr; }

void Report(const TweenState& t, std::string_view what, std::string_view message) {
  const Object* subject = FindObject(t.target);
  if (!subject) subject = FindObject(t.link);
  LogError("{}: {}: {}", subject ? subject->Describe() : std::string("(none)"), what, message);
}

/// Runs game code for `t`, logging what it throws as the World does for its own callbacks; false when it threw.
template <class F>
bool Guarded(const TweenState& t, std::string_view what, F&& call) {
  try {
    call();
    return true;
  } catch (const std::exception& error) {
    Report(t, what, error.what());
  } catch (...) {
    Report(t, what, "unknown exception");
  }
  return false;
}

/// Runs a callback of `t` unless its target or owner is gone; a failing callback is logged and play goes on.
void Call(const TweenState& t, const Callback& callback, std::string_view what) {
  // Alive is tested for each callback because an earlier one may have destroyed the target: if the
  // completion does so, the kill callback no longer runs.
  if (!callback || !*callback || !Alive(t)) return;
  Callback keep = callback;  // the callback may replace its own slot
  Guarded(t, what, *keep);
}

/// Writes through the driver; a getter or setter that throws ends its tween, which would fail again every frame.
template <class F>
void Drive(TweenState& t, F&& write) {
  if (!Guarded(t, "tween value", write)) t.killed = true;
}

// A drawn curve wins over the enum ease, which is why choosing an enum ease must reset the curve.
float EasedAt(const TweenState& t, float fraction) {
  return t.curve ? t.curve->Evaluate(fraction) : Evaluate(t.ease, fraction, t.shape);
}

// Passes count from 0, so a yoyo runs backwards in passes 1, 3 and so on.
bool PassForward(const TweenState& t, int loop) { return !(t.loopType == LoopType::Yoyo && loop % 2 == 1); }

void MoveTimeline(TweenState& s, double position, bool fire);

/// Puts every child of a sequence back at its start, last first, without running callback items.
void RewindSequence(TweenState& s) {
  // Going last first matters when children share a property: with 0 to 1 followed by 1 to 2, the
  // second child writes 1 and then the first writes 0, the true start.
  for (size_t i = s.items.size(); i-- > 0 && !s.killed;) {
    std::shared_ptr<TweenState> child = s.items[i].tween;
    // A child that has not begun has no start value to return to.
    if (!child || child->killed || !child->begun) continue;
    if (child->isSequence) {
      RewindSequence(*child);
      child->elapsed = 0;
      child->loop = 0;
      child->finished = false;
    } else {
      Goto(*child, 0);
    }
  }
  // Before any item, so that a callback at 0 is passed again by the next forward move; a position
  // of 0 would skip it.
  s.position = -1;
}

/// Moves a sequence's timeline within one pass, driving its children and running the callback items passed over.
void MoveTimeline(TweenState& s, double position, bool fire) {
  // Moving forward runs callbacks in (from, position], moving back those in [position, from). One
  // that lies exactly where play stopped thus runs on arrival and not again on leaving.
  double from = s.position;
  if (position >= from) {
    for (size_t i = 0; i < s.items.size() && !s.killed; ++i) {
      SequenceItem& item = s.items[i];
      if (item.call) {
        if (fire && from < item.at && item.at <= position) Call(s, item.call, "sequence callback");
        continue;
      }
      // This copy keeps the child alive if a callback run inside Goto clears the items.
      std::shared_ptr<TweenState> child = item.tween;
      double local = position - item.at;
      // A child whose slot lies ahead is left untouched, so its start value is read only when play
      // gets there.
      if (child->killed || local < 0) continue;
      // Lets a long step finish a child it jumps over: for one lasting 0.5 placed at 1, a step
      // from 0.9 to 3 gives 2, capped to 0.5, and the child completes.
      local = std::min(local, child->FullDuration());
      // Keeps a child resting at its end from stepping every frame. The begun test lets a child at
      // time 0 still start.
      if (child->begun && child->elapsed == local) continue;
      Goto(*child, local);
    }
  } else {
    // Backwards for the same reason as in RewindSequence: the earliest child must write a shared
    // property last.
    for (size_t i = s.items.size(); i-- > 0 && !s.killed;) {
      SequenceItem& item = s.items[i];
      if (item.call) {
        if (fire && position <= item.at && item.at < from) Call(s, item.call, "sequence callback");
        continue;
      }
      std::shared_ptr<TweenState> child = item.tween;
      if (child->killed || !child->begun) continue;
      double local = std::clamp(position - item.at, 0.0, child->FullDuration());
      if (child->elapsed == local) continue;
      Goto(*child, local);
    }
  }
  if (!s.killed) s.position = position;
}

// Closes the old pass before entering a new one. With a duration of 2 and restarting loops, a step
// from 1.8 to 2.3 moves to 2, rewinds to -1 and moves to 0.3, so callbacks near either end still
// run. A yoyo skips the rewind, since its next pass starts where this one ended.
void PlaySequence(TweenState& s, int loop, double position) {
  if (loop != s.loop) {
    if (loop > s.loop) {
      // Finish the pass being played, then start the next one.
      MoveTimeline(s, PassForward(s, s.loop) ? s.duration : 0.0, true);
      if (s.killed) return;
      if (s.loopType != LoopType::Yoyo) RewindSequence(s);
    } else {
      RewindSequence(s);  // played backwards by an outer sequence
    }
    if (s.killed) return;
    s.loop = loop;
  }
  MoveTimeline(s, position, true);
}

/// The value at the start, for a tween put back into its delay by a sequence.
void ShowStart(TweenState& t) {
  if (t.isSequence) {
    RewindSequence(t);
    t.loop = 0;
  } else if (t.driver) {
    // Asks the ease for its value at 0, because a drawn curve need not start at 0.
    Drive(t, [&t] { t.driver->Apply(EasedAt(t, 0), 0); });
  }
}

// A nested tween is only marked finished, not killed, because its sequence may rewind and play it
// again.
void Finish(TweenState& t) {
  t.finished = true;
  bool nested = t.parent != nullptr;
  if (!nested) t.killed = true;  // marked first, so a kill from the callbacks finds it ended
  Call(t, t.onComplete, t.driver || t.isSequence ? "tween completion" : "delayed call");
  if (!nested) Call(t, t.onKill, "tween kill");
}

void Play(TweenState& t, double time) {
  time = std::clamp(time, 0.0, t.FullDuration());
  t.elapsed = time;
  if (time < t.delay) {
    if (t.begun) {
      ShowStart(t);
      t.finished = false;
    }
    return;
  }
  if (!t.begun) {
    // Stays set through rewinds, so later passes reuse the start value read here instead of
    // reading a property the tween has already moved.
    t.begun = true;
    if (t.driver) Drive(t, [&t] { t.driver->Begin(t.relative); });
    if (t.killed) return;
  }
  double local = time - t.delay;
  int loop = 0;
  double fraction = 1;
  bool done = false;
  // A pass without length would divide by zero below, so the tween goes straight to the end of its
  // last pass. An endless one is never done.
  if (t.duration <= 0) {
    loop = std::max(t.loops, 1) - 1;
    done = t.loops >= 0;
  } else if (t.loops >= 0 && local >= t.duration * t.loops) {
    loop = t.loops - 1;
    done = true;
  } else {
    loop = int(std::floor(local / t.duration));
    fraction = (local - loop * t.duration) / t.duration;
  }
  float progress = float(PassForward(t, loop) ? fraction : 1 - fraction);
  float eased = EasedAt(t, progress);
  if (t.isSequence) {
    // Clamped because Back, Elastic and drawn curves can leave [0, 1], while the timeline has only
    // 0 to its duration.
    PlaySequence(t, loop, std::clamp(double(eased) * t.duration, 0.0, t.duration));
  } else {
    t.loop = loop;
    // The pass number adds whole changes: a move from 0 to 10 in pass 2 at eased 0.5 writes 25.
    if (t.driver) Drive(t, [&] { t.driver->Apply(eased, t.loopType == LoopType::Incremental ? loop : 0); });
  }
  if (t.killed) return;
  Call(t, t.onStep, "tween step");
  if (t.killed) return;
  if (!done) {
    // Cleared so that a nested tween moved back from its end completes again when it next gets
    // there.
    t.finished = false;
  } else if (!t.finished) {
    Finish(t);
  }
}

}  // namespace

TweenState::~TweenState() {
  // A handle can outlive the sequence and keep a child's state, so the raw parent pointer must not
  // be left dangling.
  for (SequenceItem& item : items) {
    if (!item.tween) continue;
    item.tween->parent = nullptr;
    item.tween->killed = true;
  }
}

bool Alive(const TweenState& t) { return Exists(t.target) && Exists(t.link); }

void Goto(TweenState& t, double time) {
  if (t.killed || t.busy) return;
  if (!Alive(t)) {
    t.killed = true;  // its target or owner is gone: nothing of it may run
    return;
  }
  // While busy is set, a callback cannot re-enter Play. Guarded catches what callbacks and drivers
  // throw, so the flag is cleared again.
  t.busy = true;
  Play(t, time);
  t.busy = false;
  if (t.completeAsked && !t.killed) Complete(t);
}

void Complete(TweenState& t) {
  if (t.killed) return;
  if (t.busy) {
    // Asked from within the tween's own update: Goto completes it once that update has unwound.
    t.completeAsked = true;
    return;
  }
  t.completeAsked = false;
  // Makes the current pass the last, giving an endless tween an end to jump to: in pass 4, loops
  // becomes 5.
  if (t.loops < 0) t.loops = t.loop + 1;
  Goto(t, t.FullDuration());
  if (t.parent && !t.killed) {
    // Completed on its own inside a sequence: the sequence leaves it at its end from now on.
    t.killed = true;
    Call(t, t.onKill, "tween kill");
  }
}

void Kill(TweenState& t, bool complete) {
  if (t.killed) return;
  if (complete || t.promise) return Complete(t);
  // Set before the callback, so a kill from inside it returns at once.
  t.killed = true;
  Call(t, t.onKill, "tween kill");
}

void From(TweenState& t, bool relative) {
  Drive(t, [&] { t.driver->MakeFrom(relative); });
}

// Takes a tween and its children apart without running callbacks. Dropping the callbacks also
// frees states that would hold themselves alive, as when a callback captures a handle to its own
// tween.
void Release(TweenState& t) {
  t.killed = true;
  t.service = nullptr;
  t.driver.reset();
  t.onStep = t.onComplete = t.onKill = nullptr;
  for (SequenceItem& item : t.items) {
    if (!item.tween) continue;
    Release(*item.tween);
    item.tween->parent = nullptr;
  }
  t.items.clear();
}

}  // namespace detail

namespace {

/// The short arc from one rotation to another, as an axis and an angle that can be scaled past its ends.
struct Arc {
  Vec3 axis{0, 1, 0};
  float angle = 0;  // radians

  void Between(Quat from, Quat to) {
    Quat delta = glm::normalize(to * glm::inverse(from));
    // A quaternion and its negative are the same rotation; w >= 0 picks the short way. With w =
    // -0.5 the angle would be 240 degrees, negated it is 120.
    if (delta.w < 0) delta = -delta;
    // Rounding can push w just above 1, where the arccosine is NaN.
    angle = 2 * std::acos(std::min(delta.w, 1.0f));
    float s = std::sqrt(std::max(0.0f, 1 - delta.w * delta.w));
    // Dividing by the sine of the half angle gives a unit axis. With almost no turn there is no
    // axis to find, so a fixed one stands in.
    axis = s > 1e-6f ? Vec3(delta.x, delta.y, delta.z) / s : Vec3(0, 1, 0);
  }
  Quat At(Quat start, float turns) const { return glm::normalize(glm::angleAxis(angle * turns, axis) * start); }
};

class QuatDriver final : public TweenDriver {
 public:
  QuatDriver(std::function<Quat()> get, std::function<void(Quat)> set, Quat end)
      : get_(std::move(get)), set_(std::move(set)), given_(end) {}

  void Begin(bool relative) override {
    if (fixed_) return;
    start_ = get_();
    // Multiplied on the right, so a relative end turns about the start's own axes.
    end_ = relative ? start_ * given_ : given_;
    arc_.Between(start_, end_);
  }
  void Apply(float eased, int cycle) override {
    if (cycle == 0 && eased == 0) return set_(start_);
    if (cycle == 0 && eased == 1) return set_(end_);
    set_(arc_.At(start_, float(cycle) + eased));
  }
  // Reads the current value right away, not after the delay. Setting fixed_ keeps Begin from
  // replacing the two ends later.
  void MakeFrom(bool relative) override {
    end_ = get_();
    start_ = relative ? end_ * given_ : given_;
    arc_.Between(start_, end_);
    fixed_ = true;
    set_(start_);
  }

 private:
  std::function<Quat()> get_;
  std::function<void(Quat)> set_;
  Quat given_;
  Quat start_{1, 0, 0, 0};
  Quat end_{1, 0, 0, 0};
  Arc arc_;
  bool fixed_ = false;
};

// Holds each end both as a quaternion and as Euler angles: Fast follows the arc between the
// quaternions, the other mode interpolates the angles. From 0 to 720 degrees, a quarter of the way
// is 180, although both ends are the same rotation.
class EulerDriver final : public TweenDriver {
 public:
  EulerDriver(std::function<Quat()> get, std::function<void(Quat)> set, Vec3 end, RotateMode mode)
      : get_(std::move(get)), set_(std::move(set)), given_(end), mode_(mode) {}

  void Begin(bool relative) override {
    if (fixed_) return;
    startQ_ = get_();
    startE_ = QuatToEuler(startQ_);
    endE_ = relative ? startE_ + given_ : given_;
    Prepare();
  }
  void Apply(float eased, int cycle) override {
    if (cycle == 0 && eased == 0) return set_(startQ_);
    if (cycle == 0 && eased == 1) return set_(endQ_);
    float turns = float(cycle) + eased;
    if (mode_ == RotateMode::Fast) return set_(arc_.At(startQ_, turns));
    set_(EulerToQuat(startE_ + (endE_ - startE_) * turns));
  }
  void MakeFrom(bool relative) override {
    endQ_ = get_();
    endE_ = QuatToEuler(endQ_);
    startE_ = relative ? endE_ + given_ : given_;
    startQ_ = EulerToQuat(startE_);
    Prepare();
    fixed_ = true;
    set_(startQ_);
  }

 private:
  // Needs startQ_ and endE_ to be set first.
  void Prepare() {
    endQ_ = EulerToQuat(endE_);
    arc_.Between(startQ_, endQ_);
  }

  std::function<Quat()> get_;
  std::function<void(Quat)> set_;
  Vec3 given_;
  RotateMode mode_;
  Quat startQ_{1, 0, 0, 0};
  Quat endQ_{1, 0, 0, 0};
  Vec3 startE_{0};
  Vec3 endE_{0};
  Arc arc_;
  bool fixed_ = false;
};

bool Editable(const std::shared_ptr<detail::TweenState>& state) { return state && !state->killed; }

/// A sequence's timeline is fixed once it plays or is placed in another sequence (which may play it at any time).
bool Fillable(const std::shared_ptr<detail::TweenState>& state) {
  if (!Editable(state)) return false;
  // An outer sequence reserved room by the length this one had when placed, so later growth would
  // not lengthen the outer timeline.
  if (state->started || state->begun || state->parent) {
    LogWarning("A sequence takes no new items once it plays or is placed; the item is left out.");
    return false;
  }
  return true;
}

}  // namespace

std::unique_ptr<TweenDriver> MakeQuatDriver(std::function<Quat()> get, std::function<void(Quat)> set, Quat end) {
  return std::make_unique<QuatDriver>(std::move(get), std::move(set), end);
}

std::unique_ptr<TweenDriver> MakeEulerDriver(std::function<Quat()> get, std::function<void(Quat)> set, Vec3 endDegrees,
                                             RotateMode mode) {
  return std::make_unique<EulerDriver>(std::move(get), std::move(set), endDegrees, mode);
}

// Walks outwards, because a nested tween is over as soon as any sequence around it is killed or
// released.
bool Tween::IsActive() const {
  for (const detail::TweenState* s = state_.get(); s; s = s->parent) {
    if (s->killed || !s->service) return false;
  }
  return state_ != nullptr;
}

Tween& Tween::SetDelay(float seconds) {
  if (Editable(state_)) state_->delay = std::max(0.0f, seconds);
  return *this;
}

Tween& Tween::SetEase(Ease ease, EaseShape shape) {
  if (!Editable(state_)) return *this;
  state_->ease = ease;
  state_->shape = shape;
  state_->curve.reset();
  return *this;
}

Tween& Tween::SetEase(EaseCurve curve) {
  if (Editable(state_)) state_->curve = std::make_shared<const EaseCurve>(std::move(curve));
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (!Editable(state_)) return *this;
  if (loops < 0 && state_->parent) loops = 1;  // a sequence's timeline must end
  state_->loops = loops < 0 ? -1 : std::max(loops, 1);
  state_->loopType = type;
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  if (Editable(state_)) state_->relative = relative;
  return *this;
}

Tween& Tween::From(bool relative) {
  // Unlike the setters that only store a value, this calls the getter and setter at once, so the
  // target must still exist.
  if (Editable(state_) && state_->driver && detail::Alive(*state_)) detail::From(*state_, relative);
  return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
  if (Editable(state_)) state_->unscaled = unscaled;
  return *this;
}

Tween& Tween::SetId(TweenId id) {
  if (Editable(state_)) state_->id = std::move(id);
  return *this;
}

Tween& Tween::SetLink(TweenTarget owner) {
  if (Editable(state_)) state_->link = owner.handle;
  return *this;
}

Tween& Tween::SetPromise(bool promise) {
  if (Editable(state_)) state_->promise = promise;
  return *this;
}

Tween& Tween::OnStep(std::function<void()> callback) {
  if (Editable(state_)) state_->onStep = detail::MakeCallback(std::move(callback));
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  if (Editable(state_)) state_->onComplete = detail::MakeCallback(std::move(callback));
  return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
  if (Editable(state_)) state_->onKill = detail::MakeCallback(std::move(callback));
  return *this;
}

void Tween::Kill(bool complete) {
  if (IsActive()) detail::Kill(*state_, complete);
}

void Tween::Complete() {
  if (IsActive()) detail::Complete(*state_);
}

float Tween::Elapsed() const { return state_ ? float(state_->elapsed) : 0; }

float Tween::Duration() const { return state_ ? float(state_->duration) : 0; }

Sequence& Sequence::Place(double at, Tween tween) {
  detail::TweenState* s = state_.get();
  if (!Fillable(state_)) return *this;
  std::shared_ptr<detail::TweenState> child = tween.state_;
  bool ancestor = false;
  // Placing a sequence inside itself would make playing and releasing it recurse without end.
  for (detail::TweenState* p = s; p; p = p->parent) ancestor = ancestor || p == child.get();
  if (!child || child->killed || child->parent || child->started || ancestor || child->service != s->service) {
    LogWarning("A tween that has ended, has started or is placed already cannot join a sequence.");
    return *this;
  }
  if (child->loops < 0) child->loops = 1;
  at = std::max(0.0, at);
  child->parent = s;
  s->items.push_back({at, child, nullptr});
  s->lastPlacedAt = at;
  // The timeline grows only if the child ends later: with a duration of 2, a child lasting 1
  // leaves it at 2 when placed at 0.5 and makes it 3 when placed at 2.
  s->duration = std::max(s->duration, at + child->FullDuration());
  return *this;
}

Sequence& Sequence::Append(Tween tween) { return Place(state_ ? state_->duration : 0, std::move(tween)); }

Sequence& Sequence::Join(Tween tween) { return Place(state_ ? state_->lastPlacedAt : 0, std::move(tween)); }

Sequence& Sequence::Insert(float seconds, Tween tween) { return Place(seconds, std::move(tween)); }

Sequence& Sequence::AppendInterval(float seconds) {
  if (!Fillable(state_)) return *this;
  // The interval counts as the last item placed, so a following Join starts together with it.
  state_->lastPlacedAt = state_->duration;
  state_->duration += std::max(0.0f, seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  if (Editable(state_)) InsertCallback(float(state_->duration), std::move(callback));
  return *this;
}

Sequence& Sequence::InsertCallback(float seconds, std::function<void()> callback) {
  if (!callback || !Fillable(state_)) return *this;
  double at = std::max(0.0f, seconds);
  state_->items.push_back({at, nullptr, detail::MakeCallback(std::move(callback))});
  state_->lastPlacedAt = at;
  // Positions are clamped to the duration, so a callback beyond the end must lengthen the timeline
  // to be reached.
  state_->duration = std::max(state_->duration, at);
  return *this;
}

}  // namespace engine
