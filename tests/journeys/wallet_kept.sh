#!/usr/bin/env bash
# A payment made on the way through the loading scene is still there when the game starts again on the same profile.
source "$(dirname "$0")/journey.sh"
CONTENT=$(cd "$(dirname "$0")/../.." && pwd)/content

drive 0 --scene TestStart <<'SCRIPT'
call @Main GetBalance false
=> 2000
call Start:SceneLoadTrigger Load
=> true
until scene Loading
=> true
call @Main PayMoeny 150 false false
=> true
call @Main PayMoeny 5000 false false
=> false
until scene TestTarget
=> true
SCRIPT

drive 0 --scene TestStart <<'SCRIPT'
pref UserData_money
=> 1850
call @Main GetBalance false
=> 1850
SCRIPT

finish
