/*
 * Binds a socket to a free loopback port and answers connections one at a time from a single
 * background thread, sending each the same fixed bytes once its request has been read. The
 * constructor is already listening when it starts the thread, so port() and Url() can go to a
 * client at once. The last request is passed back to the test under a mutex, and the atomic stop
 * flag goes the other way. The destructor sets that flag and joins the thread before it closes
 * sockets the thread may be using.
 */
#pragma once
// A tiny HTTP server on loopback for the client's tests: it answers every connection with one canned reply, over TLS
// with a certificate made when the test runs, or over plain TCP. An empty reply means it takes connections and never
// answers.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace engine::testing {

/// A self-signed certificate for 127.0.0.1 and localhost, written into `folder` as cert.pem and key.pem.
inline void MakeCertificate(const std::filesystem::path& folder) {
  // The single quotes keep a folder with spaces in one argument. -nodes leaves the key
  // unencrypted, so the server can load it without a passphrase.
  std::string command =
      "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 -subj "
      "/CN=localhost -addext subjectAltName=IP:127.0.0.1,DNS:localhost -keyout '" +
      (folder / "key.pem").string() + "' -out '" + (folder / "cert.pem").string() + "' > /dev/null 2>&1";
  if (std::system(command.c_str()) != 0) throw std::runtime_error("openssl could not make a certificate");
}

class LoopbackServer {
 public:
  /// Serves `reply` over TLS with the certificate in `certificateFolder`, or over plain TCP when that is empty.
  explicit LoopbackServer(std::string reply, const std::filesystem::path& certificateFolder = {})
      : reply_(std::move(reply)) {
    // With no folder tls_ stays null, and that null is what Url() and Answer() test to choose
    // plain TCP.
    if (!certificateFolder.empty()) {
      tls_.reset(SSL_CTX_new(TLS_server_method()));
      // The certificate goes in first, so loading the key also checks that the two belong
      // together.
      if (SSL_CTX_use_certificate_file(tls_.get(), (certificateFolder / "cert.pem").c_str(), SSL_FILETYPE_PEM) != 1 ||
          SSL_CTX_use_PrivateKey_file(tls_.get(), (certificateFolder / "key.pem").c_str(), SSL_FILETYPE_PEM) != 1) {
        throw std::runtime_error("the test certificate could not be loaded");
      }
    }
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The port is still zero here, so bind picks a free one and getsockname writes it back into
    // `address`.
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(listener_, 16) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
      throw std::runtime_error("the test server could not listen");
    }
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }
  ~LoopbackServer() {
    // The order matters: Serve() polls listener_ and fills silent_ without a lock, so both are
    // left alone until the join returns.
    stop_ = true;
    thread_.join();
    for (int connection : silent_) ::close(connection);
    ::close(listener_);
  }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  int port() const { return port_; }
  std::string Url(const std::string& path = "/") const {
    return std::string(tls_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_) + path;
  }
  /// The last request as it came, head and body.
  std::string lastRequest() const {
    std::lock_guard lock(mutex_);
    return lastRequest_;
  }

 private:
  void Serve() {
    while (!stop_) {
      pollfd waiting{listener_, POLLIN, 0};
      // The 20 ms timeout lets the loop look at stop_ again even when nobody connects.
      if (::poll(&waiting, 1, 20) <= 0) continue;
      int connection = ::accept(listener_, nullptr, nullptr);
      if (connection < 0) continue;
      if (reply_.empty()) {
        // Kept open on purpose: closing it would end the client's wait at once. Over TLS not even
        // the handshake is answered.
        silent_.push_back(connection);
        continue;
      }
      // A client that stalls makes a read or write fail after two seconds, so it can't hold up the
      // destructor's join for good.
      timeval limit{2, 0};
      ::setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
      ::setsockopt(connection, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
      Answer(connection);
      ::close(connection);
    }
  }

  void Answer(int connection) {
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
    std::string request;
    // npos stands for a length not known yet. With the blank line at 76 and Content-Length 5,
    // `wanted` becomes 76 + 4 + 5 = 85.
    size_t wanted = std::string::npos;
    char buffer[4096];
    while (request.size() < wanted) {
      int got = read(buffer, sizeof buffer);
      if (got <= 0) break;
      request.append(buffer, got);
      size_t end = request.find("\r\n\r\n");
      if (wanted == std::string::npos && end != std::string::npos) {
        size_t length = 0;
        // The 16 skips "Content-Length: ", matched in exactly this case. `at < end` ignores the
        // same words in a body; without the header the body counts as empty.
        if (size_t at = request.find("Content-Length: "); at != std::string::npos && at < end) {
          length = std::stoul(request.substr(at + 16));
        }
        wanted = end + 4 + length;
      }
    }
    {
      std::lock_guard lock(mutex_);
      lastRequest_ = request;
    }
    for (size_t sent = 0; sent < reply_.size();) {
      int size = static_cast<int>(std::min<size_t>(reply_.size() - sent, 1 << 16));
      int put = tls ? SSL_write(tls.get(), reply_.data() + sent, size)
                    : static_cast<int>(::send(connection, reply_.data() + sent, size, MSG_NOSIGNAL));
      if (put <= 0) break;
      sent += put;
    }
    // Tells the client that the stream ended here by intent and was not cut off.
    if (tls) SSL_shutdown(tls.get());
  }

  std::string reply_;
  std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> tls_{nullptr, &SSL_CTX_free};
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::vector<int> silent_;
  mutable std::mutex mutex_;
  std::string lastRequest_;
  std::thread thread_;
};

/// A whole HTTP reply with `status` and `body`.
inline std::string Reply(int status, const std::string& body) {
  return "HTTP/1.1 " + std::to_string(status) + " Whatever\r\nContent-Length: " + std::to_string(body.size()) +
         "\r\nConnection: close\r\n\r\n" + body;
}

}  // namespace engine::testing
