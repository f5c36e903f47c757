#!/usr/bin/env bash
# The cargo sample: the loader scoops at the heap, drives to the truck and pours into its bed, and the truck tips
# the load out and lowers its bed again.
source "$(dirname "$0")/journey.sh"
CONTENT=$(cd "$(dirname "$0")/../.." && pwd)/content

drive 0 --scene samples/CargoSample <<'SCRIPT'
wait 5
=> true
get Sample:CargoSample stage
=> 1
wait 38
=> true
get Sample:CargoSample stage
=> 3
get car1/Bed/BedArea/Load_scene1:PitArea value
=> 1.0
wait 14
=> true
get Sample:CargoSample stage
=> 4
get car1/Bed/BedArea/Load_scene1:PitArea value
=> 0.0
get car1/TruckAni:TruckAni isOpen
=> false
SCRIPT
finish
