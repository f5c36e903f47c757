// Modal tips: a picture laid over the level that freezes time until the player taps, no sooner than a second after
// it came up. A plain delayed one, one that is a mission node, and one shown only when a trigger held the vehicle.
#pragma once

#include "engine/reflect/object.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "game/missions/mission_node.h"

namespace engine {
class SceneObject;
}

namespace game {

class ParkTriger;

/// The shared steps of the tips below.
struct ModalTip {
  /// Lifts `tip` to the top of the hierarchy, shows it and freezes time; `readOver` is set after 1 s of real time.
  static engine::Routine Show(engine::SceneObject* tip, bool& readOver);
  /// Hides `tip`, puts it back under `owner` and lets time run again.
  static void Close(engine::SceneObject* tip, engine::Component& owner);
  /// The primary pointer went down in this frame.
  static bool PressedThisFrame(engine::World& world);
};

/// Shows `tip` `delayTime` seconds of game time after it starts; a tap closes it.
class DelayShowTip : public engine::Component {
 public:
  static void Describe(engine::Type<DelayShowTip>& type);
  void OnStart() override;
  void OnFrame() override;
  void ShowTip();
  /// Closes the tip (a tap does it too, once it may).
  void MissionComplete();

  bool readOver = false;
  float delayTime = 1;  ///< seconds of game time
  engine::Ref<engine::SceneObject> tip;
};

/// A tip as a step of the mission: shown `delayTime` after the node starts, and the node completes on the tap.
class TipNode : public MissionNode {
 public:
  static void Describe(engine::Type<TipNode>& type);
  /// The tip keeps the state its template gives it until the node starts; only an explicit MissionInit hides it.
  void OnCreate() override {}
  void MissionInit() override;
  void MissionStart() override;
  void MissionComplete() override;
  void OnFrame() override;
  virtual void ShowTip();

  bool readOver = false;
  float delayTime = 1;  ///< seconds of game time
  engine::Ref<engine::SceneObject> tip;

 protected:
  void RegisterOwnValues() override;
};

}  // namespace game
