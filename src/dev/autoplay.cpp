// The autoplay command: each run starts a level as the level grid does (mode, level and truck in the player's record,
// then the level scene through the loading screen) and plays it with the keys and fingers alone. What it reads of the
// game (the referee, the mission's targets, which vehicle has control) it only reads.
#include "dev/autoplay.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>
#include <ostream>

#include "dev/autoplay_pilot.h"
#include "dev/drive.h"
#include "dev/scene_access.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/runtime/application.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "engine/vehicle/wheel_vehicle.h"
#include "game/autoplay/route_hint.h"
#include "game/cargo/load_areas.h"
#include "game/cargo/parking_points.h"
#include "game/cargo/snow_clearer.h"
#include "game/core/flow/loading.h"
#include "game/core/main.h"
#include "game/core/time/time_manager.h"
#include "game/fuel/oil_panels.h"
#include "game/garage/mode_info.h"
#include "game/level/car_park_game_rule.h"
#include "game/level/car_park_ui_ctrl.h"
#include "game/missions/mission_node.h"
#include "game/missions/mission_nodes.h"
#include "game/missions/tips.h"
#include "game/parking/park_area.h"

namespace dev {
using engine::Json;
using engine::SceneObject;
using engine::Transform;
using engine::Vec3;
using engine::WheelVehicle;

namespace {

constexpr float kFrame = static_cast<float>(engine::Application::kVirtualFrameSeconds);
constexpr double kStartLimitSeconds = 60;    // game time for the level scene to come up
constexpr double kNoControlLimit = 90;       // game time with neither vehicle in hand and nothing to press
constexpr double kCareerLimitSeconds = 900;  // a Career run has no clock to run out
constexpr double kFrozenLimit = 120;         // seconds of frames beyond the game-time limit
constexpr int kGlanceFrames = 6;             // frames between looks over the screen and the scene
constexpr float kGateRunIn = 12;             // metres of road before a gate driven straight
constexpr double kReasonWait = 5;            // seconds of frames to wait for a failure's message
constexpr float kModalPatience = 2;          // seconds of frozen time before an unknown modal is tapped away
constexpr int kPhaseShotFrames = 90;         // frames into a phase before its screenshot
constexpr const char* kLevelScene = "ingame";

struct Run {
  bool career = false;
  int level = 0;
  std::string map;
};

struct Outcome {
  bool won = false;
  double seconds = 0;
  int stars = 0;
  std::string reason;  // why a run was lost
};

Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }
float FlatDistance(Vec3 a, Vec3 b) { return glm::length(Flat(a - b)); }

bool Shown(const SceneObject* object) { return object != nullptr && object->activeInHierarchy(); }

class Autoplayer {
 public:
  Autoplayer(engine::Application& app, const AutoplayOptions& options)
      : app_(app), options_(options), driver_(app), pilot_(driver_) {}

  Outcome Play(const Run& run) {
    runName_ = run.career ? run.map : "level" + std::to_string(run.level);
    shotCount_ = 0;
    panelFor_ = 0;
    pendingShot_.clear();
    Outcome outcome;
    if (!Start(run, outcome.reason)) return outcome;
    return Drive(run);
  }

 private:
  engine::World& world() { return app_.world(); }

  // --- Start ---

