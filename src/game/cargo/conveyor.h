// The conveyor levels: once the truck stands parked under the belt, the conveyor scrolls its belt and slides its goods
// one after another into the truck's bed; at the tenth the screen fades and the truck's own load shows in the bed,
// where a trigger counts the pieces from then on.
#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/physics/colliders.h"
#include "engine/physics/contacts.h"
#include "engine/reflect/object.h"
#include "engine/scene/component.h"
#include "engine/scene/notifications.h"

namespace engine {
class Camera;
class RigidBody;
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

/// The conveyor of a level; one a level.
class TransmissionControl : public engine::Component, public engine::CollisionListener {
 public:
  static void Describe(engine::Type<TransmissionControl>& type);
  /// How fast a good slides along the belt, metres a second.
  static constexpr float kBeltSpeed = 7;

  static inline engine::Ref<TransmissionControl> instance;
  static TransmissionControl* GetInstance() { return instance.Get(); }

  engine::Ref<engine::Camera> transmissionCamera;  ///< its object is active only while the belt runs
  std::string belt;                                ///< the shared belt material, by name
  float speed = 0;                                 ///< added to the belt's texture offset each frame
  engine::Vec2 offset{0, 0};
  bool inMoving = false;                                       ///< the belt runs
  std::vector<engine::Ref<engine::SceneObject>> goodsObjects;  ///< every object tagged "Goods", taken when enabled
  int objectIndex = 0;                                         ///< goods sent so far
  int goodsCount = 10;
  bool needGoods = true;
  engine::Ref<engine::SceneObject> movingObject;  ///< the good on the belt
  std::string goodsName;                          ///< the name each good bears while on the belt
  std::vector<engine::Ref<engine::SceneObject>> goods;
  engine::PhysicsMaterial newMaterial;  ///< the goods' surface while they ride the belt
  bool hasTransmit = false;             ///< the run has been started once this level
  engine::Vec3 goodslocalPosition{0, 0, 0};
  engine::Vec3 velocitySpeed{0, 0, 0};
  std::vector<std::string> nameList{"Box", "Stone", "Bag", "Pipe"};
  float sendspeed = 5;
  engine::Vec3 localAngle{0, 0, 0};

  /// Starts the run, once a level.
  void StartTransmit();
  /// Ends the run at the full cover of the fade: the truck's own load shows, the copies go, the truck drives again.
  void StopTransmit();
  void Init() {}

  void OnEnable() override;
  void OnFrame() override;
  void OnCollisionExit(const engine::Collision& collision) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  bool enabledOnce_ = false;
  void SpawnGood();
  void Release(engine::SceneObject& object);
  void ApplyBeltOffset();
};

/// The trigger in the truck's bed that counts the load pieces (objects named "good") inside it.
class GoodTriger : public engine::Component, public engine::CollisionListener {
 public:
  static void Describe(engine::Type<GoodTriger>& type);

  int totleGoods = 0;
  /// The truck's own load pieces; the conveyor copies one of the first seven.
  std::vector<engine::Ref<engine::Transform>> goods;
  std::string fill;  ///< the bed's shared fill material, by name; its colour's alpha shows a load
  float alpha = 0;
  bool inUnload = false;
  int totleGoodsTemp = 0;  ///< counts as `totleGoods` does, never reset

  /// Detaches the truck's load and shows it, so that its pieces are counted.
  void Show();
  void Show(const engine::Notification& note) {
    (void)note;
    Show();
  }
  /// Every load piece becomes an object of its own at the top of the scene.
  void FenLi();
  void ClearTotle();
  /// Marks the bed as unloading, and makes the pieces slide: frictionless, or with `physicMaterial`.
  void Dao(const engine::PhysicsMaterial* physicMaterial);
  void Dao() { Dao(nullptr); }
  void CheckGoodCount();

  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;
  void OnDestroy() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  void Count(int change);
  bool enabledOnce_ = false;
};

/// Undoes sudden jumps of a load piece's speed, such as a collision impulse.
class GoodsControl : public engine::Component, public engine::CollisionListener {
 public:
  static void Describe(engine::Type<GoodsControl>& type);

  bool inUnloadArea = false;
  bool drop = false;
  float speedChangeLimie = 10;  ///< metres a second of change accepted in one physics step
  engine::Vec3 oldSpeed{0, 0, 0};

  void OnPhysicsStep() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
};

/// Scrolls one material's texture at a set speed (the belt of a scenery conveyor).
class Test : public engine::Component {
 public:
  static void Describe(engine::Type<Test>& type);

  std::string aa;  ///< the shared material, by name
  engine::Vec2 saveBeltMaterialOffset{0, 0};
  engine::Vec2 currentBeltMaterialOffset{0, 0};
  engine::Vec2 beltOffsetMoveSpeed{0, 0};  ///< offset change a second

  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override;
};

}  // namespace game
