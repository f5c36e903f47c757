// The promotion client against a real HTTPS server on loopback: signed requests, replies, every way an exchange can
// fail, the single-flight flag and the manager's start-up. No frame may wait for the network.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <thread>

#include "../core/test_world.h"
#include "dev/promo_server.h"
#include "engine/base/log.h"
#include "engine/base/settings.h"
#include "engine/net/http.h"
#include "engine/storage/preferences.h"
#include "game/promotion/client/promot_system_managers.h"
#include "game/promotion/protocol/server_connector.h"

namespace game {
namespace {

using PromoAnswer = dev::HttpsAnswer;
using PromoRequest = dev::HttpsRequest;
using Steady = std::chrono::steady_clock;

constexpr const char* kSecretId = "0123456789abcdef0123456789abcdef";
constexpr const char* kAppKey = "fedcba9876543210fedcba9876543210";
// The reply mixes the forms a value may take: a bare 1, a quoted "0", a list inside a text and a
// key the client does not know. The manager test depends on its account and game ids too.
constexpr const char* kFlagReply =
    R"({"code":"0000","msg":"ok","enable_promote_other":1,"enable_cash_ad_banner":"0","enable_interstitial_pos":"[2, 4]",)"
    R"("account_id":"acc","game_id":"g7","game_url":"https://play.google.com/store/apps/details?id=com.haulyard.game",)"
    R"("some_new_key":{"nested":true}})";

// An empty component that gives the tests something to start routines on.
class Exchanger : public engine::Component {};

// Whether the request carries the sign the server expects of the shared secret.
bool SignatureGood(const PromoRequest& request) {
  // A missing key reads as an empty text, where a plain at() would throw inside the server's
  // handler.
  auto value = [&](const char* key) { return request.query.count(key) ? request.query.at(key) : std::string(); };
  // An empty sign is refused before the comparison. The key used for signing is the secret id
  // followed directly by the app key.
  return value("appkey") == kAppKey && !value("sign").empty() &&
         value("sign") == dev::PromoSign(request.body, value("timestamp"), std::string(kSecretId) + kAppKey);
}

dev::LoopbackServer::Options ServerOptions(const std::filesystem::path& folder) { return {true, 0, folder}; }

// Each test gets its own server, which lives as long as the test, while the world, settings and
// preferences are replaced by every call of Use. The server's request list therefore keeps growing
// across the worlds of one test.
class PromotionServerTest : public ::testing::Test {
 protected:
  // The comma expression creates the folder before the server is handed its path, and folder_ is
  // declared ahead of server_ so that it is already set. The process id keeps test runs going on
  // side by side out of each other's folder.
  PromotionServerTest()
      : folder_(std::filesystem::temp_directory_path() / ("haulyard_promo_" + std::to_string(::getpid()))),
        server_(ServerOptions((std::filesystem::create_directories(folder_), folder_)),
                [this](const PromoRequest& request) { return Answer(request); }) {
    Use(server_.Url());
  }
  ~PromotionServerTest() override {
    world_.reset();
    std::filesystem::remove_all(folder_);
  }

  // A fresh world whose settings point at `address`, trusting the server's certificate.
  void Use(const std::string& address) {
    // The old world holds bare pointers to the settings and preferences, so it has to go before
    // either is replaced.
    world_.reset();
    settings_ = std::make_unique<engine::Settings>();
    for (std::string line : {"promotion.address=" + address, std::string("promotion.secret_id=") + kSecretId,
                             std::string("promotion.app_key=") + kAppKey}) {
      std::string error;
      ASSERT_TRUE(settings_->Apply(line, &error)) << error;
    }
    // Empty preferences mean that the install counts as not yet reported in each new world.
    preferences_ = engine::Preferences::InMemory();
    world_ = std::make_unique<engine::World>(engine::WorldServices{
        .settings = settings_.get(), .preferences = preferences_.get(), .contentDir = testing_support::ContentDir()});
    engine::HttpClient::Of(*world_).SetTrustedCertificates(server_.certificateFile());
    // The component belongs to the world, so this pointer is good only until the next call of Use.
    owner_ = world_->CreateObject("Owner")->AddComponent<Exchanger>();
  }

  PromoAnswer Answer(const PromoRequest& request) {
    // A handler set by a test answers every path, including the flag request. Without one, the
    // flag path gets the full reply and any other path a plain success.
    if (handler) return handler(request);
    if (request.path == "/game/promote/enable") return {200, kFlagReply};
    return {200, R"({"code":"0000","msg":"ok"})"};
  }

