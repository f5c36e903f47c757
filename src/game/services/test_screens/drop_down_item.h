// The drop-down list of the test screens: a header that shows the chosen text and a menu of options that unfolds up,
// down, left or right with a scale, fade and arrow turn, lifted above everything on its canvas while open. It raises
// its change event with itself when the chosen text changes; the enumeration forms fill it from an enumeration's
// names and read the choice back.
#pragma once

#include <string>
#include <typeinfo>
#include <vector>

#include "engine/base/math.h"
#include "engine/reflect/event_list.h"
#include "engine/reflect/object.h"
#include "engine/reflect/type.h"
#include "engine/scene/component.h"

namespace engine {
class Canvas;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace game {

/// One option of a drop-down, and its header.
class DropDownItemElement : public engine::Component {
 public:
  static void Describe(engine::Type<DropDownItemElement>& type);

  const std::string& text() const;
  void SetText(const std::string& value);
  bool isOn() const { return _isOn; }
  void SetIsOn(bool value);
  engine::RectTransform* elementRect();
  engine::Vec2 size();
  void Toggle() { SetIsOn(!_isOn); }
  void Toggle(bool flag) { SetIsOn(flag); }
  void SetToggleWithoutEvent(bool targetFlag);
  void ToggleEvent() { toggleEvent.Invoke(); }
  void UpdateState();
  bool Equals(const std::string& value) const { return text() == value; }

  engine::Ref<engine::Image> checkImage;
  engine::Ref<engine::Text> elementText;
  engine::EventList toggleEvent;
  bool _isOn = true;

 private:
  engine::Ref<engine::RectTransform> _elementRect;
};

class DropDownItem : public engine::Component {
 public:
  enum class DropDownDirction { Up, Down, Left, Right };
  static void Describe(engine::Type<DropDownItem>& type);
  static constexpr float foldTweenTime = 0.5f;

  const std::string& Value() const { return _value; }
  void SetValue(const std::string& value);
  void Init() { Init(itemList, _value); }
  void Init(const std::vector<std::string>& list);
  void InitSelect(const std::string& selectItem) { Init(itemList, selectItem); }
  void Init(const std::vector<std::string>& list, const std::string& selectItem);
  static void Init(const std::vector<std::string>& list, const std::string& selectItem,
                   const std::vector<engine::Ref<DropDownItem>>& widgets);
  static void AddListener(const std::function<void(DropDownItem&)>& call,
                          const std::vector<engine::Ref<DropDownItem>>& widgets);
  void ToggleFold(bool flag);
  void ToggleFold() { ToggleFold(!foldFlag); }
  void OnElementToggle(DropDownItemElement* clickItem);
  void UpdateSelectText();
  std::string CheckTargetSelect(const std::string& text);
  void CheckAlignElementSize();
  void UpdateSizeInfo() { UpdateSizeInfo(direction); }
  void UpdateSizeInfo(DropDownDirction dropDirection);
  void SetSortOrder(bool topFlag);
  engine::Transform* menuRoot();
  engine::Canvas* rootCanvas();

  /// The names of an enumeration, in declaration order.
  template <class E>
  static std::vector<std::string> GetEnumStringList() {
    std::vector<std::string> names;
    if (const engine::EnumInfo* info = engine::FindEnum(typeid(E))) {
      for (const auto& member : info->members()) names.push_back(member.first);
    }
    return names;
  }
  /// The chosen text as a member of E; false with an error line when it is none.
  template <class E>
  bool TryGetEnumValue(E& value) const {
    int64_t number = 0;
    const engine::EnumInfo* info = engine::FindEnum(typeid(E));
    if (info && info->ValueOf(_value, number)) {
      value = static_cast<E>(number);
      return true;
    }
    LogParseError(info ? info->name() : std::string(typeid(E).name()));
    return false;
  }
  template <class E>
  void InitEnum(E selected) {
    const engine::EnumInfo* info = engine::FindEnum(typeid(E));
    const std::string* name = info ? info->NameOf(static_cast<int64_t>(selected)) : nullptr;
    Init(GetEnumStringList<E>(), name ? *name : std::string());
  }

  void OnStart() override;

  bool alignElementWithContent = true;
  float preAlignSizeValue = -1;
  bool AutoInit = false;
  float autoInitDelayTime = 0;
  bool foldFlag = true;
  engine::Vec3 foldScale{1, 0, 1};
  engine::Vec3 unfoldScale{1, 1, 1};
  DropDownDirction direction = DropDownDirction::Down;
  engine::Vec3 foldArrowRotation{0, 0, 90};
  engine::Vec3 unfoldArrowRotation{0, 0, 0};
  engine::Ref<engine::Transform> foldArrowFlag;
  engine::Ref<DropDownItemElement> selectValue;
  engine::Ref<DropDownItemElement> itemTemplate;
  engine::Ref<engine::RectTransform> itemButtonRoot;
  engine::Ref<engine::RectTransform> menuBgMask;
  engine::Ref<engine::Transform> _menuRoot;
  engine::Vec3 offset{0};
  engine::Vec3 interval{0};
  std::vector<std::string> itemList;
  std::vector<engine::Ref<DropDownItemElement>> itemButtons;
  engine::EventList ValueChangeEvent;  ///< With the widget.

 private:
  void LogParseError(const std::string& enumName) const;
  engine::Ref<engine::Canvas> _rootCanvas;
  int oldSiblingIndex = -1;
  engine::Ref<engine::Transform> oldParent;
  bool recorded_ = false;
  std::string _value;
};

}  // namespace game
