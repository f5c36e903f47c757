// The cargo sample: the loader scoops at the heap, pours into the truck's bed and the truck tips, one after another,
// as a level's mission would lead the player through them.
#pragma once

#include "engine/reflect/object.h"
#include "engine/scene/component.h"

namespace game {

class LoaderJointAnimator;
class PitArea;
class TruckAni;

class CargoSample : public engine::Component {
 public:
  static void Describe(engine::Type<CargoSample>& type);

  engine::Ref<LoaderJointAnimator> loaderRuns;
  engine::Ref<TruckAni> tipping;
  engine::Ref<PitArea> bedLoad;
  float startDelay = 1;   ///< seconds before the load run
  float pourSeconds = 1;  ///< seconds the bed takes to fill once the bucket tips
  int stage = 0;          ///< 0 waiting, 1 loading, 2 unloading, 3 tipping, 4 done

  void Begin();
  void EndLoaderLoad();
  void UnloadOres();
  void EndLoaderUnload();
  void DumpTruckUnloadMissionOver();

  void OnStart() override;
};

}  // namespace game
