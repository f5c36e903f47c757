/*
 * Plays fingers and keys against small scenes written as JSON and reads back what the controls
 * did. A test loads its scene, looks up components by path, feeds input with Tap, Drag, Finger or
 * the keyboard, and lets frames pass so that the controls take it up. Clicks and value changes are
 * counted by listeners that refer to locals of the test. Screen positions have their origin at the
 * bottom left, and an anchored position of [0, 0] in the middle of the canvas is (640, 360).
 */
#include <gtest/gtest.h>

#include "engine/input/keyboard.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "ui_fixture.h"

namespace engine::testing {
namespace {

// Under and Clear share one rectangle around (340, 360); Clear comes later among the siblings and
// so lies on top, although its image has alpha 0. Other is centred at (940, 360). The two switches
// name the same group, and only the first starts on.
const char* kControls = R"([
  {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
    {"name": "Slider", "components": [{"type": "RectTransform", "anchoredPosition": [0, 200], "sizeDelta": [400, 40]},
       {"type": "Image"}, {"type": "Slider", "minValue": 0.1, "maxValue": 0.7, "handleRect": "Area/Handle"}],
     "children": [{"name": "Area", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                    "sizeDelta": [0, 0]}],
                   "children": [{"name": "Handle", "components": [{"type": "RectTransform", "sizeDelta": [20, 40]},
                                  {"type": "Image"}]}]}]},
    {"name": "Under", "components": [{"type": "RectTransform", "anchoredPosition": [-300, 0], "sizeDelta": [200, 100]},
       {"type": "Image"}, {"type": "Button"}]},
    {"name": "Clear", "components": [{"type": "RectTransform", "anchoredPosition": [-300, 0], "sizeDelta": [200, 100]},
       {"type": "Image", "color": [1, 1, 1, 0]}, {"type": "Button"}]},
    {"name": "Other", "components": [{"type": "RectTransform", "anchoredPosition": [300, 0], "sizeDelta": [200, 100]},
       {"type": "Image"}, {"type": "Button"}]},
    {"name": "Switch", "components": [{"type": "RectTransform", "anchoredPosition": [0, -200]}, {"type": "Image"},
       {"type": "Toggle", "isOn": true, "group": "../Group:ToggleGroup"}]},
    {"name": "Switch2", "components": [{"type": "RectTransform", "anchoredPosition": [200, -200]}, {"type": "Image"},
       {"type": "Toggle", "isOn": false, "group": "../Group:ToggleGroup"}]},
    {"name": "Group", "components": [{"type": "ToggleGroup"}]}]}])";

// The listener keeps a reference to values, so the vector has to outlive every later raise of the
// event.
void Record(EventList& event, std::vector<Value>& values) {
  event.AddListener([&values](const Value& v) { values.push_back(v); });
}

TEST_F(UiTest, SliderReachesItsEndValuesExactly) {
  Load(kControls);
  auto& slider = Get<Slider>("Canvas/Slider");
  std::vector<Value> changes;
  Record(slider.onValueChanged, changes);
  // Dragged past either end; the slider spans x 440 to 840 at y 560.
  Drag({500, 560}, {600, 0});
  // Compared exactly, not nearly: working out 0.1 + (0.7 - 0.1) * 1 in floats can miss 0.7 by a
  // rounding error, and the end of the range has to be the very number that was set.
  EXPECT_EQ(slider.value(), 0.7f);
  Drag({700, 560}, {-600, 0});
  EXPECT_EQ(slider.value(), 0.1f);
  slider.SetNormalizedValue(1);
  EXPECT_EQ(slider.value(), 0.7f);
  // back() on an empty vector is undefined, so the test stops here if no event came.
  ASSERT_FALSE(changes.empty());
  EXPECT_EQ(std::get<float>(changes.back()), 0.7f);
  // Whole numbers round half to even.
  slider.minValue = 0;
  slider.maxValue = 10;
  slider.wholeNumbers = true;
  slider.SetValue(2.5f);
  // 2.5 lies midway between 2 and 3 and goes to the even 2; rounding halves up would give 3.
  EXPECT_EQ(slider.value(), 2.0f);
  slider.SetValue(3.6f);
  EXPECT_EQ(slider.value(), 4.0f);
}

TEST_F(UiTest, ToggleSetInCodeRaisesItsEvent) {
  Load(kControls);
  auto& first = Get<Toggle>("Canvas/Switch");
  auto& second = Get<Toggle>("Canvas/Switch2");
  std::vector<Value> firstChanges, secondChanges;
  Record(first.onValueChanged, firstChanges);
  Record(second.onValueChanged, secondChanges);
  // One call changes two toggles, and each raises its own event once with its new value.
  second.SetIsOn(true);  // in code: both hear it, the group turns the first off
  ASSERT_EQ(secondChanges.size(), 1u);
  EXPECT_EQ(std::get<bool>(secondChanges[0]), true);
  ASSERT_EQ(firstChanges.size(), 1u);
  EXPECT_EQ(std::get<bool>(firstChanges[0]), false);
  second.SetIsOn(true);  // no change, no event
  EXPECT_EQ(secondChanges.size(), 1u);
  second.SetIsOn(false);  // the group keeps one on
  // Second is the only one on by now, so the group refuses to let it go off.
  EXPECT_TRUE(second.isOn());
  first.SetIsOnWithoutNotify(true);
  // The silent setter leaves first's count at the one event it had from being turned off.
  EXPECT_EQ(firstChanges.size(), 1u);
}

