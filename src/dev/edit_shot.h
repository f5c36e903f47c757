#pragma once
// The editor's screenshot: the scene as a camera sees it (the scene's own, or one that frames the whole scene when it
// has none), with the outlines that components draw of themselves over it.

#include <string>

#include "engine/base/json.h"

namespace engine {
class Application;
}

namespace dev {

/// Writes FILE.png; gives true or throws CommandError.
engine::Json ShotWithOutlines(engine::Application& app, const std::string& file);

}  // namespace dev
