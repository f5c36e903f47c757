// The promotion messages, their lenient reading and the request signature; the stored click records; store pages.
#include <gtest/gtest.h>

#include "../core/test_world.h"
#include "dev/promo_server.h"
#include "engine/base/log.h"
#include "engine/device/installed_applications.h"
#include "game/promotion/client/promot_platform.h"
#include "game/promotion/protocol/json_custom.h"
#include "game/promotion/protocol/promot_debug.h"
#include "game/promotion/protocol/promot_prefs.h"
#include "game/promotion/protocol/server_connector.h"

namespace game {
namespace {

// Each reader here takes text in whatever form the server sends it and falls back to a default
// instead of failing the reply: false for a flag, 0 for a number, Icon for a resource type.
TEST(PromotJson, LenientTextsReadAsFlagsNumbersListsAndTypes) {
  engine::LogCapture log;
  struct FlagCase {
    const char* text;
    bool expected;
  };
  // Surrounding spaces and letter case do not matter, but the words for true are few: "yes" and
  // "2" read as false, so a non-zero number is not enough.
  for (const FlagCase& c :
       {FlagCase{" On ", true}, {"1", true}, {"TRUE", true}, {"yes", false}, {"2", false}, {"0", false}}) {
    EXPECT_EQ(JsonCustom::StringForceToBool(c.text), c.expected) << c.text;
  }
  // The second argument is what an empty text reads as.
  EXPECT_TRUE(JsonCustom::StringForceToBool("", true));

  struct ListCase {
    const char* text;
    std::vector<int> expected;
  };
  // A list may come in brackets or wrapped in quotes. An empty piece beside a comma counts as 0,
  // so "1," splits into "1" and "" and gives {1, 0}, while a wholly empty text gives no elements.
  // A lone quote is not empty: with the quote dropped, one empty piece is left and reads as 0.
  for (const ListCase& c : {ListCase{"[1, 2, 3]", {1, 2, 3}},
                            {"\"1,2,3\"", {1, 2, 3}},
                            {"", {}},
                            {"1,", {1, 0}},
                            {"1,,3", {1, 0, 3}},
                            {"\"", {0}}}) {
    EXPECT_EQ(JsonCustom::StringForceToListInt(c.text), c.expected) << c.text;
  }

  EXPECT_EQ(JsonCustom::StringForceToEnum("ShortVideo"), PromotResourceType::ShortVideo);
  EXPECT_EQ(JsonCustom::StringForceToEnum("4"), PromotResourceType::ShortVideo);
  // Cleared so that the count covers the two failing texts alone. A name must match in letter case
  // too, which is why "shortvideo" is not ShortVideo.
  log.Clear();
  EXPECT_EQ(JsonCustom::StringForceToEnum("shortvideo"), PromotResourceType::Icon);
  EXPECT_EQ(JsonCustom::StringForceToEnum("7"), PromotResourceType::Icon);
  EXPECT_EQ(log.Count("", engine::LogLevel::Error), 2);  // the name fails as a number, 7 as a member
  EXPECT_FLOAT_EQ(JsonCustom::StringForceToFloat(" 4.5 "), 4.5f);
  EXPECT_EQ(JsonCustom::StringForceToInt("x"), 0);
}

TEST(PromotJson, OneMalformedMemberDoesNotLoseTheReply) {
  engine::LogCapture log;
  bool read = false;
  auto games = JsonCustom::ToObject<PromotResponseBodyOnPromotGames>(
      R"({"code":"0000","new_member":[1,2],"special_games":[{"name":"Dig &amp; Haul","game_id":"7",
          "interstitial":1,"rating_value":"4.04","install":" 1000 - 5000","resources":[
          {"resource_id":"12","resource_type":"ShortVideo","name":"clip.final.mp4"},
          {"resource_id":"","resource_type":"4","name":"clip.final.mp4"},
          {"resource_id":"9","resource_type":"nonsense","name":""}]}],"inner_games":null})",
      read);
  ASSERT_TRUE(read && games);
  // The values below are those the reply holds once ExplainValues has run over it.
  games->ExplainValues();
  const PromotResponseGameInfoAndResource& game = games->special_games.at(0);
  EXPECT_EQ(game.name, "Dig & Haul");
  EXPECT_TRUE(game.interstitial);
  EXPECT_FLOAT_EQ(game.rating_value, 4.04f);
  // The rating is shown with one decimal, so 4.04 becomes 4.0. Of an install range only the lower
  // end is shown, without its spaces.
  EXPECT_EQ(game.GetRatingValueShowString(), "(4.0)");
  EXPECT_EQ(game.GetInstallCountShowString(), "(1000)");
  ASSERT_EQ(game.resources.size(), 3u);
  // A cache name is the type's number, the resource id and the extension after the last dot, so
  // clip.final.mp4 with id 12 gives 4_12.mp4. Without an id the whole name stands in for it.
  // Without a name the result is empty even though the third resource has id 9.
  EXPECT_EQ(game.resources[0].GetCacheFileName(), "4_12.mp4");
  EXPECT_EQ(game.resources[1].GetCacheFileName(), "4_clip.final.mp4");
  EXPECT_EQ(game.resources[2].resource_type, PromotResourceType::Icon);
  EXPECT_EQ(game.resources[2].GetCacheFileName(), "");
  // The one error is the type "nonsense". The array under an unknown key, the null list and the
  // empty id are passed over silently.
  EXPECT_EQ(log.Count("", engine::LogLevel::Error), 1);

  std::vector<PromotResponseGameInfoAndResource> list;
  // Five blank inner games are added to show that they do not raise the result, which stays at 1,
  // as many as there are special games.
  games->inner_games.resize(5);
  EXPECT_EQ(games->SetPromotGameList(list), 1);
  EXPECT_TRUE(games->CheckIfInSpecialGameList("7"));

  // A number where a text belongs fails the whole read.
  log.Clear();
  EXPECT_FALSE(JsonCustom::ToObject<PromotResponseBodyBaseMessage>(R"({"code":1})", read));
  // The first call left this flag true, so a failed read must set it to false itself; callers may
  // reuse the variable.
  EXPECT_FALSE(read);
  EXPECT_EQ(log.Count("Json To ", engine::LogLevel::Error), 1);
}

