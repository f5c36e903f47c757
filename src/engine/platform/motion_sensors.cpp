/*
 * Finds an accelerometer and one vibration device through SDL, then serves readings and rumble
 * from them. Open does all the searching once, so a device plugged in later is not picked up. A
 * missing device stays a null pointer, which the other methods check before use. The state also
 * records which SDL subsystems were started, so that the destructor stops just those.
 */
#include "engine/platform/motion_sensors.h"

#include <SDL.h>

#include <algorithm>

#include "engine/base/log.h"

namespace engine {

struct MotionSensors::State {
  bool sensorSystem = false;
  bool controllerSystem = false;
  bool hapticSystem = false;
  SDL_Sensor* accelerometer = nullptr;
  SDL_GameController* controller = nullptr;
  SDL_Haptic* haptic = nullptr;
};

MotionSensors::MotionSensors(std::unique_ptr<State> state) : state_(std::move(state)) {}

std::unique_ptr<MotionSensors> MotionSensors::Open() {
  auto state = std::make_unique<State>();
  // SDL counts subsystem starts, so a failed start must not be matched by a quit; the flag
  // remembers the outcome.
  state->sensorSystem = SDL_InitSubSystem(SDL_INIT_SENSOR) == 0;
  if (state->sensorSystem) {
    for (int i = 0; i < SDL_NumSensors() && !state->accelerometer; ++i) {
      // A failed open leaves the pointer null, so the loop goes on to the next accelerometer.
      if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) state->accelerometer = SDL_SensorOpen(i);
    }
  }
  state->controllerSystem = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (state->controllerSystem) {
    for (int i = 0; i < SDL_NumJoysticks() && !state->controller; ++i) {
      if (!SDL_IsGameController(i)) continue;
      SDL_GameController* controller = SDL_GameControllerOpen(i);
      // Controllers without rumble are closed at once, since nothing else here uses them.
      if (controller && SDL_GameControllerHasRumble(controller)) {
        state->controller = controller;
      } else if (controller) {
        SDL_GameControllerClose(controller);
      }
    }
  }
  // Haptic devices are tried only when no controller rumbles, so at most one vibration device is
  // held.
  if (!state->controller) {
    state->hapticSystem = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0;
    for (int i = 0; state->hapticSystem && i < SDL_NumHaptics() && !state->haptic; ++i) {
      SDL_Haptic* haptic = SDL_HapticOpen(i);
      // SDL requires SDL_HapticRumbleInit before SDL_HapticRumblePlay, so a device that fails it
      // is of no use to Vibrate and is closed.
      if (haptic && SDL_HapticRumbleSupported(haptic) == SDL_TRUE && SDL_HapticRumbleInit(haptic) == 0) {
        state->haptic = haptic;
      } else if (haptic) {
        SDL_HapticClose(haptic);
      }
    }
  }
  LogInfo("motion: {}, {}", state->accelerometer ? "accelerometer" : "no accelerometer",
          state->controller || state->haptic ? "vibration" : "no vibration");
  // The constructor is private, which std::make_unique cannot reach, hence the plain new.
  return std::unique_ptr<MotionSensors>(new MotionSensors(std::move(state)));
}

// Devices are closed before their subsystems stop, because stopping a subsystem may invalidate the
// handles.
MotionSensors::~MotionSensors() {
  if (state_->accelerometer) SDL_SensorClose(state_->accelerometer);
  if (state_->controller) SDL_GameControllerClose(state_->controller);
  if (state_->haptic) SDL_HapticClose(state_->haptic);
  if (state_->hapticSystem) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
  if (state_->controllerSystem) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  if (state_->sensorSystem) SDL_QuitSubSystem(SDL_INIT_SENSOR);
}

bool MotionSensors::hasAccelerometer() const { return state_->accelerometer != nullptr; }

std::optional<Vec3> MotionSensors::Acceleration() const {
  if (!state_->accelerometer) return std::nullopt;
  float data[3] = {0, 0, 0};
  // SDL refreshes sensor data while events are pumped; a failed read gives no value rather than a
  // false zero.
  if (SDL_SensorGetData(state_->accelerometer, data, 3) != 0) return std::nullopt;
  // The sensor measures the push that holds the device up, in metres per second squared along the axes of the
  // device upright (x right, y up, z out of the face). The game wants the pull of gravity in units of g, in the axes
  // of the screen turned to landscape with the top to the left: its right edge is the device's top.
  Vec3 device = Vec3(data[0], data[1], data[2]) * (-1.0f / SDL_STANDARD_GRAVITY);
  // Standing upright, the sensor reads about (0, 9.8, 0); scaling gives (0, -1, 0), and this turn
  // gives (1, 0, 0). Lying face up, (0, 0, 9.8) becomes (0, 0, -1).
  return Vec3(-device.y, device.x, device.z);
}

bool MotionSensors::canVibrate() const { return state_->controller || state_->haptic; }

bool MotionSensors::Vibrate(float strength, int milliseconds) {
  strength = std::clamp(strength, 0.0f, 1.0f);
  // A negative time would become a huge one when cast to Uint32, so it is raised to 0 first.
  milliseconds = std::max(milliseconds, 0);
  if (state_->controller) {
    // SDL takes controller rumble as 16-bit levels: 0.5 becomes 32767, sent to both motors. The
    // haptic call below takes the 0 to 1 value as it is.
    auto level = static_cast<Uint16>(strength * 65535.0f);
    return SDL_GameControllerRumble(state_->controller, level, level, static_cast<Uint32>(milliseconds)) == 0;
  }
  if (state_->haptic) return SDL_HapticRumblePlay(state_->haptic, strength, static_cast<Uint32>(milliseconds)) == 0;
  return false;
}

}  // namespace engine
