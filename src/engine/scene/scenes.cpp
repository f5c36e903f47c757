// Templates, the scene list, the layer names and scene loading.

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/scene/internal/world_internal.h"
#include "engine/scene/scene_file.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

// Compares byte by byte without regard to ASCII case, so "Bus" matches "bus". The sizes are
// compared first because std::equal reads as many characters from b as a has. The casts to
// unsigned char are needed because std::tolower is undefined for negative values, which a plain
// char may hold.
bool SameLetters(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// Reads and parses one JSON file. Either failure is logged here under the name in shown and gives
// nullopt, so callers return without logging again.
std::optional<Json> ReadDocument(const std::filesystem::path& file, const std::string& shown) {
  std::string error;
  std::optional<std::string> text = ReadTextFile(file, &error);
  if (!text) {
    LogError("{}: cannot be read: {}", shown, error);
    return std::nullopt;
  }
  std::optional<Json> document = Json::Parse(*text, &error);
  if (!document) LogError("{}: {}", shown, error);
  return document;
}

}  // namespace

// --- Templates ---

SceneObject* World::LoadTemplate(std::string_view path) {
  // The cache holds a handle, not a pointer: if the prototype has since been freed, the lookup in
  // objects_ finds nothing and the template is built again from its file.
  std::string key(path);
  if (auto found = templates_.find(key); found != templates_.end()) {
    if (Object* prototype = objects_.Find(found->second)) return static_cast<SceneObject*>(prototype);
  }
  // A template may place other templates, and building those comes back through this method. If A
  // places B and B places A, the second request for A finds its key still in templatesLoading_ and
  // stops with nullptr instead of recursing without end.
  if (std::find(templatesLoading_.begin(), templatesLoading_.end(), key) != templatesLoading_.end()) {
    LogError("templates/{}.json: places itself, through the templates it places", key);
    return nullptr;
  }
  std::string shown = "templates/" + key + ".json";
  std::optional<Json> document = ReadDocument(contentDir() / "templates" / (key + ".json"), shown);
  if (!document) return nullptr;
  templatesLoading_.push_back(key);
  // BuildObjects takes an array of entries, while a template file holds a single object, so the
  // document is wrapped in an array of one.
  Json entries = Json::MakeArray();
  entries.PushBack(std::move(*document));
  LoadReport report;
  std::vector<SceneObject*> roots = BuildObjects(*this, entries, shown, report);
  // The key must come off before the early return below, or a template that failed to build would
  // be reported as placing itself on the next try.
  templatesLoading_.pop_back();
  if (roots.empty()) return nullptr;
  templates_[key] = roots[0]->handle();
  return roots[0];
}

// The prototype stays untouched in the cache and the caller gets a copy. The path is written on
// the copy's top object only, as the place it came from.
SceneObject* World::InstantiateTemplate(std::string_view path, Transform* parent) {
  SceneObject* prototype = LoadTemplate(path);
  if (!prototype) return nullptr;
  SceneObject* copy = Instantiate(*prototype, parent);
  copy->templatePath_ = std::string(path);
  return copy;
}

// A cached key answers without touching the disk. Otherwise only the file's presence is tested, so
// true does not promise that it parses or builds. The error_code overload turns a file system
// error into false rather than an exception.
bool World::HasTemplate(std::string_view path) const {
  if (templates_.contains(std::string(path))) return true;
  std::error_code error;
  return std::filesystem::is_regular_file(contentDir() / "templates" / (std::string(path) + ".json"), error);
}

// --- The scene list ---

const std::vector<std::string>& World::sceneList() {
  if (sceneListRead_) return sceneList_;
  // Set before reading, so a missing or malformed file is logged once and the list then stays
  // empty, rather than being read again at each call.
  sceneListRead_ = true;
  std::optional<Json> list = ReadDocument(contentDir() / "scenes" / "scenes.json", "scenes/scenes.json");
  if (!list) return sceneList_;
  if (!list->IsArray()) {
    LogError("scenes/scenes.json: expected an array of scene names");
    return sceneList_;
  }
  for (const Json& name : list->items()) sceneList_.push_back(name.AsString());
  return sceneList_;
}

// Gives the position in the scene list, which is the build index that QueueLoad expects, or -1. If
// two names differ only in case, the first one wins.
int World::SceneIndex(std::string_view name) {
  const auto& list = sceneList();
  for (size_t i = 0; i < list.size(); ++i) {
    if (SameLetters(list[i], name)) return static_cast<int>(i);
  }
  return -1;
}

