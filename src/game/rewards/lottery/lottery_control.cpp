/*
 * Runs a prize spin from records to reward. SetDatas binds shared prize records to cells, settles
 * which prizes can be had, then builds the draw ranges and lays the cells out, in that order
 * because each step uses the one before. StartAction picks a target index and hands over to the
 * virtual ExcuteAction, which animates until Finish reads the cell under the pointer and raises
 * the reward event after a delay. The wheel variant links index and angle through the sector size
 * set by its layout. The bulbs at the end run on their own timer and share no state with the spin.
 */
#include "game/rewards/lottery/lottery_control.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/reflect/type.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "game/core/data/data_extensions.h"
#include "game/core/main.h"
#include "game/garage/unlock_type_panel.h"
#include "game/ui/widgets/image_sprite_size_setter.h"

namespace game {
namespace {

engine::Registration<LotteryBaseElement> elementRegistration("LotteryBaseElement");
engine::Registration<LotteryWheelElement> wheelElementRegistration("LotteryWheelElement");
engine::Registration<LotteryAxisMoveElement> axisElementRegistration("LotteryAxisMoveElement");
engine::Registration<LotteryFrameMoveElement> frameElementRegistration("LotteryFrameMoveElement");
engine::Registration<LotteryBaseControl::LotteryEvents> eventsRegistration("LotteryEvents");
engine::Registration<LotteryBaseControl> controlRegistration("LotteryBaseControl");
engine::Registration<LotteryWheelControl::WheelColorData> colourRegistration("WheelColorData");
engine::Registration<LotteryWheelControl> wheelRegistration("LotteryWheelControl");
engine::Registration<FlashLight> lightRegistration("FlashLight");
engine::Registration<FlashLightControl> lightsRegistration("FlashLightControl");
engine::EnumRegistration<FlashLightControl::LightState> lightStates("LightState",
                                                                    {{"Normal", FlashLightControl::LightState::Normal},
                                                                     {"Random", FlashLightControl::LightState::Random},
                                                                     {"RuningHorseLamp",
                                                                      FlashLightControl::LightState::RuningHorseLamp}});

void Show(engine::SceneObject* object, bool flag) { UnlockTypePanel::ToggleOjectActive(object, flag); }

}  // namespace

// --- ViewData ---

bool LotteryBaseElement::ViewData::CheckUseBackupUnlockItem() {
  if (unLockItem && unLockItem->Key == backupUnlockItemKey) return false;
  unLockItem = DataExtensions::TryGetCustom<UnLockItemData>(backupUnlockItemKey);
  return true;
}

// Copies the record's values, so later changes to the item or the weight stay in this object. The
// info member is not filled from the record and keeps what it held.
void LotteryBaseElement::ViewData::SetViewData(const LotteryData& record) {
  key = record.Key;
  unLockItem = record.unLockItem.get();
  iconSprite = unLockItem ? UnlockTypePanel::GetIcon(unLockItem->firstPurchaseIcon.get()) : engine::SpritePath{};
  probability = record.probability.get();
  repeatbility = record.repeatbility.get();
  backupUnlockItemKey = record.backupUnlockItemKey.get();
}

std::string LotteryBaseElement::ViewData::ToText() const {
  const std::string itemInfo = unLockItem ? unLockItem->info.get() : std::string();
  return fmt::format("{},{},{},{},{}", key, itemInfo, info, iconSprite.path, probability);
}

void LotteryBaseElement::ViewData::CheckDatas(std::vector<std::shared_ptr<ViewData>>& list,
                                              const RecordList<LotteryData>& records) {
  for (const RecordRef<LotteryData>& record : records) CheckAndGetTargetData(list, record);
}

// Finds the prize by key with a linear search. A hit comes back untouched, so a weight already set
// to 0 or an item already switched survives another pass over the same records, and a repeated key
// yields the first entry. An empty reference returns null and adds nothing.
std::shared_ptr<LotteryBaseElement::ViewData> LotteryBaseElement::ViewData::CheckAndGetTargetData(
    std::vector<std::shared_ptr<ViewData>>& list, const RecordRef<LotteryData>& record) {
  if (!record) return nullptr;
  for (const auto& data : list) {
    if (data && data->key == record->Key) return data;
  }
  auto data = std::make_shared<ViewData>();
  data->SetViewData(*record);
  list.push_back(data);
  return data;
}

// --- LotteryBaseElement ---

void LotteryBaseElement::Describe(engine::Type<LotteryBaseElement>& type) {
  type.Base<engine::Component>()
      .Field("nameText", &LotteryBaseElement::nameText)
      .Field("infoText", &LotteryBaseElement::infoText)
      .Field("iconImage", &LotteryBaseElement::iconImage)
      .Field("selectFlagItems", &LotteryBaseElement::selectFlagItems)
      .Field("isAvailable", &LotteryBaseElement::isAvailable)
      .Field("availableFlags", &LotteryBaseElement::availableFlags)
      .Field("noAvailableFlags", &LotteryBaseElement::noAvailableFlags)
      .Field("itemBg", &LotteryBaseElement::itemBg)
      .Field("choosedSprite", &LotteryBaseElement::choosedSprite)
      .Field("unChooseSprite", &LotteryBaseElement::unChooseSprite)
      .Operation("FreshItem", &LotteryBaseElement::FreshItem)
      .Operation("SetAvailable", &LotteryBaseElement::SetAvailable)
      .Operation("ToggleSelectFlag", &LotteryBaseElement::ToggleSelectFlag)
      .Operation("SetChoose", &LotteryBaseElement::SetChoose);
}

void LotteryBaseElement::SetData(std::shared_ptr<ViewData> record) {
  data = std::move(record);
  // The switch to the fallback item comes before FreshItem, so the cell draws the name and icon of
  // the item it now offers.
  if (data && !Main::CheckUnlockItemsAvailable(data->unLockItem)) data->CheckUseBackupUnlockItem();
  FreshItem();
}

// Redraws the cell from its record and can be called again whenever the record changes. The icon
// is looked up anew because the item may have been switched since SetViewData stored one.
void LotteryBaseElement::FreshItem() {
  if (!data) return;
  if (!data->key.empty()) sceneObject().SetName(data->key);
  // A prize without an item shows no icon (and grants nothing).
  data->iconSprite =
      data->unLockItem ? UnlockTypePanel::GetIcon(data->unLockItem->firstPurchaseIcon.get()) : engine::SpritePath{};
  if (ImageSpriteSizeSetter* icon = iconImage.Get()) {
    const bool found = !data->iconSprite.path.empty();
    if (found) icon->SetSprite(data->iconSprite);
    // With no sprite path the icon object is hidden, so a reused cell does not go on showing the
    // previous prize's picture.
    Show(&icon->sceneObject(), found);
  }
  if (engine::Text* text = nameText.Get()) text->text = data->unLockItem ? data->unLockItem->info.get() : "";
  if (engine::Text* text = infoText.Get()) text->text = data->info;
}

void LotteryBaseElement::SetAvailable(bool flag) {
  isAvailable = flag;
  UnlockTypePanel::ToggleOjectActive(availableFlags, flag);
  UnlockTypePanel::ToggleOjectActive(noAvailableFlags, !flag);
  // The record is shared with the control's viewDatas, so this also takes the prize out of the
  // draw once FreshProbabilityList runs again. Passing true later does not bring the old weight
  // back.
  if (!flag && data) data->probability = 0;
}

void LotteryBaseElement::ToggleSelectFlag(bool flag) { UnlockTypePanel::ToggleOjectActive(selectFlagItems, flag); }

void LotteryBaseElement::SetChoose(bool flag) {
  if (engine::Image* bg = itemBg.Get()) bg->sprite = flag ? choosedSprite : unChooseSprite;
}

// --- LotteryWheelElement ---

void LotteryWheelElement::Describe(engine::Type<LotteryWheelElement>& type) {
  type.Base<LotteryBaseElement>()
      .Field("bgItemParent", &LotteryWheelElement::bgItemParent)
      .Field("bgFills", &LotteryWheelElement::bgFills);
}

// The fill starts at one edge of the sector, so the parent is turned back by half the angle to
// centre it. For 30 degrees the fill is 30 / 360, about 0.083, and the turn is -15.
void LotteryWheelElement::SetAngleView(float angle) {
  for (const auto& fill : bgFills) {
    if (engine::Image* image = fill.Get()) image->fillAmount = angle / 360;
  }
  if (engine::Transform* parent = bgItemParent.Get()) parent->SetLocalEulerAngles({0, 0, -angle / 2});
}

void LotteryWheelElement::SetColorView(const std::vector<engine::Color>& colours) {
  // The shorter list sets the limit: fills without a colour keep theirs, and spare colours are
  // ignored.
  const size_t count = std::min(colours.size(), bgFills.size());
  for (size_t k = 0; k < count; ++k) {
    if (engine::Image* image = bgFills[k].Get()) image->color = colours[k];
  }
}

// --- LotteryBaseControl ---

void LotteryBaseControl::LotteryEvents::Describe(engine::Type<LotteryEvents>& type) {
  type.Field("startEvent", &LotteryEvents::startEvent)
      .Field("knotItemEvent", &LotteryEvents::knotItemEvent)
      .Field("rewardItemEvent", &LotteryEvents::rewardItemEvent);
}

// StartAction is overloaded, so the cast is needed to name the version that takes an index. The
// prize records and draw ranges are not described as fields; SetDatas and FreshProbabilityList
// fill them at run time.
void LotteryBaseControl::Describe(engine::Type<LotteryBaseControl>& type) {
  type.Base<engine::Component>()
      .Field("callbackEvents", &LotteryBaseControl::callbackEvents)
      .Field("itemsParent", &LotteryBaseControl::itemsParent)
      .Field("itemTemplate", &LotteryBaseControl::itemTemplate)
      .Field("items", &LotteryBaseControl::items)
      .Field("targetElementIndex", &LotteryBaseControl::targetElementIndex)
      .Field("_inAction", &LotteryBaseControl::_inAction)
      .Field("duration", &LotteryBaseControl::duration)
      .Field("tweenType", &LotteryBaseControl::tweenType)
      .Field("tweenAnimationCurve", &LotteryBaseControl::tweenAnimationCurve)
      .Field("delayInvokeRewardTime", &LotteryBaseControl::delayInvokeRewardTime)
      .Operation("StartAction", static_cast<void (LotteryBaseControl::*)(int)>(&LotteryBaseControl::StartAction))
      .Operation("FreshProbabilityList", &LotteryBaseControl::FreshProbabilityList)
      .Operation("SetALllUnchoosed", &LotteryBaseControl::SetALllUnchoosed);
}

// Null for an index outside the list as well as for a slot whose cell is gone, so callers need a
// single check.
engine::Transform* LotteryBaseControl::CellTransform(int index) const {
  if (index < 0 || index >= CellCount()) return nullptr;
  LotteryBaseElement* cell = items[static_cast<size_t>(index)].Get();
  return cell ? &cell->transform() : nullptr;
}

// Cells are reused by position, and the template is copied only where a slot has no live cell.
// Calling it again with a shorter list hides the surplus cells, and a longer list brings them
// back.
void LotteryBaseControl::SetDatas(const std::vector<std::shared_ptr<ViewData>>& datas) {
  viewDatas = datas;
  LotteryBaseElement* prototype = itemTemplate.Get();
  engine::Transform* parent = itemsParent.Get();
  for (size_t i = 0; i < viewDatas.size(); ++i) {
    LotteryBaseElement* cell = i < items.size() ? items[i].Get() : nullptr;
    if (!cell && prototype) {
      // The template may have been hidden by an earlier call, so it is switched on before it is
      // copied.
      prototype->sceneObject().SetActive(true);
      engine::SceneObject* copy = world().Instantiate(prototype->sceneObject(), parent);
      if (copy) {
        copy->transform().SetLocalScale(prototype->transform().localScale());
        copy->transform().SetLocalPosition(prototype->transform().localPosition());
        cell = copy->GetComponent<LotteryBaseElement>();
      }
      if (i < items.size()) {
        items[i] = cell;
      } else {
        items.emplace_back(cell);
      }
    }
    if (!cell) continue;
    Show(&cell->sceneObject(), true);
    cell->SetData(viewDatas[i]);
  }
  for (size_t i = viewDatas.size(); i < items.size(); ++i) {
    if (LotteryBaseElement* cell = items[i].Get()) Show(&cell->sceneObject(), false);
  }
  items.resize(std::max(items.size(), viewDatas.size()));
  // Cells beyond the prizes are hidden; the list keeps them for a longer table later.
  if (prototype && parent && prototype->transform().parent() == parent) prototype->sceneObject().SetActive(false);
  std::erase_if(items, [](const engine::Ref<LotteryBaseElement>& cell) { return !cell; });
  // Availability must be settled before the ranges are built, because SetAvailable(false) sets the
  // weight to 0 and FreshProbabilityList reads that weight.
  CheckAvailable();
  FreshProbabilityList();
  ApplyLayout();
}

void LotteryBaseControl::CheckAvailable() {
  for (const auto& cell : items) {
    // A hidden cell still holds the record of an earlier, longer table. Skipping it keeps that old
    // record from being checked and changed.
    if (LotteryBaseElement* element = cell.Get(); element && element->sceneObject().activeSelf()) {
      CheckAvailable(*element);
    }
  }
}

bool LotteryBaseControl::CheckAvailable(LotteryBaseElement& cell) {
  const bool available = cell.data && CheckAvailable(*cell.data);
  cell.SetAvailable(available);
  return available;
}

bool LotteryBaseControl::CheckAvailable(ViewData& record) {
  if (record.unLockItem && Main::CheckUnlockItemsAvailable(record.unLockItem)) return true;
  if (record.CheckUseBackupUnlockItem()) return CheckAvailable(record);
  return false;
}

// Lays the weights end to end and scales them to a total of 1. Weights 1, 3 and 4 become the
// ranges 0 to 0.125, 0.125 to 0.5 and 0.5 to 1. The saved count and the weights are read only
// here, so call it again after either changes and before the next draw.
void LotteryBaseControl::FreshProbabilityList() {
  actionRateList.clear();
  const int spins = world().preferences().GetInt("HasGetRewardIndex", 0);
  int forced = -1;
  for (size_t i = 0; i < viewDatas.size(); ++i) {
    // The first prize whose number equals the saved count wins; later matches are ignored.
    if (viewDatas[i] && viewDatas[i]->repeatbility == spins) {
      forced = static_cast<int>(i);
      break;
    }
  }
  float total = 0;
  for (size_t i = 0; i < viewDatas.size(); ++i) {
    const float weight = viewDatas[i] ? viewDatas[i]->probability : 0;
    if (forced >= 0) {
      // A forced prize takes the whole span and the others get empty ranges at its edges. With
      // weights 1, 3 and 4 and index 1 forced, the raw ranges are 0 to 0, 0 to 3 and 3 to 3, which
      // scale to 0 to 0, 0 to 1 and 1 to 1.
      const float w = viewDatas[static_cast<size_t>(forced)]->probability;
      if (static_cast<int>(i) == forced) {
        actionRateList.push_back({0, w, w});
      } else {
        const float at = static_cast<int>(i) < forced ? 0 : w;
        actionRateList.push_back({at, at, 0});
      }
      total = w;
    } else {
      actionRateList.push_back({total, total + weight, weight});
      total += weight;
    }
  }
  // Without any weight there is nothing to divide by; the ranges stay empty and a draw returns -1.
  if (total <= 0) return;
  for (engine::Vec3& range : actionRateList) range /= total;
}

int LotteryBaseControl::IndexOfDraw(float r) const {
  for (size_t i = 0; i < actionRateList.size(); ++i) {
    // The start is included and the end is not, so a draw on a border belongs to the next prize
    // and an empty range never matches. With ranges 0 to 0.125 and 0.125 to 0.5, a draw of 0.125
    // gives index 1.
    if (actionRateList[i].x <= r && r < actionRateList[i].y) return static_cast<int>(i);
  }
  return -1;
}

int LotteryBaseControl::GetRandomActionListIndex() {
  // From 0 to 1 with 1 included: a draw of exactly 1 finds no range.
  engine::Random& random = world().random();
  // A float holds every whole number up to 2 to the power 24 exactly, so no step is rounded when
  // it is converted.
  const int step = random.Range(0, (1 << 24) + 1);
  return IndexOfDraw(static_cast<float>(step) / static_cast<float>(1 << 24));
}

void LotteryBaseControl::StartAction(int forceRewardIndex) {
  if (_inAction) {
    engine::LogError("Please Wait for finish Action before start new action");
    return;
  }
  // The target is set before ExcuteAction, whose overrides read it to work out where to stop.
  // Values other than -1 are not checked against the cells here.
  targetElementIndex = forceRewardIndex == -1 ? GetRandomActionListIndex() : forceRewardIndex;
  ExcuteAction();
}

// Handlers of startEvent run while inAction() is still false, but targetElementIndex is already
// set when the spin came through StartAction.
void LotteryBaseControl::BeginAction() {
  callbackEvents.startEvent.Invoke();
  _inAction = true;
}

// Overrides must call BeginAction first and Finish when their animation ends, since Finish is what
// clears _inAction and lets the next spin start.
void LotteryBaseControl::ExcuteAction() { BeginAction(); }

LotteryBaseElement* LotteryBaseControl::GetCurrentPointElement() const {
  const int index = GetCurrentPointElementIndex();
  if (index < 0 || index >= CellCount()) return nullptr;
  return items[static_cast<size_t>(index)].Get();
}

// Raises knotItemEvent when the cell under the pointer differs from the one seen last. A change
// from or to no cell is remembered without an event. previous_ is kept between spins, so starting
// on the cell where the last spin stopped raises nothing.
void LotteryBaseControl::OnFrame() {
  if (!_inAction) return;
  LotteryBaseElement* now = GetCurrentPointElement();
  if (now == previous_.Get()) return;
  if (previous_ && now) callbackEvents.knotItemEvent.Invoke(now->handle());
  previous_ = now;
}

// The reward follows the cell actually under the pointer, not targetElementIndex. The delay runs
// in unscaled time, so slowing or freezing the game does not hold the prize back, and the event is
// dropped if the control or the cell is gone by then.
void LotteryBaseControl::Finish() {
  _inAction = false;
  // The prize is fixed now: a spin started during the wait must not change it.
  engine::Ref<LotteryBaseElement> prize(GetCurrentPointElement());
  world()
      .tweens()
      .DelayedCall(
          delayInvokeRewardTime,
          [self = engine::Ref<LotteryBaseControl>(this), prize] {
            LotteryBaseControl* control = self.Get();
            if (control && prize) control->callbackEvents.rewardItemEvent.Invoke(prize->handle());
          },
          *this)
      .SetUnscaled();
}

void LotteryBaseControl::SetEase(engine::Tween& tween) const {
  // Unset is the marker for using the custom curve in place of a built-in ease.
  if (tweenType == engine::Ease::Unset) {
    tween.SetEase(tweenAnimationCurve.ToEase());
  } else {
    tween.SetEase(tweenType);
  }
}

void LotteryBaseControl::SetALllUnchoosed() {
  for (const auto& cell : items) {
    if (LotteryBaseElement* element = cell.Get()) element->SetChoose(false);
  }
}

// --- LotteryWheelControl ---

void LotteryWheelControl::WheelColorData::Describe(engine::Type<WheelColorData>& type) {
  type.Field("bgColor", &WheelColorData::bgColor);
}

void LotteryWheelControl::Describe(engine::Type<LotteryWheelControl>& type) {
  type.Base<LotteryBaseControl>()
      .Field("selectorRotationOffset", &LotteryWheelControl::selectorRotationOffset)
      .Field("elementAngleValue", &LotteryWheelControl::elementAngleValue)
      .Field("rotationRoot", &LotteryWheelControl::rotationRoot)
      .Field("additionRoundCount", &LotteryWheelControl::additionRoundCount)
      .Field("wheelColorDatas", &LotteryWheelControl::wheelColorDatas);
}

// Cell i is turned by minus i sectors, so a root angle of plus i sectors cancels it. ExcuteAction
// and GetCurrentPointElementIndex both rely on this, and on elementAngleValue being set here
// first.
void LotteryWheelControl::ApplyLayout() {
  const int count = CellCount();
  // Whole degrees a sector: 7 cells leave 3 degrees of the circle uncovered.
  elementAngleValue = count > 0 ? static_cast<float>(360 / count) : 0;
  for (int i = 0; i < count; ++i) {
    auto* cell = dynamic_cast<LotteryWheelElement*>(items[static_cast<size_t>(i)].Get());
    if (!cell) continue;
    cell->SetAngleView(elementAngleValue);
    cell->transform().SetLocalEulerAngles({0, 0, -static_cast<float>(i) * elementAngleValue});
    if (!wheelColorDatas.empty()) {
      // Colour sets repeat round the wheel: with 3 sets, cell 4 takes set 1.
      cell->SetColorView(wheelColorDatas[static_cast<size_t>(i) % wheelColorDatas.size()].bgColor);
    }
  }
}

void LotteryWheelControl::ExcuteAction() {
  BeginAction();
  engine::Transform* root = rotationRoot.Get();
  if (!root) {
    // Finishing at once keeps _inAction from staying set. With no root there is no cell under the
    // pointer, so no reward event follows.
    Finish();
    return;
  }
  // The tween runs on this plain number instead of reading the angle back from the transform, so
  // it can pass 360 and count the extra rounds.
  angle_ = root->localEulerAngles().z;
  // With offset 5, sectors of 30 degrees, target 4 and 2 extra rounds this is 5 + 120 + 720 = 845.
  // That is 125 within one turn, which GetCurrentPointElementIndex reads as (125 - 5) / 30 = 4.
  const float target = selectorRotationOffset + elementAngleValue * static_cast<float>(targetElementIndex) +
                       360.0f * static_cast<float>(additionRoundCount);
  engine::Ref<engine::Transform> rootRef(root);
  engine::Tween tween = world().tweens().To<float>(
      *this, [this] { return angle_; },
      [this, rootRef](float value) {
        angle_ = value;
        if (engine::Transform* spun = rootRef.Get()) spun->SetLocalEulerAngles({0, 0, value});
      },
      target, duration);
  SetEase(tween);
  tween.OnComplete([self = engine::Ref<LotteryWheelControl>(this)] {
    if (LotteryWheelControl* wheel = self.Get()) wheel->Finish();
  });
}

int LotteryWheelControl::GetCurrentPointElementIndex() const {
  const engine::Transform* root = rotationRoot.Get();
  // The angle is 0 while there are no cells, and dividing by it would give no usable index.
  if (!root || elementAngleValue <= 0) return -1;
  float angle = std::fmod(root->localEulerAngles().z, 360.0f);
  // fmod keeps the sign of its input, so a negative angle is moved into the range from 0: -235
  // becomes 125.
  if (angle < 0) angle += 360;
  return static_cast<int>(std::nearbyint((angle - selectorRotationOffset) / elementAngleValue));
}

// --- Bulbs ---

void FlashLight::Describe(engine::Type<FlashLight>& type) {
  type.Base<engine::Component>()
      .Field("onStateFlags", &FlashLight::onStateFlags)
      .Field("offStateFlags", &FlashLight::offStateFlags)
      .Operation("SetLightState", &FlashLight::SetLightState);
}

// The two groups are switched as opposites, so a bulb is never left with both its on and off
// objects showing.
void FlashLight::SetLightState(bool flag) {
  UnlockTypePanel::ToggleOjectActive(onStateFlags, flag);
  UnlockTypePanel::ToggleOjectActive(offStateFlags, !flag);
}

void FlashLightControl::Describe(engine::Type<FlashLightControl>& type) {
  type.Base<engine::Component>()
      .Field("lightState", &FlashLightControl::lightState)
      .Field("lightsParent", &FlashLightControl::lightsParent)
      .Field("lightItems", &FlashLightControl::lightItems)
      .Field("nowIndex", &FlashLightControl::nowIndex)
      .Field("horseLampCount", &FlashLightControl::horseLampCount)
      .Field("stateInterval", &FlashLightControl::stateInterval)
      .Field("stateTimeLeft", &FlashLightControl::stateTimeLeft)
      .Operation("GetItems", &FlashLightControl::GetItems)
      .Operation("FreshState", &FlashLightControl::FreshState)
      .Operation("ToggleAllLight", &FlashLightControl::ToggleAllLight);
}

void FlashLightControl::OnStart() {
  // A list that already has entries is kept; the children are searched only when it is empty.
  if (lightItems.empty()) GetItems();
  ChangeState();
}

void FlashLightControl::OnFrame() {
  // Real time: the bulbs blink while the game is frozen.
  stateTimeLeft -= world().time().unscaledDeltaTime();
  if (stateTimeLeft <= 0) ChangeState();
}

void FlashLightControl::GetItems() {
  lightItems.clear();
  if (engine::Transform* parent = lightsParent.Get()) {
    for (FlashLight* light : parent->sceneObject().GetComponentsInChildren<FlashLight>(true)) {
      lightItems.emplace_back(light);
    }
  }
}

void FlashLightControl::ChangeState() {
  // The timer restarts before the empty check, so a control without bulbs tries again once per
  // interval and not on every frame.
  stateTimeLeft = stateInterval;
  if (lightItems.empty()) return;
  nowIndex = (nowIndex + 1) % static_cast<int>(lightItems.size());
  FreshState();
}

// Redraws the pattern without moving nowIndex, so it can be called on its own after lightState
// changes.
void FlashLightControl::FreshState() {
  switch (lightState) {
    case LightState::Normal:
      FreshNormalState();
      break;
    case LightState::Random:
      FreshRandomState();
      break;
    case LightState::RuningHorseLamp:
      FreshHorseLampState();
      break;
  }
}

void FlashLightControl::FreshNormalState() {
  for (size_t i = 0; i < lightItems.size(); ++i) {
    // Lights the bulbs whose index is odd or even like nowIndex: at 3, bulbs 1, 3 and 5 are on and
    // 0, 2 and 4 are off.
    SetLightState(lightItems[i].Get(), static_cast<int>(i % 2) == nowIndex % 2);
  }
}

void FlashLightControl::FreshRandomState() {
  // Each bulb is drawn separately, so the number lit varies, and nowIndex has no influence.
  for (const auto& light : lightItems) SetLightState(light.Get(), world().random().Value01() <= 0.5f);
}

void FlashLightControl::FreshHorseLampState() {
  const int count = static_cast<int>(lightItems.size());
  if (count == 0) return;
  if (horseLampCount <= 0) horseLampCount = 1;
  // Leaves at least one bulb dark so the movement can be seen, except that a single bulb stays
  // lit. The limited value is written back to the field and remains if bulbs are added later.
  if (horseLampCount > count - 1) horseLampCount = std::max(count - 1, 1);
  for (int i = 0; i < count; ++i) {
    // Distance from nowIndex going forward round the ring; adding count makes a negative remainder
    // positive. With 8 bulbs, nowIndex 6 and 3 lit, bulbs 6, 7 and 0 have offsets 0, 1 and 2 and
    // are on, while bulb 5 has offset 7 and is off.
    const int offset = ((i - nowIndex) % count + count) % count;
    SetLightState(lightItems[static_cast<size_t>(i)].Get(), offset < horseLampCount);
  }
}

// Does not stop the timer, so the setting lasts only until the next ChangeState redraws the
// pattern.
void FlashLightControl::ToggleAllLight(bool flag) {
  for (const auto& light : lightItems) SetLightState(light.Get(), flag);
}

void FlashLightControl::SetLightState(FlashLight* light, bool flag) {
  if (light) light->SetLightState(flag);
}

}  // namespace game
