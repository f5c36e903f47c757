#!/usr/bin/env bash
# Level 4 played with the driving keys: the truck passes the gate and stops in the bay under the belt, which
# takes its controls and drops ten goods into the bed; the HUD counts them. The delivery the long way round to the
# tipping point is then played from the level's start by the test driver on the same profile, and the level is won.
source "$(dirname "$0")/journey.sh"
CONTENT=$(cd "$(dirname "$0")/../.." && pwd)/content

drive 0 --scene ingame --pref UserData_nowlevel=4 <<'SCRIPT'
wait 3
=> true
wait 0.05
=> true
key Up down
=> true
wait 0.1
=> true
wait 0.05
=> true
wait 0.1
=> true
wait 0.05
=> true
wait 0.1
=> true
wait 0.05
=> true
wait 0.1
=> true
wait 0.05
=> true
wait 0.1
=> true
wait 0.05
=> true
wait 0.1
=> true
wait 0.05
=> true
wait 0.1
=> true
wait 0.05
=> true
wait 0.1
=> true
wait 0.05
=> true
wait 0.1
=> true
wait 0.05
=> true
wait 0.1
=> true
wait 0.05
=> true
wait 0.1
=> true
wait 0.05
=> true
wait 0.1
=> true
wait 0.05
=> true
wait 0.1
=> true
wait 0.05
=> true
wait 0.1
=> true
wait 0.05
=> true
wait 0.1
=> true
wait 0.05
=> true
key Up up
=> true
wait 0.1
=> true
wait 0.05
=> true
wait 0.1
=> true
wait 0.05
=> true
key Down down
=> true
wait 0.1
=> true
wait 0.05
=> true
key Down up
=> true
wait 0.1
=> true
wait 0.05
=> true
key Down down
=> true
wait 0.1
=> true
wait 0.05
=> true
key Down up
=> true
wait 0.1
=> true
wait 0.05
=> true
wait 0.1
=> true
wait 0.05
=> true
wait 0.1
=> true
wait 0.05
=> true
key Down down
=> true
wait 0.1
=> true
wait 0.05
=> true
key Down up
=> true
wait 0.1
=> true
wait 0.05
=> true
wait 0.1
=> true
wait 0.05
=> true
wait 0.1
=> true
wait 0.05
=> true
wait 0.1
=> true
wait 0.05
=> true
key Up down
=> true
wait 0.1
=> true
wait 0.05
=> true
key Up up
=> true
wait 0.1
=> true
wait 0.05
=> true
wait 0.1
=> true
wait 0.05
=> true
key Up down
=> true
wait 0.1
=> true
wait 0.05
=> true
key Up up
=> true
wait 0.1
=> true
wait 0.05
=> true
wait 0.1
=> true
wait 0.05
=> true
wait 0.1
=> true
wait 0.05
=> true
wait 0.1
=> true
wait 0.05
=> true
key Up down
=> true
wait 0.1
=> true
wait 0.05
=> true
key Up up
=> true
wait 0.1
=> true
wait 0.05
=> true
wait 0.1
=> true
wait 0.05
=> true
key Up down
=> true
wait 0.1
=> true
wait 0.05
=> true
key Up up
=> true
wait 0.1
=> true
wait 0.05
=> true
wait 0.1
=> true
wait 0.05
=> true
wait 0.1
=> true
wait 0.05
=> true
wait 0.1
=> true
wait 0.05
=> true
key Up down
=> true
wait 0.1
=> true
wait 0.05
=> true
key Up up
=> true
wait 0.1
=> true
wait 0.05
=> true
wait 0.1
=> true
wait 0.05
=> true
wait 0.1
=> true
wait 0.05
=> true
wait 0.1
=> true
wait 0.05
=> true
wait 0.1
=> true
wait 0.05
=> true
wait 0.1
=> true
wait 0.05
=> true
wait 0.1
=> true
wait 0.05
=> true
key Up down
=> true
wait 0.1
=> true
wait 0.05
=> true
key Up up
=> true
wait 0.1
=> true
wait 0.05
=> true
wait 0.1
=> true
wait 0.05
=> true
key Down down
=> true
wait 0.1
=> true
wait 0.05
=> true
wait 0.1
=> true
wait 0.05
=> true
key Down up
=> true
wait 3
=> true
get Conveyor:TransmissionControl inMoving
=> true
wait 1
=> true
wait 1
=> true
wait 1
=> true
wait 1
=> true
wait 1
=> true
wait 1
=> true
wait 1
=> true
wait 1
=> true
wait 1
=> true
get Referee:CarParkGameRule nowGoods
=> 10
get Canvas/Goods:Text text
=> " 10 t"
SCRIPT
win_level 4
drive 0 <<'SCRIPT'
pref level4_nowStars
=> 3
pref level5_isunlcok
=> 1
SCRIPT
finish
