// Pictures in memory, their files, and the two ways of taking one from the renderer.
#include "engine/render/picture.h"

#include <gtest/gtest.h>

#include "../temp_folder.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/render/lights.h"
#include "engine/render/picture_file.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Colours pass through 8-bit channels, so equality would be too strict: 0.5 is kept as a whole
// number of 255ths and comes back about 0.00196 off, just within the 0.002 used below.
void ExpectColor(Color got, Color wanted, float tolerance, const char* where) {
  EXPECT_NEAR(got.r, wanted.r, tolerance) << where;
  EXPECT_NEAR(got.g, wanted.g, tolerance) << where;
  EXPECT_NEAR(got.b, wanted.b, tolerance) << where;
  EXPECT_NEAR(got.a, wanted.a, tolerance) << where;
}

// Row 1 of a picture two rows high is its top row, so the red pixel at (0, 1) must fill the first
// bytes. Writes and reads treat the outside differently: a write is dropped, while a read is
// clamped, (9, -3) becoming (2, 0).
TEST(Picture, PixelsCountFromTheBottomWhileTheBytesKeepTheTopRowFirst) {
  Picture picture(3, 2, PixelFormat::Rgba8);
  picture.SetPixel(0, 1, {1, 0, 0, 1});  // top left
  picture.SetPixel(2, 0, {0, 0, 1, 0.5f});
  picture.SetPixel(5, 5, {1, 1, 1, 1});  // outside: ignored
  EXPECT_EQ(picture.bytes()[0], 255);    // the first bytes are the top row
  ExpectColor(picture.GetPixel(0, 1), {1, 0, 0, 1}, 0.002f, "top left");
  ExpectColor(picture.GetPixel(2, 0), {0, 0, 1, 0.5f}, 0.002f, "bottom right");
  ExpectColor(picture.GetPixel(9, -3), {0, 0, 1, 0.5f}, 0.002f, "outside reads the nearest edge");

  // With three channels there is nowhere to keep alpha: 2 * 1 * 3 gives 6 bytes, and the 0.1
  // written reads back as 1.
  Picture opaque(2, 1, PixelFormat::Rgb8);
  opaque.SetPixel(0, 0, {0.2f, 0.4f, 0.6f, 0.1f});
  ExpectColor(opaque.GetPixel(0, 0), {0.2f, 0.4f, 0.6f, 1}, 0.003f, "three channels drop alpha");
  EXPECT_EQ(opaque.bytes().size(), 6u);
  EXPECT_TRUE(Picture(0, 4).empty());
}

// Pixel centres lie at u 0.25 and 0.75 in a picture two pixels wide. For u 0.375 the place is
// 0.375 * 2 - 0.5 = 0.25 of the way from black to white, hence grey 0.25. Beyond the centres the
// edge colour holds, even at -3 and 4; wrapping round would give 0.5 at u 0.
TEST(Picture, BilinearSamplesBlendNeighboursAndClampAtTheEdges) {
  Picture picture(2, 1, PixelFormat::Rgb8);
  picture.SetPixel(0, 0, {0, 0, 0, 1});
  picture.SetPixel(1, 0, {1, 1, 1, 1});
  const struct {
    float u;
    float grey;
  } cases[] = {{0.25f, 0}, {0.5f, 0.5f}, {0.375f, 0.25f}, {0.75f, 1}, {0, 0}, {1, 1}, {-3, 0}, {4, 1}};
  for (const auto& c : cases) {
    EXPECT_NEAR(picture.GetPixelBilinear(c.u, 0.5f).r, c.grey, 0.003f) << "u " << c.u;
  }
}

TEST(PictureFile, PngKeepsEveryPixelAndJpgComesCloseBothTheRightWayUp) {
  Picture picture(16, 8, PixelFormat::Rgb8);
  for (int y = 0; y < 8; ++y) {
    // The halves differ in colour, so a picture that came back upside down would show them
    // swapped.
    for (int x = 0; x < 16; ++x) picture.SetPixel(x, y, y >= 4 ? Color{0.2f, 0.5f, 0.9f, 1} : Color{0.7f, 0.6f, 0.3f});
  }
  std::string error;
  auto png = EncodePicture(picture, PictureFileType::Png, 100, &error);
  ASSERT_TRUE(png) << error;
  EXPECT_EQ((*png)[1], 'P');
  auto back = DecodePicture(*png, PixelFormat::Rgb8, &error);
  ASSERT_TRUE(back) << error;
  // PNG is lossless, so the whole byte arrays can be compared, row order included.
  EXPECT_EQ(back->bytes(), picture.bytes());

  auto jpg = EncodePicture(picture, PictureFileType::Jpg, 100, &error);
  ASSERT_TRUE(jpg) << error;
  // FF D8 is the marker that starts a JPEG file.
  EXPECT_EQ((*jpg)[0], 0xFF);
  EXPECT_EQ((*jpg)[1], 0xD8);
  // The three-channel source is decoded into four channels here, and the missing alpha must come
  // back as 1.
  auto lossy = DecodePicture(*jpg, PixelFormat::Rgba8, &error);
  ASSERT_TRUE(lossy) << error;
  EXPECT_EQ(lossy->width(), 16);
  // JPEG changes values slightly, hence the wider tolerance. Rows 7 and 0 are the outermost ones,
  // away from the colour edge between rows 3 and 4.
  ExpectColor(lossy->GetPixel(8, 7), {0.2f, 0.5f, 0.9f, 1}, 0.05f, "sky at the top");
  ExpectColor(lossy->GetPixel(8, 0), {0.7f, 0.6f, 0.3f, 1}, 0.05f, "ground at the bottom");
}

