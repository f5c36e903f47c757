/*
 * Switches control and camera between machines, and steps through the camera presets that suit the
 * machine being driven. Both the start and the machine button go through Choose, which settles the
 * current index first, because the preset test reads it. The camera button changes only the preset
 * and leaves the machine alone.
 */
#include "game/vehicles/proving_ground_sample.h"

#include "engine/reflect/type.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/vehicle/wheel_vehicle.h"
#include "game/cameras/smooth_follow.h"

namespace game {
namespace {
engine::Registration<ProvingGroundSample> registration("ProvingGroundSample");
const std::string kNoKind;
}  // namespace

void ProvingGroundSample::Describe(engine::Type<ProvingGroundSample>& type) {
  type.Base<engine::Component>()
      .Field("machines", &ProvingGroundSample::machines)
      .Field("kinds", &ProvingGroundSample::kinds)
      .Field("follow", &ProvingGroundSample::follow)
      .Field("current", &ProvingGroundSample::current)
      .Operation("NextMachine", &ProvingGroundSample::NextMachine)
      .Operation("NextCamera", &ProvingGroundSample::NextCamera);
}

void ProvingGroundSample::OnStart() { Choose(current); }

const std::string& ProvingGroundSample::Kind(int index) const {
  return index >= 0 && index < static_cast<int>(kinds.size()) ? kinds[static_cast<size_t>(index)] : kNoKind;
}

// A preset fits the machine driven unless it is the cab view of another kind of machine.
bool ProvingGroundSample::Fits(const std::string& preset) const {
  // With kinds Loader and Truck and the loader driven, a preset named TruckCab is refused, while
  // LoaderCab and Far pass. Empty kinds are skipped because an empty string is found in every
  // name.
  const std::string& mine = Kind(current);
  for (const std::string& kind : kinds) {
    if (!kind.empty() && kind != mine && preset.find(kind) != std::string::npos) return false;
  }
  return true;
}

void ProvingGroundSample::Choose(int index) {
  if (machines.empty()) return;
  const int count = static_cast<int>(machines.size());
  // Wraps any index, negative ones included: with 3 machines, 3 becomes 0 and -1 becomes 2.
  current = ((index % count) + count) % count;
  for (int i = 0; i < count; ++i) {
    if (engine::WheelVehicle* machine = machines[static_cast<size_t>(i)].Get()) machine->canControl = i == current;
  }
  SmoothFollow* camera = follow.Get();
  engine::WheelVehicle* driven = machines[static_cast<size_t>(current)].Get();
  if (!camera || !driven) return;
  // The machine's own transform is the fallback; the first child named CameraTarget replaces it.
  engine::Transform* target = &driven->transform();
  for (engine::Transform* point : driven->sceneObject().GetComponentsInChildren<engine::Transform>(true)) {
    if (point->sceneObject().name() == "CameraTarget") {
      target = point;
      break;
    }
  }
  // The target is set before the preset is applied, since applying a cab view searches under it.
  camera->target = target;
  std::string view = camera->cameraName;
  if (!Fits(view)) {
    // From one cab into the other.
    for (const SmoothFollowData& preset : camera->cameraList) {
      if (preset.isFirstPerson && Fits(preset.name)) {
        view = preset.name;
        break;
      }
    }
  }
  // Again even when unchanged: a cab view looks for its seat under the new target.
  if (camera->ReturnCamera(view)) camera->ChangeCameraByName(view);
}

void ProvingGroundSample::NextMachine() { Choose(current + 1); }

void ProvingGroundSample::NextCamera() {
  SmoothFollow* camera = follow.Get();
  if (!camera || camera->cameraList.empty()) return;
  const auto& list = camera->cameraList;
  const int count = static_cast<int>(list.size());
  // An unlisted camera name leaves -1, so the search starts at entry 0.
  int at = -1;
  for (int i = 0; i < count; ++i) {
    if (list[static_cast<size_t>(i)].name == camera->cameraName) at = i;
  }
  // The last step comes back to the starting preset, so every entry is tried once. With 4 presets
  // and the last one active, the order is 0, 1, 2, 3.
  for (int step = 1; step <= count; ++step) {
    const std::string& name = list[static_cast<size_t>((at + step) % count)].name;
    if (Fits(name)) {
      camera->ChangeCameraByName(name);
      return;
    }
  }
}

}  // namespace game
