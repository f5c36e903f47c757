// The mission tree of a level: nodes laid out in the level template's hierarchy, each started, doing its job and
// completing, its completion starting the next by a jump rule; and the mission state the HUD and the arrow read.
#pragma once

#include <string>
#include <vector>

#include "engine/reflect/object.h"
#include "engine/scene/component.h"
#include "game/core/data/records.h"
#include "game/core/templates/easy_template.h"

namespace engine {
class Transform;
}

namespace game {

/// One step of a level's mission. Idle (named `nodeName`), running (`isActive`, "--Running..."), then done
/// ("--Done"). A parent starts its children, in a row or all at once; a child may complete its parent.
class MissionNode : public EasyTemplateExData {
 public:
  /// What completion starts: the next sibling, the previous one, or the one at `JumpTo`.
  enum class JumpType { NEXT = 0, BACK = 1, JUMP = 2 };

  static void Describe(engine::Type<MissionNode>& type);

  /// The base values, then the type's own (see RegisterOwnValues).
  void GetExData() override;
  /// The four base kinds by field name, then "jumpType" by member name.
  void SetExData(const std::vector<EasyTemplatesStringData>& list) override;

  /// The object's name becomes `nodeName`.
  virtual void MissionInit();
  virtual void MissionStart();
  virtual void MissionComplete();

  /// Node types run MissionInit here; those that do it elsewhere override.
  void OnCreate() override;

  bool isParent = false;          ///< starting this node starts its children
  bool isParallel = false;        ///< with isParent: all children at once, else only the first
  bool isAutoComplete = false;    ///< completes as soon as it has started
  bool isCompleteParent = false;  ///< completing this node completes its parent node
  std::string nodeName;           ///< the node's base object name
  bool isActive = false;          ///< between start and completion
  JumpType jumpType = JumpType::NEXT;
  int JumpTo = 0;  ///< sibling index for JUMP

 protected:
  /// The values a node type captures beyond the base ones.
  virtual void RegisterOwnValues() {}
  /// Starts the sibling that completion leads to, if it carries a node.
  void MissionJump();
  static MissionNode* NodeOf(const engine::Transform* transform);
};

/// The mission state of a level, held by the referee: the targets the arrow and minimap follow, and the counters.
class InGameMission : public engine::Component {
 public:
  static void Describe(engine::Type<InGameMission>& type);

  void InitData(RecordRef<LevelDataData> data) { levelData = std::move(data); }
  /// The target of `othertarget` (when `isother`) or `mainTarget` nearest to `self` in the horizontal plane; ties
  /// keep the earlier one; none for an empty list.
  engine::Transform* GetNearestTarget(const engine::Transform& self, bool isother) const;
  /// Distance in the horizontal plane, heights ignored.
  static float GetTwoTargetDistance(const engine::Transform& target1, const engine::Transform& target2);
  /// "TASK" + index + " " + the description at index - 1; an index with no description gives the prefix alone.
  std::string FailInfo(int index) const;
  std::string SucceedInfo(int index) const;
  /// Count only while `isInCanNotHitTrigger`.
  void AddNpcHit();
  void AddHit();
  void OpenStar(int) {}
  void CloseStar(int) {}
  void FreashStars() {}

  /// Adds `target` to `mainTarget` unless it is there already; Remove takes every entry of it out.
  void AddMainTarget(engine::Transform& target);
  void RemoveMainTarget(const engine::Transform& target);

  std::vector<engine::Ref<engine::Transform>> mainTarget;
  std::vector<engine::Ref<engine::Transform>> othertarget;  ///< used when the referee's arrowLookOther is set
  int allMissionNumber = 0;                                 ///< clearing tasks in the level
  int nowmMissionNumber = 0;                                ///< clearing tasks finished
  std::vector<std::string> missionInfos;
  bool isInCanNotHitTrigger = false;
  int npcHitTimes = 0;
  int totalHitTimes = 0;
  bool star1 = false, star2 = false, star3 = false;
  RecordRef<LevelDataData> levelData;
};

/// A grouping node: completes as soon as it starts.
class NoUseNode : public MissionNode {
 public:
  static void Describe(engine::Type<NoUseNode>& type);
  void MissionStart() override;
};

/// The last node of a layout: posts "MissionComplete", which wins the level.
class SuccessNode : public MissionNode {
 public:
  static void Describe(engine::Type<SuccessNode>& type);
  void MissionStart() override;
  void ComPleteMission();
};

}  // namespace game
