// The referee's level clock, the three ways a level fails, the hand-over to the continue offer or the fail panel,
// the pause and the buttons that leave or restart the level.
#include <string>

#include "engine/audio/audio_manager.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "engine/vehicle/wheel_vehicle.h"
#include "game/cameras/smooth_follow.h"
#include "game/core/audio/sound_effects.h"
#include "game/core/flow/loading.h"
#include "game/core/main.h"
#include "game/core/time/time_manager.h"
#include "game/level/car_park_game_rule.h"
#include "game/level/car_park_ui_ctrl.h"
#include "game/services/sdk_manager.h"

namespace game {
namespace {
// Money above this buys a continue.
constexpr int kContinueMoney = 3999;

void StopMusic() {
  if (engine::AudioManager* audio = engine::AudioManager::Current()) audio->StopAllPlaylists();
}

// Lifting the centre of mass to 5 on the y axis makes the body top-heavy, so it tips over under
// its own weight. A null vehicle, or one without a rigid body, is left alone.
void TopplePoint(engine::WheelVehicle* vehicle) {
  if (!vehicle) return;
  if (engine::RigidBody* body = vehicle->rigidBody()) body->SetCenterOfMass({0, 5, 0});
}
}  // namespace

// The clock has two directions. In level mode outside the editor it counts down, and only while
// some vehicle can be controlled; otherwise it counts up as elapsed time.
void CarParkGameRule::OnFrame() {
  const float dt = world().time().deltaTime();
  if (isInLevelMode && !EditorLevel) {
    // The test on time stops the countdown after the first step to zero or below, so the value can
    // rest slightly negative: 0.01 left with a 0.02 frame ends at -0.01.
    if (time > 0 && AnyVehicleControllable()) time -= dt;
  } else {
    time += dt;
  }
  // Once the level is won its clock can no longer fail it.
  if (time <= 0 && !isFail && !hasWin) {
    // Set before the delayed call is made, so the next frame does not enter this branch and queue
    // a second ShowFail.
    isFail = true;
    if (uiCtrl) uiCtrl->ShowInfo("Time Out!");
    world()
        .tweens()
        .DelayedCall(
            1, [this] { ShowFail(); }, this)
        .SetUnscaled();
    PlaySoundEffect("TimeOut");
  }
  // Only level 1 gives this hint. It is asked for on each frame in which the loader is within
  // truckCloseDistance of the truck with a full bucket.
  if (level() == 1 && userCar && userLoader) {
    currentTruckDistance = userLoader->transform().position() - userCar->transform().position();
    if (glm::length(currentTruckDistance) <= truckCloseDistance && LoaderBucketFull()) ShowLevelTip(1, 5, 0.1f);
  }
}

// The music stops at once but the crash follows 0.1 seconds later. A win that lands in that gap is
// caught by the hasWin test in Crash.
void CarParkGameRule::CarDead() {
  if (hasWin) return;
  StopMusic();
  world().tweens().DelayedCall(
      0.1f, [this] { DeadAndSetCameraFix(); }, this);
}

void CarParkGameRule::DeadAndSetCameraFix() { Crash(false); }

void CarParkGameRule::OutSide(const engine::Notification&) {
  if (hasWin) return;
  Crash(true);
}

// A crash takes both machines; leaving the area takes only the truck.
void CarParkGameRule::Crash(bool truckOnly) {
  if (hasWin) return;
  if (followCamera) followCamera->ChangeCameraByName("Dead");
  SetControl(userCar.Get(), false);
  if (!truckOnly) SetControl(userLoader.Get(), false);
  // Must be tested before isFail is set below: only the first failure queues the message, so a
  // crash after a timeout still topples the machines but adds no second ending. The delay follows
  // game time, so at half speed its 1.5 seconds last about 3 real ones.
  if (!isFail)
    world().tweens().DelayedCall(
        1.5f, [this] { ShowOutSideOver(); }, this);
  TimeManager::SetScale(0.5f);
  TopplePoint(userCar.Get());
  if (!truckOnly) TopplePoint(userLoader.Get());
  isFail = true;
}

// Checks hasWin again because the level may have been won during the delay that led here.
void CarParkGameRule::ShowOutSideOver() {
  if (hasWin) return;
  TimeManager::SetScale(0.5f);
  if (uiCtrl) uiCtrl->ShowInfo("Your vehicle crashed!");
  world()
      .tweens()
      .DelayedCall(
          2, [this] { ShowFail(); }, this)
      .SetUnscaled();
  PlaySoundEffect("TimeOut");
}

// Acts only when the count is exactly zero, so a call made while some goods remain changes
// nothing.
void CarParkGameRule::ShowGoodLoseOver() {
  if (nowGoods != 0 || hasWin) return;
  isFail = true;
  if (uiCtrl) uiCtrl->ShowInfo("All the goods lost!");
  world()
      .tweens()
      .DelayedCall(
          2, [this] { ShowFail(); }, this)
      .SetUnscaled();
  PlaySoundEffect("TimeOut");
}

// The timeout, the crash and the lost goods all end here after their delays, and a win in the
// meantime cancels the failure. The money limit is strict: 4000 opens the continue offer, while
// 3999 depends on ContinueOffered.
void CarParkGameRule::ShowFail() {
  if (hasWin) return;
  if (Main::Sington().GetUserData()->money.get() > kContinueMoney || ContinueOffered()) {
    OpenContinue();
  } else {
    ShowFailUI();
  }
}

void CarParkGameRule::ShowFailUI() {
  if (engine::AudioManager* audio = engine::AudioManager::Current()) audio->PauseAllPlaylists();
  if (SDKManager* sdk = SDKManager::Instance())
    sdk->ShowInterstitialAds(SDKManager::InterstitialAdsType::InterstitialAd);
  // Game time stands still behind the panel; LeaveTo sets it running again when the player leaves.
  TimeManager::SetScale(0);
  if (uiCtrl) uiCtrl->OpenFail();
}

void CarParkGameRule::ShowPause() {
  // A failing level belongs to the continue offer or the fail panel, even while a run-out clock leaves control.
  if (!AnyVehicleControllable() || hasWin || isFail) return;
  TimeManager::SetScale(0);
  if (uiCtrl) uiCtrl->OpenPause();
}

void CarParkGameRule::HidePause() {
  TimeManager::SetScale(1);
  if (uiCtrl) uiCtrl->ClosePause();
}

void CarParkGameRule::LeaveTo(const std::string& scene) {
  // The pause and end panels leave the scale at 0, and a crash leaves it at 0.5. Without this line
  // the next scene would start with that scale.
  TimeManager::SetScale(1);
  Loading::LoadScene(scene, "Loading");
}

void CarParkGameRule::OnMenu() { LeaveTo("Garage"); }
void CarParkGameRule::OnLevelSelect() { LeaveTo("Garage"); }
void CarParkGameRule::OnGarage() { LeaveTo("Garage"); }
void CarParkGameRule::OnReset() { LeaveTo(world().activeScene().name()); }

void CarParkGameRule::OnNextLevel() {
  Main& main = Main::Sington();
  auto user = main.GetUserData();
  auto next = main.GetNowLevelData(user->nowlevel.get() + 1);
  // The level number moves on only if the next record exists and belongs to the current scene.
  // After the last level of a scene it stays as it is and the player goes to the garage.
  if (next && next->belongscene.get() == user->nowScene.get()) {
    user->nowlevel = user->nowlevel.get() + 1;
    LeaveTo("Ingame");
  } else {
    LeaveTo("Garage");
  }
}

bool CarParkGameRule::CanResetPosition() const {
  if (!(userCar && userCar->canControl)) return false;
  // A squared length below 1e-10, which is a length below 0.00001, counts as no stored position,
  // so a zero vector refuses the reset.
  return glm::dot(resetPosition, resetPosition) >= 1e-10f;
}

}  // namespace game
