// The client of the promotion server. Each exchange is one HTTPS POST of a compact JSON body to the server's address
// plus an endpoint path, signed in the query with a timestamp, a SHA-1 sign and the app key; a reply whose `code` is
// "0000" is a success. Each operation returns a routine that the caller starts on a component of its own, so stopping
// that component's routines cancels the exchange without a callback.
//
// The address and the two halves of the signing secret are the settings promotion.address, promotion.secret_id and
// promotion.app_key. With no address nothing is ever sent: every exchange fails at once.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/routine.h"
#include "game/promotion/protocol/json_custom.h"
#include "game/promotion/protocol/promot_messages.h"

namespace game {

class ServerConnector {
 public:
  template <class Reply>
  using Success = std::function<void(const Reply&)>;
  using Fail = std::function<void(const std::string&)>;

  static constexpr std::string_view getGamePromotFlagAPI = "/game/promote/enable";
  static constexpr std::string_view getPromotGameListAPI = "/game/promote/active/list";
  static constexpr std::string_view getUnPromotGameListAPI = "/game/promote/inactive/list";
  static constexpr std::string_view getGameResourceListAPI = "/game/resource/list";
  static constexpr std::string_view getGameBroadcastListApi = "/game/broadcast";
  static constexpr std::string_view sendResourceDisplayedEventApi = "/statistic/resource/show";
  static constexpr std::string_view sendResourceClickEventApi = "/statistic/resource/click";
  static constexpr std::string_view sendGameStartEventApi = "/statistic/game/start";
  static constexpr std::string_view sendGameInstalledEventApi = "/statistic/game/install";
  static constexpr std::string_view sendGameInnerInstallOtherEventApi = "/statistic/game/innerinstall";
  static constexpr std::string_view sendGameInnerFirstClickEventApi = "/statistic/game/innerfirstclick";
  static constexpr std::string_view sendGameInnerEachClickEventApi = "/statistic/game/inneratclick";
  static constexpr std::string_view sendBroadcastDisplayedEventApi = "/statistic/game/broadcast/show";
  static constexpr std::string_view sendGameFavoriteTagEventApi = "/statistic/game/favorite";

  /// Set while a flag request or a non-promoted page request is in flight. It never holds a request back.
  static bool inActioning() { return inActioning_; }

  // --- Operations: each builds its body and gives the exchange, not yet running ---

  static engine::Routine RequestGamePromotFlag(std::string bundle, PromotPlatformType platform,
                                               Success<PromotResponseBodyPromotFlag> success, Fail fail);
  static engine::Routine RequestPromotGameList(std::string bundle, PromotPlatformType platform,
                                               Success<PromotResponseBodyOnPromotGames> success, Fail fail,
                                               const std::vector<PromotResourceType>& resourceTypes);
  /// `page` counts from 1.
  static engine::Routine RequestUnPromotGameList(std::string bundle, PromotPlatformType platform, int page,
                                                 Success<PromotResponseBodyUnPromotGames> success, Fail fail,
                                                 const std::vector<PromotResourceType>& resourceTypes);
  static engine::Routine RequestGamePromotResources(Success<PromotResponseBodyPromotResources> success, Fail fail,
                                                    std::vector<PromotRequestBodyGameIDResourceType> games);
  static engine::Routine RequestGameBroadcastList(std::string gameId, std::string language,
                                                  Success<PromotResponseBodyGameBroadcasts> success, Fail fail);
  static engine::Routine SendDisplayedEvenst(Success<PromotResponseBodyBaseMessage> success, Fail fail,
                                             std::vector<PromotEventBodyPromotIDs> events);
  static engine::Routine SendClickEvenst(Success<PromotResponseBodyBaseMessage> success, Fail fail,
                                         std::vector<PromotEventBodyPromotIDs> events);
  static engine::Routine SendGameStartEvent(std::string bundle, PromotPlatformType platform,
                                            Success<PromotResponseBodyBaseMessage> success, Fail fail);
  static engine::Routine SendGameInstalledEvent(std::string gameId, std::string country, std::string language,
                                                Success<PromotResponseBodyBaseMessage> success, Fail fail);
  static engine::Routine SendGameInnerInstallOtherEvent(std::string gameId, std::string promotAccountId,
                                                        std::string promotGameId, std::string promotBroadcastId,
                                                        Success<PromotResponseBodyBaseMessage> success, Fail fail);
  static engine::Routine SendGameInnerFirstClickEvent(std::string gameId, std::string promotAccountId,
                                                      std::string promotGameId, std::string promotBroadcastId,
                                                      Success<PromotResponseBodyBaseMessage> success, Fail fail);
  static engine::Routine SendGameInnerEachClickEvent(std::string gameId, std::string promotAccountId,
                                                     std::string promotGameId, std::string promotBroadcastId,
                                                     Success<PromotResponseBodyBaseMessage> success, Fail fail);
  static engine::Routine SendBroadcastDisplayEvent(std::string gameId, std::string promotBroadcastId,
                                                   Success<PromotResponseBodyBaseMessage> success, Fail fail);
  static engine::Routine SendGameFavoriteTagEventEvent(std::string gameId, std::vector<std::string> tags,
                                                       Success<PromotResponseBodyBaseMessage> success, Fail fail);

