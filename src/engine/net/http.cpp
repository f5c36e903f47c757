/*
 * Runs HTTP transfers on one libcurl multi handle per client, driven from Poll rather than from a
 * thread of its own. Start hands the caller a shared HttpRequest and keeps a Transfer with
 * everything libcurl points into; Poll then lets Receive fill the body, Finish record the outcome
 * and Drop free the handles. Local files and requests that fail early never join the transfer list
 * and come back already done. The fields of a request are written without a lock, so reading it
 * belongs on the thread that polls.
 */
#include "engine/net/http.h"

#include <curl/curl.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <mutex>
#include <stdexcept>
#include <utility>

#include "engine/base/log.h"
#include "engine/net/digest.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == b;
         });
}

std::string TooLarge(size_t limit) { return "reply larger than " + std::to_string(limit) + " bytes"; }

}  // namespace

struct HttpClient::Impl {
  // libcurl holds raw pointers to this object, to errorText and to the bytes of postBody. It
  // therefore lives on the heap, where growth of the list does not move it, and must outlive its
  // easy handle.
  struct Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string postBody;
    std::shared_ptr<HttpRequest> request;
    size_t limit = 0;
    bool tooLarge = false;
    std::array<char, CURL_ERROR_SIZE> errorText{};
  };

  CURLM* multi = nullptr;
  std::vector<std::unique_ptr<Transfer>> transfers;
  std::vector<Certificate> certificates;
  std::string certificateError;  // why the further certificates could not be read; https then always fails
  // The system's certificates and the further ones in one file. Each connection then takes the store that the
  // library keeps for that file, rather than parsing the system's few hundred certificates again, which costs a
  // frame's time for every new connection. Empty when the file could not be made.
  std::string bundleFile;

  static size_t Receive(char* data, size_t size, size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    size_t bytes = size * count;
    std::string& body = transfer.request->body_;
    // Checked before the append, so the body never passes the limit: with a limit of 100 and 90
    // bytes held, a piece of 20 is refused whole and the body stays at 90. This also covers
    // replies that do not announce their length.
    if (body.size() + bytes > transfer.limit) {
      transfer.tooLarge = true;
      return 0;  // makes the transfer fail
    }
    body.append(data, bytes);
    return bytes;
  }

  static std::string MakeBundle(const std::filesystem::path& pemFile);
  // The system's certificates are in one file the library knows of.
  static bool SystemBundleExists() {
    // Worked out once per process, so the answer stays the same even if the file appears or goes
    // away later.
    static const bool exists = [] {
      const char* file = nullptr;
      CURL* probe = curl_easy_init();
      if (!probe) return false;
      curl_easy_getinfo(probe, CURLINFO_CAINFO, &file);
      std::error_code error;
      bool found = file && std::filesystem::is_regular_file(file, error);
      curl_easy_cleanup(probe);
      return found;
    }();
    return exists;
  }

  // Adds the further certificates to the store that checks the server; the system's stay trusted.
  static CURLcode AddCertificates(CURL*, void* sslContext, void* user) {
    auto& impl = *static_cast<Impl*>(user);
    X509_STORE* store = SSL_CTX_get_cert_store(static_cast<SSL_CTX*>(sslContext));
    for (const Certificate& certificate : impl.certificates) {
      // The store takes its own reference, so `certificates` keeps ownership and can serve the
      // next connection too.
      X509_STORE_add_cert(store, certificate.get());  // a certificate that is there already is fine
    }
    // OpenSSL's error queue belongs to the thread; an entry left here could be taken for a failure
    // of the connection.
    ERR_clear_error();
    return CURLE_OK;
  }

  void Finish(Transfer& transfer, CURLcode result) {
    HttpRequest& request = *transfer.request;
    long status = 0;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
    request.status_ = status;
    // The size is looked at first, because a piece refused by Receive otherwise shows up as a
    // general write error. The HTTP status counts only when the transfer itself went well; a
    // transfer that breaks off after its headers can thus have status 200 and an error.
    if (transfer.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
      request.error_ = TooLarge(transfer.limit);
    } else if (result != CURLE_OK) {
      request.error_ = transfer.errorText[0] != 0 ? std::string(transfer.errorText.data()) : curl_easy_strerror(result);
    } else if (status >= 400) {
      request.error_ = "HTTP " + std::to_string(status);
    }
    request.done_ = true;
  }

  // The easy handle has to leave the multi handle before it is cleaned up, and the header list is
  // freed last because the handle refers to it. The entry in `transfers` is left for the caller to
  // remove.
  void Drop(Transfer& transfer) {
    curl_multi_remove_handle(multi, transfer.easy);
    curl_easy_cleanup(transfer.easy);
    curl_slist_free_all(transfer.headers);
  }
};

