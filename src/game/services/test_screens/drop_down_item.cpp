/*
 * Turns a list of texts into a folding menu of options and keeps one of them as the chosen value.
 * Init makes or reuses one row per text, sizes and places the rows, settles the value and ends
 * with the menu folded. A click runs from the row's toggle event through OnElementToggle to
 * SetValue, which raises ValueChangeEvent and then redraws header and ticks from `_value`. Sizing
 * comes before folding, because UpdateSizeInfo works out the `foldScale` that ToggleFold animates
 * to. ToggleFold also moves the menu between its home parent and the root canvas.
 */
#include "game/services/test_screens/drop_down_item.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/base/text_format.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace game {
namespace {

engine::Registration<DropDownItem> dropDownRegistration("DropDownItem");
engine::Registration<DropDownItemElement> elementRegistration("DropDownItemElement");
engine::EnumRegistration<DropDownItem::DropDownDirction> directions("DropDownDirction",
                                                                    {{"Up", DropDownItem::DropDownDirction::Up},
                                                                     {"Down", DropDownItem::DropDownDirction::Down},
                                                                     {"Left", DropDownItem::DropDownDirction::Left},
                                                                     {"Right", DropDownItem::DropDownDirction::Right}});

// Only stamps the error lines of the static helpers; it reads 0 when no world is current, so they
// can log without one.
std::string RealTime() {
  engine::World* world = engine::World::CurrentOrNull();
  return engine::ToText(world ? world->time().realtimeSinceStartup() : 0.0f);
}

engine::RectTransform* RectOf(engine::Component* component) {
  return component ? component->sceneObject().GetComponent<engine::RectTransform>() : nullptr;
}

bool Vertical(DropDownItem::DropDownDirction direction) {
  return direction == DropDownItem::DropDownDirction::Up || direction == DropDownItem::DropDownDirction::Down;
}

// The edge of the menu that touches the header, in 0 to 1 coordinates: a menu that drops Down
// hangs from its top centre (0.5, 1). Used as the pivot too, it makes the menu shrink towards the
// header when it folds.
engine::Vec2 AnchorOf(DropDownItem::DropDownDirction direction) {
  switch (direction) {
    case DropDownItem::DropDownDirction::Up:
      return {0.5f, 0};
    case DropDownItem::DropDownDirction::Down:
      return {0.5f, 1};
    case DropDownItem::DropDownDirction::Left:
      return {1, 0.5f};
    default:
      return {0, 0.5f};
  }
}

void SetAnchorAndPivot(engine::RectTransform* rect, engine::Vec2 value) {
  if (!rect) return;
  // The size has to be read before the anchors move. With both anchors on one point the size delta
  // is the whole size, so writing the old size back keeps a formerly stretched rectangle from
  // changing.
  engine::Vec2 size = rect->rect().size;
  rect->SetAnchorMin(value);
  rect->SetAnchorMax(value);
  rect->SetPivot(value);
  rect->SetSizeDelta(size);
}

}  // namespace

// --- Element ---

void DropDownItemElement::Describe(engine::Type<DropDownItemElement>& type) {
  // `preAlignSizeValue`, `foldScale`, `offset`, `interval` and `itemButtons` are not described
  // here, since Init and the sizing methods work them out while running.
  type.Base<engine::Component>()
      .Field("checkImage", &DropDownItemElement::checkImage)
      .Field("elementText", &DropDownItemElement::elementText)
      .Field("toggleEvent", &DropDownItemElement::toggleEvent)
      .Field("_isOn", &DropDownItemElement::_isOn)
      .Operation("Toggle", static_cast<void (DropDownItemElement::*)()>(&DropDownItemElement::Toggle))
      .Operation("ToggleEvent", &DropDownItemElement::ToggleEvent);
}

// Returns a reference, so a row without a text object needs an empty string that outlives the
// call; hence the static.
const std::string& DropDownItemElement::text() const {
  static const std::string empty;
  return elementText ? elementText->text : empty;
}

// Renames the scene object as well, even when there is no text object to write to.
void DropDownItemElement::SetText(const std::string& value) {
  if (elementText) elementText->text = value;
  sceneObject().SetName(value);
}

engine::RectTransform* DropDownItemElement::elementRect() {
  if (!_elementRect) _elementRect = engine::Ref<engine::RectTransform>(RectOf(this));
  return _elementRect.Get();
}

