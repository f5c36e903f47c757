#include "game/promotion/client/promot_offer_wall.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "engine/base/text_format.h"
#include "engine/input/keyboard.h"
#include "engine/reflect/type.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "engine/ui/layout.h"
#include "game/promotion/client/promot_system_managers.h"
#include "game/promotion/protocol/json_custom.h"
#include "game/promotion/protocol/promot_debug.h"
#include "game/promotion/protocol/promot_prefs.h"

namespace game {
namespace {

engine::Registration<PromotOfferWallList> listRegistration("PromotOfferWallList");
engine::Registration<PromotOfferWallButton> buttonRegistration("PromotOfferWallButton");
engine::Registration<PromotOfferWallRewardRegister> registerRegistration("PromotOfferWallRewardRegister");

using Record = PromotOfferWallList::OfferWallRecordData;

// The histories and handlers of this run; a new world is a new run.
struct WallState {
  bool initedRecordDatas = false;
  std::vector<Record> clickHistory;
  std::vector<Record> rewardHistory;
  std::map<int, std::function<void(int)>> handlers;
  int nextHandler = 1;
  engine::Ref<PromotOfferWallList> instance;
};

WallState& State() {
  static WallState state;
  static engine::World* registered = nullptr;
  if (engine::World* world = engine::World::CurrentOrNull(); world && world != registered) {
    registered = world;
    world->OnReset([] {
      state = WallState();
      registered = nullptr;
    });
  }
  return state;
}

std::string Flag(bool value) { return value ? "True" : "False"; }

engine::Preferences& Store() { return engine::World::Current().preferences(); }

std::vector<Record> LoadList(std::string_view key) {
  if (!Store().HasKey(key)) return {};
  bool read = false;
  auto list = JsonCustom::ToObject<std::vector<Record>>(Store().GetString(key), read, "List<OfferWallRecordData>");
  return read && list ? *list : std::vector<Record>();
}

void SetActive(const std::vector<engine::Ref<engine::SceneObject>>& objects, bool active) {
  for (const auto& object : objects) {
    if (object && object->activeSelf() != active) object->SetActive(active);
  }
}

}  // namespace

// --- Records ---

Record Record::GetFromGameInfo(const PromotResponseGameInfo& gameInfo) {
  return {gameInfo.game_id, PromotOfferWallList::GetOfferWallRewardValue(gameInfo, true), gameInfo.url};
}

bool Record::CheckWaitForClaimReward(PromotSystemManagers& manager) const {
  return rewardValue > 0 && manager.IsInstalled(gameUrl);
}

bool Record::ContainInList(const std::vector<Record>& list, const std::string& gameId) {
  return std::ranges::any_of(list, [&gameId](const Record& record) { return record.gameId == gameId; });
}

std::string Record::ToString() const {
  return engine::Format("gameId:({0}), rewardValue:({1}), gameUrl:({2})", gameId, rewardValue, gameUrl);
}

// --- The window ---

void PromotOfferWallList::Describe(engine::Type<PromotOfferWallList>& type) {
  type.Base<engine::Component>()
      .Field("allowEscapeToClose", &PromotOfferWallList::allowEscapeToClose)
      .Field("destroyToClose", &PromotOfferWallList::destroyToClose)
      .Field("rootItem", &PromotOfferWallList::rootItem)
      .Operation("Close", &PromotOfferWallList::Close)
      .Operation("TryClaimOfferWallReward", &PromotOfferWallList::TryClaimOfferWallReward);
}

std::vector<Record>& PromotOfferWallList::offerWallClickHistory() { return State().clickHistory; }
std::vector<Record>& PromotOfferWallList::offerWallRewardHistory() { return State().rewardHistory; }

void PromotOfferWallList::CheckInitedCacheData() {
  WallState& state = State();
  if (state.initedRecordDatas) return;
  state.initedRecordDatas = true;
  state.clickHistory = LoadList(PromotPrefs::OfferWallClickHistoryPrefsKey);
  state.rewardHistory = LoadList(PromotPrefs::OfferWallRewardHistoryPrefsKey);
}

void PromotOfferWallList::SaveHistories() {
  // Written in one frame, so that the preferences commit the payment together with its record.
  Store().SetString(PromotPrefs::OfferWallClickHistoryPrefsKey, JsonCustom::ToJson(State().clickHistory));
  Store().SetString(PromotPrefs::OfferWallRewardHistoryPrefsKey, JsonCustom::ToJson(State().rewardHistory));
}

PromotOfferWallList* PromotOfferWallList::GetOrCreate() {
  WallState& state = State();
  if (state.instance) return state.instance.Get();
  engine::World& world = engine::World::Current();
  engine::SceneObject* made = world.InstantiateTemplate("PromotOfferWallList");
  PromotOfferWallList* wall = made ? made->GetComponentInChildren<PromotOfferWallList>(true) : nullptr;
  if (!wall) {
    PromotDebug::LogError("the template PromotOfferWallList holds no PromotOfferWallList");
    if (made) world.Destroy(made);
    return nullptr;
  }
  world.KeepAcrossScenes(*made);
  if (wall->rootItem) wall->rootItem->SetActive(false);
  state.instance = wall;
  return wall;
}

bool PromotOfferWallList::InShowing() {
  PromotOfferWallList* wall = State().instance.Get();
  return wall && wall->sceneObject().activeInHierarchy() && (!wall->rootItem || wall->rootItem->activeInHierarchy());
}

void PromotOfferWallList::ShowOfferWall() {
  if (!CheckAllowOfferWallButton()) {
    PromotDebug::LogError("not allow to show PromotOfferWall");
    return;
  }
  CheckHasAddRewardEvent(true);
  PromotOfferWallList* wall = GetOrCreate();
  if (!wall) return;
  wall->sceneObject().SetActive(true);
  if (wall->rootItem) wall->rootItem->SetActive(true);
}

void PromotOfferWallList::Close() {
  if (destroyToClose) {
    world().Destroy(&sceneObject());
    State().instance = {};
  } else {
    if (rootItem) rootItem->SetActive(false);
    sceneObject().SetActive(false);
  }
}

void PromotOfferWallList::OnFrame() {
  if (allowEscapeToClose && InShowing() && engine::Keyboard::Of(world()).GetBackKeyDown()) Close();
}

bool PromotOfferWallList::CheckAllowOfferWallButton() {
  PromotSystemManagers* manager = PromotSystemManagers::Instance();
  return manager && manager->CheckAllowOfferWallButton();
}

bool PromotOfferWallList::CheckHasAddRewardEvent(bool logNullError) {
  bool has = !State().handlers.empty();
  if (!has && logNullError) PromotDebug::LogError("Didn't Add PromotOfferWallList.OnOfferWallReward Events");
  return has;
}

bool PromotOfferWallList::CheckNeedClaimReward(bool requireHasAddRewardEvent) {
  if (requireHasAddRewardEvent && !CheckHasAddRewardEvent(false)) return false;
  PromotSystemManagers* manager = PromotSystemManagers::Instance();
  if (!manager) return false;
  CheckInitedCacheData();
  return std::ranges::any_of(State().clickHistory,
                             [manager](const Record& record) { return record.CheckWaitForClaimReward(*manager); });
}

void PromotOfferWallList::TryClaimOfferWallReward() {
  if (!CheckHasAddRewardEvent(true)) return;
  CheckInitedCacheData();
  WallState& state = State();
  PromotSystemManagers* manager = PromotSystemManagers::Instance();
  std::vector<Record> claimed;
  int total = 0;
  if (manager && !state.clickHistory.empty()) {
    for (auto it = state.clickHistory.begin(); it != state.clickHistory.end();) {
      if (it->CheckWaitForClaimReward(*manager)) {
        state.rewardHistory.push_back(*it);
        claimed.push_back(*it);
        total += it->rewardValue;
        it = state.clickHistory.erase(it);
      } else {
        ++it;
      }
    }
  }
  PromotDebug::Log(engine::Format("TryClaimOfferWallReward. InstalledCount:({0}), totalRewardValue:({1}). Detail:\n{2}",
                                  claimed.size(), total, JsonCustom::ToJson(claimed)));
  if (claimed.empty()) return;
  SaveHistories();
  auto handlers = state.handlers;  // a handler may remove itself
  for (auto& [id, handler] : handlers) handler(total);
  if (manager) manager->CheckAndRemoveInstallGames();
}

void PromotOfferWallList::AddOfferWallItem(const PromotResponseGameInfo& gameInfo, bool isOfferWallRewardItem) {
  if (!isOfferWallRewardItem) {
    PromotDebug::Log("Ignore not offer wall item");
    return;
  }
  if (!CheckAllowOfferWall(gameInfo)) {
    PromotDebug::Log("Ignore empty offer wall reward Infos item");
    return;
  }
  CheckInitedCacheData();
  WallState& state = State();
  PromotSystemManagers* manager = PromotSystemManagers::Instance();
  bool inClicks = Record::ContainInList(state.clickHistory, gameInfo.game_id);
  bool inRewards = Record::ContainInList(state.rewardHistory, gameInfo.game_id);
  bool rewardedAndInstalled = inRewards && manager && manager->IsInstalled(gameInfo.url);
  if (inClicks || rewardedAndInstalled) {
    PromotDebug::LogWarning(engine::Format(
        "offer wall Ignore already exist item. containedInClickHistory:({0}), containedInRewardHistory:({1}), "
        "isRewardAndInstalled:({2})",
        Flag(inClicks), Flag(inRewards), Flag(rewardedAndInstalled)));
    return;
  }
  state.clickHistory.push_back(Record::GetFromGameInfo(gameInfo));
  Store().SetString(PromotPrefs::OfferWallClickHistoryPrefsKey, JsonCustom::ToJson(state.clickHistory));
}

bool PromotOfferWallList::CheckAllowOfferWall(const PromotResponseGameInfo& gameInfo) {
  return !gameInfo.gtoken_desc.empty() && GetOfferWallRewardValue(gameInfo, false) != 0;
}

int PromotOfferWallList::GetOfferWallRewardValue(const PromotResponseGameInfo& gameInfo, bool logEmptyError) {
  int value = 0;
  const std::string& text = gameInfo.gtoken;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) value = 0;
  if (value == 0 && logEmptyError) {
    PromotDebug::LogError(engine::Format("Error Offer Wall Token Value: ({0})", gameInfo.gtoken));
  }
  return value;
}

