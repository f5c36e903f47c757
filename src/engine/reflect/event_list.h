#pragma once
// An event that a designer wires in content: a list of bindings, each naming a target object or component, one of
// its operations, and what to pass (nothing, a constant, or the event's own argument). Code may add listeners too;
// those are not saved or copied.

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/reflect/object.h"
#include "engine/reflect/value.h"

namespace engine {

struct EventBinding {
  enum class Pass : uint8_t { Nothing, Constant, EventArgument };

  Ref<Object> target;
  std::string operation;
  Pass pass = Pass::Nothing;
  /// A flag, number, text or object reference (as its handle), when `pass` is Constant.
  Value constant;

  bool operator==(const EventBinding& other) const;
};

class EventList {
 public:
  EventList() = default;
  /// Copies the bindings; listeners added in code stay with the original.
  EventList(const EventList& other) : bindings(other.bindings) {}
  EventList& operator=(const EventList& other) {
    bindings = other.bindings;
    return *this;
  }

  /// Calls every binding whose target is alive, then every listener. A binding that fails is logged and the rest go on.
  void Invoke(const Value& argument = {}) const;

  int AddListener(std::function<void(const Value&)> listener);
  void RemoveListener(int id);
  void RemoveAllListeners() { listeners_.clear(); }
  size_t listenerCount() const { return listeners_.size(); }

  std::vector<EventBinding> bindings;

 private:
  std::vector<std::pair<int, std::function<void(const Value&)>>> listeners_;
  int nextId_ = 1;
};

/// Calls the operation `name` on `target` by the registry; false when the target's type has no such operation.
/// Exceptions of the operation, and std::invalid_argument for arguments that do not fit, pass to the caller.
bool CallOperation(Object& target, std::string_view name, std::span<const Value> arguments, Value* result = nullptr);

}  // namespace engine
