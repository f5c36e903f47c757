/*
 * Checks three small interface parts on objects built in code: a gauge with text and fill, a tab
 * button with a badge, and the text form of a colour. Each test wires the parts a widget needs by
 * hand, calls it directly and reads the result at once, without running a frame.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ui/widgets/color_value.h"
#include "game/ui/widgets/image_slot.h"
#include "game/ui/widgets/state_buttons.h"
#include "ui_fixture.h"

namespace game {
namespace {

class SmallWidgetsTest : public testing_support::UITest {};

TEST_F(SmallWidgetsTest, GaugeTextAndFill) {
  struct Case {
    float max, total, current;
    bool integeter;
    std::string text;
    float fill;
  };
  // The fill is current / max, held to 1 at the top and 0 when max is 0; the text divides by total
  // instead. So 2.7 of 3 fills 0.9 and reads "2/3t" with integeter set, which drops the fraction,
  // or "3/3t" without it.
  for (const Case& c :
       {Case{3, 3, 2, false, "2/3t", 2.0f / 3}, Case{3, 3, 2.7f, true, "2/3t", 0.9f},
        Case{3, 3, 2.7f, false, "3/3t", 0.9f}, Case{3, 3, 4, false, "4/3t", 1}, Case{0, 5, 2, false, "2/5t", 0}}) {
    engine::SceneObject* object = world().CreateObject("Gauge");
    auto* slot = object->AddComponent<ImageSlot>();
    slot->text = object->AddComponent<engine::Text>();
    slot->currentImage = world().CreateObject("Bar", &object->transform())->AddComponent<engine::Image>();
    slot->integeter = c.integeter;
    // Init supplies the max and total that FreshInfo works with, so it comes first.
    slot->Init(c.max, c.total);
    slot->FreshInfo(c.current);
    EXPECT_EQ(slot->text->text, c.text) << c.current;
    EXPECT_FLOAT_EQ(slot->currentPercent, c.fill) << c.current;
    EXPECT_FLOAT_EQ(slot->currentImage->fillAmount, c.fill) << c.current;
  }
}

TEST_F(SmallWidgetsTest, ChosenButtonHidesItsBadge) {
  engine::SceneObject* object = world().CreateObject("Tab");
  auto* button = object->AddComponent<ThreeStateButton>();
  button->redPoint = world().CreateObject("RedPoint", &object->transform())->AddComponent<engine::Image>();
  button->selectedObj = world().CreateObject("SelectedImage", &object->transform());
  button->unSelectedObj = world().CreateObject("Unselected", &object->transform());
  button->SetChoosed();
  EXPECT_TRUE(button->choosed);
  // The badge is hidden by disabling its image component, while the two state pictures are
  // switched as whole objects; hence the different checks.
  EXPECT_FALSE(button->redPoint->enabled());
  EXPECT_TRUE(button->selectedObj->activeSelf());
  EXPECT_FALSE(button->unSelectedObj->activeSelf());
  button->SetChoosed(false);
  EXPECT_TRUE(button->redPoint->enabled());
  EXPECT_TRUE(button->unSelectedObj->activeSelf());
}

TEST_F(SmallWidgetsTest, ColourText) {
  EXPECT_EQ(ColorValue().value, "255, 255, 255, 255");
  EXPECT_EQ(ColorValue(Color32{12, 34, 56, 78}).value, "12, 34, 56, 78");
}

}  // namespace
}  // namespace game
