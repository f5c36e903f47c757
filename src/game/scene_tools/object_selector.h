// A designer's selection for bulk edits: every component of one type under some roots, culled by the filter
// components beside it, and a material swap on what remains. Driven from the editor through fields and operations;
// nothing runs per frame.
#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/reflect/object.h"
#include "engine/scene/component.h"

namespace engine {
class Transform;
}

namespace game {

class SceneObjectSelector : public engine::Component {
 public:
  /// The kinds of asset that the asset search tells apart.
  enum class AssetType {
    All = 0,
    Scene = 1,
    Model = 2,
    Template = 3,
    Script = 4,
    AudioMixer = 5,
    AudioClip = 6,
    Mesh = 7,
    Material = 8,
    Shader = 9,
    Texture = 10,
    Sprite = 11,
    Font = 12,
    GUISkin = 13,
    AnimationClip = 14,
    RuntimeAnimatorController = 15,
    PhysicMaterial = 16
  };

  static void Describe(engine::Type<SceneObjectSelector>& type);

  void OnEditorReset() override;
  void OnEditorOutline(engine::EditorOutline& outline) override;

  /// Rebuilds `results` from the roots.
  void SearchType();

  static std::string GetFilterStr(AssetType targetType);
  static bool IsSubAssetType(AssetType assetType);
  static engine::Vec3 CheckMinPosiiton(engine::Vec3 current, engine::Vec3 min);
  static engine::Vec3 CheckMaxPosiiton(engine::Vec3 current, engine::Vec3 max);
  /// From `currentRoot` up, the first object that holds `targetChild` (itself included); none when the climb runs
  /// out, `currentRoot` when there is no child.
  static engine::Transform* GetRootParent(engine::Transform* currentRoot, engine::Transform* targetChild);
  static bool IsParentContain(const std::vector<engine::Ref<engine::Transform>>& list,
                              const engine::Transform* targetTransform);
  /// "Wall:12" with three children becomes "Wall:3"; "Wall" becomes "Wall:3".
  static void RenameWithChildCount(engine::SceneObject* object);
  /// Where a trailing ":count" starts (the leftmost ":" after which the whole rest is a 32-bit integer), or -1.
  static int indexOfCountId(const std::string& str);
  /// The first child for an even index, the last for an odd one; none without children.
  static engine::SceneObject* FirstOrLastChildren(engine::Transform* root, int index);
  static void SetParent(engine::Transform* current, engine::Transform* targetParent);

  std::string targetTypeName = "Transform";
  std::vector<engine::Ref<engine::Component>> results;
  bool includeInactive = true;
  std::vector<engine::Ref<engine::Transform>> roots;
};

/// The base of the filters: each culls the results of the selector on its object.
class SelectorCondition : public engine::Component {
 public:
  static void Describe(engine::Type<SelectorCondition>& type);

  void OnEditorReset() override { Reset(); }

  virtual void Reset();
  /// Searches again, then culls.
  virtual void CullResultWithResearch();
  virtual void CullResult() {}

  /// Drops missing entries, then every entry that occurs again later, so that the last of each stays.
  static void CullDuplicateItems(std::vector<engine::Ref<engine::Component>>& list);

  engine::Ref<SceneObjectSelector> targetSelector;

 protected:
  /// Reset, then the selector looks for `typeName`.
  void ResetFor(const char* typeName);
  /// The selector's results without missing entries, or nullptr without a selector.
  std::vector<engine::Ref<engine::Component>>* Results();
  /// Removes each result that `keep` refuses, in order.
  template <class Keep>
  void Cull(Keep keep);
};

class SelectorComponentCondition : public SelectorCondition {
 public:
  static void Describe(engine::Type<SelectorComponentCondition>& type);
  void Reset() override { ResetFor("Transform"); }
  void CullResult() override;

  std::string targetComponentName = "Collider";
  bool expectComponent = false;
};

/// Marks a selection for the editor; culls nothing.
class SelectorEditorFlagCondition : public SelectorCondition {
 public:
  static void Describe(engine::Type<SelectorEditorFlagCondition>& type);
};

class SelectorImageCondition : public SelectorCondition {
 public:
  static void Describe(engine::Type<SelectorImageCondition>& type);
  void Reset() override { ResetFor("Image"); }
  void CullResult() override;