void PromotOfferWallList::CheckUpdateErrorRewardValue() {
  CheckInitedCacheData();
  WallState& state = State();
  PromotSystemManagers* manager = PromotSystemManagers::Instance();
  if (state.clickHistory.empty() || !manager || manager->promotGamesCount() == 0) return;
  bool changed = false;
  for (Record& record : state.clickHistory) {
    if (record.rewardValue != 0) continue;
    auto game = manager->GetGameInfoFromAllGameList(record.gameId);
    if (!game) {
      PromotDebug::LogWarning(engine::Format("didn't find target game info. game id:({0})", record.gameId));
      continue;
    }
    int value = GetOfferWallRewardValue(*game, true);
    if (value == 0) continue;
    PromotDebug::LogWarning(
        engine::Format("CheckUpdateErrorRewardValue. game id:({0}). Reward Value change from:({1}) to:({2})",
                       record.gameId, record.rewardValue, value));
    record.rewardValue = value;
    changed = true;
  }
  if (changed) Store().SetString(PromotPrefs::OfferWallClickHistoryPrefsKey, JsonCustom::ToJson(state.clickHistory));
}

void PromotOfferWallList::CheckAutoClose() {
  PromotOfferWallList* wall = State().instance.Get();
  if (!wall) {
    PromotDebug::Log("PromotOfferWallList.CheckAutoClose. null instance. not need close");
    return;
  }
  bool showing = InShowing();
  bool waiting = CheckNeedClaimReward(false);
  PromotDebug::Log(engine::Format("PromotOfferWallList.CheckAutoClose. inShowingFlag:({0}), waitForClaimFlag:({1})",
                                  Flag(showing), Flag(waiting)));
  if (showing && waiting) {
    wall->Close();
    if (PromotSystemManagers* manager = PromotSystemManagers::Instance()) manager->CheckAndRemoveInstallGames();
  }
}

