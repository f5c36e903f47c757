/*
 * Holds the list of tween states, makes new ones, and moves, kills or completes them. `Add` is the
 * common maker: it puts a state in `tweens_`, and the other makers here then adjust that state.
 * Stepping, killing and the queries pass over tweens that have a parent, and the kills and target
 * or id queries reach those through the `items` of their sequence. Ended tweens stay in the list,
 * marked as killed, until `Step` sweeps it after its loop, so within that loop indices stay valid
 * while callbacks add tweens at the back.
 */
#include "engine/tween/tweens.h"

#include <algorithm>

#include "engine/tween/tween_state.h"

namespace engine {
namespace {

using detail::TweenState;
using Match = std::function<bool(const TweenState&)>;

// A match counts as 1 and stops the descent, so killing a sequence of three tweens returns 1.
// Children are tried one by one only when the sequence itself does not match.
int KillIn(const std::shared_ptr<TweenState>& t, const Match& match, bool complete) {
  if (t->killed) return 0;
  if (match(*t)) {
    detail::Kill(*t, complete);
    return 1;
  }
  int count = 0;
  for (size_t i = 0; i < t->items.size(); ++i) {
    // The copy keeps the child alive through its kill, even if a callback changes `items`
    // meanwhile.
    std::shared_ptr<TweenState> child = t->items[i].tween;
    if (child) count += KillIn(child, match, complete);
  }
  return count;
}

bool AnyIn(const TweenState& t, const Match& match) {
  if (t.killed) return false;
  if (match(t)) return true;
  return std::any_of(t.items.begin(), t.items.end(),
                     [&](const detail::SequenceItem& item) { return item.tween && AnyIn(*item.tween, match); });
}

Match ByTarget(ObjectHandle handle) {
  return [handle](const TweenState& t) { return t.target == handle || t.link == handle; };
}

// Holds `id` by reference, so the match must not outlive the caller's id; both callers use it up
// within their own call.
Match ById(const TweenId& id) {
  return [&id](const TweenState& t) { return t.id == id; };
}

}  // namespace

Tweens::Tweens() = default;

Tweens::~Tweens() {
  // Teardown drops everything silently; promises are kept by `KeepPromises` while the game can still save.
  for (const std::shared_ptr<TweenState>& t : tweens_) detail::Release(*t);
}

Tween Tweens::Add(TweenTarget target, std::unique_ptr<TweenDriver> driver, float seconds) {
  auto state = std::make_shared<TweenState>();
  state->service = this;
  state->target = target.handle;
  state->driver = std::move(driver);
  state->duration = std::max(0.0f, seconds);
  tweens_.push_back(state);
  return Tween(std::move(state));
}

// The wait is all delay and the pass has no length: 2 seconds give a delay of 2, a duration of 0
// and a full duration of 2 + 0 * 1 = 2. The owner becomes the link, as there is nothing to
// animate.
Tween Tweens::DelayedCall(float seconds, std::function<void()> call, TweenTarget owner) {
  Tween tween = Add({}, nullptr, 0);
  tween.state_->delay = std::max(0.0f, seconds);
  tween.state_->link = owner.handle;
  tween.state_->onComplete = detail::MakeCallback(std::move(call));
  return tween;
}

Sequence Tweens::NewSequence() {
  Tween tween = Add({}, nullptr, 0);
  tween.state_->isSequence = true;
  tween.state_->ease = Ease::Linear;
  return Sequence(tween.state_);
}

int Tweens::KillMatching(const Match& match, bool complete) {
  int count = 0;
  // Only the tweens that exist now: those made by the callbacks of these kills go on.
  size_t end = tweens_.size();
  for (size_t i = 0; i < end; ++i) {
    // A copy, because a callback may add a tween and so move the list's storage.
    std::shared_ptr<TweenState> t = tweens_[i];
    if (!t->parent) count += KillIn(t, match, complete);
  }
  return count;
}

int Tweens::Kill(TweenTarget target, bool complete) {
  // A none handle would otherwise match tweens that have no target or no link.
  if (target.handle.IsNone()) return 0;
  return KillMatching(ByTarget(target.handle), complete);
}

int Tweens::KillById(const TweenId& id, bool complete) {
  if (std::holds_alternative<std::monostate>(id)) return 0;
  return KillMatching(ById(id), complete);
}

int Tweens::KillAll(bool complete) {
  return KillMatching([](const TweenState&) { return true; }, complete);
}

bool Tweens::IsTweening(TweenTarget target) const {
  if (target.handle.IsNone()) return false;
  Match match = ByTarget(target.handle);
  return std::any_of(tweens_.begin(), tweens_.end(), [&](const auto& t) { return !t->parent && AnyIn(*t, match); });
}

bool Tweens::IsTweeningById(const TweenId& id) const {
  if (std::holds_alternative<std::monostate>(id)) return false;
  Match match = ById(id);
  return std::any_of(tweens_.begin(), tweens_.end(), [&](const auto& t) { return !t->parent && AnyIn(*t, match); });
}

int Tweens::ActiveCount() const {
  return int(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->parent && !t->killed; }));
}

void Tweens::Step(float deltaTime, float unscaledDeltaTime) {
  if (stepping_) return;  // a callback cannot step the service again
  stepping_ = true;
  size_t end = tweens_.size();  // tweens made during this step first move in the next
  for (size_t i = 0; i < end; ++i) {
    std::shared_ptr<TweenState> t = tweens_[i];
    if (t->killed || t->parent) continue;
    t->started = true;
    detail::Goto(*t, t->elapsed + (t->unscaled ? unscaledDeltaTime : deltaTime));
  }
  stepping_ = false;
  Sweep();
}

void Tweens::KeepPromises() {
  size_t end = tweens_.size();
  for (size_t i = 0; i < end; ++i) {
    std::shared_ptr<TweenState> t = tweens_[i];
    if (!t->killed && !t->parent && t->promise) detail::Complete(*t);
  }
}

void Tweens::Sweep() {
  std::vector<std::shared_ptr<TweenState>> ended;
  std::erase_if(tweens_, [&](const std::shared_ptr<TweenState>& t) {
    // Leaves the list without `Release`, since the sequence still needs its driver and callbacks.
    if (t->parent) return true;  // its sequence holds it now
    if (!t->killed) return false;
    ended.push_back(t);
    return true;
  });
  // Released after the list is settled: what the callbacks held may run code of its own as it goes.
  for (const std::shared_ptr<TweenState>& t : ended) detail::Release(*t);
}

}  // namespace engine
