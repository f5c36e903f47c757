/*
 * Turns pictures into PNG or JPG bytes and back through SDL_image. SavePng writes a frame straight
 * to a file, while EncodePicture writes into memory by way of an SDL stream whose callbacks work
 * on a GrowingBuffer. LoadPictureFile reads a whole file and hands it to DecodePicture, which
 * converts whatever was stored to one of two known byte layouts before copying it. Surfaces made
 * from existing pixels only borrow them, so those vectors have to outlive their surface.
 */
#include "engine/render/picture_file.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

namespace engine {
namespace {

// An SDL stream that appends what is written to a byte list, so that encoders write into memory.
struct GrowingBuffer {
  // Not owned: the list and this struct are locals of EncodePicture and have to outlive the
  // stream.
  std::vector<uint8_t>* bytes;
  size_t position = 0;
};

Sint64 BufferSize(SDL_RWops* stream) {
  return static_cast<Sint64>(static_cast<GrowingBuffer*>(stream->hidden.unknown.data1)->bytes->size());
}

// Any whence other than the two tested counts from the start. A target past the end is accepted,
// and the next write fills the gap with zeros. SDL_SetError returns -1, which tells the caller
// that the seek failed.
Sint64 BufferSeek(SDL_RWops* stream, Sint64 offset, int whence) {
  auto* buffer = static_cast<GrowingBuffer*>(stream->hidden.unknown.data1);
  Sint64 base = 0;
  if (whence == RW_SEEK_CUR) base = static_cast<Sint64>(buffer->position);
  if (whence == RW_SEEK_END) base = static_cast<Sint64>(buffer->bytes->size());
  const Sint64 target = base + offset;
  if (target < 0) return SDL_SetError("seek before the start");
  buffer->position = static_cast<size_t>(target);
  return target;
}

size_t BufferRead(SDL_RWops*, void*, size_t, size_t) { return 0; }

size_t BufferWrite(SDL_RWops* stream, const void* data, size_t size, size_t count) {
  auto* buffer = static_cast<GrowingBuffer*>(stream->hidden.unknown.data1);
  const size_t length = size * count;
  // Grows only by what reaches past the end, so an encoder can seek back and overwrite. With 100
  // bytes held and the position at 90, writing 20 makes the list 110 long.
  if (buffer->bytes->size() < buffer->position + length) buffer->bytes->resize(buffer->position + length);
  std::memcpy(buffer->bytes->data() + buffer->position, data, length);
  buffer->position += length;
  // SDL 2 expects the number of objects written here, not the number of bytes.
  return count;
}

int BufferClose(SDL_RWops* stream) {
  // Frees the stream alone; the buffer behind it belongs to EncodePicture.
  SDL_FreeRW(stream);
  return 0;
}

// ABGR8888 names the order within a 32-bit value, which in little-endian memory lies as red,
// green, blue, alpha. R8 would get this four-byte layout too, so EncodePicture refuses it and
// DecodePicture swaps it for Rgba8 before asking.
Uint32 SurfaceFormatOf(PixelFormat format) {
  return format == PixelFormat::Rgb8 ? SDL_PIXELFORMAT_RGB24 : SDL_PIXELFORMAT_ABGR8888;
}

}  // namespace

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
  // The row length passed above has no padding, in line with the size check at the top: a 10 by 2
  // image has 40 bytes a row and 80 in all.
  bool ok = IMG_SavePNG(surface, file.c_str()) == 0;
  SDL_FreeSurface(surface);
  if (!ok && error) *error = std::string("cannot write ") + file.string() + ": " + IMG_GetError();
  return ok;
}

