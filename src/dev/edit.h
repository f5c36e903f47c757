#pragma once
// The edit command: opens a scene or template file without playing it and runs a script against it, with the drive
// commands plus add, remove, save and frame. Nothing is written unless every line of the script succeeds.

#include <iosfwd>
#include <string>
#include <string_view>

#include "engine/base/json.h"

namespace engine {
class Application;
}

namespace dev {

/// Runs `script` against the file; gives the program's exit status (0, or 1 after the first failed line).
int RunEdit(engine::Application& app, const std::string& file, std::istream& script, std::ostream& answers);

/// `fresh` with every part that equals the same part of `old` taken from `old` (numbers as they were written, members
/// in their old order), so that a saved file changes only where objects changed.
engine::Json KeepUnchanged(const engine::Json& fresh, const engine::Json& old);

/// What to write: `fresh` as the objects stand, `base` as they were saved right after loading, `old` as the file held
/// them. Every part where fresh equals base keeps the file's own text, so a file changes only where objects changed.
engine::Json MergeSaved(const engine::Json& fresh, const engine::Json& base, const engine::Json& old);

/// The text of `document` in the layout that `oldText` was written in (one of the layouts our files use), or one
/// member a line indented by one blank when none of them matches.
std::string LayOutLike(const engine::Json& document, std::string_view oldText);

}  // namespace dev
