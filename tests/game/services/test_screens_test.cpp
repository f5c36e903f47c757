/*
 * Builds the controls of the service test screens by hand, a scrolling console and a drop-down,
 * and compares their text and layout with numbers that follow from the given sizes. Ui makes
 * objects of a known size; each test then adds the components and sets their references itself
 * before the first call that uses them. No frame is run here, so the methods under test must
 * finish their work within the call.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "engine/temp_folder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/promotion/client/promot_banner_options.h"
#include "game/services/test_screens/drop_down_item.h"
#include "game/services/test_screens/service_test_screens.h"

namespace game::testing_support {
namespace {

class TestScreensTest : public ::testing::Test {
 protected:
  // The world is given a plain pointer to the preferences and the path of the content folder. Both
  // are declared before it, so they exist when it is made and are destroyed after it.
  TestScreensTest() {
    world = std::make_unique<engine::World>(
        engine::WorldServices{.preferences = preferences.get(), .contentDir = content.path(), .profileDir = {}});
  }
  engine::SceneObject* Ui(const char* name, engine::Vec2 size, engine::Transform* parent = nullptr) {
    // The RectTransform is passed in at creation, so it is there for the size to be set on the
    // next line.
    engine::SceneObject* object = world->CreateObject(name, parent, std::make_unique<engine::RectTransform>());
    object->GetComponent<engine::RectTransform>()->SetSizeDelta(size);
    return object;
  }

  engine::LogCapture log;
  engine::TempFolder content;
  std::unique_ptr<engine::Preferences> preferences = engine::Preferences::InMemory();
  std::unique_ptr<engine::World> world;
};

TEST_F(TestScreensTest, ConsoleCutsLinesAndColoursThem) {
  engine::SceneObject* area = Ui("Console", {400, 200});
  auto* text = area->AddComponent<engine::Text>();
  // At size 10, the area's width of 400 gives the limit of 40 characters asserted below.
  text->fontSize = 10;
  auto* console = area->AddComponent<ScrollableText>();
  console->textCompoment = engine::Ref<engine::Text>(text);
  // With this format the stored lines carry no colour code and can be compared with plain text.
  console->colorFormat = "{1}";
  console->CaculateLimitValues();
  ASSERT_EQ(console->widthCharLimit, 40);
  // 100 characters at a limit of 40 are cut into 40, 40 and 20. The indent of four spaces on
  // continued lines comes on top of the limit, so the second line is 44 long.
  console->Append(std::string(100, 'x') + "\n", 1, 0, 0, 1);
  ASSERT_EQ(console->nowMessage.size(), 3u) << "the empty last line adds nothing";
  EXPECT_EQ(console->nowMessage[0], std::string(40, 'x'));
  EXPECT_EQ(console->nowMessage[1], "    " + std::string(40, 'x'));
  EXPECT_EQ(console->nowMessage[2], "    " + std::string(20, 'x'));
  // Each channel from 0 to 1 becomes two hex digits, with alpha last.
  EXPECT_EQ(ScrollableText::GetColorHexString(1, 0, 0, 1), "#FF0000FF");
  console->widthCharLimit = 0;  // narrower than a letter: nothing is cut, and it ends
  console->Append("abc");
  // One line, not four: the list holds the lines of the latest Append alone.
  ASSERT_EQ(console->nowMessage.size(), 1u);
  EXPECT_EQ(console->nowMessage[0], "abc");
  EXPECT_EQ(SceneLoading::PercentText(0.45f), "45.00%");
}

TEST_F(TestScreensTest, DropDownLaysOutAndChoosesOnce) {
  engine::SceneObject* root = Ui("Drop", {200, 30});
  auto* drop = root->AddComponent<DropDownItem>();
  engine::SceneObject* header = Ui("Header", {200, 30}, &root->transform());
  auto* headerText = header->AddComponent<engine::Text>();
  auto* headerElement = header->AddComponent<DropDownItemElement>();
  headerElement->elementText = engine::Ref<engine::Text>(headerText);
  engine::SceneObject* menu = Ui("Menu", {200, 0}, &root->transform());
  engine::SceneObject* option = Ui("Option", {200, 20}, &menu->transform());
  auto* optionText = option->AddComponent<engine::Text>();
  auto* optionElement = option->AddComponent<DropDownItemElement>();
  optionElement->elementText = engine::Ref<engine::Text>(optionText);
  // The header element shows the current choice, and the option serves as the pattern for the
  // entries. Their heights, 30 and 20, are the numbers the layout below is worked out from.
  drop->selectValue = engine::Ref<DropDownItemElement>(headerElement);
  drop->itemTemplate = engine::Ref<DropDownItemElement>(optionElement);
  drop->itemButtonRoot = engine::Ref<engine::RectTransform>(menu->GetComponent<engine::RectTransform>());
  drop->direction = DropDownItem::DropDownDirction::Up;

  drop->Init({"a", "b", "c", "d", "e"}, "a");
  drop->Init({"a", "b", "c"}, "b");
  ASSERT_EQ(drop->itemButtons.size(), 3u) << "a shorter list drops the extra options";
  for (int i = 0; i < 3; ++i) {
    // The first option sits at the header's height and each next one 20 higher: 30, 50 and 70.
    EXPECT_EQ(drop->itemButtons[i]->elementRect()->anchoredPosition().y, 30.0f + 20.0f * i);
  }
  // The header's 30 plus three options of 20.
  EXPECT_FLOAT_EQ(menu->GetComponent<engine::RectTransform>()->rect().size.y, 90);
  EXPECT_EQ(headerText->text, "b");

  int changes = 0;
  // Added after both Init calls, so the counter sees only the two SetValue calls. The second
  // repeats the current value and must raise no event.
  drop->ValueChangeEvent.AddListener([&](const engine::Value&) { ++changes; });
  drop->SetValue("c");
  drop->SetValue("c");
  EXPECT_EQ(changes, 1);

  // Replaces the options with the names of the enum's members and makes the given member the
  // current choice, which TryGetEnumValue then turns back into a value.
  drop->InitEnum(PromotBannerType::SmartBanner);
  EXPECT_EQ(drop->itemList, (std::vector<std::string>{"SmartBanner", "Banner"}));
  PromotBannerType type{};
  EXPECT_TRUE(drop->TryGetEnumValue(type));
  EXPECT_EQ(type, PromotBannerType::SmartBanner);
  // Added to the list first, so that the value set on the next line is one of the options.
  drop->itemList.push_back("");
  drop->SetValue("");
  EXPECT_FALSE(drop->TryGetEnumValue(type)) << "an empty choice is no member";
}

}  // namespace
}  // namespace game::testing_support
