#pragma once
// Named input axes. The primary registry ("Horizontal" steering, "Vertical" throttle, "Jump" handbrake and the
// helicopter's "LeftVertical" and "LeftHorizontal") is fed by on-screen buttons, wheels, touch pads and tilt; the
// secondary one ("TX", "TY") by the touch pads that turn the garage camera. The two never share a value.
//
// Keys feed the primary axes too, so that the mouse, which is only one finger, leaves both hands free: arrows or
// WASD steer and drive, Space pulls the handbrake. A key counts only while no on-screen control holds its axis off 0.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class World;

/// One named axis and the value its feeders last set, -1 to 1 for most.
struct VirtualAxis {
  std::string name;
  float value = 0;
};

class InputAxes {
 public:
  /// The primary registry of `world`, made on first use with the standard key bindings; it ends with the world.
  static InputAxes& Of(World& world);
  /// The secondary registry of `world`.
  static InputAxes& SecondaryOf(World& world);

  /// The axis of that name, registered now if it was not (feeders share it). It stays put until unregistered.
  VirtualAxis& Register(std::string_view name);
  bool Exists(std::string_view name) const;
  /// Whether the name is one that the input knows: an axis registered under it, or keys bound to it.
  bool Knows(std::string_view name) const;
  /// The registered axis of that name, or nullptr.
  VirtualAxis* Find(std::string_view name);
  /// Forgets the axis and its value; its keys, if any, still count.
  void Unregister(std::string_view name);

  /// Sets the value of the axis, registering it when needed.
  void SetValue(std::string_view name, float value);
  void SetAxisPositive(std::string_view name) { SetValue(name, 1); }
  void SetAxisNegative(std::string_view name) { SetValue(name, -1); }
  void SetAxisZero(std::string_view name) { SetValue(name, 0); }
  /// The axis's value; when that is 0 (or nobody feeds the name), its keys: -1, 0 or +1.
  float GetValue(std::string_view name) const;
  /// The keys' part alone.
  float KeyValue(std::string_view name) const;

  /// Makes the keys named (as the platform spells them, "Left", "A") drive the axis to -1 and +1 while held.
  void BindKeys(std::string_view name, std::vector<std::string> negative, std::vector<std::string> positive);

 private:
  explicit InputAxes(World& world) : world_(world) {}
  static InputAxes& Make(World& world, bool primary);

  struct KeyBinding {
    std::string name;
    std::vector<std::string> negative;
    std::vector<std::string> positive;
  };
  World& world_;
  std::vector<std::unique_ptr<VirtualAxis>> axes_;  // held by pointer: feeders keep the axis they registered
  std::vector<KeyBinding> keys_;
};

}  // namespace engine
