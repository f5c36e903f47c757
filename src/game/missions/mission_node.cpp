/*
 * Runs a level's mission as a walk over sibling nodes in the scene hierarchy, and keeps the target
 * lists and counters beside it. Starting a node may start its children; completing it may complete
 * its parent, then starts the sibling its jump rule selects. These are direct nested calls, so a
 * run of nodes that complete at once unfolds inside the first start. The object's name mirrors the
 * node's state throughout. The last node type here announces the end of the mission by posting a
 * notification.
 */
#include "game/missions/mission_node.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/type.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace game {
namespace {

engine::Registration<MissionNode> nodeRegistration("MissionNode");
engine::Registration<InGameMission> missionRegistration("InGameMission");
engine::Registration<NoUseNode> noUseRegistration("NoUseNode");
engine::Registration<SuccessNode> successRegistration("SuccessNode");
// SetExData compares against these same three strings, so a renamed member has to change in both
// places.
engine::EnumRegistration<MissionNode::JumpType> jumpTypes("JumpType", {{"NEXT", MissionNode::JumpType::NEXT},
                                                                       {"BACK", MissionNode::JumpType::BACK},
                                                                       {"JUMP", MissionNode::JumpType::JUMP}});

}  // namespace

// --- MissionNode ---

void MissionNode::Describe(engine::Type<MissionNode>& type) {
  type.Base<EasyTemplateExData>()
      .Field("isParent", &MissionNode::isParent)
      .Field("isParallel", &MissionNode::isParallel)
      .Field("isAutoComplete", &MissionNode::isAutoComplete)
      .Field("isCompleteParent", &MissionNode::isCompleteParent)
      .Field("nodeName", &MissionNode::nodeName)
      .Field("isActive", &MissionNode::isActive)
      .Field("jumpType", &MissionNode::jumpType)
      .Field("JumpTo", &MissionNode::JumpTo)
      .Operation("GetExData", &MissionNode::GetExData)
      .Operation("MissionInit", &MissionNode::MissionInit)
      .Operation("MissionStart", &MissionNode::MissionStart)
      .Operation("MissionComplete", &MissionNode::MissionComplete);
}

void MissionNode::GetExData() {
  EasyTemplateExData::GetExData();
  RegisterValue(jumpType, "jumpType");
  RegisterValue(JumpTo, "JumpTo");
  RegisterValue(isParent, "isParent");
  RegisterValue(isParallel, "isParallel");
  RegisterValue(isAutoComplete, "isAutoComplete");
  RegisterValue(isCompleteParent, "isCompleteParent");
  // The object's current name is captured as nodeName, the reverse of MissionInit, which writes
  // nodeName back to the object.
  nodeName = sceneObject().name();
  RegisterValue(std::string_view(nodeName), "nodeName");
  RegisterOwnValues();
}

void MissionNode::SetExData(const std::vector<EasyTemplatesStringData>& list) {
  EasyTemplateExData::SetExData(list);
  // Handles jumpType by name after the base class has taken the list. An unknown name leaves the
  // current rule alone, and with several entries the last recognised one wins.
  for (const EasyTemplatesStringData& entry : list) {
    if (entry.Name != "jumpType") continue;
    if (entry.value == "BACK") {
      jumpType = JumpType::BACK;
    } else if (entry.value == "JUMP") {
      jumpType = JumpType::JUMP;
    } else if (entry.value == "NEXT") {
      jumpType = JumpType::NEXT;
    }
  }
}

void MissionNode::OnCreate() { MissionInit(); }

void MissionNode::MissionInit() { sceneObject().SetName(nodeName); }

void MissionNode::MissionStart() {
  // Set before any child starts: a child that completes at once can complete this node inside the
  // walk below, and setting the flag afterwards would leave a finished node marked active.
  isActive = true;
  sceneObject().SetName(nodeName + "--Running...");
  if (isParent) {
    // A copy: a child that completes at once may start siblings, and they must not shift this walk.
    const std::vector<engine::Transform*> children = transform().children();
    if (isParallel) {
      // References rather than raw pointers, since starting one node may destroy another; those
      // are skipped by the test in the loop below.
      std::vector<engine::Ref<MissionNode>> nodes;
      for (engine::Transform* child : children) {
        if (MissionNode* node = NodeOf(child)) nodes.emplace_back(node);
      }
      for (const auto& node : nodes) {
        if (node) node->MissionStart();
      }
    } else if (!children.empty()) {
      if (MissionNode* first = NodeOf(children.front())) first->MissionStart();
    }
  }
  if (isAutoComplete) MissionComplete();
}

// Order matters. The flag is cleared before the jump, because a JUMP to this node's own index
// restarts it and must leave it active. The parent completes first, so the parent's successor
// starts before this node's own.
void MissionNode::MissionComplete() {
  sceneObject().SetName(nodeName + "--Done");
  isActive = false;
  if (isCompleteParent) {
    if (MissionNode* parent = NodeOf(transform().parent())) parent->MissionComplete();
  }
  MissionJump();
}

