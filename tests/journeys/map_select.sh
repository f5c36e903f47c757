#!/usr/bin/env bash
# From a fresh profile: Play on the title asks for the controls first; once they are chosen, Play leads to the map
# screen, where the first map is open on its levels and the others are locked. A tap on another map turns the first
# back; a tap on an open level starts it through the loading scene.
source "$(dirname "$0")/journey.sh"
CONTENT=$(cd "$(dirname "$0")/../.." && pwd)/content

drive 0 --scene Cover <<'SCRIPT'
until Canvas/Menu/Play
=> true
tap Canvas/Menu/Play
=> true
until scene Help
=> true
wait 1
=> true
tap Canvas/Slot/Panel/Chooser/Cards/Buttons
=> true
wait 0.5
=> true
SCRIPT

drive 0 --scene Cover <<'SCRIPT'
until Canvas/Menu/Play
=> true
tap Canvas/Menu/Play
=> true
until scene SceneSelect
=> true
until Canvas/LevelSelectPanel/Maps/Content/Card_0/LevelFace/level1
=> true
get Canvas/LevelSelectPanel/Maps/Content/Card_0/LevelFace/level1:LevelIcon islock
=> false
get Canvas/LevelSelectPanel/Maps/Content/Card_0/LevelFace/level2:LevelIcon islock
=> true
get Canvas/LevelSelectPanel/Maps/Content/Card_1/MapFace/Lock activeSelf
=> true
tap Canvas/LevelSelectPanel/Maps/Content/Card_1
=> true
wait 0.5
=> true
get Canvas/LevelSelectPanel/Maps/Content/Card_0/MapFace activeSelf
=> true
tap Canvas/LevelSelectPanel/Tabs/Tab_scene1
=> true
until Canvas/LevelSelectPanel/Maps/Content/Card_0/LevelFace/level1
=> true
wait 0.5
=> true
tap Canvas/LevelSelectPanel/Maps/Content/Card_0/LevelFace/level1
=> true
until scene Loading
=> true
until scene ingame
=> true
pref UserData_nowScene
=> "scene1"
call Referee:CarParkGameRule level
=> 1
SCRIPT

finish