// Searches the scenes now in the world, not the scene list, and returns the earliest added of
// several with the same name.
Scene* World::FindScene(std::string_view name) const {
  for (const auto& scene : scenes_) {
    if (SameLetters(scene->name(), name)) return scene.get();
  }
  return nullptr;
}

// --- Layers ---

const std::array<std::string, 32>& World::layerNames() {
  if (layerNamesRead_) return layerNames_;
  layerNamesRead_ = true;
  std::optional<Json> list = ReadDocument(contentDir() / "data" / "layers.json", "data/layers.json");
  if (!list) return layerNames_;
  // A list of more than 32 names is refused whole, leaving the layers unnamed, rather than cut
  // short.
  if (!list->IsArray() || list->items().size() > layerNames_.size()) {
    LogError("data/layers.json: expected an array of at most {} layer names", layerNames_.size());
    return layerNames_;
  }
  for (size_t layer = 0; layer < list->items().size(); ++layer) {
    const Json& name = list->items()[layer];
    if (!name.IsString()) {
      LogError("data/layers.json: [{}]: expected a layer name, got {}", layer, name.Dump());
      // The position in the file is the layer number, so a bad entry leaves its own slot empty and
      // the later ones keep their numbers: in ["A", 5, "B"], "B" is still layer 2.
      continue;
    }
    layerNames_[layer] = name.AsString();
  }
  return layerNames_;
}

// --- Tags ---

const std::vector<std::string>& World::TagNames() {
  if (tagNamesRead_) return tagNames_;
  tagNamesRead_ = true;
  std::optional<Json> list = ReadDocument(contentDir() / "data" / "tags.json", "data/tags.json");
  if (!list) return tagNames_;
  if (!list->IsArray()) {
    LogError("data/tags.json: expected an array of tag names");
    return tagNames_;
  }
  for (size_t i = 0; i < list->items().size(); ++i) {
    const Json& name = list->items()[i];
    if (!name.IsString() || name.AsString().empty()) {
      LogError("data/tags.json: [{}]: expected a tag name, got {}", i, name.Dump());
      // Unlike layers, tags have no number tied to their place, so a bad entry is dropped and the
      // list closes up.
      continue;
    }
    tagNames_.push_back(name.AsString());
  }
  return tagNames_;
}

bool World::IsTag(std::string_view tag) {
  const std::vector<std::string>& names = TagNames();
  return std::find(names.begin(), names.end(), tag) != names.end();
}

int World::LayerFromName(std::string_view name) {
  // Layers without a name hold an empty string, so an empty name would otherwise match the first
  // unnamed layer. The comparison below respects case, unlike the one for scene names.
  if (name.empty()) return -1;
  const auto& names = layerNames();
  for (size_t layer = 0; layer < names.size(); ++layer) {
    if (names[layer] == name) return static_cast<int>(layer);
  }
  return -1;
}

// The view points into layerNames_, so nothing is copied. A number outside 0 to 31 gives an empty
// view, the same answer as for an unnamed layer.
std::string_view World::LayerName(int layer) {
  const auto& names = layerNames();
  if (layer < 0 || static_cast<size_t>(layer) >= names.size()) return {};
  return names[static_cast<size_t>(layer)];
}

// --- Loading ---

bool World::QueueLoad(int buildIndex, LoadMode mode, std::shared_ptr<SceneLoad> request) {
  const auto& list = sceneList();
  if (buildIndex < 0 || static_cast<size_t>(buildIndex) >= list.size()) {
    LogError("scene {} is not in the scene list", buildIndex);
    return false;
  }
  PendingLoad load;
  load.buildIndex = buildIndex;
  load.mode = mode;
  // Must be read before the request is moved from on the next line. Loads without a request get a
  // private one, so later code can use load.request without testing it.
  load.overFrames = request != nullptr;
  load.request = request ? std::move(request) : std::make_shared<SceneLoad>();
  load.request->sceneName_ = list[static_cast<size_t>(buildIndex)];
  if (!load.overFrames && !inFrame_) {
    BuildPending(load);
    std::vector<SceneObject*> roots;
    for (ObjectHandle handle : load.roots) {
      // Roots are kept as handles between building and activation, and one that has been destroyed
      // in between is simply left out.
      if (Object* root = objects_.Find(handle)) roots.push_back(static_cast<SceneObject*>(root));
    }
    ActivateScene(load.request->sceneName_, buildIndex, roots, mode);
    // Within a callback the graveyard is left alone, since destroyed objects may still be in use
    // further up the call stack.
    if (callbackDepth_ == 0) EmptyGraveyard();
    return true;
  }
  pendingLoads_.push_back(std::move(load));
  return true;
}

