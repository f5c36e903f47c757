// The promotion client against the development promotion server, in-process: the lists, pages and broadcasts, the
// downloads with their limit and file cache, click and install reports, the offer wall across a restart, and a
// hostile server that must leave nothing outside the cache and hold no frame.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

#include "../core/test_world.h"
#include "dev/promo_server.h"
#include "engine/base/settings.h"
#include "engine/device/installed_applications.h"
#include "engine/net/http.h"
#include "engine/storage/preferences.h"
#include "game/promotion/client/promot_offer_wall.h"
#include "game/promotion/client/promot_system_managers.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using Steady = std::chrono::steady_clock;

// Both halves go to the server's options and to the client's settings in NewRun, so the two sides
// work from the same secret.
constexpr const char* kSecretId = "0123456789abcdef0123456789abcdef";
constexpr const char* kAppKey = "fedcba9876543210fedcba9876543210";
// No frame may wait for the network; a frame is far cheaper than this even under the sanitizers.
constexpr double kFrameBound = 0.5;

// The server, preferences and profile folder live as long as the test, while NewRun replaces the
// world and its settings. That is how a test plays a restart, and why the server's request counts
// add up over the runs.
class PromotionClientTest : public ::testing::Test {
 protected:
  PromotionClientTest()
      : folder_(fs::temp_directory_path() / ("haulyard_promo_client_" + std::to_string(::getpid()))),
        preferences_(engine::Preferences::InMemory()) {
    // The folder is named after the process id, which the system reuses, so files left by an
    // earlier process must go before they pass for a cache.
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "profile");
    dev::PromoServer::Options options;
    options.folder = folder_;
    options.contentDir = testing_support::ContentDir();
    options.secretId = kSecretId;
    options.appKey = kAppKey;
    // Runs on the server's side while the test pumps frames, and downloads overlap in it, hence
    // the atomic counters.
    options.override = [this](const dev::HttpsRequest& request) {
      if (request.path.starts_with("/files/")) {
        int now = ++filesInFlight_;
        int seen = maxFilesInFlight_;
        // Raises the maximum without a lock. A failed exchange reloads `seen`: with now = 3 and
        // seen = 2, if another request has just stored 4, the next check 3 > 4 ends the loop and
        // the 4 stays.
        while (now > seen && !maxFilesInFlight_.compare_exchange_weak(seen, now)) {
        }
      }
      // Status 0 means no answer from here, which leaves the request to the server's own content.
      dev::HttpsAnswer answer = hostile ? hostile(request) : dev::HttpsAnswer{.status = 0};
      if (request.path.starts_with("/files/")) {
        // Held a moment so that downloads overlap and the limit shows.
        if (answer.status == 0) std::this_thread::sleep_for(std::chrono::milliseconds(40));
        --filesInFlight_;
      }
      return answer;
    };
    server_ = std::make_unique<dev::PromoServer>(options);
  }
  ~PromotionClientTest() override {
    // The world goes first, as its client may still be talking to the server. The folder goes
    // last, when neither can write to it.
    world_.reset();
    server_.reset();
    fs::remove_all(folder_);
  }

  // A new run of the game on the same profile and preferences.
  PromotSystemManagers& NewRun() {
    // The old world holds a raw pointer to settings_, so it must be gone before the settings are
    // replaced. References to the previous run's manager or scene objects are invalid from here
    // on.
    world_.reset();
    settings_ = std::make_unique<engine::Settings>();
    for (std::string line : {"promotion.address=" + server_->address(), std::string("promotion.secret_id=") + kSecretId,
                             std::string("promotion.app_key=") + kAppKey}) {
      std::string error;
      EXPECT_TRUE(settings_->Apply(line, &error)) << error;
    }
    // The same preferences and profile folder are passed to each run, so what one run saved is
    // there for the next.
    world_ = std::make_unique<engine::World>(engine::WorldServices{.settings = settings_.get(),
                                                                   .preferences = preferences_.get(),
                                                                   .contentDir = testing_support::ContentDir(),
                                                                   .profileDir = folder_ / "profile"});
    // Must come before Init sends its first request, since the server's certificate is self-signed
    // and would be refused.
    engine::HttpClient::Of(*world_).SetTrustedCertificates(server_->certificateFile());
    // Short, so that a stalled download gives up within the time the hostile test waits.
    engine::HttpClient::Of(*world_).SetTimeout(2);
    PromotSystemManagers* manager = PromotSystemManagers::Instance();
    EXPECT_NE(manager, nullptr);
    manager->Init("Europe/Zone", "English");
    // The run's first secure connection reads the system's certificates once (a loading screen's cost); the frames
    // measured are those after it.
    double before = longestFrame;
    // The frames of this wait are left out of longestFrame by putting the earlier value back.
    Pump([&] { return manager->enablePromot(); });
    longestFrame = before;
    return *manager;
  }

  // Runs frames until `done` holds or the time is up, and does not say which, so callers check the
  // condition again afterwards. A `done` that is never true makes it a plain wait with frames
  // running.
  void Pump(const std::function<bool()>& done, double seconds = 15) {
    auto start = Steady::now();
    while (!done() && std::chrono::duration<double>(Steady::now() - start).count() < seconds) {
      // Only Frame is timed. The condition and the sleep are the test's own cost and must not
      // count against the frame bound.
      auto frame = Steady::now();
      world_->Frame(1.0 / 60);
      double took = std::chrono::duration<double>(Steady::now() - frame).count();
      longestFrame = std::max(longestFrame, took);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  // Also asks that no download is running. Something of each kind can be ready while other files
  // are still coming, and a count of files taken then would not be final.
  static bool AllReady(PromotSystemManagers& manager) {
    return manager.IsPromotBannerReady() && manager.IsPromotInterstitialReady() &&
           manager.IsPromotFullScreenInterstitialReady() && manager.IsPromotVideoReady() &&
           manager.downloadsRunning() == 0;
  }

  // Counts requests, not successes, so a file fetched twice or answered badly shows up as well.
  int Files() const {
    int count = 0;
    for (const auto& request : server_->http().requests()) count += request.path.starts_with("/files/");
    return count;
  }

  // Empty in the tests of a well-behaved server. A test that sets it can answer a request itself
  // or pass it on with status 0.
  std::function<dev::HttpsAnswer(const dev::HttpsRequest&)> hostile;
  std::atomic<int> filesInFlight_{0};
  std::atomic<int> maxFilesInFlight_{0};
  double longestFrame = 0;
  fs::path folder_;
  std::unique_ptr<engine::Preferences> preferences_;
  std::unique_ptr<dev::PromoServer> server_;
  std::unique_ptr<engine::Settings> settings_;
  // Declared last, so it is destroyed before the settings, server and preferences even without the
  // explicit resets.
  std::unique_ptr<engine::World> world_;
};

TEST_F(PromotionClientTest, ListsPagesAndBroadcastsComeAndASecondRunDownloadsNothing) {
  PromotSystemManagers& manager = NewRun();
  Pump([&] { return AllReady(manager) && !manager.promotBroadcasts().result.empty(); });
  ASSERT_TRUE(AllReady(manager));
  EXPECT_EQ(manager.promotGamesCount(), 4);
  // At most five downloads may overlap. The check for at least two shows that they did overlap, as
  // a client that fetched one by one would meet the limit without testing it.
  EXPECT_LE(maxFilesInFlight_, 5);
  EXPECT_GE(maxFilesInFlight_, 2);
  int firstRunFiles = Files();
  EXPECT_GT(firstRunFiles, 5);

  // Pages of the non-promoted list: size 3 from the first page, then the rest and the end marker.
  engine::SceneObject* asker = world_->CreateObject("Asker");
  // A call with a list adds a page, and a call with null is the end marker.
  struct Answer {
    std::vector<std::vector<std::string>> pages;
    bool ended = false;
  };
  auto ask = [&](int from) {
    // Shared with the callback, which fires in a later frame, after `ask` has returned.
    auto answer = std::make_shared<Answer>();
    manager.GetUnPromotGameInfos(
        asker,
        [answer](const PromotGameList* games) {
          if (!games) {
            answer->ended = true;
            return;
          }
          std::vector<std::string> names;
          for (const auto& game : *games) names.push_back(game.name);
          answer->pages.push_back(names);
        },
        from);
    return answer;
  };
  auto first = ask(0);
  Pump([&] { return !first->pages.empty(); });
  ASSERT_EQ(first->pages.size(), 1u);
  EXPECT_EQ(first->pages[0].size(), 3u);
  // Three games from position 0 leave one more at position 3, so the end must not be announced
  // yet.
  EXPECT_FALSE(first->ended);
  struct Case {
    int from;
    size_t games;
  };
  for (Case c : {Case{3, 1}, Case{10, 0}}) {  // the last game, and a position past the end
    auto answer = ask(c.from);
    // Waits for the end marker rather than the page, because the page count is checked next.
    // Position 10 still brings one page, an empty one, before the end.
    Pump([&] { return answer->ended; });
    ASSERT_EQ(answer->pages.size(), 1u) << c.from;
    EXPECT_EQ(answer->pages[0].size(), c.games) << c.from;
    EXPECT_TRUE(answer->ended) << c.from;
  }

  // Broadcasts in their order, the media-only ones once their picture or video is here, round and round.
  std::vector<std::string> order;
  std::string previous;
  // Asking for the broadcast after "b1" gives "b2" only when its media has arrived. Until then the
  // reply is another one or none, and value_or turns none into an empty id.
  Pump([&] { return manager.GetPromotBroadcastInfo("b1", {}).value_or(PromotResponseBroadcastInfo()).id == "b2"; });
  Pump([&] { return manager.GetPromotBroadcastInfo("b3", {}).value_or(PromotResponseBroadcastInfo()).id == "b4"; });
  // Starts with an empty previous id, which gives the first broadcast. Five steps over four
  // broadcasts show the return to "b1".
  for (int i = 0; i < 5; ++i) {
    auto next = manager.GetPromotBroadcastInfo(previous, {});
    ASSERT_TRUE(next);
    order.push_back(next->id);
    previous = next->id;
  }
  EXPECT_EQ(order, (std::vector<std::string>{"b1", "b2", "b3", "b4", "b1"}));

  // A new run finds every file in the cache.
  PromotSystemManagers& again = NewRun();
  Pump([&] { return AllReady(again); });
  EXPECT_TRUE(AllReady(again));
  // The server outlives the restart, so an unchanged total means the second run asked for no file
  // at all.
  EXPECT_EQ(Files(), firstRunFiles);
  EXPECT_LT(longestFrame, kFrameBound);
}

TEST_F(PromotionClientTest, InstalledPromotedGamesAreReplacedFromTheCatalogue) {
  fs::path installed = folder_ / "installed.txt";
  // One package name a line, the form in which the installed list is read.
  std::ofstream(installed) << "com.example.crane_cove\ncom.example.orchard_dash\n";
  PromotSystemManagers& manager = NewRun();
  engine::InstalledApplications::Of(*world_).SetFile(installed);
  // The manager was set up in NewRun before the world had this list, so it has to go through its
  // games again.
  manager.Init(true);  // again, now that the device's list is known
  Pump([&] { return server_->RequestsTo("/game/resource/list") == 1 && manager.promotGames.size() == 4; });
  std::vector<std::string> promoted, others;
  for (const auto& game : manager.promotGames) promoted.push_back(game.game_id);
  for (const auto& game : manager.unPromotGames) others.push_back(game.game_id);
  // The first two of the first page take the installed games' places; the third stays in the catalogue.
  EXPECT_EQ(promoted, (std::vector<std::string>{"103", "104", "105", "106"}));
  EXPECT_EQ(others, (std::vector<std::string>{"107"}));
  // Both lists must be used up by the exchange: no replacement left over and no installed game
  // still waiting for one.
  EXPECT_TRUE(manager.promotGames_Addition.empty());
  EXPECT_TRUE(manager.promotGames_Installed.empty());
  // Index 2 is game 105, the first replacement, which must come with resources to show like the
  // games promoted from the start.
  EXPECT_FALSE(manager.promotGames[2].resources.empty());
}

TEST_F(PromotionClientTest, ClicksAreReportedAndAnOfferWallInstallPaysOnceAcrossARestart) {
  PromotSystemManagers& manager = NewRun();
  Pump([&] { return AllReady(manager); });
  auto game = manager.GetGameInfoFromAllGameList("102");  // Orchard Dash, worth 50
  ASSERT_TRUE(game);
  int paid = 0;
  // The handler list is static and does not belong to the world, so this handler is removed by its
  // number before the restart.
  int handler = PromotOfferWallList::AddRewardHandler([&](int value) { paid += value; });
  manager.AddDisplayedEvent(*game, {"r102_0"}, true);
  manager.AddClickEvent(*game, {"r102_0"}, true);
  // One show and one click lead to five different reports, and the wait ends when each has arrived
  // once.
  Pump([&] {
    return server_->RequestsTo("/statistic/resource/click") == 1 &&
           server_->RequestsTo("/statistic/resource/show") == 1 &&
           server_->RequestsTo("/statistic/game/innerfirstclick") == 1 &&
           server_->RequestsTo("/statistic/game/inneratclick") == 1 &&
           server_->RequestsTo("/statistic/game/favorite") == 1;
  });
  EXPECT_EQ(server_->RequestsTo("/statistic/game/innerfirstclick"), 1);
  EXPECT_EQ(server_->RequestsTo("/statistic/game/inneratclick"), 1);
  EXPECT_EQ(server_->RequestsTo("/statistic/game/favorite"), 1);
  // A click alone earns nothing: the reward becomes claimable only after the install has been
  // noticed.
  EXPECT_FALSE(PromotOfferWallList::CheckNeedClaimReward(true));

  // The player installs it from the store and comes back.
  fs::path installed = folder_ / "installed.txt";
  std::ofstream(installed) << "com.example.orchard_dash\n";
  engine::InstalledApplications::Of(*world_).SetFile(installed);
  // Losing and regaining the focus is how the game learns that the player is back, and the
  // installed list is looked at again then.
  world_->SetApplicationFocus(false);
  world_->SetApplicationFocus(true);
  Pump([&] { return server_->RequestsTo("/statistic/game/innerinstall") == 1; });
  EXPECT_EQ(server_->RequestsTo("/statistic/game/innerinstall"), 1);
  EXPECT_TRUE(PromotOfferWallList::CheckNeedClaimReward(true));
  PromotOfferWallList::TryClaimOfferWallReward();
  // The second claim must pay nothing. If it did, the sum would be 100 instead of 50.
  PromotOfferWallList::TryClaimOfferWallReward();
  EXPECT_EQ(paid, 50);
  PromotOfferWallList::RemoveRewardHandler(handler);

  // A restart knows it was paid.
  NewRun();
  std::ofstream(installed) << "com.example.orchard_dash\n";
  // The world is new and knows nothing of the file given to the old one.
  engine::InstalledApplications::Of(*world_).SetFile(installed);
  int paidAgain = 0;
  PromotOfferWallList::AddRewardHandler([&](int value) { paidAgain += value; });
  // There is no event to wait for when nothing should happen, so half a second of frames gives a
  // wrong second report time to appear.
  Pump([] { return false; }, 0.5);
  EXPECT_FALSE(PromotOfferWallList::CheckNeedClaimReward(true));
  PromotOfferWallList::TryClaimOfferWallReward();
  EXPECT_EQ(paidAgain, 0);
  // Counts both runs together, so 1 means the restart did not report the install again.
  EXPECT_EQ(server_->RequestsTo("/statistic/game/innerinstall"), 1);
  EXPECT_EQ(server_->RequestsTo("/statistic/game/install"), 1);  // this game's own install, once a device
}

TEST_F(PromotionClientTest, AnInstallIsReportedOnceWhenThePlayerReturnsWhileItsReportIsOnItsWay) {
  PromotSystemManagers& manager = NewRun();
  Pump([&] { return AllReady(manager); });
  auto game = manager.GetGameInfoFromAllGameList("102");
  ASSERT_TRUE(game);
  manager.AddClickEvent(*game, {"r102_0"}, true);
  Pump([&] { return server_->RequestsTo("/statistic/game/innerfirstclick") == 1; });

  // A slow server: the install report is answered only after the player has come back to the game a few more times.
  hostile = [](const dev::HttpsRequest& request) {
    // The delay outlasts the three returns below, about 0.1 s each, so they fall while the report
    // is unanswered. It stays under the 2 s timeout, so the request itself does not fail.
    if (request.path == "/statistic/game/innerinstall") std::this_thread::sleep_for(std::chrono::milliseconds(600));
    return dev::HttpsAnswer{.status = 0};
  };
  fs::path installed = folder_ / "installed.txt";
  std::ofstream(installed) << "com.example.orchard_dash\n";
  engine::InstalledApplications::Of(*world_).SetFile(installed);
  for (int ret = 0; ret < 3; ++ret) {
    world_->SetApplicationFocus(false);
    world_->SetApplicationFocus(true);
    Pump([] { return false; }, 0.1);
  }
  // Well past the 600 ms of the slow answer, so a report queued behind the first would have
  // arrived by now.
  Pump([] { return false; }, 1.5);
  EXPECT_EQ(server_->RequestsTo("/statistic/game/innerinstall"), 1);

  // Once answered, it is never reported again.
  world_->SetApplicationFocus(false);
  world_->SetApplicationFocus(true);
  Pump([] { return false; }, 0.3);
  EXPECT_EQ(server_->RequestsTo("/statistic/game/innerinstall"), 1);
}

TEST_F(PromotionClientTest, AHostileServerLeavesNothingOutsideTheCacheAndHoldsNoFrame) {
  // One promoted game whose resources are each wrong in another way; the pictures that are served are bad too.
  std::string png = "\x89PNG\r\n\x1a\n";
  // The length is given because the literal begins with a zero byte, where the plain constructor
  // would stop and leave an empty string.
  std::string hugeHeader =
      png + std::string("\0\0\0\rIHDR\0\x01\x86\xa0\0\x01\x86\xa0\x08\x02\0\0\0", 17) + std::string(64, '\0');
  std::string undecodable = png + std::string("\0\0\0\rIHDR\0\0\0\x10\0\0\0\x10\x08\x02\0\0\0", 17) + "garbage";
  // A correct digest lets a bad picture past the digest check, so that decoding is the step that
  // has to reject it.
  auto md5 = [](const std::string& bytes) { return engine::Md5Hex(bytes); };
  auto resource = [&](const std::string& id, int type, const std::string& name, const std::string& digest,
                      const std::string& url) {
    return R"({"resource_id":")" + id + R"(","resource_type":")" + std::to_string(type) + R"(","name":")" + name +
           R"(","md5":")" + digest + R"(","url":")" + url + R"("})";
  };
  std::string base = server_->address() + "/files/";
  // In order: an id that climbs out of its folder, a file address, a digest that does not match, a
  // video cut off midway, and a download that never gets an answer.
  std::string resources = "[" + resource("../../escape", 0, "x.png", "", base + "a.png") + "," +
                          resource("r2", 1, "b.png", "", "file:///etc/passwd") + "," +
                          resource("r3", 3, "c.png", "0123456789abcdef0123456789abcdef", base + "c.png") + "," +
                          resource("r4", 4, "d.mp4", md5(hugeHeader), base + "cut.mp4") + "," +
                          resource("r5", 2, "e.png", "", base + "stall.png") + "]";
  // The first game has a rating that is not a number, and the second lacks several fields. Both
  // must still be listed, as the count of 2 below checks.
  std::string games = R"([{"name":"Bad","game_id":"900","url":"https://play.google.com/store/apps/details?id=x",)"
                      R"("interstitial":"yes","rating_value":"n/a","resources":)" +
                      resources + R"(,"tags":[]},{"name":"Huge","game_id":"901","url":"u","resources":[)" +
                      resource("r6", 0, "f.png", md5(hugeHeader), base + "huge.png") + "," +
                      resource("r7", 1, "g.png", md5(undecodable), base + "undecodable.png") + "]}]";
  hostile = [&](const dev::HttpsRequest& request) -> dev::HttpsAnswer {
    if (request.path == "/game/promote/active/list") {
      return {.status = 200, .body = R"({"code":"0000","msg":"ok","inner_games":)" + games + "}"};
    }
    if (request.path == "/game/promote/inactive/list") {
      return {.status = 200, .body = R"({"code":"0000","games":[{"name":3}]})"};  // wrong type: a failed read
    }
    // The JSON breaks off in the middle of a value, so the parser meets the end of the text too
    // early.
    if (request.path == "/game/broadcast") return {.status = 200, .body = R"({"code":"0000","result":[{"id":)"};
    if (request.path == "/files/huge.png") return {.status = 200, .body = hugeHeader};
    if (request.path == "/files/undecodable.png") return {.status = 200, .body = undecodable};
    if (request.path == "/files/cut.mp4") {
      // Closes the connection after 5000 of 100000 bytes, so the client must notice that the body
      // is short.
      return {.status = 200, .body = std::string(100000, 'v'), .cutAfterBytes = 5000};
    }
    if (request.path == "/files/stall.png") return {.silent = true};
    // Has to come after the particular files above, since this prefix matches them as well.
    if (request.path.starts_with("/files/")) return {.status = 200, .body = "not the picture"};
    return {.status = 0};
  };
  fs::path outside = folder_ / "escape.png";
  PromotSystemManagers& manager = NewRun();
  // Asks for the five types before any list arrives, so that the resources of both games get
  // loaders. The total of 7 below depends on it.
  manager.promotBannerResourceTypes = {PromotResourceType::Icon, PromotResourceType::InterstitialHouseAd,
                                       PromotResourceType::RectangleHouseAd, PromotResourceType::FullScreenHouseAd,
                                       PromotResourceType::ShortVideo};
  // Files() > 0 is needed because downloadsRunning() is also 0 before the first download starts.
  // Six seconds leave room for the stalled file to hit the 2 s timeout.
  Pump([&] { return manager.promotGamesCount() == 2 && manager.downloadsRunning() == 0 && Files() > 0; }, 6);
  ASSERT_EQ(manager.promotGamesCount(), 2);
  EXPECT_FALSE(manager.IsPromotBannerReady());
  size_t loaders = 0;
  for (const auto& group : manager.items) {
    loaders += group.loaders.size();
    for (const auto& loader : group.loaders) {
      if (loader->resourceInfo.resource_id == "r6" || loader->resourceInfo.resource_id == "r7") {
        // These two arrive whole and with the right digest, so only decoding can fail them: there
        // must be no sprite, and the state must be Failed.
        EXPECT_EQ(loader->GetSprite(), 0u) << loader->ToString();
        EXPECT_EQ(loader->state, PromotResourceInfoLoaderState::Failed) << loader->ToString();
      } else {
        // The others go wrong at different steps, so the test asks only that none counts as a
        // success.
        EXPECT_NE(loader->state, PromotResourceInfoLoaderState::Success) << loader->ToString();
      }
    }
  }
  EXPECT_EQ(loaders, 7u);
  // Nothing was read from a file address or written outside the cache folder.
  EXPECT_FALSE(fs::exists(outside));
  // Walks the whole profile, so a file written to an unexpected place is caught wherever in it the
  // path led.
  for (const auto& entry : fs::recursive_directory_iterator(folder_ / "profile")) {
    if (!entry.is_regular_file()) continue;
    EXPECT_EQ(entry.path().parent_path(), folder_ / "profile" / "cache" / "promotion") << entry.path();
    std::string name = entry.path().filename().string();
    // A cached file is named by type and resource id. These two stay although they cannot be
    // decoded, because the digest is what decides whether a download is kept.
    EXPECT_TRUE(name == "0_r6.png" || name == "1_r7.png") << name;  // the two with the right digest
  }
  EXPECT_LT(longestFrame, kFrameBound);
}

TEST_F(PromotionClientTest, ACachedFileWithTheWrongDigestIsFetchedAgain) {
  PromotSystemManagers& manager = NewRun();
  Pump([&] { return AllReady(manager); });
  ASSERT_TRUE(AllReady(manager));
  // Type 0 and resource id "r101_0" make up the name.
  fs::path icon = folder_ / "profile" / "cache" / "promotion" / "0_r101_0.png";
  ASSERT_TRUE(fs::exists(icon));
  // Overwrites the file but keeps its name, so only a check of the contents can tell the next run
  // that it is no longer good.
  std::ofstream(icon, std::ios::trunc) << "damaged";
  int before = Files();
  PromotSystemManagers& again = NewRun();
  Pump([&] { return AllReady(again); });
  EXPECT_TRUE(AllReady(again));
  // Exactly one more request: the damaged file is fetched again and the intact ones still come
  // from the cache.
  EXPECT_EQ(Files(), before + 1);
  // The damaged file held seven bytes, so a size above 100 shows that the new download took its
  // place on disk.
  EXPECT_GT(fs::file_size(icon), 100u);
}

}  // namespace
}  // namespace game