engine::Vec2 DropDownItemElement::size() {
  engine::RectTransform* rect = elementRect();
  return rect ? rect->rect().size : engine::Vec2(0);
}

// Raises `toggleEvent` only on a real change. A row's listener leads to OnElementToggle, so code
// that merely mirrors the chosen value onto the ticks must use SetToggleWithoutEvent or it would
// start another selection.
void DropDownItemElement::SetIsOn(bool value) {
  if (value == _isOn) return;
  _isOn = value;
  UpdateState();
  toggleEvent.Invoke();
}

void DropDownItemElement::SetToggleWithoutEvent(bool targetFlag) {
  _isOn = targetFlag;
  UpdateState();
}

void DropDownItemElement::UpdateState() {
  if (engine::Image* image = checkImage.Get(); image && image->enabled() != _isOn) image->SetEnabled(_isOn);
}

// --- The widget ---

void DropDownItem::Describe(engine::Type<DropDownItem>& type) {
  type.Base<engine::Component>()
      .Field("alignElementWithContent", &DropDownItem::alignElementWithContent)
      .Field("AutoInit", &DropDownItem::AutoInit)
      .Field("autoInitDelayTime", &DropDownItem::autoInitDelayTime)
      .Field("foldFlag", &DropDownItem::foldFlag)
      .Field("direction", &DropDownItem::direction)
      .Field("foldArrowRotation", &DropDownItem::foldArrowRotation)
      .Field("unfoldArrowRotation", &DropDownItem::unfoldArrowRotation)
      .Field("foldArrowFlag", &DropDownItem::foldArrowFlag)
      .Field("selectValue", &DropDownItem::selectValue)
      .Field("itemTemplate", &DropDownItem::itemTemplate)
      .Field("itemButtonRoot", &DropDownItem::itemButtonRoot)
      .Field("menuBgMask", &DropDownItem::menuBgMask)
      .Field("_menuRoot", &DropDownItem::_menuRoot)
      .Field("itemList", &DropDownItem::itemList)
      .Field("ValueChangeEvent", &DropDownItem::ValueChangeEvent)
      .Operation<void()>("ToggleFold", &DropDownItem::ToggleFold)
      .Operation<void(bool)>("ToggleFold", &DropDownItem::ToggleFold)
      .Operation("OnElementToggle", &DropDownItem::OnElementToggle)
      .Operation("Init", static_cast<void (DropDownItem::*)()>(&DropDownItem::Init))
      .Operation("Value", &DropDownItem::Value)
      .Operation("SetValue", &DropDownItem::SetValue);
}

// Without AutoInit the owner must call Init itself. With it, Init runs after `autoInitDelayTime`
// on the `itemList` and value held at that moment, not those at start.
void DropDownItem::OnStart() {
  if (!AutoInit) return;
  world()
      .tweens()
      .DelayedCall(
          autoInitDelayTime, [this] { Init(); }, *this)
      .SetUnscaled();
}

// Matches the whole text exactly. An empty string gets no exemption: unless the list contains it,
// it is logged as an error too.
std::string DropDownItem::CheckTargetSelect(const std::string& text) {
  if (std::ranges::find(itemList, text) != itemList.end()) return text;
  engine::LogError("{} didn't have a selection of Value({})", sceneObject().name(), text);
  return {};
}

// A text outside the list clears the choice: with {A, B} and A chosen, SetValue of C logs an
// error, stores an empty value and raises the event. Setting the current value again does nothing.
void DropDownItem::SetValue(const std::string& value) {
  std::string checked = CheckTargetSelect(value);
  if (checked == _value) return;
  _value = checked;
  // Listeners already read the new Value(), while the header and ticks still show the old one. The
  // redraw afterwards reads `_value` afresh, so a listener that sets another value ends with that
  // one shown.
  ValueChangeEvent.Invoke(engine::Value(handle()));
  UpdateSelectText();
}

void DropDownItem::UpdateSelectText() {
  if (DropDownItemElement* header = selectValue.Get()) {
    if (header->elementText) header->elementText->text = _value;
  }
  // Rows are compared by text, so duplicates in the list are ticked together.
  for (const auto& element : itemButtons) {
    if (element) element->SetToggleWithoutEvent(element->text() == _value);
  }
}

// Keeps the current value if the new list still has it and otherwise takes the first entry. From
// {A, B} with B chosen, a change to {C, D} selects C.
void DropDownItem::Init(const std::vector<std::string>& list) {
  std::string select = _value;
  if (!list.empty() && std::ranges::find(list, select) == list.end()) select = list.front();
  Init(list, select);
}

