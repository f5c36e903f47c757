#pragma once
// The world: one per run (tests make a fresh one each). It owns the objects, scenes, clocks and registries of a run
// and is handed its services.
//
// A frame runs, in this order: starts; fixed physics steps (OnPhysicsStep, then the physics systems) for as many
// 0.02 s steps as game time allows; starts again; OnFrame; routines and deferred calls; OnLateFrame; drawing;
// OnOverlay; routines waiting for the end of the frame; then pending scene loads, pending destroys and the commit of
// the preferences. Within each pass the order is the hierarchy's, depth first, and an object's components in the
// order they were added. A callback may create, destroy, reparent or load anything: objects made during a pass get
// their first callbacks in the next one, and destroyed ones get none after their OnDestroy.

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/async_request.h"
#include "engine/scene/component.h"
#include "engine/scene/notifications.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"

namespace engine {

struct LoadReport;

class Clock;
class Json;
class Random;
class Preferences;
class Settings;
class GameDataStore;

/// What a world is handed; each must outlive it. Without a clock or random source the world makes its own (a virtual
/// clock and the default seed); without settings, the defaults of the settings table; without preferences or a
/// game-data store, asking for them throws std::logic_error.
struct WorldServices {
  Clock* clock = nullptr;
  Random* random = nullptr;
  const Settings* settings = nullptr;
  Preferences* preferences = nullptr;
  GameDataStore* gameData = nullptr;
  std::filesystem::path contentDir;
  std::filesystem::path profileDir;
};

enum class LoadMode { Single, Additive };

/// A scene loading over frames. Its progress stops at 0.9 until activation is allowed; the scene then starts at the
/// end of that frame or the next, and the request is done.
class SceneLoad : public AsyncRequest {
 public:
  bool isDone() const override { return done_; }
  float progress() const override { return progress_; }
  bool allowActivation = true;
  /// The scene's name as the scene list spells it.
  const std::string& sceneName() const { return sceneName_; }

 private:
  friend class World;
  std::string sceneName_;
  float progress_ = 0;
  bool done_ = false;
};

/// Where an engine system (physics, tweens, drawing) runs its part of a frame.
/// BeforeFrame runs once a frame, after all its physics steps and before OnFrame (physics writes drawn poses there).
enum class FramePhase { AfterPhysicsStep, BeforeFrame, AfterFrame, AfterLateFrame, Draw, EndOfFrame };

class World {
 public:
  explicit World(WorldServices services);
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  /// Disables and destroys every object (OnDisable, then OnDestroy), then runs the reset actions.
  ~World();

  /// The world of this run; throws std::logic_error when there is none.
  static World& Current();
  static World* CurrentOrNull();

  Clock& clock() const { return *services_.clock; }
  Random& random() const { return *services_.random; }
  /// The player's settings (settings.json and --set), as the program was started with them.
  const Settings& settings() const { return *services_.settings; }
  Preferences& preferences() const;
  GameDataStore& gameData() const;
  /// False for a world made without game data, such as a bare physics test's.
  bool hasGameData() const { return services_.gameData != nullptr; }
  const std::filesystem::path& contentDir() const { return services_.contentDir; }
  const std::filesystem::path& profileDir() const { return services_.profileDir; }
  Time& time() { return time_; }
  const Time& time() const { return time_; }
  /// Stepped after OnFrame and before OnLateFrame; quitting keeps its promises.
  Tweens& tweens() { return tweens_; }

  /// Runs one whole frame; `realDeltaSeconds` is the real time since the last one.
  void Frame(double realDeltaSeconds);
  bool inFrame() const { return inFrame_; }

  // --- Objects ---

  /// A new active object with a plain transform, under `parent` or at the root of the active scene.
  SceneObject* CreateObject(std::string name, Transform* parent = nullptr);
  /// The same with a transform of its own kind, such as a RectTransform for a new element of a canvas.
  SceneObject* CreateObject(std::string name, Transform* parent, std::unique_ptr<Transform> transform);
  /// Copies `original` and everything under it, active or not. References and event bindings that point inside the
  /// original point inside the copy. The copy's OnCreate and OnEnable run before this returns, after every field of
  /// the copy is set. Placed under `parent` (keeping its local pose) or at the root of the active scene.
  SceneObject* Instantiate(const SceneObject& original, Transform* parent = nullptr);
  SceneObject* Instantiate(const SceneObject& original, Vec3 position, Quat rotation, Transform* parent = nullptr);
  /// The same, giving the copy's counterpart of `component`.
  template <class T>
  T* Instantiate(const T& component, Transform* parent = nullptr);

