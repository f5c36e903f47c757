// The follow camera of the level: a rig that trails the machine in control, or rides in its cab, with named
// presets that the level switches (chase and far views, cab views, the parking, tipping and crash views). The camera
// itself sits on the rig's child "AnchorPoint", which eases to each preset's offset and is pulled in front of walls.
#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/reflect/object.h"
#include "engine/scene/component.h"

namespace game {

enum class SmoothFollowUpdateType { Frame = 0, LateFrame = 1, PhysicsStep = 2 };

/// One named view.
struct SmoothFollowData {
  static void Describe(engine::Type<SmoothFollowData>& type);
  bool operator==(const SmoothFollowData&) const = default;

  std::string name = "Camera";
  float distance = 10;                   ///< Metres behind the target.
  float height = 5;                      ///< Metres above it.
  float rotationDamping = 0;             ///< How fast the yaw follows, per second.
  float heightDamping = 0;               ///< How fast the height follows, per second.
  float distanceScale = 1;               ///< Multiplies distance and height.
  float angleOffset = 0;                 ///< Degrees added to the target's yaw.
  bool isFirstPerson = false;            ///< Rides on the target's "FirstPersonCameraTarget" instead of trailing.
  engine::Vec3 positionOffset{0, 0, 0};  ///< The anchor's local position.
  engine::Vec3 rotationOffset{0, 0, 0};  ///< The anchor's local Euler angles, degrees.
  bool isDetectWall = false;
  int cullLayer = 0;  ///< Layers that count as walls, a bit each.
};

class SmoothFollow : public engine::Component {
 public:
  static void Describe(engine::Type<SmoothFollow>& type);

  void OnFrame() override;
  void OnLateFrame() override;
  void OnPhysicsStep() override;

  /// The first preset of that name, or nullptr.
  SmoothFollowData* ReturnCamera(const std::string& name);
  /// Replaces every preset of that name.
  void FreashCameraData(const std::string& name, const SmoothFollowData& newData);
  /// Switches to the preset at once; an unknown name is logged and changes nothing.
  void ChangeCameraByName(const std::string& name);
  /// Switches at full cover of a fade of `ftime` seconds each way, held `keeptime`.
  void ChangeCameraByNameWithFade(const std::string& name, float ftime, float keeptime);
  /// The full-cover call of that fade.
  void FadeChange();
  /// One step; with `ignoreTimedeltaTime` it jumps to the wanted pose.
  void UpdateCamera(bool ignoreTimedeltaTime);

  std::string cameraName = "Camera1";
  SmoothFollowUpdateType updateType = SmoothFollowUpdateType::Frame;
  engine::Ref<engine::Transform> target;
  float distance = 10;
  float height = 5;
  float rotationDamping = 0;
  float heightDamping = 0;
  float distanceScale = 1;
  float angleOffset = 0;
  engine::Vec3 positionOffset{0, 0, 0};
  engine::Vec3 rotationOffset{0, 0, 0};
  bool isDetectWall = false;
  bool isFirstPerson = false;
  int cullLayer = 0;
  engine::Vec3 crossWallOffset{0, 0, 0};
  std::vector<SmoothFollowData> cameraList;
  engine::Ref<engine::Transform> AnchorPoint;
  SmoothFollowData sfdsave;
  engine::Ref<engine::Transform> firstPersonTarget;

  static constexpr const char* kUnknownCamera = "没有这个名字的摄像头.";

 private:
  void Apply(const SmoothFollowData& data);
  bool hasSave_ = false;
};

}  // namespace game
