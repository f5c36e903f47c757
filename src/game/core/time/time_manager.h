// The owner of the game's time scale. Screens never set the engine's scale themselves: they ask TimeManager for one
// (slow motion at a win, a pause, normal speed) or hold a freeze lock through a TimeFreezer. While any lock is held the
// engine's scale is 0; when the last one goes, the last requested scale comes back. Each frame the manager imposes
// the scale it owns again, so a stray change of the engine's scale is undone within a frame, with a log line.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/reflect/object.h"
#include "engine/scene/component.h"

namespace game {

class TimeManager : public engine::Component {
 public:
  static void Describe(engine::Type<TimeManager>& type);

  /// 0 while any lock is held, else the last requested scale. Makes the manager if needed.
  static float scale();
  /// Remembers `value` as the requested scale and, when no lock is held, gives it to the engine at once.
  static void SetScale(float value);
  /// The scale reads 0.001 or less.
  static bool IsTimeFreeze();

  /// The single instance, made if needed: the first manager found in the scenes, else a new persistent object.
  static TimeManager& Instance() { return GetInstance(); }
  static TimeManager& GetInstance();
  /// The instance, or nullptr; never makes one.
  static TimeManager* UnSafeInstance();

  /// Adds `item` as a freeze lock (making the manager if needed).
  static void FreezeTime(engine::Object& item);
  /// Removes the lock of `item`, when a manager exists; makes none.
  static void UnFreezeTime(engine::Object& item);

  /// Ignored when `item` already holds a lock.
  void AddLockTimeFreezeItem(engine::Object& item);
  /// Removes the first lock of `item`; nothing when it holds none.
  void RemoveLockTimeFreezeItem(engine::Object& item);
  int lockTimeFreezeItemsCount() const { return static_cast<int>(lockTimeFreezeItems.size()); }
  bool WillBeDestroyed() const { return willDestroy; }

  /// The creation step: a surplus copy destroys its object; the first becomes the instance.
  void OnCreate() override;
  /// Runs once: takes the engine's current scale as the requested one and names the object after the class.
  virtual void Init();
  void OnFrame() override;

  float preTimeScale = 1;  ///< The last requested scale.
  /// The objects that hold a freeze lock, each once. A destroyed holder reads as none and is dropped next frame.
  std::vector<engine::Ref<engine::Object>> lockTimeFreezeItems;
  bool initialised = false;
  bool willDestroy = false;  ///< A surplus copy, on its way out.

  /// Keep the instance's root object across scene loads.
  static inline bool dontDestroyOnLoad = true;

 private:
  static void BecomeInstance(TimeManager& manager);

  static inline engine::Ref<TimeManager> instance;
  static inline std::mutex instanceLock;  // guards only against a second creation
};

/// A freeze lock on a popup or panel: locks when enabled and unlocks when disabled, always or only in scenes whose name
/// contains one of its keywords. A lock belongs to the object, so two freezers on one object share it.
class TimeFreezer : public engine::Component {
 public:
  static void Describe(engine::Type<TimeFreezer>& type);

  void OnEnable() override { CheckFreezeTime(); }
  void OnDisable() override { CheckUnFreezeTime(); }

  /// Lock and unlock with this component's object.
  void FreezeTime();
  void UnFreezeTime();
  /// Lock and unlock with any object.
  void FreezeTime(engine::Object& item);
  void UnFreezeTime(engine::Object& item);

  /// Locks when `alwaysFreeze` or the scene matches.
  void CheckFreezeTime();
  /// Unlocks when `alwaysUnFreeze` or the scene matches.
  void CheckUnFreezeTime();
  /// The active scene's name contains one of the keywords, in any letter case.
  bool CheckSceneKeywords() const;

  bool alwaysFreeze = false;
  bool alwaysUnFreeze = false;
  std::vector<std::string> freezeTimeSceneKeywords;
};

}  // namespace game
