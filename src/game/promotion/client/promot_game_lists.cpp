// The manager's game lists: the promoted games, the non-promoted catalogue page by page, the replacements for
// promoted games already installed, the broadcasts, and the answers to the lists' and views' requests.
#include <algorithm>

#include "engine/base/text_format.h"
#include "engine/scene/world.h"
#include "game/promotion/client/promot_offer_wall.h"
#include "game/promotion/client/promot_system_managers.h"
#include "game/promotion/protocol/json_custom.h"
#include "game/promotion/protocol/promot_debug.h"
#include "game/promotion/protocol/server_connector.h"

namespace game {
namespace {

// Holds the game lists that the ads and list views draw from, and answers queued requests out of
// them. A promoted reply moves installed games to promotGames_Installed, where they act as slots
// to fill, derives the interstitial, full screen and video lists, and then starts the non-promoted
// paging. A non-promoted page first offers its games for the open slots, and what is left goes to
// unPromotGames. Replacements wait in promotGames_Addition until their resources arrive, paired by
// index with the installed games. Requests stay queued until enough games are there, and a waiting
// request makes the paging go on.
constexpr int kSuccess = static_cast<int>(PromotResourceInfoLoaderState::Success);
// The queued requests keep these loader states as plain ints in their own state field.
constexpr int kInRequesting = static_cast<int>(PromotResourceInfoLoaderState::InRequesting);
// Upper bound for the paging: a non-empty reply to page 199 moves on to page 200, while a
// non-empty reply to page 200 ends the paging.
constexpr int kMaxUnPromotPages = 200;

}  // namespace

// --- Promoted list ---

void PromotSystemManagers::RequestPromotListFromServer() {
  PromotDebug::PrintMessage("RequestPromotListFromServer:", this);
  // With promotion off the failure handler is called at once. It tests enablePromot() again before
  // retrying, so the two methods can't call each other in a loop.
  if (!enablePromot()) {
    RequestPromotListFail(std::string(PromotDebug::HasDisablePromot));
    return;
  }
  StartRoutine(ServerConnector::RequestPromotGameList(
      bundle(), platform(), [this](const PromotResponseBodyOnPromotGames& reply) { RequestPromotListSuccess(reply); },
      [this](const std::string& text) { RequestPromotListFail(text); }, promotListResourceTypes));
}

void PromotSystemManagers::RequestPromotListFail(const std::string& text) {
  PromotDebug::LogError("RequestPromotListFail:" + text);
  if (enablePromot() && !hasRetryRequestPromotList) {
    // Set before the new request goes out, so that a second failure finds the flag and stops after
    // the log line.
    hasRetryRequestPromotList = true;
    PromotDebug::PrintMessage("Retry RequestPromotListFromServer");
    RequestPromotListFromServer();
  }
}

// Rebuilds the promoted lists from a reply. The order matters: installed games leave promotGames
// before the interstitial lists are derived from it, the ready lists are emptied before they are
// refreshed, and the non-promoted paging comes last because its pages fill the slots found here.
void PromotSystemManagers::RequestPromotListSuccess(const PromotResponseBodyOnPromotGames& reply) {
  try {
    promotGamesInfo = reply;
    promotGames.clear();
    promotGames_Installed.clear();
    int count = promotGamesInfo.SetPromotGameList(promotGames);
    PromotDebug::PrintMessage("RequestPromotListSuccess:" + reply.ResponeState() +
                              ", game count:" + std::to_string(count));
    // An installed promoted game isn't dropped but moved: each entry in promotGames_Installed is a
    // slot that a game from the non-promoted pages may fill.
    if (cullInstalledGames()) {
      for (auto it = promotGames.begin(); it != promotGames.end();) {
        if (IsInstalled(*it)) {
          promotGames_Installed.push_back(*it);
          it = promotGames.erase(it);
        } else {
          ++it;
        }
      }
    }
    promotInterstitialGames.clear();
    for (const PromotGame& game : promotGames) {
      if (game.interstitial) promotInterstitialGames.push_back(game);
    }
    // If no game is marked as interstitial, the whole promoted list serves instead, so the three
    // derived lists start empty only when promotGames is empty.
    if (promotInterstitialGames.empty()) promotInterstitialGames = promotGames;
    // Both copies are taken before the first cull, because each purpose has its own resource
    // types. Copied later, they would also lack the games that were dropped for the interstitial
    // types.
    promotFullScreenInterstitialGames = promotInterstitialGames;
    promotVideoGames = promotInterstitialGames;
    CullUnMatchResourceTypesGameList(promotInterstitialGames, promotInterstitialResourceTypes);
    CullUnMatchResourceTypesGameList(promotFullScreenInterstitialGames, promotFullScreenInterstitialResourceTypes);
    CullUnMatchResourceTypesGameList(promotVideoGames, promotVideoResourceTypes);
    // The ready lists must be emptied when the candidates change. The ready queries answer true
    // for a non-empty list, and CheckResourceReady skips its work when the counts match, so 5 old
    // ready games against 5 new candidates would be kept.
    promotBannerResourceReadyGames.clear();
    promotInterstitialResourceReadyGames.clear();
    promotFullScreenInterstitialResourceReadyGames.clear();
    promotVideoResourceReadyGames.clear();
    FreshResourceReadyGameList(true);
    RequestUnPromotListFromServer();
  } catch (const std::exception& error) {
    PromotDebug::LogError(std::string("Callback Excute Error:") + error.what());
  }
}

// --- Non-promoted pages ---

void PromotSystemManagers::RequestUnPromotListFromServer() {
  // Asks for the page in unPromotGamesCurrentPage. The number changes only when a reply is
  // handled, so after a failure the next call asks for the same page again.
  PromotDebug::PrintMessage("RequestUnPromotListFromServer : target Page " + std::to_string(unPromotGamesCurrentPage));
  auto fail = [this](const std::string& text) { PromotDebug::LogError("RequestUnPromotListFail:" + text); };
  if (!enablePromot()) {
    fail(std::string(PromotDebug::HasDisablePromot));
    return;
  }
  if (HasReachUnPromotListEnd()) {
    fail(std::string(PromotDebug::HasReachTheEnd));
    return;
  }
  StartRoutine(ServerConnector::RequestUnPromotGameList(
      bundle(), platform(), unPromotGamesCurrentPage,
      [this](const PromotResponseBodyUnPromotGames& reply) { RequestUnPromotListSuccess(reply); }, fail,
      unPromotResourceTypes));
}

// Takes in one page: moves the page number, culls, offers the games as replacements, appends the
// rest, answers the waiting requests and decides whether to go on. The page number is changed
// first because the tests for the end further down depend on it.
void PromotSystemManagers::RequestUnPromotListSuccess(const PromotResponseBodyUnPromotGames& reply) {
  try {
    PromotGameList page = reply.games;
    PromotDebug::PrintMessage("GetUnPromotListSuccess:" + reply.ResponeState() +
                              ", current page :" + std::to_string(unPromotGamesCurrentPage) +
                              ", game Count :" + std::to_string(page.size()));
    if (page.empty()) {
      PromotDebug::PrintMessage("RequestUnPromotListSuccess Reach End page :" +
                                std::to_string(unPromotGamesCurrentPage));
      // An empty page is the server's sign for the end; -1 then stands in place of a page number.
      unPromotGamesCurrentPage = -1;
    } else if (unPromotGamesCurrentPage >= kMaxUnPromotPages) {
      // A server that never sends its empty last page would be asked for ever.
      PromotDebug::LogWarning("RequestUnPromotListSuccess: no end after " + std::to_string(kMaxUnPromotPages) +
                              " pages; taken as the end");
      unPromotGamesCurrentPage = -1;
    } else {
      ++unPromotGamesCurrentPage;
      // The page size is learnt once, from the first non-empty page, and before the culls. If a
      // page of 20 shrinks to 14 here, requests are still served in slices of 20.
      if (unPromotGamesPageElementCount <= 0) unPromotGamesPageElementCount = static_cast<int>(page.size());
      CullUnMatchResourceTypesGameList(page, unPromotResourceTypes);
      if (cullInstalledGames()) std::erase_if(page, [this](const PromotGame& game) { return IsInstalled(game); });

      bool requested = false;
      // Fewer additions than installed games means that there are slots with no replacement on its
      // way yet.
      if (promotGames_Addition.size() < promotGames_Installed.size() && !page.empty()) {
        // Additions already waiting hold the first slots, so pairing starts after them. With 3
        // installed games and 1 addition, a is 1: page[0] is paired with slot 1, page[1] with slot
        // 2, and then the loop ends.
        size_t a = promotGames_Addition.size();
        PromotGameList added;
        std::vector<size_t> taken;
        for (size_t i = 0; a + i < promotGames_Installed.size() && i < page.size(); ++i) {
          try {
            if (cullInstalledGames() && !IsInstalled(page[i])) {
              PromotDebug::PrintMessage("Replace Promot Target :" + promotGames_Installed[a + i].ToString() +
                                        " with :" + page[i].ToString());
              promotGames_Addition.push_back(page[i]);
              added.push_back(page[i]);
              // The index is only noted here. Erasing inside the loop would shift the games that i
              // has still to reach.
              taken.push_back(i);
            }
          } catch (const std::exception& error) {
            PromotDebug::LogError("Deal Addition Game Error At " + page[i].name + ", Error:" + error.what());
          }
        }
        // Erases from the highest index down so that the lower ones stay valid: for taken 0 and 1,
        // game 1 goes first and game 0 is still at 0. A game taken as a replacement thus doesn't
        // also land in unPromotGames.
        for (auto it = taken.rbegin(); it != taken.rend(); ++it) page.erase(page.begin() + static_cast<long>(*it));
        if (!added.empty()) {
          RequestAdditionResourceFromServer(added);
          requested = true;
        }
      }
      // If replacements were requested, the promoted requests wait for
      // RequestAdditionResourceSuccess, which answers them with the filled list. Otherwise nothing
      // is outstanding and they are answered now.
      if (!requested) InvokePromotGameInfosCallback();
      unPromotGames.insert(unPromotGames.end(), page.begin(), page.end());
    }
    // Runs also after the end was reached, since requests that waited for a full slice can then be
    // answered with a shorter one.
    InvokeUnPromotGameInfosCallback();
    PromotOfferWallList::CheckUpdateErrorRewardValue();
    // Looked up after the callbacks have run, so that requests which they added are counted too.
    bool pending = std::ranges::any_of(cacheGetUnPromotGameInfosCallbacks,
                                       [](const auto& request) { return request->InRequesting(); });
    // An empty page (the end, or all of it culled or taken) or a request still waiting asks for the next at once.
    if ((page.empty() && !HasReachUnPromotListEnd()) || (pending && !HasReachUnPromotListEnd())) {
      RequestUnPromotListFromServer();
    }
  } catch (const std::exception& error) {
    PromotDebug::LogError(std::string("RequestUnPromotListSuccess Error:") + error.what());
  }
}

// --- Replacement resources ---

void PromotSystemManagers::RequestAdditionResourceFromServer(const PromotGameList& addition) {
  PromotDebug::PrintMessage("RequestAdditionResourceFromServer:");
  if (!enablePromot()) {
    RequestAdditionResourceFail(std::string(PromotDebug::HasDisablePromot));
    return;
  }
  std::vector<PromotRequestBodyGameIDResourceType> games;
  for (const PromotGame& game : addition) {
    games.emplace_back(game.game_id, JsonCustom::EnumIntToString(promotListResourceTypes));
  }
  StartRoutine(ServerConnector::RequestGamePromotResources(
      [this](const PromotResponseBodyPromotResources& reply) { RequestAdditionResourceSuccess(reply); },
      [this](const std::string& text) { RequestAdditionResourceFail(text); }, std::move(games)));
}

// Settles each replacement in the reply: with the required resources it joins promotGames, without
// them it goes back to unPromotGames. The inner try keeps one bad entry from stopping the others.
void PromotSystemManagers::RequestAdditionResourceSuccess(const PromotResponseBodyPromotResources& reply) {
  try {
    PromotDebug::PrintMessage("RequestAdditionResourceSuccess: result count " + std::to_string(reply.results.size()) +
                              " old Promot Game Count " + std::to_string(promotGames.size()));
    for (const PromotResponseGameIDResource& entry : reply.results) {
      try {
        int i = GetAdditionGameIndex(entry.game_id);
        // The id may no longer be waiting, for instance after RequestAdditionResourceFail has
        // emptied the list, so the entry is skipped.
        if (i < 0) {
          PromotDebug::LogError("Unknown Addition Game Id:" + entry.game_id);
          continue;
        }
        PromotGame game = promotGames_Addition[i];
        // The request named promotListResourceTypes, but acceptance depends on
        // promotListReplaceRequireResourceTypes.
        if (ContainTargetResourceTypes(entry, promotListReplaceRequireResourceTypes)) {
          game.resources = entry.resources;
          promotGames.push_back(game);
          std::string installed =
              i < static_cast<int>(promotGames_Installed.size()) ? promotGames_Installed[i].ToString() : "";
          PromotDebug::PrintMessage("Replace Promot Success :" + installed + " with :" + game.ToString());
        } else {
          PromotDebug::LogError("Replace Promot Fail, Un Contain Promot Resource Type return back to unPromot " +
                                game.name);
          unPromotGames.push_back(game);
        }
        // Both lists lose the same index in either outcome, which keeps the remaining pairs
        // aligned. With additions a, b and installed X, Y, a reply for b removes b and Y and
        // leaves a with X. The installed list may be the shorter one, hence the bounds check.
        promotGames_Addition.erase(promotGames_Addition.begin() + i);
        if (i < static_cast<int>(promotGames_Installed.size()))
          promotGames_Installed.erase(promotGames_Installed.begin() + i);
      } catch (const std::exception& error) {
        PromotDebug::LogError("Error Deal Addition Game Id:" + entry.game_id + "->" + error.what());
      }
    }
    FreshResourceReadyGameList(true);
    InvokePromotGameInfosCallback();
  } catch (const std::exception& error) {
    PromotDebug::LogError(std::string("RequestAdditionResourceSuccess exception:") + error.what());
  }
}

void PromotSystemManagers::RequestAdditionResourceFail(const std::string& text) {
  PromotDebug::LogError("RequestAdditionResourceFail:" + text);
  // Puts the waiting games back at the head of the non-promoted list. promotGames_Installed is
  // left alone, so its slots count as open again and a later page can fill them.
  unPromotGames.insert(unPromotGames.begin(), promotGames_Addition.begin(), promotGames_Addition.end());
  promotGames_Addition.clear();
}

// --- Requests of the lists and views ---

std::shared_ptr<GetGameInfoRequest> PromotSystemManagers::GetPromotGameInfos(engine::SceneObject* item,
                                                                             GetGameInfoRequest::Callback callback) {
  auto request = std::make_shared<GetGameInfoRequest>();
  request->item = item;
  request->callback = std::move(callback);
  request->targetIndex = 0;
  request->state = kInRequesting;
  cacheGetPromotGameInfosCallbacks.push_back(request);
  // If promoted games are already there, the callback runs inside this call, before the caller
  // holds the returned request.
  InvokePromotGameInfosCallback();
  return request;
}

// Queues a request for one page-sized slice from startIndex on. Loaded games answer it at once;
// otherwise it waits, and a page is requested if none is under way.
std::shared_ptr<GetGameInfoRequest> PromotSystemManagers::GetUnPromotGameInfos(engine::SceneObject* item,
                                                                               GetGameInfoRequest::Callback callback,
                                                                               int startIndex) {
  auto request = std::make_shared<GetGameInfoRequest>();
  request->item = item;
  request->callback = std::move(callback);
  request->targetIndex = startIndex;
  request->state = kInRequesting;
  cacheGetUnPromotGameInfosCallbacks.push_back(request);
  InvokeUnPromotGameInfosCallback();
  // With 30 games loaded, startIndex 20 and page size 20, 30 < 40 asks for a page. Before the
  // first page the size may still be 0, and the minimum of 1 makes an empty list ask as well.
  // While the connector is busy nothing is sent, as the reply handler goes on for waiting
  // requests.
  if (!ServerConnector::inActioning() && !HasReachUnPromotListEnd() &&
      static_cast<int>(unPromotGames.size()) < startIndex + std::max(unPromotGamesPageElementCount, 1)) {
    RequestUnPromotListFromServer();
  }
  return request;
}

void PromotSystemManagers::InvokePromotGameInfosCallback() {
  // An empty list leaves the requests in the queue until games arrive.
  if (promotGames.empty()) return;
  // The callbacks may ask again: answer a copy of the queue and keep what they add.
  auto pending = cacheGetPromotGameInfosCallbacks;
  for (const auto& request : pending) {
    if (!request->item) {
      request->state = kSuccess;  // its object is gone: dropped unanswered
      continue;
    }
    if (!request->callback) continue;
    // State and callback are settled before the call. If the callback asks for games again, the
    // nested run finds this request without a callback and can't answer it twice.
    request->state = kSuccess;
    auto callback = std::move(request->callback);
    request->callback = nullptr;
    try {
      // Each callback gets its own copy, so it may change the list without touching promotGames.
      // The pointer is valid only during the call.
      PromotGameList copy = promotGames;
      callback(&copy);
    } catch (const std::exception& error) {
      PromotDebug::LogError(std::string("Invoke PromotGameInfosCallback Error:") + error.what());
    }
  }
  // Works on the live queue, not on the copy, so requests added by callbacks and still waiting are
  // kept.
  std::erase_if(cacheGetPromotGameInfosCallbacks, [](const auto& request) { return request->isDone(); });
}

// Answers the requests whose slice is complete or, after the end, as much of it as exists. The
// callback is called once with the games and, at the end of the list, a second time with null.
void PromotSystemManagers::InvokeUnPromotGameInfosCallback() {
  if (unPromotGames.empty() && !HasReachUnPromotListEnd()) return;
  auto pending = cacheGetUnPromotGameInfosCallbacks;
  for (const auto& request : pending) {
    if (!request->item) {
      request->state = kSuccess;
      continue;
    }
    int position = request->targetIndex;
    int size = unPromotGamesPageElementCount;
    int count = static_cast<int>(unPromotGames.size());
    // A negative position can't be served, and without a page size no slice can be measured, so
    // such a request is passed over.
    if (position < 0 || size <= 0 || !request->callback) continue;
    // Before the end only full slices are given. At position 40 with size 20, 45 games make the
    // request wait; once the end is known it gets the 5 that are left.
    if (count < position + size && !HasReachUnPromotListEnd()) continue;
    // A position past the end gives no games and then the end marker.
    int n = std::clamp(std::min(size, count - position), 0, size);
    request->state = kSuccess;
    auto callback = std::move(request->callback);
    request->callback = nullptr;
    try {
      PromotGameList copy;
      // The guard is needed because begin() + position would lie outside the list for a position
      // past the end, such as 60 with 45 games.
      if (n > 0) copy.assign(unPromotGames.begin() + position, unPromotGames.begin() + position + n);
      callback(&copy);
      // Null tells the caller that nothing follows. With 40 games and the end known, the slice
      // from 20 to 39 is followed by null directly; if the end isn't known yet, the next request
      // gets an empty list and then null.
      if (position + n >= count && HasReachUnPromotListEnd()) callback(nullptr);
    } catch (const std::exception& error) {
      PromotDebug::LogError(std::string("Invoke UnPromotGameInfosCallBack Error:") + error.what());
    }
  }
  std::erase_if(cacheGetUnPromotGameInfosCallbacks, [](const auto& request) { return request->isDone(); });
}

// With 30 games held, a target index of 20 and 20 wanted, 30 < 40 gives true; with 40 held it
// gives false.
bool PromotSystemManagers::NeedLoadMore(int currentCount, int targetIndex, int targetCount) const {
  return !HasReachUnPromotListEnd() && currentCount < targetIndex + targetCount;
}

// --- Lookups ---

void PromotSystemManagers::RemoveInstallGameFromList(PromotGameList& list, const std::string& gameid) {
  // Removes every entry with this id, so duplicates go too; an unknown id changes nothing.
  std::erase_if(list, [&gameid](const PromotGame& game) { return game.game_id == gameid; });
}

// Gives the first match, or -1 if the id isn't in the list.
int PromotSystemManagers::FindGameInfoListIndex(const PromotGameList& list, const std::string& gameId) {
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].game_id == gameId) return static_cast<int>(i);
  }
  return -1;
}

