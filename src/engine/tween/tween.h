#pragma once
// Handles to running tweens, sequences and delayed calls, and the drivers that write a tween's property.
//
// A tween belongs to the `Tweens` service that made it; a handle only points at it. A handle stays safe to use after
// its tween ended: every operation then does nothing. Tweens end with their target and their link (owner): once either
// object is destroyed the tween is dropped without touching its property or calling any of its callbacks.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>

#include "engine/base/math.h"
#include "engine/reflect/object.h"
#include "engine/tween/ease.h"

namespace engine {

class Tweens;
namespace detail {
struct TweenState;
}

/// The object a tween animates or belongs to, kept as a handle so a destroyed object is seen as gone.
/// An object that is not in the object table (none) never matches and never ends a tween.
struct TweenTarget {
  TweenTarget() = default;
  TweenTarget(const Object& object) : handle(object.handle()) {}  // NOLINT: any object converts implicitly
  TweenTarget(const Object* object) : handle(object ? object->handle() : ObjectHandle{}) {}  // NOLINT
  template <class T>
  TweenTarget(const Ref<T>& ref) : handle(ref.handle()) {}  // NOLINT

  ObjectHandle handle;
};

/// A name that groups tweens for `KillById` and `CompleteById`: a number or a text. None matches nothing.
using TweenId = std::variant<std::monostate, int64_t, std::string>;

enum class LoopType {
  Restart,      ///< Each pass plays from the start again.
  Yoyo,         ///< Every second pass plays backwards.
  Incremental,  ///< Each pass starts where the last one ended and moves by the same change.
};

enum class RotateMode {
  Fast,       ///< The short way, never more than 180 degrees.
  Beyond360,  ///< Euler angles interpolated as given, so 0 to 720 turns twice.
};

/// Writes a tween's property. The start value is read when the tween's delay ends, not when it is made.
class TweenDriver {
 public:
  virtual ~TweenDriver() = default;
  /// Reads the start value; `relative` makes the given end an offset from it.
  virtual void Begin(bool relative) = 0;
  /// Writes the value at eased progress `eased` of pass `cycle` (above 0 only for incremental loops).
  virtual void Apply(float eased, int cycle) = 0;
  /// Makes the given value the start, written at once, and the current value the end.
  virtual void MakeFrom(bool relative) = 0;
};

/// A handle to a tween, a sequence or a delayed call. The setters return the handle for chaining and do nothing once
/// the tween has ended; setting the delay, loops or ease after the tween started is allowed but rarely meaningful.
class Tween {
 public:
  Tween() = default;

  /// True while the tween exists and has neither completed nor been killed.
  bool IsActive() const;
  explicit operator bool() const { return IsActive(); }

  /// Seconds to wait before the start value is read and the tween plays.
  Tween& SetDelay(float seconds);
  Tween& SetEase(Ease ease, EaseShape shape = {});
  Tween& SetEase(EaseCurve curve);
  /// `loops` passes (-1 endless, 0 counts as 1). Endless tweens never complete by themselves.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  /// The end value is an offset from the start value read when the delay ends.
  Tween& SetRelative(bool relative = true);
  /// Plays from the given value (written at once; an offset from the current value when `relative`) to the current.
  Tween& From(bool relative = false);
  /// Runs on real (unscaled) time, so it goes on while the game's time is frozen.
  Tween& SetUnscaled(bool unscaled = true);
  Tween& SetId(TweenId id);
  /// The tween also ends, silently, when `owner` is destroyed.
  Tween& SetLink(TweenTarget owner);
  /// A promise is never dropped: `Kill`, `KillAll` and quitting complete it (and so run its completion) instead.
  /// Only the destruction of its target or owner drops it, so a promise should be ownerless and touch only what
  /// outlives the scene, such as the wallet.
  Tween& SetPromise(bool promise = true);

  /// After each update once the delay is over, when the value has been written (also at time scale 0).
  Tween& OnStep(std::function<void()> callback);
  /// When the last pass ends, or `Complete` is called. Not for tweens that are killed.
  Tween& OnComplete(std::function<void()> callback);
  /// When the tween ends for any reason but the destruction of its target or owner (after `OnComplete`).
  Tween& OnKill(std::function<void()> callback);

  /// Ends the tween; with `complete` it first jumps to its end as `Complete` does. Safe from the tween's own callbacks.
  void Kill(bool complete = false);
  /// Jumps to the end of the last pass (of the current pass for endless loops), runs `OnComplete`, and ends.
  void Complete();

