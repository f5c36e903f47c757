/*
 * Fills scrolling lists with promoted-game cards and slides between the tabbed windows that hold
 * them. A batch of records is filtered and appended to infos, FillInfos puts the records on cards
 * of the same index, and UpdateScrollSizeState then sets the state flags and sizes the scroll
 * content. The two fetching lists ask the manager for records and feed its replies into that path,
 * one replacing the list and the other adding page by page. The tab window keeps one current tab,
 * measures its list when it is chosen, and moves the old and new pages in opposite roles between
 * the left, centre and right positions.
 */
#include "game/promotion/views/lists/promot_scroll_list.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/type.h"
#include "engine/tween/tweens.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "game/promotion/client/promot_offer_wall.h"
#include "game/promotion/client/promot_system_managers.h"
#include "game/promotion/protocol/promot_debug.h"
#include "game/promotion/views/items/promot_detail_fill_item.h"
#include "game/promotion/views/lists/list_layout_math.h"

namespace game {
namespace {

engine::Registration<PromotScrollList> listRegistration("PromotScrollList");
engine::Registration<PromotScrollList_PromotGames> promotedRegistration("PromotScrollList_PromotGames");
engine::Registration<PromotScrollList_UnPromotGames> otherRegistration("PromotScrollList_UnPromotGames");
engine::Registration<PromotMoregameTapButton> tapButtonRegistration("PromotMoregameTapButton");
engine::Registration<PromotMoregamesTap> tapRegistration("PromotMoregamesTap");
engine::Registration<PromotMoregames> moregamesRegistration("PromotMoregames");
engine::EnumRegistration<ScrollbarValueType> valueTypes("ScrollbarValueType",
                                                        {{"ZeroToOne", ScrollbarValueType::ZeroToOne},
                                                         {"OneToZero", ScrollbarValueType::OneToZero}});

// Axis 0 is the width and any other value the height; a null rect measures 0, so callers can pass
// a failed component lookup straight in.
float AxisSize(const engine::RectTransform* rect, int axis) {
  if (!rect) return 0;
  engine::Vec2 size = rect->rect().size;
  return axis == 0 ? size.x : size.y;
}

void SetSize(engine::RectTransform* rect, int axis, float size) {
  if (rect) {
    rect->SetSizeWithCurrentAnchors(axis == 0 ? engine::RectAxis::Horizontal : engine::RectAxis::Vertical, size);
  }
}

}  // namespace

// Only settings, references and operations are described. The running state, such as infos, items,
// request and hasLoadAllContent, is left out.
void PromotScrollList::Describe(engine::Type<PromotScrollList>& type) {
  type.Base<engine::Component>()
      .Field("maxCountLimit", &PromotScrollList::maxCountLimit)
      .Field("showDebugLog", &PromotScrollList::showDebugLog)
      .Field("limitMinShowAreaSize", &PromotScrollList::limitMinShowAreaSize)
      .Field("isOfferWallRewardItem", &PromotScrollList::isOfferWallRewardItem)
      .Field("cullEmptyOfferWallReward", &PromotScrollList::cullEmptyOfferWallReward)
      .Field("resourceTypes", &PromotScrollList::resourceTypes)
      .Field("scrollRect", &PromotScrollList::scrollRect)
      .Field("scrollbarValueType", &PromotScrollList::scrollbarValueType)
      .Field("itemParent", &PromotScrollList::itemParent)
      .Field("layoutGroup", &PromotScrollList::layoutGroup)
      .Field("itemTemplate", &PromotScrollList::itemTemplate)
      .Field("layoutElementPreset", &PromotScrollList::layoutElementPreset)
      .Field("minAreaEmptySpaceItemTemplate", &PromotScrollList::minAreaEmptySpaceItemTemplate)
      .Field("emptyItemFlags", &PromotScrollList::emptyItemFlags)
      .Field("hasItemsFlags", &PromotScrollList::hasItemsFlags)
      .Field("loadingMoreContentFlags", &PromotScrollList::loadingMoreContentFlags)
      .Field("dragToLoadMoreContentFlags", &PromotScrollList::dragToLoadMoreContentFlags)
      .Field("hasLoadAllContentFlags", &PromotScrollList::hasLoadAllContentFlags)
      .Field("additionElements", &PromotScrollList::additionElements)
      .Operation("Init", &PromotScrollList::Init)
      .Operation("LoadNextPage", &PromotScrollList::LoadNextPage)
      .Operation("CaculateScrollContentSize", &PromotScrollList::CaculateScrollContentSize)
      .Operation("ScrollToStart", &PromotScrollList::ScrollToStart)
      .Operation("ScrollToEnd", &PromotScrollList::ScrollToEnd)
      .Operation("ScrollToPosition", &PromotScrollList::ScrollToPosition)
      .Operation("ScrollPageOffset", &PromotScrollList::ScrollPageOffset);
}

void PromotScrollList_PromotGames::Describe(engine::Type<PromotScrollList_PromotGames>& type) {
  type.Base<PromotScrollList>();
}
void PromotScrollList_UnPromotGames::Describe(engine::Type<PromotScrollList_UnPromotGames>& type) {
  type.Base<PromotScrollList>();
}

// False before the first request as well as after one has finished, so both cases allow a new one.
bool PromotScrollList::RequestPending() const { return request && request->InRequesting(); }

// The vertical flag alone decides: a view that scrolls both ways yields its vertical bar. The
// result is null without a view or without a bar on that axis, and the scrolling methods then do
// nothing.
engine::Scrollbar* PromotScrollList::scrollbar() const {
  engine::ScrollView* view = scrollRect.Get();
  if (!view) return nullptr;
  return view->vertical ? view->verticalScrollbar.Get() : view->horizontalScrollbar.Get();
}

// Redraws the records already held; -1 means up to the last one. The fetching lists have their own
// Init, which does this first and then asks for data.
void PromotScrollList::Init() {
  FillInfos(0, -1);
  UpdateScrollSizeState();
}

// A plain list has no source to ask for more, so this only refreshes the flags and the size.
void PromotScrollList::LoadNextPage() { UpdateScrollSizeState(); }

void PromotScrollList::CheckCullEmptyOfferWallReward(Games& list) {
  // Runs from the back so that an erase moves only records already checked. The decrement inside
  // the condition lets the unsigned index stop at 0 without being used after it wraps.
  for (size_t i = list.size(); i-- > 0;) {
    if (!PromotOfferWallList::CheckAllowOfferWall(list[i])) list.erase(list.begin() + static_cast<ptrdiff_t>(i));
  }
}

void PromotScrollList::CheckCullNotMatchResourceTypes(Games& list) {
  // No required types means no filtering, not that nothing matches.
  if (resourceTypes.empty()) return;
  for (size_t i = list.size(); i-- > 0;) {
    if (PromotSystemManagers::ContainTargetResourceTypes(list[i], resourceTypes)) continue;
    // The record is logged before the erase, while list[i] still refers to it.
    PromotDebug::LogWarning(list[i].ToString() + " didn't match require resource types:(" +
                            std::to_string(resourceTypes.size()) + ")");
    list.erase(list.begin() + static_cast<ptrdiff_t>(i));
  }
}

// Replaces the list: with infos empty, AddInfos starts at index 0 and refills the cards from the
// first. The argument must not point at infos itself, which is emptied before it is read.
void PromotScrollList::SetInfos(const Games* list) {
  infos.clear();
  receivedCount_ = 0;
  AddInfos(list);
}

void PromotScrollList::AddInfos(const Games* list) {
  // The filters erase from this copy, so the caller's list stays whole. A null list is treated as
  // an empty batch.
  Games incoming = list ? *list : Games{};
  // Counted before filtering, because this number is the offset of the next page. If 5 of 20
  // received records are culled, infos grows by 15 but the next request must start at 20; starting
  // at 15 would fetch 5 records again.
  receivedCount_ += static_cast<int>(incoming.size());
  if (cullEmptyOfferWallReward) CheckCullEmptyOfferWallReward(incoming);
  CheckCullNotMatchResourceTypes(incoming);
  if (incoming.empty()) {
    // Once this is set, the paging list's LoadNextPage sends no more requests.
    hasLoadAllContent = true;
    UpdateScrollSizeState();
    return;
  }
  int start = static_cast<int>(infos.size());
  size_t take = incoming.size();
  // A limit of 0 or less means no limit. With a limit of 50, 45 records held and 10 arriving, 5
  // are taken and the list is complete. A batch that lands exactly on the limit does not set the
  // flag; the next one does, with nothing taken. The lower bound of 0 keeps the cast to size_t
  // from turning a negative remainder into a huge count.
  if (maxCountLimit > 0 && start + static_cast<int>(take) > maxCountLimit) {
    take = static_cast<size_t>(std::max(maxCountLimit - start, 0));
    hasLoadAllContent = true;
  }
  infos.insert(infos.end(), incoming.begin(), incoming.begin() + static_cast<ptrdiff_t>(take));
  // Only the new range is filled, so the earlier cards are not filled again and do not send their
  // displayed event twice. The cards must exist before UpdateScrollSizeState, which reads items to
  // choose the flags.
  FillInfos(start, -1);
  UpdateScrollSizeState();
}

// Fills the cards from startIndex to endIndex inclusive; a negative endIndex means the last card.
// Card i shows record i, and the rest of the class relies on that pairing.
void PromotScrollList::FillInfos(int startIndex, int endIndex) {
  MakeItems(items, itemTemplate.Get(), static_cast<int>(infos.size()), itemParent.Get());
  // Bounded by both vectors, so a shorter items is not indexed past its end. The subtraction is
  // done on an int: with no records last is -1 and neither loop runs.
  int last = static_cast<int>(std::min(infos.size(), items.size())) - 1;
  if (endIndex >= 0) last = std::min(last, endIndex);
  for (int i = startIndex; i <= last; ++i) {
    PromotDetailFillItem* card = items[static_cast<size_t>(i)].Get();
    // Set before FillInfo, so that the card already has the flag while it takes in the record.
    card->isOfferWallRewardItem = isOfferWallRewardItem;
    card->FillInfo(&infos[static_cast<size_t>(i)]);
  }
  // One batch asks the manager once to send its impressions: the last card of the range.
  for (int i = startIndex; i <= last; ++i) items[static_cast<size_t>(i)]->SendDisplayedPromotEvent(i == last);
}

// Derives the flags afresh from the cards, the pending request and hasLoadAllContent, so it must
// be called after any of these changes. Loading and drag-to-load exclude each other, and both need
// cards and an unfinished list: 10 cards with a request running show loading, and once it ends
// they show drag-to-load. The all-loaded flag does not depend on cards, so it can appear together
// with the empty flag.
void PromotScrollList::UpdateScrollSizeState() {
  bool hasCards = !items.empty();
  bool pending = RequestPending();
  PromotDetailFillItem::SetActive(emptyItemFlags, !hasCards);
  PromotDetailFillItem::SetActive(hasItemsFlags, hasCards);
  PromotDetailFillItem::SetActive(loadingMoreContentFlags, hasCards && pending && !hasLoadAllContent);
  PromotDetailFillItem::SetActive(dragToLoadMoreContentFlags, hasCards && !pending && !hasLoadAllContent);
  PromotDetailFillItem::SetActive(hasLoadAllContentFlags, hasLoadAllContent);
  CaculateScrollContentSize();
  // Once more after the layout has settled; it ends with the list.
  world()
      .tweens()
      .DelayedCall(
          0.5f, [this] { CaculateScrollContentSize(); }, *this)
      .SetUnscaled();
}

// Adds up the current sizes, along one axis, of the extra elements that share the content with the
// cards. Elements inactive in the hierarchy take no room; a null entry is logged with its index
// and skipped. No spacing is added between them.
float PromotScrollList::CaculateAdditionLayoutSize(int axis) {
  float total = 0;
  for (size_t i = 0; i < additionElements.size(); ++i) {
    engine::LayoutElement* element = additionElements[i].Get();
    if (!element) {
      PromotDebug::LogError(sceneObject().name() + " additionElements[" + std::to_string(i) + "] is null!");
      continue;
    }
    if (!element->sceneObject().activeInHierarchy()) continue;
    total += AxisSize(element->sceneObject().GetComponent<engine::RectTransform>(), axis);
  }
  return total;
}

// Sizes the content from the number of records and the preset's minimum size, not from the cards'
// actual rects, so it does not depend on their having been laid out. If the view, layout group or
// preset is missing, nothing is changed.
void PromotScrollList::CaculateScrollContentSize() {
  // An assigned preset wins; the template's own element is looked up only when none is set, and is
  // then kept for later calls. The layout group below follows the same rule.
  if (!layoutElementPreset && itemTemplate) {
    layoutElementPreset =
        engine::Ref<engine::LayoutElement>(itemTemplate->sceneObject().GetComponent<engine::LayoutElement>());
  }
  if (!layoutGroup && itemParent) {
    layoutGroup = engine::Ref<engine::LayoutGroup>(itemParent->sceneObject().GetComponent<engine::LayoutGroup>());
  }
  engine::ScrollView* view = scrollRect.Get();
  engine::LayoutGroup* group = layoutGroup.Get();
  engine::LayoutElement* preset = layoutElementPreset.Get();
  if (!view || !group || !preset) return;
  engine::RectTransform* content = view->content.Get();
  engine::RectTransform* viewRect = view->sceneObject().GetComponent<engine::RectTransform>();
  int n = static_cast<int>(infos.size());
  float w = preset->minWidth, h = preset->minHeight;
  engine::Vec2 visible = viewRect ? viewRect->rect().size : engine::Vec2(0);
  const engine::RectOffset& pad = group->padding;
  float marginsX = static_cast<float>(pad.left + pad.right), marginsY = static_cast<float>(pad.top + pad.bottom);
  int emptyCount = 0;
  // Changes the content along the scrolling axis only. When the cards sit in a child of the
  // content, that child is anchored to stretch with it, so resizing the content resizes the card
  // area too.
  auto setContent = [&](int axis, float size) {
    SetSize(content, axis, size);
    if (itemParent && itemParent.Get() != content) {
      itemParent->SetAnchorMin({0, 0});
      itemParent->SetAnchorMax({1, 1});
      itemParent->SetPivot({0.5f, 0.5f});
      itemParent->SetOffsetMin({0, 0});
      itemParent->SetOffsetMax({1, 1});
    }
  };
  if (auto* row = dynamic_cast<engine::HorizontalLayoutGroup*>(group)) {
    // Five cards of 100 with a spacing of 10 and margins of 20 need 500 + 40 + 20 = 560. In a view
    // of 800 the missing 240 takes three steps of 110, so three fillers are made and the width
    // becomes 890. With no records the gap term is minus one spacing, which the first filler's
    // step makes up.
    float width = w * n + row->spacing * static_cast<float>(n - 1) + marginsX + CaculateAdditionLayoutSize(0);
    if (limitMinShowAreaSize && width < visible.x) {
      emptyCount = list_layout::CaculateEmptySpaceElement(n, 1, width, visible.x, w + row->spacing);
    }
    setContent(0, width);
  } else if (auto* column = dynamic_cast<engine::VerticalLayoutGroup*>(group)) {
    // The row's rule turned to the vertical axis.
    float height = h * n + column->spacing * static_cast<float>(n - 1) + marginsY + CaculateAdditionLayoutSize(1);
    if (limitMinShowAreaSize && height < visible.y) {
      emptyCount = list_layout::CaculateEmptySpaceElement(n, 1, height, visible.y, h + column->spacing);
    }
    setContent(1, height);
  } else if (auto* grid = dynamic_cast<engine::GridLayoutGroup*>(group)) {
    // A grid wraps across the scrolling direction, so exactly one axis should scroll. The error
    // does not stop the layout: with both axes on it goes on as horizontal, with neither as
    // vertical.
    if (view->horizontal == view->vertical) {
      PromotDebug::LogError(view->sceneObject().name() + "Error ScrollRect Dicretion Config. ");
    }
    // The grid must use the same cell size as the sums below, or the computed content would not
    // match what it lays out.
    grid->cellSize = {w, h};
    engine::Vec2 parentSize = itemParent ? itemParent->rect().size : visible;
    if (view->horizontal) {
      // A horizontal grid fills the height first: a parent 320 high with cells of 100 and a
      // spacing of 10 holds 3 rows, so 7 records need 3 columns. The minimum of one row also keeps
      // the next division from dividing by zero.
      int rows = list_layout::GetMaxElementCountAtLeastOne(parentSize.y, h, grid->spacing.y, marginsY);
      int columns = (n + rows - 1) / rows;
      float width =
          CaculateAdditionLayoutSize(0) + w * columns + grid->spacing.x * static_cast<float>(columns - 1) + marginsX;
      if (limitMinShowAreaSize && width < visible.x) {
        emptyCount = list_layout::CaculateEmptySpaceElement(n, rows, width, visible.x, w + grid->spacing.x);
      }
      setContent(0, width);
    } else {
      int perRow = list_layout::GetMaxElementCountAtLeastOne(parentSize.x, w, grid->spacing.x, marginsX);
      int rows = (n + perRow - 1) / perRow;
      float height =
          CaculateAdditionLayoutSize(1) + h * rows + grid->spacing.y * static_cast<float>(rows - 1) + marginsY;
      // Fillers are added only when the content is shorter than the view. With 7 records at 3 per
      // row and a height one step short, there are 5: 2 complete the third row and 3 make a
      // fourth. In a taller content a partial last row stays partial.
      if (limitMinShowAreaSize && height < visible.y) {
        emptyCount = list_layout::CaculateEmptySpaceElement(n, perRow, height, visible.y, h + grid->spacing.y);
      }
      setContent(1, height);
    }
  }
  if (showDebugLog) {
    PromotDebug::Log(sceneObject().name() + " content size for " + std::to_string(n) + " records, empty space " +
                     std::to_string(emptyCount));
  }
  if (minAreaEmptySpaceItemTemplate) {
    MakeItems(minAreaEmptySpaceItems, minAreaEmptySpaceItemTemplate.Get(), emptyCount, itemParent.Get());
    if (emptyCount >= 1) {
      // Cards and fillers share a parent, so cards made later could land behind the fillers.
      // Moving each filler to the end in turn puts them after the cards and keeps their own order.
      for (const auto& item : minAreaEmptySpaceItems) {
        if (item) item->transform().SetAsLastSibling();
      }
    }
  }
}

// Glides the bar to a value over half a second, from wherever it stands when the tween reads it.
// The value is not clamped here, so callers pass 0 to 1.
void PromotScrollList::ScrollToPosition(float scrollbarValue) {
  engine::Scrollbar* bar = scrollbar();
  if (!bar) return;
  // A glide still running on this bar is ended first, otherwise two tweens would write its value
  // at once.
  world().tweens().Kill(*bar);
  world()
      .tweens()
      .To<float>(
          *bar, [bar] { return bar->value(); }, [bar](float v) { bar->SetValue(v); }, scrollbarValue, 0.5f)
      .SetUnscaled();
}

// With OneToZero the list begins at the bar value 1 and ends at 0; with ZeroToOne it is the
// reverse. ScrollToEnd mirrors this choice.
void PromotScrollList::ScrollToStart() {
  if (scrollbar()) ScrollToPosition(scrollbarValueType == ScrollbarValueType::OneToZero ? 1 : 0);
}

void PromotScrollList::ScrollToEnd() {
  if (scrollbar()) ScrollToPosition(scrollbarValueType == ScrollbarValueType::OneToZero ? 0 : 1);
}

// Moves by whole or partial pages; a positive pageStep goes towards the end in either value
// direction.
void PromotScrollList::ScrollPageOffset(float pageStep) {
  engine::Scrollbar* bar = scrollbar();
  if (!bar) return;
  float s = bar->size;
  if (!(s < 1)) return;  // the handle fills the bar: there is nowhere to go
  float sign = scrollbarValueType == ScrollbarValueType::OneToZero ? -1.0f : 1.0f;
  // The handle size s is the visible share of the content, while the bar's 0 to 1 spans only the
  // hidden share 1 - s, so a page is s / (1 - s). At a size of 0.25 a page is a third: with
  // OneToZero, one page from the start moves 1 to about 0.67. The check above keeps the divisor
  // above zero, and the clamp stops at the ends.
  ScrollToPosition(std::clamp(bar->value() + s / (1 - s) * pageStep * sign, 0.0f, 1.0f));
}

// --- The fetching lists ---

void PromotScrollList_PromotGames::Init() {
  // Cards for records already held are shown at once, without waiting for the reply.
  FillInfos(0, -1);
  UpdateScrollSizeState();
  // A second Init during a request must not send another; the running one will still fill the
  // list.
  if (RequestPending()) {
    PromotDebug::Log("In Requesting");
    return;
  }
  if (PromotSystemManagers* manager = PromotSystemManagers::Instance()) {
    // The reply replaces the whole list, since this list has no paging of its own.
    request = manager->GetPromotGameInfos(&sceneObject(), [this](const Games* games) { SetInfos(games); });
  }
}

void PromotScrollList_UnPromotGames::Init() {
  FillInfos(0, -1);
  UpdateScrollSizeState();
  if (RequestPending()) {
    PromotDebug::Log("In Requesting");
    return;
  }
  infos.clear();  // the cards keep their content until the first page comes
  // Must restart together with infos: the request below asks from offset 0, and AddInfos counts on
  // from here. With infos empty, the first page refills the cards from index 0.
  receivedCount_ = 0;
  if (PromotSystemManagers* manager = PromotSystemManagers::Instance()) {
    request = manager->GetUnPromotGameInfos(
        &sceneObject(), [this](const Games* games) { AddInfos(games); }, 0);
  }
}

void PromotScrollList_UnPromotGames::LoadNextPage() {
  // Nothing is sent once the list is complete or while a page is on its way, so calling this
  // repeatedly during a drag yields one request per page.
  if (!hasLoadAllContent) {
    if (RequestPending()) {
      PromotDebug::Log("In Requesting");
    } else if (PromotSystemManagers* manager = PromotSystemManagers::Instance()) {
      // The next page starts after the records received, so that no game comes twice.
      request = manager->GetUnPromotGameInfos(
          &sceneObject(), [this](const Games* games) { AddInfos(games); }, receivedCount_);
    }
  }
  // Runs in all cases and after the request is stored, so that the loading flag sees the new
  // request as pending.
  UpdateScrollSizeState();
}

// --- Tabs ---

void PromotMoregameTapButton::Describe(engine::Type<PromotMoregameTapButton>& type) {
  type.Base<engine::Component>()
      .Field("onClickEvent", &PromotMoregameTapButton::onClickEvent)
      .Field("stateImage", &PromotMoregameTapButton::stateImage)
      .Field("onStateSprite", &PromotMoregameTapButton::onStateSprite)
      .Field("offStateSprite", &PromotMoregameTapButton::offStateSprite)
      .Field("stateLable", &PromotMoregameTapButton::stateLable)
      .Field("onStateLableColor", &PromotMoregameTapButton::onStateLableColor)
      .Field("offStateLableColor", &PromotMoregameTapButton::offStateLableColor)
      .Operation("InvokeClickEvent", &PromotMoregameTapButton::InvokeClickEvent);
}

// Passes the button's own handle as the event value, so that a listener shared by several buttons
// can tell which one was pressed.
void PromotMoregameTapButton::InvokeClickEvent() { onClickEvent.Invoke(engine::Value(handle())); }

// The image and the label are each optional; a missing one is skipped and the other still changes.
void PromotMoregameTapButton::SetButtonStateView(bool flag) {
  if (engine::Image* image = stateImage.Get()) image->sprite.path = flag ? onStateSprite : offStateSprite;
  if (engine::Text* label = stateLable.Get()) label->color = flag ? onStateLableColor : offStateLableColor;
}

void PromotMoregamesTap::Describe(engine::Type<PromotMoregamesTap>& type) {
  type.Field("tapIndex", &PromotMoregamesTap::tapIndex)
      .Field("disactiveInHide", &PromotMoregamesTap::disactiveInHide)
      .Field("tapButton", &PromotMoregamesTap::tapButton)
      .Field("tapWindow", &PromotMoregamesTap::tapWindow)
      .Field("scrollList", &PromotMoregamesTap::scrollList);
}

void PromotMoregamesTap::SetButtonStateView(bool flag) const {
  if (tapButton) tapButton->SetButtonStateView(flag);
}

void PromotMoregamesTap::CaculateScrollContentSize() const {
  if (scrollList) scrollList->CaculateScrollContentSize();
}

// The result points into taps, and callers subtract taps.data() from it to get the index, so it
// holds only while the vector is unchanged. A null button matches nothing, not even a tab whose
// button is unset.
const PromotMoregamesTap* PromotMoregamesTap::GetTapByButton(const std::vector<PromotMoregamesTap>& taps,
                                                             const PromotMoregameTapButton* button) {
  for (const PromotMoregamesTap& tap : taps) {
    if (button && tap.tapButton.Get() == button) return &tap;
  }
  return nullptr;
}

// The member currentTapButton is described under the name "currentTap", so a lookup by name must
// use that string.
void PromotMoregames::Describe(engine::Type<PromotMoregames>& type) {
  type.Base<engine::Component>()
      .Field("destroyToClose", &PromotMoregames::destroyToClose)
      .Field("hideTweenType", &PromotMoregames::hideTweenType)
      .Field("showTweenType", &PromotMoregames::showTweenType)
      .Field("tweenDuration", &PromotMoregames::tweenDuration)
      .Field("leftSideHideTransform", &PromotMoregames::leftSideHideTransform)
      .Field("centerShowTransform", &PromotMoregames::centerShowTransform)
      .Field("rightSideHideTransform", &PromotMoregames::rightSideHideTransform)
      .Field("currentTap", &PromotMoregames::currentTapButton)
      .Field("taps", &PromotMoregames::taps)
      .Operation("OnTapClick", &PromotMoregames::OnTapClick)
      .Operation("Close", &PromotMoregames::Close)
      .Operation("Display", &PromotMoregames::Display)
      .Operation("CaculateScrollContentSize", &PromotMoregames::CaculateScrollContentSize);
}

void PromotMoregames::OnStart() {
  for (const PromotMoregamesTap& tap : taps) {
    if (PromotMoregameTapButton* button = tap.tapButton.Get()) {
      // The listener keeps a Ref and looks the button up again on each click, rather than holding
      // a raw pointer.
      engine::Ref<PromotMoregameTapButton> ref(button);
      button->onClickEvent.AddListener([this, ref](const engine::Value&) { OnTapClick(ref.Get()); });
    }
  }
  InitTapWindows();
}

void PromotMoregames::OnDestroy() { world().tweens().Kill(*this, true); }

void PromotMoregames::InitTapWindows() {
  if (taps.empty()) {
    PromotDebug::LogError("Error Tap Window Count");
    return;
  }
  // The tab of the preset button opens first; without a match it is tab 0.
  const PromotMoregamesTap* first = PromotMoregamesTap::GetTapByButton(taps, currentTapButton.Get());
  InitTapWindows(first ? static_cast<int>(first - taps.data()) : 0);
}

// Parks the other windows at the left position, then opens the chosen one without animation.
void PromotMoregames::InitTapWindows(int initTap) {
  engine::Vec2 left = leftSideHideTransform ? leftSideHideTransform->anchoredPosition() : engine::Vec2(-2000, 0);
  for (size_t i = 0; i < taps.size(); ++i) {
    if (static_cast<int>(i) == initTap || !taps[i].tapWindow) continue;
    taps[i].tapWindow->SetAnchoredPosition(left);
    if (taps[i].disactiveInHide) PromotDetailFillItem::SetActive(&taps[i].tapWindow->sceneObject(), false);
  }
  // With no current tab, ChangeToTap neither returns early nor looks for a previous page to move
  // away.
  current_ = -1;
  ChangeToTap(initTap, true);
}

// Makes a tab current; an index out of range is ignored.
void PromotMoregames::ChangeToTap(int nextTap, bool withoutTween) {
  if (nextTap < 0 || nextTap >= static_cast<int>(taps.size())) return;
  const PromotMoregamesTap& next = taps[static_cast<size_t>(nextTap)];
  // Done before the early return below, so choosing the tab that is already open still measures
  // its list again.
  next.CaculateScrollContentSize();
  int previousIndex = current_;
  current_ = nextTap;
  currentTapButton = next.tapButton;
  if (previousIndex == nextTap) return;
  for (size_t i = 0; i < taps.size(); ++i) taps[i].SetButtonStateView(static_cast<int>(i) == nextTap);
  // Comes before any new position is set or tween made, so the kill can only affect earlier ones.
  world().tweens().Kill(*this, true);
  if (next.tapWindow) {
    next.tapWindow->transform().SetAsLastSibling();
    // Activated before it moves, so that a page hidden by disactiveInHide is visible while it
    // slides in.
    PromotDetailFillItem::SetActive(&next.tapWindow->sceneObject(), true);
  }
  // A missing marker falls back to 2000 units to the side, or to the origin for the centre.
  engine::Vec2 left = leftSideHideTransform ? leftSideHideTransform->anchoredPosition() : engine::Vec2(-2000, 0);
  engine::Vec2 centre = centerShowTransform ? centerShowTransform->anchoredPosition() : engine::Vec2(0);
  engine::Vec2 right = rightSideHideTransform ? rightSideHideTransform->anchoredPosition() : engine::Vec2(2000, 0);
  const PromotMoregamesTap* previous = previousIndex >= 0 ? &taps[static_cast<size_t>(previousIndex)] : nullptr;
  if (withoutTween) {
    if (previous && previous->tapWindow) {
      previous->tapWindow->SetAnchoredPosition(left);
      if (previous->disactiveInHide) PromotDetailFillItem::SetActive(&previous->tapWindow->sceneObject(), false);
    }
    if (next.tapWindow) next.tapWindow->SetAnchoredPosition(centre);
    return;
  }
  // Direction follows tapIndex, not the place in the vector. Going from tapIndex 0 to 2, the old
  // page leaves to the left and the new one enters from the right; going back reverses both. Equal
  // indexes count as forward.
  bool forward = !previous || previous->tapIndex <= next.tapIndex;
  if (previous) TweenTap(*previous, centre, forward ? left : right, hideTweenType, previous->disactiveInHide);
  TweenTap(next, forward ? right : left, centre, showTweenType, false);
}

// Puts the page at its start position at once, then slides it to the target. A tab without a
// window is skipped.
void PromotMoregames::TweenTap(const PromotMoregamesTap& tap, engine::Vec2 from, engine::Vec2 to, engine::Ease ease,
                               bool hideAtEnd) {
  engine::RectTransform* page = tap.tapWindow.Get();
  if (!page) return;
  page->SetAnchoredPosition(from);
  engine::Ref<engine::RectTransform> ref(page);
  world()
      .tweens()
      .To<engine::Vec2>(
          *page, [page] { return page->anchoredPosition(); }, [page](engine::Vec2 v) { page->SetAnchoredPosition(v); },
          to, tweenDuration)
      .SetEase(ease)
      .SetUnscaled()
      .SetLink(*this)
      .OnComplete([ref, hideAtEnd] {
        // The Ref is checked because the page may be gone by the time the slide ends. Hiding waits
        // until then so that the page stays visible on its way out.
        if (hideAtEnd && ref) PromotDetailFillItem::SetActive(&ref->sceneObject(), false);
      });
}

void PromotMoregames::OnTapClick(PromotMoregameTapButton* button) {
  const PromotMoregamesTap* tap = PromotMoregamesTap::GetTapByButton(taps, button);
  if (!tap) {
    PromotDebug::LogError("Cann't Find Target TapWindow");
    return;
  }
  // The pointer's distance from the start of taps is the index ChangeToTap needs.
  ChangeToTap(static_cast<int>(tap - taps.data()), false);
}

// Deactivating keeps the tabs and their loaded lists for the next showing; destroying gives them
// up.
void PromotMoregames::Close() {
  if (destroyToClose) {
    world().Destroy(&sceneObject());
  } else {
    sceneObject().SetActive(false);
  }
}

// Measures the lists of all tabs, not only the current one.
void PromotMoregames::CaculateScrollContentSize() {
  for (const PromotMoregamesTap& tap : taps) tap.CaculateScrollContentSize();
}

}  // namespace game
