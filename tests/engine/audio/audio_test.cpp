/*
 * Exercises sound playback, playlists, stored volumes and the checks on the sound catalogue. Most
 * tests build a world on a temporary content folder, create a manager and step frames of fixed
 * length, so playback positions can be predicted without a sound device. One test opens a real
 * output and therefore has to wait in real time. The fixture also captures the log and fails a
 * test on any error in it, unless the test has declared that it provokes some. The last test reads
 * a real content folder instead of the temporary one.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_catalog.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "engine/temp_folder.h"

namespace engine::testing {
namespace {

namespace fs = std::filesystem;

// A content folder with one second of tone under several names and eleven seconds of it as music, and a world on
// it that has no sound device.
class AudioTest : public ::testing::Test {
 protected:
  AudioTest() {
    fs::create_directories(content / "sounds");
    for (const char* file : {"tone.ogg", "long_tone.ogg"}) {
      fs::copy_file(SourcePath(std::string("tests/engine/audio/") + file), content / "sounds" / file);
    }
    // Only the two tone files were copied, so the entry for gone.ogg has no file behind it. The
    // tests of missing files rely on that, and on it being the sole fault in this catalogue.
    content.Write("sounds/sounds.json", R"({
      "sounds": {
        "Open": {"file": "tone.ogg", "volume": 0.5},
        "Close": {"file": "tone.ogg"},
        "Hum": {"file": "tone.ogg", "loop": true},
        "Gone": {"file": "gone.ogg"}
      },
      "playlists": {"Menu": ["tone.ogg"], "Mix": ["tone.ogg", "tone.ogg"], "Long": ["long_tone.ogg"]}
    })");
    // The store has to exist before the world, which is handed a plain pointer to it.
    preferences = Preferences::InMemory();
    MakeWorld();
  }
  // The world goes first, while the log is still capturing, so errors raised during its teardown
  // count as well.
  ~AudioTest() override {
    world.reset();
    if (!allowErrors) {
      for (const auto& line : log.lines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
    }
  }

  void MakeWorld() {
    // The old world is gone before the new one is built, so the two never exist side by side. The
    // preferences are kept, which lets a test see what carries over from one world to the next.
    world.reset();
    world = std::make_unique<World>(
        WorldServices{.preferences = preferences.get(), .contentDir = content.path(), .profileDir = {}});
  }
  // Each call creates another object with its own manager, so a test that wants just one keeps the
  // reference.
  AudioManager& Manager() { return *world->CreateObject("Audio")->AddComponent<AudioManager>(); }
  /// Frames of 1/60 s for `seconds`.
  void Run(float seconds) {
    // The half rounds to the nearest frame, so a product that falls just short of a whole number
    // does not lose one. Run(0.75f) makes 45 frames.
    for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5f); i < n; ++i) world->Frame(1.0 / 60);
  }

  // Members are destroyed in reverse order, so the world still goes before the preferences, the
  // log and the folder. Keep it declared after them.
  TempFolder content;
  LogCapture log;
  std::unique_ptr<Preferences> preferences;
  std::unique_ptr<World> world;
  // Set by tests that cause errors on purpose; they count the log lines themselves.
  bool allowErrors = false;
};

TEST_F(AudioTest, SilentDeviceRunsEveryCall) {
  // No device was started for this world, so this is the silent one, and the calls below must
  // still behave as if sounds ran.
  AudioDevice& device = AudioDevice::Of(*world);
  EXPECT_FALSE(device.hasOutput());
  AudioManager& manager = Manager();
  world->CreateObject("Camera")->AddComponent<AudioListener>();

  AudioSource* once = manager.PlaySound("Close");
  AudioSource* hum = manager.PlaySound("Hum", 0, 0.5f, 1.5f);
  ASSERT_TRUE(once && hum);
  EXPECT_TRUE(hum->loop) << "the catalogue's loop flag";
  auto* spatial = world->CreateObject("Horn")->AddComponent<AudioSource>();
  spatial->clip = std::string("sounds/tone.ogg");
  spatial->spatial = true;
  spatial->Play();
  Run(0.5f);
  EXPECT_TRUE(once->IsPlaying() && hum->IsPlaying() && spatial->IsPlaying());
  EXPECT_NEAR(hum->time(), 0.75f, 0.05f) << "pitch 1.5 runs half as fast again";

  spatial->Pause();
  EXPECT_FALSE(spatial->IsPlaying());
  EXPECT_TRUE(spatial->IsPaused());
  spatial->Resume();
  spatial->mute = true;
  AudioManager::SetEffectsVolume(0.0f);
  manager.StartPlaylist("Menu");
  // The horn resumes at 0.5 s and runs 0.75 s more, past the end of its one-second tone. It is
  // muted throughout, so this also shows that a muted sound keeps advancing and ends.
  Run(0.75f);
  EXPECT_FALSE(world->Find("Audio/Sound Close")) << "a named sound's object goes when the sound ends";
  EXPECT_TRUE(hum->IsPlaying()) << "a looping sound goes on";
  EXPECT_FALSE(spatial->IsPlaying());

  manager.StopSound("Hum");
  manager.StopAllPlaylists();
  Run(0.1f);
  EXPECT_FALSE(world->Find("Audio/Sound Hum"));
  // The looping sound and the playlist would both have gone on by themselves, so zero shows that
  // the two stops released their voices.
  EXPECT_EQ(device.VoiceCount(), 0);
}

// The real output path, on OpenAL's device that mixes to nowhere: it needs no sound card, and keeps real time.
TEST_F(AudioTest, WithASoundDeviceVoicesAreHeardAndMusicStreams) {
  // Has to be set before the device is opened. The final 0 keeps a value that is already in the
  // environment, so a driver can still be chosen from outside.
  setenv("ALSOFT_DRIVERS", "null", 0);
  AudioDevice& device = AudioDevice::Start(*world, AudioOptions{.sound = true});
  if (!device.hasOutput()) GTEST_SKIP() << "OpenAL has no output here";
  AudioManager& manager = Manager();
  world->CreateObject("Camera")->AddComponent<AudioListener>();
  auto* horn = world->CreateObject("Horn")->AddComponent<AudioSource>();
  // A clip may be a catalogue name, as here, or a path under the content folder, as in the silent
  // test. This one is marked as looping, so it lasts until Stop.
  horn->clip = std::string("Hum");
  horn->spatial = true;
  horn->Play();
  AudioSource* click = manager.PlaySound("Close");
  ASSERT_TRUE(click);
  manager.StartPlaylist("Long");
  PlaylistController& music = manager.playlistController();
  // The output plays on its own clock, so frames alone would not move it. Each step sleeps 20 ms
  // and then advances the world by the same 0.02 s.
  auto realSeconds = [&](float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 50); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      world->Frame(0.02);
    }
  };
  realSeconds(0.6f);
  EXPECT_TRUE(click->IsPlaying() && horn->IsPlaying());
  // The limits here are loose on purpose: 0.3 s is asked after about 0.6 s, and again after about
  // 0.8 s below, because sleeps and the start of the stream vary.
  float at = music.trackTime();
  EXPECT_GT(at, 0.3f) << "the stream has moved past its first buffers";
  manager.PauseAllPlaylists();
  float held = music.trackTime();
  realSeconds(0.2f);
  EXPECT_FLOAT_EQ(music.trackTime(), held);
  manager.ResumeAllPlaylists();
  realSeconds(0.8f);
  EXPECT_GT(music.trackTime(), held + 0.3f);
  // By now the one-second click has had about 1.6 s, as pausing the playlists does not hold back
  // named sounds.
  EXPECT_FALSE(world->Find("Audio/Sound Close")) << "the click has ended";
  manager.StopAllPlaylists();
  horn->Stop();
  EXPECT_EQ(device.VoiceCount(), 0);
}

TEST_F(AudioTest, PausedPlaylistReadsNotPlayingAndResumesWhereItWas) {
  AudioManager& manager = Manager();
  PlaylistController& music = manager.playlistController();
  EXPECT_FALSE(music.isPlaying());
  ASSERT_TRUE(manager.StartPlaylist("Menu"));
  EXPECT_TRUE(music.isPlaying());
  EXPECT_EQ(music.currentPlaylistName(), "Menu");
  Run(0.3f);
  // The position at the pause is the reference for what follows: it must not move during the half
  // second on hold, and must go on from there afterwards.
  float held = music.trackTime();
  EXPECT_GT(held, 0.2f);

  manager.PauseAllPlaylists();
  EXPECT_FALSE(music.isPlaying());
  EXPECT_FALSE(manager.IsPlaylistPlaying());
  Run(0.5f);
  EXPECT_FLOAT_EQ(music.trackTime(), held);

  manager.ResumeAllPlaylists();
  EXPECT_TRUE(music.isPlaying());
  Run(0.2f);
  EXPECT_NEAR(music.trackTime(), held + 0.2f, 0.02f);
  // Played time now comes to 0.3 + 0.2 + 1.0 = 1.5 s on a one-second track, so it must have
  // started over.
  Run(1.0f);
  EXPECT_TRUE(music.isPlaying()) << "a playlist of one track loops";

  manager.StopAllPlaylists();
  EXPECT_FALSE(music.isPlaying());
  // Stopping differs from pausing: the playlist's name is remembered, but there is nothing left to
  // resume.
  manager.ResumeAllPlaylists();
  EXPECT_FALSE(music.isPlaying()) << "resume does not restart a stopped playlist";
  EXPECT_EQ(music.currentPlaylistName(), "Menu");
  EXPECT_EQ(AudioDevice::Of(*world).VoiceCount(), 0);

  allowErrors = true;
  // Two failed starts give one log entry between them, and the playlist chosen before stays the
  // current one.
  EXPECT_FALSE(manager.StartPlaylist("Nowhere"));
  EXPECT_FALSE(manager.StartPlaylist("Nowhere"));
  EXPECT_EQ(log.Count("Nowhere", LogLevel::Error), 1);
  EXPECT_EQ(music.currentPlaylistName(), "Menu");
}

TEST_F(AudioTest, PlaylistOfSeveralTracksMovesOn) {
  AudioManager& manager = Manager();
  manager.StartPlaylist("Mix");
  // Two tracks of one second each: after 1.5 s the first is over and the next is 0.5 s in.
  Run(1.5f);
  EXPECT_TRUE(manager.IsPlaylistPlaying());
  EXPECT_NEAR(manager.playlistController().trackTime(), 0.5f, 0.05f);
}

TEST_F(AudioTest, PersistentVolumesSurviveANewWorldAndARestart) {
  TempFolder profile;
  // The world holds a pointer to the old store, so it has to go before the store is replaced.
  world.reset();
  preferences = Preferences::Open(profile / "preferences.db", nullptr);
  ASSERT_TRUE(preferences);
  MakeWorld();
  // A volume that was never set reads as nullopt, which is distinct from a stored 0.
  EXPECT_EQ(AudioManager::EffectsVolume(), std::nullopt);
  EXPECT_EQ(AudioManager::MusicVolume(), std::nullopt);
  AudioManager::SetEffectsVolume(0.0f);
  AudioManager::SetMusicVolume(1.0f);
  world->Frame(1.0 / 60);  // commits

  // Same store, new world: the values must come from the preferences and not from the world that
  // set them.
  MakeWorld();
  EXPECT_EQ(AudioManager::EffectsVolume(), 0.0f);
  EXPECT_EQ(AudioManager::MusicVolume(), 1.0f);
  // Passing nullopt removes the setting. The frame after it commits that, so the reopened file
  // must show it as unset.
  AudioManager::SetMusicVolume(std::nullopt);
  world->Frame(1.0 / 60);

  world.reset();
  preferences.reset();  // the file takes one store at a time
  preferences = Preferences::Open(profile / "preferences.db", nullptr);
  ASSERT_TRUE(preferences);
  MakeWorld();
  EXPECT_EQ(AudioManager::EffectsVolume(), 0.0f);
  EXPECT_EQ(AudioManager::MusicVolume(), std::nullopt) << "unset again";
  preferences->SetInt("audio.music_volume", 0);
  EXPECT_EQ(AudioManager::MusicVolume(), 0.0f) << "a whole number stored by a script counts";
}

TEST_F(AudioTest, NamedSoundWithADelayStartsAfterItInRealTime) {
  AudioManager& manager = Manager();
  world->time().SetTimeScale(0);  // the game's time is frozen; sounds still keep real time
  AudioSource* source = manager.PlaySound("Open", 0.5f);
  ASSERT_TRUE(source);
  // The first 0.4 s fall within the delay of 0.5 s, so the position stays at 0. Another 0.2 s
  // brings the total to 0.6 s, about 0.1 s into the sound, the middle of the range checked.
  Run(0.4f);
  EXPECT_TRUE(source->IsPlaying()) << "waiting counts as playing";
  EXPECT_EQ(source->time(), 0);
  Run(0.2f);
  EXPECT_GT(source->time(), 0.05f);
  EXPECT_LT(source->time(), 0.15f);
}

TEST_F(AudioTest, MissingNamesAndFilesAreLoggedOnceNamingThem) {
  allowErrors = true;
  AudioManager& manager = Manager();
  EXPECT_EQ(manager.PlaySound("Nope"), nullptr);
  EXPECT_EQ(manager.PlaySound("Nope"), nullptr);
  EXPECT_EQ(manager.PlaySound("Gone"), nullptr);
  EXPECT_EQ(manager.PlaySound("Gone"), nullptr);
  EXPECT_EQ(manager.PlaySound(""), nullptr);
  // The quotes keep the search to the name itself. The empty text in the last count matches every
  // error, so a total of two also shows that asking for an empty name logs none.
  EXPECT_EQ(log.Count("\"Nope\"", LogLevel::Error), 1);
  EXPECT_EQ(log.Count("gone.ogg", LogLevel::Error), 1);
  EXPECT_EQ(log.Count("", LogLevel::Error), 2);
  EXPECT_FALSE(world->Find("Audio/Sound Gone"));
}

TEST_F(AudioTest, ScreenTweenMessagesPlayTheShowAndHideSounds) {
  AudioManager& manager = Manager();
  // Three routes are tried: a message to the manager's own object, a message to a panel with a
  // UISound, and the static call. Each adds one sound object under the manager, hence three
  // children.
  manager.sceneObject().SendMessage("QELOUIShow");
  SceneObject* panel = world->CreateObject("Panel");
  panel->AddComponent<UISound>();
  panel->SendMessage("QELOUIHide");
  AudioManager::PlayHideSound();
  EXPECT_TRUE(world->Find("Audio/Sound Open"));
  EXPECT_EQ(manager.sceneObject().transform().childCount(), 3);
}

TEST_F(AudioTest, LaterManagerGivesWayToTheOneInCharge) {
  AudioManager& first = Manager();
  AudioManager& second = Manager();
  EXPECT_EQ(AudioManager::Current(), &first);
  EXPECT_EQ(first.sceneObject().scene(), &world->persistentScene());
  // The manager in charge moves to the persistent scene, while the later one stays in the scene it
  // was created in.
  EXPECT_NE(second.sceneObject().scene(), &world->persistentScene());
  world->DestroyImmediate(&first.sceneObject());
  EXPECT_EQ(AudioManager::Current(), nullptr) << "one that gave way does not take charge";
}

TEST_F(AudioTest, SourcesAndTheManagerComeFromSceneFiles) {
  std::string error;
  // The manager is told not to persist so that it stays among this scene's root objects. Otherwise
  // it would be missing from the saved document compared at the end.
  std::optional<Json> document = Json::Parse(R"({"objects": [
    {"name": "Audio", "components": [{"type": "AudioManager", "persistAcrossScenes": false, "startPlaylist": "Menu"}]},
    {"name": "Rain", "components": [
      {"type": "AudioSource", "clip": "Hum", "volume": 0.5, "playOnStart": true, "output": "Music"}]}]})",
                                             &error);
  ASSERT_TRUE(document) << error;
  Scene* scene = world->LoadSceneFromJson("Yard", *document);
  ASSERT_TRUE(scene);
  Run(0.1f);
  auto* manager = world->Find("Audio")->GetComponent<AudioManager>();
  EXPECT_EQ(AudioManager::Current(), manager);
  EXPECT_TRUE(manager->IsPlaylistPlaying());
  EXPECT_EQ(manager->CurrentPlaylistName(), "Menu");
  auto* rain = world->Find("Rain")->GetComponent<AudioSource>();
  EXPECT_TRUE(rain->IsPlaying());
  EXPECT_EQ(rain->output, AudioOutput::Music);
  // Saving the running scene must give back the document it was loaded from, so playback state and
  // fields left at their defaults must not appear in it.
  EXPECT_EQ(SaveScene(scene->rootObjects()).Dump(), document->Dump());
}

TEST(SoundCatalogTest, ParseErrorsNameTheFileAndTheEntry) {
  struct Case {
    const char* text;
    const char* says;
  };
  // Each row pairs a faulty catalogue with words its error must contain. The first is cut off
  // JSON, where only the file can be named; the later ones break one rule each.
  const Case cases[] = {
      {R"({"sounds": {)", "sounds.json: "},
      {R"([])", "expected"},
      {R"({"sound": {}})", "unknown entry \"sound\""},
      {R"({"sounds": {"Click": {"volume": 1}}})", "sound \"Click\": no \"file\""},
      {R"({"sounds": {"Click": {"file": "a.ogg", "volume": 2}}})", "\"volume\" must be a number from 0 to 1"},
      {R"({"sounds": {"Click": {"file": "a.ogg", "lop": true}}})", "unknown field \"lop\""},
      {R"({"playlists": {"Cover": []}})", "playlist \"Cover\""},
      {R"({"playlists": {"Cover": [3]}})", "each track must be a file name"},
  };
  // The path passed to Parse must be in the message as well as the row's own words, so that
  // whoever reads it can find both file and entry.
  for (const Case& one : cases) {
    std::string error;
    EXPECT_FALSE(SoundCatalog::Parse(one.text, "content/sounds/sounds.json", &error)) << one.text;
    EXPECT_NE(error.find("content/sounds/sounds.json"), std::string::npos) << error;
    EXPECT_NE(error.find(one.says), std::string::npos) << error;
  }
}

TEST_F(AudioTest, CheckNamesMissingFilesAndUnknownReferences) {
  // One problem and no more: the entries and playlists whose files exist must not be reported.
  std::vector<std::string> problems = CheckSoundCatalog(content.path());
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("sound \"Gone\""), std::string::npos) << problems[0];
  EXPECT_NE(problems[0].find("gone.ogg"), std::string::npos) << problems[0];

  const SoundCatalog& catalog = AudioDevice::Of(*world).catalog();
  EXPECT_TRUE(IsSoundReference(typeid(SoundClip)));
  EXPECT_FALSE(IsSoundReference(typeid(ResourcePath)));
  EXPECT_EQ(CheckSoundReference(typeid(SoundClip), "Open", catalog, content.path()), "");
  EXPECT_EQ(CheckSoundReference(typeid(SoundClip), "sounds/tone.ogg", catalog, content.path()), "");
  EXPECT_EQ(CheckSoundReference(typeid(PlaylistName), "Menu", catalog, content.path()), "");
  // An empty result means the reference is good. These three are a misspelt name, a path with no
  // file, and a sound's name given where a playlist is expected, which shows that the two kinds
  // are looked up separately.
  EXPECT_NE(CheckSoundReference(typeid(SoundClip), "Opne", catalog, content.path()), "");
  EXPECT_NE(CheckSoundReference(typeid(SoundClip), "sounds/none.ogg", catalog, content.path()), "");
  EXPECT_NE(CheckSoundReference(typeid(PlaylistName), "Open", catalog, content.path()), "");

  // With no catalogue at all the check must report the file itself, as a single problem.
  fs::remove(content / "sounds/sounds.json");
  problems = CheckSoundCatalog(content.path());
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("sounds.json"), std::string::npos) << problems[0];
}

TEST(SoundCatalogTest, TheGamesSoundsAreAllThere) {
  // The folder comes from the environment, and the test fails rather than skips when the variable
  // is unset.
  const char* content = std::getenv("HAULYARD_CONTENT");
  ASSERT_TRUE(content);
  std::vector<std::string> problems = CheckSoundCatalog(content);
  // Each problem becomes its own failure without ending the test, so one run lists them all.
  for (const std::string& problem : problems) ADD_FAILURE() << problem;
  std::string error;
  std::optional<SoundCatalog> catalog = SoundCatalog::Load(content, &error);
  ASSERT_TRUE(catalog) << error;
  for (const char* name : {"Open", "Close"}) EXPECT_TRUE(catalog->FindSound(name)) << name;
  for (const char* name : {"Cover", "InGame", "Career"}) EXPECT_TRUE(catalog->FindPlaylist(name)) << name;
}

}  // namespace
}  // namespace engine::testing
