/*
 * Gives each small garage piece its behaviour, with little shared between them. The swipe and the
 * item buttons act on the garage from outside: the swipe calls it through `Garage::instanse`,
 * while a button posts a notification. A row hands each item record to one button; clicking an
 * unlocked item posts the change at once, and a locked one goes first through a dialog that
 * answers by operation name. Money and video both end in the same unlock step, which posts the
 * same change. Bystanders run on two routines started when they are enabled, and the yard picks
 * its scenery once from the player record.
 */
#include "game/garage/garage_pieces.h"

#include <algorithm>
#include <cmath>

#include "engine/base/random.h"
#include "engine/input/pointer.h"
#include "engine/reflect/type.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "game/core/audio/sound_effects.h"
#include "game/core/flow/change_scene.h"
#include "game/core/main.h"
#include "game/garage/garage.h"
#include "game/garage/unlock_type_panel.h"
#include "game/ui/dialogs/info_windows.h"
#include "game/ui/widget/ui_tween_list.h"
#include "game/ui/widgets/screen/camera_setters.h"

namespace game {
namespace {

engine::Registration<UnlockAnimate> animateRegistration("UnlockAnimate");
engine::Registration<TouchMoveBtn> swipeRegistration("TouchMoveBtn");
engine::Registration<GaragePeopleAI> peopleRegistration("GaragePeopleAI");
engine::Registration<ItemBuyButton> buttonRegistration("ItemBuyButton");
engine::Registration<ItemListCtrl> rowRegistration("ItemListCtrl");
engine::Registration<MapScenery> sceneryRegistration("MapScenery");
engine::Registration<MapScenery::Group> sceneryGroupRegistration("MapScenery.Group");
engine::EnumRegistration<ItemBuyButton::ItemType> itemTypes("ItemBuyButton.ItemType",
                                                            {{"wheel", ItemBuyButton::ItemType::wheel},
                                                             {"paint", ItemBuyButton::ItemType::paint},
                                                             {"board", ItemBuyButton::ItemType::board}});

constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};

/// A wheel item's picture: "Icon/" and its icon, unless the icon names its folder already, as the game's records do.
engine::SpritePath WheelIcon(const ItemData& item) {
  // An icon "wheel_3" becomes "Icon/wheel_3", while "Icon/wheel_3" passes unchanged, so the folder
  // is not put in twice.
  const std::string icon = item.icon.get();
  return UnlockTypePanel::GetIcon(icon.starts_with("Icon/") ? icon : "Icon/" + icon);
}

}  // namespace

void UnlockAnimate::Describe(engine::Type<UnlockAnimate>& type) {
  type.Base<engine::Component>()
      .Field("list", &UnlockAnimate::list)
      .Field("tweenList", &UnlockAnimate::tweenList)
      .Operation("shake", &UnlockAnimate::shake)
      .Operation("Play1", &UnlockAnimate::Play1)
      .Operation("Play2", &UnlockAnimate::Play2)
      .Operation("Play3", &UnlockAnimate::Play3);
}

// Remembers each button's own scale before anything pops. Pop starts from these saved values and
// not from the current scale, so a second shake during a tween does not shrink a button for good.
// Slots missing from `list` keep the default scale of 1.
void UnlockAnimate::OnStart() {
  engine::Vec3* scales[] = {&s1, &s2, &s3};
  for (size_t i = 0; i < 3 && i < list.size(); ++i) {
    if (engine::Transform* item = list[i].Get()) *scales[i] = item->localScale();
  }
}

void UnlockAnimate::shake() {
  if (UITweenList* tweens = tweenList.Get()) tweens->ShowTweens();
  Play2();
  Play3();
  Invoke("Play1", 0.1f);
}

// Drops the button to half its saved scale, then tweens it back over 0.5 s: a saved scale of 1
// goes from 0.5 to 1. A short `list` or an empty reference is skipped, so a scene may have fewer
// than three buttons.
void UnlockAnimate::Pop(size_t index, engine::Vec3 scale) {
  if (index >= list.size()) return;
  engine::Transform* item = list[index].Get();
  if (!item) return;
  item->SetLocalScale(scale * 0.5f);
  world().tweens().Scale(*item, scale, 0.5f).SetEase(engine::Ease::OutElastic);
}

void TouchMoveBtn::Describe(engine::Type<TouchMoveBtn>& type) {
  type.Base<engine::Component>().Field("lastTouchPos", &TouchMoveBtn::lastTouchPos).Field("flag", &TouchMoveBtn::flag);
}

