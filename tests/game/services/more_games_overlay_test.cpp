// The more-games overlay's close hides it a moment later; a request made in that moment must keep what it shows.
#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "game/promotion/client/promot_system_managers.h"
#include "game/services/promot_more_games_list.h"
#include "service_fixture.h"

namespace game {
namespace {

class MoreGamesOverlayTest : public testing_support::ServiceTest {};

TEST_F(MoreGamesOverlayTest, ARequestDuringTheHideDelayKeepsTheOverlayShown) {
  PromotSystemManagers* manager = PromotSystemManagers::Instance();
  ASSERT_NE(manager, nullptr);
  manager->promotGames.emplace_back();  // a promoted list has come
  engine::SceneObject* object = world().CreateObject("Overlay");
  engine::SceneObject* root = world().CreateObject("Root", &object->transform());
  auto* overlay = object->AddComponent<PromotMoreGamesList>();
  overlay->rootItem = engine::Ref<engine::SceneObject>(root);
  overlay->destroyToClose = false;
  PromotMoreGamesList::minWaitForInit = -1;

  int successes = 0;
  overlay->ShowAndCheckRightNow([&] { ++successes; }, nullptr, false);
  Run(0.1);
  ASSERT_TRUE(overlay->InShowingPromotMoregameList());
  overlay->CloseGameList();  // the first close hides after the delay
  EXPECT_EQ(successes, 1);
  overlay->ShowAndCheckRightNow([&] { ++successes; }, nullptr, false);
  Run(1);
  EXPECT_TRUE(overlay->InShowingPromotMoregameList()) << "the earlier close's hide came after the new request";
  overlay->CloseGameList();
  EXPECT_EQ(successes, 2);
  Run(1);
  EXPECT_FALSE(overlay->InShowingPromotMoregameList());
}

}  // namespace
}  // namespace game
