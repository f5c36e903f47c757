// The game's one way to ask for a sound effect by name ("Buy", "GoldBuy", ...).
#pragma once

#include <functional>
#include <string_view>

namespace game {

/// Plays the named sound effect once, at full volume and without delay. Silent while no player is set.
void PlaySoundEffect(std::string_view name);

/// Sets who plays sound effects (an empty function for silence). The audio manager sets itself here; tests listen.
void SetSoundEffectPlayer(std::function<void(std::string_view name)> player);

}  // namespace game