// Changes the truck at most once per press, because `flag` is cleared as soon as a swipe counts
// and only a new press sets it. Movement is measured from the press point, not from the last
// event, so a slow drag adds up. After a press at x = 300, a move to 299 does nothing and a move
// to 297 is below 298 and calls OnRight.
void TouchMoveBtn::OnFrame() {
  const engine::Pointer& pointer = engine::Pointer::Of(world());
  for (const engine::FingerEvent& event : pointer.events()) {
    if (event.finger != 0) continue;
    if (event.kind == engine::FingerEvent::Kind::Down) {
      // A drag that begins on the interface (the truck list, a button) belongs to it, not to the swipe.
      const engine::UiSystem* ui = engine::UiSystem::Find(world());
      if (ui && ui->Raycast(event.position)) continue;
      lastTouchPos = engine::Vec3(event.position.x, event.position.y, 0);
      flag = true;
    } else if (event.kind == engine::FingerEvent::Kind::Up) {
      flag = false;
    } else if (flag) {
      Garage* garage = Garage::instanse.Get();
      if (event.position.x < lastTouchPos.x - 2) {
        flag = false;
        if (garage) garage->OnRight();
      } else if (event.position.x > lastTouchPos.x + 2) {
        flag = false;
        if (garage) garage->OnLeft();
      }
    }
  }
}

void GaragePeopleAI::Describe(engine::Type<GaragePeopleAI>& type) {
  type.Base<engine::Component>()
      .Field("alwayFaceCamera", &GaragePeopleAI::alwayFaceCamera)
      .Field("animator", &GaragePeopleAI::animator)
      .Field("_Camera", &GaragePeopleAI::_Camera)
      .Field("doChangeGuesture", &GaragePeopleAI::doChangeGuesture)
      .Field("changeGuesTimeRange", &GaragePeopleAI::changeGuesTimeRange)
      .Field("isAnimName", &GaragePeopleAI::isAnimName)
      .Field("AnimParameters", &GaragePeopleAI::AnimParameters)
      .Field("target", &GaragePeopleAI::target)
      .Field("current", &GaragePeopleAI::current)
      .Field("direction", &GaragePeopleAI::direction)
      .Operation("currentGesture", &GaragePeopleAI::currentGesture);
}

// References set in the scene are kept and only empty ones are filled. This comes before the
// routines start, since Facing ends at once without a camera.
void GaragePeopleAI::OnEnable() {
  if (!_Camera.Get()) _Camera = MainCamera(world());
  if (!animator.Get()) animator = GetComponent<engine::Animator>();
  if (!current.Get()) current = &transform();
  StartRoutine(Gestures());
  StartRoutine(Facing());
}

// The conditions are read again after each wait. Once one fails the routine ends, and setting
// `doChangeGuesture` back to true does not restart it; that takes another OnEnable.
engine::Routine GaragePeopleAI::Gestures() {
  while (doChangeGuesture && !AnimParameters.empty()) {
    const int count = static_cast<int>(AnimParameters.size());
    // The remainder keeps the index inside the list: with three gestures a draw of 214 gives 1,
    // the second name. The same gesture may come up twice running.
    const int picked = world().random().Range(0, 100 * count) % count;
    currentGesture_ = AnimParameters[static_cast<size_t>(picked)];
    if (engine::Animator* figure = animator.Get()) {
      if (isAnimName) {
        figure->CrossFade(currentGesture_, 0.5f);
      } else {
        for (size_t i = 0; i < AnimParameters.size(); ++i) {
          // Every parameter is written, not just the picked one, so that the previous gesture's
          // bool is switched off.
          figure->SetBool(AnimParameters[i], static_cast<int>(i) == picked);
        }
      }
    }
    co_await engine::WaitSeconds(world().random().Range(changeGuesTimeRange.x, changeGuesTimeRange.y));
  }
}

// Turns the figure about ten times a second until the camera is gone or `alwayFaceCamera` is
// cleared. With the camera at (0, 2, 0) and the figure at (3, 0, 4), `away` flattens to (3, 0, 4)
// with length 5, `targetForward` is (0.6, 0, 0.8) and the figure looks along (-0.6, 0, -0.8). A
// `direction` of -1 turns its back instead.
engine::Routine GaragePeopleAI::Facing() {
  while (alwayFaceCamera && _Camera.Get()) {
    if (engine::Transform* self = current.Get()) {
      target = &_Camera->transform();
      engine::Vec3 away = (self->position() - _Camera->transform().position()) * static_cast<float>(direction);
      // Dropping the height keeps the figure upright when the camera is above or below it.
      away.y = 0;
      const float length = std::sqrt(away.x * away.x + away.z * away.z);
      // Right under or over the camera there is no horizontal direction; the check avoids a
      // division by zero and the figure keeps its heading.
      targetForward = length < 0.00001f ? engine::Vec3(0, 0, 0) : away / length;
      // Facing the camera means looking back along the line from it.
      if (length >= 0.00001f) self->SetForward(-targetForward);
    }
    co_await engine::WaitSeconds(0.1f);
  }
}

