/*
 * Runs a loading and tipping sequence as a chain of notifications. Begin posts the first one after
 * startDelay, and each handler then starts the next machine's work or records the stage reached.
 * The handlers do not check stage, so the order comes from the order in which the notifications
 * arrive.
 */
#include "game/cargo/cargo_sample.h"

#include "engine/reflect/type.h"
#include "engine/scene/world.h"
#include "game/cargo/load_areas.h"
#include "game/machinery/loader_animator.h"
#include "game/machinery/truck_ani.h"

namespace game {

namespace {
engine::Registration<CargoSample> sampleRegistration("CargoSample");
}  // namespace

void CargoSample::Describe(engine::Type<CargoSample>& type) {
  type.Base<engine::Component>()
      .Field("loaderRuns", &CargoSample::loaderRuns)
      .Field("tipping", &CargoSample::tipping)
      .Field("bedLoad", &CargoSample::bedLoad)
      .Field("startDelay", &CargoSample::startDelay)
      .Field("pourSeconds", &CargoSample::pourSeconds)
      .Field("stage", &CargoSample::stage)
      .Operation("Begin", &CargoSample::Begin)
      .Operation("EndLoaderLoad", &CargoSample::EndLoaderLoad)
      .Operation("UnloadOres", &CargoSample::UnloadOres)
      .Operation("EndLoaderUnload", &CargoSample::EndLoaderUnload)
      .Operation("DumpTruckUnloadMissionOver", &CargoSample::DumpTruckUnloadMissionOver);
}

void CargoSample::OnStart() {
  // These names match operations registered in Describe; renaming a handler means changing both
  // places.
  for (const char* name : {"EndLoaderLoad", "UnloadOres", "EndLoaderUnload", "DumpTruckUnloadMissionOver"}) {
    world().notifications().AddObserver(*this, name);
  }
  Invoke("Begin", startDelay);
}

void CargoSample::Begin() {
  stage = 1;
  world().notifications().Post("LoadObject", this);
}

void CargoSample::EndLoaderLoad() {
  stage = 2;
  if (LoaderJointAnimator* runs = loaderRuns.Get()) runs->UnloadObject();
}

void CargoSample::UnloadOres() {
  if (PitArea* bed = bedLoad.Get()) {
    world().tweens().To<float>(
        *bed, [bed] { return bed->value; }, [bed](float v) { bed->FreshValue(v); }, 1.0f, pourSeconds);
  }
}

void CargoSample::EndLoaderUnload() {
  stage = 3;
  if (TruckAni* truck = tipping.Get()) truck->Open();
}

void CargoSample::DumpTruckUnloadMissionOver() { stage = 4; }

}  // namespace game