  bool Start(const Run& run, std::string& error) {
    pilot_.Release();
    game::ModeInfo::GetSington().SetNowModeType(run.career ? game::ModeInfo::ModeTypes::Career
                                                           : game::ModeInfo::ModeTypes::Mission);
    game::Main& main = game::Main::Sington();
    auto user = main.GetUserData();
    user->nowcar = options_.truck;
    if (run.career) {
      user->nowScene = run.map;
    } else {
      auto record = main.GetNowLevelData(run.level);
      if (!record) {
        error = "there is no record level" + std::to_string(run.level);
        return false;
      }
      user->nowlevel = run.level;
      user->nowScene = record->belongscene.get();
    }
    game::CarParkGameRule::single = nullptr;
    if (options_.scene == kLevelScene) {
      if (world().SceneIndex(kLevelScene) < 0) {
        error = "there is no level scene \"ingame\" in the scene list";
        return false;
      }
      game::Loading::LoadScene(kLevelScene, "Loading");
    } else if (!world().LoadScene(options_.scene)) {
      error = "cannot load the scene " + options_.scene;
      return false;
    }
    int limit = static_cast<int>(kStartLimitSeconds / kFrame);
    for (int frame = 0; frame < limit && !world().QuitRequested(); ++frame) {
      driver_.Frames(1);
      game::CarParkGameRule* rule = game::CarParkGameRule::single.Get();
      if (ActiveSceneIs(world(), options_.scene) && rule && rule->userCar && rule->userLoader) {
        seen_ = {};
        return true;
      }
    }
    error = "the level did not start: the scene is " + ActiveSceneName(world());
    return false;
  }

  // --- Play ---

  Outcome Drive(const Run& run) {
    Outcome outcome;
    double limit = kCareerLimitSeconds;
    float levelTime = 0;
    if (!run.career) {
      if (auto record = game::Main::Sington().GetNowLevelData(run.level)) levelTime = record->Time.get();
      limit = levelTime + 60;
    }
    double played = 0;
    double frames = 0;  // seconds of frames, frozen or not
    double idle = 0;
    double wonFor = 0;
    double failedFor = 0;
    while (true) {
      if (world().QuitRequested()) return Lost(outcome, "the game quit");
      game::CarParkGameRule* rule = game::CarParkGameRule::single.Get();
      if (!rule) return Lost(outcome, "the referee is gone; the scene is " + ActiveSceneName(world()));
      game::CarParkUICtrl* hud = rule->uiCtrl.Get();
      if (rule->hasWin) {
        pilot_.Release();
        CloseAds();
        bool panel = hud && (Shown(hud->win.Get()) || Shown(hud->result.Get()));
        wonFor += world().time().unscaledDeltaTime();
        if (panel) {
          // The panel's rows count up over a second or so: the picture waits for them.
          if (!options_.shots.empty() && (panelFor_ += kFrame) < 2) {
            driver_.Frames(1);
            continue;
          }
          Snap("result");
        }
        if (panel || wonFor > 6) return Won(run, *rule, levelTime);
      } else if (rule->isFail) {
        pilot_.Release();
        // The reason comes up on the HUD a moment after the failure.
        std::string why = hud && hud->infoText ? hud->infoText->PlainText() : "";
        failedFor += kFrame;
        if (!why.empty() || failedFor > kReasonWait) {
          Snap("failed");
          return Lost(outcome, why.empty() ? "failed" : why);
        }
      } else {
        bool acted = Act(*rule, hud);
        idle = acted ? 0 : idle + kFrame;
        if (idle > kNoControlLimit) return Lost(outcome, "no control and nothing to press for 90 s");
      }
      played += world().time().deltaTime();
      frames += kFrame;
      if (played > limit) return Lost(outcome, "out of time");
      // Frozen time never runs out: a modal that no tap closes must not hold the run for ever.
      if (frames > limit + kFrozenLimit) return Lost(outcome, "the game stayed frozen");
      driver_.Frames(1);
    }
  }

  Outcome Lost(Outcome outcome, std::string reason) {
    pilot_.Release();
    outcome.won = false;
    outcome.reason = std::move(reason);
    return outcome;
  }

  Outcome Won(const Run& run, game::CarParkGameRule& rule, float levelTime) {
    Outcome outcome;
    outcome.won = true;
    if (run.career) {
      outcome.seconds = rule.time - 1;  // the Career clock counts up from 1
      return outcome;
    }
    outcome.seconds = levelTime - rule.time;
    if (auto record = game::Main::Sington().GetNowLevelData(run.level)) {
      for (float threshold : {record->g1st.get(), record->g2st.get(), record->g3st.get()}) {
        if (rule.time > threshold) ++outcome.stars;
      }
    }
    return outcome;
  }

