/*
 * Components that change a transform when an operation or a lifecycle hook calls them, registered
 * with their fields and operations for reflection. TransformAdjust is the base the others lean on:
 * the random variant fills its amount and then runs it, and PivotBottomOffset drives one on the
 * same object to move up or down. Snapping, anchoring, parenting and tracking write to the
 * transform directly. The template classes work on paths and on pairs of transforms: one keeps a
 * list searchable by name, the other puts one object in another's place.
 */
#include "game/scene_tools/transform_tools.h"

#include <cmath>
#include <limits>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/reflect/type.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/core/utility/extensity_method.h"

namespace game {
using ExtensityMethodLibrary::ExtensityMethod;
namespace {

engine::Registration<TransformAdjust> adjustRegistration("TransformAdjust");
engine::Registration<TransformAdjustRandom> randomRegistration("TransformAdjustRandom");
engine::Registration<PivotBottomOffset> pivotRegistration("PivotBottomOffset");
engine::Registration<SnapTransformValue> snapRegistration("SnapTransformValue");
engine::Registration<AnchorLocalPosition> anchorRegistration("AnchorLocalPosition");
engine::Registration<SetParentTransform> parentRegistration("SetParentTransform");
engine::Registration<TransformTrack> trackRegistration("TransformTrack");
engine::Registration<SceneObjectTemplateList> listRegistration("SceneObjectTemplateList");
engine::Registration<SceneObjectTemplateReplace> replaceRegistration("SceneObjectTemplateReplace");
engine::EnumRegistration<TransformAdjust::TransformAdjustSpace> spaces(
    "TransformAdjustSpace", {{"World", TransformAdjust::TransformAdjustSpace::World},
                             {"Self", TransformAdjust::TransformAdjustSpace::Self},
                             {"Local", TransformAdjust::TransformAdjustSpace::Local}});
engine::EnumRegistration<TransformAdjust::TransformProperties> properties(
    "TransformProperties", {{"Position", TransformAdjust::TransformProperties::Position},
                            {"Rotaition", TransformAdjust::TransformProperties::Rotaition},
                            {"Scale", TransformAdjust::TransformProperties::Scale}});
engine::EnumRegistration<TransformAdjust::TransformAdjustCalculation> calculations(
    "TransformAdjustCalculation", {{"Addition", TransformAdjust::TransformAdjustCalculation::Addition},
                                   {"multiply", TransformAdjust::TransformAdjustCalculation::multiply}});

// A template's name is what follows the last slash: "props/tree" gives "tree", and a path without
// a slash is its own name. Sorting, the conflict check and the lookup below all compare this, not
// the whole path.
std::string TemplateName(const engine::TemplatePath& path) {
  size_t slash = path.path.rfind('/');
  return slash == std::string::npos ? path.path : path.path.substr(slash + 1);
}

}  // namespace

// --- TransformAdjust ---

void TransformAdjust::Describe(engine::Type<TransformAdjust>& type) {
  type.Base<engine::Component>()
      .Field("targetSpace", &TransformAdjust::targetSpace)
      .Field("targetProperties", &TransformAdjust::targetProperties)
      .Field("targetCaculation", &TransformAdjust::targetCaculation)
      .Field("adjustValue", &TransformAdjust::adjustValue)
      // The transform's own value, seen through the settings above: the transform saves it.
      .Property("CurrentValue", &TransformAdjust::CurrentValue, &TransformAdjust::SetCurrentValue)
      .NotSaved()
      .Operation("Adjust", &TransformAdjust::Adjust);
}

// World is the one setting that reads world values; Self and Local both read the local ones. Scale
// has just a local form here, so the space plays no part in it.
engine::Vec3 TransformAdjust::CurrentValue() const {
  const engine::Transform& t = transform();
  bool world = targetSpace == TransformAdjustSpace::World;
  switch (targetProperties) {
    case TransformProperties::Position:
      return world ? t.position() : t.localPosition();
    case TransformProperties::Rotaition:
      return world ? t.eulerAngles() : t.localEulerAngles();
    default:
      return t.localScale();
  }
}

// Picks its case by the same settings as CurrentValue, so a value read there and written here
// lands in the same property and space. Adjust relies on that pairing; a change to one switch
// needs the same change in the other.
void TransformAdjust::SetCurrentValue(engine::Vec3 value) {
  engine::Transform& t = transform();
  bool world = targetSpace == TransformAdjustSpace::World;
  switch (targetProperties) {
    case TransformProperties::Position:
      world ? t.SetPosition(value) : t.SetLocalPosition(value);
      break;
    case TransformProperties::Rotaition:
      world ? t.SetEulerAngles(value) : t.SetLocalEulerAngles(value);
      break;
    default:
      t.SetLocalScale(value);
      break;
  }
}

// Multiplication reads the property, multiplies it and writes it back, so World uses world values
// while Self and Local use local ones. Addition tells all three spaces apart.
void TransformAdjust::Adjust() {
  engine::Transform& t = transform();
  if (targetCaculation == TransformAdjustCalculation::multiply) {
    SetCurrentValue(CurrentValue() * adjustValue);
    return;
  }
  // A calculation value that is neither of the two enumerators changes nothing.
  if (targetCaculation != TransformAdjustCalculation::Addition) return;
  // Local adds straight to the stored local numbers, for instance y 2 plus 3 gives 5. World and
  // Self instead hand the amount to Translate or Rotate together with a space.
  if (targetSpace == TransformAdjustSpace::Local) {
    SetCurrentValue(CurrentValue() + adjustValue);
    return;
  }
  engine::Space space = targetSpace == TransformAdjustSpace::World ? engine::Space::World : engine::Space::Self;
  switch (targetProperties) {
    case TransformProperties::Position:
      t.Translate(adjustValue, space);
      break;
    case TransformProperties::Rotaition:
      t.Rotate(adjustValue, space);
      break;
    default:
      // World and Self come to the same sum for scale, since it is added to the local scale in
      // both cases.
      t.SetLocalScale(t.localScale() + adjustValue);
      break;
  }
}

void TransformAdjustRandom::Describe(engine::Type<TransformAdjustRandom>& type) {
  type.Base<TransformAdjust>()
      .Field("randomStartValue", &TransformAdjustRandom::randomStartValue)
      .Field("randomEndValue", &TransformAdjustRandom::randomEndValue)
      .Operation("RandomValue", &TransformAdjustRandom::RandomValue);
}

void TransformAdjustRandom::OnStart() {
  // The draw must come first: it overwrites adjustValue, which Adjust then applies under the
  // inherited settings. An amount set beforehand is lost.
  RandomValue();
  Adjust();
}

void TransformAdjustRandom::RandomValue() {
  engine::Random& random = world().random();
  // Each component gets its own draw, and the two corners may be given in either order: a start of
  // 5 and an end of 2 still draw between 2 and 5. Equal corners leave a range of a single value.
  for (int i = 0; i < 3; ++i) {
    float low = std::min(randomStartValue[i], randomEndValue[i]);
    float high = std::max(randomStartValue[i], randomEndValue[i]);
    adjustValue[i] = random.Range(low, high);
  }
}

// --- PivotBottomOffset ---

void PivotBottomOffset::Describe(engine::Type<PivotBottomOffset>& type) {
  type.Base<engine::Component>()
      .Field("offset", &PivotBottomOffset::offset)
      .Field("lowest", &PivotBottomOffset::lowest)
      .Operation("CaculateOffset", &PivotBottomOffset::CaculateOffset)
      .Operation("MoveTargetOffset", &PivotBottomOffset::MoveTargetOffset)
      .Operation("MoveOffset", &PivotBottomOffset::MoveOffset)
      .Operation("MoveLower", &PivotBottomOffset::MoveLower)
      .Operation("SetGroudPosition", &PivotBottomOffset::SetGroudPosition);
}

void PivotBottomOffset::CaculateOffset() {
  // Starts at the largest float so that the first vertex examined replaces it.
  lowest = std::numeric_limits<float>::max();
  if (auto* renderer = sceneObject().GetComponent<engine::MeshRenderer>()) {
    if (std::shared_ptr<engine::Mesh> mesh = renderer->drawnMesh()) {
      // Vertex heights are taken as the mesh stores them, so the object's scale and rotation don't
      // enter into the result.
      for (const engine::MeshVertex& vertex : mesh->vertices) lowest = std::min(lowest, vertex.position.y);
    }
  }
  // The pivot's world height less the lowest vertex height: a pivot at 3 with a lowest vertex at
  // -1 gives an offset of 4.
  offset = transform().position().y - lowest;
}

void PivotBottomOffset::MoveTargetOffset(float targetOffset) {
  // The move is done by a TransformAdjust on the same object, which is added when there is none.
  // Its four settings are overwritten and stay that way after the move, so a component that was
  // set up for something else loses its configuration.
  auto* adjust = sceneObject().GetComponent<TransformAdjust>();
  if (adjust == nullptr) adjust = sceneObject().AddComponent<TransformAdjust>();
  adjust->targetSpace = TransformAdjust::TransformAdjustSpace::World;
  adjust->targetProperties = TransformAdjust::TransformProperties::Position;
  adjust->targetCaculation = TransformAdjust::TransformAdjustCalculation::Addition;
  adjust->adjustValue = {0, targetOffset, 0};
  // With world space, position and addition chosen above, this moves the object by targetOffset
  // along world y and leaves x and z alone.
  adjust->Adjust();
}

// Uses the lowest value already stored, so CaculateOffset has to run first and again after the
// mesh changes. With the pivot at height 3 and lowest at -1 the move is -3 + 1 = -2: the pivot
// ends at 1 and the lowest vertex at 0.
void PivotBottomOffset::SetGroudPosition() { MoveTargetOffset(-transform().position().y - lowest); }

// --- SnapTransformValue ---

void SnapTransformValue::Describe(engine::Type<SnapTransformValue>& type) {
  type.Base<engine::Component>()
      .Field("localPositionSnapUnit", &SnapTransformValue::localPositionSnapUnit)
      .Field("localRotationSnapUnit", &SnapTransformValue::localRotationSnapUnit)
      .Field("localScaleSnapUnit", &SnapTransformValue::localScaleSnapUnit)
      .Operation("SnapLocalPosition", &SnapTransformValue::SnapLocalPosition)
      .Operation("SnapLocalRotaiton", &SnapTransformValue::SnapLocalRotaiton)
      .Operation("SnapLocalScale", &SnapTransformValue::SnapLocalScale)
      .Operation("SnapValue", &SnapTransformValue::SnapValue)
      .Operation("snapVector3", &SnapTransformValue::snapVector3)
      .Operation("snapFloat", &SnapTransformValue::snapFloat);
}

void SnapTransformValue::SnapLocalPosition() {
  transform().SetLocalPosition(snapVector3(transform().localPosition(), localPositionSnapUnit));
}

void SnapTransformValue::SnapLocalRotaiton() {
  // Works on the three Euler angles one by one, each rounded to its own unit.
  transform().SetLocalEulerAngles(snapVector3(transform().localEulerAngles(), localRotationSnapUnit));
}

void SnapTransformValue::SnapLocalScale() {
  transform().SetLocalScale(snapVector3(transform().localScale(), localScaleSnapUnit));
}

void SnapTransformValue::SnapValue() {
  // The three steps touch separate properties, each with its own unit, so none depends on
  // another's result.
  SnapLocalPosition();
  SnapLocalRotaiton();
  SnapLocalScale();
}

engine::Vec3 SnapTransformValue::snapVector3(engine::Vec3 targetValue, engine::Vec3 snapVector3Unit) {
  return {snapFloat(targetValue.x, snapVector3Unit.x), snapFloat(targetValue.y, snapVector3Unit.y),
          snapFloat(targetValue.z, snapVector3Unit.z)};
}

float SnapTransformValue::snapFloat(float targetValue, float snapFloatUnit) {
  // The test on the unit also keeps the division below from dividing by zero.
  if (snapFloatUnit <= 0 || targetValue == 0) return targetValue;
  // Rounding the magnitude and putting the sign back at the end treats both directions alike: with
  // a unit of 0.25, 0.4 becomes 0.5 and -0.4 becomes -0.5.
  const float magnitude = std::fabs(targetValue);
  const float below = std::trunc(magnitude / snapFloatUnit) * snapFloatUnit;
  // The strict comparison sends an exact half down. With a unit of 0.25, 0.375 has 0.25 below it
  // and 0.125 left over, which isn't more than half a unit, so the result is 0.25.
  const float snapped = magnitude - below > snapFloatUnit * 0.5f ? below + snapFloatUnit : below;
  return targetValue < 0 ? -snapped : snapped;
}

// --- AnchorLocalPosition ---

void AnchorLocalPosition::Describe(engine::Type<AnchorLocalPosition>& type) {
  type.Base<engine::Component>()
      .Field("anchorValue", &AnchorLocalPosition::anchorValue)
      .Field("targetPosition", &AnchorLocalPosition::targetPosition)
      .Operation("SetToAnchorPositionWithoutChangeChildren",
                 &AnchorLocalPosition::SetToAnchorPositionWithoutChangeChildren)
      .Operation("SetToTargetPositionWithoutChangeChildren",
                 &AnchorLocalPosition::SetToTargetPositionWithoutChangeChildren);
}

// Starts the target at the current place, so applying it before it has been edited moves nothing.
void AnchorLocalPosition::OnEditorReset() { targetPosition = transform().localPosition(); }

void AnchorLocalPosition::SetToAnchorPositionWithoutChangeChildren() {
  // The factors apply to the current local position, not to a remembered one, so running this
  // again multiplies again: with a factor of 0.5, an x of 8 becomes 4 and then 2. The result also
  // replaces the targetPosition set before.
  targetPosition = transform().localPosition() * anchorValue;
  SetToTargetPositionWithoutChangeChildren();
}

void AnchorLocalPosition::SetToTargetPositionWithoutChangeChildren() {
  engine::Transform& self = transform();
  // Has to be read before the move, as the shift is the difference between the two world
  // positions. The shift is measured in world space because the children are put back by their
  // world positions, while the target is a local one.
  engine::Vec3 before = self.position();
  self.SetLocalPosition(targetPosition);
  engine::Vec3 moved = self.position() - before;
  // The children were carried along by the move, so each is set back by the same shift. If the
  // object goes from x 2 to x 5, a child at 7 is carried to 10 and returned to 7. Direct children
  // are enough, since deeper ones follow their own parents.
  for (engine::Transform* child : self.children()) child->SetPosition(child->position() - moved);
}

// --- SetParentTransform ---

void SetParentTransform::Describe(engine::Type<SetParentTransform>& type) {
  type.Base<engine::Component>()
      .Field("targetParent", &SetParentTransform::targetParent)
      .Field("initInAwake", &SetParentTransform::initInAwake)
      .Field("worldPositionStays", &SetParentTransform::worldPositionStays)
      .Operation("Init", &SetParentTransform::Init);
}

void SetParentTransform::OnCreate() {
  // The flag picks which of the two hooks calls Init, so the parent is set once as long as the
  // flag keeps its value between them.
  if (initInAwake) Init();
}

void SetParentTransform::OnStart() {
  if (!initInAwake) Init();
}

// worldPositionStays decides whether the object keeps its world pose or its local values under the
// new parent.
void SetParentTransform::Init() { transform().SetParent(targetParent.Get(), worldPositionStays); }

// --- TransformTrack ---

void TransformTrack::Describe(engine::Type<TransformTrack>& type) {
  type.Base<engine::Component>()
      .Field("tempValue", &TransformTrack::tempValue)
      .Field("targetTrackPositionTransform", &TransformTrack::targetTrackPositionTransform)
      .Field("currentPositionTransform", &TransformTrack::currentPositionTransform)
      .Field("targetPositionValue", &TransformTrack::targetPositionValue)
      .Field("trackPositionFlag", &TransformTrack::trackPositionFlag)
      .Field("trackPositionUseLocalSpace", &TransformTrack::trackPositionUseLocalSpace)
      .Field("targetTrackRotationTransform", &TransformTrack::targetTrackRotationTransform)
      .Field("currentRotationTransform", &TransformTrack::currentRotationTransform)
      .Field("targetRotaitionValue", &TransformTrack::targetRotaitionValue)
      .Field("trackRotationFlag", &TransformTrack::trackRotationFlag)
      .Field("trackRotationUseLocalSpace", &TransformTrack::trackRotationUseLocalSpace)
      .Operation("TrackInfo", &TransformTrack::TrackInfo)
      .Operation("GetTargetValue", &TransformTrack::GetTargetValue);
}

void TransformTrack::OnEditorReset() {
  // The component moves its own object by default. The sources to follow are not set here, and
  // TrackInfo skips a half that has no source.
  currentPositionTransform = &transform();
  currentRotationTransform = &transform();
}

engine::Vec3 TransformTrack::GetTargetValue(engine::Vec3 target, engine::Vec3 source, engine::Vec3 flag) {
  engine::Vec3 out;
  // The flag is both a switch and a factor. Target (10, 20, 30), source (1, 2, 3) and flag (1, 0,
  // 0.5) give (10, 2, 15); a negative flag keeps the source just as 0 does.
  for (int i = 0; i < 3; ++i) out[i] = flag[i] > 0 ? target[i] * flag[i] : source[i];
  return out;
}

void TransformTrack::TrackInfo() {
  // Position and rotation are tracked separately, each with its own follower, source, flags and
  // space. A half whose follower or source is absent is skipped without stopping the other.
  if (engine::Transform* follower = currentPositionTransform.Get()) {
    if (engine::Transform* source = targetTrackPositionTransform.Get()) {
      bool local = trackPositionUseLocalSpace;
      // The follower's own value goes in as the fallback, so components that are switched off are
      // written back as they were. Reading and writing must use the same space for that to hold.
      tempValue = local ? follower->localPosition() : follower->position();
      targetPositionValue =
          GetTargetValue(local ? source->localPosition() : source->position(), tempValue, trackPositionFlag);
      local ? follower->SetLocalPosition(targetPositionValue) : follower->SetPosition(targetPositionValue);
    }
  }
  if (engine::Transform* follower = currentRotationTransform.Get()) {
    if (engine::Transform* source = targetTrackRotationTransform.Get()) {
      bool local = trackRotationUseLocalSpace;
      // tempValue is shared by both halves: when both run, it ends up holding the follower's
      // angles from before this write, not its position.
      tempValue = local ? follower->localEulerAngles() : follower->eulerAngles();
      targetRotaitionValue =
          GetTargetValue(local ? source->localEulerAngles() : source->eulerAngles(), tempValue, trackRotationFlag);
      local ? follower->SetLocalEulerAngles(targetRotaitionValue) : follower->SetEulerAngles(targetRotaitionValue);
    }
  }
}

// --- Templates ---

void SceneObjectTemplateList::Describe(engine::Type<SceneObjectTemplateList>& type) {
  type.Base<engine::Component>()
      .Field("templates", &SceneObjectTemplateList::templates)
      .Operation("SortTemplateList", &SceneObjectTemplateList::SortTemplateList)
      .Operation("GetTemplate", &SceneObjectTemplateList::GetTemplate);
}

void SceneObjectTemplateList::SortTemplateList() {
  // Empty entries go first, so they take no part in the order or in the name check, and the
  // indices in the log count the cleaned list.
  std::erase_if(templates, [](const engine::TemplatePath& entry) { return entry.path.empty(); });
  ExtensityMethod::SortSafely(templates, [](const engine::TemplatePath& a, const engine::TemplatePath& b) {
    return ExtensityMethod::CultureCompare(TemplateName(a), TemplateName(b));
  });
  // Sorting brings equal names together, so comparing neighbours is enough. "a/tree" and "b/tree"
  // conflict although their paths differ. A conflict is only logged and both entries stay; three
  // entries of one name give two messages. Starting at 1 also copes with an empty list.
  for (size_t i = 1; i < templates.size(); ++i) {
    if (TemplateName(templates[i]) == TemplateName(templates[i - 1])) {
      engine::LogError("{}Error name Conflict with element index {} and {}", sceneObject().name(), i - 1, i);
    }
  }
}

engine::TemplatePath SceneObjectTemplateList::GetTemplate(const std::string& name) const {
  // Walks backwards so that the last of several equal names wins. The name has to match exactly,
  // without its folder.
  for (auto it = templates.rbegin(); it != templates.rend(); ++it) {
    if (TemplateName(*it) == name) return *it;
  }
  return {};
}

void SceneObjectTemplateReplace::Describe(engine::Type<SceneObjectTemplateReplace>& type) {
  type.Base<engine::Component>()
      .Field("targetTemplate", &SceneObjectTemplateReplace::targetTemplate)
      .Field("templateList", &SceneObjectTemplateReplace::templateList)
      .Field("useTemplateName", &SceneObjectTemplateReplace::useTemplateName)
      .Field("ignoreLocalScale", &SceneObjectTemplateReplace::ignoreLocalScale)
      .Operation("CopyTransformInfo", &SceneObjectTemplateReplace::CopyTransformInfo);
}

void SceneObjectTemplateReplace::CopyTransformInfo(engine::Transform* source, engine::Transform* target,
                                                   bool useTemplateName, bool ignoreLocalScale) {
  if (source == nullptr || target == nullptr) return;
  if (!useTemplateName) target->sceneObject().SetName(source->sceneObject().name());
  // Read before anything is changed, so ignoreLocalScale gives back the scale the target came
  // with.
  engine::Vec3 ownScale = target->localScale();
  // The parent comes first: the sibling index counts among that parent's children, and the local
  // pose copied below means the same place only under the same parent.
  target->SetParent(source->parent(), false);
  target->SetSiblingIndex(source->GetSiblingIndex());
  target->SetLocalPosition(source->localPosition());
  target->SetLocalRotation(source->localRotation());
  // The scale is written in both cases; the flag merely chooses whose scale it is.
  target->SetLocalScale(ignoreLocalScale ? ownScale : source->localScale());
}

}  // namespace game
