// The title scene, its exit question and the dialogs, on the shipped content.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/base/clock.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/input/keyboard.h"
#include "engine/platform/address.h"
#include "engine/reflect/type.h"
#include "engine/scene/world.h"
#include "engine/storage/game_data_store.h"
#include "engine/storage/preferences.h"
#include "engine/temp_folder.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "game/core/test_world.h"
#include "game/core/time/time_manager.h"
#include "game/ui/dialogs/app_links.h"
#include "game/ui/dialogs/info_windows.h"
#include "game/ui/dialogs/message_box.h"
#include "game/ui/screens/sound_setting.h"
#include "game/ui/screens/title_screens.h"

namespace game {
namespace {

/// Hears a dialog's answers by name.
class AnswerProbe : public engine::Component {
 public:
  // The names given here are the strings a dialog is handed as its answers; "Agree" passed to
  // AddInfo ends up in Agree() through this table.
  static void Describe(engine::Type<AnswerProbe>& type) {
    type.Base<engine::Component>().Operation("Agree", &AnswerProbe::Agree).Operation("Refuse", &AnswerProbe::Refuse);
  }
  void Agree() { answers.push_back("Agree"); }
  void Refuse() { answers.push_back("Refuse"); }
  std::vector<std::string> answers;
};
// A namespace-scope object, so the type is registered during static initialization, before a test
// adds the component.
engine::Registration<AnswerProbe> probeRegistration("AnswerProbe");

constexpr double kFrame = 1.0 / 60;

// Rounds to the nearest whole frame: 0.2 s gives 12 frames and 0.5 s gives 30. Without the added
// 0.5, a quotient that falls just under a whole number would lose a frame.
void Play(engine::World& world, double seconds) {
  for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) {
    // The clock moves before the frame runs, so code in the frame reads the new time. The
    // reference cast throws std::bad_cast if the world runs on another kind of clock.
    dynamic_cast<engine::VirtualClock&>(world.clock()).Advance(kFrame);
    world.Frame(kFrame);
  }
}

int Errors(const engine::LogCapture& log) {
  int errors = 0;
  for (const auto& line : log.lines()) errors += line.level == engine::LogLevel::Error;
  return errors;
}

// The dialog hides its buttons by scaling them to 0 and leaves them active, so visibility is read
// from the scale and not from activeSelf().
bool Shown(const engine::Ref<engine::SceneObject>& button) { return button->transform().localScale().x == 1; }

TEST(InfoWindowsCtrl, AnswersReachTheCallerByNameAndTheDialogCloses) {
  struct Case {
    const char* name;
    bool yes;            // answered with OnYes, else OnNo
    const char* noName;  // the no answer's method
    bool withTarget;
    std::vector<std::string> heard;
    int errors;
  };
  const Case cases[] = {
      {"yes sends its method", true, "Refuse", true, {"Agree"}, 0},
      {"no sends its method", false, "Refuse", true, {"Refuse"}, 0},
      {"no without a method only closes", false, "", true, {}, 0},
      {"with nobody to answer nothing is sent", true, "Refuse", false, {}, 0},
  };
  for (const Case& c : cases) {
    // Declared before the world, so it also hears what the world logs while being built, and it is
    // destroyed after it. Both are new for each case, which keeps errors and open dialogs from
    // leaking into the next one.
    engine::LogCapture log;
    testing_support::TestWorld test;
    engine::World& world = test.world();
    world.LoadScene("Cover");
    auto* probe = world.CreateObject("Caller")->AddComponent<AnswerProbe>();
    // The answers travel as method names on the target object. An empty no name or a null target
    // is valid: the dialog still closes, nothing is called and no error is logged.
    InfoWindowsCtrl* dialog = InfoWindowsCtrl::AddInfo(c.withTarget ? &probe->sceneObject() : nullptr,
                                                       "Unlock this vehicle?", "Agree", false, c.noName);
    ASSERT_NE(dialog, nullptr) << c.name;
    EXPECT_EQ(dialog->sceneObject().parentObject(), world.Find("FWindow")) << c.name << ": under the dialog anchor";
    if (c.yes) {
      dialog->OnYes();
    } else {
      dialog->OnNo();
    }
    // Closing takes effect by the end of a frame, so the lookups below need this one frame to find
    // the dialog gone.
    Play(world, kFrame);
    EXPECT_EQ(probe->answers, c.heard) << c.name;
    EXPECT_EQ(InfoWindowsCtrl::Current(), nullptr) << c.name << ": closed";
    EXPECT_EQ(world.Find("Dialog"), nullptr) << c.name;
    EXPECT_EQ(Errors(log), c.errors) << c.name;
  }
}

TEST(InfoWindowsCtrl, ShowsTheButtonsOfItsKindAndReplacesAnOpenDialog) {
  testing_support::TestWorld test;
  engine::World& world = test.world();
  world.LoadScene("Cover");
  struct Case {
    bool isTip, canWatch;
    bool ok, yesNo, buyWatch;
  };
  // canWatch wins over isTip: with both set, the purchase and watch buttons show and the ok button
  // does not. With neither set, the dialog is a yes/no question.
  for (const Case& c : {Case{false, false, false, true, false}, Case{true, false, true, false, false},
                        Case{true, true, false, false, true}, Case{false, true, false, false, true}}) {
    // Must be read before AddInfo, which makes the new dialog the current one.
    InfoWindowsCtrl* previous = InfoWindowsCtrl::Current();
    InfoWindowsCtrl* dialog = InfoWindowsCtrl::AddInfo(nullptr, "Not enough cash!", "", c.isTip, "", c.canWatch, 1500);
    ASSERT_NE(dialog, nullptr);
    if (previous) {
      // The replaced dialog is only marked for destruction here, so its object can still be asked.
      // The frame at the end of the loop body comes after this check for that reason.
      EXPECT_TRUE(previous->sceneObject().destroying()) << "a newer dialog replaces the open one";
    }
    EXPECT_EQ(Shown(dialog->ok), c.ok);
    EXPECT_EQ(Shown(dialog->yes), c.yesNo);
    EXPECT_EQ(Shown(dialog->no), c.yesNo);
    EXPECT_EQ(Shown(dialog->Buy), c.buyWatch);
    EXPECT_EQ(Shown(dialog->watchADs), c.buyWatch);
    EXPECT_EQ(dialog->price->text, "1500");
    // The price text is filled in for each kind, even when it is not offered; what hides it is the
    // scale of its parent, the tag around the text.
    EXPECT_EQ(dialog->price->sceneObject().transform().parent()->localScale().x, c.buyWatch ? 1.0f : 0.0f)
        << "the price tag shows only with the purchase";
    Play(world, kFrame);
  }
}

TEST(MessageBox, AnswersThroughItsCallbacksAndStaysOpenUntilClosed) {
  testing_support::TestWorld test;
  engine::World& world = test.world();
  world.LoadScene("Cover");
  int yes = 0, no = 0;
  MessageBox::ShowYesNoDialog(
      "Do you want to have a test!", "Yes", [&] { ++yes; }, "No", [&] { ++no; });
  // This pointer stays valid through the ShowTip call below, because the tip reuses the open box
  // and only changes its texts, buttons and callbacks.
  MessageBox* box = MessageBox::Instance();
  ASSERT_NE(box, nullptr);
  EXPECT_FALSE(box->okButton->sceneObject().activeSelf());
  EXPECT_FALSE(box->cancelButton->sceneObject().activeSelf());
  box->yesButton->Press();
  box->yesButton->Press();
  EXPECT_EQ(yes, 2) << "the box does not close itself";
  EXPECT_EQ(no, 0);
  // The box leaves closing to its callbacks, so the tip's callback has to close it; a callback
  // that does not would leave the box on screen.
  MessageBox::ShowTip("this is a tip!", "Get it", [&] { MessageBox::Instance()->CloseMessageBox(); });
  EXPECT_EQ(box->okButtonText->text, "Get it");
  EXPECT_FALSE(box->yesButton->sceneObject().activeSelf());
  // The press runs the callback at once, but the box can only be counted as gone after the next
  // frame.
  box->okButton->Press();
  Play(world, kFrame);
  EXPECT_EQ(world.FindObjectOfType<MessageBox>(), nullptr) << "closed by its caller";
}

// Each turn stands for one run of the game. Only the file in the temporary folder carries over
// from turn to turn, so what a later turn sees must have been written to disk by an earlier one.
TEST(Cover, SoundAndMusicSwitchesSurviveANewWorldOnTheSamePreferences) {
  engine::TempFolder folder;
  const std::filesystem::path file = folder.path() / "preferences.db";
  // The ASSERT macros return from the function they stand in, here the lambda, which therefore
  // must return void. A failed one ends its own turn, and the following turns still run.
  auto play = [&](const std::function<void(engine::World&, Cover&)>& turn) {
    std::string error;
    std::unique_ptr<engine::Preferences> preferences = engine::Preferences::Open(file, &error);
    ASSERT_NE(preferences, nullptr) << error;
    // The store refers to the preferences and the world to both, so the order of declaration
    // matters: the world is destroyed first and the preferences last, before the next turn opens
    // the same file.
    engine::GameDataStore store(*preferences);
    engine::World world(engine::WorldServices{
        .preferences = preferences.get(), .gameData = &store, .contentDir = testing_support::ContentDir()});
    world.LoadScene("Cover");
    Play(world, 0.2);
    Cover* cover = world.FindObjectOfType<Cover>();
    ASSERT_NE(cover, nullptr);
    cover->OnSetting();  // the switches are on the settings panel
    Play(world, 0.5);
    turn(world, *cover);
    Play(world, kFrame);  // the frame's end commits the preferences
  };
  play([](engine::World&, Cover& cover) {
    EXPECT_TRUE(cover.sound->isOn() && cover.music->isOn()) << "both on while nothing is stored";
    cover.sound->SetIsOn(false);
    EXPECT_EQ(engine::AudioManager::EffectsVolume(), 0.0f);
    // The scene's switch pair stored both settings as it started; the sound switch left music as it was.
    EXPECT_EQ(engine::AudioManager::MusicVolume(), 1.0f);
  });
  // Starts from sound off and music on, as the first turn left them, then swaps the two, so the
  // third turn can tell whether each switch is stored under its own setting.
  play([](engine::World&, Cover& cover) {
    EXPECT_FALSE(cover.sound->isOn()) << "sound stays off";
    EXPECT_TRUE(cover.music->isOn());
    cover.sound->SetIsOn(true);
    cover.music->SetIsOn(false);
  });
  play([](engine::World&, Cover& cover) {
    EXPECT_TRUE(cover.sound->isOn());
    EXPECT_FALSE(cover.music->isOn()) << "music stays off";
    EXPECT_EQ(engine::AudioManager::EffectsVolume(), 1.0f);
  });
}

TEST(Cover, EscapeAsksBeforeQuittingOnceAndNotWhileLoading) {
  testing_support::TestWorld test;
  engine::World& world = test.world();
  world.LoadScene("Cover");
  Play(world, 0.2);
  // Holds the key for one frame and releases it for another, so that each call counts as a new
  // press and not as a key still held down.
  auto escape = [&] {
    engine::Keyboard::Of(world).Press("Escape", true);
    Play(world, kFrame);
    engine::Keyboard::Of(world).Press("Escape", false);
    Play(world, kFrame);
  };
  escape();
  ASSERT_NE(world.Find("ExitGame"), nullptr) << "the question opens";
  escape();
  int dialogs = 0;
  // Counts the roots by name, because Find returns a single object and would not reveal a second
  // dialog.
  for (engine::SceneObject* root : world.activeScene().rootObjects()) dialogs += root->name() == "ExitGame";
  EXPECT_EQ(dialogs, 1) << "a second press opens no second question";
  // The counter follows dialogs opened, not key presses: two presses so far have given 1. It
  // reaches 2 only after the question was closed and asked again.
  EXPECT_EQ(test.preferences().GetInt("exit page display times {0}"), 1);
  EXPECT_FALSE(world.QuitRequested());

  world.Find("ExitGame/Panel/No")->GetComponent<engine::Button>()->Press();
  Play(world, kFrame);
  EXPECT_EQ(world.Find("ExitGame"), nullptr) << "no closes it";
  EXPECT_EQ(test.preferences().GetInt("exit page close tap times {0}"), 1);
  escape();
  world.Find("ExitGame/Panel/Yes")->GetComponent<engine::Button>()->Press();
  EXPECT_TRUE(world.QuitRequested()) << "yes quits";
  EXPECT_EQ(test.preferences().GetInt("exit page display times {0}"), 2);

  // The component and its template name are both present, so the question stays away because of
  // the loading scene and not for want of something to open.
  world.LoadSceneFromJson("Loading", *engine::Json::Parse(R"({"objects": [{"name": "Check", "components": [
      {"type": "CheckExitGame", "exitGameTemplate": "ExitGame"}]}]})",
                                                          nullptr));
  Play(world, 0.1);
  escape();
  EXPECT_EQ(world.Find("ExitGame"), nullptr) << "a loading scene asks nothing";
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The second argument of AdditionSoundAudio picks the list: true for sources that fall silent when
// time freezes, false for those that mute only with the sound setting. A source on the freezing
// list is muted by either cause.
TEST(SoundSetting, FrozenTimeMutesOnlyItsListAndSoundOffMutesBoth) {
  testing_support::TestWorld test;
  engine::World& world = test.world();
  auto source = [&](const char* name) { return world.CreateObject(name)->AddComponent<engine::AudioSource>(); };
  engine::AudioSource* plain = source("Plain");
  engine::AudioSource* freezing = source("Freezing");
  SoundSetting::AdditionSoundAudio(plain, false);
  SoundSetting::AdditionSoundAudio(freezing, true);
  struct Step {
    const char* what;
    float scale;
    bool soundOn;
    bool plainMuted, freezingMuted;
  };
  // The steps share one world and run in order, each starting from the state the last one left. A
  // scale of 0.01 or less counts as frozen. The last step returns to normal speed with sound on.
  const Step steps[] = {
      {"nothing stored: nothing muted", 1, true, false, false},
      {"a freeze mutes its list alone", 0, true, false, true},
      {"0.011 is not frozen", 0.011f, true, false, false},
      {"0.01 is", 0.01f, true, false, true},
      {"sound off mutes both", 1, false, true, true},
      {"a freeze with sound off changes nothing", 0, false, true, true},
      {"sound on during a freeze unmutes the plain list only", 0, true, false, true},
      {"the freeze ends", 1, true, false, false},
  };
  for (const Step& step : steps) {
    TimeManager::SetScale(step.scale);
    // Switches the mixer only when it disagrees with the step. MixerMuted() equal to soundOn means
    // exactly that: at "sound off mutes both" it is false and soundOn is false, so the mixer gets
    // muted.
    if (SoundSetting::MixerMuted() == step.soundOn) SoundSetting::SetMixerMuted(!step.soundOn);
    // The lists are brought up to date by the frame, so the mute flags are read after it.
    Play(world, kFrame);
    EXPECT_EQ(plain->mute, step.plainMuted) << step.what;
    EXPECT_EQ(freezing->mute, step.freezingMuted) << step.what;
  }
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST(OpenApp, StoreWebAddressesOpenInTheStoreFormWhichTheDesktopOpensAsTheWebPage) {
  struct Case {
    const char* url;
    const char* store;
    const char* opened;
  };
  const Case cases[] = {
      {"market://details?id=com.haulyard", "market://details?id=com.haulyard",
       "https://play.google.com/store/apps/details?id=com.haulyard"},
      {"https://play.google.com/store/apps/details?id=com.haulyard", "market://details?id=com.haulyard",
       "https://play.google.com/store/apps/details?id=com.haulyard"},
      {"market://search?q=pub:Haulyard", "market://search?q=pub:Haulyard",
       "https://play.google.com/store/search?q=pub:Haulyard"},
      {"https://haulyard.example/news", "https://haulyard.example/news", "https://haulyard.example/news"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OpenApp::StoreAddress(c.url), c.store) << c.url;
    EXPECT_EQ(engine::StoreWebAddress(OpenApp::StoreAddress(c.url)), c.opened) << c.url;
  }
}

}  // namespace
}  // namespace game