int PromotOfferWallList::AddRewardHandler(std::function<void(int)> handler) {
  WallState& state = State();
  int id = state.nextHandler++;
  state.handlers[id] = std::move(handler);
  return id;
}

void PromotOfferWallList::RemoveRewardHandler(int id) { State().handlers.erase(id); }

// --- The button ---

void PromotOfferWallButton::Describe(engine::Type<PromotOfferWallButton>& type) {
  type.Base<engine::Component>()
      .Field("childRootItem", &PromotOfferWallButton::childRootItem)
      .Field("rootLayoutElement", &PromotOfferWallButton::rootLayoutElement)
      .Field("waitCliamRewardStateItems", &PromotOfferWallButton::waitCliamRewardStateItems)
      .Field("notWaitClaimRewardStateItems", &PromotOfferWallButton::notWaitClaimRewardStateItems)
      .Operation("ShowOfferWall", &PromotOfferWallButton::ShowOfferWall)
      .Operation("TryClaimOfferWallReward", &PromotOfferWallButton::TryClaimOfferWallReward);
}

void PromotOfferWallButton::OnCreate() { CheckButtonState(true); }
void PromotOfferWallButton::OnFrame() { CheckButtonState(false); }

void PromotOfferWallButton::CheckButtonState(bool ignorePreState) {
  bool allow = PromotOfferWallList::CheckAllowOfferWallButton();
  bool waiting = PromotOfferWallList::CheckNeedClaimReward(true);
  if (!ignorePreState && shownOnce_ && allow == offerWallFlag && waiting == waitCliamStateFlag) return;
  offerWallFlag = allow;
  waitCliamStateFlag = waiting;
  shownOnce_ = true;
  SetButtonState();
}