  std::vector<std::string> exceptSprites;  ///< Sprite paths.
  std::vector<std::string> expectSprites;
};

/// Meshes are told by the renderer's mesh name (a model's node or a built-in shape).
class SelectorMeshFilterCondition : public SelectorCondition {
 public:
  static void Describe(engine::Type<SelectorMeshFilterCondition>& type);
  void Reset() override { ResetFor("MeshRenderer"); }
  void CullResult() override;

  std::vector<std::string> exceptMeshs;
  std::vector<std::string> expectMeshs;
  std::vector<std::string> selfExceptWords;
  std::vector<std::string> selfExpectWords;
  bool requireSingleSubMesh = false;
  bool requireMultiSubMesh = false;
};

class SelectorNameCondition : public SelectorCondition {
 public:
  static void Describe(engine::Type<SelectorNameCondition>& type);
  void CullResult() override;

  std::vector<std::string> parentKeyWords;
  std::vector<std::string> selfExceptWords;
  std::vector<std::string> selfExpectWords;
};

/// Materials are told by name, as renderers list them; textures by their picture's path ("textures/ground/dirt.png")
/// under `texturePropertyName` ("_MainTex" is the main picture, "texture"); shaders by the program's name ("Lit",
/// "Unlit", "Lit/Transparent", ...).
class SelectorRendererCondition : public SelectorCondition {
 public:
  static void Describe(engine::Type<SelectorRendererCondition>& type);
  void Reset() override { ResetFor("MeshRenderer"); }
  void CullResult() override;

  std::vector<std::string> exceptMaterials;
  std::vector<std::string> expectMaterials;
  std::vector<std::string> exceptTextures;
  std::vector<std::string> expectTextures;
  std::vector<std::string> exceptShaders;
  std::vector<std::string> expectShaders;
  bool requireSingleMatetrial = false;
  bool requireMultiMatetrial = false;
  std::string texturePropertyName = "_MainTex";
};

class SelectorTagAndLayerCondition : public SelectorCondition {
 public:
  static void Describe(engine::Type<SelectorTagAndLayerCondition>& type);
  void CullResult() override;

  std::vector<std::string> exceptTags;
  std::vector<std::string> expectTags;
  int exceptLayers = 0;  ///< Layer masks; 0 is none.
  int expectLayers = 0;
};

/// Fonts and styles are told by the text's font name ("bold", "condensed-bold"); a style is a word of it.
class SelectorTextCondition : public SelectorCondition {
 public:
  static void Describe(engine::Type<SelectorTextCondition>& type);
  void Reset() override { ResetFor("Text"); }
  void CullResult() override;

  std::vector<std::string> exceptFonts;
  std::vector<std::string> expectFonts;
  std::vector<std::string> exceptFontsStyle;
  std::vector<std::string> expectFontsStyle;
};

class SelectorTransformCondition : public SelectorCondition {
 public:
  static void Describe(engine::Type<SelectorTransformCondition>& type);

  void CullTranformLocalPositionX();
  void CullTranformLocalPositionY();
  void CullTranformLocalPositionZ();
  /// The rotation culls read the world rotation, in [0, 360).
  void CullTranformLocalRotationX();
  void CullTranformLocalRotationY();
  void CullTranformLocalRotationZ();
  void CullTranformLocalScaleX();
  void CullTranformLocalScaleY();
  void CullTranformLocalScaleZ();
  /// a == b for flag 0, a > b for 1, a < b for -1; false otherwise.
  static bool CompareFloat(float a, float b, int flag);

  float targetValue = 0;
  int flag = 0;

 private:
  void CullBy(engine::Vec3 (*read)(const engine::Transform&), int axis);
};

/// Swaps materials on the renderers that a renderer filter leaves selected.
class MaterialReplace : public engine::Component {
 public:
  static void Describe(engine::Type<MaterialReplace>& type);

  void OnEditorReset() override;
  /// Every slot holding oldMaterials[i] gets newMaterials[i], for each complete pair in order.
  void Replace();
  static void ReplaceMaterial(std::vector<std::string>& materials, const std::string& oldMaterial,
                              const std::string& newMaterial);

  std::vector<std::string> oldMaterials;
  std::vector<std::string> newMaterials;
  engine::Ref<SelectorRendererCondition> selector;
};

}  // namespace game
