// What the promotion server learns of the player: the cards shown and clicked (in batches), the game's start and its
// install on this device, the first and every click on a promoted game or broadcast, the later install of a clicked
// game, the broadcasts shown and the tags of clicked games. Timers run on real time.
#include <algorithm>

#include "engine/base/text_format.h"
#include "engine/scene/world.h"
#include "game/promotion/client/promot_offer_wall.h"
#include "game/promotion/client/promot_platform.h"
#include "game/promotion/client/promot_system_managers.h"
#include "game/promotion/protocol/json_custom.h"
#include "game/promotion/protocol/promot_debug.h"
#include "game/promotion/protocol/server_connector.h"

namespace game {
namespace {

using Reply = PromotResponseBodyBaseMessage;
using RecordPtr = std::shared_ptr<InnerInstallOtherRecordData>;

std::string Flag(bool value) { return value ? "True" : "False"; }

// Compares the pointers, not the contents: two records with equal ids count as different ones.
bool Waiting(const InnerInstallOtherRecordData::List& list, const RecordPtr& record) {
  return std::ranges::find(list, record) != list.end();
}

}  // namespace

// --- Card events ---

void PromotSystemManagers::AddPromotEvents(std::vector<PromotEventBodyPromotIDs>& queue, const PromotGame& gameInfo,
                                           const std::vector<std::string>& resourceIds) {
  // Without resource ids nothing is queued, but the caller carries on: AddClickEvent still records
  // the click and sends the tags.
  if (resourceIds.empty()) {
    PromotDebug::LogError(gameInfo.name + engine::Format(" -> Null Promot Event Resource Ids of {0}, ", gameInfo.name),
                          this);
    return;
  }
  queue.emplace_back(gameInfo.game_id, resourceIds);
}

// With checkSendCondition false the event stays queued until a later check sends it along with the
// others.
void PromotSystemManagers::AddDisplayedEvent(const PromotGame& gameInfo, const std::vector<std::string>& resourceIds,
                                             bool checkSendCondition) {
  AddPromotEvents(currentDisplayedEventIds, gameInfo, resourceIds);
  if (checkSendCondition) CheckSendPromotEventsToServer(false);
}

// One click feeds several independent reports: the card batch, the install and click records, the
// game's tags and the offer wall list. The empty broadcast id marks a click that did not come from
// a broadcast.
void PromotSystemManagers::AddClickEvent(const PromotGame& gameInfo, const std::vector<std::string>& resourceIds,
                                         bool isOfferWallRewardItem) {
  AddPromotEvents(currentClickEventIds, gameInfo, resourceIds);
  CheckSendPromotEventsToServer(true);
  CheckAddInnerInstallOtherAndClickEvent(&gameInfo, "");
  SendFavoriteTagEventToServer(gameInfo);
  PromotOfferWallList::AddOfferWallItem(gameInfo, isOfferWallRewardItem);
}

// Sends the queued card events of one kind as a single batch. The batch moves from the waiting
// list to the sending list, so events that arrive during the request gather for the next one.
// Clicks and displays have their own lists and times and don't hold each other up.
void PromotSystemManagers::CheckSendPromotEventsToServer(bool clicks) {
  auto& waiting = clicks ? currentClickEventIds : currentDisplayedEventIds;
  auto& sending = clicks ? inSendingClickEventIds : inSendingDisplayedEventIds;
  double& next = clicks ? nextSendClickEventTime : nextSendDisplayEventTime;
  double now = NowTime();
  // A non-empty sending list means that a request is still unanswered. The pause counts from the
  // start of a send: with an offset of 10 s, a batch sent at 100 blocks the next until 110, even
  // if the answer comes at 101.
  if (waiting.empty() || !sending.empty() || next > now) return;
  next = now + minSendEventOffsetTime;
  sending = std::move(waiting);
  // A moved-from vector has no guaranteed contents, so it is emptied explicitly.
  waiting.clear();
  std::string name = clicks ? "SendClickEvent" : "SendDisplayedEvent";
  // Clearing the batch is what lets the next one go. The callbacks capture by value because they
  // may run after this method has returned.
  auto success = [this, clicks, name](const Reply& reply) {
    (clicks ? inSendingClickEventIds : inSendingDisplayedEventIds).clear();
    PromotDebug::Log(name + "Success:" + reply.ToString());
  };
  auto fail = [this, clicks, name](const std::string& text) {
    auto& queue = clicks ? currentClickEventIds : currentDisplayedEventIds;
    auto& batch = clicks ? inSendingClickEventIds : inSendingDisplayedEventIds;
    // The failed batch goes behind the events queued meanwhile: with C waiting and A, B failed,
    // the order becomes C, A, B. Nothing is resent here; a later check does that once the pause is
    // over.
    queue.insert(queue.end(), batch.begin(), batch.end());
    batch.clear();
    PromotDebug::LogError(name + "Fail:" + text);
  };
  StartRoutine(clicks ? ServerConnector::SendClickEvenst(success, fail, sending)
                      : ServerConnector::SendDisplayedEvenst(success, fail, sending));
}

// Picks up events left waiting because no new one triggered a send. The next send time already
// lies one offset after the last send, so this acts after two: with 10 s and a batch sent at 100,
// from just past 120.
void PromotSystemManagers::CheckAutoSendDelayEvents() {
  checkAutoSendTime = NowTime() - minSendEventOffsetTime;
  if (nextSendClickEventTime < checkAutoSendTime) CheckSendPromotEventsToServer(true);
  if (nextSendDisplayEventTime < checkAutoSendTime) CheckSendPromotEventsToServer(false);
}

// --- Broadcasts ---

void PromotSystemManagers::SendBroadcastClickEvent(const PromotResponseBroadcastInfo& broadcastInfo) {
  // A broadcast that carries a game with an id counts as a click on that game, with the broadcast
  // id attached. Others are recorded under the broadcast id alone. Unlike AddClickEvent, neither
  // path queues a card event.
  if (broadcastInfo.type_bool() && broadcastInfo.game && !broadcastInfo.game->game_id.empty()) {
    CheckAddInnerInstallOtherAndClickEvent(&*broadcastInfo.game, broadcastInfo.id);
    SendFavoriteTagEventToServer(*broadcastInfo.game);
  } else {
    CheckAddBroadcastClickEvent(broadcastInfo.id);
  }
}

// Sent at once rather than in batches; a failure is logged and not repeated.
void PromotSystemManagers::SendBroadcastDisplayEvent(const PromotResponseBroadcastInfo& broadcastInfo) {
  StartRoutine(ServerConnector::SendBroadcastDisplayEvent(
      promotFlag.game_id, broadcastInfo.id,
      [](const Reply& reply) { PromotDebug::Log("SendBroadcastDisplayEventSuccess:" + reply.ToString()); },
      [](const std::string& text) { PromotDebug::LogError("SendBroadcastDisplayEventEventFail:" + text); }));
}

// --- Click records ---

void PromotSystemManagers::CheckAddInnerInstallOtherAndClickEvent(const PromotGame* gameInfo,
                                                                  const std::string& broadcast_Id) {
  std::string gameId = gameInfo ? gameInfo->game_id : "";
  RecordPtr old = PromotPrefs::CheckHasRecordInnerInstallOtherClickEvent(gameId);
  // An existing install record is refilled only when its install has been reported and the game is
  // no longer found on the device. A record whose install is still unreported keeps the ids of its
  // earlier click.
  bool allowAdd = !old || (old->hasSendInnerInstallOther && gameInfo && !IsInstalled(*gameInfo));
  PromotDebug::Log(engine::Format(
      "CheckAddInnerInstallOtherAndClickEvent: GameID:({0}), oldData:({1}), allowAddCheckInstallFlag:({2})", gameId,
      Flag(old != nullptr), Flag(allowAdd)));
  std::string accountId, promotGameId;
  // Decides who is credited. A game in the special list carries this game's id and no account;
  // another game carries the account, plus this game's id when the click came through a broadcast.
  if (promotGamesInfo.CheckIfInSpecialGameList(gameId)) {
    promotGameId = promotFlag.game_id;
  } else {
    accountId = promotFlag.account_id;
    if (!broadcast_Id.empty()) promotGameId = promotFlag.game_id;
  }
  if (allowAdd) {
    if (old) {
      old->ResetValues(gameInfo, accountId, promotGameId, broadcast_Id);
      PromotPrefs::SaveInnerInstallOtheRecordData();
    } else {
      PromotPrefs::AddInnerInstallOtherClickEvent(gameInfo, accountId, promotGameId, broadcast_Id);
    }
  }
  RecordPtr first = PromotPrefs::CheckHasRecordInnerFirstClickEvent(gameId);
  // The first-click record is looked up by game id and created once. While it is unsent, a further
  // click queues it again unless it is already waiting, which is how a failed report gets another
  // chance.
  if (!first) first = PromotPrefs::AddInnerFirstClickEvent(gameInfo, accountId, promotGameId, broadcast_Id);
  if (first && !first->hasSendInnerFirstClick && !Waiting(waitForSendFirstClickDatas, first)) {
    waitForSendFirstClickDatas.push_back(first);
  }
  // The each-click report gets a record of its own for every click. It is not handed to
  // PromotPrefs, so it lives only in the queue.
  auto each = std::make_shared<InnerInstallOtherRecordData>();
  each->ResetValues(gameInfo, accountId, promotGameId, broadcast_Id);
  waitForSendEachClickDatas.push_back(each);
}

void PromotSystemManagers::CheckAddBroadcastClickEvent(const std::string& broadcast_Id) {
  RecordPtr old = PromotPrefs::CheckHasRecordBroadcastFirstClickEvent(broadcast_Id);
  // The ids may be refilled until the first click has been reported; after that the stored record
  // stays as it is.
  bool allow = !old || !old->hasSendInnerFirstClick;
  PromotDebug::Log(engine::Format("CheckAddBroadcastClickkEvent: GameID:({0}), oldData:({1}), allowAddCheckFlag:({2})",
                                  promotFlag.game_id, Flag(old != nullptr), Flag(allow)));
  RecordPtr record = old;
  if (allow) {
    if (old) {
      old->ResetValues(nullptr, "", promotFlag.game_id, broadcast_Id);
      PromotPrefs::SaveBroadcastFirstClickRecordData();
    } else {
      record = PromotPrefs::AddBroadcastFirstClickEvent(promotFlag.game_id, broadcast_Id);
    }
  }
  if (!record) return;
  if (!record->hasSendInnerFirstClick && !Waiting(waitForSendFirstClickDatas, record)) {
    waitForSendFirstClickDatas.push_back(record);
  }
  // The stored record itself is queued here, whereas a game click makes a new one, so the same
  // object can stand in both queues.
  waitForSendEachClickDatas.push_back(record);
}

// Starts at most one report per call, and none while another is unanswered. First clicks go ahead
// of each-clicks: with one first click and two each-clicks queued, three calls are needed, each
// after the previous answer.
void PromotSystemManagers::CheckSendFirstClickAndEachClickEvent() {
  if (nowSendFirstClickData || nowSendEachClickData) return;
  if (!waitForSendFirstClickDatas.empty()) {
    // The pointer is copied before the erase, which destroys the list's own one.
    RecordPtr record = waitForSendFirstClickDatas.front();
    waitForSendFirstClickDatas.erase(waitForSendFirstClickDatas.begin());
    SendGameInnerFirstClickEvent(record);
  } else if (!waitForSendEachClickDatas.empty()) {
    RecordPtr record = waitForSendEachClickDatas.front();
    waitForSendEachClickDatas.erase(waitForSendEachClickDatas.begin());
    SendGameInnerEachClickEvent(record);
  }
}

void PromotSystemManagers::SendGameInnerFirstClickEvent(RecordPtr data) {
  // Set before the request starts, as it blocks CheckSendFirstClickAndEachClickEvent. Both
  // callbacks must clear it, or the two queues would stand still.
  nowSendFirstClickData = data;
  StartRoutine(ServerConnector::SendGameInnerFirstClickEvent(
      data->GetSendGameId(), data->promot_account_id, data->promot_game_id, data->promot_broadcast_id,
      [this, data](const Reply& reply) {
        // The flag must be set before the save below so that the stored record carries it.
        data->hasSendInnerFirstClick = true;
        PromotDebug::Log("SendGameInnerFirstClickEventSuccess:" + reply.ToString() +
                         " -> Data:" + JsonCustom::ToJson(*data));
        // A record without a game id came from a plain broadcast click and is kept in the
        // broadcast list, so that list is the one to save.
        if (data->gameId.empty()) {
          PromotPrefs::SaveBroadcastFirstClickRecordData();
        } else {
          PromotPrefs::SaveInnerFirstClickRecordData();
        }
        nowSendFirstClickData = nullptr;
      },
      [this, data](const std::string& text) {
        PromotDebug::LogError("SendGameInnerFirstClickEventFail:" + text);
        nowSendFirstClickData = nullptr;
        // After a failure the click is reported as an each-click instead. The sent flag stays
        // false, so a later click on the same target can queue the first-click report again.
        SendGameInnerEachClickEvent(data);
      }));
}

// Also called straight from a failed first-click report, past the queue. A failure here drops the
// click: it is logged and the way is freed for the next record.
void PromotSystemManagers::SendGameInnerEachClickEvent(RecordPtr data) {
  nowSendEachClickData = data;
  StartRoutine(ServerConnector::SendGameInnerEachClickEvent(
      data->GetSendGameId(), data->promot_account_id, data->promot_game_id, data->promot_broadcast_id,
      [this](const Reply& reply) {
        PromotDebug::Log("SendGameInnerEachClickEventSuccess:" + reply.ToString());
        nowSendEachClickData = nullptr;
      },
      [this](const std::string& text) {
        PromotDebug::LogError("SendGameInnerEachClickEventFail:" + text);
        nowSendEachClickData = nullptr;
      }));
}

// --- Installs ---

void PromotSystemManagers::CheckSendInnerInstallOtherEvent() {
  // A scene change or a return to the game while a report is on its way would send the same install again, and
  // the server would count it twice; the answer to the report in flight settles it, and a failure is retried by the
  // timer it set.
  if (nowSendInstallOtherData) return;
  // Stays at -1 when the loop finds no install to report.
  nextSendInnerInstallOtherEventTime = -1;
  for (const RecordPtr& record : PromotPrefs::GetInnerInstallOtherRecordData()) {
    // Passes over records already reported and games that are not on the device yet; the latter
    // stay stored and are looked at again on the next call.
    if (!record || record->hasSendInnerInstallOther || !IsInstalled(record->gameUrl)) continue;
    nowSendInstallOtherData = record;
    nextSendInnerInstallOtherEventTime = NowTime() + minSendEventOffsetTime;
    // The success callback holds its own copy of the record's pointer, so the record outlives the
    // loop.
    StartRoutine(ServerConnector::SendGameInnerInstallOtherEvent(
        record->GetSendGameId(), record->promot_account_id, record->promot_game_id, record->promot_broadcast_id,
        [this, record](const Reply& reply) {
          PromotDebug::PrintMessage("SendInnerInstallOtherEventSuccess:" + reply.ToString());
          // Marked and saved only on success. After a failure the record is unchanged, so the next
          // call finds it again.
          record->hasSendInnerInstallOther = true;
          PromotPrefs::SaveInnerInstallOtheRecordData();
          nowSendInstallOtherData = nullptr;
        },
        [this](const std::string& text) {
          PromotDebug::LogError("SendInnerInstallOtherEventFail:" + text);
          nowSendInstallOtherData = nullptr;
        }));
    // One install per call; further ones wait for later calls.
    return;
  }
}

// The simulated percentage counts only while simulateInstallInEditor is set; otherwise 0 is
// passed. CheckAndRemoveInstallGames clears that flag after its first full pass.
bool PromotSystemManagers::IsInstalled(const std::string& gameUrl) {
  return PromotPlatform::IsInstalled(platform(), gameUrl, simulateInstallInEditor ? simulateInstallPercent : 0);
}

// --- This game's own events ---

void PromotSystemManagers::SendGameStartEventToServer() {
  PromotDebug::PrintMessage("SendGameStartEventToServer:", this);
  // Identifies the game by bundle and platform, not by game id. No sent flag is kept, so each call
  // reports a start.
  StartRoutine(ServerConnector::SendGameStartEvent(
      bundle(), platform(),
      [](const Reply& reply) { PromotDebug::PrintMessage("SendGameStartEventSuccess:" + reply.ToString()); },
      [](const std::string& text) { PromotDebug::LogError("SendGameStartEventFail:" + text); }));
}

void PromotSystemManagers::SendGameInstalledEventToServer() {
  PromotDebug::PrintMessage(
      engine::Format("SendGameInstalledEventToServer. hasSetCountryAndLang({0}). ", Flag(hasSetCountryAndLang)));
  // The report carries country and language, so nothing is sent before they are set, and the
  // caller has to call again afterwards.
  if (!hasSetCountryAndLang) {
    PromotDebug::LogError(
        "Require  Call  SetCountryAndLang Method to set require infos. before call SendGameInstalledEventToServer");
    return;
  }
  bool sent = PromotPrefs::hasSendInstalledEvent();
  PromotDebug::PrintMessage(engine::Format("SendGameInstallEventToServer.hasSendInstalledEvent:({0})", Flag(sent)));
  if (sent) return;
  StartRoutine(ServerConnector::SendGameInstalledEvent(
      promotFlag.game_id, country(), lang(),
      [](const Reply& reply) {
        // Stored only once the server has answered, so a failed report goes out again on a later
        // call.
        PromotPrefs::SetHasSendInstalledEvent(true);
        PromotDebug::PrintMessage("SendGameInstalledEventSuccess:" + reply.ToString());
      },
      [](const std::string& text) { PromotDebug::LogError("SendGameInstalledEventFail:" + text); }));
}

void PromotSystemManagers::SendFavoriteTagEventToServer(const PromotGame& gameInfo) {
  if (gameInfo.tags.empty()) {
    PromotDebug::Log(
        engine::Format("SendFavoriteTagEventToServer:, GameID:({0}) didn't contain any tags ", gameInfo.game_id));
    return;
  }
  PromotDebug::PrintMessage(engine::Format("SendFavoriteTagEventToServer:, runging GameID:({0})", promotFlag.game_id));
  // The tags belong to the clicked game, but they are reported under the id of the running game.
  StartRoutine(ServerConnector::SendGameFavoriteTagEventEvent(
      promotFlag.game_id, gameInfo.GetTagIds(),
      [](const Reply& reply) { PromotDebug::PrintMessage("SendFavoriteTagEventSuccess:" + reply.ToString()); },
      [](const std::string& text) { PromotDebug::LogError("SendFavoriteTagEventFail:" + text); }));
}

// --- Installed games ---

bool PromotSystemManagers::CheckAllowOfferWallButton() {
  // With culling on, a single game that passes the offer wall check is enough to allow the button.
  // If none does, or the wall is off, a reward waiting to be claimed can still allow it.
  if (enableOfferWall() && promotGamesCount() > 0) {
    if (!cullEmptyOfferWallReward()) return true;
    if (std::ranges::any_of(promotGames,
                            [](const PromotGame& game) { return PromotOfferWallList::CheckAllowOfferWall(game); })) {
      return true;
    }
  }
  return PromotOfferWallList::CheckNeedClaimReward(true);
}

void PromotSystemManagers::CheckAndRemoveInstallGames() {
  // The scene name and the broadcast game are handled before the early returns, so they are
  // brought up to date even when installed games are not culled.
  nowLoadScene = world().activeScene().name();
  CullInstallBroadcastGame();
  if (!cullInstalledGames()) return;
  if (!enablePromot() || promotGames.empty()) {
    PromotDebug::PrintMessage("CheckAndRemoveInstallGameCount :  enablePromot -> " + Flag(enablePromot()) +
                              " -> promotGames count -> " + std::to_string(promotGames.size()));
    return;
  }
  // The ids are collected first because removing games from promotGames inside this loop would
  // invalidate its iterators.
  std::vector<std::string> ids;
  for (const PromotGame& game : promotGames) {
    if (IsInstalled(game)) ids.push_back(game.game_id);
  }
  // Cleared after all games have been judged, so a simulated install affects one whole pass and
  // not the later ones. The early returns above leave it set.
  simulateInstallInEditor = false;
  PromotDebug::PrintMessage(
      engine::Format("CheckAndRemoveInstallGames : promotGames.count:({0}), target Remove Count:({1})",
                     promotGames.size(), ids.size()));
  for (const std::string& id : ids) {
    // The lists are separate, so an installed game must leave all of them, or it could still be
    // picked from one of the ready lists.
    for (PromotGameList* list :
         {&promotGames, &promotBannerResourceReadyGames, &promotInterstitialGames,
          &promotInterstitialResourceReadyGames, &promotFullScreenInterstitialGames,
          &promotFullScreenInterstitialResourceReadyGames, &promotVideoGames, &promotVideoResourceReadyGames}) {
      RemoveInstallGameFromList(*list, id);
    }
  }
  // True only when this pass removed the last game; a list that was empty beforehand has already
  // returned above.
  if (!ids.empty() && promotGames.empty()) {
    PromotDebug::LogError("CheckAndRemoveInstallGames : Empty Game List -->  Init :");
    Init(false);
  }
}

}  // namespace game