void PromotOfferWallButton::SetButtonState() {
  if (childRootItem && childRootItem->activeSelf() != offerWallFlag) childRootItem->SetActive(offerWallFlag);
  if (auto* element = dynamic_cast<engine::LayoutElement*>(rootLayoutElement.Get())) {
    if (element->ignoreLayout == offerWallFlag) element->ignoreLayout = !offerWallFlag;
  }
  SetActive(waitCliamRewardStateItems, waitCliamStateFlag);
  SetActive(notWaitClaimRewardStateItems, !waitCliamStateFlag);
}

// --- The register ---

void PromotOfferWallRewardRegister::Describe(engine::Type<PromotOfferWallRewardRegister>& type) {
  type.Base<engine::Component>()
      .Field("OnOfferWallRewardEvent", &PromotOfferWallRewardRegister::OnOfferWallRewardEvent)
      .Operation("ReceiveOfferReward", &PromotOfferWallRewardRegister::ReceiveOfferReward);
}

void PromotOfferWallRewardRegister::OnEnable() {
  engine::Ref<PromotOfferWallRewardRegister> self(this);
  handler_ = PromotOfferWallList::AddRewardHandler([self](int value) {
    if (self) self->ReceiveOfferReward(value);
  });
}

void PromotOfferWallRewardRegister::OnDisable() {
  PromotOfferWallList::RemoveRewardHandler(handler_);
  handler_ = 0;
}

void PromotOfferWallRewardRegister::ReceiveOfferReward(int value) {
  PromotDebug::Log(engine::Format("{0}.ReceiveOfferReward. value:({1})", sceneObject().name(), value));
  OnOfferWallRewardEvent.Invoke(value);
}

}  // namespace game