// Indexes count every child of the parent, with or without a node, and a sibling without one ends
// the chain instead of being passed over. Of three siblings, NEXT from index 2 gives 3 and BACK
// from index 0 gives -1; both fall outside the range and start nothing.
void MissionNode::MissionJump() {
  engine::Transform* parent = transform().parent();
  if (!parent) return;
  const int count = parent->childCount();
  const int index = transform().GetSiblingIndex();
  int target = -1;
  switch (jumpType) {
    case JumpType::NEXT:
      target = index + 1;
      break;
    case JumpType::BACK:
      target = index - 1;
      break;
    case JumpType::JUMP:
      target = JumpTo;
      break;
  }
  if (target < 0 || target >= count) return;
  if (MissionNode* next = NodeOf(parent->GetChild(target))) next->MissionStart();
}

// Accepts null, so the parent of a root object can be passed straight in.
MissionNode* MissionNode::NodeOf(const engine::Transform* transform) {
  return transform ? transform->sceneObject().GetComponent<MissionNode>() : nullptr;
}

// --- InGameMission ---

void InGameMission::Describe(engine::Type<InGameMission>& type) {
  type.Base<engine::Component>()
      .Field("mainTarget", &InGameMission::mainTarget)
      .Field("othertarget", &InGameMission::othertarget)
      .Field("allMissionNumber", &InGameMission::allMissionNumber)
      .Field("nowmMissionNumber", &InGameMission::nowmMissionNumber)
      .Field("missionInfos", &InGameMission::missionInfos)
      .Field("isInCanNotHitTrigger", &InGameMission::isInCanNotHitTrigger)
      .Field("npcHitTimes", &InGameMission::npcHitTimes)
      .Field("totalHitTimes", &InGameMission::totalHitTimes)
      .Field("star1", &InGameMission::star1)
      .Field("star2", &InGameMission::star2)
      .Field("star3", &InGameMission::star3)
      .Operation("FailInfo", &InGameMission::FailInfo)
      .Operation("SucceedInfo", &InGameMission::SucceedInfo)
      .Operation("AddNpcHit", &InGameMission::AddNpcHit)
      .Operation("AddHit", &InGameMission::AddHit)
      .Operation("OpenStar", &InGameMission::OpenStar)
      .Operation("CloseStar", &InGameMission::CloseStar)
      .Operation("FreashStars", &InGameMission::FreashStars);
}

engine::Transform* InGameMission::GetNearestTarget(const engine::Transform& self, bool isother) const {
  const auto& list = isother ? othertarget : mainTarget;
  engine::Transform* nearest = nullptr;
  float best = 0;
  for (const auto& target : list) {
    engine::Transform* candidate = target.Get();
    if (!candidate) continue;  // a target destroyed while listed
    const float distance = GetTwoTargetDistance(self, *candidate);
    // `best` has no meaning until a candidate is held, hence the first test. For distances 5, 3, 3
    // the second entry is returned.
    if (!nearest || distance < best) {
      nearest = candidate;
      best = distance;
    }
  }
  return nearest;
}

float InGameMission::GetTwoTargetDistance(const engine::Transform& target1, const engine::Transform& target2) {
  const engine::Vec3 a = target1.position();
  const engine::Vec3 b = target2.position();
  const float dx = a.x - b.x;
  const float dz = a.z - b.z;
  return std::sqrt(dx * dx + dz * dz);
}

// `index` counts from 1: with descriptions "a" and "b", 2 gives "TASK2 b", while 0 or 3 gives just
// the prefix with its trailing space.
std::string InGameMission::FailInfo(int index) const {
  std::string text = "TASK" + std::to_string(index) + " ";
  if (index >= 1 && index <= static_cast<int>(missionInfos.size())) text += missionInfos[index - 1];
  return text;
}

std::string InGameMission::SucceedInfo(int index) const { return FailInfo(index); }

void InGameMission::AddNpcHit() {
  if (isInCanNotHitTrigger) ++npcHitTimes;
}

void InGameMission::AddHit() {
  if (isInCanNotHitTrigger) ++totalHitTimes;
}

void InGameMission::AddMainTarget(engine::Transform& target) {
  for (const auto& listed : mainTarget) {
    if (listed.Get() == &target) return;
  }
  mainTarget.emplace_back(&target);
}

// Entries whose transform has been destroyed are dropped in the same pass; until then
// GetNearestTarget steps over them.
void InGameMission::RemoveMainTarget(const engine::Transform& target) {
  std::erase_if(mainTarget,
                [&](const engine::Ref<engine::Transform>& listed) { return listed.Get() == &target || !listed; });
}

// --- Simple nodes ---

void NoUseNode::Describe(engine::Type<NoUseNode>& type) { type.Base<MissionNode>(); }

// The base start runs first, so children flagged by isParent are under way before this node
// completes and jumps on.
void NoUseNode::MissionStart() {
  MissionNode::MissionStart();
  MissionComplete();
}

void SuccessNode::Describe(engine::Type<SuccessNode>& type) {
  type.Base<MissionNode>().Operation("ComPleteMission", &SuccessNode::ComPleteMission);
}

// Posts the notification instead of calling MissionComplete, so without isAutoComplete the node
// stays active and makes no jump.
void SuccessNode::MissionStart() {
  MissionNode::MissionStart();
  ComPleteMission();
}

void SuccessNode::ComPleteMission() { world().notifications().Post("MissionComplete", this); }

}  // namespace game