HttpClient& HttpClient::Of(World& world) {
  // One client a world, found by the world's address and ended with it.
  static std::vector<std::pair<const World*, std::unique_ptr<HttpClient>>> clients;
  for (auto& [owner, client] : clients) {
    if (owner == &world) return *client;
  }
  clients.emplace_back(&world, std::make_unique<HttpClient>());
  HttpClient* client = clients.back().second.get();
  world.AddSystem(FramePhase::AfterFrame, [client] { client->Poll(); });
  const World* owner = &world;
  // The address is only a key. Without this erase, a later world at the same address would be
  // given the old client.
  world.OnReset([owner] { std::erase_if(clients, [owner](const auto& entry) { return entry.first == owner; }); });
  return *client;
}

HttpClient::HttpClient() : impl_(std::make_unique<Impl>()) {
  static std::once_flag started;
  // libcurl's global set-up is for the whole process and must come before the first handle,
  // however many clients are made.
  std::call_once(started, [] {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    if (!(curl_version_info(CURLVERSION_NOW)->features & CURL_VERSION_ASYNCHDNS)) {
      LogWarning("this libcurl looks names up in the calling thread: a slow name server will hold frames");
    }
  });
  impl_->multi = curl_multi_init();
  if (!impl_->multi) throw std::runtime_error("the HTTP client could not be made");
}

HttpClient::~HttpClient() {
  // Must come before the multi handle is cleaned up, since Drop still takes each easy handle out
  // of it.
  CancelAll();
  curl_multi_cleanup(impl_->multi);
}

void HttpClient::SetTrustedCertificates(const std::filesystem::path& pemFile) {
  // Everything from the former setting goes first, so a call that fails cannot leave older
  // certificates in use.
  impl_->certificates.clear();
  impl_->certificateError.clear();
  impl_->bundleFile.clear();
  if (pemFile.empty()) return;
  std::unique_ptr<BIO, decltype(&BIO_free)> file(BIO_new_file(pemFile.string().c_str(), "r"), &BIO_free);
  // A file that cannot be opened gives a null BIO, skips the loop and ends in the empty case
  // below. Otherwise one certificate is read per turn until a read yields none; running off the
  // end also queues an OpenSSL error, hence the clearing afterwards.
  while (file) {
    Certificate certificate(PEM_read_bio_X509(file.get(), nullptr, nullptr, nullptr), &X509_free);
    if (!certificate) break;
    impl_->certificates.push_back(std::move(certificate));
  }
  ERR_clear_error();
  if (impl_->certificates.empty()) {
    impl_->certificateError = "no certificate could be read from " + pemFile.string();
    LogError("{}", impl_->certificateError);
    return;
  }
  impl_->bundleFile = Impl::MakeBundle(pemFile);
}

