/*
 * Plays the rate-me question from a finished level to the player's answer. Complete reports a
 * level together with a continuation that raises a counter; the handler runs it at once or holds
 * it until the dialog is answered, so the counter tells whether the game may go on. Press follows
 * a path under the message box and runs a few frames, after which the box shows its star panel or
 * is gone. Played levels and the choice not to be asked again are kept in preferences, which tests
 * read and clear.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/controls/button.h"
#include "engine/ui/events.h"
#include "engine/ui/text.h"
#include "game/services/rateme/rateme_level_handler.h"
#include "game/services/service_fixture.h"
#include "game/ui/dialogs/message_box.h"

namespace game {
namespace {

class RatemeTest : public testing_support::ServiceTest {
 protected:
  RatemeLevelHandler& handler() {
    RatemeLevelHandler* made = RatemeLevelHandler::GetInstance();
    if (!made) throw std::logic_error("no handler");
    return *made;
  }
  /// Completes a level as the result screen does; the continuation counts its runs.
  void Complete(const std::string& id) {
    handler().CompleteLevel(id, [this] { ++continued; });
    Run(0.1);
  }
  // Returns the box only while it is on screen. The shared instance may still point to one that is
  // inactive or about to be destroyed, and both count as closed.
  MessageBox* Box() {
    MessageBox* box = MessageBox::_instance.Get();
    return box && box->sceneObject().activeInHierarchy() && !box->sceneObject().destroying() ? box : nullptr;
  }
  // True on the first panel only: once the star panel is up the box still exists, but its message
  // root is inactive.
  bool Asking() { return Box() && Box()->messageBoxRoot.Get()->activeSelf(); }
  // Needs an open box, since the path is followed from the box's own transform; check Asking() or
  // Box() first.
  void Press(std::string_view path) {
    engine::Transform* object = Box()->sceneObject().transform().Find(path);
    ASSERT_NE(object, nullptr) << path;
    object->sceneObject().GetComponent<engine::Button>()->Press();
    Run(0.1);
  }

  int continued = 0;
};

TEST_F(RatemeTest, ThreeNewLevelsBringTheQuestionAndTheContinuationWaitsForTheStarPanel) {
  Complete("1");
  Complete("2");
  Complete("2");  // a replayed level counts once
  // The replay runs its continuation like any other level, giving three runs, but there are only
  // two different levels, so the question doesn't come yet.
  EXPECT_EQ(continued, 3);
  EXPECT_FALSE(Asking());

  Complete("3");
  ASSERT_TRUE(Asking());
  EXPECT_EQ(Box()->messageText.Get()->text, "Are you enjoying Haulyard ?");
  // The continuation of the third new level is held back. The count stays at 3 through both
  // panels, until a star is chosen.
  EXPECT_EQ(continued, 3);
  Press("MessageRoot/Yes");
  ASSERT_NE(Box(), nullptr);
  engine::SceneObject* stars = Box()->starRoot.Get();
  ASSERT_TRUE(stars->activeSelf());
  EXPECT_FALSE(Box()->messageBoxRoot.Get()->activeSelf());
  EXPECT_EQ(continued, 3);
  EXPECT_EQ(prefs().GetInt("rating display times {0}"), 1);
  // Every star knows its panel and its place.
  const auto& row = stars->transform().Find("Stars")->children();
  ASSERT_EQ(row.size(), 5u);
  for (size_t i = 0; i < row.size(); ++i) {
    StarButton* star = row[i]->sceneObject().GetComponent<StarButton>();
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->ID, static_cast<int>(i));
    EXPECT_NE(star->Handler.Get(), nullptr);
  }
  engine::PointerEventData event;
  // Places count from 0: entering the fourth star lights it and leaves the fifth dark. The
  // sprite's path is what shows the state.
  row[3]->sceneObject().GetComponent<StarButton>()->OnPointerEnter(event);
  EXPECT_EQ(row[3]->sceneObject().GetComponent<engine::Image>()->sprite.path, "textures/ui/star_on.svg");
  EXPECT_EQ(row[4]->sceneObject().GetComponent<engine::Image>()->sprite.path, "textures/ui/star_off.svg");
  // The click does four things checked below: it releases the continuation, closes the box, stores
  // the disabled flag and opens the store page.
  row[3]->sceneObject().GetComponent<StarButton>()->OnPointerClick(event);
  Run(0.1);
  EXPECT_EQ(continued, 4);
  EXPECT_EQ(Box(), nullptr);
  EXPECT_EQ(prefs().GetInt("ratemeDisabled"), 1);
  EXPECT_EQ(log.Count("open address https://play.google.com/store/apps/details?id=com.haulyard.game"), 1);

  // Disabled for good: the continuation runs at once and nothing asks again.
  for (const char* id : {"4", "5", "6"}) Complete(id);
  EXPECT_EQ(continued, 7);
  EXPECT_FALSE(Asking());
}

TEST_F(RatemeTest, EachAnswerRunsTheContinuationOnceAndClosesTheBox) {
  struct Case {
    const char* button;  // under the message box, after Yes unless it is "No"
    int disabled;
  };
  for (const Case& c : {Case{"MessageRoot/No", 0}, Case{"StarRoot/Later", 0}, Case{"StarRoot/Never", 1}}) {
    // Each round must start like a first launch. Clearing the preferences alone is not enough,
    // because the handler also keeps the level ids in a field of its own.
    prefs().DeleteAll();
    handler().DeleteRatemePrefs();
    handler().nowLevelIds.clear();
    continued = 0;
    // The first two continuations run at once and the third waits for the answer, which makes the
    // 3 expected below.
    for (const char* id : {"a", "b", "c"}) Complete(id);
    ASSERT_TRUE(Asking()) << c.button;
    if (std::string(c.button) != "MessageRoot/No") Press("MessageRoot/Yes");
    Press(c.button);
    EXPECT_EQ(continued, 3) << c.button;
    EXPECT_EQ(Box(), nullptr) << c.button;
    EXPECT_EQ(prefs().GetInt("ratemeDisabled"), c.disabled) << c.button;
    handler().OnRatemeDialogClose();  // a late answer runs nothing more
    EXPECT_EQ(continued, 3) << c.button;
  }
  EXPECT_EQ(log.Count("open address"), 0);
}

TEST_F(RatemeTest, TheNextQuestionNeedsThreeMoreLevelsAndALaunchAsksTwiceAtMost) {
  int questions = 0;
  // At one question for three new levels, twelve levels would bring four. The limit for a launch
  // drops those at 9 and 12.
  for (int level = 1; level <= 12; ++level) {
    Complete(std::to_string(level));
    if (!Asking()) continue;
    ++questions;
    EXPECT_TRUE(level == 3 || level == 6) << level;
    // The answer releases the held continuation; without it the total of 12 would not be reached.
    Press("MessageRoot/No");
  }
  EXPECT_EQ(questions, 2);
  EXPECT_EQ(continued, 12);
  // Levels go on being counted and stored after the last question, in the order they were played.
  EXPECT_EQ(RatemeLevelHandler::PlayedLevelCount(), 12);
  EXPECT_EQ(prefs().GetString("Rateme_nowLevel"), "1,2,3,4,5,6,7,8,9,10,11,12");
}

TEST_F(RatemeTest, StoredListsReadBackAsTheyWereWritten) {
  EXPECT_TRUE(RatemeLevelHandler::String2Array("").empty());
  // A leading comma gives no empty entry, so this reads as two ids. Writing puts commas between
  // ids only.
  EXPECT_EQ(RatemeLevelHandler::String2Array(",7,8"), (std::vector<std::string>{"7", "8"}));
  EXPECT_EQ(RatemeLevelHandler::List2String({"1", "12"}), "1,12");
}

}  // namespace
}  // namespace game
