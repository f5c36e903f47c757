#pragma once
// Pictures written to files and read from them: screenshots and the photo mode's pictures.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/platform/window.h"
#include "engine/render/picture.h"

namespace engine {

enum class PictureFileType { Png, Jpg };

/// Writes `image` as a PNG file, replacing any file there. False, with the reason in `error`, when it cannot.
bool SavePng(const std::filesystem::path& file, const PixelImage& image, std::string* error);

/// The bytes of a PNG or JPG file of `picture` (JPG `quality` from 1 to 100; it keeps no alpha). Nothing, with the
/// reason in `error`, for an empty picture or an encoder that fails.
std::optional<std::vector<uint8_t>> EncodePicture(const Picture& picture, PictureFileType type, int quality,
                                                  std::string* error);
/// Decodes the bytes of a PNG or JPG file into a picture of `format` at the file's own size. Nothing, with the reason
/// in `error`, when the bytes are no picture.
std::optional<Picture> DecodePicture(std::span<const uint8_t> bytes, PixelFormat format, std::string* error);
/// Reads and decodes a picture file; nothing, with the reason (naming the file) in `error`, when it cannot be read or
/// is no picture.
std::optional<Picture> LoadPictureFile(const std::filesystem::path& file, PixelFormat format, std::string* error);

}  // namespace engine
