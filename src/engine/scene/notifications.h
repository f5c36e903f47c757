#pragma once
// The notification centre: observers register for a name; posting that name calls, at once and on each observer in
// the order they registered, the operation bearing the name with a Notification. Posts nest; the sender may be none;
// a destroyed observer drops out.

#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/object.h"
#include "engine/reflect/value.h"

namespace engine {

class Component;
class World;

struct Notification {
  Ref<Component> sender;
  std::string name;
  Value data;
};

class NotificationCenter {
 public:
  explicit NotificationCenter(World& world) : world_(world) {}

  /// `observer`'s operation `name` (taking a Notification, or nothing) hears each post of `name`; once per pair.
  void AddObserver(Component& observer, std::string_view name);
  void RemoveObserver(Component& observer, std::string_view name);
  void RemoveObserver(Component& observer);
  /// Calls every observer of `name`; a failing one is logged and the rest still hear.
  void Post(std::string_view name, Component* sender = nullptr, const Value& data = {});
  size_t ObserverCount(std::string_view name) const;

 private:
  struct Entry {
    std::string name;
    ObjectHandle observer;
  };
  World& world_;
  std::vector<Entry> entries_;
};

}  // namespace engine