  /// Destroys a scene object (with all below it) or removes one component, at the end of this frame, or after
  /// `delaySeconds` of game time. Nothing happens to none or to what is already going.
  void Destroy(Object* object, float delaySeconds = 0);
  template <class T>
  void Destroy(const Ref<T>& object, float delaySeconds = 0) {
    Destroy(static_cast<Object*>(object.Get()), delaySeconds);
  }
  /// The same, now: OnDisable and OnDestroy run before this returns and references read as none.
  void DestroyImmediate(Object* object);

  /// Moves a root object to the scene of persistent objects, which single scene loads leave alone. Not while editing.
  void KeepAcrossScenes(SceneObject& root);

  /// An active object by name, or by a path of names from a root ("Canvas/Panel"); nullptr when none.
  SceneObject* Find(std::string_view nameOrPath) const;
  /// Active objects with that tag; the empty tag (no tag) finds none.
  SceneObject* FindWithTag(std::string_view tag) const;
  std::vector<SceneObject*> FindAllWithTag(std::string_view tag) const;
  /// Components of type T on active objects, in hierarchy order.
  template <class T>
  T* FindObjectOfType() const;
  template <class T>
  std::vector<T*> FindObjectsOfType() const;
  /// The roots of every loaded scene, then the persistent ones: the tops for absolute paths (PathCodec(nullptr, ...)).
  std::vector<SceneObject*> RootObjects() const;
  /// Every active object, in hierarchy order.
  std::vector<SceneObject*> ActiveObjects() const;

  NotificationCenter& notifications() { return *notifications_; }

  // --- Templates ---

  /// The prototype of the template at content/templates/<path>.json, loaded on first use: inactive, in no scene, its
  /// fields readable. nullptr (and an error line) when it cannot be loaded.
  SceneObject* LoadTemplate(std::string_view path);
  /// A copy of the template's prototype, as Instantiate makes it.
  SceneObject* InstantiateTemplate(std::string_view path, Transform* parent = nullptr);
  /// Whether the template at content/templates/<path>.json is loaded or there to be loaded; asks quietly.
  bool HasTemplate(std::string_view path) const;

  // --- Scenes ---

  /// Scenes in the order they were loaded; the persistent scene is not among them.
  const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }
  /// Where new root objects go; made empty ("Untitled") on first need.
  Scene& activeScene();
  bool SetActiveScene(Scene& scene);
  /// A new empty scene, loaded additively.
  Scene& CreateScene(std::string name);
  Scene& persistentScene() { return *persistent_; }

  /// The scene list of content/scenes/scenes.json, index 0 first (read on first need).
  const std::vector<std::string>& sceneList();
  /// The build index of a scene named in any letter case, or -1.
  int SceneIndex(std::string_view name);
  /// Loads content/scenes/<name>.json: at once when called outside a frame, else at the end of this frame. Single
  /// loads first disable and then destroy every object of the loaded scenes (persistent ones stay). False, with an
  /// error line, when the scene is not in the list.
  bool LoadScene(std::string_view name, LoadMode mode = LoadMode::Single);
  bool LoadScene(int buildIndex, LoadMode mode = LoadMode::Single);
  /// The same, over frames; nullptr when the scene is not in the list.
  std::shared_ptr<SceneLoad> LoadSceneAsync(std::string_view name, LoadMode mode = LoadMode::Single);
  std::shared_ptr<SceneLoad> LoadSceneAsync(int buildIndex, LoadMode mode = LoadMode::Single);
  /// Builds a scene from a document in memory ({"objects": [...]}), at once; for tools and tests.
  Scene* LoadSceneFromJson(std::string name, const Json& document, LoadMode mode = LoadMode::Single,
                           std::string_view fileName = "(scene)", LoadReport* report = nullptr);
  /// Disables and destroys a scene's objects and drops it, at the end of the frame (at once outside one).
  void UnloadScene(Scene& scene);
  /// A loaded scene by name, in any letter case.
  Scene* FindScene(std::string_view name) const;
  /// Called after a scene's objects have had OnCreate and OnEnable, before their OnStart.
  int OnSceneLoaded(std::function<void(Scene&, LoadMode)> listener);
  void RemoveSceneLoaded(int id);