std::optional<PromotGame> PromotSystemManagers::GetGameInfoFromAllGameList(const std::string& gameId) const {
  // Promoted games are searched first and win if an id is in both lists. Installed promoted games
  // and waiting replacements aren't searched. The result is a copy.
  for (const PromotGameList* list : {&promotGames, &unPromotGames}) {
    int at = FindGameInfoListIndex(*list, gameId);
    if (at >= 0) return (*list)[at];
  }
  return std::nullopt;
}

int PromotSystemManagers::GetAdditionGameIndex(const std::string& game_id) const {
  return FindGameInfoListIndex(promotGames_Addition, game_id);
}

// --- Broadcasts ---

void PromotSystemManagers::RequestPromotBroadcastsFromServer() {
  PromotDebug::PrintMessage(engine::Format("RequestPromotBroadcastsFromServer. hasSetCountryAndLang({0}). ",
                                           hasSetCountryAndLang ? "True" : "False"));
  // The call is dropped, not postponed: it has to be made again after the country and language are
  // set.
  if (!hasSetCountryAndLang) {
    PromotDebug::LogError(
        "Require  Call  SetCountryAndLang Method to set require infos. before call RequestPromotBroadcastsFromServer");
    return;
  }
  StartRoutine(ServerConnector::RequestGameBroadcastList(
      promotFlag.game_id, lang(),
      [this](const PromotResponseBodyGameBroadcasts& reply) { RequestPromotBroadcastsSuccess(reply); },
      [](const std::string& text) { PromotDebug::LogError("RequestPromotBroadcastsFail:" + text); }));
}