// A `selectItem` found in the list is taken over without an event, even if it differs from the
// earlier value; ValueChangeEvent is raised only when it is missing and gets cleared. The
// arguments may be `itemList` and `_value` themselves, as the short forms pass them.
void DropDownItem::Init(const std::vector<std::string>& list, const std::string& selectItem) {
  itemList = list;
  if (itemTemplate) itemTemplate->sceneObject().SetActive(false);
  if (itemButtons.size() != itemList.size()) {
    std::erase_if(itemButtons, [](const auto& element) { return !element; });
    // Trims from the back so that row i keeps standing for text i. Going from five texts to three
    // destroys rows 4 and 3; going from three to five reuses rows 0 to 2 and copies the template
    // twice.
    while (itemButtons.size() > itemList.size()) {
      if (itemButtons.back()) world().Destroy(&itemButtons.back()->sceneObject());
      itemButtons.pop_back();
    }
  }
  for (size_t i = 0; i < itemList.size(); ++i) {
    if (i >= itemButtons.size()) {
      // Leaving the loop here, and below when the copy has no element, keeps the `itemButtons[i]`
      // access after this block within range.
      if (!itemTemplate) break;
      engine::SceneObject* copy = world().Instantiate(itemTemplate->sceneObject(), itemButtonRoot.Get());
      auto* element = copy ? copy->GetComponent<DropDownItemElement>() : nullptr;
      if (!element) break;
      copy->transform().SetLocalScale(itemTemplate->transform().localScale());
      engine::Ref<DropDownItemElement> ref(element);
      element->toggleEvent.AddListener([this, ref](const engine::Value&) {
        if (ref) OnElementToggle(ref.Get());
      });
      itemButtons.push_back(ref);
    }
    itemButtons[i]->SetText(itemList[i]);
  }
  // Runs before the placing step, which reads the header and template sizes. New rows need no
  // alignment of their own when the header is unchanged, as they are copies of a template already
  // aligned.
  CheckAlignElementSize();
  UpdateSizeInfo(direction);
  if (itemButtonRoot) {
    // A running fold tween would overwrite the scale set next, so it is stopped first. The menu
    // jumps to the state `foldFlag` holds, and the closing ToggleFold(true) then folds it if it
    // was open.
    world().tweens().Kill(*itemButtonRoot);
    itemButtonRoot->SetLocalScale(foldFlag ? foldScale : unfoldScale);
  }
  _value = selectItem;
  std::string checked = CheckTargetSelect(selectItem);
  if (checked != _value) {
    _value = checked;
    ValueChangeEvent.Invoke(engine::Value(handle()));
  }
  UpdateSelectText();
  ToggleFold(true);
}

// Fills several widgets alike. An empty reference is logged with its index and skipped, so the
// rest are still filled.
void DropDownItem::Init(const std::vector<std::string>& list, const std::string& selectItem,
                        const std::vector<engine::Ref<DropDownItem>>& widgets) {
  for (size_t i = 0; i < widgets.size(); ++i) {
    if (!widgets[i]) {
      engine::LogError("Init items Null Element Item At Index {} -> {}", i, RealTime());
      continue;
    }
    widgets[i]->Init(list, selectItem);
  }
}

void DropDownItem::AddListener(const std::function<void(DropDownItem&)>& call,
                               const std::vector<engine::Ref<DropDownItem>>& widgets) {
  for (size_t i = 0; i < widgets.size(); ++i) {
    if (!widgets[i]) {
      engine::LogError("AddListener items Null Element Item At Index {} -> {}", i, RealTime());
      continue;
    }
    engine::Ref<DropDownItem> ref = widgets[i];
    // Each widget gets its own copy of `call`, and the reference is checked when the event
    // arrives, so `call` receives a live widget.
    widgets[i]->ValueChangeEvent.AddListener([call, ref](const engine::Value&) {
      if (ref) call(*ref);
    });
  }
}

