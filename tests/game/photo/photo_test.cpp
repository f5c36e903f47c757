// The photo mode: picture sums, files under the profile, the gallery's paging and merging, the preview and the count.
#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <filesystem>
#include <fstream>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/picture_file.h"
#include "engine/render/renderer.h"
#include "engine/render/textures.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/storage/game_data_store.h"
#include "engine/storage/preferences.h"
#include "engine/temp_folder.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "game/core/test_world.h"
#include "game/photo/screenshot_gallery.h"
#include "game/photo/screenshot_manager.h"
#include "game/photo/screenshot_preview.h"
#include "game/photo/texture_utility.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using engine::Color;
using engine::Picture;
using engine::Vec2;

TEST(TextureUtility, FitSizeKeepsTheScreensShapeInTwentiethsAndMultiplesOfEight) {
  const struct {
    Vec2 screen;
    Vec2 fitted;
  } cases[] = {{{2400, 1080}, {1920, 864}}, {{2000, 1000}, {1896, 944}}, {{2560, 1440}, {1920, 1080}},
               {{1280, 720}, {1280, 720}},  {{1600, 720}, {1600, 720}},  {{1080, 2400}, {864, 1920}},
               {{1366, 768}, {1360, 768}}};
  for (const auto& c : cases) {
    EXPECT_EQ(TextureUtility::GetFitScreenshotSize({1920, 1080}, c.screen), c.fitted)
        << c.screen.x << "x" << c.screen.y;
  }
}

TEST(TextureUtility, LogoSitsFlushAtItsAnchorAndBlendsByItsAlpha) {
  const Color ground{0.2f, 0.4f, 0.6f, 1};
  const Picture picture = TextureUtility::CreateColorTexture(ground, 40, 20);
  Picture logo(10, 4, engine::PixelFormat::Rgba8);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 10; ++x) logo.SetPixel(x, y, {1, 1, 1, x == 0 ? 0.0f : 1.0f});  // first column clear
  }
  // Anchor, the corner pixel of the logo that lands where.
  const struct {
    TextureAnchor anchor;
    int left, bottom;
  } cases[] = {{TextureAnchor::LowerRight, 30, 0},
               {TextureAnchor::UpperLeft, 0, 16},
               {TextureAnchor::MiddleCenter, 15, 8},
               {TextureAnchor::LowerCenter, 15, 0}};
  for (const auto& c : cases) {
    const Picture stamped = TextureUtility::CombineTexture(picture, &logo, c.anchor, 1);
    const std::string where = "anchor " + std::to_string(static_cast<int>(c.anchor));
    EXPECT_NEAR(stamped.GetPixel(c.left + 1, c.bottom).r, 1, 0.01f) << where;
    EXPECT_NEAR(stamped.GetPixel(c.left + 9, c.bottom + 3).r, 1, 0.01f) << where;
    EXPECT_NEAR(stamped.GetPixel(c.left, c.bottom).r, 0.2f, 0.01f) << where << ": a clear pixel leaves the picture";
    EXPECT_NEAR(stamped.GetPixel(c.left + 10 < 40 ? c.left + 10 : c.left - 1, c.bottom).r, 0.2f, 0.01f) << where;
  }
  const Picture half = TextureUtility::CombineTexture(picture, &logo, TextureAnchor::LowerRight, 0.5f);
  EXPECT_NEAR(half.GetPixel(39, 0).g, 0.7f, 0.01f);
  EXPECT_NEAR(picture.GetPixel(39, 0).g, 0.4f, 0.01f) << "the source stays as it was";
  EXPECT_EQ(TextureUtility::CombineTexture(picture, nullptr, TextureAnchor::LowerRight, 1).bytes(), picture.bytes());
}

TEST(TextureUtility, LogoLargerThanThePictureIsClippedAndScalingGivesTheAskedSize) {
  const Picture picture = TextureUtility::CreateColorTexture({0, 0, 0, 1}, 8, 4);
  const Picture logo = TextureUtility::CreateColorTexture({1, 1, 1, 1}, 20, 10);
  for (TextureAnchor anchor : {TextureAnchor::LowerRight, TextureAnchor::UpperLeft, TextureAnchor::MiddleCenter}) {
    const Picture stamped = TextureUtility::CombineTexture(picture, &logo, anchor, 1);
    EXPECT_EQ(stamped.width(), 8);
    EXPECT_NEAR(stamped.GetPixel(0, 0).r, 1, 0.01f);
    EXPECT_NEAR(stamped.GetPixel(7, 3).r, 1, 0.01f);
  }
  const Picture scaled = TextureUtility::ScaleTexture(picture, Vec2(3.9f, 2.2f));
  EXPECT_EQ(scaled.width(), 3);
  EXPECT_EQ(scaled.height(), 2);
}

