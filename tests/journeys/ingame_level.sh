#!/usr/bin/env bash
# The level scene on the last level's layout: the referee spawns the truck and the loader and the layout hands the
# truck over; driving through the gate wins. A watched video doubles the payout, and the stars, the rows and the
# wallet agree. A second run lets the clock run out: a video continue gives 30 s and the truck drives on to the win.
# A third, with money and no videos, pays for a continue and runs out again: the second offer starts again at five, and, declined, leads to the fail panel, whose retry
# thaws the time and opens the level again.
source "$(dirname "$0")/journey.sh"
CONTENT=$(cd "$(dirname "$0")/../../content" && pwd)

drive 0 --scene ingame --pref UserData_nowlevel=40 <<'SCRIPT'
wait 2.2
=> true
get Referee:CarParkGameRule userCar
=> "car1:WheelVehicle"
get Canvas/Level:Text text
=> "LEVEL40"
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
get Canvas/Win/Choice/Plain/TotalRow/Total:Text text
=> "4325"
get Canvas/Win/Choice/Video/TotalRow/Total:Text text
=> "8650"
tap Canvas/Win/Choice/Video2
=> true
wait 5.5
=> true
tap SampleRewardedVideo/Card/AdClose
=> true
wait 1
=> true
get Canvas/Win/Received/Got/TotalRow/Total:Text text
=> "8650"
pref UserData_money
=> 10750
pref level40_nowStars
=> 3
pref level40_isCompleted
=> 1
call @TimeManager scale
=> 0.0
tap Canvas/Win/Received/Ways/Garage
=> true
until scene Garage
=> true
call @TimeManager scale
=> 1.0
SCRIPT

drive 0 --scene ingame --pref UserData_nowlevel=40 <<'SCRIPT'
wait 2.2
=> true
set Referee:CarParkGameRule time 0.5
=> true
wait 2.5
=> true
get Canvas/Info:Text text
=> "Time Out!"
tap Canvas/Saveme/Panel/Video
=> true
wait 5.5
=> true
tap SampleRewardedVideo/Card/AdClose
=> true
wait 0.5
=> true
get Referee:CarParkGameRule isFail
=> false
call @TimeManager scale
=> 1.0
press Canvas/DriveControls/Pedals/Gas
=> true
wait 5
=> true
get Referee:CarParkGameRule hasWin
=> true
SCRIPT

drive 0 --scene ingame --pref UserData_nowlevel=40 --pref UserData_money=5000 --set ads.mode=no-fill <<'SCRIPT'
wait 2.2
=> true
set Referee:CarParkGameRule time 0.5
=> true
wait 3
=> true
tap Canvas/Saveme/Panel/Cash
=> true
wait 0.5
=> true
pref UserData_money
=> 4000
get Referee:CarParkGameRule isFail
=> false
set Referee:CarParkGameRule time 0.5
=> true
wait 2.5
=> true
get Canvas/Saveme/Panel/Count:Text text
=> "4"
tap Canvas/Saveme/Panel/Close
=> true
wait 2.5
=> true
call @TimeManager scale
=> 0.0
get Canvas/Fail activeSelf
=> true
tap Canvas/Fail/Restart
=> true
call @TimeManager scale
=> 1.0
until scene Loading
=> true
until scene ingame
=> true
SCRIPT
# A crash: the camera and time slow, the message, then the offer; a video continue rights the truck and gives it back.
drive 0 --scene ingame --pref UserData_nowlevel=40 <<'SCRIPT'
wait 3
=> true
call Referee:CarParkGameRule CarDead
=> true
wait 1
=> true
call @TimeManager scale
=> 0.5
wait 5
=> true
get Canvas/Info:Text text
=> "Your vehicle crashed!"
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
press Canvas/DriveControls/Pedals/Gas
=> true
wait 5
=> true
get Referee:CarParkGameRule hasWin
=> true
SCRIPT

# The tip button: shown when the truck stands at its tipping point, spent by its press, and hidden, ready for the
# next load, when the tipping is over.
drive 0 --scene ingame --pref UserData_nowlevel=40 <<'SCRIPT'
wait 2.5
=> true
post UnloadThings
=> true
wait 0.5
=> true
tap Canvas/UnloadButton
=> true
get Canvas/UnloadButton:Button interactable
=> false
post DumpTruckUnloadMissionOver
=> true
get Canvas/UnloadButton activeSelf
=> false
post UnloadThings
=> true
get Canvas/UnloadButton:Button interactable
=> true
SCRIPT
# A won level whose reward items are out offers the next level, which opens through the loading scene.
drive 0 --scene ingame --set ads.mode=no-fill --pref UserData_nowlevel=1 --pref level1_hadRewarded=1 <<'SCRIPT'
wait 3
=> true
post MissionComplete
=> true
wait 4.5
=> true
tap Canvas/Win/Received/Ways/Next
=> true
until scene Loading
=> true
until scene ingame
=> true
wait 1
=> true
call Referee:CarParkGameRule level
=> 2
pref UserData_nowlevel
=> 2
call @TimeManager scale
=> 1.0
SCRIPT

# A level whose work site is not built yet says so and goes back to the garage, with time running.
drive 0 --scene ingame --pref UserData_nowlevel=39 <<'SCRIPT'
wait 1
=> true
until Dialog
=> true
until scene Garage
=> true
call @TimeManager scale
=> 1.0
SCRIPT
finish