// Gives menu, template and rows the header's size across the drop direction: for Down with a 160
// by 30 header, a width of 160. The last size is remembered, starting at -1 so that the first pass
// goes through, and repeated calls cost little while the header stays the same.
void DropDownItem::CheckAlignElementSize() {
  if (!alignElementWithContent || !selectValue) return;
  engine::Vec2 header = selectValue->size();
  bool vertical = Vertical(direction);
  float cross = vertical ? header.x : header.y;
  if (cross == preAlignSizeValue) return;
  preAlignSizeValue = cross;
  auto axis = vertical ? engine::RectAxis::Horizontal : engine::RectAxis::Vertical;
  if (itemButtonRoot) itemButtonRoot->SetSizeWithCurrentAnchors(axis, cross);
  if (itemTemplate && itemTemplate->elementRect()) itemTemplate->elementRect()->SetSizeWithCurrentAnchors(axis, cross);
  for (const auto& element : itemButtons) {
    if (element && element->elementRect()) element->elementRect()->SetSizeWithCurrentAnchors(axis, cross);
  }
}

// Computes the layout along the drop direction. For Down with a 30 high header, 20 high options
// and three texts, `offset` is -30 and `interval` -20, so the rows sit at -30, -50 and -70. The
// menu is 90 long because it starts at the header's outer edge and spans the header too.
void DropDownItem::UpdateSizeInfo(DropDownDirction dropDirection) {
  direction = dropDirection;
  engine::Vec3 unit = direction == DropDownDirction::Up     ? engine::Vec3(0, 1, 0)
                      : direction == DropDownDirction::Down ? engine::Vec3(0, -1, 0)
                      : direction == DropDownDirction::Left ? engine::Vec3(-1, 0, 0)
                                                            : engine::Vec3(1, 0, 0);
  bool vertical = Vertical(direction);
  engine::Vec2 header = selectValue ? selectValue->size() : engine::Vec2(0);
  engine::Vec2 option = itemTemplate ? itemTemplate->size() : engine::Vec2(0);
  offset = unit * (vertical ? header.y : header.x);
  interval = unit * (vertical ? option.y : option.x);
  foldScale = vertical ? engine::Vec3(1, 0, 1) : engine::Vec3(0, 1, 1);
  engine::Vec3 extent = offset + interval * static_cast<float>(itemList.size());
  // Down and Left give negative extents, while a length must be positive.
  float length = std::abs(vertical ? extent.y : extent.x);
  engine::Vec2 anchor = AnchorOf(direction);
  if (engine::RectTransform* menu = itemButtonRoot.Get()) {
    SetAnchorAndPivot(menu, anchor);
    menu->SetSizeWithCurrentAnchors(vertical ? engine::RectAxis::Vertical : engine::RectAxis::Horizontal, length);
    menu->SetAnchoredPosition({0, 0});
  }
  if (itemTemplate) {
    SetAnchorAndPivot(itemTemplate->elementRect(), anchor);
    if (itemTemplate->elementRect()) itemTemplate->elementRect()->SetAnchoredPosition({0, 0});
  }
  for (size_t i = 0; i < itemButtons.size(); ++i) {
    DropDownItemElement* element = itemButtons[i].Get();
    if (!element || !element->elementRect()) continue;
    SetAnchorAndPivot(element->elementRect(), anchor);
    engine::Vec3 at = offset + interval * static_cast<float>(i);
    element->elementRect()->SetAnchoredPosition({at.x, at.y});
    // Rows are copied from a template that Init has switched off, so they have to be switched on
    // here.
    element->sceneObject().SetActive(true);
  }
}

// Without a separate menu root the whole widget, header included, is what gets lifted.
engine::Transform* DropDownItem::menuRoot() { return _menuRoot ? _menuRoot.Get() : &transform(); }

// Looks on the root object first, then below it, and keeps the result until the reference is
// empty.
engine::Canvas* DropDownItem::rootCanvas() {
  if (!_rootCanvas) {
    engine::Transform* root = transform().root();
    auto* canvas = root->sceneObject().GetComponent<engine::Canvas>();
    if (!canvas) canvas = root->sceneObject().GetComponentInChildren<engine::Canvas>(true);
    _rootCanvas = engine::Ref<engine::Canvas>(canvas);
  }
  return _rootCanvas.Get();
}

