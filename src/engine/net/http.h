#pragma once
// Asynchronous HTTP. A request is started at once and goes on in the background; the client is polled once a frame,
// so no frame waits for a name lookup, a connection or a reply, and a routine awaits a request with WaitFor.
// Server certificates are always checked; a further trusted certificate can be added but checking is never off.
// Every request has a time-out and a limit on the size of its reply.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/async_request.h"

namespace engine {

class World;

class HttpRequest : public AsyncRequest {
 public:
  bool isDone() const override { return done_; }
  /// 0 to 1: the share of the reply received so far (0 while its size is unknown), 1 once done.
  float progress() const override;

  const std::string& url() const { return url_; }
  /// The reply's bytes, as far as they came; also kept for an HTTP error.
  const std::string& body() const { return body_; }
  /// The HTTP status, such as 200; 0 before a reply and for a local file.
  long status() const { return status_; }
  /// Empty when the request succeeded. An HTTP error (status 400 and up) reads "HTTP 404"; other failures say what
  /// went wrong.
  const std::string& error() const { return error_; }

 private:
  friend class HttpClient;
  std::string url_;
  std::string body_;
  std::string error_;
  long status_ = 0;
  bool done_ = false;
  double expected_ = 0;  // bytes, 0 when unknown
};

class HttpClient {
 public:
  static constexpr double kDefaultTimeoutSeconds = 30;
  static constexpr size_t kDefaultReplyLimit = 16 * 1024 * 1024;

  /// The client of `world`, made on first use and polled after OnFrame of each frame. When the world ends, requests
  /// still in flight are dropped without waiting for them.
  static HttpClient& Of(World& world);

  HttpClient();
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  /// POSTs `body` as it stands; `headers` are lines such as "Content-Type: application/json".
  std::shared_ptr<HttpRequest> Post(const std::string& url, std::string body,
                                    const std::vector<std::string>& headers = {});
  /// GETs an http or https address. Anything else is taken as a local file (a "file://" prefix is dropped), read
  /// at once: the request is done when this returns.
  std::shared_ptr<HttpRequest> Get(const std::string& urlOrPath);

  /// A PEM file of further certificates to trust beside the system's; empty for none. Read at once: a file that
  /// cannot be read makes every later https request fail rather than fall back.
  void SetTrustedCertificates(const std::filesystem::path& pemFile);
  /// Seconds a whole request may take, from start to the last byte of its reply.
  void SetTimeout(double seconds);
  double timeout() const { return timeoutSeconds_; }
  /// Bytes a reply may hold; a longer one is cut off and fails.
  void SetReplyLimit(size_t bytes);
  size_t replyLimit() const { return replyLimit_; }

  /// Advances every request without waiting and finishes those that ended. Called each frame by the world's system.
  void Poll();
  /// Drops every request in flight at once; each is done with the error "cancelled".
  void CancelAll();
  /// The number of requests in flight.
  size_t inFlight() const;

 private:
  struct Impl;
  std::shared_ptr<HttpRequest> Start(const std::string& url, const std::string* postBody,
                                     const std::vector<std::string>& headers);

  std::unique_ptr<Impl> impl_;
  double timeoutSeconds_ = kDefaultTimeoutSeconds;
  size_t replyLimit_ = kDefaultReplyLimit;
};

}  // namespace engine
