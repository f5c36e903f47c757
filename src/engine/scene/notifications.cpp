/*
 * Keeps one flat list of name and handle pairs in order of registration, and delivers a post by
 * looking up the operation of that name on each observer's type. Handles, not pointers, are
 * stored, so an observer may be destroyed without unregistering; Post clears out such entries
 * before it delivers.
 */
#include "engine/scene/notifications.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/reflect/type.h"
#include "engine/scene/world.h"

namespace engine {

void NotificationCenter::AddObserver(Component& observer, std::string_view name) {
  for (const Entry& entry : entries_) {
    if (entry.name == name && entry.observer == observer.handle()) return;
  }
  entries_.push_back({std::string(name), observer.handle()});
}

void NotificationCenter::RemoveObserver(Component& observer, std::string_view name) {
  std::erase_if(entries_,
                [&](const Entry& entry) { return entry.name == name && entry.observer == observer.handle(); });
}

void NotificationCenter::RemoveObserver(Component& observer) {
  std::erase_if(entries_, [&](const Entry& entry) { return entry.observer == observer.handle(); });
}

size_t NotificationCenter::ObserverCount(std::string_view name) const {
  return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [name](const Entry& entry) {
    return entry.name == name && FindObject(entry.observer);
  }));
}

void NotificationCenter::Post(std::string_view name, Component* sender, const Value& data) {
  std::erase_if(entries_, [](const Entry& entry) { return !FindObject(entry.observer); });
  // The observers are copied out first, because a called operation may add, remove or post and so
  // change entries_. One added during the post does not hear it; one removed during it still does.
  std::vector<ObjectHandle> observers;
  for (const Entry& entry : entries_) {
    if (entry.name == name) observers.push_back(entry.observer);
  }
  Notification note{sender, std::string(name), data};
  for (ObjectHandle handle : observers) {
    // Looked up again just before its turn, since an earlier observer may have destroyed this one.
    auto* observer = static_cast<Component*>(FindObject(handle));
    if (!observer || observer->destroying()) continue;
    const TypeInfo* type = TypeOfObject(*observer);
    const OperationInfo* operation = type ? type->FindOperation(name, 1) : nullptr;
    if (!operation) {
      LogError("{}: observes {} but has no operation of that name", observer->Describe(), name);
      continue;
    }
    world_.Guard(observer, name, [&] {
      const Value arguments[1] = {OpaqueValue(note)};
      operation->invoke(*operation, static_cast<Object*>(observer),
                        std::span<const Value>(arguments, operation->parameters.size()));
    });
  }
}

}  // namespace engine
