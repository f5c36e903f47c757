// The persistent object that starts the analytics service.
#pragma once

#include "engine/reflect/object.h"
#include "engine/scene/component.h"

namespace game {

/// The service's answer to its dependency check.
enum class AnalyticsDependencyStatus { Available = 0, UnavailableDisabled, UnavailableInvalid, UnavailableOther };

class AnalyticsSington : public engine::Component {
 public:
  static void Describe(engine::Type<AnalyticsSington>& type);

  /// The singleton: a new persistent object "AnalyticsSington" when none is recorded.
  static AnalyticsSington& Sington();

  void OnFrame() override;
  void OnStart() override;
  void InitializeAnalytics();

  AnalyticsDependencyStatus dependencyStatus = AnalyticsDependencyStatus::UnavailableOther;
  bool analyticsInitialized = false;

  /// The user id every installation reports: a fixed sample, so that no installation can be told apart by it.
  static constexpr const char* kSampleUserId = "haulyard-player";

 private:
  static inline engine::Ref<AnalyticsSington> _sington;
};

}  // namespace game
