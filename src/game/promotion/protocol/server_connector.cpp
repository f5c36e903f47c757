/*
 * Signs, posts and reports the exchanges with the promotion server. An operation packs its
 * arguments into a body, the Connect template turns that into JSON text at once, and Exchange, a
 * coroutine, signs the text when it runs, posts it, waits and calls back. The signing chain goes
 * from SignConnectUrl through GetSign and the two UTF helpers to GetSHA1. Everything is static and
 * shares one piece of state, the in-flight flag, which only exchanges with checkActioning raise. A
 * current World must exist for the settings, the HTTP client and the device id.
 */
#include "game/promotion/protocol/server_connector.h"

#include <algorithm>
#include <chrono>

#include "engine/base/settings.h"
#include "engine/base/text_format.h"
#include "engine/device/identity.h"
#include "engine/net/digest.h"
#include "engine/net/http.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "game/promotion/protocol/promot_debug.h"

namespace game {
namespace {

using BaseReply = PromotResponseBodyBaseMessage;

// UTF-8 into UTF-16 code units; a broken sequence reads as U+FFFD.
std::u16string ToUtf16(std::string_view text) {
  // GetSign sorts UTF-16 units, not bytes, so the text is widened first. Each pass moves `at`
  // forward by at least one byte, so the loop ends on broken input too.
  std::u16string units;
  for (size_t at = 0; at < text.size();) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(at);
    // The top bits of the lead byte give the length: 0xxxxxxx is 1, 110xxxxx is 2, 1110xxxx is 3
    // and 11110xxx is 4. A continuation byte in lead position, such as 0x80, gives 0.
    int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    char32_t cp = 0xFFFD;
    if (length > 0 && at + length <= text.size()) {
      // The mask strips the length bits, and each further byte adds six bits. For E4 B8 AD the
      // lead leaves 4, then 0x138, then 0x4E2D.
      cp = length == 1 ? lead : lead & (0x7F >> length);
      for (int i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
          cp = 0xFFFD;
          // Only the lead byte is given up, so the byte that broke the sequence is read again as a
          // lead: C3 41 yields U+FFFD and then 'A'.
          length = 1;
          break;
        }
        cp = (cp << 6) | (byte(at + i) & 0x3F);
      }
    } else {
      length = 1;
    }
    at += length;
    if (cp > 0xFFFF) {
      // Above U+FFFF a character takes two units: U+1F600 less 0x10000 is 0xF600, whose upper ten
      // bits give D83D and lower ten DE00.
      cp -= 0x10000;
      units.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      units.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      units.push_back(static_cast<char16_t>(cp));
    }
  }
  return units;
}

// UTF-16 code units back into UTF-8: a high surrogate directly followed by a low one is one character, and any other
// surrogate becomes U+FFFD.
std::string ToUtf8(const std::u16string& units) {
  std::string out;
  for (size_t i = 0; i < units.size(); ++i) {
    char32_t unit = units[i];
    bool high = unit >= 0xD800 && unit <= 0xDBFF;
    bool low = unit >= 0xDC00 && unit <= 0xDFFF;
    if (high && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
      // `++i` consumes the low half as well, so the loop doesn't meet it again. D83D DE00 gives
      // 0x10000 + 0xF400 + 0x200 = U+1F600.
      engine::AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (units[++i] - 0xDC00));
    } else {
      // Lone halves are normal after GetSign's sort, which tears pairs apart: two U+1F600 sort to
      // D83D D83D DE00 DE00 and come out as U+FFFD, U+1F600, U+FFFD.
      engine::AppendUtf8(out, high || low ? 0xFFFD : unit);
    }
  }
  return out;
}

// Nothing is cached here: each request asks the settings of the world that is current at that
// moment.
std::string Setting(std::string_view key) { return engine::World::Current().settings().GetString(key); }

std::string DeviceId() { return engine::DeviceId(engine::World::Current().preferences()); }

// Shared by the three inner install and click events, which differ only in their endpoint. All
// four arguments are strings, so the compiler can't catch two that are swapped.
PromotEventBodyGameInnerInstallClick ClickBody(std::string gameId, std::string accountId, std::string promotGameId,
                                               std::string broadcastId) {
  PromotEventBodyGameInnerInstallClick body;
  body.game_id = std::move(gameId);
  body.promot_account_id = std::move(accountId);
  body.promot_game_id = std::move(promotGameId);
  body.promot_broadcast_id = std::move(broadcastId);
  return body;
}

}  // namespace