  // One frame of a player's decisions; false when there was nothing to do (no vehicle in hand, nothing to press).
  bool Act(game::CarParkGameRule& rule, game::CarParkUICtrl* hud) {
    // What asks for a look over the whole screen or scene is looked for a few times a second, as a player glances.
    bool glance = ++tick_ % kGlanceFrames == 0;
    if (glance && (CloseAds() || Refill())) return true;
    if (game::TimeManager::IsTimeFreeze()) {
      pilot_.Release();
      frozenFor_ += kFrame;
      return DismissTip();
    }
    frozenFor_ = 0;
    if (PressHudButtons(rule, hud)) return true;

    WheelVehicle* truck = rule.userCar.Get();
    WheelVehicle* loader = rule.userLoader.Get();
    WheelVehicle* vehicle = nullptr;
    if (truck && truck->canControl && !truck->controlByOther)
      vehicle = truck;
    else if (loader && loader->canControl && !loader->controlByOther)
      vehicle = loader;
    if (!vehicle) {
      pilot_.Release();
      if (options_.trace && world().time().frameCount() % 120 == 0) {
        for (const WheelVehicle* machine : {truck, loader}) {
          if (!machine) continue;
          Vec3 at = machine->transform().position();
          engine::LogInfo("autoplay: waiting; {} at [{:.1f}, {:.1f}, {:.1f}], {:.1f} m/s{}",
                          machine->sceneObject().name(), at.x, at.y, at.z, machine->forwardSpeed(),
                          machine->controlByOther ? ", driven by script" : "");
        }
      }
      return false;
    }
    if (vehicle != seen_.vehicle) {
      pilot_.Release();
      pilot_.Reset();
      seen_ = {};
      seen_.vehicle = vehicle;
      engine::LogInfo("autoplay: driving {}", vehicle->sceneObject().Path());
    }
    bool isLoader = vehicle == loader;
    Transform* target = NearestTarget(rule, *vehicle);
    if (glance || target != seen_.mission) {
      seen_.mission = target;
      seen_.box = isLoader ? nullptr : ParkingBox(target);
      seen_.spot = target ? nullptr : FreeSpot(*vehicle, isLoader);
    }
    game::ParkingPointBase* box = seen_.box.Get();
    if (box) target = &box->transform();
    if (!target) target = seen_.spot.Get();
    if (!target) {
      pilot_.Stop(*vehicle);
      return true;
    }
    if (target != seen_.target) {
      pilot_.Reset();
      seen_.target = target;
      seen_.hint = FindHint(rule, *target, isLoader);
      seen_.hintStep = 0;
      // Whether a gate is far enough to be driven straight through is settled once: deciding again on the way
      // would turn in early and cut the corner after all.
      seen_.runIn = FlatDistance(vehicle->transform().position(), target->position()) > kGateRunIn * 1.5f;
      engine::LogInfo("autoplay: heading for {}{}", target->sceneObject().Path(),
                      seen_.hint ? " by the route hint " + seen_.hint->sceneObject().Path() : "");
      pendingShot_ = target->sceneObject().name();
      pendingShotFrames_ = kPhaseShotFrames;
    }
    if (!pendingShot_.empty() && --pendingShotFrames_ <= 0) {
      Snap(pendingShot_);
      pendingShot_.clear();
    }
    dev::PilotGoal goal = box ? BoxGoal(*box) : GoalFor(rule, hud, *vehicle, *target, isLoader);
    FollowHint(*vehicle, goal);
    if (options_.trace && world().time().frameCount() % 60 == 0) {
      Vec3 at = vehicle->transform().position();
      engine::LogInfo("autoplay: {} at [{:.1f}, {:.1f}, {:.1f}], {:.1f} m/s, for [{:.1f}, {:.1f}, {:.1f}]{}",
                      vehicle->sceneObject().name(), at.x, at.y, at.z, vehicle->forwardSpeed(), goal.point.x,
                      goal.point.y, goal.point.z,
                      isLoader && rule.loaderSnowClearer && rule.loaderSnowClearer->inOpen ? ", blade down" : "");
      if (isLoader && rule.userDumpArea && rule.loaderShovelArea && rule.loaderSnowClearer) {
        // Where the bucket's edge points stand in the bed's frame, and whether the bed counts them as over it.
        std::string points;
        for (const auto& point : rule.loaderShovelArea->loaderLimitPoints) {
          if (!point) continue;
          Vec3 local = rule.userDumpArea->transform().InverseTransformPoint(point->position());
          points += fmt::format(" [{:.1f}, {:.1f}, {:.1f}]{}", local.x, local.y, local.z,
                                rule.userDumpArea->isPointInRange(point.Get()) ? " over" : "");
        }
        engine::LogInfo("autoplay: bucket {}, {} the bed;{}", rule.loaderSnowClearer->shovelFull ? "full" : "empty",
                        rule.loaderShovelArea->inDumpArea ? "over" : "not over", points);
      }
    }
    pilot_.Drive(*vehicle, goal, world().time().deltaTime());
    return true;
  }