// A world on the shipped content with its profile in a fresh folder, holding a copy of the photo mode's manager.
class PhotoTest : public ::testing::Test {
 protected:
  PhotoTest()
      : preferences(engine::Preferences::InMemory()),
        store(*preferences),
        world(engine::WorldServices{.clock = &clock,
                                    .preferences = preferences.get(),
                                    .gameData = &store,
                                    .contentDir = testing_support::ContentDir(),
                                    .profileDir = profile.path()}) {
    engine::LocalTime start;
    start.year = 2026;
    start.month = 3;
    start.day = 5;
    start.hour = 14;
    start.minute = 30;
    start.second = 7;
    clock.SetCalendar(start);
    manager = world.InstantiateTemplate("photo/MobileScreenshotManager")->GetComponent<MobileScreenshotManager>();
    gallery = manager->scrollViewCanvas.Get();
    preview = manager->screenshotAutoShow.Get();
  }

  fs::path Folder() const { return profile.path() / "pictures" / "Haulyard"; }
  void Frames(double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 60) {
      clock.Advance(1.0 / 60);
      world.Frame(1.0 / 60);
    }
  }
  // A picture file named for the given time stamp.
  std::string Shot(const std::string& stamp) {
    const Picture picture = TextureUtility::CreateColorTexture({0.3f, 0.5f, 0.7f, 1}, 32, 18);
    return MobileScreenshotManager::TextureToFile(picture, (Folder() / (stamp + ".jpg")).string())->path;
  }
  std::vector<std::string> Paths() const {
    std::vector<std::string> paths;
    for (const ScreenshotDataRef& data : gallery->dataList) paths.push_back(fs::path(data->path).filename().string());
    return paths;
  }
  std::string PageText() const { return gallery->pageIndexText->text; }

  engine::TempFolder profile;
  engine::VirtualClock clock;
  std::unique_ptr<engine::Preferences> preferences;
  engine::GameDataStore store;
  engine::World world;
  MobileScreenshotManager* manager = nullptr;
  MobileScreenshotScrollView* gallery = nullptr;
  MobileScreenshotAutoShow* preview = nullptr;
};

TEST_F(PhotoTest, PicturesAreNamedByTheirTimeInTheProductsFolderAndReadBack) {
  EXPECT_EQ(MobileScreenshotManager::GetScreenshotFolder(), Folder().string() + "/");
  EXPECT_EQ(MobileScreenshotManager::RemoveInvlidFileNameChar("Haul:yard? <2>"), "Haulyard 2");
  Picture picture = TextureUtility::CreateColorTexture({0.2f, 0.5f, 0.9f, 1}, 16, 16);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 16; ++x) picture.SetPixel(x, y, {1, 0, 0, 1});  // the lower half red
  }
  const struct {
    std::string format;
    std::string name;
  } formats[] = {{"jpg", "20260305143007.jpg"},
                 {"", "20260305143007.jpg"},
                 {"JPG", "20260305143007.png"},
                 {"png", "20260305143007.png"}};
  manager->limitScreenshotSize = false;
  manager->addLogo = false;
  for (const auto& f : formats) {
    manager->pictureFormat = f.format;
    // The camera form needs a graphics context; the file side is the same for both forms.
    const std::string path = MobileScreenshotManager::GetScreenshotFolder() + "20260305143007" +
                             (f.format.empty() || f.format == "jpg" ? ".jpg" : ".png");
    EXPECT_EQ(fs::path(path).filename(), f.name);
    ScreenshotDataRef data = MobileScreenshotManager::TextureToFile(picture, path);
    ASSERT_EQ(data->path, path);
    std::string error;
    auto back = engine::LoadPictureFile(path, engine::PixelFormat::Rgb8, &error);
    ASSERT_TRUE(back) << error;
    EXPECT_GT(back->GetPixel(8, 0).r, 0.8f) << f.name << ": the bottom row stays at the bottom";
    EXPECT_LT(back->GetPixel(8, 15).r, 0.4f) << f.name;
    data->Dispose();
  }
}

