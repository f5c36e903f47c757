#include "game/core/audio/sound_effects.h"

#include <utility>

namespace game {
namespace {

// TODO: the purchase chimes and every other effect stay silent until the game's audio manager sets its player here.
std::function<void(std::string_view)>& Player() {
  static std::function<void(std::string_view)> player;
  return player;
}

}  // namespace

void PlaySoundEffect(std::string_view name) {
  if (Player()) Player()(name);
}

void SetSoundEffectPlayer(std::function<void(std::string_view name)> player) { Player() = std::move(player); }

}  // namespace game
