// The first scene's controller: wakes the service facade and the more-games overlay, plays the logos, loads the next
// scene behind them with its start held back, and lets it start once it is nearly loaded and the logos have ended.
// On the very first start of an installation the overlay stays away and a first-start scene may be loaded instead.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/reflect/object.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"

namespace engine {
class Routine;
class SceneLoad;
}  // namespace engine

namespace game {

/// One logo of the sequence.
struct SplashImage {
  static void Describe(engine::Type<SplashImage>& type);

  engine::SpritePath splashSprite;
  engine::Color initColor{0, 0, 0, 0};
  engine::Color showColor{1, 1, 1, 1};
  float showDuration = 0.5f;  ///< Seconds from initColor to showColor.
  float keepDuration = 0.5f;  ///< Seconds held at showColor.
  float hideDuration = 0.5f;  ///< Seconds from showColor to hideColor; 0 for no hide step.
  engine::Color hideColor{0, 0, 0, 0};
  bool useScale = false;  ///< Grows the logo to 1.1 times while it is on.
};

class SplashScreen : public engine::Component {
 public:
  static void Describe(engine::Type<SplashScreen>& type);

  void OnStart() override;

  /// Plays the logos in order and calls `callBack` when the last has shown.
  void ShowLogo(std::function<void()> callBack);
  /// An active copy of `source` under `parent`, with the source's local scale and position.
  static engine::SceneObject* CopyObj(engine::SceneObject& source, engine::Transform* parent);
  void Load_Scene();
  /// Lets the next scene start, and asks for the splash interstitial when that is enabled.
  void CheckShowAd(bool ignoreMoreGameList);
  /// Ends the logos' wait another way.
  void ChangeScene();

  /// The integer preference named by prefsKey_hasStartUpBefore is 1.
  bool hasStartUpBefore() const;
  void SetHasStartUpBefore(bool value);

  std::string menuAnalyticsName = "splashscreen";
  bool showPromotMoreGameList = true;
  bool showSplashLoadingAd = false;
  float additionPreloadSceneDelay = 1;
  std::string preloadScene;
  std::string firstStartUpScene;
  std::string prefsKey_hasStartUpBefore = "hasStartUpBefore";
  engine::Ref<engine::Image> splashImage;  ///< The picture copied once per logo; kept hidden itself.
  std::vector<SplashImage> splashAnims;
  std::shared_ptr<engine::SceneLoad> async;
  bool hasFinishLogo = false;

 private:
  engine::Routine LoadScene();
};

}  // namespace game
