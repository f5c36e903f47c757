// A map's weather: four presets of sky, ambient light, water, sun and rain, applied shortly after the level scene
// starts from the map's record (or drawn at random), and a rain effect that follows the view.
//
// The scene's sky is its first enabled Sky. Of the sky's colours, the horizon is its tint (what a player sees most of,
// and the fog) and the top is the ambient colour the sky sheds from above; its ambient intensity is its exposure.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/sound_catalog.h"
#include "engine/base/math.h"
#include "engine/reflect/object.h"
#include "engine/scene/component.h"

namespace engine {
class AudioSource;
class Light;
class SceneObject;
class Sky;
class Transform;
}  // namespace engine

namespace game {

/// One preset.
struct WeatherData {
  static void Describe(engine::Type<WeatherData>& type);
  bool operator==(const WeatherData&) const = default;

  engine::Color skyBoxColor{1, 1, 1, 1};  ///< The sky's tint.
  engine::Color skyColor{1, 1, 1, 1};     ///< The ambient colour from above.
  engine::Color waterColor{1, 1, 1, 1};   ///< The water's colour.
  engine::Color lightColor{1, 1, 1, 1};   ///< The sun's colour.
  float lightValue = 1;                   ///< The sun's intensity.
  bool rain = false;
  /// A whole sky to show instead: its look replaces the scene's, whose ambient colour stays. None tints instead.
  engine::Ref<engine::Sky> skyBox;
};

class WhetherChange : public engine::Component {
 public:
  static void Describe(engine::Type<WhetherChange>& type);

  /// Applies the map's weather 0.3 s of game time later (it waits while time stands still).
  void OnCreate() override;

  /// The current map's weather.
  void Init();
  /// The preset the map's record names; -1 draws one of the four.
  void FreashScene();
  /// Applies preset `index`; one outside the list applies nothing (logged).
  void SetWeatherData(int index);
  /// Captures the scene's look as it stands into preset `index` (rain and sky are left as they are).
  void GetWeatherData(int index);
  void SetWeather1() { SetWeatherData(0); }
  void SetWeather2() { SetWeatherData(1); }
  void SetWeather3() { SetWeatherData(2); }
  void SetWeather4() { SetWeatherData(3); }
  void GetWeather1() { GetWeatherData(0); }
  void GetWeather2() { GetWeatherData(1); }
  void GetWeather3() { GetWeatherData(2); }
  void GetWeather4() { GetWeatherData(3); }
  void StartRain();
  void StopRain();
  /// Exposure of the scene's sky for clear weather, light snow, and (on `sky`) heavy snow.
  void SetNormal();
  void SetSmallSnow();
  void SetBigSnow();

  static constexpr float kStartDelay = 0.3f;  ///< seconds of game time

  engine::Ref<engine::Sky> sky;  ///< The sky that heavy snow darkens.
  engine::Ref<engine::SceneObject> rain;
  std::string water;  ///< The water's shared material (content/materials/NAME.json); empty for none.
  std::vector<WeatherData> weatherList;
  engine::Ref<engine::Light> light;  ///< The sun.
  bool startRain = false;            ///< Set by StopRain, cleared by StartRain; not read.

 private:
  engine::Sky* SceneSky() const;
};

/// On the rain effect: keeps it at `target` plus `offset`, in the world.
class weatherFollow : public engine::Component {
 public:
  static void Describe(engine::Type<weatherFollow>& type);

  void OnFrame() override;

  engine::Ref<engine::Transform> target;
  engine::Vec3 offset{0};
  engine::SoundClip rainSoundclip;             ///< Designer value; not used.
  engine::Ref<engine::AudioSource> rainaudio;  ///< Designer value; not used.
};

}  // namespace game
