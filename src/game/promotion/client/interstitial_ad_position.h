// The places at which the game may show an interstitial; the promotion server's flag record lists the allowed ones.
#pragma once

namespace game {

/// There is no member 0.
enum class InterstitialAdPosition {
  SplashScreen = 1,
  GamePlay = 2,
  GamePause = 3,
  GameComplete = 4,
  GameFail = 5,
  ExitDialog = 6
};

}  // namespace game
