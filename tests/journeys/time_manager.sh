#!/usr/bin/env bash
# The time manager by name: its class-wide operations answer with no manager in the scene, and it is made on first
# need.
source "$(dirname "$0")/journey.sh"

drive 0 <<'SCRIPT'
call @TimeManager UnSafeInstance
=> true
call @TimeManager scale 0.5
=> true
call @TimeManager scale
=> 0.5
call @TimeManager FreezeTime '"Canvas/Panel"'
=> true
call @TimeManager IsTimeFreeze
=> true
call @TimeManager GetScale
=> 0.0
call @TimeManager lockTimeFreezeItemsCount
=> 1
call @TimeManager UnFreezeTime '"Canvas/Panel"'
=> true
call @TimeManager IsTimeFreeze
=> false
call @TimeManager WillBeDestroyed
=> false
call @TimeManager GetInstance
=> "TimeManager:TimeManager"
SCRIPT

finish
