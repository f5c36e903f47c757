// Pictures decode without a graphics context, so sizes and pixels are known to tests and tools.
#include "engine/render/textures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/base/log.h"
#include "engine/temp_folder.h"

namespace engine {
namespace {

// A 2x1 PNG: one opaque red pixel, one half-transparent blue one.
const unsigned char kTwoPixels[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
    0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0xf4, 0x22, 0x7f, 0x8a, 0x00, 0x00, 0x00,
    0x0e, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0x00, 0x42, 0x0d, 0x00, 0x0f, 0x7a, 0x03,
    0x7e, 0x77, 0xe9, 0x7f, 0x97, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

TEST(Textures, DecodesAtLoadAndKeepsOneCopyAPath) {
  TempFolder folder;
  std::filesystem::create_directories(folder.path() / "textures");
  // The stream is a temporary, closed at the end of this statement, so the file is complete before
  // Load reads it.
  std::ofstream(folder.path() / "textures/two.png", std::ios::binary)
      .write(reinterpret_cast<const char*>(kTwoPixels), sizeof kTwoPixels);
  Textures textures(folder.path().string());
  TextureId id = textures.Load("textures/two.png");
  ASSERT_NE(id, 0u);
  EXPECT_EQ(textures.Load("textures/two.png"), id);
  EXPECT_EQ(textures.Size(id), Vec2(2, 1));
  const std::vector<uint8_t>& pixels = textures.Pixels(id);
  ASSERT_EQ(pixels.size(), 8u);
  EXPECT_EQ(std::vector<uint8_t>(pixels.begin(), pixels.begin() + 4), (std::vector<uint8_t>{255, 0, 0, 255}));
  // Blue stays 255 beside an alpha of 128: colours are not multiplied by alpha when decoded.
  EXPECT_EQ(std::vector<uint8_t>(pixels.begin() + 4, pixels.end()), (std::vector<uint8_t>{0, 0, 255, 128}));
}

// The failure is remembered by path: the second Load returns 0 again without a second error. Id 0
// stands for no picture and has size 0 by 0, so asking about it is allowed.
TEST(Textures, AMissingPictureIsOneErrorNamingItAndGivesPlainWhite) {
  LogCapture log;
  Textures textures(std::getenv("HAULYARD_CONTENT") ? std::getenv("HAULYARD_CONTENT") : ".");
  EXPECT_EQ(textures.Load("textures/no_such_picture.png"), 0u);
  EXPECT_EQ(textures.Load("textures/no_such_picture.png"), 0u);
  EXPECT_EQ(log.Count("textures/no_such_picture.png", LogLevel::Error), 1);
  EXPECT_EQ(textures.Size(0), Vec2(0, 0));
}

TEST(Textures, CreatedTexturesUpdateInPlaceAndReleasedIdsGoStale) {
  LogCapture log;
  Textures textures(".");
  TextureId atlas = textures.Create(4, 2, PixelFormat::R8, nullptr);
  ASSERT_NE(atlas, 0u);
  const uint8_t block[] = {1, 2, 3, 4};
  // The arguments are x, y, width and height. In rows of four bytes, the block's 1, 2 land at
  // offsets 2 and 3 and its 3, 4 at 6 and 7; the rest keeps the zeros of a texture created without
  // data.
  textures.Update(atlas, 2, 0, 2, 2, block);
  EXPECT_EQ(textures.Pixels(atlas), (std::vector<uint8_t>{0, 0, 1, 2, 0, 0, 3, 4}));
  // Columns 3 and 4 are asked for, but the last one is 3. The update is refused with an error.
  textures.Update(atlas, 3, 0, 2, 2, block);  // does not fit
  EXPECT_EQ(log.Count("cannot update texture", LogLevel::Error), 1);
  textures.Release(atlas);
  EXPECT_EQ(textures.Size(atlas), Vec2(0, 0));
  // A new texture must not take over the released id, or an old holder would silently see someone
  // else's picture.
  TextureId reused = textures.Create(1, 1, PixelFormat::Rgba8, nullptr);
  EXPECT_NE(reused, atlas);
  EXPECT_EQ(textures.Size(atlas), Vec2(0, 0));
  EXPECT_EQ(textures.Size(reused), Vec2(1, 1));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// The "camera:" prefix marks a name that is not looked up as a file, so no load error may appear.
// Asking first gives a 256 by 256 placeholder. Drawing at another size makes a new texture and the
// earlier id goes stale, so a holder has to ask again by name; the same size returns the same id.
TEST(Textures, ACameraTextureIsFoundByItsNameAndMadeAnewForANewSize) {
  LogCapture log;
  Textures textures(".");
  EXPECT_TRUE(Textures::IsCameraTexture("camera:minimap"));
  EXPECT_FALSE(Textures::IsCameraTexture("textures/ui/camera.svg"));
  TextureId early = textures.Load("camera:minimap");
  EXPECT_EQ(textures.Size(early), Vec2(256, 256)) << "a picture may ask before the camera has drawn";
  TextureId drawn = textures.CameraTexture("camera:minimap", 240, 120);
  EXPECT_EQ(textures.Size(drawn), Vec2(240, 120));
  EXPECT_EQ(textures.Size(early), Vec2(0, 0)) << "the old size is gone";
  EXPECT_EQ(textures.CameraTexture("camera:minimap", 240, 120), drawn);
  EXPECT_EQ(textures.Load("camera:minimap"), drawn);
  EXPECT_EQ(textures.Format(drawn), PixelFormat::Rgba8);
  EXPECT_EQ(log.Count("cannot load", LogLevel::Error), 0);
}

}  // namespace
}  // namespace engine