bool World::LoadScene(std::string_view name, LoadMode mode) {
  int index = SceneIndex(name);
  if (index < 0) {
    LogError("scene {} is not in the scene list", name);
    return false;
  }
  return QueueLoad(index, mode, nullptr);
}

bool World::LoadScene(int buildIndex, LoadMode mode) { return QueueLoad(buildIndex, mode, nullptr); }

std::shared_ptr<SceneLoad> World::LoadSceneAsync(std::string_view name, LoadMode mode) {
  int index = SceneIndex(name);
  if (index < 0) {
    LogError("scene {} is not in the scene list", name);
    return nullptr;
  }
  return LoadSceneAsync(index, mode);
}

// The caller and the queued load share one request, through which progress and completion are
// seen. An index outside the list gives nullptr.
std::shared_ptr<SceneLoad> World::LoadSceneAsync(int buildIndex, LoadMode mode) {
  auto request = std::make_shared<SceneLoad>();
  return QueueLoad(buildIndex, mode, request) ? request : nullptr;
}

void World::BuildPending(PendingLoad& load) {
  const std::string& name = load.request->sceneName_;
  std::string shown = "scenes/" + name + ".json";
  std::optional<Json> document = ReadDocument(contentDir() / "scenes" / (name + ".json"), shown);
  // The load counts as built even when the file cannot be read or lacks "objects"; it then goes on
  // to activation with no roots. The frame number is what makes a load over frames wait for a
  // later frame.
  load.built = true;
  load.builtFrame = time_.frameCount_;
  // Building is the larger part of the work; the request reaches 1 only after activation in
  // ProcessSceneLoads.
  load.request->progress_ = 0.9f;
  if (!document) return;
  const Json* objects = document->Find("objects");
  if (!objects) {
    LogError("{}: a scene is {{\"objects\": [...]}}", shown);
    return;
  }
  LoadReport report;
  for (SceneObject* root : BuildObjects(*this, *objects, shown, report)) load.roots.push_back(root->handle());
}

// Builds and activates at once, even within a frame. Errors go to outReport when given, else to a
// local report. The scene has build index -1, since it does not come from the scene list.
Scene* World::LoadSceneFromJson(std::string name, const Json& document, LoadMode mode, std::string_view fileName,
                                LoadReport* outReport) {
  const Json* objects = document.Find("objects");
  LoadReport ownReport;
  LoadReport& report = outReport ? *outReport : ownReport;
  std::vector<SceneObject*> roots;
  if (objects) {
    roots = BuildObjects(*this, *objects, fileName, report);
  } else {
    report.errors.push_back(std::string(fileName) + ": a scene is {\"objects\": [...]}");
    // The text holds braces of its own, so it is passed as an argument and not as the format.
    LogError("{}", report.errors.back());
  }
  ActivateScene(std::move(name), -1, roots, mode);
  return scenes_.empty() ? nullptr : scenes_.back().get();
}

void World::ActivateScene(std::string name, int buildIndex, const std::vector<SceneObject*>& roots, LoadMode mode) {
  if (mode == LoadMode::Single) {
    // The old roots are gathered across all scenes first, so that destroying them does not change
    // a list that is being walked. The new roots are not attached to a scene yet and so are not
    // among them.
    std::vector<Object*> old;
    for (auto& scene : scenes_) {
      for (SceneObject* root : scene->roots_) old.push_back(root);
    }
    DestroyNow(old);
    for (auto& scene : scenes_) scene->loaded_ = false;
    scenes_.clear();
    StructureChanged();
    activeScene_ = nullptr;
  }
  scenes_.push_back(std::make_unique<Scene>(std::move(name), buildIndex));
  StructureChanged();
  Scene& scene = *scenes_.back();
  LogInfo("scene {}{}", scene.name(), mode == LoadMode::Single ? "" : " (added)");
  // An added scene leaves the current active scene in place. After a Single load the pointer was
  // cleared above, so the new scene takes over.
  if (!activeScene_) activeScene_ = &scene;
  for (SceneObject* root : roots) AttachRoot(*root, &scene);
  // Every object of the scene is in place and marked active before the first OnCreate runs.
  std::vector<ObjectHandle> changed;
  for (SceneObject* root : roots) UpdateActivation(*root, &changed);
  DeliverActivation(changed);
  // The listeners are copied because one of them may add or remove listeners while they are being
  // called. One removed during this round is therefore still called in it.
  auto listeners = sceneLoaded_;
  Scene* loaded = &scene;
  for (auto& [id, listener] : listeners) {
    // A listener may load another scene in its place.
    bool still = std::any_of(scenes_.begin(), scenes_.end(), [loaded](auto& one) { return one.get() == loaded; });
    if (!still) break;
    Call(nullptr, "scene loaded", [&] { listener(*loaded, mode); });
  }
}

