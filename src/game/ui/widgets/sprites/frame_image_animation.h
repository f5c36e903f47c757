// A flip-book over child objects: exactly one frame is shown at a time (the others are hidden by a zero scale, never
// deactivated) and the shown one advances at a fixed interval.
#pragma once

#include <vector>

#include "engine/reflect/object.h"
#include "engine/scene/component.h"

namespace game {

class FrameImageAnimation : public engine::Component {
 public:
  static void Describe(engine::Type<FrameImageAnimation>& type);

  void OnStart() override;
  void OnFrame() override;

  /// Shows the next frame, after the last the first, and starts the interval again.
  void NextFrameState();
  /// Shows the frame at `targetIndex` and hides the others; an index outside the list hides all.
  void SetFrameIndex(int targetIndex);
  /// Takes the children of `framesParent`, in sibling order, as the frames (a set-up step).
  void GetFrames();

  bool ignoreTimeScale = false;  ///< Count real time instead of game time.
  float frameInterval = 0;       ///< Seconds per frame; 0 advances every engine frame.
  float nextLeftTime = 0;
  int currentStateIndex = 0;
  engine::Ref<engine::Transform> framesParent;
  std::vector<engine::Ref<engine::Transform>> frames;
};

}  // namespace game