  // --- Reading the mission ---

  Transform* NearestTarget(game::CarParkGameRule& rule, const WheelVehicle& vehicle) {
    game::InGameMission* mission = rule.ingameMission.Get();
    if (!mission) return nullptr;
    return mission->GetNearestTarget(vehicle.transform(), false);
  }

  // A spot of its own, outside the mission's targets, still waiting: the nearest, when the mission points nowhere.
  // Those that start the loader's runs are the loader's, the others (a conveyor's bay) the truck's.
  Transform* FreeSpot(const WheelVehicle& vehicle, bool isLoader) {
    Transform* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    std::vector<game::ParkArea*> ofNodes;
    for (game::ParkNode* node : world().FindObjectsOfType<game::ParkNode>()) ofNodes.push_back(node->parkArea.Get());
    for (game::ParkArea* spot : world().FindObjectsOfType<game::ParkArea>()) {
      if (spot->succeed || !spot->center || std::ranges::find(ofNodes, spot) != ofNodes.end()) continue;
      const std::string& message = spot->ParkCompleteSendMessge;
      if ((message == "LoadObject" || message == "UnloadObject") != isLoader) continue;
      float d = FlatDistance(spot->transform().position(), vehicle.transform().position());
      if (d < best) {
        best = d;
        nearest = &spot->transform();
      }
    }
    return nearest;
  }

  // A parking box that tests the truck (under a conveyor): the one the mission points at, or the only one there is
  // when the mission points nowhere.
  game::ParkingPointBase* ParkingBox(Transform* target) {
    for (game::ParkingPointBase* box : world().FindObjectsOfType<game::ParkingPointBase>()) {
      if (!box->isActive || box->sceneObject().GetComponent<game::ParkingPoint>()) continue;
      if (!target || FlatDistance(box->transform().position(), target->position()) < 8) return box;
    }
    return nullptr;
  }

  // The box is entered straight, heading as the box does, and the truck stops with its middle on the box's.
  static dev::PilotGoal BoxGoal(game::ParkingPointBase& box) {
    dev::PilotGoal goal;
    goal.point = box.transform().position();
    goal.approach = box.transform().forward();
    goal.speed = 5;
    return goal;
  }

