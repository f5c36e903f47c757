/*
 * Gives objects their handles and resolves them. Add puts an object in a slot under a fresh
 * serial, Remove empties the slot for reuse, and Find accepts a handle just when its serial equals
 * the slot's, so a handle to a slot's former object finds nothing.
 */
#include "engine/reflect/object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <unordered_map>

namespace engine {
namespace {
// Shared by every table in the process: a handle taken in one world never matches an object of the next.
uint32_t nextSerial = 1;
}  // namespace

Object::~Object() = default;

uint32_t detail::ClassIndex(const std::type_info& type) {
  static std::unordered_map<const std::type_info*, uint32_t> indices;
  // The size is read before the insertion, so the first class gets 1 and the second 2; 0 stays
  // free for objects that have joined no table.
  auto [at, added] = indices.try_emplace(&type, static_cast<uint32_t>(indices.size() + 1));
  return at->second;
}

std::string Object::Describe() const { return "object"; }

ObjectTable::~ObjectTable() {
  if (current_ == this) current_ = nullptr;
}

ObjectHandle ObjectTable::Add(Object& object) {
  uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  uint32_t serial = nextSerial++;
  // Skips 0 when the counter wraps, because serial 0 means none.
  if (nextSerial == 0) nextSerial = 1;
  slots_[index] = {&object, serial};
  object.handle_ = {index, serial};
  // typeid sees the derived class only once its constructor runs; adding an object from a base
  // constructor would number it as the base for good.
  if (object.classIndex_ == 0) object.classIndex_ = detail::ClassIndex(typeid(object));
  ++live_;
  return object.handle_;
}

void ObjectTable::Remove(Object& object) {
  ObjectHandle handle = object.handle_;
  // The object keeps its handle after removal, so a second Remove finds another serial in the slot
  // and stops here, and the slot is not freed twice.
  if (handle.IsNone() || handle.index >= slots_.size() || slots_[handle.index].serial != handle.serial) return;
  slots_[handle.index] = {};
  free_.push_back(handle.index);
  --live_;
}

Object* ObjectTable::Find(ObjectHandle handle) const {
  if (handle.index >= slots_.size()) return nullptr;
  const Slot& slot = slots_[handle.index];
  return slot.serial == handle.serial ? slot.object : nullptr;
}

// The C++ name of a type without its namespaces, for types the registry does not know.
std::string CppTypeName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                   std::free);
  std::string name = status == 0 && demangled ? demangled.get() : type.name();
  // "engine::Door" becomes "Door". Template names stay whole, since their last "::" may lie inside
  // an argument.
  if (size_t colon = name.rfind("::"); colon != std::string::npos && name.find('<') == std::string::npos) {
    name.erase(0, colon + 2);
  }
  return name;
}

void ThrowNullReference(const std::type_info& type) {
  std::string name = TypeName(type);
  throw NullReference("reference to " + name + " is none (never set, or its object was destroyed)");
}

}  // namespace engine
