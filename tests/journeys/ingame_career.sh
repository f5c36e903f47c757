#!/usr/bin/env bash
# The first Career run: the truck starts on a full tank, the clock counts up, and the first gate pays its pickup.
# Holding the throttle drains the tank; at empty the refill offer freezes the truck, and fuel bought with money
# gives it back; so does a watched video. Finishing early pays the pickups only; a finished run passes the map and pays its reward too.
source "$(dirname "$0")/journey.sh"
CONTENT=$(cd "$(dirname "$0")/../../content" && pwd)

drive 0 --scene ingame --pref NowTypeIndex=1 --pref UserData_money=3000 <<'SCRIPT'
wait 2.5
=> true
get Referee:CarParkGameRule isInLevelMode
=> false
get Canvas/StarBar activeSelf
=> false
get Canvas/Fuel/Percent:Text text
=> "100%"
press Canvas/DriveControls/Pedals/Gas
=> true
wait 8
=> true
get Referee:CarParkGameRule eatNum
=> 1
get Canvas/Fuel/Percent:Text text
=> "94%"
call @OilAdder DecreasePLayerLife 93.5
=> true
wait 3
=> true
get Canvas/FuelWarning activeSelf
=> true
tap SampleInterstitial/Card/AdClose
=> true
release Canvas/DriveControls/Pedals/Gas
=> true
wait 0.5
=> true
get Referee:CarParkGameRule userCar
=> "car1:WheelVehicle"
tap OilAddCanvas/Root/Cash
=> true
wait 0.5
=> true
pref UserData_gameOil
=> 50.0
pref UserData_money
=> 2600
tap Canvas/FinishButton
=> true
wait 1
=> true
get Canvas/Result/Received/Got/TotalRow/Total:Text text
=> "100"
pref UserData_money
=> 2700
pref scene1_isPass
=> null
call @TimeManager scale
=> 0.0
tap SampleInterstitial/Card/AdClose
=> true
tap Canvas/Result/Received/Ways/Restart
=> true
until scene ingame
=> true
SCRIPT

drive 0 --scene ingame --pref NowTypeIndex=1 --set ads.mode=no-fill <<'SCRIPT'
wait 2.5
=> true
post MissionComplete
=> true
wait 2.5
=> true
get Canvas/Result/Received/Got/Passed/Total:Text text
=> "5000"
pref UserData_money
=> 7700
pref scene1_isPass
=> 1
SCRIPT
# The same offer paid by a video watched to its end.
drive 0 --scene ingame --pref NowTypeIndex=1 <<'SCRIPT'
wait 2.5
=> true
call @OilAdder DecreasePLayerLife 99.9
=> true
press Canvas/DriveControls/Pedals/Gas
=> true
wait 1.5
=> true
release Canvas/DriveControls/Pedals/Gas
=> true
tap SampleInterstitial/Card/AdClose
=> true
wait 0.5
=> true
tap OilAddCanvas/Root/Video
=> true
wait 5.5
=> true
tap SampleRewardedVideo/Card/AdClose
=> true
wait 0.5
=> true
pref UserData_gameOil
=> 50.0
get Canvas/FuelWarning activeSelf
=> false
SCRIPT
finish