  // Where the target asks the vehicle to go, and how.
  dev::PilotGoal GoalFor(game::CarParkGameRule& rule, game::CarParkUICtrl* hud, const WheelVehicle& vehicle,
                         Transform& target, bool isLoader) {
    dev::PilotGoal goal;
    goal.point = target.position();
    SceneObject& object = target.sceneObject();
    if (auto* spot = object.GetComponent<game::ParkArea>()) {
      goal.point = spot->center->transform().position();
      goal.speed = 4;
      goal.stopWithin = 0.3f;
      return goal;
    }
    if (auto* park = object.GetComponent<game::ParkNode>()) {
      // Into the spot's middle, slowly: the spot settles the truck once its probe is inside.
      if (park->parkArea && park->parkArea->center) goal.point = park->parkArea->center->transform().position();
      goal.speed = 5;
      goal.stopWithin = 0.3f;
      return goal;
    }
    if (object.GetComponent<game::GuidePointNode>()) {
      // A gate stands across its road: from afar, go through it along its axis, from the side the vehicle is on, so
      // that the way in follows the road rather than cutting the corner.
      // Close by, it is simply driven at.
      Vec3 axis = Flat(target.forward());
      Vec3 from = Flat(vehicle.transform().position() - target.position());
      if (glm::dot(from, axis) > 0) axis = -axis;
      if (seen_.runIn) goal.approach = axis;
      goal.runIn = kGateRunIn;
      goal.through = true;
      goal.speed = 8;
      return goal;
    }
    if (auto* field = object.GetComponent<game::ClearMission>()) {
      LowerBlade(hud);
      // The pieces still lying in the field, nearest first; the blade sweeps them as the loader rolls over them.
      Transform* nearest = nullptr;
      float best = std::numeric_limits<float>::max();
      for (Transform* child : field->transform().children()) {
        SceneObject& piece = child->sceneObject();
        if (!piece.activeInHierarchy() || piece.destroying() || !piece.CompareTag("Garbage")) continue;
        float d = FlatDistance(child->position(), vehicle.transform().position());
        if (d < best) {
          best = d;
          nearest = child;
        }
      }
      if (nearest) goal.point = nearest->position();
      goal.speed = 3.5f;
      return goal;
    }
    if (isLoader && rule.userDumpArea && rule.loaderShovelArea && rule.userDumpArea->transfer.Get() == &target) {
      // The full bucket over the bed: the loader comes square to the truck's side, straight in, and stops with its
      // bucket, not itself, over the bed's middle.
      const Transform& bed = rule.userDumpArea->transform();
      float reach = vehicle.transform().InverseTransformPoint(rule.loaderShovelArea->transform().position()).z;
      Vec3 side = Flat(bed.right());
      if (glm::dot(Flat(vehicle.transform().position() - bed.position()), side) < 0) side = -side;
      goal.approach = -side;
      goal.point = BedMiddle(*rule.userDumpArea) + side * reach;
      goal.speed = 3;
      return goal;
    }
    goal.speed = 6;
    goal.stopWithin = 1;
    return goal;
  }

  // The middle of the rectangles that the bed's board points span: where the bucket counts as over the bed.
  static Vec3 BedMiddle(const game::DumpTruckArea& bed) {
    Vec3 sum{0, 0, 0};
    int count = 0;
    for (const auto& point : bed.boardPointPairs) {
      if (!point) continue;
      sum += point->position();
      ++count;
    }
    return count > 0 ? sum / static_cast<float>(count) : bed.transform().position();
  }

  // --- Route hints ---

  game::RouteHint* FindHint(game::CarParkGameRule& rule, Transform& target, bool isLoader) {
    game::RouteHint* fallback = nullptr;
    for (game::RouteHint* hint : world().FindObjectsOfType<game::RouteHint>()) {
      if (hint->forLoader != isLoader) continue;
      if (hint->target) {
        if (hint->target.Get() == &target) return hint;
        continue;
      }
      std::vector<Transform*> way = hint->Way();
      if (way.empty() || !rule.ingameMission) continue;
      if (rule.ingameMission->GetNearestTarget(*way.back(), false) == &target && !fallback) fallback = hint;
    }
    return fallback;
  }

