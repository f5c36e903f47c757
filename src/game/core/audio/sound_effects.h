// The game's one way to ask for a sound effect by name ("Buy", "GoldBuy", ...).
#pragma once

#include <functional>
#include <string_view>

namespace game {

/// Plays the named sound effect once through the scene's audio manager, at full volume and without delay; silent
/// while there is none.
void PlaySoundEffect(std::string_view name);

/// Someone who hears of every effect asked for (an empty function for none): tests listen here.
void SetSoundEffectListener(std::function<void(std::string_view name)> listener);

}  // namespace game
