#pragma once
// One loaded scene: its name as the scene list spells it, its build index, and its root objects in order.

#include <string>
#include <vector>

namespace engine {

class SceneObject;

class Scene {
 public:
  Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  /// Place in the scene list; -1 for a scene made in code and for the scene of persistent objects.
  int buildIndex() const { return buildIndex_; }
  bool isLoaded() const { return loaded_; }
  const std::vector<SceneObject*>& rootObjects() const { return roots_; }

 private:
  friend class World;
  friend class SceneObject;
  friend class Transform;
  std::string name_;
  int buildIndex_;
  bool loaded_ = true;
  std::vector<SceneObject*> roots_;
};

}  // namespace engine
