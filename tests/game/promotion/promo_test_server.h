// A promotion server on loopback for the client's tests: HTTPS with a certificate made when it starts, one thread a
// connection, and a signature check of its own, so the client's signing is tested against code that is not its own.
// Each request is handed to a handler that decides the answer: a reply, a delay, a silence or a closed connection.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/ec.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace game::testing_support {

/// One request as the server read it.
struct PromoRequest {
  // `path` stops before the '?', and `body` is whatever followed the blank line, so it stays empty
  // when the headers never ended.
  std::string method, path, body;
  // Names and values stay as they arrived, without percent-decoding. A part without '=' is
  // dropped, and a repeated name keeps its last value.
  std::map<std::string, std::string> query;
  // Filled in by Parse. A bad signature does not stop the request: it is still recorded and still
  // reaches the handler, which decides what to answer.
  bool signatureGood = false;
};

/// What the server does with a request.
struct PromoAnswer {
  int status = 200;
  std::string body = R"({"code":"0000","msg":"ok"})";
  double delaySeconds = 0;  ///< waits this long before answering
  bool silent = false;      ///< never answers
};

// The handler runs on the connection threads, several at once if connections overlap, so whatever
// it touches must stand concurrent use and outlive the server.
class PromoTestServer {
 public:
  using Handler = std::function<PromoAnswer(const PromoRequest&)>;