  // Runs frames until `done` or `seconds` pass; no single frame may take long.
  void PumpUntil(const std::function<bool()>& done, double seconds = 10) {
    // The condition is checked before each frame, so one that already holds runs none. Running out
    // of time is not reported, so callers must check the outcome themselves. A condition that
    // stays false, with a short time, is how the tests wait for something that must not happen.
    auto start = Steady::now();
    while (!done() && std::chrono::duration<double>(Steady::now() - start).count() < seconds) {
      auto frame = Steady::now();
      world_->Frame(1.0 / 60);
      double took = std::chrono::duration<double>(Steady::now() - frame).count();
      // The maximum carries over from call to call; tests with several cases set it back to 0 for
      // each. The sleep below is not part of the measure.
      longestFrame = std::max(longestFrame, took);
      // The pause leaves the processor to the server. It is shorter than the 1/60 s each frame
      // adds to the world's time, so the world's clock can run ahead of the real one that limits
      // this loop.
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }

  // Declared before server_, whose callback reads it through Answer, so it is constructed first
  // and destroyed last.
  std::function<PromoAnswer(const PromoRequest&)> handler;
  double longestFrame = 0;
  std::filesystem::path folder_;
  dev::LoopbackServer server_;
  std::unique_ptr<engine::Settings> settings_;
  std::unique_ptr<engine::Preferences> preferences_;
  std::unique_ptr<engine::World> world_;
  Exchanger* owner_ = nullptr;
};

// A frame that waited for the network would take the server's delay or the client's time-out (0.6 s for the failure
// cases); the bound stays under that, and well above what a whole frame costs under the sanitizers on a busy machine.
constexpr double kFrameBound = 0.5;

TEST_F(PromotionServerTest, ASignedRequestReachesTheServerAndItsReplyIsRead) {
  std::optional<PromotResponseBodyPromotFlag> reply;
  owner_->StartRoutine(ServerConnector::RequestGamePromotFlag(
      "com.haulyard.game", PromotPlatformType::Android, [&](const PromotResponseBodyPromotFlag& flag) { reply = flag; },
      [](const std::string& text) { ADD_FAILURE() << text; }));
  // The routine runs up to its first wait inside StartRoutine, so the flag is up before any frame.
  EXPECT_TRUE(ServerConnector::inActioning());
  PumpUntil([&] { return reply.has_value(); });
  ASSERT_TRUE(reply);
  EXPECT_FALSE(ServerConnector::inActioning());

  auto seen = server_.requests();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].method, "POST");
  EXPECT_EQ(seen[0].path, "/game/promote/enable");
  // The body holds the message alone; the timestamp, sign and app key travel in the query.
  EXPECT_EQ(seen[0].body, R"({"bundle":"com.haulyard.game","platform":"0"})");
  EXPECT_TRUE(SignatureGood(seen[0])) << seen[0].query["sign"];
  EXPECT_EQ(seen[0].query["appkey"], kAppKey);

