/*
 * Turns each kind of click into a record, holds the records in one in-memory list per kind, and
 * mirrors each list to a single preference string as JSON. Lookups, additions and saves reach
 * their list through a getter that loads it on first use, so stored records are in place before
 * anything is appended or written back. Lists and lookups share the same record objects, so a flag
 * set on a returned record shows in the list at once but reaches the preferences only with that
 * list's save call.
 */
#include "game/promotion/protocol/promot_prefs.h"

#include <algorithm>
#include <cctype>

#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "game/promotion/protocol/json_custom.h"
#include "game/promotion/protocol/promot_debug.h"

namespace game {
namespace {

// The loaded lists of this run and the keys already loaded; a new world is a new run.
struct Loaded {
  // Null until the first load in this run; the getters fill it.
  std::unique_ptr<PromotPrefs::List> innerInstallOtherRecordDatas;
  std::unique_ptr<PromotPrefs::List> innerFirstClickRecordList;
  std::unique_ptr<PromotPrefs::List> broadcastFirstClickRecordDatas;
  // Lets a list that loaded as empty count as loaded, so it isn't read from the preferences again
  // on each access.
  std::vector<std::string> initedListPrefsKeys;
};

// Registers one reset callback per world, on the first call that sees that world. The reset
// destroys the lists, so a `List&` from a getter must not be held across it; a record held by its
// own shared pointer survives, but is no longer in any list.
Loaded& State() {
  static Loaded state;
  static engine::World* registered = nullptr;
  if (engine::World* world = engine::World::CurrentOrNull(); world && world != registered) {
    registered = world;
    world->OnReset([] {
      state = Loaded();
      // Forgetting the world makes the next call register again, even if a new world lands at the
      // same address.
      registered = nullptr;
    });
  }
  return state;
}

std::shared_ptr<InnerInstallOtherRecordData> NewRecord(const PromotResponseGameInfo* gameInfo,
                                                       const std::string& accountId, const std::string& gameId,
                                                       const std::string& broadcastId) {
  auto record = std::make_shared<InnerInstallOtherRecordData>();
  record->ResetValues(gameInfo, accountId, gameId, broadcastId);
  return record;
}

}  // namespace

void InnerInstallOtherRecordData::ResetValues(const PromotResponseGameInfo* gameInfo,
                                              const std::string& promot_account_id_, const std::string& promot_game_id_,
                                              const std::string& promot_broadcast_id_) {
  // A game without an id counts as no game, so its name and address are dropped too.
  bool hasGame = gameInfo && !gameInfo->game_id.empty();
  gameId = hasGame ? gameInfo->game_id : "";
  gameName = hasGame ? gameInfo->name : "";
  gameUrl = hasGame ? gameInfo->url : "";
  hasSendInnerInstallOther = false;
  hasSendInnerFirstClick = false;
  // The broadcast id decides which fields carry the source. With game id "g1" and broadcast "b7",
  // `showBroadcast_game_id` is "g1" and `promot_game_id` is empty; without a broadcast it is the
  // reverse. `GetSendGameId` makes its choice by the same test.
  if (promot_broadcast_id_.empty()) {
    showBroadcast_game_id.clear();
    promot_account_id = promot_account_id_;
    promot_game_id = promot_game_id_;
  } else {
    showBroadcast_game_id = promot_game_id_;
    promot_game_id.clear();
    promot_account_id.clear();
  }
  promot_broadcast_id = promot_broadcast_id_;
}

// The reference points into the record, so it lives no longer than the record and changes with the
// next `ResetValues`.
const std::string& InnerInstallOtherRecordData::GetSendGameId() const {
  return promot_broadcast_id.empty() ? gameId : showBroadcast_game_id;
}

std::shared_ptr<InnerInstallOtherRecordData> InnerInstallOtherRecordData::CheckGetFromList_ByGameId(
    const List& list, std::string_view gameId) {
  // An empty id is compared like any other and matches the first record made without a game.
  auto found = std::ranges::find_if(list, [gameId](const auto& record) { return record && record->gameId == gameId; });
  return found == list.end() ? nullptr : *found;
}

std::shared_ptr<InnerInstallOtherRecordData> InnerInstallOtherRecordData::CheckGetFromList_ByBroadcastId(
    const List& list, std::string_view broadcast_id) {
  auto found = std::ranges::find_if(
      list, [broadcast_id](const auto& record) { return record && record->promot_broadcast_id == broadcast_id; });
  return found == list.end() ? nullptr : *found;
}

engine::Preferences& PromotPrefs::Store() { return engine::World::Current().preferences(); }

// A stored "TRUE" reads true, while a stored "1" reads false even when the default is true, since
// any stored text replaces the default.
bool PromotPrefs::GetBool(std::string_view key, bool defaultValue) {
  std::string text = defaultValue ? "True" : "False";
  if (Store().HasKey(key)) text = Store().GetString(key);
  // The unsigned parameter matters: `std::tolower` is undefined for negative values other than
  // EOF, which a plain char can yield for non-ASCII text.
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text == "true";
}

void PromotPrefs::SetBool(std::string_view key, bool value) { Store().SetString(key, value ? "True" : "False"); }

bool PromotPrefs::hasSendInstalledEvent() { return GetBool(HasSendInstallEventPrefsKey, false); }
void PromotPrefs::SetHasSendInstalledEvent(bool value) { SetBool(HasSendInstallEventPrefsKey, value); }

// On return `list` is never null, which `Loaded` relies on when it dereferences it. A missing key
// or text that yields no list leaves it empty.
void PromotPrefs::GetListValue(std::string_view key, std::unique_ptr<List>& list) {
  std::vector<std::string>& loadedKeys = State().initedListPrefsKeys;
  bool loadedBefore = std::ranges::find(loadedKeys, key) != loadedKeys.end();
  if (list && (!list->empty() || loadedBefore)) return;
  // Marked before the read, so a failed parse also counts as loaded and isn't repeated in this
  // run.
  if (!loadedBefore) loadedKeys.emplace_back(key);
  list = std::make_unique<List>();
  if (!Store().HasKey(key)) return;
  bool read = false;
  if (auto stored = JsonCustom::ToObject<List>(Store().GetString(key), read, "List<InnerInstallOtherRecordData>")) {
    // A JSON null in the array would become a null record; dropping it here spares later users of
    // the list.
    std::erase(*stored, nullptr);
    *list = std::move(*stored);
  }
}

void PromotPrefs::SetListValue(std::string_view key, const List& list) {
  Store().SetString(key, JsonCustom::ToJson(list));
}

PromotPrefs::List& PromotPrefs::Loaded(std::string_view key, std::unique_ptr<List>& list) {
  GetListValue(key, list);
  return *list;
}

// --- The install-watch list ---

PromotPrefs::List& PromotPrefs::GetInnerInstallOtherRecordData() {
  return Loaded(InnerInstallOtherRecordDatasPrefsKey, State().innerInstallOtherRecordDatas);
}

std::shared_ptr<InnerInstallOtherRecordData> PromotPrefs::CheckHasRecordInnerInstallOtherClickEvent(
    std::string_view game_id) {
  return InnerInstallOtherRecordData::CheckGetFromList_ByGameId(GetInnerInstallOtherRecordData(), game_id);
}

// Appends without looking for an existing record of the same game; lookups return the oldest
// match, so a caller wanting one record per game checks first.
std::shared_ptr<InnerInstallOtherRecordData> PromotPrefs::AddInnerInstallOtherClickEvent(
    const PromotResponseGameInfo* gameInfo, const std::string& promot_account_id, const std::string& promot_game_id,
    const std::string& promot_broadcast_id) {
  auto record = NewRecord(gameInfo, promot_account_id, promot_game_id, promot_broadcast_id);
  GetInnerInstallOtherRecordData().push_back(record);
  SaveInnerInstallOtheRecordData();
  return record;
}

// Going through the getter means a save made before any other access loads the stored list and
// writes it back, rather than overwriting it with an empty one.
void PromotPrefs::SaveInnerInstallOtheRecordData() {
  SetListValue(InnerInstallOtherRecordDatasPrefsKey, GetInnerInstallOtherRecordData());
}

// --- The first-click list ---

PromotPrefs::List& PromotPrefs::GetInnerFirstClickRecordData() {
  return Loaded(InnerFirstClickRecordDatasPrefsKey, State().innerFirstClickRecordList);
}

std::shared_ptr<InnerInstallOtherRecordData> PromotPrefs::CheckHasRecordInnerFirstClickEvent(std::string_view game_id) {
  return InnerInstallOtherRecordData::CheckGetFromList_ByGameId(GetInnerFirstClickRecordData(), game_id);
}

std::shared_ptr<InnerInstallOtherRecordData> PromotPrefs::AddInnerFirstClickEvent(
    const PromotResponseGameInfo* gameInfo, const std::string& promot_account_id, const std::string& promot_game_id,
    const std::string& promot_broadcast_id) {
  auto record = NewRecord(gameInfo, promot_account_id, promot_game_id, promot_broadcast_id);
  GetInnerFirstClickRecordData().push_back(record);
  SaveInnerFirstClickRecordData();
  return record;
}

void PromotPrefs::SaveInnerFirstClickRecordData() {
  SetListValue(InnerFirstClickRecordDatasPrefsKey, GetInnerFirstClickRecordData());
}

// --- The first clicks of broadcasts without a game ---

PromotPrefs::List& PromotPrefs::GetBroadcastFirstClickRecordData() {
  return Loaded(BroadcastFirstClickRecordDatasPrefsKey, State().broadcastFirstClickRecordDatas);
}

std::shared_ptr<InnerInstallOtherRecordData> PromotPrefs::CheckHasRecordBroadcastFirstClickEvent(
    std::string_view broadcast_Id) {
  return InnerInstallOtherRecordData::CheckGetFromList_ByBroadcastId(GetBroadcastFirstClickRecordData(), broadcast_Id);
}

std::shared_ptr<InnerInstallOtherRecordData> PromotPrefs::AddBroadcastFirstClickEvent(
    const std::string& game_id, const std::string& promot_broadcast_id) {
  // With no game, `gameId` stays empty and, given a broadcast id, `game_id` ends up in
  // `showBroadcast_game_id`. That is why this list is searched by broadcast id.
  auto record = NewRecord(nullptr, "", game_id, promot_broadcast_id);
  GetBroadcastFirstClickRecordData().push_back(record);
  SaveBroadcastFirstClickRecordData();
  return record;
}

void PromotPrefs::SaveBroadcastFirstClickRecordData() {
  SetListValue(BroadcastFirstClickRecordDatasPrefsKey, GetBroadcastFirstClickRecordData());
}

}  // namespace game
