/*
 * Converts between a tree of live scene objects and a flat list in which order and depth describe
 * the tree. A capture runs from GetNowData through ReadFromTransfrom, which builds a temporary
 * tree, to TreeDataToUseData, which flattens it into nodeList. LoadAsset goes the other way,
 * remembering the latest object made at each depth as the parent for what follows, so an entry
 * must come after its parent. Component settings travel as texts: GetExData refills dataList
 * during a capture, and SetExData parses the texts into fields once a copy exists.
 */
#include "game/core/templates/easy_template.h"

#include <algorithm>
#include <cctype>

#include "engine/base/log.h"
#include "engine/base/text_format.h"
#include "engine/reflect/type.h"
#include "engine/scene/world.h"

namespace game {

void EasyTemplatesStringData::Describe(engine::Type<EasyTemplatesStringData>& type) {
  type.Field("Name", &EasyTemplatesStringData::Name)
      .Field("type", &EasyTemplatesStringData::type)
      .Field("value", &EasyTemplatesStringData::value);
}

// --- EasyTemplateExData ---

void EasyTemplateExData::Describe(engine::Type<EasyTemplateExData>& type) {
  type.Base<engine::Component>().Field("dataList", &EasyTemplateExData::dataList);
}

void EasyTemplateExData::GetExData() { dataList.clear(); }

namespace {

// Accepts the two words in any letter case but with nothing around them. On other text `out` is
// untouched, so the field keeps its value.
bool ParseFlag(std::string_view text, bool& out) {
  std::string lower(text);
  // The unsigned char parameter matters: std::tolower is undefined for negative values other than
  // EOF, which a plain char may hold.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (lower == "true" || lower == "false") {
    out = lower == "true";
    return true;
  }
  return false;
}

/// Writes `value` into the field when the field is of that C++ type.
template <class T>
void WriteField(const engine::FieldInfo& field, engine::Object& object, engine::ValueKind kind, const T& value) {
  // A mismatch is skipped, not converted: a System.Int32 triple aimed at a float field changes
  // nothing. The cast below relies on this check.
  if (field.type->kind != kind) return;
  // A field with an address is written directly, otherwise its setter is used; a field with
  // neither stays as it is.
  if (field.address) {
    *static_cast<T*>(field.address(field, &object)) = value;
  } else if (field.set) {
    field.set(field, &object, engine::Value(value));
  }
}

}  // namespace

void EasyTemplateExData::SetExData(const std::vector<EasyTemplatesStringData>& list) {
  const engine::TypeInfo* type = engine::TypeOfObject(*this);
  if (!type) return;
  engine::Object& self = *this;
  for (const EasyTemplatesStringData& triple : list) {
    // Triples are applied in list order, so if a name occurs twice, the later one that fits and
    // parses wins.
    const engine::FieldInfo* field = type->FindField(triple.Name);
    if (!field) continue;
    if (triple.type == kBoolean) {
      if (bool flag = false; ParseFlag(triple.value, flag)) WriteField(*field, self, engine::ValueKind::Bool, flag);
    } else if (triple.type == kSingle) {
      if (float number = 0; engine::ParseFloat(triple.value, number)) {
        WriteField(*field, self, engine::ValueKind::Float, number);
      }
    } else if (triple.type == kInt32) {
      if (int number = 0; engine::ParseInt(triple.value, number)) {
        WriteField(*field, self, engine::ValueKind::Int, number);
      }
    } else if (triple.type == kString) {
      WriteField(*field, self, engine::ValueKind::String, triple.value);
    }
  }
}

void EasyTemplateExData::RegisterValue(bool value, std::string name) {
  // The text must be one that SetExData can read back; ParseFlag ignores case, so "True" is
  // accepted.
  dataList.push_back({std::move(name), std::string(kBoolean), engine::ToText(value)});
}

void EasyTemplateExData::RegisterValue(int value, std::string name) {
  dataList.push_back({std::move(name), std::string(kInt32), engine::ToText(value)});
}

void EasyTemplateExData::RegisterValue(float value, std::string name) {
  dataList.push_back({std::move(name), std::string(kSingle), engine::ToText(value)});
}

void EasyTemplateExData::RegisterValue(std::string_view value, std::string name) {
  RegisterObject(std::string(kString), std::string(value), std::move(name));
}

void EasyTemplateExData::RegisterValue(const engine::Object* value, std::string name) {
  // A null object still adds an entry, which keeps its name in the list; the empty type matches
  // none of the types SetExData restores.
  if (value == nullptr) return RegisterObject({}, {}, std::move(name));
  const engine::TypeInfo* type = engine::TypeOfObject(*value);
  // A type without registration falls back to a name made from its typeid.
  RegisterObject(type ? type->name() : engine::TypeName(typeid(*value)), value->Describe(), std::move(name));
}