  /// The one exchange behind every operation: `body` is written once, and that text is both signed and sent.
  template <class Reply, class Body>
  static engine::Routine Connect(std::string_view path, const Body& body, Success<Reply> success, Fail fail,
                                 bool checkActioning);
  template <class Reply, class Body>
  static engine::Routine ConnectAPI(std::string_view path, const Body& body, Success<Reply> success, Fail fail,
                                    bool checkActioning) {
    return Connect<Reply>(path, body, std::move(success), std::move(fail), checkActioning);
  }

  // --- Signing ---

  /// Milliseconds since 1970-01-01 00:00:00 UTC.
  static int64_t GetTimeStamp();
  /// SHA-1, as 40 lowercase hexadecimal digits, of the JSON text, the timestamp and the secret joined, with every
  /// space removed and the characters sorted by their UTF-16 code units (so the order of the three parts does not
  /// matter). Empty, with an error line, when hashing fails.
  static std::string GetSign(std::string_view json, std::string_view timestamp, std::string_view secret);
  static std::string GetSHA1(std::string_view text);
  /// address + path + "?timestamp=" + timestamp + "&sign=" + sign + "&appkey=" + app key.
  static std::string SignConnectUrl(std::string_view path, std::string_view json, int64_t timestamp);
  /// The path and query of `url` with the app key's value masked, for the log.
  static std::string LoggedQuery(std::string_view url);

 private:
  // Reads the reply text; when it is a success, gives the call that explains it and hands it on.
  using Deliver = std::function<std::function<void()>(const std::string& replyText)>;
  static engine::Routine Exchange(std::string path, std::string json, Deliver deliver, Fail fail, bool checkActioning);

  static void SetInActioning(bool value);
  static inline bool inActioning_ = false;
  static constexpr bool ignoreSSLCertificate = false;  // the server's certificate is always checked
};

template <class Reply, class Body>
engine::Routine ServerConnector::Connect(std::string_view path, const Body& body, Success<Reply> success, Fail fail,
                                         bool checkActioning) {
  Deliver deliver = [success = std::move(success)](const std::string& replyText) -> std::function<void()> {
    bool read = false;
    auto reply = std::make_shared<std::optional<Reply>>(JsonCustom::ToObject<Reply>(replyText, read));
    if (!read || !*reply || (*reply)->code != "0000") return nullptr;
    return [success, reply] {
      (*reply)->ExplainValues();
      if (success) success(**reply);
    };
  };
  return Exchange(std::string(path), JsonCustom::ToJson(body), std::move(deliver), std::move(fail), checkActioning);
}

}  // namespace game
