/*
 * Gathers components of a named type from the scene and narrows the list by conditions, so that a
 * bulk edit touches only what is left. SceneObjectSelector owns the list: SearchType refills it
 * from the roots, and each condition reaches it through targetSelector and erases entries in place
 * by way of Results and Cull. Conditions run one after another therefore combine, each seeing only
 * what the previous one kept, until a new search starts over. MaterialReplace stands at the end
 * and swaps material names on the renderers still listed.
 */
#include "game/scene_tools/object_selector.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "engine/base/log.h"
#include "engine/reflect/type.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/textures.h"
#include "engine/scene/editor_outline.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/utility/extensity_method.h"

namespace game {
using ExtensityMethodLibrary::ExtensityMethod;
namespace {

// These names are also how types are found from text: targetTypeName and targetComponentName hold
// such a string, so a renamed entry would no longer be found by settings that use the old one.
engine::Registration<SceneObjectSelector> selectorRegistration("SceneObjectSelector");
engine::Registration<SelectorCondition> conditionRegistration("SelectorCondition");
engine::Registration<SelectorComponentCondition> componentRegistration("SelectorComponentCondition");
engine::Registration<SelectorEditorFlagCondition> flagRegistration("SelectorEditorFlagCondition");
engine::Registration<SelectorImageCondition> imageRegistration("SelectorImageCondition");
engine::Registration<SelectorMeshFilterCondition> meshRegistration("SelectorMeshFilterCondition");
engine::Registration<SelectorNameCondition> nameRegistration("SelectorNameCondition");
engine::Registration<SelectorRendererCondition> rendererRegistration("SelectorRendererCondition");
engine::Registration<SelectorTagAndLayerCondition> tagRegistration("SelectorTagAndLayerCondition");
engine::Registration<SelectorTextCondition> textRegistration("SelectorTextCondition");
engine::Registration<SelectorTransformCondition> transformRegistration("SelectorTransformCondition");
engine::Registration<MaterialReplace> replaceRegistration("MaterialReplace");
// GetFilterStr reads this table back to turn a value into its name, so a new AssetType value needs
// a row here or its filter shows a number instead.
engine::EnumRegistration<SceneObjectSelector::AssetType> assetTypes(
    "SceneObjectSelector.AssetType",
    {{"All", SceneObjectSelector::AssetType::All},
     {"Scene", SceneObjectSelector::AssetType::Scene},
     {"Model", SceneObjectSelector::AssetType::Model},
     {"Template", SceneObjectSelector::AssetType::Template},
     {"Script", SceneObjectSelector::AssetType::Script},
     {"AudioMixer", SceneObjectSelector::AssetType::AudioMixer},
     {"AudioClip", SceneObjectSelector::AssetType::AudioClip},
     {"Mesh", SceneObjectSelector::AssetType::Mesh},
     {"Material", SceneObjectSelector::AssetType::Material},
     {"Shader", SceneObjectSelector::AssetType::Shader},
     {"Texture", SceneObjectSelector::AssetType::Texture},
     {"Sprite", SceneObjectSelector::AssetType::Sprite},
     {"Font", SceneObjectSelector::AssetType::Font},
     {"GUISkin", SceneObjectSelector::AssetType::GUISkin},
     {"AnimationClip", SceneObjectSelector::AssetType::AnimationClip},
     {"RuntimeAnimatorController", SceneObjectSelector::AssetType::RuntimeAnimatorController},
     {"PhysicMaterial", SceneObjectSelector::AssetType::PhysicMaterial}});

// Works byte by byte, so it suits plain ASCII names. The cast is needed because std::toupper is
// undefined for negative values other than EOF.
std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// An empty word is found in every text, so `ignoreEmpty` decides what a blank entry means. Except
// lists pass true, and a blank removes nothing; expect lists pass false, and a blank lets
// everything through. An empty list gives false, which is why callers test expect lists for
// emptiness first.
bool ContainsAny(const std::string& text, const std::vector<std::string>& words, bool ignoreEmpty) {
  return std::any_of(words.begin(), words.end(), [&](const std::string& word) {
    return !(ignoreEmpty && word.empty()) && text.find(word) != std::string::npos;
  });
}

// An unknown type name gives the same answer as an object without that component. Derived types
// count as a match.
bool HasComponentNamed(const engine::SceneObject& object, const std::string& typeName) {
  const engine::TypeInfo* wanted = engine::FindType(typeName);
  if (wanted == nullptr) return false;
  return std::any_of(object.components().begin(), object.components().end(), [wanted](const auto& component) {
    const engine::TypeInfo* own = engine::TypeOfObject(*component);
    return own != nullptr && own->IsA(*wanted);
  });
}

// Except removes what matches any entry; expect, when it lists something, keeps what matches one.
template <class Matches>
bool PassesLists(const std::vector<std::string>& except, const std::vector<std::string>& expect, Matches matches) {
  // Except is tested first and wins: an entry standing in both lists removes the item.
  for (const std::string& entry : except) {
    if (matches(entry)) return false;
  }
  if (expect.empty()) return true;
  return std::any_of(expect.begin(), expect.end(), matches);
}

// Single and multi flags on a count of slots: both or neither remove nothing.
bool PassesCount(size_t count, bool single, bool multi) {
  // Equal flags cover both "neither" and "both", so from here on exactly one of them is set.
  if (single == multi) return true;
  // A count of 0 passes as single, so an item with no slots stays under the single flag and goes
  // under the multi flag.
  return single ? count <= 1 : count > 1;
}

}  // namespace

// --- SceneObjectSelector ---

void SceneObjectSelector::Describe(engine::Type<SceneObjectSelector>& type) {
  type.Base<engine::Component>()
      .Field("targetTypeName", &SceneObjectSelector::targetTypeName)
      .Field("results", &SceneObjectSelector::results)
      .Field("includeInactive", &SceneObjectSelector::includeInactive)
      .Field("roots", &SceneObjectSelector::roots)
      .Operation("SearchType", &SceneObjectSelector::SearchType)
      .Operation("GetFilterStr", &SceneObjectSelector::GetFilterStr)
      .Operation("IsSubAssetType", &SceneObjectSelector::IsSubAssetType)
      .Operation("RenameWithChildCount", &SceneObjectSelector::RenameWithChildCount)
      .Operation("indexOfCountId", &SceneObjectSelector::indexOfCountId)
      .Operation("FirstOrLastChildren", &SceneObjectSelector::FirstOrLastChildren)
      .Operation("SetParent", &SceneObjectSelector::SetParent);
}

// Makes the component's own object the first root, so a new selector searches its own subtree.
void SceneObjectSelector::OnEditorReset() { roots.emplace_back(&transform()); }

// The selection is boxed in yellow, so that a screenshot shows what a bulk edit would touch.
void SceneObjectSelector::OnEditorOutline(engine::EditorOutline& outline) {
  for (const auto& result : results) {
    engine::Component* component = result.Get();
    // References can go null between searches, and inactive objects are not drawn, so neither gets
    // a box.
    if (component == nullptr || !component->sceneObject().activeInHierarchy()) continue;
    auto* renderer = component->sceneObject().GetComponent<engine::MeshRenderer>();
    engine::Bounds box = renderer ? renderer->worldBounds() : engine::Bounds{};
    // Without a renderer, or with empty bounds, a box of one unit at the object's position stands
    // in, so the result can still be seen.
    if (box.empty()) {
      outline.Box(component->transform().position(), engine::Vec3{1, 1, 1}, engine::Color{1, 0.92f, 0.02f, 1});
    } else {
      outline.Box(box.center(), box.extents() * 2.02f, engine::Color{1, 0.92f, 0.02f, 1});
    }
  }
}

// Throws away the previous results, including whatever conditions had already narrowed, and
// collects again root by root. Where one root lies below another, the same component can be listed
// twice; CullDuplicateItems removes such repeats.
void SceneObjectSelector::SearchType() {
  results.clear();
  for (size_t i = 0; i < roots.size(); ++i) {
    engine::Transform* root = roots[i].Get();
    if (root == nullptr) {
      engine::LogError("{}: Null Root Item Elemnt At Index{}", sceneObject().Path(), i);
      continue;
    }
    // Tested after the null check, so missing roots are reported even while no type is set.
    if (targetTypeName.empty()) continue;
    for (engine::Component* found :
         ExtensityMethod::GetComponentsInChildren(root->sceneObject(), targetTypeName, includeInactive)) {
      results.emplace_back(found);
    }
  }
}

// Builds a search string: Mesh gives "t:Mesh", while All has its own word, "t:object", and ignores
// its registered name. A value without a registered name falls back to its number.
std::string SceneObjectSelector::GetFilterStr(AssetType targetType) {
  if (targetType == AssetType::All) return "t:object";
  const engine::EnumInfo* names = engine::FindEnum(typeid(AssetType));
  const std::string* name = names ? names->NameOf(static_cast<int64_t>(targetType)) : nullptr;
  return "t:" + (name ? *name : std::to_string(static_cast<int>(targetType)));
}

bool SceneObjectSelector::IsSubAssetType(AssetType assetType) {
  return assetType == AssetType::Mesh || assetType == AssetType::Sprite || assetType == AssetType::AnimationClip;
}

// glm::min works on each axis by itself, so the result may be a point that is neither input: (1,
// 5, 2) and (3, 4, 2) give (1, 4, 2). Repeated over many points, it yields the lower corner of
// their box, as CheckMaxPosiiton yields the upper one.
engine::Vec3 SceneObjectSelector::CheckMinPosiiton(engine::Vec3 current, engine::Vec3 min) {
  return glm::min(current, min);
}

engine::Vec3 SceneObjectSelector::CheckMaxPosiiton(engine::Vec3 current, engine::Vec3 max) {
  return glm::max(current, max);
}

// Climbs from currentRoot and returns the first node that has targetChild below it, so calling it
// for one object after another widens the root only as far as needed. A null child leaves the root
// unchanged; null comes back when no node up to the top holds the child, or when there was no root
// to start from.
engine::Transform* SceneObjectSelector::GetRootParent(engine::Transform* currentRoot, engine::Transform* targetChild) {
  if (targetChild == nullptr) return currentRoot;
  for (engine::Transform* at = currentRoot; at != nullptr; at = at->parent()) {
    if (ExtensityMethodLibrary::ExtensionObjectMethod::HasChildNode(*at, targetChild)) return at;
  }
  return nullptr;
}

// The transform itself counts as well as its ancestors. Null entries in the list never match,
// since `at` is not null inside the loop.
bool SceneObjectSelector::IsParentContain(const std::vector<engine::Ref<engine::Transform>>& list,
                                          const engine::Transform* targetTransform) {
  for (const engine::Transform* at = targetTransform; at != nullptr; at = at->parent()) {
    for (const auto& entry : list) {
      if (entry.Get() == at) return true;
    }
  }
  return false;
}

// Counts direct children only. The old count is cut first so that counts do not pile up:
// "Wheels:4" with five children becomes "Wheels:5", not "Wheels:4:5".
void SceneObjectSelector::RenameWithChildCount(engine::SceneObject* object) {
  if (object == nullptr) return;
  std::string name = object->name();
  if (int at = indexOfCountId(name); at >= 0) name.erase(static_cast<size_t>(at));
  object->SetName(name + ":" + std::to_string(object->transform().childCount()));
}

// Finds the colon whose whole remainder is an integer, so colons that belong to the name are
// passed over. In "Car:Door:12" the colon at 3 fails because "Door:12" is no number, and the one
// at 8 is returned. The result is -1 when there is none, also for "Car:", where nothing follows
// the colon.
int SceneObjectSelector::indexOfCountId(const std::string& str) {
  for (size_t at = str.find(':'); at != std::string::npos && at + 1 < str.size(); at = str.find(':', at + 1)) {
    int32_t value = 0;
    const char* begin = str.data() + at + 1;
    const char* end = str.data() + str.size();
    // std::from_chars takes a minus but no plus, so a plus is stepped over by hand. Reading *begin
    // is within the text because the loop requires a character after the colon.
    auto [stop, ec] = std::from_chars(begin + (*begin == '+' ? 1 : 0), end, value);
    // Both tests are needed: the error code rejects text that is no number or does not fit 32
    // bits, and the end check rejects "12b", where digits are only the beginning.
    if (ec == std::errc() && stop == end) return static_cast<int>(at);
  }
  return -1;
}

// Only whether `index` is odd or even matters: even picks the first child and odd the last, so a
// running counter alternates between the two ends. Negative odd values also pick the last, because
// the remainder is compared with 0. A single child is returned either way.
engine::SceneObject* SceneObjectSelector::FirstOrLastChildren(engine::Transform* root, int index) {
  if (root == nullptr || root->childCount() == 0) return nullptr;
  return &root->GetChild(index % 2 == 0 ? 0 : root->childCount() - 1)->sceneObject();
}

void SceneObjectSelector::SetParent(engine::Transform* current, engine::Transform* targetParent) {
  // Only a null `current` is caught here; a null targetParent is handed on to the transform.
  if (current != nullptr) current->SetParent(targetParent, true);
}

// --- SelectorCondition ---

void SelectorCondition::Describe(engine::Type<SelectorCondition>& type) {
  type.Base<engine::Component>()
      .Field("targetSelector", &SelectorCondition::targetSelector)
      .Operation("Reset", &SelectorCondition::Reset)
      .Operation("CullResultWithResearch", &SelectorCondition::CullResultWithResearch)
      .Operation("CullResult", &SelectorCondition::CullResult);
}

// Looks on the condition's own object only. Without a selector there, the reference is null and
// the culling functions do nothing until one is assigned.
void SelectorCondition::Reset() { targetSelector = sceneObject().GetComponent<SceneObjectSelector>(); }

// The qualified call fixes the base version, so a subclass whose own Reset calls this function
// does not end up calling itself. `typeName` must not be null, as it is assigned to a string.
void SelectorCondition::ResetFor(const char* typeName) {
  SelectorCondition::Reset();
  if (SceneObjectSelector* selector = targetSelector.Get()) selector->targetTypeName = typeName;
}

// Searches anew before culling, so the outcome depends on this condition alone. To combine several
// conditions, use this on the first and CullResult on the others, because a second search would
// bring back what the first removed.
void SelectorCondition::CullResultWithResearch() {
  if (SceneObjectSelector* selector = targetSelector.Get()) selector->SearchType();
  CullResult();
}

// Keeps the last occurrence of each component: A, B, A becomes B, A. Each entry is compared with
// all that follow it, so the time grows with the square of the list's length.
void SelectorCondition::CullDuplicateItems(std::vector<engine::Ref<engine::Component>>& list) {
  // Without this, several dead references would compare equal as null and one of them would be
  // kept.
  ExtensityMethod::ClearNullItem(list);
  std::vector<engine::Ref<engine::Component>> kept;
  for (size_t i = 0; i < list.size(); ++i) {
    bool later = std::any_of(list.begin() + static_cast<long>(i) + 1, list.end(),
                             [&](const auto& other) { return other.Get() == list[i].Get(); });
    if (!later) kept.push_back(list[i]);
  }
  list = std::move(kept);
}

// Hands out the selector's own list, not a copy, so erasing from it changes what later conditions
// and MaterialReplace see. Null entries are cleared first, which is what allows Cull to
// dereference each item.
std::vector<engine::Ref<engine::Component>>* SelectorCondition::Results() {
  SceneObjectSelector* selector = targetSelector.Get();
  if (selector == nullptr) return nullptr;
  ExtensityMethod::ClearNullItem(selector->results);
  return &selector->results;
}

// Shared by the filters: `keep` answers true for an item that stays, and the order of the
// remaining items is preserved. The predicate must not touch the results list itself, since it is
// called in the middle of the erasing. Without a selector nothing happens.
template <class Keep>
void SelectorCondition::Cull(Keep keep) {
  auto* results = Results();
  if (results == nullptr) return;
  std::erase_if(*results, [&keep](const engine::Ref<engine::Component>& item) { return !keep(*item.Get()); });
}

// --- The filters ---

void SelectorComponentCondition::Describe(engine::Type<SelectorComponentCondition>& type) {
  type.Base<SelectorCondition>()
      .Field("targetComponentName", &SelectorComponentCondition::targetComponentName)
      .Field("expectComponent", &SelectorComponentCondition::expectComponent);
}

void SelectorComponentCondition::CullResult() {
  Cull([this](engine::Component& result) {
    // The comparison serves both directions: with expectComponent false, the objects lacking the
    // type are kept. An unknown type name counts as lacking, so it then keeps everything, and with
    // expectComponent true it removes everything.
    return HasComponentNamed(result.sceneObject(), targetComponentName) == expectComponent;
  });
}

void SelectorEditorFlagCondition::Describe(engine::Type<SelectorEditorFlagCondition>& type) {
  type.Base<SelectorCondition>();
}

void SelectorImageCondition::Describe(engine::Type<SelectorImageCondition>& type) {
  type.Base<SelectorCondition>()
      .Field("exceptSprites", &SelectorImageCondition::exceptSprites)
      .Field("expectSprites", &SelectorImageCondition::expectSprites);
}

void SelectorImageCondition::CullResult() {
  Cull([this](engine::Component& result) {
    // A result that is not an Image is treated as an image with an empty sprite path. It passes
    // while the lists are empty, but a filled expect list drops it unless it has a blank entry.
    auto* image = dynamic_cast<engine::Image*>(&result);
    std::string sprite = image ? image->sprite.path : std::string();
    return PassesLists(exceptSprites, expectSprites, [&](const std::string& entry) { return entry == sprite; });
  });
}

void SelectorMeshFilterCondition::Describe(engine::Type<SelectorMeshFilterCondition>& type) {
  type.Base<SelectorCondition>()
      .Field("exceptMeshs", &SelectorMeshFilterCondition::exceptMeshs)
      .Field("expectMeshs", &SelectorMeshFilterCondition::expectMeshs)
      .Field("selfExceptWords", &SelectorMeshFilterCondition::selfExceptWords)
      .Field("selfExpectWords", &SelectorMeshFilterCondition::selfExpectWords)
      .Field("requireSingleSubMesh", &SelectorMeshFilterCondition::requireSingleSubMesh)
      .Field("requireMultiSubMesh", &SelectorMeshFilterCondition::requireMultiSubMesh);
}

// Applies the cheap count of submeshes first, then whole mesh names, then parts of names; an item
// must pass each of them. The name tests respect case, unlike those of SelectorNameCondition.
void SelectorMeshFilterCondition::CullResult() {
  Cull([this](engine::Component& result) {
    auto* renderer = dynamic_cast<engine::MeshRenderer*>(&result);
    // Results that are no mesh renderers are outside this filter's concern and stay in the list.
    if (renderer == nullptr) return true;
    std::shared_ptr<engine::Mesh> mesh = renderer->drawnMesh();
    // A renderer whose mesh is not there counts as having 0 submeshes, so it passes the single
    // flag and fails the multi flag.
    if (!PassesCount(mesh ? mesh->subMeshes.size() : 0, requireSingleSubMesh, requireMultiSubMesh)) return false;
    const std::string& name = renderer->mesh;
    if (!PassesLists(exceptMeshs, expectMeshs, [&](const std::string& entry) { return entry == name; })) return false;
    if (ContainsAny(name, selfExceptWords, true)) return false;
    return selfExpectWords.empty() || ContainsAny(name, selfExpectWords, false);
  });
}

void SelectorNameCondition::Describe(engine::Type<SelectorNameCondition>& type) {
  type.Base<SelectorCondition>()
      .Field("parentKeyWords", &SelectorNameCondition::parentKeyWords)
      .Field("selfExceptWords", &SelectorNameCondition::selfExceptWords)
      .Field("selfExpectWords", &SelectorNameCondition::selfExpectWords);
}

// Compares without regard to case by raising both sides to upper case: the word "wheel" finds
// "FrontWheel_L". The word lists are converted once, before the cull, instead of again for each
// result.
void SelectorNameCondition::CullResult() {
  auto upper = [](const std::vector<std::string>& words) {
    std::vector<std::string> out;
    for (const std::string& word : words) out.push_back(Upper(word));
    return out;
  };
  std::vector<std::string> parents = upper(parentKeyWords);
  std::vector<std::string> excepts = upper(selfExceptWords);
  std::vector<std::string> expects = upper(selfExpectWords);
  Cull([&](engine::Component& result) {
    if (!parents.empty()) {
      // Only the direct parent is tested, not the ancestors above it. An object without a parent
      // passes this step even when parent words are set.
      if (const engine::SceneObject* parent = result.sceneObject().parentObject()) {
        if (!ContainsAny(Upper(parent->name()), parents, false)) return false;
      }
    }
    std::string name = Upper(result.sceneObject().name());
    if (ContainsAny(name, excepts, true)) return false;
    return expects.empty() || ContainsAny(name, expects, false);
  });
}

void SelectorRendererCondition::Describe(engine::Type<SelectorRendererCondition>& type) {
  type.Base<SelectorCondition>()
      .Field("exceptMaterials", &SelectorRendererCondition::exceptMaterials)
      .Field("expectMaterials", &SelectorRendererCondition::expectMaterials)
      .Field("exceptTextures", &SelectorRendererCondition::exceptTextures)
      .Field("expectTextures", &SelectorRendererCondition::expectTextures)
      .Field("exceptShaders", &SelectorRendererCondition::exceptShaders)
      .Field("expectShaders", &SelectorRendererCondition::expectShaders)
      .Field("requireSingleMatetrial", &SelectorRendererCondition::requireSingleMatetrial)
      .Field("requireMultiMatetrial", &SelectorRendererCondition::requireMultiMatetrial)
      .Field("texturePropertyName", &SelectorRendererCondition::texturePropertyName);
}

// Runs from the cheapest test to the dearest: the number of slots, the material names, then
// textures and shaders of the materials drawn. Within a renderer one matching slot is enough, both
// to remove it through an except list and to keep it through an expect list.
void SelectorRendererCondition::CullResult() {
  Cull([this](engine::Component& result) {
    auto* renderer = dynamic_cast<engine::MeshRenderer*>(&result);
    if (renderer == nullptr) return true;
    const std::vector<std::string>& slots = renderer->materials;
    if (!PassesCount(slots.size(), requireSingleMatetrial, requireMultiMatetrial)) return false;
    if (!PassesLists(exceptMaterials, expectMaterials, [&](const std::string& entry) {
          return std::find(slots.begin(), slots.end(), entry) != slots.end();
        })) {
      return false;
    }
    // Returning here avoids asking for the drawn materials when no list needs them.
    if (exceptTextures.empty() && expectTextures.empty() && exceptShaders.empty() && expectShaders.empty()) return true;
    // The materials as drawn: a slot left empty in the list still draws the model's own.
    const auto& drawn = renderer->drawnMaterials();
    const engine::Textures& textures = engine::Textures::Of(world());
    // The property name "_MainTex" is translated to "texture", the name used for the lookup here;
    // other names are passed on unchanged.
    const std::string property = texturePropertyName == "_MainTex" ? "texture" : texturePropertyName;
    if (!PassesLists(exceptTextures, expectTextures, [&](const std::string& entry) {
          return std::any_of(drawn.begin(), drawn.end(), [&](const auto& material) {
            // A blank entry never matches, so in the except list it has no effect, while an expect
            // list of blanks alone drops every renderer that reaches this step. Empty material
            // slots are skipped by the null test.
            return material && !entry.empty() && textures.Path(material->GetTexture(property)) == entry;
          });
        })) {
      return false;
    }
    return PassesLists(exceptShaders, expectShaders, [&](const std::string& entry) {
      return std::any_of(drawn.begin(), drawn.end(),
                         [&](const auto& material) { return material && material->ShaderName() == entry; });
    });
  });
}

void SelectorTagAndLayerCondition::Describe(engine::Type<SelectorTagAndLayerCondition>& type) {
  type.Base<SelectorCondition>()
      .Field("exceptTags", &SelectorTagAndLayerCondition::exceptTags)
      .Field("expectTags", &SelectorTagAndLayerCondition::expectTags)
      .Field("exceptLayers", &SelectorTagAndLayerCondition::exceptLayers)
      .Field("expectLayers", &SelectorTagAndLayerCondition::expectLayers);
}

// Tags are compared by substring, so the entry "Car" also covers a tag "CarPart". An item must
// pass both the tag tests and the layer tests.
void SelectorTagAndLayerCondition::CullResult() {
  Cull([this](engine::Component& result) {
    const engine::SceneObject& object = result.sceneObject();
    if (ContainsAny(object.tag(), exceptTags, true)) return false;
    if (!expectTags.empty() && !ContainsAny(object.tag(), expectTags, false)) return false;
    // A mask of 0 means that no layer was chosen and switches the test off. Without this check on
    // the expect side, an unset mask would hold no layer and nothing could pass.
    if (exceptLayers != 0 && ExtensityMethod::IsInLayerMask(object, static_cast<unsigned>(exceptLayers))) return false;
    return expectLayers == 0 || ExtensityMethod::IsInLayerMask(object, static_cast<unsigned>(expectLayers));
  });
}

void SelectorTextCondition::Describe(engine::Type<SelectorTextCondition>& type) {
  type.Base<SelectorCondition>()
      .Field("exceptFonts", &SelectorTextCondition::exceptFonts)
      .Field("expectFonts", &SelectorTextCondition::expectFonts)
      .Field("exceptFontsStyle", &SelectorTextCondition::exceptFontsStyle)
      .Field("expectFontsStyle", &SelectorTextCondition::expectFontsStyle);
}

// Both tests read the same font string: the font lists need it to be equal, and the style lists
// need it to contain the entry. For a font "Serif-Bold", the style "Bold" matches, but the font
// entry "Serif" does not.
void SelectorTextCondition::CullResult() {
  Cull([this](engine::Component& result) {
    auto* text = dynamic_cast<engine::Text*>(&result);
    if (text == nullptr) return expectFonts.empty();  // only the font list it names can drop it
    const std::string& font = text->font;
    if (!PassesLists(exceptFonts, expectFonts, [&](const std::string& entry) { return entry == font; })) return false;
    // A blank style is made to match nothing, since searching for it would otherwise succeed in
    // every font name.
    auto hasStyle = [&](const std::string& style) { return !style.empty() && font.find(style) != std::string::npos; };
    return PassesLists(exceptFontsStyle, expectFontsStyle, hasStyle);
  });
}

void SelectorTransformCondition::Describe(engine::Type<SelectorTransformCondition>& type) {
  type.Base<SelectorCondition>()
      .Field("targetValue", &SelectorTransformCondition::targetValue)
      .Field("flag", &SelectorTransformCondition::flag)
      .Operation("CullTranformLocalPositionX", &SelectorTransformCondition::CullTranformLocalPositionX)
      .Operation("CullTranformLocalPositionY", &SelectorTransformCondition::CullTranformLocalPositionY)
      .Operation("CullTranformLocalPositionZ", &SelectorTransformCondition::CullTranformLocalPositionZ)
      .Operation("CullTranformLocalRotationX", &SelectorTransformCondition::CullTranformLocalRotationX)
      .Operation("CullTranformLocalRotationY", &SelectorTransformCondition::CullTranformLocalRotationY)
      .Operation("CullTranformLocalRotationZ", &SelectorTransformCondition::CullTranformLocalRotationZ)
      .Operation("CullTranformLocalScaleX", &SelectorTransformCondition::CullTranformLocalScaleX)
      .Operation("CullTranformLocalScaleY", &SelectorTransformCondition::CullTranformLocalScaleY)
      .Operation("CullTranformLocalScaleZ", &SelectorTransformCondition::CullTranformLocalScaleZ)
      .Operation("CompareFloat", &SelectorTransformCondition::CompareFloat);
}

// Flag 0 asks for exact equality, so a value that came out of arithmetic can miss by a rounding
// error. A flag other than 0, 1 and -1 is false for every pair, which makes CullBy empty the list.
bool SelectorTransformCondition::CompareFloat(float a, float b, int flag) {
  switch (flag) {
    case 0:
      return a == b;
    case 1:
      return a > b;
    case -1:
      return a < b;
    default:
      return false;
  }
}

// The operations below differ only in the vector they read and the axis, 0 to 2 for x to z. The
// compared value stands on the left: with targetValue 2 and flag 1, an object at 3 is kept, and
// those at 1 and 2 are removed.
void SelectorTransformCondition::CullBy(engine::Vec3 (*read)(const engine::Transform&), int axis) {
  Cull([&](engine::Component& result) { return CompareFloat(read(result.transform())[axis], targetValue, flag); });
}

namespace {
// Free functions with one common signature, because CullBy takes a plain function pointer.
engine::Vec3 LocalPosition(const engine::Transform& t) { return t.localPosition(); }
engine::Vec3 WorldAngles(const engine::Transform& t) { return t.eulerAngles(); }
engine::Vec3 LocalScale(const engine::Transform& t) { return t.localScale(); }
}  // namespace

void SelectorTransformCondition::CullTranformLocalPositionX() { CullBy(LocalPosition, 0); }
void SelectorTransformCondition::CullTranformLocalPositionY() { CullBy(LocalPosition, 1); }
void SelectorTransformCondition::CullTranformLocalPositionZ() { CullBy(LocalPosition, 2); }
void SelectorTransformCondition::CullTranformLocalRotationX() { CullBy(WorldAngles, 0); }
void SelectorTransformCondition::CullTranformLocalRotationY() { CullBy(WorldAngles, 1); }
void SelectorTransformCondition::CullTranformLocalRotationZ() { CullBy(WorldAngles, 2); }
void SelectorTransformCondition::CullTranformLocalScaleX() { CullBy(LocalScale, 0); }
void SelectorTransformCondition::CullTranformLocalScaleY() { CullBy(LocalScale, 1); }
void SelectorTransformCondition::CullTranformLocalScaleZ() { CullBy(LocalScale, 2); }

// --- MaterialReplace ---

void MaterialReplace::Describe(engine::Type<MaterialReplace>& type) {
  type.Base<engine::Component>()
      .Field("oldMaterials", &MaterialReplace::oldMaterials)
      .Field("newMaterials", &MaterialReplace::newMaterials)
      .Field("selector", &MaterialReplace::selector)
      .Operation("Replace", &MaterialReplace::Replace);
}

// Takes the renderer condition on the same object; the selector itself is reached through that
// condition, so Replace needs both links to be set.
void MaterialReplace::OnEditorReset() { selector = sceneObject().GetComponent<SelectorRendererCondition>(); }

// Works on the results as they stand and starts no search, so searching and culling must be done
// beforehand. Results that are null or no mesh renderers are skipped.
void MaterialReplace::Replace() {
  SelectorRendererCondition* condition = selector.Get();
  SceneObjectSelector* chosen = condition ? condition->targetSelector.Get() : nullptr;
  if (chosen == nullptr) return;
  // A pair without its other half swaps nothing.
  size_t pairs = std::min(oldMaterials.size(), newMaterials.size());
  for (const auto& result : chosen->results) {
    auto* renderer = dynamic_cast<engine::MeshRenderer*>(result.Get());
    if (renderer == nullptr) continue;
    // The pairs are applied to a copy, and the renderer receives the finished list in one
    // assignment, so it never holds a half-replaced one.
    std::vector<std::string> slots = renderer->materials;
    // Pairs run in order on the same list, so a later pair sees what an earlier one wrote: with A
    // to B followed by B to C, a slot holding A ends up as C. Exchanging two materials therefore
    // cannot be done with two pairs in one run.
    for (size_t i = 0; i < pairs; ++i) ReplaceMaterial(slots, oldMaterials[i], newMaterials[i]);
    renderer->materials = std::move(slots);
  }
}

// Changes each slot whose name is exactly equal, and an empty oldMaterial fills the empty slots.
// Neither name may refer to an element of `materials`, because std::replace reads both by
// reference while it overwrites the list.
void MaterialReplace::ReplaceMaterial(std::vector<std::string>& materials, const std::string& oldMaterial,
                                      const std::string& newMaterial) {
  std::replace(materials.begin(), materials.end(), oldMaterial, newMaterial);
}

}  // namespace game