TEST(PromotJson, BodiesAreCompactPlainAsciiAndTheSignIgnoresOrderAndSpaces) {
  // Text outside ASCII is written as UTF-16 escapes with capital hex digits. U+00E9 needs one
  // unit, while U+1F69A lies beyond 16 bits and becomes the surrogate pair D83D DE9A.
  PromotEventBodyGameFavorite body{"g \"1\"\\", {"caf\xc3\xa9", "tab\tline\n", "\xf0\x9f\x9a\x9a"}};
  EXPECT_EQ(JsonCustom::ToJson(body), R"({"game_id":"g \"1\"\\","tags":["caf\u00E9","tab\tline\n","\uD83D\uDE9A"]})");
  PromotRequestBodyResourceTypeAndPage page("com.x", PromotPlatformType::IOS,
                                            {PromotResourceType::Icon, PromotResourceType::BroadcastVideo}, 3);
  // Enum values and the page number travel as quoted numbers, also inside the list.
  EXPECT_EQ(JsonCustom::ToJson(page), R"({"bundle":"com.x","platform":"1","resource_type":["0","102"],"page":"3"})");

  std::string sign = ServerConnector::GetSign(R"({"a":"b c","d":"e"})", "1700000000000", "secret");
  EXPECT_EQ(sign.size(), 40u);
  // The members are swapped, the space is gone and the last two arguments have traded places, yet
  // the sign is the same.
  EXPECT_EQ(ServerConnector::GetSign(R"({"d":"e","a":"bc"})", "secret", "1700000000000"), sign);
  // The server side must reach the same sign from the same request, so a change to either
  // calculation needs the other changed with it.
  EXPECT_EQ(sign, dev::PromoSign(R"({"a":"b c","d":"e"})", "1700000000000", "secret"));
  EXPECT_NE(ServerConnector::GetSign(R"({"a":"b c","d":"f"})", "1700000000000", "secret"), sign);

  // The logged form drops the scheme and host and masks the key, while the timestamp and sign stay
  // readable.
  EXPECT_EQ(ServerConnector::LoggedQuery("https://h:8090/game/x?timestamp=1&sign=ab&appkey=fedcba"),
            "/game/x?timestamp=1&sign=ab&appkey=***");
}

