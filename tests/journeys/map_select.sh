#!/usr/bin/env bash
# From a fresh profile: Play on the title asks for the controls first; once they are chosen, Play leads to the map
# screen, where the first map is chosen and open and the others are locked behind a price or a video. A tap on a
# locked map chooses it and shows its ways; a second tap on the chosen open map goes on to the garage. There Play
# opens the mode screen, and the Mission mode the map cards, where the first map shows its levels and a tap on an
# open level starts it through the loading scene. The day's
# first garage visit opens the daily calendar, closed here.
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
until Canvas/OlderMaps/Cards/Card_0
=> true
get Canvas/OlderMaps/Cards/Card_1/Lock activeSelf
=> true
get Canvas/OlderMaps/Cards/Card_0/Lock activeSelf
=> false
tap Canvas/OlderMaps/Cards/Card_1
=> true
wait 0.5
=> true
pref UserData_nowScene
=> "scene2"
get Canvas/OlderMaps/MapView/Lock:Image enabled
=> true
get Canvas/OlderMaps/MapView/Name:Text text
=> "SAND PIT"
tap Canvas/OlderMaps/Cards/Card_0
=> true
wait 0.5
=> true
tap Canvas/OlderMaps/Cards/Card_0
=> true
until scene Loading
=> true
until scene Garage
=> true
until Canvas/DailyPanel/Panel/Close
=> true
wait 0.5
=> true
tap Canvas/DailyPanel/Panel/Close
=> true
until Canvas/UpgradePanel/Play
=> true
wait 1
=> true
tap Canvas/UpgradePanel/Play
=> true
until Canvas/ModesSelectPanel/Play
=> true
wait 0.5
=> true
tap Canvas/ModesSelectPanel/Play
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
