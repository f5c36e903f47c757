#!/usr/bin/env bash
# The rig sample: the loader raises its arm and tips its bucket, the truck tips its bed and the tailgate swings open
# with it; the cylinders follow (the ram's rod stretches to its pin on the bed).
source "$(dirname "$0")/journey.sh"
CONTENT=$(cd "$(dirname "$0")/../.." && pwd)/content

drive 0 --scene samples/RigSample <<'SCRIPT'
wait 0.2
=> true
call Loader/Arm:RotationItem GetCurrentValuePercent
=> 100
call Loader/Arm:RotationItem BeginAction -1
=> true
call Truck/Bed:RotationItem BeginAction -1
=> true
wait 2.5
=> true
call Loader/Arm:RotationItem GetCurrentValuePercent
=> 0
call Loader/Arm/Bucket:RotationItem BeginAction 1
=> true
wait 2.2
=> true
get Loader/Arm/Bucket:RotationItem actionCurrentValue
=> [45.0,0.0,0.0]
get Truck/Bed:RotationItem actionCurrentValue
=> [-50.0,0.0,0.0]
get Truck/Bed/Tailgate:RotationItem actionCurrentValue
=> [70.0,0.0,0.0]
get Truck/Bed/LiftRod:Transform localScale
=> [1.0,1.0,4.513798]
call Truck/Bed:RotationItem BeginAction 1
=> true
wait 2.2
=> true
get Truck/Bed/Tailgate:RotationItem actionCurrentValue
=> [0.0,0.0,0.0]
SCRIPT
finish
