#!/usr/bin/env bash
# Level 1 played as a player would: each tip read and tapped away, the arm slider pushed down to lower the blade, the
# rubble patch cleared by driving through it, the loader driven on into the truck's side with its bucket over the
# bed, the bucket slider pushed to pour, then the truck driven to the tipping point, where it parks, and the TIP
# button tips it. The level is won with three stars and the next level opens.
source "$(dirname "$0")/journey.sh"
CONTENT=$(cd "$(dirname "$0")/../.." && pwd)/content

drive 0 --scene ingame --pref UserData_nowlevel=1 <<'SCRIPT'
until Tip1_1/Panel
=> true
wait 1.1
=> true
tap Tip1_1/Panel
=> true
wait 0.3
=> true
drag Canvas/CrankObj/CrankMask/Crank/HandleArea/Handle 0 -300
=> true
wait 2
=> true
press Canvas/DriveControls/Pedals/Gas
=> true
until Tip1_2/Panel
=> true
release Canvas/DriveControls/Pedals/Gas
=> true
wait 1.1
=> true
tap Tip1_2/Panel
=> true
until Tip1_3/Panel
=> true
wait 1.1
=> true
tap Tip1_3/Panel
=> true
press Canvas/DriveControls/Pedals/Gas
=> true
wait 5
=> true
wait 5
=> true
release Canvas/DriveControls/Pedals/Gas
=> true
until Tip1_4/Panel
=> true
wait 1.1
=> true
tap Tip1_4/Panel
=> true
press Canvas/DriveControls/Pedals/Gas
=> true
until Tip1_5/Panel
=> true
release Canvas/DriveControls/Pedals/Gas
=> true
wait 1.1
=> true
tap Tip1_5/Panel
=> true
press Canvas/DriveControls/Pedals/Gas
=> true
wait 1.5
=> true
release Canvas/DriveControls/Pedals/Gas
=> true
wait 1
=> true
until Tip1_6/Panel
=> true
wait 1.1
=> true
tap Tip1_6/Panel
=> true
drag Canvas/ShovelObj/ShovelMask/Shovel/HandleArea/Handle 0 -300
=> true
wait 3
=> true
until Tip1_7/Panel
=> true
wait 1.1
=> true
tap Tip1_7/Panel
=> true
wait 2
=> true
key Up down
=> true
wait 1.5
=> true
key Left down
=> true
wait 1.5
=> true
key Left up
=> true
wait 1
=> true
key Right down
=> true
wait 0.6
=> true
key Right up
=> true
wait 0.8
=> true
key Up up
=> true
key Down down
=> true
wait 1
=> true
key Down up
=> true
until Canvas/UnloadButton
=> true
tap Canvas/UnloadButton
=> true
wait 14
=> true
get Referee:CarParkGameRule hasWin
=> true
get car1/Bed/BedArea/Load_scene1:PitArea value
=> 0.0
wait 3
=> true
tap SampleInterstitial/Card/AdClose
=> true
wait 3
=> true
pref level1_nowStars
=> 3
pref level2_isunlcok
=> 1
SCRIPT
finish