// The event needs its own copy of the ids. If it referred to the card's list, clearing the card
// before sending would empty the event as well.
TEST(PromotJson, AnEventKeepsTheResourceIdsTheCardHadWhenQueued) {
  std::vector<std::string> cardIds{"r1", "r2"};
  PromotEventBodyPromotIDs event("g1", cardIds);
  cardIds.clear();
  EXPECT_EQ(event.resource_ids, (std::vector<std::string>{"r1", "r2"}));
}

TEST(PromotDebugLog, ChattyLinesWaitForTheSwitchAndBracesStay) {
  testing_support::TestWorld world;
  engine::LogCapture log;
  PromotDebug::Log("hidden {0}");
  EXPECT_EQ(log.Count("hidden"), 0);
  // This line is written as a warning whether or not the switch is on. The text is not treated as
  // a format string, so {0} comes out as it went in.
  PromotDebug::LogToDoTestInfo("shown {0}");
  EXPECT_EQ(log.Count("PromotSystem:\t <- todo test log -> shown {0} -> Time:", engine::LogLevel::Warning), 1);
  PromotDebug::SetDebug(true);
  PromotDebug::Log("now {1}");
  EXPECT_EQ(log.Count("now {1}"), 1);
}

TEST(PromotPrefsStore, RecordsSurviveARunAndADamagedListStartsAfresh) {
  testing_support::TestWorld world;
  EXPECT_FALSE(PromotPrefs::hasSendInstalledEvent());
  PromotPrefs::SetHasSendInstalledEvent(true);
  EXPECT_EQ(world.preferences().GetString("PromotSystem.HasSendInstallEvent"), "True");
  // Reading ignores letter case but takes only the word, so "1" is false here although
  // JsonCustom::StringForceToBool accepts it.
  for (const auto& [text, expected] : {std::pair{"tRuE", true}, {"1", false}}) {
    world.preferences().SetString("PromotSystem.HasSendInstallEvent", text);
    EXPECT_EQ(PromotPrefs::hasSendInstalledEvent(), expected) << text;
  }

  PromotResponseGameInfo game;
  game.game_id = "g1";
  game.name = "Dig";
  game.url = "https://play.google.com/store/apps/details?id=com.dig";
  auto card = PromotPrefs::AddInnerInstallOtherClickEvent(&game, "acc", "", "");
  // The returned record is the one in the list, not a copy, so this change is stored by the save
  // that follows.
  card->hasSendInnerFirstClick = true;
  PromotPrefs::SaveInnerInstallOtheRecordData();
  auto broadcast = PromotPrefs::AddBroadcastFirstClickEvent("me", "b9");
  EXPECT_EQ(broadcast->showBroadcast_game_id, "me");
  EXPECT_EQ(broadcast->promot_game_id, "");
  // With no promoted game on the record, the id to send falls back to the game that showed the
  // broadcast.
  EXPECT_EQ(broadcast->GetSendGameId(), "me");
  EXPECT_EQ(card->GetSendGameId(), "g1");

  std::string stored = world.preferences().GetString("PromotSystem.InnerInstallOtherRecordDatas");
  world.preferences().SetString("PromotSystem.InnerFirstClickRecordDatas", "[{broken");
  {
    // The next run reads what this one stored.
    auto preferences = engine::Preferences::InMemory();
    preferences->SetString("PromotSystem.InnerInstallOtherRecordDatas", stored);
    preferences->SetString("PromotSystem.InnerFirstClickRecordDatas", "[{broken");
    // The new world has read nothing yet, so its records must come from the stored text. It is
    // declared after the preferences because it holds a bare pointer to them and has to be
    // destroyed first.
    engine::World next(engine::WorldServices{.preferences = preferences.get()});
    engine::LogCapture log;
    auto again = PromotPrefs::CheckHasRecordInnerInstallOtherClickEvent("g1");
    ASSERT_NE(again, nullptr);
    // Comparing the JSON covers every member that is stored, not just the one changed above.
    EXPECT_EQ(JsonCustom::ToJson(*again), JsonCustom::ToJson(*card));
    EXPECT_TRUE(again->hasSendInnerFirstClick);
    EXPECT_TRUE(PromotPrefs::GetInnerFirstClickRecordData().empty());
    EXPECT_EQ(log.Count("Json To ", engine::LogLevel::Error), 1);
    // Adding to the list that started empty writes it out whole, which replaces the damaged text.
    PromotPrefs::AddInnerFirstClickEvent(&game, "acc", "", "");
    EXPECT_EQ(preferences->GetString("PromotSystem.InnerFirstClickRecordDatas").find("broken"), std::string::npos);
  }
}

