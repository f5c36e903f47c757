#!/usr/bin/env bash
# Scene changes of the shipped game through the loading scene: the cover, the loading scene and the target's load
# over frames, there and back.
source "$(dirname "$0")/journey.sh"
CONTENT=$(cd "$(dirname "$0")/../.." && pwd)/content

drive 0 --scene TestStart <<'SCRIPT'
call Start:SceneLoadTrigger Load
=> true
until scene Loading
=> true
wait 0.1
=> true
get @TimeManager preTimeScale
=> 1.0
until scene TestTarget
=> true
call Target:SceneLoadTrigger Load
=> true
until scene TestStart
=> true
SCRIPT

finish