  /// Seconds played, delay included.
  float Elapsed() const;
  /// Seconds of one pass, delay not included.
  float Duration() const;

 protected:
  explicit Tween(std::shared_ptr<detail::TweenState> state) : state_(std::move(state)) {}
  std::shared_ptr<detail::TweenState> state_;
  friend class Tweens;
  friend class Sequence;
};

/// Tweens and callbacks laid out on one timeline and played as one tween (linear unless given an ease; its loops
/// restart or yoyo, incremental ones restart). A tween
/// placed in a sequence is driven by it: its own delay and loops count inside its slot, its time mode is the
/// sequence's, and endless loops become one pass; set a tween up before placing it. Items can be added until the
/// sequence first updates or is placed in another sequence.
class Sequence : public Tween {
 public:
  Sequence() = default;

  /// Places `tween` at the end of the timeline.
  Sequence& Append(Tween tween);
  /// Places `tween` where the last item or interval placed starts, so the two play together.
  Sequence& Join(Tween tween);
  /// Places `tween` at `seconds` from the start of the timeline.
  Sequence& Insert(float seconds, Tween tween);
  /// Lengthens the timeline by `seconds` of nothing.
  Sequence& AppendInterval(float seconds);
  /// Calls `callback` when play reaches the end of the timeline as it stands now.
  Sequence& AppendCallback(std::function<void()> callback);
  /// Calls `callback` when play passes `seconds`, in either direction.
  Sequence& InsertCallback(float seconds, std::function<void()> callback);

 private:
  explicit Sequence(std::shared_ptr<detail::TweenState> state) : Tween(std::move(state)) {}
  Sequence& Place(double at, Tween tween);
  friend class Tweens;
};

/// The arithmetic a tween needs of its value type: vectors and floats use their own operators.
template <class T>
struct TweenMath {
  static T Add(const T& a, const T& b) { return a + b; }
  static T Sub(const T& a, const T& b) { return a - b; }
  static T Scale(const T& a, float s) { return a * s; }
};

template <>
struct TweenMath<Color> {
  static Color Add(const Color& a, const Color& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
  static Color Sub(const Color& a, const Color& b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
  static Color Scale(const Color& a, float s) { return {a.r * s, a.g * s, a.b * s, a.a * s}; }
};

/// Moves a value from a start to an end: a property through its getter and setter, or a fixed pair of values.
template <class T>
class PropertyDriver final : public TweenDriver {
 public:
  using Math = TweenMath<T>;

  PropertyDriver(std::function<T()> get, std::function<void(T)> set, T end)
      : get_(std::move(get)), set_(std::move(set)), given_(end) {}
  /// From `from` to `to`, reading nothing.
  PropertyDriver(T from, T to, std::function<void(T)> set)
      : set_(std::move(set)), given_(to), start_(from), end_(to), fixed_(true) {}

  void Begin(bool relative) override {
    if (fixed_) return;
    start_ = get_();
    end_ = relative ? Math::Add(start_, given_) : given_;
  }
  void Apply(float eased, int cycle) override {
    // The ends are written exactly, not as start plus change, which can miss the end by a rounding step.
    if (cycle == 0 && eased == 0) return set_(start_);
    if (cycle == 0 && eased == 1) return set_(end_);
    set_(Math::Add(start_, Math::Scale(Math::Sub(end_, start_), float(cycle) + eased)));
  }
  void MakeFrom(bool relative) override {
    if (!get_) return;
    end_ = get_();
    start_ = relative ? Math::Add(end_, given_) : given_;
    fixed_ = true;
    set_(start_);
  }

 private:
  std::function<T()> get_;
  std::function<void(T)> set_;
  T given_;
  T start_{};
  T end_{};
  bool fixed_ = false;
};

/// Turns a rotation the short way from its start to `end`; relative ends rotate by `end` after the start.
std::unique_ptr<TweenDriver> MakeQuatDriver(std::function<Quat()> get, std::function<void(Quat)> set, Quat end);
/// Turns a rotation to Euler angles `endDegrees` (an offset from the start's angles when relative).
std::unique_ptr<TweenDriver> MakeEulerDriver(std::function<Quat()> get, std::function<void(Quat)> set, Vec3 endDegrees,
                                             RotateMode mode);

}  // namespace engine
