/*
 * Runs the HTTP client against loopback servers that send a fixed raw reply, over plain HTTP or
 * HTTPS. The client works without blocking: Get and Post return a shared request, and repeated
 * Poll calls, made by the tests or by the frames of a world, carry it to its end. The tests cover
 * certificates, redirects, size limits, time-outs, local files, routines that wait for a reply,
 * and shutdown with requests still open.
 */
#include "engine/net/http.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

#include "../scene/world_fixture.h"
#include "../temp_folder.h"
#include "dev/promo_server_https.h"

namespace engine {
namespace {

using dev::LoopbackServer;
std::string Reply(int status, const std::string& body) { return dev::RawReply(status, body); }
// The first field chooses between plain HTTP and HTTPS.
LoopbackServer::Options Plain() { return {false, 0, {}}; }
LoopbackServer::Options Secure(const std::filesystem::path& folder) { return {true, 0, folder}; }
using Steady = std::chrono::steady_clock;

double SecondsSince(Steady::time_point start) { return std::chrono::duration<double>(Steady::now() - start).count(); }

// Polls as frames would until the request is done; fails if any one poll waits or it never ends. The bound leaves
// room for a handshake's own work under the sanitizers, and is below the silent server's time-out.
void Await(HttpClient& client, const HttpRequest& request, double limitSeconds = 10) {
  auto start = Steady::now();
  while (!request.isDone() && SecondsSince(start) < limitSeconds) {
    auto frame = Steady::now();
    client.Poll();
    EXPECT_LT(SecondsSince(frame), 0.2) << "a poll waited";
    // Gives the server time to answer instead of spinning.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  // A fatal failure returns from this helper only; the calling test carries on with its own
  // checks.
  ASSERT_TRUE(request.isDone()) << request.url();
}

class HttpsTest : public ::testing::Test {
 protected:
  TempFolder folder;
};

TEST_F(HttpsTest, TrustsTheFurtherCertificateAndNothingElse) {
  LoopbackServer server(Reply(200, R"({"code":"0000"})"), Secure(folder.path()));
  HttpClient trusting;
  trusting.SetTrustedCertificates(server.certificateFile());
  auto good = trusting.Post(server.Url("/game/x?sign=1"), R"({"a":1})", {"Content-Type: application/json"});
  Await(trusting, *good);
  EXPECT_EQ(good->error(), "");
  EXPECT_EQ(good->status(), 200);
  EXPECT_EQ(good->body(), R"({"code":"0000"})");
  EXPECT_FLOAT_EQ(good->progress(), 1);
  std::string seen = server.lastRequest();
  EXPECT_NE(seen.find("POST /game/x?sign=1 HTTP/1.1"), std::string::npos) << seen;
  EXPECT_NE(seen.find("Content-Type: application/json"), std::string::npos) << seen;
  // The blank line ends the headers, so the body must follow it directly and be the last thing
  // sent.
  EXPECT_TRUE(seen.ends_with("\r\n\r\n{\"a\":1}")) << seen;

  // The same server with a client that was not given its certificate: the request must fail and
  // hand over no body.
  HttpClient plain;
  auto refused = plain.Get(server.Url());
  Await(plain, *refused);
  EXPECT_NE(refused->error().find("certificate"), std::string::npos) << refused->error();
  EXPECT_EQ(refused->body(), "");
}

TEST_F(HttpsTest, ASecureRequestIsNotRedirectedToAPlainOne) {
  LoopbackServer plain(Reply(200, "plain"), Plain());
  // The redirect leads to a server that is running and would answer, so a client that followed it
  // would succeed visibly.
  LoopbackServer secure("HTTP/1.1 302 Found\r\nLocation: " + plain.Url() + "\r\nContent-Length: 0\r\n\r\n",
                        Secure(folder.path()));
  HttpClient client;
  client.SetTrustedCertificates(secure.certificateFile());
  auto request = client.Get(secure.Url());
  Await(client, *request);
  EXPECT_NE(request->error(), "");
  EXPECT_EQ(request->body(), "");
  // The plain server saw no request at all, so the redirect was refused before anything was sent
  // to it.
  EXPECT_EQ(plain.lastRequest(), "");
}

TEST_F(HttpsTest, AnUnreadableCertificateFileFailsRatherThanFallsBack) {
  LogCapture log;
  HttpClient client;
  client.SetTrustedCertificates(folder / "missing.pem");
  auto request = client.Get("https://127.0.0.1:1/");
  // The request is finished as soon as it is returned, without a poll, and its error names the
  // file.
  EXPECT_TRUE(request->isDone());
  EXPECT_NE(request->error().find("missing.pem"), std::string::npos);
}

TEST(Http, ErrorsHoldTheStatusAndHugeRepliesAreCutOff) {
  struct Case {
    std::string reply, error;
  };
  std::string big(5000, 'z');
  // The limit is inclusive: 4096 bytes pass and 5000 fail. It has to hold both when the length is
  // announced and when it is not.
  const Case cases[] = {
      {Reply(404, "not here"), "HTTP 404"},
      {Reply(500, ""), "HTTP 500"},
      {Reply(200, big), "reply larger than 4096 bytes"},
      // No length given: the limit holds while the bytes come.
      {"HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + big, "reply larger than 4096 bytes"},
      {Reply(200, std::string(4096, 'y')), ""},
  };
  for (const Case& c : cases) {
    LoopbackServer server(c.reply, Plain());
    HttpClient client;
    client.SetReplyLimit(4096);
    auto request = client.Get(server.Url());
    Await(client, *request);
    EXPECT_EQ(request->error(), c.error) << c.reply.substr(0, 40);
    // Holds for the failed replies too, so no oversized body is left in the request.
    EXPECT_LE(request->body().size(), 4096u);
  }
}

TEST(Http, ASilentServerTimesOutWithoutHoldingAFrame) {
  LoopbackServer server("", Plain());
  HttpClient client;
  client.SetTimeout(0.3);
  auto start = Steady::now();
  auto request = client.Get(server.Url());
  Await(client, *request);
  // Slightly under the 0.3 s time-out to allow for timer slack, but enough to show that the
  // request did not fail at once.
  EXPECT_GE(SecondsSince(start), 0.25);
  EXPECT_NE(request->error(), "");
  // A request that timed out is also dropped from the client's own list.
  EXPECT_EQ(client.inFlight(), 0u);
}

TEST(Http, LocalFilesAreReadWithTheirLimit) {
  TempFolder folder;
  std::ofstream(folder / "list.txt") << "hello";
  HttpClient client;
  auto request = client.Get((folder / "list.txt").string());
  // Local files are read within Get, so no polling is needed.
  EXPECT_TRUE(request->isDone());
  EXPECT_EQ(request->error(), "");
  EXPECT_EQ(request->body(), "hello");
  EXPECT_EQ(client.Get("file://" + (folder / "list.txt").string())->body(), "hello");
  EXPECT_NE(client.Get((folder / "none.txt").string())->error(), "");
  client.SetReplyLimit(3);
  // The reply limit covers files as well: "hello" has 5 bytes, over the 3 allowed.
  EXPECT_EQ(client.Get((folder / "list.txt").string())->error(), "reply larger than 3 bytes");
  EXPECT_EQ(client.Get("ftp://127.0.0.1/x")->error(), "unsupported address ftp://127.0.0.1/x");
}

// Component whose routine suspends until the request is done and then copies its body, so reply
// doubles as the sign that the routine has finished.
class Fetcher : public Component {
 public:
  // Taken by value, so the routine's own frame keeps the request alive while it is suspended.
  Routine Fetch(std::shared_ptr<HttpRequest> request) {
    co_await WaitFor(request);
    reply = request->body();
  }
  std::string reply;
};

class HttpWorldTest : public testing::WorldTest {};

TEST_F(HttpWorldTest, ARoutineAwaitsARequestPolledByTheFrames) {
  LoopbackServer server(Reply(200, "pong"), Plain());
  auto* fetcher = world->CreateObject("Fetcher")->AddComponent<Fetcher>();
  fetcher->StartRoutine(fetcher->Fetch(HttpClient::Of(*world).Get(server.Url())));
  auto start = Steady::now();
  // Nothing here polls the client; the world's frames do that and resume the routine. The ten
  // seconds keep a lost reply from hanging the test.
  while (fetcher->reply.empty() && SecondsSince(start) < 10) {
    Frames();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_EQ(fetcher->reply, "pong");
}

TEST_F(HttpWorldTest, EndingTheWorldDropsRequestsInFlightAtOnce) {
  LoopbackServer server("", Plain());
  HttpClient& client = HttpClient::Of(*world);
  auto request = client.Get(server.Url());
  // Names under .invalid never resolve, so a lookup may still be under way when the world ends.
  auto unresolved = client.Get("http://name.that.does.not.resolve.invalid/");
  // A few frames let both requests get started before the world goes.
  Frames(3);
  auto start = Steady::now();
  // Ends the client along with the world, so the reference to it must not be used after this. The
  // requests are shared and can still be read.
  world.reset();
  // Shutdown may not wait for a lookup or a time-out.
  EXPECT_LT(SecondsSince(start), 0.5);
  EXPECT_TRUE(request->isDone());
  EXPECT_EQ(request->error(), "cancelled");
  // Its error text is left open, since the lookup may have failed by itself before the world
  // ended.
  EXPECT_TRUE(unresolved->isDone());
}

}  // namespace
}  // namespace engine