// Without a current world the flag is still set, only with no reset hook behind it.
void ServerConnector::SetInActioning(bool value) {
  if (value) {
    // The flag is class-wide: a new world starts with it cleared.
    if (engine::World* world = engine::World::CurrentOrNull()) world->OnReset([] { inActioning_ = false; });
  }
  inActioning_ = value;
}

int64_t ServerConnector::GetTimeStamp() {
  using namespace std::chrono;
  // Uses the wall clock because the value goes to the server; it can jump when the system time is
  // changed.
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::string ServerConnector::GetSHA1(std::string_view text) { return engine::Sha1Hex(text); }

// Worked example: json {"a":1}, timestamp 20 and secret b sort to ""012:ab{} and that text is
// hashed. Any change to the filter, the sort or the encoding changes the sign.
std::string ServerConnector::GetSign(std::string_view json, std::string_view timestamp, std::string_view secret) {
  std::u16string units = ToUtf16(std::string(json) + std::string(timestamp) + std::string(secret));
  // Only U+0020 is dropped; tabs and line breaks stay in. The body that is posted keeps its
  // spaces, as this works on a copy.
  std::erase(units, u' ');
  std::ranges::sort(units);
  try {
    return GetSHA1(ToUtf8(units));
  } catch (const std::exception& error) {
    PromotDebug::LogError("SHA1 Error:" + std::string(error.what()));
    // An empty sign doesn't stop the exchange: the URL is then built with nothing after "&sign=".
    return {};
  }
}

std::string ServerConnector::SignConnectUrl(std::string_view path, std::string_view json, int64_t timestamp) {
  std::string stamp = std::to_string(timestamp);
  std::string appKey = Setting("promotion.app_key");
  // The signing secret is the secret id followed directly by the app key, and the app key also
  // travels in the query.
  std::string sign = GetSign(json, stamp, Setting("promotion.secret_id") + appKey);
  // Nothing is put between address and path; the endpoint constants bring their own leading slash.
  return Setting("promotion.address") + std::string(path) + "?timestamp=" + stamp + "&sign=" + sign +
         "&appkey=" + appKey;
}

std::string ServerConnector::LoggedQuery(std::string_view url) {
  size_t scheme = url.find("://");
  // The search starts after "://" so that its slashes aren't taken for the path. Without a scheme
  // the whole text is kept, and with no slash after the host the result is empty.
  size_t pathStart = scheme == std::string_view::npos ? 0 : url.find('/', scheme + 3);
  std::string shown(pathStart == std::string_view::npos ? std::string_view() : url.substr(pathStart));
  size_t key = shown.find("appkey=");
  if (key != std::string::npos) {
    // 7 is the length of "appkey=". The value runs to the next '&' or to the end:
    // /a?sign=ab&appkey=k1 becomes /a?sign=ab&appkey=***.
    size_t value = key + 7;
    size_t end = shown.find('&', value);
    shown.replace(value, (end == std::string::npos ? shown.size() : end) - value, "***");
  }
  return shown;
}

// The parameters are taken by value because the coroutine outlives the call that made it and still
// needs them after the wait.
engine::Routine ServerConnector::Exchange(std::string path, std::string json, Deliver deliver, Fail fail,
                                          bool checkActioning) {
  // The flag is cleared once an exchange: clearing it again at the end would drop the flag of a request that a
  // callback of this one has just started.
  bool cleared = false;
  auto clear = [&] {
    if (checkActioning && !cleared) {
      inActioning_ = false;
      cleared = true;
    }
  };
  // This tells the caller that another request is in flight, but the exchange goes on, so the same
  // `fail` may be called again or be followed by a success.
  if (checkActioning && inActioning_ && fail) fail(std::string(PromotDebug::WaitForLastOneRequest));
  if (checkActioning) SetInActioning(true);

  // The timestamp and sign are made when the routine runs, not when the operation is called.
  // `json` is signed and posted unchanged, so the two can't drift apart.
  std::string url = SignConnectUrl(path, json, GetTimeStamp());
  std::shared_ptr<engine::HttpRequest> request;
  // With no address `request` stays null, nothing is awaited, and the branch below reports the
  // failure.
  if (!Setting("promotion.address").empty()) {
    request = engine::HttpClient::Of(engine::World::Current()).Post(url, json);
    co_await engine::WaitFor(request);
  }
  try {
    if (!request) {
      clear();
      if (fail) fail("www.Error:no promotion server is set www.Text ");
    } else if (request->error().empty()) {
      const std::string& text = request->body();
      // `deliver` only parses and checks the reply; the caller's code runs later in `succeed`.
      // That gap lets the flag be cleared first, so a callback may start a new flagged request.
      std::function<void()> succeed = deliver(text);
      clear();
      if (succeed) {
        // The inner catch keeps an error thrown by the success callback apart from a connection
        // error; `fail` is not called for it.
        try {
          succeed();
        } catch (const std::exception& error) {
          PromotDebug::LogError("End Connect:" + path + " success callback Error:" + error.what());
        }
      } else {
        // Reached when the transport worked but the reply couldn't be read or its code wasn't
        // "0000".
        PromotDebug::LogError(
            engine::Format("Fail Request:\n json:({0}). \nignoreSSLCertificate:({1}). \n error:({2}). \n Text:({3})\n",
                           json, ignoreSSLCertificate ? "True" : "False", request->error(), text));
        if (fail) fail(" www.Text " + text);
      }
    } else {
      clear();
      if (fail) fail("www.Error:" + request->error() + " www.Text " + request->body());
    }
  } catch (const std::exception& error) {
    // Catches what `deliver` or a `fail` callback throws in the block above. It logs only and
    // doesn't call `fail`.
    PromotDebug::LogError("Connect " + LoggedQuery(url) + ", Exception:" + error.what());
  }
  // Matters when an exception came before the flag was cleared; otherwise it does nothing.
  clear();
}

// --- Operations ---

engine::Routine ServerConnector::RequestGamePromotFlag(std::string bundle, PromotPlatformType platform,
                                                       Success<PromotResponseBodyPromotFlag> success, Fail fail) {
  return Connect<PromotResponseBodyPromotFlag>(getGamePromotFlagAPI,
                                               PromotRequestBodyGameKey(std::move(bundle), platform),
                                               std::move(success), std::move(fail), true);
}

engine::Routine ServerConnector::RequestPromotGameList(std::string bundle, PromotPlatformType platform,
                                                       Success<PromotResponseBodyOnPromotGames> success, Fail fail,
                                                       const std::vector<PromotResourceType>& resourceTypes) {
  return Connect<PromotResponseBodyOnPromotGames>(
      getPromotGameListAPI, PromotRequestBodyResourceType(std::move(bundle), platform, resourceTypes),
      std::move(success), std::move(fail), false);
}

engine::Routine ServerConnector::RequestUnPromotGameList(std::string bundle, PromotPlatformType platform, int page,
                                                         Success<PromotResponseBodyUnPromotGames> success, Fail fail,
                                                         const std::vector<PromotResourceType>& resourceTypes) {
  return Connect<PromotResponseBodyUnPromotGames>(
      getUnPromotGameListAPI, PromotRequestBodyResourceTypeAndPage(std::move(bundle), platform, resourceTypes, page),
      std::move(success), std::move(fail), true);
}

engine::Routine ServerConnector::RequestGamePromotResources(Success<PromotResponseBodyPromotResources> success,
                                                            Fail fail,
                                                            std::vector<PromotRequestBodyGameIDResourceType> games) {
  return Connect<PromotResponseBodyPromotResources>(getGameResourceListAPI,
                                                    PromotRequestBodyGameResourceList(std::move(games)),
                                                    std::move(success), std::move(fail), false);
}

engine::Routine ServerConnector::RequestGameBroadcastList(std::string gameId, std::string language,
                                                          Success<PromotResponseBodyGameBroadcasts> success,
                                                          Fail fail) {
  // A local body is enough although the exchange runs later, because Connect writes it to text
  // before returning.
  PromotRequestBodyGameBroadcast body{std::move(gameId), std::move(language)};
  return Connect<PromotResponseBodyGameBroadcasts>(getGameBroadcastListApi, body, std::move(success), std::move(fail),
                                                   false);
}

engine::Routine ServerConnector::SendDisplayedEvenst(Success<BaseReply> success, Fail fail,
                                                     std::vector<PromotEventBodyPromotIDs> events) {
  // The device id is read when the operation is called, not when the routine runs.
  PromotEventBodyDeviceAndPromotIds body{DeviceId(), std::move(events)};
  return Connect<BaseReply>(sendResourceDisplayedEventApi, body, std::move(success), std::move(fail), false);
}

engine::Routine ServerConnector::SendClickEvenst(Success<BaseReply> success, Fail fail,
                                                 std::vector<PromotEventBodyPromotIDs> events) {
  // Same body as the displayed event; the endpoint alone tells the server which of the two
  // happened.
  PromotEventBodyDeviceAndPromotIds body{DeviceId(), std::move(events)};
  return Connect<BaseReply>(sendResourceClickEventApi, body, std::move(success), std::move(fail), false);
}

engine::Routine ServerConnector::SendGameStartEvent(std::string bundle, PromotPlatformType platform,
                                                    Success<BaseReply> success, Fail fail) {
  return Connect<BaseReply>(sendGameStartEventApi, PromotEventBodyClientDevice(std::move(bundle), platform, DeviceId()),
                            std::move(success), std::move(fail), false);
}

engine::Routine ServerConnector::SendGameInstalledEvent(std::string gameId, std::string country, std::string language,
                                                        Success<BaseReply> success, Fail fail) {
  PromotEventBodyGameInstallStart body{std::move(gameId), std::move(country), std::move(language)};
  return Connect<BaseReply>(sendGameInstalledEventApi, body, std::move(success), std::move(fail), false);
}

engine::Routine ServerConnector::SendGameInnerInstallOtherEvent(std::string gameId, std::string promotAccountId,
                                                                std::string promotGameId, std::string promotBroadcastId,
                                                                Success<BaseReply> success, Fail fail) {
  return Connect<BaseReply>(
      sendGameInnerInstallOtherEventApi,
      ClickBody(std::move(gameId), std::move(promotAccountId), std::move(promotGameId), std::move(promotBroadcastId)),
      std::move(success), std::move(fail), false);
}

engine::Routine ServerConnector::SendGameInnerFirstClickEvent(std::string gameId, std::string promotAccountId,
                                                              std::string promotGameId, std::string promotBroadcastId,
                                                              Success<BaseReply> success, Fail fail) {
  return Connect<BaseReply>(
      sendGameInnerFirstClickEventApi,
      ClickBody(std::move(gameId), std::move(promotAccountId), std::move(promotGameId), std::move(promotBroadcastId)),
      std::move(success), std::move(fail), false);
}

engine::Routine ServerConnector::SendGameInnerEachClickEvent(std::string gameId, std::string promotAccountId,
                                                             std::string promotGameId, std::string promotBroadcastId,
                                                             Success<BaseReply> success, Fail fail) {
  return Connect<BaseReply>(
      sendGameInnerEachClickEventApi,
      ClickBody(std::move(gameId), std::move(promotAccountId), std::move(promotGameId), std::move(promotBroadcastId)),
      std::move(success), std::move(fail), false);
}

engine::Routine ServerConnector::SendBroadcastDisplayEvent(std::string gameId, std::string promotBroadcastId,
                                                           Success<BaseReply> success, Fail fail) {
  PromotEventBodyBroadcastDisplayIds body{std::move(gameId), std::move(promotBroadcastId)};
  return Connect<BaseReply>(sendBroadcastDisplayedEventApi, body, std::move(success), std::move(fail), false);
}

engine::Routine ServerConnector::SendGameFavoriteTagEventEvent(std::string gameId, std::vector<std::string> tags,
                                                               Success<BaseReply> success, Fail fail) {
  PromotEventBodyGameFavorite body{std::move(gameId), std::move(tags)};
  return Connect<BaseReply>(sendGameFavoriteTagEventApi, body, std::move(success), std::move(fail), false);
}

}  // namespace game