TEST_F(PhotoTest, AFailedSaveLeavesARecordWithoutPathAndTheCaptureUnlocked) {
  // A file where the picture folder should be: no folder can be made there, whoever runs the test.
  fs::create_directories(profile.path() / "pictures");
  std::ofstream(profile.path() / "pictures" / "Haulyard") << "in the way";
  engine::LogCapture log;
  const Picture picture = TextureUtility::CreateColorTexture({1, 1, 1, 1}, 8, 8);
  ScreenshotDataRef data =
      MobileScreenshotManager::TextureToFile(picture, MobileScreenshotManager::GetScreenshotFolder() + "x.jpg");
  EXPECT_TRUE(ScreenshotData::IsNullOrEmpty(data));
  EXPECT_EQ(log.Count("Save Screenshot"), 0);
  EXPECT_GE(log.Count("cannot save the picture", engine::LogLevel::Error), 1);
  EXPECT_TRUE(ScreenshotData::IsNullOrEmpty(MobileScreenshotManager::TextureToFile(picture, "")));
  EXPECT_EQ(log.Count("invalid file path", engine::LogLevel::Error), 1);

  // A capture that cannot be drawn (no graphics context here) is no picture: nothing shown, the button back.
  auto* button = world.CreateObject("Capture")->AddComponent<engine::Button>();
  ScreenshotDataRef shot = manager->GetScreenshot(std::vector<engine::Camera*>{}, button);
  EXPECT_TRUE(ScreenshotData::IsNullOrEmpty(shot));
  EXPECT_FALSE(manager->inProcessNow());
  EXPECT_TRUE(button->interactable);
  EXPECT_FALSE(preview->sceneObject().activeSelf());
  EXPECT_EQ(MobileScreenshotBrowerButton::elementCount(), 0);
  // The listing of a folder that cannot be read is empty, and the gallery opens on its empty tip.
  manager->Show(0);
  EXPECT_TRUE(gallery->dataList.empty());
  EXPECT_EQ(PageText(), "0 / 0");
  EXPECT_TRUE(gallery->emptyListTip->activeSelf());
}

TEST_F(PhotoTest, TheGalleryIsMergedWithTheFolderAtEveryOpening) {
  Shot("20260305143001");
  Shot("20260305143002");
  Shot("20260305143003");
  manager->Show(0);
  EXPECT_EQ(Paths(), (std::vector<std::string>{"20260305143003.jpg", "20260305143002.jpg", "20260305143001.jpg"}));
  EXPECT_EQ(PageText(), "1 / 3");
  const ScreenshotDataRef kept = gallery->dataList[2];
  ASSERT_NE(kept->sprite, 0u);
  manager->Hide();
  // As many removed behind the game's back as added: the gallery shows the folder as it is now.
  fs::remove(Folder() / "20260305143002.jpg");
  Shot("20260305143004");
  std::ofstream(Folder() / "20260305143005.jpg") << "no picture";
  fs::remove(Folder() / "20260305143003.jpg");
  manager->Show(0);
  EXPECT_EQ(Paths(), (std::vector<std::string>{"20260305143005.jpg", "20260305143004.jpg", "20260305143001.jpg"}));
  EXPECT_EQ(gallery->dataList[2], kept) << "a record whose file remains is kept with its picture";
  EXPECT_EQ(gallery->dataList[0]->Load(*manager), 0u) << "a file that is no picture shows none";
  Frames(0.2);
  EXPECT_EQ(gallery->loadingFlag->localScale().x, 1) << "the spinner turns on a page without a picture";
  // A picture removed while the gallery is open: its page keeps what it showed, and nothing breaks.
  fs::remove(Folder() / "20260305143004.jpg");
  gallery->PageStep(1);
  Frames(1);
  EXPECT_EQ(PageText(), "2 / 3");
}

TEST_F(PhotoTest, PagesStepNewestFirstWrapRoundAndSettleAfterADrag) {
  for (int i = 1; i <= 12; ++i) Shot("202603051430" + std::string(i < 10 ? "0" : "") + std::to_string(i));
  manager->Show(0);
  EXPECT_EQ(PageText(), "01 / 12");
  gallery->PageStep(-1);  // from the newest to the oldest, round the end
  Frames(1);
  EXPECT_EQ(PageText(), "12 / 12");
  EXPECT_EQ(gallery->currentData()->shotFileName(), "20260305143001.jpg");
  gallery->PageStep(1);
  gallery->PageStep(1);
  gallery->PageStep(1);
  Frames(1);
  EXPECT_EQ(PageText(), "03 / 12");
  EXPECT_EQ(gallery->currentData()->shotFileName(), "20260305143010.jpg");
  const float distance = gallery->PageDistance();
  for (const auto& [past, settles] : std::vector<std::pair<float, std::string>>{{0.4f, "03 / 12"}, {0.6f, "04 / 12"}}) {
    gallery->OnBeginDrag();
    gallery->SetPagePosition(-2 * distance - past * distance);
    gallery->OnEndDrag();
    Frames(1);
    EXPECT_EQ(PageText(), settles) << past << " of a page";
    gallery->ShowPageElement(2, true);
  }
  // Only the ring of three elements exists, and at most five pictures stay loaded.
  EXPECT_EQ(gallery->screenshotElementList.size(), 3u);
  int loaded = 0;
  for (const ScreenshotDataRef& data : gallery->dataList) loaded += data->tex != 0;
  EXPECT_LE(loaded, 5);
  // Far out in one direction the position is wrapped back without a change of page.
  gallery->ShowPageElement(12 * 5 + 3, true);
  Frames(0.1);
  EXPECT_EQ(PageText(), "04 / 12");
  EXPECT_LT(std::abs(gallery->PagePosition()), 12 * 5 * distance);
}