TEST(PromotStorePages, AddressesTakeTheStoreAppFormAndNameTheirIds) {
  testing_support::TestWorld world;
  engine::LogCapture log;
  struct Case {
    std::string url, converted, id;
  };
  // The id is everything after "id=", so "&hl=de" stays part of it. Letter case is ignored in
  // "DETAILS?ID". A developer page turns into a publisher search, the "dev" page keeps its
  // address, and an address without an id is its own id.
  const Case cases[] = {
      {"https://play.google.com/store/apps/details?id=com.dig&hl=de", "market://details?id=com.dig&hl=de",
       "com.dig&hl=de"},
      {"https://play.google.com/store/apps/DETAILS?ID=com.dig", "market://details?id=com.dig", "com.dig"},
      {"market://search?q=pub:Haul Works", "market://search?q=pub:Haul Works", "Haul Works"},
      {"https://play.google.com/store/apps/developer?id=Haul", "market://search?q=pub:Haul", "Haul"},
      {"https://play.google.com/store/apps/dev?id=123", "https://play.google.com/store/apps/dev?id=123", "123"},
      {"https://example.com/page", "https://example.com/page", "https://example.com/page"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PromotPlatform::CheckTargetUrl(c.url, PromotPlatformType::Android), c.converted) << c.url;
    EXPECT_EQ(PromotPlatform::GetTargetId(c.url, PromotPlatformType::Android), c.id) << c.url;
  }
  EXPECT_EQ(PromotPlatform::CheckTargetUrl("x", PromotPlatformType::Android_TapTap), "x");
  EXPECT_FALSE(PromotPlatform::OpenMarketPage(""));
  // A link from the server opens only a web or store page.
  for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "/usr/bin/true", "intent://x"}) {
    EXPECT_FALSE(PromotPlatform::OpenMarketPage(refused)) << refused;
  }
  for (const char* opened : {"https://example.com/page", "https://play.google.com/store/apps/details?id=com.dig"}) {
    EXPECT_TRUE(PromotPlatform::OpenMarketPage(opened)) << opened;
  }

  // Installed answers come from the device's list and are remembered for the run.
  const std::filesystem::path list = std::filesystem::temp_directory_path() / "haulyard_promo_installed.txt";
  // The temporary stream closes at the end of this statement, so the file is complete before
  // SetFile is given its path.
  std::ofstream(list) << "com.dig\n";
  auto& installed = engine::InstalledApplications::Of(world.world());
  installed.SetFile(list);
  std::string url = "https://play.google.com/store/apps/details?id=com.dig";
  EXPECT_TRUE(PromotPlatform::IsInstalled(PromotPlatformType::Android, url, 0));
  // The whole id is compared: com.dig2 is not installed just because com.dig is.
  EXPECT_FALSE(PromotPlatform::IsInstalled(PromotPlatformType::Android, url + "2", 0));
  std::filesystem::remove(list);
  installed.Reload();
  // The list is gone and reloaded by now, so this answer can only be the remembered one.
  EXPECT_TRUE(PromotPlatform::IsInstalled(PromotPlatformType::Android, url, 0));
  log.Clear();
  // This platform has no such check, so it answers false and logs an error even for an application
  // found installed above.
  EXPECT_FALSE(PromotPlatform::IsInstalled(PromotPlatformType::Android_TapTap, url, 0));
  EXPECT_EQ(log.Count("didn't integrate IsInstalled", engine::LogLevel::Error), 1);
}

}  // namespace
}  // namespace game
