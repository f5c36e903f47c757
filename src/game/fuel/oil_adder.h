// The fuel tank. In Career levels fuel drains while the throttle is held; an empty tank stops the truck and offers a
// refill. Outside the level scene the tank refills by itself, one unit every `oilAddTime / MaxOil` seconds, on a clock
// kept in the preferences so that it runs on while the game is closed.
//
// Times on that clock are "now" as day of year x 86400 + seconds since local midnight, stored as decimal text.
#pragma once

#include <string>
#include <string_view>

#include "engine/reflect/object.h"
#include "engine/scene/routine.h"
#include "engine/vehicle/wheel_vehicle.h"
#include "game/core/data/record.h"
#include "game/services/sdk_component.h"

namespace engine {
class Text;
}

namespace game {

class UserDataData;

class OilAdder : public SDKComponent {
 public:
  static void Describe(engine::Type<OilAdder>& type);

  /// The instance on the persistent object "OilAdderSington", made on first use.
  static OilAdder& GetSington();
  /// The instance, or nullptr; never makes one.
  static OilAdder* Existing() { return sington.Get(); }

  void OnStart() override;
  void OnFrame() override;

  /// Adds `i` units, up to the tank size; a full tank is left alone.
  void WatchADsdPlayerLife(float i);
  /// The same, only outside the level scene.
  void AddPlayerLife(float i);
  /// One drain tick of `i` units; at empty, the refill offer follows.
  void DecreasePLayerLife(float i);
  /// Percent of a full tank.
  float OilPesent() const;
  bool OilIsFull() const;
  bool OilIsEnough() const;
  /// Outside the level scene with a tank that is not full.
  bool CanUpdateOil() const;
  /// Outside the level scene.
  bool CanAddOil() const;
  /// The empty-tank step: posts "OnBuyOil" and stops the truck for 20 s of real time.
  void DelayPost();
  /// Gives the truck that an empty tank froze its control back (after the wait, or at once on a refill); a truck that
  /// was not being driven when the tank ran dry stays as it is.
  void EndTruckFreeze();

  /// "mm:ss" under an hour, else "hh:mm:ss" with the hours within a day; negative durations show as zero.
  static std::string FormatTime(float seconds);
  static void SetTime(engine::Text* text, float time);
  /// Day of year x 86400 + seconds since local midnight, on the world's clock.
  static double Now();
  /// The scene that drains fuel.
  static bool InLevelScene();

  RecordRef<UserDataData> userData() const;

  float remainAddoilTime = 0;  ///< Seconds until the tank is full.
  double lastLifeTime = 0;     ///< When the next unit is added.
  float oneLifeWaitTime = 0;   ///< Seconds per unit of refill.
  float decreaseTime = 0;      ///< Units drained per tick.
  std::string lastRemainTime_Oil = "lastRemainTime_Oil";
  bool postOnBuyOil = true;  ///< An empty tank may open the refill pop-up.
  bool showADsFlag = true;   ///< The empty-tank interstitial is still due in this run.
  bool decreaseOil = false;  ///< The throttle is held in the level.
  float waitTimeToCheckDecreaseOil = 0.1f;

  static constexpr std::string_view kFirstStartKey = "fristStart_Oil";
  static constexpr std::string_view kLevelScene = "ingame";
  static constexpr float kTruckFreezeSeconds = 20;

 private:
  engine::Routine DecreaseRoutine();
  void RestartClock();
  void StartClock();

  static inline engine::Ref<OilAdder> sington;
  bool clockStarted_ = false;
  engine::Ref<engine::WheelVehicle> frozenTruck_;
};

}  // namespace game