void World::UnloadScene(Scene& scene) {
  if (inFrame_) {
    // Scenes are not taken apart in the middle of a frame; ProcessSceneLoads does it later.
    pendingUnloads_.push_back(&scene);
  } else {
    UnloadNow(scene);
    if (callbackDepth_ == 0) EmptyGraveyard();
  }
}

void World::UnloadNow(Scene& scene) {
  auto at = std::find_if(scenes_.begin(), scenes_.end(), [&scene](auto& one) { return one.get() == &scene; });
  // A scene no longer in the list is ignored, as when the same one was queued twice.
  if (at == scenes_.end()) return;
  std::vector<Object*> roots(scene.roots_.begin(), scene.roots_.end());
  DestroyNow(roots);
  // Destroying the roots can run callbacks that change scenes_, so the earlier iterator may be
  // stale and the scene may already have been removed.
  at = std::find_if(scenes_.begin(), scenes_.end(), [&scene](auto& one) { return one.get() == &scene; });
  if (at == scenes_.end()) return;
  scene.loaded_ = false;
  if (activeScene_ == &scene) activeScene_ = nullptr;
  scenes_.erase(at);
  StructureChanged();
  // The first remaining scene becomes active, but only if the unloaded one was active.
  if (!activeScene_ && !scenes_.empty()) activeScene_ = scenes_.front().get();
}

void World::ProcessSceneLoads() {
  std::vector<Scene*> unloads;
  // Swapped out first, so that an unload requested by a callback goes into the emptied list and
  // waits for the next pass. Unloads come before loads.
  unloads.swap(pendingUnloads_);
  for (Scene* scene : unloads) UnloadNow(*scene);
  for (size_t i = 0; i < pendingLoads_.size();) {
    PendingLoad& load = pendingLoads_[i];
    if (!load.built) {
      BuildPending(load);
      // A load over frames stops here once built; one without a request carries on and is
      // activated in the same pass.
      if (load.overFrames) {
        ++i;
        continue;
      }
    }
    // Activation waits for permission and for a frame after the one that built it: built in frame
    // 7, it can activate from frame 8. A waiting load is stepped over and does not hold up those
    // behind it.
    if (load.overFrames && (!load.request->allowActivation || load.builtFrame >= time_.frameCount_)) {
      ++i;
      continue;
    }
    // Taken out of the queue before activation, because callbacks may queue more loads and so
    // reallocate the vector that load refers to. The index stays put, as the next entry has moved
    // into its place.
    PendingLoad ready = std::move(load);
    pendingLoads_.erase(pendingLoads_.begin() + static_cast<std::ptrdiff_t>(i));
    std::vector<SceneObject*> roots;
    for (ObjectHandle handle : ready.roots) {
      if (Object* root = objects_.Find(handle)) roots.push_back(static_cast<SceneObject*>(root));
    }
    ActivateScene(ready.request->sceneName_, ready.buildIndex, roots, ready.mode);
    ready.request->progress_ = 1;
    ready.request->done_ = true;
  }
}

int World::OnSceneLoaded(std::function<void(Scene&, LoadMode)> listener) {
  // The listener is stored under the same number that is returned, as the counter only moves on
  // afterwards. RemoveSceneLoaded takes that number.
  sceneLoaded_.emplace_back(nextListenerId_, std::move(listener));
  return nextListenerId_++;
}

void World::RemoveSceneLoaded(int id) {
  std::erase_if(sceneLoaded_, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace engine
