// Components that act while the game runs and only prepare or report: template preloading at start-up, and two
// small test components designers leave in scenes.
#pragma once

#include <string>
#include <vector>

#include "engine/reflect/object.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/template_path.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

/// Makes one hidden copy of each listed template, one an interval, shortly after start-up, so that their models,
/// pictures and sounds are loaded before play needs them. With the defaults only the first preload of a run acts.
class TemplateItemPreload : public engine::Component {
 public:
  static void Describe(engine::Type<TemplateItemPreload>& type);

  void OnStart() override { LoadTemplateItems(); }

  /// Starts the copies after `delayTime` seconds of real time; its object then lives across scene loads.
  void LoadTemplateItems();
  /// The copies made so far, in list order.
  const std::vector<engine::Ref<engine::SceneObject>>& itemInstance() const { return itemInstance_; }
  int currentIndex() const { return currentIndex_; }

  /// Set once any preload of this run has started.
  static bool hasPreload;

  bool onlyPreloadInEachStartUp = true;
  float delayTime = 1;         ///< Seconds of real time before the first copy.
  float itemLoadInterval = 1;  ///< Seconds of game time after each copy.
  std::vector<engine::TemplatePath> templateItemList;
  bool destroyObjectWhenFinish = false;  ///< Destroys the own object, and the copies with it, at the end.

 private:
  engine::Routine LoadItems();

  std::vector<engine::Ref<engine::SceneObject>> itemInstance_;
  int currentIndex_ = 0;
};

/// A test component: asks for an ad load half a second after start, which does nothing.
class LoadAD : public engine::Component {
 public:
  static void Describe(engine::Type<LoadAD>& type);

  void OnStart() override;
  /// Compares the scenes it was told of and acts on none of it: the ad points decide loading on their own.
  void LoadAd();

  std::vector<std::string> loadAdSceneNames;
};

/// A test component: logs the angle between its own forward axis and `obj`'s, and shows or hides the UI tweens
/// named "debug".
class Test02 : public engine::Component {
 public:
  static void Describe(engine::Type<Test02>& type);

  void OnStart() override;
  /// Degrees between the two forward axes; 0 when either is missing or has no length.
  float ForwardAngle() const;
  void ShowDebugShow();
  void HideDebug();

  engine::Ref<engine::Transform> obj;
};

}  // namespace game
