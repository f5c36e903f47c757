/*
 * Runs an event: Invoke resolves each binding to a live target, calls its operation by name
 * through CallOperation, and then runs the listeners added in code. CallOperation lets exceptions
 * through, and Invoke catches them for each binding, so that one failure does not stop the next.
 */
#include "engine/reflect/event_list.h"

#include <exception>

#include "engine/base/log.h"
#include "engine/reflect/type.h"

namespace engine {

// Compares handles because Ref's own == treats two different dead references as equal.
bool EventBinding::operator==(const EventBinding& other) const {
  return target.handle() == other.target.handle() && operation == other.operation && pass == other.pass &&
         constant == other.constant;
}

bool CallOperation(Object& target, std::string_view name, std::span<const Value> arguments, Value* result) {
  const TypeInfo* type = TypeOfObject(target);
  const OperationInfo* operation = type ? type->FindOperation(name, arguments.size()) : nullptr;
  if (!operation) return false;
  // An operation without parameters can thus be wired to an event that passes a value; the value
  // is dropped.
  if (operation->parameters.empty()) arguments = {};
  Value value = operation->invoke(*operation, static_cast<void*>(&target), arguments);
  if (result) *result = std::move(value);
  return true;
}

void EventList::Invoke(const Value& argument) const {
  // A call may change the list (or destroy its owner's targets); walk by index and look each target up afresh.
  for (size_t i = 0; i < bindings.size(); ++i) {
    // A copy, since the call may change `bindings` and move or free the element.
    const EventBinding binding = bindings[i];
    Object* target = binding.target.Get();
    if (!target) continue;
    try {
      Value arguments[1];
      size_t count = 0;
      if (binding.pass == EventBinding::Pass::Constant) {
        arguments[count++] = binding.constant;
      } else if (binding.pass == EventBinding::Pass::EventArgument) {
        arguments[count++] = argument;
      }
      if (!CallOperation(*target, binding.operation, std::span<const Value>(arguments, count))) {
        LogError("{}: event binding calls {}, which it does not have", target->Describe(), binding.operation);
      }
    } catch (const std::exception& error) {
      LogError("{}: {}: {}", target->Describe(), binding.operation, error.what());
    }
  }
  // The ids are fixed before the first call: a listener added meanwhile waits for the next Invoke,
  // and one removed meanwhile is no longer found and is skipped.
  std::vector<int> ids;
  for (const auto& [id, listener] : listeners_) ids.push_back(id);
  for (int id : ids) {
    for (const auto& [one, listener] : listeners_) {
      if (one != id) continue;
      // Copied so that a listener can remove itself while it runs.
      auto call = listener;
      call(argument);
      break;
    }
  }
}

int EventList::AddListener(std::function<void(const Value&)> listener) {
  listeners_.emplace_back(nextId_, std::move(listener));
  return nextId_++;
}

void EventList::RemoveListener(int id) {
  std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace engine
