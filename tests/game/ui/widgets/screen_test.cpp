/*
 * Checks small parts of a screen: a button that scales under the finger, a frame rate display, a
 * popup that restores the game's speed, parts shown by mode or promotion, and tips that take
 * turns. Each test builds its own objects, advances frames and reads the outcome off the
 * components. Objects whose fields must be set before their start code runs are created inactive
 * and activated afterwards. Finger events are sent to 640, 360, where the button lies.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/text_format.h"
#include "engine/storage/preferences.h"
#include "engine/ui/text.h"
#include "game/core/time/time_manager.h"
#include "game/promotion/client/promot_system_managers.h"
#include "game/ui/widget/ui_tween.h"
#include "game/ui/widgets/screen/button_scale_tween.h"
#include "game/ui/widgets/screen/mode_ui_manage.h"
#include "game/ui/widgets/screen/object_utilities.h"
#include "game/ui/widgets/screen/promotion_and_tips.h"
#include "game/ui/widgets/screen/show_fps.h"
#include "game/ui/widgets/sprites/ui_animation.h"
#include "widget_fixture.h"

namespace game {
namespace {

using Kind = engine::FingerEvent::Kind;

class ScreenPartsTest : public testing_support::WidgetTest {};

// A button of scale 2 in the middle of the screen.
const char* kButton = R"([
  {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
    {"name": "Button", "components": [{"type": "RectTransform", "localScale": [2, 2, 2], "sizeDelta": [100, 60]},
       {"type": "Image"}, {"type": "ButtonScaleTween"}]}]}])";

TEST_F(ScreenPartsTest, ButtonGrowsWhilePressedFromItsOwnScale) {
  Load(kButton);
  engine::Transform& button = world().Find("Canvas/Button")->transform();
  Finger(Kind::Down, {640, 360});
  Frames(30);
  // A tenth of the button's own scale: 2 * 1.1 = 2.2. A fixed scale of 1.1 would shrink this
  // button.
  EXPECT_NEAR(button.localScale().x, 2.2f, 1e-5f);
  Finger(Kind::Up, {640, 360});
  Frames(30);
  EXPECT_NEAR(button.localScale().x, 2.0f, 1e-5f);
  // A second press grows from the same released scale, not from 2.2.
  Finger(Kind::Down, {640, 360});
  Frames(30);
  EXPECT_NEAR(button.localScale().x, 2.2f, 1e-5f);
}

TEST_F(ScreenPartsTest, PulseClicksAfterGoingThereAndBackEvenWhenReleasedEarly) {
  Load(kButton);
  auto& pulse = Get<ButtonScaleTween>("Canvas/Button");
  // In this mode the press plays one growth and return to its end, and the click is raised after
  // that.
  pulse.onlyOnClickEvent = true;
  // The game is frozen, so the pulse has to run on real time.
  TimeManager::SetScale(0);
  int clickedAt = -1, frame = 0;
  // Captures the loop's counter by reference to note the frame in which the click arrives.
  pulse.onClickEvent.AddListener([&](const engine::Value&) { clickedAt = frame; });
  Finger(Kind::Down, {640, 360});
  for (frame = 1; frame <= 50; ++frame) {
    // Released long before the pulse ends; the click still comes, and at its usual time.
    if (frame == 5) Finger(Kind::Up, {640, 360});
    Frames(1);
  }
  // 0.6 s are 36 frames; the tolerance of one covers the frame in which the press is taken in.
  EXPECT_NEAR(clickedAt, 37, 1);  // 0.6 s at 60 frames a second
  EXPECT_NEAR(pulse.transform().localScale().x, 2.0f, 1e-5f);
}

TEST_F(ScreenPartsTest, ColourCollectorWritesEachNewColourOnce) {
  auto* collector = world().CreateObject("Colours")->AddComponent<GetColorData>();
  collector->nowColor = {1, 0.5f, 0, 0.2f};
  collector->GetColor();
  collector->GetColor();
  // Channels are cut off, not rounded: 0.5 * 255 = 127.5 gives 127. The alpha of 0.2 is written as
  // 255. The second call adds no line, as the colour is unchanged.
  EXPECT_EQ(collector->colordata, "255,127,0,255\n");
}

TEST_F(ScreenPartsTest, FrameRateOverItsLastInterval) {
  Load(R"([{"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
             {"name": "Rate", "components": [{"type": "RectTransform"}, {"type": "Text"},
                {"type": "ShowFPS", "frameText": ":Text"}]}]}])");
  Frames(1, 0.02);
  auto& rate = Get<ShowFPS>("Canvas/Rate");
  // 30 frames in 0.6 s, the last of them next.
  rate.i_Frames = 29;
  // Moves the start of the interval back so that it is 0.6 s long once the next frame of 0.02 s
  // has run: 30 / 0.6 = 50.
  rate.f_LastInterval = world().time().realtimeSinceStartup() + 0.02f - 0.6f;
  Frames(1, 0.02);
  EXPECT_EQ(Get<engine::Text>("Canvas/Rate").text, "FPS:50.00");

  // Without a text it shows the rate in a label of its own.
  auto* own = world().CreateObject("Own")->AddComponent<ShowFPS>();
  // 0.8 s, enough for an interval to close and the rate to be worked out.
  Frames(40, 0.02);
  ASSERT_TRUE(own->frameText);
  EXPECT_EQ(own->frameText->text, engine::Format("FPS:{0:f2}", own->f_Fps));
  EXPECT_GT(own->f_Fps, 45);
  EXPECT_TRUE(own->frameText->transform().IsChildOf(own->transform()));
}

TEST_F(ScreenPartsTest, PopupThatGoesGivesTheGameItsSpeedBack) {
  auto* popup = world().CreateObject("Popup")->AddComponent<ObjectSet>();
  TimeManager::SetScale(0);
  popup->DestroyRecovyTime();
  // The speed is back as soon as the call returns, while the object itself is looked for a frame
  // later.
  EXPECT_EQ(TimeManager::scale(), 1);
  Frames(1);
  EXPECT_EQ(world().Find("Popup"), nullptr);

  auto* later = world().CreateObject("Later")->AddComponent<ObjectSet>();
  later->Destroy(0.5f);
  // 20 frames are 0.33 s, short of the half second asked for; 40 are 0.67 s and past it.
  Frames(20);
  EXPECT_NE(world().Find("Later"), nullptr);
  Frames(20);
  EXPECT_EQ(world().Find("Later"), nullptr);
}

TEST_F(ScreenPartsTest, ModeSwitchHidesThePartsOfTheOtherMode) {
  struct Case {
    int mode;
    bool levelShown, careerShown;
  };
  for (const Case& c : {Case{0, false, true}, Case{1, true, false}, Case{2, true, true}}) {
    // Stored before the screen is activated, since the mode is applied on activation.
    test.preferences().SetInt("NowTypeIndex", c.mode);
    engine::SceneObject* level = world().CreateObject("LevelOnly");
    engine::SceneObject* career = world().CreateObject("CareerOnly");
    engine::SceneObject* screen = world().CreateObject("Screen");
    // Kept inactive until both lists are filled; otherwise the component could start with nothing
    // to hide.
    screen->SetActive(false);
    auto* modes = screen->AddComponent<ModeUIManage>();
    modes->levelModeUI = {level};
    modes->careerModeUI = {career};
    screen->SetActive(true);
    // Mode 0 hides the level parts and mode 1 the career parts; 2 stands for a value that is
    // neither and hides nothing.
    EXPECT_EQ(level->activeSelf(), c.levelShown) << c.mode;
    EXPECT_EQ(career->activeSelf(), c.careerShown) << c.mode;
    // Brings back the hidden parts whatever the mode is.
    modes->ShowAllUIItems();
    EXPECT_TRUE(level->activeSelf() && career->activeSelf());
  }
}

TEST_F(ScreenPartsTest, MoreGamesButtonShowsOnlyWhilePromotionIsOn) {
  engine::SceneObject* has = world().CreateObject("Has");
  engine::SceneObject* no = world().CreateObject("No");
  no->SetActive(false);
  engine::SceneObject* wiggle = world().CreateObject("Wiggle", &has->transform());
  wiggle->AddComponent<engine::Image>();
  auto* animation = wiggle->AddComponent<UiAnimation>();
  // Switched off so that doPlay can turn true through the button alone.
  animation->aotoPlay = false;
  animation->lSprites = {{"textures/ui/circle.svg"}, {"textures/ui/circle.svg"}};
  auto* button = world().CreateObject("MoreGames")->AddComponent<MoreGameAnimation>();
  button->hasObject = has;
  button->noObject = no;
  button->yoAnimation = animation;
  // Two seconds without promotion, to show that the button does not appear by itself later on.
  Frames(120);
  EXPECT_FALSE(has->activeSelf());
  EXPECT_TRUE(no->activeSelf());
  EXPECT_FALSE(animation->doPlay);

  // Once the promotion server's switch is on, the button shows and shakes.
  PromotSystemManagers* promotion = PromotSystemManagers::Instance();
  // Made only when there is no instance yet, so the switch is set on the one the button asks.
  if (!promotion) promotion = world().CreateObject("Promotion")->AddComponent<PromotSystemManagers>();
  promotion->SetEnablePromot(true);
  Frames(2);
  EXPECT_TRUE(has->activeSelf());
  EXPECT_FALSE(no->activeSelf());
  EXPECT_TRUE(animation->doPlay);
}

TEST_F(ScreenPartsTest, TipsTakeTurnsEveryFourSeconds) {
  for (const char* name : {"Tip1", "Tip2"}) {
    engine::SceneObject* tip = world().CreateObject(name);
    // Inactive while its tween is set up, so that the tween starts with its type, name and target.
    tip->SetActive(false);
    auto* tween = tip->AddComponent<UITween>();
    tween->tweenType = UITweenType::uiScale;
    tween->tweenName = name;
    tween->showTargetScale = engine::Vec3(1);
    tip->SetActive(true);
  }
  // TipCtrl gets no reference to the two tips; it has to find them by itself.
  world().CreateObject("Tips")->AddComponent<TipCtrl>();
  auto shown = [this](const char* name) { return world().Find(name)->GetComponent<UITween>()->isShow; };
  std::string order;
  for (int second = 0; second < 12; ++second) {
    Frames(60);
    // At every sample exactly one tip is shown: neither both at a change nor none.
    EXPECT_NE(shown("Tip1"), shown("Tip2")) << second;
    order += shown("Tip1") ? "1" : "2";
  }
  // Four seconds each, starting with either.
  EXPECT_TRUE(order == "111122221111" || order == "222211112222") << order;
}

}  // namespace
}  // namespace game
