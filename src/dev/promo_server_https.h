// A small HTTP server on loopback, over TLS with a certificate made when it starts or over plain TCP, one thread a
// connection. Each request goes to a handler that decides the answer: a reply, a delay, a silence, a reply cut off
// in the middle, or bytes sent as they stand. The development promotion server and the tests of the HTTP and
// promotion clients share it.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace dev {

/// One request as the server read it.
struct HttpsRequest {
  std::string method, path, body;
  std::map<std::string, std::string> query;
  std::string raw;  ///< Head and body as they came.
};

/// What the server does with a request.
struct HttpsAnswer {
  int status = 200;
  std::string body;
  std::string contentType = "application/json";
  double delaySeconds = 0;  ///< Waits this long before answering.
  bool silent = false;      ///< Never answers; the connection stays open until the server stops.
  long cutAfterBytes = -1;  ///< Sends only this many bytes of the reply, then closes: a server dying mid-reply.
  std::string raw;          ///< When set, sent as it stands in place of a reply made from the fields above.
};

/// A whole HTTP reply with `status` and `body`, for a raw answer.
inline std::string RawReply(int status, const std::string& body, const std::string& extraHeaders = "") {
  return "HTTP/1.1 " + std::to_string(status) + " Answer\r\n" + extraHeaders +
         "Content-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

class LoopbackServer {
 public:
  using Handler = std::function<HttpsAnswer(const HttpsRequest&)>;

  struct Options {
    bool tls = true;
    int port = 0;  ///< 0: a free port.
    /// With TLS, the certificate it serves is written here as promo_cert.pem, for the client to trust.
    std::filesystem::path certificateFolder;
  };

  LoopbackServer(Options options, Handler handler) : options_(std::move(options)), handler_(std::move(handler)) {
    // A client that hangs up while a reply is written must not end the process (TLS writes cannot ask for it one
    // send at a time).
    std::signal(SIGPIPE, SIG_IGN);
    if (options_.tls) MakeContext();
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int reuse = 1;
    ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(options_.port));
    socklen_t length = sizeof address;
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(listener_, 64) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
      ::close(listener_);
      throw std::runtime_error("the loopback server could not listen on port " + std::to_string(options_.port));
    }
    port_ = ntohs(address.sin_port);
    acceptor_ = std::thread([this] { Accept(); });
  }
  /// Answers every request with the same bytes; an empty text never answers.
  LoopbackServer(std::string rawReply, Options options)
      : LoopbackServer(std::move(options), [rawReply](const HttpsRequest&) {
          HttpsAnswer answer;
          answer.silent = rawReply.empty();
          answer.raw = rawReply;
          return answer;
        }) {}
  ~LoopbackServer() {
    stop_ = true;
    acceptor_.join();
    for (std::thread& worker : workers_) worker.join();
    ::close(listener_);
  }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  int port() const { return port_; }
  /// "https://127.0.0.1:PORT" (or http), with `path` after it.
  std::string Url(const std::string& path = "") const {
    return std::string(options_.tls ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_) + path;
  }
  const std::filesystem::path& certificateFile() const { return certificateFile_; }
  std::vector<HttpsRequest> requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
  }
  int RequestsTo(const std::string& path) const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(std::ranges::count(requests_, path, &HttpsRequest::path));
  }
  std::string lastRequest() const {
    std::lock_guard lock(mutex_);
    return requests_.empty() ? std::string() : requests_.back().raw;
  }
  /// Connections open now.
  int openConnections() const { return open_; }

 private:
  // A new EC key and a self-signed certificate for 127.0.0.1 and localhost, made with the library.
  void MakeContext() {
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("prime256v1"), &EVP_PKEY_free);
    std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), &X509_free);
    if (!key || !certificate) throw std::runtime_error("the server's certificate could not be made");
    X509_set_version(certificate.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), static_cast<long>(std::time(nullptr)));
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 30L * 86400);
    X509_set_pubkey(certificate.get(), key.get());
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1, -1,
                               0);
    X509_set_issuer_name(certificate.get(), name);
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, certificate.get(), certificate.get(), nullptr, nullptr, 0);
    const std::pair<const char*, const char*> extensions[] = {{"subjectAltName", "IP:127.0.0.1,DNS:localhost"},
                                                              {"basicConstraints", "CA:TRUE"}};
    for (const auto& [extension, value] : extensions) {
      X509_EXTENSION* made = X509V3_EXT_conf(nullptr, &context, extension, value);
      X509_add_ext(certificate.get(), made, -1);
      X509_EXTENSION_free(made);
    }
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    if (!options_.certificateFolder.empty()) {
      std::filesystem::create_directories(options_.certificateFolder);
      certificateFile_ = options_.certificateFolder / "promo_cert.pem";
      std::unique_ptr<FILE, decltype(&std::fclose)> file(std::fopen(certificateFile_.c_str(), "w"), &std::fclose);
      if (!file || PEM_write_X509(file.get(), certificate.get()) != 1) {
        throw std::runtime_error("the server's certificate could not be written to " + certificateFile_.string());
      }
    }
    tls_.reset(SSL_CTX_new(TLS_server_method()));
    if (SSL_CTX_use_certificate(tls_.get(), certificate.get()) != 1 ||
        SSL_CTX_use_PrivateKey(tls_.get(), key.get()) != 1) {
      throw std::runtime_error("the server's certificate could not be served");
    }
  }

  void Accept() {
    while (!stop_) {
      pollfd waiting{listener_, POLLIN, 0};
      if (::poll(&waiting, 1, 20) <= 0) continue;
      int connection = ::accept(listener_, nullptr, nullptr);
      if (connection < 0) continue;
      ++open_;
      workers_.emplace_back([this, connection] {
        Serve(connection);
        ::close(connection);
        --open_;
      });
    }
  }

  // Waits up to `seconds`, or until the server stops.
  void Pause(double seconds) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!stop_ && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }

  void Serve(int connection) {
    timeval limit{5, 0};
    ::setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    ::setsockopt(connection, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    std::unique_ptr<SSL, decltype(&SSL_free)> tls(nullptr, &SSL_free);
    if (tls_) {
      tls.reset(SSL_new(tls_.get()));
      SSL_set_fd(tls.get(), connection);
      if (SSL_accept(tls.get()) != 1) {  // the client refused the certificate
        ERR_clear_error();
        return;
      }
    }
    auto read = [&](char* data, int size) {
      return tls ? SSL_read(tls.get(), data, size) : static_cast<int>(::recv(connection, data, size, 0));
    };
    std::string raw;
    size_t wanted = std::string::npos;
    char buffer[4096];
    while (raw.size() < wanted && raw.size() < (1u << 24)) {
      int got = read(buffer, sizeof buffer);
      if (got <= 0) break;
      raw.append(buffer, static_cast<size_t>(got));
      size_t end = raw.find("\r\n\r\n");
      if (wanted == std::string::npos && end != std::string::npos) {
        size_t length = 0;
        std::string head = raw.substr(0, end);
        std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return std::tolower(c); });
        if (size_t at = head.find("content-length:"); at != std::string::npos) {
          length = std::strtoul(head.c_str() + at + 15, nullptr, 10);
        }
        wanted = end + 4 + length;
      }
    }
    HttpsRequest request = Parse(raw);
    {
      std::lock_guard lock(mutex_);
      requests_.push_back(request);
    }
    HttpsAnswer answer = handler_ ? handler_(request) : HttpsAnswer{};
    if (answer.silent) {
      Pause(1e9);
      return;
    }
    Pause(answer.delaySeconds);
    std::string reply = !answer.raw.empty()
                            ? answer.raw
                            : RawReply(answer.status, answer.body, "Content-Type: " + answer.contentType + "\r\n");
    size_t total =
        answer.cutAfterBytes >= 0 ? std::min(reply.size(), static_cast<size_t>(answer.cutAfterBytes)) : reply.size();
    for (size_t sent = 0; sent < total && !stop_;) {
      int size = static_cast<int>(std::min<size_t>(total - sent, 1 << 16));
      int put =
          tls ? SSL_write(tls.get(), reply.data() + sent, size)
              : static_cast<int>(::send(connection, reply.data() + sent, static_cast<size_t>(size), MSG_NOSIGNAL));
      if (put <= 0) break;
      sent += static_cast<size_t>(put);
    }
    if (tls && answer.cutAfterBytes < 0) SSL_shutdown(tls.get());
  }

  static HttpsRequest Parse(const std::string& raw) {
    HttpsRequest request;
    request.raw = raw;
    std::string line = raw.substr(0, raw.find("\r\n"));
    size_t space = line.find(' ');
    if (space == std::string::npos) return request;
    request.method = line.substr(0, space);
    size_t last = line.rfind(' ');
    std::string target = line.substr(space + 1, last > space ? last - space - 1 : std::string::npos);
    size_t question = target.find('?');
    request.path = target.substr(0, question);
    if (question != std::string::npos) {
      std::string query = target.substr(question + 1);
      for (size_t start = 0; start <= query.size();) {
        size_t amp = query.find('&', start);
        std::string pair = query.substr(start, amp == std::string::npos ? std::string::npos : amp - start);
        size_t equals = pair.find('=');
        if (equals != std::string::npos) request.query[pair.substr(0, equals)] = pair.substr(equals + 1);
        if (amp == std::string::npos) break;
        start = amp + 1;
      }
    }
    if (size_t end = raw.find("\r\n\r\n"); end != std::string::npos) request.body = raw.substr(end + 4);
    return request;
  }

  Options options_;
  Handler handler_;
  std::filesystem::path certificateFile_;
  std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> tls_{nullptr, &SSL_CTX_free};
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> open_{0};
  std::thread acceptor_;
  std::vector<std::thread> workers_;  // touched only by the accepting thread until it is joined
  mutable std::mutex mutex_;
  std::vector<HttpsRequest> requests_;
};

}  // namespace dev
