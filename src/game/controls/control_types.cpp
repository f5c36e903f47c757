/*
 * Keeps the chosen control scheme in the preferences and makes the switchers in the scene follow
 * it. A click goes through SetControlType, which stores the scheme and posts "FreashCtrl"; each
 * started ControlTypes observes that, reads the scheme back and switches its items' objects on and
 * off. The switchers thus never call each other: the stored name is what they share.
 * ControlTypeTutorial uses the same path to force a scheme and restore the old one.
 */
#include "game/controls/control_types.h"

#include "engine/base/log.h"
#include "engine/reflect/type.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "engine/ui/controls/button.h"
#include "game/garage/mode_unlock_state_items.h"
#include "game/garage/unlock_type_panel.h"

namespace game {
namespace {

engine::Registration<ControlTypes> typesRegistration("ControlTypes");
engine::Registration<ControlTypeItem> itemRegistration("ControlTypeItem");
engine::Registration<ControlTypeTutorial> tutorialRegistration("ControlTypeTutorial");
// These names are also what the preferences hold. After a rename, a choice stored under the old
// name is no longer found and reads as Buttons, with an error logged.
engine::EnumRegistration<ControlTypes::Type> typeNames("ControlTypes.Type",
                                                       {{"Buttons", ControlTypes::Type::Buttons},
                                                        {"SteeringWheel", ControlTypes::Type::SteeringWheel},
                                                        {"Tilt", ControlTypes::Type::Tilt},
                                                        {"ButtonsWithAutoAccelerate",
                                                         ControlTypes::Type::ButtonsWithAutoAccelerate}});

// The scheme last read belongs to the world it was read in.
void ResetWithWorld() {
  // Remembers which world already has the callback, so that the many calls from reads and saves
  // add it only once per world.
  static engine::World* registered = nullptr;
  engine::World* world = engine::World::CurrentOrNull();
  if (!world || registered == world) return;
  registered = world;
  world->OnReset([] {
    ControlTypes::nowControlType = ControlTypes::Type::Buttons;
    // Cleared so that the next world registers again, even if it is created at the same address.
    registered = nullptr;
  });
}

}  // namespace

ControlTypes::Type ControlTypes::nowControlType = ControlTypes::Type::Buttons;

void ControlTypes::Describe(engine::Type<ControlTypes>& type) {
  type.Base<engine::Component>()
      .Field("nowType", &ControlTypes::nowType)
      .Field("switchToNextType", &ControlTypes::switchToNextType)
      .Field("controlButtons", &ControlTypes::controlButtons)
      .Field("showItems", &ControlTypes::showItems)
      .Field("hideItems", &ControlTypes::hideItems)
      .Operation<void(Type)>("ChangeCtrl", &ControlTypes::ChangeCtrl)
      .Operation<void()>("ChangeCtrl", &ControlTypes::ChangeCtrl)
      .Operation("FreashCtrl", &ControlTypes::FreashCtrl)
      .Operation("AddButtonClickEvent", &ControlTypes::AddButtonClickEvent)
      .Operation("GetControlTypeItems", &ControlTypes::GetControlTypeItems)
      .Operation("SetControlType", &ControlTypes::SetControlType)
      .Operation("PostFreashCtrl", &ControlTypes::PostFreashCtrl);
}

std::string ControlTypes::NameOf(Type type) {
  const engine::EnumInfo* info = engine::FindEnum(typeid(Type));
  const std::string* name = info ? info->NameOf(static_cast<int64_t>(type)) : nullptr;
  // Reached when the enum is not registered or the value has no name; it matches the fallback for
  // reading an unknown name.
  return name ? *name : "Buttons";
}

ControlTypes::Type ControlTypes::GetControlType(Type defaultType) {
  ResetWithWorld();
  // The default goes in as a name, so a stored and a default scheme are parsed the same way: with
  // nothing stored and Tilt as default, "Tilt" comes back and is turned into Type::Tilt.
  std::string stored = engine::World::Current().preferences().GetString(typePrefsKey, NameOf(defaultType));
  nowControlType = GetControlType(std::string_view(stored));
  return nowControlType;
}

ControlTypes::Type ControlTypes::GetControlType(std::string_view controlTypeName) {
  const engine::EnumInfo* info = engine::FindEnum(typeid(Type));
  int64_t value = 0;
  if (info && info->ValueOf(controlTypeName, value)) return static_cast<Type>(value);
  engine::LogError("Get Control Type Error:{}", fmt::format("\"{}\" is not a control type", controlTypeName));
  return Type::Buttons;
}

void ControlTypes::SaveControlType(Type type) {
  ResetWithWorld();
  nowControlType = type;
  engine::World::Current().preferences().SetString(typePrefsKey, NameOf(type));
}

void ControlTypes::SetControlType(Type type) {
  // Stored before the post, because the observers take the scheme from the preferences and not
  // from the notification.
  SaveControlType(type);
  PostFreashCtrl();
}

void ControlTypes::PostFreashCtrl() { engine::World::Current().notifications().Post("FreashCtrl"); }

void ControlTypes::OnStart() {
  AddButtonClickEvent();
  // Observing comes before the post, so that this switcher is among those told and shows the
  // stored scheme from the start.
  world().notifications().AddObserver(*this, "FreashCtrl");
  PostFreashCtrl();
}

void ControlTypes::ChangeCtrl(Type targetType) {
  // Both lists are rebuilt on each call; entries left from the previous scheme would otherwise be
  // switched along with the new ones.
  showItems.clear();
  hideItems.clear();
  for (const engine::Ref<ControlTypeItem>& ref : controlButtons) {
    const ControlTypeItem* item = ref.Get();
    if (!item) continue;
    bool chosen = item->controlType == targetType;
    ModeUnlockStateItems::AddItem(showItems, hideItems, chosen, item->showStateItems);
    // The flag is negated here, so an item's two lists go opposite ways: the chosen item's
    // hideStateItems are hidden, those of the other items shown.
    ModeUnlockStateItems::AddItem(showItems, hideItems, !chosen, item->hideStateItems);
  }
  // Schemes may share an object, which then lands in both lists. It is taken out of the hide list,
  // so that one scheme's item cannot switch off what the chosen one needs.
  ModeUnlockStateItems::CullItems(hideItems, showItems);
  UnlockTypePanel::ToggleOjectActive(hideItems, false);
  UnlockTypePanel::ToggleOjectActive(showItems, true);
  // Kept as the default for the next FreashCtrl, so with nothing stored a refresh stays on the
  // scheme last shown.
  nowType = targetType;
}

void ControlTypes::ChangeCtrl(ControlTypeItem* evt) {
  if (evt) SetControlType(evt->controlType);
}

// Shows nowType again without reading or writing the preferences, unlike the overload above, which
// stores the item's scheme.
void ControlTypes::ChangeCtrl() { ChangeCtrl(nowType); }

// Only reads and shows. Going through SetControlType here would post the same notification again
// from inside its own handler.
void ControlTypes::FreashCtrl(const engine::Notification&) { ChangeCtrl(GetControlType(nowType)); }

void ControlTypes::AddButtonClickEvent() {
  const size_t count = controlButtons.size();
  for (size_t i = 0; i < count; ++i) {
    ControlTypeItem* item = controlButtons[i].Get();
    engine::Button* button = item ? item->GetComponent<engine::Button>() : nullptr;
    if (!button) continue;
    // The modulo wraps the last item to the first: with three items, buttons 0, 1 and 2 choose
    // items 1, 2 and 0.
    engine::Ref<ControlTypeItem> chosen = switchToNextType ? controlButtons[(i + 1) % count] : controlButtons[i];
    // The listener holds its own reference to the item and resolves it at the click, so an item
    // that is gone by then makes the click do nothing. It does not capture the switcher, as
    // SetControlType is static.
    button->onClick.AddListener([chosen](const engine::Value&) {
      if (ControlTypeItem* target = chosen.Get()) SetControlType(target->controlType);
    });
  }
}

void ControlTypes::GetControlTypeItems() {
  controlButtons.clear();
  for (ControlTypeItem* item : sceneObject().GetComponentsInChildren<ControlTypeItem>(true)) {
    if (item->sceneObject().activeSelf()) controlButtons.emplace_back(item);
  }
}

void ControlTypeItem::Describe(engine::Type<ControlTypeItem>& type) {
  type.Base<engine::Component>()
      .Field("controlType", &ControlTypeItem::controlType)
      .Field("showStateItems", &ControlTypeItem::showStateItems)
      .Field("hideStateItems", &ControlTypeItem::hideStateItems);
}

void ControlTypeTutorial::Describe(engine::Type<ControlTypeTutorial>& type) {
  type.Base<engine::Component>()
      .Field("targetType", &ControlTypeTutorial::targetType)
      .Field("oldType", &ControlTypeTutorial::oldType);
}

void ControlTypeTutorial::OnEnable() {
  // Must be read before the next line overwrites the stored scheme, or oldType would become
  // targetType. With nothing stored it is Buttons, and OnDisable then stores that.
  oldType = ControlTypes::GetControlType(ControlTypes::Type::Buttons);
  ControlTypes::SetControlType(targetType);
}

void ControlTypeTutorial::OnDisable() { ControlTypes::SetControlType(oldType); }

}  // namespace game
