/*
 * Drives the video, animation and media test-screen code, partly through a live engine world and
 * partly as plain function calls. The fixture builds a world over the shipped content and a
 * temporary profile, steps it by hand, and at the end turns error lines in the captured log into
 * test failures. The player tests wire components together in code, set a path or a mute state,
 * then read the texture, the active objects and the audio source. The arithmetic and scanning
 * tests need no world and call static functions directly.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "engine/temp_folder.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/video/video_player.h"
#include "game/core/test_world.h"
#include "game/promotion/views/animation/ui_animations.h"
#include "game/promotion/views/media/promot_video_player.h"
#include "game/services/test_screens/media_test_screens.h"

namespace game::testing_support {
namespace {

namespace fs = std::filesystem;

// The shipped content with a profile of its own, whose cache/ the video player copies into.
class MediaViewsTest : public ::testing::Test {
 protected:
  // The body runs after the members have been constructed, so the preferences and the profile
  // folder already exist when their pointer and path are handed to the world.
  MediaViewsTest() {
    world = std::make_unique<engine::World>(engine::WorldServices{
        .preferences = preferences.get(), .contentDir = fs::absolute(ContentDir()), .profileDir = profile.path()});
  }
  ~MediaViewsTest() override {
    // The world goes first, so that errors logged while its objects are torn down are still among
    // the lines checked below.
    world.reset();
    for (const auto& line : log.lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
  }
  // Frames of 1/60 s with a moment of real time for the decoder after each.
  void Run(int frames) {
    // Run(60) is one second of world time but at least 60 ms of real time. The sleep gives a
    // decoder working on its own thread a chance to deliver frames.
    for (int i = 0; i < frames; ++i) {
      world->Frame(1.0 / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  fs::path Clip() const { return world->contentDir() / "videos/yard_clip.mp4"; }

  // Declared first, so it captures from before the world is built and outlives it. The world
  // likewise stands after the preferences, which it knows only by raw pointer.
  engine::LogCapture log;
  engine::TempFolder profile;
  engine::TempFolder elsewhere;
  std::unique_ptr<engine::Preferences> preferences = engine::Preferences::InMemory();
  std::unique_ptr<engine::World> world;
};

TEST_F(MediaViewsTest, VideoPlayerCopiesIntoTheCacheAndSwitchesItsLook) {
  engine::SceneObject* root = world->CreateObject("Video");
  auto* raw = world->CreateObject("Picture", &root->transform())->AddComponent<engine::RawImage>();
  engine::SceneObject* available = world->CreateObject("Playing", &root->transform());
  engine::SceneObject* unavailable = world->CreateObject("NoVideo", &root->transform());
  auto* states = root->AddComponent<PromotVideoPlayerStates>();
  states->availableItems = {engine::Ref<engine::SceneObject>(available)};
  states->unAvailableItems = {engine::Ref<engine::SceneObject>(unavailable)};
  auto* player = root->AddComponent<PromotVideoPlayer>();
  player->videoRawImage = engine::Ref<engine::RawImage>(raw);
  player->playerState = {engine::Ref<PromotVideoPlayerStates>(states)};
  // The first frame settles the initial state: with no path set, the picture is black and the
  // NoVideo object is the visible one.
  world->Frame(1.0 / 60);
  engine::TextureId black = engine::VideoPlayer::BlackTexture(*world);
  EXPECT_EQ(raw->texture(), black);
  EXPECT_FALSE(available->activeSelf());
  EXPECT_TRUE(unavailable->activeSelf());

  // A file outside the cache and the content is copied into the cache first, and played from there.
  fs::copy_file(Clip(), elsewhere / "promo.mp4");
  player->SetVideoFilePath((elsewhere / "promo.mp4").string());
  fs::path cached = profile / "cache/cachePromot/promo.mp4";
  EXPECT_TRUE(fs::is_regular_file(cached));
  EXPECT_EQ(player->videoFilePath(), cached.string()) << "a cache path needs no file:///";
  EXPECT_TRUE(available->activeSelf()) << "the available look as soon as a path is set";
  Run(60);
  ASSERT_TRUE(player->isPlaying());
  EXPECT_NE(raw->texture(), black);
  EXPECT_EQ(raw->texture(), player->videoCtrl->texture());

  // The frame number is the evidence against a restart: playback begun again would have to pass
  // the old number within five short frames. The path given again is the outside one, not the
  // cached one, so the player must recognise it as the same video.
  int64_t before = player->videoCtrl->frame();
  player->SetVideoFilePath((elsewhere / "promo.mp4").string());
  Run(5);
  EXPECT_GT(player->videoCtrl->frame(), before) << "the same path while playing does not restart it";

  // A file of the same name in another folder is not copied again: the cached one plays.
  fs::create_directories(elsewhere / "other");
  std::ofstream(elsewhere / "other/promo.mp4") << "not this one";
  player->SetVideoFilePath((elsewhere / "other/promo.mp4").string());
  EXPECT_EQ(player->videoFilePath(), cached.string());

  player->SetVideoFilePath("");
  world->Frame(1.0 / 60);
  EXPECT_FALSE(player->isPlaying());
  EXPECT_EQ(raw->texture(), black);
  EXPECT_TRUE(unavailable->activeSelf());
  // No leftover with the .part suffix may remain beside the cached clip once the copies are over.
  EXPECT_FALSE(fs::exists(profile / "cache/cachePromot/promo.mp4.part"));
}

TEST_F(MediaViewsTest, MuteReachesTheVideosAudioSource) {
  auto* player = world->CreateObject("Video")->AddComponent<PromotVideoPlayer>();
  // No frame has run yet, so the video control and its audio source must already exist when
  // AddComponent returns.
  engine::VideoPlayer* video = player->videoCtrl.Get();
  ASSERT_TRUE(video);
  ASSERT_TRUE(video->GetTargetAudioSource(0)) << "an audio source is added for the sound";
  player->SetMuteState(true);
  EXPECT_TRUE(video->GetTargetAudioSource(0)->mute);
  EXPECT_TRUE(PromotVideoPlayer::GetMute(video));
  video->SetControlledAudioTrackCount(0);
  PromotVideoPlayer::SetMute(video, false);  // no track has a source: nothing changes, nothing fails
  // Track 0 was muted a moment ago, yet with the track count at 0 there is no source to ask, and
  // the answer is false.
  EXPECT_FALSE(PromotVideoPlayer::GetMute(video));
}

TEST(UiAnimationsTest, Arithmetic) {
  // The length is a float that an animation can sweep: 3.9 is cut down to 3 letters, while values
  // beyond either end give the whole word or nothing.
  EXPECT_EQ(TextAnimation::Prefix("LOADER", 3.9f), "LOA");
  EXPECT_EQ(TextAnimation::Prefix("LOADER", 40), "LOADER");
  EXPECT_EQ(TextAnimation::Prefix("LOADER", -2), "");
  EXPECT_EQ(TextAnimation::Prefix("über", 1), "ü") << "a letter is never split";

  // A 300-unit marquee in a 600-unit area moves between -450 and 450 and jumps by 900.
  EXPECT_FLOAT_EQ(ContentScrollAnimation::Wrap(455, 450), -445);
  // Half the travel is (600 + 300) / 2 = 450, so one range is 900. Here three are needed: -2260 +
  // 3 * 900 = 440. A single correction would leave -1360, still outside.
  EXPECT_FLOAT_EQ(ContentScrollAnimation::Wrap(-2260, 450), 440) << "several ranges at once";
  EXPECT_FLOAT_EQ(ContentScrollAnimation::Wrap(100, 450), 100);

  using enum AspectAdjustType;
  const engine::Vec2 video{1920, 1080}, area{96, 96};
  // Fitting inside takes the smaller scale, 96 / 1920 = 0.05, and 1080 * 0.05 = 54. Fitting
  // outside takes the larger, 96 / 1080, which makes the width 170.67, rounded to 171.
  EXPECT_EQ(PromotVideoAspectAdjust::FittedSize(FitInside, video, area), engine::Vec2(96, 54));
  EXPECT_EQ(PromotVideoAspectAdjust::FittedSize(FitOutside, video, area), engine::Vec2(171, 96));
  EXPECT_EQ(PromotVideoAspectAdjust::FittedSize(NoScaling, video, area), engine::Vec2(96, 96));
  EXPECT_EQ(PromotVideoAspectAdjust::FittedSize(FitInside, {0, 0}, area), engine::Vec2(96, 96)) << "no division by 0";
}

TEST_F(MediaViewsTest, ColourTweenEndsWithItsComponent) {
  engine::SceneObject* object = world->CreateObject("Face");
  auto* image = object->AddComponent<engine::Image>();
  auto* animation = object->AddComponent<ColorAnimation>();
  animation->item = engine::Ref<engine::Graphic>(image);
  // Red at 0 and blue at 1, so the red channel is 1 minus the progress: past 0.4 it must lie below
  // 0.6.
  animation->colorGradient.colorKeys = {{{1, 0, 0, 1}, 0}, {{0, 0, 1, 1}, 1}};
  // With scaled time stopped, progress can come only from unscaled time; 30 frames supply half a
  // second of it.
  world->time().SetTimeScale(0);
  Run(30);
  EXPECT_GT(animation->currentValue, 0.4f) << "it runs on real time";
  EXPECT_LT(image->color.r, 0.6f);
  EXPECT_TRUE(world->tweens().IsTweening(*animation));
  world->DestroyImmediate(animation);
  // Checked without another frame: the tween has to go together with its component, or it would go
  // on writing to a destroyed object.
  EXPECT_FALSE(world->tweens().ActiveCount() > 0);
}

TEST(MediaTestScreenTest, SpeedsAndScans) {
  const std::vector<float> speeds{0.5f, 1, 2, 4};
  // The step goes to the next entry and wraps from the last to the first. A speed that is not in
  // the list, such as 3, also leads to the first.
  EXPECT_EQ(MedaiPlayerTestDemo::SpeedAfter(speeds, 1), 2);
  EXPECT_EQ(MedaiPlayerTestDemo::SpeedAfter(speeds, 4), 0.5f);
  EXPECT_EQ(MedaiPlayerTestDemo::SpeedAfter(speeds, 3), 0.5f);

  engine::TempFolder folder;
  // The extension is compared without regard to case, so MP4 matches mp4, and the result keeps the
  // name as it is on disk, without its folder.
  folder.Write("clip.MP4", "x");
  folder.Write("clip.mov", "x");
  folder.Write("notes", "x");
  engine::LogCapture log;  // the scan reports itself as an error line, as the maker's screens do
  // Each path is a copy because the scan edits its argument: a trailing slash is removed, and both
  // spellings end up the same.
  for (std::string path : {folder.path().string(), folder.path().string() + "/"}) {
    std::vector<std::string> files;
    MedaiPlayerTestDemo::ScanVideoFiles(files, path, {"mp4"});
    EXPECT_EQ(files, std::vector<std::string>{"clip.MP4"});
    EXPECT_EQ(path, folder.path().string());
  }
}

}  // namespace
}  // namespace game::testing_support
