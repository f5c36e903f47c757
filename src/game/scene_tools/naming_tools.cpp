/*
 * Edits scene objects in bulk through small, separate components whose work is started by
 * registered operations; SetObjectLayer and ModNumbers also run from engine callbacks. The longest
 * path is the fixer's: CacheTagsAndLayers walks the roots into trees of TagsAndLayersFixerData,
 * and UseCacheTagsAndLayers later finds a root's tree by name and follows it down by child index,
 * turning layer names back into current numbers. The cache must therefore be filled before layers
 * are renumbered, and child order must not change in between. CreateDisplayCar also has two steps:
 * GetObjectPath fills the path list that CreateDisplayObj deletes by.
 */
#include "game/scene_tools/naming_tools.h"

#include <algorithm>
#include <cctype>

#include "engine/base/log.h"
#include "engine/reflect/type.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/core/utility/extensity_method.h"

namespace game {
using ExtensityMethodLibrary::ExtensityMethod;
namespace {

// The string is the name reflection knows the type by, so changing one breaks whatever refers to
// the type by its old name.
engine::Registration<TagsAndLayersFixer> fixerRegistration("TagsAndLayersFixer");
engine::Registration<SetObjectLayer> layerRegistration("SetObjectLayer");
engine::Registration<MultipleRename> renameRegistration("MultipleRename");
engine::Registration<CreateDisplayCar> displayRegistration("CreateDisplayCar");
engine::Registration<ModNumbers> modRegistration("ModNumbers");
engine::Registration<ParseProjectSetting> parseRegistration("ParseProjectSetting");
engine::Registration<MultipleTemplatesManager> templatesRegistration("MultipleTemplatesManager");

// Accepts one optional sign and then digits only: "12" and "-3" pass, while "", "-" and "1.5" do
// not. The length is not limited, because the text is never converted to a number.
bool IsWholeNumber(std::string_view text) {
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// The cast to unsigned char matters because std::isspace is undefined for negative values, which
// bytes outside ASCII can have where char is signed.
void TrimEnd(std::string& text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
}

}  // namespace

// --- TagsAndLayersFixerData ---

void TagsAndLayersFixerData::Describe(engine::Type<TagsAndLayersFixerData>& type) {
  // The field `childs` holds records of this same type, so one described record carries a whole
  // tree.
  type.Field("name", &TagsAndLayersFixerData::name)
      .Field("item", &TagsAndLayersFixerData::item)
      .Field("childIndex", &TagsAndLayersFixerData::childIndex)
      .Field("targetTagName", &TagsAndLayersFixerData::targetTagName)
      .Field("targetLayerName", &TagsAndLayersFixerData::targetLayerName)
      .Field("oldLayerIndex", &TagsAndLayersFixerData::oldLayerIndex)
      .Field("childs", &TagsAndLayersFixerData::childs);
}

// A record made this way is the top of a tree and keeps childIndex at -1; a null target leaves the
// defaults.
TagsAndLayersFixerData::TagsAndLayersFixerData(engine::Transform* targetItem, bool requireChildDatas) {
  if (targetItem != nullptr) Record(*targetItem, requireChildDatas);
}

// Records the child at `index` of `parent`. The index is stored before the range check, so a
// record that fails it still says which slot was asked for, with its name and tag left empty.
TagsAndLayersFixerData::TagsAndLayersFixerData(engine::Transform* parent, int index, bool requireChildDatas) {
  if (parent == nullptr) return;
  childIndex = index;
  if (index < 0 || index >= parent->childCount()) {
    engine::LogError("{}: Out Range Child Index {} of {}", parent->sceneObject().Path(), index,
                     parent->sceneObject().name());
    return;
  }
  Record(*parent->GetChild(index), requireChildDatas);
}

// Copies the object's state and, if asked, its whole subtree: the child constructor calls Record
// again with true at every level. The layer is kept both as a number and as a name, but only the
// name is used to restore it, which is what lets it survive a renumbering.
void TagsAndLayersFixerData::Record(engine::Transform& target, bool requireChildDatas) {
  engine::SceneObject& object = target.sceneObject();
  name = object.name();
  item = &target;
  targetTagName = object.tag();
  oldLayerIndex = object.layer();
  targetLayerName = std::string(object.world().LayerName(oldLayerIndex));
  // Both cases are only reported; the record is kept, and its tag can still be restored.
  if (oldLayerIndex == -1) {
    engine::LogError("{}: Error Layer of {}", object.Path(), name);
  } else if (targetLayerName.empty()) {
    engine::LogError("{}: Error Empty Layer Index of {}", object.Path(), oldLayerIndex);
  }
  if (!requireChildDatas) return;
  // Children are added from 0 upwards, so a record's place in `childs` equals its childIndex at
  // the time of recording.
  for (int i = 0; i < target.childCount(); ++i) childs.emplace_back(&target, i, true);
}

// Looks at the given list only, not at the records nested in `childs`. The first match wins, and
// the pointer is good only until the list is changed.
const TagsAndLayersFixerData* TagsAndLayersFixerData::GetDataByName(const std::vector<TagsAndLayersFixerData>& list,
                                                                    const std::string& name) {
  for (const TagsAndLayersFixerData& data : list) {
    if (data.name == name) return &data;
  }
  return nullptr;
}

// Writes this record onto `targetItem`, which need not be the object it was recorded from, and
// points `item` at it. The tag goes first and does not depend on the layer: when the layer name is
// no longer known, the object keeps its present layer but still gets its tag.
void TagsAndLayersFixerData::UseCacheInfos(engine::Transform* targetItem, bool requireChildUseCacheInfo) {
  if (targetItem == nullptr) return;
  engine::SceneObject& object = targetItem->sceneObject();
  item = targetItem;
  object.SetTag(targetTagName);
  // The number is looked up afresh. If "Ground" was layer 8 when cached and is 10 now, the object
  // gets 10 and oldLayerIndex stays at 8.
  int layer = object.world().LayerFromName(targetLayerName);
  if (layer < 0) {
    engine::LogError("{}: Unknow LayerName :{}", object.Path(), targetLayerName);
  } else {
    object.SetLayer(layer);
  }
  if (!requireChildUseCacheInfo) return;
  for (TagsAndLayersFixerData& child : childs) {
    // Children are matched by position, not by name, so one that was moved among its siblings
    // takes the record of the slot it now stands in. A slot that no longer exists is logged and
    // its whole branch is skipped.
    if (child.childIndex < 0 || child.childIndex >= targetItem->childCount()) {
      engine::LogError("{}: {} didn't contant with child Index {}", object.Path(), object.name(), child.childIndex);
      continue;
    }
    child.UseCacheInfos(targetItem->GetChild(child.childIndex), true);
  }
}

// --- TagsAndLayersFixer ---

void TagsAndLayersFixer::Describe(engine::Type<TagsAndLayersFixer>& type) {
  type.Base<engine::Component>()
      .Field("roots", &TagsAndLayersFixer::roots)
      .Field("tags", &TagsAndLayersFixer::tags)
      .Field("layers", &TagsAndLayersFixer::layers)
      .Field("datas", &TagsAndLayersFixer::datas)
      .Operation("CacheTagsAndLayers", &TagsAndLayersFixer::CacheTagsAndLayers)
      .Operation<void()>("UseCacheTagsAndLayers", &TagsAndLayersFixer::UseCacheTagsAndLayers);
}

// Starts from an empty list, so records of earlier roots do not linger. Null roots are skipped,
// which means `datas` and `roots` need not line up by index; this is why restoring searches by
// name.
void TagsAndLayersFixer::CacheTagsAndLayers() {
  datas.clear();
  for (const auto& root : roots) {
    if (engine::Transform* top = root.Get()) datas.emplace_back(top, true);
  }
}

// Root names must be distinct and unchanged since caching: the search takes the first record of
// that name, and a root without one is logged and left as it is.
void TagsAndLayersFixer::UseCacheTagsAndLayers() {
  for (const auto& root : roots) {
    engine::Transform* top = root.Get();
    if (top == nullptr) continue;
    auto it = std::find_if(datas.begin(), datas.end(), [top](const TagsAndLayersFixerData& data) {
      return data.name == top->sceneObject().name();
    });
    if (it == datas.end()) {
      engine::LogError("{}: Can not find Data of {}", top->sceneObject().Path(), top->sceneObject().name());
      continue;
    }
    it->UseCacheInfos(top, true);
  }
}

// --- SetObjectLayer ---

void SetObjectLayer::Describe(engine::Type<SetObjectLayer>& type) {
  type.Base<engine::Component>()
      .Field("targetlayerName", &SetObjectLayer::targetlayerName)
      .Field("includeChildren", &SetObjectLayer::includeChildren)
      .Field("initInAwake", &SetObjectLayer::initInAwake)
      .Operation("SetToTargetLayer", &SetObjectLayer::SetToTargetLayer);
}

// Starts the setting from the layer the object already has, so adding the component changes
// nothing until another name is entered.
void SetObjectLayer::OnEditorReset() { targetlayerName = std::string(world().LayerName(sceneObject().layer())); }

// The same flag is tested the opposite way in OnStart, so the layer is set in exactly one of the
// two callbacks.
void SetObjectLayer::OnCreate() {
  if (initInAwake) SetToTargetLayer();
}

void SetObjectLayer::OnStart() {
  if (!initInAwake) SetToTargetLayer();
}

void SetObjectLayer::SetToTargetLayer() {
  int layer = world().LayerFromName(targetlayerName);
  if (layer < 0) {
    // An unknown layer changes nothing, rather than sending the objects to some layer by accident.
    engine::LogError("{}: there is no layer {}", sceneObject().Path(), targetlayerName);
    return;
  }
  ExtensityMethod::SetObjectLayer(sceneObject(), layer, includeChildren);
}

// --- MultipleRename ---

void MultipleRename::Describe(engine::Type<MultipleRename>& type) {
  type.Base<engine::Component>()
      .Field("oldName", &MultipleRename::oldName)
      .Field("targetName", &MultipleRename::targetName)
      .Field("addTailMark", &MultipleRename::addTailMark)
      .Operation("RenameObject", &MultipleRename::RenameObject)
      .Operation("RenameWithMeshName", &MultipleRename::RenameWithMeshName)
      .Operation("RenameWithTrimDuplicationTrail", &MultipleRename::RenameWithTrimDuplicationTrail);
}

// Tries three modes in order: a tail mark, a whole new name when oldName holds a "*" anywhere, and
// otherwise a plain text replacement.
void MultipleRename::RenameObject() {
  engine::SceneObject& object = sceneObject();
  std::string name = object.name();
  if (addTailMark) {
    // The test makes the operation repeatable: with the mark "_L", "Door" becomes "Door_L" and
    // stays so on a second run.
    if (!name.ends_with(targetName)) object.SetName(name + targetName);
    return;
  }
  if (oldName.find('*') != std::string::npos) {
    object.SetName(targetName);
    return;
  }
  if (oldName.empty()) return;  // an empty pattern matches nowhere, rather than everywhere
  // The search goes on behind the inserted text, so a targetName that contains oldName cannot be
  // matched again without end. With "a" to "aa", "bab" becomes "baab": the replacement is made at
  // 1 and the next search starts at 3.
  for (size_t at = name.find(oldName); at != std::string::npos; at = name.find(oldName, at + targetName.size())) {
    name.replace(at, oldName.size(), targetName);
  }
  object.SetName(name);
}

void MultipleRename::RenameWithMeshName() {
  auto* renderer = sceneObject().GetComponent<engine::MeshRenderer>();
  // The name is taken over only when the mesh is both named and actually there to draw, so a
  // missing mesh does not rename the object.
  if (renderer != nullptr && !renderer->mesh.empty() && renderer->drawnMesh() != nullptr) {
    sceneObject().SetName(renderer->mesh);
  }
}

// Cuts a copy number in brackets from the name: in "Rock (3)" the "(" is at 5, the text between
// the brackets is a whole number, and "Rock " is left, which TrimEnd makes "Rock". "Door (left)"
// keeps its brackets because they hold no number.
void MultipleRename::RenameWithTrimDuplicationTrail() {
  std::string name = sceneObject().name();
  size_t close = name.rfind(')');
  if (close != std::string::npos) {
    size_t open = name.rfind('(', close);
    if (open != std::string::npos) {
      if (IsWholeNumber(std::string_view(name).substr(open + 1, close - open - 1))) name.erase(open);
    } else if (IsWholeNumber(std::string_view(name).substr(close + 1))) {
      name.erase(0, close);
    }
  }
  TrimEnd(name);
  sceneObject().SetName(name);
}

// --- CreateDisplayCar ---

void CreateDisplayCar::Describe(engine::Type<CreateDisplayCar>& type) {
  type.Base<engine::Component>()
      .Field("components", &CreateDisplayCar::components)
      .Field("childComponents", &CreateDisplayCar::childComponents)
      .Field("deletedObjectPaths", &CreateDisplayCar::deletedObjectPaths)
      .Field("objlist", &CreateDisplayCar::objlist)
      .Operation("GetObjectPath", &CreateDisplayCar::GetObjectPath)
      .Operation("CreateDisplayObj", &CreateDisplayCar::CreateDisplayObj);
}

void CreateDisplayCar::GetObjectPath() {
  // Must come first, since the loop below dereferences every entry.
  ExtensityMethod::ClearNullItem(objlist);
  // The closing slash limits the match to objects below this one: with "Car/", "Car/Door" is cut
  // to "Door" while "Car2/Door" stays whole. CreateDisplayObj needs the short form, as it looks
  // paths up from its own transform.
  const std::string own = ExtensityMethod::GetPath(transform(), true) + "/";
  for (const auto& entry : objlist) {
    std::string path = ExtensityMethod::GetPath(*entry, true);
    if (path.starts_with(own)) path.erase(0, own.size());
    // New paths are added to those already listed, so the operation can be run again with another
    // objlist without losing or repeating entries.
    if (std::find(deletedObjectPaths.begin(), deletedObjectPaths.end(), path) == deletedObjectPaths.end()) {
      deletedObjectPaths.push_back(path);
    }
  }
}

// Strips the object in two stages, components first and then the child objects named by path. This
// component and transforms are spared in the component stage, even when a listed type would cover
// them.
void CreateDisplayCar::CreateDisplayObj() {
  engine::World& world = this->world();
  auto typeOf = [](const std::string& name) -> const engine::TypeInfo* {
    const engine::TypeInfo* type = engine::FindType(name);
    if (type == nullptr) engine::LogError("get Compoennt Error {}", name);
    return type;
  };
  // A component of a derived type matches too, so naming a base type removes its subclasses as
  // well. One without type information never matches.
  auto isA = [](const engine::Component& component, const engine::TypeInfo& type) {
    const engine::TypeInfo* own = engine::TypeOfObject(component);
    return own != nullptr && own->IsA(type);
  };
  // Matches are gathered here and destroyed after the loops, because destroying one at once would
  // change the component list being walked.
  std::vector<engine::Object*> doomed;
  for (const std::string& name : components) {
    if (name.empty()) continue;
    const engine::TypeInfo* type = typeOf(name);
    if (type == nullptr) continue;
    for (const auto& component : sceneObject().components()) {
      if (component.get() != this && isA(*component, *type) && !dynamic_cast<engine::Transform*>(component.get())) {
        doomed.push_back(component.get());
        // On the object itself an entry removes only the first match, unlike childComponents
        // below, where each match on an object is taken.
        break;
      }
    }
  }
  for (const std::string& name : childComponents) {
    if (name.empty()) continue;
    const engine::TypeInfo* type = typeOf(name);
    if (type == nullptr) continue;
    std::vector<engine::Component*> found = ExtensityMethod::GetComponentsInChildren(sceneObject(), name, true);
    // That walk finds one a type per object; a second of the same type on one object goes too.
    std::vector<engine::SceneObject*> objects;
    for (engine::Component* one : found) objects.push_back(&one->sceneObject());
    for (engine::SceneObject* object : objects) {
      for (const auto& component : object->components()) {
        if (component.get() != this && isA(*component, *type) && !dynamic_cast<engine::Transform*>(component.get())) {
          doomed.push_back(component.get());
        }
      }
    }
  }
  for (engine::Object* one : doomed) world.DestroyImmediate(one);
  std::vector<engine::SceneObject*> deleted;
  for (const std::string& path : deletedObjectPaths) {
    if (path.empty()) continue;
    // A path that leads to nothing is passed over without a message.
    if (engine::Transform* found = transform().Find(path)) deleted.push_back(&found->sceneObject());
  }
  for (engine::SceneObject* object : deleted) world.DestroyImmediate(object);
}

// --- ModNumbers ---

void ModNumbers::Describe(engine::Type<ModNumbers>& type) {
  type.Base<engine::Component>()
      .Field("numerator", &ModNumbers::numerator)
      .Field("denominator", &ModNumbers::denominator)
      .Field("resultNumerator", &ModNumbers::resultNumerator)
      .Field("resultDenominator", &ModNumbers::resultDenominator)
      .Field("maxModNumber", &ModNumbers::maxModNumber)
      .Operation("CaculeteFraction", &ModNumbers::CaculeteFraction);
  // GetMaxMod divides the caller's numbers in place, which a call by name could not hand back: not an operation.
}

// Counting down makes the first hit the largest common divisor within the limit: for 12 and 18
// with a limit of 10, n = 6 leaves 2 and 3 and returns 6. Both arguments are changed in place.
int ModNumbers::GetMaxMod(int& a, int& b, int countLenght) {
  for (int n = countLenght; n >= 1; --n) {
    if (a % n != 0 || b % n != 0) continue;
    a /= n;
    b /= n;
    return n;
  }
  return 1;
}

// Works on copies, so numerator and denominator keep what was entered and the result can be
// computed again every frame. With maxModNumber at 0 or below, the fraction is copied over
// unreduced.
void ModNumbers::CaculeteFraction() {
  resultNumerator = numerator;
  resultDenominator = denominator;
  if (maxModNumber <= 0) return;
  // Every number divides 0, so 0 over 0 would divide for ever: it stays as it is.
  if (resultNumerator == 0 && resultDenominator == 0) return;
  // One pass may not be enough when the common divisor exceeds the limit. With 100, 400/600
  // becomes 4/6, then 2/3, and the third pass returns 1 and ends the loop. A prime factor above
  // the limit remains: 202/303 share only 101 and stay as they are.
  for (;;) {
    if (GetMaxMod(resultNumerator, resultDenominator, maxModNumber) <= 1) break;
  }
}

void ParseProjectSetting::Describe(engine::Type<ParseProjectSetting>& type) {
  type.Base<engine::Component>().Operation("ParseTagsAndLayers", &ParseProjectSetting::ParseTagsAndLayers);
}

void ParseProjectSetting::ParseTagsAndLayers() {
  std::vector<std::string> layers;
  for (const std::string& name : world().LayerNames()) {
    // Unnamed layers are dropped, so a position in this list is not a layer number.
    if (!name.empty()) layers.push_back(name);
  }
  for (TagsAndLayersFixer* fixer : sceneObject().GetComponentsInChildren<TagsAndLayersFixer>(true)) {
    // Overwrites both lists on each fixer. Caching and restoring read neither of them, so running
    // this does not affect recorded data.
    fixer->tags = world().TagNames();
    fixer->layers = layers;
  }
}
void MultipleTemplatesManager::Describe(engine::Type<MultipleTemplatesManager>& type) {
  type.Base<engine::Component>();
}

}  // namespace game
