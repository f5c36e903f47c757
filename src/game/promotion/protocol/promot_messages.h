// The bodies the promotion client sends and the replies it reads. Each record lists its JSON members once, in
// `Fields`, and JsonCustom writes and reads it from that list; the JSON key of a member is its name as it stands.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/promotion/client/interstitial_ad_position.h"

namespace game {

enum class PromotResourceType {
  Icon = 0,
  InterstitialHouseAd = 1,
  RectangleHouseAd = 2,
  FullScreenHouseAd = 3,
  ShortVideo = 4,
  BroadcastImage = 101,
  BroadcastVideo = 102
};
enum class PromotPlatformType { Unknown = -1, Android = 0, IOS = 1, Android_TapTap = 2 };
enum class PromotBroadcastType { None = 0, TextOnly = 1, MediaOnly = 2, TextAndMedia = 4 };

/// "Icon", "ShortVideo"...; the decimal number for a value with no member.
std::string ToText(PromotResourceType type);
std::string ToText(PromotPlatformType type);
std::string ToText(PromotBroadcastType type);
/// The member named exactly `name`.
std::optional<PromotResourceType> PromotResourceTypeFromName(std::string_view name);
bool IsDefinedPromotResourceType(int value);

// --- Request bodies ---

struct PromotRequestBodyGameKey {
  PromotRequestBodyGameKey() = default;
  PromotRequestBodyGameKey(std::string bundle, PromotPlatformType platform);
  template <class V>
  void Fields(V& v) {
    v("bundle", bundle);
    v("platform", platform);
  }
  std::string bundle;
  std::string platform;  ///< The platform's number as text: "0" for Android.
};

struct PromotRequestBodyResourceType : PromotRequestBodyGameKey {
  PromotRequestBodyResourceType() = default;
  PromotRequestBodyResourceType(std::string bundle, PromotPlatformType platform,
                                const std::vector<PromotResourceType>& types);
  template <class V>
  void Fields(V& v) {
    PromotRequestBodyGameKey::Fields(v);
    v("resource_type", resource_type);
  }
  std::vector<std::string> resource_type;
};

struct PromotRequestBodyResourceTypeAndPage : PromotRequestBodyResourceType {
  PromotRequestBodyResourceTypeAndPage() = default;
  /// `pageIndex` counts from 1.
  PromotRequestBodyResourceTypeAndPage(std::string bundle, PromotPlatformType platform,
                                       const std::vector<PromotResourceType>& types, int pageIndex);
  template <class V>
  void Fields(V& v) {
    PromotRequestBodyResourceType::Fields(v);
    v("page", page);
  }
  std::string page;
};

struct PromotRequestBodyGameIDResourceType {
  PromotRequestBodyGameIDResourceType() = default;
  PromotRequestBodyGameIDResourceType(std::string game_id, const std::vector<PromotResourceType>& types);
  PromotRequestBodyGameIDResourceType(std::string game_id, std::vector<std::string> types);
  template <class V>
  void Fields(V& v) {
    v("game_id", game_id);
    v("resource_type", resource_type);
  }
  std::string game_id;
  std::vector<std::string> resource_type;
};

struct PromotRequestBodyGameResourceList {
  PromotRequestBodyGameResourceList() = default;
  explicit PromotRequestBodyGameResourceList(std::vector<PromotRequestBodyGameIDResourceType> ids)
      : game_ids(std::move(ids)) {}
  template <class V>
  void Fields(V& v) {
    v("game_ids", game_ids);
  }
  std::vector<PromotRequestBodyGameIDResourceType> game_ids;
};

struct PromotRequestBodyGameBroadcast {
  template <class V>
  void Fields(V& v) {
    v("game_id", game_id);
    v("lang", lang);
  }
  std::string game_id;
  std::string lang;
};

/// One shown or clicked card: its game and the card's own resource ids, copied, so a queued event keeps the ids the
/// card had when it was queued.
struct PromotEventBodyPromotIDs {
  PromotEventBodyPromotIDs() = default;
  PromotEventBodyPromotIDs(std::string game_id, const std::vector<std::string>& resource_ids)
      : game_id(std::move(game_id)), resource_ids(resource_ids) {}
  template <class V>
  void Fields(V& v) {
    v("game_id", game_id);
    v("resource_ids", resource_ids);
  }
  std::string game_id;
  std::vector<std::string> resource_ids;
};

struct PromotEventBodyDeviceAndPromotIds {
  template <class V>
  void Fields(V& v) {
    v("device_id", device_id);
    v("info", info);
  }
  std::string device_id;
  std::vector<PromotEventBodyPromotIDs> info;
};

struct PromotEventBodyClientDevice : PromotRequestBodyGameKey {
  PromotEventBodyClientDevice() = default;
  PromotEventBodyClientDevice(std::string bundle, PromotPlatformType platform, std::string device_id)
      : PromotRequestBodyGameKey(std::move(bundle), platform), device_id(std::move(device_id)) {}
  template <class V>
  void Fields(V& v) {
    PromotRequestBodyGameKey::Fields(v);
    v("device_id", device_id);
  }
  std::string device_id;
};

struct PromotEventBodyGameInstallStart {
  template <class V>
  void Fields(V& v) {
    v("game_id", game_id);
    v("country", country);
    v("lang", lang);
  }
  std::string game_id;
  std::string country;  ///< The location zone's name.
  std::string lang;
};

struct PromotEventBodyGameInnerInstallClick {
  template <class V>
  void Fields(V& v) {
    v("game_id", game_id);
    v("promot_account_id", promot_account_id);
    v("promot_game_id", promot_game_id);
    v("promot_broadcast_id", promot_broadcast_id);
  }
  std::string game_id;
  std::string promot_account_id;
  std::string promot_game_id;
  std::string promot_broadcast_id;
};

struct PromotEventBodyBroadcastDisplayIds {
  template <class V>
  void Fields(V& v) {
    v("game_id", game_id);
    v("promot_broadcast_id", promot_broadcast_id);
  }
  std::string game_id;
  std::string promot_broadcast_id;
};

struct PromotEventBodyGameFavorite {
  template <class V>
  void Fields(V& v) {
    v("game_id", game_id);
    v("tags", tags);
  }
  std::string game_id;
  std::vector<std::string> tags;
};

// --- Replies ---

class PromotResponseBodyBaseMessage {
 public:
  virtual ~PromotResponseBodyBaseMessage() = default;

