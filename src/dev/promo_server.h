// The development promotion server: a few invented games (from content/promo_server/games.json, made by
// art/promo_server/make_promo_games.py) behind the fourteen endpoints the promotion client speaks, on a loopback
// HTTPS server. Requests are checked against the signing secret; files are served with their lower-case MD5.
// `haulyard-dev promo-server` runs it, and the client's tests run it in-process.
#pragma once

#include <openssl/rand.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "dev/promo_server_https.h"
#include "engine/base/json.h"
#include "engine/net/digest.h"

namespace dev {

/// The request sign as the server works it out: every character of body, timestamp and secret but spaces, sorted by
/// UTF-16 code unit, as UTF-8, through SHA-1.
inline std::string PromoSign(const std::string& body, const std::string& timestamp, const std::string& secret) {
  // Holds UTF-16 units rather than whole characters, because the sort works on units: a character
  // beyond U+FFFF is split in two and its halves are sorted apart.
  std::u16string units;
  std::string joined = body + timestamp + secret;
  for (size_t i = 0; i < joined.size();) {
    unsigned char c = static_cast<unsigned char>(joined[i]);
    char32_t cp = c;
    // The lead byte tells how many bytes follow, and the mask below keeps its payload bits. For
    // "é", bytes C3 A9, extra is 1, C3 gives 3, and (3 << 6) | 0x29 is 0xE9.
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    if (extra) cp = c & (0x3F >> extra);
    // The bound on i + k stops at the end of the text when the last character is cut short.
    for (int k = 1; k <= extra && i + k < joined.size(); ++k) cp = (cp << 6) | (joined[i + k] & 0x3F);
    i += static_cast<size_t>(extra) + 1;
    // Only the plain space U+0020 is dropped; tabs and line breaks take part in the sign.
    if (cp == U' ') continue;
    if (cp >= 0x10000) {
      // Splits into a surrogate pair: U+1F600 less 0x10000 is 0xF600, which gives 0xD83D here and
      // 0xDE00 on the next line.
      units.push_back(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
      units.push_back(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
    } else {
      units.push_back(static_cast<char16_t>(cp));
    }
  }
  std::sort(units.begin(), units.end());
  std::string sorted;
  // Turns the sorted units back into UTF-8. All high surrogates now stand before all low ones, so
  // at most one pair can meet in the middle. Two characters D83D DE00 and D83D DE01 sort to D83D
  // D83D DE00 DE01: the first and last are alone, the middle two join.
  for (size_t i = 0; i < units.size(); ++i) {
    char32_t unit = units[i];
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
      // The ++i takes the low half along, so that the loop does not meet it again as a lone one.
      unit = 0x10000 + ((unit - 0xD800) << 10) + (units[++i] - 0xDC00);
    } else if (unit >= 0xD800 && unit <= 0xDFFF) {
      // A lone surrogate has no UTF-8 form, so the replacement character stands in for it. A
      // client must do the same, or the two signs differ.
      unit = 0xFFFD;
    }
    if (unit < 0x80) {
      sorted += static_cast<char>(unit);
    } else if (unit < 0x800) {
      sorted += static_cast<char>(0xC0 | (unit >> 6));
      sorted += static_cast<char>(0x80 | (unit & 0x3F));
    } else if (unit < 0x10000) {
      sorted += static_cast<char>(0xE0 | (unit >> 12));
      sorted += static_cast<char>(0x80 | ((unit >> 6) & 0x3F));
      sorted += static_cast<char>(0x80 | (unit & 0x3F));
    } else {
      sorted += static_cast<char>(0xF0 | (unit >> 18));
      sorted += static_cast<char>(0x80 | ((unit >> 12) & 0x3F));
      sorted += static_cast<char>(0x80 | ((unit >> 6) & 0x3F));
      sorted += static_cast<char>(0x80 | (unit & 0x3F));
    }
  }
  return engine::Sha1Hex(sorted);
}

/// 32 lower-case hexadecimal digits from the system's random source.
inline std::string RandomHex32() {
  unsigned char bytes[16];
  // RAND_bytes gives 1 on success only. Throwing keeps the server from starting with a secret made
  // of unset bytes.
  if (RAND_bytes(bytes, sizeof bytes) != 1) throw std::runtime_error("no random bytes for the server's secret");
  static const char* digits = "0123456789abcdef";
  std::string hex;
  for (unsigned char b : bytes) {
    // High half first, so that byte 0x0A gives "0a" and 16 bytes always give 32 digits.
    hex += digits[b >> 4];
    hex += digits[b & 15];
  }
  return hex;
}

/// The invented catalogue and the answers of the fourteen endpoints.
class PromoCatalogue {
 public:
  /// Reads games.json and the files in `folder`; `fileBase` is the server's address, in front of "/files/NAME".
  PromoCatalogue(const std::filesystem::path& folder, std::string fileBase) : folder_(folder) {
    std::ifstream in(folder / "games.json");
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    auto document = engine::Json::Parse(text.str(), &error);
    if (!document) throw std::runtime_error("cannot read " + (folder / "games.json").string() + ": " + error);
    // The shared clip of older catalogues, read first: asking for a missing member adds it.
    std::string video = document->Contains("video") ? (*document)["video"].AsString() : std::string();
    const engine::Json& games = (*document)["games"];
    for (size_t i = 0; i < games.size(); ++i) {
      const engine::Json& game = games[i];
      Game made;
      made.name = game["name"].AsString();
      made.key = game["key"].AsString();
      // Ids follow the order in games.json: the first game is "101", the eighth "108". Moving a
      // game in that file changes its id.
      made.id = std::to_string(101 + i);
      made.url = "https://play.google.com/store/apps/details?id=com.example." + made.key;
      const engine::Json& files = game["files"];
      made.files[0] = files["icon"].AsString();
      made.files[1] = files["interstitial"].AsString();
      // Types 1 and 2 share the interstitial picture.
      made.files[2] = files["interstitial"].AsString();
      made.files[3] = files["fullscreen"].AsString();
      made.files[4] = files.Contains("video") ? files["video"].AsString() : video;  // each game's own clip
      made.broadcastImage = files["broadcast"].AsString();
      games_.push_back(made);
    }
    // The lists below name games by fixed index, 0 to 3 as active and 4 to 7 as inactive, so fewer
    // than eight would read past the end.
    if (games_.size() < 8) throw std::runtime_error("games.json holds fewer than eight games");
    games_[1].gtoken = "50";
    games_[1].gtokenDesc = "Install it and play once";
    games_[2].gtoken = "30";
    games_[2].gtokenDesc = "Install it and play once";
    // Everything in the folder is read into memory once. Size, MD5 and download then come from the
    // same bytes, and a file changed on disk later is not seen until a new catalogue is made.
    for (auto& entry : std::filesystem::directory_iterator(folder)) {
      std::ifstream file(entry.path(), std::ios::binary);
      std::stringstream bytes;
      bytes << file.rdbuf();
      files_[entry.path().filename().string()] = bytes.str();
    }
    fileBase_ = std::move(fileBase);
    // These are also the only keys SetFlag accepts, so a new switch has to be added here first.
    flag_ = {{"code", "0000"},
             {"msg", "ok"},
             {"enable_promote_other", "1"},
             {"enable_cash_ad_banner", "1"},
             {"enable_cash_ad_interstitial", "1"},
             {"enable_cash_ad_rewardedvideo", "1"},
             {"enable_offerwall", "1"},
             {"enable_moregame_interstitial", "1"},
             {"enable_rewardad_interstitial", "0"},
             {"enable_interstitial_pos", "1,2,3,4,5,6"},
             {"account_id", "7001"},
             {"game_id", "100"},
             {"account_url", "https://play.google.com/store/apps/dev?id=7001"},
             {"game_url", "https://play.google.com/store/apps/details?id=com.haulyard.game"}};
  }

  /// Changes a member of the flag record, such as enable_cash_ad_banner=0. False for an unknown member.
  bool SetFlag(const std::string& key, const std::string& value) {
    auto found = std::ranges::find(flag_, key, &std::pair<std::string, std::string>::first);
    // The "code" member is held at "0000", so that a changed switch cannot turn the record into a
    // failure.
    if (found == flag_.end() || key == "code") return false;
    found->second = value;
    return true;
  }

  /// The answer to a request whose signature has been checked.
  HttpsAnswer Answer(const HttpsRequest& request) const {
    // Files go first because a GET for one has no JSON body. The body is checked next for all
    // other paths, so an unknown path with a bad body gets 400 and not 404.
    const std::string& path = request.path;
    // "/files/" is seven characters long, so "/files/a.png" leaves "a.png".
    if (request.method == "GET" && path.starts_with("/files/")) return File(path.substr(7));
    std::string error;
    auto body = engine::Json::Parse(request.body, &error);
    if (!body || !body->IsObject()) return Json(400, Message("4000", "the body is not a JSON object"));
    if (path == "/game/promote/enable") return Json(200, Flag());
    if (path == "/game/promote/active/list") {
      auto types = Types((*body)["resource_type"]);
      engine::Json reply = Message("0000", "ok");
      reply["special_games"] = engine::Json::MakeArray();
      reply["inner_games"] = GameArray({0, 1, 2}, types, true);
      reply["ext_games"] = GameArray({3}, types, true);
      return Json(200, reply);
    }
    if (path == "/game/promote/inactive/list") {
      auto types = Types((*body)["resource_type"]);
      const engine::Json* page = body->Find("page");
      // The page must come as a string: "1" gives three games and "2" the last one. A missing
      // page, a plain number or any other page gives an empty list with code "0000", not an error.
      int number = page && page->IsString() ? std::atoi(page->AsString().c_str()) : 0;
      std::vector<size_t> games = number == 1   ? std::vector<size_t>{4, 5, 6}
                                  : number == 2 ? std::vector<size_t>{7}
                                                : std::vector<size_t>{};
      engine::Json reply = Message("0000", "ok");
      reply["games"] = GameArray(games, types, false);
      return Json(200, reply);
    }
    if (path == "/game/resource/list") {
      engine::Json reply = Message("0000", "ok");
      engine::Json results = engine::Json::MakeArray();
      if (const engine::Json* ids = body->Find("game_ids"); ids && ids->IsArray()) {
        for (const engine::Json& entry : ids->items()) {
          // Entries without a string id are skipped, and an id that matches no game adds no
          // result, so the reply can be shorter than the request. An id asked for twice is
          // answered twice.
          if (!entry.IsObject() || !entry["game_id"].IsString()) continue;
          const std::string& id = entry["game_id"].AsString();
          for (size_t i = 0; i < games_.size(); ++i) {
            if (games_[i].id != id) continue;
            engine::Json result = engine::Json::MakeObject();
            result["game_id"] = id;
            // Each entry names its own resource types, unlike the two list endpoints, where one
            // set holds for all games.
            result["resources"] = Resources(i, Types(entry["resource_type"]));
            results.PushBack(result);
          }
        }
      }
      reply["results"] = results;
      return Json(200, reply);
    }
    if (path == "/game/broadcast") return Json(200, Broadcasts());
    if (path.starts_with("/statistic/")) {
      static const char* events[] = {
          "/statistic/resource/show",     "/statistic/resource/click",      "/statistic/game/start",
          "/statistic/game/install",      "/statistic/game/innerinstall",   "/statistic/game/innerfirstclick",
          "/statistic/game/inneratclick", "/statistic/game/broadcast/show", "/statistic/game/favorite"};
      // Only these exact paths are accepted, and nothing is stored; any other path under
      // /statistic/ falls through to the 404.
      if (std::ranges::find(events, path) != std::end(events)) return Json(200, Message("0000", "ok"));
    }
    return Json(404, Message("4004", "no such endpoint"));
  }

  /// The game's store address and id, for tests that install one.
  std::string GameUrl(size_t index) const { return games_.at(index).url; }
  // These lookups use at(), so an index past the last game throws std::out_of_range.
  std::string GameId(size_t index) const { return games_.at(index).id; }
  std::string GamePackage(size_t index) const { return "com.example." + games_.at(index).key; }
  size_t gameCount() const { return games_.size(); }

 private:
  struct Game {
    std::string name, key, id, url, gtoken, gtokenDesc, broadcastImage;
    // File names, not contents; each is a key into files_.
    std::string files[5];  ///< By resource type 0 to 4.
  };

  // The outcome as the client reads it in the body, "0000" for success; it is separate from the
  // HTTP status.
  static engine::Json Message(const std::string& code, const std::string& message) {
    engine::Json reply = engine::Json::MakeObject();
    reply["code"] = code;
    reply["msg"] = message;
    return reply;
  }

  // Within this class the bare name Json means this function, which is why the type is written
  // engine::Json throughout.
  static HttpsAnswer Json(int status, const engine::Json& body) {
    HttpsAnswer answer;
    answer.status = status;
    answer.body = body.Dump();
    return answer;
  }

  // Answers from files_ alone and never opens a path from the request. A name with a slash or one
  // not in the map gets a plain-text 404. The content type goes by the ending, in lower case only.
  HttpsAnswer File(const std::string& name) const {
    auto found = files_.find(name);
    if (name.find('/') != std::string::npos || found == files_.end()) {
      HttpsAnswer answer;
      answer.status = 404;
      answer.body = "no such file";
      answer.contentType = "text/plain";
      return answer;
    }
    HttpsAnswer answer;
    answer.body = found->second;
    answer.contentType = name.ends_with(".png")   ? "image/png"
                         : name.ends_with(".mp4") ? "video/mp4"
                                                  : "application/octet-stream";
    return answer;
  }

  // Empty for a name that is not in files_, in line with the size "0" that Resources gives for it.
  std::string Md5(const std::string& name) const {
    auto found = files_.find(name);
    return found == files_.end() ? std::string() : engine::Md5Hex(found->second);
  }

  // Takes only strings, so ["0","4"] gives 0 and 4 while [0,4] gives nothing. Anything but an
  // array gives an empty list, and so a reply without resources.
  static std::vector<int> Types(const engine::Json& list) {
    std::vector<int> types;
    if (!list.IsArray()) return types;
    for (const engine::Json& type : list.items()) {
      if (type.IsString()) types.push_back(std::atoi(type.AsString().c_str()));
    }
    return types;
  }

  engine::Json Resources(size_t game, const std::vector<int>& types) const {
    engine::Json resources = engine::Json::MakeArray();
    for (int type : types) {
      // Keeps the index within the five entries of files; types out of range are dropped without
      // an error. The order and repeats of the request are kept.
      if (type < 0 || type > 4) continue;
      const std::string& name = games_[game].files[type];
      engine::Json resource = engine::Json::MakeObject();
      // The id is built from the game and the type: game "101" has "r101_1" for type 1 and
      // "v101_4" for its video.
      resource["resource_id"] = (type == 4 ? "v" : "r") + games_[game].id + "_" + std::to_string(type);
      resource["resource_type"] = std::to_string(type);
      resource["name"] = name;
      // The count comes first because at() would throw for a file that the folder lacks.
      resource["size"] = std::to_string(files_.count(name) ? files_.at(name).size() : 0);
      resource["md5"] = Md5(name);
      resource["url"] = fileBase_ + "/files/" + name;
      resources.PushBack(resource);
    }
    return resources;
  }

  // Figures are worked out from the index, so the same game has the same record in every run.
  // `promoted` matters only for the interstitial mark, which goes to the first two games.
  engine::Json GameRecord(size_t i, const std::vector<int>& types, bool promoted) const {
    const Game& game = games_[i];
    engine::Json record = engine::Json::MakeObject();
    record["name"] = game.name;
    record["game_id"] = game.id;
    record["gtoken"] = game.gtoken;
    record["gtoken_desc"] = game.gtokenDesc;
    record["price"] = "";
    record["url"] = game.url;
    record["interstitial"] = promoted && i < 2 ? "1" : "0";
    // For index 2 this reads "30000 - 150000".
    record["install"] = std::to_string(10000 * (i + 1)) + " - " + std::to_string(50000 * (i + 1));
    // Rises by 0.2 a game, from 3.5 to 4.7 at index 6, and starts again at index 7.
    record["rating_value"] = 3.5 + 0.2 * static_cast<double>(i % 7);
    record["rating_count"] = std::to_string(120 * (i + 3));
    record["resources"] = Resources(i, types);
    engine::Json tags = engine::Json::MakeArray();
    engine::Json tag = engine::Json::MakeObject();
    tag["tag_id"] = i % 2 ? "t_casual" : "t_sim";
    tag["name"] = i % 2 ? "Casual" : "Simulation";
    tags.PushBack(tag);
    record["tags"] = tags;
    return record;
  }

  // Keeps the order of `games`; each index must be below games_.size(), since GameRecord does not
  // check it.
  engine::Json GameArray(const std::vector<size_t>& games, const std::vector<int>& types, bool promoted) const {
    engine::Json list = engine::Json::MakeArray();
    for (size_t i : games) list.PushBack(GameRecord(i, types, promoted));
    return list;
  }

  engine::Json Flag() const {
    engine::Json reply = engine::Json::MakeObject();
    for (const auto& [key, value] : flag_) reply[key] = value;
    return reply;
  }

  engine::Json Broadcasts() const {
    engine::Json reply = Message("0000", "ok");
    engine::Json list = engine::Json::MakeArray();
    // A negative `game` makes a plain notice, with type "0", the news link and no game record.
    // Otherwise the broadcast links to that game's store page and carries its record with the icon
    // only. An empty image or video stays an empty string instead of becoming an address without a
    // name.
    auto add = [&](const std::string& id, const std::string& content, const std::string& image, int sort, int game,
                   const std::string& video = {}) {
      engine::Json broadcast = engine::Json::MakeObject();
      broadcast["id"] = id;
      broadcast["content"] = content;
      broadcast["image"] = image.empty() ? "" : fileBase_ + "/files/" + image;
      broadcast["video"] = video.empty() ? "" : fileBase_ + "/files/" + video;
      broadcast["link"] = game >= 0 ? games_[game].url : "https://haulyard.example/news";
      broadcast["sort"] = sort;
      broadcast["type"] = game >= 0 ? "1" : "0";
      if (game >= 0) broadcast["game"] = GameRecord(static_cast<size_t>(game), {0}, true);
      list.PushBack(broadcast);
    };
    // Added out of order on purpose of `sort`: the list runs 3, 1, 2, 4, so a client that ignores
    // the member shows b3 first. The four differ in content: text with picture and game, text
    // alone, picture alone, video alone.
    add("b3", "Tidal Tug: tow the big ships into harbour", games_[2].broadcastImage, 3, 2);
    add("b1", "New in the yard: snow ploughs are coming soon", "", 1, -1);
    add("b2", "", games_[0].broadcastImage, 2, -1);
    add("b4", "", "", 4, 0, games_[0].files[4]);  // a video and nothing else
    reply["result"] = list;
    return reply;
  }

  std::filesystem::path folder_;
  // Has no slash at the end, as "/files/" is appended to it.
  std::string fileBase_;
  std::vector<Game> games_;
  std::map<std::string, std::string> files_;
  std::vector<std::pair<std::string, std::string>> flag_;
};

/// The catalogue on a loopback HTTPS server, with its signing secret. Every request but a file is checked; each
/// one is handed to `onEvent` as a line as it comes: "event PATH BODY" ("(bad signature)" after the path when the
/// sign did not check out), or "download NAME" for a file.
class PromoServer {
 public:
  struct Options {
    int port = 0;                      ///< 0: a free port.
    std::filesystem::path folder;      ///< Where the certificate goes.
    std::filesystem::path contentDir;  ///< The game's content folder: its promo_server/ is served.
    std::string secretId, appKey;      ///< Made at random when empty.
    // Called from Handle before the answer is worked out; when empty, nothing is reported.
    std::function<void(const std::string& line)> onEvent;
    /// Decides the answer before the catalogue does, for tests of a hostile server; an answer with status 0 lets
    /// the catalogue answer.
    std::function<HttpsAnswer(const HttpsRequest&)> override;
  };

  // The secrets are made from options_, which works because options_ is declared before them and
  // members are set in order of declaration.
  explicit PromoServer(Options options)
      : options_(std::move(options)),
        secretId_(options_.secretId.empty() ? RandomHex32() : options_.secretId),
        appKey_(options_.appKey.empty() ? RandomHex32() : options_.appKey) {
    LoopbackServer::Options serverOptions;
    serverOptions.port = options_.port;
    serverOptions.certificateFolder = options_.folder;
    // The server comes first because the catalogue needs its address, and with port 0 that is
    // known only once the server exists.
    server_ = std::make_unique<LoopbackServer>(serverOptions,
                                               [this](const HttpsRequest& request) { return Handle(request); });
    auto catalogue = std::make_unique<PromoCatalogue>(options_.contentDir / "promo_server", server_->Url());
    // The catalogue is built before the lock is taken, so reading the files holds up no request.
    // One that arrives before this point finds no catalogue and gets 503.
    std::lock_guard lock(mutex_);
    catalogue_ = std::move(catalogue);
  }

  std::string address() const { return server_->Url(); }
  const std::filesystem::path& certificateFile() const { return server_->certificateFile(); }
  const std::string& secretId() const { return secretId_; }
  const std::string& appKey() const { return appKey_; }
  PromoCatalogue& catalogue() { return *catalogue_; }
  LoopbackServer& http() { return *server_; }
  int RequestsTo(const std::string& path) const { return server_->RequestsTo(path); }
  /// Requests whose signature did not check out.
  int badSignatures() const { return badSignatures_; }

 private:
  // Checks the sign, counts and reports the request, offers it to the override, and only then
  // refuses it or asks the catalogue. That order lets tests see badly signed requests and answer
  // them too.
  HttpsAnswer Handle(const HttpsRequest& request) {
    auto value = [&](const char* key) {
      auto found = request.query.find(key);
      return found == request.query.end() ? std::string() : found->second;
    };
    bool file = request.method == "GET" && request.path.starts_with("/files/");
    // The sign must cover the body, the timestamp from the query, and the secret id followed
    // directly by the app key. A missing parameter reads as empty, and an empty sign is refused
    // before any hashing.
    bool good = file || (value("appkey") == appKey_ && !value("sign").empty() &&
                         value("sign") == PromoSign(request.body, value("timestamp"), secretId_ + appKey_));
    if (!good) ++badSignatures_;
    if (options_.onEvent) {
      options_.onEvent(file ? "download " + request.path.substr(7)
                            : "event " + request.path + (good ? "" : " (bad signature)") + " " + request.body);
    }
    if (options_.override) {
      HttpsAnswer answer = options_.override(request);
      // Status 0 passes the request on, unless the answer is marked silent or has raw content;
      // those two count as answers whatever their status.
      if (answer.status != 0 || answer.silent || !answer.raw.empty()) return answer;
    }
    if (!good) {
      HttpsAnswer answer;
      // The refusal is told by code "1003" in the body; the status is left as HttpsAnswer sets it.
      answer.body = R"({"code":"1003","msg":"bad signature"})";
      return answer;
    }
    std::lock_guard lock(mutex_);
    return catalogue_ ? catalogue_->Answer(request) : HttpsAnswer{503, "", "text/plain"};
  }

  Options options_;
  std::string secretId_, appKey_;
  std::unique_ptr<LoopbackServer> server_;
  // Null until the constructor has built it; Handle reads it under mutex_.
  std::unique_ptr<PromoCatalogue> catalogue_;
  // Atomic because Handle raises it without holding mutex_ while a test may read it from another
  // thread.
  std::atomic<int> badSignatures_{0};
  std::mutex mutex_;
};

}  // namespace dev
