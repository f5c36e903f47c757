// The garage's badges: they light on the paint, wheel and upgrade buttons while the money would buy something there,
// and on the daily button while the daily bonus has something to give.
#pragma once

#include "engine/reflect/object.h"
#include "engine/scene/component.h"
#include "game/core/data/records.h"

namespace game {

class Garage;

class GarageUnlockCheck : public engine::Component {
 public:
  static void Describe(engine::Type<GarageUnlockCheck>& type);

  /// Refreshes the badges every `freshInterval` seconds of game time, from the first frame on.
  void OnFrame() override;
  void FreshState();
  /// Some locked item's price is within `coinCount`.
  bool CheckItemUnlock(const RecordList<ItemData>& items, int coinCount) const;
  /// The truck is below level 5 and `coinCount` pays its next step.
  bool CheckUpgrade(const CarData& car, int coinCount) const;

  /// The daily bonus has something to show: a new day has begun since the last claim ("NowDay" differs from today's
  /// day of the year), or today's video bonus is still open.
  static bool CheckDailyShow();

  engine::Ref<Garage> targetGarage;
  engine::Ref<engine::SceneObject> paintUnlockAvailable, tyreUnlockAvailable, upgradeAvailable, dailyAvailable;
  float freshInterval = 0.2f;
  float freshLeftTime = 0;
  int preCoinCount = -1;
  RecordRef<UserDataData> userData;
  RecordRef<CarData> preCarData;
};

}  // namespace game