  /// `ResponeState`.
  virtual std::string ToString() const { return ResponeState(); }
  /// Repairs the reply's own lists; nothing here.
  virtual void CheckAndFixNullError() {}
  /// Marks the reply explained, then repairs it.
  virtual void ExplainValues();

  /// "{" + code + "," + msg + "}".
  std::string ResponeState() const;
  bool ExplainedValueFlag() const { return explained_; }

  template <class V>
  void Fields(V& v) {
    v("code", code);
    v("msg", msg);
  }

  std::string code;  ///< "0000" means success.
  std::string msg;

 private:
  bool explained_ = false;
};

class PromotResponseBodyPromotFlag : public PromotResponseBodyBaseMessage {
 public:
  /// True unless the reply was explained, its position text is not empty, the parsed list holds a number and lacks
  /// this position's. Writes a test-log line with the answer.
  bool CheckAllowInterstitialAd(InterstitialAdPosition adPosition) const;
  /// Parses `enable_interstitial_pos` into the position list.
  void CheckAndFixNullError() override;
  const std::vector<int>& enableInterstitialPositions() const { return positions_; }

  template <class V>
  void Fields(V& v) {
    PromotResponseBodyBaseMessage::Fields(v);
    v("enable_promote_other", enable_promote_other);
    v("enable_cash_ad_banner", enable_cash_ad_banner);
    v("enable_cash_ad_interstitial", enable_cash_ad_interstitial);
    v("enable_cash_ad_rewardedvideo", enable_cash_ad_rewardedvideo);
    v("enable_offerwall", enable_offerwall);
    v("enable_moregame_interstitial", enable_moregame_interstitial);
    v("enable_rewardad_interstitial", enable_rewardad_interstitial);
    v("enable_interstitial_pos", enable_interstitial_pos);
    v("account_id", account_id);
    v("game_id", game_id);
    v("account_url", account_url);
    v("game_url", game_url);
  }

