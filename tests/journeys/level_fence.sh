#!/usr/bin/env bash
# The first Career run's border: the truck backed out of the depot, off the road and past the fence, has left the
# area. The message and the continue offer come up, a video continue puts the truck back (no gate passed yet, so at
# its start) and it drives on.
source "$(dirname "$0")/journey.sh"
CONTENT=$(cd "$(dirname "$0")/../.." && pwd)/content

drive 0 --scene ingame --pref NowTypeIndex=1 <<'SCRIPT'
wait 2
=> true
key Down down
=> true
wait 7
=> true
key Down up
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
wait 3
=> true
key Up up
=> true
get Referee:CarParkGameRule isFail
=> false
SCRIPT
finish
