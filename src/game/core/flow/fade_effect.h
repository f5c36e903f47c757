// A full-screen fade to black on a canvas over everything: it fades in, then calls a method by name on a caller's
// object or loads a scene, holds, fades out and removes itself. Its fades run on real time, so they go on while the
// game's time is frozen.
#pragma once

#include <string>
#include <string_view>

#include "engine/reflect/object.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
}

namespace game {

class FadeEffect : public engine::Component {
 public:
  static void Describe(engine::Type<FadeEffect>& type);

  /// Fades in over `ftime` seconds, calls `messfun` by name on `messobj` (when there is one), holds `keeptime` and
  /// fades out. The fade belongs to the current scene. Ignored while another fade runs.
  static void DoFade(float ftime, engine::SceneObject* messobj, std::string_view messfun, float keeptime);
  /// The same, loading `sceneName` at full cover; the fade outlives the load. Remembers the current scene's name.
  static void DoChangeScene(std::string_view sceneName, float ftime, float keeptime);
  /// The same, back to the scene remembered by the last change.
  static void BackLastScene(float ftime, float keeptime);

  void OnDestroy() override;

  engine::Ref<engine::Image> fader;       ///< The covering image.
  engine::Ref<engine::SceneObject> mobj;  ///< Receiver of the full-cover call; may be none.
  std::string mfun;                       ///< The method called on `mobj`.
  float ftime = 0;                        ///< Seconds of each fade, in and out.
  float keeptime = 0;                     ///< Seconds held at full cover.
  std::string SceneName;                  ///< The scene loaded at full cover; empty for a plain fade.

  /// The fade in progress; none when there is none.
  static engine::Ref<FadeEffect> single;
  /// The scene that was current when the last DoChangeScene or BackLastScene began.
  static std::string LastSceneName;

 private:
  static FadeEffect* Make(bool keepAcrossScenes);
  void Play(bool loadsScene);

  engine::Ref<engine::SceneObject> made_;  // the root of the template copy this fade lives in
};

}  // namespace game