// Stores the broadcasts, drops those for the running game and for installed games, then sorts.
// Culling comes before the last step so that no media is loaded for dropped entries.
void PromotSystemManagers::RequestPromotBroadcastsSuccess(const PromotResponseBodyGameBroadcasts& reply) {
  PromotDebug::PrintMessage("RequestPromotBroadcastsSuccess:" + reply.ResponeState());
  broadcastsInfo = reply;
  const std::string& self = promotFlag.game_id;
  std::erase_if(broadcastsInfo.result, [&self](const PromotResponseBroadcastInfo& broadcast) {
    bool own =
        broadcast.type_bool() && broadcast.game && !broadcast.game->game_id.empty() && broadcast.game->game_id == self;
    if (own) PromotDebug::LogWarning("Cull target Broadcast Game is current runing game:" + broadcast.game->ToString());
    return own;
  });
  CullInstallBroadcastGame();
  // The sort is stable: broadcasts with equal sort values keep the server's order.
  std::ranges::stable_sort(broadcastsInfo.result, {}, &PromotResponseBroadcastInfo::sort);
  // The result is ignored on purpose; the call is made because checking a media broadcast with
  // forced loading starts its download.
  GetPromotBroadcastInfo("", {});
}

void PromotSystemManagers::CullInstallBroadcastGame() {
  if (!cullInstalledGames()) return;
  std::erase_if(broadcastsInfo.result, [this](const PromotResponseBroadcastInfo& broadcast) {
    bool installed = broadcast.type_bool() && broadcast.game && IsInstalled(*broadcast.game);
    if (installed) PromotDebug::LogWarning("Cull installed Broadcast Game " + broadcast.game->ToString());
    return installed;
  });
}

