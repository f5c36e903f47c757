/*
 * Drives the control schemes, steering inputs and driver animation through small JSON scenes,
 * checking what they store, which objects they show and what reaches the input axes. Scenes go in
 * through Load; the tests then find components by path, press or tilt them, advance time and read
 * the results back. The chosen scheme is shared through the ControlType preference and
 * ControlTypes::nowControlType, so a test that wants to start from a stored scheme must set the
 * preference before calling Load.
 */
#include <gtest/gtest.h>

#include "engine/base/json.h"
#include "engine/input/input_axes.h"
#include "engine/input/motion.h"
#include "engine/render/animator.h"
#include "engine/ui/controls/button.h"
#include "game/controls/accelerometer_axis.h"
#include "game/controls/control_types.h"
#include "game/controls/drive_buttons.h"
#include "game/controls/driver_man.h"
#include "game/gameplay/ctrl_choose.h"
#include "game/ui/ui_fixture.h"

namespace game::testing_support {
namespace {

class ControlsTest : public UITest {
 protected:
  // Takes the bare JSON array and wraps it in the "objects" member. A parse failure ends only this
  // helper, so the test goes on without its scene and its later lookups fail as well.
  void Load(const std::string& objects) {
    std::string error;
    auto document = engine::Json::Parse("{\"objects\": " + objects + "}", &error);
    ASSERT_TRUE(document) << error;
    world().LoadSceneFromJson("controls", *document);
    Frame();
  }
  // A hidden object is one that Find does not return. A path that names nothing gives false too,
  // so an EXPECT_FALSE needs a correctly spelled path to mean anything.
  bool Active(const char* path) { return world().Find(path) != nullptr; }
};

// Three scheme buttons; "Pedals" is shown by Tilt and hidden by Buttons, as in the level's sets.
const char* kSchemes = R"([
  {"name": "Set", "components": [{"type": "ControlTypes", "controlButtons": ["B:ControlTypeItem", "W:ControlTypeItem",
                                                                             "T:ControlTypeItem"]}],
   "children": [
    {"name": "B", "components": [{"type": "Button"},
       {"type": "ControlTypeItem", "controlType": "Buttons", "showStateItems": ["../Arrows"], "hideStateItems": ["../Pedals"]}]},
    {"name": "W", "components": [{"type": "Button"},
       {"type": "ControlTypeItem", "controlType": "SteeringWheel", "showStateItems": ["../Wheel"]}]},
    {"name": "T", "components": [{"type": "Button"},
       {"type": "ControlTypeItem", "controlType": "Tilt", "showStateItems": ["../Pedals"]}]},
    {"name": "Arrows"}, {"name": "Wheel"}, {"name": "Pedals"}]}])";

TEST_F(ControlsTest, SchemesShowTheirObjectsAndTheShownListWins) {
  Load(kSchemes);
  // Nothing stored: Buttons is shown and nothing is written.
  EXPECT_FALSE(test.preferences().HasKey("ControlType"));
  // B shows Arrows and hides Pedals. Wheel belongs to W's list, and W is not the chosen scheme.
  EXPECT_TRUE(Active("Set/Arrows"));
  EXPECT_FALSE(Active("Set/Wheel"));
  EXPECT_FALSE(Active("Set/Pedals"));
  struct Case {
    const char* button;
    const char* stored;
    bool arrows, wheel, pedals;
  };
  // W never names Pedals, yet they are active under SteeringWheel: Tilt, not chosen, would put
  // them away, while Buttons, not chosen, gives back what it hides, and showing wins. Under
  // Buttons both lists agree that they are hidden.
  for (Case c : {Case{"Set/T", "Tilt", false, false, true}, Case{"Set/W", "SteeringWheel", false, true, true},
                 Case{"Set/B", "Buttons", true, false, false}}) {
    world().Find(c.button)->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(test.preferences().GetString("ControlType"), c.stored);
    // Turns the stored name back into a type, so the static field and the preference are held to
    // the same scheme.
    EXPECT_EQ(ControlTypes::nowControlType, ControlTypes::GetControlType(c.stored));
    EXPECT_EQ(Active("Set/Arrows"), c.arrows) << c.button;
    EXPECT_EQ(Active("Set/Wheel"), c.wheel) << c.button;
    EXPECT_EQ(Active("Set/Pedals"), c.pedals) << c.button;
  }
}

