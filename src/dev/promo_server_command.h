// `haulyard-dev promo-server`: the development promotion server until it is stopped (Ctrl-C or a signal).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace dev {

struct PromoServerArguments {
  int port = 8090;
  std::filesystem::path folder;    ///< Certificate and secret go here; a folder under the system's temporary one.
  std::vector<std::string> flags;  ///< Members of the flag record to change, as KEY=VALUE.
};

/// Prints the address and the options that point the game at it, then each request as it comes; returns on a signal.
int RunPromoServer(const PromoServerArguments& arguments, const std::filesystem::path& contentGiven);

}  // namespace dev
