#pragma once
// Pictures written to files: screenshots and the photo mode's pictures.

#include <filesystem>
#include <string>

#include "engine/platform/window.h"

namespace engine {

/// Writes `image` as a PNG file, replacing any file there. False, with the reason in `error`, when it cannot.
bool SavePng(const std::filesystem::path& file, const PixelImage& image, std::string* error);

}  // namespace engine
