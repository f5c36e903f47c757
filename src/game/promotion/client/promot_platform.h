// Store addresses as the promotion server gives them, turned into the form that opens best here (the store app
// rather than its web page); the package or publisher id they carry; and whether a promoted game is installed.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/promotion/protocol/promot_messages.h"

namespace game {

/// This game's id in the stores.
inline constexpr std::string_view kApplicationIdentifier = "com.haulyard.game";

class PromotPlatform {
 public:
  /// How one platform's store writes its addresses.
  struct PromotUrlKeys {
    PromotPlatformType platformType = PromotPlatformType::Unknown;
    std::string appUrlIdHeader;
    std::string publisherUrlIdHeader;
    std::string publisherBrowerUrlNameHeader;
    std::string publisherAppStoreUrlNameHeader;
    std::string appStoreUrlStart;
    std::string browerUrlStart;

    /// The record of `platformType`; nullptr, with an information line, when it has none.
    static const PromotUrlKeys* GetPromotUrlKeys(PromotPlatformType platformType);
    /// The id the address carries; the whole address when no header is found.
    std::string GetTargetId(const std::string& url) const;
    /// Whether a header was found; the kind of id and the id itself as outputs.
    bool GetTargetId(const std::string& url, bool& isApp, bool& isPublisherName, bool& isPublisherId,
                     std::string& resultId) const;
    std::string CheckTargetUrl(const std::string& url) const { return CheckTargetUrl(url, false); }
    std::string CheckTargetUrl(const std::string& url, bool requireBrowerUrl) const;
    std::string ToString() const;
  };

  /// The manager's platform type, decided once while it is Unknown.
  static PromotPlatformType GetTargetPromotPlatform();
  /// True when it produced an address to open.
  static bool OpenMarketPage(const std::string& url);
  /// An http, https or store address: the only ones a link from the server may open.
  static bool IsOpenableAddress(const std::string& url);
  /// Converts and opens the address when it is openable; gives what it opened (empty for nothing).
  static std::string OpenMarketPage(const std::string& url, PromotPlatformType platformType);
  static std::string GetTargetId(const std::string& url, PromotPlatformType platformType);
  static std::string CheckTargetUrl(const std::string& url, PromotPlatformType platformType);
  static std::string CheckTargetUrl(const std::string& url, PromotPlatformType platformType, bool requireBrowerUrl);

  static bool IsInstalled(const PromotResponseGameInfo& gameInfo);
  /// A positive answer is remembered for the rest of the run.
  static bool IsInstalled(PromotPlatformType runtimePlatform, const std::string& gameUrl, float simulateInstallPercent);
  /// Only the editor forgets the installed answers; a device keeps them for the run.
  static void ClearCacheInstalledInfos();

  /// Finds the last `header` in `url`, in any letter case; the id is the rest of the address.
  static bool ContainHeaderAndTrim(const std::string& url, const std::string& header, std::string& id);

 private:
  static std::map<PromotPlatformType, std::vector<std::string>>& cacheInstalledInfos();
};

}  // namespace game