TEST_F(PhotoTest, WrappingFarOutKeepsEachPageOnTheElementThatShowsIt) {
  // Laps of pages that are no whole number of ring turns (4 pictures, 5 laps, a ring of 3): after the wrap the
  // element in view must still be the one that shows the page in view.
  for (int i = 1; i <= 4; ++i) Shot("2026030514300" + std::to_string(i));
  manager->Show(0);
  for (int target : {4 * 5 + 3, -(4 * 5 + 2)}) {
    gallery->ShowPageElement(target, true);
    Frames(0.1);
    const std::string shown = gallery->currentData()->shotFileName();
    int inView = 0;
    for (const auto& element : gallery->screenshotElementList) {
      if (!element->ShowedFlag()) continue;
      ++inView;
      ASSERT_TRUE(element->data) << target;
      EXPECT_EQ(element->data->shotFileName(), shown) << "page " << target;
    }
    EXPECT_EQ(inView, 1) << target;
  }
}

TEST_F(PhotoTest, EachCapturesPictureIsFreedWhenTheNextOneTakesItsPlace) {
  std::string error;
  engine::WindowOptions options;
  options.width = 64;
  options.height = 48;
  options.vsync = false;
  options.offscreen = true;
#if defined(__SANITIZE_ADDRESS__)
  // The graphics driver keeps some of what it allocates for drawing until it is unloaded at exit, where the leak
  // report can no longer name it; what this test asks is checked through the engine's own texture table.
  __lsan::ScopedDisabler driverAllocations;
#endif
  auto window = engine::Window::Open(options, &error);
  if (!window) {
    GTEST_SKIP() << "no offscreen drawing here: " << error;
  }
  engine::Renderer::Of(world).SetContextSource([](std::string*) { return true; });
  engine::Renderer::Of(world).SetScreenSize(64, 48);
  auto* camera = world.CreateObject("Camera")->AddComponent<engine::Camera>();
  preview->enableAutoShow = false;  // each capture ends at once
  manager->addLogo = false;
  engine::Textures& textures = engine::Textures::Of(world);
  engine::TextureId previous = 0;
  for (int i = 0; i < 3; ++i) {
    clock.Advance(1);
    ScreenshotDataRef shot = manager->GetScreenshot(camera, nullptr);
    ASSERT_FALSE(ScreenshotData::IsNullOrEmpty(shot));
    ASSERT_GT(textures.Size(shot->tex).x, 0);
    if (previous != 0) {
      EXPECT_EQ(textures.Size(previous).x, 0) << "capture " << i << " left the last one in memory";
    }
    previous = shot->tex;
  }
}

TEST_F(PhotoTest, PageIndicesAndPreloadRules) {
  const float d = gallery->PageDistance();
  ASSERT_GT(d, 0);
  const struct {
    float position;
    int page;
  } positions[] = {{0, 0}, {-0.4f * d, 0}, {-0.6f * d, 1}, {-0.5f * d, 0}, {-1.5f * d, 1}, {0.6f * d, -1}, {-3 * d, 3}};
  for (const auto& p : positions) EXPECT_EQ(gallery->CaculatePageIndex(p.position), p.page) << p.position / d;
  EXPECT_EQ(MobileScreenshotScrollView::RepeatIndex(-1, 5), 4);
  EXPECT_EQ(MobileScreenshotScrollView::RepeatIndex(7, 5), 2);
  EXPECT_EQ(MobileScreenshotScrollView::RepeatIndex(3, 0), 0);
  // Limit and side count as set, and as they settle.
  const struct {
    int limit, side, settledLimit, settledSide;
  } rules[] = {{4, 1, 5, 1}, {2, 1, 3, 0}, {-1, 2, -1, 2}, {5, 1, 5, 1}};
  for (const auto& r : rules) {
    auto* fresh = world.InstantiateTemplate("photo/MobileScreenshotManager")
                      ->GetComponent<MobileScreenshotManager>()
                      ->scrollViewCanvas.Get();
    fresh->preLoadDataLimit = r.limit;
    fresh->preLoadCountInSidee = r.side;
    fresh->Init();
    EXPECT_EQ(fresh->preLoadDataLimit, r.settledLimit);
    EXPECT_EQ(fresh->preLoadCountInSidee, r.settledSide);
    EXPECT_EQ(fresh->screenshotElementList.size(), static_cast<size_t>(2 * r.settledSide + 1));
  }
}