// An empty result stands for any failure here and is not an error to the caller: Start then adds
// the certificates to each connection's store instead.
std::string HttpClient::Impl::MakeBundle(const std::filesystem::path& pemFile) {
  auto read = [](const std::filesystem::path& file, std::string& text) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
  };
  const char* system = nullptr;
  CURL* probe = curl_easy_init();
  if (probe) curl_easy_getinfo(probe, CURLINFO_CAINFO, &system);
  std::string systemText, further;
  bool haveSystem = system && read(system, systemText);
  if (probe) curl_easy_cleanup(probe);
  if (!haveSystem || !read(pemFile, further)) return {};
  // The line break keeps the last line of the system's text from running into the first line of
  // the further file when the former does not end in one.
  std::string text = systemText + "\n" + further;
  // Named by its contents, so that another setting is another file and another cached store.
  std::string digest;
  try {
    digest = Sha1Hex(text).substr(0, 16);
  } catch (const std::exception&) {
    return {};
  }
  std::error_code error;
  std::filesystem::path folder = std::filesystem::temp_directory_path(error);
  if (error) return {};
  std::filesystem::path file = folder / ("haulyard-trust-" + digest + ".pem");
  std::string existing;
  // The name holds only part of the digest, so a file found under it is reused only when its whole
  // content is equal; otherwise it is written anew.
  if (read(file, existing) && existing == text) return file.string();
  std::filesystem::path part = file;
  part += "." + std::to_string(reinterpret_cast<uintptr_t>(&text)) + ".part";
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) {
      std::filesystem::remove(part, error);
      return {};
    }
  }
  // The stream was closed by the end of its block. Writing under another name and renaming within
  // the same folder means that a reader of the final name does not meet a write in progress.
  std::filesystem::rename(part, file, error);
  if (error) {
    std::filesystem::remove(part, error);
    return {};
  }
  return file.string();
}

void HttpClient::SetTimeout(double seconds) { timeoutSeconds_ = std::max(seconds, 0.001); }

void HttpClient::SetReplyLimit(size_t bytes) { replyLimit_ = bytes; }

std::shared_ptr<HttpRequest> HttpClient::Post(const std::string& url, std::string body,
                                              const std::vector<std::string>& headers) {
  return Start(url, &body, headers);
}

std::shared_ptr<HttpRequest> HttpClient::Get(const std::string& urlOrPath) { return Start(urlOrPath, nullptr, {}); }

// A null `postBody` makes a GET; an empty string that is not null is still a POST, of zero bytes.
// Failures are reported through the returned request, not thrown.
std::shared_ptr<HttpRequest> HttpClient::Start(const std::string& url, const std::string* postBody,
                                               const std::vector<std::string>& headers) {
  auto request = std::make_shared<HttpRequest>();
  request->url_ = url;
  auto fail = [&request](std::string error) {
    request->error_ = std::move(error);
    request->done_ = true;
    return request;
  };
  bool https = StartsWithNoCase(url, "https://");
  if (!https && !StartsWithNoCase(url, "http://")) {
    if (url.find("://") != std::string::npos && !StartsWithNoCase(url, "file://")) {
      return fail("unsupported address " + url);
    }
    if (postBody) return fail("cannot post to a file: " + url);
    std::filesystem::path path = StartsWithNoCase(url, "file://") ? url.substr(7) : url;
    std::error_code code;
    auto size = std::filesystem::file_size(path, code);
    if (code) return fail("cannot read " + path.string());
    // Compared before the body is resized, so a file that is too large costs no memory.
    if (size > replyLimit_) return fail(TooLarge(replyLimit_));
    std::ifstream in(path, std::ios::binary);
    request->body_.resize(size);
    // This also catches a file that could not be opened. An empty file reads zero bytes
    // successfully and gives an empty body.
    if (!in.read(request->body_.data(), static_cast<std::streamsize>(size)))
      return fail("cannot read " + path.string());
    request->done_ = true;
    return request;
  }
  // Plain http requests still go out while the certificates are in error.
  if (https && !impl_->certificateError.empty()) return fail(impl_->certificateError);

  auto transfer = std::make_unique<Impl::Transfer>();
  transfer->request = request;
  transfer->limit = replyLimit_;
  CURL* easy = curl_easy_init();
  if (!easy) return fail("the request could not be made");
  transfer->easy = easy;
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  // Poll gets only the easy handle back from libcurl and finds the Transfer again through this
  // pointer.
  curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText.data());
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Impl::Receive);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
  // Threads, never signals, for name lookups; and a request dropped during one does not wait for it.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  // A secure request is never redirected to a plain one.
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, https ? "https" : "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 8L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds_ * 1000));
  // Stops a reply whose announced length is too large before its body arrives; Receive enforces
  // the limit for the rest.
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(replyLimit_));
  curl_easy_setopt(easy, CURLOPT_USERAGENT, "Haulyard");
  // The bundle file is preferred. Without it, further certificates are added in memory for each
  // connection; with no further ones, the system's own file is used if there is one. The server is
  // checked in all of these cases.
  if (!impl_->bundleFile.empty()) {
    // One file and no folder of certificates: only then does the library keep the parsed store between connections.
    curl_easy_setopt(easy, CURLOPT_CAINFO, impl_->bundleFile.c_str());
    curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
  } else if (!impl_->certificates.empty()) {
    // The store of a connection must be its own, or further certificates would outlive this setting.
    curl_easy_setopt(easy, CURLOPT_CA_CACHE_TIMEOUT, 0L);
    curl_easy_setopt(easy, CURLOPT_SSL_CTX_FUNCTION, &Impl::AddCertificates);
    curl_easy_setopt(easy, CURLOPT_SSL_CTX_DATA, impl_.get());
  } else if (Impl::SystemBundleExists()) {
    curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);  // the system's file alone, so that its store is kept
  }
  bool typed = false;
  for (const std::string& header : headers) {
    // Notes whether the caller named a content type, so that the default below does not become a
    // second one.
    typed = typed || StartsWithNoCase(header, "content-type:");
    transfer->headers = curl_slist_append(transfer->headers, header.c_str());
  }
  if (postBody) {
    // CURLOPT_POSTFIELDS keeps the pointer without copying, so the bytes must live in the
    // Transfer. The size is set explicitly because a body may contain zero bytes.
    transfer->postBody = *postBody;
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->postBody.data());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer->postBody.size()));
    // A raw body is not a form; and the body goes at once rather than after a wait for the server's consent.
    if (!typed) transfer->headers = curl_slist_append(transfer->headers, "Content-Type: application/octet-stream");
    transfer->headers = curl_slist_append(transfer->headers, "Expect:");
  }
  if (transfer->headers) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
  if (curl_multi_add_handle(impl_->multi, easy) != CURLM_OK) {
    // The Transfer has no destructor for its C handles, and Drop expects a handle that was added,
    // so they are freed by hand.
    curl_easy_cleanup(easy);
    curl_slist_free_all(transfer->headers);
    return fail("the request could not be started");
  }
  impl_->transfers.push_back(std::move(transfer));
  return request;
}

