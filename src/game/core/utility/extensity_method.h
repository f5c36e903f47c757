// The utility library: small stateless operations shared by the game and its scene tools. `ExtensityMethod` holds
// every operation; `ExtensionMethod` offers some of them with the value they work on first. Each is gathered from two
// halves split by topic: values (vectors, ranges, layers, text, types) in extensity_values.h, and objects
// (hierarchies, components by type, sorting, lists) in extensity_objects.h.
#pragma once

#include "game/core/utility/extensity_objects.h"
#include "game/core/utility/extensity_values.h"

namespace game::ExtensityMethodLibrary {

class ExtensityMethod : public ExtensityValueMethod, public ExtensityObjectMethod {};

class ExtensionMethod : public ExtensionValueMethod, public ExtensionObjectMethod {};

}  // namespace game::ExtensityMethodLibrary