  // The lenient reading: 1 for a flag, a bracketed position list; an unknown key is ignored.
  EXPECT_TRUE(reply->enable_promote_other);
  EXPECT_TRUE(reply->ExplainedValueFlag());
  // The reply's list [2, 4] lets these two positions through, and GameFail, which is not on it, is
  // refused.
  EXPECT_TRUE(reply->CheckAllowInterstitialAd(InterstitialAdPosition::GamePlay));
  EXPECT_TRUE(reply->CheckAllowInterstitialAd(InterstitialAdPosition::GameComplete));
  EXPECT_FALSE(reply->CheckAllowInterstitialAd(InterstitialAdPosition::GameFail));
  EXPECT_LT(longestFrame, kFrameBound);
}

TEST_F(PromotionServerTest, EveryFailureReachesTheFailureCallbackAndNoFrameWaits) {
  engine::LogCapture log;
  struct Case {
    const char* name;
    PromoAnswer answer;
    std::string expectedStart;  // of the failure text
    std::string expectedPart;
  };
  const std::string huge(200 * 1024, 'x');
  const Case cases[] = {
      {"error", {500, "server trouble"}, "www.Error:HTTP 500", " www.Text server trouble"},
      {"garbage", {200, "<html>not json"}, " www.Text <html>not json", ""},
      {"refused code", {200, R"({"code":"2001","msg":"unknown game"})"}, " www.Text {\"code\":\"2001\"", ""},
      {"empty reply", {200, ""}, " www.Text ", ""},
      {"huge", {200, huge}, "www.Error:reply larger than", ""},
      {"slow", {.status = 200, .body = R"({"code":"0000"})", .delaySeconds = 3.0}, "www.Error:", ""},
      {"silent", {.silent = true}, "www.Error:", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The new world brings a new client, so the time-out and the reply limit have to be set again
    // for each case.
    Use(server_.Url());
    // The slow case answers after 3 s, well past this time-out.
    engine::HttpClient::Of(*world_).SetTimeout(0.6);
    // The huge reply is 200 KiB, about three times this limit.
    engine::HttpClient::Of(*world_).SetReplyLimit(64 * 1024);
    handler = [&c](const PromoRequest&) { return c.answer; };
    std::vector<std::string> failures;
    bool succeeded = false;
    longestFrame = 0;
    owner_->StartRoutine(ServerConnector::SendGameStartEvent(
        "com.haulyard.game", PromotPlatformType::Android,
        [&](const PromotResponseBodyBaseMessage&) { succeeded = true; },
        [&](const std::string& text) { failures.push_back(text); }));
    PumpUntil([&] { return !failures.empty(); });
    EXPECT_FALSE(succeeded);
    // Exactly one call: a failure must not be reported twice for one exchange.
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_TRUE(failures[0].starts_with(c.expectedStart)) << failures[0].substr(0, 80);
    EXPECT_NE(failures[0].find(c.expectedPart), std::string::npos) << failures[0].substr(0, 80);
    EXPECT_LT(longestFrame, kFrameBound);
  }
  // A reply that came but did not read as a success is logged with its body.
  EXPECT_GE(log.Count("Fail Request:", engine::LogLevel::Error), 3);
}

TEST_F(PromotionServerTest, AnUntrustedOrAbsentServerFails) {
  struct Case {
    const char* name;
    bool trust;
    bool down;
  };
  for (const Case c : {Case{"untrusted", false, false}, Case{"down", true, true}}) {
    SCOPED_TRACE(c.name);
    std::string address = server_.Url();
    if (c.down) {
      // A port that was free a moment ago and has no listener now.
      std::filesystem::create_directories(folder_ / "gone");
      // This server needs a folder of its own because the fixture's server is still using folder_.
      // It ends with the block, so its port is closed before Use is given the address.
      dev::LoopbackServer gone(ServerOptions(folder_ / "gone"), nullptr);
      address = gone.Url();
    }
    Use(address);
    // This takes back the trust that Use has just given, so it has to come after that call.
    if (!c.trust) engine::HttpClient::Of(*world_).SetTrustedCertificates("");
    std::vector<std::string> failures;
    longestFrame = 0;
    owner_->StartRoutine(ServerConnector::RequestGamePromotFlag(
        "com.haulyard.game", PromotPlatformType::Android,
        [](const PromotResponseBodyPromotFlag&) { ADD_FAILURE() << "succeeded"; },
        [&](const std::string& text) { failures.push_back(text); }));
    PumpUntil([&] { return !failures.empty(); });
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_TRUE(failures[0].starts_with("www.Error:")) << failures[0];
    // A failure must lower the flag as well, or each later request would get the waiting notice.
    EXPECT_FALSE(ServerConnector::inActioning());
    EXPECT_LT(longestFrame, kFrameBound);
  }
}

TEST_F(PromotionServerTest, TheSingleFlightFlagNeverHoldsARequestBack) {
  std::vector<std::string> notices;
  int flags = 0;
  auto onFlag = [&](const PromotResponseBodyPromotFlag&) { ++flags; };
  auto fail = [&](const std::string& text) { notices.push_back(text); };
  owner_->StartRoutine(ServerConnector::RequestGamePromotFlag("a", PromotPlatformType::Android, onFlag, fail));
  // No frame runs between the two calls, so the second one finds the flag raised by the first.
  owner_->StartRoutine(ServerConnector::RequestGamePromotFlag("b", PromotPlatformType::Android, onFlag, fail));
  ASSERT_EQ(notices, std::vector<std::string>{"Wait For Last One Request"});  // a notice only: it is still sent
  PumpUntil([&] { return flags == 2; });
  // The notice arrives through the failure callback, yet both requests succeed. A caller must not
  // take a call of that callback as proof that its request has ended.
  EXPECT_EQ(flags, 2);
  EXPECT_EQ(notices.size(), 1u);
  EXPECT_FALSE(ServerConnector::inActioning());
  EXPECT_EQ(server_.RequestsTo("/game/promote/enable"), 2);
}

TEST_F(PromotionServerTest, AnExchangeDoesNotClearTheFlagOfOneItsCallbackStarted) {
  // The flag reply's callback asks for a page of games, which the server keeps waiting for a while. Clearing the
  // flag again after that callback would let a second request for the same page through.
  handler = [](const PromoRequest& request) {
    if (request.path == "/game/promote/enable") return PromoAnswer{200, kFlagReply};
    return PromoAnswer{.status = 200, .body = R"({"code":"0000","games":[]})", .delaySeconds = 0.5};
  };
  bool flagArrived = false, pageArrived = false, flagKeptWhilePageFlies = true;
  auto fail = [](const std::string& text) { ADD_FAILURE() << text; };
  owner_->StartRoutine(ServerConnector::RequestGamePromotFlag(
      "a", PromotPlatformType::Android,
      [&](const PromotResponseBodyPromotFlag&) {
        flagArrived = true;
        // The second request starts inside the first one's callback, while the first exchange is
        // still finishing.
        owner_->StartRoutine(ServerConnector::RequestUnPromotGameList(
            "a", PromotPlatformType::Android, 1, [&](const PromotResponseBodyUnPromotGames&) { pageArrived = true; },
            fail, {PromotResourceType::Icon}));
      },
      fail));
  PumpUntil([&] {
    // The condition also serves as a probe. It runs before every frame, so during the half second
    // in which the page is on its way it notices if the flag drops even once.
    if (flagArrived && !pageArrived && !ServerConnector::inActioning()) flagKeptWhilePageFlies = false;
    return pageArrived;
  });
  EXPECT_TRUE(pageArrived);
  EXPECT_TRUE(flagKeptWhilePageFlies);
  EXPECT_FALSE(ServerConnector::inActioning());
}

TEST_F(PromotionServerTest, TheManagerStartsWithTheFlagAndReportsTheInstallOnce) {
  PromotSystemManagers* manager = PromotSystemManagers::Instance();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->sceneObject().name(), "PromotSystemManagers");
  // Asking again gives the same manager, so there is one for the current world.
  EXPECT_EQ(PromotSystemManagers::Instance(), manager);
  manager->Init("Europe/Some Zone", "English");
  // The server counts the request before the client has read the reply and stored its mark, so
  // waiting for the count alone could end too early.
  PumpUntil([&] { return server_.RequestsTo("/statistic/game/install") == 1 && PromotPrefs::hasSendInstalledEvent(); });

  EXPECT_TRUE(manager->enablePromot());
  // The banner is off because the reply says "0". The next two are not in the reply and keep their
  // defaults, which differ: true for the interstitial, false for the reward interstitial.
  EXPECT_FALSE(manager->enableCashAd_Banner());
  EXPECT_TRUE(manager->enableCashAd_Interstitial());
  EXPECT_FALSE(manager->enableRewardAdInterstitial());
  EXPECT_TRUE(manager->CheckAllowInterstitialAd(InterstitialAdPosition::GamePlay));
  EXPECT_FALSE(manager->CheckAllowInterstitialAd(InterstitialAdPosition::SplashScreen));
  EXPECT_EQ(preferences_->GetString("PromotSystem.HasSendInstallEvent"), "True");
  for (const PromoRequest& request : server_.requests()) {
    EXPECT_TRUE(SignatureGood(request)) << request.path;
    if (request.path == "/statistic/game/install") {
      // The game id comes from the flag's reply, so the install can be reported only after that
      // reply is read. The space in the zone's name is dropped.
      EXPECT_EQ(request.body, R"({"game_id":"g7","country":"Europe/SomeZone","lang":"English"})");
    }
  }

  // A restart asks again and reports the start again, but not the install.
  manager->Init(true);
  // The count of two takes in the start reported after the first Init.
  PumpUntil([&] { return server_.RequestsTo("/statistic/game/start") == 2; });
  // A further 0.3 s gives a wrongly repeated install report time to show up.
  PumpUntil([] { return false; }, 0.3);
  EXPECT_EQ(server_.RequestsTo("/game/promote/enable"), 2);
  EXPECT_EQ(server_.RequestsTo("/statistic/game/install"), 1);
  EXPECT_LT(longestFrame, kFrameBound);
}

TEST_F(PromotionServerTest, AFailedFlagIsAskedOnceMoreUnlessTheServerRefusedTheGame) {
  engine::LogCapture log;
  struct Case {
    PromoAnswer answer;
    int expectedRequests;
  };
  // An HTTP 500 may pass, so the flag is asked for twice in all. Code 2001 is the server's
  // refusal, and asking again is left out.
  for (const Case& c : {Case{{500, "down for now"}, 2}, Case{{200, R"({"code":"2001","msg":"no such game"})"}, 1}}) {
    Use(server_.Url());
    handler = [&c](const PromoRequest&) { return c.answer; };
    // The server outlives the worlds of this loop, so only the increase since this point belongs
    // to the case.
    int before = server_.RequestsTo("/game/promote/enable");
    PromotSystemManagers* manager = PromotSystemManagers::Instance();
    ASSERT_NE(manager, nullptr);
    manager->Init("", "");
    PumpUntil([&] { return server_.RequestsTo("/game/promote/enable") - before == c.expectedRequests; });
    // The first wait ends as soon as the expected number is reached; this one lets a request too
    // many be seen.
    PumpUntil([] { return false; }, 0.4);
    EXPECT_EQ(server_.RequestsTo("/game/promote/enable") - before, c.expectedRequests) << c.answer.body;
    // Without a flag, promotion stays off but the game's own banner stays allowed, and an empty
    // country reads as "Unknown".
    EXPECT_FALSE(manager->enablePromot());
    EXPECT_EQ(manager->country(), "Unknown");
    EXPECT_TRUE(manager->enableCashAd_Banner());
  }
}

TEST_F(PromotionServerTest, WithoutAnAddressNothingIsSentAndEveryAdIsAllowed) {
  engine::LogCapture log;
  Use("");
  PromotSystemManagers* manager = PromotSystemManagers::Instance();
  ASSERT_NE(manager, nullptr);
  manager->Init("Zone", "English");
  std::vector<std::string> failures;
  // The success callback may be null here because this request ends in the failure callback, which
  // is called inside StartRoutine before any frame.
  owner_->StartRoutine(ServerConnector::SendGameStartEvent("x", PromotPlatformType::Android, nullptr,
                                                           [&](const std::string& text) { failures.push_back(text); }));
  EXPECT_EQ(failures.size(), 1u);  // at once
  PumpUntil([] { return false; }, 0.3);
  EXPECT_TRUE(server_.requests().empty());
  EXPECT_FALSE(manager->enablePromot());
  EXPECT_FALSE(manager->IsPromotBannerReady());
  EXPECT_EQ(manager->promotGamesCount(), 0);
  // With no reply to restrict them, all positions asked about are allowed.
  for (auto position : {InterstitialAdPosition::SplashScreen, InterstitialAdPosition::ExitDialog}) {
    EXPECT_TRUE(manager->CheckAllowInterstitialAd(position));
  }
  EXPECT_TRUE(manager->enableCashAd_Banner() && manager->enableCashAd_Interstitial() &&
              manager->enableCashAd_RewardVideo());
  EXPECT_FALSE(manager->enableOfferWall() || manager->enableMoreGameInterstitial());
  // Running without an address is a normal set-up, so it must not log an error.
  EXPECT_EQ(log.Count("", engine::LogLevel::Error), 0);
}

TEST_F(PromotionServerTest, InitForgetsTheReportsThatWereInFlight) {
  // Without an address, Init sends nothing that could fill the fields again before they are
  // checked.
  Use("");
  PromotSystemManagers* manager = PromotSystemManagers::Instance();
  ASSERT_NE(manager, nullptr);
  // The fields are filled by hand, as though reports were on their way when Init is called.
  manager->nowSendFirstClickData = std::make_shared<InnerInstallOtherRecordData>();
  manager->nowSendEachClickData = std::make_shared<InnerInstallOtherRecordData>();
  manager->nowSendInstallOtherData = std::make_shared<InnerInstallOtherRecordData>();
  manager->currentClickEventIds.emplace_back("g1", std::vector<std::string>{"r1"});
  manager->Init(false);
  EXPECT_EQ(manager->nowSendFirstClickData, nullptr);
  EXPECT_EQ(manager->nowSendEachClickData, nullptr);
  EXPECT_EQ(manager->nowSendInstallOtherData, nullptr);
  EXPECT_TRUE(manager->currentClickEventIds.empty());
}

}  // namespace
}  // namespace game