  // --- Layers ---

  /// The number, 0 to 31, of the layer of that name (exactly as spelt), or -1. The names are those of
  /// content/data/layers.json, an array of up to 32 texts in layer order, "" for an unnamed layer; read on first need.
  int LayerFromName(std::string_view name);
  /// The name of a layer; empty for an unnamed layer or a number outside 0 to 31.
  std::string_view LayerName(int layer);
  /// Every layer's name, "" for an unnamed one, in layer order.
  const std::array<std::string, 32>& LayerNames() { return layerNames(); }

  // --- Tags ---

  /// The project's tags, those of content/data/tags.json (an array of texts), read on first need. An object's tag
  /// is one of them or empty (no tag).
  const std::vector<std::string>& TagNames();
  bool IsTag(std::string_view tag);

  // --- Application events ---

  /// OnApplicationPause to every component. Frames run while paused (a full-screen ad over the game) pass no game,
  /// unscaled or real time of the game's.
  void SetApplicationPaused(bool paused);

  /// A scene open in the editor: set before it loads, for good. Game components then get no lifecycle (see
  /// Component::LivesInEditor) and the clock stands still, so nothing plays.
  void SetEditing();
  bool editing() const { return editing_; }
  /// OnEditorFrame of every component on an active object, in hierarchy order.
  void RunEditorFrame();
  void SetApplicationFocus(bool focused);
  /// Asks the program to end after this frame; OnApplicationQuit runs for every component first (once).
  void RequestQuit();
  bool QuitRequested() const { return quitRequested_; }

  /// Class-wide state of the game registers here to be cleared when this world ends.
  void OnReset(std::function<void()> reset);
  /// Adds an engine system's step to a phase of each frame; gives its id for RemoveSystem.
  int AddSystem(FramePhase phase, std::function<void()> step);
  void RemoveSystem(int id);

  /// Runs `call` with its exceptions caught and logged as errors naming `subject`'s path and `what`. Engine systems
  /// use it round every call into game code.
  void Guard(const Object* subject, std::string_view what, const std::function<void()>& call);

 private:
  friend class SceneObject;
  friend class Transform;
  friend class Component;
  friend class SceneFileBuilder;

  struct System {
    int id;
    FramePhase phase;
    std::function<void()> step;
  };
  struct DelayedDestroy {
    ObjectHandle target;
    double time;
  };

  // objects.cpp
  SceneObject* NewObject(std::string name, std::unique_ptr<Transform> transform);
  void AttachRoot(SceneObject& root, Scene* scene, int index = -1);
  void DetachRoot(SceneObject& root);
  void UpdateActivation(SceneObject& top, std::vector<ObjectHandle>* changed);
  void DeliverActivation(const std::vector<ObjectHandle>& objects);
  void RefreshComponent(ObjectHandle component);
  void ActivateTree(SceneObject& top);
  /// A copy of `original` that lies in no scene and so is inactive: objects, components and fields.
  SceneObject* CloneDetached(const SceneObject& original);
  void ProcessDestroys();
  void DestroyNow(std::vector<Object*> targets);
  void FreeObject(SceneObject& object);
  void EmptyGraveyard();
  Component* CopyCounterpart(const SceneObject& original, const SceneObject& copy, const Component& component);

  // scenes.cpp
  struct PendingLoad {
    std::shared_ptr<SceneLoad> request;
    int buildIndex = -1;
    LoadMode mode = LoadMode::Single;
    bool overFrames = false;
    bool built = false;
    int builtFrame = 0;
    std::vector<ObjectHandle> roots;
  };
  void BuildPending(PendingLoad& load);
  void ActivateScene(std::string name, int buildIndex, const std::vector<SceneObject*>& roots, LoadMode mode);
  void UnloadNow(Scene& scene);
  void ProcessSceneLoads();
  bool QueueLoad(int buildIndex, LoadMode mode, std::shared_ptr<SceneLoad> request);
  const std::array<std::string, 32>& layerNames();

