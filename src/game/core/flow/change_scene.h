// Scene changes covered by a fade. Every menu and level change of the game goes through Loading::LoadScene (the
// target, by way of the loading scene) or ChangeScene::StartChange.
#pragma once

#include <string>
#include <string_view>

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace game {

/// A picture drawn over everything that covers the screen, loads a scene at full cover, uncovers it and removes
/// itself. It counts real time, so it runs at the same speed while the game's time is frozen. Lives on the
/// persistent object "changer", made from the template of that name; at most one exists.
class ChangeScene : public engine::Component {
 public:
  static void Describe(engine::Type<ChangeScene>& type);

  /// Covers the screen at `caddtime` cover a second, loads `scenename` and uncovers. Ignored while an object named
  /// "changer" exists: the first change wins. Callers pass 2 (half a second to cover).
  static void StartChange(std::string_view scenename, float caddtime);

  void OnStart() override;
  void OnFrame() override;
  void OnOverlay() override;

  engine::TexturePath image;  ///< Drawn over the whole screen; plain black in the template.
  float nowalpha = 0;         ///< Cover: 0 clear, 1 full.
  float addtime = 5;          ///< Cover change a second of real time.
  bool isOut = true;          ///< Covering; false while uncovering.
  std::string loadName;       ///< The scene loaded at full cover.
  double lastTime = 0;        ///< Real time of the previous frame, in seconds since start-up.

  /// The scene that was current when the last load began.
  static std::string lastSceneName;
};

}  // namespace game
