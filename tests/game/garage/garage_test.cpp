/*
 * Plays the shipped garage scene and checks that the Garage, its lists, the stored truck data and
 * the models on show agree with each other. The fixture loads the scene, lets it run for 60 frames
 * and then takes the Garage from its static reference. Tests call the Garage's methods directly
 * and run further frames, because lists and screens settle over time. Results are read from the
 * components, the truck data and the preferences.
 */
#include "game/garage/garage.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>

#include "../ui/widgets/widget_fixture.h"
#include "engine/render/animator.h"
#include "engine/ui/controls/list_view.h"
#include "game/core/data/data_extensions.h"
#include "game/core/main.h"
#include "game/garage/garage_pieces.h"
#include "game/garage/lists/garage_lists.h"
#include "game/garage/vehicle_look.h"
#include "game/ui/widget/widget.h"
#include "game/ui/widget/widget_manager.h"

namespace game {
namespace {

// The shipped garage scene, played on the virtual clock.
class GarageTest : public testing_support::WidgetTest {
 protected:
  // A constructor cannot use the ASSERT macros, so a missing garage stays null here and the tests
  // that use it check it first.
  GarageTest() {
    world().LoadScene("Garage");
    Frames(60);
    garage = Garage::instanse.Get();
  }
  // The key must belong to an existing truck, since the result is dereferenced at once.
  CarData& Car(std::string_view key) { return *garage->GetCarData(key); }
  engine::ListView& View(const char* list) {
    return *world().Find(std::string("Canvas/") + list)->GetComponentInChildren<engine::ListView>();
  }

