// The minimap: a HUD panel onto which the ground plane is projected. Markers on vehicles and targets appear at their
// world x and z, turned by their heading; ground blocks draw pictures beneath them; the panel can scroll and turn with
// the player's marker, and markers that leave the frame can be held at its edge.
#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/reflect/object.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/ui/image.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

namespace game {

class MiniMapPoint;
class MiniMapKuai;

/// The minimap panel; one per scene.
class MiniMap : public engine::Component {
 public:
  static void Describe(engine::Type<MiniMap>& type);
  void OnCreate() override;
  void OnEnable() override;
  void OnLateFrame() override { FreashPoints(); }

  /// Gives `point` a marker image under `map`; a point already registered keeps its one marker.
  void AddPoint(MiniMapPoint& point);
  /// Removes the marker image of `point` (its empty object stays) and unregisters it.
  void RemovePoint(MiniMapPoint& point);
  /// Draws the ground picture of `block` beneath every marker.
  void AddMapKuai(MiniMapKuai& block);
  /// Places every marker; runs each frame.
  void FreashPoints();
  /// Half the height of the frame between the top and bottom limits.
  float ComputeRange() const;

  std::vector<engine::Ref<MiniMapPoint>> points;  ///< in registration order
  /// The visible frame: top, bottom, left and right edges (their y, y, x and x are used).
  std::vector<engine::Ref<engine::Transform>> limits;
  engine::Ref<engine::RectTransform> map;     ///< holds the marker and block images, and scrolls
  engine::Ref<engine::RectTransform> center;  ///< turns with the player, and centres the round clamp
  float scale = 1;                            ///< UI units per metre for markers
  engine::Vec2 centeroffset{0, 0};            ///< added to every marker position
  bool followPlayer = false;                  ///< scroll so that the player's marker stays at the origin
  bool isAngleFollowPlayer = false;           ///< turn so that the player's heading points up
  bool useRange = false;                      ///< hold markers inside a circle rather than the frame
  float range = 1;                            ///< the circle's radius, from the limits
  bool autoFreshRange = false;                ///< recompute `range` every 2 s
  engine::Ref<engine::RectTransform> rectTransform;

  /// The scene's minimap: the one created last.
  static inline engine::Ref<MiniMap> single;

 private:
  engine::Routine FreshRange();
  bool firstEnable_ = true;
};

/// Anything shown on the minimap. Registered while enabled, when there is a minimap.
class MiniMapPoint : public engine::Component {
 public:
  enum class MiniPointType { Player = 0, Other = 1 };
  static void Describe(engine::Type<MiniMapPoint>& type);
  void OnEnable() override;
  void OnDisable() override;

  /// Named "pointType" in files, where "type" names the component's type.
  MiniPointType type = MiniPointType::Other;
  engine::SpritePath pointSptite;          ///< the marker picture
  engine::Ref<engine::Image> inMiniMapUI;  ///< the marker image while registered
  engine::Color uiColor{1, 1, 1, 1};
  bool alwaysShow = true;   ///< hold the marker inside the frame when it leaves it
  bool flashPoint = false;  ///< the marker blinks
  float width = 32;         ///< UI units
  float height = 32;
};

/// A static block of the ground, drawn as a picture under the markers from its first enabling to its disabling.
class MiniMapKuai : public engine::Component {
 public:
  static void Describe(engine::Type<MiniMapKuai>& type);
  void OnEnable() override;
  void OnDisable() override;

  engine::Vec2 size{130, 130};  ///< UI units
  engine::Vec2 offset{0, 0};    ///< of the picture's centre, in the block's own x and z directions
  engine::Ref<engine::Image> inMiniMapUI;
  engine::Color uiColor{1, 1, 1, 1};
  engine::SpritePath mapSprite;

 private:
  bool firstEnable_ = true;
};

/// Moves a UI element onto a chosen marker: the last registered one of `targetMapType` whose object's name contains
/// `keyWord`, kept until it is destroyed.
class MiniMapPointTrack : public engine::Component {
 public:
  static void Describe(engine::Type<MiniMapPointTrack>& type);
  void OnEnable() override;
  void OnFrame() override;
  void TrackMapPoint();

  std::string keyWord;  ///< empty: any name
  MiniMapPoint::MiniPointType targetMapType = MiniMapPoint::MiniPointType::Player;
  bool alwayTrack = false;  ///< every frame, else once when first enabled
  engine::Ref<MiniMap> sceneMiniMap;
  engine::Ref<MiniMapPoint> targetMiniMapPoint;
  engine::Ref<engine::Transform> currentTransform;  ///< the element moved; its own transform when none
  engine::Vec3 targetPosition{0, 0, 0};

 private:
  bool firstEnable_ = true;
};

}  // namespace game
