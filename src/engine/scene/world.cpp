/*
 * Sets up and tears down a run, and carries its scene bookkeeping, application events and engine
 * systems. Construction fills in missing services and makes this world the current one;
 * destruction empties it while it is still current, then hands that place back to the world before
 * it. Application events go out to live components through Call, over handles collected
 * beforehand. Worlds therefore nest, and must end in the reverse of the order they began.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/base/settings.h"
#include "engine/scene/internal/world_internal.h"

namespace engine {
namespace {
World* current = nullptr;
}  // namespace

World::World(WorldServices services) : services_(std::move(services)) {
  // The world's own clock lives in ownClock_, while services_ holds a plain pointer either way, so
  // the accessors need not know who owns it.
  if (!services_.clock) {
    ownClock_ = std::make_unique<VirtualClock>();
    services_.clock = ownClock_.get();
  }
  if (!services_.random) {
    ownRandom_ = std::make_unique<Random>();
    services_.random = ownRandom_.get();
  }
  if (!services_.settings) {
    ownSettings_ = std::make_unique<Settings>();
    services_.settings = ownSettings_.get();
  }
  previous_ = current;
  current = this;
  ObjectTable::SetCurrent(&objects_);
  persistent_ = std::make_unique<Scene>("Persistent", -1);
  notifications_ = std::make_unique<NotificationCenter>(*this);
  startReal_ = services_.clock->RealSeconds();
  lastClockReading_ = startReal_;
  AddSystem(FramePhase::AfterFrame, [this] { tweens_.Step(time_.deltaTime(), time_.unscaledDeltaTime()); });
}

// The order matters: callbacks run by the destroys, and the reset actions after them, still find
// this world through Current(), so current is restored last.
World::~World() {
  std::vector<Object*> roots;
  auto addRoots = [&roots](Scene& scene) {
    for (SceneObject* root : scene.roots_) roots.push_back(root);
  };
  for (auto& scene : scenes_) addRoots(*scene);
  addRoots(*persistent_);
  DestroyNow(roots);
  // Gathered only after the scenes are gone, so it takes what lies in no scene, such as template
  // prototypes. Objects with a parent are left out because they go with it.
  std::vector<Object*> rest;
  for (auto& object : owned_) {
    if (object && !object->transform().parent()) rest.push_back(object.get());
  }
  DestroyNow(rest);
  EmptyGraveyard();
  routines_.clear();
  for (auto& reset : resets_) Call(nullptr, "reset", reset);
  current = previous_;
  ObjectTable::SetCurrent(previous_ ? &previous_->objects_ : nullptr);
}

Preferences& World::preferences() const {
  if (!services_.preferences) throw std::logic_error("this world was given no preferences");
  return *services_.preferences;
}

GameDataStore& World::gameData() const {
  if (!services_.gameData) throw std::logic_error("this world was given no game-data store");
  return *services_.gameData;
}

World& World::Current() {
  if (!current) throw std::logic_error("no world is running");
  return *current;
}

World* World::CurrentOrNull() { return current; }

void World::Guard(const Object* subject, std::string_view what, const std::function<void()>& call) {
  Call(subject, what, call);
}

Scene& World::activeScene() {
  if (!activeScene_) activeScene_ = &CreateScene("Untitled");
  return *activeScene_;
}

// Matches by address among the loaded scenes, so the persistent scene is refused and the active
// one stays.
bool World::SetActiveScene(Scene& scene) {
  for (auto& loaded : scenes_) {
    if (loaded.get() == &scene) {
      activeScene_ = &scene;
      return true;
    }
  }
  return false;
}

// The first scene made becomes the active one. Scenes are held by pointer, so the reference stays
// good when scenes_ grows.
Scene& World::CreateScene(std::string name) {
  scenes_.push_back(std::make_unique<Scene>(std::move(name), -1));
  StructureChanged();
  if (!activeScene_) activeScene_ = scenes_.back().get();
  return *scenes_.back();
}

void World::SetApplicationPaused(bool paused) {
  if (paused_ == paused) return;
  paused_ = paused;
  std::vector<ObjectHandle> components;
  CollectComponents(components);
  for (ObjectHandle handle : components) {
    // Looked up anew for each call, since an earlier callback may have destroyed this component.
    if (auto* component = static_cast<Component*>(objects_.Find(handle)); component && component->live_) {
      Call(component, "OnApplicationPause", [component, paused] { component->OnApplicationPause(paused); });
    }
  }
}

// Unlike pausing, this keeps no state, so a repeated value is announced again.
void World::SetApplicationFocus(bool focused) {
  std::vector<ObjectHandle> components;
  CollectComponents(components);
  for (ObjectHandle handle : components) {
    if (auto* component = static_cast<Component*>(objects_.Find(handle)); component && component->live_) {
      Call(component, "OnApplicationFocus", [component, focused] { component->OnApplicationFocus(focused); });
    }
  }
}

void World::RequestQuit() {
  if (quitRequested_) return;
  // Set before the callbacks, so a RequestQuit from inside OnApplicationQuit returns at once.
  quitRequested_ = true;
  std::vector<ObjectHandle> components;
  CollectComponents(components);
  for (ObjectHandle handle : components) {
    if (auto* component = static_cast<Component*>(objects_.Find(handle)); component && component->live_) {
      Call(component, "OnApplicationQuit", [component] { component->OnApplicationQuit(); });
    }
  }
  tweens_.KeepPromises();  // money promised on screen is paid before the last save
}

void World::OnReset(std::function<void()> reset) { resets_.push_back(std::move(reset)); }

int World::AddSystem(FramePhase phase, std::function<void()> step) {
  systems_.push_back({nextSystemId_, phase, std::move(step)});
  return nextSystemId_++;
}

void World::RemoveSystem(int id) {
  for (auto& system : systems_) {
    // The entry stays with an empty step, so removal doesn't shift the other systems; an unknown
    // id changes nothing.
    if (system.id == id) system.step = nullptr;
  }
}

}  // namespace engine
