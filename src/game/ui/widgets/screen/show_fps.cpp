/*
 * Counts frames and turns them into a rate each time the update interval has passed on the
 * real-time clock. OnFrame measures and OnLateFrame writes the result, with f_Fps carrying it
 * between them. The label is looked for only when the first text is due, and one is made from the
 * template if none was given.
 */
#include "game/ui/widgets/screen/show_fps.h"

#include "engine/base/text_format.h"
#include "engine/reflect/type.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"

namespace game {
namespace {

engine::Registration<ShowFPS> registration("ShowFPS");

}  // namespace

void ShowFPS::Describe(engine::Type<ShowFPS>& type) {
  type.Base<engine::Component>()
      .Field("f_UpdateInterval", &ShowFPS::f_UpdateInterval)
      .Field("f_LastInterval", &ShowFPS::f_LastInterval)
      .Field("i_Frames", &ShowFPS::i_Frames)
      .Field("f_Fps", &ShowFPS::f_Fps)
      .Field("dontDestroy", &ShowFPS::dontDestroy)
      .Field("frameText", &ShowFPS::frameText);
}

void ShowFPS::OnStart() {
  f_LastInterval = world().time().realtimeSinceStartup();
  i_Frames = 0;
  // The root is kept, not just this object, so everything under the same root survives with it.
  if (dontDestroy) world().KeepAcrossScenes(transform().root()->sceneObject());
}

void ShowFPS::OnFrame() {
  ++i_Frames;
  const float now = world().time().realtimeSinceStartup();
  if (now > f_LastInterval + f_UpdateInterval) {
    // Divides by the time that really passed, not by the nominal interval: 31 frames in 0.52
    // seconds give about 59.6.
    f_Fps = static_cast<float>(i_Frames) / (now - f_LastInterval);
    i_Frames = 0;
    f_LastInterval = now;
  }
}

void ShowFPS::OnLateFrame() {
  if (!frameText) {
    // Remembers the failed attempt; otherwise the template would be instantiated again every
    // frame.
    if (noLabel_) return;
    engine::SceneObject* label = world().InstantiateTemplate(kLabelTemplate, &transform());
    engine::Text* text = label ? label->GetComponentInChildren<engine::Text>() : nullptr;
    if (!text) {
      // Nothing to show the rate in (the template's loading has logged why): measure on, without a label.
      noLabel_ = true;
      return;
    }
    frameText = text;
  }
  frameText->text = "FPS:" + engine::ToText(f_Fps, "f2");
}

}  // namespace game
