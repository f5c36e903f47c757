#pragma once
// A value passed to an operation called by name: by a message, an event binding, a deferred call or a notification.

#include <string>
#include <typeinfo>
#include <variant>

#include "engine/base/math.h"
#include "engine/reflect/object.h"

namespace engine {

/// Any other argument, passed by address with its type (a notification, a collision, ...). Valid during the call only.
struct Opaque {
  const std::type_info* type = nullptr;
  const void* address = nullptr;
  bool operator==(const Opaque&) const = default;
};

/// Enumerations travel as Int; object references as ObjectHandle.
using Value = std::variant<std::monostate, bool, int, float, double, std::string, Vec2, Vec3, Vec4, Quat, Color,
                           ObjectHandle, Opaque>;

template <class T>
Value OpaqueValue(const T& value) {
  return Opaque{&typeid(T), &value};
}

}  // namespace engine
