/*
 * Hands each requested name to the optional listener first and then to the current audio manager,
 * if there is one.
 */
#include "game/core/audio/sound_effects.h"

#include <utility>

#include "engine/audio/audio_manager.h"

namespace game {
namespace {

// A function-local static is built on first use, so the listener can be set during static
// initialisation too.
std::function<void(std::string_view)>& Listener() {
  static std::function<void(std::string_view)> listener;
  return listener;
}

}  // namespace

void PlaySoundEffect(std::string_view name) {
  if (Listener()) Listener()(name);
  if (engine::AudioManager* manager = engine::AudioManager::Current()) manager->PlaySound(name);
}

void SetSoundEffectListener(std::function<void(std::string_view name)> listener) { Listener() = std::move(listener); }

}  // namespace game