void ItemBuyButton::Describe(engine::Type<ItemBuyButton>& type) {
  type.Base<engine::Component>()
      .Field("paintColor", &ItemBuyButton::paintColor)
      .Field("button", &ItemBuyButton::button)
      .Field("carlock", &ItemBuyButton::carlock)
      .Field("needmoney", &ItemBuyButton::needmoney)
      .Field("type", &ItemBuyButton::type)
      .Operation("OnClick", &ItemBuyButton::OnClick)
      .Operation("ChangeData", &ItemBuyButton::ChangeData)
      .Operation("BuyYes", &ItemBuyButton::BuyYes)
      .Operation("SuccedWatchADs", &ItemBuyButton::SuccedWatchADs)
      .Operation("GoShop", &ItemBuyButton::GoShop);
}

// A null item takes the locked path, which returns at once: the old picture stays, and a click
// then does no more than play its sound.
void ItemBuyButton::LoadData(RecordRef<ItemData> item) {
  data = std::move(item);
  if (data && data->isunlcok.get()) {
    SetUnLock();
  } else {
    SetLock();
  }
}

void ItemBuyButton::SetUnLock() {
  if (!data) return;
  if (engine::Image* image = paintColor.Get()) {
    if (type == ItemType::paint) {
      image->color = data->paintcolor.get();
    } else if (type == ItemType::wheel) {
      image->sprite = WheelIcon(*data);
      image->color = kWhite;
    } else {
      image->sprite = UnlockTypePanel::GetIcon("Icon/Installed");
      // The size is taken from the sprite, so this has to follow the sprite's assignment.
      image->SetNativeSize();
      image->color = kWhite;
    }
  }
  if (engine::Image* image = button.Get()) image->color = kWhite;
  UnlockTypePanel::ToggleOjectActive(carlock, false);
}

void ItemBuyButton::SetLock() {
  if (!data) return;
  if (engine::Image* image = paintColor.Get()) {
    if (type == ItemType::paint) {
      const engine::Color c = data->paintcolor.get();
      // A locked paint shows at half brightness and fully opaque: (0.8, 0.4, 0.2) becomes (0.4,
      // 0.2, 0.1). Wheels get the same dimming from the grey tint over their picture.
      image->color = engine::Color{c.r * 0.5f, c.g * 0.5f, c.b * 0.5f, 1};
    } else if (type == ItemType::wheel) {
      image->sprite = WheelIcon(*data);
      image->color = kGrey;
    } else {
      image->SetNativeSize();
    }
  }
  if (engine::Image* image = button.Get()) image->color = kGrey;
  UnlockTypePanel::ToggleOjectActive(carlock, true);
  if (engine::Text* text = needmoney.Get()) text->text = std::to_string(data->money.get());
}

void ItemBuyButton::OnClick() {
  PlaySoundEffect("Menu_Click01");
  if (!data) return;
  if (data->isunlcok.get()) {
    ChangeData();
    return;
  }
  const char* question = type == ItemType::paint   ? "Do you wanna unlock this PAINT?"
                         : type == ItemType::wheel ? "Do you wanna unlock this TYRE?"
                                                   : "Do you wanna unlock this breast board?";
  // The dialog receives its answers as operation names, so "BuyYes" and "SuccedWatchADs" must
  // match the names registered in Describe.
  InfoWindowsCtrl::AddInfo(&sceneObject(), question, "BuyYes", false, "", true, static_cast<float>(data->money.get()),
                           "SuccedWatchADs");
}

// The balance is checked when the player confirms, before any money is taken. When it falls short
// nothing is deducted or unlocked, and a second dialog offers the shop through "GoShop".
void ItemBuyButton::BuyYes() {
  if (!data) return;
  if (!Main::CheckEnoughtMoney(data->money.get(), false)) {
    InfoWindowsCtrl::AddInfo(&sceneObject(), "Not enough cash!\nDo you wanna buy some?", "GoShop");
    return;
  }
  Main::AdjustMoney(-data->money.get(), false, false);
  Unlock();
}

void ItemBuyButton::SuccedWatchADs() { Unlock(); }

