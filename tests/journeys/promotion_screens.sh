#!/usr/bin/env bash
# Without a promotion server the title looks as before: no news strip, no more-games or offer-wall button, and the
# more-games overlay fails at once rather than holding the splash. The video test screen plays the game's own clip.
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
get Canvas/Files/File1/Label:Text text
=> "videos/yard_clip.mp4"
SCRIPT
finish
