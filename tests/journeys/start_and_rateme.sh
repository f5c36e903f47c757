#!/usr/bin/env bash
# The shipped game starts on the splash and reaches the title with no error and no connection; three new completed
# levels bring the rate-me question, whose stars open the store page and end the prompt for good.
source "$(dirname "$0")/journey.sh"
CONTENT=$(cd "$(dirname "$0")/../.." && pwd)/content

# no_errors: the last run logged no error and opened no connection.
no_errors() {
  if grep -E " error: |https?://[^ ]*:8090" "$PROFILE/stderr"; then
    failures=$((failures + 1))
    echo "the start logged an error or reached for the promotion server"
  fi
}

drive 0 --size 1280x720 <<'SCRIPT'
scene
=> "Splash"
until scene Cover
=> true
until Canvas/Corner/Settings
=> true
pref hasStartUpBefore
=> 1
call @SDKManager IsRatemeDisabled
=> false
call @RatemeLevelHandler GetInstance
=> "RatemeLevelHandler:RatemeLevelHandler"
call @RatemeLevelHandler CompleteLevel '"1"'
=> true
call @RatemeLevelHandler CompleteLevel '"2"'
=> true
call @RatemeLevelHandler CompleteLevel '"2"'
=> true
call @RatemeLevelHandler PlayedLevelCount
=> 2
call @RatemeLevelHandler CompleteLevel '"3"'
=> true
wait 0.3
=> true
buttons
=> [{"path":"MessageBox/MessageRoot/Yes","label":"Yes"},{"path":"MessageBox/MessageRoot/No","label":"No"}]
tap MessageBox/MessageRoot/Yes
=> true
wait 0.3
=> true
tap MessageBox/StarRoot/Stars/Star5
=> true
wait 0.3
=> true
pref ratemeDisabled
=> 1
pref "rating ok tap times {0}"
=> 1
buttons
=> [{"path":"Canvas/Menu/Play","label":"PLAY"},{"path":"Canvas/Corner/Settings","label":"Settings"},{"path":"Canvas/Corner/Help","label":"Help"}]
SCRIPT
no_errors
grep -q "open address https://play.google.com/store/apps/details?id=com.haulyard.game" "$PROFILE/stderr" ||
  { failures=$((failures + 1)); echo "the stars opened no store page"; }

# A second start: the more-games list is offered, fails (no list is ever loaded) and the title comes all the same;
# rate-me stays away for good.
drive 0 <<'SCRIPT'
until scene Cover
=> true
until Canvas/Corner/Settings
=> true
call @RatemeLevelHandler GetInstance
=> "RatemeLevelHandler:RatemeLevelHandler"
call @RatemeLevelHandler CompleteLevel '"4"'
=> true
call @RatemeLevelHandler CompleteLevel '"5"'
=> true
call @RatemeLevelHandler CompleteLevel '"6"'
=> true
until Canvas/Corner/Settings
=> true
buttons
=> [{"path":"Canvas/Menu/Play","label":"PLAY"},{"path":"Canvas/Corner/Settings","label":"Settings"},{"path":"Canvas/Corner/Help","label":"Help"}]
SCRIPT
no_errors
grep -q "SplashScreen.CheckShowAd, showSplashLoadingAd:(False), ignoreMoreGameList:(True)" "$PROFILE/stderr" ||
  { failures=$((failures + 1)); echo "the second start did not go through the more-games list"; }

finish