TEST_F(ControlsTest, StepButtonsChooseTheNextSchemeAndATutorialGivesTheOldOneBack) {
  test.preferences().SetString("ControlType", "Tilt");
  Load(kSchemes);
  auto* set = world().Find("Set")->GetComponent<ControlTypes>();
  EXPECT_EQ(set->nowType, ControlTypes::Type::Tilt);
  // With switchToNextType the third button selects the first scheme.
  set->switchToNextType = true;
  // The listeners present after Load go first, so the press below runs just those that
  // AddButtonClickEvent attaches with the flag set.
  for (const auto& item : set->controlButtons) item->GetComponent<engine::Button>()->onClick.RemoveAllListeners();
  set->AddButtonClickEvent();
  // T is the last of the three buttons, so the step from Tilt wraps round to the first entry.
  world().Find("Set/T")->GetComponent<engine::Button>()->Press();
  EXPECT_EQ(set->nowType, ControlTypes::Type::Buttons);

  // The press left Buttons stored. Going back to Tilt makes the tutorial's target differ from the
  // player's scheme, so both the switch and the return can be seen.
  ControlTypes::SetControlType(ControlTypes::Type::Tilt);
  engine::SceneObject* tip = world().CreateObject("Tip");
  // Inactive while the component is added and its target is set, so that activation applies a
  // targetType already in place.
  tip->SetActive(false);
  tip->AddComponent<ControlTypeTutorial>()->targetType = ControlTypes::Type::Buttons;
  tip->SetActive(true);
  EXPECT_EQ(test.preferences().GetString("ControlType"), "Buttons");
  tip->SetActive(false);
  EXPECT_EQ(test.preferences().GetString("ControlType"), "Tilt");
}

TEST_F(ControlsTest, AStoredNameThatIsNoSchemeShowsButtons) {
  allowErrors = true;
  test.preferences().SetString("ControlType", "Joystick");
  // Tilt is passed so that Buttons cannot have come from the argument: an unknown stored name does
  // not fall back to the caller's value.
  EXPECT_EQ(ControlTypes::GetControlType(ControlTypes::Type::Tilt), ControlTypes::Type::Buttons);
  EXPECT_EQ(test.preferences().GetString("ControlType"), "Joystick");  // kept until the next save
  bool logged = false;
  for (const auto& line : log.lines()) logged |= line.text.starts_with("Get Control Type Error:");
  EXPECT_TRUE(logged);
}

TEST_F(ControlsTest, ChooserStoresAFirstChoiceAtOnceAndReadsOddValuesAsTheFirst) {
  // With no choice stored, the argument itself comes back.
  EXPECT_EQ(CtrlChoose::GetButtonType(-1), -1);
  Load(R"([{"name": "Help", "components": [{"type": "CtrlChoose", "firstSetControlType": "First",
             "hasSetControlType": "Again", "yess": ["Y0", "Y1", "Y2"]}],
            "children": [{"name": "First"}, {"name": "Again"}, {"name": "Y0"}, {"name": "Y1"}, {"name": "Y2"}]}])");
  auto* chooser = world().Find("Help")->GetComponent<CtrlChoose>();
  // Loading the scene has already stored index 0. The default of -1 keeps a missing key from
  // passing for it.
  EXPECT_EQ(test.preferences().GetInt("CtrlType", -1), 0);
  EXPECT_TRUE(Active("Help/First"));
  EXPECT_FALSE(Active("Help/Again"));
  // The third choice is stored as index 2, which also selects the entry of yess to show.
  chooser->Choose3();
  EXPECT_EQ(CtrlChoose::GetButtonType(-1), 2);
  EXPECT_TRUE(Active("Help/Y2"));
  EXPECT_FALSE(Active("Help/Y0"));
  chooser->CtrlButtonClicked();  // round from the third to the first
  EXPECT_EQ(CtrlChoose::GetButtonType(-1), 0);
  // Valid indexes are 0 to 2, so 3 is the first one past the end. A stored -1 reads as 0, although
  // the same -1 given as the argument is returned when nothing is stored.
  for (int odd : {3, -1, 99}) {
    test.preferences().SetInt("CtrlType", odd);
    EXPECT_EQ(CtrlChoose::GetButtonType(-1), 0) << odd;
  }
}

