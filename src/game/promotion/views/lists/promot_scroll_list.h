// The scrolling list of game cards of the promotion windows: it takes game records from the manager, drops those it
// cannot show, keeps one card per record, fills them and arms their impressions, shows its state flags, and sizes
// its content so that the scroll view scrolls exactly over the cards, padding a short list with empty space. The two
// fetching lists ask the manager for the promoted games, or the other games page by page.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/event_list.h"
#include "engine/reflect/object.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"
#include "game/promotion/protocol/promot_messages.h"

namespace engine {
class Image;
class LayoutElement;
class LayoutGroup;
class RectTransform;
class Scrollbar;
class ScrollView;
class Text;
}  // namespace engine

namespace game {

class PromotDetailFillItem;
struct GetGameInfoRequest;

enum class ScrollbarValueType { ZeroToOne, OneToZero };

class PromotScrollList : public engine::Component {
 public:
  static void Describe(engine::Type<PromotScrollList>& type);
  using Games = std::vector<PromotResponseGameInfoAndResource>;

  virtual void Init();
  virtual void LoadNextPage();
  void SetInfos(const Games* list);
  void AddInfos(const Games* list);
  void CheckCullEmptyOfferWallReward(Games& list);
  void CheckCullNotMatchResourceTypes(Games& list);
  void CaculateScrollContentSize();
  float CaculateAdditionLayoutSize(int axis);
  void ScrollToStart();
  void ScrollToEnd();
  void ScrollToPosition(float scrollbarValue);
  void ScrollPageOffset(float pageStep);
  engine::Scrollbar* scrollbar() const;
  int infoCount() const { return static_cast<int>(infos.size()); }
  bool RequestPending() const;

  /// Exactly one active entry per wanted item, made from `itemTemplate` when missing; extra ones are parked.
  template <class T>
  static void MakeItems(std::vector<engine::Ref<T>>& list, T* itemTemplate, int count, engine::RectTransform* parent);

  void OnStart() override { Init(); }

  int maxCountLimit = -1;
  bool showDebugLog = false;
  bool limitMinShowAreaSize = false;
  bool isOfferWallRewardItem = false;
  bool cullEmptyOfferWallReward = false;
  std::vector<PromotResourceType> resourceTypes;
  engine::Ref<engine::ScrollView> scrollRect;
  ScrollbarValueType scrollbarValueType = ScrollbarValueType::OneToZero;
  engine::Ref<engine::RectTransform> itemParent;
  engine::Ref<engine::LayoutGroup> layoutGroup;
  engine::Ref<PromotDetailFillItem> itemTemplate;
  engine::Ref<engine::LayoutElement> layoutElementPreset;
  engine::Ref<engine::RectTransform> minAreaEmptySpaceItemTemplate;
  Games infos;
  std::vector<engine::Ref<PromotDetailFillItem>> items;
  std::vector<engine::Ref<engine::RectTransform>> minAreaEmptySpaceItems;
  std::vector<engine::Ref<engine::SceneObject>> emptyItemFlags;
  std::vector<engine::Ref<engine::SceneObject>> hasItemsFlags;
  std::vector<engine::Ref<engine::SceneObject>> loadingMoreContentFlags;
  bool hasLoadAllContent = false;
  std::vector<engine::Ref<engine::SceneObject>> dragToLoadMoreContentFlags;
  std::vector<engine::Ref<engine::SceneObject>> hasLoadAllContentFlags;
  std::vector<engine::Ref<engine::LayoutElement>> additionElements;
  std::shared_ptr<GetGameInfoRequest> request;

 protected:
  void FillInfos(int startIndex, int endIndex);
  int receivedCount_ = 0;  ///< Records the server sent, culled ones included: where the next page starts.
  void UpdateScrollSizeState();
};

class PromotScrollList_PromotGames : public PromotScrollList {
 public:
  static void Describe(engine::Type<PromotScrollList_PromotGames>& type);
  void Init() override;
};

class PromotScrollList_UnPromotGames : public PromotScrollList {
 public:
  static void Describe(engine::Type<PromotScrollList_UnPromotGames>& type);
  void Init() override;
  void LoadNextPage() override;
};

class PromotMoregameTapButton : public engine::Component {
 public:
  static void Describe(engine::Type<PromotMoregameTapButton>& type);
  void InvokeClickEvent();
  void SetButtonStateView(bool flag);

