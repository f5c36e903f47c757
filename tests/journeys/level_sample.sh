#!/usr/bin/env bash
# The level sample: the referee spawns the truck and the loader, the layout hands the truck over, and driving it
# through the gate wins. The stars, the payout row and the wallet agree. A second run lets the clock run out: the
# continue offer, declined, leads to the fail panel, whose retry thaws the time.
source "$(dirname "$0")/journey.sh"
CONTENT=$(cd "$(dirname "$0")/../../content" && pwd)

drive 0 --scene samples/LevelSample <<'SCRIPT'
wait 2.2
=> true
get Referee:CarParkGameRule userCar
=> "car1:WheelVehicle"
press Canvas/DriveControls/Pedals/Gas
=> true
wait 5
=> true
release Canvas/DriveControls/Pedals/Gas
=> true
get Referee:CarParkGameRule hasWin
=> true
wait 3
=> true
tap SampleInterstitial/Card/AdClose
=> true
wait 3
=> true
get Canvas/Win/TotalRow/Total:Text text
=> "4325"
tap Canvas/Win/Choice/Take
=> true
wait 1
=> true
pref UserData_money
=> 6425
pref level40_nowStars
=> 3
pref level40_isCompleted
=> 1
SCRIPT

drive 0 --scene samples/LevelSample <<'SCRIPT'
wait 2.2
=> true
set Referee:CarParkGameRule time 0.5
=> true
wait 2.5
=> true
get Canvas/Info:Text text
=> "Time Out!"
tap Canvas/Saveme/Panel/Close
=> true
wait 2.5
=> true
call @TimeManager scale
=> 0.0
tap SampleInterstitial/Card/AdClose
=> true
wait 0.5
=> true
tap Canvas/Fail/Restart
=> true
call @TimeManager scale
=> 1.0
SCRIPT
finish
