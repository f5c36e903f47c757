#pragma once
// The check command: loads all content and reports what is broken.

#include <iosfwd>

namespace engine {
class Application;
}

namespace dev {

/// Loads every scene, every template and the game data; writes one JSON object to `out` and gives 0 when nothing is
/// broken, else 1.
int RunCheck(engine::Application& app, std::ostream& out);

}  // namespace dev