  // While the hint's points are not all passed, the goal is the next of them, driven through.
  void FollowHint(const WheelVehicle& vehicle, dev::PilotGoal& goal) {
    game::RouteHint* hint = seen_.hint.Get();
    if (!hint) return;
    std::vector<Transform*> way = hint->Way();
    while (seen_.hintStep < way.size() &&
           FlatDistance(way[seen_.hintStep]->position(), vehicle.transform().position()) < hint->reachRadius) {
      ++seen_.hintStep;
    }
    if (seen_.hintStep >= way.size()) {
      if (hint->reverse) goal.backwards = true;
      return;
    }
    goal.point = way[seen_.hintStep]->position();
    goal.lead = {0, 0, 0};
    goal.stopWithin = 0;
    goal.backwards = hint->reverse;
    if (hint->topSpeed > 0)
      goal.speed = hint->topSpeed;
    else
      goal.speed = std::max(goal.speed, 6.0f);
  }

  // --- Fingers on the HUD ---

  // Taps the object as a player would; false when it cannot be tapped now.
  bool Tap(const SceneObject* object) {
    if (!object || !object->activeInHierarchy()) return false;
    try {
      // The tap may destroy the object (an ad's close button): its path is taken first.
      std::string path = object->Path();
      driver_.Execute({"tap", path});
      engine::LogInfo("autoplay: tapped {}", path);
      return true;
    } catch (const CommandError& e) {
      engine::LogInfo("autoplay: {}", e.message);
      return false;
    }
  }

  bool CloseAds() {
    engine::UiSystem* ui = engine::UiSystem::Find(world());
    if (!ui) return false;
    ui->Layout();
    for (SceneObject* object : ui->Tappables()) {
      if (object->name() == "AdClose") return Tap(object);
    }
    return false;
  }

  // A modal tip freezes the time until a tap, no sooner than a second after it came up.
  bool DismissTip() {
    bool ready = false;
    for (auto* tip : world().FindObjectsOfType<game::TipNode>()) ready = ready || tip->readOver;
    for (auto* tip : world().FindObjectsOfType<game::DelayShowTip>()) ready = ready || tip->readOver;
    // Another modal (a tutorial picture) gets a tap in the middle once a while has passed, as a player would try.
    if (!ready && frozenFor_ < kModalPatience) return true;
    driver_.TapAt({app_.screenWidth() * 0.5f, app_.screenHeight() * 0.5f});
    if (!ready) frozenFor_ = kModalPatience - 1;
    return true;
  }

  // The refill pop-up of an empty tank: fuel for money when the player has enough, else for a video.
  bool Refill() {
    game::OilAddCanvas* popup = world().FindObjectOfType<game::OilAddCanvas>();
    if (!popup) return false;
    for (const char* choice : {"Root/Cash", "Root/Video"}) {
      SceneObject* button = FindChild(popup->sceneObject(), choice);
      if (button && TapIfTappable(*button)) return true;
    }
    return false;
  }

  static SceneObject* FindChild(SceneObject& root, const std::string& path) {
    Transform* at = &root.transform();
    size_t from = 0;
    while (at && from <= path.size()) {
      size_t slash = path.find('/', from);
      std::string name = path.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
      Transform* next = nullptr;
      for (Transform* child : at->children()) {
        if (child->sceneObject().name() == name) next = child;
      }
      at = next;
      if (slash == std::string::npos) break;
      from = slash + 1;
    }
    return at ? &at->sceneObject() : nullptr;
  }

  // Taps the object only when a tap at its middle reaches it now.
  bool TapIfTappable(SceneObject& object) {
    engine::UiSystem* ui = engine::UiSystem::Find(world());
    if (!ui) return false;
    ui->Layout();
    for (SceneObject* tappable : ui->Tappables()) {
      if (tappable == &object) return Tap(&object);
    }
    return false;
  }

  void LowerBlade(game::CarParkUICtrl* hud) {
    if (!hud || hud->crankSliderTargetValue >= 90) return;
    Tap(hud->crankDown.Get());
  }