// Picks the broadcast to show after preShowItemId, going round the ready ones in sorted order.
std::optional<PromotResponseBroadcastInfo> PromotSystemManagers::GetPromotBroadcastInfo(
    const std::string& preShowItemId, const std::vector<PromotBroadcastType>& displayTypes) {
  if (!broadcastsInfo.ExplainedValueFlag()) return std::nullopt;
  std::vector<const PromotResponseBroadcastInfo*> ready;
  for (const PromotResponseBroadcastInfo& broadcast : broadcastsInfo.result) {
    PromotBroadcastType kind = broadcast.CheckBroadcastType();
    if (!PromotResponseBroadcastInfo::CheckContainInDisplayTypes(displayTypes, kind)) continue;
    bool isReady = true;
    // Only this kind has to wait for media, and one of image or video is enough. The video is
    // asked for only when the image isn't ready.
    if (kind == PromotBroadcastType::MediaOnly) {
      isReady =
          IsResourceReady(true, broadcast.imageResourceInfo()) || IsResourceReady(true, broadcast.videoResourceInfo());
    }
    if (isReady) ready.push_back(&broadcast);
  }
  if (ready.empty()) return std::nullopt;
  // A single ready broadcast is given even if it was the one shown last.
  if (ready.size() == 1) return *ready.front();
  for (size_t i = 0; i < ready.size(); ++i) {
    // The modulo closes the circle: with A, B and C ready, A leads to B and C, at index 2, leads
    // to (2 + 1) % 3 = 0, which is A. An empty id, or one no longer among the ready, falls through
    // to the first.
    if (!preShowItemId.empty() && ready[i]->id == preShowItemId) return *ready[(i + 1) % ready.size()];
  }
  return *ready.front();
}

}  // namespace game
