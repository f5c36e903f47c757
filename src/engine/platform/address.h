#pragma once
// Web and store addresses that the game hands to the system (a store page, the maker's site, a mail to support).

#include <string>
#include <string_view>

namespace engine {

/// Where OpenAddress sends addresses. Tools and tests only log them, so that no browser opens while they run.
enum class AddressOpening { LogOnly, System };

/// LogOnly until the player's program asks for System.
void SetAddressOpening(AddressOpening opening);
AddressOpening GetAddressOpening();

/// The address as the desktop opens it: a store address ("market://details?id=X") becomes the store's web page; any
/// other address is unchanged.
std::string StoreWebAddress(std::string_view address);

/// Logs the address (a store address in its web form) and, with AddressOpening::System, opens it in the system's
/// browser. Only http, https, mailto and market addresses are taken, so that an address from outside cannot open a
/// local file or program; others are refused with a log line. False when refused or when the system could not open it.
bool OpenAddress(std::string_view address);

}  // namespace engine
