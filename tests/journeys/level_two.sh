#!/usr/bin/env bash
# Level 2 played with the driving keys: up the west road the truck takes two coins and the first gate, which pay as
# pickups, and the gate becomes the reset point. The whole loop through the six gates, past the coins, the fuel cans
# and the flooded pits, into the bay, is then played from the level's start by the test driver on the same profile;
# the level is won and the next one opens.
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
wait 4.5
=> true
key Up up
=> true
key Down down
=> true
wait 1.5
=> true
key Down up
=> true
get Referee:CarParkGameRule eatNum
=> 3
get Referee:CarParkGameRule resetPosition
=> [0.0,2.0,28.0]
get Referee:CarParkGameRule isFail
=> false
SCRIPT
win_level 2
drive 0 <<'SCRIPT'
pref level2_nowStars
=> 3
pref level3_isunlcok
=> 1
SCRIPT
finish
