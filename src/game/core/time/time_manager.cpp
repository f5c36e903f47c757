/*
 * Keeps one TimeManager that owns the requested time scale, and lets TimeFreezer components hold
 * it at zero. Enabling a freezer adds its object to the manager's lock list and disabling it takes
 * the object off, each subject to the freezer's own conditions. Those calls only edit the list:
 * the engine's scale follows in OnFrame, which imposes either zero or the remembered request. The
 * instance is found or made on demand by GetInstance, or registers itself in OnCreate, and both
 * routes go through BecomeInstance.
 */
#include "game/core/time/time_manager.h"

#include <algorithm>
#include <cctype>

#include "engine/base/log.h"
#include "engine/base/text_format.h"
#include "engine/reflect/type.h"
#include "engine/scene/world.h"

namespace game {
namespace {

engine::Registration<TimeManager> timeManagerRegistration("TimeManager");
engine::Registration<TimeFreezer> timeFreezerRegistration("TimeFreezer");

// The lambda takes unsigned char because std::toupper is undefined for negative values, which a
// plain char can hold for bytes above 127.
std::string Upper(std::string text) {
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

}  // namespace

void TimeManager::Describe(engine::Type<TimeManager>& type) {
  type.Base<engine::Component>()
      .Field("preTimeScale", &TimeManager::preTimeScale)
      .Field("lockTimeFreezeItems", &TimeManager::lockTimeFreezeItems)
      .Field("initialised", &TimeManager::initialised)
      .Field("willDestroy", &TimeManager::willDestroy)
      .Operation("Init", &TimeManager::Init)
      .Operation("AddLockTimeFreezeItem", &TimeManager::AddLockTimeFreezeItem)
      .Operation("RemoveLockTimeFreezeItem", &TimeManager::RemoveLockTimeFreezeItem)
      .Operation("lockTimeFreezeItemsCount", &TimeManager::lockTimeFreezeItemsCount)
      .Operation("WillBeDestroyed", &TimeManager::WillBeDestroyed)
      // Class-wide: reachable by name with no instance at hand. `scale` reads with no argument and sets with one.
      .Operation("scale", &TimeManager::scale)
      .Operation("scale", &TimeManager::SetScale)
      .Operation("GetScale", &TimeManager::scale)
      .Operation("SetScale", &TimeManager::SetScale)
      .Operation("IsTimeFreeze", &TimeManager::IsTimeFreeze)
      .Operation("Instance", &TimeManager::Instance)
      .Operation("GetInstance", &TimeManager::GetInstance)
      .Operation("UnSafeInstance", &TimeManager::UnSafeInstance)
      .Operation("FreezeTime", &TimeManager::FreezeTime)
      .Operation("UnFreezeTime", &TimeManager::UnFreezeTime);
}

float TimeManager::scale() {
  TimeManager& manager = GetInstance();
  return manager.lockTimeFreezeItems.empty() ? manager.preTimeScale : 0.0f;
}

// While a lock is held only the request changes. With SetScale(0.5) during a freeze the engine
// stays at 0, and OnFrame applies 0.5 once the list is empty.
void TimeManager::SetScale(float value) {
  TimeManager& manager = GetInstance();
  manager.preTimeScale = value;
  engine::Time& time = manager.world().time();
  if (manager.lockTimeFreezeItems.empty() && time.timeScale() != std::max(value, 0.0f)) time.SetTimeScale(value);
}

// Reads the manager's own answer, so it turns true as soon as a lock is added, before OnFrame has
// stopped the engine. A requested scale of 0 counts as frozen too, with no lock held.
bool TimeManager::IsTimeFreeze() { return scale() <= 0.001f; }

TimeManager* TimeManager::UnSafeInstance() { return instance.Get(); }

TimeManager& TimeManager::GetInstance() {
  if (TimeManager* existing = instance.Get()) return *existing;
  std::lock_guard guard(instanceLock);
  engine::World& world = engine::World::Current();
  std::vector<TimeManager*> found = world.FindObjectsOfType<TimeManager>();
  if (!found.empty()) {
    BecomeInstance(*found.front());
    for (size_t i = 1; i < found.size(); ++i) {
      found[i]->willDestroy = true;
      world.Destroy(&found[i]->sceneObject());
    }
  }
  if (TimeManager* existing = instance.Get()) return *existing;
  TimeManager* made = world.CreateObject("TimeManager")->AddComponent<TimeManager>();
  // The instance is set before Init, which is virtual: an override that calls GetInstance then
  // returns at the first check instead of locking the non-recursive mutex again.
  BecomeInstance(*made);
  made->Init();
  return *made;
}

void TimeManager::BecomeInstance(TimeManager& manager) {
  instance = &manager;
  // Statics outlive the world, so a reset has to put them back, or the next world would start with
  // the old world's values.
  manager.world().OnReset([] {
    instance = nullptr;
    dontDestroyOnLoad = true;
  });
  // The root is kept, not just the manager's own object, so everything else under that root
  // survives scene loads as well.
  if (dontDestroyOnLoad) manager.world().KeepAcrossScenes(manager.transform().root()->sceneObject());
}

void TimeManager::FreezeTime(engine::Object& item) { GetInstance().AddLockTimeFreezeItem(item); }

void TimeManager::UnFreezeTime(engine::Object& item) {
  // Runs from TimeFreezer::OnDisable, so going through GetInstance here could create a manager
  // merely to find no lock in it.
  if (TimeManager* manager = UnSafeInstance()) manager->RemoveLockTimeFreezeItem(item);
}

void TimeManager::AddLockTimeFreezeItem(engine::Object& item) {
  auto held = [&item](const engine::Ref<engine::Object>& lock) { return lock.handle() == item.handle(); };
  if (std::ranges::none_of(lockTimeFreezeItems, held)) lockTimeFreezeItems.emplace_back(&item);
}

void TimeManager::RemoveLockTimeFreezeItem(engine::Object& item) {
  auto held = [&item](const engine::Ref<engine::Object>& lock) { return lock.handle() == item.handle(); };
  if (auto at = std::ranges::find_if(lockTimeFreezeItems, held); at != lockTimeFreezeItems.end()) {
    lockTimeFreezeItems.erase(at);
  }
}

void TimeManager::OnCreate() {
  TimeManager* existing = instance.Get();
  if (existing && existing != this) {
    // Set before the destroy request so that OnFrame ignores this copy if it still runs while on
    // its way out.
    willDestroy = true;
    world().Destroy(&sceneObject());
    return;
  }
  if (!existing) {
    BecomeInstance(*this);
    Init();
  }
}

void TimeManager::Init() {
  if (initialised) return;
  initialised = true;
  // Adopting the current engine scale means that the manager's arrival does not change the game's
  // speed.
  preTimeScale = world().time().timeScale();
  sceneObject().SetName("TimeManager");
}

void TimeManager::OnFrame() {
  if (willDestroy) return;
  engine::Time& time = world().time();
  if (!lockTimeFreezeItems.empty()) {
    time.SetTimeScale(0);
    // Dead holders are dropped after the zero is imposed, so if this empties the list, the speed
    // returns on the next frame, not this one.
    std::erase_if(lockTimeFreezeItems, [](const engine::Ref<engine::Object>& lock) { return !lock; });
    return;
  }
  // The engine keeps no negative scale, so a negative request is compared as the 0 it becomes.
  const float wanted = std::max(scale(), 0.0f);
  if (time.timeScale() != wanted) {
    // Also the way the speed comes back after the last lock goes, so the log line appears then
    // too, not only after a stray change.
    time.SetTimeScale(wanted);
    engine::LogInfo("Fix TimeSale :{}", engine::ToText(scale()));
  }
}

void TimeFreezer::Describe(engine::Type<TimeFreezer>& type) {
  // The freeze operations are overloaded, so the signature in angle brackets picks which overload
  // each registration binds.
  type.Base<engine::Component>()
      .Field("alwaysFreeze", &TimeFreezer::alwaysFreeze)
      .Field("alwaysUnFreeze", &TimeFreezer::alwaysUnFreeze)
      .Field("freezeTimeSceneKeywords", &TimeFreezer::freezeTimeSceneKeywords)
      .Operation<void()>("FreezeTime", &TimeFreezer::FreezeTime)
      .Operation<void()>("UnFreezeTime", &TimeFreezer::UnFreezeTime)
      .Operation<void(engine::Object&)>("FreezeTime", &TimeFreezer::FreezeTime)
      .Operation<void(engine::Object&)>("UnFreezeTime", &TimeFreezer::UnFreezeTime)
      .Operation("CheckFreezeTime", &TimeFreezer::CheckFreezeTime)
      .Operation("CheckUnFreezeTime", &TimeFreezer::CheckUnFreezeTime)
      .Operation("CheckSceneKeywords", &TimeFreezer::CheckSceneKeywords);
}

void TimeFreezer::FreezeTime() { TimeManager::FreezeTime(sceneObject()); }
void TimeFreezer::UnFreezeTime() { TimeManager::UnFreezeTime(sceneObject()); }
void TimeFreezer::FreezeTime(engine::Object& item) { TimeManager::FreezeTime(item); }
void TimeFreezer::UnFreezeTime(engine::Object& item) { TimeManager::UnFreezeTime(item); }

// Locking and unlocking are decided separately. With `alwaysFreeze` set, `alwaysUnFreeze` clear
// and no keyword match, disabling leaves the lock in place until it is removed explicitly or the
// object is gone.
void TimeFreezer::CheckFreezeTime() {
  if (alwaysFreeze || CheckSceneKeywords()) FreezeTime();
}

void TimeFreezer::CheckUnFreezeTime() {
  if (alwaysUnFreeze || CheckSceneKeywords()) UnFreezeTime();
}

// Both sides are upper-cased, so the keyword "boss" matches the scene "Level_Boss2". An empty list
// matches no scene, while an empty keyword matches every scene.
bool TimeFreezer::CheckSceneKeywords() const {
  const std::string sceneName = Upper(world().activeScene().name());
  return std::ranges::any_of(freezeTimeSceneKeywords, [&](const std::string& keyword) {
    return sceneName.find(Upper(keyword)) != std::string::npos;
  });
}

}  // namespace game