  bool enable_promote_other = false;
  std::string enable_cash_ad_banner;
  std::string enable_cash_ad_interstitial;
  std::string enable_cash_ad_rewardedvideo;
  std::string enable_offerwall;
  std::string enable_moregame_interstitial;
  std::string enable_rewardad_interstitial;
  /// Comma-separated position numbers, perhaps in double quotes or square brackets.
  std::string enable_interstitial_pos;
  std::string account_id;   ///< The publisher's account at the server.
  std::string game_id;      ///< This game's id at the server.
  std::string account_url;  ///< The publisher's store page.
  std::string game_url;     ///< This game's store page.

 private:
  std::vector<int> positions_;
};

struct PromotResponseResourceInfo {
  /// Type number, "_", id and the extension of `name`; the whole name for an empty id or a name without "."; empty
  /// for an empty name.
  std::string GetCacheFileName() const;
  /// "({0},{1},{2})": id, type name, address.
  std::string ToString() const;
  /// "({0},{1},{2},{3},{4})": name, size, type name, cache file name, address.
  std::string Info() const;
  /// The first resource of `type`; nullptr for none, with an information line for an empty list.
  static const PromotResponseResourceInfo* GetResource(const std::vector<PromotResponseResourceInfo>& list,
                                                       PromotResourceType type, bool logTargetTypeError);

  template <class V>
  void Fields(V& v) {
    v("resource_id", resource_id);
    v("resource_type", resource_type);
    v("name", name);
    v("size", size);
    v("md5", md5);
    v("url", url);
  }
  std::string resource_id;
  PromotResourceType resource_type = PromotResourceType::Icon;
  std::string name;  ///< File name with extension.
  std::string size;
  std::string md5;  ///< Hexadecimal MD5 of the file.
  std::string url;
};

class PromotResponseResourceInfoList {
 public:
  virtual ~PromotResponseResourceInfoList() = default;
  virtual std::string ToString() const { return "PromotResponseResourceInfoList"; }
  virtual const PromotResponseResourceInfo* GetResource(PromotResourceType type, bool logTargetTypeError) const;
  virtual void CheckAndFixNullError() {}

  template <class V>
  void Fields(V& v) {
    v("resources", resources);
  }
  std::vector<PromotResponseResourceInfo> resources;
};

class PromotResponseGameIDResource : public PromotResponseResourceInfoList {
 public:
  /// "game_id: " + id + " " + resource count.
  std::string ToString() const override;
  template <class V>
  void Fields(V& v) {
    PromotResponseResourceInfoList::Fields(v);
    v("game_id", game_id);
  }
  std::string game_id;
};

struct PromotResponseGameTagInfo {
  template <class V>
  void Fields(V& v) {
    v("tag_id", tag_id);
    v("name", name);
  }
  std::string tag_id;
  std::string name;
};

class PromotResponseGameInfo {
 public:
  virtual ~PromotResponseGameInfo() = default;
  bool IsFreeDownload() const { return price.empty(); }
  /// "(4.5)": the rating with one decimal.
  std::string GetRatingValueShowString() const;
  /// "(" + rating_count + ")", or empty.
  std::string GetRatingCountShowString() const;
  /// The install count before any "-", trimmed, in parentheses; empty for none.
  std::string GetInstallCountShowString() const;
  /// "id:({0}), name:({1}), url:({2}), interstitial:({3})".
  virtual std::string ToString() const;
  /// Turns "&amp;" in the name into "&".
  virtual void CheckAndFixNullError();
  /// No record, or one without a game id.
  static bool IsNullOrEmpty(const PromotResponseGameInfo* record) { return !record || record->game_id.empty(); }

  template <class V>
  void Fields(V& v) {
    v("name", name);
    v("game_id", game_id);
    v("gtoken", gtoken);
    v("gtoken_desc", gtoken_desc);
    v("price", price);
    v("url", url);
    v("interstitial", interstitial);
    v("install", install);
    v("rating_value", rating_value);
    v("rating_count", rating_count);
  }
  std::string name;
  std::string game_id;
  std::string gtoken;       ///< Offer-wall reward amount as decimal text.
  std::string gtoken_desc;  ///< Empty: no offer-wall reward.
  std::string price;        ///< Empty: free to download.
  std::string url;          ///< Store address.
  bool interstitial = false;
  std::string install;  ///< As the store states it, perhaps a range "1000 - 5000".
  float rating_value = 0;
  std::string rating_count;
};

class PromotResponseGameInfoAndResource : public PromotResponseGameInfo {
 public:
  std::vector<std::string> GetTagIds() const;
  const PromotResponseResourceInfo* GetResource(PromotResourceType type, bool logTargetTypeError) const {
    return PromotResponseResourceInfo::GetResource(resources, type, logTargetTypeError);
  }
  /// The plain form, then ", resourceCount:({1}), tagCount:({2})".
  std::string ToString() const override;

