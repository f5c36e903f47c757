/*
 * Plays clips through a VideoPlayer in a World that is stepped by hand, and checks the picture
 * texture, the playing time, the sound voice and the error log. The fixture owns the content
 * folder, the log capture and the world; each test sets a url, calls Play and steps frames through
 * Run or RunUntil. When a test ends, an Error line in the log fails it unless the test allowed
 * errors.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/render/textures.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "engine/temp_folder.h"
#include "engine/video/video_player.h"

namespace engine::testing {
namespace {

namespace fs = std::filesystem;

// The game's own test clip: 4 s of 320 x 180 at 24 pictures a second, with a sound track; a blue sky above a road.
const fs::path kClip = SourcePath("content/videos/yard_clip.mp4");

class VideoTest : public ::testing::Test {
 protected:
  VideoTest() {
    fs::create_directories(content / "videos");
    world = std::make_unique<World>(
        WorldServices{.preferences = preferences.get(), .contentDir = content.path(), .profileDir = {}});
    player = world->CreateObject("Screen")->AddComponent<VideoPlayer>();
  }
  ~VideoTest() override {
    // The world goes first, so that errors it logs while shutting down are in the capture before
    // the lines are checked.
    world.reset();
    if (!allowErrors) {
      for (const auto& line : log.lines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
    }
  }

  // Frames of 1/60 s, giving the decoder a moment of real time after each, until `done` or `limit` frames.
  bool RunUntil(const std::function<bool()>& done, int limit = 600) {
    // The condition is tested before each frame, so one that already holds costs no frame; the
    // default limit of 600 frames is 10 s of world time.
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      world->Frame(1.0 / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
  void Run(float seconds) {
    int frames = static_cast<int>(seconds * 60 + 0.5f);
    RunUntil([] { return false; }, frames);
  }

  TempFolder content;
  LogCapture log;
  // Declared before the world, which is given a bare pointer to it: members die in reverse order,
  // so the preferences outlive their user.
  std::unique_ptr<Preferences> preferences = Preferences::InMemory();
  std::unique_ptr<World> world;
  VideoPlayer* player = nullptr;
  bool allowErrors = false;
};

TEST_F(VideoTest, PlaysIntoATextureOnRealTime) {
  world->time().SetTimeScale(0);  // a frozen game still plays its videos
  player->url = "file://" + fs::canonical(kClip).string();
  player->Play();
  ASSERT_TRUE(player->isPrepared());
  EXPECT_EQ(player->width(), 320);
  EXPECT_EQ(player->height(), 180);
  // 4 s at 24 pictures a second make 96. No frame has run yet, so Play itself has to read the
  // clip's size and length.
  EXPECT_EQ(player->frameCount(), 96);
  EXPECT_NEAR(player->length(), 4.0, 0.05);
  EXPECT_EQ(player->texture(), 0u) << "no texture before the first picture";

  ASSERT_TRUE(RunUntil([&] { return player->frame() >= 24; }));
  EXPECT_TRUE(player->isPlaying());
  Textures& textures = Textures::Of(*world);
  ASSERT_NE(player->texture(), 0u);
  EXPECT_EQ(textures.Size(player->texture()), Vec2(320, 180));
  const auto& pixels = textures.Pixels(player->texture());
  // Four bytes to a pixel: (60 x 320 + 100) x 4 = 77200. The blue byte is at offset 2 and the red
  // one at offset 0.
  size_t sky = (static_cast<size_t>(60) * 320 + 100) * 4;  // row 60, column 100
  EXPECT_GT(pixels[sky + 2], pixels[sky]) << "the sky is blue";
  EXPECT_NEAR(player->time(), static_cast<double>(player->frame()) / 24, 0.1) << "pictures keep to the clock";

  player->Pause();
  int64_t held = player->frame();
  Run(0.5f);
  EXPECT_EQ(player->frame(), held);
  EXPECT_TRUE(player->isPaused());
  EXPECT_FALSE(player->isPlaying());

  player->playbackSpeed = 2;
  player->Play();
  // Half a second at double speed should move the time by 1 s; it starts a little after 1 s, so
  // the 4 s clip cannot end inside the span.
  double before = player->time();
  Run(0.5f);
  EXPECT_NEAR(player->time() - before, 1.0, 0.05) << "twice as fast";
}

TEST_F(VideoTest, EndsOrLoops) {
  player->url = kClip.string();
  int ends = 0;
  player->loopPointReached.AddListener([&](const Value&) { ++ends; });
  player->playbackSpeed = 4;
  player->Play();
  ASSERT_TRUE(RunUntil([&] { return !player->isPlaying(); }));
  EXPECT_EQ(ends, 1);
  EXPECT_GE(player->frame(), 90) << "the last pictures were shown";

  player->isLooping = true;
  player->Stop();
  player->Play();
  ASSERT_TRUE(RunUntil([&] { return ends == 2; }));
  // The picture number has to fall back below 40 to prove the wrap. At this speed about 1.6
  // pictures pass per frame, so the window lasts some 25 frames.
  ASSERT_TRUE(RunUntil([&] { return player->frame() >= 0 && player->frame() < 40; }));
  EXPECT_TRUE(player->isPlaying()) << "a looping video starts again";
}

TEST_F(VideoTest, SoundGoesThroughItsAudioSource) {
  auto* source = player->sceneObject().AddComponent<AudioSource>();
  player->SetTargetAudioSource(0, source);
  player->url = kClip.string();
  player->Play();
  ASSERT_TRUE(RunUntil([&] { return player->frame() >= 5; }));
  EXPECT_EQ(player->audioTrackCount(), 1);
  AudioDevice& device = AudioDevice::Of(*world);
  EXPECT_EQ(device.VoiceCount(), 1);
  player->audioOutputMode = VideoAudioOutputMode::None;
  Run(0.1f);
  EXPECT_EQ(device.VoiceCount(), 0);
  player->audioOutputMode = VideoAudioOutputMode::AudioSource;
  Run(0.1f);
  EXPECT_EQ(device.VoiceCount(), 1);
  player->Stop();
  // No frame runs in between: Stop has to release the voice itself.
  EXPECT_EQ(device.VoiceCount(), 0);
  EXPECT_FALSE(player->isPlaying());
}

TEST_F(VideoTest, WhatCannotPlayStaysBlack) {
  allowErrors = true;
  content.Write("videos/broken.mp4", "this is no video at all");
  const char* urls[] = {"videos/broken.mp4", "videos/missing.mp4", "https://example.org/clip.mp4", ""};
  for (const char* url : urls) {
    SCOPED_TRACE(url);
    player->url = url;
    player->Play();
    Run(0.2f);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_FALSE(player->isPrepared());
    EXPECT_EQ(player->texture(), 0u);
  }
  auto errors = [&] {
    int count = 0;
    for (const auto& line : log.lines()) count += line.level == LogLevel::Error ? 1 : 0;
    return count;
  };
  EXPECT_EQ(errors(), 4) << "one line each";
  // Repeats the last url: a failure already reported must not add another line.
  player->Play();
  EXPECT_EQ(errors(), 4) << "said once";
}

}  // namespace
}  // namespace engine::testing