  /// Listens on a free loopback port; the certificate it serves is written to `folder`/promo_cert.pem. The
  /// signature of each request is checked with the two secret halves.
  PromoTestServer(const std::filesystem::path& folder, std::string secretId, std::string appKey, Handler handler)
      : secretId_(std::move(secretId)), appKey_(std::move(appKey)), handler_(std::move(handler)) {
    certificateFile_ = folder / "promo_cert.pem";
    // Has to be done before the accepting thread starts, since Serve creates its TLS sessions from
    // tls_. If it throws, no socket or thread exists yet.
    MakeContext();
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    // Zero-filled, so the port is 0 and the system picks a free one. getsockname then writes the
    // chosen port back into the same structure.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // A failed socket() leaves -1 in listener_, which makes bind fail as well, so this one check
    // covers it too.
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(listener_, 16) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
      throw std::runtime_error("the promotion test server could not listen");
    }
    port_ = ntohs(address.sin_port);
    // Started last, because the thread uses the listener, the TLS context and the handler at once.
    acceptor_ = std::thread([this] { Accept(); });
  }
  ~PromoTestServer() {
    // The order matters: the accepting thread is the one that adds to workers_, so it must be
    // finished before the vector is walked, and the listener is closed when nobody polls it any
    // more.
    stop_ = true;
    acceptor_.join();
    for (std::thread& worker : workers_) worker.join();
    ::close(listener_);
  }
  // The threads hold `this`, so the object can be neither copied nor moved.
  PromoTestServer(const PromoTestServer&) = delete;
  PromoTestServer& operator=(const PromoTestServer&) = delete;

  /// "https://127.0.0.1:PORT": the promotion.address setting.
  std::string address() const { return "https://127.0.0.1:" + std::to_string(port_); }
  const std::filesystem::path& certificateFile() const { return certificateFile_; }
  // Returns a copy made under the lock, because connection threads may append while the caller
  // looks through it.
  std::vector<PromoRequest> requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
  }
  // Compares the path without its query. A request is recorded before its handler runs, so one
  // that is delayed or never answered counts too.
  int RequestsTo(const std::string& path) const {
    auto all = requests();
    return static_cast<int>(std::ranges::count(all, path, &PromoRequest::path));
  }

  /// The signature as the server works it out: every character of body, timestamp and secret but spaces, sorted by
  /// UTF-16 code unit, as UTF-8, through SHA-1.
  static std::string ExpectedSign(const std::string& body, const std::string& timestamp, const std::string& secret) {
    std::u16string units;
    std::string joined = body + timestamp + secret;
    for (size_t i = 0; i < joined.size();) {
      unsigned char c = joined[i];
      char32_t cp = c;
      // The lead byte tells how many bytes follow, and the mask keeps its payload bits. For C3 A9,
      // extra is 1, the mask 0x1F leaves 3, and (3 << 6) | 0x29 gives 0xE9.
      int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
      if (extra) cp = c & (0x3F >> extra);
      // The bound keeps a sequence cut off at the end of the text from reading past it.
      for (int k = 1; k <= extra && i + k < joined.size(); ++k) cp = (cp << 6) | (joined[i + k] & 0x3F);
      i += extra + 1;
      if (cp == U' ') continue;
      if (cp >= 0x10000) {
        // Splits a code point above 0xFFFF into two units: 0x1F600 less 0x10000 is 0xF600, whose
        // upper bits give 0xD83D and whose lower ten bits give 0xDE00.
        units.push_back(char16_t(0xD800 + ((cp - 0x10000) >> 10)));
        units.push_back(char16_t(0xDC00 + ((cp - 0x10000) & 0x3FF)));
      } else {
        units.push_back(char16_t(cp));
      }
    }
    // Sorting units is not the same as sorting code points: surrogates, from 0xD800, come before
    // units from 0xE000 up, though the characters they form have higher code points.
    std::sort(units.begin(), units.end());
    std::string sorted;
    for (char16_t unit : units) {  // the bodies of these tests are plain ASCII once escaped
      if (unit < 0x80) {
        sorted += char(unit);
      } else if (unit < 0x800) {
        sorted += char(0xC0 | (unit >> 6));
        sorted += char(0x80 | (unit & 0x3F));
      } else {
        sorted += char(0xE0 | (unit >> 12));
        sorted += char(0x80 | ((unit >> 6) & 0x3F));
        sorted += char(0x80 | (unit & 0x3F));
      }
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_Digest(sorted.data(), sorted.size(), digest, &size, EVP_sha1(), nullptr);
    std::string hex;
    char two[3];
    for (unsigned int k = 0; k < size; ++k) {
      // Two lowercase digits a byte with the leading zero kept, so 0x0A becomes "0a" and the 20
      // bytes of SHA-1 give 40 characters.
      std::snprintf(two, sizeof two, "%02x", digest[k]);
      hex += two;
    }
    return hex;
  }

 private:
  // A new EC key and a self-signed certificate for 127.0.0.1, made with the library.
  void MakeContext() {
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("prime256v1"), &EVP_PKEY_free);
    std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), &X509_free);
    if (!key || !certificate) throw std::runtime_error("the test certificate could not be made");
    // The field counts from zero, so 2 means X.509 version 3, the version that allows the
    // extensions added below.
    X509_set_version(certificate.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
    // Starts a minute in the past, so a small clock difference does not make the new certificate
    // "not yet valid".
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 2 * 86400);
    X509_set_pubkey(certificate.get(), key.get());
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1, -1,
                               0);
    X509_set_issuer_name(certificate.get(), name);
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, certificate.get(), certificate.get(), nullptr, nullptr, 0);
    for (const char* extension : {"subjectAltName", "basicConstraints"}) {
      const char* value = std::string_view(extension) == "subjectAltName" ? "IP:127.0.0.1,DNS:localhost" : "CA:TRUE";
      X509_EXTENSION* made = X509V3_EXT_conf(nullptr, &context, extension, value);
      // X509_add_ext stores a copy, so the extension made here still has to be freed.
      X509_add_ext(certificate.get(), made, -1);
      X509_EXTENSION_free(made);
    }
    // Signing comes after the last change, because the signature covers the fields and extensions
    // set above.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    // Closed when this function returns, so the whole PEM is on disk before the constructor ends
    // and a client can load it.
    std::unique_ptr<FILE, decltype(&std::fclose)> file(std::fopen(certificateFile_.c_str(), "w"), &std::fclose);
    if (!file || PEM_write_X509(file.get(), certificate.get()) != 1) {
      throw std::runtime_error("the test certificate could not be written");
    }
    tls_.reset(SSL_CTX_new(TLS_server_method()));
    if (SSL_CTX_use_certificate(tls_.get(), certificate.get()) != 1 ||
        SSL_CTX_use_PrivateKey(tls_.get(), key.get()) != 1) {
      throw std::runtime_error("the test certificate could not be served");
    }
  }

  void Accept() {
    while (!stop_) {
      pollfd waiting{listener_, POLLIN, 0};
      // Wakes at least every 20 ms to look at stop_. A blocking accept would keep the destructor
      // waiting for a connection that may never come.
      if (::poll(&waiting, 1, 20) <= 0) continue;
      int connection = ::accept(listener_, nullptr, nullptr);
      if (connection < 0) continue;
      // The descriptor is captured by value, as the loop variable is gone when the thread runs. It
      // is closed only after Serve has returned and freed its TLS session.
      workers_.emplace_back([this, connection] {
        Serve(connection);
        ::close(connection);
      });
    }
  }

  // Waits up to `seconds`, or until the server stops.
  void Pause(double seconds) {
    // Sleeps in 5 ms steps, so a long delay or a silent answer does not hold up the destructor's
    // join.
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!stop_ && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }

  void Serve(int connection) {
    // A client that goes quiet makes the handshake or the read fail after two seconds, so the
    // thread ends and can be joined.
    timeval limit{2, 0};
    ::setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    std::unique_ptr<SSL, decltype(&SSL_free)> tls(SSL_new(tls_.get()), &SSL_free);
    SSL_set_fd(tls.get(), connection);
    if (SSL_accept(tls.get()) != 1) {  // the client refused the certificate
      ERR_clear_error();
      return;
    }
    std::string raw;
    // npos means the end of the headers has not been seen, so the loop keeps reading. Once it has,
    // `wanted` is the full size: headers ending at 120 with a length of 30 give 120 + 4 + 30 =
    // 154.
    size_t wanted = std::string::npos;
    char buffer[4096];
    while (raw.size() < wanted) {
      int got = SSL_read(tls.get(), buffer, sizeof buffer);
      // A close or timeout ends the reading, and what has arrived so far is still parsed and
      // recorded.
      if (got <= 0) break;
      raw.append(buffer, got);
      size_t end = raw.find("\r\n\r\n");
      if (wanted == std::string::npos && end != std::string::npos) {
        size_t length = 0;
        // `at < end` ignores the same text inside a body. Without the header the length stays 0
        // and the request ends at the blank line.
        if (size_t at = raw.find("Content-Length: "); at != std::string::npos && at < end) {
          length = std::stoul(raw.substr(at + 16));
        }
        wanted = end + 4 + length;
      }
    }
    PromoRequest request = Parse(raw);
    {
      // Held only for the append, so a slow handler blocks no one who calls requests(), and the
      // handler may call it itself.
      std::lock_guard lock(mutex_);
      requests_.push_back(request);
    }
    PromoAnswer answer = handler_(request);
    if (answer.silent) {
      // Keeps the connection open without a byte until the server stops. Returning at once would
      // look like a closed connection instead.
      Pause(1e9);
      return;
    }
    Pause(answer.delaySeconds);
    std::string reply =
        "HTTP/1.1 " + std::to_string(answer.status) +
        " Answer\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(answer.body.size()) +
        "\r\nConnection: close\r\n\r\n" + answer.body;
    // Writes at most 64 KiB at a time, so a large body still lets stop_ be noticed between pieces.
    for (size_t sent = 0; sent < reply.size() && !stop_;) {
      int put =
          SSL_write(tls.get(), reply.data() + sent, static_cast<int>(std::min<size_t>(reply.size() - sent, 65536)));
      if (put <= 0) break;
      sent += put;
    }
    SSL_shutdown(tls.get());
  }

  PromoRequest Parse(const std::string& raw) const {
    PromoRequest request;
    size_t lineEnd = raw.find("\r\n");
    std::string line = raw.substr(0, lineEnd);
    size_t space = line.find(' ');
    request.method = line.substr(0, space);
    // The target lies between the first and the last space: "GET /a?x=1 HTTP/1.1" gives "/a?x=1".
    std::string target = line.substr(space + 1, line.rfind(' ') - space - 1);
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
    auto value = [&](const char* key) { return request.query.count(key) ? request.query.at(key) : std::string(); };
    // The key must match and a signature must be present before the sums are compared. The secret
    // used is the two halves joined, the id first.
    request.signatureGood = value("appkey") == appKey_ && !value("sign").empty() &&
                            value("sign") == ExpectedSign(request.body, value("timestamp"), secretId_ + appKey_);
    return request;
  }

  std::string secretId_, appKey_;
  Handler handler_;
  std::filesystem::path certificateFile_;
  std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> tls_{nullptr, &SSL_CTX_free};
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread acceptor_;
  std::vector<std::thread> workers_;  // touched only by the accepting thread until it is joined
  // Guards requests_, and is mutable so that the const readers can lock it.
  mutable std::mutex mutex_;
  std::vector<PromoRequest> requests_;
};

}  // namespace game::testing_support
