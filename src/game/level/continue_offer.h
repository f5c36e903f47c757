// The continue offer: after a failure a panel freezes the game and counts down five steps, during which the player
// may watch a rewarded video or pay money to go on. A continue puts the truck back at the last passed checkpoint,
// adds 30 s to the clock and, in Career, 50 units of fuel. When the countdown runs out the fail panel follows.
#pragma once

#include <array>
#include <vector>

#include "engine/base/math.h"
#include "engine/reflect/object.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/tween/tween.h"

namespace engine {
class AudioSource;
class Collider;
class Image;
class Text;
class Transform;
class WheelVehicle;
}  // namespace engine

namespace game {

class RewardWatchAdButton;
class Savemebutton;

/// A numbered point of the level, kept in order of its z position.
class safePoint : public engine::Component {
 public:
  static void Describe(engine::Type<safePoint>& type);

  /// Stores the index and names the object "safePoint_<index> -> <z>".
  void SetIndex(int index);

  int index = 0;
};

/// The continue panel of the level HUD; one per level scene.
class SavemePanel : public engine::Component {
 public:
  static void Describe(engine::Type<SavemePanel>& type);

  /// The panel of the current level scene.
  static inline engine::Ref<SavemePanel> _instance;

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  /// Shows the tween "Saveme" and starts counting.
  void ShowPanel();
  /// Closes the panel; the fail panel follows.
  void HidePanel();
  /// Closes the panel; with `showFail` the fail panel follows 2 s of game time later.
  void HidePanel2(bool showFail);
  /// Applies the continue and closes the panel.
  void SuccessSave();
  /// The player chose a way to pay: the end of the countdown no longer closes the panel.
  void SetClickSaveMe();
  void TimeOver();
  /// The referee's fail step.
  void DelayOne();
  /// A rewarded video is ready.
  bool HasAd() const;
  void AddSafePoint(safePoint* point);
  void ChangeTriggerPoint(safePoint* point);

  engine::Ref<engine::Image> countImage;  ///< The countdown ring.
  engine::Ref<engine::Text> SavemeLeft;
  int TimeLeft = 5;
  bool isShow = false;
  engine::Ref<Savemebutton> savemebutton;
  engine::Ref<RewardWatchAdButton> watchad;
  engine::Ref<engine::Transform> RealMoneySave;  ///< Shown when a video was ready 1.5 s after the start.
  engine::Ref<engine::Transform> CashSave;       ///< Shown otherwise.
  float timer = 0;                               ///< Real seconds in the current step.
  std::vector<engine::Ref<safePoint>> safePints2;
  engine::Ref<safePoint> lastTriggerPoint;
  int Safeindex = 0;
  bool hasClickWatchAd = false;
  bool isShowFail = false;
  engine::Ref<engine::AudioSource> audio;

  static constexpr int kSteps = 5;
  static constexpr float kStepSeconds = 0.95f;
  static constexpr float kLastStepGrace = 0.9f;

 private:
  void ChooseOptions();
  void ShowSteps();
  engine::Tween pendingClose_;  // the countdown's close after its last step
};

/// Applies a continue.
class Savemebutton : public engine::Component {
 public:
  static void Describe(engine::Type<Savemebutton>& type);

  void OnStart() override;
  void OnFrame() override;

  /// Takes the referee's checkpoint pose.
  void SavePoint();
  void OnSaveMeButton();

  engine::Ref<engine::WheelVehicle> userCar;
  engine::Vec3 savePoint{0, 0, 0};
  engine::Vec3 saveAngle{0, 0, 0};  ///< Euler angles, degrees.

  static constexpr float kAddSeconds = 30;
  static constexpr float kCareerFuel = 50;
  /// Game seconds for which a moved vehicle's parking probe is off.
  static constexpr float kProbeHoldSeconds = 0.05f;

 private:
  // What the failure undoes, watched while the level plays: who had control, the bodies' centres of mass, and a few
  // recent poses on firm ground to right a vehicle from when there is no checkpoint.
  struct Watched {
    engine::Ref<engine::WheelVehicle> vehicle;
    engine::Vec3 centerOfMass{0, 0, 0};
    bool centerOfMassKnown = false;
    std::array<engine::Vec3, 3> groundPositions{};
    std::array<float, 3> groundYaws{};
    int groundSamples = 0;
    float nextSample = 0;
  };
  void Watch(Watched& watched, engine::WheelVehicle* vehicle, bool playing);
  /// Undoes the crash's toppling; true when the body had been toppled.
  static bool RestoreCenterOfMass(Watched& watched);
  /// Upright on the oldest recent pose on firm ground, or upright where it stands.
  static void PutUpright(Watched& watched);
  /// Turns the vehicle's parking probe off for a moment.
  void HoldProbes(engine::WheelVehicle* vehicle);
  engine::Routine ReleaseProbes(std::vector<engine::Ref<engine::Collider>> held);

  Watched truck_;
  Watched loader_;
  engine::Ref<engine::WheelVehicle> lastControlled_;
};

/// The video option of the continue panel.
class watchAdToSaveMe : public engine::Component {
 public:
  static void Describe(engine::Type<watchAdToSaveMe>& type);

  void OnStart() override;
  void OnClickWatchVideo(RewardWatchAdButton* target);

  engine::Ref<RewardWatchAdButton> saveButton;
  engine::Ref<Savemebutton> saveFunction;
  engine::Ref<SavemePanel> panel;
};

/// The cash option of the continue panel.
class cashSaveme : public engine::Component {
 public:
  static void Describe(engine::Type<cashSaveme>& type);

  void OnCreate() override;
  /// Only with more money than the price.
  void OnCashSave();

  engine::Ref<engine::Text> price;
  int priceNumber = 0;
  engine::Ref<Savemebutton> saveme;
  engine::Ref<SavemePanel> panel;
};

}  // namespace game
