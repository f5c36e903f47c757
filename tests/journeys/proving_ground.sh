#!/usr/bin/env bash
# The proving ground: the loader drives on the on-screen pedal, stops on the handbrake, backs up on the brake pedal,
# and the truck takes the keys; the machine button hands the controls over, and the camera button goes through the
# views, each cab view the one of the machine driven, with the driver's own figure out of sight. With the gas held for
# the player, the brake pedal still wins.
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

drive 0 --scene samples/ProvingGround <<'SCRIPT'
wait 0.5
=> true
tap Canvas/Machine
=> true
get Loader:WheelVehicle canControl
=> false
get car1:WheelVehicle canControl
=> true
call CameraRig:SmoothFollow ChangeCameraByName '"Camera3"'
=> true
key C down
=> true
key C up
=> true
wait 0.5
=> true
get CameraRig:SmoothFollow cameraName
=> "TruckCab"
get car1/Driver:MeshRenderer enabled
=> false
key Tab down
=> true
key Tab up
=> true
wait 0.5
=> true
get CameraRig:SmoothFollow cameraName
=> "LoaderCab"
get Loader/Driver:MeshRenderer enabled
=> false
get car1/Driver:MeshRenderer enabled
=> true
SCRIPT

drive 0 --scene samples/ProvingGround <<'SCRIPT'
wait 0.3
=> true
tap Canvas/DriveControls/Scheme/Buttons
=> true
tap Canvas/DriveControls/Scheme/Wheel
=> true
tap Canvas/DriveControls/Scheme/Tilt
=> true
wait 1
=> true
get Loader:WheelVehicle motorInput
=> 1.0
press Canvas/DriveControls/Pedals/Brake
=> true
wait 0.5
=> true
get Loader:WheelVehicle motorInput
=> -1.0
SCRIPT
finish
