/*
 * Moves weather presets between a list and the live scene. A delayed Init leads to FreashScene,
 * which takes an index from the map's record or draws one, and SetWeatherData then writes that
 * preset to the sky, the water material, the sun and the rain object. GetWeatherData goes the
 * other way and reads the scene's colours and sun intensity into a preset. The exposure setters
 * and rain switches change the scene directly and leave the list alone. A second component moves
 * its own object after a target every frame.
 */
#include "game/weather/weather.h"

#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/reflect/type.h"
#include "engine/render/lights.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/core/main.h"

namespace game {
namespace {

engine::Registration<WeatherData> dataRegistration("WeatherData");
engine::Registration<WhetherChange> changeRegistration("WhetherChange");
engine::Registration<weatherFollow> followRegistration("weatherFollow");

// Written to a sky's ambientIntensity by the three setters further down. Applying a preset with a
// whole sky afterwards replaces the value, while a tinting preset leaves it standing.
constexpr float kNormalExposure = 1.73f;
constexpr float kSmallSnowExposure = 1.15f;
constexpr float kBigSnowExposure = 0.83f;
// Bounds the random draw and does not follow the length of weatherList, so the list needs four
// entries for each draw to find a preset.
constexpr int kPresets = 4;

}  // namespace

void WeatherData::Describe(engine::Type<WeatherData>& type) {
  type.Field("skyBoxColor", &WeatherData::skyBoxColor)
      .Field("skyColor", &WeatherData::skyColor)
      .Field("waterColor", &WeatherData::waterColor)
      .Field("lightColor", &WeatherData::lightColor)
      .Field("lightValue", &WeatherData::lightValue)
      .Field("rain", &WeatherData::rain)
      .Field("skyBox", &WeatherData::skyBox);
}

void WhetherChange::Describe(engine::Type<WhetherChange>& type) {
  type.Base<engine::Component>()
      .Field("sky", &WhetherChange::sky)
      .Field("rain", &WhetherChange::rain)
      .Field("water", &WhetherChange::water)
      .Field("weatherList", &WhetherChange::weatherList)
      .Field("light", &WhetherChange::light)
      .Field("startRain", &WhetherChange::startRain)
      .Operation("Init", &WhetherChange::Init)
      .Operation("FreashScene", &WhetherChange::FreashScene)
      .Operation("SetWeatherData", &WhetherChange::SetWeatherData)
      .Operation("GetWeatherData", &WhetherChange::GetWeatherData)
      .Operation("SetWeather1", &WhetherChange::SetWeather1)
      .Operation("SetWeather2", &WhetherChange::SetWeather2)
      .Operation("SetWeather3", &WhetherChange::SetWeather3)
      .Operation("SetWeather4", &WhetherChange::SetWeather4)
      .Operation("GetWeather1", &WhetherChange::GetWeather1)
      .Operation("GetWeather2", &WhetherChange::GetWeather2)
      .Operation("GetWeather3", &WhetherChange::GetWeather3)
      .Operation("GetWeather4", &WhetherChange::GetWeather4)
      .Operation("StartRain", &WhetherChange::StartRain)
      .Operation("StopRain", &WhetherChange::StopRain)
      .Operation("SetNormal", &WhetherChange::SetNormal)
      .Operation("SetSmallSnow", &WhetherChange::SetSmallSnow)
      .Operation("SetBigSnow", &WhetherChange::SetBigSnow);
}

// Init is named by a string here, the one registered as an operation in Describe, so a rename has
// to change both.
void WhetherChange::OnCreate() { Invoke("Init", kStartDelay); }

void WhetherChange::Init() { FreashScene(); }

// Looked up anew on each call, so callers get the sky that is in front at that moment. Null when
// the scene has none, which is why they test the result.
engine::Sky* WhetherChange::SceneSky() const {
  const auto& skies = engine::Renderer::Of(world()).scene().skies;
  return skies.empty() ? nullptr : skies.front();
}

void WhetherChange::FreashScene() {
  Main& main = Main::Sington();
  const std::string map = main.GetUserData()->nowScene.get();
  // Without a record nothing is applied and the scene keeps the look it was loaded with.
  auto record = main.GetNowScenelData(map);
  if (!record) {
    engine::LogError("{}: no map record {}", engine::Component::Describe(), map);
    return;
  }
  int index = record->weathIndex.get();
  // Only -1 asks for a draw. Another negative value goes on to SetWeatherData, which logs it and
  // applies nothing.
  if (index == -1) index = world().random().Range(0, kPresets);
  SetWeatherData(index);
}

void WhetherChange::SetWeatherData(int index) {
  // The size is cast to int so that a negative index compares as negative. The check comes before
  // the first write, so a bad index leaves the scene untouched.
  if (index < 0 || index >= static_cast<int>(weatherList.size())) {
    engine::LogError("{}: no weather {} (there are {})", engine::Component::Describe(), index, weatherList.size());
    return;
  }
  const WeatherData& preset = weatherList[static_cast<size_t>(index)];
  if (engine::Sky* current = SceneSky()) {
    if (const engine::Sky* whole = preset.skyBox.Get()) {
      // A preset may point at the scene's own sky. Then there is nothing to copy, and the two tint
      // colours are not applied either.
      if (whole != current) {
        const engine::Color ambient = current->topColor;
        // The scene keeps its own sky object; the preset's look is copied onto it.
        current->horizonColor = whole->horizonColor;
        current->groundColor = whole->groundColor;
        current->ambientIntensity = whole->ambientIntensity;
        current->fog = whole->fog;
        current->fogStart = whole->fogStart;
        current->fogEnd = whole->fogEnd;
        current->sunSize = whole->sunSize;
        current->topColor = ambient;
      }
    } else {
      // Tinting sets these two colours only. After a preset with a whole sky, the ground colour,
      // fog, exposure and sun size copied from that sky stay in place.
      current->horizonColor = preset.skyBoxColor;
      current->topColor = preset.skyColor;
    }
  }
  if (!water.empty()) {
    // The colour goes onto the loaded material itself, not onto one object's copy. A material that
    // does not load is passed over, and the sun and rain are still set.
    if (auto material = engine::Materials::Of(world()).Load(water)) material->color = preset.waterColor;
  }
  if (light) {
    light->color = preset.lightColor;
    light->intensity = preset.lightValue;
  }
  if (rain) rain->SetActive(preset.rain);
}

void WhetherChange::GetWeatherData(int index) {
  if (index < 0 || index >= static_cast<int>(weatherList.size())) {
    engine::LogError("{}: no weather {} (there are {})", engine::Component::Describe(), index, weatherList.size());
    return;
  }
  // Taken by reference, so the captured values land in the list. Horizon and top go to the same
  // fields SetWeatherData reads, so applying the preset again restores them, unless it has a whole
  // sky, in which case the two colours are stored but not used.
  WeatherData& preset = weatherList[static_cast<size_t>(index)];
  if (const engine::Sky* current = SceneSky()) {
    preset.skyBoxColor = current->horizonColor;
    preset.skyColor = current->topColor;
  }
  if (!water.empty()) {
    if (auto material = engine::Materials::Of(world()).Load(water)) preset.waterColor = material->color;
  }
  if (light) {
    preset.lightColor = light->color;
    preset.lightValue = light->intensity;
  }
}

void WhetherChange::StartRain() {
  if (rain) rain->SetActive(true);
  startRain = false;
}

void WhetherChange::StopRain() {
  if (rain) rain->SetActive(false);
  startRain = true;
}

void WhetherChange::SetNormal() {
  if (engine::Sky* current = SceneSky()) current->ambientIntensity = kNormalExposure;
}

void WhetherChange::SetSmallSnow() {
  if (engine::Sky* current = SceneSky()) current->ambientIntensity = kSmallSnowExposure;
}

void WhetherChange::SetBigSnow() {
  if (sky) sky->ambientIntensity = kBigSnowExposure;
}

void weatherFollow::Describe(engine::Type<weatherFollow>& type) {
  type.Base<engine::Component>()
      .Field("target", &weatherFollow::target)
      .Field("offset", &weatherFollow::offset)
      .Field("rainSoundclip", &weatherFollow::rainSoundclip)
      .Field("rainaudio", &weatherFollow::rainaudio);
}

void weatherFollow::OnFrame() {
  // The offset is added along the world's axes, so turning the target does not swing the effect
  // around it. With the target at (10, 2, 5) and an offset of (0, 8, 0) the object sits at (10,
  // 10, 5). Without a target it stays where it is.
  if (target) transform().SetPosition(target->position() + offset);
}

}  // namespace game