TEST_F(UiTest, TransparentImageTakesTheTap) {
  Load(kControls);
  int under = 0, clear = 0;
  Get<Button>("Canvas/Under").onClick.AddListener([&](const Value&) { ++under; });
  Get<Button>("Canvas/Clear").onClick.AddListener([&](const Value&) { ++clear; });
  // The tap hits both rectangles, yet only the upper button gets it: alpha 0 hides the picture but
  // still stops the tap.
  Tap({340, 360});
  EXPECT_EQ(clear, 1);
  EXPECT_EQ(under, 0);
  // Only raycastTarget false lets the tap through.
  Get<Image>("Canvas/Clear").raycastTarget = false;
  Tap({340, 360});
  EXPECT_EQ(clear, 1);
  EXPECT_EQ(under, 1);
}

TEST_F(UiTest, TwoFingersPressTwoButtonsAtOnce) {
  Load(kControls);
  // Clear stands for the left side because it covers Under at the same place.
  auto& left = Get<Button>("Canvas/Clear");
  auto& right = Get<Button>("Canvas/Other");
  int leftClicks = 0, rightClicks = 0;
  left.onClick.AddListener([&](const Value&) { ++leftClicks; });
  right.onClick.AddListener([&](const Value&) { ++rightClicks; });
  Finger(FingerEvent::Kind::Down, {340, 360}, 0);
  Finger(FingerEvent::Kind::Down, {940, 360}, 1);
  Frames(1);
  EXPECT_TRUE(left.isPressed());
  EXPECT_TRUE(right.isPressed());
  EXPECT_EQ(Pointer::Of(*world).touchCount(), 2);
  // Each finger holds its own button: lifting finger 1 clicks the right one and leaves the left
  // pressed. A click comes with the release, so leftClicks is still 0 here.
  Finger(FingerEvent::Kind::Up, {940, 360}, 1);
  Frames(1);
  EXPECT_EQ(rightClicks, 1);
  EXPECT_TRUE(left.isPressed());
  EXPECT_EQ(leftClicks, 0);
  Finger(FingerEvent::Kind::Up, {340, 360}, 0);
  Frames(1);
  EXPECT_EQ(leftClicks, 1);
}

TEST_F(UiTest, DragBegunOnAButtonMovesItsScrollView) {
  Load(R"([{"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
    {"name": "View", "components": [{"type": "RectTransform", "sizeDelta": [300, 300]}, {"type": "Image"},
       {"type": "RectMask"}, {"type": "ScrollView", "content": "Content", "horizontal": false,
        "movementType": "Clamped", "inertia": false}],
     "children": [{"name": "Content", "components": [{"type": "RectTransform", "anchorMin": [0, 1],
        "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 900]}],
       "children": [{"name": "Item", "components": [{"type": "RectTransform", "anchorMin": [0.5, 1],
          "anchorMax": [0.5, 1], "pivot": [0.5, 1], "sizeDelta": [200, 100], "anchoredPosition": [0, -10]},
          {"type": "Image"}, {"type": "Button"}]}]}]}]}])");
  auto& button = Get<Button>("Canvas/View/Content/Item");
  auto& content = Get<RectTransform>("Canvas/View/Content");
  int clicks = 0;
  button.onClick.AddListener([&](const Value&) { ++clicks; });
  // The item's middle is at (640, 450).
  Drag({640, 450}, {0, 150});
  EXPECT_EQ(clicks, 0);
  // With clamped movement and no inertia the content follows the finger one to one and stops with
  // it.
  EXPECT_NEAR(content.anchoredPosition().y, 150, 0.5f);
  // The content stops at its end: 900 - 300 = 600 at most.
  Drag({640, 300}, {0, 1000}, 10);
  EXPECT_NEAR(content.anchoredPosition().y, 600, 0.5f);
  // Vertical position runs from 1 at the top to 0 at the bottom of the content.
  EXPECT_NEAR(Get<ScrollView>("Canvas/View").verticalNormalizedPosition(), 0, 0.001f);
  // A tap on the item, back in view, still clicks.
  content.SetAnchoredPosition({0, 0});
  Frames(1);
  Tap({640, 450});
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, KeyPressesTheButtonThatNamesIt) {
  Load(kControls);
  auto& button = Get<Button>("Canvas/Other");
  // Set after loading, so the button has to look at its key when input arrives, not just once at
  // load.
  button.key = "P";
  int clicks = 0;
  button.onClick.AddListener([&](const Value&) { ++clicks; });
  Keyboard::Of(*world).Press("P", true);
  Frames(1);
  EXPECT_TRUE(button.isPressed());
  Keyboard::Of(*world).Press("P", false);
  Frames(1);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(button.isPressed());
}

}  // namespace
}  // namespace engine::testing

