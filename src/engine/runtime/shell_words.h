#pragma once
// Splitting a line of a script into words the way a shell does.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Splits `line` at blanks. 'single quotes' keep everything as it stands; "double quotes" keep all but \" \\ \$ \`
/// which lose their backslash; outside quotes a backslash keeps the next character. A # that begins a word starts a
/// comment. An unclosed quote or a trailing backslash gives nullopt and `error`.
std::optional<std::vector<std::string>> SplitShellWords(std::string_view line, std::string* error);

}  // namespace engine