  // routine.cpp
  void ResumeRoutines(bool endOfFrame);
  void RunDeferredCalls();
  void StopRoutinesOf(ObjectHandle owner);
  void Finish(detail::RoutineState& state);
  void Resume(detail::RoutineState& state);
  friend void detail::Suspend(Routine::Handle, detail::Wait, double, std::function<bool()>,
                              std::shared_ptr<AsyncRequest>);

  // frame.cpp
  template <class F>
  void Call(const Object* subject, std::string_view what, F&& call);
  template <class F>
  void RunPass(int pass, std::string_view what, F call);
  void RunStarts();
  void RunSystems(FramePhase phase);
  void CollectComponents(std::vector<ObjectHandle>& out) const;
  /// The components of active objects, in hierarchy order, whose class defines the pass's callback; collected
  /// anew only after the hierarchy, an activation or a component list has changed.
  const std::vector<ObjectHandle>& PassComponents(int pass);
  /// Called wherever the objects that a walk over active objects would visit, or their order, may change.
  void StructureChanged() { ++structureVersion_; }
  template <class F>
  void ForEachActiveObject(F visit) const;

  WorldServices services_;
  std::unique_ptr<Clock> ownClock_;
  std::unique_ptr<Random> ownRandom_;
  std::unique_ptr<Settings> ownSettings_;
  ObjectTable objects_;
  World* previous_ = nullptr;
  Time time_;
  Tweens tweens_;
  double startReal_ = 0;
  double lastClockReading_ = 0;
  bool inFrame_ = false;
  bool quitRequested_ = false;
  bool paused_ = false;
  bool editing_ = false;
  int callbackDepth_ = 0;

  uint64_t structureVersion_ = 1;
  uint64_t passesVersion_ = 0;  // the structure the pass lists were collected from
  std::array<std::vector<ObjectHandle>, 4> passComponents_;
  std::vector<ObjectHandle> running_;  // the list of the pass under way (a callback may change the hierarchy)

  std::vector<std::unique_ptr<SceneObject>> owned_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  Scene* activeScene_ = nullptr;
  std::unique_ptr<Scene> persistent_;
  std::vector<ObjectHandle> pendingStarts_;
  std::vector<ObjectHandle> pendingDestroys_;
  std::vector<DelayedDestroy> delayedDestroys_;
  std::vector<std::unique_ptr<SceneObject>> graveyardObjects_;
  std::vector<std::unique_ptr<Component>> graveyardComponents_;
  std::vector<System> systems_;
  int nextSystemId_ = 1;
  std::vector<std::function<void()>> resets_;
  std::unordered_map<std::string, ObjectHandle> templates_;
  struct DeferredCall {
    uint64_t id;
    ObjectHandle owner;
    std::string name;
    double due;
    double rate;  // 0 for once
  };
  std::vector<std::unique_ptr<detail::RoutineState>> routines_;
  uint64_t nextRoutineId_ = 1;
  std::vector<DeferredCall> deferred_;
  uint64_t nextDeferredId_ = 1;
  std::unique_ptr<NotificationCenter> notifications_;
  std::vector<std::string> sceneList_;
  bool sceneListRead_ = false;
  std::array<std::string, 32> layerNames_;
  bool layerNamesRead_ = false;
  std::vector<std::string> tagNames_;
  bool tagNamesRead_ = false;
  std::vector<PendingLoad> pendingLoads_;
  std::vector<Scene*> pendingUnloads_;
  std::vector<std::pair<int, std::function<void(Scene&, LoadMode)>>> sceneLoaded_;
  int nextListenerId_ = 1;
  std::vector<std::string> templatesLoading_;
};

template <class T>
T* World::Instantiate(const T& component, Transform* parent) {
  SceneObject* copy = Instantiate(component.sceneObject(), parent);
  return static_cast<T*>(CopyCounterpart(component.sceneObject(), *copy, component));
}

template <class T>
T* World::FindObjectOfType() const {
  for (SceneObject* object : ActiveObjects()) {
    if (T* found = object->GetComponent<T>()) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> World::FindObjectsOfType() const {
  std::vector<T*> found;
  for (SceneObject* object : ActiveObjects()) {
    for (T* one : object->GetComponents<T>()) found.push_back(one);
  }
  return found;
}

}  // namespace engine