  // What the HUD asks to be pressed whichever vehicle has control: the unload button once the truck stands at its
  // tipping point, the bucket's pour once it is over the bed.
  bool PressHudButtons(game::CarParkGameRule& rule, game::CarParkUICtrl* hud) {
    if (engine::Button* unload = rule.unloadBtn.Get()) {
      if (Shown(&unload->sceneObject()) && unload->interactable && Tap(&unload->sceneObject())) return true;
    }
    if (hud && rule.loaderShovelArea && rule.loaderShovelArea->inDumpArea && Shown(hud->ShovelObj.Get()) &&
        hud->shovelSliderTargetValue < 90 && Tap(hud->shoveDown.Get())) {
      return true;
    }
    return false;
  }

  // A screenshot into the shots folder, when one was asked for.
  void Snap(const std::string& what) {
    if (options_.shots.empty()) return;
    std::filesystem::create_directories(options_.shots);
    // A running mission step carries its state in its name ("Gate1--Running..."): the file takes the name alone.
    std::string name = what.substr(0, what.find("--"));
    std::ranges::replace_if(
        name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    std::string file = fmt::format("{}/{}_{:02}_{}.png", options_.shots, runName_, shotCount_++, name);
    try {
      driver_.Execute({"shot", file});
    } catch (const CommandError& error) {
      engine::LogWarning("autoplay: no screenshot {}: {}", file, error.message);
    }
  }

  engine::Application& app_;
  const AutoplayOptions& options_;
  Driver driver_;
  Pilot pilot_;
  std::string runName_;      // for the screenshots' names
  std::string pendingShot_;  // the phase whose picture is taken once it is under way
  int pendingShotFrames_ = 0;
  int shotCount_ = 0;
  float panelFor_ = 0;   // seconds of frames the end panel has been shown
  float frozenFor_ = 0;  // seconds of frames with the time frozen
  int tick_ = 0;         // frames of play
  // What the player keeps in mind between frames; the pointers are compared only, the references followed.
  struct Seen {
    WheelVehicle* vehicle = nullptr;
    Transform* mission = nullptr;  // the mission's nearest target
    Transform* target = nullptr;   // what is being driven at
    engine::Ref<game::ParkingPointBase> box;
    engine::Ref<Transform> spot;
    engine::Ref<game::RouteHint> hint;
    size_t hintStep = 0;
    bool runIn = false;
  } seen_;
};

bool TemplateExists(engine::Application& app, const std::string& path) {
  return std::filesystem::exists(app.contentDir() / "templates" / (path + ".json"));
}

}  // namespace

int RunAutoplay(engine::Application& app, const AutoplayOptions& options, std::ostream& out) {
  std::vector<Run> runs;
  for (int level : options.levels) runs.push_back({false, level, {}});
  for (const std::string& map : options.maps) runs.push_back({true, 0, map});
  if (options.all) {
    for (int level = 1;; ++level) {
      if (!game::Main::Sington().GetNowLevelData(level)) break;
      if (TemplateExists(app, "Level/Level" + std::to_string(level))) runs.push_back({false, level, {}});
    }
    for (const char* map : {"scene1", "scene2", "scene3", "scene4"}) {
      if (TemplateExists(app, std::string("Level/Career") + map)) runs.push_back({true, 0, map});
    }
  }
  if (runs.empty()) {
    engine::LogError("autoplay: nothing to play");
    return 2;
  }
  Autoplayer player(app, options);
  int status = 0;
  for (const Run& run : runs) {
    Outcome outcome = player.Play(run);
    Json line = Json::MakeObject();
    if (run.career) {
      line["level"] = run.map;
    } else {
      line["level"] = run.level;
    }
    line["won"] = outcome.won;
    line["seconds"] = std::round(outcome.seconds * 10) / 10;
    line["stars"] = outcome.stars;
    if (!outcome.won) line["reason"] = outcome.reason;
    out << line.Dump() << '\n' << std::flush;
    if (!outcome.won) status = 1;
  }
  return status;
}

}  // namespace dev
