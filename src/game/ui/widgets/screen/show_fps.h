// The frame rate, measured over short intervals of real time and shown as "FPS:" and the rate.
#pragma once

#include "engine/reflect/object.h"
#include "engine/scene/component.h"

namespace engine {
class Text;
}

namespace game {

class ShowFPS : public engine::Component {
 public:
  static void Describe(engine::Type<ShowFPS>& type);

  void OnStart() override;
  void OnFrame() override;
  /// Writes the rate after the frame's work, so the label drawn shows this frame's measurement.
  void OnLateFrame() override;

  /// The template of the label made when no text is given: a corner of the screen, 100 pixels from the top.
  static constexpr const char* kLabelTemplate = "FpsLabel";

  float f_UpdateInterval = 0.5f;  ///< Real seconds per measurement.
  float f_LastInterval = 0;       ///< Real time of the last measurement.
  int i_Frames = 0;               ///< Frames since then.
  float f_Fps = 0;
  bool dontDestroy = false;             ///< Keep the object across scene loads.
  engine::Ref<engine::Text> frameText;  ///< Where the rate goes; without one a label of its own is made.

 private:
  bool noLabel_ = false;
};

}  // namespace game
