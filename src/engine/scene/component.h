#pragma once
// A component is a piece of behaviour or data on a scene object. The world calls its lifecycle operations in a fixed
// order (see World); each call is guarded, so an exception is logged with the component's path and the loop goes on.

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/reflect/object.h"
#include "engine/reflect/value.h"

namespace engine {

class EditorOutline;
class SceneObject;
class Transform;
class World;
class Routine;
struct RoutineId;
template <class T>
class Type;

/// The frame callbacks a class of component has its own version of; the world calls only those, so that the many
/// components that keep the empty ones cost the frame nothing.
enum ComponentCallbacks : uint8_t {
  kOnPhysicsStep = 1,
  kOnFrame = 2,
  kOnLateFrame = 4,
  kOnOverlay = 8,
  kAllFrameCallbacks = 15,
};

/// Whether a message by name must find a receiver; a missing required one is logged as an error.
enum class Receiver { Required, Optional };

class Component : public Object {
 public:
  static void Describe(Type<Component>& type);

  /// Runs once, when the component first lies on an active object, after every field of the copy it came with is set.
  virtual void OnCreate() {}
  /// Runs each time the component becomes enabled on an active object (right after OnCreate the first time).
  virtual void OnEnable() {}
  /// Runs once, at the start of the first frame after the first OnEnable, before the first OnFrame.
  virtual void OnStart() {}
  /// Runs at each fixed physics step of 0.02 s of game time (none while the time scale is 0).
  virtual void OnPhysicsStep() {}
  virtual void OnFrame() {}
  /// Runs after every OnFrame of the frame.
  virtual void OnLateFrame() {}
  /// Runs after drawing, for what lies above all canvases.
  virtual void OnOverlay() {}
  virtual void OnDisable() {}
  /// Runs before the component is freed, if OnCreate ran; OnDisable has run before it.
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool paused) { (void)paused; }
  virtual void OnApplicationFocus(bool focused) { (void)focused; }
  virtual void OnApplicationQuit() {}

  // While a scene is open in the editor (World::editing) nothing plays: only components that work outside play get
  // their lifecycle, and game components get only the editor steps below.
  /// Whether the lifecycle runs while editing: true for the engine's own drawing, physics and UI machinery, which the
  /// editor shows and casts against; game components stay still.
  virtual bool LivesInEditor() const;
  /// Runs when the editor adds the component to an object, to fill its fields from their surroundings.
  virtual void OnEditorReset() {}
  /// Runs at each editor frame, for components that arrange or measure things outside play.
  virtual void OnEditorFrame() {}
  /// Adds the lines that show the component's shape in an editor screenshot.
  virtual void OnEditorOutline(EditorOutline& outline) { (void)outline; }

  SceneObject& sceneObject() const { return *object_; }
  Transform& transform() const;
  World& world() const;

  bool enabled() const { return enabled_; }
  /// A disabled component gets no frame callbacks; its routines and deferred calls go on.
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const { return live_; }
  /// True from Destroy until it is freed at the end of the frame.
  bool destroying() const { return destroying_; }

  template <class T>
  T* GetComponent() const;

  /// Calls the operation `name` on every component of this object that has one.
  bool SendMessage(std::string_view name, const Value& argument = {}, Receiver receiver = Receiver::Required) const;
  /// The same, on this object and then each ancestor.
  bool SendMessageUpwards(std::string_view name, const Value& argument = {},
                          Receiver receiver = Receiver::Required) const;

  /// Starts `routine`, owned by this component: it runs now up to its first wait.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

  /// Calls the registered operation `name` after `delaySeconds` of game time.
  void Invoke(std::string_view name, float delaySeconds);
  /// The same, then every `rateSeconds`.
  void InvokeRepeating(std::string_view name, float delaySeconds, float rateSeconds);
  void CancelInvoke();
  void CancelInvoke(std::string_view name);
  bool IsInvoking(std::string_view name) const;
  bool IsInvoking() const;

  /// "Path/To/Object:TypeName".
  std::string Describe() const override;

 private:
  friend class SceneObject;
  friend class World;
  template <class T>
  requires std::derived_from<T, Component>
  friend void OnObjectMade(T* component);
  SceneObject* object_ = nullptr;
  uint8_t callbacks_ = kAllFrameCallbacks;  // the frame callbacks its class defines; all when made otherwise
  bool enabled_ = true;
  bool created_ = false;  // OnCreate has run
  bool live_ = false;     // OnEnable has run without a later OnDisable
  bool started_ = false;  // OnStart has run
  bool startQueued_ = false;
  bool destroying_ = false;  // doomed: gets no more callbacks
  bool tornDown_ = false;    // its OnDisable and OnDestroy are under way or done
};

namespace detail {
using PlainCallback = void (Component::*)();
// A class keeps the empty callback when naming it gives the component's own; one that cannot be named from here
// (declared private) counts as defining it.
template <class T>
constexpr uint8_t FrameCallbacksOf() {
  uint8_t callbacks = 0;
  if constexpr (!requires { requires std::is_same_v<decltype(&T::OnPhysicsStep), PlainCallback>; })
    callbacks |= kOnPhysicsStep;
  if constexpr (!requires { requires std::is_same_v<decltype(&T::OnFrame), PlainCallback>; }) callbacks |= kOnFrame;
  if constexpr (!requires { requires std::is_same_v<decltype(&T::OnLateFrame), PlainCallback>; })
    callbacks |= kOnLateFrame;
  if constexpr (!requires { requires std::is_same_v<decltype(&T::OnOverlay), PlainCallback>; }) callbacks |= kOnOverlay;
  return callbacks;
}
}  // namespace detail

/// Notes which frame callbacks the class of a new component defines; the type registry and AddComponent call it
/// for every component they make.
template <class T>
requires std::derived_from<T, Component>
void OnObjectMade(T* component) { component->callbacks_ = detail::FrameCallbacksOf<T>(); }

}  // namespace engine

#include "engine/scene/scene_object.h"  // IWYU pragma: export (Component::GetComponent is defined there)
