/*
 * Runs the offer to go on after a failure, from the frozen countdown to the repaired level.
 * SavemePanel holds the game at time scale 0 and counts in real time; it then either closes and
 * queues the referee's fail step, or SuccessSave applies a continue through Savemebutton. The
 * video and cash options both end in SuccessSave, and both set hasClickWatchAd first so that the
 * countdown cannot close the panel under a player who has chosen. While the level plays,
 * Savemebutton records control, centres of mass and ground poses, because the failure itself may
 * change them. The continue must use these records before it clears isFail, since recording then
 * resumes.
 */
#include "game/level/continue_offer.h"

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/base/text_format.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/reflect/type.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/vehicle/wheel_vehicle.h"
#include "game/core/data/records.h"
#include "game/core/main.h"
#include "game/core/time/time_manager.h"
#include "game/fuel/oil_adder.h"
#include "game/garage/mode_info.h"
#include "game/level/car_park_game_rule.h"
#include "game/parking/park_area.h"
#include "game/rewards/reward_watch_ad_button.h"
#include "game/services/analytics_event.h"
#include "game/services/sdk_manager.h"
#include "game/ui/widget/ui_tween.h"

namespace game {
namespace {

engine::Registration<safePoint> safePointRegistration("safePoint");
engine::Registration<SavemePanel> savemePanelRegistration("SavemePanel");
engine::Registration<Savemebutton> savemebuttonRegistration("Savemebutton");
engine::Registration<watchAdToSaveMe> watchAdToSaveMeRegistration("watchAdToSaveMe");
engine::Registration<cashSaveme> cashSavemeRegistration("cashSaveme");

// True for a length below about 0.00001. A zero savePoint stands for "no checkpoint", and a zero
// offset for a centre of mass that has not moved.
bool IsZero(engine::Vec3 v) { return v.x * v.x + v.y * v.y + v.z * v.z < 1e-10f; }

void SetScale(const engine::Ref<engine::Transform>& target, float scale) {
  if (engine::Transform* t = target.Get()) t->SetLocalScale({scale, scale, scale});
}

// A body keeps its velocities when its pose is set, so without this a moved vehicle would carry
// the speed and spin of the crash into its new place.
void StopMoving(engine::WheelVehicle& vehicle) {
  if (engine::RigidBody* body = vehicle.rigidBody()) {
    body->SetVelocity({0, 0, 0});
    body->SetAngularVelocity({0, 0, 0});
  }
}

// Seconds of game time between samples of a vehicle's pose on firm ground.
constexpr float kGroundSampleSeconds = 0.5f;

}  // namespace

// --- safePoint ---

void safePoint::Describe(engine::Type<safePoint>& type) {
  type.Base<engine::Component>().Field("index", &safePoint::index).Operation("SetIndex", &safePoint::SetIndex);
}

void safePoint::SetIndex(int value) {
  index = value;
  sceneObject().SetName("safePoint_" + engine::ToText(int64_t{value}) + " -> " +
                        engine::ToText(transform().position().z));
}

// --- SavemePanel ---

void SavemePanel::Describe(engine::Type<SavemePanel>& type) {
  type.Base<engine::Component>()
      .Field("countImage", &SavemePanel::countImage)
      .Field("SavemeLeft", &SavemePanel::SavemeLeft)
      .Field("TimeLeft", &SavemePanel::TimeLeft)
      .Field("isShow", &SavemePanel::isShow)
      .Field("savemebutton", &SavemePanel::savemebutton)
      .Field("watchad", &SavemePanel::watchad)
      .Field("RealMoneySave", &SavemePanel::RealMoneySave)
      .Field("CashSave", &SavemePanel::CashSave)
      .Field("timer", &SavemePanel::timer)
      .Field("safePints2", &SavemePanel::safePints2)
      .Field("lastTriggerPoint", &SavemePanel::lastTriggerPoint)
      .Field("Safeindex", &SavemePanel::Safeindex)
      .Field("hasClickWatchAd", &SavemePanel::hasClickWatchAd)
      .Field("isShowFail", &SavemePanel::isShowFail)
      .Operation("ShowPanel", &SavemePanel::ShowPanel)
      .Operation("HidePanel", &SavemePanel::HidePanel)
      .Operation("HidePanel2", &SavemePanel::HidePanel2)
      .Operation("SuccessSave", &SavemePanel::SuccessSave)
      .Operation("SetClickSaveMe", &SavemePanel::SetClickSaveMe)
      .Operation("TimeOver", &SavemePanel::TimeOver)
      .Operation("DelayOne", &SavemePanel::DelayOne)
      .Operation("HasAd", &SavemePanel::HasAd);
}

void SavemePanel::OnCreate() { _instance = this; }

void SavemePanel::OnStart() {
  hasClickWatchAd = false;
  isShow = false;
  if (engine::Image* ring = countImage.Get()) ring->SetFillAmount(1);
  TimeLeft = kSteps;
  audio = GetComponent<engine::AudioSource>();
  world().tweens().DelayedCall(
      1.5f, [this] { ChooseOptions(); }, *this);
}

// Gives exactly one of the two options scale 1 and the other scale 0. The choice is made once, so
// a video that becomes ready later does not bring the video option back. With no watchad set, the
// cash option is taken.
void SavemePanel::ChooseOptions() {
  const bool videoReady = watchad && HasAd();
  SetScale(RealMoneySave, videoReady ? 1.0f : 0.0f);
  SetScale(CashSave, videoReady ? 0.0f : 1.0f);
}

bool SavemePanel::HasAd() const {
  SDKManager* sdk = SDKManager::Instance();
  return sdk && sdk->IsRewardAdReady();
}

void SavemePanel::ShowSteps() {
  if (engine::Text* text = SavemeLeft.Get()) text->text = engine::ToText(int64_t{TimeLeft});
}

void SavemePanel::ShowPanel() {
  UITween::ShowTween("Saveme");
  timer = 0;
  isShow = true;
}

// The first TimeLeft step lasts at least 0.95 real seconds like the others, so the five steps take
// about 4.75 s; with the 0.9 s grace the panel closes by itself after roughly 5.65 s.
void SavemePanel::OnFrame() {
  if (!isShow) return;
  if (engine::AudioSource* tick = audio.Get(); tick && !tick->IsPlaying()) tick->Play();
  // Repeated on each frame while the panel is open, so a scale set elsewhere does not last.
  // Whoever wants the game to run again must also clear isShow, as HidePanel2 does.
  TimeManager::SetScale(0);
  // Unscaled time is needed here: at time scale 0 the scaled delta is 0 and the countdown would
  // never advance.
  const float step = world().time().unscaledDeltaTime();
  timer += step;
  // One turn a second: in a 0.95 s step the ring gets to about 342 degrees, and is then set back
  // to 0 for the next step.
  if (engine::Image* ring = countImage.Get()) ring->transform().Rotate({0, 0, 1}, step * 360);
  if (timer >= kStepSeconds && TimeLeft > 0) {
    --TimeLeft;
    ShowSteps();
    if (engine::Image* ring = countImage.Get()) ring->transform().SetLocalEulerAngles({0, 0, 0});
    timer = 0;
  }
  // isShowFail lets the close be scheduled once instead of on each frame that TimeLeft stays 0.
  // OnSaveMeButton clears it for the next offer.
  if (TimeLeft == 0 && !isShowFail) {
    isShowFail = true;
    pendingClose_ = world()
                        .tweens()
                        .DelayedCall(
                            kLastStepGrace,
                            [this] {
                              // Checked when the grace ends, not when it starts, so a choice made
                              // during the last 0.9 s still keeps the panel open.
                              if (!hasClickWatchAd) HidePanel2(true);
                            },
                            *this)
                        .SetUnscaled();
  }
}

void SavemePanel::HidePanel() { HidePanel2(true); }

void SavemePanel::HidePanel2(bool showFail) {
  // A close during the grace must drop the scheduled one, which would otherwise close the panel a
  // second time and queue another fail step.
  pendingClose_.Kill();
  if (engine::AudioSource* tick = audio.Get()) tick->Stop();
  TimeManager::SetScale(1);
  UITween::HideTween("Saveme");
  isShow = false;
  if (engine::Image* ring = countImage.Get()) ring->SetFillAmount(1);
  TimeLeft = kSteps;
  ShowSteps();
  // The two seconds leave room for SuccessSave to cancel the step by the same name, so the string
  // must match in both places.
  if (showFail) Invoke("DelayOne", 2);
}

void SavemePanel::SuccessSave() {
  // A continue paid for during the countdown's last moments must not let the pending close fail the level after all.
  pendingClose_.Kill();
  // Covers a continue that arrives after the panel has already closed towards the fail step. Both
  // cancellations come before OnSaveMeButton, which clears hasClickWatchAd: a close still pending
  // after that would pass its check.
  CancelInvoke("DelayOne");
  if (Savemebutton* button = savemebutton.Get()) button->OnSaveMeButton();
  HidePanel2(false);
}

void SavemePanel::SetClickSaveMe() { hasClickWatchAd = true; }

void SavemePanel::TimeOver() {
  if (!hasClickWatchAd) HidePanel2(true);
}

void SavemePanel::DelayOne() {
  if (CarParkGameRule* rule = CarParkGameRule::single.Get()) rule->ShowFailUI();
}

// Keeps the list in ascending z, with each index equal to the place in the list. With points at z
// 10, 30 and 50, a new one at 20 goes in at place 1, and places 1 to 3 are renumbered while 0
// stays. A point with the same z as a listed one goes after it.
void SavemePanel::AddSafePoint(safePoint* point) {
  if (!point) return;
  if (safePints2.empty()) {
    safePints2.emplace_back(point);
    point->SetIndex(0);
    return;
  }
  const float z = point->transform().position().z;
  size_t at = safePints2.size();
  for (size_t i = 0; i < safePints2.size(); ++i) {
    if (safePoint* listed = safePints2[i].Get(); listed && listed->transform().position().z > z) {
      at = i;
      break;
    }
  }
  safePints2.insert(safePints2.begin() + static_cast<std::ptrdiff_t>(at), point);
  for (size_t i = at; i < safePints2.size(); ++i) {
    if (safePoint* listed = safePints2[i].Get()) listed->SetIndex(static_cast<int>(i));
  }
}

// Progress only moves forward: after point 3, touching point 1 leaves lastTriggerPoint alone.
// Safeindex is still read again from the furthest point, because AddSafePoint may have renumbered
// it since.
void SavemePanel::ChangeTriggerPoint(safePoint* point) {
  if (!point) return;
  if (safePoint* furthest = lastTriggerPoint.Get(); furthest && furthest->index >= point->index) {
    Safeindex = furthest->index;
    return;
  }
  lastTriggerPoint = point;
  Safeindex = point->index;
}

// --- Savemebutton ---

void Savemebutton::Describe(engine::Type<Savemebutton>& type) {
  type.Base<engine::Component>()
      .Field("userCar", &Savemebutton::userCar)
      .Field("savePoint", &Savemebutton::savePoint)
      .Field("saveAngle", &Savemebutton::saveAngle)
      .Operation("SavePoint", &Savemebutton::SavePoint)
      .Operation("OnSaveMeButton", &Savemebutton::OnSaveMeButton);
}

void Savemebutton::OnStart() {
  savePoint = {0, 0, 0};
  world()
      .tweens()
      .DelayedCall(
          1,
          [this] {
            if (CarParkGameRule* rule = CarParkGameRule::single.Get()) userCar = rule->userCar;
          },
          *this)
      .SetUnscaled();
}

void Savemebutton::OnFrame() {
  CarParkGameRule* rule = CarParkGameRule::single.Get();
  if (!rule) return;
  // After a fail or win the records stand still, so they keep the state from before the failure.
  const bool playing = !rule->isFail && !rule->hasWin;
  engine::WheelVehicle* truck = rule->userCar.Get();
  engine::WheelVehicle* loader = rule->userLoader.Get();
  Watch(truck_, truck, playing);
  Watch(loader_, loader, playing);
  if (!playing) return;
  // If neither vehicle can be controlled, the last one that could stays remembered; OnSaveMeButton
  // gives control back to it.
  if (truck && truck->canControl) {
    lastControlled_ = truck;
  } else if (loader && loader->canControl) {
    lastControlled_ = loader;
  }
}

void Savemebutton::Watch(Watched& watched, engine::WheelVehicle* vehicle, bool playing) {
  // Records of another vehicle must not be applied to this one, so a change of vehicle starts from
  // empty records.
  if (watched.vehicle.Get() != vehicle) watched = Watched{.vehicle = vehicle};
  if (!vehicle || !playing) return;
  engine::RigidBody* body = vehicle->rigidBody();
  if (!body) return;
  // Taken on each playing frame, ahead of the sampling checks below, so it is current even when
  // the vehicle is airborne or tilted.
  watched.centerOfMass = body->centerOfMass();
  watched.centerOfMassKnown = true;

  const float now = world().time().time();
  if (now < watched.nextSample) return;
  bool grounded = !vehicle->wheels.empty();
  for (const engine::VehicleWheel& wheel : vehicle->wheels) {
    const engine::WheelCollider* collider = wheel.collider.Get();
    grounded = grounded && collider && collider->isGrounded();
  }
  // An up.y of 0.9 is a tilt of about 26 degrees. nextSample is not moved on a refusal, so the
  // next frame tries again and a sample follows as soon as the vehicle stands firmly.
  if (!grounded || vehicle->transform().up().y < 0.9f) return;
  watched.nextSample = now + kGroundSampleSeconds;
  // Oldest first: the oldest pose lies furthest from whatever the vehicle drove into.
  if (watched.groundSamples == static_cast<int>(watched.groundPositions.size())) {
    for (size_t i = 1; i < watched.groundPositions.size(); ++i) {
      watched.groundPositions[i - 1] = watched.groundPositions[i];
      watched.groundYaws[i - 1] = watched.groundYaws[i];
    }
    --watched.groundSamples;
  }
  watched.groundPositions[static_cast<size_t>(watched.groundSamples)] = vehicle->transform().position();
  watched.groundYaws[static_cast<size_t>(watched.groundSamples)] = vehicle->transform().eulerAngles().y;
  ++watched.groundSamples;
}

// The offset is measured before the old centre is written back, since afterwards it would be zero.
// A vehicle not yet seen during play has no known centre and is left as it is.
bool Savemebutton::RestoreCenterOfMass(Watched& watched) {
  engine::WheelVehicle* vehicle = watched.vehicle.Get();
  engine::RigidBody* body = vehicle ? vehicle->rigidBody() : nullptr;
  if (!body || !watched.centerOfMassKnown) return false;
  const engine::Vec3 now = body->centerOfMass();
  const engine::Vec3 offset = now - watched.centerOfMass;
  body->SetCenterOfMass(watched.centerOfMass);
  return !IsZero(offset);
}

void Savemebutton::PutUpright(Watched& watched) {
  engine::WheelVehicle* vehicle = watched.vehicle.Get();
  if (!vehicle) return;
  engine::Transform& pose = vehicle->transform();
  // Only the yaw of the pose is used, so pitch and roll come out as 0. Without a sample the
  // vehicle is turned upright in place, lifted by 0.5 to give it some clearance.
  if (watched.groundSamples > 0) {
    pose.SetPositionAndRotation(watched.groundPositions[0], engine::EulerToQuat({0, watched.groundYaws[0], 0}));
  } else {
    pose.SetPositionAndRotation(pose.position() + engine::Vec3{0, 0.5f, 0},
                                engine::EulerToQuat({0, pose.eulerAngles().y, 0}));
  }
  StopMoving(*vehicle);
}

void Savemebutton::HoldProbes(engine::WheelVehicle* vehicle) {
  if (!vehicle) return;
  engine::Transform* probe = vehicle->transform().Find(ParkTriger::kProbeName);
  if (!probe) return;
  std::vector<engine::Ref<engine::Collider>> held;
  for (engine::Collider* collider : probe->sceneObject().GetComponents<engine::Collider>()) {
    // Colliders that were already off are not collected, so ReleaseProbes does not switch on
    // something that was disabled for another reason.
    if (!collider->enabled()) continue;
    collider->SetEnabled(false);
    held.emplace_back(collider);
  }
  if (!held.empty()) StartRoutine(ReleaseProbes(std::move(held)));
}

engine::Routine Savemebutton::ReleaseProbes(std::vector<engine::Ref<engine::Collider>> held) {
  // Two physics steps: the first places the bodies at their new poses, with no pairs left to leave.
  co_await engine::WaitSeconds(kProbeHoldSeconds);
  for (const auto& collider : held) {
    if (engine::Collider* live = collider.Get()) live->SetEnabled(true);
  }
}

void Savemebutton::SavePoint() {
  if (CarParkGameRule* rule = CarParkGameRule::single.Get()) {
    savePoint = rule->resetPosition;
    saveAngle = rule->resetAngle;
  }
}

// Order matters: centres of mass first, then probes off, then poses, then control, and isFail last
// of the level's state.
void Savemebutton::OnSaveMeButton() {
  CarParkGameRule* rule = CarParkGameRule::single.Get();
  if (!rule) return;
  SavePoint();

  engine::WheelVehicle* truck = rule->userCar.Get();
  // OnStart fills userCar only after a real second; a continue before that fills it here.
  if (!userCar) userCar = rule->userCar;
  const bool truckToppled = RestoreCenterOfMass(truck_);
  const bool loaderToppled = RestoreCenterOfMass(loader_);

  engine::WheelVehicle* controlled = lastControlled_.Get();
  if (!controlled) controlled = truck;
  const bool hasCheckpoint = !IsZero(savePoint);
  // A dead zone reports its probe leaving as a crash too: the probes are off while the vehicles are moved, so that
  // the continue's own teleport out of the zone is not a second crash.
  HoldProbes(truck);
  HoldProbes(loader_.vehicle.Get());
  if (hasCheckpoint && truck) {
    truck->transform().SetPositionAndRotation(savePoint, engine::EulerToQuat(saveAngle));
    StopMoving(*truck);
  }
  // Without a checkpoint a toppled or stranded vehicle is righted on the last firm ground it stood on.
  auto needsRighting = [](Watched& watched, bool toppled) {
    engine::WheelVehicle* vehicle = watched.vehicle.Get();
    return vehicle && (toppled || vehicle->transform().up().y < 0.9f);
  };
  // The truck at a checkpoint needs no righting, as it has just been placed there. If the loader
  // had control, the truck still goes to the checkpoint, and the loader is righted on its own
  // ground sample, but only when toppled or tilted.
  if ((!hasCheckpoint || controlled != truck) && controlled) {
    Watched& watched = controlled == truck ? truck_ : loader_;
    if (needsRighting(watched, controlled == truck ? truckToppled : loaderToppled)) PutUpright(watched);
  }

  // Control goes back to the vehicle that had it, through the referee's own switch.
  if (controlled == truck) {
    rule->ChangeToTruck();
  } else {
    rule->ChangeToLoader();
  }
  rule->ChangeToNoraml();
  rule->time += kAddSeconds;
  if (ModeInfo::GetSington().IsInCareerMode()) OilAdder::GetSington().WatchADsdPlayerLife(kCareerFuel);
  // From here Watch records again on coming frames. Had the centres of mass not been restored by
  // now, the toppled ones would be stored as the good ones.
  rule->isFail = false;
  // This holds only because SuccessSave closes the panel right after; an open panel would set the
  // scale to 0 on its next frame.
  TimeManager::SetScale(1);
  // Left set, isShowFail would stop the next countdown from scheduling its close, and
  // hasClickWatchAd would make that close do nothing.
  if (SavemePanel* panel = SavemePanel::_instance.Get()) {
    panel->isShowFail = false;
    panel->hasClickWatchAd = false;
  }
  UITween::SetTweenHide("ShowInfo");
}

// --- watchAdToSaveMe ---

void watchAdToSaveMe::Describe(engine::Type<watchAdToSaveMe>& type) {
  type.Base<engine::Component>()
      .Field("saveButton", &watchAdToSaveMe::saveButton)
      .Field("saveFunction", &watchAdToSaveMe::saveFunction)
      .Field("panel", &watchAdToSaveMe::panel);
}

void watchAdToSaveMe::OnStart() {
  RewardWatchAdButton* button = saveButton.Get();
  if (!button) return;
  // The callbacks hold a reference instead of a bare pointer, so one that arrives after this
  // component is gone does nothing.
  engine::Ref<watchAdToSaveMe> self = this;
  button->finishWatchAdAction = [self] {
    if (watchAdToSaveMe* option = self.Get(); option && option->panel) option->panel->SuccessSave();
  };
  button->availableAction = [self] {
    if (watchAdToSaveMe* option = self.Get()) option->OnClickWatchVideo(option->saveButton.Get());
  };
  // SuccessSave applies the continue through this link; without it the panel would only close.
  if (SavemePanel* target = panel.Get()) target->savemebutton = saveFunction;
}

void watchAdToSaveMe::OnClickWatchVideo(RewardWatchAdButton* target) {
  // Set before the video is requested, so the countdown cannot run out and close the panel
  // meanwhile.
  if (SavemePanel* target_panel = panel.Get()) target_panel->hasClickWatchAd = true;
  if (SDKManager* sdk = SDKManager::Instance()) sdk->WatchRewardAd(target);
}

// --- cashSaveme ---

void cashSaveme::Describe(engine::Type<cashSaveme>& type) {
  type.Base<engine::Component>()
      .Field("price", &cashSaveme::price)
      .Field("priceNumber", &cashSaveme::priceNumber)
      .Field("saveme", &cashSaveme::saveme)
      .Field("panel", &cashSaveme::panel)
      .Operation("OnCashSave", &cashSaveme::OnCashSave);
}

void cashSaveme::OnCreate() {
  if (engine::Text* text = price.Get()) text->text = engine::ToText(int64_t{priceNumber});
  if (SavemePanel* target = panel.Get()) target->savemebutton = saveme;
}

void cashSaveme::OnCashSave() {
  // Only more money than the price pays for a continue.
  if (!(Main::Sington().GetUserData()->money.get() > priceNumber)) return;
  SavemePanel* target = panel.Get();
  if (target) target->hasClickWatchAd = true;
  Main::PayMoeny(priceNumber, false, false);
  AnalyticsEvent::LogEventName("BuySavemeOK");
  if (target) target->SuccessSave();
}

}  // namespace game
