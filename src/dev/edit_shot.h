#pragma once
// The editor's screenshot: the scene seen from above by a camera that frames all of it, with the outlines that
// components draw of themselves over it.

#include <string>

#include "engine/base/json.h"

namespace engine {
class Application;
}

namespace dev {

/// Writes FILE.png; gives true or throws CommandError.
engine::Json ShotWithOutlines(engine::Application& app, const std::string& file);

}  // namespace dev