  Garage* garage = nullptr;
};

TEST_F(GarageTest, TheTruckListRepeatsItsTrucksAndWrapsAtBothEnds) {
  ASSERT_NE(garage, nullptr);
  ASSERT_EQ(garage->cars.size(), 8u);
  EXPECT_EQ(garage->nowCar, 0);
  garage->BuyCarClick();  // from the start's upgrade state to the truck choice
  Frames(40);
  engine::ListView& trucks = View("OverviewPanel/TruckList");
  // Eight trucks listed three times make 24 cells, so cell 17 stands for truck 17 % 8 = 1.
  EXPECT_EQ(trucks.NumberOfCells(), 24);
  for (engine::ListViewCell* cell : trucks.activeCells()) {
    auto* view = dynamic_cast<BuyCarItemView*>(cell);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->number, cell->dataIndex % 8);
    EXPECT_EQ(view->sceneObject().name(),
              "Cell_" + std::to_string(cell->dataIndex) + "_" + std::to_string(view->number));
  }
  garage->OnLeft();
  EXPECT_EQ(garage->nowCar, 7);
  EXPECT_TRUE(garage->carShows[7]->activeSelf());
  EXPECT_FALSE(garage->carShows[0]->activeSelf());
  garage->OnRight();
  EXPECT_EQ(garage->nowCar, 0);
  // An index past either end wraps around. The second call leaves truck 7 chosen, which the check
  // of the centred cell relies on.
  EXPECT_EQ(garage->JumpToCar(8), 0);
  EXPECT_EQ(garage->JumpToCar(-1), 7);
  // The centred cell of the list is the shown truck.
  Frames(30);
  // The third active cell is taken as the centred one, so this index depends on how many cells the
  // view keeps active.
  auto* centred = dynamic_cast<BuyCarItemView*>(trucks.activeCells()[2]);
  ASSERT_NE(centred, nullptr);
  EXPECT_EQ(centred->number, 7);
}

TEST_F(GarageTest, ALockedPaintIsPreviewedButFallsBackToTheAppliedOneBeforePlay) {
  ASSERT_NE(garage, nullptr);
  garage->PaintClick();
  Frames(60);
  CarData& car = Car("car1");
  // The list went to the first locked paint, which is on the model but not applied.
  EXPECT_EQ(KeyOf(car.temppaint.get()), "car1_Paint2");
  EXPECT_EQ(KeyOf(car.nowpaint.get()), "car1_Paint1");
  auto& look = *garage->carShows[0]->GetComponent<PartyBus>();
  EXPECT_EQ(look.bodyTexture, "car1_Paint2");
  // The paint list lists this truck's five paints three times, each cell with its own lock.
  engine::ListView& paints = View("PaintPanel/PaintList");
  EXPECT_EQ(paints.NumberOfCells(), 15);
  // Copies the applied paint back over the preview in three places: temppaint, the texture on the
  // model and the stored preference. A locked paint would otherwise be carried into play.
  garage->CheckCarSurface();
  EXPECT_EQ(KeyOf(car.temppaint.get()), "car1_Paint1");
  EXPECT_EQ(look.bodyTexture, "car1_Paint1");
  EXPECT_EQ(test.preferences().GetString("car1_temppaint", ""), "car1_Paint1");
}

TEST_F(GarageTest, EveryWayOutOfThePaintStateTakesTheLockedPreviewOffTheModel) {
  ASSERT_NE(garage, nullptr);
  // A lambda cannot capture the member garage by name, so the exits hold this local reference.
  Garage& shown = *garage;
  const std::pair<const char*, std::function<void()>> exits[] = {
      {"Done", [&shown] { shown.CustomMenuWithoutUnlockCheck(); }},
      {"trucks tab", [&shown] { shown.BuyCarClick(); }},
      {"wheels tab", [&shown] { shown.WheelClick(); }}};
  CarData& car = Car("car1");
  auto& look = *garage->carShows[0]->GetComponent<PartyBus>();
  for (const auto& [name, leave] : exits) {
    SCOPED_TRACE(name);
    garage->PaintClick();
    Frames(60);
    // Each round enters the paint state anew. Without the locked paint on the model at this point,
    // leaving would prove nothing.
    ASSERT_EQ(look.bodyTexture, "car1_Paint2");
    leave();
    Frames(60);  // the lists settle after the state has changed
    EXPECT_NE(garage->currentState, GarageState::PaintCustom);
    EXPECT_EQ(KeyOf(car.temppaint.get()), "car1_Paint1");
    EXPECT_EQ(look.bodyTexture, "car1_Paint1");
  }
}

TEST_F(GarageTest, TheDaysCalendarWaitsUntilTheGaragesOwnScreenIsInFront) {
  ASSERT_NE(garage, nullptr);
  WidgetManager& screens = *WidgetManager::Instance();
  // Yields None when no screen is open, so the comparisons below need no null check.
  auto top = [&] {
    Widget* widget = screens.GetTopWidget();
    return widget ? widget->Id() : WidgetName::None;
  };
  garage->Play();  // on to the mode screen before the calendar's moment
  Frames(150);
  EXPECT_EQ(top(), WidgetName::ModesSelectPanel);
  EXPECT_EQ(test.preferences().GetInt("IsFirstEnter_TodayData", 0), 0);  // the day's showing is not spent
  // With the mode screen gone, the garage's own screen is in front again. The calendar held back
  // so far opens within the next 60 frames, and only then is the day marked as shown.
  screens.Pop(true);
  Frames(60);
  EXPECT_EQ(top(), WidgetName::DailyPanel);
  EXPECT_NE(test.preferences().GetInt("IsFirstEnter_TodayData", 0), 0);
}

TEST_F(GarageTest, UpgradingToTheLastLevelMasksTheUpgradeWays) {
  ASSERT_NE(garage, nullptr);
  CarData& car = Car("car1");
  // The number of upgrades comes from the truck's data, while the checks below expect that last
  // level to be 5.
  for (int level = 0; level < car.maxLevel.get(); ++level) garage->UpgradeVehicleSuccess();
  EXPECT_EQ(car.nowLevel.get(), 5);
  // Looked up as a pointer, so that a missing widget fails the assertion instead of being
  // dereferenced.
  engine::Transform* widget = world().Find("Canvas/UpgradePanel/Card/UpgradeWidget")
                                  ? &world().Find("Canvas/UpgradePanel/Card/UpgradeWidget")->transform()
                                  : nullptr;
  ASSERT_NE(widget, nullptr);
  // Find on a transform also returns inactive children, which is why the hidden Ways can be
  // inspected.
  EXPECT_FALSE(widget->Find("Ways")->sceneObject().activeSelf());
  EXPECT_TRUE(widget->Find("Masked")->sceneObject().activeSelf());
  EXPECT_EQ(test.preferences().GetInt("car1_nowLevel", 0), 5);
}

TEST_F(GarageTest, TheYardShowsTheChosenMapOrElseTheFirst) {
  auto& scenery = *world().Find("Scenery")->GetComponent<MapScenery>();
  // Joins the names of all active groups, so two maps shown at once would read "QuarryVillage" and
  // fail the comparison.
  auto shown = [&] {
    std::string names;
    for (const MapScenery::Group& group : scenery.groups) {
      if (group.root->activeSelf()) names += group.root->name();
    }
    return names;
  };
  EXPECT_EQ(shown(), "Quarry");  // the record's map
  scenery.Show("scene3");
  EXPECT_EQ(shown(), "Village");
  // No group belongs to this name. The first group must return, rather than the Village of the
  // previous call staying on.
  scenery.Show("scene9");
  EXPECT_EQ(shown(), "Quarry");
}

TEST_F(GarageTest, TheBystandersGestureThroughTheirAnimators) {
  // Two follow bool parameters, one is sent to its states by name; each shows what it picked.
  for (const char* name : {"Scenery/Bystander1", "Scenery/Bystander2", "Scenery/Bystander3"}) {
    SCOPED_TRACE(name);
    engine::SceneObject* person = world().Find(name);
    ASSERT_NE(person, nullptr);
    auto& ai = *person->GetComponent<GaragePeopleAI>();
    auto& animator = *person->GetComponent<engine::Animator>();
    std::set<std::string> seen;
    for (int step = 0; step < 40; ++step) {
      Frames(30);
      EXPECT_EQ(animator.currentState(), ai.currentGesture());
      // Someone driven by state names has no bool parameters to compare. For the others, exactly
      // the current gesture's parameter may be true; a leftover one would fail here.
      if (!ai.isAnimName) {
        for (const std::string& gesture : ai.AnimParameters)
          EXPECT_EQ(animator.GetBool(gesture), gesture == ai.currentGesture()) << gesture;
      }
      seen.insert(animator.currentState());
    }
    // A gesture lasts 5 s at most, so the run holds about four or more. Asking for two different
    // ones leaves room for repeated picks.
    EXPECT_GE(seen.size(), 2u) << "twenty seconds with gestures of 2 to 5 s each";
  }
}

}  // namespace
}  // namespace game
