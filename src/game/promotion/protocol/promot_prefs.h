// What the promotion client keeps across runs, in the preferences under keys that start with "PromotSystem.": whether
// this device's install was reported, and the clicked games and broadcasts whose install or first click is reported.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Preferences;
}

namespace game {

class PromotResponseGameInfo;

/// One click on a promoted game or a broadcast, watched for its first-click and install reports.
struct InnerInstallOtherRecordData {
  /// Takes the game's id, name and address (all empty without a game or its id) and clears both sent flags. With a
  /// broadcast id, `promot_game_id` moves to `showBroadcast_game_id` and the account and game ids become empty.
  void ResetValues(const PromotResponseGameInfo* gameInfo, const std::string& promot_account_id,
                   const std::string& promot_game_id, const std::string& promot_broadcast_id);
  /// `gameId` for a card click, `showBroadcast_game_id` for a broadcast click.
  const std::string& GetSendGameId() const;

  using List = std::vector<std::shared_ptr<InnerInstallOtherRecordData>>;
  /// The first record with exactly that id; nullptr for none.
  static std::shared_ptr<InnerInstallOtherRecordData> CheckGetFromList_ByGameId(const List& list,
                                                                                std::string_view gameId);
  static std::shared_ptr<InnerInstallOtherRecordData> CheckGetFromList_ByBroadcastId(const List& list,
                                                                                     std::string_view broadcast_id);

  template <class V>
  void Fields(V& v) {
    v("gameName", gameName);
    v("gameId", gameId);
    v("gameUrl", gameUrl);
    v("promot_account_id", promot_account_id);
    v("promot_game_id", promot_game_id);
    v("promot_broadcast_id", promot_broadcast_id);
    v("showBroadcast_game_id", showBroadcast_game_id);
    v("hasSendInnerInstallOther", hasSendInnerInstallOther);
    v("hasSendInnerFirstClick", hasSendInnerFirstClick);
  }

  std::string gameName;
  std::string gameId;
  std::string gameUrl;
  std::string promot_account_id;
  std::string promot_game_id;
  std::string promot_broadcast_id;
  std::string showBroadcast_game_id;
  bool hasSendInnerInstallOther = false;
  bool hasSendInnerFirstClick = false;
};

/// The stored flags and click lists. The lists are loaded on first use in a run and are the one copy the client works
/// on; each change is followed by saving the whole list.
class PromotPrefs {
 public:
  static constexpr std::string_view PrefsKeyHeader = "PromotSystem.";
  static constexpr std::string_view HasSendInstallEventPrefsKey = "PromotSystem.HasSendInstallEvent";
  static constexpr std::string_view InnerInstallOtherRecordDatasPrefsKey = "PromotSystem.InnerInstallOtherRecordDatas";
  static constexpr std::string_view InnerFirstClickRecordDatasPrefsKey = "PromotSystem.InnerFirstClickRecordDatas";
  static constexpr std::string_view BroadcastFirstClickRecordDatasPrefsKey =
      "PromotSystem.BroadcastFirstClickRecordDatas";
  static constexpr std::string_view OfferWallClickHistoryPrefsKey = "PromotSystem.OfferWallClickHistory";
  static constexpr std::string_view OfferWallRewardHistoryPrefsKey = "PromotSystem.OfferWallRewardHistory";

  using List = InnerInstallOtherRecordData::List;

  /// The install of this device was accepted by the server; stored as "True" or "False".
  static bool hasSendInstalledEvent();
  static void SetHasSendInstalledEvent(bool value);

  /// The default as text, replaced by the stored text when there is one, read as a flag in any letter case; a text
  /// that is not a flag reads false.
  static bool GetBool(std::string_view key, bool defaultValue);
  static void SetBool(std::string_view key, bool value);

  /// Loads `list` when it is missing, or empty and not loaded before in this run.
  static void GetListValue(std::string_view key, std::unique_ptr<List>& list);
  /// Stores the whole list as a JSON array.
  static void SetListValue(std::string_view key, const List& list);

  // The install-watch list.
  static List& GetInnerInstallOtherRecordData();
  static std::shared_ptr<InnerInstallOtherRecordData> CheckHasRecordInnerInstallOtherClickEvent(
      std::string_view game_id);
  static std::shared_ptr<InnerInstallOtherRecordData> AddInnerInstallOtherClickEvent(
      const PromotResponseGameInfo* gameInfo, const std::string& promot_account_id, const std::string& promot_game_id,
      const std::string& promot_broadcast_id);
  static void SaveInnerInstallOtheRecordData();

  // The first-click list.
  static List& GetInnerFirstClickRecordData();
  static std::shared_ptr<InnerInstallOtherRecordData> CheckHasRecordInnerFirstClickEvent(std::string_view game_id);
  static std::shared_ptr<InnerInstallOtherRecordData> AddInnerFirstClickEvent(const PromotResponseGameInfo* gameInfo,
                                                                              const std::string& promot_account_id,
                                                                              const std::string& promot_game_id,
                                                                              const std::string& promot_broadcast_id);
  static void SaveInnerFirstClickRecordData();

  // The first clicks of broadcasts without a game.
  static List& GetBroadcastFirstClickRecordData();
  static std::shared_ptr<InnerInstallOtherRecordData> CheckHasRecordBroadcastFirstClickEvent(
      std::string_view broadcast_Id);
  static std::shared_ptr<InnerInstallOtherRecordData> AddBroadcastFirstClickEvent(
      const std::string& game_id, const std::string& promot_broadcast_id);
  static void SaveBroadcastFirstClickRecordData();

 private:
  static engine::Preferences& Store();
  static List& Loaded(std::string_view key, std::unique_ptr<List>& list);
};

}  // namespace game
