/*
 * Plays a list of pictures on a UI image as a flip-book. OnFrame gathers elapsed time and asks
 * Play for the next index; Play wraps or ends the run after the last picture, swaps the sprite and
 * then runs the handlers of that index. StartPlay and PlayOnce raise doPlay before calling Play,
 * which shows nothing while the flag is down. loop holds the configured repeats and _loop those
 * left, refilled when a run ends.
 */
#include "game/ui/widgets/sprites/ui_animation.h"

#include <filesystem>

#include "engine/reflect/type.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "game/core/time/time_manager.h"
#include "game/core/utility/extensity_method.h"

namespace game {
namespace {

engine::Registration<UiAnimation> registration("UiAnimation");

// Folder and extension are dropped, so "ui/star_02.png" is compared as "star_02".
std::string SpriteName(const engine::SpritePath& sprite) { return std::filesystem::path(sprite.path).stem().string(); }

}  // namespace

void UiAnimation::Describe(engine::Type<UiAnimation>& type) {
  type.Base<engine::Component>()
      .Field("movieName", &UiAnimation::movieName)
      .Field("lSprites", &UiAnimation::lSprites)
      .Field("fSep", &UiAnimation::fSep)
      .Field("aotoPlay", &UiAnimation::aotoPlay)
      .Field("loop", &UiAnimation::loop)
      .Field("doPlay", &UiAnimation::doPlay)
      .Field("SetNativeSize", &UiAnimation::SetNativeSize)
      .Field("hideWhenStop", &UiAnimation::hideWhenStop)
      .Operation("StartPlay", &UiAnimation::StartPlay)
      .Operation<void(bool)>("PlayOnce", &UiAnimation::PlayOnce)
      .Operation("StopPlay", &UiAnimation::StopPlay)
      .Operation("Play", &UiAnimation::Play)
      .Operation("SortSprite", &UiAnimation::SortSprite)
      .Operation("InvokeRealTime", &UiAnimation::InvokeRealTime);
}

void UiAnimation::OnCreate() {
  shower();
  _loop = loop;
  if (movieName.empty()) movieName = "movieName";
}

void UiAnimation::OnStart() {
  if (aotoPlay) StartPlay();
}

engine::Image* UiAnimation::shower() {
  if (!_shower) _shower = GetComponent<engine::Image>();
  return _shower.Get();
}

float UiAnimation::process() const {
  return FrameCount() > 0 ? static_cast<float>(curFrame) / static_cast<float>(FrameCount()) : 0.0f;
}

float UiAnimation::showerWidth() {
  engine::Image* image = shower();
  return image ? engine::RectOf(image->transform()).size.x : 0.0f;
}

float UiAnimation::showerHeight() {
  engine::Image* image = shower();
  return image ? engine::RectOf(image->transform()).size.y : 0.0f;
}

void UiAnimation::StartPlay() {
  doPlay = true;
  if (engine::Image* image = shower()) image->SetEnabled(true);
  Play(curFrame);
}

void UiAnimation::PlayOnce(Handler backAction, bool finishShow) {
  finishAction = std::move(backAction);
  finishIsShow = finishShow;
  doPlay = true;
  curFrame = 0;
  if (engine::Image* image = shower()) image->SetEnabled(true);
  Play(0);
}

void UiAnimation::PlayOnce(bool autoDestory) {
  loop = 1;
  doPlay = true;
  if (engine::Image* image = shower()) image->SetEnabled(true);
  curFrame = 0;
  Play(0);
  if (autoDestory) {
    engine::SceneObject* object = &sceneObject();
    // 20 pictures at 0.05 seconds give a delay of 1 second. The whole scene object is destroyed,
    // not just this component.
    world()
        .tweens()
        .DelayedCall(
            static_cast<float>(FrameCount()) * fSep, [object] { object->world().Destroy(object); }, *object)
        .SetUnscaled();
  }
}

void UiAnimation::StopPlay() {
  doPlay = false;
  engine::Image* image = shower();
  if (image) image->SetEnabled(false);
  if (finishAction) {
    // The callback may restart play or destroy this object; it is kept for the next stop.
    const Handler action = finishAction;
    action();
    // finishIsShow is read after the callback, so a PlayOnce made inside it decides with its own
    // finishShow. Without a callback the image stays hidden.
    if (engine::Image* stillThere = shower()) stillThere->SetEnabled(finishIsShow);
  }
}

void UiAnimation::OnFrame() {
  if (!doPlay) return;
  const engine::Time& clock = world().time();
  // At time scale 0 the real delta is used, so the animation keeps moving while the game is
  // paused.
  fDelta += TimeManager::scale() != 0 ? clock.deltaTime() : clock.unscaledDeltaTime();
  // At most one picture is advanced per call and the excess time is dropped, so a long frame skips
  // no handlers. With fSep 0.05 and steps of 0.016 the sum passes at 0.064, on the fourth step.
  if (fDelta > fSep) {
    fDelta = 0;
    Play(curFrame + 1);
  }
}

void UiAnimation::Play(int iFrame) {
  // Without pictures there is nothing to show and no pass to count.
  if (lSprites.empty() || iFrame < 0) return;
  if (iFrame >= FrameCount()) {
    // With _loop at 2 the run wraps twice, so it shows three passes before it ends.
    if (_loop > 0) {
      --_loop;
      iFrame = 0;
    } else {
      // Refilled before StopPlay, because the finish callback may start a new run that needs the
      // full count.
      _loop = loop;
      // A finish callback that starts the animation again has shown its own first frame; the run that ended shows
      // nothing more.
      StopPlay();
      return;
    }
  }
  if (!doPlay) return;
  if (engine::Image* image = shower()) {
    image->sprite = lSprites[static_cast<size_t>(iFrame)];
    if (SetNativeSize) image->SetNativeSize();
  }
  // Set before the handlers run, so process() is right inside them and a handler that jumps with
  // Play keeps its own frame.
  curFrame = iFrame;
  auto events = dMovieEvents.find(iFrame);
  if (events == dMovieEvents.end()) return;
  // A handler may register or remove others; this frame runs those that were there when it began.
  const std::vector<std::pair<int, Handler>> handlers = events->second;
  for (const auto& [id, handler] : handlers) {
    if (handler) handler();
  }
}

// Numbers come from one counter for the whole object, yet removal needs the same frame as well.
// The frame is not checked against the list: a handler on an index without a picture simply waits.
int UiAnimation::RegistMovieEvent(int frame, Handler delEvent) {
  const int id = nextHandlerId_++;
  dMovieEvents[frame].emplace_back(id, std::move(delEvent));
  return id;
}

void UiAnimation::UnregistMovieEvent(int frame, int handlerId) {
  auto events = dMovieEvents.find(frame);
  if (events == dMovieEvents.end()) return;
  std::erase_if(events->second, [handlerId](const auto& entry) { return entry.first == handlerId; });
}

void UiAnimation::SortSprite() {
  ExtensityMethodLibrary::ExtensityMethod::SortSafely(
      lSprites, [](const engine::SpritePath& a, const engine::SpritePath& b) {
        return ExtensityMethodLibrary::ExtensityMethod::CultureCompare(SpriteName(a), SpriteName(b));
      });
}

void UiAnimation::InvokeRealTime(std::string functionName, float delay) {
  if (delay <= 0) {
    SendMessage(functionName, {}, engine::Receiver::Required);
    return;
  }
  StartRoutine(SendAfter(std::move(functionName), delay));
}

engine::Routine UiAnimation::SendAfter(std::string functionName, float delay) {
  float elapsed = 0;
  while (elapsed < delay) {
    elapsed += world().time().unscaledDeltaTime();
    co_await engine::NextFrame();
  }
  SendMessage(functionName, {}, engine::Receiver::Required);
}

engine::Routine UiAnimation::WaitUtil::WaitForRealSeconds(float time) {
  const engine::Time& clock = engine::World::Current().time();
  const double until = clock.realtimeAsDouble() + time;
  while (clock.realtimeAsDouble() < until) co_await engine::NextFrame();
}

}  // namespace game
