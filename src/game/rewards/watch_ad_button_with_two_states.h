// A rewarded-video button that asks for the video itself and shows one of two objects: one while a video is ready,
// the other while none is. What the video pays is the designer's, bound to OnReward.
#pragma once

#include "engine/reflect/event_list.h"
#include "engine/reflect/object.h"
#include "game/services/sdk_component.h"

namespace engine {
class SceneObject;
}

namespace game {

class WatchAdButtonWithTwoStates : public SDKComponent {
 public:
  static void Describe(engine::Type<WatchAdButtonWithTwoStates>& type);

  void OnCreate() override;
  void OnFrame() override;

  /// Shows `availableObject` exactly while a video is ready and `noAvailableObject` exactly while none is.
  void SetAdState();
  /// Reads the video's readiness and refreshes the look when it changed.
  void CheckVidwoAdPreloadState();
  /// The button's handler: asks the facade for the video with this button as its receiver, or runs onNoAvailable.
  void OnClickWatchVideo();
  /// The video paid: the look is refreshed, then OnReward runs.
  void OnRewardAdCompleted() override;
  /// The tip that no video can be had now.
  void OnNoAd();
  /// Shows or hides `target` when it exists and is not in that state already.
  static void ToggleActive(engine::SceneObject* target, bool flag);

  bool adStateFlag = false;    ///< A rewarded video is ready.
  bool preAdStateFalg = true;  ///< The state last shown.
  engine::Ref<engine::SceneObject> availableObject;
  engine::Ref<engine::SceneObject> noAvailableObject;
  engine::EventList onNoAvailable;
  engine::EventList OnReward;
};

}  // namespace game