void DropDownItem::SetSortOrder(bool topFlag) {
  engine::RectTransform* mask = menuBgMask.Get();
  engine::Transform* lifted = menuRoot();
  // The home position is recorded once, before the first move. Recording it on a later call could
  // take the canvas for the home parent, and folding would then leave the menu there.
  if (!recorded_) {
    recorded_ = true;
    oldSiblingIndex = transform().GetSiblingIndex();
    engine::Transform* parent = transform().parent();
    // Without its own menu root the widget returns to its own parent.
    oldParent = engine::Ref<engine::Transform>(mask && parent == mask ? parent : (_menuRoot ? &transform() : parent));
  }
  if (mask && mask->sceneObject().activeSelf() != topFlag) mask->sceneObject().SetActive(topFlag);
  engine::Canvas* canvas = rootCanvas();
  if (topFlag && canvas) {
    // The mask goes last among the canvas children first and the menu after it, so the menu ends
    // up above the mask and the mask above everything else.
    if (mask) {
      mask->SetParent(&canvas->transform(), true);
      mask->SetAsLastSibling();
    }
    lifted->SetParent(&canvas->transform(), true);
    lifted->SetAsLastSibling();
  } else if (!topFlag) {
    if (mask) {
      mask->SetParent(&transform(), true);
      mask->SetAsFirstSibling();
    }
    // A menu root that is the widget itself equals `oldParent`, and must not be made its own
    // child.
    if (oldParent && lifted != oldParent.Get()) {
      lifted->SetParent(oldParent.Get(), true);
      lifted->SetSiblingIndex(oldSiblingIndex);
    }
  }
  // Reparenting keeps the world placement, so the mask is stretched over its new parent again:
  // anchors at opposite corners and no extra size.
  if (mask) {
    mask->SetAnchorMin({0, 0});
    mask->SetAnchorMax({1, 1});
    mask->SetSizeDelta({0, 0});
    mask->SetAnchoredPosition({0, 0});
  }
}

void DropDownItem::ToggleFold(bool flag) {
  CheckAlignElementSize();
  SetSortOrder(!flag);
  foldFlag = flag;
  engine::Tweens& tweens = world().tweens();
  if (engine::RectTransform* menu = itemButtonRoot.Get()) {
    tweens.Kill(*menu);
    engine::Vec3 target = flag ? foldScale : unfoldScale;
    // Time follows the distance left, so a fold reversed midway takes only its share: from a scale
    // of 0.4 down to 0 it lasts 0.4 * 0.5 = 0.2 seconds. The fade below is timed the same way.
    float distance = glm::length(menu->localScale() - target);
    tweens.Scale(*menu, target, distance * foldTweenTime).SetUnscaled();
    if (auto* group = menu->sceneObject().GetComponent<engine::CanvasGroup>()) {
      float alpha = flag ? 0.0f : 1.0f;
      tweens
          .To<float>(
              *group, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, alpha,
              std::abs(group->alpha - alpha) * foldTweenTime)
          .SetUnscaled();
    }
  }
  if (engine::Transform* arrow = foldArrowFlag.Get()) {
    tweens.Kill(*arrow);
    engine::Vec3 target = flag ? foldArrowRotation : unfoldArrowRotation;
    float span = glm::length(unfoldArrowRotation - foldArrowRotation);
    float distance = glm::length(arrow->localEulerAngles() - target);
    // Measured as a share of the full turn: 45 of 90 degrees takes 0.25 seconds. The cap holds it
    // to `foldTweenTime` when the angle reads back a turn away, such as 350 for a target of 0, and
    // equal rotations give 0 instead of a division by zero.
    float seconds = span > 0 ? std::min(distance / span, 1.0f) * foldTweenTime : 0;
    tweens.RotateLocal(*arrow, target, seconds).SetUnscaled();
  }
}

void DropDownItem::OnElementToggle(DropDownItemElement* clickItem) {
  auto found =
      std::ranges::find_if(itemButtons, [clickItem](const auto& element) { return element.Get() == clickItem; });
  // The clicked row has already flipped itself. If it was the chosen one it is now off, so this
  // ticks it again, and SetValue then finds the same value and raises nothing.
  for (const auto& element : itemButtons) {
    if (element) element->SetToggleWithoutEvent(element.Get() == clickItem);
  }
  size_t index = static_cast<size_t>(found - itemButtons.begin());
  // The text comes from the list by row position, not from the row's label. An element that is not
  // one of the rows clears the value.
  SetValue(found != itemButtons.end() && index < itemList.size() ? itemList[index] : std::string());
}

// Called by the TryGetEnumValue template; being no template itself, it keeps the logging include
// out of the header.
void DropDownItem::LogParseError(const std::string& enumName) const {
  engine::LogError("Parse Value({}) to  EnumType({}) Exception :no such member ({})", _value, enumName,
                   sceneObject().name());
}

}  // namespace game
