// The game's name and its application identifier, as stores and the promotion server know it.
#pragma once

namespace game {

extern const char* const kProductName;
extern const char* const kApplicationId;

}  // namespace game