void EasyTemplateExData::RegisterObject(std::string type, std::string text, std::string name) {
  dataList.push_back({std::move(name), std::move(type), std::move(text)});
}

// Starts from the plain type name and replaces it with the registered one when the enumeration is
// known to the registry.
void EasyTemplateExData::RegisterEnum(const std::type_info& type, int64_t value, std::string name) {
  std::string typeName = engine::TypeName(type);
  std::string member;
  if (const engine::EnumInfo* info = engine::FindEnum(type)) {
    typeName = info->name();
    if (const std::string* registered = info->NameOf(value)) member = *registered;
  }
  // Reached for an unregistered enumeration and for a value with no named member: a 7 without a
  // name is stored as the text "7".
  if (member.empty()) member = std::to_string(value);
  dataList.push_back({std::move(name), std::move(typeName), std::move(member)});
}

// --- The stored entries ---

void EasyTemplateNodeData::Describe(engine::Type<EasyTemplateNodeData>& type) {
  // The member is called template_ because template is a reserved word in C++; its registered name
  // has no underscore.
  type.Field("name", &EasyTemplateNodeData::name)
      .Field("position", &EasyTemplateNodeData::position)
      .Field("angle", &EasyTemplateNodeData::angle)
      .Field("scale", &EasyTemplateNodeData::scale)
      .Field("depth", &EasyTemplateNodeData::depth)
      .Field("template", &EasyTemplateNodeData::template_)
      .Field("exData", &EasyTemplateNodeData::exData)
      .Field("isFirsrOfChild", &EasyTemplateNodeData::isFirsrOfChild);
}

// --- EasyTemplateNode ---

void EasyTemplateNode::Describe(engine::Type<EasyTemplateNode>& type) {
  type.Base<engine::Component>()
      .Field("assetName", &EasyTemplateNode::assetName)
      .Field("tag1", &EasyTemplateNode::tag1)
      .Field("tag2", &EasyTemplateNode::tag2)
      .Field("tag3", &EasyTemplateNode::tag3)
      .Field("CreatBySelf", &EasyTemplateNode::CreatBySelf)
      .Field("AutoCreat", &EasyTemplateNode::AutoCreat)
      .Field("nodeList", &EasyTemplateNode::nodeList)
      .Operation("LoadAsset", &EasyTemplateNode::LoadAsset)
      .Operation("CleanNodes", &EasyTemplateNode::CleanNodes)
      .Operation("GetNowData", &EasyTemplateNode::GetNowData)
      .Operation("FreashAssetName", &EasyTemplateNode::FreashAssetName);
}

void EasyTemplateNode::OnStart() {
  if (AutoCreat) LoadAsset();
}

void EasyTemplateNode::LoadAsset() {
  // Removing the earlier nodes first keeps a repeated load from piling up copies.
  CleanNodes();
  // The cast is needed because this class's static Describe hides the one of Object that returns a
  // text.
  const std::string where = static_cast<const engine::Object&>(*this).Describe();
  // parents[d] is the object that entries of depth d go under. For entries A, B, C, D with depths
  // 0, 1, 1, 0: A goes under this object and becomes parents[1], B and C go under A, then D goes
  // under this object and replaces A in parents[1].
  std::vector<engine::Transform*> parents = {&transform()};
  // An entry that cannot be made takes the entries below it along, so that they do not land under a wrong parent.
  int skipBelow = -1;
  for (size_t i = 0; i < nodeList.size(); ++i) {
    const EasyTemplateNodeData& entry = nodeList[i];
    // After a failure at depth 1, entries of depth 2 or more are dropped; the next one at depth 1
    // or less ends the skipping. The value -1 means nothing is being skipped.
    if (skipBelow >= 0 && entry.depth > skipBelow) continue;
    skipBelow = -1;
    // The list starts with this object, so the upper bound is at least 0. A first entry of depth 2
    // is therefore placed at depth 0, with a warning.
    const size_t depth = static_cast<size_t>(std::clamp(entry.depth, 0, static_cast<int>(parents.size()) - 1));
    if (static_cast<int>(depth) != entry.depth) {
      engine::LogWarning("{}: nodeList[{}] \"{}\": depth {} has no parent; placed at depth {}", where, i, entry.name,
                         entry.depth, depth);
    }
    engine::SceneObject* made = entry.template_.Instantiate(world(), parents[depth]);
    if (!made) {
      engine::LogError("{}: nodeList[{}] \"{}\": template \"{}\" cannot be made", where, i, entry.name,
                       entry.template_.path);
      skipBelow = entry.depth;
      continue;
    }
    engine::Transform& placed = made->transform();
    // The stored pose is relative to the parent, so it is set through the local setters once the
    // object has been made under that parent.
    placed.SetLocalPosition(entry.position);
    placed.SetLocalEulerAngles(entry.angle);
    placed.SetLocalScale(entry.scale);
    if (auto* exData = made->GetComponent<EasyTemplateExData>()) exData->SetExData(entry.exData);
    // Takes over the slot of an earlier sibling or adds one. As depth was clamped to an existing
    // slot, a single push is enough.
    if (depth + 1 < parents.size()) {
      parents[depth + 1] = &placed;
    } else {
      parents.push_back(&placed);
    }
  }
}

