/*
 * Rewrites the address of a promoted game or publisher into the form its store uses, opens it, and
 * tells whether a game is installed. A table of address pieces per platform drives the rewriting:
 * an id is cut out behind a known header and put behind the prefix and header of the wanted form.
 * Opening goes through a check of the scheme first. The install check uses the same cut-out id as
 * a package name and remembers positive answers until the world resets.
 */
#include "game/promotion/client/promot_platform.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/base/text_format.h"
#include "engine/device/installed_applications.h"
#include "engine/platform/address.h"
#include "engine/scene/world.h"
#include "game/promotion/client/promot_system_managers.h"
#include "game/promotion/protocol/promot_debug.h"

namespace game {
namespace {

// The game never runs inside an editor: store addresses keep their store-app form and installs are never simulated.
constexpr bool kInEditor = false;

// The pieces must match the member order of PromotUrlKeys. An empty piece means that the platform
// has no such form, and ContainHeaderAndTrim never matches it.
const std::array<PromotPlatform::PromotUrlKeys, 2>& UrlKeys() {
  static const std::array<PromotPlatform::PromotUrlKeys, 2> keys{{
      {PromotPlatformType::Android, "details?id=", "dev?id=", "developer?id=", "search?q=pub:", "market://",
       "https://play.google.com/store/apps/"},
      {PromotPlatformType::IOS, "app/id", "developer/id", "", "", "itms://apps.apple.com/", "https://apps.apple.com/"},
  }};
  return keys;
}

// Goes through unsigned char because toupper is undefined for negative values. The length stays
// the same, which ContainHeaderAndTrim relies on.
std::string Upper(std::string text) {
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

}  // namespace

// The pointer leads into the static table and stays valid; it is nullptr for a platform without an
// entry.
const PromotPlatform::PromotUrlKeys* PromotPlatform::PromotUrlKeys::GetPromotUrlKeys(PromotPlatformType platformType) {
  for (const PromotUrlKeys& keys : UrlKeys()) {
    if (keys.platformType == platformType) return &keys;
  }
  PromotDebug::Log("Didn't find " + ToText(platformType) + " url keys configure");
  return nullptr;
}

// Ignores case in the search but cuts the id from the original text, so its case survives; the
// position found in the upper-case copy fits both. The last occurrence counts, and everything
// behind it is the id, which may be empty although the result is true.
bool PromotPlatform::ContainHeaderAndTrim(const std::string& url, const std::string& header, std::string& id) {
  // An empty header would be found at the end of every address.
  if (header.empty()) return false;
  size_t at = Upper(url).rfind(Upper(header));
  if (at == std::string::npos) return false;
  id = url.substr(at + header.size());
  return true;
}

// At most one flag is set, and it tells which header the id was found behind. When none fits, the
// result is false but resultId holds the whole address, so a bare package name such as
// com.example.game passes through the short overload unchanged.
bool PromotPlatform::PromotUrlKeys::GetTargetId(const std::string& url, bool& isApp, bool& isPublisherName,
                                                bool& isPublisherId, std::string& resultId) const {
  isApp = isPublisherName = isPublisherId = false;
  resultId.clear();
  if (url.empty()) {
    PromotDebug::LogError("Empty appOrPublisherUrl");
    return false;
  }
  const std::pair<const std::string*, bool*> tries[] = {{&appUrlIdHeader, &isApp},
                                                        {&publisherBrowerUrlNameHeader, &isPublisherName},
                                                        {&publisherAppStoreUrlNameHeader, &isPublisherName},
                                                        {&publisherUrlIdHeader, &isPublisherId}};
  for (const auto& [header, flag] : tries) {
    // The first non-empty id wins. A header with nothing behind it leaves resultId empty, so the
    // remaining headers are still tried.
    if (resultId.empty() && ContainHeaderAndTrim(url, *header, resultId)) *flag = !resultId.empty();
  }
  if (!resultId.empty()) return true;
  PromotDebug::Log("Unknown Type Url:  " + url + " --> with : " + ToString());
  resultId = url;
  return false;
}

std::string PromotPlatform::PromotUrlKeys::GetTargetId(const std::string& url) const {
  bool app = false, name = false, id = false;
  std::string result;
  GetTargetId(url, app, name, id, result);
  return result;
}

std::string PromotPlatform::PromotUrlKeys::CheckTargetUrl(const std::string& url, bool requireBrowerUrl) const {
  bool app = false, publisherName = false, publisherId = false;
  std::string id;
  if (!GetTargetId(url, app, publisherName, publisherId, id)) return url;
  // An Android publisher id keeps the web form even when the store form is wanted.
  bool browser = requireBrowerUrl || (publisherId && platformType == PromotPlatformType::Android);
  const std::string& prefix = browser ? browerUrlStart : appStoreUrlStart;
  // A publisher name has a separate header for the web and for the store app, so the header has to
  // be chosen together with the prefix.
  const std::string& header = app                ? appUrlIdHeader
                              : publisherId      ? publisherUrlIdHeader
                              : requireBrowerUrl ? publisherBrowerUrlNameHeader
                                                 : publisherAppStoreUrlNameHeader;
  return prefix + header + id;
}

std::string PromotPlatform::PromotUrlKeys::ToString() const {
  return engine::Format("[{0}, {1}, {2}, {3}, {4}]", game::ToText(platformType), appUrlIdHeader, publisherUrlIdHeader,
                        publisherAppStoreUrlNameHeader, appStoreUrlStart);
}

// Works without a manager too, by detecting the platform directly.
PromotPlatformType PromotPlatform::GetTargetPromotPlatform() {
  if (PromotSystemManagers* manager = PromotSystemManagers::Instance()) return manager->platform();
  return PromotSystemManagers::DetectPromotPlayformType();
}

// True means that an address was handed on for opening, not that a page has appeared.
bool PromotPlatform::OpenMarketPage(const std::string& url) {
  return !OpenMarketPage(url, GetTargetPromotPlatform()).empty();
}

// Compares in upper case, so the schemes in the list have to be written in upper case as well.
bool PromotPlatform::IsOpenableAddress(const std::string& url) {
  std::string upper = Upper(url);
  for (std::string_view scheme : {"HTTP://", "HTTPS://", "MARKET://", "ITMS://", "ITMS-APPS://"}) {
    if (upper.starts_with(scheme)) return true;
  }
  return false;
}

// Returns the address handed on for opening, or an empty string when it was refused or empty. The
// check is made on the rewritten address, the one that is really opened.
std::string PromotPlatform::OpenMarketPage(const std::string& url, PromotPlatformType platformType) {
  std::string target = CheckTargetUrl(url, platformType);
  if (!target.empty() && !IsOpenableAddress(target)) {
    // An address from the server opens a web or store page and nothing else: no files, no other programs.
    PromotDebug::LogError("refused to open the address " + target);
    return {};
  }
  if (!target.empty()) {
    PromotDebug::Log(target);
    engine::OpenAddress(target);
  }
  return target;
}

std::string PromotPlatform::GetTargetId(const std::string& url, PromotPlatformType platformType) {
  const PromotUrlKeys* keys = PromotUrlKeys::GetPromotUrlKeys(platformType);
  return keys ? keys->GetTargetId(url) : std::string();
}

std::string PromotPlatform::CheckTargetUrl(const std::string& url, PromotPlatformType platformType) {
  return CheckTargetUrl(url, platformType, kInEditor);
}

// For a platform without a table entry the address is returned unchanged.
std::string PromotPlatform::CheckTargetUrl(const std::string& url, PromotPlatformType platformType,
                                           bool requireBrowerUrl) {
  const PromotUrlKeys* keys = PromotUrlKeys::GetPromotUrlKeys(platformType);
  return keys ? keys->CheckTargetUrl(url, requireBrowerUrl) : url;
}

bool PromotPlatform::IsInstalled(const PromotResponseGameInfo& gameInfo) {
  return IsInstalled(GetTargetPromotPlatform(), gameInfo.url, 0);
}

// Only positive answers are stored, per platform and under the full address. A game not found is
// therefore asked for again on each call, so a later install is noticed.
bool PromotPlatform::IsInstalled(PromotPlatformType runtimePlatform, const std::string& gameUrl,
                                 float simulateInstallPercent) {
  std::vector<std::string>& known = cacheInstalledInfos()[runtimePlatform];
  // Comes before the platform test, so a remembered game needs no further lookup.
  if (std::ranges::find(known, gameUrl) != known.end()) return true;
  // Installs are simulated only inside an editor, which the game never runs in.
  (void)simulateInstallPercent;
  if (runtimePlatform != PromotPlatformType::Android) {
    PromotDebug::LogError(
        engine::Format("didn't integrate IsInstalled method of Platform:({0})", game::ToText(runtimePlatform)));
    return false;
  }
  std::string package = GetTargetId(gameUrl, PromotPlatformType::Android);
  if (package.empty()) {
    PromotDebug::LogError("Empty Bundle");
    return false;
  }
  if (!engine::InstalledApplications::Of(engine::World::Current()).IsInstalled(package)) return false;
  PromotDebug::Log(package + " has Installed");
  known.push_back(gameUrl);
  return true;
}

void PromotPlatform::ClearCacheInstalledInfos() {
  // kInEditor is false, so this call leaves the cache as it is.
  if (kInEditor) cacheInstalledInfos().clear();
}

// IsInstalled adds to this map through the returned reference. The handler clears registered along
// with the cache, so the next world gets a handler of its own.
std::map<PromotPlatformType, std::vector<std::string>>& PromotPlatform::cacheInstalledInfos() {
  static std::map<PromotPlatformType, std::vector<std::string>> cache;
  static engine::World* registered = nullptr;
  if (engine::World* world = engine::World::CurrentOrNull(); world && world != registered) {
    // Kept for the run; a new world is a new run.
    registered = world;
    world->OnReset([] {
      cache.clear();
      registered = nullptr;
    });
  }
  return cache;
}

}  // namespace game
