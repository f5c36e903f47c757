#pragma once
// The tween service: owned by the World, which steps it once a frame after the frame callbacks. The module needs
// nothing of the scene module (which owns the service): the transform makers take any object with a transform's pose.
//
// Tweens update in the order they were made; one made during a step first moves in the next. Several tweens may drive
// one property: each writes in turn. Nothing is deleted during a step: killed tweens are marked and swept at its end,
// so any kill, completion or new tween is safe from inside any tween callback.

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/tween/tween.h"

namespace engine {

/// An object with a transform's pose accessors.
template <class T>
concept Posed = std::derived_from<T, Object> && requires(T& t, Vec3 v, Quat q) {
  { t.position() } -> std::convertible_to<Vec3>;
  { t.localPosition() } -> std::convertible_to<Vec3>;
  { t.rotation() } -> std::convertible_to<Quat>;
  { t.localRotation() } -> std::convertible_to<Quat>;
  { t.localScale() } -> std::convertible_to<Vec3>;
  t.SetPosition(v);
  t.SetLocalPosition(v);
  t.SetRotation(q);
  t.SetLocalRotation(q);
  t.SetLocalScale(v);
};

class Tweens {
 public:
  // The value type is taken from the end value, so getters and setters can be plain lambdas.
  template <class T>
  using Getter = std::type_identity_t<std::function<T()>>;
  template <class T>
  using Setter = std::type_identity_t<std::function<void(T)>>;

  Tweens();
  ~Tweens();
  Tweens(const Tweens&) = delete;
  Tweens& operator=(const Tweens&) = delete;

  /// Tweens a property of `target` through its getter and setter to `end` over `seconds`. T is float, Vec2, Vec3,
  /// Vec4 or Color; Quat turns the short way.
  template <class T>
  requires(!std::is_same_v<T, Quat>) Tween To(TweenTarget target, Getter<T> get, Setter<T> set, T end, float seconds) {
    return Add(target, std::make_unique<PropertyDriver<T>>(std::move(get), std::move(set), end), seconds);
  }
  Tween To(TweenTarget target, std::function<Quat()> get, std::function<void(Quat)> set, Quat end, float seconds) {
    return Add(target, MakeQuatDriver(std::move(get), std::move(set), end), seconds);
  }
  /// Turns a rotation to Euler angles in degrees, the short way or beyond 360.
  Tween Rotate(TweenTarget target, std::function<Quat()> get, std::function<void(Quat)> set, Vec3 endDegrees,
               float seconds, RotateMode mode = RotateMode::Fast) {
    return Add(target, MakeEulerDriver(std::move(get), std::move(set), endDegrees, mode), seconds);
  }
  /// Hands `onValue` the values from `from` to `to` over `seconds`. It has no target: link it to its owner.
  template <class T>
  Tween Value(T from, T to, float seconds, Setter<T> onValue) {
    return Add({}, std::make_unique<PropertyDriver<T>>(from, to, std::move(onValue)), seconds);
  }
  // Makers for a transform's pose; its target is the transform.
  template <Posed T>
  Tween Move(T& transform, Vec3 position, float seconds) {
    return To<Vec3>(
        transform, [t = &transform] { return t->position(); }, [t = &transform](Vec3 v) { t->SetPosition(v); },
        position, seconds);
  }
  template <Posed T>
  Tween MoveLocal(T& transform, Vec3 position, float seconds) {
    return To<Vec3>(
        transform, [t = &transform] { return t->localPosition(); },
        [t = &transform](Vec3 v) { t->SetLocalPosition(v); }, position, seconds);
  }
  /// To world Euler angles in degrees.
  template <Posed T>
  Tween Rotate(T& transform, Vec3 degrees, float seconds, RotateMode mode = RotateMode::Fast) {
    return Rotate(
        transform, [t = &transform] { return t->rotation(); }, [t = &transform](Quat q) { t->SetRotation(q); }, degrees,
        seconds, mode);
  }
  template <Posed T>
  Tween RotateLocal(T& transform, Vec3 degrees, float seconds, RotateMode mode = RotateMode::Fast) {
    return Rotate(
        transform, [t = &transform] { return t->localRotation(); },
        [t = &transform](Quat q) { t->SetLocalRotation(q); }, degrees, seconds, mode);
  }
  /// The local scale.
  template <Posed T>
  Tween Scale(T& transform, Vec3 scale, float seconds) {
    return To<Vec3>(
        transform, [t = &transform] { return t->localScale(); }, [t = &transform](Vec3 v) { t->SetLocalScale(v); },
        scale, seconds);
  }
  template <Posed T>
  Tween Scale(T& transform, float uniform, float seconds) {
    return Scale(transform, Vec3(uniform), seconds);
  }

  /// Calls `call` after `seconds` of game time (`SetUnscaled` for real time). With an owner it dies with the owner;
  /// without one it outlives the scene (but not `KillAll`, unless it is a promise).
  Tween DelayedCall(float seconds, std::function<void()> call, TweenTarget owner = {});
  /// An empty sequence to fill; an empty one completes at its first update.
  Sequence NewSequence();

  /// Ends the tweens that animate or belong to `target`, including those inside sequences; returns how many.
  int Kill(TweenTarget target, bool complete = false);
  int KillById(const TweenId& id, bool complete = false);
  /// Ends every tween. Promises are completed, so the payment they carry is made.
  int KillAll(bool complete = false);
  int Complete(TweenTarget target) { return Kill(target, true); }
  int CompleteById(const TweenId& id) { return KillById(id, true); }
  int CompleteAll() { return KillAll(true); }

  bool IsTweening(TweenTarget target) const;
  bool IsTweeningById(const TweenId& id) const;
  /// Tweens that have not ended, sequences counted once.
  int ActiveCount() const;

  /// Advances game-time tweens by `deltaTime` and real-time ones by `unscaledDeltaTime` (seconds).
  void Step(float deltaTime, float unscaledDeltaTime);
  /// Completes every promise now: called when the game quits, before the last save.
  void KeepPromises();

 private:
  Tween Add(TweenTarget target, std::unique_ptr<TweenDriver> driver, float seconds);
  int KillMatching(const std::function<bool(const detail::TweenState&)>& match, bool complete);
  void Sweep();

  std::vector<std::shared_ptr<detail::TweenState>> tweens_;
  bool stepping_ = false;
  friend class Sequence;
};

}  // namespace engine
