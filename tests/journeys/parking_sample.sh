#!/usr/bin/env bash
# The parking sample: the truck parked on the spot fills the bar and completes it; in Career mode the throttle drains
# the tank (the sample stands in for the level scene), an empty tank shows an interstitial and then the refill pop-up, and
# a watched video refills it and closes the pop-up.
source "$(dirname "$0")/journey.sh"
CONTENT=$(cd "$(dirname "$0")/../.." && pwd)/content

drive 0 --scene samples/ParkingSample <<'SCRIPT'
set car1:Transform localPosition [0,0,12]
=> true
wait 1.2
=> true
get Spot/Center:ParkTriger hitCount
=> 1
get @ParkInfo enabled
=> true
wait 1.5
=> true
get Spot:ParkArea succeed
=> true
get Spot:ParkArea time
=> 2.0
SCRIPT

drive 0 --scene samples/ParkingSample --pref NowTypeIndex=1 <<'SCRIPT'
wait 5
=> true
set OilAdderSington:OilAdder decreaseTime 5
=> true
set Canvas/Fuel:OiShowlPanel useOil true
=> true
key Up down
=> true
wait 4
=> true
key Up up
=> true
wait 1
=> true
tap SampleInterstitial/Card/AdClose
=> true
wait 0.5
=> true
get OilAddCanvas:OilAddCanvas oilPayMoney
=> 500
tap OilAddCanvas/Root/Video
=> true
wait 40
=> true
tap SampleRewardedVideo/Card/AdClose
=> true
wait 1
=> true
buttons
=> [{"path":"Canvas/DriveControls/SteerButtons/Left","label":"Left"},{"path":"Canvas/DriveControls/SteerButtons/Right","label":"Right"},{"path":"Canvas/DriveControls/Pedals/Brake","label":"BRAKE"},{"path":"Canvas/DriveControls/Pedals/Gas","label":"GAS"},{"path":"Canvas/DriveControls/Scheme/Buttons","label":"Buttons"}]
scene
=> "samples/ParkingSample"
SCRIPT

finish
