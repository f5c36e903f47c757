#!/usr/bin/env bash
# Without a promotion server the title looks as before: no news strip, no more-games or offer-wall button, and the
# more-games overlay fails at once rather than holding the splash. The video test screen plays the game's own clip
# and mutes it from its switch.
source "$(dirname "$0")/journey.sh"
CONTENT=$(cd "$(dirname "$0")/../.." && pwd)/content

drive 0 --pref hasStartUpBefore=1 <<'SCRIPT'
until scene Cover
=> true
wait 1
=> true
buttons
=> [{"path":"Canvas/Menu/Play","label":"PLAY"},{"path":"Canvas/Corner/Settings","label":"Settings"},{"path":"Canvas/Corner/Help","label":"Help"}]
SCRIPT

drive 0 --scene tests/VideoTest <<'SCRIPT'
tap Canvas/Load
=> true
wait 1
=> true
call Video:VideoPlayer isPrepared
=> true
call Video:VideoPlayer width
=> 320
call Video:VideoPlayer frameCount
=> 96
tap Canvas/Pause
=> true
call Video:VideoPlayer isPaused
=> true
tap Canvas/Content
=> true
get Canvas/Files/File0/Label:Text text
=> "videos/yard_clip.mp4"
tap Canvas/MuteSwitch/Switch
=> true
get Canvas/MuteState:Text text
=> " -> mute :True"
SCRIPT

# The service demo's marker stays where it was laid out until the screen is pressed, and its scene switcher loads
# over frames behind a progress bar that holds at 90% until a second has passed.
drive 0 --scene tests/ServiceDemo <<'SCRIPT'
wait 0.5
=> true
get Canvas/Marker:RectTransform anchoredPosition
=> [0.0,0.0]
call Canvas/Scenes:SceneLoading LoadScene '"tests/AdsTest"'
=> true
wait 0.5
=> true
get Canvas/Loading/Percent:Text text
=> "90.00%"
until scene tests/AdsTest
=> true
SCRIPT

# The ad test's switches reach the ad wrapper, and its console outgrows its area; the console's scroll bar, dragged
# to the bottom, shows the last lines.
drive 0 --scene tests/AdsTest <<SCRIPT
wait 0.5
=> true
$(for _ in $(seq 14); do printf 'tap Canvas/Fetch\n=> true\n'; done)
wait 0.5
=> true
get Canvas/Log/Bar:Scrollbar value
=> 1.0
drag Canvas/Log/Bar 0 -150
=> true
get Canvas/Log/Bar:Scrollbar value
=> 0.0
get @MediationAdsManagers showDebugLog
=> true
tap Canvas/SdkDebugLog/Switch
=> true
get @MediationAdsManagers showDebugLog
=> false
SCRIPT

# A bundle id typed on the promotion panel joins its list.
drive 0 --scene tests/PromotionPanel <<'SCRIPT'
wait 1.5
=> true
tap Canvas/NewBundle
=> true
key x
=> true
key Return
=> true
tap Canvas/AddBundle
=> true
get Canvas/Bundle:DropDownItem itemList
=> ["com.haulyard.game","x"]
SCRIPT
finish
