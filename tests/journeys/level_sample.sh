#!/usr/bin/env bash
# The level sample: the referee spawns the truck and the loader, the layout hands the truck over, and driving it
# through the gate wins. The stars, the payout row and the wallet agree, and the next level unlocks. A second run
# lets the clock run out: the continue offer, declined, leads to the fail panel, whose retry thaws the time.
source "$(dirname "$0")/journey.sh"
CONTENT=$(cd "$(dirname "$0")/../../content" && pwd)

drive 0 --scene samples/LevelSample <<'SCRIPT'
wait 6
=> true
get Referee:CarParkGameRule userCar
=> "car1:WheelVehicle"
tap LevelTip1_1/TipCard
=> true
wait 0.5
=> true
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
=> "580"
tap Canvas/Win/Choice/Take
=> true
wait 1
=> true
pref UserData_money
=> 2680
pref level1_nowStars
=> 3
pref level2_isunlcok
=> 1
SCRIPT

drive 0 --scene samples/LevelSample <<'SCRIPT'
wait 6
=> true
tap LevelTip1_1/TipCard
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
