/*
 * Feeds looping list views with records and turns taps on their cells into jumps, popups and
 * notifications. Load hands the control to the view as its data source, builds the repeated data
 * and reloads; the view then calls GetCellView, which takes a cell from the list and passes it its
 * record through SetCellData. Each cell keeps its own record and draws from it. The subclasses
 * supply the record list and the cast to their cell class, while index arithmetic and the load
 * state stay in ScrollerControl. After the garage's truck changes, FreshView must run before the
 * paint and wheel data match it.
 */
#include "game/garage/lists/garage_lists.h"

#include "engine/base/log.h"
#include "engine/reflect/type.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "game/core/audio/sound_effects.h"
#include "game/garage/garage.h"
#include "game/garage/unlock_type_panel.h"
#include "game/rewards/watch_ad_to_unlock_item.h"
#include "game/ui/widgets/image_sprite_size_setter.h"

namespace game {
namespace {

engine::Registration<ScrollerControl> controlRegistration("ScrollerControl");
engine::Registration<ScrollerElementView> cellRegistration("ScrollerElementView");
engine::Registration<BuyCarItemView> carCellRegistration("BuyCarItemView");
engine::Registration<CarItemsView> itemCellRegistration("CarItemsView");
engine::Registration<BuyCarControl> carListRegistration("BuyCarControl");
engine::Registration<CarItemsControlBase> itemListRegistration("CarItemsControlBase");
engine::Registration<PaintItemControl> paintListRegistration("PaintItemControl");
engine::Registration<WheelItemControl> wheelListRegistration("WheelItemControl");
// Content writes the kind as "wheel" or "paint"; these names map to the enum's values.
engine::EnumRegistration<CarItemsView::ItemType> itemTypes("CarItemsView.ItemType",
                                                           {{"wheel", CarItemsView::ItemType::wheel},
                                                            {"paint", CarItemsView::ItemType::paint}});

}  // namespace

void ScrollerControl::Describe(engine::Type<ScrollerControl>& type) {
  type.Base<engine::Component>()
      .Field("scroller", &ScrollerControl::scroller)
      .Field("cellViewTemplate", &ScrollerControl::cellViewTemplate)
      .Field("garage", &ScrollerControl::garage)
      .Field("CellViewSize", &ScrollerControl::CellViewSize)
      .Operation("FreshView", &ScrollerControl::FreshView)
      .Operation("JumpTo", &ScrollerControl::JumpTo);
}

void ScrollerControl::OnStart() {
  if (!loaded_) Load();
}

// Without a view this returns with loaded_ still false, so a later JumpTo tries again. The data is
// built before ReloadData because the view's cell count comes from it.
void ScrollerControl::Load() {
  engine::ListView* view = scroller.Get();
  if (!view) return;
  view->SetDataSource(this);
  RebuildData();
  loaded_ = true;
  view->ReloadData();
}

// At least 1, even without a view or with a multiplier of zero or less, so the data holds one copy
// and GetCellView can divide by the result.
int ScrollerControl::Repeats() const {
  engine::ListView* view = scroller.Get();
  return view && view->dataNumberMuti > 0 ? view->dataNumberMuti : 1;
}

void ScrollerControl::FreshView(bool reloadData) {
  // Before the first load there is nothing to refresh; Load will build the data from the list as
  // it stands then.
  if (!loaded_) return;
  RebuildData();
  engine::ListView* view = scroller.Get();
  if (!view) return;
  // A cell redraws from the record it already holds, and a new record reaches it only through
  // GetCellView. Pass true when the records themselves have changed, and false when only their
  // contents, such as a lock flag, have.
  if (reloadData) view->ReloadData();
  view->RefreshActiveCellViews();
}

void ScrollerControl::JumpTo(int i) {
  if (!loaded_) Load();
  // With 6 records, i = 0 gives index 4, so index 6, the first item of the second copy, stands two
  // cells in. TargetCount reads the live list while the view shows `_data`, so after a change of
  // truck call FreshView before this.
  if (engine::ListView* view = scroller.Get()) view->JumpToDataIndex(i + TargetCount() - 2, 0, 0);
}

int ScrollerControl::GetNumberOfCells(engine::ListView&) { return DataCount(); }

float ScrollerControl::GetCellViewSize(engine::ListView&, int) { return CellViewSize; }

engine::ListViewCell* ScrollerControl::GetCellView(engine::ListView& list, int dataIndex, int) {
  ScrollerElementView* templ = cellViewTemplate.Get();
  if (!templ) return nullptr;
  auto* cell = dynamic_cast<ScrollerElementView*>(list.GetCellView(*templ));
  if (!cell) return nullptr;
  // Maps an index in the repeated data back to one copy: 6 records repeated 3 times make 18 cells,
  // and index 14 becomes 14 % 6 = 2. Empty data gives 0 and avoids a division by zero.
  const int perCopy = DataCount() / Repeats();
  const int number = perCopy > 0 ? dataIndex % perCopy : 0;
  cell->sceneObject().SetName("Cell_" + std::to_string(dataIndex) + "_" + std::to_string(number));
  cell->parentScroller = &list;
  cell->number = number;
  // The SetCellData overrides index `_data` without a check of their own, so the range is tested
  // here.
  if (dataIndex >= 0 && dataIndex < DataCount()) SetCellData(*cell, dataIndex);
  return cell;
}

void ScrollerElementView::Describe(engine::Type<ScrollerElementView>& type) {
  type.Base<engine::ListViewCell>()
      .Field("view", &ScrollerElementView::view)
      .Field("viewSpriteSetter", &ScrollerElementView::viewSpriteSetter)
      .Field("lockObj", &ScrollerElementView::lockObj)
      .Field("number", &ScrollerElementView::number)
      .Operation("OnClick", &ScrollerElementView::OnClick)
      .Operation("OnClick_Jump", &ScrollerElementView::OnClick_Jump);
}

void ScrollerElementView::RefreshCellView() {
  // The lock mark is set before the early return, so a reused cell gets the right mark even when
  // its record names no icon. In that case the previous sprite stays.
  SetLock(!IsUnlocked());
  const std::string path = iconPath();
  if (path.empty()) return;
  const engine::SpritePath sprite = UnlockTypePanel::GetIcon(path);
  // The size setter takes precedence; only without one is the plain image given the sprite and
  // resized to it.
  if (ImageSpriteSizeSetter* setter = viewSpriteSetter.Get()) {
    setter->SetSprite(sprite);
  } else if (engine::Image* image = view.Get()) {
    image->sprite = sprite;
    image->SetNativeSize();
  }
}

void ScrollerElementView::SetLock(bool isLock) { UnlockTypePanel::ToggleOjectActive(lockObj, isLock); }

void ScrollerElementView::OnClick_Jump() {
  engine::ListView* list = parentScroller.Get();
  if (!list) return;
  // The jump takes the index of the first cell, so the tapped cell's index is moved back by
  // centerNumber. A negative result wraps to the end: index 1 with centerNumber 2 in 18 cells
  // gives -1, then 17.
  int target = dataIndex - list->centerNumber;
  if (target < 0) target += list->NumberOfCells();
  // The number is copied before the jump because the list may reuse this cell for another record
  // while it scrolls. The callback therefore holds the copy and a reference to the list, not the
  // cell, and reports nothing if the list is gone.
  _number = number;
  list->JumpToDataIndex(target, 0, 0, true, engine::ListTweenType::Linear, 0.2f,
                        [list = engine::Ref<engine::ListView>(list), reported = _number] {
                          if (engine::ListView* view = list.Get()) view->OnDragEndIndex(reported);
                        });
}

void BuyCarItemView::Describe(engine::Type<BuyCarItemView>& type) { type.Base<ScrollerElementView>(); }

void BuyCarItemView::SetData(RecordRef<CarData> record) {
  _data = std::move(record);
  RefreshCellView();
}

std::string BuyCarItemView::iconPath() const { return _data ? UnlockTypePanel::GetIconPath(*_data) : std::string(); }

void CarItemsView::Describe(engine::Type<CarItemsView>& type) {
  type.Base<ScrollerElementView>()
      .Field("itemType", &CarItemsView::type)  // "type" names the component in content
      .Field("unlockMessage", &CarItemsView::unlockMessage)
      .Field("changeDataMessage", &CarItemsView::changeDataMessage)
      .Operation("ChangeData", &CarItemsView::ChangeData)
      .Operation("UnlockSuccess", &CarItemsView::UnlockSuccess);
}

void CarItemsView::SetData(RecordRef<ItemData> record) {
  _data = std::move(record);
  RefreshCellView();
}

std::string CarItemsView::iconPath() const { return _data ? _data->icon.get() : std::string(); }

// The base sets lock and sprite first; the tint then goes on `view` even when a size setter placed
// the sprite. Wheel cells leave the image's colour as it is.
void CarItemsView::RefreshCellView() {
  ScrollerElementView::RefreshCellView();
  if (type != ItemType::paint || !_data) return;
  if (engine::Image* image = view.Get()) image->color = _data->paintcolor.get();
}

void CarItemsView::OnClick() {
  if (!_data) return;
  // The notification at the end goes out in both cases, so a tap on a locked item announces it
  // too, before any unlock. The callback looks the cell up again because the popup's answer may
  // come after the cell is gone.
  if (_data->isunlcok.get()) {
    WatchAdToUnlockItem::CloseInfo();
  } else {
    WatchAdToUnlockItem::AddInfo(&sceneObject(), unlockMessage, _data->unLockItem.get(),
                                 [self = engine::Ref<CarItemsView>(this)] {
                                   if (CarItemsView* cell = self.Get()) cell->UnlockSuccess();
                                 });
  }
  ChangeData();
}

void CarItemsView::ChangeData() {
  // An empty message name turns the notification off. Observers get the cell as sender and can
  // reach the item through its `_data`.
  if (!changeDataMessage.empty()) world().notifications().Post(changeDataMessage, this);
}

void CarItemsView::UnlockSuccess() {
  if (!_data) return;
  // The flag is set before ChangeData posts, so an observer that reads the record finds it
  // unlocked.
  _data->isunlcok = true;
  SetLock(false);
  ChangeData();
  PlaySoundEffect("Buy");
}

void BuyCarControl::Describe(engine::Type<BuyCarControl>& type) { type.Base<ScrollerControl>(); }

RecordList<CarData> BuyCarControl::targetList() const {
  Garage* owner = garage.Get();
  // Without a garage the list is empty, which gives the view zero cells.
  return owner ? owner->cars : RecordList<CarData>{};
}

void BuyCarControl::SetCellData(ScrollerElementView& cell, int dataIndex) {
  // A template of another cell class fails the cast and gets no record.
  if (auto* car = dynamic_cast<BuyCarItemView*>(&cell)) car->SetData(_data[static_cast<size_t>(dataIndex)]);
}

void CarItemsControlBase::Describe(engine::Type<CarItemsControlBase>& type) { type.Base<ScrollerControl>(); }

void CarItemsControlBase::SetCellData(ScrollerElementView& cell, int dataIndex) {
  if (auto* item = dynamic_cast<CarItemsView*>(&cell)) item->SetData(_data[static_cast<size_t>(dataIndex)]);
}

void PaintItemControl::Describe(engine::Type<PaintItemControl>& type) { type.Base<CarItemsControlBase>(); }

// Asks the garage for its current truck on every call, so the result can differ from `_data` until
// the next rebuild. No garage or no truck gives an empty list.
RecordList<ItemData> PaintItemControl::targetList() const {
  Garage* owner = garage.Get();
  RecordRef<CarData> car = owner ? owner->GetNowCar() : nullptr;
  return car ? car->paint_list.get() : RecordList<ItemData>{};
}

void WheelItemControl::Describe(engine::Type<WheelItemControl>& type) { type.Base<CarItemsControlBase>(); }

RecordList<ItemData> WheelItemControl::targetList() const {
  Garage* owner = garage.Get();
  RecordRef<CarData> car = owner ? owner->GetNowCar() : nullptr;
  return car ? car->wheel_list.get() : RecordList<ItemData>{};
}

}  // namespace game