namespace engine::testing {
namespace {

TEST_F(UiTest, InputFieldTypesAfterATap) {
  Load(R"([{"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
    {"name": "Field", "components": [{"type": "RectTransform", "sizeDelta": [300, 60]}, {"type": "Image"},
       {"type": "InputField", "textComponent": "Shown:Text", "characterLimit": 3}],
     "children": [{"name": "Shown", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}]}])");
  auto& field = Get<InputField>("Canvas/Field");
  std::vector<Value> ended;
  field.onEndEdit.AddListener([&](const Value& v) { ended.push_back(v); });
  Tap({640, 360});
  // Nothing typed below would reach an unfocused field, so the test stops here if the tap did not
  // focus it.
  ASSERT_TRUE(field.isFocused());
  Keyboard& keys = Keyboard::Of(*world);
  // The text goes h, hi, h, h1, h12, and then 3 is refused. Letters arrive in lower case as no
  // shift is held.
  for (const char* key : {"H", "I", "Backspace", "1", "2", "3"}) {
    keys.Press(key, true);
    Frames(1);
    keys.Press(key, false);
    Frames(1);
  }
  EXPECT_EQ(field.text(), "h12");  // the limit keeps the third digit out
  // Return ends the edit in a single-line field: the event carries the final text and the focus is
  // dropped.
  keys.Press("Return", true);
  Frames(1);
  ASSERT_EQ(ended.size(), 1u);
  EXPECT_EQ(std::get<std::string>(ended[0]), "h12");
  EXPECT_FALSE(field.isFocused());

  // A limit of 0 means no limit; with 3 still set the six letters of "onetwo" would not fit.
  field.characterLimit = 0;
  field.SetText("one\r\ntwo");
  // A single-line field drops line breaks altogether, while a multi-line one keeps them and turns
  // "\r\n" into "\n".
  EXPECT_EQ(field.text(), "onetwo");
  field.multiLine = true;
  field.SetText("one\r\ntwo");
  EXPECT_EQ(field.text(), "one\ntwo");
}

TEST_F(UiTest, GroupFadedOutIsNotVisible) {
  Load(R"([{"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
    {"name": "Panel", "components": [{"type": "RectTransform"}, {"type": "CanvasGroup"}, {"type": "Image"}]}]}])");
  SceneObject& panel = *world->Find("Canvas/Panel");
  EXPECT_TRUE(ui().IsVisible(panel));
  TweenFade(world->tweens(), Get<CanvasGroup>("Canvas/Panel"), 0, 0.2f).SetEase(Ease::Linear);
  // The fade lasts 0.2 s, or 12 frames of 1/60 s, so 20 frames leave it finished at exactly 0.
  Frames(20);
  EXPECT_EQ(Get<CanvasGroup>("Canvas/Panel").alpha, 0);
  EXPECT_FALSE(ui().IsVisible(panel));
  // Faded out but still blocking: a group that lets taps through says so.
  EXPECT_EQ(ui().Raycast({640, 360}), &panel);
  Get<CanvasGroup>("Canvas/Panel").blocksRaycasts = false;
  ui().Layout();
  EXPECT_EQ(ui().Raycast({640, 360}), nullptr);
}

// Canvases enrol themselves: one switched off stops taking taps, one enabled later still keeps its hierarchy place.
TEST_F(UiTest, CanvasesFollowTheirEnablingAndHierarchyOrder) {
  // Both panels stretch over their whole canvas, so the middle of the screen lies in both and only
  // the canvas order decides which is hit.
  const char* full = R"({"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]})";
  Load(
      std::string(R"([{"name": "Under", "components": [{"type": "RectTransform"}, {"type": "Canvas", "enabled": false}],
    "children": [{"name": "Panel", "components": [)") +
      full + R"(, {"type": "Image"}]}]},
    {"name": "Over", "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
    "children": [{"name": "Panel", "components": [)" +
      full + R"(, {"type": "Image"}]}]}])");
  SceneObject* over = world->Find("Over/Panel");
  // Under is still switched off here, so Over is the only canvas that can answer.
  EXPECT_EQ(ui().Raycast({640, 360}), over);
  Get<Canvas>("Under").SetEnabled(true);  // enrolled last, yet first in the hierarchy: drawn under
  ui().Layout();
  EXPECT_EQ(ui().Raycast({640, 360}), over);
  Get<Canvas>("Over").SetEnabled(false);
  ui().Layout();
  EXPECT_EQ(ui().Raycast({640, 360}), world->Find("Under/Panel"));
  world->DestroyImmediate(world->Find("Under"));
  ui().Layout();
  // Under is destroyed and Over is still switched off, so nothing is left to hit.
  EXPECT_EQ(ui().Raycast({640, 360}), nullptr);
}

}  // namespace
}  // namespace engine::testing