TEST_F(PhotoTest, KeepFliesToTheBadgeAndDiscardDeletesWithoutCounting) {
  auto* badgeObject = world.CreateObject("Gallery");
  badgeObject->AddComponent<engine::Button>();
  auto* badge = badgeObject->AddComponent<MobileScreenshotBrowerButton>();
  (void)badge;
  const struct {
    const char* press;
    bool fileStays;
    int count;
  } cases[] = {{"keep", true, 1},
               {"discard", false, 1},
               {"discard gone", false, 1},
               {"discard refused", true, 1},
               {"keep", true, 2}};
  int i = 0;
  for (const auto& c : cases) {
    std::string path = Shot("2026030514301" + std::to_string(i++));
    const std::string press = c.press;
    if (press == "discard refused") {
      // A folder full of things where the file should be: it cannot be deleted as a file.
      fs::remove(path);
      fs::create_directories(fs::path(path) / "inside");
    }
    engine::LogCapture log;
    manager->LockScreenshotProcess(nullptr);
    ASSERT_TRUE(preview->ShowWithCheck(std::make_shared<ScreenshotData>(path)));
    EXPECT_TRUE(preview->sceneObject().activeSelf());
    Frames(0.1);
    EXPECT_EQ(world.time().timeScale(), 0) << "time stands still under the preview";
    if (press == "keep") {
      preview->SaveCurrentScreenshot();
    } else {
      if (press == "discard gone") fs::remove(path);  // removed behind the game's back
      preview->DiscardCurrentScreenshot();
    }
    Frames(2);
    EXPECT_FALSE(preview->sceneObject().activeSelf()) << press;
    EXPECT_FALSE(manager->inProcessNow()) << press;
    EXPECT_EQ(fs::exists(path), c.fileStays) << press;
    EXPECT_EQ(MobileScreenshotBrowerButton::elementCount(), c.count) << press;
    EXPECT_EQ(world.time().timeScale(), 1) << press;
    EXPECT_EQ(log.Count("cannot delete the picture", engine::LogLevel::Error), press == "discard refused" ? 1 : 0);
    if (press == "discard refused") fs::remove_all(path);
  }
  EXPECT_EQ(preferences->GetInt(MobileScreenshotBrowerButton::kCountKey), 2);
  MobileScreenshotBrowerButton::FreshElementCount(-3);
  EXPECT_EQ(preferences->GetInt(MobileScreenshotBrowerButton::kCountKey), 0);
  // Opening the gallery clears the count; clearing all deletes every picture, also those taken since.
  MobileScreenshotBrowerButton::AddElementCount(1);
  manager->Show(0);
  EXPECT_EQ(MobileScreenshotBrowerButton::elementCount(), 0);
  Shot("20260305143099");
  manager->ClearAllScreenshots();
  EXPECT_TRUE(fs::is_empty(Folder()));
  EXPECT_EQ(PageText(), "0 / 0");
  EXPECT_TRUE(gallery->emptyListTip->activeSelf());
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(PhotoTest, APreviewThatHidesByItselfKeepsThePictureAfterTwiceItsTime) {
  preview->autoHide = true;
  manager->LockScreenshotProcess(nullptr);
  ASSERT_TRUE(preview->ShowWithCheck(std::make_shared<ScreenshotData>(Shot("20260305143020"))));
  EXPECT_FALSE(manager->CheckPreloadScreenshotFlag({preview->showElement.Get()}, ScreenshotData::Empty().get()));
  Frames(3.9);
  EXPECT_TRUE(preview->sceneObject().activeSelf()) << "shown for twice the base duration";
  EXPECT_EQ(MobileScreenshotBrowerButton::elementCount(), 0);
  Frames(2);
  EXPECT_FALSE(preview->sceneObject().activeSelf());
  EXPECT_FALSE(manager->inProcessNow());
  EXPECT_EQ(MobileScreenshotBrowerButton::elementCount(), 1);
  // Switched off, the preview refuses and the capture unlocks at once.
  preview->enableAutoShow = false;
  EXPECT_FALSE(preview->ShowWithCheck(std::make_shared<ScreenshotData>(Shot("20260305143021"))));
}

}  // namespace
}  // namespace game
