#pragma once
// How the program that owns the window hands its key and finger events to the game's keyboard and pointer.

namespace engine {

class World;
struct PlatformEvent;

/// Keys go to the Keyboard, fingers to the Pointer; other events are not input and are ignored.
void FeedInput(World& world, const PlatformEvent& event);

}  // namespace engine
