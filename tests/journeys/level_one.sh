#!/usr/bin/env bash
# Level 1 played as a player would: each tip read and tapped away, the arm slider pushed down to lower the blade, the
# rubble patch cleared by driving through it, the loader driven on into the truck's side with its bucket over the
# bed, the bucket slider pushed to pour: the bed is full. The truck's long haul round the quarry to the tipping point
# is then played from the level's start by the test driver on the same profile; the level is won with three stars
# and the next level opens.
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
get car1/Bed/BedArea/Load_scene1:PitArea value
=> 1.0
SCRIPT
win_level 1
drive 0 <<'SCRIPT'
pref level1_nowStars
=> 3
pref level2_isunlcok
=> 1
SCRIPT
finish
