#!/usr/bin/env bash
# The level objects at work. The stop's party light has turned from red to green in its first second. The
# placeholder has become a lamp, and the lamps shine only while the camera faces them. The traffic car takes its chain
# of points. A bus parked at the stop opens its door, the passengers who stayed walk aboard, the stop goes and the door
# closes; its wheels stand where their springs hold them. Driving the truck into the shed hides the roof. The weathers
# change the sun, the sky and the rain; a whole sky keeps the ambient colour, and a weather that is not there changes
# nothing. The Career road lays every tile of the first map and puts a pickup on each of its checkpoints.
source "$(dirname "$0")/journey.sh"
CONTENT=$(cd "$(dirname "$0")/../../content" && pwd)
draws_offscreen

drive 0 --scene samples/LevelObjectsSample <<SCRIPT
wait 1
=> true
get BusStop/PartyLight:Light color
=> [0.0,0.9999999,1.1920929e-07,1.0]
get StreetLamp:Transform localPosition
=> [8.0,0.0,24.0]
get Lamp0/Lamp/Glow:Light enabled
=> true
set Camera:Transform localEulerAngles [35,180,0]
=> true
wait 0.2
=> true
get Lamp0/Lamp/Glow:Light enabled
=> false
get StreetLamp/Lamp/Glow:Light enabled
=> false
set Camera:Transform localEulerAngles [35,0,0]
=> true
wait 3
=> true
get TrafficCar:AICar point
=> "Traffic/Point3:RoadPoint"
set Bus:Transform localPosition [20.5,0.3,8]
=> true
wait 2.5
=> true
get BusStop/Spot:BusParkMission detect
=> true
get BusStop/Spot:BusParkMission list
=> ["BusStop/Passengers/P1:DancePeople","BusStop/Passengers/P4:DancePeople","BusStop/Passengers/P5:DancePeople"]
set Camera:Transform localPosition [8,9,-6]
=> true
set Camera:Transform localEulerAngles [28,40,0]
=> true
wait 1
=> true
get Bus/DoorHinge:Transform localEulerAngles
=> [-0.0,100.0,0.0]
shot $PROFILE/boarding.png
=> true
until BusHere
=> true
get Bus/W0:WheelFollow pos
=> [19.45,0.49999994,11.199978]
wait 8
=> true
get StopWatch:ActiveTrack detectItem
=> null
get Bus/DoorHinge:Transform localEulerAngles
=> [-0.0,0.0,0.0]
set car1:Transform localPosition [-10,0.3,4]
=> true
wait 1.5
=> true
get Shed/Roof:MeshRenderer enabled
=> true
tree Shed/Roof
=> {"name":"Roof","active":false,"components":["Transform","MeshRenderer"],"children":[]}
call Weather:WhetherChange SetWeatherData 1
=> true
get Sun:Light intensity
=> 1.9
get Sky:Sky horizonColor
=> [0.9,0.8,0.62,1.0]
call Weather:WhetherChange SetWeatherData 3
=> true
tree Weather/Rain/Drops
=> {"name":"Drops","active":true,"components":["Transform","ParticleSystem"],"children":[]}
get Sky:Sky fogEnd
=> 220.0
get Sky:Sky topColor
=> [0.62,0.58,0.52,1.0]
shot $PROFILE/dusk.png
=> true
call Weather:WhetherChange SetWeatherData 4
=> true
get Sun:Light intensity
=> 1.0
SCRIPT

drive 0 --scene samples/CareerRoadSample <<'SCRIPT'
wait 1
=> true
get CareerRoad/Road:RoadMapCreator nowIndex
=> 7
get CareerRoad:CareerMode recordList
=> []
SCRIPT

finish
