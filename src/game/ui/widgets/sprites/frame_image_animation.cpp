/*
 * Plays a list of transforms as a looping flip-book by giving one of them scale 1 and the rest
 * scale 0. OnFrame counts nextLeftTime down and calls NextFrameState, which picks the index, lets
 * SetFrameIndex apply it and restarts the countdown. GetFrames fills the list beforehand, since
 * OnStart disables the component when the list is empty.
 */
#include "game/ui/widgets/sprites/frame_image_animation.h"

#include "engine/reflect/type.h"
#include "engine/scene/world.h"

namespace game {
namespace {

engine::Registration<FrameImageAnimation> registration("FrameImageAnimation");

}  // namespace

void FrameImageAnimation::Describe(engine::Type<FrameImageAnimation>& type) {
  type.Base<engine::Component>()
      .Field("ignoreTimeScale", &FrameImageAnimation::ignoreTimeScale)
      .Field("frameInterval", &FrameImageAnimation::frameInterval)
      .Field("nextLeftTime", &FrameImageAnimation::nextLeftTime)
      .Field("currentStateIndex", &FrameImageAnimation::currentStateIndex)
      .Field("framesParent", &FrameImageAnimation::framesParent)
      .Field("frames", &FrameImageAnimation::frames)
      .Operation("NextFrameState", &FrameImageAnimation::NextFrameState)
      .Operation("SetFrameIndex", &FrameImageAnimation::SetFrameIndex)
      .Operation("GetFrames", &FrameImageAnimation::GetFrames);
}

void FrameImageAnimation::OnStart() {
  if (frames.empty()) {
    SetEnabled(false);
    return;
  }
  // One before the first frame, so that the advance below lands on index 0.
  currentStateIndex = -1;
  NextFrameState();
}

void FrameImageAnimation::OnFrame() {
  const engine::Time& clock = world().time();
  nextLeftTime -= ignoreTimeScale ? clock.unscaledDeltaTime() : clock.deltaTime();
  // At most one advance per engine frame. Time overshot is dropped, because NextFrameState sets
  // the countdown afresh: with an interval of 0.1 and -0.03 left, the next frame still gets the
  // full 0.1.
  if (nextLeftTime <= 0) NextFrameState();
}

void FrameImageAnimation::NextFrameState() {
  // No frames: nothing to advance (and no division by a count of zero).
  if (frames.empty()) return;
  const int count = static_cast<int>(frames.size());
  // The remainder wraps the index: with 4 frames, index 3 leads to 4 % 4 = 0.
  SetFrameIndex((currentStateIndex + 1) % count);
  nextLeftTime = frameInterval;
}

void FrameImageAnimation::SetFrameIndex(int targetIndex) {
  // Stored before the range check, so the next advance continues from this value even if it shows
  // nothing. The countdown is not touched, and a frame set from outside lasts only for the rest of
  // the current interval.
  currentStateIndex = targetIndex;
  for (const auto& frame : frames) {
    // Hides every frame, the target included, so the method need not know which one was shown
    // before.
    if (engine::Transform* shown = frame.Get()) shown->SetLocalScale(engine::Vec3(0));
  }
  if (targetIndex < 0 || targetIndex >= static_cast<int>(frames.size())) return;
  if (engine::Transform* shown = frames[static_cast<size_t>(targetIndex)].Get()) shown->SetLocalScale(engine::Vec3(1));
}

void FrameImageAnimation::GetFrames() {
  // Cleared before the parent is checked, so a missing parent leaves an empty list and not the old
  // frames.
  frames.clear();
  engine::Transform* parent = framesParent.Get();
  if (!parent) return;
  // Children are kept in sibling order already.
  for (engine::Transform* child : parent->children()) frames.emplace_back(child);
}

}  // namespace game
