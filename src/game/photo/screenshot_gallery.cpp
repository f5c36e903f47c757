/*
 * Shows a list of picture records as pages on one moving root, with a few reused elements standing
 * in for a long strip. The root's x position is the state that the rest is worked out from: page n
 * stands at minus n page distances, and both the current and the target page are read back from
 * positions. Load sets the list and the starting page, ShowPageElement picks a target, and OnFrame
 * moves the root there, carries the elements round and fills them. Page numbers may run below 0 or
 * past the list's end; they are wrapped only when an element or a record is looked up.
 */
#include "game/photo/screenshot_gallery.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/base/text_format.h"
#include "engine/reflect/type.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/time/time_manager.h"
#include "game/photo/screenshot_preview.h"

namespace game {
namespace {

engine::Registration<MobileScreenshotScrollView> galleryRegistration("MobileScreenshotScrollView");
engine::Registration<MobileScreenshotScrollRect> relayRegistration("MobileScreenshotScrollRect");

// A negative value counts as 0, which still has one digit; 12 has two.
int Digits(int value) { return static_cast<int>(std::to_string(std::max(0, value)).size()); }

}  // namespace

// PageStep is overloaded, so the cast picks the one-argument form for the registered operation.
void MobileScreenshotScrollView::Describe(engine::Type<MobileScreenshotScrollView>& type) {
  type.Base<engine::Component>()
      .Field("setTimeScale", &MobileScreenshotScrollView::setTimeScale)
      .Field("manager", &MobileScreenshotScrollView::manager)
      .Field("preLoadCountInSidee", &MobileScreenshotScrollView::preLoadCountInSidee)
      .Field("preLoadDataLimit", &MobileScreenshotScrollView::preLoadDataLimit)
      .Field("loop", &MobileScreenshotScrollView::loop)
      .Field("screenshotElementList", &MobileScreenshotScrollView::screenshotElementList)
      .Field("elementTemplate", &MobileScreenshotScrollView::elementTemplate)
      .Field("elementEmptyColor", &MobileScreenshotScrollView::elementEmptyColor)
      .Field("showPosition", &MobileScreenshotScrollView::showPosition)
      .Field("pagesOffset", &MobileScreenshotScrollView::pagesOffset)
      .Field("pageRoot", &MobileScreenshotScrollView::pageRoot)
      .Field("targetPagePosition", &MobileScreenshotScrollView::targetPagePosition)
      .Field("pageMoveSpeed", &MobileScreenshotScrollView::pageMoveSpeed)
      .Field("pageMoveDuration", &MobileScreenshotScrollView::pageMoveDuration)
      .Field("loopClampCount", &MobileScreenshotScrollView::loopClampCount)
      .Field("loadingFlag", &MobileScreenshotScrollView::loadingFlag)
      .Field("rotationSpeed", &MobileScreenshotScrollView::rotationSpeed)
      .Field("leftButton", &MobileScreenshotScrollView::leftButton)
      .Field("rightButton", &MobileScreenshotScrollView::rightButton)
      .Field("emptyListTip", &MobileScreenshotScrollView::emptyListTip)
      .Field("pageIndexText", &MobileScreenshotScrollView::pageIndexText)
      .Field("pageIndexFormat", &MobileScreenshotScrollView::pageIndexFormat)
      .Field("pageScrollRect", &MobileScreenshotScrollView::pageScrollRect)
      .Field("onDraging", &MobileScreenshotScrollView::onDraging)
      .Operation("PageStep",
                 static_cast<void (MobileScreenshotScrollView::*)(int)>(&MobileScreenshotScrollView::PageStep))
      .Operation("OnBeginDrag", &MobileScreenshotScrollView::OnBeginDrag)
      .Operation("OnDrag", &MobileScreenshotScrollView::OnDrag)
      .Operation("OnEndDrag", &MobileScreenshotScrollView::OnEndDrag)
      .Operation("LoadAllSprites", &MobileScreenshotScrollView::LoadAllSprites);
}

// Pages are spaced by the template's width plus the gap; without a template only the gap is left.
float MobileScreenshotScrollView::PageDistance() const {
  const MobileScreenshotElement* element = elementTemplate.Get();
  return (element ? element->Width() : 0) + pagesOffset;
}

float MobileScreenshotScrollView::PagePosition() const {
  const engine::RectTransform* root = pageRoot.Get();
  return root ? root->localPosition().x : 0;
}

void MobileScreenshotScrollView::SetPagePosition(float x) {
  engine::RectTransform* root = pageRoot.Get();
  if (root == nullptr) return;
  engine::Vec3 position = root->localPosition();
  position.x = x;
  root->SetLocalPosition(position);
}

// Wraps a page number into 0 to count - 1: with 5 pictures, -1 gives 4 and 7 gives 2. A count of 0
// returns at once, as the loops below would never end with it.
int MobileScreenshotScrollView::RepeatIndex(int index, int count) {
  if (count <= 0) return 0;
  while (index < 0) index += count;
  while (index >= count) index -= count;
  return index;
}

// Wraps by the size of the ring, not of the list: with 3 elements, page -1 belongs to slot 2.
MobileScreenshotElement* MobileScreenshotScrollView::Element(int index) const {
  if (screenshotElementList.empty()) return nullptr;
  const int slot = RepeatIndex(index, static_cast<int>(screenshotElementList.size()));
  return screenshotElementList[static_cast<size_t>(slot)].Get();
}

// An empty list yields the shared empty record rather than null, so callers can hand the result
// on.
ScreenshotDataRef MobileScreenshotScrollView::Data(int index) const {
  if (dataList.empty()) return ScreenshotData::Empty();
  return dataList[static_cast<size_t>(RepeatIndex(index, static_cast<int>(dataList.size())))];
}

void MobileScreenshotScrollView::SetTargetDataIndex(int index) {
  // The root moves left as the page number rises, hence the minus sign.
  targetPagePosition = -static_cast<float>(index) * PageDistance();
  // The speed follows from the distance, so a move takes pageMoveDuration however many pages it
  // spans. The small lower bound keeps a duration of 0 from dividing by zero and makes the move
  // practically instant.
  pageMoveSpeed = std::abs(targetPagePosition - PagePosition()) / std::max(pageMoveDuration, 1e-4f);
}

// The cast cuts towards 0 and the two tests then round to the nearer page. With a distance of 100,
// position -260 first gives -2, lies beyond -250 and so becomes -3, which is page 3; exactly -250
// stays page 2.
int MobileScreenshotScrollView::CaculatePageIndex(float position) const {
  const float distance = PageDistance();
  if (distance <= 0) return 0;
  auto k = static_cast<int>(position / distance);
  const float kd = static_cast<float>(k) * distance;
  if (position > 0 && position > kd + 0.5f * distance) ++k;
  if (position < 0 && position < kd - 0.5f * distance) --k;
  return -k;
}

// Measures the distance both directly and round the ends of the list. With a limit of 5 and 10
// pictures, half is 2: seen from page 0, picture 9 is 9 away directly but 1 away round the end, so
// it is in range, while picture 3 is not. Both indexes must already lie within the list.
bool MobileScreenshotScrollView::InPreLoadRange(int index, int showedIndex) const {
  const int half = (preLoadDataLimit - 1) / 2;
  const int count = static_cast<int>(dataList.size());
  const int distance = std::abs(index - showedIndex);
  return distance == 0 || distance <= half || count - distance <= half;
}

void MobileScreenshotScrollView::Init() {
  if (preLoadDataLimit != -1) {
    // A limit too small for the ring shrinks the ring: limit 4 with 2 pages a side gives 1 a side,
    // so 3 elements.
    if (preLoadDataLimit < 2 * preLoadCountInSidee + 1) preLoadCountInSidee = (preLoadDataLimit - 1) / 2;
    // An odd limit leaves the same number of pictures on both sides of the shown one.
    if (preLoadDataLimit % 2 == 0) ++preLoadDataLimit;
  }
  if (!screenshotElementList.empty()) return;
  MobileScreenshotElement* element = elementTemplate.Get();
  if (element == nullptr) return;
  // The template only serves as a pattern, so it is hidden and the copies are switched on one by
  // one.
  element->sceneObject().SetActive(false);
  const int ring = 2 * preLoadCountInSidee + 1;
  const int digits = Digits(ring);
  engine::Transform* parent = element->transform().parent();
  for (int q = 0; q < ring; ++q) {
    engine::SceneObject* copy = world().Instantiate(element->sceneObject(), element->transform().position(),
                                                    element->transform().rotation(), parent);
    auto* made = copy ? copy->GetComponent<MobileScreenshotElement>() : nullptr;
    if (made == nullptr) continue;
    copy->SetActive(true);
    // The slots start out to the right of page 0. OnFrame then carries the far ones round: in a
    // ring of 3, slot 2 goes from +2 to -1 page distances, which is where Element looks for page
    // -1.
    copy->transform().SetLocalPosition({static_cast<float>(q) * PageDistance(), 0, 0});
    copy->transform().SetLocalRotation(element->transform().localRotation());
    copy->transform().SetLocalScale(element->transform().localScale());
    // Numbers are padded to the width of the ring's size, so in a ring of 11 slot 3 is named
    // "Element_03".
    std::string number = std::to_string(q);
    if (static_cast<int>(number.size()) < digits) number.insert(0, static_cast<size_t>(digits) - number.size(), '0');
    copy->SetName("Element_" + number);
    made->emptyColor = elementEmptyColor;
    made->scrollView = this;
    screenshotElementList.emplace_back(made);
  }
}

void MobileScreenshotScrollView::SetButtons(bool shown) {
  for (const auto& button : {leftButton, rightButton}) {
    if (engine::Button* b = button.Get()) {
      b->interactable = shown;
      if (b->sceneObject().activeSelf() != shown) b->sceneObject().SetActive(shown);
    }
  }
}

void MobileScreenshotScrollView::JumpToTarget() { SetPagePosition(targetPagePosition); }

// The order matters: the ring must exist before its elements are emptied, and the jump must come
// before the current page is read further down. The list copied here shares its records with the
// caller, so a picture loaded or released through one is so for both.
void MobileScreenshotScrollView::Load(const std::vector<ScreenshotDataRef>& list, int showIndex) {
  dataList = list;
  Init();
  const int count = static_cast<int>(dataList.size());
  SetButtons(count > 1);
  if (engine::SceneObject* tip = emptyListTip.Get(); tip && tip->activeSelf() != (count == 0)) {
    tip->SetActive(count == 0);
  }
  if (showIndex >= 0) {
    SetTargetDataIndex(showIndex);
    JumpToTarget();
  }
  // Old records are dropped so that no element keeps a picture of the previous list; the next
  // OnFrame fills them again.
  for (const auto& element : screenshotElementList) {
    if (MobileScreenshotElement* e = element.Get()) {
      e->data = nullptr;
      e->Clear();
    }
  }
  LoadAllSprites();
  // Brings a page number left from a longer list or from endless paging back into this list:
  // standing at page 7 with 5 pictures goes to page 2.
  int page = count == 0 ? -1 : std::clamp(RepeatIndex(CurrentDataIndex(), count), 0, count - 1);
  ShowPageElement(page, true);
}

void MobileScreenshotScrollView::LoadAllSprites() {
  // The bound manager is preferred; otherwise the shared one is used, which Instance may create.
  MobileScreenshotManager* owner = manager.Get() ? manager.Get() : MobileScreenshotManager::Instance();
  if (owner == nullptr) return;
  for (const ScreenshotDataRef& data : dataList) data->Load(*owner);
}

// Steps from the target page, not the one in view, so quick presses add up: two steps right during
// a move to page 3 lead to page 5.
void MobileScreenshotScrollView::PageStep(int step, bool withoutTween) {
  ShowPageElement(TargetDataIndex() + step, withoutTween);
}

void MobileScreenshotScrollView::ShowPageElement(int targetIndex, bool withoutTween) {
  const int count = static_cast<int>(dataList.size());
  const float distance = PageDistance();
  // Keeps positions from growing without end, which would cost float precision. With 4 pictures
  // and a clamp of 5 a lap is 20 pages: a step from 20 to 21 moves the root from page 20 to page 0
  // and then heads for page 1, still one page away.
  if (count > 1 && loopClampCount > 0) {
    const int lap = count * loopClampCount;
    if (std::abs(targetIndex) > lap) {
      // Far out in one direction: move back by whole laps of pictures, which shows the same pages. The elements
      // stay where they are and the ring brings them round, so that each still stands at a page of its own slot.
      const int sign = targetIndex > 0 ? 1 : -1;
      const float shift = distance * static_cast<float>(lap) * static_cast<float>(sign);
      targetPagePosition += shift;
      SetPagePosition(PagePosition() + shift);
      targetIndex -= lap * sign;
    }
  }
  // Without looping the arrows stop at the ends: with 5 pictures the left one is off at page 0 and
  // the right one at page 4.
  if (!loop && count > 1) {
    if (engine::Button* left = leftButton.Get()) left->interactable = targetIndex != 0;
    if (engine::Button* right = rightButton.Get()) right->interactable = targetIndex < count - 1;
  }
  SetTargetDataIndex(targetIndex);
  if (withoutTween) JumpToTarget();
  // Worked out again because a jump has just closed the distance; the speed is then 0.
  pageMoveSpeed = std::abs(targetPagePosition - PagePosition()) / std::max(pageMoveDuration, 1e-4f);
  FreshPageText(TargetDataIndex());
}

// The digits follow the count, so both numbers have the same width. Pages are shown from 1, and an
// empty list gives "0 / 0".
std::string MobileScreenshotScrollView::PageText(int index) const {
  const int count = static_cast<int>(dataList.size());
  const std::string format = "D" + std::to_string(Digits(count));
  const int page = count == 0 ? 0 : RepeatIndex(index, count) + 1;
  const std::string pattern = "{0:" + format + "} / {1:" + format + "}";
  return engine::Format(pattern, page, count);
}

void MobileScreenshotScrollView::FreshPageText(int index) {
  pageIndexFormat = "D" + std::to_string(Digits(static_cast<int>(dataList.size())));
  if (engine::Text* text = pageIndexText.Get()) text->text = PageText(index);
}

void MobileScreenshotScrollView::OnBeginDrag() {
  onDraging = true;
  // The page in view becomes the target, which gives up what was left of a running move.
  SetTargetDataIndex(CurrentDataIndex());
}

void MobileScreenshotScrollView::OnEndDrag() {
  onDraging = false;
  // The scroll view's own momentum has to end first, or it would pull against the move to the
  // nearest page.
  if (engine::ScrollView* view = pageScrollRect.Get()) view->StopMovement();
  ShowPageElement(CurrentDataIndex(), false);
}

void MobileScreenshotScrollView::OnDisable() {
  if (setTimeScale) TimeManager::SetScale(1);
}

void MobileScreenshotScrollView::OnFrame() {
  // Set anew each frame, so game time stays stopped even if something else changes the scale while
  // the gallery is open. For the same reason the movement below uses unscaled time; scaled time
  // would stand still.
  if (setTimeScale) TimeManager::SetScale(0);
  const float real = world().time().unscaledDeltaTime();
  if (onDraging) {
    FreshPageText(CurrentDataIndex());
  } else {
    if (engine::ScrollView* view = pageScrollRect.Get()) view->StopMovement();
    const float position = PagePosition();
    const float step = pageMoveSpeed * real;
    const float left = targetPagePosition - position;
    // The last step lands exactly on the target: with 10 units left and a step of 13, going on
    // would overshoot and swing back and forth.
    if (std::abs(left) <= step) {
      SetPagePosition(targetPagePosition);
    } else {
      SetPagePosition(position + (left > 0 ? step : -step));
    }
  }
  // The ring follows the pages: an element that falls too far behind on one side goes round to the other.
  const float distance = PageDistance();
  const float ringLength = distance * static_cast<float>(screenshotElementList.size());
  // A quarter page of slack keeps an element that stands right at the last preloaded page from
  // being carried round by a rounding error. With one page a side, the reach is 1.25 page
  // distances.
  const float reach = distance * static_cast<float>(preLoadCountInSidee) + 0.25f * distance;
  for (const auto& element : screenshotElementList) {
    MobileScreenshotElement* e = element.Get();
    if (e == nullptr || ringLength <= 0) continue;
    // Whole turns at once after a wrap of many pages, then single turns for what rounding leaves.
    const float behind = -reach - (e->Position() + PagePosition());
    // With pages 100 apart and a ring of 3, an element at -1000 is 875 behind; two whole turns
    // bring it to -400, and one single turn below to -100.
    if (behind > ringLength) e->SetPosition(e->Position() + std::floor(behind / ringLength) * ringLength);
    const float ahead = e->Position() + PagePosition() - reach;
    if (ahead > ringLength) e->SetPosition(e->Position() - std::floor(ahead / ringLength) * ringLength);
    for (int guard = 0; guard < 4 && e->Position() + PagePosition() < -reach; ++guard) {
      e->SetPosition(e->Position() + ringLength);
    }
    for (int guard = 0; guard < 4 && e->Position() + PagePosition() > reach; ++guard) {
      e->SetPosition(e->Position() - ringLength);
    }
  }
  if (engine::Transform* spinner = loadingFlag.Get()) {
    MobileScreenshotElement* current = currentElement();
    const ScreenshotDataRef data = currentData();
    // The spinner shows while the page in view lacks a texture, in either its element or its
    // record. An empty list does not count as loading.
    const bool loading = !dataList.empty() && current &&
                         (!current->image.Get() || current->image->texture == 0 || !data || data->sprite == 0);
    if (loading) {
      spinner->SetLocalScale(engine::Vec3(1));
      spinner->SetLocalRotation(spinner->localRotation() *
                                engine::EulerToQuat(engine::Vec3(0, 0, rotationSpeed * real)));
    } else {
      // Hidden by scale, so the object stays active.
      spinner->SetLocalScale(engine::Vec3(0));
    }
  }
  // Comes after the move and the ring, so the elements are filled for the pages they now stand at.
  FreshElementDatas(CurrentDataIndex());
}

void MobileScreenshotScrollView::FreshElementDatas(int targetIndex) {
  auto show = [this](int page) {
    // One page number picks both, each wrapped by its own length: with 3 elements and 5 pictures,
    // page 7 is slot 1 showing picture 2.
    if (MobileScreenshotElement* element = Element(page)) element->Load(Data(page));
  };
  show(targetIndex);
  for (int i = 1; i <= preLoadCountInSidee; ++i) {
    show(targetIndex + i);
    show(targetIndex - i);
  }
  const int count = static_cast<int>(dataList.size());
  // Releasing only applies to a limit larger than the ring and smaller than the list. With limit
  // 5, a ring of 3 and 10 pictures, page 0 keeps 8, 9, 0, 1 and 2 and releases 3 to 7.
  if (preLoadDataLimit == -1 || preLoadDataLimit <= 2 * preLoadCountInSidee + 1 || preLoadDataLimit >= count) return;
  for (int i = 0; i < count; ++i) {
    // Both forms of the shown page: as it comes, and reduced to the list, so that the range wraps round the ends.
    const int shown = RepeatIndex(targetIndex, count);
    if (!InPreLoadRange(i, shown)) dataList[static_cast<size_t>(i)]->Dispose();
  }
}

// --- MobileScreenshotScrollRect ---

void MobileScreenshotScrollRect::Describe(engine::Type<MobileScreenshotScrollRect>& type) {
  type.Base<engine::Component>()
      .Field("onBeginDragEvent", &MobileScreenshotScrollRect::onBeginDragEvent)
      .Field("onDragEvent", &MobileScreenshotScrollRect::onDragEvent)
      .Field("onEndDragEvent", &MobileScreenshotScrollRect::onEndDragEvent);
}

// The pointer data is dropped: the gallery reads the drag from the root's position.
void MobileScreenshotScrollRect::OnBeginDrag(engine::PointerEventData&) { onBeginDragEvent.Invoke(); }
void MobileScreenshotScrollRect::OnDrag(engine::PointerEventData&) { onDragEvent.Invoke(); }
void MobileScreenshotScrollRect::OnEndDrag(engine::PointerEventData&) { onEndDragEvent.Invoke(); }

}  // namespace game
