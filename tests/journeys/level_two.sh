#!/usr/bin/env bash
# Level 2 played with the driving keys: the truck takes the loop through its four gates, past the coins and the
# fuel can, parks in the bay and tips; the level is won and the next one opens. The gates and coins pay as pickups
# and the last gate is the reset point.
source "$(dirname "$0")/journey.sh"
CONTENT=$(cd "$(dirname "$0")/../.." && pwd)/content

drive 0 --scene ingame --pref UserData_nowlevel=2 <<'SCRIPT'
until Tip2_1/Panel
=> true
wait 1.1
=> true
tap Tip2_1/Panel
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
key Up up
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
key Right down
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
key Right up
=> true
wait 0.05
=> true
key Up up
=> true
wait 0.1
=> true
key Left down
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
key Left up
=> true
wait 0.05
=> true
wait 0.1
=> true
key Right down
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
key Right up
=> true
wait 0.05
=> true
wait 0.1
=> true
key Left down
=> true
wait 0.05
=> true
wait 0.1
=> true
wait 0.05
=> true
wait 0.1
=> true
key Left up
=> true
key Left down
=> true
wait 0.05
=> true
key Up down
=> true
wait 0.1
=> true
key Left up
=> true
wait 0.05
=> true
wait 0.1
=> true
key Right down
=> true
wait 0.05
=> true
wait 0.1
=> true
wait 0.05
=> true
wait 0.1
=> true
key Right up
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
key Right down
=> true
wait 0.05
=> true
key Up down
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
key Right up
=> true
wait 0.05
=> true
wait 0.1
=> true
key Left down
=> true
wait 0.05
=> true
wait 0.1
=> true
wait 0.05
=> true
wait 0.1
=> true
key Left up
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
key Right down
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
key Right up
=> true
wait 0.05
=> true
wait 0.1
=> true
key Left down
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
key Left up
=> true
key Right down
=> true
wait 0.05
=> true
key Up down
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
key Up up
=> true
wait 0.1
=> true
wait 0.05
=> true
wait 0.1
=> true
key Right up
=> true
wait 0.05
=> true
wait 0.1
=> true
key Left down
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
key Left up
=> true
key Right down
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
key Right up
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
wait 0.1
=> true
wait 0.05
=> true
key Down down
=> true
wait 0.1
=> true
key Left down
=> true
wait 0.05
=> true
key Down up
=> true
wait 0.1
=> true
key Left up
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
key Up up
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
key Right down
=> true
wait 0.05
=> true
wait 0.1
=> true
key Right up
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
key Right down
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
key Right up
=> true
wait 0.05
=> true
wait 0.1
=> true
key Left down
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
key Left up
=> true
key Right down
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
key Right up
=> true
wait 0.05
=> true
wait 0.1
=> true
key Left down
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
key Left up
=> true
key Right down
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
key Right up
=> true
wait 0.05
=> true
wait 0.1
=> true
key Left down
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
key Left up
=> true
wait 0.05
=> true
wait 0.1
=> true
key Right down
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
key Right up
=> true
wait 0.05
=> true
wait 0.1
=> true
key Right down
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
key Right up
=> true
wait 0.05
=> true
wait 0.1
=> true
key Left down
=> true
wait 0.05
=> true
wait 0.1
=> true
key Left up
=> true
key Right down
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
key Right up
=> true
wait 0.05
=> true
wait 0.1
=> true
key Left down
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
key Left up
=> true
key Left down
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
key Down up
=> true
wait 0.1
=> true
key Left up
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
get Referee:CarParkGameRule eatNum
=> 9
get Referee:CarParkGameRule resetPosition
=> [18.0,2.0,6.0]
until Canvas/UnloadButton
=> true
tap Canvas/UnloadButton
=> true
wait 12
=> true
get Referee:CarParkGameRule hasWin
=> true
wait 2
=> true
tap SampleInterstitial/Card/AdClose
=> true
wait 3
=> true
pref level2_nowStars
=> 3
pref level3_isunlcok
=> 1
SCRIPT
finish
