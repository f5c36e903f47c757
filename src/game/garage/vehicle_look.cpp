/*
 * Dresses a truck in the paint and wheels of its record and sets its steering and speed from its
 * upgrade level. The full refresh runs on creation and on its notification; two further
 * notifications show only the temporary paint or wheel. All of them go through ApplyTexture, which
 * remembers the last body and wheel texture separately, so a repeated request costs nothing.
 */
#include "game/garage/vehicle_look.h"

#include <cctype>

#include "engine/base/log.h"
#include "engine/reflect/type.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/textures.h"
#include "engine/scene/world.h"
#include "engine/vehicle/wheel_vehicle.h"
#include "game/core/data/data_extensions.h"
#include "game/garage/garage.h"

namespace game {
namespace {

engine::Registration<PartyBus> registration("PartyBus");

}  // namespace

void PartyBus::Describe(engine::Type<PartyBus>& type) {
  type.Base<engine::Component>()
      .Field("debugLog", &PartyBus::debugLog)
      .Field("body", &PartyBus::body)
      .Field("bodyTexture", &PartyBus::bodyTexture)
      .Field("wheel", &PartyBus::wheel)
      .Field("wheelTexture", &PartyBus::wheelTexture)
      .Field("CarName", &PartyBus::CarName)
      .Operation("FreashPartyBusSurface", &PartyBus::FreashPartyBusSurface)
      .Operation("FreashPartyBusSurface_Temp_Color", &PartyBus::FreashPartyBusSurface_Temp_Color)
      .Operation("FreashPartyBusSurface_Temp_Wheel", &PartyBus::FreashPartyBusSurface_Temp_Wheel);
}

// The look is applied once directly, since a notification posted before this point would have been
// missed. The observer names match the operations in Describe and have to be renamed with them.
void PartyBus::OnCreate() {
  FreashPartyBusSurface();
  engine::NotificationCenter& center = world().notifications();
  for (const char* name :
       {"FreashPartyBusSurface", "FreashPartyBusSurface_Temp_Color", "FreashPartyBusSurface_Temp_Wheel"}) {
    center.AddObserver(*this, name);
  }
}

// The garage's record takes precedence while a garage exists. Otherwise the record is looked up by
// CarName and kept, with a new lookup on later calls as long as the kept one is null or empty.
RecordRef<CarData> PartyBus::cardata() {
  if (Garage* garage = Garage::instanse.Get()) return garage->GetCarData(CarName);
  // A world without the game's records (a bare driving test) has no truck record to show.
  if (!world().hasGameData()) return nullptr;
  if (DataExtensions::IsNullOrEmpty(_cardata)) _cardata = DataExtensions::TryGetCustom<CarData>(CarName);
  return _cardata;
}

void PartyBus::FreashPartyBusSurface() {
  RecordRef<CarData> car = cardata();
  if (!car) return;
  FreshPaint(car->nowpaint.get());
  FreshWheel(car->nowwheel.get());
  if (auto* vehicle = sceneObject().GetComponent<engine::WheelVehicle>()) {
    const float level = static_cast<float>(car->nowLevel.get());
    // Both values are computed from the record's base, not from the vehicle's present value, so
    // repeated refreshes do not add up. A base of 30 with 2 per level gives 36 at level 3.
    vehicle->steerAngle = car->handl + car->handlAdd * level;
    vehicle->maxspeed = car->speed + car->speedAdd * level;
  }
}

// Only the picture changes here; the record's nowpaint is untouched, so the next full refresh
// brings the current paint back.
void PartyBus::FreashPartyBusSurface_Temp_Color() {
  if (RecordRef<CarData> car = cardata()) FreshPaint(car->temppaint.get());
}

void PartyBus::FreashPartyBusSurface_Temp_Wheel() {
  if (RecordRef<CarData> car = cardata()) FreshWheel(car->tempwheel.get());
}

std::string PartyBus::TexturePath(std::string_view resouce) {
  return "textures/cartex/" + std::string(resouce) + ".png";
}

bool PartyBus::ApplyTexture(const std::string& material, std::string& current, const std::string& resouce) {
  // An empty `current` means nothing has been applied yet, so the first request always goes
  // through.
  if (!current.empty() && current == resouce) return false;
  current = resouce;
  const engine::TextureId texture = engine::Textures::Of(world()).Load(TexturePath(resouce));
  for (engine::MeshRenderer* renderer : sceneObject().GetComponentsInChildren<engine::MeshRenderer>(true)) {
    bool uses = false;
    // Renderers that do not list the material are left alone, which keeps body paint off the
    // wheels and other parts.
    for (const std::string& name : renderer->materials) uses = uses || name == material;
    if (!uses) continue;
    if (engine::Material* own = renderer->material(material)) {
      own->SetTexture("texture", texture);
      // The paint is the texture's colour: the material's own tint would darken it.
      own->SetColor("color", engine::Color{1, 1, 1, 1});
    }
  }
  // True means the texture name changed, even if no renderer used the material.
  return true;
}

void PartyBus::FreshPaint(const RecordRef<ItemData>& paintData) {
  if (!paintData) return;
  // The log comes before ApplyTexture, so the texture after "on" is the one being replaced, or
  // "null" the first time.
  if (debugLog) {
    engine::LogInfo("{} paint {} {} on {} at {}", sceneObject().name(), paintData->Key, paintData->resouce.get(),
                    bodyTexture.empty() ? "null" : bodyTexture, world().time().realtimeAsDouble());
  }
  ApplyTexture(body, bodyTexture, paintData->resouce.get());
}

void PartyBus::FreshWheel(const RecordRef<ItemData>& wheelData) {
  if (!wheelData) return;
  if (debugLog) {
    engine::LogInfo("{} wheel {} {} on {} at {}", sceneObject().name(), wheelData->Key, wheelData->resouce.get(),
                    wheelTexture.empty() ? "null" : wheelTexture, world().time().realtimeAsDouble());
  }
  ApplyTexture(wheel, wheelTexture, wheelData->resouce.get());
}

}  // namespace game
