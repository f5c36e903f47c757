#!/usr/bin/env bash
# A first-time player's Play leads to the help scene, which stores the first scheme at once; the wheel picked there by
# a tap is still the scheme after a restart, and a level's driving set shows it.
source "$(dirname "$0")/journey.sh"
CONTENT=$(cd "$(dirname "$0")/../.." && pwd)/content

drive 0 --scene Cover <<'SCRIPT'
pref CtrlType
=> null
call @Cover OnPlayer
=> true
until scene Help
=> true
wait 1
=> true
pref CtrlType
=> 0
tap Canvas/Slot/Panel/Chooser/Cards/Wheel
=> true
pref CtrlType
=> 1
pref ControlType
=> "SteeringWheel"
SCRIPT

drive 0 --scene Help <<'SCRIPT'
wait 1
=> true
pref CtrlType
=> 1
get Canvas/Slot/Panel/Chooser/Cards/Wheel/Tick activeSelf
=> true
get Canvas/Slot/Panel/Chooser/Cards/Buttons/Tick activeSelf
=> false
SCRIPT

drive 0 --scene samples/ControlsSample <<'SCRIPT'
wait 0.5
=> true
get DriveControls:ControlTypes nowType
=> "SteeringWheel"
tap DriveControls/Scheme/Wheel
=> true
pref ControlType
=> "Tilt"
get DriveControls/TiltSteer activeSelf
=> true
get DriveControls/SteeringWheel activeSelf
=> false
SCRIPT

finish