std::optional<std::vector<uint8_t>> EncodePicture(const Picture& picture, PictureFileType type, int quality,
                                                  std::string* error) {
  if (picture.empty() || picture.format() == PixelFormat::R8) {
    if (error) *error = picture.empty() ? "the picture is empty" : "a one-channel picture cannot be written";
    return std::nullopt;
  }
  std::vector<uint8_t> pixels = picture.bytes();  // the surface borrows them, and SDL wants them writable
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), picture.width(), picture.height(), picture.channels() * 8,
                                         picture.width() * picture.channels(), SurfaceFormatOf(picture.format()));
  if (surface == nullptr) {
    if (error) *error = SDL_GetError();
    return std::nullopt;
  }
  std::vector<uint8_t> bytes;
  GrowingBuffer buffer{&bytes};
  SDL_RWops* stream = SDL_AllocRW();
  if (stream == nullptr) {
    SDL_FreeSurface(surface);
    if (error) *error = SDL_GetError();
    return std::nullopt;
  }
  stream->type = SDL_RWOPS_UNKNOWN;
  stream->size = BufferSize;
  stream->seek = BufferSeek;
  stream->read = BufferRead;
  stream->write = BufferWrite;
  stream->close = BufferClose;
  stream->hidden.unknown.data1 = &buffer;
  // The 1 hands the stream over: SDL_image closes it through BufferClose, so only the surface is
  // left to free here. Quality is clamped to what the encoder takes and plays no part for PNG.
  const int failed = type == PictureFileType::Png ? IMG_SavePNG_RW(surface, stream, 1)
                                                  : IMG_SaveJPG_RW(surface, stream, 1, std::clamp(quality, 1, 100));
  SDL_FreeSurface(surface);
  // An encoder that reports success without writing a byte counts as a failure too.
  if (failed != 0 || bytes.empty()) {
    if (error) *error = std::string("cannot encode the picture: ") + IMG_GetError();
    return std::nullopt;
  }
  return bytes;
}

std::optional<Picture> DecodePicture(std::span<const uint8_t> bytes, PixelFormat format, std::string* error) {
  if (bytes.empty()) {
    if (error) *error = "the file is empty";
    return std::nullopt;
  }
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // Only the two formats that the game writes: a file of another kind is not one of its pictures.
  if (stream == nullptr || (!IMG_isPNG(stream) && !IMG_isJPG(stream))) {
    // The stream is still owned here, since IMG_Load_RW, which would close it, is not reached.
    if (stream) SDL_RWclose(stream);
    if (error) *error = "it is no PNG or JPG picture";
    return std::nullopt;
  }
  // The two tests put the stream back where they found it, so decoding starts at the first byte.
  // The 1 closes the stream whether or not decoding works.
  SDL_Surface* decoded = IMG_Load_RW(stream, 1);
  if (decoded == nullptr) {
    if (error) *error = std::string("it cannot be decoded: ") + IMG_GetError();
    return std::nullopt;
  }
  // There is no one-channel surface layout here, so R8 is decoded with four channels and narrowed
  // at the end.
  const PixelFormat kept = format == PixelFormat::R8 ? PixelFormat::Rgba8 : format;
  // A file may decode to a palette or another channel order; after this the bytes lie as Picture
  // keeps them.
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(decoded, SurfaceFormatOf(kept), 0);
  SDL_FreeSurface(decoded);
  if (converted == nullptr) {
    if (error) *error = std::string("it cannot be decoded: ") + SDL_GetError();
    return std::nullopt;
  }
  Picture picture(converted->w, converted->h, kept);
  const auto row = static_cast<size_t>(converted->w) * static_cast<size_t>(picture.channels());
  SDL_LockSurface(converted);
  for (int y = 0; y < converted->h; ++y) {
    // Copied row by row because SDL may pad its rows: five Rgb8 pixels take 15 bytes, but the
    // pitch can be 16.
    std::memcpy(picture.bytes().data() + static_cast<size_t>(y) * row,
                static_cast<const uint8_t*>(converted->pixels) + static_cast<ptrdiff_t>(y) * converted->pitch, row);
  }
  SDL_UnlockSurface(converted);
  SDL_FreeSurface(converted);
  if (format == PixelFormat::R8) {
    Picture grey(picture.width(), picture.height(), PixelFormat::R8);
    // Takes the red byte of each pixel, as Picture::FromImage does for R8, so a coloured file is
    // not weighed into a brightness.
    for (size_t i = 0; i < grey.bytes().size(); ++i) grey.bytes()[i] = picture.bytes()[i * 4];
    return grey;
  }
  return picture;
}

std::optional<Picture> LoadPictureFile(const std::filesystem::path& file, PixelFormat format, std::string* error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    if (error) *error = "cannot read " + file.string();
    return std::nullopt;
  }
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A read that breaks off midway also ends the iterators, so this check keeps a partial file from
  // being decoded.
  if (in.bad()) {
    if (error) *error = "cannot read " + file.string();
    return std::nullopt;
  }
  std::string reason;
  std::optional<Picture> picture = DecodePicture(bytes, format, &reason);
  if (!picture && error) *error = file.string() + ": " + reason;
  return picture;
}

}  // namespace engine
