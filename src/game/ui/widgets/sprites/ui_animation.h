// A flip-book on a UI image: its pictures one after the other, repeated, with handlers on chosen frames and a callback
// when a run ends. The celebration of the reward tip, the more-games button's wiggle and the garage's upgrade effect
// play through it.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/reflect/object.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/ui/image.h"

namespace game {

class UiAnimation : public engine::Component {
 public:
  using Handler = std::function<void()>;

  static void Describe(engine::Type<UiAnimation>& type);

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  /// Plays on from the frame it stands at.
  void StartPlay();
  /// Plays from the first frame; when the run ends (after the repeats left), the image is hidden, `backAction` runs
  /// and the image shows again when `finishShow`. The callback stays and runs at every later end of a run.
  void PlayOnce(Handler backAction = nullptr, bool finishShow = true);
  /// Plays from the first frame with one repeat at the next refill; with `autoDestory` the object goes once the
  /// frames have played through once, in real seconds.
  void PlayOnce(bool autoDestory);
  /// Stops, hides the image and runs the finish callback.
  void StopPlay();
  /// Shows frame `iFrame`; past the last frame the run repeats or ends.
  void Play(int iFrame);
  /// Runs `delEvent` whenever frame `frame` is shown, after the handlers registered before it; gives the number
  /// that removes it again.
  int RegistMovieEvent(int frame, Handler delEvent);
  /// Removes that handler of the frame, when present.
  void UnregistMovieEvent(int frame, int handlerId);
  /// Orders the pictures by name.
  void SortSprite();
  /// Sends `functionName` to this object after `delay` real seconds.
  void InvokeRealTime(std::string functionName, float delay);

  int FrameCount() const { return static_cast<int>(lSprites.size()); }
  float process() const;
  float showerWidth();
  float showerHeight();
  engine::Image* shower();

  /// Waits for resumable routines, on real time.
  struct WaitUtil {
    /// Ends at the first step at which `time` real seconds have passed since its first step.
    static engine::Routine WaitForRealSeconds(float time);
  };

  std::string movieName;  ///< A label only; "movieName" when left empty.
  std::vector<engine::SpritePath> lSprites;
  float fSep = 0.05f;  ///< Seconds per frame.
  bool aotoPlay = true;
  int loop = 9999;  ///< Repeats after the first pass of a run.
  bool doPlay = false;
  bool SetNativeSize = true;
  bool hideWhenStop = true;
  /// Frame events, by frame index, each with the number it was registered under; code registers them.
  std::map<int, std::vector<std::pair<int, Handler>>> dMovieEvents;

 private:
  engine::Routine SendAfter(std::string functionName, float delay);

  int _loop = 0;
  Handler finishAction;
  bool finishIsShow = true;
  int nextHandlerId_ = 1;
  engine::Ref<engine::Image> _shower;
  int curFrame = 0;
  float fDelta = 0;
};

}  // namespace game