  engine::EventList onClickEvent;  ///< With the button.
  engine::Ref<engine::Image> stateImage;
  std::string onStateSprite;
  std::string offStateSprite;
  engine::Ref<engine::Text> stateLable;
  engine::Color onStateLableColor{1, 1, 1, 1};
  engine::Color offStateLableColor{1, 1, 1, 1};
};

struct PromotMoregamesTap {
  static void Describe(engine::Type<PromotMoregamesTap>& type);
  bool operator==(const PromotMoregamesTap&) const = default;
  void SetButtonStateView(bool flag) const;
  void CaculateScrollContentSize() const;
  static const PromotMoregamesTap* GetTapByButton(const std::vector<PromotMoregamesTap>& taps,
                                                  const PromotMoregameTapButton* button);

  int tapIndex = -1;
  bool disactiveInHide = true;
  engine::Ref<PromotMoregameTapButton> tapButton;
  engine::Ref<engine::RectTransform> tapWindow;
  engine::Ref<PromotScrollList> scrollList;
};

/// The more-games window: tabs, each a page with its own list, that slide in and out.
class PromotMoregames : public engine::Component {
 public:
  static constexpr std::string_view kTemplate = "PromotMoregames";
  static void Describe(engine::Type<PromotMoregames>& type);

  void InitTapWindows();
  void InitTapWindows(int initTap);
  void ChangeToTap(int nextTap, bool withoutTween);
  void OnTapClick(PromotMoregameTapButton* button);
  void Close();
  void CaculateScrollContentSize();
  /// What the manager's message asks when it shows the window.
  void Display() {}

  void OnStart() override;
  void OnDestroy() override;

  bool destroyToClose = true;
  engine::Ease hideTweenType = engine::Ease::OutQuad;
  engine::Ease showTweenType = engine::Ease::OutQuad;
  float tweenDuration = 0.3f;
  engine::Ref<engine::RectTransform> leftSideHideTransform;
  engine::Ref<engine::RectTransform> centerShowTransform;
  engine::Ref<engine::RectTransform> rightSideHideTransform;
  engine::Ref<PromotMoregameTapButton> currentTapButton;  ///< The tab to open first; then the tab shown.
  std::vector<PromotMoregamesTap> taps;

 private:
  void TweenTap(const PromotMoregamesTap& tap, engine::Vec2 from, engine::Vec2 to, engine::Ease ease, bool hideAtEnd);
  int current_ = -1;
};

}  // namespace game

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"

namespace game {

template <class T>
void PromotScrollList::MakeItems(std::vector<engine::Ref<T>>& list, T* itemTemplate, int count,
                                 engine::RectTransform* parent) {
  std::erase_if(list, [](const engine::Ref<T>& entry) { return !entry; });
  if (itemTemplate && static_cast<int>(list.size()) < count) {
    engine::SceneObject& source = itemTemplate->sceneObject();
    source.SetActive(true);
    engine::World& world = source.world();
    while (static_cast<int>(list.size()) < count) {
      engine::SceneObject* copy = world.Instantiate(source, parent);
      T* made = copy ? copy->GetComponent<T>() : nullptr;
      if (!made) break;
      // Each copy gets a name of its own, so that a path names one card, not the first of many.
      copy->SetName(source.name() + std::to_string(list.size()));
      list.push_back(engine::Ref<T>(made));
    }
  }
  // A template placed in the scene stays hidden; one loaded from a file has no parent.
  if (itemTemplate && itemTemplate->transform().parent() && itemTemplate->sceneObject().activeSelf()) {
    itemTemplate->sceneObject().SetActive(false);
  }
  for (size_t i = 0; i < list.size(); ++i) {
    engine::SceneObject& object = list[i]->sceneObject();
    bool wanted = static_cast<int>(i) < count;
    if (object.activeSelf() != wanted) object.SetActive(wanted);
    if (parent && object.transform().parent() != parent) object.transform().SetParent(parent, false);
    if (itemTemplate) object.transform().SetLocalScale(itemTemplate->transform().localScale());
  }
}

}  // namespace game