TEST(PictureFile, BytesThatAreNoPictureAndMissingFilesAreRefusedWithTheReason) {
  TempFolder folder;
  const std::string text = "this is a note, not a picture";
  const std::vector<uint8_t> bytes(text.begin(), text.end());
  std::string error;
  EXPECT_FALSE(DecodePicture(bytes, PixelFormat::Rgb8, &error));
  EXPECT_NE(error.find("no PNG or JPG"), std::string::npos) << error;
  // A picture file cut short after its header.
  auto png = EncodePicture(Picture(8, 8), PictureFileType::Png, 100, &error);
  ASSERT_TRUE(png);
  // A PNG's signature takes 8 bytes and its header chunk 25, so 40 bytes hold a whole header and
  // only the start of the next chunk.
  png->resize(40);
  EXPECT_FALSE(DecodePicture(*png, PixelFormat::Rgb8, &error));
  // Emptied so that the name looked for below can only come from the failed load, not from an
  // earlier message.
  error.clear();
  EXPECT_FALSE(LoadPictureFile(folder / "gone.jpg", PixelFormat::Rgb8, &error));
  EXPECT_NE(error.find("gone.jpg"), std::string::npos) << error;
  // A picture without pixels has nothing to encode and is refused like bad input.
  EXPECT_FALSE(EncodePicture(Picture(), PictureFileType::Jpg, 100, &error));
}

// A world with a sky of one colour and a camera, drawn in an offscreen context.
class RendererPictures : public ::testing::Test {
 protected:
  // The window is opened first because drawing needs its graphics context. A failed ASSERT here
  // keeps the test body from running, so the tests may use window, world and camera unchecked. The
  // one-colour sky without fog or sun makes each sky pixel predictable.
  void SetUp() override {
    WindowOptions options;
    options.width = 64;
    options.height = 48;
    options.vsync = false;
    options.offscreen = true;
    std::string error;
    window = Window::Open(options, &error);
    ASSERT_TRUE(window) << error;
    world = std::make_unique<World>(WorldServices{});
    SceneObject* eye = world->CreateObject("Camera");
    camera = eye->AddComponent<Camera>();
    auto* sky = world->CreateObject("Sky")->AddComponent<Sky>();
    sky->topColor = sky->horizonColor = sky->groundColor = Color{0.2f, 0.4f, 0.8f, 1};
    sky->fog = false;
    sky->sunSize = 0;
    Renderer::Of(*world).SetScreenSize(64, 48);
  }
  // The world goes while the window is still open, so whatever it frees on the way out still finds
  // the context.
  void TearDown() override { world.reset(); }

  std::unique_ptr<Window> window;
  std::unique_ptr<World> world;
  // Borrowed from the world, which owns the component; it dangles once the world is reset.
  Camera* camera = nullptr;
};

TEST_F(RendererPictures, ChosenCamerasDrawAtOnceAtTheAskedSize) {
  Renderer& renderer = Renderer::Of(*world);
  // The window opened in SetUp is already current, so the source has nothing to do but report
  // success.
  renderer.SetContextSource([](std::string*) { return true; });
  // A second camera that keeps the first one's picture and paints over nothing: the sky stays.
  auto* over = world->CreateObject("Over")->AddComponent<Camera>();
  over->clearFlags = CameraClear::Depth;
  // Being disabled does not matter to RenderCameras, which draws the cameras it is handed.
  over->SetEnabled(false);
  // No world frame has run before this call, and the size is the one asked for, not the 64 by 48
  // screen.
  PixelImage image = renderer.RenderCameras({camera, over}, 40, 20);
  ASSERT_EQ(image.width, 40);
  ASSERT_EQ(image.rgba.size(), 40u * 20u * 4u);
  // The sky's 0.2 red and 0.8 blue are 51 and 204 in bytes.
  EXPECT_NEAR(image.rgba[0], 51, 12);
  EXPECT_NEAR(image.rgba[2], 204, 12);

  // Clearing colour as well as depth wipes the first camera's sky, so red rises from about 51 to
  // 255. The list's order decides who paints last.
  over->clearFlags = CameraClear::Color;
  over->backgroundColor = {1, 0, 0, 1};
  image = renderer.RenderCameras({camera, over}, 40, 20);
  EXPECT_NEAR(image.rgba[0], 255, 12) << "the later camera draws over the earlier one";
}

TEST_F(RendererPictures, TheScreenComesAtTheEndOfTheFrameOrNotAtAllWithoutAContext) {
  Renderer& renderer = Renderer::Of(*world);
  std::vector<PixelImage> got;
  {
    LogCapture log;
    // The request is only queued here. Without a context the callback still runs once, with an
    // empty picture, so a caller waiting for it is not left hanging.
    renderer.ReadScreenAtEndOfFrame([&](const PixelImage& image) { got.push_back(image); });
    EXPECT_TRUE(got.empty());
    world->Frame(1.0 / 60);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].width, 0) << "no way to a context: an empty picture";
    EXPECT_EQ(log.Count("cannot draw a picture", LogLevel::Error), 1);
  }
  renderer.SetContextSource([](std::string*) { return true; });
  renderer.ReadScreenAtEndOfFrame([&](const PixelImage& image) {
    got.push_back(image);
    // Asked again from inside: served at the end of the next frame.
    renderer.ReadScreenAtEndOfFrame([&](const PixelImage& next) { got.push_back(next); });
  });
  world->Frame(1.0 / 60);
  // Two and not three: the request made inside the callback did not join the frame being served,
  // but waits for the next one.
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[1].width, 64);
  EXPECT_EQ(got[1].height, 48);
  EXPECT_NEAR(got[1].rgba[1], 102, 12);
  world->Frame(1.0 / 60);
  EXPECT_EQ(got.size(), 3u);
}

}  // namespace
}  // namespace engine
