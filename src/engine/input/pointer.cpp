/*
 * Keeps one Pointer per World in a static list and turns the finger events fed to it into two
 * views: the fingers held now and the ordered events of the frame. Feed changes the held list
 * before it queues the event, and the end-of-frame system clears the events alone, so a held
 * finger carries over from frame to frame until its Up.
 */
#include "engine/input/pointer.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/scene/world.h"

namespace engine {

Pointer& Pointer::Of(World& world) {
  static std::vector<std::pair<const World*, std::unique_ptr<Pointer>>> pointers;
  for (auto& [owner, pointer] : pointers) {
    if (owner == &world) return *pointer;
  }
  pointers.emplace_back(&world, std::make_unique<Pointer>());
  // The system keeps this heap address rather than the list entry, because entries move when the
  // vector grows.
  Pointer* pointer = pointers.back().second.get();
  const World* owner = &world;
  world.AddSystem(FramePhase::EndOfFrame, [pointer] { pointer->EndFrame(); });
  world.OnReset([owner] { std::erase_if(pointers, [owner](const auto& entry) { return entry.first == owner; }); });
  return *pointer;
}

bool Pointer::IsDown(int finger) const {
  return std::ranges::any_of(fingers_, [finger](const Finger& f) { return f.id == finger; });
}

void Pointer::Feed(const FingerEvent& event) {
  auto held = std::ranges::find_if(fingers_, [&](const Finger& f) { return f.id == event.finger; });
  switch (event.kind) {
    case FingerEvent::Kind::Down:
      if (held != fingers_.end()) {
        // A finger that went down twice without lifting: lift it first so that its handlers see an end.
        events_.push_back({FingerEvent::Kind::Up, event.finger, held->position, {0, 0}});
        // `held` is read for the Up above before this erase makes it invalid.
        fingers_.erase(held);
      }
      fingers_.push_back({event.finger, event.position, event.position});
      break;
    case FingerEvent::Kind::Moved:
      if (held == fingers_.end()) return;
      held->position = event.position;
      break;
    case FingerEvent::Kind::Up:
      if (held == fingers_.end()) return;
      fingers_.erase(held);
      break;
  }
  events_.push_back(event);
}

}  // namespace engine
