/*
 * Gives the promotion messages their behaviour: text forms of the enums, constructors that turn
 * typed arguments into the text members of a request, and the repair and lookup of replies. A
 * reply is first filled from JSON; ExplainValues then marks it as explained and calls
 * CheckAndFixNullError, which unpacks or cleans what was read. Replies that hold lists repair
 * entry by entry, so that one failure does not stop the others. Several lookups return pointers
 * into the reply itself, and the broadcast ones fill a cache on first use.
 */
#include "game/promotion/protocol/promot_messages.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>
#include <utility>

#include "engine/base/text_format.h"
#include "game/promotion/protocol/json_custom.h"
#include "game/promotion/protocol/promot_debug.h"

namespace game {
namespace {

// ToText, the lookup by name and the check for defined numbers all rest on this table, so a new
// type needs a row here to be accepted as text. The size must match the rows: a spare entry would
// have the value 0 and an empty name, and empty text would then match it.
constexpr std::array<std::pair<PromotResourceType, std::string_view>, 7> kResourceTypes{{
    {PromotResourceType::Icon, "Icon"},
    {PromotResourceType::InterstitialHouseAd, "InterstitialHouseAd"},
    {PromotResourceType::RectangleHouseAd, "RectangleHouseAd"},
    {PromotResourceType::FullScreenHouseAd, "FullScreenHouseAd"},
    {PromotResourceType::ShortVideo, "ShortVideo"},
    {PromotResourceType::BroadcastImage, "BroadcastImage"},
    {PromotResourceType::BroadcastVideo, "BroadcastVideo"},
}};

// Returns a copy, so the result may outlive the text passed in.
std::string Trim(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return std::string(text);
}

std::string Flag(bool value) { return value ? "True" : "False"; }

// Repairs each game of a list; a failure is logged and the rest go on.
void RepairGames(std::vector<PromotResponseGameInfoAndResource>& games) {
  for (PromotResponseGameInfoAndResource& game : games) {
    // The try sits inside the loop so that a throwing game costs only its own repair.
    try {
      game.CheckAndFixNullError();
    } catch (const std::exception& error) {
      PromotDebug::LogError("List CheckAndFixNullError  Exception " + std::string(error.what()));
    }
  }
}

}  // namespace

std::string ToText(PromotResourceType type) {
  for (const auto& [value, name] : kResourceTypes) {
    if (value == type) return std::string(name);
  }
  // Values without a row are possible, since the JSON reader casts numbers to the enum unchecked;
  // they show as their digits.
  return std::to_string(static_cast<int>(type));
}

std::string ToText(PromotPlatformType type) {
  switch (type) {
    case PromotPlatformType::Unknown:
      return "Unknown";
    case PromotPlatformType::Android:
      return "Android";
    case PromotPlatformType::IOS:
      return "IOS";
    case PromotPlatformType::Android_TapTap:
      return "Android_TapTap";
  }
  // Reached by a number that is no enumerator. A default case would do the same but would keep
  // compilers from pointing out an enumerator that was forgotten above.
  return std::to_string(static_cast<int>(type));
}

std::string ToText(PromotBroadcastType type) {
  switch (type) {
    case PromotBroadcastType::None:
      return "None";
    case PromotBroadcastType::TextOnly:
      return "TextOnly";
    case PromotBroadcastType::MediaOnly:
      return "MediaOnly";
    case PromotBroadcastType::TextAndMedia:
      return "TextAndMedia";
  }
  return std::to_string(static_cast<int>(type));
}

// Exact match only: no trimming and no change of letter case, so "icon" is not found.
std::optional<PromotResourceType> PromotResourceTypeFromName(std::string_view name) {
  for (const auto& [value, text] : kResourceTypes) {
    if (text == name) return value;
  }
  return std::nullopt;
}

bool IsDefinedPromotResourceType(int value) {
  return std::ranges::any_of(kResourceTypes,
                             [value](const auto& entry) { return static_cast<int>(entry.first) == value; });
}

// --- Request bodies ---

PromotRequestBodyGameKey::PromotRequestBodyGameKey(std::string bundle, PromotPlatformType platform)
    : bundle(std::move(bundle)), platform(std::to_string(static_cast<int>(platform))) {}

// The types travel as their numbers in text form, in the given order and with duplicates kept; the
// platform is sent the same way by the base constructor.
PromotRequestBodyResourceType::PromotRequestBodyResourceType(std::string bundle, PromotPlatformType platform,
                                                             const std::vector<PromotResourceType>& types)
    : PromotRequestBodyGameKey(std::move(bundle), platform), resource_type(JsonCustom::EnumIntToString(types)) {}

PromotRequestBodyResourceTypeAndPage::PromotRequestBodyResourceTypeAndPage(std::string bundle,
                                                                           PromotPlatformType platform,
                                                                           const std::vector<PromotResourceType>& types,
                                                                           int pageIndex)
    : PromotRequestBodyResourceType(std::move(bundle), platform, types), page(std::to_string(pageIndex)) {}

PromotRequestBodyGameIDResourceType::PromotRequestBodyGameIDResourceType(std::string game_id,
                                                                         const std::vector<PromotResourceType>& types)
    : game_id(std::move(game_id)), resource_type(JsonCustom::EnumIntToString(types)) {}

// Takes the types as text already and stores them unchecked, so the caller must supply the numeric
// form that the other constructor produces.
PromotRequestBodyGameIDResourceType::PromotRequestBodyGameIDResourceType(std::string game_id,
                                                                         std::vector<std::string> types)
    : game_id(std::move(game_id)), resource_type(std::move(types)) {}

// --- Replies ---

void PromotResponseBodyBaseMessage::ExplainValues() {
  // Set before the repair, so the mark stays even if the repair throws.
  explained_ = true;
  CheckAndFixNullError();
}

std::string PromotResponseBodyBaseMessage::ResponeState() const { return "{" + code + "," + msg + "}"; }

bool PromotResponseBodyPromotFlag::CheckAllowInterstitialAd(InterstitialAdPosition adPosition) const {
  int number = static_cast<int>(adPosition);
  bool allowed = true;
  // Showing the ad is the default; the list restricts it only once the reply is explained and the
  // list holds something. With "1,3" position 3 is allowed and 4 refused, while an empty text
  // allows every position.
  if (ExplainedValueFlag() && !enable_interstitial_pos.empty() && !positions_.empty()) {
    allowed = std::ranges::find(positions_, number) != positions_.end();
  }
  static constexpr std::array<std::string_view, 7> kNames{
      "", "SplashScreen", "GamePlay", "GamePause", "GameComplete", "GameFail", "ExitDialog"};
  // The name serves the log line alone. The range check guards the array index, so 0 and numbers
  // from 7 up get an empty name.
  std::string_view name = number > 0 && number < 7 ? kNames[number] : "";
  PromotDebug::LogToDoTestInfo(engine::Format(
      "CheckAllowInterstitialAd:({0}). position:({1}:{2}). explained:({3}). enable_interstitial_pos:({4}). count:({5})",
      Flag(allowed), name, number, Flag(ExplainedValueFlag()), enable_interstitial_pos,
      static_cast<int>(positions_.size())));
  return allowed;
}

void PromotResponseBodyPromotFlag::CheckAndFixNullError() {
  // Rebuilds the list from the text, so repeated calls give the same result. Until this has run,
  // CheckAllowInterstitialAd has no positions to compare with.
  positions_ = JsonCustom::StringForceToListInt(enable_interstitial_pos);
}

std::string PromotResponseResourceInfo::GetCacheFileName() const {
  if (name.empty()) return {};
  size_t dot = name.rfind('.');
  // With an id, only the extension of the name is kept: id "77" and name "a.b.png" give "77.png".
  // If the id or the dot is missing, the name is used whole. The type number in front keeps equal
  // names of different types apart.
  std::string rest = resource_id.empty() || dot == std::string::npos ? name : resource_id + name.substr(dot);
  return std::to_string(static_cast<int>(resource_type)) + "_" + rest;
}

std::string PromotResponseResourceInfo::ToString() const {
  return "(" + resource_id + "," + game::ToText(resource_type) + "," + url + ")";
}

std::string PromotResponseResourceInfo::Info() const {
  return "(" + name + "," + size + "," + game::ToText(resource_type) + "," + GetCacheFileName() + "," + url + ")";
}

// The first match wins if a type occurs twice. The pointer leads into the list and is valid only
// while the list is neither changed nor destroyed. An empty list is logged even when
// logTargetTypeError is false.
const PromotResponseResourceInfo* PromotResponseResourceInfo::GetResource(
    const std::vector<PromotResponseResourceInfo>& list, PromotResourceType type, bool logTargetTypeError) {
  if (list.empty()) {
    PromotDebug::PrintMessage(" Empty Resource List, Require " + game::ToText(type));
    return nullptr;
  }
  auto found = std::ranges::find(list, type, &PromotResponseResourceInfo::resource_type);
  if (found != list.end()) return &*found;
  if (logTargetTypeError) PromotDebug::PrintMessage(" Not Find Target Resource type " + game::ToText(type));
  return nullptr;
}

const PromotResponseResourceInfo* PromotResponseResourceInfoList::GetResource(PromotResourceType type,
                                                                              bool logTargetTypeError) const {
  return PromotResponseResourceInfo::GetResource(resources, type, logTargetTypeError);
}

std::string PromotResponseGameIDResource::ToString() const {
  return "game_id: " + game_id + " " + std::to_string(resources.size());
}

std::string PromotResponseGameInfo::GetRatingValueShowString() const {
  return "(" + engine::ToText(rating_value, "f1") + ")";
}

std::string PromotResponseGameInfo::GetRatingCountShowString() const {
  // An empty count stays empty, so that no bare "()" is shown.
  return rating_count.empty() ? std::string() : "(" + rating_count + ")";
}

std::string PromotResponseGameInfo::GetInstallCountShowString() const {
  if (install.empty()) return {};
  size_t dash = install.find('-');
  // Only the lower end of a range is shown: "1000 - 5000" becomes "(1000)". Text without a dash is
  // kept as it is.
  return "(" + (dash == std::string::npos ? install : Trim(std::string_view(install).substr(0, dash))) + ")";
}

std::string PromotResponseGameInfo::ToString() const {
  return "id:(" + game_id + "), name:(" + name + "), url:(" + url + "), interstitial:(" + Flag(interstitial) + ")";
}

void PromotResponseGameInfo::CheckAndFixNullError() {
  // The search goes on behind the inserted "&", so one call undoes one level of escaping:
  // "&amp;amp;" becomes "&amp;". A second call on the same game would undo the next level.
  for (size_t at = name.find("&amp;"); at != std::string::npos; at = name.find("&amp;", at + 1)) {
    name.replace(at, 5, "&");
  }
}

std::vector<std::string> PromotResponseGameInfoAndResource::GetTagIds() const {
  std::vector<std::string> ids;
  for (const PromotResponseGameTagInfo& tag : tags) ids.push_back(tag.tag_id);
  return ids;
}

std::string PromotResponseGameInfoAndResource::ToString() const {
  return PromotResponseGameInfo::ToString() + ", resourceCount:(" + std::to_string(resources.size()) + "), tagCount:(" +
         std::to_string(tags.size()) + ")";
}

const PromotResponseResourceInfo* PromotResponseBroadcastInfo::imageResourceInfo() const {
  if (image.empty()) return nullptr;
  // Built on first use and then kept, so changing the image text later does not refresh it. The
  // method is const yet writes this cache, so concurrent calls need a lock. The returned pointer
  // leads into this object.
  if (!image_ || image_->url.empty()) image_ = GetResourceInfoFormUrl(image, false);
  return &*image_;
}

const PromotResponseResourceInfo* PromotResponseBroadcastInfo::videoResourceInfo() const {
  if (video.empty()) return nullptr;
  // Cached in the same way as the image; the flag gives the entry the video type, which also ends
  // up in its cache file name.
  if (!video_ || video_->url.empty()) video_ = GetResourceInfoFormUrl(video, true);
  return &*video_;
}

bool PromotResponseBroadcastInfo::type_bool() const { return JsonCustom::StringForceToBool(type, false); }

PromotBroadcastType PromotResponseBroadcastInfo::CheckBroadcastType() const {
  // None doubles as "not worked out yet", so a broadcast without text and media is examined again
  // on each call, while another result is kept even if the fields change afterwards.
  if (broadcastType_ != PromotBroadcastType::None) return broadcastType_;
  bool text = !content.empty();
  bool media = !image.empty() || !video.empty();
  broadcastType_ = text && media ? PromotBroadcastType::TextAndMedia
                   : text        ? PromotBroadcastType::TextOnly
                   : media       ? PromotBroadcastType::MediaOnly
                                 : PromotBroadcastType::None;
  return broadcastType_;
}

PromotResponseResourceInfo PromotResponseBroadcastInfo::GetResourceInfoFormUrl(const std::string& url, bool isVideo) {
  PromotResponseResourceInfo info;
  info.url = url;
  info.resource_type = isVideo ? PromotResourceType::BroadcastVideo : PromotResourceType::BroadcastImage;
  // The name runs from the last "/" to the first "?" after it, or to the end.
  size_t slash = url.rfind('/');
  // For "media/clip.v2.mp4?x=1" the name is "clip.v2.mp4" and the id "clip.v2". GetCacheFileName
  // joins the id and the extension again, so the file keeps this name behind its type number. Text
  // ending in "/" leaves the name empty, and then there is no cache file name either.
  std::string name = slash == std::string::npos ? url : url.substr(slash + 1);
  if (size_t query = name.find('?'); query != std::string::npos) name.resize(query);
  info.name = name;
  size_t dot = name.rfind('.');
  info.resource_id = dot == std::string::npos ? name : name.substr(0, dot);
  return info;
}

bool PromotResponseBroadcastInfo::CheckContainInDisplayTypes(const std::vector<PromotBroadcastType>& displayTypes,
                                                             PromotBroadcastType kind) {
  // An empty list means no restriction, as does None at any place in it. Otherwise the kind must
  // be listed: {TextOnly} refuses MediaOnly.
  if (displayTypes.empty() || displayTypes.front() == PromotBroadcastType::None) return true;
  return std::ranges::any_of(
      displayTypes, [kind](PromotBroadcastType type) { return type == PromotBroadcastType::None || type == kind; });
}

// Special games replace the others entirely; inner and external games are joined, inner first,
// only when there are none. The target receives copies and is cleared first, so it must not be one
// of this reply's own lists.
int PromotResponseBodyOnPromotGames::SetPromotGameList(std::vector<PromotResponseGameInfoAndResource>& target) const {
  target.clear();
  if (!special_games.empty()) {
    target = special_games;
  } else {
    target = inner_games;
    target.insert(target.end(), ext_games.begin(), ext_games.end());
  }
  return static_cast<int>(target.size());
}

bool PromotResponseBodyOnPromotGames::CheckIfInSpecialGameList(std::string_view game_id) const {
  return std::ranges::any_of(special_games, [game_id](const auto& game) { return game.game_id == game_id; });
}

// All three lists are repaired, even those that SetPromotGameList would pass over, because they
// can also be read directly.
void PromotResponseBodyOnPromotGames::CheckAndFixNullError() {
  RepairGames(special_games);
  RepairGames(inner_games);
  RepairGames(ext_games);
}

void PromotResponseBodyUnPromotGames::CheckAndFixNullError() { RepairGames(games); }

void PromotResponseBodyPromotResources::CheckAndFixNullError() {
  for (PromotResponseGameIDResource& entry : results) {
    try {
      entry.CheckAndFixNullError();
    } catch (const std::exception& error) {
      PromotDebug::LogError(engine::Format("\n({0})\n -> List CheckAndFixNullError  Exception :\n({1})",
                                           "PromotResponseGameIDResource", error.what()));
    }
  }
}

void PromotResponseBodyGameBroadcasts::CheckAndFixNullError() {
  for (PromotResponseBroadcastInfo& broadcast : result) {
    // The game is optional: a null in the JSON leaves it unset, and following it here would be
    // invalid. Such a broadcast stays in the list.
    if (!broadcast.game) continue;
    try {
      broadcast.game->CheckAndFixNullError();
    } catch (const std::exception& error) {
      PromotDebug::LogError(" CheckAndFixNullError " + broadcast.game->name + " Exception " + error.what());
    }
  }
}

}  // namespace game