TEST_F(ControlsTest, SteeringButtonsEaseAndTheLastPressedWins) {
  Load(R"([{"name": "Steer", "components": [{"type": "MobileButtonDirHandle", "responseSpeed": 3}]}])");
  auto* steer = world().Find("Steer")->GetComponent<MobileButtonDirHandle>();
  engine::InputAxes& axes = engine::InputAxes::Of(world());
  steer->OnAddDown();
  Run(0.1);
  EXPECT_NEAR(axes.GetValue("Horizontal"), 0.3f, 1e-4);  // eases in at 3 a second
  // Another 0.5 s at 3 a second would take 0.3 to 1.8; the value stops at 1.
  Run(0.5);
  EXPECT_EQ(axes.GetValue("Horizontal"), 1);
  steer->OnSubDown();  // both held: the last one counts
  // From 1 to -1 is a distance of 2, about 0.67 s at this speed, so one second is enough to
  // arrive.
  Run(1);
  EXPECT_EQ(axes.GetValue("Horizontal"), -1);
  steer->OnSubUp();  // add is still held down, but it was released by the sub press
  Run(1);
  EXPECT_EQ(axes.GetValue("Horizontal"), 0);
}

TEST_F(ControlsTest, TiltSteersThroughThePrimaryAxisAndLeansTheSecondary) {
  Load(R"([{"name": "Tilt", "components": [{"type": "AccelerometerAxis"},
             {"type": "SecondaryInput.AccelerometerAxis", "axisName": "TX", "gyroTiltMultiplier": 1},
             {"type": "AccelerometerAxis_Z", "axisName": "TY", "gyroTiltMultiplier": 1}]}])");
  // The three numbers differ in size, so each expectation shows its source: Horizontal is twice x
  // (0.6), TX is x times its multiplier of 1, and TY is z.
  engine::Tilt::Of(world()).SetSensorReading(engine::Vec3(0.3f, -0.6f, -0.7f));
  Frame();
  EXPECT_NEAR(engine::InputAxes::Of(world()).GetValue("Horizontal"), 0.6f, 1e-6);
  EXPECT_NEAR(engine::InputAxes::SecondaryOf(world()).GetValue("TX"), 0.3f, 1e-6);
  EXPECT_NEAR(engine::InputAxes::SecondaryOf(world()).GetValue("TY"), -0.7f, 1e-6);
  world().Find("Tilt")->SetActive(false);  // the secondary forms take their axes away
  EXPECT_FALSE(engine::InputAxes::SecondaryOf(world()).Exists("TX"));
  EXPECT_TRUE(engine::InputAxes::Of(world()).Exists("Horizontal"));
}

TEST_F(ControlsTest, TheDriverTurnsTheWayThePlayerSteers) {
  Load(R"([{"name": "Driver", "components": [{"type": "Animator", "defaultState": "IdleDrive", "states": [
             {"name": "IdleDrive"}, {"name": "DriveTurnRight"}, {"name": "DriveTurnLeft"}]}, {"type": "DriverMan"}]}])");
  auto* animator = world().Find("Driver")->GetComponent<engine::Animator>();
  const struct {
    float steer;
    const char* state;
  } cases[] = {{0.4f, "DriveTurnRight"}, {-1, "DriveTurnLeft"}, {0, "IdleDrive"}};
  // The cases share one scene, and each starts from the state the previous one left. Zero comes
  // last so that IdleDrive has to be returned to, not merely be the default state.
  for (const auto& test : cases) {
    engine::InputAxes::Of(world()).SetValue("Horizontal", test.steer);
    Frame();
    EXPECT_EQ(animator->currentState(), test.state) << test.steer;
  }
}

}  // namespace
}  // namespace game::testing_support
