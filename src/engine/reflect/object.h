#pragma once
// Every thing a reference can point at (scene objects and their components) derives from Object. A reference is a
// handle of slot index and serial number, looked up in the current object table, so it reads as none the moment its
// target is destroyed, wherever the reference is kept.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

/// Slot index plus a serial number that is never reused in this process, so a handle from an old world or a freed
/// slot never finds a newer object.
struct ObjectHandle {
  uint32_t index = 0;
  uint32_t serial = 0;  ///< 0 means none.

  bool IsNone() const { return serial == 0; }
  bool operator==(const ObjectHandle&) const = default;
};

/// Thrown when an empty or dead reference is used.
class NullReference : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  /// None until the object is added to an object table (a default instance made for comparison never is).
  ObjectHandle handle() const { return handle_; }

  /// How the log names this object: the scene path for scene objects and components.
  virtual std::string Describe() const;

  /// A small number for the object's own class, given when the object joins a table (0 before): what ObjectCast
  /// keeps its answers under.
  uint32_t classIndex() const { return classIndex_; }

 private:
  friend class ObjectTable;
  ObjectHandle handle_;
  uint32_t classIndex_ = 0;
};

namespace detail {
/// The number of a class, given on first sight; from 1.
uint32_t ClassIndex(const std::type_info& type);
inline constexpr int32_t kCastUnknown = INT32_MIN;
inline constexpr int32_t kCastNone = INT32_MIN + 1;
/// For each class number: whether its objects are T, and where the T lies within them.
template <class T>
struct CastAnswers {
  static inline std::vector<int32_t> offsets;
};
}  // namespace detail

/// dynamic_cast<T*> of an object, with the answer kept for each class of object: the runtime's own cast searches
/// the class's bases and compares type names as text each time, which frame loops that look for components by type
/// cannot afford. The place of T within an object depends only on the object's class, so it is found once.
template <class T>
T* ObjectCast(Object* object) {
  using Plain = std::remove_cv_t<T>;
  if (!object) return nullptr;
  const uint32_t index = object->classIndex();
  if (index == 0) return dynamic_cast<Plain*>(object);
  auto& offsets = detail::CastAnswers<Plain>::offsets;
  if (index >= offsets.size()) offsets.resize(index + 1, detail::kCastUnknown);
  int32_t& offset = offsets[index];
  if (offset == detail::kCastUnknown) {
    Plain* cast = dynamic_cast<Plain*>(object);
    offset = cast ? static_cast<int32_t>(reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(object))
                  : detail::kCastNone;
    return cast;
  }
  return offset == detail::kCastNone ? nullptr : reinterpret_cast<Plain*>(reinterpret_cast<char*>(object) + offset);
}
template <class T>
const T* ObjectCast(const Object* object) {
  return ObjectCast<T>(const_cast<Object*>(object));
}

/// The live objects of one world. The world installs its table as the current one.
class ObjectTable {
 public:
  ObjectTable() = default;
  ObjectTable(const ObjectTable&) = delete;
  ObjectTable& operator=(const ObjectTable&) = delete;
  ~ObjectTable();

  ObjectHandle Add(Object& object);
  void Remove(Object& object);
  Object* Find(ObjectHandle handle) const;
  size_t size() const { return live_; }

  static ObjectTable* Current() { return current_; }
  static void SetCurrent(ObjectTable* table) { current_ = table; }

 private:
  struct Slot {
    Object* object = nullptr;
    uint32_t serial = 0;
  };
  std::vector<Slot> slots_;
  std::vector<uint32_t> free_;
  size_t live_ = 0;
  static inline ObjectTable* current_ = nullptr;
};

/// The object behind a handle in the current table, or nullptr.
inline Object* FindObject(ObjectHandle handle) {
  ObjectTable* table = ObjectTable::Current();
  return table && !handle.IsNone() ? table->Find(handle) : nullptr;
}

[[noreturn]] void ThrowNullReference(const std::type_info& type);

/// The registered name of a type, or else its C++ name without namespaces.
std::string TypeName(const std::type_info& type);

/// A reference to an object of type T (or derived), kept as a handle.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}                                                   // NOLINT: none converts implicitly
  Ref(T* object) : handle_(object ? object->handle() : ObjectHandle{}) {}  // NOLINT: so is a live pointer
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : handle_(other.handle()) {}  // NOLINT

  /// Trusts that the handle names a T: used by the registry after checking.
  static Ref FromHandle(ObjectHandle handle) {
    Ref ref;
    ref.handle_ = handle;
    return ref;
  }

  T* Get() const { return static_cast<T*>(FindObject(handle_)); }
  T* operator->() const {
    T* object = Get();
    if (!object) ThrowNullReference(typeid(T));
    return object;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return Get() != nullptr; }
  ObjectHandle handle() const { return handle_; }

  /// Two references are equal when they reach the same live object, or both reach none.
  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

 private:
  ObjectHandle handle_;
};

}  // namespace engine
