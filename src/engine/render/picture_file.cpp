#include "engine/render/picture_file.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine {

bool SavePng(const std::filesystem::path& file, const PixelImage& image, std::string* error) {
  if (image.width <= 0 || image.height <= 0 ||
      image.rgba.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4) {
    if (error) *error = "cannot write " + file.string() + ": the picture is empty";
    return false;
  }
  // The picture is opaque on screen, whatever alpha the frame kept.
  std::vector<uint8_t> opaque = image.rgba;
  for (size_t i = 3; i < opaque.size(); i += 4) opaque[i] = 255;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(opaque.data(), image.width, image.height, 32,
                                                            image.width * 4, SDL_PIXELFORMAT_ABGR8888);
  if (surface == nullptr) {
    if (error) *error = std::string("cannot write ") + file.string() + ": " + SDL_GetError();
    return false;
  }
  bool ok = IMG_SavePNG(surface, file.c_str()) == 0;
  SDL_FreeSurface(surface);
  if (!ok && error) *error = std::string("cannot write ") + file.string() + ": " + IMG_GetError();
  return ok;
}

}  // namespace engine