// The record is marked first, so whoever receives the notification from ChangeData already finds
// the item unlocked. No money is handled here; BuyYes has taken it beforehand, and the video path
// costs none.
void ItemBuyButton::Unlock() {
  data->isunlcok = true;
  SetUnLock();
  ChangeData();
  PlaySoundEffect("Buy");
}

void ItemBuyButton::GoShop() { ChangeScene::StartChange("Shop", 2); }

void ItemBuyButton::ChangeData() {
  const char* name = type == ItemType::paint ? "ChangeColor" : type == ItemType::wheel ? "ChangeWheel" : "ChangeBoard";
  // The button passes itself along, which lets a receiver read the item from its `data`.
  world().notifications().Post(name, this);
}

void ItemListCtrl::Describe(engine::Type<ItemListCtrl>& type) {
  type.Base<engine::Component>()
      .Field("plane", &ItemListCtrl::plane)
      .Field("copyobj", &ItemListCtrl::copyobj)
      .Field("list", &ItemListCtrl::list)
      .Field("itemSize", &ItemListCtrl::itemSize)
      .Field("itemButtonList", &ItemListCtrl::itemButtonList)
      .Operation("GetChildrenItemList", &ItemListCtrl::GetChildrenItemList);
}

void ItemListCtrl::OnStart() { UnlockTypePanel::ToggleOjectActive(copyobj, false); }

// Works in two ways. Without a template it loads the items into the existing buttons by index, and
// surplus items or buttons are left alone. With one it destroys the copies of the last call and
// builds a fresh copy per item, so it can be called again with another list.
void ItemListCtrl::CreatList(const RecordList<ItemData>& items) {
  engine::SceneObject* original = copyobj.Get();
  if (!original) {
    for (size_t i = 0; i < items.size() && i < itemButtonList.size(); ++i) {
      if (ItemBuyButton* button = itemButtonList[i].Get()) button->LoadData(items[i]);
    }
    return;
  }
  for (const auto& made : list) world().Destroy(made);
  list.clear();
  engine::RectTransform* row = plane.Get();
  if (row) row->SetSizeDelta({itemSize.x * static_cast<float>(items.size()), itemSize.y});
  for (size_t i = 0; i < items.size(); ++i) {
    engine::SceneObject* copy = world().Instantiate(*original, row ? static_cast<engine::Transform*>(row) : nullptr);
    copy->transform().SetLocalScale(engine::Vec3(1));
    // OnStart hides the template, so a copy has to be switched on itself.
    copy->SetActive(true);
    if (auto* rect = copy->GetComponent<engine::RectTransform>()) {
      // The first copies sit at x = 50, 113 and 176.
      rect->SetAnchoredPosition({63.0f * static_cast<float>(i) + 50, 0});
    }
    if (auto* button = copy->GetComponent<ItemBuyButton>()) button->LoadData(items[i]);
    list.emplace_back(copy);
  }
}

// Sorts by place among siblings because CreatList pairs buttons with items by index; the order in
// the scene decides which button shows which item.
void ItemListCtrl::GetChildrenItemList() {
  std::vector<ItemBuyButton*> found = sceneObject().GetComponentsInChildren<ItemBuyButton>(true);
  std::ranges::stable_sort(found, [](ItemBuyButton* a, ItemBuyButton* b) {
    return a->transform().GetSiblingIndex() < b->transform().GetSiblingIndex();
  });
  itemButtonList.assign(found.begin(), found.end());
}

void MapScenery::Group::Describe(engine::Type<Group>& type) {
  type.Field("map", &Group::map).Field("root", &Group::root);
}

void MapScenery::Describe(engine::Type<MapScenery>& type) {
  type.Base<engine::Component>().Field("groups", &MapScenery::groups).Operation("Show", &MapScenery::Show);
}

void MapScenery::OnCreate() {
  RecordRef<UserDataData> user = Main::Sington().GetUserData();
  Show(user ? user->nowScene.get() : std::string());
}

void MapScenery::Show(std::string_view map) {
  // Settled before any group is switched, since the fallback depends on the whole list. With
  // groups "scene1" and "scene2", the map "scene2" shows the second alone, and an unknown name
  // shows the first. Groups sharing the matching name are all shown.
  const bool known = std::ranges::any_of(groups, [&](const Group& group) { return group.map == map; });
  for (size_t i = 0; i < groups.size(); ++i) {
    const bool shown = known ? groups[i].map == map : i == 0;
    UnlockTypePanel::ToggleOjectActive(groups[i].root.Get(), shown);
  }
}

}  // namespace game
