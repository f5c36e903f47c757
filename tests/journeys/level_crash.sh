#!/usr/bin/env bash
# Level 2's flooded pit beside the west road: the truck driven off the road into the water crashes, the message and
# the continue offer come up, and a video continue puts the truck back at its start, where it drives on through the
# first gate.
source "$(dirname "$0")/journey.sh"
CONTENT=$(cd "$(dirname "$0")/../.." && pwd)/content

drive 0 --scene ingame --pref UserData_nowlevel=2 <<'SCRIPT'
until Tip2_1/Panel
=> true
wait 1.1
=> true
tap Tip2_1/Panel
=> true
key Up down
=> true
wait 2.6
=> true
key Right down
=> true
wait 1.2
=> true
key Right up
=> true
wait 0.6
=> true
key Up up
=> true
get Referee:CarParkGameRule isFail
=> true
wait 3
=> true
get Canvas/Info:Text text
=> "Your vehicle crashed!"
until Canvas/Saveme/Panel/Video
=> true
tap Canvas/Saveme/Panel/Video
=> true
wait 5.5
=> true
tap SampleRewardedVideo/Card/AdClose
=> true
wait 1
=> true
get Referee:CarParkGameRule isFail
=> false
key Up down
=> true
wait 3.5
=> true
key Up up
=> true
get Referee:CarParkGameRule isFail
=> false
get Referee:CarParkGameRule resetPosition
=> [0.0,2.0,28.0]
SCRIPT
finish
