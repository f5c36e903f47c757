// Parking spots: a spot completes once a vehicle's parking probe (a child named "ParkCube" under its body) has dwelt
// in the spot's centre volume for `completeTime` seconds. It then tells the object carrying it ("ParkOK"), everyone
// listening for its notification, and the mission nodes, which read `succeed` and `center->hitCount` each frame.
#pragma once

#include <string>
#include <vector>

#include "engine/physics/contacts.h"
#include "engine/reflect/object.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class Material;
class Transform;
}  // namespace engine

namespace game {

class ParkInfo;

/// A trigger volume that counts the parking probes inside it.
class ParkTriger : public engine::Component, public engine::CollisionListener {
 public:
  static void Describe(engine::Type<ParkTriger>& type);

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  /// The name a vehicle's parking probe carries, exactly.
  static constexpr std::string_view kProbeName = "ParkCube";

  int hitCount = 0;                       ///< Probes inside: enters minus exits.
  engine::Ref<engine::Transform> target;  ///< The probe that entered last; cleared when any probe leaves.
};

/// One parking spot.
class ParkArea : public engine::Component {
 public:
  static void Describe(engine::Type<ParkArea>& type);

  void OnFrame() override;
  void OnDestroy() override;

  /// Shows or hides the spot's child "effect"; nothing when there is none.
  void TogleEffect(bool flag);

  std::vector<engine::Ref<ParkTriger>> Sides;  ///< Edge volumes; kept for the designer.
  engine::Ref<ParkTriger> center;              ///< The volume whose count decides.
  float angle = 0;                             ///< Designer value; not read.
  float time = 0;                              ///< Seconds of dwell so far; kept when the probe leaves.
  float completeTime = 2;                      ///< Seconds of dwell needed.
  float progress = 0;                          ///< time / completeTime, as of the previous counting frame.
  bool succeed = false;                        ///< Complete; the spot then does nothing more.
  std::string ParkCompleteSendMessge = "ParkComplete";
  float targetSpeed = 0;  ///< Horizontal speed of the counted probe's body, metres per second.
  engine::Ref<ParkInfo> bar;
  bool setActiveFalse = false;  ///< Deactivate the spot's object on completion.
  engine::Ref<engine::Transform> effectTransfrom;

 private:
  void DestroyBar();
  bool effectLookedUp_ = false;
};

/// The on-screen fill bar of a spot being parked in (template "ParkInfo").
class ParkInfo : public engine::Component {
 public:
  static void Describe(engine::Type<ParkInfo>& type);

  /// Fill amount 0 to 1.
  void SetBar(float t);

  engine::Ref<engine::Image> bar;
};

/// A marker that pulses its own material's colour.
class Pai : public engine::Component {
 public:
  static void Describe(engine::Type<Pai>& type);

  void OnEnable() override;

  engine::Material* mat = nullptr;  ///< The renderer's own material; owned by the renderer.
  static inline bool show = true;   ///< Draw the design-time sphere in the editor.

 private:
  bool pulsing_ = false;
};

}  // namespace game
