#!/usr/bin/env bash
# The pointer commands on the UI sample of the real content: taps, drags and presses reach the controls through the
# same input path as a finger, and what is covered or hidden is refused.
source "$(dirname "$0")/journey.sh"
CONTENT=$(cd "$(dirname "$0")/../.." && pwd)/content

drive 0 --size 1280x720 --scene samples/UiSample <<'SCRIPT'
wait 0.1
=> true
until Panel/PlayButton
=> true
get Sound:Toggle isOn
=> true
tap Sound
=> true
get Sound:Toggle isOn
=> false
drag Volume -400 0
=> true
get Volume:Slider value
=> 0.0
drag Volume 400 0
=> true
get Volume:Slider value
=> 1.0
press PlayButton
=> true
call PlayButton:Button isPressed
=> true
release PlayButton
=> true
drag Item1 0 1000
=> true
wait 1
=> true
get List:ScrollView normalizedPosition
=> [0.0,0.0]
tap Item8
=> true
SCRIPT

# Hidden below the end of the list, and covered by the panel.
drive 1 --size 1280x720 --scene samples/UiSample <<'SCRIPT'
tap Item8
=> {"error":"tap Item8: not visible (inactive, scaled to zero, off the screen, clipped or faded out)"}
SCRIPT
drive 1 --size 1280x720 --scene samples/UiSample <<'SCRIPT'
tap Background
=> {"error":"tap Background: covered by Canvas/Panel"}
SCRIPT

# The screen's texts and what takes a tap, at another size.
drive 0 --size 1024x768 --scene samples/UiSample <<'SCRIPT'
wait 0.1
=> true
buttons
=> [{"path":"Canvas/Panel/PlayButton","label":"PLAY"},{"path":"Canvas/Panel/Sound","label":"Sound"},{"path":"Canvas/Panel/Volume","label":"Volume"},{"path":"Canvas/Panel/Confirm","label":"SAVE"},{"path":"Canvas/Panel/Danger","label":"QUIT"},{"path":"Canvas/Panel/List/Content/Item1","label":"Tipper"},{"path":"Canvas/Panel/List/Content/Item2","label":"Bonneted"},{"path":"Canvas/Panel/List/Content/Item3","label":"Cab-over"},{"path":"Canvas/Panel/List/Content/Item4","label":"Three-axle"},{"path":"Canvas/Panel/List/Content/Item5","label":"Four-axle"},{"path":"Canvas/Panel/List/Scrollbar","label":"Scrollbar"}]
SCRIPT

finish
