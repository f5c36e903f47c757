/*
 * Runs a promotion server for development and keeps it up until SIGINT or SIGTERM. Setup goes in
 * order: find the content folder, make a folder only the owner can enter, start the server, apply
 * the flag overrides, then write the server's two credentials to files there. Only after that does
 * it print the options that point a client at them. It returns 2 for a missing content folder or a
 * rejected flag, 1 when the server fails with an exception or a credential file cannot be written,
 * and 0 after a signal.
 */
#include "dev/promo_server_command.h"

#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <mutex>
#include <thread>

#include "dev/promo_server.h"
#include "engine/runtime/profile.h"

namespace dev {
namespace {

// Set by the signal handler and polled by the wait loop; a handler may do little beyond storing to
// an atomic like this one.
std::atomic<bool> stopping{false};

void Stop(int) { stopping = true; }

// Owner-only: the secret halves are read from these files rather than shown.
bool WritePrivate(const std::filesystem::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::trunc);
  out << text;
  out.close();
  ::chmod(file.c_str(), S_IRUSR | S_IWUSR);
  // Closing has already flushed the text, so the stream's state covers a failed open, write or
  // flush alike.
  return static_cast<bool>(out);
}

}  // namespace

int RunPromoServer(const PromoServerArguments& arguments, const std::filesystem::path& contentGiven) {
  std::string error;
  auto content = engine::FindContentFolder(contentGiven, &error);
  if (!content) {
    std::fprintf(stderr, "haulyard-dev promo-server: %s\n", error.c_str());
    return 2;
  }
  std::filesystem::path folder = arguments.folder;
  if (folder.empty()) folder = std::filesystem::temp_directory_path() / "haulyard-promo-server";
  std::filesystem::create_directories(folder);
  ::chmod(folder.c_str(), S_IRWXU);

  // Declared before the server because the event callback holds a reference to it: locals go in
  // reverse order, so it still exists while the server is destroyed.
  std::mutex printing;
  PromoServer::Options options;
  options.port = arguments.port;
  options.folder = folder;
  options.contentDir = *content;
  options.onEvent = [&printing](const std::string& line) {
    std::lock_guard lock(printing);
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
  };
  std::unique_ptr<PromoServer> server;
  try {
    server = std::make_unique<PromoServer>(options);
    for (const std::string& flag : arguments.flags) {
      // Splits at the first '=', so a value may hold more of them: "a=b=c" sets a to "b=c".
      size_t equals = flag.find('=');
      if (equals == std::string::npos ||
          !server->catalogue().SetFlag(flag.substr(0, equals), flag.substr(equals + 1))) {
        std::fprintf(stderr,
                     "haulyard-dev promo-server: --flag: expected a member of the flag record as KEY=VALUE, "
                     "such as enable_cash_ad_banner=0, not '%s'\n",
                     flag.c_str());
        return 2;
      }
    }
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "haulyard-dev promo-server: %s\n", failure.what());
    return 1;
  }
  std::filesystem::path secretFile = folder / "secret_id";
  std::filesystem::path keyFile = folder / "app_key";
  if (!WritePrivate(secretFile, server->secretId()) || !WritePrivate(keyFile, server->appKey())) {
    std::fprintf(stderr, "haulyard-dev promo-server: cannot write the secret into %s\n", folder.c_str());
    return 1;
  }
  {
    std::lock_guard lock(printing);
    std::printf("promotion server on %s\n", server->address().c_str());
    std::printf(
        "options: --set promotion.address=%s --set promotion.ca_file=%s "
        "--set promotion.secret_id=$(cat %s) --set promotion.app_key=$(cat %s)\n",
        server->address().c_str(), server->certificateFile().c_str(), secretFile.c_str(), keyFile.c_str());
    std::fflush(stdout);
  }
  std::signal(SIGINT, Stop);
  std::signal(SIGTERM, Stop);
  while (!stopping) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  return 0;
}

}  // namespace dev
