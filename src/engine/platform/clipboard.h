#pragma once
// The system clipboard, for texts the player may want elsewhere (a support address).

#include <string>
#include <string_view>

namespace engine {

/// Puts `text` on the system clipboard while a window is open; tools and tests without one keep it in the program,
/// where ClipboardText reads it back. False when the system refused it.
bool SetClipboardText(std::string_view text);
/// The text on the clipboard: the system's while a window is open, else the last one set.
std::string ClipboardText();

}  // namespace engine
