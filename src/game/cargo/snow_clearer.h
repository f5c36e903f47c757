// The loader as snow plough and garbage sweeper: with the blade down it lays a cleared road behind it, throws snow
// while it pushes forward, is held to a clearing speed, and sweeps away the garbage pieces it drives into, each one
// counting down its field's clearing task.
#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/physics/contacts.h"
#include "engine/reflect/object.h"
#include "engine/scene/component.h"
#include "engine/scene/notifications.h"

namespace engine {
class Collider;
class ParticleSystem;
class RigidBody;
class SceneObject;
class SkidMarks;
class Transform;
class WheelVehicle;
}  // namespace engine

namespace game {

class CarParkGameRule;
class ClearMission;
class LoaderArea;
class PitArea;
class RotationItem;

/// The loader's look on one map: its road, bucket load and particles.
struct LoaderInfo {
  static void Describe(engine::Type<LoaderInfo>& type);
  bool operator==(const LoaderInfo&) const = default;

  std::string id;  ///< a map key, "scene1"
  /// The road strip to copy when the first mark is laid.
  engine::Ref<engine::SkidMarks> loadSkidmarks;
  engine::Ref<PitArea> scenePitArea;
  engine::Ref<engine::ParticleSystem> loaderRunParticle;
  engine::Ref<engine::ParticleSystem> loaderDownParticle;
  engine::Ref<engine::SceneObject> particleGroup;
};

class SnowClearer : public engine::Component, public engine::CollisionListener {
 public:
  static void Describe(engine::Type<SnowClearer>& type);

  engine::Ref<CarParkGameRule> gameRule;  ///< set by the referee when it spawns the loader
  engine::Ref<engine::WheelVehicle> userCar;
  engine::Ref<ClearMission> currentMission;  ///< the garbage field whose piece the loader last touched
  engine::Ref<engine::RigidBody> targetRigidbody;
  float minSpeed = 0.2f;  ///< metres a second forward from which the loader counts as clearing
  float skidMarkInterval = 0.2f;
  float skidMarkIntervalLeft = 0.2f;
  engine::Ref<engine::Transform> snowRoadLeftPoint;
  engine::Ref<engine::Transform> snowRoadRightPoint;
  engine::Ref<engine::Transform> roadCenterRoot;  ///< the blade
  engine::Ref<engine::Transform> roadCenter;
  float roadStrength = 0.9f;
  engine::Ref<engine::SkidMarks> snowRoadSkidmarks;  ///< the road, made at the first mark
  engine::Ref<engine::SkidMarks> snowRoadSkidmarksTemplate;
  int lastSkidmark = -1;  ///< the last mark of the open strip; -1 when none is open
  int lastSkidMarkMinSpeedIndex = -1;
  float detectDistance = 20;  ///< half the length of the ground probe
  int groundLayer = 0;        ///< 0: every layer
  float snowRoadWidth = 3;
  float snowRoadforwardDistance = 1;
  engine::Ref<engine::Transform> particlesRoot;
  std::vector<engine::Ref<engine::ParticleSystem>> particles;  ///< the clearing particles, on and off together
  engine::Vec3 snowParticleTargetPosition{0, 0, 0};
  engine::Vec3 snowParticleLocalOffset{0, 0, 0};
  engine::Ref<engine::ParticleSystem> snowParticle;
  engine::Ref<engine::ParticleSystem> snowParticleTemplate;
  engine::Ref<engine::ParticleSystem> runPartical;
  float sweeperParticlesLocalPositionY = 0;
  bool playParticlesFlag = false;  ///< clearing is under way, as of the last road mark
  bool inOpen = true;              ///< the blade is down
  float clearingSpeed = 10;        ///< in the controller's speed units
  bool shovelFull = false;         ///< the bucket holds a load (the referee and the missions keep it)
  engine::Ref<engine::Transform> nowSnowTarget;
  std::vector<LoaderInfo> loadInfos;
  LoaderInfo sceneInfo;
  engine::Ref<LoaderArea> loaderArea;

  /// Lowers (true) or raises the blade.
  void ToggleClearer(bool flag);
  engine::Vec3 GetGroundPosition(engine::Vec3 targetPosition) const;
  bool IsInClearProcess() const;
  void GetParticles();
  void DelayPlayPartical();
  void DelayStopPartical();

  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  void SetupMap();
  void PlaceRoadPoints();
  void UpdateSnowParticle();
  void RoadMarkStep();
  void AddMark();
  void SetClearingParticles(bool on);
  bool enabledOnce_ = false;
};

/// Moves the arm and the bucket down or up on their own for a while.
class LoaderAutoLoad : public engine::Component {
 public:
  static void Describe(engine::Type<LoaderAutoLoad>& type);

  bool isDown = false;
  engine::Ref<SnowClearer> snowClearer;
  std::vector<engine::Ref<RotationItem>> crankRotationItems;
  std::vector<engine::Ref<RotationItem>> shovelRotationItems;
  float downSpeed = 20;  ///< the joint speed multiplier, truncated to a whole number
  float DoTime = 3;      ///< seconds after which a movement stops
  bool resetStateFlag_Down = false;
  bool resetStateFlag_Up = false;

  void GoDown();
  void GoUp();
  void GoUp(const engine::Notification& note) {
    (void)note;
    GoUp();
  }
  void ResetState_Down();
  void ResetState_Up();

  void OnEnable() override;

 private:
  void SetDirections(int crank, int shovel);
  bool enabledOnce_ = false;
};

/// The loader's load counter.
class NowGoods : public engine::Component {
 public:
  static void Describe(engine::Type<NowGoods>& type);
  float nowCapacity = 0;
  float MaxCapacity = 2;
  void ResetCapacity() { nowCapacity = 0; }
};

/// A garbage field's clearing task.
class ClearMission : public engine::Component {
 public:
  static void Describe(engine::Type<ClearMission>& type);
  int triggerNumber = 30;  ///< pieces still to clear
  float goodsMass = 3;     ///< not read
  bool clearOver = false;
  void SubOne();
};

/// The sweeping trigger: garbage it meets while the loader clears is counted and removed.
class GarbageCleator : public engine::Component, public engine::CollisionListener {
 public:
  static void Describe(engine::Type<GarbageCleator>& type);
  engine::Ref<SnowClearer> snowClearer;
  void OnEnable() override;
  void OnTriggerEnter(engine::Collider& other) override;
};

/// A weather switch for trying out the snow effects. Its four test buttons ("Blizzard", "FastSnow", "FluffySnow",
/// "Close") are content: the template "level/SnowTest" binds them to these operations.
class Snow : public engine::Component {
 public:
  static void Describe(engine::Type<Snow>& type);
  engine::Ref<engine::SceneObject> Blizzard;
  engine::Ref<engine::SceneObject> FastSnow;
  engine::Ref<engine::SceneObject> FluffySnow;

  /// Shows one effect alone; none shows nothing.
  void ShowOnly(engine::SceneObject* effect);
  void ShowBlizzard() { ShowOnly(Blizzard.Get()); }
  void ShowFastSnow() { ShowOnly(FastSnow.Get()); }
  void ShowFluffySnow() { ShowOnly(FluffySnow.Get()); }
  void Close() { ShowOnly(nullptr); }

  void OnEnable() override;

 private:
  bool enabledOnce_ = false;
};

}  // namespace game
