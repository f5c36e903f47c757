#!/usr/bin/env bash
# The proving ground: the loader drives on the on-screen pedal, stops on the handbrake, backs up on the brake pedal,
# and the truck takes the keys.
source "$(dirname "$0")/journey.sh"
CONTENT=$(cd "$(dirname "$0")/../../content" && pwd)

drive 0 --scene samples/ProvingGround <<'SCRIPT'
wait 1
=> true
press Canvas/DriveControls/Pedals/Gas
=> true
wait 4
=> true
call Loader:WheelVehicle forwardSpeed
=> 9.114761
release Canvas/DriveControls/Pedals/Gas
=> true
key Space down
=> true
wait 3
=> true
get Loader:WheelVehicle speed
=> 0.00027645007
key Space up
=> true
press Canvas/DriveControls/Pedals/Brake
=> true
wait 3
=> true
call Loader:WheelVehicle forwardSpeed
=> -3.9621944
release Canvas/DriveControls/Pedals/Brake
=> true
set Loader:WheelVehicle canControl false
=> true
set car1:WheelVehicle canControl true
=> true
key Up down
=> true
wait 2
=> true
get car1:WheelVehicle speed
=> 16.687534
SCRIPT
finish
