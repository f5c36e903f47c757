// A scene's bookkeeping: tags and layers kept by name across a renumbering of layers, layers set at start, names
// changed by pattern, a vehicle copy stripped to a display model, and a fraction reduced for display.
#pragma once

#include <string>
#include <vector>

#include "engine/reflect/object.h"
#include "engine/scene/component.h"

namespace engine {
class Transform;
}

namespace game {

/// The tag and layer name of one object, with its children's records in child order.
struct TagsAndLayersFixerData {
  static void Describe(engine::Type<TagsAndLayersFixerData>& type);

  TagsAndLayersFixerData() = default;
  TagsAndLayersFixerData(engine::Transform* targetItem, bool requireChildDatas);
  TagsAndLayersFixerData(engine::Transform* parent, int childIndex, bool requireChildDatas);

  static const TagsAndLayersFixerData* GetDataByName(const std::vector<TagsAndLayersFixerData>& list,
                                                     const std::string& name);
  /// Writes the tag and the layer (looked up by name) back, and with `requireChildUseCacheInfo` the children's.
  void UseCacheInfos(engine::Transform* targetItem, bool requireChildUseCacheInfo);

  std::string name;
  engine::Ref<engine::Transform> item;
  int childIndex = -1;
  std::string targetTagName;
  std::string targetLayerName;
  int oldLayerIndex = 0;
  std::vector<TagsAndLayersFixerData> childs;

 private:
  void Record(engine::Transform& target, bool requireChildDatas);
};

class TagsAndLayersFixer : public engine::Component {
 public:
  static void Describe(engine::Type<TagsAndLayersFixer>& type);

  void CacheTagsAndLayers();
  void UseCacheTagsAndLayers();

  std::vector<engine::Ref<engine::Transform>> roots;
  std::vector<std::string> tags;
  std::vector<std::string> layers;
  std::vector<TagsAndLayersFixerData> datas;
};

class SetObjectLayer : public engine::Component {
 public:
  static void Describe(engine::Type<SetObjectLayer>& type);

  void OnEditorReset() override;
  void OnCreate() override;
  void OnStart() override;
  void SetToTargetLayer();

  std::string targetlayerName = "Ground";
  bool includeChildren = true;
  bool initInAwake = true;
};

class MultipleRename : public engine::Component {
 public:
  static void Describe(engine::Type<MultipleRename>& type);

  void RenameObject();
  void RenameWithMeshName();
  void RenameWithTrimDuplicationTrail();

  std::string oldName = "*";
  std::string targetName;
  bool addTailMark = false;
};

class CreateDisplayCar : public engine::Component {
 public:
  static void Describe(engine::Type<CreateDisplayCar>& type);

  void GetObjectPath();
  void CreateDisplayObj();

  std::vector<std::string> components;
  std::vector<std::string> childComponents;
  std::vector<std::string> deletedObjectPaths;
  std::vector<engine::Ref<engine::Transform>> objlist;
};

class ModNumbers : public engine::Component {
 public:
  static void Describe(engine::Type<ModNumbers>& type);

  void OnFrame() override { CaculeteFraction(); }
  void OnEditorFrame() override { CaculeteFraction(); }
  void CaculeteFraction();
  /// Divides both by the largest n from `countLenght` down to 1 that divides both, and returns n; 1 below 1.
  static int GetMaxMod(int& a, int& b, int countLenght);

  int numerator = 0;
  int denominator = 0;
  int resultNumerator = 0;
  int resultDenominator = 0;
  int maxModNumber = 100;
};

/// Reads the project's tags and layers for the fixers' lists.
class ParseProjectSetting : public engine::Component {
 public:
  static void Describe(engine::Type<ParseProjectSetting>& type);

  /// Fills `tags` and `layers` of every TagsAndLayersFixer on its object and below from the project's tables (the
  /// named layers only).
  void ParseTagsAndLayers();
};

/// Groups templates for the editor's bulk changes (the editor's work).
class MultipleTemplatesManager : public engine::Component {
 public:
  static void Describe(engine::Type<MultipleTemplatesManager>& type);
};

}  // namespace game
