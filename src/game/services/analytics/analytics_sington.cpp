/*
 * Keeps one analytics component on record and has it prepare the engine's analytics provider.
 * Sington() returns the recorded component or makes a persistent one, while a component placed in
 * a scene records itself from OnFrame or OnStart if the record is empty. OnStart asks the provider
 * about its dependencies, and a positive answer leads on to InitializeAnalytics, which turns
 * collection on and sets the user data.
 */
#include "game/services/analytics/analytics_sington.h"

#include "engine/analytics/analytics_provider.h"
#include "engine/base/log.h"
#include "engine/reflect/type.h"
#include "engine/scene/world.h"

namespace game {
namespace {

engine::Registration<AnalyticsSington> registration("AnalyticsSington");
// OnStart looks these names up to word its error line, so a new status needs an entry here too.
engine::EnumRegistration<AnalyticsDependencyStatus> statusNames(
    "AnalyticsDependencyStatus", {{"Available", AnalyticsDependencyStatus::Available},
                                  {"UnavailableDisabled", AnalyticsDependencyStatus::UnavailableDisabled},
                                  {"UnavailableInvalid", AnalyticsDependencyStatus::UnavailableInvalid},
                                  {"UnavailableOther", AnalyticsDependencyStatus::UnavailableOther}});

}  // namespace

void AnalyticsSington::Describe(engine::Type<AnalyticsSington>& type) {
  type.Base<engine::Component>()
      .Field("dependencyStatus", &AnalyticsSington::dependencyStatus)
      .Field("analyticsInitialized", &AnalyticsSington::analyticsInitialized)
      .Operation("InitializeAnalytics", &AnalyticsSington::InitializeAnalytics);
}

AnalyticsSington& AnalyticsSington::Sington() {
  if (AnalyticsSington* live = _sington.Get()) return *live;
  engine::World& world = engine::World::Current();
  engine::SceneObject* object = world.CreateObject("AnalyticsSington");
  auto* made = object->AddComponent<AnalyticsSington>();
  _sington = made;
  world.KeepAcrossScenes(*object);
  return *made;
}

void AnalyticsSington::OnFrame() {
  // One placed in a scene records itself when none is recorded.
  if (!_sington) _sington = this;
}

// Runs the check and set-up for this component even when another one is already recorded; the
// record stays with the earlier one.
void AnalyticsSington::OnStart() {
  if (!_sington) _sington = this;
  // The local service answers its dependency check at once; the continuation is on the main thread either way.
  engine::AnalyticsProvider& provider = engine::Analytics::Of(world()).provider();
  // The provider's answer is a plain yes or no, so the two middle statuses are never set here.
  dependencyStatus =
      provider.CheckDependencies() ? AnalyticsDependencyStatus::Available : AnalyticsDependencyStatus::UnavailableOther;
  if (dependencyStatus == AnalyticsDependencyStatus::Available) {
    InitializeAnalytics();
  } else {
    const engine::EnumInfo* names = engine::FindEnum(typeid(AnalyticsDependencyStatus));
    const std::string* name = names ? names->NameOf(static_cast<int64_t>(dependencyStatus)) : nullptr;
    engine::LogError("Could not resolve all analytics dependencies: {}", name ? *name : "UnavailableOther");
  }
}

// Also registered as an operation, so it can be run without the dependency check in OnStart.
void AnalyticsSington::InitializeAnalytics() {
  engine::AnalyticsProvider& provider = engine::Analytics::Of(world()).provider();
  engine::LogInfo("Enabling data collection.");
  provider.SetCollectionEnabled(true);
  engine::LogInfo("Set user properties.");
  provider.SetUserProperty("sign_up_method", "Google");
  provider.SetUserId(kSampleUserId);
  provider.SetSessionTimeout(30 * 60);
  // Set last, so it stays false if a provider call above throws.
  analyticsInitialized = true;
}

}  // namespace game
