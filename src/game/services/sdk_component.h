// The callback base of every component that asks the service facade for a result. One receiver of each kind is
// pending at a time: the last caller.
#pragma once

#include "engine/scene/component.h"

namespace game {

class SDKComponent : public engine::Component {
 public:
  static void Describe(engine::Type<SDKComponent>& type);

  /// The ad switches changed (ads removed by the lottery prize, say).
  virtual void FreashData() {}
  virtual void TwPostSucceeded() {}
  virtual void FBPostSucceeded() {}
  /// A rewarded video asked for by this component was watched to its reward.
  virtual void OnRewardAdCompleted() {}
};

}  // namespace game
