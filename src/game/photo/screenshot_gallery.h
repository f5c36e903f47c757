// The gallery: every picture file, newest first, one page at a time in a horizontally paged, normally endless view.
// A small ring of page elements is moved and refilled as pages pass; pictures load on demand and, with a preload
// limit, those far from the shown page are released. Arrows step a page; drags come through the scroll relay.
#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/reflect/event_list.h"
#include "engine/reflect/object.h"
#include "engine/scene/component.h"
#include "engine/ui/events.h"
#include "game/photo/screenshot_manager.h"

namespace engine {
class Button;
class RectTransform;
class SceneObject;
class ScrollView;
class Text;
class Transform;
}  // namespace engine

namespace game {

class MobileScreenshotElement;

class MobileScreenshotScrollView : public engine::Component {
 public:
  static void Describe(engine::Type<MobileScreenshotScrollView>& type);

  void OnFrame() override;
  /// Closed in any way (its screen closed under it too): the game's time runs again.
  void OnDisable() override;

  /// Shows `list`, at page `showIndex` when it is 0 or more (else where it stands).
  void Load(const std::vector<ScreenshotDataRef>& list, int showIndex);
  /// Makes the ring of page elements once, after settling the preload counts.
  void Init();
  void LoadAllSprites();
  /// -1 shows the newer neighbour, +1 the older one.
  void PageStep(int step) { PageStep(step, false); }
  void PageStep(int step, bool withoutTween);
  void ShowPageElement(int targetIndex, bool withoutTween);
  void FreshElementDatas(int targetIndex);
  /// The page at a page root position (halfway belongs to the page nearer 0).
  int CaculatePageIndex(float position) const;
  bool InPreLoadRange(int index, int showedIndex) const;
  void OnBeginDrag();
  void OnDrag() {}
  void OnEndDrag();

  MobileScreenshotElement* Element(int index) const;
  ScreenshotDataRef Data(int index) const;
  static int RepeatIndex(int index, int count);
  float PagePosition() const;
  void SetPagePosition(float x);
  int TargetDataIndex() const { return CaculatePageIndex(targetPagePosition); }
  void SetTargetDataIndex(int index);
  float LimitPosition() const { return PageDistance() * static_cast<float>(preLoadCountInSidee); }
  float PageDistance() const;
  MobileScreenshotElement* currentElement() const { return Element(CurrentDataIndex()); }
  ScreenshotDataRef currentData() const { return Data(CurrentDataIndex()); }
  int CurrentDataIndex() const { return CaculatePageIndex(PagePosition()); }
  /// The text of the page number and count ("03 / 12").
  std::string PageText(int index) const;

  bool setTimeScale = true;
  engine::Ref<MobileScreenshotManager> manager;
  int preLoadCountInSidee = 1;
  int preLoadDataLimit = -1;  ///< Pictures kept in memory round the shown one; -1 keeps all.
  bool loop = true;
  std::vector<ScreenshotDataRef> dataList;
  std::vector<engine::Ref<MobileScreenshotElement>> screenshotElementList;
  engine::Ref<MobileScreenshotElement> elementTemplate;
  engine::Color elementEmptyColor{0.5f, 0.5f, 0.5f, 1};
  engine::Ref<engine::RectTransform> showPosition;
  float pagesOffset = 10;
  engine::Ref<engine::RectTransform> pageRoot;
  float targetPagePosition = 0;
  float pageMoveSpeed = 800;   ///< Units a second.
  float pageMoveDuration = 1;  ///< Seconds a page move takes.
  int loopClampCount = 5;
  engine::Ref<engine::Transform> loadingFlag;
  float rotationSpeed = 0;  ///< Degrees a second.
  engine::Ref<engine::Button> leftButton;
  engine::Ref<engine::Button> rightButton;
  engine::Ref<engine::SceneObject> emptyListTip;
  engine::Ref<engine::Text> pageIndexText;
  std::string pageIndexFormat;
  engine::Ref<engine::ScrollView> pageScrollRect;
  bool onDraging = false;

 private:
  void FreshPageText(int index);
  void SetButtons(bool shown);
  void JumpToTarget();
};

/// Hands the drags on the gallery's page area to event lists that the template binds to the gallery.
class MobileScreenshotScrollRect : public engine::Component,
                                   public engine::BeginDragHandler,
                                   public engine::DragHandler,
                                   public engine::EndDragHandler {
 public:
  static void Describe(engine::Type<MobileScreenshotScrollRect>& type);

  void OnBeginDrag(engine::PointerEventData& event) override;
  void OnDrag(engine::PointerEventData& event) override;
  void OnEndDrag(engine::PointerEventData& event) override;

  engine::EventList onBeginDragEvent;
  engine::EventList onDragEvent;
  engine::EventList onEndDragEvent;
};

}  // namespace game
