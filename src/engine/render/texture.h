#pragma once
// Names of pictures that the renderer loads.

#include "engine/reflect/type.h"

namespace engine {

/// A picture under the content folder, such as "textures/black.png".
struct TexturePath : ResourcePath {};

}  // namespace engine
