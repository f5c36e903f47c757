// The loading scene's controller, and the scene's small pieces.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/reflect/object.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class Routine;
class SceneLoad;
}  // namespace engine

namespace game {

/// Lives in the loading scene "Loading": once that scene is up, loads the remembered target, either over frames with
/// a progress bar or after a fixed wait behind a FadeEffect.
class Loading : public engine::Component {
 public:
  static void Describe(engine::Type<Loading>& type);

  /// Remembers `sceneName` as the target and covers over to `loadingScene` (callers pass "Loading"). A second call
  /// while the cover runs changes the target, not the scene being covered to.
  static void LoadScene(std::string_view sceneName, std::string_view loadingScene);

  void OnStart() override;
  void OnFrame() override;

  /// The target scene of the current change.
  static std::string loadName;

  std::shared_ptr<engine::SceneLoad> async;  ///< The running load; none before it begins.
  int progress = 0;                          ///< Load progress in percent.
  float value = 0;                           ///< Load progress, 0 to 1.
  float keepTime = 0;                        ///< Seconds to wait in the timed mode; counts down.
  bool isAsync = true;                       ///< Load over frames; else the timed mode.
  float totleTime = 0;                       ///< `keepTime` at the start.
  bool isStart = false;                      ///< The load over frames has begun.
  engine::Ref<engine::Image> pesentImage;    ///< The progress bar, filled as the load goes.

 private:
  engine::Routine StartLoading();
  /// Where a change whose target does not exist goes: the scene before the change, else build index 0 (or, when
  /// that is this loading scene, the next listed one).
  std::string SceneToGoBackTo();
};

/// The loading scene's picture of a car, next to its controller. It does nothing.
class LoadingAnimate : public engine::Component {
 public:
  static void Describe(engine::Type<LoadingAnimate>& type);

  engine::Ref<Loading> loading;
  engine::Ref<engine::Image> car;
};

/// Changes to `sceneName` through the loading scene when `Load` is called, as a button would call it.
class SceneLoadTrigger : public engine::Component {
 public:
  static void Describe(engine::Type<SceneLoadTrigger>& type);

  void Load();

  std::string sceneName;
};

}  // namespace game