void HttpClient::Poll() {
  if (impl_->transfers.empty()) return;
  int running = 0;
  curl_multi_perform(impl_->multi, &running);
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(impl_->multi, &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    Impl::Transfer* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    // Taken out before Drop, because removing the handle makes `message` invalid.
    CURLcode result = message->data.result;
    impl_->Finish(*transfer, result);
    impl_->Drop(*transfer);
    // Last, since Finish and Drop use the Transfer. The request lives on for as long as the caller
    // shares it.
    std::erase_if(impl_->transfers, [transfer](const auto& entry) { return entry.get() == transfer; });
  }
  for (const auto& transfer : impl_->transfers) {
    curl_off_t length = -1;
    curl_easy_getinfo(transfer->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    // An unknown length is reported as -1 and becomes 0, which progress() takes as unknown.
    transfer->request->expected_ = length > 0 ? static_cast<double>(length) : 0;
  }
}

void HttpClient::CancelAll() {
  // The list is taken over first, so the client already counts nothing in flight while the handles
  // are dropped.
  auto transfers = std::move(impl_->transfers);
  impl_->transfers.clear();
  for (const auto& transfer : transfers) {
    impl_->Drop(*transfer);
    transfer->request->error_ = "cancelled";
    transfer->request->done_ = true;
  }
}

size_t HttpClient::inFlight() const { return impl_->transfers.size(); }

float HttpRequest::progress() const {
  if (done_) return 1;
  if (expected_ <= 0) return 0;
  // Held below 1 until the request is done: 50 of 200 bytes give 0.25, and all 200 give 0.99 until
  // Poll finishes it.
  return std::min(0.99f, static_cast<float>(static_cast<double>(body_.size()) / expected_));
}

}  // namespace engine
