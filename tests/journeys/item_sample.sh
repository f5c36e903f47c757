#!/usr/bin/env bash
# The older item rows: truck 1's paints come from the template button and its wheels fill the buttons laid out by
# hand, each with its own picture. A locked wheel is bought once with money, shows unlocked and becomes the chosen one; too little money for
# the next says so and takes nothing.
source "$(dirname "$0")/journey.sh"
CONTENT=$(cd "$(dirname "$0")/../.." && pwd)/content

drive 0 --scene samples/ItemSample --pref UserData_money=5000 <<'SCRIPT'
wait 1.5
=> true
get Canvas/ItemRows/WheelRow/Wheel1/Lock activeSelf
=> false
get Canvas/ItemRows/WheelRow/Wheel2/Lock/Price:Text text
=> "3000"
get Canvas/ItemRows/WheelRow/Wheel2/Face:Image sprite
=> "textures/icons/wheel2.png"
tap Canvas/ItemRows/WheelRow/Wheel2
=> true
wait 0.5
=> true
get Canvas/FWindow/Dialog/Panel/Info:Text text
=> "Do you wanna unlock this TYRE?"
tap Canvas/FWindow/Dialog/Panel/Buy
=> true
wait 1.5
=> true
pref UserData_money
=> 2000
pref car1_Wheel2_isunlcok
=> 1
get Canvas/ItemRows/WheelRow/Wheel2/Lock activeSelf
=> false
get Canvas/ItemRows/Chosen/Name:Text text
=> "car1_Wheel2"
tap Canvas/ItemRows/WheelRow/Wheel3
=> true
wait 0.5
=> true
tap Canvas/FWindow/Dialog/Panel/Buy
=> true
wait 0.5
=> true
get Canvas/FWindow/Dialog/Panel/Info:Text text
=> "Not enough cash!\nDo you wanna buy some?"
tap Canvas/FWindow/Dialog/Panel/No
=> true
wait 0.5
=> true
pref UserData_money
=> 2000
pref car1_Wheel3_isunlcok
=> null
tap Canvas/ItemRows/WheelRow/Wheel1
=> true
wait 0.2
=> true
get Canvas/ItemRows/Chosen/Name:Text text
=> "car1_Wheel1"
SCRIPT

finish
