#!/usr/bin/env bash
# The mission sample: the truck on the start line starts the row of gates; driving straight through the first one
# records it as the checkpoint and brings up the second, which the minimap shows beside the player's marker.
source "$(dirname "$0")/journey.sh"
CONTENT=$(cd "$(dirname "$0")/../../content" && pwd)

drive 0 --scene samples/MissionSample <<'SCRIPT'
wait 1
=> true
get Gate1--Running...:GuidePointNode isActive
=> true
get Gate2:GuidePointNode isActive
=> false
key Up down
=> true
wait 7
=> true
key Up up
=> true
get @RecordPosition pos
=> [0.0,2.0,-15.0]
get Gate1--Done:GuidePointNode isActive
=> false
get Gate2--Running...:GuidePointNode isActive
=> true
get Gate2--Running.../View:MiniMapPoint inMiniMapUI
=> "Canvas/MiniMap/Center/Map/View:Image"
SCRIPT
finish