  template <class V>
  void Fields(V& v) {
    PromotResponseGameInfo::Fields(v);
    v("resources", resources);
    v("tags", tags);
  }
  std::vector<PromotResponseResourceInfo> resources;
  std::vector<PromotResponseGameTagInfo> tags;
};

class PromotResponseBroadcastInfo {
 public:
  /// The resource record for `image` or `video`, made from the address on first use; nullptr for an empty address.
  const PromotResponseResourceInfo* imageResourceInfo() const;
  const PromotResponseResourceInfo* videoResourceInfo() const;
  /// `type` as a lenient flag, false when empty: the broadcast promotes `game`.
  bool type_bool() const;
  /// Text, media, both or neither; cached, except None, which is worked out again.
  PromotBroadcastType CheckBroadcastType() const;

  /// A record of `url`: its name is the part after the last "/" and before the first "?" after it, its id that name
  /// without its extension.
  static PromotResponseResourceInfo GetResourceInfoFormUrl(const std::string& url, bool isVideo);
  /// True for no types, or at the first element that is None or equals `kind`.
  static bool CheckContainInDisplayTypes(const std::vector<PromotBroadcastType>& displayTypes,
                                         PromotBroadcastType kind);

  template <class V>
  void Fields(V& v) {
    v("id", id);
    v("content", content);
    v("image", image);
    v("video", video);
    v("link", link);
    v("sort", sort);
    v("type", type);
    v("game", game);
  }
  std::string id;
  std::string content;
  std::string image;  ///< Address of its picture.
  std::string video;  ///< Address of its video.
  std::string link;   ///< Opened on a click.
  int sort = 0;
  std::string type;
  std::optional<PromotResponseGameInfoAndResource> game;

 private:
  mutable std::optional<PromotResponseResourceInfo> image_, video_;
  mutable PromotBroadcastType broadcastType_ = PromotBroadcastType::None;
};

class PromotResponseBodyOnPromotGames : public PromotResponseBodyBaseMessage {
 public:
  /// Fills `target` with the special games when there are any, else the inner then the external ones.
  int SetPromotGameList(std::vector<PromotResponseGameInfoAndResource>& target) const;
  bool CheckIfInSpecialGameList(std::string_view game_id) const;
  void CheckAndFixNullError() override;

  template <class V>
  void Fields(V& v) {
    PromotResponseBodyBaseMessage::Fields(v);
    v("special_games", special_games);
    v("inner_games", inner_games);
    v("ext_games", ext_games);
  }
  std::vector<PromotResponseGameInfoAndResource> special_games;
  std::vector<PromotResponseGameInfoAndResource> inner_games;
  std::vector<PromotResponseGameInfoAndResource> ext_games;
};

class PromotResponseBodyUnPromotGames : public PromotResponseBodyBaseMessage {
 public:
  void CheckAndFixNullError() override;
  template <class V>
  void Fields(V& v) {
    PromotResponseBodyBaseMessage::Fields(v);
    v("games", games);
  }
  std::vector<PromotResponseGameInfoAndResource> games;  ///< One page.
};

class PromotResponseBodyPromotResources : public PromotResponseBodyBaseMessage {
 public:
  void CheckAndFixNullError() override;
  template <class V>
  void Fields(V& v) {
    PromotResponseBodyBaseMessage::Fields(v);
    v("results", results);
  }
  std::vector<PromotResponseGameIDResource> results;
};

class PromotResponseBodyGameBroadcasts : public PromotResponseBodyBaseMessage {
 public:
  void CheckAndFixNullError() override;
  template <class V>
  void Fields(V& v) {
    PromotResponseBodyBaseMessage::Fields(v);
    v("result", result);
  }
  std::vector<PromotResponseBroadcastInfo> result;
};

}  // namespace game