void EasyTemplateNode::CleanNodes() {
  // Copied first: destroying does not change the list of children until the end of the frame, but a callback might.
  const std::vector<engine::Transform*> children = transform().children();
  for (engine::Transform* child : children) {
    // Children without a node are left alone, so other objects placed under this one survive a
    // reload.
    if (child->sceneObject().GetComponent<EasyTemplateNode>()) world().Destroy(&child->sceneObject());
  }
}

namespace {
/// The live direct children of `object` that carry a node, in order.
std::vector<const engine::Transform*> NodeChildren(const engine::Transform& object) {
  std::vector<const engine::Transform*> nodes;
  for (const engine::Transform* child : object.children()) {
    // A destroyed object stays among the children until the end of the frame; without this test a
    // capture right after CleanNodes would record the old nodes.
    if (!child->sceneObject().destroying() && child->sceneObject().GetComponent<EasyTemplateNode>()) {
      nodes.push_back(child);
    }
  }
  return nodes;
}
}  // namespace

void EasyTemplateNode::GetNowData() {
  std::vector<EasyTemplateNodeDataTree> trees;
  for (const engine::Transform* child : NodeChildren(transform())) {
    // Each new tree is filled completely before the next is added, so growth of the vector cannot
    // invalidate the reference in use. The recursion in ReadFromTransfrom relies on the same
    // order.
    ReadFromTransfrom(*child, trees.emplace_back());
  }
  // TreeDataToUseData only appends, so the old entries must go first.
  nodeList.clear();
  TreeDataToUseData(trees, 0);
}

void EasyTemplateNode::ReadFromTransfrom(const engine::Transform& object, EasyTemplateNodeDataTree& tree) {
  const EasyTemplateNode* node = object.sceneObject().GetComponent<EasyTemplateNode>();
  // The children passed in by a capture carry a node; the object's own name serves a direct call
  // on an object without one.
  tree.name = node ? node->assetName : object.sceneObject().name();
  tree.position = object.localPosition();
  tree.angle = object.localEulerAngles();
  tree.scale = object.localScale();
  if (auto* exData = object.sceneObject().GetComponent<EasyTemplateExData>()) {
    // Must come before the copy: it refills dataList, which would otherwise hold the settings of
    // an earlier capture.
    exData->GetExData();
    tree.exData = exData->dataList;
  }
  // Tested after the object's own data is taken, so such a node is still recorded, but as a leaf.
  if (node && node->CreatBySelf) return;
  for (const engine::Transform* child : NodeChildren(object)) ReadFromTransfrom(*child, tree.list.emplace_back());
}

void EasyTemplateNode::TreeDataToUseData(const std::vector<EasyTemplateNodeDataTree>& trees, int depth) {
  for (size_t i = 0; i < trees.size(); ++i) {
    const EasyTemplateNodeDataTree& tree = trees[i];
    // The parent is appended before the recursion, the order LoadAsset needs. A with children B
    // and C, followed by D, gives depths 0, 1, 1, 0, with isFirsrOfChild set for A and B.
    nodeList.push_back({.name = tree.name,
                        .position = tree.position,
                        .angle = tree.angle,
                        .scale = tree.scale,
                        .depth = depth,
                        .template_ = tree.template_,
                        .exData = tree.exData,
                        .isFirsrOfChild = i == 0});
    TreeDataToUseData(tree.list, depth + 1);
  }
}

void EasyTemplateNode::FreashAssetName() { assetName = sceneObject().name(); }

// EasyTemplateNodeDataTree has no registration because it exists only while a capture runs.
static engine::Registration<EasyTemplatesStringData> stringDataRegistration("EasyTemplatesStringData");
static engine::Registration<EasyTemplateExData> exDataRegistration("EasyTemplateExData");
static engine::Registration<EasyTemplateNodeData> nodeDataRegistration("EasyTemplateNodeData");
static engine::Registration<EasyTemplateNode> nodeRegistration("EasyTemplateNode");

}  // namespace game
